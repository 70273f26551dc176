/*
 * Turns each per-device request of the facade into a device head plus one call on the message
 * link, and reads one device's settings or cached state back. The head comes from fillDevHead,
 * which takes the device's MAC from the settings reader; sendWithHead builds the head and calls
 * the send lambda at once, and sendToDev puts a 0..3 range check in front of it. setDevByte also
 * writes the matching byte of the cached device record before sending. State kept here (signal
 * level, battery, AP rssi) lives behind m_cacheMutex, so readers and writers on any thread lock it
 * for each access.
 */
#include "sys/CommHander.h"

#include "ctrl/LogTag.h"
#include "sys/CommMsgHander.h"
#include "sys/CommSettingsHelper.h"
#include "sys/FieldText.h"

#include <QMutexLocker>

#include <cstring>

// The facade's per-device operations: requests addressed to one device (head, range check,
// cached byte, send) and the readers of one device's settings and state.

namespace {
// The live view of several devices at once asks for this monitor time.
constexpr quint16 kDefaultMonitorSeconds = 180;
// The battery reported for a device number outside 0..3.
constexpr int kOutOfRangeBattery = 50;
// Device number for a request to every device. fillDevHead still puts device 0's MAC in such a
// head, while fillDevHeadOrAll leaves the MAC empty.
constexpr int kAllDevices = 255;

// The public code of the Wi-Fi chip travels in a 64-byte field: 63 characters and a zero.
constexpr int kPublicCodeMax = 63;
} // namespace

// One debug line of a per-device operation: "[", file, "-", line, ":", name, "] ", then
// "dev_no:" and the number; the caller streams its own values behind it.
#define DEV_LOG(dev_no)                                                                        \
    qDebug() << "[" << uiLogFileName(__FILE__) << "-" << __LINE__ << ":" << __FUNCTION__       \
             << "] " << "dev_no:" << (dev_no)

void CommHander::fillDevHead(STR_DEV_HEAD *head, int dev_no)
{
    // The head is zeroed first, so a number outside 0..3 other than 255 is sent with an empty MAC.
    // Its devNo is still the low byte of the number.
    std::memset(head, 0, sizeof(*head));
    head->devNo = static_cast<quint8>(dev_no);
    QString mac;
    if (!devOutOfRange(dev_no))
        m_settings->getDevMac(dev_no, mac);
    else if (dev_no == kAllDevices)
        m_settings->getDevMac(0, mac);
    // copyFieldText gets the field size, so it decides how much of a long MAC string fits in
    // tqMac.
    copyFieldText(head->tqMac, int(sizeof(head->tqMac)), mac);
}

void CommHander::fillDevHeadOrAll(STR_DEV_HEAD *head, int dev_no)
{
    if (devOutOfRange(dev_no)) {
        // Several devices at once: no single device, no MAC.
        std::memset(head, 0, sizeof(*head));
        head->devNo = kAllDevices;
    } else {
        fillDevHead(head, dev_no);
    }
}

// Has no range check of its own: callers must pass 0..3 (setDevByte checks first). Writing under
// the mutex keeps worker-thread reloads of m_devInfo from interleaving with it.
void CommHander::writeDevCache(int dev_no, quint8 STR_DEV_INFO::*field, int val)
{
    QMutexLocker lock(&m_cacheMutex);
    m_devInfo[dev_no].*field = static_cast<quint8>(val);
}

template <typename Send>
void CommHander::sendWithHead(int dev_no, Send send)
{
    // The head lives on this stack frame and send runs before the function returns. That is why
    // the callers' [&] lambdas may capture their arguments by reference.
    STR_DEV_HEAD head;
    fillDevHead(&head, dev_no);
    send(head);
}

template <typename Send>
int CommHander::sendToDev(int dev_no, Send send)
{
    if (devOutOfRange(dev_no))
        return -1;
    sendWithHead(dev_no, send);
    return 0;
}

void CommHander::setDevByte(int dev_no, quint8 STR_DEV_INFO::*field, int val, DevByteReq request)
{
    if (devOutOfRange(dev_no))
        return;
    // The cache is written before the request goes out, so readers of the cached record see the
    // new value even if the controller never answers.
    writeDevCache(dev_no, field, val);
    // The byte is computed once and captured by reference. Example: val 300 is stored and sent as
    // 44, because only the low byte survives.
    const quint8 byte = static_cast<quint8>(val);
    sendWithHead(dev_no, [&](const STR_DEV_HEAD &head) { (m_link->*request)(head, byte); });
}

void CommHander::setDevPushNotify(int dev_no, int val)
{
    DEV_LOG(dev_no) << ",val:" << val;
    setDevByte(dev_no, &STR_DEV_INFO::pushSwitch, val, &CommMsgHander::sendSetDevPushNotifyReq);
}

void CommHander::setDevEnPush(int dev_no, bool call, bool pir)
{
    DEV_LOG(dev_no) << ",call:" << call << ",pir:" << pir;
    sendToDev(dev_no, [&](const STR_DEV_HEAD &head) {
        // The link gets the pir flag before the call flag, the reverse of this method's parameter
        // order.
        m_link->sendSetDevEnPushReq(head, pir ? 1 : 0, call ? 1 : 0);
    });
}

void CommHander::setDevPirSensitivity(int dev_no, int val)
{
    DEV_LOG(dev_no) << ",val:" << val;
    setDevByte(dev_no, &STR_DEV_INFO::alarmSensitvity, val,
               &CommMsgHander::sendSetDevPirSensitivityReq);
}

void CommHander::setDevTalkVolume(int dev_no, int val)
{
    DEV_LOG(dev_no) << ",val:" << val;
    setDevByte(dev_no, &STR_DEV_INFO::talkVolume, val, &CommMsgHander::sendSetDevTalkVolumeReq);
}

void CommHander::setDevToneEn(int dev_no, bool pirToneSwitch, bool callToneSwitch, bool pirMuteEn)
{
    DEV_LOG(dev_no) << ",pirToneSwitch:" << pirToneSwitch << ",callToneSwitch:" << callToneSwitch
                    << ",pirMuteEn:" << pirMuteEn;
    sendToDev(dev_no, [&](const STR_DEV_HEAD &head) {
        m_link->sendSetDevToneEnReq(head, pirToneSwitch ? 1 : 0, callToneSwitch ? 1 : 0,
                                    pirMuteEn ? 1 : 0);
    });
}

void CommHander::setDevLowBatteryAlarmThreshold(int dev_no, int val)
{
    DEV_LOG(dev_no) << ",val:" << val;
    setDevByte(dev_no, &STR_DEV_INFO::lowBatteryThr, val,
               &CommMsgHander::sendSetDevLowBatteryAlarmThresholdReq);
}

void CommHander::setDevMonitorTime(int dev_no, int val)
{
    DEV_LOG(dev_no) << ",val:" << val;
    setDevByte(dev_no, &STR_DEV_INFO::monitorTime, val, &CommMsgHander::sendSetDevMonitorTimeReq);
}

void CommHander::setDevRingtoneVolume(int dev_no, int val)
{
    DEV_LOG(dev_no) << ",val:" << val;
    setDevByte(dev_no, &STR_DEV_INFO::ringtoneVolume, val,
               &CommMsgHander::sendSetDevRingtoneVolumeReq);
}

void CommHander::setDevLEDSwitch(int dev_no, int on)
{
    // Unlike the byte setters, neither the LED switch nor the super-power switch touches the
    // cached device record; only the request is sent.
    sendToDev(dev_no, [&](const STR_DEV_HEAD &head) {
        m_link->sendSetDevLEDSwitchReq(head, static_cast<quint8>(on));
    });
}

void CommHander::setDevSupperPwr(int dev_no, int on)
{
    sendToDev(dev_no, [&](const STR_DEV_HEAD &head) {
        m_link->sendSetDevSupperPwrReq(head, static_cast<quint8>(on));
    });
}

void CommHander::getDevSignalReq(int dev_no)
{
    sendToDev(dev_no, [this](const STR_DEV_HEAD &head) { m_link->sendGetDevSignalReq(head); });
}

void CommHander::getDevApInfoReq(int dev_no)
{
    // No range check here, unlike getDevSignalReq: any number is sent, with the head rules of
    // fillDevHead.
    sendWithHead(dev_no, [this](const STR_DEV_HEAD &head) { m_link->sendGetDevApInfoReq(head); });
}

int CommHander::actionAddDev(int dev_no)
{
    DEV_LOG(dev_no);
    // dev_no is only logged. The add request carries no head, and the result is always 0.
    m_link->sendAddDevReq();
    return 0;
}

int CommHander::actionDeleteDev(int dev_no)
{
    DEV_LOG(dev_no);
    return sendToDev(dev_no, [this](const STR_DEV_HEAD &head) { m_link->sendDeleteDevReq(head); });
}

int CommHander::actionRebootDev(int dev_no)
{
    DEV_LOG(dev_no);
    return sendToDev(dev_no, [this](const STR_DEV_HEAD &head) { m_link->sendRebootDevReq(head); });
}

int CommHander::actionUpdateDev(int dev_no, int mode)
{
    DEV_LOG(dev_no);
    return sendToDev(dev_no, [&](const STR_DEV_HEAD &head) {
        m_link->sendUpdateDevReq(head, static_cast<quint8>(mode));
    });
}

int CommHander::devDeleteRecordVideoReq(int dev_no, STR_RECORD_TIME start, STR_RECORD_TIME end)
{
    DEV_LOG(dev_no);
    return sendToDev(dev_no, [&](const STR_DEV_HEAD &head) {
        m_link->sendDevDeleteRecordVideoReq(head, start, end);
    });
}

int CommHander::devSetRecordPlaySpeedReq(int dev_no, int speed)
{
    DEV_LOG(dev_no);
    return sendToDev(dev_no, [&](const STR_DEV_HEAD &head) {
        m_link->sendDevSetRecordPlaySpeedReq(head, speed);
    });
}

int CommHander::devRecordPlayReq(int dev_no, STR_RECORD_PLAY_REQ request)
{
    DEV_LOG(dev_no);
    return sendToDev(dev_no, [&](const STR_DEV_HEAD &head) {
        m_link->sendDevRecordPlayReq(head, request);
    });
}

int CommHander::devRecordVideoLocationReq(int dev_no, int fullScreen, const STR_VIDEO_RECT &rect)
{
    DEV_LOG(dev_no);
    return sendToDev(dev_no, [&](const STR_DEV_HEAD &head) {
        m_link->sendDevRecordVideoLocationReq(head, fullScreen, rect);
    });
}

int CommHander::devRealVideoLocationReq(int dev_no, int count, const STR_VIDEO_RECT rects[4])
{
    STR_DEV_HEAD head;
    // Any number outside 0..3 becomes an every-device head (255, no MAC), so this never fails and
    // always returns 0.
    fillDevHeadOrAll(&head, dev_no);
    m_link->sendDevRealVideoLocationReq(head, count, rects);
    return 0;
}

int CommHander::devChangeRealVideoCh(int dev_no, int channel)
{
    DEV_LOG(dev_no);
    return sendToDev(dev_no, [&](const STR_DEV_HEAD &head) {
        m_link->sendDevChangeRealVideoChReq(head, static_cast<quint8>(channel));
    });
}

int CommHander::devMonitorReq(int dev_no, int flagA, int flagB, const STR_VIDEO_RECT rects[4])
{
    DEV_LOG(dev_no);
    STR_DEV_HEAD head;
    quint16 seconds = kDefaultMonitorSeconds;
    // 255 is tested before the range check, so the every-device case is accepted here, while other
    // numbers outside 0..3 return -1. It keeps the 180 s default and device 0's MAC from
    // fillDevHead.
    if (dev_no == kAllDevices) {
        fillDevHead(&head, dev_no);
    } else if (devOutOfRange(dev_no)) {
        return -1;
    } else {
        // The stored monitor time is read from the settings file as minutes and cut to one byte.
        const quint8 minutes = static_cast<quint8>(getDevMonitorTime(dev_no));
        fillDevHead(&head, dev_no);
        // Example: 3 minutes gives 180 seconds. The byte's largest value, 255, gives 15300, which
        // still fits the 16-bit field.
        seconds = static_cast<quint16>(minutes * 60);
        DEV_LOG(dev_no) << "monitorTime:" << seconds;
    }
    m_link->sendDevMonitorReq(head, static_cast<quint8>(flagA), static_cast<quint8>(flagB), rects,
                              seconds);
    return 0;
}

int CommHander::devPickupReq(int dev_no)
{
    DEV_LOG(dev_no);
    // Pickup, talk and pixch skip the range check and always return 0, whatever number they are
    // given.
    sendWithHead(dev_no, [this](const STR_DEV_HEAD &head) { m_link->sendDevPickupReq(head); });
    return 0;
}

int CommHander::devHangupReq(int dev_no)
{
    DEV_LOG(dev_no);
    STR_DEV_HEAD head;
    // Hangup and unlock turn an out-of-range number into the every-device head rather than
    // refusing it.
    fillDevHeadOrAll(&head, dev_no);
    m_link->sendDevHangupReq(head);
    return 0;
}

int CommHander::devUnlockReq(int dev_no, int onOff)
{
    DEV_LOG(dev_no) << ",onOff:" << onOff;
    STR_DEV_HEAD head;
    fillDevHeadOrAll(&head, dev_no);
    m_link->sendDevUnlockReq(head, static_cast<quint8>(onOff));
    return 0;
}

int CommHander::devTalkReq(int dev_no, int onOff, int type)
{
    DEV_LOG(dev_no) << ",onOff:" << onOff;
    sendWithHead(dev_no, [&](const STR_DEV_HEAD &head) {
        // onOff travels as 16 bits and type as one byte.
        m_link->sendDevTalkReq(head, static_cast<quint16>(onOff), static_cast<quint8>(type));
    });
    return 0;
}

int CommHander::devPixchReq(int dev_no, int flag)
{
    DEV_LOG(dev_no) << ",flag:" << flag;
    sendWithHead(dev_no, [&](const STR_DEV_HEAD &head) {
        m_link->sendDevPixchReq(head, static_cast<quint8>(flag));
    });
    return 0;
}

int CommHander::devSoundReq(int dev_no, int type, int onOff)
{
    DEV_LOG(dev_no) << ",onOff:" << onOff << ",type:" << type;
    return sendToDev(dev_no, [&](const STR_DEV_HEAD &head) {
        m_link->sendDevSoundReq(head, static_cast<quint8>(type), static_cast<quint8>(onOff));
    });
}

void CommHander::changeHgPublicCode(int style, const char *code)
{
    // The code is a credential of the Wi-Fi chip: the log shows only its length. It is read no
    // further than the 63 characters its field can hold.
    const QByteArray bounded =
        code ? QByteArray(code, int(qstrnlen(code, kPublicCodeMax))) : QByteArray();
    // The log shows the bounded length, so a longer code is reported as 63 characters.
    qDebug().noquote() << "[" << uiLogFileName(__FILE__) << "-" << __LINE__ << ":" << __FUNCTION__
                       << "] " << "changeHgPublicCode style:" << style << ",code:"
                       << (code ? QStringLiteral("<%1 characters>").arg(bounded.size())
                                : QStringLiteral("<null>"));
    if (!code)
        return;
    // constData of the QByteArray is zero-terminated, so the link receives at most 63 characters
    // followed by a zero.
    m_link->sendChangeHgPublicCodeReq(static_cast<quint8>(style), bounded.constData());
}

// --- per-device readers ---

int CommHander::getDevType(int dev_no) { return m_settings->getDevType(dev_no); }
QString CommHander::getDevCamName(int dev_no) { return m_settings->getDevCamName(dev_no); }

int CommHander::getDevPirSensitivity(int dev_no)
{
    DEV_LOG(dev_no);
    return m_settings->getDevPirSensitivity(dev_no);
}

int CommHander::getDevTalkVolume(int dev_no)
{
    quint8 talkVolume = 0;
    quint8 ringtoneVolume = 0;
    // The settings reader returns both volumes in one call; only the talk volume is kept.
    m_settings->getDevVolume(dev_no, talkVolume, ringtoneVolume);
    return talkVolume;
}

int CommHander::getDevPowerSupply(int dev_no)
{
    DEV_LOG(dev_no);
    return m_settings->getDevPowerSupply(dev_no);
}

int CommHander::getDevLowBatteryAlarmThreshold(int dev_no)
{
    DEV_LOG(dev_no);
    return m_settings->getDevLowBatteryThr(dev_no);
}

int CommHander::getDevMonitorTime(int dev_no)
{
    DEV_LOG(dev_no);
    return m_settings->getDevMonitorTime(dev_no);
}

int CommHander::getDevLEDSwitch(int dev_no)
{
    // Out-of-range numbers read as 0 without asking the settings reader. The other settings
    // readers pass any number straight to it.
    return devOutOfRange(dev_no) ? 0 : m_settings->getDevLEDSwitch(dev_no);
}

int CommHander::getDevSupperPwr(int dev_no)
{
    return devOutOfRange(dev_no) ? 0 : m_settings->getDevSupperPwr(dev_no);
}

int CommHander::getDevSignal(int dev_no) const
{
    // Reads the level last stored by setDevSignal, not a fresh one; getDevSignalReq only asks the
    // device for it.
    if (devOutOfRange(dev_no))
        return 0;
    QMutexLocker lock(&m_cacheMutex);
    return m_devSignal[dev_no];
}

int CommHander::getDevRemainingBattery(int dev_no) const
{
    DEV_LOG(dev_no);
    // A number outside 0..3 reads as 50 rather than as a cached value.
    if (devOutOfRange(dev_no))
        return kOutOfRangeBattery;
    QMutexLocker lock(&m_cacheMutex);
    return m_devState[dev_no].battery;
}

void CommHander::getDevApInfo(int dev_no, int *ap2sta_rssi, int *rssi) const
{
    DEV_LOG(dev_no);
    // Out-of-range numbers read device 0's slot. A null pointer skips its value.
    const int index = devOutOfRange(dev_no) ? 0 : dev_no;
    QMutexLocker lock(&m_cacheMutex);
    if (ap2sta_rssi)
        *ap2sta_rssi = m_devState[index].ap2sta_rssi;
    if (rssi)
        *rssi = m_devState[index].rssi;
}

void CommHander::setDevSignal(int dev_no, int level)
{
    if (devOutOfRange(dev_no))
        return;
    QMutexLocker lock(&m_cacheMutex);
    m_devSignal[dev_no] = static_cast<quint8>(level);
}

void CommHander::setDevApInfo(int dev_no, int ap2sta_rssi, int rssi)
{
    DEV_LOG(dev_no) << ",ap2sta_rssi:" << ap2sta_rssi << ",rssi:" << rssi;
    // As in getDevApInfo, a number outside 0..3 writes device 0's slot instead of being dropped.
    const int index = devOutOfRange(dev_no) ? 0 : dev_no;
    QMutexLocker lock(&m_cacheMutex);
    m_devState[index].ap2sta_rssi = ap2sta_rssi;
    m_devState[index].rssi = rssi;
}

void CommHander::setDevRemainingBattery(int dev_no, int battery)
{
    DEV_LOG(dev_no) << ",battery:" << battery;
    // The unsigned cast rejects negative values along with those above 100, so only 0..100 reaches
    // the cache.
    if (devOutOfRange(dev_no) || static_cast<unsigned>(battery) > 100)
        return;
    QMutexLocker lock(&m_cacheMutex);
    m_devState[dev_no].battery = battery;
}
