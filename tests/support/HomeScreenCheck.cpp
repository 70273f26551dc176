/*
 * Runs the home screen checks for one profile against a single HomeShell built in initTestCase.
 * Profile 1 expects a 1024 by 600 screen and any other profile a 1280 by 800 one. initTestCase
 * fixes the SD-card data and the clock so that the texts and pictures repeat from run to run. The
 * slots after it share the same shell and page: screenshots leaves the page on battery power for
 * the slots that follow. Every slot that installs a translator removes it again before it ends.
 */
#include "support/HomeScreenCheck.h"

#include "MainForm.h"
#include "PlugInWidget.h"
#include "comm/CommSwitchButton.h"
#include "comm/ElectricIcon.h"
#include "support/HomeShell.h"
#include "sys/CommHander.h"
#include "sys/FullScreenWidget.h"
#include "sys/GlobalClock.h"
#include "sys/GlobalStackedWidget.h"
#include "sys/MainStatusBar.h"

#include <QCoreApplication>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QTranslator>

HomeScreenCheck::HomeScreenCheck(int profile)
    : m_profile(profile)
{
}

HomeScreenCheck::~HomeScreenCheck() = default;

void HomeScreenCheck::initTestCase()
{
    HomeShell::Options options;
    options.profile = m_profile;
    // The QR text, then mute on (1) and a 30-second screen saver, in the argument order of
    // HomeShell::settings.
    options.settings = HomeShell::settings("ZT-PAIR-0001", 1, 30);
    m_shell.reset(new HomeShell(options));
    QVERIFY2(m_shell->isValid(), qPrintable(m_shell->error()));
    // The facade must have taken its screen type from the profile the shell passed in, or every
    // expected size below is for the wrong screen.
    QCOMPARE(CommHander::getInstance()->m_screenType, m_profile);
    CommHander::getInstance()->setSdInfo(true, 29.7, 12.4);
    GlobalClock::getInstance()->setLocal(
        QDateTime(QDate(2026, 5, 14), QTime(9, 41, 0), Qt::UTC).toSecsSinceEpoch());
    // Puts the fixed time into the clock labels now, so the geometry and picture checks see the
    // fixed texts.
    m_shell->home()->updateTime();
    QCoreApplication::processEvents(); // the layout follows the new texts
}

void HomeScreenCheck::geometry()
{
    const bool small = m_profile == 1;
    const QSize screen = small ? QSize(1024, 600) : QSize(1280, 800);
    // The status bar's height; the stack gets the rest of the screen, e.g. 800 - 57 = 743 on the
    // large profile, the height backgroundShownUnscaled expects.
    const int bar = small ? 42 : 57;
    MainForm *home = m_shell->home();
    QCOMPARE(FullScreenWidget::getInstance()->size(), screen);
    QCOMPARE(MainStatusBar::getInstance()->geometry(), QRect(0, 0, screen.width(), bar));
    QCOMPARE(GlobalStackedWidget::getInstance()->geometry(),
             QRect(0, bar, screen.width(), screen.height() - bar));
    QCOMPARE(home->size(), QSize(screen.width(), screen.height() - bar));

    QCOMPARE(home->findChild<QWidget *>(QStringLiteral("btmWidget"))->size(),
             small ? QSize(350, 180) : QSize(441, 242));
    QCOMPARE(home->findChild<PlugInWidget *>(QStringLiteral("widgetPlugIn"))->size(),
             small ? QSize(350, 162) : QSize(441, 216));
    QCOMPARE(home->findChild<CommSwitchButton *>(QStringLiteral("mute_switchbuttom"))->size(),
             small ? QSize(90, 25) : QSize(100, 30));
    const int button = small ? 96 : 128;
    QCOMPARE(home->findChild<QLabel *>(QStringLiteral("TLabel_MFLbBtnDevice"))->size(),
             QSize(button, button));
    QCOMPARE(home->findChild<QLabel *>(QStringLiteral("TLabel_MFLbBtnSetting"))->size(),
             QSize(button, button));
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED // the by-value overload is newer than the device's Qt
    const QPixmap *qr = home->findChild<QLabel *>(QStringLiteral("TLabel_MFLbQr"))->pixmap();
    QT_WARNING_POP
    QVERIFY(qr);
    QCOMPARE(qr->size(), small ? QSize(40, 40) : QSize(50, 50));
    QVERIFY(home->findChild<QLabel *>(QStringLiteral("lbTime"))
                ->styleSheet()
                .contains(small ? QLatin1String("font:110px") : QLatin1String("font:132px")));
}

void HomeScreenCheck::backgroundShownUnscaled()
{
    // The picture is scaled to the form's 1280 by 743 on both profiles; the page shows the part
    // that covers it, pixel for pixel from the top-left corner.
    MainForm *home = m_shell->home();
    const QImage &bg = home->backgroundImage();
    QCOMPARE(bg.size(), QSize(1280, 743));
    const QImage shown = home->grab().toImage();
    int compared = 0;
    // Two rows near the page's bottom edge, 4 and 30 pixels up. On the small profile the page is
    // only 558 high, so these rows lie well inside the 743-high picture.
    for (int y : {shown.height() - 4, shown.height() - 30}) {
        // Every seventh column from x = 2: on a 1024-wide page that is 146 columns a row, on a
        // 1280-wide page 183.
        for (int x = 2; x < shown.width(); x += 7) {
            QCOMPARE(shown.pixelColor(x, y).rgb(), bg.pixelColor(x, y).rgb());
            ++compared;
        }
    }
    // Makes sure the loops really compared pixels: 2 x 146 = 292 on the small profile, 2 x 183 =
    // 366 on the large one.
    QVERIFY(compared > 200);
}

void HomeScreenCheck::screenshots()
{
    const QString suffix = QStringLiteral("-profile%1.png").arg(m_profile);
    MainForm *home = m_shell->home();
    FullScreenWidget *window = FullScreenWidget::getInstance();
    // QSKIP ends the slot, so without the variable neither the battery nor the countdown steps
    // below run.
    if (qEnvironmentVariableIsEmpty("UI_TEST_BIN_DIR"))
        QSKIP("UI_TEST_BIN_DIR not set: pictures not saved");
    QVERIFY(HomeShell::saveScreenshot(window->grab().toImage(), QStringLiteral("home") + suffix));

    // On battery: the panel and the battery level.
    home->UsbFallingDebounce();
    // Runs the debounce timer's timeout at once, so the change to battery power takes effect
    // without waiting for the timer.
    HomeShell::fire(m_shell->timer("UsbDebounceTmr"));
    // Sixteen samples whose mean is exactly 15600, since 15590 and 15610 cancel out; the icon must
    // then read 79.
    QVector<int> samples(16, 15600);
    samples[0] = 15590;
    samples[1] = 15610;
    for (int s : samples)
        home->addBatterySample(s);
    QCoreApplication::processEvents();
    QCOMPARE(MainStatusBar::getInstance()->electricIcon()->value(), 79);
    QVERIFY(HomeShell::saveScreenshot(window->grab().toImage(),
                                      QStringLiteral("home-battery") + suffix));

    // The long-press countdown three seconds in.
    home->PwronPressEvent();
    // The press timer's handler is called directly three times instead of waiting for the timer.
    for (int i = 0; i < 3; ++i)
        home->PwronPressTmrEvent();
    QDialog *dialog = home->countDownDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->size(), window->size());
    // An overlay inside the full-screen window: the picture is the window's, home page below.
    QVERIFY(!dialog->isWindow());
    QVERIFY(dialog->isVisible());
    QVERIFY(HomeShell::saveScreenshot(window->grab().toImage(),
                                      QStringLiteral("home-countdown") + suffix));
    // Releasing the key must close the countdown, so the dialog pointer is null afterwards.
    home->PwronReleasedEvent();
    QVERIFY(!home->countDownDialog());

    // In English the captions are words, not the keys the code passes to the translator.
    QTranslator english;
    // The catalogue is read from qm/ beside the test binary. If loading fails the slot stops here
    // and nothing is installed.
    QVERIFY(english.load(QCoreApplication::applicationDirPath() + QStringLiteral("/qm/ts_en_US.qm")));
    QCoreApplication::installTranslator(&english);
    // Installing a translator posts a LanguageChange event, and this delivers it so the widgets
    // translate their captions again.
    QCoreApplication::processEvents();
    const QLabel *device = home->findChild<QLabel *>(QStringLiteral("mLbDevice"));
    const QLabel *setting = home->findChild<QLabel *>(QStringLiteral("mLbSetting"));
    QVERIFY(device && setting);
    QCOMPARE(device->text(), QStringLiteral("Devices"));
    QCOMPARE(setting->text(), QStringLiteral("System Settings"));
    // Laid out again for the longer words: neither caption is cut.
    QTRY_VERIFY(device->width() >= device->sizeHint().width());
    QTRY_VERIFY(setting->width() >= setting->sizeHint().width());
    QVERIFY(HomeShell::saveScreenshot(window->grab().toImage(),
                                      QStringLiteral("home-english") + suffix));
    // Puts back the untranslated captions for the slots that follow.
    QCoreApplication::removeTranslator(&english);
    QCoreApplication::processEvents();
}

void HomeScreenCheck::centreColumnCentred_data()
{
    // Each row names a catalogue file without .qm and the prefix of the picture saved for it.
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QString>("picture");
    QTest::newRow("English") << "ts_en_US" << "home-english";
    QTest::newRow("German") << "ts_de_DE" << "home-german";
    QTest::newRow("Chinese") << "ts_zh_CN" << "home-chinese";
}

// The clock, the date, the two buttons and the panel sit in the middle of the screen, whatever
// the width of the mute switch's caption in the language.
void HomeScreenCheck::centreColumnCentred()
{
    QFETCH(QString, catalogue);
    QFETCH(QString, picture);
    MainForm *home = m_shell->home();
    QTranslator translator;
    QVERIFY(translator.load(QCoreApplication::applicationDirPath() + QStringLiteral("/qm/%1.qm").arg(catalogue)));
    QCoreApplication::installTranslator(&translator);
    QCoreApplication::processEvents();
    const QLabel *mute = home->findChild<QLabel *>(QStringLiteral("lbMute"));
    QVERIFY(mute);
    // The mute caption's width changes the row beside the column, so it has to be laid out before
    // centres are measured.
    QTRY_VERIFY(mute->width() >= mute->sizeHint().width());
    // The date and the buttons' captions are laid out again for the language's words, uncut,
    // before the picture.
    for (const char *name : {"lbDate", "mLbDevice", "mLbSetting"}) {
        const QLabel *caption = home->findChild<QLabel *>(QLatin1String(name));
        QVERIFY(caption);
        QTRY_VERIFY(caption->width() >= caption->sizeHint().width());
    }
    // For example, 1024 / 2 = 512 on the small profile.
    const int middle = home->width() / 2;
    for (const char *name : {"lbTime", "lbDate", "btmWidget", "widgetPlugIn"}) {
        const QWidget *w = home->findChild<QWidget *>(QLatin1String(name));
        QVERIFY(w);
        // QRect::center rounds down: a 350-wide panel at x = 337 has its centre at 337 + 174 =
        // 511. That is why one pixel off is allowed.
        const int centre = w->mapTo(home, w->rect().center()).x();
        QVERIFY2(qAbs(centre - middle) <= 1, qPrintable(QStringLiteral("%1 centred at %2, not %3 (caption %4)")
                                                            .arg(QLatin1String(name)).arg(centre).arg(middle)
                                                            .arg(mute->text())));
    }
    // The picture is optional here, and the centring checks run either way.
    if (!qEnvironmentVariableIsEmpty("UI_TEST_BIN_DIR")) {
        const QString name = picture + QStringLiteral("-profile%1.png").arg(m_profile);
        QVERIFY(HomeShell::saveScreenshot(FullScreenWidget::getInstance()->grab().toImage(), name));
    }
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::processEvents();
}
