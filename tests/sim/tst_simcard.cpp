// The stand-in controller's SD-card content and script stubs, through the program itself: what
// --seed-demo writes, what `card ...` lines put on the card at `sd in` and take off at `sd out`.
#include "sim/stubs/SimScriptStubs.h"
#include "support/TestProgram.h"
#include "support/TestRoot.h"

#include <QProcess>
#include <QtTest>

namespace {
QString simPath()
{
    return TestProgram::path(QStringLiteral("controller-sim"));
}
} // namespace

class TstSimCard : public QObject
{
    Q_OBJECT
private slots:
    void seedWritesStubsAndTheAppVersion();
    void stubLogsItsCallsAndEndsAsSet();
    void cardContentComesWithSdInAndGoesWithSdOut();
};

void TstSimCard::seedWritesStubsAndTheAppVersion()
{
    TestRoot root;
    QProcess sim;
    TestProgram::start(sim, simPath(), {QStringLiteral("--seed-demo")});
    QVERIFY(sim.waitForFinished(10000));
    QCOMPARE(sim.exitCode(), 0);
    for (const QString &s : SimScriptStubs::scripts())
        QVERIFY2(QFileInfo(root.path(s)).isExecutable(), qPrintable(s));
    QCOMPARE(SimScriptStubs::scripts().size(), 4);
    // Prefix, client and a decimal number, as update images are compared with.
    QCOMPARE(root.readFile(QStringLiteral("/tmp/ztapp/app_version.txt")), QByteArray("INDOOR_APP_SIM_TQ01_20005\n"));
}

void TstSimCard::stubLogsItsCallsAndEndsAsSet()
{
    TestRoot root;
    QVERIFY(root.writeScriptStubs());
    const QString script = QStringLiteral("/usr/ztsh/app_update.sh");
    const QStringList args{QStringLiteral("/mnt/extsd/a b;$x.bin"), QStringLiteral("-x")};

    QProcess p;
    p.start(root.path(script), args);
    QVERIFY(p.waitForFinished(10000));
    QCOMPARE(p.exitCode(), 0);

    QVERIFY(SimScriptStubs::setOutcome(script, 7));
    QVERIFY(!SimScriptStubs::setOutcome(script, 256));
    p.start(root.path(script), QStringList());
    QVERIFY(p.waitForFinished(10000));
    QCOMPARE(p.exitCode(), 7);

    const QList<SimScriptStubs::Call> calls = SimScriptStubs::calls();
    QCOMPARE(calls.size(), 2);
    QCOMPARE(calls.at(0).script, script);
    QCOMPARE(calls.at(0).arguments, args);
    QCOMPARE(calls.at(1).arguments, QStringList());
    QVERIFY(SimScriptStubs::clearCalls());
    QVERIFY(SimScriptStubs::calls().isEmpty());
}

void TstSimCard::cardContentComesWithSdInAndGoesWithSdOut()
{
    TestRoot root;
    QVERIFY(root.claimIpcKeys(QStringLiteral("/tmp/ui_cmd"), {14, 15}));
    QVERIFY(root.writeFile(QStringLiteral("/tmp/ztapp/app_version.txt"), "INDOOR_APP_SIM_TQ01_20005\n"));
    QProcess sim;
    TestProgram::start(sim, simPath());
    QVERIFY(sim.waitForStarted(5000));
    const QString card = root.path(QStringLiteral("/mnt/extsd/"));

    sim.write("card app\ncard ui fixed\ncard app My_Image.BIN\ncard bogus\ncard ui a/b\nsd in\n");
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(card + QStringLiteral("My_Image.BIN")), 10000);
    QVERIFY(QFile::exists(card + QStringLiteral("INDOOR_APP_SIM_TQ01_20006.bin"))); // one newer than runs
    QVERIFY(QFile::exists(card + QStringLiteral("ztui.bin")));
    QVERIFY(!QFile::exists(card + QStringLiteral("a/b")));
    QVERIFY(root.writeFile(QStringLiteral("/mnt/extsd/own.txt"), "not the stand-in's"));

    // Staging is used up by the insertion; the removal takes only what the stand-in wrote.
    sim.write("sd out\n");
    QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(card + QStringLiteral("ztui.bin")), 10000);
    QVERIFY(!QFile::exists(card + QStringLiteral("My_Image.BIN")));
    QVERIFY(QFile::exists(card + QStringLiteral("own.txt")));
    sim.write("card ui\ncard clear\nsd in\nquit\n");
    QVERIFY(sim.waitForFinished(10000));
    QCOMPARE(QDir(card).entryList(QDir::Files), QStringList{QStringLiteral("own.txt")});
    const QString out = QString::fromLocal8Bit(sim.readAllStandardOutput());
    QVERIFY2(out.contains(QLatin1String("!! unknown card content")), qPrintable(out));
    QVERIFY(out.contains(QLatin1String("!! card ui: a file name without \"/\" is needed")));
    QVERIFY(out.contains(QLatin1String("card: nothing staged")));
}

QTEST_GUILESS_MAIN(TstSimCard)
#include "tst_simcard.moc"
