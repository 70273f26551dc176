// The factory Wi-Fi test page: fields from the card at every show, the save and connect rules,
// a failed save, the ping through the stand-in's stub (answering, failing, hanging) without
// blocking the GUI thread, and no ping while not connected or while a keyboard is open.
#include "comm/CommKeyBoard.h"
#include "ctrl/ProgramRunner.h"
#include "sim/SimHugeicChip.h"
#include "sim/stubs/SimScriptStubs.h"
#include "support/FileWriteFailure.h"
#include "support/LogCapture.h"
#include "support/RequestPageHarness.h"
#include "support/SentFrames.h"
#include "support/TimeScale.h"
#include "support/VisibleToast.h"
#include "sys/CommCmdIds.h"
#include "sys/CommHander.h"
#include "sys/CommMsgRecords.h"
#include "systest/SysTestConfigFile.h"
#include "systest/WifiTestForm.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {
// Device path of the test card file; the harness resolves it under its root for writeFile,
// readFile and path.
const QString kCard = QLatin1String(kSysTestConfigPath);
const QString kPing = QLatin1String(SimHugeicChip::kPing);
// Card content written before every test. Refused and failed saves compare the file's bytes
// against it to show that nothing was written. The non-ASCII SSID makes reading it back a check of
// the UTF-8 handling.
const QByteArray kCardFile = "[WIFI_TEST]\nssid=工厂测试网\npwd=lab-secret-1\n";

// Indexes into valueLabels(). Row 0 shows the signal as a percentage, row 1 the Wi-Fi state text
// and row 2 the internet verdict.
enum Row { RowSignal = 0, RowState = 1, RowInternet = 2 };

// Returns each recorded ping call as its arguments joined by single spaces, in call order, for
// example "-c 1 probe.example.test". It is empty when no ping ran since init cleared the call log.
QStringList pingCalls()
{
    QStringList out;
    for (const SimScriptStubs::Call &c : SimScriptStubs::calls()) {
        if (c.script == kPing)
            out << c.arguments.join(QLatin1Char(' '));
    }
    return out;
}

// Applies a scene whose only set field is the ping behaviour. QVERIFY inside this void helper only
// returns from the helper, so the calling test carries on after a failure here.
void setPing(SimHugeicChip::Ping ping)
{
    SimHugeicChip::Scene scene;
    scene.ping = ping;
    QVERIFY(SimHugeicChip::apply(scene));
}
} // namespace

class TstWifiTestForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fieldsFromTheCardAtEveryShow();
    void saveAndConnectRules_data();
    void saveAndConnectRules();
    void failedSaveShowsTheFailure();
    void ping_data();
    void ping();
    void noPingWhileNotConnected();
    void keyboardsAndNoPingWhileOneIsOpen();
    void guiThreadRunsOnWhileThePingHangs();

private:
    void waitPing(int status);

    std::unique_ptr<RequestPageHarness> m_h;
    std::unique_ptr<WifiTestForm> m_page;
};

void TstWifiTestForm::initTestCase()
{
    m_h.reset(new RequestPageHarness(RequestPageHarness::deviceSettings(), 0));
    QVERIFY2(m_h->isValid(), qPrintable(m_h->error()));
    // Deployment defaults. ping_host is the host that ping() expects in the ping arguments. The
    // pwd here differs from the card's, so the password field is shown to come from the card.
    QVERIFY(m_h->root().writeFile(QStringLiteral("/usr/ztinfo/ui_defaults.ini"),
                                  "[SysTest]\npwd=deployed-secret\nping_host=probe.example.test\n"));
    // Seeds the simulated chip once for the run; each test then changes only the ping behaviour.
    QVERIFY(SimHugeicChip::seed());
}

void TstWifiTestForm::init()
{
    // The card is rewritten for every test because earlier tests save to it or delete it.
    QVERIFY(m_h->root().writeFile(kCard, kCardFile));
    setPing(SimHugeicChip::Ping::Ok);
    // Cleared after setPing so that pingCalls sees only the calls made by the current test.
    QVERIFY(SimScriptStubs::clearCalls());
    // With state 3 an update starts a ping; noPingWhileNotConnected shows that states 1 and 0 do
    // not. RSSI 64 appears as "64%".
    CommHander::getInstance()->m_wifiState = 3;
    CommHander::getInstance()->m_wifiRssi = 64;
    // The page is built after the singleton state is set, so its first show reads these values and
    // the fresh card.
    m_page.reset(new WifiTestForm);
    m_page->resize(900, 500);
    m_page->show();
    // Drops the frames sent while building and showing the page, so saveAndConnectRules counts
    // only frames from its own clicks.
    m_h->takeSent();
}

void TstWifiTestForm::cleanup()
{
    m_page.reset();
}

void TstWifiTestForm::waitPing(int status)
{
    // The spy must exist before waiting so it catches the asynchronous finish. Its first argument
    // is the ping status: 0 for an answer, -1 for silence or a timeout. The 10 s limit is scaled
    // by TimeScale.
    QSignalSpy done(m_page.get(), &WifiTestForm::pingFinished);
    QVERIFY(m_page->isPingRunning());
    QVERIFY(done.wait(int(TimeScale::ms(10000))));
    QCOMPARE(done.first().first().toInt(), status);
}

void TstWifiTestForm::fieldsFromTheCardAtEveryShow()
{
    QCOMPARE(m_page->ssidEdit()->text(), QStringLiteral("工厂测试网"));
    QCOMPARE(m_page->passwordEdit()->text(), QStringLiteral("lab-secret-1"));
    QCOMPARE(m_page->passwordEdit()->echoMode(), QLineEdit::Password);
    for (QLabel *value : m_page->valueLabels())
        QCOMPARE(value->text(), QStringLiteral("-"));
    // The refresh timer runs at 2500 ms only while the page is shown; hiding it stops the timer.
    QVERIFY(m_page->updateTimer()->isActive());
    QCOMPARE(m_page->updateTimer()->interval(), 2500);

    // Calls the refresh slot directly instead of waiting 2.5 s. The ping it starts is awaited by
    // waitPing(0), so it does not outlive the test.
    m_page->slotWifiInfoUpdate();
    QCOMPARE(m_page->valueLabels().at(RowSignal)->text(), QStringLiteral("64%"));
    QCOMPARE(m_page->valueLabels().at(RowState)->text(), CommHander::getInstance()->getWifiStatusText());
    waitPing(0);

    // Unsaved edits are dropped: the next show reads the card again; the values stay.
    m_page->ssidEdit()->setText(QStringLiteral("edited"));
    m_page->hide();
    QVERIFY(!m_page->updateTimer()->isActive());
    QVERIFY(m_h->root().writeFile(kCard, "[WIFI_TEST]\nssid=second\npwd=\n"));
    m_page->show();
    QCOMPARE(m_page->ssidEdit()->text(), QStringLiteral("second"));
    QCOMPARE(m_page->passwordEdit()->text(), QString());
    // The signal label keeps its value across a show, while the fields are read from the card
    // again, and an empty pwd gives an empty field.
    QCOMPARE(m_page->valueLabels().at(RowSignal)->text(), QStringLiteral("64%"));
}

void TstWifiTestForm::saveAndConnectRules_data()
{
    QTest::addColumn<QString>("ssid");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("refusal"); // empty: accepted
    // pskFlag is the expected byte 2 of the request: 1 with a password of 8 or more characters, 0
    // for an open network. The 7- and 8-character rows pin the length boundary.
    QTest::addColumn<int>("pskFlag");
    const QString noName = QStringLiteral("输入的WLAN名称不能为空！");
    const QString tooShort = QStringLiteral("输入的WLAN密码不能少于8个字符!");
    QTest::newRow("empty SSID") << QString() << QStringLiteral("12345678") << noName << 0;
    QTest::newRow("7-character password") << QStringLiteral("lab") << QStringLiteral("1234567") << tooShort << 0;
    QTest::newRow("1-character password") << QStringLiteral("lab") << QStringLiteral("x") << tooShort << 0;
    QTest::newRow("8-character password") << QStringLiteral("lab") << QStringLiteral("12345678") << QString() << 1;
    QTest::newRow("empty password: open network") << QStringLiteral("lab") << QString() << QString() << 0;
    QTest::newRow("Chinese SSID") << QStringLiteral("测试网络") << QStringLiteral("abcdefgh") << QString() << 1;
}

void TstWifiTestForm::saveAndConnectRules()
{
    QFETCH(QString, ssid);
    QFETCH(QString, password);
    QFETCH(QString, refusal);
    QFETCH(int, pskFlag);
    m_page->ssidEdit()->setText(ssid);
    m_page->passwordEdit()->setText(password);
    // Captures the log from before the clicks, so the last check proves the password never reaches
    // a log line.
    LogCapture log;

    m_page->saveButton()->click();
    QSettings card(m_h->root().path(kCard), QSettings::IniFormat);
    // Without the UTF-8 codec the non-ASCII SSID would not read back equal.
    card.setIniCodec("UTF-8");
    if (!refusal.isEmpty()) {
        QCOMPARE(visibleToastText(m_page.get()), refusal);
        QCOMPARE(m_h->root().readFile(kCard), kCardFile);
    } else {
        QCOMPARE(visibleToastText(m_page.get()), QStringLiteral("保存成功"));
        QCOMPARE(card.value(QStringLiteral("WIFI_TEST/ssid")).toString(), ssid);
        QCOMPARE(card.value(QStringLiteral("WIFI_TEST/pwd")).toString(), password);
    }

    // Connect repeats the save's checks: refused input sends no SET_WIFI_INFO_REQ and shows the
    // same refusal toast.
    m_page->connectButton()->click();
    const QList<STR_MSG_DATA> sent = m_h->takeSent();
    if (!refusal.isEmpty()) {
        QCOMPARE(countCmd(sent, SET_WIFI_INFO_REQ), 0);
        QCOMPARE(visibleToastText(m_page.get()), refusal);
    } else {
        QCOMPARE(countCmd(sent, SET_WIFI_INFO_REQ), 1);
        const STR_MSG_DATA &req = sent.last();
        QCOMPARE(req.cmd, quint32(SET_WIFI_INFO_REQ));
        // Payload layout checked here: bytes 0 and 1 are both 1, byte 2 is the PSK flag, and the
        // SSID is text starting at offset 3 in a 32-byte field.
        const PayloadView p = payloadView(req);
        QCOMPARE(int(p.u8(0)), 1);
        QCOMPARE(int(p.u8(1)), 1);
        QCOMPARE(int(p.u8(2)), pskFlag);
        QCOMPARE(p.text(3, 32), ssid);
        QCOMPARE(visibleToastText(m_page.get()), QStringLiteral("设置中..."));
    }
    if (!password.isEmpty())
        QCOMPARE(log.count(password), 0);
}

void TstWifiTestForm::failedSaveShowsTheFailure()
{
    m_page->ssidEdit()->setText(QStringLiteral("lab"));
    m_page->passwordEdit()->setText(QStringLiteral("12345678"));
    {
        // The failure is scoped so it covers only this save. It ends before the checks, which read
        // the card back unchanged.
        FileWriteFailure failure;
        QVERIFY(failure.isActive());
        m_page->slotSaveWifiInfo();
    }
    QCOMPARE(visibleToastText(m_page.get()), QStringLiteral("保存失败,请检查SD卡!"));
    QCOMPARE(m_h->root().readFile(kCard), kCardFile);

    // No card file at all: nothing is made in the empty mount point.
    QVERIFY(QFile::remove(m_h->root().path(kCard)));
    // With the card removed, the save must fail and must not create the file.
    m_page->slotSaveWifiInfo();
    QCOMPARE(visibleToastText(m_page.get()), QStringLiteral("保存失败,请检查SD卡!"));
    QVERIFY(!QFile::exists(m_h->root().path(kCard)));
}

void TstWifiTestForm::ping_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("boundMs");
    QTest::addColumn<int>("status");
    QTest::newRow("host answers") << int(SimHugeicChip::Ping::Ok) << 3000 << 0;
    QTest::newRow("host silent") << int(SimHugeicChip::Ping::Fail) << 3000 << -1;
    // The hang row uses a 400 ms bound, so the ping ends by timeout well within waitPing's 10 s
    // limit.
    QTest::newRow("ping hangs past its bound") << int(SimHugeicChip::Ping::Hang) << 400 << -1;
}

void TstWifiTestForm::ping()
{
    QFETCH(int, answer);
    QFETCH(int, boundMs);
    QFETCH(int, status);
    setPing(SimHugeicChip::Ping(answer));
    // The timeout is set before the update that starts the ping.
    m_page->setPingTimeout(boundMs);
    LogCapture log;
    m_page->slotWifiInfoUpdate();
    // One ping at a time: an update while it runs starts none.
    m_page->slotWifiInfoUpdate();
    // After two updates, pingCalls below holds exactly one call, which shows the second update
    // started nothing.
    waitPing(status);
    QLabel *internet = m_page->valueLabels().at(RowInternet);
    QCOMPARE(internet->text(), status == 0 ? QStringLiteral("正常") : QStringLiteral("异常"));
    QCOMPARE(internet->styleSheet(), status == 0 ? QStringLiteral("color:green") : QStringLiteral("color:red"));
    // The host of the deployment, the count as its own argument.
    QCOMPARE(pingCalls(), QStringList{QStringLiteral("-c 1 probe.example.test")});
    // A failed ping logs one getNetPingStatus line and a successful one logs none. In the Fail
    // case the ping's own "0 packets received" output appears in the log once.
    QCOMPARE(log.count(QStringLiteral("getNetPingStatus :")), status == 0 ? 0 : 1);
    if (answer == int(SimHugeicChip::Ping::Fail))
        QCOMPARE(log.count(QStringLiteral("0 packets received")), 1);
}

void TstWifiTestForm::noPingWhileNotConnected()
{
    // In state 1 the update marks the internet row red at once and starts no ping.
    CommHander::getInstance()->m_wifiState = 1;
    m_page->slotWifiInfoUpdate();
    QVERIFY(!m_page->isPingRunning());
    QCOMPARE(m_page->valueLabels().at(RowInternet)->text(), QStringLiteral("异常"));
    QCOMPARE(m_page->valueLabels().at(RowInternet)->styleSheet(), QStringLiteral("color:red"));

    // A verdict that arrives after the connection was lost does not overwrite the state.
    CommHander::getInstance()->m_wifiState = 3;
    m_page->slotWifiInfoUpdate();
    // The connection drops while the ping runs, so the successful verdict arriving afterwards must
    // leave the row reading "异常".
    CommHander::getInstance()->m_wifiState = 0;
    waitPing(0);
    QCOMPARE(m_page->valueLabels().at(RowInternet)->text(), QStringLiteral("异常"));
    QCOMPARE(pingCalls().size(), 1);
}

void TstWifiTestForm::keyboardsAndNoPingWhileOneIsOpen()
{
    struct Seen
    {
        bool password = false;
        bool flag = false;
        // Defaults to true, so a keyboard that never opened fails the !pingStarted check.
        bool pingStarted = true;
        QString seeded;
        QString signal;
    };
    // The checks after each call rely on mouseClick returning only after the keyboard has closed.
    // The 10 ms poll therefore runs inside the keyboard's event loop: it finds the keyboard as the
    // active modal widget, records what it sees, runs an update, then types and closes the
    // keyboard.
    const auto typeInto = [this](QLineEdit *edit, const QString &typed, int result, Seen *seen) {
        QTimer poll;
        poll.setInterval(10);
        connect(&poll, &QTimer::timeout, this, [&] {
            auto *kb = qobject_cast<CommKeyBoard *>(QApplication::activeModalWidget());
            if (!kb)
                return;
            poll.stop();
            seen->password = kb->passwordMode();
            seen->flag = m_page->isKeyboardOpen();
            seen->seeded = kb->text();
            // Changing the RSSI while the keyboard is open shows that labels keep refreshing even
            // though no ping starts.
            CommHander::getInstance()->m_wifiRssi = 33;
            m_page->slotWifiInfoUpdate();
            seen->pingStarted = m_page->isPingRunning();
            seen->signal = m_page->valueLabels().at(RowSignal)->text();
            kb->setText(typed);
            // kResultEnter keeps the typed text; kResultClose drops it, so the SSID field keeps
            // the card value.
            kb->done(result);
        });
        poll.start();
        QTest::mouseClick(edit, Qt::LeftButton);
    };

    Seen seen;
    typeInto(m_page->passwordEdit(), QStringLiteral("typed-pass"), CommKeyBoard::kResultEnter, &seen);
    QVERIFY(seen.password);
    QVERIFY(seen.flag);
    QCOMPARE(seen.seeded, QStringLiteral("lab-secret-1"));
    QVERIFY(!seen.pingStarted);
    QCOMPARE(seen.signal, QStringLiteral("33%")); // the other labels go on
    QCOMPARE(m_page->passwordEdit()->text(), QStringLiteral("typed-pass"));
    QVERIFY(!m_page->isKeyboardOpen());

    typeInto(m_page->ssidEdit(), QStringLiteral("dropped"), CommKeyBoard::kResultClose, &seen);
    QVERIFY(!seen.password);
    QCOMPARE(m_page->ssidEdit()->text(), QStringLiteral("工厂测试网"));
    QCOMPARE(pingCalls().size(), 0);
}

void TstWifiTestForm::guiThreadRunsOnWhileThePingHangs()
{
    setPing(SimHugeicChip::Ping::Hang);
    constexpr int kBoundMs = 1500;
    m_page->setPingTimeout(kBoundMs);
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 worst = 0;
    QTimer tick;
    tick.setInterval(20);
    // Records the largest gap between firings of a 20 ms timer, which is the longest stall of the
    // GUI thread.
    connect(&tick, &QTimer::timeout, this, [&] {
        const qint64 now = clock.elapsed();
        worst = qMax(worst, now - last);
        last = now;
    });
    clock.start();
    tick.start();
    m_page->slotWifiInfoUpdate();
    waitPing(-1);
    const qint64 total = clock.elapsed();
    qInfo("worst delay of a 20 ms GUI timer while the ping hung: %lld ms (ping ended after %lld ms)",
          worst, total);
    // Ended by its bound (coarse timers may fire a little early), and the GUI thread never
    // stood still for anything near it.
    QVERIFY(total >= kBoundMs * 9 / 10);
    QVERIFY2(worst < TimeScale::ms(kBoundMs / 2), qPrintable(QString::number(worst)));
}

// QTEST_MAIN creates the QApplication that the widgets and the modal keyboard need.
QTEST_MAIN(TstWifiTestForm)
#include "tst_wifitestform.moc"
