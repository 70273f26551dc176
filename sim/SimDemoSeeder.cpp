#include "SimDemoSeeder.h"

#include "SimDemoRecords.h"
#include "SimHugeicChip.h"
#include "SimSettingsFile.h"
#include "sim/stubs/SimIdentityCard.h"
#include "sim/stubs/SimScriptStubs.h"
#include "ctrl/AtomicFileWriter.h"
#include "ctrl/SysRoot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <initializer_list>
#include <utility>

namespace {
// Name given to the free slots dev2 and dev3; fillDevice writes it as their szCamName.
const QString kUnset = QStringLiteral("UNKNOWN_NULL");

using Entries = std::initializer_list<std::pair<const char *, QVariant>>;

// Sets the group's keys in the given order.
void setGroup(SimSettingsFile &file, const QString &group, Entries entries)
{
    for (const auto &e : entries)
        file.setValue(group, QString::fromLatin1(e.first), e.second);
}
} // namespace

// Only the value files are kept when they already exist. A level set by hand therefore survives a
// reseed, while direction and edge are rewritten every time.
bool SimDemoSeeder::seedGpio(QString *error)
{
    // The lines as the kernel shows them once exported: level 1 is a released key and a
    // present supply.
    const QString base = SysRoot::path("/sys/class/gpio");
    struct Entry
    {
        QString path;
        QByteArray text;
        bool keep; // an existing file keeps its content
    };
    // export and unexport are truncated to empty files on every run, because their keep flag is
    // false.
    QList<Entry> entries{{base + QStringLiteral("/export"), QByteArray(), false},
                         {base + QStringLiteral("/unexport"), QByteArray(), false}};
    // Two lines with three files each, plus the two control files, make eight files in all.
    for (int gpio : {113, 115}) {
        const QString dir = base + QStringLiteral("/gpio%1").arg(gpio);
        entries.append({dir + QStringLiteral("/value"), "1\n", true});
        entries.append({dir + QStringLiteral("/direction"), "in\n", false});
        entries.append({dir + QStringLiteral("/edge"), "both\n", false});
    }
    for (const Entry &e : entries) {
        if (e.keep && QFileInfo::exists(e.path))
            continue;
        // The return value of mkpath is not checked; if the folder cannot be made, the failure
        // shows up at open.
        QDir().mkpath(QFileInfo(e.path).absolutePath());
        QFile f(e.path);
        // A short write counts as a failure. The loop stops at the first such file, and the files
        // before it stay written.
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(e.text) != e.text.size()) {
            if (error)
                *error = QStringLiteral("cannot write %1").arg(e.path);
            return false;
        }
    }
    return true;
}

bool SimDemoSeeder::seedScripts(QString *error)
{
    // Short-circuits, so a failing stub writer skips the key sets, the deployment file and
    // everything after them.
    if (!SimScriptStubs::writeAll(error) || !SimIdentityCard::writeKeySets(error) || !seedDeployment(error))
        return false;
    // The Wi-Fi chip's driver files, its station list and the ping of the factory test pages.
    if (!SimHugeicChip::seed(error))
        return false;
    const QString path = SysRoot::path(kAppVersionPath);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // The version line gets a trailing newline; the file is truncated, so a reseed replaces any
    // older line.
    const QByteArray line = QByteArray(kAppVersionLine) + '\n';
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(line) == line.size())
        return true;
    if (error)
        *error = QStringLiteral("cannot write %1").arg(path);
    return false;
}

bool SimDemoSeeder::seedRecords(QString *error)
{
    return seedRecords(SimDemoRecords::wallNow(), SimDemoRecords::kDemoZoneSecs, error);
}

bool SimDemoSeeder::seedRecords(const QDateTime &now, int zoneSecs, QString *error)
{
    // SimDemoRecords::seed takes the error pointer before the zone, unlike this method's own
    // parameter order.
    return SimDemoRecords::seed(pairedDevices(), now, error, zoneSecs);
}

bool SimDemoSeeder::seedDeployment(QString *error)
{
    // The factory test's deployment values (network password, the Wi-Fi chip's public codes), as
    // a deployment ships them; owner-only like every file of credentials. An existing file is
    // someone's own configuration and stays.
    const QString path = SysRoot::path(kDeploymentPath);
    // Any existing file counts as success; its content is not checked against deploymentIni.
    if (QFileInfo::exists(path))
        return true;
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Unlike the other seeders, this file goes through AtomicFileWriter instead of a plain QFile
    // write.
    return AtomicFileWriter::write(path, deploymentIni(), error);
}

// One "SysTest" group holding the network password and the three chip codes.
// SimHugeicChip::deploymentCodeKey matches incoming codes against these same keys.
QByteArray SimDemoSeeder::deploymentIni()
{
    return "[SysTest]\n"
           "pwd=kex314756\n"
           "hg_k218_code=velmora_TQ00_K218_INDOOR\n"
           "hg_test_code=velmora_TQ00_TEST\n"
           "hg_doorbell_code=velmora_TQ00_P47_OUTDOOR\n";
}

bool SimDemoSeeder::seedWifiMarker(QString *error)
{
    // Its presence is all the interface looks at.
    const QString path = SysRoot::path(kWifiMarkerPath);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // Opening with Truncate is enough to create the empty marker; nothing is written to it.
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return true;
    if (error)
        *error = QStringLiteral("cannot write %1").arg(path);
    return false;
}

bool SimDemoSeeder::seed(QString *error)
{
    return seed(SimDemoRecords::wallNow(), error);
}

bool SimDemoSeeder::seed(const QDateTime &now, QString *error)
{
    // The records end at the given `now`, always in the demo zone.
    if (!seedGpio(error) || !seedScripts(error) || !seedRecords(now, SimDemoRecords::kDemoZoneSecs, error)
        || !seedWifiMarker(error))
        return false;
    SimSettingsFile file(QString::fromLatin1(kSettingsPath));
    fill(file);
    // The settings are written only here, after fill. A save failure is reported with the file's
    // own path.
    if (file.save())
        return true;
    if (error)
        *error = QStringLiteral("cannot write %1").arg(file.filePath());
    return false;
}

// dev0 and dev1 are the slots flagged 1 in "Subdevice", matching pairedDevices() {0, 1}, and count
// is 2. Their MACs end in 01 and 02, the pattern SimDeviceAdmin::pair uses for slots 0 and 1, so
// the seeded and paired devices look alike.
void SimDemoSeeder::fill(SimSettingsFile &file)
{
    fillSystem(file);
    // dev_default is a group outside the four slots; it is not counted in "Subdevice", yet it
    // carries staIdx 0 like dev0.
    fillDevice(file, QStringLiteral("dev_default"), 0, QStringLiteral("0:0:0:0:0:0"), QStringLiteral("default"));
    fillDevice(file, QStringLiteral("dev0"), 0, QStringLiteral("48:3F:DA:10:00:01"), QStringLiteral("Front door"));
    fillDevice(file, QStringLiteral("dev1"), 1, QStringLiteral("48:3F:DA:10:00:02"), QStringLiteral("Garden"));
    fillDevice(file, QStringLiteral("dev2"), 2, QStringLiteral("0:0:0:0:0:0"), kUnset);
    fillDevice(file, QStringLiteral("dev3"), 3, QStringLiteral("0:0:0:0:0:0"), kUnset);

    setGroup(file, QStringLiteral("Subdevice"),
             {{"count", 2}, {"dev0", 1}, {"dev1", 1}, {"dev2", 0}, {"dev3", 0}});
}

void SimDemoSeeder::fillSystem(SimSettingsFile &file)
{
    setGroup(file, QStringLiteral("Version"),
             {{"devName", QStringLiteral("INDOOR")},
              {"devType", QStringLiteral("INDOOR")},
              {"swVersion", QStringLiteral("SIM-1.0.0")},
              {"clientID", QStringLiteral("SIM0001")},
              {"qrInfo", QStringLiteral("SIM-DEMO-QR-0001")}});
    // Wi-Fi on and joined to the first network of the stand-in's scan.
    setGroup(file, QStringLiteral("Wifi"),
             {{"ssid", QLatin1String(kWifiSsid)},
              {"pwd", QLatin1String(kWifiPassword)},
              {"bSet", 1},
              {"bPSK", 1},
              {"wifi_switch", 1}});
    // The Wi-Fi group above uses the header's kWifiSsid and kWifiPassword, so the settings and the
    // demo's network agree.
    setGroup(file, QStringLiteral("Time"), {{"isAutoGetTime", 1}, {"timeZone", 8}, {"isDst", 0}});
    setGroup(file, QStringLiteral("ToneRing"),
             {{"Volume", 80}, {"pirToneRing", 0}, {"callToneRing", 0}, {"callTime", 30}, {"MuteEn", 0}});
    setGroup(file, QStringLiteral("Talk"), {{"Volume", 80}});
    setGroup(file, QStringLiteral("Screen"),
             {{"contrast", 50}, {"brightness", 50}, {"saturation", 50}, {"backlight", 50}, {"ScreenSaver", 30}});
    setGroup(file, QStringLiteral("Language"), {{"language", 1}});
    setGroup(file, QStringLiteral("Tessary"),
             {{"password", QStringLiteral("1234")}, {"gw_password", QStringLiteral("123456")}});
}

// Every slot, paired or free, gets the same full key set. Only staIdx, tqMac and szCamName differ
// between calls.
void SimDemoSeeder::fillDevice(SimSettingsFile &file, const QString &g, int staIdx, const QString &mac,
                               const QString &name)
{
    const QString placeholder = QStringLiteral("default");
    setGroup(file, g,
             {{"staIdx", staIdx},
              {"szCamName", name},
              {"battery", 100},
              {"devType", 0},
              {"firmware", placeholder},
              {"clientID", placeholder},
              {"pushSwitch", 1},
              {"pirPushSwitch", 1},
              {"callPushSwitch", 1},
              {"lowBatteryThr", 10},
              {"devPowerSupply", 0},
              {"tqMac", mac},
              {"tqIp", QStringLiteral("0:0:0:0")},
              {"staType", 3},
              {"alarmSensitvity", 0},
              {"talkVolume", 100},
              {"pirToneSwitch", 1},
              {"callToneSwitch", 1},
              {"szDevType", placeholder},
              {"monitorTime", 3},
              {"pirMuteEn", 0},
              {"ringtoneVolume", 100},
              {"LEDSwitch", 1},
              {"SupperPwr", 1},
              {"tuyaDevID", 0},
              {"tuyaVersionID", QStringLiteral("0.0.0")}});
}
