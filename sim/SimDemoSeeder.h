#ifndef SIMDEMOSEEDER_H
#define SIMDEMOSEEDER_H

#include <QString>

class SimSettingsFile;

// Seeds a demo root: the settings file with every group the interface reads, two paired
// devices ("dev0" and "dev1") and two free slots.
class SimDemoSeeder
{
public:
    static constexpr const char *kSettingsPath = "/ztdisk/sysconfig.ini";

    // Writes the demo files under the current path root; false (with `error`) on failure.
    static bool seed(QString *error = nullptr);
    // The demo content, for writing or inspection.
    static void fill(SimSettingsFile &file);

private:
    static void fillSystem(SimSettingsFile &file);
    static void fillDevice(SimSettingsFile &file, const QString &group, int staIdx, const QString &mac,
                           const QString &name);
};

#endif // SIMDEMOSEEDER_H
