/*
 * Runs programs from the test root through ProgramRunner and checks what comes back: each argument
 * reaches the program unchanged, the outcome and exit code are classified, the two output channels
 * stay apart, output is capped, and a time bound kills the whole process group. Program lookup is
 * checked to stay inside the root's tool folders, never the host's or PATH. The finished signal of
 * asynchronous runs is checked to arrive from the event loop, never inside start(), and background
 * runners are checked to delete themselves after finishing. init and cleanup give each test a
 * fresh TestRoot, and script() writes the shell scripts the tests run into it.
 */
#include "ctrl/ProgramRunner.h"
#include "support/LogCapture.h"
#include "support/TestRoot.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace {
// Gone, or a zombie waiting for a reaper that is not this test.
bool processGone(const QByteArray &pid)
{
    // A stat file that cannot be opened means the process is gone.
    QFile f(QStringLiteral("/proc/%1/stat").arg(QString::fromLatin1(pid)));
    if (!f.open(QIODevice::ReadOnly))
        return true;
    const QByteArray stat = f.readAll();
    // The state letter follows the last ')' and one blank. Searching from the end skips any ')'
    // inside the command name, so "1234 (sleep) Z ..." yields "Z".
    return stat.mid(stat.lastIndexOf(')') + 2, 1) == "Z";
}
} // namespace

// Scripts are written into the test's root and run by the build machine's /bin/sh, also when
// the test itself runs under emulation.
class TstProgramRunner : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void argumentsArriveByteForByte();
    void outcomes_data();
    void outcomes();
    void outputIsBounded();
    void sleeperKilledAtItsBoundWithWhatItStarted();
    void missingFromRootRunsNothingOfTheHost_data();
    void missingFromRootRunsNothingOfTheHost();
    void bareNamesAreLookedUpInTheToolFolders();
    void asynchronousFinishedComesFromTheEventLoop();
    void backgroundReportsItsEndAndDeletesItself();
    void asynchronousBoundKills();

private:
    QString script(const QString &devicePath, const QByteArray &body, bool executable = true);

    // Owned by the test: created in init and deleted in cleanup, so no file of one test function
    // is seen by the next.
    TestRoot *m_root = nullptr;
};

void TstProgramRunner::init()
{
    m_root = new TestRoot;
    QVERIFY(m_root->isValid());
}

void TstProgramRunner::cleanup()
{
    delete m_root;
    m_root = nullptr;
}

// Writes "#!/bin/sh", the body and a final line feed under the root, and returns an empty string
// if the write fails. It returns the device path, not the host path, because ProgramRunner is
// given device paths. Owner read and write are always granted, and execute only when asked.
QString TstProgramRunner::script(const QString &devicePath, const QByteArray &body, bool executable)
{
    const QByteArray text = "#!/bin/sh\n" + body + "\n";
    if (!m_root->writeFile(devicePath, text))
        return QString();
    QFile::Permissions perms = QFile::ReadOwner | QFile::WriteOwner;
    if (executable)
        perms |= QFile::ExeOwner;
    QFile::setPermissions(m_root->path(devicePath), perms);
    return devicePath;
}

void TstProgramRunner::argumentsArriveByteForByte()
{
    // Each argument written with a NUL after it: the bytes show any splitting or expansion.
    const QString out = m_root->path(QStringLiteral("/tmp/args.bin"));
    const QString prog = script(QStringLiteral("/usr/ztsh/args.sh"),
                                "for a in \"$@\"; do printf '%s\\0' \"$a\"; done > \"" + out.toLocal8Bit() + "\"");
    const QStringList args{QStringLiteral("-rf"),
                           QStringLiteral("a b  c"),
                           QStringLiteral("x;reboot"),
                           QStringLiteral("$HOME `id` $(id)"),
                           QStringLiteral("*"),
                           QStringLiteral("line1\nline2"),
                           QStringLiteral("'\"\\"),
                           QString(),
                           QString::fromUtf8("升级_ü.bin")};
    const ProgramResult r = ProgramRunner::run(prog, args, 10000);
    QVERIFY2(r.succeeded(), qPrintable(r.describe()));
    QByteArray expected;
    for (const QString &a : args)
        expected += a.toUtf8() + '\0';
    QCOMPARE(m_root->readFile(QStringLiteral("/tmp/args.bin")), expected);
}

void TstProgramRunner::outcomes_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("executable");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<QByteArray>("errorOutput");

    // What a program says on standard error is never read as its answer (a ping's complaint
    // naming "1 packets received" is no received packet).
    QTest::newRow("exit 0 with output on both channels, kept apart")
        << QByteArray("echo out; echo 1 packets received >&2; echo more") << true << int(ProgramResult::Exited) << 0
        << QByteArray("out\nmore\n") << QByteArray("1 packets received\n");
    // The status 3 and the output before it are both kept.
    QTest::newRow("non-zero status is kept") << QByteArray("echo failing; exit 3") << true
                                             << int(ProgramResult::Exited) << 3 << QByteArray("failing\n") << QByteArray();
    // A program killed by a signal counts as Crashed, with exit code -1.
    QTest::newRow("killed by a signal of its own") << QByteArray("kill -9 $$") << true
                                                   << int(ProgramResult::Crashed) << -1 << QByteArray() << QByteArray();
    // Without the execute bit, the file counts as not found rather than being run by some other
    // means.
    QTest::newRow("file without execute permission is not run")
        << QByteArray("echo ran") << false << int(ProgramResult::NotFound) << -1 << QByteArray() << QByteArray();
}

void TstProgramRunner::outcomes()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, executable);
    QFETCH(int, outcome);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, output);
    QFETCH(QByteArray, errorOutput);
    const QString prog = script(QStringLiteral("/usr/ztsh/s.sh"), body, executable);
    const ProgramResult r = ProgramRunner::run(prog, {}, 10000);
    QCOMPARE(int(r.outcome), outcome);
    QCOMPARE(r.exitCode, exitCode);
    QCOMPARE(r.output, output);
    QCOMPARE(r.errorOutput, errorOutput);
    // Success is exactly an Exited outcome with code 0, checked for every row.
    QCOMPARE(r.succeeded(), outcome == ProgramResult::Exited && exitCode == 0);
}

void TstProgramRunner::outputIsBounded()
{
    // 300 KB on a pipe of 64 KB: the program must not block on the output we drop.
    const QString prog = script(QStringLiteral("/bin/chatty"),
                                "i=0; while [ $i -lt 3000 ]; do "
                                "echo 0123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789; "
                                "i=$((i+1)); done; exit 5");
    // 3000 lines of 100 digits and a line feed make 303000 bytes. With a limit of 1000, the test
    // expects the first 1000 bytes, outputCut set, and the real exit code 5, so the rest was read
    // and dropped rather than leaving the program stuck on a full pipe.
    ProgramRunner runner(prog, {});
    runner.setTimeout(20000);
    runner.setOutputLimit(1000);
    const ProgramResult r = runner.run();
    QCOMPARE(int(r.outcome), int(ProgramResult::Exited));
    QCOMPARE(r.exitCode, 5);
    QCOMPARE(r.output.size(), 1000);
    QVERIFY(r.outputCut);
    QVERIFY(r.output.startsWith("0123456789"));
}

void TstProgramRunner::sleeperKilledAtItsBoundWithWhatItStarted()
{
    // The script leaves a child behind that would hold the output pipe open for 60 s.
    const QString pidFile = m_root->path(QStringLiteral("/tmp/child.pid"));
    // The script writes the background sleep's pid to a file under the root and then waits for it,
    // so it runs until it is killed.
    const QString prog = script(QStringLiteral("/usr/ztsh/sleeper.sh"),
                                "echo started; sleep 60 & echo $! > \"" + pidFile.toLocal8Bit() + "\"; wait");
    LogCapture log;
    QElapsedTimer clock;
    clock.start();
    // A bound of 1500 ms: the test expects TimedOut with -1, the "started" line read before the
    // kill, one log line naming the bound, and an end well before the 60 s sleep.
    const ProgramResult r = ProgramRunner::run(prog, {}, 1500);
    QCOMPARE(int(r.outcome), int(ProgramResult::TimedOut));
    QCOMPARE(r.exitCode, -1);
    QVERIFY(!r.succeeded());
    QVERIFY2(clock.elapsed() < 20000, "the bound held the wait");
    QCOMPARE(r.output, QByteArray("started\n"));
    QCOMPARE(log.count(QStringLiteral("no end after 1500 ms, killed:")), 1);

    // trimmed drops the line feed that echo wrote after the pid.
    const QByteArray pid = m_root->readFile(QStringLiteral("/tmp/child.pid")).trimmed();
    QVERIFY(!pid.isEmpty());
    // The child died with its group.
    QTRY_VERIFY_WITH_TIMEOUT(processGone(pid), 5000);
}

void TstProgramRunner::missingFromRootRunsNothingOfTheHost_data()
{
    QTest::addColumn<QString>("program");
    // Every row names something the host has, or nothing at all. Each must resolve to NotFound
    // without falling back to the host.
    QTest::newRow("device path of a host tool") << QStringLiteral("/usr/bin/touch");
    QTest::newRow("bare name of a host tool") << QStringLiteral("touch");
    QTest::newRow("relative path") << QStringLiteral("bin/touch");
    QTest::newRow("folder") << QStringLiteral("/usr/bin");
    QTest::newRow("empty") << QString();
}

void TstProgramRunner::missingFromRootRunsNothingOfTheHost()
{
    QFETCH(QString, program);
    // The host has "touch"; our root has none. Had the host's run, the marker would exist.
    const QString marker = m_root->path(QStringLiteral("/tmp/marker"));
    // The root does have a /usr/bin folder, so the "folder" row points at a real directory that
    // must still not count as a program.
    QDir().mkpath(m_root->path(QStringLiteral("/usr/bin")));
    LogCapture log;
    const ProgramResult r = ProgramRunner::run(program, {marker}, 5000);
    QCOMPARE(int(r.outcome), int(ProgramResult::NotFound));
    QVERIFY(!r.succeeded());
    QVERIFY(!QFileInfo::exists(marker));
    QCOMPARE(log.count(QStringLiteral("program not found:")), 1);
}

void TstProgramRunner::bareNamesAreLookedUpInTheToolFolders()
{
    // "/usr/sbin" comes before "/bin", and PATH is never consulted.
    script(QStringLiteral("/bin/reboot"), "echo bin");
    QCOMPARE(ProgramRunner::resolve(QStringLiteral("reboot")), m_root->path(QStringLiteral("/bin/reboot")));
    script(QStringLiteral("/usr/sbin/reboot"), "echo usr-sbin");
    QCOMPARE(ProgramRunner::resolve(QStringLiteral("reboot")),
             m_root->path(QStringLiteral("/usr/sbin/reboot")));
    QCOMPARE(ProgramRunner::run(QStringLiteral("reboot"), {}).output, QByteArray("usr-sbin\n"));

    script(QStringLiteral("/opt/bin/umount"), "echo opt");
    const QByteArray savedPath = qgetenv("PATH");
    // PATH points at the root's /opt/bin, which does hold umount, and resolve still finds nothing.
    qputenv("PATH", QFile::encodeName(m_root->path(QStringLiteral("/opt/bin"))));
    QCOMPARE(ProgramRunner::resolve(QStringLiteral("umount")), QString());
    qputenv("PATH", savedPath);
}

void TstProgramRunner::asynchronousFinishedComesFromTheEventLoop()
{
    const QString prog = script(QStringLiteral("/usr/ztsh/quick.sh"), "echo hi; exit 2");
    ProgramRunner runner(prog, {});
    QSignalSpy spy(&runner, &ProgramRunner::finished);
    runner.start();
    // No signal has arrived right after start(), so it was not emitted synchronously.
    QCOMPARE(spy.count(), 0);
    QVERIFY(spy.wait(10000));
    // The result is the signal's first argument, carried as a QVariant.
    const auto r = spy.at(0).at(0).value<ProgramResult>();
    QCOMPARE(int(r.outcome), int(ProgramResult::Exited));
    QCOMPARE(r.exitCode, 2);
    QCOMPARE(r.output, QByteArray("hi\n"));

    // Not found: still one signal, and still not from inside start().
    ProgramRunner missing(QStringLiteral("/usr/ztsh/none.sh"), {});
    QSignalSpy missingSpy(&missing, &ProgramRunner::finished);
    missing.start();
    QCOMPARE(missingSpy.count(), 0);
    QVERIFY(missingSpy.wait(5000));
    QCOMPARE(int(missingSpy.at(0).at(0).value<ProgramResult>().outcome), int(ProgramResult::NotFound));
    // Waits a little longer so a second emission would still be counted.
    QTest::qWait(50);
    QCOMPARE(missingSpy.count(), 1);
}

void TstProgramRunner::backgroundReportsItsEndAndDeletesItself()
{
    const QString prog = script(QStringLiteral("/usr/ztsh/bg.sh"), "exit 1");
    LogCapture log;
    // QPointer becomes null when the runner deletes itself. The spy is attached after
    // startInBackground returns, which works because finished is delivered later from the event
    // loop.
    QPointer<ProgramRunner> runner = ProgramRunner::startInBackground(prog, {QStringLiteral("x")}, 10000);
    QVERIFY(runner);
    QSignalSpy spy(runner.data(), &ProgramRunner::finished);
    QVERIFY(spy.wait(10000));
    QCOMPARE(spy.at(0).at(0).value<ProgramResult>().exitCode, 1);
    QTRY_VERIFY(runner.isNull());
    // One log line ends with the script's path and "exit 1", written when the runner ends.
    QCOMPARE(log.count(QRegularExpression(QStringLiteral("end .*bg\\.sh exit 1$"))), 1);
}

void TstProgramRunner::asynchronousBoundKills()
{
    const QString prog = script(QStringLiteral("/usr/ztsh/hang.sh"), "sleep 60");
    ProgramRunner runner(prog, {});
    // 300 ms against a 60 s sleep: the asynchronous path must apply the bound too, and must report
    // that the runner is no longer running once finished arrives.
    runner.setTimeout(300);
    QSignalSpy spy(&runner, &ProgramRunner::finished);
    runner.start();
    QVERIFY(spy.wait(20000));
    QCOMPARE(int(spy.at(0).at(0).value<ProgramResult>().outcome), int(ProgramResult::TimedOut));
    QVERIFY(!runner.isRunning());
}

QTEST_GUILESS_MAIN(TstProgramRunner)
#include "tst_programrunner.moc"
