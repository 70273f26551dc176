// The live-view top bar: construction measures and the three arrangements on both profiles
// (the 1280 x 800 figures as given, the 1024 x 600 ones computed here from the same formulas),
// icons by enabled state, taps, time and signal labels, the hidden channel label and the way
// back. Screenshots of the monitor, call and prompt arrangements.
#include "comm/CommWidget.h"
#include "devices/VideoTopBar.h"
#include "support/LogCapture.h"
#include "support/FakeVideo.h"
#include "support/ProfileRunner.h"
#include "support/TestRoot.h"
#include "sys/CommHander.h"
#include "sys/FullScreenWidget.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace {
// Returns the label's picture by value on any Qt version. From 5.15 the by-value overload is used;
// before that the pointer is copied. A label without a picture gives an empty QPixmap, so callers
// can test isNull() either way.
QPixmap shownPixmap(const QLabel *label)
{
#if QT_VERSION >= QT_VERSION_CHECK(5, 15, 0)
    return label->pixmap(Qt::ReturnByValue);
#else
    return label->pixmap() ? *label->pixmap() : QPixmap();
#endif
}

// The arrangement's rectangles from the measures: settings, sound, clarity, mode, time, signal.
struct Layout
{
    // All rectangles are in the bar's coordinates. sound is set only in the monitor-like
    // arrangement; in modes 2 and 3 it stays a null QRect and is never compared.
    QRect set, sound, clarity, mode, time, signal;
};

// Repeats the bar's formulas from the current profile's screen size. Integer steps truncate early,
// while the double products truncate only in the final int(). On 1280 x 800: hb = 80, b = 53, yb =
// 13, x0 = 960, side = int(42.4) = 42 and modeTop = int(18.8) = 18. On 1024 x 600: hb = 60, b =
// 40, yb = 10, x0 = 768, side = 32 and modeTop = 14.
Layout expectedLayout(int mode)
{
    const CommHander *h = CommHander::getInstance();
    const int w = h->m_screenWidth;
    const int hb = h->m_screenHeight / 10;
    const int b = (2 * hb) / 3;
    const int yb = (hb - b) / 2;
    const int x0 = (3 * w) / 4;
    const int side = int(0.8 * b);
    const int modeTop = int((hb - 0.8 * b) * 0.5);
    // The signal rectangle is the same in every mode: 6 px shorter than a button and centred with
    // that loss. On 1280 x 800 it is x = int(960 + 180.2 + 72.08) = 1212, y = 33 / 2 = 16, 80 wide
    // and 47 high.
    const QRect signal(int(x0 + 3.4 * b + 1.36 * b), (hb - b + 6) / 2, hb, b - 6);
    Layout l;
    l.signal = signal;
    // Modes 2 and 3 anchor the clarity button at x0 and step 1.7 b to either side. Any other mode,
    // such as 7, takes the else branch.
    if (mode == 2 || mode == 3) {
        l.set = QRect(int(x0 - 1.7 * b), yb, b, b);
        l.clarity = QRect(x0, yb, b, b);
        l.mode = QRect(int(x0 + 1.7 * b), modeTop, side, side);
        l.time = QRect(int(x0 + 1.7 * b + 1.36 * b), yb, hb, b);
    } else {
        // The monitor-like arrangement centres on x1 = 0.73 w, spaced s = 1.6 b apart. On 1280 x
        // 800: x1 = 934.4 and s = 84.8, so set = int(849.6) = 849, sound = 934 and clarity =
        // int(1019.2) = 1019.
        const double x1 = w * 2.92 * 0.25;
        const double s = 1.6 * b;
        l.set = QRect(int(x1 - s), yb, b, b);
        l.sound = QRect(int(x1), yb, b, b);
        l.clarity = QRect(int(x1 + s), yb, b, b);
        l.mode = QRect(int(b + x1 + s), modeTop, side, side);
        // The time label is placed from x0, not x1: int(84.8 + 960 + 72.08) = 1116 on the large
        // screen.
        l.time = QRect(int(s + x0 + 1.36 * b), yb, hb, b);
    }
    return l;
}

} // namespace

// QTest runs the private slots in declaration order. The profile-dependent slots are listed
// together, so otherProfile can name them for a child process running profile 1.
class TstVideoTopBar : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    // Depend on the screen profile; run again for profile 1 by otherProfile.
    void construction();
    void arrangements_data();
    void arrangements();
    void figuresOfTheLargeScreen();
    void screenshots();
    void otherProfile();

    void unchangedModeArrangesNothing();
    void promptArrangement();
    void enabledInCallMode();
    void iconsFollowEnabledState();
    void soundTapsAlternate();
    void clarityTapsRepeat();
    void channelLabelNeverShown();
    void playTime_data();
    void playTime();
    void signalLevels_data();
    void signalLevels();
    void talkIconAndSingleView();
    void backLeavesTheLiveView();

private:
    std::unique_ptr<TestRoot> m_root; // the facade below keeps using its paths until the end
};

void TstVideoTopBar::initTestCase()
{
    // The root must be valid before the IPC keys are claimed under /tmp/ui_cmd. Each failure stops
    // the whole test case here.
    m_root.reset(new TestRoot);
    QVERIFY(m_root->isValid());
    QVERIFY(m_root->claimIpcKeys(QStringLiteral("/tmp/ui_cmd"), {14, 15}));
    // The first getInstance call passes the profile reported by ProfileRunner; later calls in this
    // file pass no argument and read the screen measures from it. Stopping its timer keeps
    // periodic work from running between the checks.
    CommHander::getInstance(ProfileRunner::profile())->stopTimer();
}

void TstVideoTopBar::construction()
{
    const CommHander *h = CommHander::getInstance();
    const int w = h->m_screenWidth;
    const int hb = h->m_screenHeight / 10;
    const int b = (2 * hb) / 3;
    QWidget video;
    // The first argument is the mode the bar starts with. setMode ignores a repeated mode (see
    // unchangedModeArrangesNothing), so starting from -1 makes the first setMode arrange.
    VideoTopBar bar(-1, &video);
    QCOMPARE(bar.geometry(), QRect(0, 0, w, hb));
    QVERIFY(!bar.isWindow()); // the stays-on-top hint keeps it a child of the video area
    // The title takes w / 1.3 and is centred: on 1280 x 800 that is 984 px wide at x = (1280 -
    // 984) / 2 = 148, with the full bar height.
    const int titleWidth = int(w / 1.3);
    QCOMPARE(bar.titleLabel()->geometry(), QRect((w - titleWidth) / 2, 0, titleWidth, hb));
    QVERIFY(bar.titleLabel()->font().bold());
    QCOMPARE(bar.backLabel()->geometry(), QRect(0, 0, hb, hb));
    QVERIFY(bar.backLabel()->isHidden());
    QCOMPARE(bar.backLabel()->objectName(), QStringLiteral("TLabel_VTopBar"));
    // The three buttons share one b-square with a matching icon size. With NoFocus they never take
    // keyboard focus from the video area.
    for (QPushButton *button : {bar.setButton(), bar.soundButton(), bar.clarityButton()}) {
        QCOMPARE(button->size(), QSize(b, b));
        QCOMPARE(button->iconSize(), QSize(b, b));
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    }
    // Only the settings button has its picture before the first arrangement.
    QVERIFY(!bar.setButton()->icon().isNull());
    QVERIFY(bar.soundButton()->icon().isNull());
    QVERIFY(bar.clarityButton()->icon().isNull());
    // Before any arrangement, the channel and signal labels are 8 and 11 px shorter than a button
    // (45 and 42 on 1280 x 800). The arrangement later sets the signal label to b - 6 high.
    QCOMPARE(bar.channelLabel()->size(), QSize(hb, b - 8));
    QCOMPARE(bar.signalLabel()->size(), QSize(hb, b - 11));
    QCOMPARE(bar.modeLabel()->size(), QSize(int(0.8 * b), int(0.8 * b)));
    QCOMPARE(bar.timeLabel()->size(), QSize(hb, b));
    QCOMPARE(bar.timeLabel()->text(), QStringLiteral("00:00"));
    // Both marks start false: the sound is off (no_sound) and clarity is unmarked (hd).
    QVERIFY(!bar.muteMark());
    QVERIFY(!bar.clarityMark());
}

void TstVideoTopBar::arrangements_data()
{
    QTest::addColumn<int>("mode");
    // Mode 7 stands for any unlisted mode. expectedLayout sends it down the same branch as mode 1.
    QTest::newRow("monitor") << 1;
    QTest::newRow("motion") << 2;
    QTest::newRow("call") << 3;
    QTest::newRow("other modes look like monitor") << 7;
}

void TstVideoTopBar::arrangements()
{
    QFETCH(int, mode);
    VideoTopBar bar(-1);
    bar.setMode(mode);
    QCOMPARE(bar.mode(), mode);
    const Layout l = expectedLayout(mode);
    // Modes 2 and 3 hide the sound button, show the mode picture and disable clarity; every other
    // mode does the opposite.
    const bool event = mode == 2 || mode == 3;
    QCOMPARE(bar.setButton()->geometry(), l.set);
    QCOMPARE(bar.clarityButton()->geometry(), l.clarity);
    QCOMPARE(bar.modeLabel()->geometry(), l.mode);
    QCOMPARE(bar.timeLabel()->geometry(), l.time);
    QCOMPARE(bar.signalLabel()->geometry(), l.signal);
    // The sound geometry is compared only where expectedLayout fills it in.
    if (!event)
        QCOMPARE(bar.soundButton()->geometry(), l.sound);

    QCOMPARE(bar.soundButton()->isHidden(), event);
    QCOMPARE(bar.modeLabel()->isHidden(), !event);
    QVERIFY(!bar.clarityButton()->isHidden());
    QVERIFY(!bar.setButton()->isHidden());
    QVERIFY(!bar.timeLabel()->isHidden());
    QVERIFY(!bar.signalLabel()->isHidden());
    QVERIFY(bar.channelLabel()->isHidden());
    QCOMPARE(bar.clarityButton()->isEnabled(), !event);
    // The clarity icon name gains the _disabled suffix exactly when the button is disabled.
    QCOMPARE(bar.clarityIconName(), event ? QStringLiteral("/device/hd_disabled.png")
                                          : QStringLiteral("/device/hd.png"));
    if (!event) {
        QCOMPARE(bar.soundIconName(), QStringLiteral("/device/no_sound.png"));
        QVERIFY(!shownPixmap(bar.signalLabel()).isNull()); // level 4 shown at once
    }
    // The mode label gets its picture in every arrangement, even when it is hidden.
    QVERIFY(!shownPixmap(bar.modeLabel()).isNull());
}

void TstVideoTopBar::figuresOfTheLargeScreen()
{
    // The hard-coded figures below check the formulas in expectedLayout against plain numbers for
    // the 1280 x 800 profile only.
    if (CommHander::getInstance()->m_screenType != 0)
        QSKIP("the figures are those of the 1280 x 800 screen");
    VideoTopBar bar(-1);
    bar.setMode(1);
    QCOMPARE(bar.setButton()->x(), 849);
    QCOMPARE(bar.soundButton()->x(), 934);
    QCOMPARE(bar.clarityButton()->x(), 1019);
    QCOMPARE(bar.timeLabel()->x(), 1116);
    QCOMPARE(bar.signalLabel()->x(), 1212);
    // Mode 3 on 1280 x 800: set = int(960 - 90.1) = 869, clarity at x0 = 960, mode picture at
    // int(1050.1) = 1050 with top 18 and side 42, time at int(1122.18) = 1122. The signal label
    // stays at 1212.
    bar.setMode(3);
    QCOMPARE(bar.setButton()->x(), 869);
    QCOMPARE(bar.clarityButton()->x(), 960);
    QCOMPARE(bar.modeLabel()->geometry(), QRect(1050, 18, 42, 42));
    QCOMPARE(bar.timeLabel()->x(), 1122);
    QCOMPARE(bar.signalLabel()->x(), 1212);
}

void TstVideoTopBar::unchangedModeArrangesNothing()
{
    // The bar starts in mode 1, so setMode(1) finds nothing changed and arranges nothing. The
    // sound and clarity icons, which only an arrangement sets, stay null.
    VideoTopBar bar(1);
    const QRect before = bar.soundButton()->geometry();
    bar.setMode(1);
    QCOMPARE(bar.soundButton()->geometry(), before);
    QVERIFY(bar.soundButton()->icon().isNull());
    QVERIFY(bar.clarityButton()->icon().isNull());
}

void TstVideoTopBar::promptArrangement()
{
    VideoTopBar bar(-1);
    bar.setMode(1);
    bar.setTitle(QStringLiteral("Front door Call"));
    const QRect set = bar.setButton()->geometry();
    bar.setBtnEnabled(false);
    // changeModeView(-1) hides every button and label but keeps their geometry, the title and the
    // stored mode. It also enables the clarity button that setBtnEnabled(false) had just disabled.
    bar.changeModeView(-1);
    QCOMPARE(bar.mode(), 1); // a direct arrangement leaves the mode
    for (QWidget *w : {static_cast<QWidget *>(bar.soundButton()), static_cast<QWidget *>(bar.clarityButton()),
                       static_cast<QWidget *>(bar.signalLabel()), static_cast<QWidget *>(bar.modeLabel()),
                       static_cast<QWidget *>(bar.timeLabel()), static_cast<QWidget *>(bar.setButton())})
        QVERIFY(w->isHidden());
    QVERIFY(bar.clarityButton()->isEnabled());
    QCOMPARE(bar.setButton()->geometry(), set);
    QCOMPARE(bar.titleLabel()->text(), QStringLiteral("Front door Call"));
    // The same mode again does not bring the buttons back; only a direct arrangement does.
    bar.setMode(1);
    QVERIFY(bar.setButton()->isHidden());
    bar.changeModeView(1);
    QVERIFY(!bar.setButton()->isHidden());
}

void TstVideoTopBar::enabledInCallMode()
{
    VideoTopBar bar(-1);
    bar.setMode(3);
    // In call mode, enabling the buttons enables sound and settings but leaves clarity disabled,
    // with its disabled icon.
    bar.setBtnEnabled(true);
    QVERIFY(!bar.clarityButton()->isEnabled());
    QCOMPARE(bar.clarityIconName(), QStringLiteral("/device/hd_disabled.png"));
    QVERIFY(bar.soundButton()->isEnabled());
    QVERIFY(bar.setButton()->isEnabled());
    QCOMPARE(bar.soundIconName(), QStringLiteral("/device/no_sound.png"));
}

void TstVideoTopBar::iconsFollowEnabledState()
{
    VideoTopBar bar(-1);
    bar.setMode(1);
    // Each icon name is a base chosen by its mark (has_sound or no_sound; sd when marked, hd when
    // not), plus _disabled while the buttons are disabled.
    bar.setSoundIcon(true);
    bar.setClarityIcon(true);
    QCOMPARE(bar.soundIconName(), QStringLiteral("/device/has_sound.png"));
    QCOMPARE(bar.clarityIconName(), QStringLiteral("/device/sd.png"));
    bar.setBtnEnabled(false);
    QCOMPARE(bar.soundIconName(), QStringLiteral("/device/has_sound_disabled.png"));
    QCOMPARE(bar.clarityIconName(), QStringLiteral("/device/sd_disabled.png"));
    QVERIFY(!bar.setButton()->isEnabled());
    // resetState clears both marks but keeps the disabled state, so the sound icon becomes
    // no_sound_disabled. Enabling again drops the suffix.
    bar.resetState();
    QVERIFY(!bar.muteMark());
    QVERIFY(!bar.clarityMark());
    QCOMPARE(bar.soundIconName(), QStringLiteral("/device/no_sound_disabled.png"));
    bar.setBtnEnabled(true);
    QCOMPARE(bar.soundIconName(), QStringLiteral("/device/no_sound.png"));
    QCOMPARE(bar.clarityIconName(), QStringLiteral("/device/hd.png"));
}

void TstVideoTopBar::soundTapsAlternate()
{
    FakeVideo video;
    // The bar is a child of the video widget and is deleted with it. The widget is shown and
    // exposed first so the clicks reach visible buttons.
    auto *bar = new VideoTopBar(-1, &video);
    bar->setMode(1);
    video.show();
    QVERIFY(QTest::qWaitForWindowExposed(&video));
    QSignalSpy spy(bar, &VideoTopBar::sigChangeSound);
    // Each tap flips the mute mark and emits the new value: false becomes true, then true becomes
    // false.
    QTest::mouseClick(bar->soundButton(), Qt::LeftButton);
    QCOMPARE(bar->soundIconName(), QStringLiteral("/device/has_sound.png"));
    QTest::mouseClick(bar->soundButton(), Qt::LeftButton);
    QCOMPARE(bar->soundIconName(), QStringLiteral("/device/no_sound.png"));
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).toBool(), true);
    QCOMPARE(spy.at(1).at(0).toBool(), false);
}

void TstVideoTopBar::clarityTapsRepeat()
{
    FakeVideo video;
    auto *bar = new VideoTopBar(-1, &video);
    bar->setMode(1);
    video.show();
    QVERIFY(QTest::qWaitForWindowExposed(&video));
    QSignalSpy clarity(bar, &VideoTopBar::sigChangeClarity);
    QSignalSpy settings(bar, &VideoTopBar::sigConfigFormClicked);
    // A clarity tap emits the opposite of the current mark without changing it. With the mark
    // still false, both taps emit true; once setClarityIcon(true) sets it, the next tap emits
    // false.
    QTest::mouseClick(bar->clarityButton(), Qt::LeftButton);
    QTest::mouseClick(bar->clarityButton(), Qt::LeftButton);
    QCOMPARE(clarity.count(), 2);
    QCOMPARE(clarity.at(0).at(0).toBool(), true);
    QCOMPARE(clarity.at(1).at(0).toBool(), true); // the mark waits for the controller
    QVERIFY(!bar->clarityMark());
    bar->setClarityIcon(true);
    QTest::mouseClick(bar->clarityButton(), Qt::LeftButton);
    QCOMPARE(clarity.at(2).at(0).toBool(), false);
    // The settings button emits sigConfigFormClicked once per tap.
    QTest::mouseClick(bar->setButton(), Qt::LeftButton);
    QCOMPARE(settings.count(), 1);
}

void TstVideoTopBar::channelLabelNeverShown()
{
    VideoTopBar bar(-1);
    // The label's text follows the count as "N CH", yet the label stays hidden through every mode
    // change, reset, enabling and single-view call below.
    bar.setChannelCount(3);
    QCOMPARE(bar.channelLabel()->text(), QStringLiteral("3 CH"));
    // The sequence changes the mode at every step, so each setMode really arranges. This includes
    // the step to -1 and the return to 1.
    for (int mode : {1, -1, 2, 3, 1}) {
        bar.setMode(mode);
        QVERIFY(bar.channelLabel()->isHidden());
        bar.resetState();
        QVERIFY(bar.channelLabel()->isHidden());
        bar.setBtnEnabled(true);
        bar.setSingleView(mode, true);
        QVERIFY(bar.channelLabel()->isHidden());
    }
}

void TstVideoTopBar::playTime_data()
{
    QTest::addColumn<int>("secs");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << QStringLiteral("00:00");
    QTest::newRow("59") << 59 << QStringLiteral("00:59");
    QTest::newRow("60") << 60 << QStringLiteral("01:00");
    QTest::newRow("125") << 125 << QStringLiteral("02:05");
    // Minutes are not wrapped into hours: 6000 s gives 100:00. Both fields are padded to two
    // digits, so 125 s gives 02:05.
    QTest::newRow("6000") << 6000 << QStringLiteral("100:00");
}

void TstVideoTopBar::playTime()
{
    QFETCH(int, secs);
    QFETCH(QString, text);
    VideoTopBar bar(-1);
    bar.setPlayTime(secs);
    QCOMPARE(bar.timeLabel()->text(), text);
}

void TstVideoTopBar::signalLevels_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("picture");
    QTest::newRow("0 shows its picture") << 0 << true;
    QTest::newRow("4 shows its picture") << 4 << true;
    // Levels 0 to 4 have pictures; values outside that range leave the signal label empty.
    QTest::newRow("5 empties the label") << 5 << false;
    QTest::newRow("-1 empties the label") << -1 << false;
}

void TstVideoTopBar::signalLevels()
{
    QFETCH(int, level);
    QFETCH(bool, picture);
    VideoTopBar bar(-1);
    bar.setMode(1); // shows level 4
    bar.setSignal(level);
    const QPixmap shown = shownPixmap(bar.signalLabel());
    QCOMPARE(!shown.isNull(), picture);
    if (picture) {
        // The picture is scaled into the label keeping its aspect ratio, so it can be smaller than
        // the label on one side.
        QVERIFY(shown.width() <= bar.signalLabel()->width());
        QVERIFY(shown.height() <= bar.signalLabel()->height());
        // The expected picture is loaded by the same path pattern and scaled the same way. The
        // QImage comparison then checks it pixel by pixel.
        const QPixmap expected = QPixmap(QString::fromLocal8Bit(getPicPath(QStringLiteral("/comm/signal_%1.png").arg(level))))
                                     .scaled(bar.signalLabel()->size(), Qt::KeepAspectRatio, Qt::FastTransformation);
        QCOMPARE(shown.toImage(), expected.toImage());
    }
}

void TstVideoTopBar::talkIconAndSingleView()
{
    // Collects the log lines written while it lives, so each changeTalkIcon call can be counted.
    LogCapture log;
    VideoTopBar bar(-1);
    bar.setMode(1);
    QVERIFY(bar.modeLabel()->isHidden());
    // In mode 1 the talk icon only shows or hides the mode label, and each call logs its argument
    // once.
    bar.changeTalkIcon(true);
    QVERIFY(!bar.modeLabel()->isHidden());
    bar.changeTalkIcon(false);
    QVERIFY(bar.modeLabel()->isHidden());
    QCOMPARE(log.count(QStringLiteral("changeTalkIcon: true")), 1);
    QCOMPARE(log.count(QStringLiteral("changeTalkIcon: false")), 1);
    // A false second argument to setSingleView hides the signal label; true shows it again.
    bar.setSingleView(1, false);
    QVERIFY(bar.signalLabel()->isHidden());
    bar.setSingleView(3, true);
    QVERIFY(!bar.signalLabel()->isHidden());
}

void TstVideoTopBar::backLeavesTheLiveView()
{
    QWidget *root = new QWidget;
    QWidget *live = new QWidget;
    // Both pages are registered before they are pushed; FullScreenWidget::topWidget() then reports
    // the last pushed page.
    FullScreenWidget::addPageWidget(root);
    FullScreenWidget::addPageWidget(live);
    FullScreenWidget::pushWidget(root);
    FullScreenWidget::pushWidget(live);
    QCOMPARE(FullScreenWidget::topWidget(), live);

    // The bar's parent is the live page. backEvent pops that page, uncovering the root.
    auto *bar = new VideoTopBar(1, live);
    bar->backEvent();
    QCOMPARE(FullScreenWidget::topWidget(), root);

    // A release on the back picture takes the same way (the bar keeps the picture hidden).
    FullScreenWidget::pushWidget(live);
    QTest::mouseRelease(bar->backLabel(), Qt::LeftButton);
    QCOMPARE(FullScreenWidget::topWidget(), root);
}

void TstVideoTopBar::screenshots()
{
    const CommHander *h = CommHander::getInstance();
    const int profile = h->m_screenType;
    // Each shot gets its own video widget, 40 px taller than the bar (120 px on 1280 x 800). The
    // bar is arranged, the widget is grabbed and the image is saved under a name that carries the
    // profile, so both profiles' pictures can sit side by side.
    const auto shot = [&](int mode, const QString &title, const QString &name) {
        FakeVideo video;
        video.resize(h->m_screenWidth, h->m_screenHeight / 10 + 40);
        auto *bar = new VideoTopBar(-1, &video);
        bar->setTitle(title);
        // -1 selects the prompt arrangement: call mode first, then changeModeView(-1) hides the
        // controls.
        if (mode == -1) {
            bar->setMode(3);
            bar->changeModeView(-1);
        } else {
            bar->setMode(mode);
            bar->setBtnEnabled(true);
            bar->setSignal(3);
            // 83 seconds shows as 01:23 next to signal level 3.
            bar->setPlayTime(83);
            if (mode == 1)
                bar->changeTalkIcon(true);
        }
        // The lambda returns saveScreenshot's result, so a failed save fails the QVERIFY for that
        // shot.
        return ProfileRunner::saveScreenshot(video.grab().toImage(),
                                             QStringLiteral("liveparts-topbar-%1-profile%2.png").arg(name).arg(profile));
    };
    QVERIFY(shot(1, QStringLiteral("Front door Monitor"), QStringLiteral("mode1")));
    QVERIFY(shot(3, QStringLiteral("Front door Call"), QStringLiteral("mode3")));
    QVERIFY(shot(-1, QStringLiteral("Front door Call"), QStringLiteral("prompt")));
}

void TstVideoTopBar::otherProfile()
{
    // The child process runs profile 1 and would otherwise start itself again.
    if (ProfileRunner::profile() == 1)
        QSKIP("this process runs profile 1 already");
    QString log;
    // Reruns only the profile-dependent slots under profile 1. The child's output goes into log
    // and is shown if its exit code is not zero.
    const int rc = ProfileRunner::runChild(
        1, {QStringLiteral("construction"), QStringLiteral("arrangements"),
            QStringLiteral("screenshots")},
        &log);
    QVERIFY2(rc == 0, qPrintable(log));
}

QTEST_MAIN(TstVideoTopBar)
#include "tst_videotopbar.moc"
