#include "sys/CommMsgHander.h"

#include "comm/CommWidget.h"
#include "ctrl/LogTag.h"
#include "ctrl/RecvMsgThread.h"
#include "ctrl/SendMsgThread.h"
#include "sys/CommCmdIds.h"
#include "sys/CommCmdNames.h"
#include "sys/CommReplyTable.h"
#include "sys/CommHander.h"
#include "sys/CommSysRecords.h"
#include "sys/FullScreenWidget.h"
#include "sys/GlobalStackedWidget.h"

#include <QDebug>

#include <cstddef>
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

// The device head that begins a payload, as the acknowledgements echo it.
STR_DEV_HEAD headAt(const PayloadView &p)
{
    STR_DEV_HEAD head;
    std::memset(&head, 0, sizeof(head));
    const QByteArray b = p.bytes(0, int(sizeof(head)));
    std::memcpy(&head, b.constData(), size_t(b.size()));
    return head;
}

// A record of `size` bytes at `offset`; what the payload does not hold stays zero.
template<typename T>
T recordAt(const PayloadView &p, int offset)
{
    T record;
    std::memset(&record, 0, sizeof(record));
    const QByteArray b = p.bytes(offset, int(sizeof(record)));
    std::memcpy(&record, b.constData(), size_t(b.size()));
    return record;
}

// The device number of a message that updates per-device state: 0 to 3, or kNoDevice (logged),
// which indexes nothing.
int deviceOf(uint cmd, const PayloadView &p, int offset = 0)
{
    const int dev = p.devNo(offset);
    if (dev == PayloadView::kNoDevice)
        UI_LOG("CMsgHander") << CommCmdNames::name(cmd) << "device" << int(p.u8(offset))
                             << "is not 0 to 3: no device state changed";
    return dev;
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
quint64 CommMsgHander::s_dispatched = 0;
quint64 CommMsgHander::s_messageCount = 0;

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
    m_send->setCommandNamer(&CommCmdNames::name);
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
    // Numbered for the pages that hear it; a dispatch nested in a page's prompt numbers its own
    // message and gives this one its number back.
    const quint64 outer = s_dispatched;
    s_dispatched = ++s_messageCount;
    dispatchNumbered(rec);
    s_dispatched = outer;
}

void CommMsgHander::dispatchNumbered(const STR_MSG_DATA &rec)
{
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
    // Messages the interface does not read are dropped.
    const CommReplyRow *row = CommReplyTable::find(cmd);
    if (!row)
        return;
    // A message cut short would read zeros as its device and as success: it is not used at all.
    if (len < row->minLength) {
        UI_LOG("CMsgHander") << CommCmdNames::name(cmd) << "dropped: payload of" << len
                             << "bytes, its fields need" << row->minLength;
        // A push or request of the controller is still answered: it waits for the answer
        // whatever it sent. The answer echoes only what arrived.
        acknowledge(cmd, PayloadView(data, len), data);
        return;
    }
    const PayloadView payload(data, len);
    updateFacade(facade, cmd, payload);
    if (row->routesTo(CommReplyRoute::RespSignal)) {
        const bool ok = payload.u8(row->resultOffset) == 0;
        emit facade->setRespSignal(ok);
        emit facade->setRespArrived(cmd, ok);
    }
    forwardToPages(*row, data, len);
    emit facade->replyDispatched(cmd, QByteArray(reinterpret_cast<const char *>(data), len));
    acknowledge(cmd, payload, data);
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

void CommMsgHander::updateFacade(CommHander *facade, uint cmd, const PayloadView &p)
{
    switch (cmd) {
    case PUSH_SYS_INFO:
        facade->setPushedSysInfo(recordAt<STR_SYS_INFO>(p, 8));
        break;
    case GET_SYS_TIME_RESP:
        facade->syncSysTime(p.i8(16), p.i64(8), p.u8(18));
        break;
    case GET_WIFI_INFO_RESP:
        facade->setWifiIconShow(p.u8(4) != 0);
        facade->setWifiStatus(p.u8(5), p.u8(6), p.i32(72), p.text(kWifiIpOffset, kWifiIpWidth),
                              p.text(kWifiMacOffset, kMacTextWidth),
                              p.text(kWifiBssidOffset, kMacTextWidth));
        emit facade->wifiInfoChange();
        break;
    case WIFI_SCAN_RESP: {
        WifiScanEntry entries[kWifiScanEntryMax];
        std::memset(entries, 0, sizeof(entries));
        const QByteArray b = p.bytes(kWifiScanEntriesOffset, int(sizeof(entries)));
        std::memcpy(entries, b.constData(), size_t(b.size()));
        facade->setWifiScanList(entries, p.i32(kWifiScanCountOffset));
        break;
    }
    case HEARTBEAT_RESP:
        facade->resetHeartbeat();
        break;
    case GET_RUN_TIME_RESP:
        facade->setRunTime(p.i64(8));
        break;
    case GET_SD_INFO_RESP:
        facade->setSdInfo(p.u8(24) != 0, double(p.u64(8)), double(p.u64(16)));
        break;
    case FORMAT_TF_CARD_RESP:
        if (p.u8(25) == 0)
            facade->setSdInfo(p.u8(24) != 0, double(p.u64(8)), double(p.u64(16)));
        break;
    case SET_MUTE_EN_RESP:
        emit facade->syncMuteSignal();
        break;
    case PUSH_DEV_INFO: {
        STR_DEV_INFO devs[4];
        std::memset(devs, 0, sizeof(devs));
        const QByteArray b = p.bytes(4, int(sizeof(devs)));
        std::memcpy(devs, b.constData(), size_t(b.size()));
        facade->setPushedDevInfo(devs);
        break;
    }
    case GET_DEV_SIGNAL_RESP: {
        const int dev = deviceOf(cmd, p);
        if (dev != PayloadView::kNoDevice)
            facade->setDevSignal(dev, p.u8(19));
        break;
    }
    case GET_DEV_AP_INFO_RESP: {
        qDebug() << "GET_DEV_AP_INFO channel:" << int(p.u8(0)) << ",ret:" << int(p.u8(28))
                 << ",rssi:" << p.i32(20);
        const int dev = deviceOf(cmd, p);
        if (dev == PayloadView::kNoDevice)
            break;
        if (p.u8(28) == 0)
            facade->setDevApInfo(dev, p.i32(20), p.i32(24));
        else
            facade->setDevApInfo(dev, 0, 0);
        break;
    }
    case PUSH_DEV_EVENT_REQ:
        scanChannels(facade, p);
        break;
    case DEV_MONITOR_RESP: {
        qDebug() << "DEV_MONITOR_RESP ret:" << int(p.u8(100)) << ",channel:" << int(p.u8(0))
                 << ",battery:" << int(p.u8(101));
        const int dev = deviceOf(cmd, p);
        if (p.u8(100) == 0 && dev != PayloadView::kNoDevice)
            facade->setDevRemainingBattery(dev, p.u8(101));
        break;
    }
    case PUSH_DEV_PIR_EVENT_REQ: {
        const int dev = deviceOf(cmd, p);
        if (dev != PayloadView::kNoDevice)
            facade->setDevRemainingBattery(dev, p.u8(19));
        facade->setMissPir(true);
        break;
    }
    case PUSH_DEV_CALL_EVENT_REQ: {
        const int dev = deviceOf(cmd, p);
        if (dev == PayloadView::kNoDevice)
            break;
        facade->setDevRemainingBattery(dev, p.u8(19));
        facade->setDevMissCall(dev, 1);
        break;
    }
    case PUSH_DEV_MESSAGE_EVENT_REQ:
        facade->setMissMessage(true);
        break;
    case UPDATE_SYS_RESP:
        emit facade->sysUpdateResp(p.u8(30), p.u8(31), p.text(kUpdateVersionOffset, kUpdateVersionWidth));
        break;
    case SCREEN_ON_OFF_REQ:
        emit facade->screenOnOffChange(p.u8(1) != 0);
        break;
    case SET_UI_STATE_RESP:
        facade->emitStartupShow();
        break;
    default:
        break;
    }
}

void CommMsgHander::scanChannels(CommHander *facade, const PayloadView &p)
{
    const int kChannels = 4;
    const int size = int(sizeof(STR_CHANNEL_STATE));
    int used = -1;
    for (int i = 0; i < kChannels && used < 0; ++i) {
        if (p.u8(i * size + int(offsetof(STR_CHANNEL_STATE, is_used))) != 1)
            continue;
        // A channel of a device outside 0 to 3 is taken as free, as the live view takes it: it
        // neither brings the page up (which would find nothing to show and go back) nor marks
        // a missed event.
        if (deviceOf(PUSH_DEV_EVENT_REQ, p, i * size) == PayloadView::kNoDevice)
            continue;
        used = i;
    }
    if (used < 0)
        return;
    const STR_CHANNEL_STATE s = recordAt<STR_CHANNEL_STATE>(p, used * size);
    if (s.mode == 2)
        facade->setMissPir(true);
    else if (s.mode == 3)
        facade->setDevMissCall(s.dev_no, 1);

    QWidget *top = FullScreenWidget::topWidget();
    if (!top || top->objectName() == QLatin1String(kLiveViewName))
        return;
    if (!facade->m_videoPage) {
        UI_LOG("CMsgHander") << "device event: no live-view page registered, nothing pushed";
        return;
    }
    FullScreenWidget::pushWidget(facade->m_videoPage);
}

void CommMsgHander::forwardToPages(const CommReplyRow &row, const quint8 *data, int len)
{
    const uint cmd = row.messageId;
    const int pageLen = row.routesTo(CommReplyRoute::PageLength) ? len : kFixedLen;
    if (row.routesTo(CommReplyRoute::MainPage))
        dispatchToMainPage(cmd, data, pageLen);
    if (row.routesTo(CommReplyRoute::FullScreenPage))
        dispatchToFullScreenPage(cmd, data, pageLen);
    if (row.routesTo(CommReplyRoute::ByByte19)) {
        // Type 1 is the playback page's sound, anything else the live view's.
        if (data[19] == 1)
            dispatchToMainPage(cmd, data, pageLen);
        else
            dispatchToFullScreenPage(cmd, data, pageLen);
    }
}

void CommMsgHander::acknowledge(uint cmd, const PayloadView &p, const quint8 *data)
{
    const quint8 ok = 0;
    switch (cmd) {
    case PUSH_DEV_EVENT_REQ: {
        STR_CHANNEL_STATE states[4];
        std::memset(states, 0, sizeof(states));
        const QByteArray b = p.bytes(0, int(sizeof(states)));
        std::memcpy(states, b.constData(), size_t(b.size()));
        sendPushDevEventResp(states, ok);
        break;
    }
    case PUSH_RECORD_VIDEO_STATE_REQ:
        sendPushRecordVideoStateResp(data, ok);
        break;
    case DEV_PICKUP_REQ:
        sendDevPickupResp(headAt(p), ok);
        break;
    case DEV_HANGUP_REQ:
        sendDevHangupResp(headAt(p), ok);
        break;
    case DEV_UNLOCK_REQ:
        sendDevUnlockResp(headAt(p), p.u8(19), ok);
        break;
    case PUSH_DEV_PIR_EVENT_REQ:
        sendPushDevPirEventResp(headAt(p), ok);
        break;
    case PUSH_DEV_CALL_EVENT_REQ:
        sendPushDevCallEventResp(headAt(p), ok);
        break;
    case DEV_TALK_REQ:
        sendDevTalkResp(headAt(p), p.u16(20), p.u8(22), ok);
        break;
    case DEV_PIXCH_REQ:
        sendDevPixchResp(headAt(p), p.u8(19), ok);
        break;
    case DEV_SOUND_REQ:
        sendDevSoundResp(headAt(p), p.u8(19), p.u8(20), ok);
        break;
    case PUSH_DEV_MESSAGE_EVENT_REQ:
        sendPushDevMessageEventResp(headAt(p), ok);
        break;
    default:
        break;
    }
}
