// The stand-in controller's demo mode as a separate process, its second shortened: its Wi-Fi
// network is joined from the start; the cycle starts when the interface is initialised, pushes
// the SD card out and in, reports the screen off after the screen-saver time and on again for
// a user request or a call, and keeps the settings file in step with the set requests before
// it answers them.
#include "sim/SimDemoMode.h"
#include "support/TestProgram.h"
#include "support/TestRoot.h"
#include "sys/CommCmdIds.h"
#include "sys/CommMsgHander.h"

#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

namespace {
constexpr int kTickMs = 40;

// One pushed message as a short word: "sd0"/"sd1", "screen0"/"screen1", "call0"/"call1" and
// "motion0"/"motion1" (channel 0 with its stream loading or playing), "idle".
QString word(quint32 cmd, const QByteArray &p)
{
    switch (cmd) {
    case GET_SD_INFO_RESP:
        return QStringLiteral("sd%1").arg(int(p.at(24)));
    case SCREEN_ON_OFF_REQ:
        return QStringLiteral("screen%1").arg(int(p.at(1)));
    case PUSH_DEV_EVENT_REQ:
        if (p.at(3) != 1)
            return QStringLiteral("idle");
        return QStringLiteral("%1%2").arg(p.at(1) == 3 ? QStringLiteral("call") : QStringLiteral("motion")).arg(int(p.at(2)));
    default:
        return QString();
    }
}

QStringList pushes(const QSignalSpy &spy, int from = 0)
{
    QStringList out;
    for (int i = from; i < spy.count(); ++i) {
        const QString w = word(spy.at(i).at(0).toUInt(), spy.at(i).at(1).toByteArray());
        if (!w.isEmpty())
            out << w;
    }
    return out;
}

int countOf(const QSignalSpy &spy, quint32 cmd)
{
    int n = 0;
    for (const QList<QVariant> &args : spy)
        n += args.at(0).toUInt() == cmd ? 1 : 0;
    return n;
}
} // namespace

class TstSimDemo : public QObject
{
    Q_OBJECT
private slots:
    void demoCycle();
    void refusesABadTick();
    void cardContentByInsertion();
};

void TstSimDemo::demoCycle()
{
    TestRoot root;
    QVERIFY(root.claimIpcKeys(QStringLiteral("/tmp/ui_cmd"), {14, 15}));
    QVERIFY(root.claimIpcKeys(QStringLiteral("/tmp/ini_shmtx"), {15}));
    QProcess sim;
    // The stand-in's log, kept as it comes so that a failure can show what it received and stored.
    QString simLog;
    connect(&sim, &QProcess::readyReadStandardOutput, this,
            [&] { simLog += QString::fromLocal8Bit(sim.readAllStandardOutput()); });
    TestProgram::start(sim, TestProgram::path(QStringLiteral("controller-sim")),
                       {QStringLiteral("--demo"), QStringLiteral("--demo-tick-ms"), QString::number(kTickMs)});
    QVERIFY(sim.waitForStarted(5000));
    const QString ini = root.path(QStringLiteral("/ztdisk/sysconfig.ini"));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(ini), 10000);

    CommMsgHander link;
    QSignalSpy spy(&link, &CommMsgHander::sigRecvMsg);
    link.sendSetUiStateReq(0);
    link.startThreads();
    QTRY_COMPARE_WITH_TIMEOUT(countOf(spy, SET_UI_STATE_RESP), 1, 10000);
    // The demo's network is joined from the start.
    link.sendGetWifiInfoReq();
    QTRY_COMPARE_WITH_TIMEOUT(countOf(spy, GET_WIFI_INFO_RESP), 1, 10000);
    for (const QList<QVariant> &args : spy) {
        if (args.at(0).toUInt() == GET_WIFI_INFO_RESP)
            QCOMPARE(int(args.at(1).toByteArray().at(5)), 3);
    }
    // Not initialised yet: well past the first step and the screen-saver time, nothing pushed.
    QTest::qWait(35 * kTickMs);
    QCOMPARE(pushes(spy), QStringList());

    link.sendSetUiStateReq(1);
    QTRY_VERIFY_WITH_TIMEOUT(pushes(spy).size() >= 10, 20000);
    // Second 20 and 30 of the cycle, the screen saver (30 s of the demo file) at 30, the two
    // motions at 36 lighting the screen first (one push each, then both playing a demo second
    // later), the call at 45 ringing and then playing, ended by the controller's hang-up (no
    // push), the screen saver again 30 s after the motions.
    QCOMPARE(pushes(spy).mid(0, 10), QStringList({"sd0", "sd1", "screen0", "screen1", "motion0", "motion0",
                                                  "motion1", "call0", "call1", "screen0"}));

    // A request of the user while the screen is reported off reports it on, at once.
    const int mark = spy.count();
    link.sendKeyClickReq(0, 1);
    QTRY_VERIFY_WITH_TIMEOUT(pushes(spy, mark).contains(QStringLiteral("screen1")), 10000);
    const QStringList after = pushes(spy, mark);
    QVERIFY2(after.indexOf(QStringLiteral("screen1")) < after.indexOf(QStringLiteral("call0"))
                 || !after.contains(QStringLiteral("call0")),
             qPrintable(after.join(QLatin1Char(' '))));

    // Set requests reach the file before the reply.
    QSettings before(ini, QSettings::IniFormat);
    QCOMPARE(before.value(QStringLiteral("ToneRing/MuteEn")).toInt(), 0);
    connect(&link, &CommMsgHander::sigRecvMsg, this, [&](uint cmd) {
        if (cmd != SET_MUTE_EN_RESP && cmd != SET_SCREEN_SAVER_RESP)
            return;
        QSettings s(ini, QSettings::IniFormat);
        QCOMPARE(s.value(QStringLiteral("ToneRing/MuteEn")).toInt(), 1);
    });
    link.sendSetMuteEnReq(1);
    link.sendSetScreenSaverReq(0);
    link.sendPowerOffReq();
    // Each reply waited for by itself: none is taken as proof that another one came.
    QTRY_VERIFY2_WITH_TIMEOUT(countOf(spy, SET_MUTE_EN_RESP) == 1 && countOf(spy, SET_SCREEN_SAVER_RESP) == 1
                                  && countOf(spy, POWER_OFF_RESP) == 1,
                              qPrintable(simLog), 10000);
    QSettings s(ini, QSettings::IniFormat);
    QCOMPARE(s.value(QStringLiteral("ToneRing/MuteEn")).toInt(), 1);
    QVERIFY2(s.value(QStringLiteral("Screen/ScreenSaver")).toInt() == 0, qPrintable(simLog));
    // A screen saver of 0: the screen is never reported off again, the cycle goes on.
    const int mark2 = spy.count();
    QTRY_VERIFY_WITH_TIMEOUT(pushes(spy, mark2).count(QStringLiteral("call0")) >= 1
                                 && pushes(spy, mark2).count(QStringLiteral("sd0")) >= 1, 20000);
    QVERIFY(!pushes(spy, mark2).contains(QStringLiteral("screen0")));

    sim.write("quit\n");
    QVERIFY(sim.waitForFinished(5000));
    const QString out = simLog + QString::fromLocal8Bit(sim.readAllStandardOutput());
    QVERIFY2(out.contains(QLatin1String("store: ToneRing/MuteEn = 1")), qPrintable(out));
    QVERIFY(out.contains(QLatin1String("demo: power off requested")));
    link.stopThreads();
}

void TstSimDemo::refusesABadTick()
{
    TestRoot root;
    QProcess sim;
    TestProgram::start(sim, TestProgram::path(QStringLiteral("controller-sim")),
                       {QStringLiteral("--demo"), QStringLiteral("--demo-tick-ms"), QStringLiteral("0")});
    QVERIFY(sim.waitForFinished(10000));
    QCOMPARE(sim.exitCode(), 2);
    QVERIFY(!QFileInfo::exists(root.path(QStringLiteral("/ztdisk/sysconfig.ini"))));
}

void TstSimDemo::cardContentByInsertion()
{
    // The demo's seconds driven directly: each insertion's content is staged just before it.
    TestRoot root;
    SimDemoMode demo;
    QStringList commands;
    connect(&demo, &SimDemoMode::command, this, [&commands](const QString &line) {
        if (line.startsWith(QLatin1String("card")) || line.startsWith(QLatin1String("sd")))
            commands << line;
    });
    QByteArray initialised(4, '\0');
    initialised[0] = 1;
    demo.noteRequest(SET_UI_STATE_REQ, initialised);
    for (int second = 0; second < 4 * SimDemoMode::kCycleSeconds; ++second)
        demo.tick();
    QCOMPARE(commands, QStringList({"sd out", "sd in", "sd out", "card p2p", "sd in", "sd out", "card systest",
                                    "sd in", "sd out", "sd in"}));
}

QTEST_MAIN(TstSimDemo)
#include "tst_simdemo.moc"
