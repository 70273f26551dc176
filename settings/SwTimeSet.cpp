#include "settings/SwTimeSet.h"

#include "comm/CommCenterMessageBox.h"
#include "comm/CommListItem.h"
#include "comm/CommListWidget.h"
#include "comm/CommScrollArea.h"
#include "comm/CommSwitchButton.h"
#include "comm/RollingWidget.h"
#include "settings/DateSetBox.h"
#include "settings/TimeSetBox.h"
#include "sys/CommCmdIds.h"
#include "sys/CommHander.h"
#include "sys/CommSettingsHelper.h"
#include "sys/GlobalClock.h"

#include <QLabel>

namespace {
constexpr int kZoneLabelMinWidth = 100;
constexpr int kZoneDrumItems = 6;

const QString kDateFormat = QStringLiteral("yyyy-MM-dd");
const QString kTimeFormat = QStringLiteral("hh:mm:ss");

QLabel *timeValueLabel()
{
    auto *label = new QLabel;
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}
} // namespace

SwTimeSet::SwTimeSet(QWidget *parent)
    : CommRequestPage(parent)
{
    setObjectName(QStringLiteral("SwTimeSet"));
    setStyleSheet(QStringLiteral("background-color:#ffffff"));
    initTopBar();
    auto *scroll = new CommScrollArea(this);
    // The list is made in the scroll area's viewport (and rows in the list): adopting a built
    // list would make the toolkit resolve the style sheets of all its rows again.
    m_list = new CommListWidget(scroll->viewport());

    int8_t zone = 0;
    uint8_t dst = 0;
    CommSettingsHelper::getInstance()->getTimeInfo(m_autoTime, zone, dst);
    m_zone = zone;
    m_dst = dst != 0;

    // Rows are made in the list, except the zone rows of a unit that shows none.
    m_hasZoneRows = !CommHander::isTuyaApp();
    QWidget *zoneList = m_hasZoneRows ? m_list : nullptr;
    m_autoItem = addSwitchRow(m_list, &m_autoSwitch, &SwTimeSet::autoTimeChanged);
    m_hasAutoRow = CommHander::isWifiExist();
    if (!m_hasAutoRow) {
        m_autoItem->hide();
        m_autoTime = false;
    }

    m_dateLabel = timeValueLabel();
    m_dateItem = addArrowRow(m_list, m_dateLabel, &SwTimeSet::setDateEvent);
    m_timeLabel = timeValueLabel();
    m_timeItem = addArrowRow(m_list, m_timeLabel, &SwTimeSet::setTimeEvent);
    m_zoneLabel = timeValueLabel();
    m_zoneLabel->setMinimumWidth(kZoneLabelMinWidth);
    m_zoneItem = addArrowRow(zoneList, m_zoneLabel, &SwTimeSet::setZoneEvent);

    // The wall clock at once; the page's clock ticks keep it current while it is shown.
    secondEvent(GlobalClock::getInstance()->getLocalDateTime());

    m_dstItem = addSwitchRow(zoneList, &m_dstSwitch, &SwTimeSet::dstChanged);

    m_list->addItem(m_autoItem);
    m_list->addItem(m_dateItem);
    m_list->addItem(m_timeItem);
    if (m_hasZoneRows) {
        m_list->addItem(m_zoneItem);
        m_list->addItem(m_dstItem);
    }
    scroll->raise(); // above the page's children made before it, as when it was made here
    scroll->setWidget(m_list);
    setContentWidget(scroll);

    retranslateUi();
}

CommListItem *SwTimeSet::addArrowRow(QWidget *list, QLabel *label, void (SwTimeSet::*open)())
{
    auto *item = new CommListItem(list);
    item->addWidget(label);
    item->setNextOption();
    connect(item, &CommListItem::nextOptionSignal, this, open);
    return item;
}

CommListItem *SwTimeSet::addSwitchRow(QWidget *list, CommSwitchButton **sw,
                                       void (SwTimeSet::*changed)(bool))
{
    auto *item = new CommListItem(list);
    *sw = item->addSwitchButton();
    connect(*sw, &CommSwitchButton::checkedSignal, this, changed);
    return item;
}

QString SwTimeSet::getZoneText(int zone)
{
    if (zone == 0)
        return QStringLiteral("GMT");
    if (zone < 0)
        return QStringLiteral("GMT%1").arg(zone);
    return QStringLiteral("GMT+%1").arg(zone);
}

QStringList SwTimeSet::getZoneList()
{
    QStringList zones;
    for (int p = 0; p < kZoneCount; ++p)
        zones.append(getZoneText(p - kZoneOffset));
    return zones;
}

void SwTimeSet::refreshViewData()
{
    int8_t zone = 0;
    uint8_t dst = 0;
    CommSettingsHelper::getInstance()->getTimeInfo(m_autoTime, zone, dst);
    m_zone = zone;
    m_dst = dst != 0;

    m_zoneLabel->setText(getZoneText(m_zone));
    m_zoneItem->updateLayout();
    m_zonePos = static_cast<qint8>(m_zone + kZoneOffset);

    // The switches' handlers find the flags already equal to the new state: they send nothing.
    if (m_hasAutoRow)
        m_autoSwitch->setChecked(m_autoTime);
    else
        m_autoTime = false;
    if (m_hasZoneRows)
        m_dstSwitch->setChecked(m_dst);
    else
        m_dst = false;
}

void SwTimeSet::showEvent(QShowEvent *event)
{
    refreshViewData();
    secondEvent(GlobalClock::getInstance()->getLocalDateTime());
    connect(GlobalClock::getInstance(), &GlobalClock::secondSignal, this, &SwTimeSet::secondEvent,
            Qt::UniqueConnection);
    CommRequestPage::showEvent(event);
}

void SwTimeSet::hideEvent(QHideEvent *event)
{
    disconnect(GlobalClock::getInstance(), &GlobalClock::secondSignal, this, &SwTimeSet::secondEvent);
    CommRequestPage::hideEvent(event);
}

void SwTimeSet::secondEvent(const QDateTime &dateTime)
{
    m_dateLabel->setText(dateTime.toString(kDateFormat));
    m_timeLabel->setText(dateTime.toString(kTimeFormat));
}

void SwTimeSet::autoTimeChanged(bool on)
{
    if (on != m_autoTime) {
        m_autoTime = on;
        sendTime();
    }
    m_dateItem->setEnabled(!on);
    m_timeItem->setEnabled(!on);
}

void SwTimeSet::dstChanged(bool on)
{
    // The clock keeps its own daylight-saving hour until the controller's next time reply.
    if (on != m_dst) {
        m_dst = on;
        sendTime();
    }
}

void SwTimeSet::setDateEvent()
{
    if (!m_dateItem->isEnabled())
        return;
    auto *box = new DateSetBox(GlobalClock::getInstance()->getLocalDateTime(), this);
    connect(box, &CommMessageBox::okSignal, this, [this, box] { applyDate(box->getDate()); });
    box->exec();
}

void SwTimeSet::setTimeEvent()
{
    if (!m_timeItem->isEnabled())
        return;
    auto *box = new TimeSetBox(GlobalClock::getInstance()->getLocalDateTime(), this);
    connect(box, &CommMessageBox::okSignal, this, [this, box] { applyTime(box->getTime()); });
    box->exec();
}

// The date or time of day as the clock shows it at the moment of OK, not when the box opened:
// a time set just after midnight keeps the new day.
void SwTimeSet::applyDate(const QDate &date)
{
    GlobalClock *clock = GlobalClock::getInstance();
    const QDateTime now = clock->getLocalDateTime();
    clock->setLocal(GlobalClock::localSecsOf(date, now.time()));
    sendTime();
}

void SwTimeSet::applyTime(const QTime &time)
{
    GlobalClock *clock = GlobalClock::getInstance();
    const QDateTime now = clock->getLocalDateTime();
    clock->setLocal(GlobalClock::localSecsOf(now.date(), time));
    sendTime();
}

void SwTimeSet::setZoneEvent()
{
    const CommHander *hander = CommHander::getInstance();
    auto *drum = new RollingWidget(Qt::Horizontal, this); // items one above the other
    drum->setAttribute(Qt::WA_StyledBackground);
    drum->setStyleSheet(QStringLiteral("border:1px solid #B0B0B0"));
    drum->setFixedSize(hander->m_screenWidth * 2 / 5, static_cast<int>(hander->m_screenHeight / 1.5));
    drum->m_showCount = kZoneDrumItems;
    drum->setTextList(getZoneList());
    if (m_zonePos < 0 || m_zonePos >= kZoneCount)
        m_zonePos = 0;
    drum->setCurrentValue(m_zonePos);

    auto *box = new CommCenterMessageBox(this);
    box->setContentWidget(drum);
    connect(box, &CommMessageBox::okSignal, this, [this, drum] { applyZone(drum->currentValue()); });
    box->exec();
}

void SwTimeSet::applyZone(int position)
{
    m_zone = static_cast<qint8>(position - kZoneOffset);
    // The next chooser of this visit opens where the user left this one.
    m_zonePos = static_cast<qint8>(position);
    m_zoneLabel->setText(getZoneText(m_zone));
    GlobalClock::getInstance()->setZone(m_zone);
    sendTime();
    m_zoneItem->updateLayout();
}

void SwTimeSet::sendTime()
{
    sendRequest(SET_SYS_TIME_REQ, [this] {
        CommHander *hander = CommHander::getInstance();
        hander->setSysTime(m_autoTime, m_zone, hander->getUtcTime(), m_dst);
    });
}

// The clock keeps its own zone, daylight-saving hour and seconds until the controller's next
// time reply: ask for it once now. After a success a new daylight-saving hour shows at once;
// after a refusal the clock returns to the controller's time (the base has already put the
// stored flags and zone back on the page).
void SwTimeSet::replySucceeded(quint32, const PayloadView &)
{
    CommHander::getInstance()->getSysTimeReq();
}

void SwTimeSet::replyFailed(quint32, const PayloadView &)
{
    CommHander::getInstance()->getSysTimeReq();
}

void SwTimeSet::retranslateUi()
{
    setTitle(tr("SystemTime"));
    m_autoItem->setName(tr("AutoGetTime"));
    m_dateItem->setName(tr("DateSettings"));
    m_timeItem->setName(tr("TimeSettings"));
    m_zoneItem->setName(tr("TimeZoneSettings"));
    m_dstItem->setName(tr("DaylightSavingTime"));
    m_dateItem->updateLayout();
    m_timeItem->updateLayout();
}
