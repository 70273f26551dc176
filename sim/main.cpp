// controller-sim: the stand-in controller. Without arguments it answers the interface on the
// message queues under UI_SYSROOT and takes commands on standard input; --seed-demo writes the
// demo settings file, the SD card's record database, the maintenance script stubs and the
// controller's version file under UI_SYSROOT and exits; --demo does both and plays a demo cycle
// of pushes (see SimDemoMode), --demo-tick-ms shortens its second for tests; --monitor-seconds
// caps the time of each live channel (SimLiveChannels), --playing-ms the time from a channel's
// loading push to its playing one, and --pair-ms the time a pairing takes (SimDeviceAdmin), for
// tests; --seed-update stages an update for the update start modes (see SimUpdateSeeder) with a
// "reboot" stub that logs the restart, and exits. --clock yyyy-MM-ddTHH:mm:ss makes the time
// reply start at that wall-clock time instead of the machine's, so that pictures of two runs
// show the same clock (with --seed-demo: the demo's records end at that time);
// --record-ms-per-second shortens the recorded second of the playback pushes for tests.
#include "SimCommandParser.h"
#include "SimController.h"
#include "SimDemoMode.h"
#include "SimDemoRecords.h"
#include "SimDemoSeeder.h"
#include "SimFrameLog.h"
#include "SimStdinReader.h"
#include "sim/stubs/SimScriptStubs.h"
#include "sim/update/SimUpdateSeeder.h"
#include "ctrl/SysRoot.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QStringList>

namespace {
const char kUsage[] = "usage: controller-sim [--seed-demo [--clock yyyy-MM-ddTHH:mm:ss] | --seed-update | [--demo [--demo-tick-ms N]] "
                      "[--monitor-seconds N] [--playing-ms N] [--pair-ms N] [--clock yyyy-MM-ddTHH:mm:ss]] "
                      "[--record-ms-per-second N]";

// Wall-clock seconds of "yyyy-MM-ddTHH:mm:ss", counted as UTC so that the process's own zone
// never shifts them; -1 when the text is not such a time.
qint64 parseWallClock(const QString &text)
{
    if (text.size() != 19 || text.at(10) != QLatin1Char('T'))
        return -1;
    const QDate date = QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
    const QTime time = QTime::fromString(text.mid(11), QStringLiteral("HH:mm:ss"));
    if (!date.isValid() || !time.isValid())
        return -1;
    return QDateTime(date, time, Qt::UTC).toSecsSinceEpoch();
}

// Takes "<option> <number>" out of the arguments; false when the number is missing or outside
// [low, high]. `value` keeps its default when the option is absent.
bool takeNumber(QStringList &args, const QString &option, int low, int high, int *value)
{
    const int at = args.indexOf(option);
    if (at < 0)
        return true;
    bool ok = false;
    const int v = args.value(at + 1).toInt(&ok);
    if (!ok || v < low || v > high)
        return false;
    *value = v;
    args.erase(args.begin() + at, args.begin() + at + 2);
    return true;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);

    if (args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"))) {
        SimFrameLog::print(QLatin1String(kUsage));
        SimFrameLog::print(SimCommandParser::helpText());
        return 0;
    }
    qint64 clock = -1;
    const int clockAt = args.indexOf(QStringLiteral("--clock"));
    if (clockAt >= 0) {
        clock = parseWallClock(args.value(clockAt + 1));
        if (clock < 0) {
            SimFrameLog::print(QStringLiteral("!! --clock needs a time as yyyy-MM-ddTHH:mm:ss"));
            return 2;
        }
        args.erase(args.begin() + clockAt, args.begin() + clockAt + 2);
    }
    if (args.contains(QStringLiteral("--seed-demo"))) {
        QString error;
        const QDateTime now = clock >= 0 ? QDateTime::fromSecsSinceEpoch(clock, Qt::UTC) : SimDemoRecords::wallNow();
        if (!SimDemoSeeder::seed(now, &error)) {
            SimFrameLog::print(QStringLiteral("!! ") + error);
            return 1;
        }
        SimFrameLog::print(QStringLiteral("seeded %1").arg(SysRoot::path(SimDemoSeeder::kSettingsPath)));
        return 0;
    }
    if (args.contains(QStringLiteral("--seed-update"))) {
        QString error;
        // The restart at the end of an update is a stub that logs its call.
        if (!SimUpdateSeeder::seed(SimUpdateSeeder::Options(), &error)
            || !SimScriptStubs::write(QStringLiteral("/sbin/reboot"), &error)) {
            SimFrameLog::print(QStringLiteral("!! ") + error);
            return 1;
        }
        SimFrameLog::print(QStringLiteral("staged an application and an interface update under %1").arg(SysRoot::root()));
        return 0;
    }
    const bool demo = args.removeAll(QStringLiteral("--demo")) > 0;
    int tickMs = 1000;
    if (demo && !takeNumber(args, QStringLiteral("--demo-tick-ms"), 1, 60000, &tickMs)) {
        SimFrameLog::print(QStringLiteral("!! --demo-tick-ms needs a number of milliseconds, 1 to 60000"));
        return 2;
    }
    int monitorSeconds = 0;
    if (!takeNumber(args, QStringLiteral("--monitor-seconds"), 1, SimLiveChannels::kMaxSeconds, &monitorSeconds)) {
        SimFrameLog::print(QStringLiteral("!! --monitor-seconds needs a number of seconds, 1 to %1")
                               .arg(SimLiveChannels::kMaxSeconds));
        return 2;
    }
    // A demo second by default: in the demo the picture comes about a second after the ring.
    int playingMs = demo ? tickMs : SimLiveChannels::kPlayingMs;
    if (!takeNumber(args, QStringLiteral("--playing-ms"), 0, 60000, &playingMs)) {
        SimFrameLog::print(QStringLiteral("!! --playing-ms needs a number of milliseconds, 0 to 60000"));
        return 2;
    }
    int pairMs = SimDeviceAdmin::kDefaultPairMs;
    if (!takeNumber(args, QStringLiteral("--pair-ms"), 0, 60000, &pairMs)) {
        SimFrameLog::print(QStringLiteral("!! --pair-ms needs a number of milliseconds, 0 to 60000"));
        return 2;
    }
    int recordMs = 1000;
    if (!takeNumber(args, QStringLiteral("--record-ms-per-second"), 1, 60000, &recordMs)) {
        SimFrameLog::print(QStringLiteral("!! --record-ms-per-second needs a number of milliseconds, 1 to 60000"));
        return 2;
    }
    if (!args.isEmpty()) {
        SimFrameLog::print(QStringLiteral("!! unknown argument %1").arg(args.first()));
        SimFrameLog::print(QLatin1String(kUsage));
        return 2;
    }

    SimController controller;
    if (clock >= 0)
        controller.setClock(clock);
    controller.liveChannels().setSecondsLimit(monitorSeconds);
    controller.liveChannels().setPlayingMs(playingMs);
    controller.player().setMsPerSecond(recordMs);
    controller.deviceAdmin().setPairMs(pairMs);
    SimDemoMode demoMode;
    if (demo) {
        QString error;
        if (!demoMode.start(tickMs, controller.wallNow(), controller.zoneSecs(), &error)) {
            SimFrameLog::print(QStringLiteral("!! ") + error);
            return 1;
        }
        controller.setDemo(&demoMode);
        // The first insertion of the demo's card offers an interface update.
        SimFrameLog::print(controller.card().command({QStringLiteral("ui")}));
        SimFrameLog::print(QStringLiteral("demo: settings in %1").arg(SysRoot::path(SimDemoMode::kSettingsPath)));
    }
    SimStdinReader input;
    QObject::connect(&input, &SimStdinReader::lineRead, &controller, &SimController::slotCommand);
    QObject::connect(&controller, &SimController::sigQuit, &app, &QCoreApplication::quit);
    controller.start();
    SimFrameLog::print(QStringLiteral("controller-sim ready, root \"%1\"").arg(SysRoot::root()));
    SimFrameLog::print(SimCommandParser::helpText());
    const int rc = app.exec();
    controller.stop();
    return rc;
}
