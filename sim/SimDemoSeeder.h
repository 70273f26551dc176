#ifndef SIMDEMOSEEDER_H
#define SIMDEMOSEEDER_H

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

class SimSettingsFile;

// Seeds a demo root: the settings file with every group the interface reads, two paired
// devices ("dev0" and "dev1") and two free slots; the SD card's record database with a week of
// the paired devices' events and their pictures (SimDemoRecords); and the GPIO lines the interface watches
// (power key 113 released, external power 115 present) as plain files, which can be changed
// by hand to play a key press or a lost supply (e.g. echo 0 > <root>/sys/class/gpio/gpio115/value);
// the maintenance script and tool stubs, the P2P key set file with dummy keys, the interface's
// deployment settings and the controller's version file; the Wi-Fi client's marker and a
// configured network (Wi-Fi on, joined to "HomeNet").
class SimDemoSeeder
{
public:
    static constexpr const char *kSettingsPath = "/ztdisk/sysconfig.ini";

    // Writes the demo files under the current path root; false (with `error`) on failure.
    static bool seed(QString *error = nullptr);
    // The same with the records ending at the demo zone's wall-clock time `now`.
    static bool seed(const QDateTime &now, QString *error = nullptr);
    // The GPIO stand-in files alone; lines already present keep their value.
    static bool seedGpio(QString *error = nullptr);
    // The stubs of the maintenance scripts (exit 0 unless set otherwise) and the controller's
    // version file "/tmp/ztapp/app_version.txt" (prefix, client and a decimal number); also the
    // dummy P2P key sets and the deployment settings (seedDeployment).
    static bool seedScripts(QString *error = nullptr);
    // "/usr/ztinfo/ui_defaults.ini" with the factory test's deployment values, unless the root
    // has one already.
    static bool seedDeployment(QString *error = nullptr);
    static QByteArray deploymentIni();
    static constexpr const char *kDeploymentPath = "/usr/ztinfo/ui_defaults.ini";
    static constexpr const char *kAppVersionPath = "/tmp/ztapp/app_version.txt";
    static constexpr const char *kAppVersionLine = "INDOOR_APP_SIM_TQ01_20005";
    // The record database and pictures of the paired devices, ending now.
    static bool seedRecords(QString *error = nullptr);
    // The same, ending at the wall-clock time `now` of the zone `zoneSecs`.
    static bool seedRecords(const QDateTime &now, int zoneSecs, QString *error = nullptr);
    // The devices the demo settings pair.
    static QList<int> pairedDevices() { return {0, 1}; }
    // The marker "/tmp/wifi/wpa_supplicant" that tells the interface a Wi-Fi client is there: it
    // then shows its Wi-Fi pages and the full device menus.
    static bool seedWifiMarker(QString *error = nullptr);
    static constexpr const char *kWifiMarkerPath = "/tmp/wifi/wpa_supplicant";
    // The demo's network, the first of the stand-in's scan.
    static constexpr const char *kWifiSsid = "HomeNet";
    static constexpr const char *kWifiPassword = "sunflower42";
    // The demo content, for writing or inspection.
    static void fill(SimSettingsFile &file);

private:
    static void fillSystem(SimSettingsFile &file);
    static void fillDevice(SimSettingsFile &file, const QString &group, int staIdx, const QString &mac,
                           const QString &name);
};

#endif // SIMDEMOSEEDER_H
