// End to end: the built interface against the stand-in controller burns an identity from the
// stand-in's card. `card p2p` and an insertion open the burning page, which installs through
// the installer stub and unmounts through the umount stub; the same card inserted again opens
// no page.
#include "sim/stubs/SimIdentityCard.h"
#include "sim/stubs/SimScriptStubs.h"
#include "support/SimProcess.h"
#include "support/TestRoot.h"
#include "support/UiProcess.h"

#include <QDir>
#include <QTest>

namespace {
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
};

void TstE2eBurn::burnFromTheStandInCard()
{
    TestRoot root;
    QVERIFY(root.claimIpcKeys(QStringLiteral("/tmp/ui_cmd"), {14, 15}));
    QVERIFY(root.claimIpcKeys(QStringLiteral("/tmp/ini_shmtx"), {15}));
    QString seedError;
    QVERIFY2(SimProcess::seedDemo(&seedError), qPrintable(seedError));

    SimProcess sim;
    QVERIFY2(sim.start(), qPrintable(sim.error()));
    UiProcess ui;
    QVERIFY(ui.start(QDir(root.root()).absoluteFilePath(QStringLiteral("home.png"))));

    // The home screen is up (its picture saved); then the card comes out and goes in again
    // with the lists on it.
    QVERIFY2(ui.waitFor(QStringLiteral("screenshot saved:")), qPrintable(ui.log().right(900)));
    sim.write("sd out\ncard p2p 3");
    QTest::qWait(300);
    sim.write("sd in");
    // The page's own lines are Chinese; the end of its machine is logged in plain words.
    QVERIFY2(ui.waitFor(QStringLiteral("burn machine ended")), qPrintable(ui.log().right(1500)));

    QCOMPARE(root.readFile(QStringLiteral("/mnt/extsd/IPC_CONFIG/p2p_info.txt")),
             "0001\r\n" + SimIdentityCard::apiIdLine(0) + '|' + SimIdentityCard::ndtLine(0) + '|'
                 + SimIdentityCard::ipnLine(0) + "\r\n");
    QCOMPARE(QFileInfo(root.path(QStringLiteral("/tmp/ztsn/p2p.info"))).size(), qint64(352));
    QVERIFY(!QFileInfo::exists(root.path(QStringLiteral("/tmp/p2p.info"))));
    QCOMPARE(scriptsCalled(), (QStringList{QStringLiteral("/usr/ztsh/ztsn_add.sh"), QStringLiteral("/bin/umount")}));

    // Out and in again: the unit holds its identity, no second burn.
    sim.write("sd out\ncard p2p");
    QTest::qWait(300);
    sim.write("sd in");
    QVERIFY2(ui.waitFor(QStringLiteral("find SN -> /tmp/ztsn/p2p.info")), qPrintable(ui.log().right(1500)));
    ui.stop();
    sim.stop();
    const QString &log = ui.log();
    QCOMPARE(scriptsCalled().size(), 2);
    QCOMPARE(log.count(QStringLiteral("burn machine ended")), 1);
    for (const QByteArray &key : SimIdentityCard::dummyKeyTexts())
        QVERIFY2(!log.contains(QString::fromLatin1(key)), key.constData());
}

QTEST_MAIN(TstE2eBurn)
#include "tst_e2eburn.moc"
