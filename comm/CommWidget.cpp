/*
 * Implements the page base. The constructor ties the page to the controller's font signal.
 * initTopBar and setContentWidget build a vertical layout, and showMessage and hideMessage track
 * one toast at a time through a QPointer. changeEvent routes language and font changes to the
 * virtual hooks. Free functions follow: they resolve picture paths under a replaceable root and
 * build the style sheets of standard controls, each as a string of joined rules set on the widget.
 */
#include "comm/CommWidget.h"

#include "comm/CommMessageLabel.h"
#include "comm/CommTopBar.h"
#include "sys/CommHander.h"

#include <QCoreApplication>
#include <QEvent>
#include <QStringList>
#include <QVBoxLayout>

namespace {
// The toast font is 23 px on screen type 1 and 30 px otherwise.
constexpr int kToastFontPx = 30;
constexpr int kToastFontPxSmall = 23;
constexpr int kReplacedToastFadeMs = 500;

// A function-local static, so the override exists from its first use; an empty value means the
// application directory.
QString &picRootOverride()
{
    static QString dir;
    return dir;
}

// Each rule ends with its closing brace, so joining the rules with no separator yields one sheet.
// With a null widget the sheet is only returned.
QString applyStyle(QWidget *w, const QStringList &rules)
{
    const QString sheet = rules.join(QString());
    if (w)
        w->setStyleSheet(sheet);
    return sheet;
}

QString num(int v)
{
    return QString::number(v);
}
} // namespace

CommWidget::CommWidget(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_AcceptTouchEvents);
    // The parent's size at this moment is fixed for good; later resizes of the parent are not
    // followed.
    if (parent)
        setFixedSize(parent->width(), parent->height());
    // Qt drops this connection when the page is destroyed, so the singleton never calls a deleted
    // page.
    connect(CommHander::getInstance(), &CommHander::fontChangeSignal, this,
            &CommWidget::fontChangeEvent);
}

CommWidget::~CommWidget() = default;

void CommWidget::recvMsgEvent(unsigned int, const char *, int)
{
}

void CommWidget::initTopBar(CommTopBar::Look look)
{
    // The guard makes every later call a no-op, including the look it passes.
    if (m_topBar)
        return;
    // The layout is created without a parent; setLayout below gives it to the page.
    m_layout = new QVBoxLayout;
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_topBar = new CommTopBar(this, look);
    m_layout->addWidget(m_topBar);
    setLayout(m_layout);
}

void CommWidget::setContentWidget(QWidget *w)
{
    if (!m_layout)
        return;
    // The old content is taken out of the layout only; it is neither hidden nor deleted. A null
    // widget leaves the page with the top bar alone.
    if (m_content)
        m_layout->removeWidget(m_content);
    m_content = w;
    if (w)
        m_layout->addWidget(w);
}

void CommWidget::setTitle(const QString &title)
{
    if (!m_topBar)
        return;
    // The font is set on every call, so a new title always shows the current interface font.
    m_topBar->setTitleFont(CommHander::getInstance()->m_font);
    m_topBar->setTitle(title);
}

void CommWidget::retranslateUi()
{
}

void CommWidget::updateFont()
{
    if (!m_topBar)
        return;
    m_topBar->setTitleFont(CommHander::getInstance()->m_font);
}

void CommWidget::fontChangeEvent()
{
    updateFont();
}

void CommWidget::showMessage(const QString &text, int fadeInMs, int showMs, int fadeOutMs)
{
    const int fontPx =
        CommHander::getInstance()->m_screenType == 1 ? kToastFontPxSmall : kToastFontPx;
    // The previous toast starts its 500 ms fade and stops being tracked, so a later hideMessage
    // leaves it alone.
    if (m_message) {
        m_message->fadeOut(kReplacedToastFadeMs);
        m_message.clear();
    }
    // The toast covers the page at its size at this moment.
    m_message = new CommMessageLabel(text, this, fontPx, QRectF(0, 0, width(), height()),
                                     fadeInMs, showMs, fadeOutMs);
    m_message->show();
    m_message->raise();
}

CommMessageLabel *CommWidget::message() const
{
    // The QPointer turns null once the toast is deleted, so this may return null.
    return m_message.data();
}

void CommWidget::hideMessage(int fadeOutMs)
{
    if (!m_message)
        return;
    // The pointer is cleared before the toast is hidden, so a reentrant call finds no toast.
    CommMessageLabel *toast = m_message.data();
    m_message.clear();
    toast->hide();
    toast->fadeOut(fadeOutMs);
}

void CommWidget::paintEvent(QPaintEvent *)
{
    // Pages draw nothing of their own: their children and style sheets do.
}

void CommWidget::hideEvent(QHideEvent *event)
{
    // A page that is hidden drops its toast at once.
    hideMessage(0);
    QWidget::hideEvent(event);
}

void CommWidget::changeEvent(QEvent *event)
{
    // LanguageChange runs the page's retranslateUi, and FontChange, a change of this widget's own
    // font, runs updateFont. Both events still reach the base class.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    else if (event->type() == QEvent::FontChange)
        updateFont();
    QWidget::changeEvent(event);
}

QString picRoot()
{
    const QString &dir = picRootOverride();
    return dir.isEmpty() ? QCoreApplication::applicationDirPath() : dir;
}

void setPicRoot(const QString &dir)
{
    picRootOverride() = dir;
}

QByteArray getPicPath(const QString &name)
{
    // For example, a root of /app and a name of /comm/back.png give /app/pic/comm/back.png.
    return (picRoot() + QLatin1String("/pic") + name).toLocal8Bit();
}

QString getProgressBarStyle(QWidget *w, int maxHeight, int radius, int fontPx,
                            const QString &background, const QString &chunk)
{
    QStringList rules;
    // The border takes the background colour, so the 1 px border never shows a second colour. The
    // chunk has the bar's corner radius.
    rules << QStringLiteral("QProgressBar{font:%1px;background:%2;max-height:%3px;"
                            "border-radius:%4px;text-align:center;border:1px solid %2;}")
                 .arg(num(fontPx), background, num(maxHeight), num(radius));
    rules << QStringLiteral("QProgressBar:chunk{border-radius:%2px;background-color:%1;}")
                 .arg(chunk, num(radius));
    return applyStyle(w, rules);
}

QString getSliderStyle(QWidget *w, int size, const QString &groove, const QString &filled,
                       const QString &handleRing, const QString &handleCentre)
{
    const int s = size;
    // The handle size comes from the groove thickness. With s = 10, d = 2 + 15 = 17: the handle is
    // 17 px wide and overhangs the groove by 4 px on each side, which makes it 18 px high, with a
    // radius of 8.
    const int d = s / 5 + (3 * s) / 2;
    const QString gradient = QStringLiteral(
        "background:qradialgradient(spread:pad,cx:0.5,cy:0.5,radius:0.5,fx:0.5,fy:0.5,"
        "stop:0.6 %1,stop:0.8 %2);}");
    QStringList rules;
    // The widget is at least twice the groove thickness high, which leaves room for the overhang.
    // A groove radius of half its thickness rounds its ends fully.
    rules << QStringLiteral("QSlider::horizontal{min-height:%1px;}").arg(2 * s);
    const QString hPage = QStringLiteral("background:%1;height:%2px;border-radius:%3px;}");
    rules << QStringLiteral("QSlider::groove:horizontal{") + hPage.arg(groove, num(s), num(s / 2));
    rules << QStringLiteral("QSlider::add-page:horizontal{") + hPage.arg(groove, num(s), num(s / 2));
    // On a horizontal slider, the part left of the handle is the filled one.
    rules << QStringLiteral("QSlider::sub-page:horizontal{") + hPage.arg(filled, num(s), num(s / 2));
    rules << QStringLiteral("QSlider::handle:horizontal{width:%1px;margin-top:-%2px;"
                            "margin-bottom:-%2px;border-radius:%3px;")
                     .arg(num(d), num(d / 4), num(d / 2))
                 + gradient.arg(handleCentre, handleRing);
    rules << QStringLiteral("QSlider::vertical{min-width:%1px;}").arg(2 * s);
    const QString vPage = QStringLiteral("background:%1;width:%2px;border-radius:%3px;}");
    rules << QStringLiteral("QSlider::groove:vertical{") + vPage.arg(groove, num(s), num(s / 2));
    // On a vertical slider the part below the handle is the filled one.
    rules << QStringLiteral("QSlider::add-page:vertical{") + vPage.arg(filled, num(s), num(s / 2));
    rules << QStringLiteral("QSlider::sub-page:vertical{") + vPage.arg(groove, num(s), num(s / 2));
    rules << QStringLiteral("QSlider::handle:vertical{height:%1px;margin-left:-%2px;"
                            "margin-right:-%2px;border-radius:%3px;")
                     .arg(num(d + 1), num(d / 4), num(d / 2))
                 + gradient.arg(handleCentre, handleRing);
    return applyStyle(w, rules);
}

QString getRadioButtonStyle(QWidget *w, int radius, const QString &unchecked,
                            const QString &checked)
{
    QStringList rules;
    // A square of twice the radius with that corner radius draws a circle.
    rules << QStringLiteral("QRadioButton::indicator{border-radius:%1px;width:%2px;height:%2px;}")
                 .arg(num(radius), num(2 * radius));
    // Unchecked shows white up to 0.6 of the radius and a ring from 0.7 outward. Checked adds a
    // solid dot up to 0.3 inside a white band.
    rules << QStringLiteral("QRadioButton::indicator::unchecked{background:qradialgradient("
                            "spread:pad,cx:0.5,cy:0.5,radius:0.5,fx:0.5,fy:0.5,stop:0.6 #FFFFFF,"
                            "stop:0.7 %1);}")
                 .arg(unchecked);
    rules << QStringLiteral("QRadioButton::indicator::checked{background:qradialgradient("
                            "spread:pad,cx:0.5,cy:0.5,radius:0.5,fx:0.5,fy:0.5,stop:0 %1,"
                            "stop:0.3 %1,stop:0.4 #FFFFFF,stop:0.6 #FFFFFF,stop:0.7 %1);}")
                 .arg(checked);
    return applyStyle(w, rules);
}

QString getLineEditStyle(QWidget *w, int radius, int borderWidth, const QString &border,
                         const QString &focusBorder)
{
    QStringList rules;
    rules << QStringLiteral("QLineEdit{border-style:none;padding:3px;border-radius:%1px;"
                            "border:%2px solid %3;}")
                 .arg(num(radius), num(borderWidth), border);
    // Focus changes only the border colour and keeps the width, so the field does not shift.
    rules << QStringLiteral("QLineEdit:focus{border:%1px solid %2;}").arg(num(borderWidth), focusBorder);
    return applyStyle(w, rules);
}
