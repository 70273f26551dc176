/*
 * Builds a singleton top bar holding a clock and seven right-aligned icons, created once with
 * sizes chosen by screen type. The show and hide setters change only visibility and then call
 * updateLayout(). updateLayout() places the clock according to m_timeMode and packs the visible
 * icons from the right in m_icons order. The clock follows GlobalClock's minuteSignal. An SD card
 * icon going from hidden to shown runs the handed-in card checks in order.
 */
#include "sys/MainStatusBar.h"

#include "comm/ElectricIcon.h"
#include "comm/MissIcon.h"
#include "comm/MuteIcon.h"
#include "comm/TFIcon.h"
#include "comm/TimeIcon.h"
#include "comm/WifiIcon.h"
#include "ctrl/LogTag.h"
#include "sys/GlobalClock.h"

MainStatusBar *MainStatusBar::_instance = nullptr;

namespace {
struct BarSizes
{
    int timeSize;
    int batterySize;
    int wifiHeight;
    int pictureHeight; // SD card and missed events
    int muteHeight;
};

BarSizes sizesFor(int screenType)
{
    // The sizes in order are the time font, battery bar, Wi-Fi height, picture height and mute
    // height.
    if (screenType == 1)
        return {23, 15, 23, 27, 30};
    return {30, 20, 30, 36, 41};
}
} // namespace

MainStatusBar *MainStatusBar::getInstance(int screenType, QWidget *parent)
{
    if (!_instance)
        _instance = new MainStatusBar(screenType, parent);
    return _instance;
}

MainStatusBar::MainStatusBar(int screenType, QWidget *parent)
    : QWidget(parent)
{
    const BarSizes sizes = sizesFor(screenType);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("background-color:#1E2535"));

    GlobalClock *clock = GlobalClock::getInstance();
    m_time = new TimeIcon(this);
    m_time->setFontSize(sizes.timeSize);
    m_time->setDateTime(clock->getLocalDateTime());
    // The clock gets the current time now; afterwards it changes only when minuteSignal fires.
    connect(clock, &GlobalClock::minuteSignal, m_time, &TimeIcon::setDateTime);

    m_electric = new ElectricIcon(this);
    m_electric->setBarSize(sizes.batterySize);
    m_electric->startCharging();
    m_electric->hide();
    // The append order is the placement order from the right: battery, Wi-Fi, SD card, mute, then
    // the three missed-event icons.
    m_icons.append(m_electric);

    m_wifi = new WifiIcon(this);
    m_wifi->setMinimumHeight(sizes.wifiHeight);
    m_wifi->hide();
    m_icons.append(m_wifi);

    m_tf = new TFIcon(false, this);
    m_tf->setHeight(sizes.pictureHeight);
    m_tf->hide();
    m_icons.append(m_tf);

    m_mute = new MuteIcon(this);
    m_mute->setHeight(sizes.muteHeight);
    m_icons.append(m_mute);

    // MissIcon kinds 0, 1 and 2 go to the PIR, call and message members, in that order.
    MissIcon **missed[] = {&m_missPir, &m_missCall, &m_missMessage};
    for (int kind = 0; kind < 3; ++kind) {
        MissIcon *icon = new MissIcon(kind, this);
        icon->setHeight(sizes.pictureHeight);
        icon->hide();
        m_icons.append(icon);
        *missed[kind] = icon;
    }
}

bool MainStatusBar::isShown(const QWidget *icon) const
{
    // Only icons in m_icons count, so the clock is never reported as shown.
    return m_icons.contains(const_cast<QWidget *>(icon)) && !icon->isHidden();
}

QSize MainStatusBar::placedSize(const QWidget *widget)
{
    // Style sheets decide the hints: apply them even before the bar is first shown.
    widget->ensurePolished();
    // Takes the larger of the minimum hint and the current size, so a widget is never placed
    // smaller than it already is.
    return widget->minimumSizeHint().expandedTo(widget->size());
}

void MainStatusBar::setElectric(int percent)
{
    m_electric->setElectric(percent);
}

void MainStatusBar::setElectricShow(bool show)
{
    show ? showIcon(m_electric) : hideIcon(m_electric);
}

bool MainStatusBar::isWifiShow() const
{
    return isShown(m_wifi);
}

void MainStatusBar::setWifiShow(bool show)
{
    // The icon is switched only on a real change, which avoids a relayout when the state is
    // already right.
    if (show && !isWifiShow())
        showIcon(m_wifi);
    else if (!show && isWifiShow())
        hideIcon(m_wifi);
}

void MainStatusBar::setWifiLevel(int level)
{
    // Level, connecting and disconnected states are applied only while the icon is shown; calls on
    // a hidden icon are dropped.
    if (isWifiShow())
        m_wifi->setLevel(quint8(level));
}

void MainStatusBar::setWifiConnecting()
{
    if (isWifiShow())
        m_wifi->setConnecting();
}

void MainStatusBar::setWifiDisconnect()
{
    if (isWifiShow())
        m_wifi->setDisconnect();
}

bool MainStatusBar::isTFShow() const
{
    return isShown(m_tf);
}

void MainStatusBar::setTFCardShow(bool present, bool hasCapacity)
{
    if (!present) {
        if (isTFShow())
            hideIcon(m_tf);
        return;
    }
    // A card that is already shown only updates its error mark; the checks run only on the
    // hidden-to-shown change.
    if (isTFShow()) {
        m_tf->setError(!hasCapacity);
        return;
    }
    m_tf->setError(!hasCapacity);
    showIcon(m_tf);
    // Copy: a check may open a modal dialog whose event loop reaches this bar again.
    const QVector<CardCheck> checks = m_cardChecks;
    for (const CardCheck &check : checks) {
        // A check without run is skipped, and one without endsInsertion never stops the rest.
        if (!check.run)
            continue;
        const int result = check.run();
        if (check.endsInsertion && check.endsInsertion(result)) {
            UI_LOG("MStatusBar") << "card check result" << result << "ends this insertion's checks";
            break;
        }
    }
}

bool MainStatusBar::isMuteShow() const
{
    return isShown(m_mute);
}

void MainStatusBar::setMuteShow(bool show)
{
    if (show && !isMuteShow())
        showIcon(m_mute);
    else if (!show && isMuteShow())
        hideIcon(m_mute);
}

void MainStatusBar::setMissPirShow(bool show)
{
    show ? showIcon(m_missPir) : hideIcon(m_missPir);
}

void MainStatusBar::setMissCallShow(bool show)
{
    show ? showIcon(m_missCall) : hideIcon(m_missCall);
}

void MainStatusBar::setMissMessageShow(bool show)
{
    show ? showIcon(m_missMessage) : hideIcon(m_missMessage);
}

void MainStatusBar::showTimeIcon()
{
    m_timeMode = true;
    updateLayout();
}

void MainStatusBar::hideTimeIcon()
{
    m_timeMode = false;
    updateLayout();
}

void MainStatusBar::showIcon(QWidget *icon)
{
    icon->show();
    updateLayout();
}

void MainStatusBar::hideIcon(QWidget *icon)
{
    icon->hide();
    updateLayout();
}

void MainStatusBar::updateLayout()
{
    const int W = width();
    const int H = height();

    // The home page has its own clock: there the bar's clock waits just outside the bar,
    // still updated every minute.
    const QSize clock = placedSize(m_time);
    if (m_timeMode)
        m_time->setGeometry(W / 20, (H - clock.height()) / 2, clock.width(), clock.height());
    else
        m_time->setGeometry(-clock.width() - 2, -clock.height() - 2, clock.width(), clock.height());

    // Example at width 1280: the clock sits at x 64, and icons pack leftwards from x 1216 with
    // 32-pixel gaps. A 40-pixel icon spans 1176 to 1216, and the next icon ends at 1144.
    int right = W - W / 20;
    for (QWidget *icon : qAsConst(m_icons)) {
        if (icon->isHidden())
            continue;
        const QSize s = placedSize(icon);
        const int left = right - s.width();
        icon->setGeometry(left, (H - s.height()) / 2, s.width(), s.height());
        icon->show();
        right = left - W / 40;
    }
}

void MainStatusBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Every resize repositions the icons, because all their coordinates derive from the bar's
    // width and height.
    updateLayout();
}
