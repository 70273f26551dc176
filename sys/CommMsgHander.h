#ifndef COMMMSGHANDER_H
#define COMMMSGHANDER_H

#include "ctrl/MsgTypes.h"
#include "sys/CommMsgRecords.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

#include <initializer_list>
#include <utility>

class SendMsgThread;
class RecvMsgThread;
class CommHander;
class PayloadView;
struct CommReplyRow;

// The message link to the controller: owns the send and receive threads with their queues,
// queues outgoing messages (sendMsg and one builder per command) and takes the received ones
// in the GUI thread (slotRecvMsgDeal), where each one updates the command facade, reaches the
// top page of the inner stack, of the full-screen window or of both, and is acknowledged.
class CommMsgHander : public QObject
{
    Q_OBJECT
public:
    static CommMsgHander *getInstance();

    // Opens both queues under the key file; the threads are not started. `outProjId` and
    // `inProjId` are swapped by the stand-in controller, which plays the other end.
    explicit CommMsgHander(QObject *parent = nullptr, quint8 outProjId = 14, quint8 inProjId = 15);
    ~CommMsgHander() override;

    void startThreads();
    // Stops both threads (bounded wait), then empties both lists and both queues.
    void stopThreads();

    // Queues one message. Refuses (with a log line) a negative length, a length above 2020 and
    // a null payload with a length.
    void sendMsg(uint cmd, const void *data, int len);

    SendMsgThread *sendThread() const { return m_send; }
    RecvMsgThread *recvThread() const { return m_recv; }

    // Requests without arguments (int32 0).
    void sendGetSysTimeReq();
    void sendGetWifiInfoReq();
    void sendWifiScanReq();
    void sendHeartbeatReq();
    void sendGetRunTimeReq();
    void sendGetSdInfoReq();
    void sendAddDevReq();
    void sendFormatTFCardReq();
    void sendRebootSysReq();
    void sendResumeFactoryReq();
    void sendPowerOffReq();

    // System settings and actions.
    void sendSetWifiInfoReq(quint8 wifiSwitch, quint8 bSet, quint8 bPSK, const QString &ssid,
                            const QString &pwd);
    void sendSetSysTimeReq(quint8 isAutoGetTime, qint8 timeZone, qint64 utcSeconds, quint8 isDst);
    void sendSetToneRingReq(int volume, const QString &pirToneRing, const QString &callToneRing,
                            int callTime);
    void sendSetTalkVolumeReq(quint8 volume);
    void sendSetLanguageReq(quint8 language);
    void sendSetBacklightReq(quint8 backlight);
    void sendSetMuteEnReq(quint8 mute);
    void sendSetScreenSaverReq(qint32 seconds);
    void sendUpdateSysReq(quint8 update);
    void sendPlayAudioReq(quint8 play, const QString &path);
    void sendKeyClickReq(quint8 type, quint8 flag);
    void sendChangeHgPublicCodeReq(quint8 style, const char *code);
    void sendSetUiStateReq(qint32 state);

    // Device queries and commands.
    void sendGetDevSignalReq(const STR_DEV_HEAD &head);
    void sendGetDevApInfoReq(const STR_DEV_HEAD &head);
    void sendDeleteDevReq(const STR_DEV_HEAD &head);
    void sendRebootDevReq(const STR_DEV_HEAD &head);
    void sendUpdateDevReq(const STR_DEV_HEAD &head, quint8 mode);
    void sendSetDevPushNotifyReq(const STR_DEV_HEAD &head, quint8 val);
    void sendSetDevEnPushReq(const STR_DEV_HEAD &head, quint8 first, quint8 second);
    void sendSetDevPirSensitivityReq(const STR_DEV_HEAD &head, quint8 val);
    void sendSetDevTalkVolumeReq(const STR_DEV_HEAD &head, quint8 val);
    void sendSetDevToneEnReq(const STR_DEV_HEAD &head, quint8 pirToneSwitch, quint8 callToneSwitch,
                             quint8 pirMuteEn);
    void sendSetDevLowBatteryAlarmThresholdReq(const STR_DEV_HEAD &head, quint8 val);
    void sendDevDeleteRecordVideoReq(const STR_DEV_HEAD &head, const STR_RECORD_TIME &start,
                                     const STR_RECORD_TIME &end);
    void sendDevSetRecordPlaySpeedReq(const STR_DEV_HEAD &head, qint32 speed);
    void sendDevRecordPlayReq(const STR_DEV_HEAD &head, const STR_RECORD_PLAY_REQ &req);
    void sendDevRecordVideoLocationReq(const STR_DEV_HEAD &head, qint32 fullScreen,
                                       const STR_VIDEO_RECT &rect);
    void sendDevRealVideoLocationReq(const STR_DEV_HEAD &head, qint32 count,
                                     const STR_VIDEO_RECT rects[4]);
    void sendDevMonitorReq(const STR_DEV_HEAD &head, quint8 flagA, quint8 flagB,
                           const STR_VIDEO_RECT rects[4], quint16 monitorSeconds);
    // Also clears the device's missed-call flag (sigDevMissCallClear) before queuing.
    void sendDevPickupReq(const STR_DEV_HEAD &head);
    void sendDevHangupReq(const STR_DEV_HEAD &head);
    void sendDevUnlockReq(const STR_DEV_HEAD &head, quint8 onOff);
    void sendDevTalkReq(const STR_DEV_HEAD &head, quint16 onOff, quint8 type);
    void sendDevPixchReq(const STR_DEV_HEAD &head, quint8 flag);
    void sendDevSoundReq(const STR_DEV_HEAD &head, quint8 type, quint8 onOff);
    void sendDevChangeRealVideoChReq(const STR_DEV_HEAD &head, quint8 channel);
    void sendSetDevMonitorTimeReq(const STR_DEV_HEAD &head, quint8 val);
    void sendSetDevRingtoneVolumeReq(const STR_DEV_HEAD &head, quint8 val);
    void sendSetDevLEDSwitchReq(const STR_DEV_HEAD &head, quint8 on);
    void sendSetDevSupperPwrReq(const STR_DEV_HEAD &head, quint8 on);

    // Acknowledgements of the controller's requests and notifications.
    void sendPushDevEventResp(const STR_CHANNEL_STATE states[4], quint8 result);
    void sendPushRecordVideoStateResp(const void *received, quint8 result);
    void sendDevPickupResp(const STR_DEV_HEAD &head, quint8 result);
    void sendDevHangupResp(const STR_DEV_HEAD &head, quint8 result);
    void sendDevUnlockResp(const STR_DEV_HEAD &head, quint8 onOff, quint8 result);
    void sendPushDevPirEventResp(const STR_DEV_HEAD &head, quint8 result);
    void sendPushDevCallEventResp(const STR_DEV_HEAD &head, quint8 result);
    void sendDevTalkResp(const STR_DEV_HEAD &head, quint16 onOff, quint8 type, quint8 result);
    void sendDevPixchResp(const STR_DEV_HEAD &head, quint8 flag, quint8 result);
    void sendDevSoundResp(const STR_DEV_HEAD &head, quint8 type, quint8 onOff, quint8 result);
    void sendPushDevMessageEventResp(const STR_DEV_HEAD &head, quint8 result);

    // Writes the head into a payload: the device number and at most 17 characters of the MAC
    // text followed by a zero, whether or not `head.tqMac` is terminated.
    static void writeHead(quint8 *payload, const STR_DEV_HEAD &head);

    // Handles one received record as slotRecvMsgDeal does once it has taken it off the list.
    // A record without payload is dropped.
    void dispatchMsg(const STR_MSG_DATA &rec);
    // The number of the message being dispatched (1, 2, ... over the run; a message handled
    // inside a page's modal prompt has its own), 0 outside a dispatch. One message can reach
    // a page more than once (the facade's settings signal and the page's copy, the copies for
    // both stacks): the reply ledger (comm/CommReplyLedger) tells by it that it is one answer.
    static quint64 dispatchedMessage() { return s_dispatched; }
    // Hand a message to the page on top of the inner stack / of the full-screen window when it
    // is a CommWidget; otherwise nothing happens. `data` must stay valid during the call only.
    static void dispatchToMainPage(uint cmd, const void *data, int len);
    static void dispatchToFullScreenPage(uint cmd, const void *data, int len);

    // The facade that received messages update. The process-wide link uses
    // CommHander::getInstance() unless another one is set; any other link dispatches nothing
    // until it is given one and only reports its messages through sigRecvMsg (tools, tests).
    void setFacade(CommHander *facade);

signals:
    // Every received message with a payload, as taken off the receive list in the GUI thread,
    // just before it is dispatched.
    void sigRecvMsg(uint cmd, const QByteArray &payload);
    // Emitted by sendDevPickupReq before it queues: answering clears the missed call.
    void sigDevMissCallClear(int devNo);

public slots:
    // Takes the oldest received record (one per emission of the receive thread) and dispatches
    // it. Re-entrant: a page may open a modal prompt while it handles a message, and the
    // messages that arrive meanwhile are handled inside that prompt's event loop, each once and
    // in order; no lock of the link is held while a page runs.
    void slotRecvMsgDeal(uint cmd);

private:
    // Queues a payload of `len` bytes that starts with the head; `fields` sets single bytes.
    void sendHeadBytes(quint32 cmd, const STR_DEV_HEAD &head, int len,
                       std::initializer_list<std::pair<int, quint8>> fields);
    void sendInt32(quint32 cmd, qint32 value);
    void sendByte(quint32 cmd, quint8 value);

    CommHander *dispatchFacade() const;
    // dispatchMsg's work, under the message's number.
    void dispatchNumbered(const STR_MSG_DATA &rec);
    // The three steps of a dispatch, in this order: what the message changes in the facade,
    // the pages it reaches, the acknowledgement it gets.
    // Each message is read through the reply table (sys/CommReplyTable.h): one shorter than
    // its row is dropped before any of them.
    static void updateFacade(CommHander *facade, uint cmd, const PayloadView &p);
    static void forwardToPages(const CommReplyRow &row, const quint8 *data, int len);
    void acknowledge(uint cmd, const PayloadView &p, const quint8 *data);
    // The channel scan of a device event: missed flags, then the live view brought up.
    static void scanChannels(CommHander *facade, const PayloadView &p);

    static CommMsgHander *_instance;
    static quint64 s_dispatched;
    static quint64 s_messageCount;
    QPointer<CommHander> m_facade;
    SendMsgThread *m_send = nullptr;
    RecvMsgThread *m_recv = nullptr;
};

#endif // COMMMSGHANDER_H
