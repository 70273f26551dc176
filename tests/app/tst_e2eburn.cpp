// End to end: the built interface against the stand-in controller burns an identity from the
// stand-in's card. `card p2p` and an insertion open the burning page, which installs through
// the installer stub and unmounts through the umount stub; the same card inserted again opens
// no page.
#include "sim/stubs/SimIdentityCard.h"
#include "sim/stubs/SimScriptStubs.h"
#include "support/SimProcess.h"
#include "support/TestProgram.h"
#include "support/TestRoot.h"
#include "support/TimeScale.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

namespace {
void stop(QProcess &p)
{
    if (p.state() == QProcess::NotRunning)
        return;
    p.terminate();
    if (!p.waitForFinished(5000)) {
        p.kill();
        p.waitForFinished(5000);
    }
}

QStringList scriptsCalled()
{
    QStringList out;
    for (const SimScriptStubs::Call &c : SimScriptStubs::calls())
        out << c.script;
    return out;
}
} // namespace

class TstE2eBurn : public QObject
{
    Q_OBJECT
private slots:
    void burnFromTheStandInCard();

private:
    // Reads both programs' output while waiting (a stand-in whose output pipe fills up stops
    // answering); true once the interface's log holds `text`.
    bool waitForLog(QProcess &ui, QProcess &sim, QString *log, const QString &text, int ms);
};

bool TstE2eBurn::waitForLog(QProcess &ui, QProcess &sim, QString *log, const QString &text, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!log->contains(text) && t.elapsed() < TimeScale::ms(ms)) {
        QTest::qWait(100);
        *log += QString::fromLocal8Bit(ui.readAll());
        sim.readAll();
    }
    return log->contains(text);
}

void TstE2eBurn::burnFromTheStandInCard()
{
    TestRoot root;
    QVERIFY(root.claimIpcKeys(QStringLiteral("/tmp/ui_cmd"), {14, 15}));
    QVERIFY(root.claimIpcKeys(QStringLiteral("/tmp/ini_shmtx"), {15}));
    QString seedError;
    QVERIFY2(SimProcess::seedDemo(&seedError), qPrintable(seedError));

    QProcess sim;
    sim.setProcessChannelMode(QProcess::MergedChannels);
    TestProgram::start(sim, TestProgram::path(QStringLiteral("controller-sim")));
    QVERIFY(sim.waitForStarted(10000));
    const QString shot = QDir(root.root()).absoluteFilePath(QStringLiteral("home.png"));
    QProcess ui;
    ui.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("UI_SCREENSHOT"), shot);
    ui.setProcessEnvironment(env);
    TestProgram::start(ui, TestProgram::path(QStringLiteral("indoorui")));
    QVERIFY(ui.waitForStarted(10000));

    // The home screen is up (its picture saved); then the card comes out and goes in again
    // with the lists on it.
    QString log;
    QVERIFY2(waitForLog(ui, sim, &log, QStringLiteral("screenshot saved:"), 30000), qPrintable(log.right(900)));
    sim.write("sd out\ncard p2p 3\n");
    QTest::qWait(300);
    sim.write("sd in\n");
    // The page's own lines are Chinese; the end of its machine is logged in plain words.
    QVERIFY2(waitForLog(ui, sim, &log, QStringLiteral("burn machine ended"), 30000), qPrintable(log.right(1500)));

    QCOMPARE(root.readFile(QStringLiteral("/mnt/extsd/IPC_CONFIG/p2p_info.txt")),
             "0001\r\n" + SimIdentityCard::apiIdLine(0) + '|' + SimIdentityCard::ndtLine(0) + '|'
                 + SimIdentityCard::ipnLine(0) + "\r\n");
    QCOMPARE(QFileInfo(root.path(QStringLiteral("/tmp/ztsn/p2p.info"))).size(), qint64(352));
    QVERIFY(!QFileInfo::exists(root.path(QStringLiteral("/tmp/p2p.info"))));
    QCOMPARE(scriptsCalled(), (QStringList{QStringLiteral("/usr/ztsh/ztsn_add.sh"), QStringLiteral("/bin/umount")}));

    // Out and in again: the unit holds its identity, no second burn.
    sim.write("sd out\ncard p2p\n");
    QTest::qWait(300);
    sim.write("sd in\n");
    QVERIFY2(waitForLog(ui, sim, &log, QStringLiteral("find SN -> /tmp/ztsn/p2p.info"), 30000),
             qPrintable(log.right(1500)));
    stop(ui);
    stop(sim);
    QCOMPARE(scriptsCalled().size(), 2);
    QCOMPARE(log.count(QStringLiteral("burn machine ended")), 1);
    for (const QByteArray &key : SimIdentityCard::dummyKeyTexts())
        QVERIFY2(!log.contains(QString::fromLatin1(key)), key.constData());
}

QTEST_MAIN(TstE2eBurn)
#include "tst_e2eburn.moc"
