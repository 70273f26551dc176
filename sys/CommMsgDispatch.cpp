#include "sys/CommMsgHander.h"

#include "comm/CommWidget.h"
#include "ctrl/LogTag.h"
#include "ctrl/RecvMsgThread.h"
#include "ctrl/SendMsgThread.h"
#include "sys/CommCmdIds.h"
#include "sys/CommHander.h"
#include "sys/CommSysRecords.h"
#include "sys/FieldText.h"
#include "sys/FullScreenWidget.h"
#include "sys/GlobalStackedWidget.h"

#include <QDebug>

#include <cstring>

// The link's threads and its dispatcher: each received record updates the facade, goes to the
// pages on top of the two stacks, and is acknowledged where the controller waits for an answer.
// The frame builders live in CommMsgBuilders.cpp.

namespace {
// How long stopThreads waits for each thread; both notice a stop within one pass.
constexpr unsigned long kStopWaitMs = 2000;

// The length handed to pages for every message that does not pass its own.
constexpr int kFixedLen = 4;

// Text fields of the replies read here: offset and width of each.
constexpr int kWifiIpOffset = 7;
constexpr int kWifiIpWidth = 47;
constexpr int kWifiMacOffset = 54;
constexpr int kMacTextWidth = 18;
constexpr int kWifiBssidOffset = 76;
constexpr int kUpdateVersionOffset = 1;
constexpr int kUpdateVersionWidth = 29;

const char kLiveViewName[] = "VideoViewForm";

// Little-endian field readers of a payload copy (always MSG_DATA_MAX bytes, zero-filled).
template<typename T>
T fieldAt(const quint8 *data, int offset)
{
    T v;
    std::memcpy(&v, data + offset, sizeof(v));
    return v;
}

QString textAt(const quint8 *data, int offset, int width)
{
    return fieldText(reinterpret_cast<const char *>(data + offset), width);
}

STR_DEV_HEAD headAt(const quint8 *data)
{
    STR_DEV_HEAD head;
    std::memcpy(&head, data, sizeof(head));
    return head;
}

// The replies of device commands that go to the inner stack with their own length.
bool isMainPageReply(uint cmd)
{
    switch (cmd) {
    case ADD_DEV_RESP:
    case DELETE_DEV_RESP:
    case REBOOT_DEV_RESP:
    case UPDATE_DEV_RESP:
    case SET_DEV_PUSH_NOTIFY_RESP:
    case SET_DEV_EN_PUSH_RESP:
    case SET_DEV_PIR_SENSITIVITY_RESP:
    case SET_DEV_TONE_EN_RESP:
    case SET_DEV_LOW_BATTERY_ALARM_THRESHOLD_RESP:
    case DEV_DELETE_RECORD_VIDEO_RESP:
    case DEV_SET_RECORD_PLAY_SPEED_RESP:
    case DEV_RECORD_PLAY_RESP:
    case DEV_RECORD_VIDEO_LOCATION_RESP:
    case SET_DEV_MONITOR_TIME_RESP:
    case SET_DEV_LED_SWITCH_RESP:
    case SET_DEV_SUPPER_PWR_RESP:
    case CHANGE_HG_PUBLIC_CODE_RESP:
    case POWER_OFF_RESP:
        return true;
    default:
        return false;
    }
}

void sendToPage(QWidget *top, uint cmd, const void *data, int len)
{
    if (CommWidget *page = qobject_cast<CommWidget *>(top))
        page->recvMsgEvent(cmd, static_cast<const char *>(data), len);
}

bool waitStopped(QThread *t)
{
    if (!t->isRunning())
        return true;
    if (t->wait(kStopWaitMs))
        return true;
    qWarning() << "CommMsgHander:" << t->objectName() << "did not stop within" << kStopWaitMs << "ms";
    return false;
}
} // namespace

CommMsgHander *CommMsgHander::_instance = nullptr;

CommMsgHander *CommMsgHander::getInstance()
{
    if (!_instance)
        _instance = new CommMsgHander();
    return _instance;
}

CommMsgHander::CommMsgHander(QObject *parent, quint8 outProjId, quint8 inProjId)
    : QObject(parent)
{
    m_send = new SendMsgThread(outProjId, QStringLiteral("/tmp/ui_cmd"), this);
    m_recv = new RecvMsgThread(inProjId, QStringLiteral("/tmp/ui_cmd"), this);
    connect(m_recv, &RecvMsgThread::sigFinishRecvData, this, &CommMsgHander::slotRecvMsgDeal);
}

CommMsgHander::~CommMsgHander()
{
    stopThreads();
    // A thread that would not stop is left alive rather than destroyed while it runs.
    for (QThread *t : {static_cast<QThread *>(m_send), static_cast<QThread *>(m_recv)}) {
        if (t->isRunning())
            t->setParent(nullptr);
    }
    if (_instance == this)
        _instance = nullptr;
}

void CommMsgHander::startThreads()
{
    m_send->clearStop();
    m_recv->clearStop();
    m_send->start(QThread::InheritPriority);
    m_recv->start(QThread::InheritPriority);
}

void CommMsgHander::stopThreads()
{
    m_send->requestStop();
    m_send->clearList();
    m_recv->requestStop();
    const bool sendStopped = waitStopped(m_send);
    const bool recvStopped = waitStopped(m_recv);
    if (sendStopped)
        m_send->queue().clear(0);
    if (recvStopped)
        m_recv->queue().clear(0);
    m_send->clearList();
    m_recv->clearList();
}

void CommMsgHander::slotRecvMsgDeal(uint cmd)
{
    Q_UNUSED(cmd) // the oldest record is taken whatever the emission carried
    // The receive list is locked only inside takeFirst: a page that opens a modal prompt
    // below may run this slot again for the next record.
    STR_MSG_DATA rec;
    if (!m_recv->takeFirst(rec))
        return;
    dispatchMsg(rec);
}

void CommMsgHander::dispatchMsg(const STR_MSG_DATA &rec)
{
    if (rec.len == 0)
        return;
    const int len = static_cast<int>(qMin<quint32>(rec.len, MSG_DATA_MAX));
    // This call's own copy: pages read it by their layouts, past the payload they read zeros,
    // and a nested dispatch never overwrites it.
    quint8 data[MSG_DATA_MAX];
    std::memset(data, 0, sizeof(data));
    std::memcpy(data, rec.data, static_cast<size_t>(len));
    const uint cmd = rec.cmd;

    emit sigRecvMsg(cmd, QByteArray(reinterpret_cast<const char *>(data), len));
    CommHander *facade = dispatchFacade();
    if (!facade)
        return;
    updateFacade(facade, cmd, data);
    forwardToPages(cmd, data, len);
    acknowledge(cmd, data);
}

void CommMsgHander::setFacade(CommHander *facade)
{
    m_facade = facade;
}

CommHander *CommMsgHander::dispatchFacade() const
{
    if (m_facade)
        return m_facade;
    return this == _instance ? CommHander::getInstance() : nullptr;
}

void CommMsgHander::dispatchToMainPage(uint cmd, const void *data, int len)
{
    sendToPage(GlobalStackedWidget::topWidget(), cmd, data, len);
}

void CommMsgHander::dispatchToFullScreenPage(uint cmd, const void *data, int len)
{
    sendToPage(FullScreenWidget::topWidget(), cmd, data, len);
}

void CommMsgHander::updateFacade(CommHander *facade, uint cmd, const quint8 *data)
{
    switch (cmd) {
    case PUSH_SYS_INFO: {
        STR_SYS_INFO info;
        std::memcpy(&info, data + 8, sizeof(info));
        facade->setPushedSysInfo(info);
        break;
    }
    case GET_SYS_TIME_RESP:
        facade->syncSysTime(fieldAt<qint8>(data, 16), fieldAt<qint64>(data, 8), data[18]);
        break;
    case GET_WIFI_INFO_RESP:
        facade->setWifiIconShow(data[4] != 0);
        facade->setWifiStatus(data[5], data[6], fieldAt<qint32>(data, 72),
                              textAt(data, kWifiIpOffset, kWifiIpWidth),
                              textAt(data, kWifiMacOffset, kMacTextWidth),
                              textAt(data, kWifiBssidOffset, kMacTextWidth));
        emit facade->wifiInfoChange();
        break;
    case WIFI_SCAN_RESP: {
        WifiScanEntry entries[kWifiScanEntryMax];
        std::memcpy(entries, data + kWifiScanEntriesOffset, sizeof(entries));
        facade->setWifiScanList(entries, fieldAt<qint32>(data, kWifiScanCountOffset));
        break;
    }
    case HEARTBEAT_RESP:
        facade->resetHeartbeat();
        break;
    case GET_RUN_TIME_RESP:
        facade->setRunTime(fieldAt<qint64>(data, 8));
        break;
    case GET_SD_INFO_RESP:
        facade->setSdInfo(data[24] != 0, double(fieldAt<quint64>(data, 8)),
                          double(fieldAt<quint64>(data, 16)));
        break;
    case FORMAT_TF_CARD_RESP:
        if (data[25] == 0)
            facade->setSdInfo(data[24] != 0, double(fieldAt<quint64>(data, 8)),
                              double(fieldAt<quint64>(data, 16)));
        break;
    case SET_WIFI_INFO_RESP:
        emit facade->setRespSignal(data[99] == 0);
        break;
    case SET_TONE_RING_RESP:
        emit facade->setRespSignal(data[264] == 0);
        break;
    case SET_TALK_VOLUME_RESP:
    case SET_LANGUAGE_RESP:
    case SET_BACKLIGHT_RESP:
        emit facade->setRespSignal(data[1] == 0);
        break;
    case SET_SYS_OPTION_RESP:
        emit facade->setRespSignal(data[3] == 0);
        break;
    case SET_SCREEN_SAVER_RESP:
        emit facade->setRespSignal(data[4] == 0);
        break;
    case SET_MUTE_EN_RESP:
        emit facade->syncMuteSignal();
        break;
    case PUSH_DEV_INFO: {
        STR_DEV_INFO devs[4];
        std::memcpy(devs, data + 4, sizeof(devs));
        facade->setPushedDevInfo(devs);
        break;
    }
    case GET_DEV_SIGNAL_RESP:
        facade->setDevSignal(data[0], data[19]);
        break;
    case GET_DEV_AP_INFO_RESP:
        qDebug() << "GET_DEV_AP_INFO channel:" << int(data[0]) << ",ret:" << int(data[28])
                 << ",rssi:" << fieldAt<qint32>(data, 20);
        if (data[28] == 0)
            facade->setDevApInfo(data[0], fieldAt<qint32>(data, 20), fieldAt<qint32>(data, 24));
        else
            facade->setDevApInfo(data[0], 0, 0);
        break;
    case PUSH_DEV_EVENT_REQ:
        scanChannels(facade, data);
        break;
    case DEV_MONITOR_RESP:
        qDebug() << "DEV_MONITOR_RESP ret:" << int(data[100]) << ",channel:" << int(data[0])
                 << ",battery:" << int(data[101]);
        if (data[100] == 0)
            facade->setDevRemainingBattery(data[0], data[101]);
        break;
    case PUSH_DEV_PIR_EVENT_REQ:
        facade->setDevRemainingBattery(data[0], data[19]);
        facade->setMissPir(true);
        break;
    case PUSH_DEV_CALL_EVENT_REQ:
        facade->setDevRemainingBattery(data[0], data[19]);
        facade->setDevMissCall(data[0], 1);
        break;
    case PUSH_DEV_MESSAGE_EVENT_REQ:
        facade->setMissMessage(true);
        break;
    case UPDATE_SYS_RESP:
        emit facade->sysUpdateResp(data[30], data[31],
                                   textAt(data, kUpdateVersionOffset, kUpdateVersionWidth));
        break;
    case SCREEN_ON_OFF_REQ:
        emit facade->screenOnOffChange(data[1] != 0);
        break;
    case SET_UI_STATE_RESP:
        facade->emitStartupShow();
        break;
    default:
        break;
    }
}

void CommMsgHander::scanChannels(CommHander *facade, const quint8 *data)
{
    STR_CHANNEL_STATE states[4];
    std::memcpy(states, data, sizeof(states));
    const STR_CHANNEL_STATE *used = nullptr;
    for (const STR_CHANNEL_STATE &s : states) {
        if (s.is_used == 1) {
            used = &s;
            break;
        }
    }
    if (!used)
        return;
    if (used->mode == 2)
        facade->setMissPir(true);
    else if (used->mode == 3)
        facade->setDevMissCall(used->dev_no, 1);

    QWidget *top = FullScreenWidget::topWidget();
    if (!top || top->objectName() == QLatin1String(kLiveViewName))
        return;
    if (!facade->m_videoPage) {
        UI_LOG("CMsgHander") << "device event: no live-view page registered, nothing pushed";
        return;
    }
    FullScreenWidget::pushWidget(facade->m_videoPage);
}

void CommMsgHander::forwardToPages(uint cmd, const quint8 *data, int len)
{
    if (isMainPageReply(cmd)) {
        dispatchToMainPage(cmd, data, len);
        return;
    }
    switch (cmd) {
    case SET_SYS_TIME_RESP:
    case PUSH_RECORD_VIDEO_STATE_REQ:
    case FORMAT_TF_CARD_RESP:
    case REBOOT_SYS_RESP:
    case RESUME_FACTORY_RESP:
        dispatchToMainPage(cmd, data, kFixedLen);
        break;
    case SET_DEV_TALK_VOLUME_RESP:
    case SET_DEV_RINGTONE_VOLUME_RESP:
        dispatchToMainPage(cmd, data, kFixedLen);
        dispatchToFullScreenPage(cmd, data, kFixedLen);
        break;
    case SET_TALK_VOLUME_RESP:
    case DEV_REAL_VIDEO_LOCATION_RESP:
    case PUSH_DEV_EVENT_REQ:
    case DEV_MONITOR_RESP:
    case DEV_PICKUP_RESP:
    case DEV_HANGUP_RESP:
    case DEV_UNLOCK_RESP:
    case DEV_TALK_RESP:
    case DEV_PIXCH_RESP:
    case DEV_HANGUP_REQ:
    case DEV_TALK_REQ:
    case DEV_PIXCH_REQ:
        dispatchToFullScreenPage(cmd, data, kFixedLen);
        break;
    case DEV_SOUND_REQ:
    case DEV_SOUND_RESP:
        // Type 1 is the playback page's sound, anything else the live view's.
        if (data[19] == 1)
            dispatchToMainPage(cmd, data, kFixedLen);
        else
            dispatchToFullScreenPage(cmd, data, kFixedLen);
        break;
    default:
        break;
    }
}

void CommMsgHander::acknowledge(uint cmd, const quint8 *data)
{
    const quint8 ok = 0;
    switch (cmd) {
    case PUSH_DEV_EVENT_REQ: {
        STR_CHANNEL_STATE states[4];
        std::memcpy(states, data, sizeof(states));
        sendPushDevEventResp(states, ok);
        break;
    }
    case PUSH_RECORD_VIDEO_STATE_REQ:
        sendPushRecordVideoStateResp(data, ok);
        break;
    case DEV_PICKUP_REQ:
        sendDevPickupResp(headAt(data), ok);
        break;
    case DEV_HANGUP_REQ:
        sendDevHangupResp(headAt(data), ok);
        break;
    case DEV_UNLOCK_REQ:
        sendDevUnlockResp(headAt(data), data[19], ok);
        break;
    case PUSH_DEV_PIR_EVENT_REQ:
        sendPushDevPirEventResp(headAt(data), ok);
        break;
    case PUSH_DEV_CALL_EVENT_REQ:
        sendPushDevCallEventResp(headAt(data), ok);
        break;
    case DEV_TALK_REQ:
        sendDevTalkResp(headAt(data), fieldAt<quint16>(data, 20), data[22], ok);
        break;
    case DEV_PIXCH_REQ:
        sendDevPixchResp(headAt(data), data[19], ok);
        break;
    case DEV_SOUND_REQ:
        sendDevSoundResp(headAt(data), data[19], data[20], ok);
        break;
    case PUSH_DEV_MESSAGE_EVENT_REQ:
        sendPushDevMessageEventResp(headAt(data), ok);
        break;
    default:
        break;
    }
}
