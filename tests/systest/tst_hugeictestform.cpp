// The factory Wi-Fi chip page: the tick rotation of its six rows (across a hide and a show),
// row 1 from the station-list command through the stand-in's stub, the driver files, the
// thresholds of the signal rows, and the code switch button.
#include "sim/SimHugeicChip.h"
#include "sim/stubs/SimScriptStubs.h"
#include "support/RequestPageHarness.h"
#include "support/SentFrames.h"
#include "support/LogCapture.h"
#include "support/TimeScale.h"
#include "sys/CommCmdIds.h"
#include "sys/CommHander.h"
#include "systest/HugeicTestForm.h"
#include "systest/SysTestConfigFile.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {
// The config file the page reads its code style and codes from. It is rewritten before every test.
const QString kCard = QLatin1String(kSysTestConfigPath);
const QString kIwpriv = QLatin1String(SimHugeicChip::kStationCommand);
// Exact styleSheet strings the value labels are compared against.
const QString kRed = QStringLiteral("color:red");
const QString kBlack = QStringLiteral("color:black");

// Indices into valueLabels(). "Row 1" in the test names is RxSignal at index 0, so the refresh
// table below numbers rows from 1.
enum Row { RxSignal = 0, ConnState, TxRate, StaCount, Firmware, TxSignal };

QString proc(const char *name)
{
    return QStringLiteral("/proc/hgic/") + QLatin1String(name);
}

// Unlike the driver test's helper, each line ends in "\r\n", so rows can concatenate lines
// directly after the count.
QByteArray stationLine(int aid, int rssi)
{
    return QStringLiteral("aid:%1, 48:3f:da:10:00:%2, ps:1, rssi:%3, evm:-30\r\n")
        .arg(aid)
        .arg(aid, 2, 16, QLatin1Char('0'))
        .arg(rssi)
        .toLatin1();
}
} // namespace

class TstHugeicTestForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void tickRotation();
    void rotationGoesOnAcrossHideAndShow();
    void stationQuery_data();
    void stationQuery();
    void driverFiles_data();
    void driverFiles();
    void deviceSignalThresholds_data();
    void deviceSignalThresholds();
    void codeSwitchButton_data();
    void codeSwitchButton();
    void emptyCodeIsNotSent();
    void languageChangeShowsTheStartText();

private:
    QLabel *value(int row) const { return m_page->valueLabels().at(row); }
    // Ticks (letting each station query end) until the next tick is one that `next` accepts.
    void tickUntil(const std::function<bool(int)> &next);
    void finishQuery();
    // Ticks that are not about row 1 run quicker without a command to start.
    void withoutStationCommand() { QFile::remove(m_h->root().path(kIwpriv)); }

    // The harness lives for the whole test case; the page is rebuilt in init() for every test.
    std::unique_ptr<RequestPageHarness> m_h;
    std::unique_ptr<HugeicTestForm> m_page;
};

void TstHugeicTestForm::initTestCase()
{
    m_h.reset(new RequestPageHarness(RequestPageHarness::deviceSettings(), 0));
    QVERIFY2(m_h->isValid(), qPrintable(m_h->error()));
    // Deployed defaults the page may fall back on when the card lacks a code. codeSwitchButton
    // expects deployed_TEST from here, and emptyCodeIsNotSent checks that "deployed_" never
    // appears in the log.
    QVERIFY(m_h->root().writeFile(QStringLiteral("/usr/ztinfo/ui_defaults.ini"),
                                  "[SysTest]\nhg_k218_code=deployed_K218\nhg_test_code=deployed_TEST\n"));
}

void TstHugeicTestForm::init()
{
    // Each test starts from freshly seeded chip files, a stub that exits 0 without delay, card
    // style 0 and zeroed access-point figures for device 0.
    QVERIFY(SimHugeicChip::seed());
    QVERIFY(SimScriptStubs::setOutcome(kIwpriv, 0, 0));
    QVERIFY(m_h->root().writeFile(kCard, "[HUGEIC_TEST]\nhg_test_style=0\n"));
    CommHander::getInstance()->setDevApInfo(0, 0, 0);
    m_page.reset(new HugeicTestForm);
    // Showing the page starts its timer and ticks once, so the timer is stopped, any query from
    // that tick is awaited, and the frames sent so far are dropped. This way each test sees only
    // its own frames.
    m_page->show();
    // The tests drive the ticks themselves.
    QVERIFY(m_page->tickTimer()->isActive());
    m_page->tickTimer()->stop();
    finishQuery();
    m_h->takeSent();
}

void TstHugeicTestForm::cleanup()
{
    m_page.reset();
}

void TstHugeicTestForm::finishQuery()
{
    // Returns at once when no query runs; otherwise it waits for stationQueryFinished with a
    // scaled bound, so a hung query fails the test.
    if (!m_page->isStationQueryRunning())
        return;
    QSignalSpy done(m_page.get(), &HugeicTestForm::stationQueryFinished);
    QVERIFY(done.wait(int(TimeScale::ms(10000))));
}

void TstHugeicTestForm::tickUntil(const std::function<bool(int)> &next)
{
    // tickCount() is shared by every instance, so tickCount() + 1 is the number the next
    // timeUpdate() will use. Each predicate used here matches within 30 ticks, so the bound of 60
    // always suffices.
    for (int i = 0; i < 60 && !next(HugeicTestForm::tickCount() + 1); ++i) {
        m_page->timeUpdate();
        finishQuery();
    }
    QVERIFY(next(HugeicTestForm::tickCount() + 1));
}

void TstHugeicTestForm::tickRotation()
{
    // One tick a second.
    QCOMPARE(m_page->tickTimer()->interval(), 1000);
    withoutStationCommand();
    // The rows each tick of a 30-tick round refreshes ("q": a station query for row 1 started,
    // "r": device 0's access-point figures asked for), from the chip's refresh rules.
    const char *const expected[31] = {
        nullptr, "",     "q3",  "246", "q3",  "5r",  "q3",  "",    "q3",  "246", "q3",
        "",      "q3",   "",    "q3",  "246", "q3",  "",    "q3",  "",    "q3",  "246",
        "q3",    "",     "q3",  "5r",  "q3",  "246", "q3",  "",    "q3"};
    // Aligns the round so that loop index i is the tick's number modulo 30. Entry 0 is never read.
    tickUntil([](int n) { return n % 30 == 1; });
    m_h->takeSent();
    for (int i = 1; i <= 30; ++i) {
        // Every label is set to "?" so that any label changed by this tick marks its row as
        // refreshed. Reading the table: even ticks refresh row 3, odd multiples of 3 refresh rows
        // 2, 4 and 6, and ticks 5 and 25 refresh row 5 and ask for AP figures. Tick 15 is odd and
        // a multiple of 3, so it refreshes rows 2, 4 and 6, not the firmware row.
        for (QLabel *label : m_page->valueLabels())
            label->setText(QStringLiteral("?"));
        m_page->timeUpdate();
        QString seen;
        if (m_page->isStationQueryRunning())
            seen += QLatin1Char('q');
        for (int row = 0; row < 6; ++row) {
            if (value(row)->text() != QLatin1String("?"))
                seen += QString::number(row + 1);
        }
        // 'r' is added when the tick sent at least one GET_DEV_AP_INFO frame.
        if (countCmd(m_h->takeSent(), GET_DEV_AP_INFO) > 0)
            seen += QLatin1Char('r');
        QVERIFY2(seen == QLatin1String(expected[i]),
                 qPrintable(QStringLiteral("tick %1: %2").arg(i).arg(seen)));
        // Letting the query end keeps it from blocking the next even tick's query.
        finishQuery();
    }
}

void TstHugeicTestForm::rotationGoesOnAcrossHideAndShow()
{
    withoutStationCommand();
    m_page->hide();
    // Hiding stops the timer, but a direct timeUpdate() still advances the shared counter (before
    // + 1).
    QVERIFY(!m_page->tickTimer()->isActive());
    const int before = HugeicTestForm::tickCount();
    m_page->timeUpdate();
    finishQuery();
    // A show ticks at once, going on from the last tick, and starts the timer again.
    m_page->show();
    // The extra tick on show makes before + 2.
    QCOMPARE(HugeicTestForm::tickCount(), before + 2);
    QVERIFY(m_page->tickTimer()->isActive());
    m_page->tickTimer()->stop();
    finishQuery();
    // Another page's instance counts on the same counter.
    HugeicTestForm other;
    other.timeUpdate();
    // A second instance's tick advances the same static count.
    QCOMPARE(HugeicTestForm::tickCount(), before + 3);
}

void TstHugeicTestForm::stationQuery_data()
{
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<int>("delaySeconds"); // the stub's wait after printing
    QTest::addColumn<bool>("installed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("style");
    // Suffix appended to a poor reading in row 1.
    const QString poor = QStringLiteral("(信号差)");
    QTest::newRow("-60") << "1\r\n" + stationLine(1, -60) << 0 << true << "-60" << kBlack;
    // -78 still shows black, while -90 and -127 carry the poor suffix in red, and -128 shows the
    // failure text instead of a number.
    QTest::newRow("-78 is not yet poor") << "1\r\n" + stationLine(1, -78) << 0 << true << "-78" << kBlack;
    QTest::newRow("-90 poor") << "1\r\n" + stationLine(1, -90) << 0 << true << "-90" + poor << kRed;
    QTest::newRow("-127 poor") << "1\r\n" + stationLine(1, -127) << 0 << true << "-127" + poor << kRed;
    QTest::newRow("-128 failed") << "1\r\n" + stationLine(1, -128) << 0 << true << "获取失败" << kRed;
    QTest::newRow("malformed line skipped, the next is station 0")
        << "2\r\naid:1, 48:3f, ps:0, rssi:-40, evm:-30\r\n" + stationLine(2, -55) << 0 << true << "-55" << kBlack;
    QTest::newRow("count 0 with lines") << "0\r\n" + stationLine(1, -60) << 0 << true << "获取失败" << kRed;
    QTest::newRow("missing command") << QByteArray() << 0 << false << "获取失败" << kRed;
    // The stub sleeps 30 s after printing; the page uses the printed line without waiting for the
    // exit. The elapsed-time check below allows a scaled 3000 ms.
    QTest::newRow("still running at 1000 ms: what it printed counts")
        << "1\r\n" + stationLine(1, -66) << 30 << true << "-66" << kBlack;
    // 200000 bytes with no line end yield no station, so the row shows the failure text.
    QTest::newRow("huge garbage output") << QByteArray(200000, 'z') << 0 << true << "获取失败" << kRed;
}

void TstHugeicTestForm::stationQuery()
{
    QFETCH(QByteArray, output);
    QFETCH(int, delaySeconds);
    QFETCH(bool, installed);
    QFETCH(QString, text);
    QFETCH(QString, style);
    if (installed) {
        QVERIFY(SimScriptStubs::setOutput(kIwpriv, output));
        QVERIFY(SimScriptStubs::setOutcome(kIwpriv, 0, delaySeconds));
    } else {
        QVERIFY(QFile::remove(m_h->root().path(kIwpriv)));
    }
    QVERIFY(SimScriptStubs::clearCalls());
    // Station queries start on even ticks.
    tickUntil([](int n) { return n % 2 == 0; });
    QElapsedTimer clock;
    clock.start();
    m_page->timeUpdate();
    // With the command removed, a query may already be over by now.
    QVERIFY(m_page->isStationQueryRunning() || !installed);
    // A second even tick while it runs does not start another.
    m_page->timeUpdate();
    // The tick before this one is odd; this one is the even tick, and the single recorded call
    // below shows it started no second query.
    m_page->timeUpdate();
    QSignalSpy done(m_page.get(), &HugeicTestForm::stationQueryFinished);
    QVERIFY(done.wait(int(TimeScale::ms(10000))));
    QCOMPARE(value(RxSignal)->text(), text);
    QCOMPARE(value(RxSignal)->styleSheet(), style);
    if (delaySeconds > 0)
        QVERIFY2(clock.elapsed() < TimeScale::ms(3000), qPrintable(QString::number(clock.elapsed())));
    if (installed) {
        const QList<SimScriptStubs::Call> calls = SimScriptStubs::calls();
        QCOMPARE(calls.size(), 1);
        // The command is run once, with exactly these three arguments.
        QCOMPARE(calls.first().arguments, (QStringList{QStringLiteral("hg0"), QStringLiteral("get"),
                                                        QStringLiteral("sta_list")}));
    }
}

void TstHugeicTestForm::driverFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content"); // null: missing
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("style");
    QTest::newRow("state Disconnect and a line feed") << proc("conn_state") << QByteArray("Disconnect\n") << int(ConnState) << "Disconnect" << kRed;
    QTest::newRow("state Connected") << proc("conn_state") << QByteArray("Connected\n") << int(ConnState) << "Connected" << kBlack;
    QTest::newRow("state missing") << proc("conn_state") << QByteArray() << int(ConnState) << "获取失败" << kRed;
    // The markup is shown as literal text, which the PlainText check below confirms.
    QTest::newRow("state as markup, shown as text") << proc("conn_state") << QByteArray("<b>x</b>") << int(ConnState) << "<b>x</b>" << kBlack;
    QTest::newRow("3 stations") << proc("sta_count") << QByteArray("3\n") << int(StaCount) << "3" << kBlack;
    QTest::newRow("station count missing") << proc("sta_count") << QByteArray() << int(StaCount) << "获取失败" << kRed;
    // Leading blanks and the unit are dropped: "  72 Mbps" shows 72.
    QTest::newRow("rate") << proc("tx_bitrate") << QByteArray("  72 Mbps\n") << int(TxRate) << "72" << kBlack;
    // Text that does not start with a number shows 0 in black rather than the failure text.
    QTest::newRow("rate not a number") << proc("tx_bitrate") << QByteArray("n/a\n") << int(TxRate) << "0" << kBlack;
    QTest::newRow("rate missing") << proc("tx_bitrate") << QByteArray() << int(TxRate) << "获取失败" << kRed;
    // Only the first 50 of 60 bytes are read, so 50 sevens appear.
    QTest::newRow("firmware 60 bytes without a zero: its first 50")
        << proc("fw_ver") << QByteArray(60, '7') << int(Firmware) << QString(50, QLatin1Char('7')) << kBlack;
    QTest::newRow("firmware missing") << proc("fw_ver") << QByteArray() << int(Firmware) << "获取失败" << kRed;
}

void TstHugeicTestForm::driverFiles()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(int, row);
    QFETCH(QString, text);
    QFETCH(QString, style);
    withoutStationCommand();
    if (content.isNull())
        QVERIFY(QFile::remove(m_h->root().path(file)));
    else
        QVERIFY(m_h->root().writeFile(file, content));
    // The predicates follow the refresh table: rate on even ticks; state and count on odd
    // multiples of 3; firmware on odd ticks that are multiples of 5 but not of 3.
    const std::function<bool(int)> ticks[] = {
        [](int n) { return n % 2 == 0; },                            // rate
        [](int n) { return n % 2 == 1 && n % 3 == 0; },              // state, count
        [](int n) { return n % 2 == 1 && n % 3 != 0 && n % 5 == 0; } // firmware
    };
    const int which = row == TxRate ? 0 : row == Firmware ? 2 : 1;
    tickUntil(ticks[which]);
    // Started just before the tick, so the single open-failure message counted below comes from
    // this tick only.
    LogCapture log;
    m_page->timeUpdate();
    finishQuery();
    QCOMPARE(value(row)->text(), text);
    QCOMPARE(value(row)->styleSheet(), style);
    QCOMPARE(value(row)->textFormat(), Qt::PlainText);
    if (content.isNull())
        QCOMPARE(log.count(QStringLiteral("Failed to open %1!").arg(file)), 1);
}

void TstHugeicTestForm::deviceSignalThresholds_data()
{
    QTest::addColumn<int>("rssi");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("style");
    QTest::newRow("-78") << -78 << "-78" << kBlack;
    QTest::newRow("-79 poor") << -79 << QStringLiteral("-79(信号差)") << kRed;
    // 0 means no figure: the row shows "-" and keeps the red left by the -90 step.
    QTest::newRow("0: no figure, style kept") << 0 << "-" << kRed;
}

void TstHugeicTestForm::deviceSignalThresholds()
{
    QFETCH(int, rssi);
    QFETCH(QString, text);
    QFETCH(QString, style);
    withoutStationCommand();
    const auto stateTick = [](int n) { return n % 2 == 1 && n % 3 == 0; };
    // A poor value first, so that the row's style is red before the value under test.
    CommHander::getInstance()->setDevApInfo(0, -20, -90);
    // Row 6 is refreshed on the same odd multiples of 3 as the state row.
    tickUntil(stateTick);
    m_page->timeUpdate();
    QCOMPARE(value(TxSignal)->styleSheet(), kRed);
    CommHander::getInstance()->setDevApInfo(0, -20, rssi);
    tickUntil(stateTick);
    m_page->timeUpdate();
    QCOMPARE(value(TxSignal)->text(), text);
    QCOMPARE(value(TxSignal)->styleSheet(), style);
}

void TstHugeicTestForm::codeSwitchButton_data()
{
    QTest::addColumn<QByteArray>("card");
    QTest::addColumn<QString>("buttonText");
    QTest::addColumn<int>("sentStyle");
    QTest::addColumn<QByteArray>("sentCode");
    // With style 0 the button shows the start text, and a click asks for style 1 with the card's
    // own hg_k218_code.
    QTest::newRow("test code in force: asks for the unit's own")
        << QByteArray("[HUGEIC_TEST]\nhg_test_style=0\nhg_k218_code=card_K218\n") << "开启自动呼叫" << 1
        << QByteArray("card_K218");
    // With style 1 and no hg_test_code on the card, the request carries style 0 and deployed_TEST
    // from the defaults file.
    QTest::newRow("own code in force: asks for the test code")
        << QByteArray("[HUGEIC_TEST]\nhg_test_style=1\n") << "关闭自动呼叫" << 0 << QByteArray("deployed_TEST");
}

void TstHugeicTestForm::codeSwitchButton()
{
    QFETCH(QByteArray, card);
    QFETCH(QString, buttonText);
    QFETCH(int, sentStyle);
    QFETCH(QByteArray, sentCode);
    QVERIFY(m_h->root().writeFile(kCard, card));
    // Hiding and showing makes the page read the rewritten card.
    m_page->hide();
    m_page->show();
    finishQuery();
    QCOMPARE(m_page->codeButton()->text(), buttonText);
    QCOMPARE(m_page->codeButton()->minimumWidth(), 140);
    m_h->takeSent();
    const int style = m_page->hgTestStyle();
    m_page->codeButton()->click();
    const QList<STR_MSG_DATA> sent = m_h->takeSent();
    QCOMPARE(countCmd(sent, CHANGE_HG_PUBLIC_CODE_REQ), 1);
    // The frame's data holds the style in byte 0, then the zero-terminated code from byte 1.
    QCOMPARE(int(sent.last().data[0]), sentStyle);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(sent.last().data) + 1), sentCode);
    // Only the controller's confirmation changes the style and the text.
    QCOMPARE(m_page->hgTestStyle(), style);
    QCOMPARE(m_page->codeButton()->text(), buttonText);
    QVERIFY(m_page->codeButton()->isEnabled());
    // Plays the controller's confirmation: the text follows the new style.
    m_page->setHgTestStyle(sentStyle);
    QCOMPARE(m_page->codeButton()->text(),
             sentStyle ? QStringLiteral("关闭自动呼叫") : QStringLiteral("开启自动呼叫"));
}

void TstHugeicTestForm::emptyCodeIsNotSent()
{
    // An empty hg_k218_code on the card must not fall back to the deployed value. Instead the
    // click sends nothing and logs the empty code once.
    QVERIFY(m_h->root().writeFile(kCard, "[HUGEIC_TEST]\nhg_test_style=0\nhg_k218_code=\n"));
    m_page->hide();
    m_page->show();
    finishQuery();
    m_h->takeSent();
    LogCapture log;
    m_page->codeButton()->click();
    QCOMPARE(countCmd(m_h->takeSent(), CHANGE_HG_PUBLIC_CODE_REQ), 0);
    QCOMPARE(log.count(QStringLiteral("hg_k218_code is empty")), 1);
    QCOMPARE(log.count(QStringLiteral("deployed_")), 0);
}

void TstHugeicTestForm::languageChangeShowsTheStartText()
{
    m_page->setHgTestStyle(1);
    // Retranslating puts back the start text although the style stays 1, until the next show reads
    // the card again.
    m_page->retranslateUi();
    QCOMPARE(m_page->codeButton()->text(), QStringLiteral("开启自动呼叫"));
    QCOMPARE(m_page->hgTestStyle(), 1);
    m_page->hide();
    QVERIFY(m_h->root().writeFile(kCard, "[HUGEIC_TEST]\nhg_test_style=1\n"));
    // The rewritten card with style 1 is read on show and restores the stop text.
    m_page->show();
    finishQuery();
    QCOMPARE(m_page->codeButton()->text(), QStringLiteral("关闭自动呼叫"));
}

QTEST_MAIN(TstHugeicTestForm)
#include "tst_hugeictestform.moc"
