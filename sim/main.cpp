// controller-sim: the stand-in controller. Without arguments it answers the interface on the
// message queues under UI_SYSROOT and takes commands on standard input; --seed-demo writes the
// demo settings file under UI_SYSROOT and exits.
#include "SimCommandParser.h"
#include "SimController.h"
#include "SimDemoSeeder.h"
#include "SimFrameLog.h"
#include "SimStdinReader.h"
#include "ctrl/SysRoot.h"

#include <QCoreApplication>
#include <QStringList>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);

    if (args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"))) {
        SimFrameLog::print(QStringLiteral("usage: controller-sim [--seed-demo]"));
        SimFrameLog::print(SimCommandParser::helpText());
        return 0;
    }
    if (args.contains(QStringLiteral("--seed-demo"))) {
        QString error;
        if (!SimDemoSeeder::seed(&error)) {
            SimFrameLog::print(QStringLiteral("!! ") + error);
            return 1;
        }
        SimFrameLog::print(QStringLiteral("seeded %1").arg(SysRoot::path(SimDemoSeeder::kSettingsPath)));
        return 0;
    }
    if (!args.isEmpty()) {
        SimFrameLog::print(QStringLiteral("!! unknown argument %1").arg(args.first()));
        return 2;
    }

    SimController controller;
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
