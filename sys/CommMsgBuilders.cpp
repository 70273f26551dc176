/*
 * Lays out every outgoing request and acknowledgement as raw bytes and queues it on the send
 * thread through sendMsg. sendMsg checks the length, copies the payload into a zeroed STR_MSG_DATA
 * and appends it to m_send. Device messages begin with the head written by writeHead, with the
 * device number at byte 0 and the MAC text from byte 1, and put their own bytes from offset 19 on;
 * sendHeadBytes does this for short messages from a list of offset and value pairs. Larger
 * messages fill a zeroed protocol record and send it whole, so unused bytes and padding go out as
 * zeros.
 */
#include "sys/CommMsgHander.h"

#include "ctrl/SendMsgThread.h"
#include "sys/CommCmdIds.h"
#include "sys/CommSysRecords.h"

#include <QtGlobal>

#include <cstdio>
#include <cstring>

// The link's frame builders: every request and acknowledgement the interface sends, laid out
// byte by byte and handed to the send thread. No page or widget is involved here.

namespace {
// Copies the UTF-8 bytes of `text` into a zeroed field of `room` bytes: at most `room` bytes,
// stopping at a zero byte; a text of full length keeps no terminator.
void copyText(char *field, size_t room, const QString &text)
{
    // Example: room 32 and a 40-byte UTF-8 text copy the first 32 bytes with no terminator; a
    // 5-byte text copies 5 bytes and leaves the caller's zeros after them.
    const QByteArray utf8 = text.toUtf8();
    std::memcpy(field, utf8.constData(), qstrnlen(utf8.constData(), static_cast<uint>(room)));
}
} // namespace

void CommMsgHander::sendMsg(uint cmd, const void *data, int len)
{
    // Length 0 is allowed and sends a bare command. A negative or too-long length is logged and
    // nothing is queued.
    if (len < 0 || len > MSG_DATA_MAX) {
        qWarning("sendMsg: cmd %#x refused, length %d outside 0..%d", cmd, len, MSG_DATA_MAX);
        return;
    }
    if (!data && len > 0) {
        qWarning("sendMsg: cmd %#x refused, no payload for length %d", cmd, len);
        return;
    }
    STR_MSG_DATA rec;
    // Zeroing the whole record keeps bytes past len at zero rather than leftover stack contents.
    std::memset(&rec, 0, sizeof(rec));
    rec.cmd = cmd;
    rec.len = static_cast<quint32>(len);
    if (len > 0)
        std::memcpy(rec.data, data, static_cast<size_t>(len));
    if (len > MSG_PAYLOAD_MAX) {
        // The record holds it, the frame does not: refused here with the frame's own log
        // lines rather than queued for the send thread to drop.
        STR_MSG_BUF frame;
        SendMsgThread::assembleFrame(rec, frame);
        return;
    }
    // Only lengths up to MSG_PAYLOAD_MAX reach the send queue.
    m_send->append(rec);
}

// Writes the device number at byte 0 and the MAC text from byte 1: at most sizeof(tqMac) - 1 bytes
// followed by a zero, so a MAC that fills its whole field loses its last byte. Bytes after that
// zero keep whatever the caller put there, zeros in every caller shown.
void CommMsgHander::writeHead(quint8 *payload, const STR_DEV_HEAD &head)
{
    payload[0] = head.devNo;
    const size_t n = qMin<size_t>(qstrnlen(head.tqMac, sizeof(head.tqMac)), sizeof(head.tqMac) - 1);
    std::memcpy(payload + 1, head.tqMac, n);
    payload[1 + n] = 0;
}

void CommMsgHander::sendHeadBytes(quint32 cmd, const STR_DEV_HEAD &head, int len,
                                  std::initializer_list<std::pair<int, quint8>> fields)
{
    // The buffer is zeroed so that any byte below len that fields does not name goes out as 0. A
    // len over 32 is caught only by the debug assertion.
    quint8 payload[32] = {};
    Q_ASSERT(len <= static_cast<int>(sizeof(payload)));
    writeHead(payload, head);
    // Fields are written after the head, so an offset inside the head region would overwrite it.
    // Example: sendSetDevEnPushReq puts first at 19 and second at 20 and sends 21 bytes.
    for (const auto &f : fields)
        payload[f.first] = f.second;
    sendMsg(cmd, payload, len);
}

void CommMsgHander::sendInt32(quint32 cmd, qint32 value)
{
    // Sends the four bytes of value in host byte order.
    sendMsg(cmd, &value, sizeof(value));
}

void CommMsgHander::sendByte(quint32 cmd, quint8 value)
{
    sendMsg(cmd, &value, 1);
}

// --- requests without arguments ---

void CommMsgHander::sendGetSysTimeReq() { sendInt32(GET_SYS_TIME_REQ, 0); }
// Each request without arguments carries a four-byte zero payload rather than none.
void CommMsgHander::sendGetWifiInfoReq() { sendInt32(GET_WIFI_INFO_REQ, 0); }
void CommMsgHander::sendWifiScanReq() { sendInt32(WIFI_SCAN_REQ, 0); }
void CommMsgHander::sendHeartbeatReq() { sendInt32(HEARTBEAT_REQ, 0); }
void CommMsgHander::sendGetRunTimeReq() { sendInt32(GET_RUN_TIME_REQ, 0); }
void CommMsgHander::sendGetSdInfoReq() { sendInt32(GET_SD_INFO_REQ, 0); }
void CommMsgHander::sendAddDevReq() { sendInt32(ADD_DEV_REQ, 0); }
void CommMsgHander::sendFormatTFCardReq() { sendInt32(FORMAT_TF_CARD_REQ, 0); }
void CommMsgHander::sendRebootSysReq() { sendInt32(REBOOT_SYS_REQ, 0); }
void CommMsgHander::sendResumeFactoryReq() { sendInt32(RESUME_FACTORY_REQ, 0); }
void CommMsgHander::sendPowerOffReq() { sendInt32(POWER_OFF_REQ, 0); }

// --- system settings and actions ---

void CommMsgHander::sendSetWifiInfoReq(quint8 wifiSwitch, quint8 bSet, quint8 bPSK,
                                       const QString &ssid, const QString &pwd)
{
    STR_SET_WIFI_INFO p;
    // The memset leaves the rest of each text field and any padding at zero, so texts shorter than
    // their field arrive terminated.
    std::memset(&p, 0, sizeof(p));
    p.wifi_switch = wifiSwitch;
    p.bSet = bSet;
    p.bPSK = bPSK;
    copyText(p.ssid, sizeof(p.ssid), ssid);
    copyText(p.pwd, sizeof(p.pwd), pwd);
    sendMsg(SET_WIFI_INFO_REQ, &p, sizeof(p));
}

void CommMsgHander::sendSetSysTimeReq(quint8 isAutoGetTime, qint8 timeZone, qint64 utcSeconds,
                                      quint8 isDst)
{
    STR_SET_SYS_TIME p;
    std::memset(&p, 0, sizeof(p));
    p.isAutoGetTime = isAutoGetTime;
    p.timeZone = timeZone;
    // The fields are copied as given; no range check is made on timeZone, utcSeconds or isDst.
    p.utcTime = utcSeconds;
    p.isDst = isDst;
    sendMsg(SET_SYS_TIME_REQ, &p, sizeof(p));
}

void CommMsgHander::sendSetToneRingReq(int volume, const QString &pirToneRing,
                                       const QString &callToneRing, int callTime)
{
    STR_TONE_RING p;
    std::memset(&p, 0, sizeof(p));
    // Only the low 8 bits of the volume are kept, so 300 would go out as 44; callTime is stored
    // whole.
    p.volume = static_cast<quint8>(volume);
    copyText(p.pirToneRing, sizeof(p.pirToneRing), pirToneRing);
    copyText(p.callToneRing, sizeof(p.callToneRing), callToneRing);
    p.callTime = callTime;
    sendMsg(SET_TONE_RING_REQ, &p, sizeof(p));
}

void CommMsgHander::sendSetTalkVolumeReq(quint8 volume) { sendByte(SET_TALK_VOLUME_REQ, volume); }
void CommMsgHander::sendSetLanguageReq(quint8 language) { sendByte(SET_LANGUAGE_REQ, language); }
void CommMsgHander::sendSetBacklightReq(quint8 backlight) { sendByte(SET_BACKLIGHT_REQ, backlight); }
void CommMsgHander::sendSetMuteEnReq(quint8 mute) { sendByte(SET_MUTE_EN_REQ, mute); }
void CommMsgHander::sendSetScreenSaverReq(qint32 seconds) { sendInt32(SET_SCREEN_SAVER_REQ, seconds); }
void CommMsgHander::sendUpdateSysReq(quint8 update) { sendByte(UPDATE_SYS_REQ, update); }
void CommMsgHander::sendSetUiStateReq(qint32 state) { sendInt32(SET_UI_STATE_REQ, state); }

void CommMsgHander::sendPlayAudioReq(quint8 play, const QString &path)
{
    STR_PLAY_AUDIO p;
    std::memset(&p, 0, sizeof(p));
    p.play = play;
    copyText(p.path, sizeof(p.path), path);
    sendMsg(PLAY_AUDIO_REQ, &p, sizeof(p));
}

void CommMsgHander::sendKeyClickReq(quint8 type, quint8 flag)
{
    // Two bytes, type then flag, with no device head.
    const quint8 p[2] = {type, flag};
    sendMsg(KEY_CLICK_REQ, p, sizeof(p));
}

void CommMsgHander::sendChangeHgPublicCodeReq(quint8 style, const char *code)
{
    // A null code sends nothing. Otherwise snprintf copies at most sizeof(p.code) - 1 characters
    // and always terminates, unlike copyText.
    if (!code) {
        qWarning("sendChangeHgPublicCodeReq: no code, nothing sent");
        return;
    }
    STR_HG_PUBLIC_CODE p;
    std::memset(&p, 0, sizeof(p));
    p.style = style;
    std::snprintf(p.code, sizeof(p.code), "%s", code);
    sendMsg(CHANGE_HG_PUBLIC_CODE_REQ, &p, sizeof(p));
}

// --- device queries and commands ---

void CommMsgHander::sendGetDevSignalReq(const STR_DEV_HEAD &head) { sendHeadBytes(GET_DEV_SIGNAL_REQ, head, 19, {}); }
// Device queries without a parameter send the head alone, 19 bytes.
void CommMsgHander::sendGetDevApInfoReq(const STR_DEV_HEAD &head) { sendHeadBytes(GET_DEV_AP_INFO, head, 19, {}); }
void CommMsgHander::sendDeleteDevReq(const STR_DEV_HEAD &head) { sendHeadBytes(DELETE_DEV_REQ, head, 19, {}); }
void CommMsgHander::sendRebootDevReq(const STR_DEV_HEAD &head) { sendHeadBytes(REBOOT_DEV_REQ, head, 19, {}); }
// One-parameter device messages put the value at byte 19 and send 20 bytes.
void CommMsgHander::sendUpdateDevReq(const STR_DEV_HEAD &head, quint8 mode) { sendHeadBytes(UPDATE_DEV_REQ, head, 20, {{19, mode}}); }
void CommMsgHander::sendSetDevPushNotifyReq(const STR_DEV_HEAD &head, quint8 val) { sendHeadBytes(SET_DEV_PUSH_NOTIFY_REQ, head, 20, {{19, val}}); }

void CommMsgHander::sendSetDevEnPushReq(const STR_DEV_HEAD &head, quint8 first, quint8 second)
{
    sendHeadBytes(SET_DEV_EN_PUSH_REQ, head, 21, {{19, first}, {20, second}});
}

void CommMsgHander::sendSetDevPirSensitivityReq(const STR_DEV_HEAD &head, quint8 val) { sendHeadBytes(SET_DEV_PIR_SENSITIVITY_REQ, head, 20, {{19, val}}); }
void CommMsgHander::sendSetDevTalkVolumeReq(const STR_DEV_HEAD &head, quint8 val) { sendHeadBytes(SET_DEV_TALK_VOLUME_REQ, head, 20, {{19, val}}); }

void CommMsgHander::sendSetDevToneEnReq(const STR_DEV_HEAD &head, quint8 pirToneSwitch,
                                        quint8 callToneSwitch, quint8 pirMuteEn)
{
    sendHeadBytes(SET_DEV_TONE_EN_REQ, head, 22,
                  {{19, pirToneSwitch}, {20, callToneSwitch}, {21, pirMuteEn}});
}

void CommMsgHander::sendSetDevLowBatteryAlarmThresholdReq(const STR_DEV_HEAD &head, quint8 val)
{
    sendHeadBytes(SET_DEV_LOW_BATTERY_ALARM_THRESHOLD_REQ, head, 20, {{19, val}});
}

void CommMsgHander::sendDevDeleteRecordVideoReq(const STR_DEV_HEAD &head, const STR_RECORD_TIME &start,
                                                const STR_RECORD_TIME &end)
{
    // 36 bytes: the head from 0, byte 19 left zero, start at 20 and end at 28.
    quint8 p[36] = {};
    writeHead(p, head);
    std::memcpy(p + 20, &start, sizeof(start));
    std::memcpy(p + 28, &end, sizeof(end));
    sendMsg(DEV_DELETE_RECORD_VIDEO_REQ, p, sizeof(p));
}

void CommMsgHander::sendDevSetRecordPlaySpeedReq(const STR_DEV_HEAD &head, qint32 speed)
{
    // The head, then the speed as four host-order bytes at offset 20; 24 bytes in all.
    quint8 p[24] = {};
    writeHead(p, head);
    std::memcpy(p + 20, &speed, sizeof(speed));
    sendMsg(DEV_SET_RECORD_PLAY_SPEED_REQ, p, sizeof(p));
}

void CommMsgHander::sendDevRecordPlayReq(const STR_DEV_HEAD &head, const STR_RECORD_PLAY_REQ &req)
{
    STR_RECORD_PLAY_REQ p = req;
    // Everything before cmd is cleared and rewritten from head, so the head bytes the caller put
    // in req are ignored, while its fields from cmd on go out unchanged.
    std::memset(&p, 0, offsetof(STR_RECORD_PLAY_REQ, cmd));
    writeHead(reinterpret_cast<quint8 *>(&p), head);
    sendMsg(DEV_RECORD_PLAY_REQ, &p, sizeof(p));
}

void CommMsgHander::sendDevRecordVideoLocationReq(const STR_DEV_HEAD &head, qint32 fullScreen,
                                                  const STR_VIDEO_RECT &rect)
{
    STR_RECORD_VIDEO_LOCATION p;
    std::memset(&p, 0, sizeof(p));
    // writeHead starts at the record's first byte, so the head fills the record's leading bytes;
    // fullScreen and rect are set after it.
    writeHead(reinterpret_cast<quint8 *>(&p), head);
    p.fullScreen = fullScreen;
    p.rect = rect;
    sendMsg(DEV_RECORD_VIDEO_LOCATION_REQ, &p, sizeof(p));
}

void CommMsgHander::sendDevRealVideoLocationReq(const STR_DEV_HEAD &head, qint32 count,
                                                const STR_VIDEO_RECT rects[4])
{
    STR_VIDEO_LOCATION p;
    std::memset(&p, 0, sizeof(p));
    writeHead(reinterpret_cast<quint8 *>(&p), head);
    p.count = count;
    // rects must point to four rectangles: the copy always takes sizeof(p.rect) bytes, whatever
    // count says.
    std::memcpy(p.rect, rects, sizeof(p.rect));
    sendMsg(DEV_REAL_VIDEO_LOCATION_REQ, &p, sizeof(p));
}

void CommMsgHander::sendDevMonitorReq(const STR_DEV_HEAD &head, quint8 flagA, quint8 flagB,
                                      const STR_VIDEO_RECT rects[4], quint16 monitorSeconds)
{
    STR_DEV_MONITOR_REQ p;
    std::memset(&p, 0, sizeof(p));
    writeHead(reinterpret_cast<quint8 *>(&p), head);
    p.flagA = flagA;
    p.flagB = flagB;
    std::memcpy(p.rect, rects, sizeof(p.rect));
    p.monitorTime = monitorSeconds;
    sendMsg(DEV_MONITOR_REQ, &p, sizeof(p));
}

void CommMsgHander::sendDevPickupReq(const STR_DEV_HEAD &head)
{
    // The missed-call clear for this device is signalled before the pickup request is queued.
    emit sigDevMissCallClear(head.devNo);
    sendHeadBytes(DEV_PICKUP_REQ, head, 19, {});
}

void CommMsgHander::sendDevHangupReq(const STR_DEV_HEAD &head) { sendHeadBytes(DEV_HANGUP_REQ, head, 19, {}); }
void CommMsgHander::sendDevUnlockReq(const STR_DEV_HEAD &head, quint8 onOff) { sendHeadBytes(DEV_UNLOCK_REQ, head, 20, {{19, onOff}}); }

void CommMsgHander::sendDevTalkReq(const STR_DEV_HEAD &head, quint16 onOff, quint8 type)
{
    STR_DEV_TALK_REQ p;
    std::memset(&p, 0, sizeof(p));
    writeHead(reinterpret_cast<quint8 *>(&p), head);
    // onOff is 16 bits here, unlike the one-byte switches of the other device messages.
    p.onOff = onOff;
    p.type = type;
    sendMsg(DEV_TALK_REQ, &p, sizeof(p));
}

void CommMsgHander::sendDevPixchReq(const STR_DEV_HEAD &head, quint8 flag) { sendHeadBytes(DEV_PIXCH_REQ, head, 20, {{19, flag}}); }

void CommMsgHander::sendDevSoundReq(const STR_DEV_HEAD &head, quint8 type, quint8 onOff)
{
    sendHeadBytes(DEV_SOUND_REQ, head, 21, {{19, type}, {20, onOff}});
}

void CommMsgHander::sendDevChangeRealVideoChReq(const STR_DEV_HEAD &head, quint8 channel) { sendHeadBytes(DEV_CHANGE_REAL_VIDEO_CH_REQ, head, 20, {{19, channel}}); }
void CommMsgHander::sendSetDevMonitorTimeReq(const STR_DEV_HEAD &head, quint8 val) { sendHeadBytes(SET_DEV_MONITOR_TIME_REQ, head, 20, {{19, val}}); }
void CommMsgHander::sendSetDevRingtoneVolumeReq(const STR_DEV_HEAD &head, quint8 val) { sendHeadBytes(SET_DEV_RINGTONE_VOLUME_REQ, head, 20, {{19, val}}); }
void CommMsgHander::sendSetDevLEDSwitchReq(const STR_DEV_HEAD &head, quint8 on) { sendHeadBytes(SET_DEV_LED_SWITCH_REQ, head, 20, {{19, on}}); }
void CommMsgHander::sendSetDevSupperPwrReq(const STR_DEV_HEAD &head, quint8 on) { sendHeadBytes(SET_DEV_SUPPER_PWR_REQ, head, 20, {{19, on}}); }

// --- acknowledgements ---

void CommMsgHander::sendPushDevEventResp(const STR_CHANNEL_STATE states[4], quint8 result)
{
    quint8 p[25] = {};
    // The four channel states are echoed from byte 0 and the result is placed at 24; 25 bytes in
    // all.
    std::memcpy(p, states, 4 * sizeof(STR_CHANNEL_STATE));
    p[24] = result;
    sendMsg(PUSH_DEV_EVENT_RESP, p, sizeof(p));
}

void CommMsgHander::sendPushRecordVideoStateResp(const void *received, quint8 result)
{
    quint8 p[25] = {};
    // Echoes the first 6 received bytes; when received is null they stay zero and only the result
    // at 24 is set.
    if (received)
        std::memcpy(p, received, 6);
    p[24] = result;
    sendMsg(PUSH_RECORD_VIDEO_STATE_RESP, p, sizeof(p));
}

void CommMsgHander::sendDevPickupResp(const STR_DEV_HEAD &head, quint8 result) { sendHeadBytes(DEV_PICKUP_RESP, head, 20, {{19, result}}); }
void CommMsgHander::sendDevHangupResp(const STR_DEV_HEAD &head, quint8 result) { sendHeadBytes(DEV_HANGUP_RESP, head, 20, {{19, result}}); }

void CommMsgHander::sendDevUnlockResp(const STR_DEV_HEAD &head, quint8 onOff, quint8 result)
{
    sendHeadBytes(DEV_UNLOCK_RESP, head, 21, {{19, onOff}, {20, result}});
}

// PIR acknowledgements carry the result at 21 (22 bytes) and call acknowledgements at 20 (21
// bytes); the bytes between the head and the result stay zero.
void CommMsgHander::sendPushDevPirEventResp(const STR_DEV_HEAD &head, quint8 result) { sendHeadBytes(PUSH_DEV_PIR_EVENT_RESP, head, 22, {{21, result}}); }
void CommMsgHander::sendPushDevCallEventResp(const STR_DEV_HEAD &head, quint8 result) { sendHeadBytes(PUSH_DEV_CALL_EVENT_RESP, head, 21, {{20, result}}); }

void CommMsgHander::sendDevTalkResp(const STR_DEV_HEAD &head, quint16 onOff, quint8 type, quint8 result)
{
    // onOff is split low byte first: 0x0102 puts 0x02 at 20 and 0x01 at 21. type goes at 22 and
    // the result at 24, and bytes 19, 23 and 25 stay zero in the 26 bytes sent.
    sendHeadBytes(DEV_TALK_RESP, head, 26,
                  {{20, static_cast<quint8>(onOff & 0xFF)}, {21, static_cast<quint8>(onOff >> 8)},
                   {22, type}, {24, result}});
}

void CommMsgHander::sendDevPixchResp(const STR_DEV_HEAD &head, quint8 flag, quint8 result)
{
    sendHeadBytes(DEV_PIXCH_RESP, head, 21, {{19, flag}, {20, result}});
}

void CommMsgHander::sendDevSoundResp(const STR_DEV_HEAD &head, quint8 type, quint8 onOff, quint8 result)
{
    sendHeadBytes(DEV_SOUND_RESP, head, 22, {{19, type}, {20, onOff}, {21, result}});
}

void CommMsgHander::sendPushDevMessageEventResp(const STR_DEV_HEAD &head, quint8 result)
{
    // Same layout as the PIR acknowledgement: the result at 21, 22 bytes.
    sendHeadBytes(PUSH_DEV_MESSAGE_EVENT_RESP, head, 22, {{21, result}});
}
