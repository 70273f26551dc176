/*
 * Keeps the program's side of the controller link. It turns UI calls into link requests, runs a 2
 * s timer for heartbeats and periodic queries, and holds the system, device and missed-call state
 * the receive path reports. construct() takes the injected link, settings helper and status bar,
 * or falls back to their singletons. It then loads the caches from the settings and starts the
 * timer. m_sysInfo, m_devInfo, m_subdevice and m_devMissCall are guarded by m_cacheMutex, since
 * more than one thread writes them. The Wi-Fi fields and the status-bar flags are kept without the
 * lock.
 */
#include "sys/CommHander.h"

#include "ctrl/FbioDisplay.h"
#include "ctrl/LogTag.h"
#include "ctrl/SysRoot.h"
#include "sys/CommMsgHander.h"
#include "sys/CommSettingsHelper.h"
#include "sys/DeploymentSettings.h"
#include "sys/FieldText.h"
#include "sys/GlobalClock.h"
#include "sys/MainStatusBar.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QTimer>

#include <algorithm>
#include <cstring>
#include <limits>

// The facade's core: the singleton, the periodic timer, system requests, the caches the receive
// path fills, and the handlers the dispatcher calls. The per-device operations live in
// CommHanderDevOps.cpp, the languages, font and text resources in CommHanderLanguages.cpp.

namespace {
// With 2000 ms per tick, kTimeRequestTicks of 300 gives 600 s, and kWifiPollEvery of 6 gives a
// Wi-Fi poll every 12 s.
constexpr int kTimerPeriodMs = 2000;
// Ticks between two Wi-Fi status polls, and the tick of the cycle on which they are sent.
constexpr uint kWifiPollEvery = 6;
// Polls go out on the ticks where m_tickCount % 6 == 1. Because 300 is a multiple of 6, the reset
// at 300 keeps the spacing. The poll at 295 is followed by the one at 1, six ticks later.
constexpr uint kWifiPollTick = 1;
// Ticks between two time and run-time requests (600 s).
constexpr uint kTimeRequestTicks = 300;
// Time requests that follow a set-time request with automatic time.
constexpr quint8 kTimeSyncRequests = 6;
// m_heartbeatLost is a quint8 and would wrap at 255. Above 200 it is set back to 0 instead. After
// 201 is logged, the next tick gives 1 with no log, and logging starts again at 2.
constexpr quint8 kHeartbeatLostWrap = 200;

// Only whether these paths exist is tested. The band file is opened for its first bytes alone.
const char kWifiMarker[] = "/tmp/wifi/wpa_supplicant";
const char kTuyaMarker[] = "/ztdisk/appType/tuyaFlag";
const char kBandFile[] = "/usr/ztinfo/tq_chan";

// !(value > 0) also catches NaN, so NaN, zero and negatives give 0. Values at or above the quint32
// maximum saturate, and the rest truncate toward zero: 15999.9 gives 15999.
quint32 truncatedUint32(double value)
{
    if (!(value > 0))
        return 0;
    if (value >= double(std::numeric_limits<quint32>::max()))
        return std::numeric_limits<quint32>::max();
    return static_cast<quint32>(value);
}
} // namespace

CommHander *CommHander::_instance = nullptr;

// Only the first call's screenType counts; later calls return the same object whatever they pass.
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
    // Null parts make construct() use the link, settings helper and status bar singletons.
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
    // Registered so that WifiListItem and its vector can travel in queued signals such as
    // wifiScanSignal.
    qRegisterMetaType<CommHander::WifiListItem>();
    qRegisterMetaType<QVector<CommHander::WifiListItem>>();
    m_screenWidth = -1;
    m_screenHeight = -1;
    m_wifiPlaceholder = DeploymentSettings::wifiPlaceholder();

    // The first request creates the link with its queues and threads (not started).
    m_link = link ? link : CommMsgHander::getInstance();
    setUiState(0);
    // Answering a call clears that device's missed call before the pick-up request leaves,
    // from whichever thread sends it.
    connect(m_link, &CommMsgHander::sigDevMissCallClear, this,
            [this](int devNo) { setDevMissCall(devNo, 0); }, Qt::DirectConnection);

    // Only screenType 1 takes the 1024 x 600 layout and bar profile 1; any other value takes 1280
    // x 800 and profile 0.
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

    // m_devSignal is zeroed only here. m_sysInfo, m_devInfo and m_subdevice are overwritten right
    // after by the two loads, which need m_settings set first.
    std::memset(&m_sysInfo, 0, sizeof(m_sysInfo));
    std::memset(m_devInfo, 0, sizeof(m_devInfo));
    std::memset(&m_subdevice, 0, sizeof(m_subdevice));
    std::memset(m_devSignal, 0, sizeof(m_devSignal));
    m_settings = settings ? settings : CommSettingsHelper::getInstance();
    loadSysInfo();
    loadAllDevInfo();

    // The icon starts hidden. slotTimeUpdate polls Wi-Fi only while it shows, so no poll goes out
    // until setWifiIconShow(true) finds Wi-Fi present.
    m_statusBar->setWifiShow(false);

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("CHandlerTmr"));
    connect(m_timer, &QTimer::timeout, this, &CommHander::slotTimeUpdate);
    // The first tick can only run from the event loop, so it comes after construct() has also set
    // up m_devState.
    m_timer->start(kTimerPeriodMs);

    std::memset(m_devState, 0, sizeof(m_devState));
    // battery starts at -1, set apart from the zero that memset leaves in every other field.
    for (STR_DEV_STATE &s : m_devState)
        s.battery = -1;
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
    // Counts ticks since resetHeartbeat() last ran. The log starts at 2, after two ticks (about 4
    // s) with no reply.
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

    // Every 300 ticks both the time and the run time are asked for, and the count restarts.
    if (m_tickCount >= kTimeRequestTicks) {
        m_tickCount = 0;
        m_link->sendGetSysTimeReq();
        m_link->sendGetRunTimeReq();
    }

    // After setSysTime with automatic time, one extra time request goes out per tick, six in all,
    // over about 12 s.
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
    // getScreenInfo fills both values through its reference parameters; the screen-saver value is
    // dropped here.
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
    // All four devices and the subdevice are read before the lock and copied in under a single
    // lock, so a reader never sees old and new entries mixed. Missed-call flags are cleared at the
    // same time.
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
    // An out-of-range number leaves the cache untouched.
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
    // An out-of-range number returns an all-zero STR_DEV_INFO.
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

// Keys are packed from 0, not device numbers, and only a subdevice flag of exactly 1 counts. For
// example, dev = {0,1,0,1} gives {0: device 1, 1: device 3}.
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
    // Null entries with a positive count are taken as an empty list, and the empty list is still
    // emitted. A count of zero or less also gives an empty list. Larger counts are capped at
    // kWifiScanEntryMax.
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
    // The cache holds the figures divided by 1000 and saturated: a total of 31250000 is stored as
    // 31250. The signal carries the original doubles.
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
    // The status bar is touched only when the flag changes; the same holds for the two setters
    // below.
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
        // Consumes the flags: each is reset to 0, and only one equal to exactly 1 raises the
        // missed-call icon. setMissCall runs after the lock is released.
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
    // The status-bar mute icon is the state compared against, so a request is sent only on a
    // change.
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
    // Reads m_wifiState as setWifiStatus stored it. State 0 and any value outside 1 to 5 read as
    // disconnected.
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
    // Thresholds run from the top: 42 gives 3, and anything under 15, negatives included, gives 1,
    // never 0.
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
    // A file that cannot be opened counts as not 868M. Otherwise only the first 32 bytes are read
    // and must begin with "868M".
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return file.read(32).startsWith("868M");
}
