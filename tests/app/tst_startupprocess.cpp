// The built interface as a process, with this test playing the controller on the queues: the
// start-up requests leave in their order, the window is shown only once the controller has
// answered, and the update modes never start the link.
#include "support/TestProgram.h"
#include "support/TestRoot.h"
#include "sys/CommCmdIds.h"
#include "sys/CommMsgHander.h"
#include "sys/PayloadView.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <cstring>

namespace {
// Interface log markers: kWait when it starts waiting for the controller's answer, kShow when the
// window is shown.
const char kShow[] = "----------- show ------------";
const char kWait[] = "----------- waitStartupResp ------------";

// The interface's log, collected as it comes.
class UiProcess
{
public:
    // Output and error are merged, so one readAll returns every log line in the order written.
    explicit UiProcess(const QStringList &args = {})
    {
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        TestProgram::start(m_process, TestProgram::path(QStringLiteral("indoorui")), args);
    }
    // Terminates the interface and kills it if it has not exited within five seconds, so no
    // process outlives the test.
    ~UiProcess()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    // readAll consumes what it returns, so new text is appended to m_log and each call answers
    // with the whole log so far.
    QString log()
    {
        m_log += QString::fromLocal8Bit(m_process.readAll());
        return m_log;
    }
    bool has(const char *text) { return log().contains(QLatin1String(text)); }
    QProcess &process() { return m_process; }

private:
    QProcess m_process;
    QString m_log;
};

// Returns the first 32-bit value of each SET_UI_STATE_REQ payload in arrival order, or -1 where
// the payload is shorter than four bytes; other commands are skipped.
QList<qint32> uiStates(const QSignalSpy &spy)
{
    QList<qint32> states;
    for (const QList<QVariant> &args : spy) {
        if (args.at(0).toUInt() != SET_UI_STATE_REQ)
            continue;
        const PayloadView p(args.at(1).toByteArray());
        states << (p.has(0, 4) ? p.i32(0) : -1);
    }
    return states;
}

// Claims the queue and shared-memory keys the interface uses, then seeds demo data through the
// controller simulator, which must exit with 0 within ten seconds.
bool prepareRoot(TestRoot &root)
{
    if (!root.claimIpcKeys(QStringLiteral("/tmp/ui_cmd"), {14, 15})
        || !root.claimIpcKeys(QStringLiteral("/tmp/ini_shmtx"), {15}))
        return false;
    QProcess seed;
    TestProgram::start(seed, TestProgram::path(QStringLiteral("controller-sim")), {QStringLiteral("--seed-demo")});
    return seed.waitForFinished(10000) && seed.exitCode() == 0;
}
} // namespace

class TstStartupProcess : public QObject
{
    Q_OBJECT
private slots:
    void windowShownOnlyAfterTheAnswer();
    void updateModesStartNoLink_data();
    void updateModesStartNoLink();
};

void TstStartupProcess::windowShownOnlyAfterTheAnswer()
{
    TestRoot root;
    QVERIFY(prepareRoot(root));
    // The controller's end of the queues.
    CommMsgHander controller(nullptr, 15, 14);
    QSignalSpy spy(&controller, &CommMsgHander::sigRecvMsg);
    controller.startThreads();

    UiProcess ui;
    QVERIFY(ui.process().waitForStarted(10000));
    QTRY_VERIFY_WITH_TIMEOUT(uiStates(spy).size() >= 3, 20000);
    // The interface must first send exactly the states 0, 0, 1 and then reach the wait for the
    // answer.
    QCOMPARE(uiStates(spy), QList<qint32>({0, 0, 1}));
    QTRY_VERIFY_WITH_TIMEOUT(ui.has(kWait), 10000);

    // No answer yet: the window stays hidden, heartbeats or not.
    QTest::qWait(500);
    QVERIFY2(!ui.has(kShow), qPrintable(ui.log()));

    const qint32 payload[2] = {1, 0};
    // Answers the state request; only after this may the window be shown.
    controller.sendMsg(SET_UI_STATE_RESP, payload, 5);
    QTRY_VERIFY_WITH_TIMEOUT(ui.has(kShow), 10000);

    const QString log = ui.log();
    const int mainAt = log.indexOf(QLatin1String("<Qt,Main>:main.cpp"));
    const int initAt = log.indexOf(QLatin1String("----------- all init ------------"));
    const int waitAt = log.indexOf(QLatin1String(kWait));
    const int showAt = log.indexOf(QLatin1String(kShow));
    QVERIFY2(log.indexOf(QLatin1String("******************** main ********************")) > mainAt,
             qPrintable(log));
    // Main's log lines must come before the end of initialisation, which comes before the wait,
    // which comes before the single show.
    QVERIFY(mainAt >= 0 && mainAt < initAt && initAt < waitAt && waitAt < showAt);
    QCOMPARE(log.count(QLatin1String(kShow)), 1);
    QVERIFY(log.contains(QLatin1String("screen resolution open err!"))); // no profile file: 0
    QVERIFY(log.contains(QLatin1String("read qss success")));
    QVERIFY(log.contains(QLatin1String("Version: TQ01")));
    controller.stopThreads();
}

void TstStartupProcess::updateModesStartNoLink_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("line");
    QTest::newRow("app image") << QStringList{"-ztupdate"} << "app update!!!!";
    // Same precedence as the option scan: the UI update, given first, wins over the app update.
    QTest::newRow("ui image wins over app image") << QStringList{"-ztuiupdate", "-ztupdate"} << "ui update!!!!";
    QTest::newRow("update error") << QStringList{"-x", "-zt_updateerr_ui_md5"} << "-zt_updateerr_ui_md5";
}

void TstStartupProcess::updateModesStartNoLink()
{
    QFETCH(QStringList, args);
    QFETCH(QString, line);

    TestRoot root;
    QVERIFY(prepareRoot(root));
    CommMsgHander controller(nullptr, 15, 14);
    QSignalSpy spy(&controller, &CommMsgHander::sigRecvMsg);
    controller.startThreads();

    UiProcess ui(args);
    // The set-up's last line; the heartbeat timer is stopped right after it.
    QTRY_VERIFY_WITH_TIMEOUT(ui.has("read qss success"), 20000);
    QVERIFY2(ui.log().contains(QStringLiteral("<Qt,Main>:main.cpp")), qPrintable(ui.log()));
    // Each mode logs its own line; for the update error that line is the option it matched.
    QVERIFY(ui.log().contains(line));
    QVERIFY(ui.log().contains(QLatin1String("read qss success")));
    // Past a heartbeat period: nothing ever reaches the controller.
    QTest::qWait(2300);
    QCOMPARE(spy.count(), 0);
    QVERIFY(!ui.has(kWait));
    QVERIFY(!ui.has(kShow));
    controller.stopThreads();
}

QTEST_MAIN(TstStartupProcess)
#include "tst_startupprocess.moc"
