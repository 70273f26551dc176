#ifndef SIMHUGEICCHIP_H
#define SIMHUGEICCHIP_H

#include <QList>
#include <QString>
#include <QStringList>

// The stand-in of the monitor's Wi-Fi chip driver and of the network check, as the factory
// test pages see them on a desktop: the driver's files "/proc/hgic/tx_bitrate", "conn_state",
// "sta_count" and "fw_ver" as plain files under the path root, its station-list command
// "/etc/init/hugeic/iwpriv" and a "ping", both stubs of the script stub writer whose printed
// output this class sets.
//
// A scene sets everything at once: the stations' signals (none: a count of 0), the link state
// and the ping's answer ("ok" prints the device's summary "1 packets received", "fail" prints a
// lost packet and ends with 1, "hang" prints nothing and never ends by itself).
// Console: "hgic stations RSSI..." | "hgic stations none" | "hgic ping ok|fail|hang" |
// "hgic next" (the demo's next scene, once per cycle).
class SimHugeicChip
{
public:
    enum class Ping { Ok, Fail, Hang };
    struct Scene
    {
        QList<int> stationRssi; // station 0 first; empty: no station
        bool connected = true;
        Ping ping = Ping::Ok;
    };

    static constexpr const char *kProcFolder = "/proc/hgic";
    static constexpr const char *kStationCommand = "/etc/init/hugeic/iwpriv";
    static constexpr const char *kPing = "/bin/ping";

    // Whether the driver's files are written under `root`: only under a path root. On a
    // system's own paths (no root, as on the emulated board) they belong to the real driver
    // (or to nothing, where there is no chip) and stay as they are; the stubs' answers are set.
    static bool writesDriverFiles(const QString &root);
    // Writes the stubs and the first demo scene under the current path root.
    static bool seed(QString *error = nullptr);
    // Writes a scene: driver files, station list, ping answer.
    static bool apply(const Scene &scene, QString *error = nullptr);
    // The demo's scenes, in turn.
    static QList<Scene> demoScenes();

    // The station-list command's output for the given signals (the driver's line format).
    static QByteArray stationList(const QList<int> &rssi);
    // What the ping prints for an answer.
    static QByteArray pingOutput(Ping ping);

    SimHugeicChip();

    // The key of the deployment file's "SysTest" group ("hg_test_code", "hg_k218_code" or
    // "hg_doorbell_code") whose public code `code` is, or an empty text when it is none of them.
    // The log names the code a chip-code request carries by this key: the codes themselves are
    // credentials and never printed.
    static QString deploymentCodeKey(const QByteArray &code);

    // A console command (words after "hgic"); the line to print.
    QString command(const QStringList &words);

private:
    Scene m_scene;
    int m_next;
};

#endif // SIMHUGEICCHIP_H
