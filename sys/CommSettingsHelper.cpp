/*
 * Reads the shared settings file into parsed groups and answers typed getter calls from them, with
 * a built-in default table for a few fields. Each getter here takes m_readerMutex, then calls
 * syncSettings, which reads the whole file under the shared-memory lock and reparses it only when
 * its bytes differ from the last read. The private helpers then pull values out of m_groups; a
 * missing group or key gives empty text or zero. The default table m_defaults is built once in the
 * constructor, and readDefaultInt and readDefaultString fall back to it only when the file lacks
 * the key.
 */
#include "sys/CommSettingsHelper.h"

#include "ctrl/ShmMutexLocker.h"
#include "ctrl/SysRoot.h"
#include "sys/DeploymentSettings.h"

#include <QDebug>
#include <QFile>
#include <QMutexLocker>

#include <cstring>
#include <initializer_list>

// Created on the first getInstance call and shared by every later caller.
CommSettingsHelper *CommSettingsHelper::_instance = nullptr;

namespace {
// Resolved through SysRoot::path in the constructor, not used as written.
const char kSettingsFile[] = "/ztdisk/sysconfig.ini";
// The key file path and the project number below are passed together to the ShmMutex constructor
// to name the shared lock.
const char kLockKeyFile[] = "/tmp/ini_shmtx";
constexpr uint8_t kLockProjId = 15;
// Default for several Version and Wifi keys. getQrInfo and getDevCamName return an empty QString
// when the stored text equals this marker.
const char kUnknownNull[] = "UNKNOWN_NULL";

using Pair = std::pair<const char *, const char *>;

// One group of the built-in defaults, copied by position into a DefaultGroup by buildDefaultTable.
struct GroupDefaults
{
    const char *name;
    std::initializer_list<Pair> entries;
};

// Shared by all five device groups. staIdx must stay first because buildDefaultTable overwrites
// entry 0 of each device group. The list holds 26 pairs, exactly kEntriesPerGroup, and fill does
// not check that bound.
const std::initializer_list<Pair> kDeviceDefaults = {
    {"staIdx", "0"},          {"szCamName", "default"},  {"battery", "100"},
    {"devType", "0"},         {"firmware", "default"},   {"clientID", "default"},
    {"pushSwitch", "1"},      {"pirPushSwitch", "1"},    {"callPushSwitch", "1"},
    {"lowBatteryThr", "10"},  {"devPowerSupply", "0"},   {"tqMac", "0:0:0:0:0:0"},
    {"tqIp", "0:0:0:0"},      {"staType", "3"},          {"alarmSensitvity", "0"},
    {"talkVolume", "100"},    {"pirToneSwitch", "1"},    {"callToneSwitch", "1"},
    {"szDevType", "default"}, {"monitorTime", "3"},      {"pirMuteEn", "0"},
    {"ringtoneVolume", "100"}, {"LEDSwitch", "1"},       {"SupperPwr", "1"},
    {"tuyaDevID", "0"},       {"tuyaVersionID", "0.0.0"},
};

// Order must match DefaultGroupIndex (Version 0 through Subdevice 8), since groups are placed by
// position. Key order also matters: getSysInfo reads Version 0 to 3, Time 0 and 1, and Screen 0 to
// 2 by index. These 9 groups plus 5 device groups make kGroupCount, 14.
const GroupDefaults kSystemDefaults[] = {
    {"Version",
     {{"devName", "INDOOR"}, {"devType", "INDOOR"}, {"swVersion", kUnknownNull},
      {"clientID", kUnknownNull}, {"qrInfo", kUnknownNull}}},
    {"Wifi",
     {{"ssid", kUnknownNull}, {"pwd", kUnknownNull}, {"bSet", "0"}, {"bPSK", "0"},
      {"wifi_switch", "1"}}},
    {"Time", {{"isAutoGetTime", "1"}, {"timeZone", "8"}, {"isDst", "0"}}},
    {"ToneRing",
     {{"Volume", "80"}, {"pirToneRing", "0"}, {"callToneRing", "0"}, {"callTime", "30"},
      {"MuteEn", "0"}}},
    {"Talk", {{"Volume", "80"}}},
    {"Screen",
     {{"contrast", "50"}, {"brightness", "50"}, {"saturation", "50"}, {"backlight", "50"},
      {"ScreenSaver", "30"}}},
    {"Language", {{"language", "1"}}},
    {"Tessary", {{"password", ""}, {"gw_password", ""}}},
    {"Subdevice",
     {{"count", "0"}, {"dev0", "0"}, {"dev1", "0"}, {"dev2", "0"}, {"dev3", "0"}}},
};

// Placed after the nine system groups at indices 9 to 13, so "dev_default" lands on
// GroupDevDefault and "dev0" on GroupDev0.
const char *const kDeviceGroups[] = {"dev_default", "dev0", "dev1", "dev2", "dev3"};
// Parallel to kDeviceGroups: dev_default and dev0 get staIdx "0", and devN for N of 1 to 3 gets
// "N".
const char *const kStaIdxDefaults[] = {"0", "0", "1", "2", "3"};

// Zeroes the whole array, then copies at most N-1 bytes, so the result always ends in a zero. For
// example, a 40-byte source into char[32] keeps its first 31 bytes.
template <std::size_t N>
void copyBounded(char (&dst)[N], const QByteArray &src)
{
    std::memset(dst, 0, N);
    std::memcpy(dst, src.constData(), std::size_t(qMin<int>(src.size(), int(N) - 1)));
}

// Keeps the bytes before the first zero byte, or all of them when there is none.
QByteArray cutAtZero(const QByteArray &bytes)
{
    const int zero = bytes.indexOf('\0');
    return zero < 0 ? bytes : bytes.left(zero);
}

} // namespace

// The function-local mutex makes concurrent first calls build just one instance, which gets no
// parent.
CommSettingsHelper *CommSettingsHelper::getInstance()
{
    static QBasicMutex creation;
    QMutexLocker locker(&creation);
    if (!_instance)
        _instance = new CommSettingsHelper;
    return _instance;
}

// The lock key is handed over as the native path's bytes. The default table is built here and
// nowhere else.
CommSettingsHelper::CommSettingsHelper(QObject *parent)
    : QObject(parent)
    , m_path(SysRoot::path(kSettingsFile))
    , m_shmMutex(SysRoot::nativePath(kLockKeyFile).constData(), kLockProjId)
{
    buildDefaultTable();
}

void CommSettingsHelper::buildDefaultTable()
{
    // Zeroing leaves every name, key and value terminated even where fill writes fewer entries.
    std::memset(m_defaults, 0, sizeof(m_defaults));
    // Entries are written by position with no check against kEntriesPerGroup. count ends as the
    // number of pairs written.
    auto fill = [](DefaultGroup &g, const char *name, const std::initializer_list<Pair> &entries) {
        copyBounded(g.name, QByteArray(name));
        int i = 0;
        for (const Pair &e : entries) {
            copyBounded(g.entries[i].key, QByteArray(e.first));
            copyBounded(g.entries[i].value, QByteArray(e.second));
            ++i;
        }
        g.count = i;
    };
    int index = 0;
    for (const GroupDefaults &g : kSystemDefaults)
        fill(m_defaults[index++], g.name, g.entries);
    // 5 is the length of both kDeviceGroups and kStaIdxDefaults.
    for (int d = 0; d < 5; ++d) {
        DefaultGroup &g = m_defaults[index++];
        fill(g, kDeviceGroups[d], kDeviceDefaults);
        // Overwrites staIdx, entry 0, with this group's own default taken from kDeviceDefaults.
        copyBounded(g.entries[0].value, QByteArray(kStaIdxDefaults[d]));
    }

    // The two maintenance passwords of the table come from the deployment, not the program.
    const Group tessary = DeploymentSettings::group(QStringLiteral("Tessary"));
    // Only keys that the deployment group actually holds are replaced. The others keep the
    // program's value. Replacements are UTF-8 and cut to 63 bytes by copyBounded.
    DefaultGroup &t = m_defaults[GroupTessary];
    for (int i = 0; i < t.count; ++i) {
        const QString key = QString::fromLatin1(t.entries[i].key);
        if (tessary.contains(key))
            copyBounded(t.entries[i].value, tessary.value(key).toUtf8());
    }
}

// Writes m_raw, m_haveRaw, m_groups and m_status, so callers hold m_readerMutex first, as every
// getter here does.
void CommSettingsHelper::syncSettings()
{
    QByteArray raw;
    bool readable = true;
    {
        // Runs before the wait for the shared lock begins, not after it is taken.
        if (m_fileLockHook)
            m_fileLockHook();
        // The shared lock covers only the existence check and the read. Parsing happens after it
        // is released.
        ShmMutexLocker locker(&m_shmMutex);
        QFile file(m_path);
        // A missing file is not an error: raw stays empty and is parsed like an empty file.
        if (file.exists()) {
            if (file.open(QIODevice::ReadOnly))
                raw = file.readAll();
            else
                readable = false;
        }
    }
    // Clearing m_haveRaw forces the next successful read to reparse, even if its bytes equal the
    // last good read.
    if (!readable) {
        m_groups.clear();
        m_haveRaw = false;
        m_status = QSettings::AccessError;
        return;
    }
    // Unchanged bytes keep the previous groups and the previous status.
    if (m_haveRaw && raw == m_raw)
        return;
    bool formatOk = true;
    // The parsed groups are kept even when formatOk comes back false. Only the status records the
    // format error.
    m_groups = IniText::parse(raw, &formatOk);
    m_raw = raw;
    m_haveRaw = true;
    m_status = formatOk ? QSettings::NoError : QSettings::FormatError;
}

// Unknown names get a shared empty group, so the returned reference stays valid and lookups in it
// find nothing.
const CommSettingsHelper::Group &CommSettingsHelper::group(const QString &name) const
{
    static const Group empty;
    const auto it = m_groups.constFind(name);
    return it == m_groups.constEnd() ? empty : it.value();
}

// Example: 2 gives "dev2". The same names also serve as keys inside the Subdevice group.
QString CommSettingsHelper::devGroup(int devNo)
{
    return QStringLiteral("dev") + QString::number(devNo);
}

bool CommSettingsHelper::has(const QString &grp, const QString &key) const
{
    return group(grp).contains(key);
}

QString CommSettingsHelper::text(const QString &grp, const QString &key) const
{
    return group(grp).value(key);
}

// Drops anything from the first zero character on, so a stored "abc\0xyz" reads back as "abc".
QString CommSettingsHelper::textCutAtZero(const QString &grp, const QString &key) const
{
    return QString::fromUtf8(cutAtZero(text(grp, key).toUtf8()));
}

// Base 10. A missing key or text that does not parse, such as "12a", gives 0.
int CommSettingsHelper::signedNumber(const QString &grp, const QString &key) const
{
    bool ok = false;
    const int v = text(grp, key).toInt(&ok, 10);
    return ok ? v : 0;
}

// Failure also gives 0. Callers that cast to uint8_t keep the low 8 bits, so 300 becomes 44.
uint CommSettingsHelper::unsignedNumber(const QString &grp, const QString &key) const
{
    bool ok = false;
    const uint v = text(grp, key).toUInt(&ok, 10);
    return ok ? v : 0;
}

// The table default is used only when the key is absent. A present key with text that does not
// parse gives 0, not the default.
int CommSettingsHelper::readDefaultInt(int groupIndex, int keyIndex) const
{
    const DefaultGroup &g = m_defaults[groupIndex];
    const QString grp = QString::fromLatin1(g.name);
    const QString key = QString::fromLatin1(g.entries[keyIndex].key);
    const QString value = has(grp, key) ? text(grp, key)
                                        : QString::fromUtf8(g.entries[keyIndex].value);
    bool ok = false;
    const int v = value.toInt(&ok, 10);
    return ok ? v : 0;
}

// The utf8 flag picks the encoding of the copy. At most width-1 bytes are copied and the rest
// zeroed, so for width 32 a 40-byte value keeps 31 bytes and a zero.
void CommSettingsHelper::readDefaultString(int groupIndex, int keyIndex, char *field, int width,
                                           bool utf8) const
{
    const DefaultGroup &g = m_defaults[groupIndex];
    const QString grp = QString::fromLatin1(g.name);
    const QString key = QString::fromLatin1(g.entries[keyIndex].key);
    const QString value = has(grp, key) ? text(grp, key)
                                        : QString::fromUtf8(g.entries[keyIndex].value);
    const QByteArray bytes = cutAtZero(utf8 ? value.toUtf8() : value.toLatin1());
    const int n = qMin(bytes.size(), width - 1);
    std::memcpy(field, bytes.constData(), std::size_t(n));
    std::memset(field + n, 0, std::size_t(width - n));
}

// Copies up to width bytes and writes no zeros, so the field must already be zeroed. A value of
// width bytes or more fills it with no terminating zero.
void CommSettingsHelper::readString(const QString &grp, const QString &key, char *field,
                                    int width) const
{
    const QByteArray bytes = text(grp, key).toUtf8();
    std::memcpy(field, bytes.constData(), std::size_t(qMin(bytes.size(), width)));
}

// Like strncpy: up to width bytes, then zero padding. A value of width bytes or more leaves no
// terminating zero.
void CommSettingsHelper::readStrncpy(const QString &grp, const QString &key, char *field,
                                     int width) const
{
    const QByteArray bytes = cutAtZero(text(grp, key).toUtf8());
    const int n = qMin(bytes.size(), width);
    std::memcpy(field, bytes.constData(), std::size_t(n));
    std::memset(field + n, 0, std::size_t(width - n));
}

// Logs the group, key, value and current status, then treats any nonzero number as on.
bool CommSettingsHelper::logSwitch(const QString &grp, const QString &key) const
{
    const uint value = unsignedNumber(grp, key);
    qDebug() << "---------------- get" << grp << key << value << m_status;
    return value != 0;
}

// The zeroed struct supplies the terminators that readString does not write. Only some fields fall
// back to the default table; the others read 0 or empty when missing.
STR_SYS_INFO CommSettingsHelper::getSysInfo()
{
    QMutexLocker locker(&m_readerMutex);
    STR_SYS_INFO info;
    std::memset(&info, 0, sizeof(info));
    syncSettings();

    // Indices follow the order of the Version defaults. devName is copied as UTF-8, the next three
    // as Latin-1.
    readDefaultString(GroupVersion, 0, info.devName, sizeof(info.devName), true);
    readDefaultString(GroupVersion, 1, info.devType, sizeof(info.devType), false);
    readDefaultString(GroupVersion, 2, info.swVersion, sizeof(info.swVersion), false);
    readDefaultString(GroupVersion, 3, info.clientID, sizeof(info.clientID), false);

    const QString wifi = QStringLiteral("Wifi");
    readString(wifi, QStringLiteral("ssid"), info.ssid, sizeof(info.ssid));
    readString(wifi, QStringLiteral("pwd"), info.pwd, sizeof(info.pwd));
    info.wifi_switch = uint8_t(signedNumber(wifi, QStringLiteral("wifi_switch")));

    info.isAutoGetTime = uint8_t(readDefaultInt(GroupTime, 0));
    // A missing key gives the default 8, and a stored "-5" gives -5.
    info.timeZone = int8_t(readDefaultInt(GroupTime, 1));

    const QString ring = QStringLiteral("ToneRing");
    info.toneRingVolume = uint8_t(unsignedNumber(ring, QStringLiteral("Volume")));
    readString(ring, QStringLiteral("pirToneRing"), info.pirToneRing, sizeof(info.pirToneRing));
    readString(ring, QStringLiteral("callToneRing"), info.callToneRing,
               sizeof(info.callToneRing));

    info.talkVolume = uint8_t(readDefaultInt(GroupTalk, 0));
    info.language = uint8_t(readDefaultInt(GroupLanguage, 0));

    info.contrast = uint8_t(readDefaultInt(GroupScreen, 0));
    info.brightness = uint8_t(readDefaultInt(GroupScreen, 1));
    info.saturation = uint8_t(readDefaultInt(GroupScreen, 2));
    // Read without the default table, so a missing key gives 0, unlike the other three Screen
    // fields.
    info.backlight = uint8_t(unsignedNumber(QStringLiteral("Screen"), QStringLiteral("backlight")));
    return info;
}

// Any devNo is accepted and looked up as "devN" without defaults, so an absent group yields zeros
// and empty texts. devNo itself is stored truncated to 8 bits.
STR_DEV_INFO CommSettingsHelper::getDevInfo(int devNo)
{
    QMutexLocker locker(&m_readerMutex);
    STR_DEV_INFO info;
    std::memset(&info, 0, sizeof(info));
    syncSettings();
    const QString g = devGroup(devNo);
    // Both lambdas capture g by reference, so they read the same group for every field.
    auto byte = [&](const char *key) { return uint8_t(unsignedNumber(g, QLatin1String(key))); };
    auto str = [&](const char *key, char *field, int width) {
        readStrncpy(g, QLatin1String(key), field, width);
    };

    info.devNo = uint8_t(devNo);
    str("szCamName", info.szCamName, sizeof(info.szCamName));
    info.devType = byte("devType");
    str("szDevType", info.szDevType, sizeof(info.szDevType));
    str("firmware", info.firmware, sizeof(info.firmware));
    str("clientID", info.clientID, sizeof(info.clientID));
    info.pushSwitch = byte("pushSwitch");
    info.pirPushSwitch = byte("pirPushSwitch");
    info.callPushSwitch = byte("callPushSwitch");
    info.alarmSensitvity = byte("alarmSensitvity");
    info.talkVolume = byte("talkVolume");
    info.pirToneSwitch = byte("pirToneSwitch");
    info.callToneSwitch = byte("callToneSwitch");
    info.lowBatteryThr = byte("lowBatteryThr");
    info.devPowerSupply = byte("devPowerSupply");
    str("tqMac", info.tqMac, sizeof(info.tqMac));
    str("tqIp", info.tqIp, sizeof(info.tqIp));
    info.staType = byte("staType");
    info.monitorTime = byte("monitorTime");
    info.pirMuteEn = byte("pirMuteEn");
    info.ringtoneVolume = byte("ringtoneVolume");
    return info;
}

STR_SUBDEVICE CommSettingsHelper::getSubdevice()
{
    QMutexLocker locker(&m_readerMutex);
    STR_SUBDEVICE sub;
    std::memset(&sub, 0, sizeof(sub));
    syncSettings();
    const QString g = QStringLiteral("Subdevice");
    // count is taken as stored and is not checked against the four dev entries read below.
    sub.count = signedNumber(g, QStringLiteral("count"));
    for (int i = 0; i < 4; ++i)
        sub.dev[i] = signedNumber(g, devGroup(i));
    return sub;
}

// Collects, in ascending order, the indices whose Subdevice value is nonzero. For example, dev1=1
// and dev3=2 give {1, 3}.
void CommSettingsHelper::getSubdeviceList(QVector<int> &list)
{
    QMutexLocker locker(&m_readerMutex);
    list.clear();
    syncSettings();
    for (int i = 0; i < 4; ++i) {
        if (unsignedNumber(QStringLiteral("Subdevice"), devGroup(i)) != 0)
            list.append(i);
    }
}

QString CommSettingsHelper::getQrInfo()
{
    QMutexLocker locker(&m_readerMutex);
    syncSettings();
    const QString qr = textCutAtZero(QStringLiteral("Version"), QStringLiteral("qrInfo"));
    return qr == QLatin1String(kUnknownNull) ? QString() : qr;
}

// Always returns 1, whatever the file holds.
int CommSettingsHelper::getWifiInfo(bool &wifiSwitch, bool &bSet, bool &bPSK, QString &ssid,
                                    QString &pwd)
{
    QMutexLocker locker(&m_readerMutex);
    syncSettings();
    const QString g = QStringLiteral("Wifi");
    wifiSwitch = signedNumber(g, QStringLiteral("wifi_switch")) != 0;
    bSet = signedNumber(g, QStringLiteral("bSet")) != 0;
    bPSK = signedNumber(g, QStringLiteral("bPSK")) != 0;
    ssid = textCutAtZero(g, QStringLiteral("ssid"));
    pwd = textCutAtZero(g, QStringLiteral("pwd"));
    return 1;
}

uint8_t CommSettingsHelper::getLanguage()
{
    QMutexLocker locker(&m_readerMutex);
    syncSettings();
    return uint8_t(unsignedNumber(QStringLiteral("Language"), QStringLiteral("language")));
}

bool CommSettingsHelper::getMuteEn()
{
    QMutexLocker locker(&m_readerMutex);
    syncSettings();
    return signedNumber(QStringLiteral("ToneRing"), QStringLiteral("MuteEn")) != 0;
}

void CommSettingsHelper::getScreenInfo(int &screenSaver, int &backlight)
{
    QMutexLocker locker(&m_readerMutex);
    syncSettings();
    // Signed 32 bits: the controller stores never as "-1" (or its unsigned form 4294967295);
    // the home page and the display page both take 0 or less as never.
    bool ok = false;
    const qlonglong seconds = text(QStringLiteral("Screen"), QStringLiteral("ScreenSaver")).toLongLong(&ok, 10);
    // Tracing both forms: "4294967295" parses to 4294967295, casts to quint32 0xFFFFFFFF and then
    // to qint32 -1. "-1" parses to -1 and wraps to the same quint32, so it also ends as -1.
    screenSaver = ok ? static_cast<qint32>(static_cast<quint32>(seconds)) : 0;
    backlight = int(unsignedNumber(QStringLiteral("Screen"), QStringLiteral("backlight")));
}

void CommSettingsHelper::getToneRingInfo(int &callTime, int &volume, QString &pirToneRing,
                                         QString &callToneRing)
{
    QMutexLocker locker(&m_readerMutex);
    syncSettings();
    const QString g = QStringLiteral("ToneRing");
    callTime = int(unsignedNumber(g, QStringLiteral("callTime")));
    volume = int(unsignedNumber(g, QStringLiteral("Volume")));
    // Returned as stored, without cutting at a zero character.
    pirToneRing = text(g, QStringLiteral("pirToneRing"));
    callToneRing = text(g, QStringLiteral("callToneRing"));
}

uint8_t CommSettingsHelper::getTalkVolume()
{
    QMutexLocker locker(&m_readerMutex);
    syncSettings();
    return uint8_t(unsignedNumber(QStringLiteral("Talk"), QStringLiteral("Volume")));
}

// No defaults here: a missing timeZone gives 0, while getSysInfo gives 8.
void CommSettingsHelper::getTimeInfo(bool &isAutoGetTime, int8_t &timeZone, uint8_t &isDst)
{
    QMutexLocker locker(&m_readerMutex);
    syncSettings();
    const QString g = QStringLiteral("Time");
    isAutoGetTime = unsignedNumber(g, QStringLiteral("isAutoGetTime")) != 0;
    timeZone = int8_t(signedNumber(g, QStringLiteral("timeZone")));
    isDst = uint8_t(signedNumber(g, QStringLiteral("isDst")));
}

QString CommSettingsHelper::getSysDevType()
{
    QMutexLocker locker(&m_readerMutex);
    syncSettings();
    // Read without the table default, so a missing key gives an empty QString.
    return text(QStringLiteral("Version"), QStringLiteral("devType"));
}

void CommSettingsHelper::getDevVersionInfo(int devNo, QString &firmware, QString &clientID,
                                           QString &szDevType)
{
    QMutexLocker locker(&m_readerMutex);
    syncSettings();
    const QString g = devGroup(devNo);
    firmware = text(g, QStringLiteral("firmware"));
    clientID = text(g, QStringLiteral("clientID"));
    szDevType = text(g, QStringLiteral("szDevType"));
}

uint8_t CommSettingsHelper::getDevLEDSwitch(int devNo)
{
    QMutexLocker locker(&m_readerMutex);
    syncSettings();
    return uint8_t(unsignedNumber(devGroup(devNo), QStringLiteral("LEDSwitch")));
}

uint8_t CommSettingsHelper::getDevSupperPwr(int devNo)
{
    QMutexLocker locker(&m_readerMutex);
    syncSettings();
    return uint8_t(unsignedNumber(devGroup(devNo), QStringLiteral("SupperPwr")));
}

void CommSettingsHelper::getDevMac(int devNo, QString &mac)
{
    QMutexLocker locker(&m_readerMutex);
    syncSettings();
    mac = text(devGroup(devNo), QStringLiteral("tqMac"));
}

// Cut at the first zero character before the comparison with the marker.
QString CommSettingsHelper::getDevCamName(int devNo)
{
    QMutexLocker locker(&m_readerMutex);
    syncSettings();
    const QString name = textCutAtZero(devGroup(devNo), QStringLiteral("szCamName"));
    return name == QLatin1String(kUnknownNull) ? QString() : name;
}

uint8_t CommSettingsHelper::getDevType(int devNo)
{
    QMutexLocker locker(&m_readerMutex);
    syncSettings();
    return uint8_t(unsignedNumber(devGroup(devNo), QStringLiteral("devType")));
}

void CommSettingsHelper::getDevVolume(int devNo, uint8_t &talkVolume, uint8_t &ringtoneVolume)
{
    QMutexLocker locker(&m_readerMutex);
    syncSettings();
    const QString g = devGroup(devNo);
    talkVolume = uint8_t(unsignedNumber(g, QStringLiteral("talkVolume")));
    ringtoneVolume = uint8_t(unsignedNumber(g, QStringLiteral("ringtoneVolume")));
}

void CommSettingsHelper::getDevToneSwitch(int devNo, bool &callToneSwitch, bool &pirToneSwitch,
                                          bool &pirMuteEn)
{
    QMutexLocker locker(&m_readerMutex);
    syncSettings();
    const QString g = devGroup(devNo);
    // Each of the three reads is logged through logSwitch.
    callToneSwitch = logSwitch(g, QStringLiteral("callToneSwitch"));
    pirToneSwitch = logSwitch(g, QStringLiteral("pirToneSwitch"));
    pirMuteEn = logSwitch(g, QStringLiteral("pirMuteEn"));
}

void CommSettingsHelper::getDevPushSwitch(int devNo, bool &pirPushSwitch, bool &callPushSwitch)
{
    QMutexLocker locker(&m_readerMutex);
    syncSettings();
    const QString g = devGroup(devNo);
    // Assigned in the reverse of the parameter order. Both values are logged by logSwitch, then
    // once more together below.
    callPushSwitch = logSwitch(g, QStringLiteral("callPushSwitch"));
    pirPushSwitch = logSwitch(g, QStringLiteral("pirPushSwitch"));
    qDebug() << "---------------- get call" << (callPushSwitch ? "true" : "false") << "pir"
             << (pirPushSwitch ? "true" : "false");
}

bool CommSettingsHelper::getDevPushNotify(int devNo)
{
    QMutexLocker locker(&m_readerMutex);
    syncSettings();
    // Any nonzero stored number counts as on. A missing key counts as off.
    return logSwitch(devGroup(devNo), QStringLiteral("pushSwitch"));
}

uint8_t CommSettingsHelper::getDevPirSensitivity(int devNo)
{
    QMutexLocker locker(&m_readerMutex);
    syncSettings();
    // The key is spelled "alarmSensitvity", matching the key in the default table.
    return uint8_t(unsignedNumber(devGroup(devNo), QStringLiteral("alarmSensitvity")));
}

uint8_t CommSettingsHelper::getDevMonitorTime(int devNo)
{
    QMutexLocker locker(&m_readerMutex);
    syncSettings();
    return uint8_t(unsignedNumber(devGroup(devNo), QStringLiteral("monitorTime")));
}

uint8_t CommSettingsHelper::getDevLowBatteryThr(int devNo)
{
    QMutexLocker locker(&m_readerMutex);
    syncSettings();
    return uint8_t(unsignedNumber(devGroup(devNo), QStringLiteral("lowBatteryThr")));
}

uint8_t CommSettingsHelper::getDevPowerSupply(int devNo)
{
    QMutexLocker locker(&m_readerMutex);
    syncSettings();
    // Like the other per-device byte getters, a missing device group or key gives 0.
    return uint8_t(unsignedNumber(devGroup(devNo), QStringLiteral("devPowerSupply")));
}
