/*
 * Drives the profile-0 home page, MainForm, through one HomeShell that initTestCase builds and
 * every test shares. init brings each test back to the home page with the power key released, the
 * screen on, touch enabled and external power present, then throws away the commands recorded so
 * far. Tests reach MainForm's timers by object name, press the power key and pull external power
 * through the shell's GPIO lines, and push battery samples straight into addBatterySample. They
 * read the sent commands back with HomeShell::takeSent. Because state outlives each test, the
 * tests that rewrite sysconfig.ini or the language write the defaults back before they return.
 */
#include "MApplication.h"
#include "MainForm.h"
#include "PlugInWidget.h"
#include "Widget.h"
#include "comm/CommSwitchButton.h"
#include "comm/CommWTransition.h"
#include "comm/ElectricIcon.h"
#include "ctrl/AdcRead.h"
#include "ctrl/FbioDisplay.h"
#include "ctrl/GpioInterrupt.h"
#include "devices/CalendarWidget.h"
#include "devices/DeviceDataHandle.h"
#include "devices/DevicesWidget.h"
#include "devices/VideoViewForm.h"
#include "comm/CommListItem.h"
#include "settings/SwDevInfo.h"
#include "settings/SwQrForm.h"
#include "settings/SwSysSettings.h"
#include "settings/SysSettings.h"
#include "support/HomeShell.h"
#include "support/KeyClicks.h"
#include "support/PictureFiles.h"
#include "support/PointerPath.h"
#include "sys/CommCmdIds.h"
#include "sys/CommHander.h"
#include "sys/FullScreenWidget.h"
#include "sys/GlobalClock.h"
#include "sys/GlobalStackedWidget.h"
#include "sys/MainStatusBar.h"

#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {
// Pairing code written into the settings file. qrButtonFollowsSettings swaps it for UNKNOWN_NULL
// to hide the QR button, then writes this one back.
const QByteArray kQr = "ZT-PAIR-0001";

// Sixteen samples whose trimmed mean is `value`: one below and one above are trimmed away.
QVector<int> batchOf(int value)
{
    // For batchOf(15005) this gives 15004, 15006 and fourteen 15005s. The trim drops the lone
    // extremes, and the fourteen left average to 15005. Without the two outliers all sixteen would
    // be equal, all would be trimmed, and the reader's value would be used instead (see
    // trimmedAwayUsesReaderValue).
    QVector<int> samples{value - 1, value + 1};
    samples.insert(samples.end(), 14, value);
    return samples;
}

// qobject_cast gives null unless the running application is an MApplication; main always creates
// one.
MApplication *mApp()
{
    return qobject_cast<MApplication *>(QCoreApplication::instance());
}
} // namespace

// The home screen of profile 0 as after start-up, with the stand-in GPIO lines and battery event
// device. Every test starts on the home page with the screen on, touches open and external power
// present.
class TstMainForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void shell();
    void background();
    void clockAndDate_data();
    void clockAndDate();
    void buttons_data();
    void buttons();
    void qrButtonFollowsSettings();
    void mute();
    void powerPanelText_data();
    void powerPanelText();

    void screenSaverValues_data();
    void screenSaverValues();
    void screenSaverAndTouchGate();
    void screenOffReturnsInnerStackHome();
    void leavingHomeWakesScreen();
    void controllerScreenNoticeOnlyRecords();
    void tapsOnAButtonKeepThePage_data();
    void tapsOnAButtonKeepThePage();

    void powerKey_data();
    void powerKey();
    void externalPower_data();
    void externalPower();

    void batteryPercent_data();
    void batteryPercent();
    void batteryBatches_data();
    void batteryBatches();
    void runningMinimum();
    void screenChangeStartsNewBatch();
    void trimmedAwayUsesReaderValue();
    void fewSamplesWhenPowerGoes();
    void lowBatteryPowerOff();

private:
    MainForm *home() const { return m_shell->home(); }
    // Lookup is by object name, so renaming a timer in MainForm breaks these tests only when they
    // run.
    QTimer *timer(const char *name) const { return m_shell->timer(name); }
    QLabel *label(const char *name) const
    {
        // findChild returns null when no QLabel under the home page has this object name, and the
        // callers use the result without checking.
        return home()->findChild<QLabel *>(QLatin1String(name));
    }
    PlugInWidget *panel() const
    {
        return home()->findChild<PlugInWidget *>(QStringLiteral("widgetPlugIn"));
    }
    CommSwitchButton *muteSwitch() const
    {
        return home()->findChild<CommSwitchButton *>(QStringLiteral("mute_switchbuttom"));
    }
    // The battery icon belongs to the status bar singleton, not to the home page, so it is reached
    // through MainStatusBar.
    ElectricIcon *batteryIcon() const { return MainStatusBar::getInstance()->electricIcon(); }
    // The tests call this between consecutive pushes and pops on the page stacks, so each switch
    // starts from a reset switch-enable state.
    static void openGuard() { GlobalStackedWidget::getInstance()->resetSwitchEnable(); }
    // The 200 ms after the screen comes on last until the test fires the timer itself.
    void holdTouchGate() { timer("OpenTouchTmr")->setInterval(24 * 3600 * 1000); }
    // Showing the home page again makes it apply the current sysconfig.ini, as the QR and
    // screen-saver tests depend on.
    void reshowHome();
    void onBattery(bool screenOn);
    void feed(const QVector<int> &samples);

    // Built once in initTestCase. Every test shares its widgets, timers, files and GPIO lines.
    std::unique_ptr<HomeShell> m_shell;
    // Kept because init's takeSent throws away everything sent before each test; shell() checks
    // these start-up commands.
    QList<STR_MSG_DATA> m_startupSent;
};

void TstMainForm::initTestCase()
{
    HomeShell::Options options;
    // Arguments are the pairing code, mute off (0) and a 30 s screen saver. The mute and
    // screen-saver tests write variants of these and then restore them.
    options.settings = HomeShell::settings(kQr, 0, 30);
    // Both replacement backgrounds present: the one under /tmp/ztsn wins.
    options.files.insert(QStringLiteral("/tmp/ztsn/MainInterface.jpg"), PictureFiles::encoded(Qt::red, "PNG", QSize(64, 64)));
    // Blue here against red under /tmp/ztsn lets background() tell which file was chosen.
    options.files.insert(QStringLiteral("/usr/ztinfo/MainInterface.jpg"), PictureFiles::encoded(Qt::blue, "PNG", QSize(64, 64)));
    // A Wi-Fi client: the device information page has its update check button.
    options.files.insert(QStringLiteral("/tmp/wifi/wpa_supplicant"), QByteArray());
    // Built only after every file is in the options, so start-up already finds them.
    m_shell.reset(new HomeShell(options));
    // If the shell failed to build, its error text becomes the failure message. A failing
    // initTestCase skips every test.
    QVERIFY2(m_shell->isValid(), qPrintable(m_shell->error()));
    // Taken now, before init's takeSent in the first test would drop them.
    m_startupSent = HomeShell::takeSent();
}

void TstMainForm::init()
{
    // Both stacks go back to their roots, with the guard reset after each pop, so a page or live
    // view left open by one test does not carry over.
    FullScreenWidget::popToRootWidget();
    openGuard();
    GlobalStackedWidget::popToRootWidget();
    openGuard();
    // A key left held by a failed test is let go first.
    timer("GpioPressTmr")->setInterval(MainForm::kPressTickMs);
    timer("OpenTouchTmr")->setInterval(MainForm::kOpenTouchMs);
    // A value of 0 means the key reads as pressed. Raising the line to 1 releases it, and the
    // press timer has to stop before the test goes on.
    if (home()->powerKeyWatcher()->getValue() == 0) {
        QVERIFY(m_shell->setLine(MainForm::kPowerKeyGpio, 1));
        QTRY_VERIFY(!timer("GpioPressTmr")->isActive());
    }
    // The long-press countdown dialog must be gone before the next test.
    QVERIFY(!home()->countDownDialog());
    // Either source can report the screen off on its own. controllerScreenNoticeOnlyRecords, for
    // one, leaves the form on and the display off, so both are checked.
    if (FbioDisplay::isScreenOff() || !home()->isScreenOn())
        home()->screenOnEvent();
    // Firing the 200 ms touch gate at once turns touch back on without waiting.
    HomeShell::fire(timer("OpenTouchTmr"));
    // External power is restored when it is absent or when the power-supply panel still shows.
    // Firing the debounce timer applies the rising edge now.
    if (!home()->isUsbIn() || panel()->isVisible()) {
        home()->UsbRisingDebounce();
        HomeShell::fire(timer("UsbDebounceTmr"));
    }
    QVERIFY(home()->isVisible());
    QVERIFY(mApp()->isTouchEnabled());
    // Throws away what these steps sent, so each test's takeSent sees only its own commands.
    HomeShell::takeSent();
}

void TstMainForm::reshowHome()
{
    openGuard();
    // Both stack calls return 0 when the switch happens. The pop is what shows the home page
    // again.
    QCOMPARE(GlobalStackedWidget::pushWidget(home()->sysSettings()), 0);
    openGuard();
    QCOMPARE(GlobalStackedWidget::popToRootWidget(), 0);
    openGuard();
}

// External power present (minimum and buffers reset), the screen state recorded, then power
// removed without letting the debounce act yet.
void TstMainForm::onBattery(bool screenOn)
{
    // As runningMinimum checks, a completed rising debounce resets the minimum to
    // kElectricMinReset and drops collected samples.
    home()->UsbRisingDebounce();
    HomeShell::fire(timer("UsbDebounceTmr"));
    // Recorded before power goes, so the next batch counts the lit screen's load. The same 15005
    // batch gives 15345 with the screen on and 15005 with it off.
    home()->screenStateChange(screenOn);
    home()->UsbFallingDebounce();
    // Stopping the timer keeps the power panel and battery icon from appearing. Samples are kept
    // from the falling edge on, so a full batch of sixteen is what reduces.
    timer("UsbDebounceTmr")->stop();
}

void TstMainForm::feed(const QVector<int> &samples)
{
    // Samples go straight into addBatterySample, bypassing the ADC event device. Every sixteenth
    // completes a batch.
    for (int s : samples)
        home()->addBatterySample(s);
}

void TstMainForm::shell()
{
    const CommHander *hander = CommHander::getInstance();
    GlobalStackedWidget *stack = GlobalStackedWidget::getInstance();
    QCOMPARE(FullScreenWidget::getInstance()->currentWidget(), m_shell->rootWidget());
    QCOMPARE(m_shell->rootWidget()->size(), QSize(1280, 800));
    // The status bar takes the top 57 pixels and the page stack the other 743. The home page,
    // alone on the stack, fills all of them.
    QCOMPARE(MainStatusBar::getInstance()->geometry(), QRect(0, 0, 1280, 57));
    QCOMPARE(stack->geometry(), QRect(0, 57, 1280, 743));
    QCOMPARE(stack->navigationStack(), QVector<QWidget *>{home()});
    QCOMPARE(home()->size(), QSize(1280, 743));

    // The pages reached from the home page exist from the start.
    QVERIFY(stack->indexOf(home()->devicesWidget()) >= 0);
    QVERIFY(stack->indexOf(home()->sysSettings()) >= 0);
    // The cast checks that CommHander's QR page really is an SwQrForm, not just some widget.
    QVERIFY(qobject_cast<SwQrForm *>(hander->m_qrPage.data()));
    QVERIFY(stack->indexOf(hander->m_qrPage) >= 0);
    QVERIFY(hander->m_videoPage);
    QCOMPARE(hander->m_videoPage->objectName(), QStringLiteral("VideoViewForm"));
    // The live view is one object shared by CommHander and the devices grid. It lives in the
    // full-screen window, not in the page stack.
    QCOMPARE(hander->m_videoPage, home()->devicesWidget()->videoPage());
    QVERIFY(FullScreenWidget::getInstance()->indexOf(hander->m_videoPage) >= 0);
    // What shows only when asked for is made then: the date fields' calendars and the request
    // pages' busy panels (the full-screen notice is the one panel made at start-up).
    FullScreenWidget *top = FullScreenWidget::getInstance();
    QCOMPARE(top->findChildren<CalendarWidget *>().size(), 0);
    QCOMPARE(top->findChildren<CommWTransition *>(), QList<CommWTransition *>{top->fTit});

    // Of these five timers only the power-key press timer repeats, ticking once a second. The
    // others are single-shot and must be restarted to fire again.
    QCOMPARE(timer("OpenTouchTmr")->interval(), 200);
    QVERIFY(timer("OpenTouchTmr")->isSingleShot());
    QCOMPARE(timer("GpioPressTmr")->interval(), 1000);
    QVERIFY(!timer("GpioPressTmr")->isSingleShot());
    QVERIFY(timer("screenOffTmr")->isSingleShot());
    QVERIFY(timer("PwronDebounceTmr")->isSingleShot());
    QVERIFY(timer("UsbDebounceTmr")->isSingleShot());

    // The time is asked for once. The bar starts with its mute icon shown, so the saved "not
    // muted" differs and is sent once.
    QCOMPARE(HomeShell::count(m_startupSent, GET_SYS_TIME_REQ), 1);
    QCOMPARE(HomeShell::count(m_startupSent, SET_MUTE_EN_REQ), 1);
    // Each start-up mute request has to carry 0, matching mute off in the settings file.
    for (const STR_MSG_DATA &rec : m_startupSent) {
        if (rec.cmd == SET_MUTE_EN_REQ)
            QCOMPARE(int(rec.data[0]), 0);
    }
    QVERIFY(!MainStatusBar::getInstance()->isMuteShow());
    QVERIFY(panel()->isHidden());
    QVERIFY(label("lbCE")->isHidden()); // no 868 MHz band file
    // powerPanelText relies on this 216-pixel height for its font and label-height checks.
    QCOMPARE(panel()->size(), QSize(441, 216));
}

void TstMainForm::background()
{
    // The 64 by 64 file has been scaled to the page's 1280 by 743.
    const QImage &bg = home()->backgroundImage();
    QCOMPARE(bg.size(), QSize(1280, 743));
    // Red means the /tmp/ztsn file won over the blue one under /usr/ztinfo.
    QCOMPARE(bg.pixelColor(640, 400), QColor(Qt::red));
    // Grabbing the page and checking near its bottom-right corner shows the image is painted
    // across the whole page, not just stored.
    const QImage shown = home()->grab().toImage();
    QCOMPARE(shown.pixelColor(1270, 730), QColor(Qt::red));
}

void TstMainForm::clockAndDate_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("date");
    // Ids 0 (English) put month-day first; ids 1, 3 and 12 put the year first; ids 4, 6 and 11 put
    // day-month first.
    QTest::newRow("English") << 0 << QStringLiteral("12-13 2026 Sunday");
    QTest::newRow("Chinese") << 1 << QStringLiteral("2026 12-13 Sunday");
    QTest::newRow("Japanese") << 3 << QStringLiteral("2026 12-13 Sunday");
    QTest::newRow("Russian") << 4 << QStringLiteral("13-12 2026 Sunday");
    QTest::newRow("German") << 6 << QStringLiteral("13-12 2026 Sunday");
    QTest::newRow("id 11") << 11 << QStringLiteral("13-12 2026 Sunday");
    QTest::newRow("id 12") << 12 << QStringLiteral("2026 12-13 Sunday");
}

void TstMainForm::clockAndDate()
{
    QFETCH(int, language);
    QFETCH(QString, date);
    CommHander *hander = CommHander::getInstance();
    // Both the default id 0 and the row's id are registered, so setting m_language to the row's id
    // selects a known language.
    for (int id : {0, language})
        hander->addLanguage(id, QStringLiteral("L%1").arg(id), QString(), QStringLiteral("/none.qm"));
    hander->m_language = language;
    // A fixed moment, 09:05 UTC on a Sunday, so both labels have one known text.
    GlobalClock::getInstance()->setLocal(
        QDateTime(QDate(2026, 12, 13), QTime(9, 5, 0), Qt::UTC).toSecsSinceEpoch());

    // A language change shows the new format at once, without waiting for the next second.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(home(), &change);
    QCOMPARE(label("lbTime")->text(), QStringLiteral("09:05"));
    QCOMPARE(label("lbDate")->text(), date);
    QCOMPARE(label("mLbDevice")->text(), QStringLiteral("device"));
    QCOMPARE(label("mLbSetting")->text(), QStringLiteral("SystemSettings"));
    QCOMPARE(label("lbMute")->text(), QStringLiteral("Mute switch"));
    // Day indexes 0 and 8 both give empty text, bounding the accepted day numbers on each side.
    QVERIFY(MainForm::weekDayText(0).isEmpty());
    QVERIFY(MainForm::weekDayText(8).isEmpty());
    // Back to language 0 for the tests that follow.
    hander->m_language = 0;
}

void TstMainForm::buttons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("page");
    QTest::newRow("QR") << QStringLiteral("TLabel_MFLbQr") << QStringLiteral("SwQrForm");
    QTest::newRow("devices") << QStringLiteral("TLabel_MFLbBtnDevice") << QStringLiteral("DevicesWidget");
    QTest::newRow("settings") << QStringLiteral("TLabel_MFLbBtnSetting") << QStringLiteral("SysSettings");
}

void TstMainForm::buttons()
{
    QFETCH(QString, button);
    QFETCH(QString, page);
    // The button is a QLabel that shows a pixmap; the click comes from its mouse events.
    QLabel *b = home()->findChild<QLabel *>(button);
    QVERIFY(b && b->isVisible());
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED // the by-value overload is newer than the device's Qt
    QVERIFY(b->pixmap() && !b->pixmap()->isNull());
    QT_WARNING_POP
    home()->devicesWidget()->setRefreshFlag(false);
    // Throws away key clicks left over from earlier tests.
    KeyClicks::take();

    // The press alone neither records a key click nor switches pages; both wait for the release.
    QTest::mousePress(b, Qt::LeftButton);
    QVERIFY(KeyClicks::take().isEmpty());
    QCOMPARE(GlobalStackedWidget::topWidget(), home());

    // Created after the press, so the spy counts only what the release causes.
    QSignalSpy commands(home()->devicesWidget()->dataHandle(), &DeviceDataHandle::operate);
    QTest::mouseRelease(b, Qt::LeftButton);
    // Exactly one key click is recorded for the release.
    QCOMPARE(KeyClicks::take(), QVector<KeyClicks::Click>{KeyClicks::Click(0, 1)});
    QCOMPARE(QString::fromLatin1(GlobalStackedWidget::topWidget()->metaObject()->className()), page);
    // The devices button sets the grid's refresh flag, which the grid's show turns into a
    // reload of the device records (command 0) and clears.
    QCOMPARE(home()->devicesWidget()->refreshFlag(), false);
    // A reload shows up as an operate signal whose first argument is command 0. Only the devices
    // row expects one.
    const bool reloaded = !commands.isEmpty() && commands.first().at(0).toInt() == 0;
    QCOMPARE(reloaded, page == QLatin1String("DevicesWidget"));
}

void TstMainForm::qrButtonFollowsSettings()
{
    QWidget *qr = home()->findChild<QLabel *>(QStringLiteral("TLabel_MFLbQr"));
    QVERIFY(qr->isVisible());
    // UNKNOWN_NULL as the pairing code hides the QR button once the home page is shown again.
    QVERIFY(m_shell->root().writeFile(QStringLiteral("/ztdisk/sysconfig.ini"),
                                      HomeShell::settings("UNKNOWN_NULL", 0, 30)));
    reshowHome();
    QVERIFY(qr->isHidden());
    // The real code is written back, which brings the button back and leaves the shared file as
    // the other tests expect it.
    QVERIFY(m_shell->root().writeFile(QStringLiteral("/ztdisk/sysconfig.ini"),
                                      HomeShell::settings(kQr, 0, 30)));
    reshowHome();
    QVERIFY(qr->isVisible());
}

void TstMainForm::mute()
{
    CommSwitchButton *sw = muteSwitch();
    MainStatusBar *bar = MainStatusBar::getInstance();
    // Mute starts off, as initTestCase's settings file has it.
    QVERIFY(!sw->isChecked());
    QVERIFY(!bar->isMuteShow());

    // The controller changed the setting: the switch follows the file and the bar follows.
    QVERIFY(m_shell->root().writeFile(QStringLiteral("/ztdisk/sysconfig.ini"),
                                      HomeShell::settings(kQr, 1, 30)));
    // The sync signal makes the form read the file again. The switch, the bar icon and one mute
    // request carrying 1 all follow.
    emit CommHander::getInstance()->syncMuteSignal();
    QVERIFY(sw->isChecked());
    QVERIFY(bar->isMuteShow());
    QList<STR_MSG_DATA> sent = HomeShell::takeSent();
    QCOMPARE(HomeShell::count(sent, SET_MUTE_EN_REQ), 1);
    QCOMPARE(int(sent.last().data[0]), 1);

    // A tap turns it off: key click, then the request.
    QTest::mouseClick(sw, Qt::LeftButton);
    QVERIFY(!sw->isChecked());
    sent = HomeShell::takeSent();
    // Exactly two commands, in this order: the key click, then the mute request carrying 0.
    QCOMPARE(sent.size(), 2);
    QCOMPARE(sent.at(0).cmd, KEY_CLICK_REQ);
    QCOMPARE(sent.at(1).cmd, SET_MUTE_EN_REQ);
    QCOMPARE(int(sent.at(1).data[0]), 0);
    QVERIFY(!bar->isMuteShow());

    // Mute off goes back into the shared settings file for later tests.
    QVERIFY(m_shell->root().writeFile(QStringLiteral("/ztdisk/sysconfig.ini"),
                                      HomeShell::settings(kQr, 0, 30)));
}

void TstMainForm::powerPanelText_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("fontPx"); // of the 216-pixel panel
    // Both Chinese rows get 36 px text in the 216-pixel panel; English and Japanese get 18 px.
    QTest::newRow("English") << 0 << 18;
    QTest::newRow("Chinese (simplified)") << 1 << 36;
    QTest::newRow("Chinese (traditional)") << 2 << 36;
    QTest::newRow("Japanese") << 3 << 18;
}

void TstMainForm::powerPanelText()
{
    QFETCH(int, language);
    QFETCH(int, fontPx);
    CommHander *hander = CommHander::getInstance();
    for (int id : {0, language})
        hander->addLanguage(id, QStringLiteral("L%1").arg(id), QString(), QStringLiteral("/none.qm"));
    hander->m_language = language;
    QEvent change(QEvent::LanguageChange);
    // The event goes to the panel itself. The text stays the source string, while the font size in
    // its style sheet follows the language.
    QCoreApplication::sendEvent(panel(), &change);
    QCOMPARE(panel()->label()->text(), QStringLiteral("Please power supply!"));
    QVERIFY2(panel()->label()->styleSheet().contains(QStringLiteral("font:%1px;").arg(fontPx)),
             qPrintable(panel()->label()->styleSheet()));
    // The label is a third of the panel's height: 216 / 3 = 72 pixels.
    QCOMPARE(panel()->label()->height(), 216 / 3);
    hander->m_language = 0;
    // A second change event with language 0 puts the English styling back.
    QCoreApplication::sendEvent(panel(), &change);
}

void TstMainForm::screenSaverValues_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("interval"); // 0: the timer is not started
    // 15 seconds become a 15000 ms interval.
    QTest::newRow("15 s") << 15 << 15000;
    QTest::newRow("never") << 0 << 0;
    QTest::newRow("never as the controller stores it (-1)") << -1 << 0;
    // 5000000 s is 5000000000 ms, more than the 2147483647 an int interval holds, so the timer is
    // not started at all.
    QTest::newRow("beyond a timer's range") << 5000000 << 0;
}

void TstMainForm::screenSaverValues()
{
    QFETCH(int, seconds);
    QFETCH(int, interval);
    QVERIFY(m_shell->root().writeFile(QStringLiteral("/ztdisk/sysconfig.ini"),
                                      HomeShell::settings(kQr, 0, seconds)));
    reshowHome();
    QTimer *off = timer("screenOffTmr");
    // The stored seconds come back as written, even when the timer is not started.
    QCOMPARE(home()->screenSaverSec(), seconds);
    QCOMPARE(off->isActive(), interval != 0);
    if (interval)
        QCOMPARE(off->interval(), interval);
    // Restores 30 s, and the check below shows the interval returns to 30000 ms.
    QVERIFY(m_shell->root().writeFile(QStringLiteral("/ztdisk/sysconfig.ini"),
                                      HomeShell::settings(kQr, 0, 30)));
    reshowHome();
    QCOMPARE(off->interval(), 30000);
}

void TstMainForm::screenSaverAndTouchGate()
{
    QTimer *off = timer("screenOffTmr");
    QTimer *open = timer("OpenTouchTmr");
    CommSwitchButton *sw = muteSwitch();
    // The touch gate now stays closed until the test fires it, so the checks below see touch off.
    holdTouchGate();
    QVERIFY(off->isActive());
    QCOMPARE(off->interval(), 30000);
    // A press on the home page starts the delay again.
    off->stop();
    QTest::mousePress(home(), Qt::LeftButton, Qt::NoModifier, QPoint(5, home()->height() - 5));
    QTest::mouseRelease(home(), Qt::LeftButton, Qt::NoModifier, QPoint(5, home()->height() - 5));
    // The press and release on the page restarted the timer that had just been stopped.
    QVERIFY(off->isActive());

    off->start(20); // the screen-saver time, shortened
    // Once the shortened delay runs out, the form, the display driver and touch input all report
    // the screen off.
    QTRY_VERIFY(!home()->isScreenOn());
    QVERIFY(FbioDisplay::isScreenOff());
    QVERIFY(!mApp()->isTouchEnabled());

    // The touch that wakes the screen reaches no widget, nor do touches in the next 200 ms.
    QTest::mouseClick(sw, Qt::LeftButton);
    QTRY_VERIFY(home()->isScreenOn());
    QVERIFY(!FbioDisplay::isScreenOff());
    // The click that woke the screen did not reach the switch.
    QVERIFY(!sw->isChecked());
    QVERIFY(!mApp()->isTouchEnabled());
    QVERIFY(open->isActive());
    // A second click inside the gate misses the switch too, but the screen-off delay now runs
    // again with its full 30 s.
    QTest::mouseClick(sw, Qt::LeftButton);
    QVERIFY(!sw->isChecked());
    QVERIFY(off->isActive());
    QCOMPARE(off->interval(), 30000);

    // Firing the gate turns touch back on, so the third click reaches the switch and checks it.
    HomeShell::fire(open);
    QVERIFY(mApp()->isTouchEnabled());
    QTest::mouseClick(sw, Qt::LeftButton);
    QVERIFY(sw->isChecked());
    // Unchecked directly, so later tests start with mute off.
    sw->setChecked(false);
}

void TstMainForm::screenOffReturnsInnerStackHome()
{
    QWidget *video = CommHander::getInstance()->m_videoPage;
    // Settings go on the page stack and the live view on the full-screen stack, so screen-off has
    // to unwind both.
    QCOMPARE(GlobalStackedWidget::pushWidget(home()->sysSettings()), 0);
    openGuard();
    FullScreenWidget::pushWidget(video);

    // Screen-off pops the page stack back to the home page as well as turning the display off.
    home()->screenOffEvent();
    QCOMPARE(GlobalStackedWidget::topWidget(), home());
    QCOMPARE(GlobalStackedWidget::getInstance()->currentWidget(), home());
    // The live view hangs up on the screen going off, as its hang-up button does, and with no
    // channel left returns the window to its root page.
    QCOMPARE(FullScreenWidget::topWidget(), FullScreenWidget::getInstance()->navigationStack().first());
    QVERIFY(FullScreenWidget::topWidget() != video);
    QVERIFY(FbioDisplay::isScreenOff());
    QVERIFY(!mApp()->isTouchEnabled());
}

void TstMainForm::leavingHomeWakesScreen()
{
    // With the screen already off, the push below has to turn it on again.
    home()->screenOffEvent();
    QVERIFY(FbioDisplay::isScreenOff());
    openGuard();
    // Pushing the settings page turns the display on and starts the 200 ms touch gate.
    QCOMPARE(GlobalStackedWidget::pushWidget(home()->sysSettings()), 0);
    QVERIFY(!FbioDisplay::isScreenOff());
    QVERIFY(home()->isScreenOn());
    QVERIFY(timer("OpenTouchTmr")->isActive());
    HomeShell::fire(timer("OpenTouchTmr"));
    QVERIFY(mApp()->isTouchEnabled());

    // Away from the home page the screen never goes off by itself.
    QVERIFY(!timer("screenOffTmr")->isActive());
    // A touch away from the home page does not start the screen-off delay either.
    home()->aTouchEvent();
    QVERIFY(!timer("screenOffTmr")->isActive());
    openGuard();
    // Back on the home page, the 30 s screen-off delay starts again.
    QCOMPARE(GlobalStackedWidget::popToRootWidget(), 0);
    QVERIFY(timer("screenOffTmr")->isActive());
    QCOMPARE(timer("screenOffTmr")->interval(), 30000);
}

void TstMainForm::controllerScreenNoticeOnlyRecords()
{
    home()->screenOffEvent();
    // Stopped, so the active timer checked below can only have been started by the notice.
    timer("screenOffTmr")->stop();
    // The controller's screen-on notice sets only the form's recorded state. The display stays off
    // and touch stays disabled, though the screen-off delay restarts.
    emit CommHander::getInstance()->screenOnOffChange(true);
    QTRY_VERIFY(home()->isScreenOn());
    QVERIFY(FbioDisplay::isScreenOff());
    QVERIFY(!mApp()->isTouchEnabled());
    QVERIFY(timer("screenOffTmr")->isActive());
}

void TstMainForm::tapsOnAButtonKeepThePage_data()
{
    QTest::addColumn<int>("input");
    // The same taps are run once as touch events and once as mouse events.
    QTest::newRow("touch") << int(PointerPath::Input::Touch);
    QTest::newRow("mouse") << int(PointerPath::Input::Mouse);
}

// The device information page's update check button keeps its presses from the page stack. A
// person who taps it every 9 s stays on the page (four taps and 9 s more: 45 s, longer than the
// idle time-out): every press restarts the time-out. With the screen off, a press reaches
// nothing and starts nothing.
void TstMainForm::tapsOnAButtonKeepThePage()
{
    QFETCH(int, input);
    // The page stack's idle timer, found by object name. When it fires, the stack leaves the
    // current page.
    QTimer *idle = GlobalStackedWidget::getInstance()->findChild<QTimer *>(QStringLiteral("GStackedTmr"));
    // static_cast assumes the settings menu's DevInfo page is an SwDevInfo.
    auto *devInfo = static_cast<SwDevInfo *>(home()->sysSettings()->menu()->page(SwSysSettings::DevInfo));
    QCOMPARE(GlobalStackedWidget::pushWidget(home()->sysSettings()), 0);
    openGuard();
    QCOMPARE(GlobalStackedWidget::pushWidget(devInfo), 0);
    openGuard();
    // Lets the pushed page lay out, so its button is visible for the check below.
    QCoreApplication::processEvents();
    auto *check = devInfo->row(SwDevInfo::Update)->findChild<QPushButton *>();
    QVERIFY(check && check->isVisible());
    QSignalSpy clicked(check, &QPushButton::clicked);
    QVERIFY(idle->isActive());

    // A tap every 9 s, and 9 s more after the fourth.
    for (int tap = 1; tap <= 5; ++tap) {
        // Nine seconds are simulated by taking 9000 ms off the remaining time. If nothing would be
        // left, the timer is fired, which leaves the page and fails the check after the loop.
        const int left = idle->remainingTime() - 9000;
        if (left <= 0) {
            HomeShell::fire(idle);
            break;
        }
        idle->start(left);
        if (tap <= 4) {
            // A press and release at the button's centre. The clicked spy counts each one, and the
            // press restarts the idle time-out.
            PointerPath::run(check, PointerPath::line(check->rect().center(), QPoint()), PointerPath::Input(input));
            QCOMPARE(clicked.count(), tap);
        }
    }
    // After four taps and about 45 s the page is still shown and its time-out still runs.
    QCOMPARE(GlobalStackedWidget::topWidget(), devInfo);
    QVERIFY(idle->isActive());

    // Screen-off returns the stack to the home page and stops the idle timer.
    home()->screenOffEvent();
    QCOMPARE(GlobalStackedWidget::topWidget(), home());
    QVERIFY(!idle->isActive());
    // With the screen off, a press on the home page starts no idle time-out and changes no page.
    PointerPath::run(home(), PointerPath::line(QPoint(5, home()->height() - 5), QPoint()), PointerPath::Input(input));
    QVERIFY(!idle->isActive());
    QCOMPARE(GlobalStackedWidget::topWidget(), home());
}

void TstMainForm::powerKey_data()
{
    QTest::addColumn<bool>("screenOnBefore");
    QTest::addColumn<int>("ticks"); // seconds held; -1: released within the debounce time
    QTest::addColumn<QStringList>("countdown"); // the dialog's number after each tick, "" none
    QTest::addColumn<bool>("screenOnAfter");

    // A tap toggles the screen: on goes off, off comes on.
    QTest::newRow("tap, screen on") << true << 0 << QStringList() << false;
    // One tick shows no dialog yet; the release still toggles the screen like a tap.
    QTest::newRow("held 1 s, screen on") << true << 1 << QStringList{QString()} << false;
    QTest::newRow("tap, screen off") << false << 0 << QStringList() << true;
    QTest::newRow("held 1 s, screen off") << false << 1 << QStringList{QString()} << true;
    // The countdown dialog first appears on the second tick, showing 3.
    QTest::newRow("held 2 s, screen off")
        << false << 2 << QStringList{QString(), QStringLiteral("3")} << true;
    // The dialog counts 3, 2, 1, 0 and stays at 0 on the sixth tick. After the release the screen
    // is on, and powerKey checks that no power-off request was sent.
    QTest::newRow("held 6 s, screen on")
        << true << 6
        << QStringList{QString(), QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("1"),
                       QStringLiteral("0"), QStringLiteral("0")}
        << true;
    // A press and release shorter than the debounce still turns the screen off, as a tap does.
    QTest::newRow("press and release inside the debounce") << true << -1 << QStringList() << false;
}

void TstMainForm::powerKey()
{
    QFETCH(bool, screenOnBefore);
    QFETCH(int, ticks);
    QFETCH(QStringList, countdown);
    QFETCH(bool, screenOnAfter);
    QTimer *press = timer("GpioPressTmr");
    QTimer *off = timer("screenOffTmr");
    // The test gives the one-second ticks itself.
    press->setInterval(24 * 3600 * 1000);
    holdTouchGate();
    if (!screenOnBefore)
        home()->screenOffEvent();
    QCOMPARE(FbioDisplay::isScreenOff(), !screenOnBefore);
    // Clears the sent list, so the power-off count at the end covers only this test.
    const QList<STR_MSG_DATA> before = HomeShell::takeSent();
    Q_UNUSED(before);

    if (ticks < 0) {
        QVERIFY(m_shell->setLine(MainForm::kPowerKeyGpio, 0));
        QVERIFY(m_shell->setLine(MainForm::kPowerKeyGpio, 1));
        QTRY_COMPARE(home()->isScreenOn(), screenOnAfter);
    } else {
        QVERIFY(m_shell->setLine(MainForm::kPowerKeyGpio, 0));
        // The press timer starts only once the press has been debounced, so the test waits for it.
        QTRY_VERIFY(press->isActive());
        for (int i = 0; i < ticks; ++i) {
            // Stopped, so the active check after the tick proves the tick restarted it.
            off->stop();
            home()->PwronPressTmrEvent();
            // pressSec counts the ticks given so far: 1 after the first, 2 after the second.
            QCOMPARE(home()->pressSec(), i + 1);
            QDialog *dialog = home()->countDownDialog();
            if (countdown.at(i).isEmpty()) {
                QVERIFY(!dialog);
            } else {
                QVERIFY(dialog && dialog->isVisible());
                const QList<QLabel *> labels = dialog->findChildren<QLabel *>();
                // Two labels: the caption first, then the number.
                QCOMPARE(labels.size(), 2);
                QCOMPARE(labels.at(0)->text(), QStringLiteral("Long press shutdown countdown"));
                QCOMPARE(labels.at(1)->text(), countdown.at(i));
                // The dialog covers the whole 1280 by 800 full-screen window.
                QCOMPARE(dialog->size(), QSize(1280, 800));
                // An overlay on the full-screen window, not a window of its own.
                QCOMPARE(dialog->windowFlags(), Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
                QVERIFY(!dialog->isWindow());
                QCOMPARE(dialog->parentWidget(), FullScreenWidget::getInstance());
            }
            // From the second second on the screen is on; every tick restarts the delay.
            const bool on = screenOnBefore || i >= 1;
            QCOMPARE(!FbioDisplay::isScreenOff(), on);
            QCOMPARE(home()->isScreenOn(), on);
            QVERIFY(off->isActive());
        }
        QVERIFY(m_shell->setLine(MainForm::kPowerKeyGpio, 1));
        // The release stops the press timer once the line change has been handled.
        QTRY_VERIFY(!press->isActive());
    }
    // The normal tick interval comes back before the checks, so a failure below does not leave a
    // day-long interval.
    press->setInterval(MainForm::kPressTickMs);

    QCOMPARE(home()->isScreenOn(), screenOnAfter);
    QCOMPARE(!FbioDisplay::isScreenOff(), screenOnAfter);
    QVERIFY(!home()->countDownDialog());
    QVERIFY(!FullScreenWidget::getInstance()->findChild<QDialog *>(QStringLiteral("CountDownDialog")));
    // The release resets the held seconds to 0.
    QCOMPARE(home()->pressSec(), 0);
    // When the key woke the screen, touch stays off until the 200 ms gate fires.
    if (screenOnAfter && !screenOnBefore) {
        QVERIFY(!mApp()->isTouchEnabled());
        QVERIFY(timer("OpenTouchTmr")->isActive());
        HomeShell::fire(timer("OpenTouchTmr"));
        QVERIFY(mApp()->isTouchEnabled());
    }
    if (!screenOnAfter)
        QVERIFY(!mApp()->isTouchEnabled());
    // Nothing is ever sent for the key, however long it was held.
    QCOMPARE(HomeShell::count(HomeShell::takeSent(), POWER_OFF_REQ), 0);
}

void TstMainForm::externalPower_data()
{
    QTest::addColumn<bool>("lastsLong");
    // The debounce timer is left running, so power returns before the loss takes effect.
    QTest::newRow("back within 1050 ms") << false;
    // The 1050 ms debounce is fired, so the loss takes full effect.
    QTest::newRow("lost for 1050 ms") << true;
}

void TstMainForm::externalPower()
{
    QFETCH(bool, lastsLong);
    QTimer *usb = timer("UsbDebounceTmr");
    // On external power the battery icon is hidden.
    QVERIFY(batteryIcon()->isHidden());

    QVERIFY(m_shell->setLine(MainForm::kExternalPowerGpio, 0));
    QTRY_VERIFY(!home()->isUsbIn());
    QVERIFY(usb->isActive());
    QCOMPARE(usb->interval(), 1050);
    QVERIFY(panel()->isHidden());
    // Only a completed falling debounce shows the power-supply panel and the battery icon.
    if (lastsLong) {
        HomeShell::fire(usb);
        QVERIFY(panel()->isVisible());
        QCOMPARE(panel()->label()->text(), QStringLiteral("Please power supply!"));
        QVERIFY(!batteryIcon()->isHidden());
    }

    QVERIFY(m_shell->setLine(MainForm::kExternalPowerGpio, 1));
    QTRY_VERIFY(home()->isUsbIn());
    // Power returning uses a shorter 50 ms debounce. When it ends, the panel and icon hide and the
    // minimum resets.
    QCOMPARE(usb->interval(), 50);
    QTRY_VERIFY(!usb->isActive());
    QVERIFY(panel()->isHidden());
    QVERIFY(batteryIcon()->isHidden());
    QCOMPARE(home()->electricMin(), MainForm::kElectricMinReset);
}

void TstMainForm::batteryPercent_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("percent");
    // A zero reading maps to 0 percent.
    QTest::newRow("no reading") << 0 << 0;
    QTest::newRow("empty level") << 14170 << 0;
    // 14170 and 14171 both map to 0; 14193 is the first value shown as 1.
    QTest::newRow("just above empty") << 14171 << 0;
    QTest::newRow("first percent") << 14193 << 1;
    // 15005 gives 37, the screen-off result of the batch tests.
    QTest::newRow("trimmed example") << 15005 << 37;
    QTest::newRow("screen-on example") << 15345 << 52;
    QTest::newRow("full level") << 16389 << 99;
    // 16389 gives 99, and from 16390 up the result stays at 100.
    QTest::newRow("above full") << 16390 << 100;
    QTest::newRow("full-scale sample") << 17995 << 100;
}

void TstMainForm::batteryPercent()
{
    QFETCH(int, value);
    QFETCH(int, percent);
    QCOMPARE(MainForm::batteryPercent(value), percent);
}

void TstMainForm::batteryBatches_data()
{
    QTest::addColumn<QVector<int>>("samples");
    QTest::addColumn<bool>("screenOn");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("percent");

    // 15000 and 15010 are trimmed, and the fourteen 15005s average to 15005.
    QVector<int> example{15000, 15010};
    example.insert(example.end(), 14, 15005);
    QTest::newRow("smallest and largest trimmed, screen off") << example << false << 15005 << 37;
    // With the screen on, the same batch is recorded as 15345, which is 340 more, giving 52.
    QTest::newRow("screen on adds the lit screen's load") << example << true << 15345 << 52;

    // Every sample equal to an extreme goes, not just one of each.
    QVector<int> repeated{14000, 14000, 14000, 16500, 16500};
    repeated.insert(repeated.end(), 11, 15100);
    QTest::newRow("repeated extremes trimmed") << repeated << false << 15100 << 41;
}

void TstMainForm::batteryBatches()
{
    QFETCH(QVector<int>, samples);
    QFETCH(bool, screenOn);
    QFETCH(int, minimum);
    QFETCH(int, percent);
    // Starts on battery with minimum and samples reset, so the sixteen samples below form exactly
    // one batch.
    onBattery(screenOn);
    // 77 is a value no batch here produces, so an unchanged icon means no batch has been reduced
    // yet.
    batteryIcon()->setElectric(77);
    feed(samples.mid(0, samples.size() - 1));
    QCOMPARE(batteryIcon()->value(), 77); // fifteen samples are no batch yet
    // The sixteenth sample completes the batch, which updates the minimum and the icon.
    feed(samples.mid(samples.size() - 1));
    QCOMPARE(home()->electricMin(), minimum);
    QCOMPARE(batteryIcon()->value(), percent);
}

void TstMainForm::runningMinimum()
{
    onBattery(true);
    // 15005 with the screen on becomes 15345, which gives 52.
    feed(batchOf(15005));
    QCOMPARE(batteryIcon()->value(), 52);
    feed(batchOf(15400)); // 15740 with the screen's load: higher, the level stays
    QCOMPARE(home()->electricMin(), 15345);
    QCOMPARE(batteryIcon()->value(), 52);
    // With the screen now off, 15005 is below the 15345 minimum, so the icon drops to 37.
    home()->screenStateChange(false);
    feed(batchOf(15005));
    QCOMPARE(batteryIcon()->value(), 37);

    // Power back: the minimum starts again, samples are dropped.
    home()->UsbRisingDebounce();
    HomeShell::fire(timer("UsbDebounceTmr"));
    QCOMPARE(home()->electricMin(), MainForm::kElectricMinReset);
    batteryIcon()->setElectric(77);
    // With external power present, sixteen samples make no batch: the icon keeps 77 and the
    // minimum stays reset.
    feed(batchOf(14500));
    QCOMPARE(batteryIcon()->value(), 77);
    QCOMPARE(home()->electricMin(), MainForm::kElectricMinReset);
}

void TstMainForm::screenChangeStartsNewBatch()
{
    onBattery(true);
    batteryIcon()->setElectric(77);
    // Ten samples gathered while the screen is on.
    feed(QVector<int>(10, 15200));
    // The screen change discards those ten, so the fifteen samples that follow still make no
    // batch, though 10 + 15 would exceed sixteen.
    home()->screenStateChange(false);
    feed(batchOf(15005).mid(0, 15));
    QCOMPARE(batteryIcon()->value(), 77);
    feed({15005});
    // The sixteenth sample after the change completes a screen-off batch at 15005.
    QCOMPARE(home()->electricMin(), 15005);
    QCOMPARE(batteryIcon()->value(), 37);
}

void TstMainForm::trimmedAwayUsesReaderValue()
{
    // A real sample through the event device while external power is present: dropped, but it
    // is the reader's current value.
    const int raw = 3500;
    // The reader scales the raw 3500 to 15380, as the comparison below checks.
    const int readerValue = AdcRead::scale(raw);
    QCOMPARE(readerValue, 15380);
    QSignalSpy delivered(home()->adcReader(), &AdcRead::valueSignal);
    // The sample goes through the ADC event device, and valueSignal fires once for it.
    QVERIFY(m_shell->writeAdcSample(raw));
    QTRY_COMPARE(delivered.count(), 1);
    QCOMPARE(home()->adcReader()->getValue(), readerValue);
    QCoreApplication::processEvents();
    // Lets the form receive the delivered value; it keeps it as its current sample.
    QVERIFY(home()->hasBatterySample());

    // All sixteen equal: the trim removes them all and the reader's value stands in.
    onBattery(false);
    // All sixteen equal 15005, so the trim removes them all and the reader's 15380 is used, giving
    // 54.
    feed(QVector<int>(16, 15005));
    QCOMPARE(home()->electricMin(), readerValue);
    QCOMPARE(batteryIcon()->value(), 54);
}

void TstMainForm::fewSamplesWhenPowerGoes()
{
    // On battery, then power back and lost again, so the falling debounce timer is left running.
    onBattery(false);
    home()->UsbRisingDebounce();
    HomeShell::fire(timer("UsbDebounceTmr"));
    home()->UsbFallingDebounce(); // samples are kept from the first falling edge on
    // Only three samples arrive before the debounce ends.
    feed({15000, 15000, 15300});
    // When the debounce fires, the three are averaged untrimmed: (15000 + 15000 + 15300) / 3 =
    // 15100, which gives 41. The panel and battery icon then show.
    HomeShell::fire(timer("UsbDebounceTmr"));
    // Three samples are averaged as they are (a trim would have removed all of them).
    QCOMPARE(home()->electricMin(), 15100);
    QCOMPARE(batteryIcon()->value(), 41);
    QVERIFY(panel()->isVisible());
    QVERIFY(!batteryIcon()->isHidden());
}

void TstMainForm::lowBatteryPowerOff()
{
    onBattery(false);
    // Each batch from 13999 down raises lowCount by one. The batches that bring it to 4 and to 5
    // each send one POWER_OFF_REQ.
    const int values[] = {14000, 13999, 13990, 13985, 13980, 13970};
    const int lowCounts[] = {0, 1, 2, 3, 4, 5};
    const int requests[] = {0, 0, 0, 0, 1, 1};
    for (int i = 0; i < 6; ++i) {
        feed(batchOf(values[i]));
        QCOMPARE(int(home()->lowCount()), lowCounts[i]);
        QCOMPARE(HomeShell::count(HomeShell::takeSent(), POWER_OFF_REQ), requests[i]);
    }
    // The icon shows 0 for these levels.
    QCOMPARE(batteryIcon()->value(), 0);

    // External power does not clear the count; the next good reduction does.
    home()->UsbRisingDebounce();
    HomeShell::fire(timer("UsbDebounceTmr"));
    QCOMPARE(int(home()->lowCount()), 5);
    onBattery(false);
    // A batch at 15005 clears lowCount, and no power-off request is sent.
    feed(batchOf(15005));
    QCOMPARE(int(home()->lowCount()), 0);
    QCOMPARE(HomeShell::count(HomeShell::takeSent(), POWER_OFF_REQ), 0);
}

int main(int argc, char **argv)
{
    MApplication app(argc, argv);
    // Forcing 96 DPI keeps the pixel font sizes and label heights checked above the same on any
    // host.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TstMainForm test;
    // Records this file's directory, so QtTest can find test data relative to the source.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainform.moc"
