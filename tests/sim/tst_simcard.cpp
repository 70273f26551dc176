// The stand-in controller's SD-card content and script stubs, through the program itself: what
// --seed-demo and --seed-update write, what `card ...` lines put on the card at `sd in` and take
// off at `sd out`, and what the identity installer and remover stubs do.
#include "sim/stubs/SimIdentityCard.h"
#include "sim/stubs/SimScriptStubs.h"
#include "support/TestProgram.h"
#include "support/TestRoot.h"

#include <QProcess>
#include <QSettings>
#include <QTest>

namespace {
QString simPath()
{
    return TestProgram::path(QStringLiteral("controller-sim"));
}

// Readable by its owner, by nobody else.
bool ownerOnly(const QString &path)
{
    // Qt reports no permission bits for a path that does not exist, so a missing file fails the
    // ReadOwner test below rather than passing.
    const QFile::Permissions p = QFileInfo(path).permissions();
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                      | QFile::WriteOther | QFile::ExeOther;
    // Owner read is required and every group and other bit must be clear, while owner write and
    // execute are free. For example, mode 0600 passes and 0644 fails on ReadOther.
    return (p & QFile::ReadOwner) && !(p & others);
}
} // namespace

// The identityStubs and systemProgramsStayWithoutARoot slots are data-driven, each paired with its
// _data slot. Every slot makes its own TestRoot before touching device paths.
class TstSimCard : public QObject
{
    Q_OBJECT
private slots:
    void seedWritesStubsAndTheAppVersion();
    void stubLogsItsCallsAndEndsAsSet();
    void cardContentComesWithSdInAndGoesWithSdOut();
    void identityStubs_data();
    void identityStubs();
    void factoryCardContent();
    void seedUpdateWritesALoggingReboot();
    void systemProgramsStayWithoutARoot_data();
    void systemProgramsStayWithoutARoot();
};

void TstSimCard::seedWritesStubsAndTheAppVersion()
{
    TestRoot root;
    QProcess sim;
    // --seed-demo must write its files and end by itself with status 0 within ten seconds. It
    // takes no commands.
    TestProgram::start(sim, simPath(), {QStringLiteral("--seed-demo")});
    QVERIFY(sim.waitForFinished(10000));
    QCOMPARE(sim.exitCode(), 0);
    // Each listed stub must exist under the root as an executable file. On failure the device path
    // is printed.
    for (const QString &s : SimScriptStubs::scripts())
        QVERIFY2(QFileInfo(root.path(s)).isExecutable(), qPrintable(s));
    // The list holds exactly eight entries, and it takes in system programs such as umount and
    // reboot as well as device scripts.
    QCOMPARE(SimScriptStubs::scripts().size(), 8);
    QVERIFY(SimScriptStubs::scripts().contains(QStringLiteral("/bin/umount")));
    QVERIFY(SimScriptStubs::scripts().contains(QStringLiteral("/sbin/reboot")));
    // Prefix, client and a decimal number, as update images are compared with.
    QCOMPARE(root.readFile(QStringLiteral("/tmp/ztapp/app_version.txt")), QByteArray("INDOOR_APP_SIM_TQ01_20005\n"));

    // Dummy key sets and the deployment's factory-test values: credentials, owner-only.
    QCOMPARE(root.readFile(QStringLiteral("/usr/ztinfo/p2p_keysets.ini")), SimIdentityCard::keySetsIni());
    QSettings deployment(root.path(QStringLiteral("/usr/ztinfo/ui_defaults.ini")), QSettings::IniFormat);
    QCOMPARE(deployment.value(QStringLiteral("SysTest/hg_test_code")).toString(), QStringLiteral("velmora_TQ00_TEST"));
    // Only non-emptiness is checked for these three SysTest keys. Their values are not pinned
    // here.
    for (const char *key : {"pwd", "hg_k218_code", "hg_doorbell_code"})
        QVERIFY2(!deployment.value(QLatin1String("SysTest/") + QLatin1String(key)).toString().isEmpty(), key);
    for (const char *file : {"/usr/ztinfo/p2p_keysets.ini", "/usr/ztinfo/ui_defaults.ini"})
        QVERIFY2(ownerOnly(root.path(QLatin1String(file))), file);

    // A deployment file of the root's own is kept by a second seed.
    QVERIFY(root.writeFile(QStringLiteral("/usr/ztinfo/ui_defaults.ini"), "[SysTest]\n"));
    // The file was just overwritten with a one-line content. A second seed must leave that content
    // byte for byte, so seeding does not replace a ui_defaults.ini already present.
    TestProgram::start(sim, simPath(), {QStringLiteral("--seed-demo")});
    QVERIFY(sim.waitForFinished(10000));
    QCOMPARE(sim.exitCode(), 0);
    QCOMPARE(root.readFile(QStringLiteral("/usr/ztinfo/ui_defaults.ini")), QByteArray("[SysTest]\n"));
}

void TstSimCard::stubLogsItsCallsAndEndsAsSet()
{
    TestRoot root;
    QVERIFY(root.writeScriptStubs());
    const QString script = QStringLiteral("/usr/ztsh/app_update.sh");
    // The first argument holds a space, a semicolon and a dollar sign. The logged call must keep
    // it whole, neither split nor expanded.
    const QStringList args{QStringLiteral("/mnt/extsd/a b;$x.bin"), QStringLiteral("-x")};

    QProcess p;
    p.start(root.path(script), args);
    QVERIFY(p.waitForFinished(10000));
    // With no outcome set, the stub exits 0.
    QCOMPARE(p.exitCode(), 0);

    // 7 is accepted as an outcome, but 256 lies beyond an exit status of 0 to 255 and is refused.
    // The run below shows the refused call left 7 in force.
    QVERIFY(SimScriptStubs::setOutcome(script, 7));
    QVERIFY(!SimScriptStubs::setOutcome(script, 256));
    p.start(root.path(script), QStringList());
    QVERIFY(p.waitForFinished(10000));
    QCOMPARE(p.exitCode(), 7);

    // Both runs are logged in order, the second with its empty argument list. clearCalls must then
    // leave the log empty.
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

    // Five card lines are staged before one insertion: two app images (the default name and
    // My_Image.BIN) and one ui file, then an unknown kind and a ui name with a slash, both
    // refused.
    sim.write("card app\ncard ui fixed\ncard app My_Image.BIN\ncard bogus\ncard ui a/b\nsd in\n");
    // Only one file is waited for. The others are checked at once, so they must be present by the
    // time it is.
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
    // The staging was used by the first sd in. The new card ui is dropped by card clear, so this
    // sd in writes nothing and reports that nothing is staged.
    sim.write("card ui\ncard clear\nsd in\nquit\n");
    QVERIFY(sim.waitForFinished(10000));
    // Only own.txt remains: every file from the first insertion is gone, and the second added
    // none.
    QCOMPARE(QDir(card).entryList(QDir::Files), QStringList{QStringLiteral("own.txt")});
    // Standard output is read only after exit, so it holds the messages for all the lines sent.
    const QString out = QString::fromLocal8Bit(sim.readAllStandardOutput());
    QVERIFY2(out.contains(QLatin1String("!! unknown card content")), qPrintable(out));
    QVERIFY(out.contains(QLatin1String("!! card ui: a file name without \"/\" is needed")));
    QVERIFY(out.contains(QLatin1String("card: nothing staged")));
}

namespace {
// Runs one stub as the program runner would and gives its exit code.
int runStub(const TestRoot &root, const QString &script, const QStringList &args)
{
    QProcess p;
    p.start(root.path(script), args);
    // A stub that times out or crashes gives -1, which matches no exit code in the table.
    if (!p.waitForFinished(10000) || p.exitStatus() != QProcess::NormalExit)
        return -1;
    return p.exitCode();
}
} // namespace

void TstSimCard::identityStubs_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("argument");
    // Rows with -1 skip setOutcome, so the stub runs with its default behaviour.
    QTest::addColumn<int>("status");   // the failure switch, -1 for none
    QTest::addColumn<int>("exitCode");
    // Compared with the folder listing sorted by name, so each list must be given in that order.
    QTest::addColumn<QStringList>("installedAfter"); // names in "/tmp/ztsn/"

    const QString add = QStringLiteral("/usr/ztsh/ztsn_add.sh");
    const QString remove = QStringLiteral("/usr/ztsh/ztsn_remove.sh");
    const QStringList both{QStringLiteral("p2p.info"), QStringLiteral("tuya.info")};
    QTest::newRow("installer copies the P2P record")
        << add << QStringLiteral("/tmp/p2p.info") << -1 << 0 << QStringList{QStringLiteral("p2p.info")};
    QTest::newRow("installer copies the cloud record")
        << add << QStringLiteral("/tmp/tuya.info") << -1 << 0 << QStringList{QStringLiteral("tuya.info")};
    // The product file is accepted with exit 0 but installs nothing under /tmp/ztsn.
    QTest::newRow("installer takes the product file") << add << QStringLiteral("/mnt/extsd/TUYA_IPC_CONFIG/tuya_pid.txt")
                                                      << -1 << 0 << QStringList();
    // A source that does not exist gives exit 2, and nothing is installed.
    QTest::newRow("installer given a missing file") << add << QStringLiteral("/tmp/none.info") << -1 << 2 << QStringList();
    QTest::newRow("failing installer copies nothing") << add << QStringLiteral("/tmp/p2p.info") << 1 << 1 << QStringList();
    QTest::newRow("remover deletes the one named")
        << remove << QStringLiteral("tuya.info") << -1 << 0 << QStringList{QStringLiteral("p2p.info")};
    // With outcome 3, the remover exits 3 and both installed records stay.
    QTest::newRow("failing remover keeps it") << remove << QStringLiteral("tuya.info") << 3 << 3 << both;
    // A name other than the two records, here with a path part, gives exit 2 and removes nothing.
    QTest::newRow("remover given another name") << remove << QStringLiteral("../x") << -1 << 2 << both;
}

void TstSimCard::identityStubs()
{
    QFETCH(QString, script);
    QFETCH(QString, argument);
    QFETCH(int, status);
    QFETCH(int, exitCode);
    QFETCH(QStringList, installedAfter);

    TestRoot root;
    QVERIFY(root.writeScriptStubs());
    // The records differ in size, 352 and 144 bytes, so the size check below tells which source
    // landed under each name.
    QVERIFY(root.writeFile(QStringLiteral("/tmp/p2p.info"), QByteArray(352, 'p')));
    QVERIFY(root.writeFile(QStringLiteral("/tmp/tuya.info"), QByteArray(144, 't')));
    QVERIFY(root.writeFile(QStringLiteral("/mnt/extsd/TUYA_IPC_CONFIG/tuya_pid.txt"), "pid\n"));
    // Only remover rows start with both records installed. Installer rows start with nothing under
    // /tmp/ztsn.
    if (script.endsWith(QLatin1String("remove.sh"))) {
        QVERIFY(root.writeFile(QStringLiteral("/tmp/ztsn/p2p.info"), QByteArray(352, 'p')));
        QVERIFY(root.writeFile(QStringLiteral("/tmp/ztsn/tuya.info"), QByteArray(144, 't')));
    }
    if (status >= 0)
        QVERIFY(SimScriptStubs::setOutcome(script, status));

    QCOMPARE(runStub(root, script, {argument}), exitCode);
    const QDir installed(root.path(QStringLiteral("/tmp/ztsn")));
    QCOMPARE(installed.entryList(QDir::Files, QDir::Name), installedAfter);
    for (const QString &name : installedAfter) {
        const QString path = installed.filePath(name);
        QCOMPARE(QFileInfo(path).size(), name == QLatin1String("p2p.info") ? 352 : 144);
        // Only files put in place by the installer must be owner-only. Files left behind in
        // remover rows skip this check.
        if (script.endsWith(QLatin1String("add.sh")))
            QVERIFY2(ownerOnly(path), qPrintable(path));
    }
    // Each row logs exactly one call with its single argument as given, also when the stub was set
    // to fail.
    const QList<SimScriptStubs::Call> calls = SimScriptStubs::calls();
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.first().script, script);
    QCOMPARE(calls.first().arguments, QStringList{argument});
}

void TstSimCard::factoryCardContent()
{
    TestRoot root;
    QVERIFY(root.claimIpcKeys(QStringLiteral("/tmp/ui_cmd"), {14, 15}));
    QProcess sim;
    TestProgram::start(sim, simPath());
    QVERIFY(sim.waitForStarted(5000));
    const QString card = root.path(QStringLiteral("/mnt/extsd"));

    // "card p2p 3" stages three P2P lists. "card cloud" without a count gives the five cloud lists
    // compared below, and "card systest" gives the configuration. The last three lines are refused
    // and change nothing staged.
    sim.write("card p2p 3\ncard cloud\ncard systest\ncard p2p 0\ncard cloud 2 3\ncard systest x\nsd in\n");
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(card + QStringLiteral("/sysTest.ini")), 10000);
    for (const SimIdentityCard::File &f : SimIdentityCard::p2pLists(3) + SimIdentityCard::cloudLists(5))
        QCOMPARE(root.readFile(QStringLiteral("/mnt/extsd/") + f.name), f.content);
    QCOMPARE(root.readFile(QStringLiteral("/mnt/extsd/IPC_CONFIG/api_id.txt")).count("\r\n"), 3);

    // The configuration names a sound that is on the card; it leaves the credentials to the
    // deployment.
    QSettings ini(card + QStringLiteral("/sysTest.ini"), QSettings::IniFormat);
    // The sound is named by its device path, so it is mapped through root.path before the file
    // check.
    const QString sound = ini.value(QStringLiteral("SPEAKER_TEST/test_file")).toString();
    QVERIFY(sound.startsWith(QLatin1String("/mnt/extsd/")));
    QVERIFY(QFileInfo(root.path(sound)).isFile());
    QVERIFY(!ini.value(QStringLiteral("WIFI_TEST/ssid")).toString().isEmpty());
    QVERIFY(!ini.contains(QStringLiteral("WIFI_TEST/pwd")));
    QVERIFY(!ini.contains(QStringLiteral("HUGEIC_TEST/hg_test_code")));

    // What the interface wrote into the card's folders goes with the card; a folder of the
    // root's own stays with what is in it.
    QVERIFY(root.writeFile(QStringLiteral("/mnt/extsd/IPC_CONFIG/p2p_info.txt"), "0002\r\n"));
    QVERIFY(root.writeFile(QStringLiteral("/mnt/extsd/own/keep.txt"), "mine"));
    sim.write("sd out\n");
    QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(card + QStringLiteral("/sysTest.ini")), 10000);
    // The removal may finish after sysTest.ini is gone, so the listing is polled until only own is
    // left.
    QTRY_COMPARE_WITH_TIMEOUT(QDir(card).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                              QStringList{QStringLiteral("own")}, 10000);
    QVERIFY(QFile::exists(card + QStringLiteral("/own/keep.txt")));

    sim.write("quit\n");
    QVERIFY(sim.waitForFinished(10000));
    const QString out = QString::fromLocal8Bit(sim.readAllStandardOutput());
    // Each refused line prints its own message: a p2p count of 0, two counts for cloud, and a word
    // after systest.
    QVERIFY2(out.contains(QLatin1String("!! card p2p: the count is a number from 1 to 1000")), qPrintable(out));
    QVERIFY(out.contains(QLatin1String("!! card cloud: give at most one count")));
    QVERIFY(out.contains(QLatin1String("!! card systest: takes no words")));
}

void TstSimCard::seedUpdateWritesALoggingReboot()
{
    TestRoot root;
    QProcess sim;
    TestProgram::start(sim, simPath(), {QStringLiteral("--seed-update")});
    // --seed-update is given thirty seconds to finish, three times the demo seed's wait.
    QVERIFY(sim.waitForFinished(30000));
    QCOMPARE(sim.exitCode(), 0);
    QVERIFY(QFileInfo(root.path(QStringLiteral("/sbin/reboot"))).isExecutable());
    // Running the reboot stub only logs the call and exits 0, and the test goes on.
    QCOMPARE(runStub(root, QStringLiteral("/sbin/reboot"), {}), 0);
    QCOMPARE(SimScriptStubs::calls().size(), 1);
    QCOMPARE(SimScriptStubs::calls().first().script, QStringLiteral("/sbin/reboot"));
}


// Run on a system's own paths (no path root: the emulated board, as root), the stand-in must
// never replace the system's programs with its stubs; only the device's scripts are written.
void TstSimCard::systemProgramsStayWithoutARoot_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("root");
    QTest::addColumn<bool>("written");

    // With an empty root, device scripts such as this one under /usr/ztsh are written.
    QTest::newRow("script, no root") << "/usr/ztsh/ui_update.sh" << QString() << true;
    QTest::newRow("chip tool, no root") << "/etc/init/hugeic/iwpriv" << QString() << true;
    QTest::newRow("umount, no root") << "/bin/umount" << QString() << false;
    QTest::newRow("reboot, no root") << "/sbin/reboot" << QString() << false;
    QTest::newRow("ping, no root") << "/bin/ping" << QString() << false;
    // /usr/ztshx starts with the same characters as /usr/ztsh but is another folder, so it must
    // not count as a script path.
    QTest::newRow("look-alike, no root") << "/usr/ztshx/a.sh" << QString() << false;
    // With any root given, system programs are written as well.
    QTest::newRow("umount, under a root") << "/bin/umount" << "/tmp/r" << true;
    QTest::newRow("ping, under a root") << "/bin/ping" << "/tmp/r" << true;
}

void TstSimCard::systemProgramsStayWithoutARoot()
{
    QFETCH(QString, program);
    QFETCH(QString, root);
    QFETCH(bool, written);
    QCOMPARE(SimScriptStubs::isWrittenUnder(program, root), written);
}

// No GUI is needed: QProcess, QSettings and the QTRY waits need only the core event loop.
QTEST_GUILESS_MAIN(TstSimCard)
#include "tst_simcard.moc"
