// The demo's script in the process, its ticks driven by hand: the Wi-Fi drop of every cycle,
// the unasked update of the first cycle only, and what these console commands do to the
// stand-in's Wi-Fi and update models on the demo root (joined at start, 1, 2, 3 after a drop;
// states 2 then 4 pushed).
#include "sim/SimCommandParser.h"
#include "sim/SimDemoMode.h"
#include "sim/SimDemoSeeder.h"
#include "sim/SimUpdateModel.h"
#include "sim/SimWifiModel.h"
#include "support/TestRoot.h"
#include "sys/CommCmdIds.h"
#include "sys/PayloadView.h"

#include <QSignalSpy>
#include <QTest>

namespace {
const QByteArray kInitialised("\x01\x00\x00\x00", 4);

// The commands of the demo, each as "cycle/second command", screen reports left out (they
// follow the idle time, tested with the process).
QStringList run(SimDemoMode &demo, int ticks)
{
    QStringList out;
    QSignalSpy spy(&demo, &SimDemoMode::command);
    for (int t = 1; t <= ticks; ++t) {
        demo.tick();
        for (const QList<QVariant> &args : spy) {
            const QString line = args.at(0).toString();
            if (!line.startsWith(QLatin1String("screen")))
                out << QStringLiteral("%1/%2 %3").arg(t / SimDemoMode::kCycleSeconds).arg(t % SimDemoMode::kCycleSeconds).arg(line);
        }
        spy.clear();
    }
    return out;
}

QStringList matching(const QStringList &lines, const QString &word)
{
    QStringList out;
    for (const QString &l : lines) {
        if (l.contains(word))
            out << l;
    }
    return out;
}

QStringList ofCycle(const QStringList &lines, int cycle)
{
    QStringList out;
    for (const QString &l : lines) {
        if (l.startsWith(QStringLiteral("%1/").arg(cycle)))
            out << l;
    }
    return out;
}

// The state byte of a status reply.
int stateOf(const QByteArray &status)
{
    return PayloadView(status).u8(5);
}

// A SET_WIFI_INFO_REQ as the interface sends it.
QByteArray wifiRequest(const QString &ssid, const QString &pwd)
{
    QByteArray b(99, '\0');
    b[0] = 1;
    b[1] = 1;
    b[2] = 1;
    PayloadView::putText(b, 3, 32, ssid);
    PayloadView::putText(b, 35, 64, pwd);
    return b;
}
} // namespace

class TstSimDemoMode : public QObject
{
    Q_OBJECT
private slots:
    void wifiDropsEveryCycleUpdateOnlyFirst();
    void demoCommandsMoveTheModels();
};

void TstSimDemoMode::wifiDropsEveryCycleUpdateOnlyFirst()
{
    TestRoot root;
    SimDemoMode demo;
    // Nothing before the interface is initialised.
    QCOMPARE(run(demo, 20), QStringList());
    demo.noteRequest(SET_UI_STATE_REQ, kInitialised);
    QStringList lines = run(demo, SimDemoMode::kCycleSeconds + 30);
    // The interface restarts in the second cycle: the cycle begins again, the update stays played.
    demo.noteRequest(SET_UI_STATE_REQ, kInitialised);
    const QStringList again = run(demo, SimDemoMode::kCycleSeconds);

    QCOMPARE(matching(lines, QStringLiteral("update")),
             QStringList({"0/3 update state 2", "0/9 update state 4"}));
    QCOMPARE(matching(lines, QStringLiteral("wifi")), QStringList({"0/12 wifi drop", "1/12 wifi drop"}));
    QCOMPARE(matching(again, QStringLiteral("update")), QStringList());
    QCOMPARE(matching(again, QStringLiteral("wifi")), QStringList({"0/12 wifi drop"}));
    // The rest of the cycle is as before.
    QCOMPARE(ofCycle(lines, 0),
             QStringList({"0/3 update state 2", "0/9 update state 4", "0/12 wifi drop", "0/20 sd out",
                          "0/30 sd in", "0/36 pir 1", "0/36 motion 0", "0/36 motion 1", "0/41 hangup 0",
                          "0/41 hangup 1", "0/45 call 0", "0/55 hangup 0", "0/58 hgic next"}));
}

void TstSimDemoMode::demoCommandsMoveTheModels()
{
    TestRoot root;
    QString error;
    QVERIFY2(SimDemoSeeder::seed(&error), qPrintable(error));
    QVERIFY(QFileInfo::exists(root.path(QLatin1String(SimDemoSeeder::kWifiMarkerPath))));

    SimWifiModel wifi(QLatin1String(SimDemoSeeder::kSettingsPath));
    wifi.load();
    SimUpdateModel update;
    // The demo network is joined from the start, and the interface's start-up request that
    // repeats it keeps the connection.
    QByteArray status = wifi.status();
    QCOMPARE(stateOf(status), 3);
    QCOMPARE(PayloadView(status).text(7, 47), QStringLiteral("192.168.1.57"));
    wifi.apply(wifiRequest(QLatin1String(SimDemoSeeder::kWifiSsid), QLatin1String(SimDemoSeeder::kWifiPassword)));
    QCOMPARE(stateOf(wifi.status()), 3);

    // Every command the demo sends, as the stand-in's console takes it.
    QList<int> states;
    QList<QPair<int, int>> pushed; // update state, result
    SimDemoMode demo;
    connect(&demo, &SimDemoMode::command, this, [&](const QString &line) {
        const SimCommand c = SimCommandParser::parse(line);
        QVERIFY2(c.kind != SimCommand::Invalid, qPrintable(line));
        if (c.kind == SimCommand::Wifi) {
            wifi.command(c.words);
        } else if (c.kind == SimCommand::Update) {
            SimMessageList push;
            update.command(c.words, &push);
            for (const SimMessage &m : push) {
                QCOMPARE(m.cmd, quint32(UPDATE_SYS_RESP));
                pushed << qMakePair(int(PayloadView(m.payload).u8(30)), int(PayloadView(m.payload).u8(31)));
            }
        }
    });
    demo.noteRequest(SET_UI_STATE_REQ, kInitialised);
    for (int t = 0; t < 12; ++t)
        demo.tick();
    QCOMPARE(pushed, (QList<QPair<int, int>>{{2, 0}, {4, 0}}));
    // Second 12: the connection drops and is joined again, one step per status request.
    for (int i = 0; i < 4; ++i)
        states << stateOf(wifi.status());
    QCOMPARE(states, (QList<int>{1, 2, 3, 3}));
}

QTEST_MAIN(TstSimDemoMode)
#include "tst_simdemomode.moc"
