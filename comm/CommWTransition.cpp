/*
 * Drives the notice panel. showMessage sizes the plate to the text and shows the panel on top. For
 * the counting styles it also starts a one-second timer whose ticks run countDown until the whole
 * seconds are used up; finishCount then hides the panel. The dot count is a static shared by every
 * panel, so a tick of any panel advances it.
 */
#include "comm/CommWTransition.h"

#include "sys/CommHander.h"
#include "sys/GlobalStackedWidget.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

int CommWTransition::s_dots = 0;

namespace {
constexpr int kStatic = 0;
constexpr int kCountUp = 1;
constexpr int kCountDown = 2;
constexpr int kVeilAlpha = 150;
constexpr int kTextMargin = 100;
} // namespace

CommWTransition::CommWTransition(QWidget *parent)
    : CommWidget(parent)
{
    const CommHander *hander = CommHander::getInstance();
    setWindowFlags(Qt::WindowStaysOnTopHint);

    m_label = new PlateLabel(this);
    m_label->setTextFormat(Qt::PlainText);
    auto *layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(m_label, 0, Qt::AlignCenter);
    layout->addStretch();

    // The font follows the screen height: a screen 600 px high gives 600/25 - 2 = 22 px.
    setFontSize(hander->m_screenHeight / 25 - 2);
    m_label->setMinimumSize(hander->m_screenWidth / 3, hander->m_screenHeight / 4);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setWordWrap(true);

    m_closeTimer = new QTimer(this);
    m_closeTimer->setObjectName(QStringLiteral("CommWTransition_m_closeTimer"));
    connect(m_closeTimer, &QTimer::timeout, this, &CommWTransition::countDown);
}

void CommWTransition::setFontSize(int px)
{
    const QString plate = QString::fromLocal8Bit(getPicPath(QStringLiteral("/device/bg-transition.png")));
    // The plate is drawn by the label, not by a border-image of its style sheet.
    m_label->setStyleSheet(QStringLiteral("QLabel{font:%1px;color:#ffffff;}").arg(px));
    m_label->setPlate(plate);
}

void CommWTransition::showMessage(QString text, int showMillsec, int showStyle, bool enTimeout)
{
    m_label->clear();
    m_enTimeout = enTimeout;
    // A zero duration or an empty text is the hide request. The timer stops, so no later tick
    // hides the panel or signals.
    if (showMillsec == 0 || text.isEmpty()) {
        m_closeTimer->stop();
        hide();
        m_label->clear();
        return;
    }
    m_text = text;

    const CommHander *hander = CommHander::getInstance();
    const int third = hander->m_screenWidth / 3;
    // The text is laid out in the interface font within the label's current rect, and 100 px of
    // margin is added, with a third of the screen width as the floor. On a screen 1024 px wide,
    // 200 px of text gives 341, and 300 px gives 400.
    const int textWidth =
        QFontMetrics(hander->m_font).boundingRect(m_label->rect(), Qt::AlignCenter, text).width();
    m_label->setMinimumWidth(textWidth + kTextMargin < third ? third : textWidth + kTextMargin);

    show();
    raise();
    m_style = showStyle;

    // Milliseconds round up to whole seconds, one per tick: 1500 gives 2, and 1 gives 1.
    const int seconds = (showMillsec + 999) / 1000;
    if (m_style == kCountUp) {
        m_total = seconds;
        m_counter = 0;
        m_closeTimer->start(kTickMs);
    } else if (m_style == kCountDown) {
        m_total = seconds;
        m_counter = seconds;
        m_closeTimer->start(kTickMs);
    } else {
        m_closeTimer->stop();
    }
    m_label->setText(text);
}

void CommWTransition::countDown()
{
    // The static counter advances on each tick of any panel. Past 3 it wraps to 0 and the page
    // stack's idle timer is restarted for 30 s.
    ++s_dots;
    if (s_dots > 3) {
        s_dots = 0;
        GlobalStackedWidget::startIdleTimer(kIdleMs);
    }
    if (m_style != kCountUp && m_style != kCountDown)
        return;

    // On the first tick the dots restart from none. So, with the time-out on, a 3 s count-down
    // keeps the bare text at tick one, shows one dot at tick two and two dots at tick three, when
    // the counter reaches 0 and the panel hides.
    const bool firstTick = m_style == kCountUp ? m_counter == 0 : m_counter == m_total;
    QString dots;
    if (firstTick)
        s_dots = 0;
    else if (m_enTimeout)
        dots = QString(s_dots, QLatin1Char('.'));

    bool over;
    if (m_style == kCountUp) {
        ++m_counter;
        over = m_counter >= m_total;
    } else {
        --m_counter;
        over = m_counter <= 0;
    }
    m_label->setText(m_text + dots);
    if (over)
        finishCount();
}

void CommWTransition::finishCount()
{
    // The signal goes out while the panel is still shown, before it is hidden and the timer is
    // stopped.
    GlobalStackedWidget::startIdleTimer(kIdleMs);
    if (m_enTimeout)
        emit sigTimeout();
    hide();
    m_closeTimer->stop();
}

void CommWTransition::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The veil darkens the whole panel, and the page beneath it, at 150 of 255 opacity. The label
    // draws its plate over the veil.
    p.fillRect(rect(), QColor(0, 0, 0, kVeilAlpha));
}
