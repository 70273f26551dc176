#include "SimDemoSeeder.h"

#include "SimSettingsFile.h"
#include "ctrl/SysRoot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
const QString kUnset = QStringLiteral("UNKNOWN_NULL");
}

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
    QList<Entry> entries{{base + QStringLiteral("/export"), QByteArray(), false},
                         {base + QStringLiteral("/unexport"), QByteArray(), false}};
    for (int gpio : {113, 115}) {
        const QString dir = base + QStringLiteral("/gpio%1").arg(gpio);
        entries.append({dir + QStringLiteral("/value"), "1\n", true});
        entries.append({dir + QStringLiteral("/direction"), "in\n", false});
        entries.append({dir + QStringLiteral("/edge"), "both\n", false});
    }
    for (const Entry &e : entries) {
        if (e.keep && QFileInfo::exists(e.path))
            continue;
        QDir().mkpath(QFileInfo(e.path).absolutePath());
        QFile f(e.path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(e.text) != e.text.size()) {
            if (error)
                *error = QStringLiteral("cannot write %1").arg(e.path);
            return false;
        }
    }
    return true;
}

bool SimDemoSeeder::seed(QString *error)
{
    if (!seedGpio(error))
        return false;
    SimSettingsFile file(QString::fromLatin1(kSettingsPath));
    fill(file);
    if (file.save())
        return true;
    if (error)
        *error = QStringLiteral("cannot write %1").arg(file.filePath());
    return false;
}

void SimDemoSeeder::fill(SimSettingsFile &file)
{
    fillSystem(file);
    fillDevice(file, QStringLiteral("dev_default"), 0, QStringLiteral("0:0:0:0:0:0"), QStringLiteral("default"));
    fillDevice(file, QStringLiteral("dev0"), 0, QStringLiteral("48:3F:DA:10:00:01"), QStringLiteral("Front door"));
    fillDevice(file, QStringLiteral("dev1"), 1, QStringLiteral("48:3F:DA:10:00:02"), QStringLiteral("Garden"));
    fillDevice(file, QStringLiteral("dev2"), 2, QStringLiteral("0:0:0:0:0:0"), kUnset);
    fillDevice(file, QStringLiteral("dev3"), 3, QStringLiteral("0:0:0:0:0:0"), kUnset);

    const QString sub = QStringLiteral("Subdevice");
    file.setValue(sub, QStringLiteral("count"), 2);
    file.setValue(sub, QStringLiteral("dev0"), 1);
    file.setValue(sub, QStringLiteral("dev1"), 1);
    file.setValue(sub, QStringLiteral("dev2"), 0);
    file.setValue(sub, QStringLiteral("dev3"), 0);
}

void SimDemoSeeder::fillSystem(SimSettingsFile &file)
{
    const QString v = QStringLiteral("Version");
    file.setValue(v, QStringLiteral("devName"), QStringLiteral("INDOOR"));
    file.setValue(v, QStringLiteral("devType"), QStringLiteral("INDOOR"));
    file.setValue(v, QStringLiteral("swVersion"), QStringLiteral("SIM-1.0.0"));
    file.setValue(v, QStringLiteral("clientID"), QStringLiteral("SIM0001"));
    file.setValue(v, QStringLiteral("qrInfo"), QStringLiteral("SIM-DEMO-QR-0001"));

    const QString w = QStringLiteral("Wifi");
    file.setValue(w, QStringLiteral("ssid"), kUnset);
    file.setValue(w, QStringLiteral("pwd"), kUnset);
    file.setValue(w, QStringLiteral("bSet"), 0);
    file.setValue(w, QStringLiteral("bPSK"), 0);
    file.setValue(w, QStringLiteral("wifi_switch"), 0);

    const QString t = QStringLiteral("Time");
    file.setValue(t, QStringLiteral("isAutoGetTime"), 1);
    file.setValue(t, QStringLiteral("timeZone"), 8);
    file.setValue(t, QStringLiteral("isDst"), 0);

    const QString r = QStringLiteral("ToneRing");
    file.setValue(r, QStringLiteral("Volume"), 80);
    file.setValue(r, QStringLiteral("pirToneRing"), 0);
    file.setValue(r, QStringLiteral("callToneRing"), 0);
    file.setValue(r, QStringLiteral("callTime"), 30);
    file.setValue(r, QStringLiteral("MuteEn"), 0);

    file.setValue(QStringLiteral("Talk"), QStringLiteral("Volume"), 80);

    const QString s = QStringLiteral("Screen");
    file.setValue(s, QStringLiteral("contrast"), 50);
    file.setValue(s, QStringLiteral("brightness"), 50);
    file.setValue(s, QStringLiteral("saturation"), 50);
    file.setValue(s, QStringLiteral("backlight"), 50);
    file.setValue(s, QStringLiteral("ScreenSaver"), 30);

    file.setValue(QStringLiteral("Language"), QStringLiteral("language"), 1);

    const QString x = QStringLiteral("Tessary");
    file.setValue(x, QStringLiteral("password"), QStringLiteral("1234"));
    file.setValue(x, QStringLiteral("gw_password"), QStringLiteral("123456"));
}

void SimDemoSeeder::fillDevice(SimSettingsFile &file, const QString &g, int staIdx, const QString &mac,
                               const QString &name)
{
    file.setValue(g, QStringLiteral("staIdx"), staIdx);
    file.setValue(g, QStringLiteral("szCamName"), name);
    file.setValue(g, QStringLiteral("battery"), 100);
    file.setValue(g, QStringLiteral("devType"), 0);
    file.setValue(g, QStringLiteral("firmware"), QStringLiteral("default"));
    file.setValue(g, QStringLiteral("clientID"), QStringLiteral("default"));
    file.setValue(g, QStringLiteral("pushSwitch"), 1);
    file.setValue(g, QStringLiteral("pirPushSwitch"), 1);
    file.setValue(g, QStringLiteral("callPushSwitch"), 1);
    file.setValue(g, QStringLiteral("lowBatteryThr"), 10);
    file.setValue(g, QStringLiteral("devPowerSupply"), 0);
    file.setValue(g, QStringLiteral("tqMac"), mac);
    file.setValue(g, QStringLiteral("tqIp"), QStringLiteral("0:0:0:0"));
    file.setValue(g, QStringLiteral("staType"), 3);
    file.setValue(g, QStringLiteral("alarmSensitvity"), 0);
    file.setValue(g, QStringLiteral("talkVolume"), 100);
    file.setValue(g, QStringLiteral("pirToneSwitch"), 1);
    file.setValue(g, QStringLiteral("callToneSwitch"), 1);
    file.setValue(g, QStringLiteral("szDevType"), QStringLiteral("default"));
    file.setValue(g, QStringLiteral("monitorTime"), 3);
    file.setValue(g, QStringLiteral("pirMuteEn"), 0);
    file.setValue(g, QStringLiteral("ringtoneVolume"), 100);
    file.setValue(g, QStringLiteral("LEDSwitch"), 1);
    file.setValue(g, QStringLiteral("SupperPwr"), 1);
    file.setValue(g, QStringLiteral("tuyaDevID"), 0);
    file.setValue(g, QStringLiteral("tuyaVersionID"), QStringLiteral("0.0.0"));
}
