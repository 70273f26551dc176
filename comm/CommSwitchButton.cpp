/*
 * Draws a stadium-shaped on/off switch whose track is 2.2 times as wide as it is tall, centred in
 * the widget, with a round knob at either end. The track and knob images are built lazily in
 * paintEvent after each geometry change. A tap, by mouse release or touch end, flips the state,
 * animates the knob one step per timer tick toward its new end and emits checkedSignal. A second
 * tap within the toggle interval emits errSignal instead. setChecked and resizes put the knob
 * straight at its end without animation.
 */
#include "comm/CommSwitchButton.h"

#include "sys/CommHander.h"
#include "sys/GlobalStackedWidget.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include <algorithm>

namespace {
// Track width over track height.
constexpr double kRatio = 2.2;

// The stadium shape of the track: two end circles joined by a rectangle.
QPainterPath trackPath(int w, int h)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addEllipse(0, 0, h, h);
    path.addEllipse(w - h, 0, h, h);
    path.addRect(h / 2, 0, w - h, h);
    return path.simplified();
}

// Cleared to transparent so the corners around the rounded shapes stay see-through.
QImage transparentImage(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}
} // namespace

CommSwitchButton::CommSwitchButton(QWidget *parent)
    : QWidget(parent)
{
    // Registration lets errSignal's ERR_E argument travel through queued connections.
    qRegisterMetaType<CommSwitchButton::ERR_E>("CommSwitchButton::ERR_E");
    // Uses whatever size the widget has now; resizeEvent repeats this for the real size.
    computeGeometry(width(), height());

    m_animTimer = new QTimer(this);
    m_animTimer->setObjectName(QStringLiteral("CSButtonTmr"));
    m_animTimer->setInterval(kAnimationMs);
    connect(m_animTimer, &QTimer::timeout, this, &CommSwitchButton::timeoutEvent);

    m_guardTimer = new QTimer(this);
    m_guardTimer->setObjectName(QStringLiteral("CSButtonIntervalTmr"));
    m_guardTimer->setSingleShot(true);
    // The guard clears once the toggle interval started by tap has passed.
    connect(m_guardTimer, &QTimer::timeout, this, [this] { m_guard = false; });
}

bool CommSwitchButton::isSliding() const
{
    return m_animTimer->isActive();
}

QSize CommSwitchButton::minimumSizeHint() const
{
    const QSize m = minimumSize();
    // Widens the minimum to keep the ratio: a minimum of 44 by 30 gives h 30 and a hint of 66 by
    // 30.
    const double h = std::max(m.width() / kRatio, double(m.height()));
    return QSize(int(h * kRatio), int(h));
}

void CommSwitchButton::computeGeometry(int w, int h)
{
    // The largest track of ratio 2.2 that fits: a 110 by 40 widget gives height 40, width 88, x
    // offset 11 and y offset 0.
    const double t = std::min(w / kRatio, double(h));
    m_trackHeight = int(t);
    m_trackWidth = int(t * kRatio);
    m_trackX = (w - m_trackWidth) / 2;
    m_trackY = (h - m_trackHeight) / 2;
    // Both borders come off the track height, so the knob sits inset within the track.
    m_knobDiameter = m_trackHeight - 2 * m_border;
    computeEndPoints();
    // computeEndPoints leaves the knob at the opposite end for an animation, but a geometry change
    // places it at its target at once.
    m_knobPos = m_knobTarget;
    m_imagesDirty = true;
}

void CommSwitchButton::computeEndPoints()
{
    // A track narrower than ten pixels still moves the knob, one pixel per tick.
    m_step = std::max(1, m_trackWidth / 10);
    // The right end lies five pixels short of one knob width from the track's right edge;
    // m_checked picks which end is the target, and the other end becomes the start.
    const int rightEnd = int(m_trackWidth + m_trackX - m_knobDiameter - 5);
    const int leftEnd = m_trackX;
    if (m_checked) {
        m_knobPos = leftEnd;
        m_knobTarget = rightEnd;
    } else {
        m_knobPos = rightEnd;
        m_knobTarget = leftEnd;
    }
}

void CommSwitchButton::buildImages()
{
    m_imagesDirty = false;
    const int w = m_trackWidth;
    const int h = m_trackHeight;
    // A zero or negative size leaves null images, and paintEvent then draws nothing.
    if (w <= 0 || h <= 0 || m_knobDiameter <= 0) {
        m_onImage = m_offImage = m_knobImage = QImage();
        return;
    }
    const QPainterPath shape = trackPath(w, h);
    auto fillTrack = [&](const QColor &color) {
        QImage img = transparentImage(w, h);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawPath(shape);
        return img;
    };
    m_onImage = fillTrack(QColor(21, 156, 119));
    m_offImage = fillTrack(QColor(111, 122, 126, 120));

    // Border, knob and border across span the track height, so drawing the knob at the track's y
    // aligns it with the track.
    const int side = int(2 * m_border + m_knobDiameter);
    m_knobImage = transparentImage(side, side);
    QPainter p(&m_knobImage);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255));
    const int d = int(m_knobDiameter);
    p.drawEllipse(int(m_border), int(m_border), d, d);
}

void CommSwitchButton::paintEvent(QPaintEvent *)
{
    if (m_imagesDirty)
        buildImages();
    if (m_onImage.isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The track colour follows the state at once, while the knob moves over several ticks.
    p.drawImage(m_trackX, m_trackY, m_checked ? m_onImage : m_offImage);
    p.drawImage(m_knobPos, m_trackY, m_knobImage);
}

void CommSwitchButton::resizeEvent(QResizeEvent *)
{
    computeGeometry(width(), height());
}

void CommSwitchButton::showEvent(QShowEvent *) {}

void CommSwitchButton::hideEvent(QHideEvent *) {}

void CommSwitchButton::timeoutEvent()
{
    // Each tick moves the knob one step toward the target; a tick that finds it at or beyond the
    // target sets it exactly there and stops the timer.
    if (m_checked) {
        if (m_knobPos < m_knobTarget)
            m_knobPos += m_step;
        else {
            m_knobPos = m_knobTarget;
            m_animTimer->stop();
        }
    } else {
        if (m_knobPos > m_knobTarget)
            m_knobPos -= m_step;
        else {
            m_knobPos = m_knobTarget;
            m_animTimer->stop();
        }
    }
    update();
}

void CommSwitchButton::tap()
{
    // A disabled switch ignores taps and reports no error.
    if (!isEnabled())
        return;
    // While the guard holds, the tap is refused and reported, and the state does not change.
    if (m_guard) {
        emit errSignal(ERR_TOGGLE_TOO_FAST);
        return;
    }
    m_guard = true;
    m_guardTimer->start(m_toggleInterval);

    // computeEndPoints puts the knob at the old end with the new end as target, and the timer
    // animates between them.
    m_checked = !m_checked;
    computeEndPoints();
    m_animTimer->start();
    update();

    CommHander::getInstance()->keyClickReq(0, 1);
    emit checkedSignal(m_checked);
}

void CommSwitchButton::setChecked(bool checked)
{
    // Setting the current state does nothing and emits nothing; a change places the knob without
    // animation and, unlike tap, bypasses the guard and the key click.
    if (checked == m_checked)
        return;
    m_checked = checked;
    computeEndPoints();
    m_knobPos = m_knobTarget;
    update();
    emit checkedSignal(m_checked);
}

bool CommSwitchButton::event(QEvent *e)
{
    switch (e->type()) {
    // Only the release toggles; the press goes to QWidget unchanged.
    case QEvent::MouseButtonRelease:
        tap();
        return QWidget::event(e);
    // Accepting the touch keeps the whole sequence at this widget, and Qt does not synthesize
    // mouse events from accepted touch events, so one touch toggles once, at TouchEnd.
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchCancel:
        GlobalStackedWidget::startIdleTimer(GlobalStackedWidget::kIdleMs);
        e->accept();
        return true;
    case QEvent::TouchEnd:
        tap();
        GlobalStackedWidget::startIdleTimer(GlobalStackedWidget::kIdleMs);
        e->accept();
        return true;
    default:
        return QWidget::event(e);
    }
}
