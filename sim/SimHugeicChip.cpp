/*
 * Stands in for the Wi-Fi chip's driver files and for the two commands the test pages run. A Scene
 * holds the whole state. apply writes the driver files, but only under a path root, and then the
 * stubs' answers through SimScriptStubs. seed writes both stubs first and then applies the first
 * demo scene. An instance keeps the current scene and a counter for "next". command edits a copy
 * of the scene and stores it only after apply has succeeded.
 */
#include "SimHugeicChip.h"

#include "ctrl/SysRoot.h"
#include "sim/stubs/SimScriptStubs.h"
#include "sys/DeploymentSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
constexpr int kPingHangSeconds = 120; // far beyond the page's bound: the page kills it

// Resolves the device path under the root and creates its folder before writing; a short write
// counts as failure.
bool writeFile(const QString &devicePath, const QByteArray &data, QString *error)
{
    const QString path = SysRoot::path(devicePath);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size())
        return true;
    if (error)
        *error = QStringLiteral("cannot write %1").arg(path);
    return false;
}

QString procPath(const char *name)
{
    return QLatin1String(SimHugeicChip::kProcFolder) + QLatin1Char('/') + QLatin1String(name);
}

// Without a path root this writes nothing and still reports success.
bool writeDriverFile(const char *name, const QByteArray &data, QString *error)
{
    if (!SimHugeicChip::writesDriverFiles(SysRoot::root()))
        return true;
    return writeFile(procPath(name), data, error);
}

// For example, the "poor" demo scene gives "hgic: stations -85 -60, connected, ping fail".
QString describe(const SimHugeicChip::Scene &scene)
{
    QStringList rssi;
    for (int r : scene.stationRssi)
        rssi << QString::number(r);
    const char *ping = scene.ping == SimHugeicChip::Ping::Ok     ? "ok"
                       : scene.ping == SimHugeicChip::Ping::Fail ? "fail"
                                                                 : "hang";
    return QStringLiteral("hgic: stations %1, %2, ping %3")
        .arg(rssi.isEmpty() ? QStringLiteral("none") : rssi.join(QLatin1Char(' ')),
             scene.connected ? QStringLiteral("connected") : QStringLiteral("disconnected"),
             QLatin1String(ping));
}
} // namespace

QString SimHugeicChip::deploymentCodeKey(const QByteArray &code)
{
    // An empty code returns at once, so it can never match an empty value in the deployment file.
    if (code.isEmpty())
        return QString();
    const IniText::Group group = DeploymentSettings::group(QStringLiteral("SysTest"));
    // Keys are tried in this order, so if two keys share one code, "hg_test_code" wins over the
    // others.
    for (const char *key : {"hg_test_code", "hg_k218_code", "hg_doorbell_code"}) {
        if (group.value(QLatin1String(key)).toUtf8() == code)
            return QLatin1String(key);
    }
    return QString();
}

QByteArray SimHugeicChip::stationList(const QList<int> &rssi)
{
    // The first line is the station count. For {-85, -60} that is "2", followed by lines with aid
    // 1 and 2, whose MACs end in 01 and 02.
    QByteArray out = QByteArray::number(rssi.size()) + "\r\n";
    for (int i = 0; i < rssi.size(); ++i) {
        out += QStringLiteral("aid:%1, 48:3f:da:10:00:%2, ps:0, rssi:%3, evm:-28\r\n")
                   .arg(i + 1)
                   .arg(i + 1, 2, 16, QLatin1Char('0'))
                   .arg(rssi.at(i))
                   .toLatin1();
    }
    return out;
}

QByteArray SimHugeicChip::pingOutput(Ping ping)
{
    switch (ping) {
    case Ping::Ok:
        return "PING host (110.242.68.66): 56 data bytes\n"
               "64 bytes from 110.242.68.66: seq=0 ttl=52 time=12.345 ms\n\n"
               "--- host ping statistics ---\n"
               "1 packets transmitted, 1 packets received, 0% packet loss\n"
               "round-trip min/avg/max = 12.345/12.345/12.345 ms\n";
    case Ping::Fail:
        return "PING host (110.242.68.66): 56 data bytes\n\n"
               "--- host ping statistics ---\n"
               "1 packets transmitted, 0 packets received, 100% packet loss\n";
    // Hang prints nothing; pingOutput returns an empty text for it.
    case Ping::Hang:
        break;
    }
    return QByteArray();
}

// Three scenes in turn: one strong station with a working ping; two stations with a failing ping;
// and no station, disconnected, with a hanging ping.
QList<SimHugeicChip::Scene> SimHugeicChip::demoScenes()
{
    Scene good;
    good.stationRssi = {-52};
    Scene poor;
    poor.stationRssi = {-85, -60};
    poor.ping = Ping::Fail;
    Scene none;
    none.connected = false;
    none.ping = Ping::Hang;
    return {good, poor, none};
}

bool SimHugeicChip::writesDriverFiles(const QString &root)
{
    return !root.isEmpty();
}

bool SimHugeicChip::seed(QString *error)
{
    if (!SimScriptStubs::write(QLatin1String(kStationCommand), error)
        || !SimScriptStubs::write(QLatin1String(kPing), error))
        return false;
    // The firmware version file is written only here, not by apply, so scene changes leave it as
    // it is.
    return writeDriverFile("fw_ver", "v2.1.7.3\n", error)
           && apply(demoScenes().first(), error);
}

bool SimHugeicChip::apply(const Scene &scene, QString *error)
{
    // The files are written in order and stop at the first failure. tx_bitrate is 72 whenever any
    // station is present.
    const bool files =
        writeDriverFile("conn_state", scene.connected ? "Connected\n" : "Disconnect\n", error)
        && writeDriverFile("sta_count", QByteArray::number(scene.stationRssi.size()) + '\n', error)
        && writeDriverFile("tx_bitrate", scene.stationRssi.isEmpty() ? "0\n" : "72\n", error);
    if (!files)
        return false;
    // Ping exits with 1 on fail. For hang it gets the 120-second setting, so the test page has to
    // kill it.
    const bool ok =
        SimScriptStubs::setOutput(QLatin1String(kStationCommand), stationList(scene.stationRssi))
        && SimScriptStubs::setOutput(QLatin1String(kPing), pingOutput(scene.ping))
        && SimScriptStubs::setOutcome(QLatin1String(kPing), scene.ping == Ping::Fail ? 1 : 0,
                                      scene.ping == Ping::Hang ? kPingHangSeconds : 0);
    if (!ok && error)
        *error = QStringLiteral("cannot write the stubs' answers");
    return ok;
}

// m_next starts at 1 because scene 0 is already the current scene.
SimHugeicChip::SimHugeicChip()
    : m_scene(demoScenes().first())
    , m_next(1)
{
}

QString SimHugeicChip::command(const QStringList &words)
{
    const QString what = words.value(0).toLower();
    Scene scene = m_scene;
    if (what == QLatin1String("next")) {
        const QList<Scene> scenes = demoScenes();
        // From a new instance, the first "next" picks the poor scene, the second picks none, and
        // the third goes back to good.
        scene = scenes.at(m_next % scenes.size());
        ++m_next;
    } else if (what == QLatin1String("stations") && words.size() >= 2) {
        scene.stationRssi.clear();
        if (words.at(1).toLower() != QLatin1String("none")) {
            for (const QString &w : words.mid(1)) {
                bool ok = false;
                const int rssi = w.toInt(&ok);
                // Signals must be whole numbers from -200 to 0. A bad word returns before apply,
                // and the list built so far is dropped.
                if (!ok || rssi < -200 || rssi > 0)
                    return QStringLiteral("hgic: not a signal: %1").arg(w);
                scene.stationRssi << rssi;
            }
        }
        // Setting the stations also sets the link: "stations none" disconnects, and any station
        // list connects.
        scene.connected = !scene.stationRssi.isEmpty();
    } else if (what == QLatin1String("ping") && words.size() == 2) {
        const QString answer = words.at(1).toLower();
        if (answer == QLatin1String("ok"))
            scene.ping = Ping::Ok;
        else if (answer == QLatin1String("fail"))
            scene.ping = Ping::Fail;
        else if (answer == QLatin1String("hang"))
            scene.ping = Ping::Hang;
        else
            return QStringLiteral("hgic: ping ok|fail|hang");
    } else {
        return QStringLiteral("hgic: stations RSSI...|none | ping ok|fail|hang | next");
    }
    QString error;
    if (!apply(scene, &error))
        return QStringLiteral("hgic: %1").arg(error);
    // Reached only after apply succeeded. On a failure m_scene keeps the previous scene, though
    // driver files written before the failure stay changed.
    m_scene = scene;
    return describe(scene);
}
