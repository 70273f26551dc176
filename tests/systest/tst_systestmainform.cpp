/*
 * Tests the factory-test menu in one HomeShell per process. reportCard feeds GET_SD_INFO_RESP
 * payloads through DispatchFixture, and the SD-card checks answer an insertion with a prompt that
 * BoxAnswerer closes. OK shows gSysTestMainForm on the global stack and sends
 * CHANGE_HG_PUBLIC_CODE_REQ, which sentWith picks out of the messages HomeShell collected. init
 * and cleanup remove the card, pop the stack to its root, and init also resets the card file and
 * removes the identity files, so every test starts on the home screen with a prompt due.
 * screenshots runs again for profile 1 in a child process started by otherProfile.
 */
#include "MApplication.h"
#include "MainForm.h"
#include "SdCardChecks.h"
#include "ctrl/GpioInterrupt.h"
#include "ctrl/GpioWatchers.h"
#include "support/BoxAnswerer.h"
#include "support/DispatchFixture.h"
#include "support/HomeShell.h"
#include "support/LogCapture.h"
#include "support/ProfileRunner.h"
#include "support/VisibleToast.h"
#include "sys/CommCmdIds.h"
#include "sys/CommHander.h"
#include "sys/CommMsgHander.h"
#include "sys/FullScreenWidget.h"
#include "sys/GlobalStackedWidget.h"
#include "sys/MainStatusBar.h"
#include "sys/PayloadView.h"
#include "sim/SimHugeicChip.h"
#include "systest/HugeicTestForm.h"
#include "systest/MicTestForm.h"
#include "systest/OnOffSwTestForm.h"
#include "systest/SdDetectTestForm.h"
#include "systest/SpeakerTestForm.h"
#include "systest/SysTestConfigFile.h"
#include "systest/SysTestMainForm.h"
#include "systest/WifiTestForm.h"
#include "systest/checkSysTestConfig.h"
#include "update/IdentityRecords.h"
#include "update/SNBurnForm.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

#include <cstring>
#include <memory>

// The factory test: its entry from an inserted card, the menu with its information panel and
// the controller's replies, and the SD-card, power-key, speaker and microphone pages; on the
// normal interface as after start-up (one shell per process, profile 0 here and profile 1 in a
// child for the pictures).
namespace {
// The card file's path inside the shell's root, from the constant the loader uses.
const QString kCard = QLatin1String(kSysTestConfigPath);
// Its hg_test_code is the code that okShowsThePinnedMenuAndSwitchesTheChip expects in the request.
const QByteArray kDeployment = "[SysTest]\n"
                               "pwd=kex314756\n"
                               "hg_k218_code=velmora_TQ00_K218_INDOOR\n"
                               "hg_test_code=velmora_TQ00_TEST\n"
                               "hg_doorbell_code=velmora_TQ00_P47_OUTDOOR\n";
// A title and text joined with '|', the form insertCard collects each shown box in.
const QString kPrompt = QStringLiteral("温馨提示|检测到sd卡里有系统测试配置文件，是否跳转到系统测试界面？\n");

// Called before every insertion and every pop in these tests, so each stack change starts right
// after resetSwitchEnable.
void openGuard()
{
    GlobalStackedWidget::getInstance()->resetSwitchEnable();
}

// The controller's SD-card report: capacities in K.
void reportCard(bool present, quint64 totalK = 0, quint64 freeK = 0)
{
    // A 32-byte payload: total capacity as u64 at offset 8, free capacity at 16, the presence flag
    // at byte 24, all else zero. Example: (true, 16777216, 1536) shows "16.0G" total and "1.5M"
    // free on the SD page.
    QByteArray b(32, '\0');
    PayloadView::putU64(b, 8, totalK);
    PayloadView::putU64(b, 16, freeK);
    b[24] = present ? 1 : 0;
    DispatchFixture::deliver(GET_SD_INFO_RESP, b);
}

// The style goes in byte 0 and the result in byte 65, so the default 66 bytes is the shortest full
// reply. A length of 65 drops the result byte, which the short-reply row relies on.
QByteArray codeReply(int style, int result, int length = 66)
{
    QByteArray b(length, '\0');
    b[0] = char(style);
    if (length > 65)
        b[65] = char(result);
    return b;
}

// The device goes in byte 0 and the result in byte 20; 20 bytes or fewer leaves the result out.
QByteArray pirReply(int dev, int result, int length = 21)
{
    QByteArray b(length, '\0');
    b[0] = char(dev);
    if (length > 20)
        b[20] = char(result);
    return b;
}

// takeSent empties the shell's list, so messages of other commands are dropped too. A second call
// sees only what was sent in between.
QList<STR_MSG_DATA> sentWith(quint32 cmd)
{
    QList<STR_MSG_DATA> out;
    for (const STR_MSG_DATA &r : HomeShell::takeSent()) {
        if (r.cmd == cmd)
            out << r;
    }
    return out;
}

} // namespace

class TstSysTestMainForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void cancelChangesNothing();
    void okShowsThePinnedMenuAndSwitchesTheChip();
    void storedStyleIsWrittenBackAsZero();
    void noPromptWhileShownOrWhenABurnPageOpened();
    void emptyTestCodeIsNotSent();
    void replies_data();
    void replies();
    void informationPanel_data();
    void informationPanel();
    void itemSelection();
    void sdPageFollowsTheCard();
    void powerKeyPageSharesTheHomeScreensWatcher();
    void speakerPage();
    void microphonePage();
    void screenshots();
    void otherProfile();

private:
    SysTestMainForm *openMenu();
    void insertCard(bool answerOk, QStringList *seen = nullptr);
    void removeCard();

    // One shell for the whole process, built in initTestCase and shared by every test.
    std::unique_ptr<HomeShell> m_shell;
};

// The profile comes from ProfileRunner, so the child that otherProfile starts builds its shell for
// profile 1.
void TstSysTestMainForm::initTestCase()
{
    HomeShell::Options options;
    options.profile = ProfileRunner::profile();
    options.settings = HomeShell::settings("QR", 0, 30);
    options.files.insert(QStringLiteral("/usr/ztinfo/ui_defaults.ini"), kDeployment);
    // The version file gives the information panel its firmware value, "TQ01_20005".
    options.files.insert(QStringLiteral("/tmp/ztapp/app_version.txt"), "INDOOR_APP_SIM_TQ01_20005\n");
    m_shell.reset(new HomeShell(options));
    QVERIFY2(m_shell->isValid(), qPrintable(m_shell->error()));
    // Attaches the SD-card checks to the status bar; without them an insertion would neither
    // prompt nor open the menu.
    SdCardChecks::install(MainStatusBar::getInstance());
}

void TstSysTestMainForm::init()
{
    // A short press of the power key (its test) turns the screen off: on again, touches open.
    if (!m_shell->home()->isScreenOn())
        m_shell->home()->screenOnEvent();
    // Firing the timer at once opens touches again, rather than waiting for it.
    HomeShell::fire(m_shell->timer("OpenTouchTmr"));
    // The card goes out first, so the first insertion in a test counts as new and prompts.
    removeCard();
    // openGuard runs on both sides of the pop, as before any stack change.
    openGuard();
    GlobalStackedWidget::popToRootWidget();
    openGuard();
    // Every test starts with style 0 on the card, so tests that need style 1 write it themselves.
    QVERIFY(m_shell->root().writeFile(kCard, "[HUGEIC_TEST]\nhg_test_style=0\n"));
    // Without identity files or the cloud flag, the panel starts in its P2P layout with no record.
    QFile::remove(m_shell->root().path(QLatin1String(kInstalledP2pPath)));
    QFile::remove(m_shell->root().path(QLatin1String(kInstalledTuyaPath)));
    QFile::remove(m_shell->root().path(QStringLiteral("/ztdisk/appType/tuyaFlag")));
    // Messages sent while resetting are discarded, so sentWith sees only the test's own.
    HomeShell::takeSent();
}

void TstSysTestMainForm::cleanup()
{
    removeCard();
    openGuard();
    GlobalStackedWidget::popToRootWidget();
    openGuard();
}

void TstSysTestMainForm::insertCard(bool answerOk, QStringList *seen)
{
    // BoxAnswerer answers, with answerOk, each box shown while it lives. The report is handled
    // before it returns, since the boxes are counted right after.
    openGuard();
    BoxAnswerer answerer(answerOk);
    reportCard(true, 31166976, 20971520);
    if (seen) {
        seen->clear();
        // Boxes are listed in the order shown, each as title|text to compare with kPrompt.
        for (int i = 0; i < answerer.count(); ++i)
            *seen << answerer.titles().at(i) + QLatin1Char('|') + answerer.texts().at(i);
    }
}

void TstSysTestMainForm::removeCard()
{
    reportCard(false);
}

// The menu through the card and the prompt's OK.
SysTestMainForm *TstSysTestMainForm::openMenu()
{
    // gSysTestMainForm is null when no menu was made, and null is returned then too.
    insertCard(true);
    SysTestMainForm *menu = gSysTestMainForm;
    // A menu that exists but is not on top counts as not opened.
    if (menu && GlobalStackedWidget::getInstance()->currentWidget() != menu)
        return nullptr;
    return menu;
}

void TstSysTestMainForm::cancelChangesNothing()
{
    // Style 1 on the card: after Cancel it must still read 1, unlike OK, which writes 0.
    QVERIFY(m_shell->root().writeFile(kCard, "[HUGEIC_TEST]\nhg_test_style=1\n"));
    const QByteArray before = m_shell->root().readFile(kCard);
    QWidget *top = GlobalStackedWidget::getInstance()->currentWidget();
    QStringList seen;
    insertCard(false, &seen);
    QCOMPARE(seen, QStringList{kPrompt});
    QCOMPARE(GlobalStackedWidget::getInstance()->currentWidget(), top);
    QCOMPARE(m_shell->root().readFile(kCard), before);
    QCOMPARE(sentWith(CHANGE_HG_PUBLIC_CODE_REQ).size(), 0);
    // The same card prompts again only once it was taken out and put back.
    reportCard(true, 31166976, 20971520);
    removeCard();
    insertCard(false, &seen);
    QCOMPARE(seen.size(), 1);
}

void TstSysTestMainForm::okShowsThePinnedMenuAndSwitchesTheChip()
{
    // openMenu answers OK, so the menu and the code request both come from this one insertion.
    SysTestMainForm *menu = openMenu();
    QVERIFY(menu);
    GlobalStackedWidget *stack = GlobalStackedWidget::getInstance();
    QVERIFY(menu->isShownFlag());
    QVERIFY(stack->isKept());
    // The menu's show sets m_showApInfo.
    QVERIFY(CommHander::getInstance()->m_showApInfo);
    // Under the status bar, and no larger than the room there.
    QCOMPARE(menu->parentWidget(), static_cast<QWidget *>(stack));
    QCOMPARE(menu->size(), stack->size());
    QVERIFY(stack->geometry().top() >= MainStatusBar::getInstance()->geometry().bottom());

    const QList<STR_MSG_DATA> sent = sentWith(CHANGE_HG_PUBLIC_CODE_REQ);
    QCOMPARE(sent.size(), 1);
    // 65 bytes: style 0 in byte 0, then the deployment's test code read as a zero-terminated
    // string from byte 1.
    QCOMPARE(int(sent.first().len), 65);
    QCOMPARE(int(sent.first().data[0]), 0);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(sent.first().data) + 1), QByteArray("velmora_TQ00_TEST"));

    // Leaving unpins it; the next insertion shows the same menu, on item 0 again.
    menu->itemButton(5)->setChecked(true);
    openGuard();
    // popWidget returns 0 here and unpins the stack.
    QCOMPARE(GlobalStackedWidget::popWidget(), 0);
    QVERIFY(!menu->isShownFlag());
    QVERIFY(!stack->isKept());
    removeCard();
    QCOMPARE(openMenu(), menu);
    QCOMPARE(menu->pageStack()->currentIndex(), 0);
    QVERIFY(menu->itemButton(0)->isChecked());
    // The first request was taken at the check above, so this count holds the second show's
    // request alone.
    QCOMPARE(sentWith(CHANGE_HG_PUBLIC_CODE_REQ).size(), 1);
    // The same menu object is shown again; no second one is added to the stack.
    QCOMPARE(stack->findChildren<SysTestMainForm *>().size(), 1);
}

void TstSysTestMainForm::storedStyleIsWrittenBackAsZero()
{
    // OK writes style 0 back, and the OTHER group must survive the rewrite.
    QVERIFY(m_shell->root().writeFile(kCard, "[HUGEIC_TEST]\nhg_test_style=1\n[OTHER]\nkept=yes\n"));
    QVERIFY(openMenu());
    QSettings s(m_shell->root().path(kCard), QSettings::IniFormat);
    QCOMPARE(s.value(QStringLiteral("HUGEIC_TEST/hg_test_style")).toInt(), 0);
    QCOMPARE(s.value(QStringLiteral("OTHER/kept")).toString(), QStringLiteral("yes"));

    // A style that is no number counts as 0 and is left as it stands.
    openGuard();
    GlobalStackedWidget::popWidget();
    removeCard();
    // A style that is not a number counts as 0 already, so the file is left byte for byte as
    // written.
    QVERIFY(m_shell->root().writeFile(kCard, "[HUGEIC_TEST]\nhg_test_style=abc\n"));
    QVERIFY(openMenu());
    QCOMPARE(m_shell->root().readFile(kCard), QByteArray("[HUGEIC_TEST]\nhg_test_style=abc\n"));
}

void TstSysTestMainForm::noPromptWhileShownOrWhenABurnPageOpened()
{
    QVERIFY(openMenu());
    // The menu is still shown, so a removal and reinsertion bring up no prompt.
    removeCard();
    QStringList seen;
    insertCard(true, &seen);
    QVERIFY(seen.isEmpty());

    // A card with P2P lists on a unit without identity: the burn page takes the insertion.
    openGuard();
    GlobalStackedWidget::popWidget();
    removeCard();
    // The IPC_CONFIG folder on the card makes the burn page take the insertion instead of the
    // prompt.
    QVERIFY(QDir().mkpath(m_shell->root().path(QStringLiteral("/mnt/extsd/IPC_CONFIG"))));
    insertCard(true, &seen);
    // Each SNBurnForm among the top-level widgets is collected; the page is not on the stack.
    const QList<SNBurnForm *> burns = [] {
        QList<SNBurnForm *> pages;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *p = qobject_cast<SNBurnForm *>(w))
                pages << p;
        }
        return pages;
    }();
    // The folder is removed before the checks, so a failed QCOMPARE cannot leave it for later
    // tests.
    QVERIFY(QDir(m_shell->root().path(QStringLiteral("/mnt/extsd/IPC_CONFIG"))).removeRecursively());
    QCOMPARE(burns.size(), 1);
    // The burn pages are deleted so none stays open into the next test.
    qDeleteAll(burns);
    QVERIFY(seen.isEmpty());
}

void TstSysTestMainForm::emptyTestCodeIsNotSent()
{
    // An empty value on the card is taken as empty, not replaced by the deployment's code, so no
    // request is sent and the empty code is logged once.
    QVERIFY(m_shell->root().writeFile(kCard, "[HUGEIC_TEST]\nhg_test_code=\n"));
    LogCapture log;
    QVERIFY(openMenu());
    QCOMPARE(sentWith(CHANGE_HG_PUBLIC_CODE_REQ).size(), 0);
    QCOMPARE(log.count(QStringLiteral("hg_test_code is empty")), 1);
}

void TstSysTestMainForm::replies_data()
{
    QTest::addColumn<quint32>("cmd");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QString>("toast"); // empty: none
    // The style the chip page and the card both hold after the reply; replies sets both to 1
    // first.
    QTest::addColumn<int>("storedStyle"); // on the card and the chip page afterwards
    const QString switched = QStringLiteral("切换泰芯公码成功");
    const QString notSwitched = QStringLiteral("切换泰芯公码失败,请恢复出厂设置后再试!");
    // The card and the chip page start at style 1 in each row.
    QTest::newRow("code style 0 done") << CHANGE_HG_PUBLIC_CODE_RESP << codeReply(0, 0) << switched << 0;
    QTest::newRow("code style 1 done") << CHANGE_HG_PUBLIC_CODE_RESP << codeReply(1, 0) << switched << 1;
    QTest::newRow("code style 0 refused") << CHANGE_HG_PUBLIC_CODE_RESP << codeReply(0, 1) << notSwitched << 1;
    QTest::newRow("code style 1 refused") << CHANGE_HG_PUBLIC_CODE_RESP << codeReply(1, 1) << notSwitched << 1;
    QTest::newRow("code style 7 done: no such style") << CHANGE_HG_PUBLIC_CODE_RESP << codeReply(7, 0) << notSwitched << 1;
    QTest::newRow("code style 7 refused") << CHANGE_HG_PUBLIC_CODE_RESP << codeReply(7, 1) << notSwitched << 1;
    // One byte short of the result, the reply is dropped: no toast and no change.
    QTest::newRow("short code reply dropped") << CHANGE_HG_PUBLIC_CODE_RESP << codeReply(0, 0, 65) << QString() << 1;
    QTest::newRow("PIR device 0 done") << SET_DEV_PIR_SENSITIVITY_RESP << pirReply(0, 0)
                                       << QStringLiteral("设置PIR灵敏度成功") << 1;
    QTest::newRow("PIR device 0 refused") << SET_DEV_PIR_SENSITIVITY_RESP << pirReply(0, 1)
                                          << QStringLiteral("设置PIR灵敏度失败") << 1;
    // A PIR reply for device 2 gets no toast, while device 0's gets either of its two.
    QTest::newRow("PIR device 2 ignored") << SET_DEV_PIR_SENSITIVITY_RESP << pirReply(2, 0) << QString() << 1;
    QTest::newRow("short PIR reply dropped") << SET_DEV_PIR_SENSITIVITY_RESP << pirReply(0, 0, 20) << QString() << 1;
}

void TstSysTestMainForm::replies()
{
    QFETCH(quint32, cmd);
    QFETCH(QByteArray, payload);
    QFETCH(QString, toast);
    QFETCH(int, storedStyle);
    SysTestMainForm *menu = openMenu();
    QVERIFY(menu);
    // Hides the toast left from opening, so the one compared comes from the reply alone.
    menu->hideMessage(0);
    // Opening wrote style 0 to the page and the card; both go back to 1 so each row shows what its
    // reply changes.
    menu->hugeicPage()->setHgTestStyle(1);
    QVERIFY(m_shell->root().writeFile(kCard, "[HUGEIC_TEST]\nhg_test_style=1\n"));

    DispatchFixture::deliver(cmd, payload);
    QCOMPARE(visibleToastText(menu), toast);
    QCOMPARE(menu->hugeicPage()->hgTestStyle(), storedStyle);
    SysTestConfig config;
    // The card is read again through the loader, so the stored style is checked as well as the
    // page.
    QCOMPARE(int(loadSysTestConfig(&config, SysTestHugeic)->hg_test_style), storedStyle);
}

void TstSysTestMainForm::informationPanel_data()
{
    QTest::addColumn<bool>("cloud");
    QTest::addColumn<QByteArray>("record"); // null: no file
    QTest::addColumn<QStringList>("expected"); // captions 2 and 3, values 2 and 3

    // The structs are zeroed before strcpy, so every text ends in a zero byte and unused bytes
    // stay zero.
    STR_P2P_INFO p2p;
    std::memset(&p2p, 0, sizeof(p2p));
    // The panel shows the P2P id up to its first comma.
    std::strcpy(p2p.p2p, "RALN-000123-ABCDE,SECOND,THIRD");
    std::strcpy(p2p.wipn, "WIPN0000123");
    std::strcpy(p2p.aes128Key, "dummy-aes-key");
    const QByteArray p2pBytes(reinterpret_cast<const char *>(&p2p), sizeof(p2p));
    STR_P2P_INFO markup = p2p;
    // The wipn value is cut at '#', and its markup must appear as plain text, not rendered.
    std::strcpy(markup.wipn, "<b>W</b>#tail");
    STR_TUYA_INFO tuya;
    std::memset(&tuya, 0, sizeof(tuya));
    std::strcpy(tuya.uuid, "tuya1234567890abcdef");
    // Sixteen characters, so the panel shows 16 asterisks in their place.
    std::strcpy(tuya.key, "SeNqYnNuQ8000478"); // 16 characters
    // memcpy copies the 23 characters without a terminator; the memset above left the rest zero.
    std::memcpy(tuya.url, "https://example.invalid", 23);

    const QString p2pCap = QStringLiteral("P2P号:");
    const QString wipnCap = QStringLiteral("WIPN号:");
    QTest::newRow("P2P id with two commas, wipn without #")
        << false << p2pBytes << QStringList{p2pCap, wipnCap, "RALN-000123-ABCDE", "WIPN0000123"};
    QTest::newRow("wipn up to # and shown as plain text")
        << false << QByteArray(reinterpret_cast<const char *>(&markup), sizeof(markup))
        << QStringList{p2pCap, wipnCap, "RALN-000123-ABCDE", "<b>W</b>"};
    QTest::newRow("no P2P record") << false << QByteArray() << QStringList{p2pCap, wipnCap, "-", "-"};
    QTest::newRow("cloud: uuid and the key masked")
        << true << QByteArray(reinterpret_cast<const char *>(&tuya), sizeof(tuya))
        << QStringList{"UUID:", "KEY:", "tuya1234567890abcdef", QString(16, QLatin1Char('*'))};
    QTest::newRow("no cloud record") << true << QByteArray() << QStringList{"UUID:", "KEY:", "-", "-"};
}

void TstSysTestMainForm::informationPanel()
{
    QFETCH(bool, cloud);
    QFETCH(QByteArray, record);
    QFETCH(QStringList, expected);
    // The flag file only has to exist; its empty content switches the panel to the cloud record.
    if (cloud)
        QVERIFY(m_shell->root().writeFile(QStringLiteral("/ztdisk/appType/tuyaFlag"), ""));
    if (!record.isNull())
        QVERIFY(m_shell->root().writeFile(QLatin1String(cloud ? kInstalledTuyaPath : kInstalledP2pPath), record));
    // The other family's file is never read.
    QVERIFY(m_shell->root().writeFile(QLatin1String(cloud ? kInstalledP2pPath : kInstalledTuyaPath),
                                      QByteArray(400, 'x')));
    LogCapture log;
    SysTestMainForm *menu = openMenu();
    QVERIFY(menu);
    // Rows 0 and 1 are the same in every case: the firmware version from the version file, then
    // the UI version.
    QCOMPARE(menu->captionLabel(0)->text(), QStringLiteral("固件版本:"));
    QCOMPARE(menu->valueLabel(0)->text(), QStringLiteral("TQ01_20005"));
    QCOMPARE(menu->valueLabel(1)->text(), CommHander::getUiVersion());
    QCOMPARE(menu->captionLabel(2)->text(), expected.at(0));
    QCOMPARE(menu->captionLabel(3)->text(), expected.at(1));
    QCOMPARE(menu->valueLabel(2)->text(), expected.at(2));
    QCOMPARE(menu->valueLabel(3)->text(), expected.at(3));
    QCOMPARE(menu->valueLabel(3)->textFormat(), Qt::PlainText);
    // Neither the cloud key nor the AES key may reach the log while the panel is filled.
    QCOMPARE(log.count(QStringLiteral("SeCrEtKeY")), 0);
    QCOMPARE(log.count(QStringLiteral("dummy-aes-key")), 0);
    QVERIFY(!menu->valueLabel(3)->text().contains(QLatin1Char('x')));
}

void TstSysTestMainForm::itemSelection()
{
    SysTestMainForm *menu = openMenu();
    QVERIFY(menu);
    // The click lands 10 pixels in, at half height, to hit the radio button itself.
    QTest::mouseClick(menu->itemButton(4), Qt::LeftButton, {}, QPoint(10, menu->itemButton(4)->height() / 2));
    QCOMPARE(menu->pageStack()->currentIndex(), 4);
    LogCapture log;
    // Clicking a checked button leaves it checked, so it emits no toggle and nothing is logged.
    QTest::mouseClick(menu->itemButton(4), Qt::LeftButton, {}, QPoint(10, menu->itemButton(4)->height() / 2));
    QCOMPARE(menu->pageStack()->currentIndex(), 4);
    QCOMPARE(log.count(QStringLiteral("objectName:")), 0); // still checked: no toggle at all
    // setChecked on button 7 toggles button 4 off and 7 on, each logged once; the page follows
    // only the one turned on.
    menu->itemButton(7)->setChecked(true);
    QCOMPARE(menu->pageStack()->currentWidget(), static_cast<QWidget *>(menu->hugeicPage()));
    // Unchecking (the other button's signal) switches nothing by itself.
    QCOMPARE(log.count(QStringLiteral("objectName: testProRadioBtn_4 ,flag: false")), 1);
    QCOMPARE(log.count(QStringLiteral("objectName: testProRadioBtn_7 ,flag: true")), 1);
    // The page order is fixed, so an item's index is also its page's index in the stack.
    for (int i = 0; i < SysTestMainForm::kPageCount; ++i)
        QCOMPARE(menu->pageStack()->widget(i)->objectName(),
                 QString::fromLatin1(QList<const char *>{"ScreenTestForm", "TouchTestForm", "SdDetectTestForm",
                                                         "OnOffSwTestForm", "WifiTestForm", "SpeakerTestForm",
                                                         "MicTestForm", "HugeicTestForm"}
                                         .at(i)));
}

void TstSysTestMainForm::sdPageFollowsTheCard()
{
    SysTestMainForm *menu = openMenu();
    QVERIFY(menu);
    menu->itemButton(2)->setChecked(true);
    auto *page = static_cast<SdDetectTestForm *>(menu->testPage(2));
    const QList<QLabel *> values = page->valueLabels();
    // 16777216 K is shown as "16.0G" and 1536 K as "1.5M".
    reportCard(true, 16777216, 1536);
    QCOMPARE(values.at(0)->text(), QStringLiteral("已插入"));
    QCOMPARE(values.at(0)->styleSheet(), QStringLiteral("color:green"));
    QCOMPARE(values.at(1)->text(), QStringLiteral("1.5M"));
    QCOMPARE(values.at(2)->text(), QStringLiteral("16.0G"));
    // A removal marks the card as out in red and sets both capacities to 0K.
    removeCard();
    QCOMPARE(values.at(0)->text(), QStringLiteral("已拔出"));
    QCOMPARE(values.at(0)->styleSheet(), QStringLiteral("color:red"));
    QCOMPARE(values.at(1)->text(), QStringLiteral("0K"));
    QCOMPARE(values.at(2)->text(), QStringLiteral("0K"));
}

void TstSysTestMainForm::powerKeyPageSharesTheHomeScreensWatcher()
{
    SysTestMainForm *menu = openMenu();
    QVERIFY(menu);
    menu->itemButton(3)->setChecked(true);
    auto *page = static_cast<OnOffSwTestForm *>(menu->testPage(3));
    MainForm *home = m_shell->home();
    // One watcher of the line: the page never set the line up again under the home screen.
    QCOMPARE(page->watcher(), home->powerKeyWatcher());
    QLabel *value = page->valueLabels().first();

    // Driving the line to 0 shows 1 on the page, and 1 on the line shows 0.
    QVERIFY(m_shell->setLine(OnOffSwTestForm::kPowerKeyGpio, 0));
    QTRY_COMPARE(value->text(), QStringLiteral("1"));
    // The home screen's long press still counts.
    QTimer *debounce = m_shell->timer("PwronDebounceTmr");
    QTRY_VERIFY(debounce->isActive());
    HomeShell::fire(debounce);
    QVERIFY(m_shell->timer("GpioPressTmr")->isActive());
    QVERIFY(m_shell->setLine(OnOffSwTestForm::kPowerKeyGpio, 1));
    QTRY_COMPARE(value->text(), QStringLiteral("0"));
    QTRY_VERIFY(m_shell->timer("PwronDebounceTmr")->isActive());
    HomeShell::fire(m_shell->timer("PwronDebounceTmr"));
    QVERIFY(!m_shell->timer("GpioPressTmr")->isActive());
}

void TstSysTestMainForm::speakerPage()
{
    SysTestMainForm *menu = openMenu();
    QVERIFY(menu);
    auto *page = static_cast<SpeakerTestForm *>(menu->testPage(5));
    QLabel *value = page->valueLabels().first();

    // The configured file is missing: red, a toast on each press, no request.
    QVERIFY(m_shell->root().writeFile(kCard, "[SPEAKER_TEST]\ntest_file=/mnt/extsd/ring.mp3\n"));
    menu->itemButton(5)->setChecked(true);
    QCOMPARE(value->text(), QStringLiteral("/mnt/extsd/ring.mp3(文件不存在)"));
    QCOMPARE(value->styleSheet(), QStringLiteral("color:red"));
    // Clears earlier messages, so only the press's effect is counted.
    HomeShell::takeSent();
    QTest::mouseClick(page->playButton(), Qt::LeftButton);
    QCOMPARE(visibleToastText(page), QStringLiteral("播放失败,铃声不存在,请修改SD卡上配置文件中的铃声路径"));
    QCOMPARE(sentWith(PLAY_AUDIO_REQ).size(), 0);

    // Leaving stops the sound (whether one plays or not) and drops the toast at once.
    menu->itemButton(6)->setChecked(true);
    QCOMPARE(visibleToastText(page), QString());
    QList<STR_MSG_DATA> sent = sentWith(PLAY_AUDIO_REQ);
    QCOMPARE(sent.size(), 1);
    QCOMPARE(int(sent.first().data[0]), 0);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(sent.first().data) + 1, 128), QByteArray(128, '\0'));

    // With the file present (the path is reloaded at every show) a press asks to play it.
    QVERIFY(m_shell->root().writeFile(QStringLiteral("/mnt/extsd/ring.mp3"), "ID3"));
    menu->itemButton(5)->setChecked(true);
    QCOMPARE(value->text(), QStringLiteral("/mnt/extsd/ring.mp3"));
    QCOMPARE(value->styleSheet(), QStringLiteral("color:green"));
    QTest::mouseClick(page->playButton(), Qt::LeftButton);
    // Two presses make two play requests with byte 0 at 1 and the path from byte 1. The first
    // message is the stop the microphone page's hide sent.
    QTest::mouseClick(page->playButton(), Qt::LeftButton);
    // (the microphone page's hide stopped the sound first)
    sent = sentWith(PLAY_AUDIO_REQ);
    QCOMPARE(sent.size(), 3);
    QCOMPARE(int(sent.first().data[0]), 0);
    sent.removeFirst();
    QCOMPARE(int(sent.first().data[0]), 1);
    QCOMPARE(int(sent.last().data[0]), 1);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(sent.first().data) + 1), QByteArray("/mnt/extsd/ring.mp3"));
    // The sound file is removed so later tests find it missing again.
    QFile::remove(m_shell->root().path(QStringLiteral("/mnt/extsd/ring.mp3")));
}

void TstSysTestMainForm::microphonePage()
{
    SysTestMainForm *menu = openMenu();
    QVERIFY(menu);
    menu->itemButton(6)->setChecked(true);
    auto *page = static_cast<MicTestForm *>(menu->testPage(6));
    QPushButton *button = page->loopButton();
    QCOMPARE(button->text(), QStringLiteral("开启自采自放"));
    HomeShell::takeSent();

    // Each talk request gives its device from byte 0 and the on/off value from the u16 at offset
    // 20.
    auto talk = [](const STR_MSG_DATA &r) {
        return QPair<int, int>(r.data[0], PayloadView(r.data, int(r.len)).u16(20));
    };
    // Three clicks (on, off, on), then leaving while on adds the off, giving the four pairs
    // expected below.
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(button->text(), QStringLiteral("停止自采自放"));
    QVERIFY(button->styleSheet().contains(QLatin1String("background-color:red")));
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(button->text(), QStringLiteral("开启自采自放"));
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(page->isLoopbackOn());
    // Leaving while on: the off request once, then the sound stop.
    menu->itemButton(0)->setChecked(true);
    QVERIFY(!page->isLoopbackOn());
    const QList<STR_MSG_DATA> sent = HomeShell::takeSent();
    QList<QPair<int, int>> talks;
    for (const STR_MSG_DATA &r : sent) {
        if (r.cmd == DEV_TALK_REQ)
            talks << talk(r);
    }
    const QList<QPair<int, int>> expected{{255, 1}, {255, 0}, {255, 1}, {255, 0}};
    QCOMPARE(talks, expected);
    // Leaving stops the sound last, after the talk off.
    QCOMPARE(sent.last().cmd, PLAY_AUDIO_REQ);
    // The device head of device 255 carries device 0's MAC.
    QCOMPARE(int(sent.first().len), 24);
}

void TstSysTestMainForm::screenshots()
{
    SysTestMainForm *menu = openMenu();
    QVERIFY(menu);
    // A 48-byte id field followed by a 304-byte wipn field, 352 bytes in all. The menu is closed
    // and opened again after writing, so the record is in place for the next show.
    QVERIFY(m_shell->root().writeFile(QLatin1String(kInstalledP2pPath),
                                      QByteArray("RALN-000123-ABCDE,X").leftJustified(48, '\0')
                                          + QByteArray("WIPN0000123#1").leftJustified(304, '\0')));
    openGuard();
    GlobalStackedWidget::popWidget();
    removeCard();
    menu = openMenu();
    QVERIFY(menu);
    // Reported after opening, so the SD page's picture shows a present card with its capacities.
    reportCard(true, 31166976, 20971520);
    const int profile = ProfileRunner::profile();
    const struct
    {
        int item;
        const char *name;
    } shots[] = {{0, "screen"}, {1, "touch"}, {2, "sdcard"}, {3, "powerkey"}, {5, "speaker"}, {6, "microphone"}};
    for (const auto &s : shots) {
        menu->itemButton(s.item)->setChecked(true);
        QApplication::processEvents();
        const QImage image = FullScreenWidget::getInstance()->grab().toImage();
        // Profile 1 is drawn at 1024x600, any other at 1280x800.
        QCOMPARE(image.size(), profile == 1 ? QSize(1024, 600) : QSize(1280, 800));
        QVERIFY(ProfileRunner::saveScreenshot(image, QStringLiteral("systest-menu-%1-profile%2.png").arg(QLatin1String(s.name)).arg(profile)));
    }

    // The Wi-Fi test after an update with the stand-in's answering ping.
    QVERIFY(SimHugeicChip::seed());
    CommHander *hander = CommHander::getInstance();
    // The Wi-Fi state and signal are set directly on the handler, and the update then starts the
    // ping the spy waits for.
    hander->m_wifiState = 3;
    hander->m_wifiRssi = 72;
    menu->itemButton(SysTestWifi)->setChecked(true);
    auto *wifi = static_cast<WifiTestForm *>(menu->testPage(SysTestWifi));
    QSignalSpy pinged(wifi, &WifiTestForm::pingFinished);
    wifi->slotWifiInfoUpdate();
    QVERIFY(pinged.wait(10000));
    QApplication::processEvents();
    QVERIFY(ProfileRunner::saveScreenshot(FullScreenWidget::getInstance()->grab().toImage(),
                                          QStringLiteral("systest-menu-wifi-profile%1.png").arg(profile)));

    // The chip page once every row has had its turn.
    hander->setDevApInfo(0, -48, -61);
    menu->itemButton(SysTestHugeic)->setChecked(true);
    HugeicTestForm *chip = menu->hugeicPage();
    // The tick timer is stopped, so only the loop's 30 timeUpdate calls advance the rows. Any
    // station query still running is awaited before each call and once after the loop.
    chip->tickTimer()->stop();
    for (int i = 0; i < 30; ++i) {
        if (chip->isStationQueryRunning()) {
            QSignalSpy done(chip, &HugeicTestForm::stationQueryFinished);
            QVERIFY(done.wait(10000));
        }
        chip->timeUpdate();
    }
    if (chip->isStationQueryRunning()) {
        QSignalSpy done(chip, &HugeicTestForm::stationQueryFinished);
        QVERIFY(done.wait(10000));
    }
    // The picture is taken only once no value still shows "-".
    for (QLabel *value : chip->valueLabels())
        QVERIFY(value->text() != QLatin1String("-"));
    QApplication::processEvents();
    QVERIFY(ProfileRunner::saveScreenshot(FullScreenWidget::getInstance()->grab().toImage(),
                                          QStringLiteral("systest-menu-hugeic-profile%1.png").arg(profile)));
    // m_wifiState goes back to 0 for whatever runs after it in this process.
    hander->m_wifiState = 0;
}

void TstSysTestMainForm::otherProfile()
{
    // The child started below runs profile 1 itself, so it must not start another.
    if (ProfileRunner::profile() == 1)
        QSKIP("this process runs profile 1 already");
    QString log;
    // Only screenshots runs in the child; its output is shown if it fails.
    const int rc = ProfileRunner::runChild(1, {QStringLiteral("screenshots")}, &log);
    QVERIFY2(rc == 0, qPrintable(log));
}

int main(int argc, char **argv)
{
    MApplication app(argc, argv);
    // Assumes 96 DPI, so the widget sizes do not depend on the host screen.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TstSysTestMainForm test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_systestmainform.moc"
