/*
 * Animates a toast label. Once sized to its text, it either rises from below its final spot while
 * its opacity fades in, or is placed at once. When the geometry animation finishes, fade reuses
 * the opacity animation to fade out and then deletes the label; fadeOut lets the owner end it
 * sooner. The opacity property writes a stylesheet, so the text and plate alpha follow each
 * animation step.
 */
#include "comm/CommMessageLabel.h"

#include <QLocale>
#include <QPropertyAnimation>

namespace {

QString shortest(double value)
{
    // Shortest round-trip form: 1.0 prints as 1 and 0.6 as 0.6.
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace

CommMessageLabel::CommMessageLabel(const QString &text, QWidget *parent, int fontSize,
                                   const QRectF &area, int riseTime, int showTime,
                                   int fadeOutTime)
    : QLabel(parent)
    , m_fadeOutTime(fadeOutTime)
    , m_riseAndShowTime(static_cast<unsigned int>(riseTime + showTime))
    , m_fontSize(fontSize)
{
    // Toasts show controller texts (versions, names): never interpreted as markup.
    setTextFormat(Qt::PlainText);
    setText(text);
    setAlignment(Qt::AlignCenter);
    // The stylesheet set here gives the font and padding that minimumSizeHint measures next.
    setOpacity(1.0);

    const QSizeF size = minimumSizeHint();
    const QRectF endRect = finalRect(area.size(), size);

    m_opacityAnim = new QPropertyAnimation(this, "opacity");

    if (m_riseAndShowTime != 0) {
        m_geometryAnim = new QPropertyAnimation(this, "geometry");
        connect(m_geometryAnim, &QPropertyAnimation::finished, this, &CommMessageLabel::fade);
        m_geometryAnim->setDuration(static_cast<int>(m_riseAndShowTime));
        m_geometryAnim->setKeyValueAt(0.0, startRect(area.size(), size));
        // Example: a rise of 300 and a show of 1700 put the end position at 0.15, after which the
        // label stands still.
        m_geometryAnim->setKeyValueAt(double(riseTime) / double(m_riseAndShowTime), endRect);
        m_geometryAnim->setKeyValueAt(1.0, endRect);
        m_geometryAnim->setEasingCurve(QEasingCurve::Linear);

        m_opacityAnim->setDuration(riseTime);
        m_opacityAnim->setStartValue(0.0);
        m_opacityAnim->setEndValue(1.0);

        m_opacityAnim->start();
        m_geometryAnim->start();
    } else {
        // Without a rise the label stays until fadeOut; the opacity animation exists but is never
        // started.
        setGeometry(endRect.toRect());
    }
}

CommMessageLabel::~CommMessageLabel()
{
    // Neither animation has a parent, so both are freed here; deleting a null geometry animation
    // does nothing.
    delete m_geometryAnim;
    delete m_opacityAnim;
}

QRectF CommMessageLabel::finalRect(const QSizeF &area, const QSizeF &size)
{
    const double a = area.width();
    const double b = area.height();
    // Example: for an area of 800 by 480 and a toast of 200 by 40, x is 300 and y is 480 - 40 - 96
    // = 344.
    return QRectF((a - size.width()) / 2, b - size.height() - b / 5, size.width(), size.height());
}

QRectF CommMessageLabel::startRect(const QSizeF &area, const QSizeF &size)
{
    const double b = area.height();
    QRectF r = finalRect(area, size);
    // The rise starts 10 pixels plus the toast's height below its final top: 394 for the example
    // above.
    r.moveTop(b - b / 5 + 10);
    return r;
}

void CommMessageLabel::setOpacity(double opacity)
{
    m_opacity = opacity;
    // The first arg fills %1 and %2, and the second fills the remaining %3.
    setStyleSheet(QStringLiteral("QLabel{font:%3px;color:rgba(0, 0, 0, %1);text-align:center;"
                                 "background-color:rgba(80, 80, 80, %2);border-radius:10px;"
                                 "padding:8px 20px;}")
                      .arg(shortest(opacity), shortest(0.6 * opacity))
                      .arg(m_fontSize));
}

void CommMessageLabel::fade()
{
    if (m_fading)
        return;
    m_fading = true;

    if (m_geometryAnim) {
        // fade() may run inside the animation's own finished() signal: it must outlive it.
        m_geometryAnim->disconnect(this);
        m_geometryAnim->stop();
        m_geometryAnim->deleteLater();
        m_geometryAnim = nullptr;
    }

    if (m_fadeOutTime != 0) {
        m_opacityAnim->stop();
        connect(m_opacityAnim, &QPropertyAnimation::finished, this, &QObject::deleteLater);
        m_opacityAnim->setDuration(m_fadeOutTime);
        m_opacityAnim->setStartValue(1.0);
        m_opacityAnim->setEndValue(0.0);
        m_opacityAnim->start();
    } else {
        deleteLater();
    }
}

void CommMessageLabel::fadeOut(int msecs)
{
    // Once fading, a running animation is left to finish, since fade() returns on m_fading; with
    // none running, the label is deleted at once.
    if (m_fading && m_opacityAnim->state() != QAbstractAnimation::Running) {
        deleteLater();
        return;
    }
    m_fadeOutTime = msecs;
    fade();
}
