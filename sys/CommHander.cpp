#include "sys/CommHander.h"

#include "ctrl/FbioDisplay.h"
#include "ctrl/LogTag.h"
#include "ctrl/SysRoot.h"
#include "sys/CommMsgHander.h"
#include "sys/CommSettingsHelper.h"
#include "sys/FieldText.h"
#include "sys/GlobalClock.h"
#include "sys/MainStatusBar.h"
#include "sys/TextResourceReader.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QTimer>

#include <cstring>
#include <iterator>
#include <limits>

namespace {
constexpr int kTimerPeriodMs = 2000;
// Ticks between two Wi-Fi status polls, and the tick of the cycle on which they are sent.
constexpr uint kWifiPollEvery = 6;
constexpr uint kWifiPollTick = 1;
// Ticks between two time and run-time requests (600 s).
constexpr uint kTimeRequestTicks = 300;
// Time requests that follow a set-time request with automatic time.
constexpr quint8 kTimeSyncRequests = 6;
constexpr quint8 kHeartbeatLostWrap = 200;
// The live view of several devices at once asks for this monitor time.
constexpr quint16 kDefaultMonitorSeconds = 180;
// The battery reported for a device number outside 0..3.
constexpr int kOutOfRangeBattery = 50;
constexpr int kAllDevices = 255;

const char kWifiMarker[] = "/tmp/wifi/wpa_supplicant";
const char kTuyaMarker[] = "/ztdisk/appType/tuyaFlag";
const char kBandFile[] = "/usr/ztinfo/tq_chan";
// Deployment settings of the interface's own.
const char kDeploymentFile[] = "/usr/ztinfo/ui_defaults.ini";
const char kDefaultWifiPlaceholder[] = "62916374";

// The public code of the Wi-Fi chip travels in a 64-byte field: 63 characters and a zero.
constexpr int kPublicCodeMax = 63;

quint32 truncatedUint32(double value)
{
    if (!(value > 0))
        return 0;
    if (value >= double(std::numeric_limits<quint32>::max()))
        return std::numeric_limits<quint32>::max();
    return static_cast<quint32>(value);
}
} // namespace

// One debug line of a per-device operation: "[", file, "-", line, ":", name, "] ", then
// "dev_no:" and the number; the caller streams its own values behind it.
#define DEV_LOG(dev_no)                                                                        \
    qDebug() << "[" << uiLogFileName(__FILE__) << "-" << __LINE__ << ":" << __FUNCTION__       \
             << "] " << "dev_no:" << (dev_no)

CommHander *CommHander::_instance = nullptr;

CommHander *CommHander::getInstance(int screenType)
{
    if (!_instance)
        _instance = new CommHander(screenType);
    return _instance;
}

CommHander::CommHander(int screenType, QObject *parent)
    : QObject(parent)
    , m_screenType(screenType)
{
    construct(screenType, nullptr, nullptr, nullptr);
}

CommHander::CommHander(int screenType, CommMsgHander *link, CommSettingsHelper *settings,
                       MainStatusBar *statusBar, QObject *parent)
    : QObject(parent)
    , m_screenType(screenType)
{
    construct(screenType, link, settings, statusBar);
}

void CommHander::construct(int screenType, CommMsgHander *link, CommSettingsHelper *settings,
                           MainStatusBar *statusBar)
{
    qRegisterMetaType<CommHander::WifiListItem>();
    qRegisterMetaType<QVector<CommHander::WifiListItem>>();
    m_screenWidth = -1;
    m_screenHeight = -1;
    m_wifiPlaceholder = loadWifiPlaceholder();

    // The first request creates the link with its queues and threads (not started).
    m_link = link ? link : CommMsgHander::getInstance();
    setUiState(0);
    // Answering a call clears that device's missed call before the pick-up request leaves,
    // from whichever thread sends it.
    connect(m_link, &CommMsgHander::sigDevMissCallClear, this,
            [this](int devNo) { setDevMissCall(devNo, 0); }, Qt::DirectConnection);

    const int barProfile = screenType == 1 ? 1 : 0;
    if (screenType == 1) {
        m_screenWidth = 1024;
        m_screenHeight = 600;
    } else {
        m_screenWidth = 1280;
        m_screenHeight = 800;
    }
    m_statusBar = statusBar ? statusBar : MainStatusBar::getInstance(barProfile);

    QApplication::setFont(m_font);

    std::memset(&m_sysInfo, 0, sizeof(m_sysInfo));
    std::memset(m_devInfo, 0, sizeof(m_devInfo));
    std::memset(&m_subdevice, 0, sizeof(m_subdevice));
    std::memset(m_devSignal, 0, sizeof(m_devSignal));
    m_settings = settings ? settings : CommSettingsHelper::getInstance();
    loadSysInfo();
    loadAllDevInfo();

    m_statusBar->setWifiShow(false);

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("CHandlerTmr"));
    connect(m_timer, &QTimer::timeout, this, &CommHander::slotTimeUpdate);
    m_timer->start(kTimerPeriodMs);

    std::memset(m_devState, 0, sizeof(m_devState));
    for (STR_DEV_STATE &s : m_devState)
        s.battery = -1;
}

QString CommHander::loadWifiPlaceholder()
{
    const QString fallback = QLatin1String(kDefaultWifiPlaceholder);
    QFile file(SysRoot::path(kDeploymentFile));
    if (!file.open(QIODevice::ReadOnly))
        return fallback;
    const CommSettingsHelper::Group wifi =
        CommSettingsHelper::parseIni(file.readAll()).value(QStringLiteral("Wifi"));
    const QString key = QStringLiteral("placeholder");
    if (!wifi.contains(key))
        return fallback;
    const QString value = wifi.value(key);
    static const QRegularExpression eightDigits(QStringLiteral("^[0-9]{8}$"));
    if (!eightDigits.match(value).hasMatch()) {
        // The value itself is never written to the log.
        UI_LOG("CHandler") << "Wi-Fi placeholder of" << kDeploymentFile
                           << "is not eight decimal digits, the built-in one is used";
        return fallback;
    }
    return value;
}

void CommHander::stopTimer()
{
    m_timer->stop();
}

void CommHander::keyClickReq(int type, int flag)
{
    m_link->sendKeyClickReq(static_cast<quint8>(type), static_cast<quint8>(flag));
}

// --- timer ---

void CommHander::slotTimeUpdate()
{
    m_heartbeatLost = static_cast<quint8>(m_heartbeatLost + 1);
    ++m_tickCount;
    if (m_heartbeatLost >= 2) {
        UI_LOG("CHandler") << "心跳丢失 ->" << int(m_heartbeatLost);
        if (m_heartbeatLost > kHeartbeatLostWrap)
            m_heartbeatLost = 0;
    }
    m_link->sendHeartbeatReq();

    if (m_statusBar->isWifiShow() && m_tickCount % kWifiPollEvery == kWifiPollTick)
        m_link->sendGetWifiInfoReq();

    if (m_tickCount >= kTimeRequestTicks) {
        m_tickCount = 0;
        m_link->sendGetSysTimeReq();
        m_link->sendGetRunTimeReq();
    }

    if (m_timeSyncCount > 0) {
        m_link->sendGetSysTimeReq();
        --m_timeSyncCount;
    }
}

// --- system requests ---

void CommHander::getSysTimeReq() { m_link->sendGetSysTimeReq(); }
void CommHander::getRunTimeReq() { m_link->sendGetRunTimeReq(); }
void CommHander::getSdInfoReq() { m_link->sendGetSdInfoReq(); }
void CommHander::wifiScanReq() { m_link->sendWifiScanReq(); }
void CommHander::actionRebootSys() { m_link->sendRebootSysReq(); }
void CommHander::actionResumeFactory() { m_link->sendResumeFactoryReq(); }
void CommHander::actionFormatTFCard() { m_link->sendFormatTFCardReq(); }
void CommHander::actionUpdateSys(int mode) { m_link->sendUpdateSysReq(static_cast<quint8>(mode)); }
void CommHander::setTalkVolume(int volume) { m_link->sendSetTalkVolumeReq(static_cast<quint8>(volume)); }
void CommHander::setBacklight(int value) { m_link->sendSetBacklightReq(static_cast<quint8>(value)); }
void CommHander::setScreenSaver(int seconds) { m_link->sendSetScreenSaverReq(seconds); }
void CommHander::setUiState(int state) { m_link->sendSetUiStateReq(state); }
void CommHander::playAudio(const QString &path) { m_link->sendPlayAudioReq(1, path); }
void CommHander::stopAudio() { m_link->sendPlayAudioReq(0, QString()); }

void CommHander::setSysTime(int autoTime, int zone, qint64 utc, int dst)
{
    m_link->sendSetSysTimeReq(static_cast<quint8>(autoTime), static_cast<qint8>(zone), utc,
                              static_cast<quint8>(dst));
    if (autoTime != 0)
        m_timeSyncCount = kTimeSyncRequests;
}

void CommHander::setWifiInfo(int wifiOn, int set, int psk, const QString &ssid,
                             const QString &password)
{
    // Neither the password nor the placeholder is ever written to the log.
    const QString name = ssid.isEmpty() ? m_wifiPlaceholder : ssid;
    const QString pwd = password.isEmpty() ? m_wifiPlaceholder : password;
    m_link->sendSetWifiInfoReq(static_cast<quint8>(wifiOn), static_cast<quint8>(set),
                               static_cast<quint8>(psk), name, pwd);
}

// --- settings-file reads ---

QString CommHander::getQrInfo() { return m_settings->getQrInfo(); }
int CommHander::getTalkVolume() { return m_settings->getTalkVolume(); }

int CommHander::getBacklight()
{
    int screenSaver = 0;
    int backlight = 0;
    m_settings->getScreenInfo(screenSaver, backlight);
    return backlight;
}

// --- caches ---

void CommHander::loadSysInfo()
{
    // The file is read outside the lock; only the copy is made under it.
    const STR_SYS_INFO info = m_settings->getSysInfo();
    QMutexLocker lock(&m_cacheMutex);
    m_sysInfo = info;
}

void CommHander::loadAllDevInfo()
{
    STR_DEV_INFO devs[4];
    for (int i = 0; i < 4; ++i)
        devs[i] = m_settings->getDevInfo(i);
    const STR_SUBDEVICE sub = m_settings->getSubdevice();
    QMutexLocker lock(&m_cacheMutex);
    std::memcpy(m_devInfo, devs, sizeof(m_devInfo));
    m_subdevice = sub;
    std::memset(m_devMissCall, 0, sizeof(m_devMissCall));
}

void CommHander::loadDevInfo(int dev_no)
{
    if (devOutOfRange(dev_no))
        return;
    const STR_DEV_INFO info = m_settings->getDevInfo(dev_no);
    QMutexLocker lock(&m_cacheMutex);
    m_devInfo[dev_no] = info;
}

STR_SYS_INFO CommHander::getSysInfo() const
{
    QMutexLocker lock(&m_cacheMutex);
    return m_sysInfo;
}

STR_DEV_INFO CommHander::getDevInfo(int dev_no) const
{
    STR_DEV_INFO info;
    std::memset(&info, 0, sizeof(info));
    if (devOutOfRange(dev_no))
        return info;
    QMutexLocker lock(&m_cacheMutex);
    info = m_devInfo[dev_no];
    return info;
}

STR_SUBDEVICE CommHander::getSubdevice() const
{
    QMutexLocker lock(&m_cacheMutex);
    return m_subdevice;
}

QMap<int, STR_DEV_INFO> CommHander::getPairedDevMap() const
{
    STR_DEV_INFO devs[4];
    STR_SUBDEVICE sub;
    {
        QMutexLocker lock(&m_cacheMutex);
        std::memcpy(devs, m_devInfo, sizeof(devs));
        sub = m_subdevice;
    }
    QMap<int, STR_DEV_INFO> map;
    for (int i = 0; i < 4; ++i) {
        if (sub.dev[i] == 1)
            map.insert(map.size(), devs[i]);
    }
    return map;
}

void CommHander::setPushedSysInfo(const STR_SYS_INFO &info)
{
    QMutexLocker lock(&m_cacheMutex);
    m_sysInfo = info;
}

void CommHander::setPushedDevInfo(const STR_DEV_INFO (&info)[4])
{
    QMutexLocker lock(&m_cacheMutex);
    std::memcpy(m_devInfo, info, sizeof(m_devInfo));
}

// --- handlers ---

void CommHander::resetHeartbeat()
{
    m_heartbeatLost = 0;
}

void CommHander::syncSysTime(int zone, qint64 utc, int dst)
{
    GlobalClock *clock = GlobalClock::getInstance();
    clock->setZone(zone);
    clock->setUtc(utc);
    clock->setDst(dst != 0);
}

void CommHander::setWifiIconShow(bool on)
{
    m_statusBar->setWifiShow(on && isWifiExist());
}

void CommHander::setWifiStatus(int state, int rssi, int value, const QString &ip,
                               const QString &mac, const QString &bssid)
{
    Q_UNUSED(value)
    m_wifiState = state;
    if (!isWifiExist()) {
        m_statusBar->setWifiShow(false);
        return;
    }
    switch (state) {
    case 1:
    case 2:
        m_wifiRssi = 0;
        m_statusBar->setWifiConnecting();
        break;
    case 3:
        m_wifiRssi = rssi;
        m_statusBar->setWifiLevel(rssiToLevel(rssi));
        break;
    default:
        m_wifiRssi = 0;
        m_statusBar->setWifiDisconnect();
        break;
    }
    m_wifiIp = ip;
    m_wifiMac = mac;
    m_wifiBssid = bssid;
}

void CommHander::setWifiScanList(const WifiScanEntry *entries, int count)
{
    QVector<WifiListItem> list;
    if (count > 0 && !entries) {
        UI_LOG("CHandler") << "Wi-Fi scan list: no entries for count" << count;
        count = 0;
    }
    const int n = qMin(count, kWifiScanEntryMax);
    for (int i = 0; i < n; ++i) {
        const WifiScanEntry &e = entries[i];
        WifiListItem item;
        item.ssid = fieldText(e.ssid, int(sizeof(e.ssid)));
        item.mac = fieldText(e.mac, int(sizeof(e.mac)));
        item.signal = e.signal;
        item.encrypted = e.flag != 0;
        list.append(item);
    }
    emit wifiScanSignal(list);
}

void CommHander::setSdInfo(bool exist, double total, double free)
{
    m_sdTotal = truncatedUint32(total / 1000);
    m_sdFree = truncatedUint32(free / 1000);
    {
        QMutexLocker lock(&m_cacheMutex);
        m_sysInfo.sdTotal = m_sdTotal;
        m_sysInfo.sdFree = m_sdFree;
    }
    emit sdCardChange(exist, total, free);
    m_statusBar->setTFCardShow(exist, total > 0);
}

void CommHander::setRunTime(qint64 seconds)
{
    m_runTime = seconds;
    QMutexLocker lock(&m_cacheMutex);
    m_sysInfo.runTime = seconds;
}

void CommHander::setMissMessage(bool on)
{
    if (on == m_missMessage)
        return;
    m_statusBar->setMissMessageShow(on);
    m_missMessage = on;
}

void CommHander::setMissPir(bool on)
{
    if (on == m_missPir)
        return;
    m_statusBar->setMissPirShow(on);
    m_missPir = on;
}

void CommHander::setMissCall(bool on)
{
    if (on == m_missCall)
        return;
    m_statusBar->setMissCallShow(on);
    m_missCall = on;
}

void CommHander::setDevMissCall(int dev_no, int flag)
{
    if (devOutOfRange(dev_no))
        return;
    QMutexLocker lock(&m_cacheMutex);
    m_devMissCall[dev_no] = static_cast<quint8>(flag);
}

int CommHander::devMissCall(int dev_no) const
{
    if (devOutOfRange(dev_no))
        return 0;
    QMutexLocker lock(&m_cacheMutex);
    return m_devMissCall[dev_no];
}

void CommHander::checkMissCall()
{
    bool missed = false;
    {
        QMutexLocker lock(&m_cacheMutex);
        for (quint8 &flag : m_devMissCall) {
            missed = missed || flag == 1;
            flag = 0;
        }
    }
    if (missed)
        setMissCall(true);
}

void CommHander::clearMissFlags()
{
    {
        QMutexLocker lock(&m_cacheMutex);
        std::memset(m_devMissCall, 0, sizeof(m_devMissCall));
    }
    setMissMessage(false);
    setMissPir(false);
    setMissCall(false);
}

void CommHander::emitStartupShow()
{
    emit startupShowSignal();
}

// --- other operations ---

qint64 CommHander::getUtcTime()
{
    return GlobalClock::getInstance()->getUtc();
}

bool CommHander::getMuteEn() const
{
    return m_statusBar->isMuteShow();
}

void CommHander::setMuteEn(int on)
{
    if ((on != 0) == getMuteEn())
        return;
    m_statusBar->setMuteShow(on != 0);
    m_link->sendSetMuteEnReq(static_cast<quint8>(on));
}

void CommHander::setScreenOnOff(bool on)
{
    if (on)
        FbioDisplay::screenOn();
    else
        FbioDisplay::screenOff();
    emit screenOnOffSignal(on);
}

void CommHander::refreshDisplay()
{
    FbioDisplay::requestRefresh();
}

QString CommHander::getWifiStatusText() const
{
    switch (m_wifiState) {
    case 1:
        return tr("Connecting ...");
    case 2:
        return tr("Connect success, getting ip ...");
    case 3:
        return tr("Connect success");
    case 4:
        return tr("Connect fail");
    case 5:
        return tr("Connection failed, password may be incorrect");
    default:
        return tr("Disconnect");
    }
}

int CommHander::rssiToLevel(int rssi)
{
    if (rssi >= 50)
        return 4;
    if (rssi >= 30)
        return 3;
    if (rssi >= 15)
        return 2;
    return 1;
}

bool CommHander::isWifiExist()
{
    return QFileInfo::exists(SysRoot::path(kWifiMarker));
}

bool CommHander::isTuyaApp()
{
    return QFileInfo::exists(SysRoot::path(kTuyaMarker));
}

bool CommHander::is868MBand()
{
    QFile file(SysRoot::path(kBandFile));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return file.read(32).startsWith("868M");
}

// --- per-device operations ---

void CommHander::fillDevHead(STR_DEV_HEAD *head, int dev_no)
{
    std::memset(head, 0, sizeof(*head));
    head->devNo = static_cast<quint8>(dev_no);
    QString mac;
    if (!devOutOfRange(dev_no))
        m_settings->getDevMac(dev_no, mac);
    else if (dev_no == kAllDevices)
        m_settings->getDevMac(0, mac);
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

void CommHander::writeDevCache(int dev_no, quint8 STR_DEV_INFO::*field, int val)
{
    QMutexLocker lock(&m_cacheMutex);
    m_devInfo[dev_no].*field = static_cast<quint8>(val);
}

template <typename Send>
void CommHander::sendWithHead(int dev_no, Send send)
{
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
    writeDevCache(dev_no, field, val);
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
    sendWithHead(dev_no, [this](const STR_DEV_HEAD &head) { m_link->sendGetDevApInfoReq(head); });
}

int CommHander::actionAddDev(int dev_no)
{
    DEV_LOG(dev_no);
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
    if (dev_no == kAllDevices) {
        fillDevHead(&head, dev_no);
    } else if (devOutOfRange(dev_no)) {
        return -1;
    } else {
        const quint8 minutes = static_cast<quint8>(getDevMonitorTime(dev_no));
        fillDevHead(&head, dev_no);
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
    sendWithHead(dev_no, [this](const STR_DEV_HEAD &head) { m_link->sendDevPickupReq(head); });
    return 0;
}

int CommHander::devHangupReq(int dev_no)
{
    DEV_LOG(dev_no);
    STR_DEV_HEAD head;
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
    qDebug().noquote() << "[" << uiLogFileName(__FILE__) << "-" << __LINE__ << ":" << __FUNCTION__
                       << "] " << "changeHgPublicCode style:" << style << ",code:"
                       << (code ? QStringLiteral("<%1 characters>").arg(bounded.size())
                                : QStringLiteral("<null>"));
    if (!code)
        return;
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
    return devOutOfRange(dev_no) ? 0 : m_settings->getDevLEDSwitch(dev_no);
}

int CommHander::getDevSupperPwr(int dev_no)
{
    return devOutOfRange(dev_no) ? 0 : m_settings->getDevSupperPwr(dev_no);
}

int CommHander::getDevSignal(int dev_no) const
{
    if (devOutOfRange(dev_no))
        return 0;
    QMutexLocker lock(&m_cacheMutex);
    return m_devSignal[dev_no];
}

int CommHander::getDevRemainingBattery(int dev_no) const
{
    DEV_LOG(dev_no);
    if (devOutOfRange(dev_no))
        return kOutOfRangeBattery;
    QMutexLocker lock(&m_cacheMutex);
    return m_devState[dev_no].battery;
}

void CommHander::getDevApInfo(int dev_no, int *ap2sta_rssi, int *rssi) const
{
    DEV_LOG(dev_no);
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
    const int index = devOutOfRange(dev_no) ? 0 : dev_no;
    QMutexLocker lock(&m_cacheMutex);
    m_devState[index].ap2sta_rssi = ap2sta_rssi;
    m_devState[index].rssi = rssi;
}

void CommHander::setDevRemainingBattery(int dev_no, int battery)
{
    DEV_LOG(dev_no) << ",battery:" << battery;
    if (devOutOfRange(dev_no) || static_cast<unsigned>(battery) > 100)
        return;
    QMutexLocker lock(&m_cacheMutex);
    m_devState[dev_no].battery = battery;
}

// --- Languages, interface font and text resources -------------------------------------------

namespace {
QString &appDirOverride()
{
    static QString dir;
    return dir;
}
} // namespace

void CommHander::addLanguage(int id, const QString &name, const QString &fontFamily, const QString &qmPath)
{
    if (id < 0 || id > kLanguageMaxId) {
        UI_LOG("CHandler") << "addLanguage: id out of range, ignored:" << id;
        return;
    }
    STR_LANGUAGE_INFO *info = findLanguage(id);
    if (!info) {
        m_languageList.push_back(std::make_unique<STR_LANGUAGE_INFO>());
        info = m_languageList.back().get();
        info->id = id;
    }
    info->name = name;
    info->fontFamily = fontFamily;
    info->qmPath = qmPath;
}

STR_LANGUAGE_INFO *CommHander::findLanguage(int id) const
{
    if (id < 0 || id > kLanguageMaxId)
        return nullptr;
    for (const auto &info : m_languageList) {
        if (info->id == id)
            return info.get();
    }
    return nullptr;
}

int CommHander::getLanguage()
{
    if (m_language > kLanguageMaxId)
        m_language = 0;
    if (!findLanguage(m_language))
        m_language = 0;
    return m_language;
}

int CommHander::getLanguageIndex()
{
    const int id = getLanguage();
    for (size_t i = 0; i < m_languageList.size(); ++i) {
        if (m_languageList[i]->id == id)
            return static_cast<int>(i);
    }
    return 0;
}

QString CommHander::getLanguageNameById(int id) const
{
    const STR_LANGUAGE_INFO *info = findLanguage(id);
    return info ? info->name : QString();
}

QString CommHander::getLanguageName()
{
    return getLanguageNameById(getLanguage());
}

QStringList CommHander::getLanguageNameList() const
{
    QStringList names;
    for (const auto &info : m_languageList)
        names.append(info->name);
    return names;
}

QStringList CommHander::getLanguageFontList() const
{
    QStringList families;
    for (const auto &info : m_languageList)
        families.append(info->fontFamily);
    return families;
}

QString CommHander::localeKey(int id)
{
    static const char *const keys[kLanguageMaxId + 1] = {
        "en_US", "zh_CN", "zh_HK", "ja_JP", "ru_RU", "fr_FR", "de_DE",
        "pt_PT", "es_ES", "nl_BE", "it_IT", "pl_PL", "cs_CZ", "sk_SK"};
    if (id < 0 || id > kLanguageMaxId)
        return QString();
    return QLatin1String(keys[id]);
}

QVector<STR_LANGUAGE_INFO> CommHander::languageSet(const QString &uiVersion, const QString &fontFamily)
{
    struct Entry
    {
        int id;
        const char *name;  // UTF-8
    };
    // Both κ of the Russian name are the Greek small letter kappa.
    static const Entry twoLanguages[] = {{0, "English"}, {1, "中文"}};
    static const Entry allLanguages[] = {
        {0, "English"},  {6, "Deutsch"},   {9, "Nederlands"},   {5, "Français"},
        {10, "Italiano"}, {8, "Español"},  {7, "Português"},    {4, "Руссκий языκ"},
        {3, "日本語"},    {1, "中文(简体)"}, {2, "中文(繁體)"}};

    const bool two = uiVersion.left(4) == QLatin1String("TQ00");
    const Entry *begin = two ? twoLanguages : allLanguages;
    const Entry *end = two ? std::end(twoLanguages) : std::end(allLanguages);

    QVector<STR_LANGUAGE_INFO> set;
    const QString dir = appDir();
    for (const Entry *e = begin; e != end; ++e) {
        STR_LANGUAGE_INFO info;
        info.id = e->id;
        info.name = QString::fromUtf8(e->name);
        info.fontFamily = fontFamily;
        info.qmPath = dir + QStringLiteral("/qm/ts_%1.qm").arg(localeKey(e->id));
        set.append(info);
    }
    return set;
}

void CommHander::registerLanguages(const QString &fontFamily)
{
    for (const STR_LANGUAGE_INFO &info : languageSet(getUiVersion(), fontFamily))
        addLanguage(info.id, info.name, info.fontFamily, info.qmPath);
}

void CommHander::loadLanguage(int id)
{
    STR_LANGUAGE_INFO *info = findLanguage(id);
    if (!info) {
        info = findLanguage(0);
        if (!info) {
            UI_LOG("CHandler") << "loadLanguage: no languages registered, id" << id << "ignored";
            return;
        }
        UI_LOG("CHandler") << "loadLanguage: id" << id << "not registered, using English";
    }
    if (info->id == m_language)
        return;
    m_language = info->id;

    QCoreApplication::removeTranslator(&m_translator);
    if (!m_translator.load(info->qmPath)) {
        UI_LOG("CHandler") << "loadLanguage: catalogue not loaded, texts stay untranslated:" << info->qmPath;
        return;
    }
    setFontFamily(info->fontFamily);
    QCoreApplication::installTranslator(&m_translator);
}

void CommHander::setLanguage(int id)
{
    if (id == m_language)
        return;
    CommMsgHander::getInstance()->sendSetLanguageReq(static_cast<quint8>(id));
    loadLanguage(id);
}

void CommHander::setLanguageByIndex(int index)
{
    if (index < 0 || index >= static_cast<int>(m_languageList.size()))
        return;
    setLanguage(m_languageList[static_cast<size_t>(index)]->id);
}

QFont CommHander::fitFontSize(const QFont &font, int maxPointSize, int maxHeight)
{
    QFont fitted = font;
    QLabel sample(QStringLiteral("123"));
    for (int size = maxPointSize; size >= 1; --size) {
        fitted.setPointSize(size);
        sample.setFont(fitted);
        if (sample.minimumSizeHint().height() < maxHeight)
            break;
    }
    return fitted;
}

bool CommHander::fontLimits(int screenType, int &maxPointSize, int &maxHeight)
{
    switch (screenType) {
    case 0:
        maxPointSize = 20;
        maxHeight = 34;
        return true;
    case 1:
        maxPointSize = 17;
        maxHeight = 29;
        return true;
    default:
        return false;
    }
}

void CommHander::setFontFamily(const QString &family)
{
    m_font.setFamily(family);
    QFont font = m_font;
    int maxPointSize = 0;
    int maxHeight = 0;
    if (fontLimits(m_screenType, maxPointSize, maxHeight))
        font = fitFontSize(m_font, maxPointSize, maxHeight);
    setFont(font);
}

void CommHander::setFont(const QFont &font)
{
    m_font = font;
    QApplication::setFont(m_font);
    emit fontChangeSignal();
}

QString CommHander::appDir()
{
    const QString &dir = appDirOverride();
    return dir.isEmpty() ? QCoreApplication::applicationDirPath() : dir;
}

void CommHander::setAppDir(const QString &dir)
{
    appDirOverride() = dir;
}

QString CommHander::getAppVersionPrefix()
{
    const QString line = TextResourceReader::readVersionLine(SysRoot::path("/tmp/ztapp/app_version.txt"));
    return TextResourceReader::versionPrefix(line);
}

QString CommHander::getAppVersion()
{
    const QString line = TextResourceReader::readVersionLine(SysRoot::path("/tmp/ztapp/app_version.txt"));
    return TextResourceReader::versionText(line);
}

QString CommHander::getUiVersionPrefix()
{
    const QString line = TextResourceReader::readVersionLine(appDir() + QStringLiteral("/ui_version.txt"));
    return TextResourceReader::versionPrefix(line);
}

QString CommHander::getUiVersion()
{
    const QString line = TextResourceReader::readVersionLine(appDir() + QStringLiteral("/ui_version.txt"));
    return TextResourceReader::versionText(line);
}

void CommHander::getPirRingtoneList(QStringList &files, QStringList &names)
{
    files.clear();
    names.clear();
    files.append(QStringLiteral("No"));
    names.append(QStringLiteral("0 ") + tr("Mute"));
    readRingtoneInfo(appDir() + QStringLiteral("/ringtone/pir/"), files, names);
}

void CommHander::getCallRingtoneList(QStringList &files, QStringList &names)
{
    files.clear();
    names.clear();
    files.append(QStringLiteral("No"));
    names.append(QStringLiteral("0 ") + tr("Mute"));
    readRingtoneInfo(appDir() + QStringLiteral("/ringtone/call/"), files, names);
}

void CommHander::readRingtoneInfo(const QString &dir, QStringList &files, QStringList &names)
{
    TextResourceReader::readRingtoneCatalogue(dir, localeKey(getLanguage()), files, names);
}

bool CommHander::getContactInfo(QString &line1, QString &line2)
{
    line1.clear();
    line2.clear();
    const QString primary = SysRoot::path("/tmp/ztsn/email.txt");
    const QString fallback = SysRoot::path("/usr/ztinfo/e_mail");
    if (QFile::exists(primary))
        return TextResourceReader::readContactLines(primary, line1, line2);
    if (QFile::exists(fallback))
        return TextResourceReader::readContactLines(fallback, line1, line2);
    UI_LOG("CHandler") << "no contact file";
    return false;
}

QString CommHander::getRunTimeText() const
{
    qDebug() << "m_runTime:" << m_runTime;
    qint64 seconds = m_runTime;
    if (seconds < 0) {
        UI_LOG("CHandler") << "negative run time shown as 0:" << seconds;
        seconds = 0;
    }
    const qulonglong hours = static_cast<qulonglong>(seconds / 3600);
    const qulonglong minutes = static_cast<qulonglong>((seconds % 3600) / 60);
    return tr("%1 hour %2 minute").arg(hours).arg(minutes);
}
