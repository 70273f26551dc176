// The factory test's entry end to end: the running shell with its SD-card checks on the real
// link threads and queues, the stand-in controller in its own process. The stand-in's card
// ("card systest", then "sd in") prompts; Cancel sends nothing, OK shows the menu pinned under
// the status bar and the stand-in receives the chip-code request with style 0 and the
// deployment's test code, and answers it. The SD-card test page follows the stand-in's card
// while the menu is shown, without a second prompt; after leaving, the next insertion shows the
// same menu and switches the chip again.
//
// The code is a credential: the stand-in's log names its length and which of the deployment's
// codes it is, never the code, and the test checks it never appears there.
#include "MApplication.h"
#include "SdCardChecks.h"
#include "sim/SimDemoSeeder.h"
#include "support/BoxAnswerer.h"
#include "support/HomeShell.h"
#include "support/SimProcess.h"
#include "support/TimeScale.h"
#include "support/VisibleToast.h"
#include "sys/CommHander.h"
#include "sys/CommMsgHander.h"
#include "sys/DeploymentSettings.h"
#include "sys/GlobalStackedWidget.h"
#include "sys/MainStatusBar.h"
#include "systest/SdDetectTestForm.h"
#include "systest/SysTestConfigFile.h"
#include "systest/SysTestMainForm.h"
#include "systest/checkSysTestConfig.h"

#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {
// Waits on the stand-in's log (SimProcess stretches them itself) and on the interface.
constexpr int kWaitMs = SimProcess::kWaitMs;
int uiWaitMs()
{
    return int(TimeScale::ms(kWaitMs));
}
const QString kPrompt = QStringLiteral("检测到sd卡里有系统测试配置文件，是否跳转到系统测试界面？\n");
const QString kCodeRequest = QStringLiteral("<- CHANGE_HG_PUBLIC_CODE_REQ");

} // namespace

class TstSysTestEntrySim : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cancelSendsNoCodeRequest();
    void okShowsThePinnedMenuAndSwitchesTheChip();
    void sdPageFollowsTheCardWithoutASecondPrompt();
    void laterInsertionShowsTheSameMenu();

private:
    // The stand-in's card goes in (with "sysTest.ini" when `systest`), once the last one is
    // out; true once the interface has seen it.
    bool insertCard(bool systest);
    bool removeCard();
    // The stand-in's log since the last clear holds one code request, with style 0 and the
    // deployment's test code; the menu's toast reports the switch.
    void checkChipSwitched(SysTestMainForm *menu);

    std::unique_ptr<HomeShell> m_shell;
    SimProcess *m_sim = nullptr;
    QString m_testCode;
};

void TstSysTestEntrySim::initTestCase()
{
    HomeShell::Options options;
    options.settings = HomeShell::settings("QR", 0, 30);
    // The deployment file the stand-in's demo root carries.
    options.files.insert(QLatin1String(SimDemoSeeder::kDeploymentPath), SimDemoSeeder::deploymentIni());
    m_shell.reset(new HomeShell(options));
    QVERIFY2(m_shell->isValid(), qPrintable(m_shell->error()));
    SdCardChecks::install(MainStatusBar::getInstance());
    m_testCode = DeploymentSettings::group(QStringLiteral("SysTest")).value(QStringLiteral("hg_test_code"));
    QVERIFY(!m_testCode.isEmpty());

    m_sim = new SimProcess(this);
    QVERIFY2(m_sim->start(), qPrintable(m_sim->error()));
    CommMsgHander::getInstance()->startThreads();
    QVERIFY(removeCard());
}

void TstSysTestEntrySim::cleanupTestCase()
{
    if (m_sim)
        m_sim->stop();
    CommMsgHander::getInstance()->stopThreads();
}

bool TstSysTestEntrySim::insertCard(bool systest)
{
    if (systest && !m_sim->type("card systest", QStringLiteral("card: staged")))
        return false;
    QSignalSpy seen(CommHander::getInstance(), &CommHander::sdCardChange);
    GlobalStackedWidget::getInstance()->resetSwitchEnable();
    return m_sim->type("sd in", QStringLiteral("GET_SD_INFO_RESP"))
           && QTest::qWaitFor([&seen] { return !seen.isEmpty() && seen.last().at(0).toBool(); }, uiWaitMs());
}

bool TstSysTestEntrySim::removeCard()
{
    QSignalSpy seen(CommHander::getInstance(), &CommHander::sdCardChange);
    return m_sim->type("sd out", QStringLiteral("GET_SD_INFO_RESP"))
           && QTest::qWaitFor([&seen] { return !seen.isEmpty() && !seen.last().at(0).toBool(); }, uiWaitMs());
}

void TstSysTestEntrySim::checkChipSwitched(SysTestMainForm *menu)
{
    QVERIFY(m_sim->waitFor(QStringLiteral("chip code: "), kWaitMs));
    QCOMPARE(m_sim->count(kCodeRequest), 1);
    QVERIFY2(m_sim->output().contains(QStringLiteral("style 0 code <%1 bytes>").arg(m_testCode.toUtf8().size())),
             qPrintable(m_sim->output()));
    QVERIFY(m_sim->output().contains(QLatin1String("chip code: the deployment's hg_test_code")));
    // The stand-in's answer comes back to the menu.
    QTRY_COMPARE_WITH_TIMEOUT(visibleToastText(menu), QStringLiteral("切换泰芯公码成功"), uiWaitMs());
    QVERIFY(m_sim->output().contains(QLatin1String("-> CHANGE_HG_PUBLIC_CODE_RESP")));
    QVERIFY(!m_sim->output().contains(m_testCode));
}

void TstSysTestEntrySim::cancelSendsNoCodeRequest()
{
    QWidget *top = GlobalStackedWidget::getInstance()->currentWidget();
    BoxAnswerer answerer(false);
    QVERIFY(insertCard(true));
    QTRY_COMPARE_WITH_TIMEOUT(answerer.count(), 1, uiWaitMs());
    QCOMPARE(answerer.titles().first(), QStringLiteral("温馨提示"));
    QCOMPARE(answerer.texts().first(), kPrompt);
    QCOMPARE(GlobalStackedWidget::getInstance()->currentWidget(), top);
    QVERIFY(!gSysTestMainForm);
    // A request sent afterwards: the stand-in logs requests in the order they left.
    CommHander::getInstance()->getSdInfoReq();
    QVERIFY(m_sim->waitFor(QStringLiteral("<- GET_SD_INFO_REQ"), kWaitMs));
    QCOMPARE(m_sim->count(kCodeRequest), 0);
    QVERIFY(removeCard());
}

void TstSysTestEntrySim::okShowsThePinnedMenuAndSwitchesTheChip()
{
    GlobalStackedWidget *stack = GlobalStackedWidget::getInstance();
    BoxAnswerer answerer(true);
    QVERIFY(insertCard(true));
    QTRY_VERIFY_WITH_TIMEOUT(gSysTestMainForm && stack->currentWidget() == gSysTestMainForm, uiWaitMs());
    QCOMPARE(answerer.texts(), QStringList{kPrompt});
    SysTestMainForm *menu = gSysTestMainForm;
    QVERIFY(menu->isShownFlag());
    QCOMPARE(menu->parentWidget(), static_cast<QWidget *>(stack));
    QVERIFY(stack->geometry().top() >= MainStatusBar::getInstance()->geometry().bottom());
    // Pinned: a touch that would restart the idle return starts nothing.
    QVERIFY(stack->isKept());
    GlobalStackedWidget::startIdleTimer(10);
    QVERIFY(!stack->findChild<QTimer *>(QStringLiteral("GStackedTmr"))->isActive());

    checkChipSwitched(menu);
    SysTestConfig config;
    QCOMPARE(int(loadSysTestConfig(&config, SysTestHugeic)->hg_test_style), 0);
}

void TstSysTestEntrySim::sdPageFollowsTheCardWithoutASecondPrompt()
{
    SysTestMainForm *menu = gSysTestMainForm;
    QVERIFY(menu && menu->isShownFlag());
    menu->itemButton(SysTestSdCard)->setChecked(true);
    const QList<QLabel *> values = static_cast<SdDetectTestForm *>(menu->testPage(SysTestSdCard))->valueLabels();

    QVERIFY(removeCard());
    QCOMPARE(values.at(0)->text(), QStringLiteral("已拔出"));
    QCOMPARE(values.at(1)->text(), QStringLiteral("0K"));
    QCOMPARE(values.at(2)->text(), QStringLiteral("0K"));

    // The card goes in again with the file on it: the menu is shown, so no prompt and no
    // second code request.
    BoxAnswerer answerer(true);
    m_sim->clearOutput();
    QVERIFY(insertCard(true));
    QCOMPARE(values.at(0)->text(), QStringLiteral("已插入"));
    QCOMPARE(values.at(1)->text(), QStringLiteral("11.77G"));
    QCOMPARE(values.at(2)->text(), QStringLiteral("29.72G"));
    CommHander::getInstance()->getSdInfoReq();
    QVERIFY(m_sim->waitFor(QStringLiteral("<- GET_SD_INFO_REQ"), kWaitMs));
    QCOMPARE(answerer.count(), 0);
    QCOMPARE(m_sim->count(kCodeRequest), 0);
    QCOMPARE(GlobalStackedWidget::getInstance()->currentWidget(), static_cast<QWidget *>(menu));
}

void TstSysTestEntrySim::laterInsertionShowsTheSameMenu()
{
    GlobalStackedWidget *stack = GlobalStackedWidget::getInstance();
    SysTestMainForm *menu = gSysTestMainForm;
    QVERIFY(menu);
    // Back out of the menu: unpinned.
    stack->resetSwitchEnable();
    QCOMPARE(GlobalStackedWidget::popWidget(), 0);
    QVERIFY(!menu->isShownFlag());
    QVERIFY(!stack->isKept());
    QVERIFY(removeCard());

    BoxAnswerer answerer(true);
    m_sim->clearOutput();
    QVERIFY(insertCard(true));
    QTRY_COMPARE_WITH_TIMEOUT(stack->currentWidget(), static_cast<QWidget *>(menu), uiWaitMs());
    QCOMPARE(gSysTestMainForm.data(), menu);
    QCOMPARE(stack->findChildren<SysTestMainForm *>().size(), 1);
    QCOMPARE(answerer.count(), 1);
    QVERIFY(menu->isShownFlag());
    QVERIFY(stack->isKept());
    // Every show starts on the first test.
    QCOMPARE(menu->pageStack()->currentIndex(), 0);
    checkChipSwitched(menu);
}

int main(int argc, char **argv)
{
    MApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TstSysTestEntrySim test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_systestentrysim.moc"
