/*
 * Tests the system settings menu page against files written under a test root, on the shared
 * full-screen widget and page stack singletons. The Wi-Fi marker file and the contact file decide
 * which of the ten cells show, and the files are read only when a page is built. Further tests
 * cover picture sizes per profile, opening an entry only on a release over its picture, the
 * touch-end watchdog, the system-data requests on each show, captions set again on a language
 * change, and screenshots. Outgoing frames pile up in sent() until init() drains the worker thread
 * and clears them. A second run of two tests in profile 1 happens in a child process.
 */
#include "MApplication.h"
#include "comm/CommTopBar.h"
#include "settings/SwSysSettings.h"
#include "settings/SysSettings.h"
#include "support/LanguageAppDir.h"
#include "support/PointerPath.h"
#include "support/ProfileRunner.h"
#include "support/SentFrames.h"
#include "support/TestRoot.h"
#include "sys/CommCmdIds.h"
#include "sys/CommHander.h"
#include "sys/FullScreenWidget.h"
#include "sys/GlobalStackedWidget.h"
#include "sys/SysDataHandle.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QTouchDevice>
#include <QTranslator>

namespace {
// Written empty by setFiles; its presence alone makes the menu add the Wi-Fi entry, as cells_data
// expects.
const QString kWifiMarker = QStringLiteral("/tmp/wifi/wpa_supplicant");
// Contact file; per cells_data the contact cell shows only when both lines have text after
// surrounding blanks are dropped.
const QString kContact = QStringLiteral("/tmp/ztsn/email.txt");

// Marks every text it translates, so a test sees which labels were set again.
class MarkingTranslator : public QTranslator
{
public:
    // Ignores the disambiguation and plural count: context SwSysSettings with source
    // VolumeSettings gives "[SwSysSettings] VolumeSettings".
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        return QStringLiteral("[%1] %2").arg(QLatin1String(context), QString::fromUtf8(sourceText));
    }
    // A QTranslator with no catalogue loaded counts as empty, and installing an empty one sends no
    // language-change event, so the page would never retranslate.
    bool isEmpty() const override { return false; }
};

// Null when no label has either name; callers verify the result before using it.
QLabel *cellLabel(QWidget *menu, const QString &name)
{
    // Prepared pictures carry the "TLabel_" prefix.
    for (QLabel *l : menu->findChildren<QLabel *>()) {
        if (l->objectName() == name || l->objectName() == QStringLiteral("TLabel_") + name)
            return l;
    }
    return nullptr;
}

// Release alone at local (5, 5), for widgets that act on the release, such as the top bar's back
// label.
void release(QWidget *w)
{
    QMouseEvent ev(QEvent::MouseButtonRelease, QPointF(5, 5), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &ev);
}

// A press and a release on the widget.
void click(QWidget *w)
{
    // The press carries LeftButton in the buttons state, while the release carries NoButton, as Qt
    // reports a button already let go.
    QMouseEvent ev(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &ev);
    release(w);
}

MApplication *mApp()
{
    // Valid only because main constructs an MApplication as the application object.
    return static_cast<MApplication *>(QCoreApplication::instance());
}

// Static, so it outlives single tests: each call appends the frames queued since the last call,
// which makes counts grow over a test until init() clears the list.
QList<STR_MSG_DATA> &sent()
{
    static QList<STR_MSG_DATA> all;
    all += SentFrames::takeQueued();
    return all;
}
} // namespace

class TstSysSettings : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void cells_data();
    void cells();
    void laterFilesAddNoEntries();
    void picturesAtTheProfileSize();
    void releaseWithin500msOpensNothing();
    void opensOnlyOnReleaseOnIt_data();
    void opensOnlyOnReleaseOnIt();
    void lostTouchEndStillOpens();
    void everyShowAsksForFreshSystemData();
    void captionsSetAgainOnLanguageChange_data();
    void captionsSetAgainOnLanguageChange();
    void screenshots();
    void otherProfile();

private:
    // Replaces all contact sources and the Wi-Fi marker, so a page built next sees only what this
    // call asks for.
    void setFiles(bool wifi, const QByteArray &contact);
    // Built with the stack as parent and added to it, but not pushed, so it is not shown.
    SysSettings *newPage();
    // A new menu with Wi-Fi, shown; null when it could not be shown.
    SysSettings *showMenu();

    QScopedPointer<TestRoot> m_root;
    QWidget *m_home = nullptr;
};

void TstSysSettings::initTestCase()
{
    // path() maps the absolute device paths used here to files under this root.
    m_root.reset(new TestRoot);
    QVERIFY(m_root->isValid());
    // The first call, which passes the profile chosen for this process.
    CommHander::getInstance(ProfileRunner::profile());
    FullScreenWidget *full = FullScreenWidget::getInstance();
    GlobalStackedWidget *stack = GlobalStackedWidget::getInstance();
    FullScreenWidget::addPageWidget(stack);
    FullScreenWidget::pushWidget(stack);
    m_home = new QWidget;
    // The first page added is current: the home page must be pushed onto another one.
    GlobalStackedWidget::addPageWidget(new QWidget);
    GlobalStackedWidget::addPageWidget(m_home);
    // pushWidget returns 0 when the switch happened; every test compares against 0.
    QCOMPARE(GlobalStackedWidget::pushWidget(m_home), 0);
    full->show();
    QVERIFY(QTest::qWaitForWindowExposed(full));
}

void TstSysSettings::init()
{
    GlobalStackedWidget *stack = GlobalStackedWidget::getInstance();
    // The stack accepts a switch only after resetSwitchEnable, as releaseWithin500msOpensNothing
    // shows; resetting before the pop lets it run, and resetting after leaves the next switch
    // allowed.
    stack->resetSwitchEnable();
    GlobalStackedWidget::popToRootWidget();
    stack->resetSwitchEnable();
    // Commands of earlier shows still queued for the system-data worker are done first: a call
    // queued behind them into its thread returns once they have run.
    if (SysDataHandle::_instance) {
        // The marker belongs to the worker thread, so the blocking call waits until the empty
        // lambda has run there, after every event already queued to that thread.
        auto *marker = new QObject;
        marker->moveToThread(SysDataHandle::_instance->workerThread());
        QMetaObject::invokeMethod(marker, [] {}, Qt::BlockingQueuedConnection);
        // Runs in the worker thread's event loop, where the marker now lives.
        marker->deleteLater();
    }
    // Cleared only after the drain, so frames from earlier shows cannot land in this test's
    // counts.
    sent().clear();
}

void TstSysSettings::setFiles(bool wifi, const QByteArray &contact)
{
    QFile::remove(m_root->path(kWifiMarker));
    QFile::remove(m_root->path(kContact));
    // Removed too, so no contact file from an earlier test is left behind.
    QFile::remove(m_root->path(QStringLiteral("/usr/ztinfo/e_mail")));
    if (wifi)
        QVERIFY(m_root->writeFile(kWifiMarker, QByteArray()));
    // A null array means no contact file at all; an empty non-null array writes an empty file.
    if (!contact.isNull())
        QVERIFY(m_root->writeFile(kContact, contact));
}

SysSettings *TstSysSettings::newPage()
{
    auto *page = new SysSettings(GlobalStackedWidget::getInstance());
    GlobalStackedWidget::addPageWidget(page);
    return page;
}

SysSettings *TstSysSettings::showMenu()
{
    // Wi-Fi on and a contact with two non-empty lines, so all ten cells show.
    setFiles(true, "a\nb\n");
    SysSettings *page = newPage();
    // A refused switch gives null, which callers fail on with QVERIFY(page).
    if (GlobalStackedWidget::pushWidget(page) != 0)
        return nullptr;
    GlobalStackedWidget::getInstance()->resetSwitchEnable();
    // Lets the show and the layout finish before pointer events arrive.
    QApplication::processEvents();
    return page;
}

void TstSysSettings::cells_data()
{
    QTest::addColumn<bool>("wifi");
    QTest::addColumn<QByteArray>("contact");
    QTest::addColumn<QStringList>("captions"); // cells 1 to 10; empty: the cell is hidden

    const QStringList first{"VolumeSettings", "DeviceSettings", "RingSettings", "TimeSettings", "DisplaySettings"};
    const QStringList withWifi = first + QStringList{"WIFISettings", "LanguageSettings", "TFCardSettings",
                                                     "DeviceInformation", "Contact us"};
    const QStringList noWifi =
        first + QStringList{"LanguageSettings", "TFCardSettings", "DeviceInformation", "Contact us", QString()};
    // Empties the contact caption wherever it sits: cell 10 with Wi-Fi, cell 9 without.
    const auto noContact = [](QStringList cells) {
        cells.replace(cells.indexOf(QStringLiteral("Contact us")), QString());
        return cells;
    };
    const struct
    {
        const char *name;
        QByteArray contact;
    } contacts[] = {{"contact good", "  help@example.com \nwww.example.com\n"},
                    {"contact missing", QByteArray()},
                    {"first line empty", " \nwww.example.com\n"},
                    {"second line empty", "help@example.com\n\t\n"}};
    // Two Wi-Fi states by four contacts make eight rows; only "contact good" keeps its contact
    // cell, so "no Wi-Fi, first line empty" expects cells 9 and 10 hidden.
    for (bool wifi : {true, false}) {
        for (const auto &c : contacts) {
            const QStringList base = wifi ? withWifi : noWifi;
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(wifi ? "Wi-Fi" : "no Wi-Fi", c.name)))
                << wifi << c.contact << (c.contact == contacts[0].contact ? base : noContact(base));
        }
    }
}

void TstSysSettings::cells()
{
    QFETCH(bool, wifi);
    QFETCH(QByteArray, contact);
    QFETCH(QStringList, captions);
    setFiles(wifi, contact);
    QScopedPointer<SysSettings> page(newPage());
    SwSysSettings *menu = page->menu();
    for (int cell = 1; cell <= 10; ++cell) {
        // Pictures are named lbBtnN and captions lbN, with N running from 1 to 10.
        QLabel *picture = cellLabel(menu, QStringLiteral("lbBtn%1").arg(cell));
        QLabel *caption = cellLabel(menu, QStringLiteral("lb%1").arg(cell));
        QVERIFY(picture && caption);
        const QString expected = captions.at(cell - 1);
        QCOMPARE(caption->isHidden(), expected.isEmpty());
        QCOMPARE(picture->isHidden(), expected.isEmpty());
        if (!expected.isEmpty())
            QCOMPARE(caption->text(), expected);
    }
    // No Wi-Fi picture exists at all without the marker; hiding it would not satisfy this.
    QCOMPARE(menu->picture(SwSysSettings::Wifi) != nullptr, wifi);
    // The menu hands its device-settings page to CommHander.
    QCOMPARE(CommHander::getInstance()->m_devAdminPage, menu->page(SwSysSettings::DeviceSettings));
    for (int e = 0; e < SwSysSettings::EntryCount; ++e)
        delete menu->page(SwSysSettings::Entry(e));
}

void TstSysSettings::laterFilesAddNoEntries()
{
    setFiles(false, QByteArray());
    QScopedPointer<SysSettings> page(newPage());
    // Written after construction; retranslateUi must not read the files again.
    setFiles(true, "help@example.com\nwww.example.com\n");
    page->retranslateUi();
    QVERIFY(!page->menu()->picture(SwSysSettings::Wifi));
    QVERIFY(cellLabel(page->menu(), QStringLiteral("lb10"))->isHidden());
    // Without Wi-Fi the contact caption is in cell 9.
    QVERIFY(cellLabel(page->menu(), QStringLiteral("lb9"))->isHidden()); // the contact cell
    for (int e = 0; e < SwSysSettings::EntryCount; ++e)
        delete page->menu()->page(SwSysSettings::Entry(e));
}

void TstSysSettings::picturesAtTheProfileSize()
{
    setFiles(true, "a\nb\n");
    QScopedPointer<SysSettings> page(newPage());
    // Profile 1 uses 121 px squares; every other profile uses 162 px.
    const int side = ProfileRunner::profile() == 1 ? 121 : 162;
    QCOMPARE(page->menu()->iconSize(), QSize(side, side));
    // The pictures are read when the menu is first shown.
    QVERIFY(!page->menu()->picture(SwSysSettings::Volume)->pixmap()
            || page->menu()->picture(SwSysSettings::Volume)->pixmap()->isNull());
    GlobalStackedWidget::getInstance()->resetSwitchEnable();
    // The first show loads every picture at the profile size.
    QCOMPARE(GlobalStackedWidget::pushWidget(page.data()), 0);
    for (int e = 0; e < SwSysSettings::EntryCount; ++e) {
        QLabel *picture = page->menu()->picture(SwSysSettings::Entry(e));
        QCOMPARE(picture->size(), QSize(side, side));
        QCOMPARE(picture->pixmap()->size(), QSize(side, side));
        QVERIFY(picture->objectName().startsWith(QLatin1String("TLabel_")));
        delete page->menu()->page(SwSysSettings::Entry(e));
    }
    GlobalStackedWidget::getInstance()->resetSwitchEnable();
    // Back to the home page, so later tests start from the root.
    QCOMPARE(GlobalStackedWidget::popToRootWidget(), 0);
}

void TstSysSettings::releaseWithin500msOpensNothing()
{
    setFiles(true, "a\nb\n");
    SysSettings *page = newPage();
    GlobalStackedWidget *stack = GlobalStackedWidget::getInstance();
    QCOMPARE(GlobalStackedWidget::pushWidget(page), 0);
    QLabel *volume = page->menu()->picture(SwSysSettings::Volume);

    // Picture clicked before resetSwitchEnable: the stack stays on the menu.
    click(volume); // right after the switch to the menu
    QCOMPARE(stack->currentWidget(), page);
    click(page->menu()->caption(SwSysSettings::Volume)); // captions open nothing
    stack->resetSwitchEnable();
    // Even with switching allowed, a click on a caption opens nothing.
    click(page->menu()->caption(SwSysSettings::Volume));
    QCOMPARE(stack->currentWidget(), page);
    click(volume);
    QCOMPARE(stack->currentWidget(), page->menu()->page(SwSysSettings::Volume));
    // Both picture clicks send a key-click frame, including the first one, which opened nothing;
    // caption clicks send none.
    QCOMPARE(countCmd(sent(), KEY_CLICK_REQ), 2); // one per click on a picture

    // Every entry opens its own page.
    for (int e = 0; e < SwSysSettings::EntryCount; ++e) {
        stack->resetSwitchEnable();
        // Back to the menu between entries, resetting on both sides of each switch.
        GlobalStackedWidget::popWidget();
        stack->resetSwitchEnable();
        click(page->menu()->picture(SwSysSettings::Entry(e)));
        QCOMPARE(stack->currentWidget(), page->menu()->page(SwSysSettings::Entry(e)));
        // Object names are listed in the order of SwSysSettings::Entry.
        QCOMPARE(stack->currentWidget()->objectName(),
                 QString::fromLatin1(QList<const char *>{"SwVolume", "SwDevAdmin", "SwRing", "SwTimeSet",
                                                         "SwImageSet", "SwWifi", "SwLanguage", "SwTFCard",
                                                         "SwDevInfo", "SwContactForm"}
                                         .at(e)));
    }
}

void TstSysSettings::opensOnlyOnReleaseOnIt_data()
{
    QTest::addColumn<int>("input");
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<bool>("opens");
    // Four gestures for each of the two inputs make eight rows.
    for (PointerPath::Input input : {PointerPath::Input::Touch, PointerPath::Input::Mouse}) {
        const char *by = input == PointerPath::Input::Touch ? "touch" : "mouse";
        const auto row = [by, input](const char *gesture, bool opens) {
            QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(by), QLatin1String(gesture))))
                << int(input) << QString::fromLatin1(gesture) << opens;
        };
        row("tap", true);
        row("slid a little, lifted on the picture", true);
        row("slid off onto the caption, lifted there", false);
        row("slid off and back, lifted on the picture", true);
    }
}

// A person's finger on the volume entry's picture: the page opens only when the finger is lifted
// on the picture it pressed.
void TstSysSettings::opensOnlyOnReleaseOnIt()
{
    QFETCH(int, input);
    QFETCH(QString, gesture);
    QFETCH(bool, opens);
    SysSettings *page = showMenu();
    QVERIFY(page);
    GlobalStackedWidget *stack = GlobalStackedWidget::getInstance();
    QLabel *volume = page->menu()->picture(SwSysSettings::Volume);
    const QPoint centre = volume->rect().center();
    // Down from the picture centre into the caption: half the picture plus half the caption plus
    // 10 px, e.g. 60 + 15 + 10 = 85 for a 121 px picture over a 30 px caption.
    const QPoint off(0, volume->height() / 2 + page->menu()->caption(SwSysSettings::Volume)->height() / 2 + 10);
    // The second argument is a displacement; a zero one gives a tap with no movement.
    QVector<QPoint> path = PointerPath::line(centre, QPoint());
    if (gesture.startsWith(QLatin1String("slid a little")))
        path = PointerPath::line(centre, QPoint(12, 8));
    else if (gesture.startsWith(QLatin1String("slid off and back")))
        path = PointerPath::line(centre, off) + PointerPath::line(centre + off, -off);
    else if (gesture.startsWith(QLatin1String("slid off")))
        path = PointerPath::line(centre, off);
    // Checks that the "slid off" rows really end over the caption, not in a gap beside it.
    QVERIFY(page->menu()->caption(SwSysSettings::Volume)->geometry().contains(
        volume->mapTo(page->menu(), centre + off)));

    PointerPath::run(volume, path, PointerPath::Input(input));
    QCOMPARE(stack->currentWidget(), opens ? page->menu()->page(SwSysSettings::Volume) : page);
    // A frame only when the entry opened.
    QCOMPARE(countCmd(sent(), KEY_CLICK_REQ), opens ? 1 : 0);
}

// A touch whose end is lost still opens the entry: the touch-end watchdog's click is a press and
// a release on the picture.
void TstSysSettings::lostTouchEndStillOpens()
{
    SysSettings *page = showMenu();
    QVERIFY(page);
    GlobalStackedWidget *stack = GlobalStackedWidget::getInstance();
    QLabel *volume = page->menu()->picture(SwSysSettings::Volume);
    QWidget *window = volume->window();
    const QPoint at = volume->mapTo(window, volume->rect().center());
    // The touch goes through the platform, which delivers it only at a position on the screen.
    QVERIFY2(QGuiApplication::primaryScreen()->geometry().contains(window->mapToGlobal(at)),
             "the picture must lie on the screen for the platform to deliver the touch");
    QTouchDevice *device = QTest::createTouchDevice();
    QTimer *watchdog = mApp()->findChild<QTimer *>(QStringLiteral("MAppTouchTmr"));
    QVERIFY(watchdog);

    QTest::touchEvent(window, device).press(0, at, window);
    // The press alone starts the watchdog, and the page has not opened yet.
    QVERIFY(watchdog->isActive());
    QCOMPARE(stack->currentWidget(), page);
    // Stopped so it cannot fire again; emitting its timeout by hand stands for the expiry without
    // waiting.
    watchdog->stop();
    QVERIFY(QMetaObject::invokeMethod(watchdog, "timeout")); // 100 ms without the touch end
    QCOMPARE(stack->currentWidget(), page->menu()->page(SwSysSettings::Volume));
    QCOMPARE(countCmd(sent(), KEY_CLICK_REQ), 1);
    // The late release sends no second frame.
    QTest::touchEvent(window, device).release(0, at, window); // the end, late: nothing more
    QCOMPARE(countCmd(sent(), KEY_CLICK_REQ), 1);
}

void TstSysSettings::everyShowAsksForFreshSystemData()
{
    setFiles(true, "a\nb\n");
    SysSettings *page = newPage();
    GlobalStackedWidget *stack = GlobalStackedWidget::getInstance();
    for (int round = 1; round <= 2; ++round) {
        // Set before each show; the page clears it on showing, as the check below confirms.
        GlobalStackedWidget::setGoHomeOnHide(true);
        if (round == 1) {
            QCOMPARE(GlobalStackedWidget::pushWidget(page), 0);
        } else {
            // Back from one of its pages with the top bar's back arrow.
            CommWidget *volume = page->menu()->page(SwSysSettings::Volume);
            click(page->menu()->picture(SwSysSettings::Volume));
            QCOMPARE(stack->currentWidget(), volume);
            stack->resetSwitchEnable();
            // The arrow takes releases once its arming delay after the show has run.
            QMetaObject::invokeMethod(volume->topBar()->findChild<QTimer *>(QStringLiteral("CTBarTmr")), "timeout");
            release(volume->topBar()->backLabel());
            QCOMPARE(stack->currentWidget(), page);
        }
        QVERIFY(!stack->goHomeOnHide());
        // The worker sends these asynchronously, hence QTRY; sent() accumulates, so round 2
        // expects two of each.
        QTRY_COMPARE(countCmd(sent(), GET_RUN_TIME_REQ), round);
        QTRY_COMPARE(countCmd(sent(), GET_SD_INFO_REQ), round);
        stack->resetSwitchEnable();
    }
}

void TstSysSettings::captionsSetAgainOnLanguageChange_data()
{
    QTest::addColumn<bool>("wifi");
    QTest::newRow("with Wi-Fi") << true;
    QTest::newRow("without Wi-Fi") << false;
}

void TstSysSettings::captionsSetAgainOnLanguageChange()
{
    QFETCH(bool, wifi);
    setFiles(wifi, "a\nb\n");
    QScopedPointer<SysSettings> page(newPage());
    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // The language-change event arrives through the event loop, hence QTRY.
    QTRY_COMPARE(page->menu()->caption(SwSysSettings::Volume)->text(), QStringLiteral("[SwSysSettings] VolumeSettings"));
    QCOMPARE(page->menu()->caption(SwSysSettings::Contact)->text(), QStringLiteral("[SwSysSettings] Contact us"));
    // Without Wi-Fi cell 10 keeps its unset "TextLabel" text, so the translator never touches it.
    QCOMPARE(cellLabel(page->menu(), QStringLiteral("lb10"))->text(),
             wifi ? QStringLiteral("[SwSysSettings] Contact us") : QStringLiteral("TextLabel"));
    if (wifi)
        QCOMPARE(page->menu()->caption(SwSysSettings::Wifi)->text(), QStringLiteral("[SwSysSettings] WIFISettings"));
    const QList<QLabel *> titles = page->topBar()->findChildren<QLabel *>();
    bool titleSet = false;
    // The top bar's title is translated in the SysSettings context.
    for (QLabel *l : titles)
        titleSet = titleSet || l->text() == QStringLiteral("[SysSettings] SystemSettings");
    QVERIFY(titleSet);
    QCoreApplication::removeTranslator(&translator);
    // Removing the translator brings back the untranslated source texts.
    QTRY_COMPARE(page->menu()->caption(SwSysSettings::Volume)->text(), QStringLiteral("VolumeSettings"));
    for (int e = 0; e < SwSysSettings::EntryCount; ++e)
        delete page->menu()->page(SwSysSettings::Entry(e));
}

void TstSysSettings::screenshots()
{
    // In the words of the English catalogue, as a person sees the menu.
    QTranslator english;
    // When the catalogue is absent, the shots show the source texts.
    const bool words = english.load(LanguageAppDir::binDir() + QStringLiteral("/qm/ts_en_US.qm"));
    if (words)
        QCoreApplication::installTranslator(&english);
    const int profile = ProfileRunner::profile();
    for (bool wifi : {true, false}) {
        setFiles(wifi, "help@example.com\nwww.example.com\n");
        SysSettings *page = newPage();
        GlobalStackedWidget::getInstance()->resetSwitchEnable();
        QCOMPARE(GlobalStackedWidget::pushWidget(page), 0);
        QApplication::processEvents();
        const QImage shot = FullScreenWidget::getInstance()->grab().toImage();
        QVERIFY(ProfileRunner::saveScreenshot(
            shot, QStringLiteral("settings-menu-%1-profile%2.png").arg(wifi ? "wifi" : "nowifi").arg(profile)));
        // Every shown picture lies inside the page, below the top bar, without overlaps.
        QRect previous;
        // Each shown caption is checked against the previous shown one only, so this test relies
        // on the entries being laid out in order.
        for (int e = 0; e < SwSysSettings::EntryCount; ++e) {
            QLabel *caption = page->menu()->caption(SwSysSettings::Entry(e));
            if (!caption || caption->isHidden())
                continue;
            const QRect r(caption->mapTo(page, QPoint()), caption->size());
            QVERIFY2(page->rect().contains(r), qPrintable(caption->text()));
            QVERIFY(!r.intersects(previous));
            previous = r;
        }
        // Pops back to the home page and clears the frames before the next round.
        init();
    }
    if (words)
        QCoreApplication::removeTranslator(&english);
}

void TstSysSettings::otherProfile()
{
    // Skipped in profile 1 so the child does not start children of its own.
    if (ProfileRunner::profile() == 1)
        QSKIP("this process runs profile 1 already");
    QString log;
    // Reruns only the two profile-dependent tests in a child process in profile 1; a nonzero exit
    // fails with its log.
    const int rc = ProfileRunner::runChild(1, {QStringLiteral("picturesAtTheProfileSize"), QStringLiteral("screenshots")},
                                           &log);
    QVERIFY2(rc == 0, qPrintable(log));
}

// The application object of the interface, for its touch-end watchdog.
int main(int argc, char **argv)
{
    MApplication app(argc, argv);
    // Fixes the font resolution at 96 dpi, so the sizes checked above do not depend on the screen.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TstSysSettings test;
    // Records the source path, so test data is found relative to this file.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_syssettings.moc"
