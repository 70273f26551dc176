/*
 * Builds MainStatusBar widgets for two screen profiles and checks their layout and behaviour. The
 * checks cover per-profile sizes, the clock at the left, and the seven icons placed right to left
 * with a fixed gap. They also cover how hiding an icon shifts the ones beyond it, the clock parked
 * off the bar, Wi-Fi setters while hidden, SD-card insertion checks, and grabbed screenshots.
 * GlobalClock is frozen in initTestCase at 09:41 local, so clock text is predictable. Tests that
 * measure pictures keep a StatusPictures alive while they run. screenshot also runs once with the
 * picture root pointed at an empty directory.
 */
#include "support/ProfileRunner.h"
#include "comm/ElectricIcon.h"
#include "comm/MissIcon.h"
#include "comm/MuteIcon.h"
#include "comm/TFIcon.h"
#include "comm/TimeIcon.h"
#include "comm/WifiIcon.h"
#include "support/StatusPictures.h"
#include "sys/GlobalClock.h"
#include "sys/MainStatusBar.h"

#include <QDir>
#include <QMap>
#include <QTest>
#include <QTimer>

namespace {
// QLabel::pixmap changed its return type across Qt versions. Both branches return a QPixmap by
// value, which is null when the label has no pixmap.
QPixmap shownPixmap(const QLabel &label)
{
#if QT_VERSION >= QT_VERSION_CHECK(5, 15, 0)
    return label.pixmap(Qt::ReturnByValue);
#else
    return label.pixmap() ? *label.pixmap() : QPixmap();
#endif
}

// type is passed to the MainStatusBar constructor and selects its sizes. screen only sets the
// bar's fixed size.
struct Profile
{
    int type;
    QSize screen;
};

// A bar as the root widget sizes it: the screen width by a fourteenth of the screen height.
// Card checks are switched off unless a test sets its own.
MainStatusBar *makeBar(const Profile &p)
{
    auto *bar = new MainStatusBar(p.type);
    // Integer division: 1280x800 gives a 1280x57 bar, and 1024x600 gives 1024x42.
    bar->setFixedSize(p.screen.width(), p.screen.height() / 14);
    return bar;
}

void showEverything(MainStatusBar *bar)
{
    // Every optional icon is switched on so the layout places all seven icons plus the clock.
    // Giving a battery value ends its charging animation.
    bar->setElectricShow(true);
    bar->setElectric(76);
    bar->setWifiShow(true);
    bar->setWifiLevel(4);
    bar->setTFCardShow(true, true);
    bar->setMuteShow(true);
    bar->setMissPirShow(true);
    bar->setMissCallShow(true);
    bar->setMissMessageShow(true);
    bar->showTimeIcon();
}
} // namespace

// Needed so Profile can be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(Profile)

class TstMainStatusBar : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void sizesAndGeometry_data();
    void sizesAndGeometry();
    void initialState();
    void hidingAMiddleIconClosesTheGap();
    void clockOffTheBarOnHomeStillUpdates();
    void unchangedStateDoesNoLayout();
    void wifiSettersIgnoredWhileHidden();
    void cardInsertion();
    void cardCheckEndsInsertion_data();
    void cardCheckEndsInsertion();
    void screenshot_data();
    void screenshot();

private:
    void addProfiles();
};

void TstMainStatusBar::initTestCase()
{
    GlobalClock *clock = GlobalClock::getInstance();
    // The timer is stopped so no real tick changes the clock text during the tests.
    clock->findChild<QTimer *>(QStringLiteral("GClockTmr"))->stop();
    clock->setZone(8);
    // 01:41:05 UTC at zone +8 is 09:41:05 local, which initialState expects as "09:41".
    clock->setUtc(QDateTime(QDate(2024, 6, 1), QTime(1, 41, 5), Qt::UTC).toSecsSinceEpoch());
}

void TstMainStatusBar::addProfiles()
{
    // Every data function that uses addProfiles gets the profile as its first column.
    QTest::addColumn<Profile>("profile");
}

void TstMainStatusBar::sizesAndGeometry_data()
{
    addProfiles();
    QTest::addColumn<int>("clockX");
    QTest::addColumn<int>("firstRight");
    QTest::addColumn<int>("gap");
    QTest::addColumn<int>("timeSize");
    QTest::addColumn<int>("barWidth");
    QTest::addColumn<int>("wifiHeight");
    QTest::addColumn<int>("pictureHeight");
    QTest::addColumn<int>("muteHeight");
    QTest::newRow("profile 0, 1280x800")
        << Profile{0, QSize(1280, 800)} << 64 << 1215 << 32 << 30 << 60 << 30 << 36 << 41;
    QTest::newRow("profile 1, 1024x600")
        << Profile{1, QSize(1024, 600)} << 51 << 972 << 25 << 23 << 45 << 23 << 27 << 30;
}

void TstMainStatusBar::sizesAndGeometry()
{
    QFETCH(Profile, profile);
    QFETCH(int, clockX);
    QFETCH(int, firstRight);
    QFETCH(int, gap);
    QFETCH(int, timeSize);
    QFETCH(int, barWidth);
    QFETCH(int, wifiHeight);
    QFETCH(int, pictureHeight);
    QFETCH(int, muteHeight);

    StatusPictures pics;
    QVERIFY(pics.isValid());
    QScopedPointer<MainStatusBar> bar(makeBar(profile));
    showEverything(bar.data());
    const int H = bar->height();

    // Sizes of the profile.
    QVERIFY(bar->timeIcon()->styleSheet().contains(QStringLiteral("min-height:%1px").arg(timeSize)));
    // The clock's font is two pixels smaller than its minimum height.
    QVERIFY(bar->timeIcon()->styleSheet().contains(QStringLiteral("font:%1px").arg(timeSize - 2)));
    QVERIFY(bar->electricIcon()->styleSheet().contains(QStringLiteral("width: %1px;").arg(barWidth)));
    QCOMPARE(bar->wifiIcon()->minimumHeight(), wifiHeight);
    QCOMPARE(shownPixmap(*bar->tfIcon()).height(), pictureHeight);
    QCOMPARE(shownPixmap(*bar->missCallIcon()).height(), pictureHeight);
    QCOMPARE(shownPixmap(*bar->muteIcon()).height(), muteHeight);

    // The clock at the left end, centred vertically.
    const QRect clock = bar->timeIcon()->geometry();
    QCOMPARE(clock.x(), clockX);
    // Centred with integer division, so an odd leftover puts the extra pixel below.
    QCOMPARE(clock.y(), (H - clock.height()) / 2);
    QVERIFY(clock.width() >= bar->timeIcon()->minimumSizeHint().width());

    // Right to left: battery, Wi-Fi, SD card, mute, motion, call, message.
    const QVector<QWidget *> order{bar->electricIcon(), bar->wifiIcon(),     bar->tfIcon(),
                                   bar->muteIcon(),     bar->missPirIcon(),  bar->missCallIcon(),
                                   bar->missMessageIcon()};
    // icons() must list the icons in this right-to-left order, because the loop below walks them
    // in that order.
    QCOMPARE(bar->icons(), order);
    int expectedRight = firstRight;
    for (QWidget *icon : order) {
        const QRect g = icon->geometry();
        QVERIFY(!icon->isHidden());
        QCOMPARE(g.right(), expectedRight);
        QCOMPARE(g.y(), (H - g.height()) / 2);
        QVERIFY(g.width() >= icon->minimumSizeHint().width());
        QVERIFY(g.height() >= icon->minimumSizeHint().height());
        // QRect::right() is left + width − 1, so subtracting gap and 1 leaves exactly gap free
        // pixels. For example, a battery spanning 1156..1215 puts Wi-Fi's right edge at 1123,
        // leaving 1124..1155 (32 pixels) empty.
        expectedRight = g.left() - gap - 1;
    }
    // The leftmost icon must not overlap the clock.
    QVERIFY(clock.right() < bar->missMessageIcon()->geometry().left());
}

void TstMainStatusBar::initialState()
{
    QScopedPointer<MainStatusBar> bar(makeBar({0, QSize(1280, 800)}));
    QVERIFY(bar->testAttribute(Qt::WA_StyledBackground));
    QCOMPARE(bar->styleSheet(), QStringLiteral("background-color:#1E2535"));
    QVERIFY(bar->isMuteShow());
    QVERIFY(!bar->isWifiShow());
    QVERIFY(!bar->isTFShow());
    QVERIFY(bar->electricIcon()->isHidden());
    // The battery starts hidden but already in its charging state.
    QVERIFY(bar->electricIcon()->isCharging());
    QVERIFY(!bar->isTimeMode());
    QCOMPARE(bar->timeIcon()->text(), QStringLiteral("09:41"));

    // Until the first value a shown battery keeps its charging animation.
    bar->setElectricShow(true);
    QVERIFY(bar->electricIcon()->isCharging());
    bar->setElectric(55);
    QVERIFY(!bar->electricIcon()->isCharging());
    QCOMPARE(bar->electricIcon()->value(), 55);
}

void TstMainStatusBar::hidingAMiddleIconClosesTheGap()
{
    StatusPictures pics;
    QScopedPointer<MainStatusBar> bar(makeBar({0, QSize(1280, 800)}));
    showEverything(bar.data());
    QMap<QWidget *, QRect> before;
    for (QWidget *icon : bar->icons())
        before.insert(icon, icon->geometry());
    // Removing the SD icon frees its width plus one gap, so every icon to its left moves right by
    // that amount.
    const int shift = before.value(bar->tfIcon()).width() + 1280 / 40;

    bar->setTFCardShow(false, false);
    QVERIFY(bar->tfIcon()->isHidden());
    // Icons to the right of the removed one keep their places.
    QCOMPARE(bar->electricIcon()->geometry(), before.value(bar->electricIcon()));
    QCOMPARE(bar->wifiIcon()->geometry(), before.value(bar->wifiIcon()));
    for (QWidget *icon : {static_cast<QWidget *>(bar->muteIcon()),
                          static_cast<QWidget *>(bar->missPirIcon()),
                          static_cast<QWidget *>(bar->missCallIcon()),
                          static_cast<QWidget *>(bar->missMessageIcon())})
        QCOMPARE(icon->geometry(), before.value(icon).translated(shift, 0));
}

void TstMainStatusBar::clockOffTheBarOnHomeStillUpdates()
{
    QScopedPointer<MainStatusBar> bar(makeBar({1, QSize(1024, 600)}));
    bar->showTimeIcon();
    bar->hideTimeIcon();
    const QRect g = bar->timeIcon()->geometry();
    // hideTimeIcon moves the clock just outside the bar's top-left corner instead of hiding it.
    // The widget stays visible and keeps receiving clock updates.
    QCOMPARE(g.topLeft(), QPoint(-g.width() - 2, -g.height() - 2));
    QVERIFY(!bar->timeIcon()->isHidden());

    GlobalClock *clock = GlobalClock::getInstance();
    const qint64 saved = clock->getUtc();
    // One tick from 13:59:59 reaches 14:00:00 and a new minute, which updates the parked clock's
    // text. UTC is restored afterwards so later tests still see 09:41.
    clock->setLocal(QDateTime(QDate(2024, 6, 1), QTime(13, 59, 59), Qt::UTC).toSecsSinceEpoch());
    clock->timeout();
    QCOMPARE(bar->timeIcon()->text(), QStringLiteral("14:00"));
    clock->setUtc(saved);
}

void TstMainStatusBar::unchangedStateDoesNoLayout()
{
    QScopedPointer<MainStatusBar> bar(makeBar({0, QSize(1280, 800)}));
    const QRect marker(1, 2, 3, 4);
    // The marker geometry shows whether a layout pass ran. Mute already starts shown and Wi-Fi
    // hidden, so these two calls change nothing and must leave it in place.
    bar->muteIcon()->setGeometry(marker);
    bar->setMuteShow(true);
    bar->setWifiShow(false);
    QCOMPARE(bar->muteIcon()->geometry(), marker);

    bar->setMuteShow(false);
    QVERIFY(!bar->isMuteShow());
    bar->setWifiShow(true);
    QVERIFY(bar->isWifiShow());
    // A real change of state lays the icons out again.
    QVERIFY(bar->wifiIcon()->geometry() != marker);
}

void TstMainStatusBar::wifiSettersIgnoredWhileHidden()
{
    QScopedPointer<MainStatusBar> bar(makeBar({0, QSize(1280, 800)}));
    WifiIcon *wifi = bar->wifiIcon();
    bar->setWifiLevel(2);
    bar->setWifiDisconnect();
    bar->setWifiConnecting();
    // While Wi-Fi is hidden, the level stays at its initial 255 and neither state flag is set.
    QCOMPARE(int(wifi->level()), 255);
    QVERIFY(!wifi->isDisconnected());
    QVERIFY(!wifi->isConnecting());

    bar->setWifiShow(true);
    QCOMPARE(int(wifi->level()), 255); // a level given while hidden is not remembered
    bar->setWifiLevel(256 + 3);        // only the low 8 bits count
    QCOMPARE(int(wifi->level()), 2);
    bar->setWifiDisconnect();
    QVERIFY(wifi->isDisconnected());
    bar->setWifiConnecting();
    QVERIFY(wifi->isConnecting());
}

void TstMainStatusBar::cardInsertion()
{
    StatusPictures pics;
    QScopedPointer<MainStatusBar> bar(makeBar({0, QSize(1280, 800)}));
    QVERIFY(bar->cardInsertChecks().isEmpty()); // the start-up code hands them in
    QStringList ran;
    // Each check records its name and returns 0. The rule half of CardCheck is null here, so
    // nothing can stop the later checks.
    auto check = [&ran](const QString &name) {
        return MainStatusBar::CardCheck{[&ran, name] {
                                            ran << name;
                                            return 0;
                                        },
                                        nullptr};
    };
    bar->setCardInsertChecks({check(QStringLiteral("sn")), check(QStringLiteral("update")),
                              check(QStringLiteral("systest"))});
    const QStringList all{QStringLiteral("sn"), QStringLiteral("update"), QStringLiteral("systest")};
    TFIcon *tf = bar->tfIcon();

    // Only a change from not shown to shown counts as an insertion and runs the checks.
    bar->setTFCardShow(false, false); // no card, none shown: nothing
    QVERIFY(ran.isEmpty());

    bar->setTFCardShow(true, true);
    QVERIFY(bar->isTFShow());
    QCOMPARE(ran, all);
    QCOMPARE(tf->picture(), QStringLiteral("/pic/comm/TF.png"));

    ran.clear();
    // Changing only the capacity flag while the card stays in swaps the picture between TF and
    // TF_ERR.
    bar->setTFCardShow(true, false); // still in: only the picture changes
    QVERIFY(ran.isEmpty());
    QCOMPARE(tf->picture(), QStringLiteral("/pic/comm/TF_ERR.png"));
    // 36 is profile 0's picture height, the same value sizesAndGeometry expects.
    QCOMPARE(shownPixmap(*tf).height(), 36);

    bar->setTFCardShow(false, true);
    QVERIFY(!bar->isTFShow());
    QVERIFY(ran.isEmpty());

    // A fresh insertion runs all checks again, whatever the capacity flag says.
    bar->setTFCardShow(true, false); // inserted again, without capacity
    QVERIFY(bar->isTFShow());
    QCOMPARE(tf->picture(), QStringLiteral("/pic/comm/TF_ERR.png"));
    QCOMPARE(ran, all);
}

// A check's result reaches the rule handed in with it, and a rule that says so ends the
// insertion's checks: the later ones do not run (until the next insertion).
void TstMainStatusBar::cardCheckEndsInsertion_data()
{
    QTest::addColumn<int>("firstResult");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("first check reports nothing: all run")
        << 0 << QStringList{QStringLiteral("sn"), QStringLiteral("update"), QStringLiteral("systest")};
    QTest::newRow("first check took the card: the others are skipped")
        << 1 << QStringList{QStringLiteral("sn")};
}

void TstMainStatusBar::cardCheckEndsInsertion()
{
    QFETCH(int, firstResult);
    QFETCH(QStringList, expected);
    StatusPictures pics;
    QScopedPointer<MainStatusBar> bar(makeBar({0, QSize(1280, 800)}));
    QStringList ran;
    QList<int> seen;
    auto record = [&ran](const QString &name) {
        return [&ran, name] {
            ran << name;
            // 7 lets the test tell this result apart from the first check's 0 or 1.
            return 7;
        };
    };
    // The first rule returns true on any non-zero result, which stops the remaining checks. The
    // second rule always returns false, and the last check has no rule at all.
    bar->setCardInsertChecks({{[&] {
                                   ran << QStringLiteral("sn");
                                   return firstResult;
                               },
                               [&seen](int result) {
                                   seen << result;
                                   return result != 0;
                               }},
                              {record(QStringLiteral("update")), [&seen](int result) {
                                   seen << result;
                                   return false;
                               }},
                              {record(QStringLiteral("systest")), nullptr}});
    bar->setTFCardShow(true, true);
    QCOMPARE(ran, expected);
    // value(0) gives 0 if the rule was never called, so a 0 row also passes when seen is empty.
    QCOMPARE(seen.value(0), firstResult);
    if (expected.size() > 1)
        QCOMPARE(seen.value(1), 7);
}

void TstMainStatusBar::screenshot_data()
{
    addProfiles();
    QTest::addColumn<bool>("pictures");
    QTest::newRow("profile 0, 1280x800") << Profile{0, QSize(1280, 800)} << true;
    QTest::newRow("profile 1, 1024x600") << Profile{1, QSize(1024, 600)} << true;
    QTest::newRow("profile 0, pictures missing") << Profile{0, QSize(1280, 800)} << false;
}

void TstMainStatusBar::screenshot()
{
    QFETCH(Profile, profile);
    QFETCH(bool, pictures);
    // The picture set exists only in the rows that want pictures.
    QScopedPointer<StatusPictures> pics(pictures ? new StatusPictures : nullptr);
    QTemporaryDir emptyRoot;
    if (!pictures)
        PicIcon::setPictureRoot(emptyRoot.path());

    QScopedPointer<MainStatusBar> bar(makeBar(profile));
    showEverything(bar.data());
    bar->wifiIcon()->setLevel(3); // the outer arc unlit
    bar->show();
    QVERIFY(QTest::qWaitForWindowExposed(bar.data()));
    const QImage image = bar->grab().toImage();
    if (!pictures)
        PicIcon::setPictureRoot(QString());

    QCOMPARE(image.size(), bar->size());
    // The dark background where no icon stands.
    QCOMPARE(image.pixelColor(2, 2), QColor(0x1E, 0x25, 0x35));

    const QString binDir = qEnvironmentVariable("UI_TEST_BIN_DIR");
    // The size and background checks above still run when no output directory is given.
    if (binDir.isEmpty())
        QSKIP("UI_TEST_BIN_DIR not set: picture not saved");
    // For example, profile 0 without pictures saves as statusbar-profile0-nopictures.png.
    const QString name = QStringLiteral("statusbar-profile%1%2.png")
                             .arg(profile.type)
                             .arg(pictures ? QString() : QStringLiteral("-nopictures"));
    QVERIFY(ProfileRunner::saveScreenshot(image, name));
}

QTEST_MAIN(TstMainStatusBar)
#include "tst_mainstatusbar.moc"
