// The video tile: its state machine over every pair of states, the counters driven through the
// timer slots, pause and resume by action, end texts, tips with follow-up, the touch mapping
// with the 800 ms pair, repaint counts, the access-point box, the small-tile rule, a path field
// without terminator, and screenshots of each look on both profiles.
#include "devices/DeviceMetaTypes.h"
#include "devices/VideoItem.h"
#include "support/LogCapture.h"
#include "support/FakeVideo.h"
#include "support/ProfileRunner.h"
#include "support/TestRoot.h"
#include "sys/CommHander.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTouchEvent>

#include <cstring>
#include <functional>
#include <memory>

namespace {
// Magenta key colour that render fills the image with before the tile paints. Any pixel that still
// equals it was left untouched by the tile, which is how the drawing checks tell transparent areas
// from painted ones.
const QColor kKey(255, 0, 255);

// Finds one of the tile's timers by object name and returns null if there is no such child. The
// helpers below dereference the result directly, so they depend on the tile creating each named
// timer.
QTimer *timer(const VideoItem &tile, const char *name)
{
    return tile.findChild<QTimer *>(QLatin1String(name));
}
QTimer *refreshTimer(const VideoItem &tile) { return timer(tile, "VideoItem_m_refreshTimer"); }
QTimer *tipTimer(const VideoItem &tile) { return timer(tile, "VideoItem_m_tipTimer"); }
QTimer *playSignTimer(const VideoItem &tile) { return timer(tile, "VideoItem_m_drawPlayTimer"); }

// A timer's timeout now, as if its interval had passed; the timer keeps its own state.
void fire(QTimer *t)
{
    // Emitting timeout through a direct invocation runs the connected slots at once. It does not
    // start, stop or restart the timer, so isActive and timerId afterwards show only what those
    // slots did.
    QMetaObject::invokeMethod(t, "timeout", Qt::DirectConnection);
}

using Actions = QList<QPair<int, int>>;

// The actions a spy on sigActionVideoChange collected, as (action, value) pairs.
Actions actions(const QSignalSpy &spy)
{
    Actions out;
    for (const QList<QVariant> &args : spy) {
        // The first signal argument is the handle. Reading it back with value<STR_VIDEO_HANDLE>
        // needs the type registered as a metatype, or the variant yields a default record.
        const STR_VIDEO_HANDLE h = args.at(0).value<STR_VIDEO_HANDLE>();
        out << qMakePair(int(h.action), int(h.action_value));
    }
    return out;
}

// Sets every flag a state change might clear, and sets m_playSeconds to 5, so that stateChanges
// can tell keeping from clearing. setPlaySpeed is left out of both checks below and is checked on
// its own through isFastSpeed.
void setMarks(VideoItem &tile)
{
    tile.setTalking(true);
    tile.setMute(true);
    tile.setClarity(true);
    tile.setUnlocked(true);
    tile.setPlaySpeed(true);
    tile.setApInfo(true, -40, -50);
    tile.setTip(true, QStringLiteral("tip"), 0, QString());
    tile.m_playSeconds = 5;
}

// Marks that resetFlags clears (the fast-speed mark and the selection stay).
bool marksKept(const VideoItem &tile)
{
    // Requires each mark as setMarks left it, including the exact rssi pair -40 and -50.
    // marksCleared expects both rssi values back at 0, so a partial reset fails both checks.
    return tile.isTalking() && tile.isMute() && tile.getClarity() && tile.isUnlocked()
        && tile.isApInfoShown() && tile.apRssi() == -40 && tile.staRssi() == -50 && tile.isTipShown();
}
bool marksCleared(const VideoItem &tile)
{
    return !tile.isTalking() && !tile.isMute() && !tile.getClarity() && !tile.isUnlocked()
        && !tile.isApInfoShown() && tile.apRssi() == 0 && tile.staRssi() == 0 && !tile.isTipShown();
}

// The tile drawn over a key colour: what it leaves unpainted keeps the key.
QImage render(VideoItem &tile)
{
    // Rendering with only DrawChildren and not DrawWindowBackground skips the widget background.
    // Only what the tile's own painting puts down replaces the key. The empty region means the
    // whole widget is rendered at the image origin.
    QImage image(tile.size(), QImage::Format_ARGB32);
    image.fill(kKey);
    tile.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Bounding box of the pixels that differ from the key within `area`.
QRect paintedBox(const QImage &image, const QRect &area)
{
    // Uniting a null QRect with a 1x1 rect gives that rect, so the box grows from nothing to
    // enclose every differing pixel. If nothing inside the area was painted, the result stays
    // null.
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) != kKey)
                box |= QRect(x, y, 1, 1);
    return box;
}

// Counts paint events reaching the watched widget. It returns false so each event still reaches
// the tile and the tile keeps painting normally.
class PaintCounter : public QObject
{
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// A 400 x 300 tile in a window of its own, shown.
struct ShownTile
{
    // Members are built in declaration order, so window exists before the initializer passes its
    // address. Declaring tile first would hand VideoItem an unconstructed parent. The window
    // deletes the tile as its child when it is destroyed.
    ShownTile()
        : tile(new VideoItem(0, &window))
    {
        window.resize(400, 300);
        tile->resize(400, 300);
        window.show();
    }
    QWidget window;
    VideoItem *tile;
};

// Posted events such as the update requests behind update() are delivered first, then the rest of
// the queue is processed. This way any scheduled repaint has happened before paints are counted.
void flushPaints()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

} // namespace


// QTest runs the private slots in declaration order. initTestCase therefore sets up m_root and
// m_touch before any test uses them, and otherProfile comes after screenshots.
class TstVideoItem : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void stateChanges_data();
    void stateChanges();
    void newTileStaysStillInLoading();
    void countersTick();
    void playImageEntersPlayingOnce();
    void pauseByAction();
    void pauseAfterEnteredPause();
    void pauseIgnoredOutsidePlayback_data();
    void pauseIgnoredOutsidePlayback();
    void endTexts_data();
    void endTexts();
    void otherActions();
    void initWithUnterminatedPath();
    void handlePathKeepsZero();
    void queuedActionsCarryTheRecord();

    void tipWithFollowUp();
    void tipWithoutLimitAndHide();

    void doubleClickWindow_data();
    void doubleClickWindow();
    void thirdReleaseStartsNewPair();
    void touchCancelThenRelease();
    void touchAccepted();
    void hiddenDuringATouch_data();
    void hiddenDuringATouch();

    void repaintCounts();
    void apInfoBox();
    void smallTileBoundary_data();
    void smallTileBoundary();
    void drawing();

    // Depend on the screen profile; run again for profile 1 by otherProfile.
    void screenshots();
    void otherProfile();

private:
    std::unique_ptr<TestRoot> m_root;
    // Null until initTestCase creates the device. The touch tests send their events through it.
    QTouchDevice *m_touch = nullptr;
};

void TstVideoItem::initTestCase()
{
    // The root must be valid and must claim the IPC keys under /tmp/ui_cmd before any tile exists.
    // CommHander's timer is then stopped for the profile of this process, so it does not run
    // alongside the tests.
    m_root.reset(new TestRoot);
    QVERIFY(m_root->isValid());
    QVERIFY(m_root->claimIpcKeys(QStringLiteral("/tmp/ui_cmd"), {14, 15}));
    CommHander::getInstance(ProfileRunner::profile())->stopTimer();
    m_touch = QTest::createTouchDevice();
}

void TstVideoItem::stateChanges_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("emitsPlay");
    QTest::addColumn<int>("refreshMs");   // 0: stopped
    QTest::addColumn<bool>("playSign");    // play/pause sign shown
    QTest::addColumn<bool>("signTimer");   // its 3 s timer running
    QTest::addColumn<int>("seconds");      // m_playSeconds after the change (5 before)
    QTest::addColumn<bool>("kept");        // marks kept (else cleared)

    // The short aliases keep the 5 x 5 table of every ordered pair readable. names is indexed by
    // state value, so the row names are right only if the states run from 0 to 4 in this order.
    enum { I = VIDEO_STATE_IDLE, L = VIDEO_STATE_LOADING, P = VIDEO_STATE_PLAYING,
           Z = VIDEO_STATE_PAUSE, E = VIDEO_STATE_PLAY_END };
    const char *names[] = {"idle", "loading", "playing", "pause", "end"};
    struct Row { int from, to; bool play; int ms; bool sign, signTimer; int secs; bool kept; };
    // Rules the table encodes: idle is always entered with marks cleared and seconds reset.
    // Loading is entered with a reset except from loading or playing. Only entering playing from
    // another state emits play. Going from playing to end hides the sign but leaves its timer
    // running.
    const Row rows[] = {
        {I, I, false, 0, false, false, 5, true},
        {I, L, false, 200, false, false, 0, false},
        {I, P, true, 1000, true, true, 5, true},
        {I, Z, false, 0, true, false, 5, true},
        {I, E, false, 0, false, false, 5, true},
        {L, I, false, 0, false, false, 0, false},
        {L, L, false, 200, false, false, 5, true},
        {L, P, true, 1000, true, true, 5, true},
        {L, Z, false, 0, true, false, 5, true},
        {L, E, false, 0, false, false, 5, true},
        {P, I, false, 0, false, false, 0, false},
        {P, L, false, 200, true, true, 5, true},   // the stream reported loading again
        {P, P, false, 1000, true, true, 5, true},
        {P, Z, false, 0, true, false, 5, true},
        {P, E, false, 0, false, true, 5, true},
        {Z, I, false, 0, false, false, 0, false},
        {Z, L, false, 200, false, false, 0, false},
        {Z, P, true, 1000, true, true, 5, true},
        {Z, Z, false, 0, true, false, 5, true},
        {Z, E, false, 0, false, false, 5, true},
        {E, I, false, 0, false, false, 0, false},
        {E, L, false, 200, false, false, 0, false},
        {E, P, true, 1000, true, true, 5, true},
        {E, Z, false, 0, true, false, 5, true},
        {E, E, false, 0, false, false, 5, true},
    };
    // Each row is named as "from to to", for example "playing to end".
    for (const Row &r : rows)
        QTest::addRow("%s to %s", names[r.from], names[r.to])
            << r.from << r.to << r.play << r.ms << r.sign << r.signTimer << r.secs << r.kept;
}

void TstVideoItem::stateChanges()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, emitsPlay);
    QFETCH(int, refreshMs);
    QFETCH(bool, playSign);
    QFETCH(bool, signTimer);
    QFETCH(int, seconds);
    QFETCH(bool, kept);

    VideoItem tile(0);
    tile.setVideoType(1);
    // Into the starting state through another one, so that loading runs its entry action.
    tile.setState(from == VIDEO_STATE_IDLE ? VIDEO_STATE_PLAYING : VIDEO_STATE_IDLE);
    tile.setState(from);
    QCOMPARE(tile.getState(), from);
    // Marks are set only after the starting state is reached, so any clearing comes from the
    // transition under test.
    setMarks(tile);
    QSignalSpy spy(&tile, &VideoItem::sigActionVideoChange);
    int stateWhenEmitted = -1;
    // The lambda is connected after the spy and reads the state at the moment of emission. This is
    // what proves the play action goes out before the new state is stored.
    connect(&tile, &VideoItem::sigActionVideoChange, &tile, [&] { stateWhenEmitted = tile.getState(); });

    tile.setState(to);

    QCOMPARE(tile.getState(), to);
    // The only action any transition may emit is play with value 0. Every other row expects an
    // empty list.
    const Actions expected = emitsPlay ? Actions{qMakePair(int(VIDEO_ACITON_PLAY), 0)} : Actions{};
    QCOMPARE(actions(spy), expected);
    if (emitsPlay)
        QCOMPARE(stateWhenEmitted, from); // the entry action runs before the state is stored
    // A stopped timer may keep an old interval, so the interval is compared only when the row
    // expects the timer to run.
    QCOMPARE(refreshTimer(tile)->isActive(), refreshMs > 0);
    if (refreshMs > 0)
        QCOMPARE(refreshTimer(tile)->interval(), refreshMs);
    QCOMPARE(tile.isPlaySignShown(), playSign);
    QCOMPARE(playSignTimer(tile)->isActive(), signTimer);
    if (signTimer)
        QCOMPARE(playSignTimer(tile)->interval(), VideoItem::kPlaySignMs);
    QCOMPARE(tile.m_playSeconds, seconds);
    QVERIFY2(kept ? marksKept(tile) : marksCleared(tile), kept ? "marks cleared" : "marks kept");
    QVERIFY(tile.isFastSpeed()); // never cleared by a state change
    // Entering idle must leave the tip timer stopped.
    if (to == VIDEO_STATE_IDLE)
        QVERIFY(!tipTimer(tile)->isActive());
}

void TstVideoItem::newTileStaysStillInLoading()
{
    VideoItem tile(0);
    QCOMPARE(tile.getState(), int(VIDEO_STATE_LOADING));
    QCOMPARE(tile.stateText(), QStringLiteral("Getting video stream..."));
    // The tile already starts in loading, so setting loading again is no change. No entry action
    // runs, and all three timers stay off with frame 0.
    tile.setState(VIDEO_STATE_LOADING);
    QVERIFY(!refreshTimer(tile)->isActive());
    QVERIFY(!tipTimer(tile)->isActive());
    QVERIFY(!playSignTimer(tile)->isActive());
    QCOMPARE(tile.loadingIndex(), 0);

    // After stopVideo, the same setState(LOADING) is a real entry. It starts the refresh timer at
    // the loading interval.
    tile.stopVideo();
    tile.setState(VIDEO_STATE_LOADING);
    QVERIFY(refreshTimer(tile)->isActive());
    QCOMPARE(refreshTimer(tile)->interval(), VideoItem::kLoadingIntervalMs);
}

void TstVideoItem::countersTick()
{
    VideoItem tile(0);
    tile.stopVideo();
    tile.setState(VIDEO_STATE_LOADING);
    // Six loading frames, 0 to 5. Each tick advances one and the sixth wraps back to 0, for
    // example 5 to 0 to 1. Loading ticks never add seconds.
    for (int expected : {1, 2, 3, 4, 5, 0, 1}) {
        fire(refreshTimer(tile));
        QCOMPARE(tile.loadingIndex(), expected);
    }
    QCOMPARE(tile.m_playSeconds, 0);

    // In playing, each refresh tick adds one second. With three ticks the count goes from 0 to 3
    // and the loading frame stays frozen.
    tile.setState(VIDEO_STATE_PLAYING);
    for (int i = 0; i < 3; ++i)
        fire(refreshTimer(tile));
    QCOMPARE(tile.m_playSeconds, 3);
    QCOMPARE(tile.loadingIndex(), 1); // the frame stays where it was

    // Loading again from playing keeps the count; the animation starts from frame 0.
    tile.setState(VIDEO_STATE_LOADING);
    QCOMPARE(tile.m_playSeconds, 3);
    QCOMPARE(tile.loadingIndex(), 0);
    // A loading tick after returning from playing advances the animation but leaves the seconds at
    // 3.
    fire(refreshTimer(tile));
    QCOMPARE(tile.m_playSeconds, 3);
}

void TstVideoItem::playImageEntersPlayingOnce()
{
    VideoItem tile(0);
    tile.setVideoType(1);
    tile.stopVideo();
    tile.setState(VIDEO_STATE_LOADING);
    QSignalSpy spy(&tile, &VideoItem::sigActionVideoChange);
    // A picture arriving while loading moves the tile into playing, and that is where the single
    // play action comes from. The following setState(PLAYING) is then playing to playing, which
    // emits nothing.
    tile.setPlayImage(QImage());
    tile.setState(VIDEO_STATE_PLAYING);
    QCOMPARE(actions(spy), Actions{qMakePair(int(VIDEO_ACITON_PLAY), 0)});
    QCOMPARE(tile.getState(), int(VIDEO_STATE_PLAYING));
    QVERIFY(tile.isPlaySignShown());
    QVERIFY(tile.getPlayState());
    // The seconds are 0 because stopVideo and the loading entry reset them before playing started.
    QCOMPARE(tile.m_playSeconds, 0);
    // The sign's timeout hides the sign and leaves its timer inactive, so the sign shows for one
    // period only.
    fire(playSignTimer(tile));
    QVERIFY(!tile.isPlaySignShown());
    QVERIFY(!playSignTimer(tile)->isActive());
}

void TstVideoItem::pauseByAction()
{
    VideoItem tile(0);
    tile.setVideoType(1);
    // The fresh tile is in loading, so the picture enters playing with the refresh timer at 1000
    // ms. One forced tick then makes 1 second.
    tile.setPlayImage(QImage());
    fire(refreshTimer(tile));
    QCOMPARE(tile.m_playSeconds, 1);
    QSignalSpy spy(&tile, &VideoItem::sigActionVideoChange);

    // Value 0 pauses. State changes made by actions emit nothing back, which is why the spy is
    // still empty at the end of this block.
    tile.slotActionVideoChange(makeVideoHandle(VIDEO_ACTION_PAUSE, 0));
    QCOMPARE(tile.getState(), int(VIDEO_STATE_PAUSE));
    QVERIFY(tile.isPlaySignShown());
    QVERIFY(!tile.getPlayState());              // the play triangle
    QVERIFY(!playSignTimer(tile)->isActive());  // and it stays
    QVERIFY(refreshTimer(tile)->isActive());    // written without entry action
    fire(refreshTimer(tile));
    QCOMPARE(tile.m_playSeconds, 1);            // no counting while paused

    // Value 1 resumes. It restarts the sign timer so the pause bars disappear after kPlaySignMs,
    // and counting continues from where it stopped.
    tile.slotActionVideoChange(makeVideoHandle(VIDEO_ACTION_PAUSE, 1));
    QCOMPARE(tile.getState(), int(VIDEO_STATE_PLAYING));
    QVERIFY(tile.getPlayState());               // the pause bars
    QVERIFY(playSignTimer(tile)->isActive());
    QCOMPARE(playSignTimer(tile)->interval(), VideoItem::kPlaySignMs);
    fire(refreshTimer(tile));
    QCOMPARE(tile.m_playSeconds, 2);            // the counter resumes
    QVERIFY(spy.isEmpty());

    // Any value other than 1 pauses.
    tile.slotActionVideoChange(makeVideoHandle(VIDEO_ACTION_PAUSE, 7));
    QCOMPARE(tile.getState(), int(VIDEO_STATE_PAUSE));
    QVERIFY(tile.getPlayState());               // the sign follows value != 0 all the same

    // Asked to emit, the tile reports its own pause.
    tile.setPlayState(false, true);
    QCOMPARE(actions(spy), Actions{qMakePair(int(VIDEO_ACTION_PAUSE), 0)});
}

void TstVideoItem::pauseAfterEnteredPause()
{
    VideoItem tile(0);
    tile.setVideoType(1);
    tile.setPlayImage(QImage());
    // Entering pause through setState stops the refresh timer, as in the pause rows of the table.
    tile.setState(VIDEO_STATE_PAUSE);
    QVERIFY(!refreshTimer(tile)->isActive());
    // Resuming by action only writes the state and does not restart the refresh timer. No forced
    // tick could add seconds, and the count stays at 0.
    tile.slotActionVideoChange(makeVideoHandle(VIDEO_ACTION_PAUSE, 1));
    QCOMPARE(tile.getState(), int(VIDEO_STATE_PLAYING));
    QVERIFY(!refreshTimer(tile)->isActive()); // still until the next entry into playing
    QCOMPARE(tile.m_playSeconds, 0);
}

void TstVideoItem::pauseIgnoredOutsidePlayback_data()
{
    QTest::addColumn<int>("state");
    QTest::newRow("loading") << int(VIDEO_STATE_LOADING);
    QTest::newRow("idle") << int(VIDEO_STATE_IDLE);
    QTest::newRow("end") << int(VIDEO_STATE_PLAY_END);
}

void TstVideoItem::pauseIgnoredOutsidePlayback()
{
    QFETCH(int, state);
    VideoItem tile(0);
    tile.setVideoType(1);
    tile.setState(state);
    // The sign is sampled first because the check is that it does not change, whatever its value
    // in that state.
    const bool sign = tile.isPlaySignShown();
    // Both pause and resume are ignored while not playing or paused.
    tile.slotActionVideoChange(makeVideoHandle(VIDEO_ACTION_PAUSE, 0));
    tile.slotActionVideoChange(makeVideoHandle(VIDEO_ACTION_PAUSE, 1));
    QCOMPARE(tile.getState(), state);
    QCOMPARE(tile.isPlaySignShown(), sign);
    QVERIFY(!playSignTimer(tile)->isActive());
}

void TstVideoItem::endTexts_data()
{
    // The text depends on type and value together. Live video with value 1 still reads "Video
    // playback ends", even though isNoVideo is true.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("recorded, nothing to play") << 1 << 1 << QStringLiteral("No replays for the day");
    QTest::newRow("recorded, played to the end") << 1 << 0 << QStringLiteral("Video playback ends");
    QTest::newRow("live, value 1") << 0 << 1 << QStringLiteral("Video playback ends");
}

void TstVideoItem::endTexts()
{
    QFETCH(int, type);
    QFETCH(int, value);
    QFETCH(QString, text);
    VideoItem tile(0);
    // The init action takes the video type from its value.
    tile.slotActionVideoChange(makeVideoHandle(VIDEO_ACTION_INIT, type));
    QCOMPARE(tile.videoType(), type);
    // The picture first moves the tile from loading into playing, so the end action arrives during
    // playback.
    tile.setPlayImage(QImage());
    tile.slotActionVideoChange(makeVideoHandle(VIDEO_ACITON_PLAY_END, value));
    QCOMPARE(tile.getState(), int(VIDEO_STATE_PLAY_END));
    QCOMPARE(tile.isNoVideo(), value != 0);
    QVERIFY(!tile.getPlayState());
    QCOMPARE(tile.stateText(), text);
    // Entering playing again forgets that there was nothing to play.
    tile.setState(VIDEO_STATE_PLAYING);
    QVERIFY(!tile.isNoVideo());
}

void TstVideoItem::otherActions()
{
    LogCapture log;
    VideoItem tile(0);
    tile.setPlayImage(QImage());
    // Speed and sound act on their values directly: value 1 sets fast speed, and sound 1 mutes
    // while 0 unmutes.
    tile.slotActionVideoChange(makeVideoHandle(VIDEO_ACTION_CHANGE_PLAY_SPEED, 1));
    QVERIFY(tile.isFastSpeed());
    tile.slotActionVideoChange(makeVideoHandle(VIDEO_ACTION_CHANGE_SOUND, 1));
    QVERIFY(tile.isMute());
    tile.slotActionVideoChange(makeVideoHandle(VIDEO_ACTION_CHANGE_SOUND, 0));
    QVERIFY(!tile.isMute());
    // A play action while already playing leaves the state as it is, and action 9 is not a known
    // action and changes nothing.
    tile.slotActionVideoChange(makeVideoHandle(VIDEO_ACITON_PLAY, 0));
    tile.slotActionVideoChange(makeVideoHandle(9, 4));
    QCOMPARE(tile.getState(), int(VIDEO_STATE_PLAYING));
    // Each action is logged once. A known action is logged by its name and an unknown one as
    // Action(n), both followed by its value.
    QCOMPARE(log.count(QStringLiteral("action: VIDEO_ACTION_CHANGE_PLAY_SPEED ,action_value: 1")), 1);
    QCOMPARE(log.count(QStringLiteral("action: Action(9) ,action_value: 4")), 1);
}

void TstVideoItem::initWithUnterminatedPath()
{
    // The path fills its field; the bytes behind the record are not part of it.
    struct
    {
        // The trailing bytes, all 'Z', sit right after the record. A reader that runs past the
        // 64-byte path would pick up Z's, which the comparison would catch.
        STR_VIDEO_HANDLE handle;
        char behind[16];
    } block;
    std::memset(&block, 'Z', sizeof(block));
    block.handle = makeVideoHandle(VIDEO_ACTION_INIT, 1);
    // The path field is filled completely with no zero byte. videoHandlePath has to stop at the
    // field size and give exactly 64 characters.
    std::memset(block.handle.video_path, 'A', sizeof(block.handle.video_path));
    QCOMPARE(videoHandlePath(block.handle), QString(64, QLatin1Char('A')));

    LogCapture log;
    VideoItem tile(0);
    // stopVideo first, so the init action leads into a real loading entry and the state can be
    // checked afterwards.
    tile.stopVideo();
    tile.slotActionVideoChange(block.handle);
    QCOMPARE(tile.getState(), int(VIDEO_STATE_LOADING));
    QCOMPARE(tile.videoType(), 1);
    // Exactly one log line carries the path, quoted, with its 64 characters and nothing from
    // behind the record.
    const QStringList lines = log.lines().filter(QStringLiteral("video path:"));
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().endsWith(QStringLiteral("video path: \"") + QString(64, QLatin1Char('A'))
                                    + QLatin1Char('"')),
             qPrintable(lines.first()));
}

void TstVideoItem::handlePathKeepsZero()
{
    // makeVideoHandle copies at most 63 characters and keeps the last byte zero, so a 64-character
    // input loses its last character.
    const STR_VIDEO_HANDLE full = makeVideoHandle(VIDEO_ACTION_INIT, 1, QString(64, QLatin1Char('x')));
    QCOMPARE(full.video_path[62], 'x');
    QCOMPARE(full.video_path[63], '\0');
    QCOMPARE(videoHandlePath(full), QString(63, QLatin1Char('x')));

    // Without a path argument, all 64 bytes of the field are zero.
    const STR_VIDEO_HANDLE none = makeVideoHandle(VIDEO_ACTION_PAUSE, 1);
    QCOMPARE(QByteArray(none.video_path, 64), QByteArray(64, '\0'));
}

void TstVideoItem::queuedActionsCarryTheRecord()
{
    registerDeviceMetaTypes();
    // Registering again must be harmless, because several places may call it.
    registerDeviceMetaTypes(); // a second call changes nothing
    // The names are written as code spells them. normalizedType maps them to the registered
    // spelling, for example dropping the spaces inside the nested template.
    for (const char *name : {"STR_VIDEO_HANDLE", "QList<QDate>", "QList<RECORD_EVENT>", "QList<int>",
                             "QList< QPair<QTime, QTime> >"})
        QVERIFY2(QMetaType::type(QMetaObject::normalizedType(name)) != QMetaType::UnknownType, name);

    // Queued, the record travels by value: the receiving tile sees the action after the loop.
    VideoItem tile(0);
    tile.setPlayImage(QImage());
    // Q_ARG with a queued connection copies the record into the posted event, so the temporary
    // handle may end right after the call. The slot runs only when the event loop delivers it.
    QVERIFY(QMetaObject::invokeMethod(&tile, "slotActionVideoChange", Qt::QueuedConnection,
                                      Q_ARG(STR_VIDEO_HANDLE, makeVideoHandle(VIDEO_ACTION_CHANGE_SOUND, 1))));
    QVERIFY(!tile.isMute());
    QCoreApplication::processEvents();
    QVERIFY(tile.isMute());
}

void TstVideoItem::tipWithFollowUp()
{
    VideoItem tile(0);
    // The time is in seconds: 1 gives a 1000 ms single tip period.
    tile.setTip(true, QStringLiteral("Long press to speak"), 1, QStringLiteral("Speaking..."));
    QVERIFY(tile.isTipShown());
    QCOMPARE(tile.tipText(), QStringLiteral("Long press to speak"));
    QVERIFY(tipTimer(tile)->isActive());
    QCOMPARE(tipTimer(tile)->interval(), 1000);
    const int runningTimer = tipTimer(tile)->timerId();

    // The same tip again: only the follow-up text changes; the timer is not restarted.
    tile.setTip(true, QStringLiteral("Long press to speak"), 1, QStringLiteral("Still speaking"));
    QCOMPARE(tipTimer(tile)->timerId(), runningTimer);
    QCOMPARE(tile.nextTipText(), QStringLiteral("Still speaking"));

    // Timeout replaces the text with the follow-up, empties the follow-up and stops the timer. The
    // follow-up then has no time limit of its own.
    fire(tipTimer(tile));
    QVERIFY(tile.isTipShown());
    QCOMPARE(tile.tipText(), QStringLiteral("Still speaking"));
    QVERIFY(tile.nextTipText().isEmpty());
    QVERIFY(!tipTimer(tile)->isActive()); // the follow-up stays until the next tip

    // A tip with a time and no follow-up goes away when its time is up.
    tile.setTip(true, QStringLiteral("Speak end"), 1, QString());
    fire(tipTimer(tile));
    QVERIFY(!tile.isTipShown());
}

void TstVideoItem::tipWithoutLimitAndHide()
{
    VideoItem tile(0);
    // Time 0 means no timer at all, so the tip stays until it is hidden.
    tile.setTip(true, QStringLiteral("Calling..."), 0, QString());
    QVERIFY(tile.isTipShown());
    QVERIFY(!tipTimer(tile)->isActive());
    // Hiding also empties the text, so a later show needs new text.
    tile.setTip(false, QString(), 0, QString());
    QVERIFY(!tile.isTipShown());
    QVERIFY(tile.tipText().isEmpty());
}

void TstVideoItem::doubleClickWindow_data()
{
    QTest::addColumn<bool>("windowRanOut");
    // The column needs its trailing underscore because signals is a Qt keyword macro. The row
    // names stand for the two sides of kDoubleClickMs; the window running out is simulated by
    // firing its timer, not by waiting.
    QTest::addColumn<QStringList>("signals_");
    const QStringList pair = {"pressed", "released", "pressed", "released"};
    QTest::newRow("799 ms apart") << false << (pair + QStringList{"double_click"});
    QTest::newRow("801 ms apart") << true << pair;
}

void TstVideoItem::doubleClickWindow()
{
    QFETCH(bool, windowRanOut);
    QFETCH(QStringList, signals_);
    VideoItem tile(0);
    QStringList seen;
    connect(&tile, &VideoItem::pressed, this, [&] { seen << QStringLiteral("pressed"); });
    connect(&tile, &VideoItem::released, this, [&] { seen << QStringLiteral("released"); });
    connect(&tile, &VideoItem::double_click, this, [&] { seen << QStringLiteral("double_click"); });

    // The first release starts the single-shot window. Firing it stands for the window running
    // out, so the second pair then opens a new window instead of completing a double.
    QTest::mousePress(&tile, Qt::LeftButton);
    QTest::mouseRelease(&tile, Qt::LeftButton);
    QTimer *window = timer(tile, "VideoItem_fPressTimer");
    QVERIFY(window);
    QVERIFY(window->isSingleShot());
    QCOMPARE(window->interval(), VideoItem::kDoubleClickMs);
    QVERIFY(window->isActive());
    if (windowRanOut)
        fire(window);
    QTest::mousePress(&tile, Qt::LeftButton);
    QTest::mouseRelease(&tile, Qt::LeftButton);
    QCOMPARE(seen, signals_);
}

void TstVideoItem::thirdReleaseStartsNewPair()
{
    VideoItem tile(0);
    QSignalSpy doubles(&tile, &VideoItem::double_click);
    // Three pairs give one double, from the first and second releases. The third release opens a
    // fresh window rather than pairing with the second.
    for (int i = 0; i < 3; ++i) {
        QTest::mousePress(&tile, Qt::LeftButton);
        QTest::mouseRelease(&tile, Qt::LeftButton);
    }
    QCOMPARE(doubles.count(), 1);
    QVERIFY(timer(tile, "VideoItem_fPressTimer")->isActive());
    // The fourth tap completes the pair that the third one opened.
    QTest::mousePress(&tile, Qt::LeftButton);
    QTest::mouseRelease(&tile, Qt::LeftButton);
    QCOMPARE(doubles.count(), 2);
}

void TstVideoItem::touchCancelThenRelease()
{
    VideoItem tile(0);
    QSignalSpy pressed(&tile, &VideoItem::pressed);
    QSignalSpy released(&tile, &VideoItem::released);
    QTouchEvent cancel(QEvent::TouchCancel, m_touch);
    // After the cancel the tile counts as held: it has emitted one pressed and no released.
    QCoreApplication::sendEvent(&tile, &cancel);
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(released.count(), 0);
    // A second press while held does nothing.
    QTest::mousePress(&tile, Qt::LeftButton);
    QCOMPARE(pressed.count(), 1);
    QTest::mouseRelease(&tile, Qt::LeftButton);
    QCOMPARE(released.count(), 1);
    // A release while not pressed does nothing.
    QTest::mouseRelease(&tile, Qt::LeftButton);
    QCOMPARE(released.count(), 1);
}

// Both events are marked ignored before sending. Only the tile's own handling can leave them
// accepted, and the end of the touch emits released.
void TstVideoItem::touchAccepted()
{
    VideoItem tile(0);
    QSignalSpy released(&tile, &VideoItem::released);
    QTouchEvent begin(QEvent::TouchBegin, m_touch);
    begin.ignore();
    QVERIFY(QCoreApplication::sendEvent(&tile, &begin));
    QVERIFY(begin.isAccepted());
    QTouchEvent end(QEvent::TouchEnd, m_touch);
    end.ignore();
    QVERIFY(QCoreApplication::sendEvent(&tile, &end));
    QVERIFY(end.isAccepted());
    QCOMPARE(released.count(), 1);
}

void TstVideoItem::hiddenDuringATouch_data()
{
    QTest::addColumn<bool>("touch");
    QTest::newRow("the panel's touches") << true;
    QTest::newRow("mouse") << false;
}

// A tile that goes away under a finger (its channel ended) never sees that finger lift; shown
// again, the next tap must still select it, and not complete a double tap.
void TstVideoItem::hiddenDuringATouch()
{
    QFETCH(bool, touch);
    ShownTile shown;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    QWidget &window = shown.window;
    VideoItem *tile = shown.tile;
    QSignalSpy pressed(tile, &VideoItem::pressed);
    QSignalSpy doubles(tile, &VideoItem::double_click);
    // The centre of the 400 x 300 window and tile. Touches go to the window and are routed to the
    // tile at that point, while mouse events go straight to the tile.
    const QPoint at(200, 150);
    auto tap = [&] {
        if (touch) {
            QTest::touchEvent(&window, m_touch).press(0, at, &window);
            QTest::touchEvent(&window, m_touch).release(0, at, &window);
        } else {
            QTest::mousePress(tile, Qt::LeftButton, {}, at);
            QTest::mouseRelease(tile, Qt::LeftButton, {}, at);
        }
    };
    tap();
    QCOMPARE(pressed.count(), 1);
    if (touch)
        QTest::touchEvent(&window, m_touch).press(0, at, &window);
    else
        QTest::mousePress(tile, Qt::LeftButton, {}, at);
    // The second press falls within the double-click window opened by the first tap.
    QCOMPARE(pressed.count(), 2);
    // For mouse input no release ever arrives. For touch, the release comes while the tile is
    // hidden, so the tile does not see it in either case.
    tile->hide();
    if (touch)
        QTest::touchEvent(&window, m_touch).release(0, at, &window);
    tile->show();
    // The next tap must be a fresh press. This holds only if hiding dropped both the held state
    // and the pending pair; otherwise the press is swallowed or completes a double.
    tap();
    QCOMPARE(pressed.count(), 3);
    QCOMPARE(doubles.count(), 0);
}

void TstVideoItem::repaintCounts()
{
    ShownTile shown;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    VideoItem *tile = shown.tile;
    // Drains the paints caused by showing the window before the counter is installed.
    flushPaints();
    PaintCounter counter;
    tile->installEventFilter(&counter);

    // Selecting twice with the same value repaints once, because an unchanged selection schedules
    // nothing.
    tile->setSelected(true);
    flushPaints();
    tile->setSelected(true);
    flushPaints();
    QCOMPARE(counter.paints, 1);

    counter.paints = 0;
    // setSignal repaints on every call, even with the same value, so two calls give two paints.
    tile->setSignal(2);
    flushPaints();
    tile->setSignal(2);
    flushPaints();
    QCOMPARE(counter.paints, 2);

    counter.paints = 0;
    tile->setShowSignal(false); // unchanged
    tile->setMute(true);        // marks never repaint
    tile->setTalking(true);
    tile->setClarity(true);
    flushPaints();
    QCOMPARE(counter.paints, 0);
}

void TstVideoItem::apInfoBox()
{
    VideoItem tile(0);
    // Values are stored even while the box is hidden. The text shows two spaces after each colon
    // and a CRLF between the lines.
    tile.setApInfo(false, -30, -45); // hidden: stored without repaint
    QVERIFY(!tile.isApInfoShown());
    QCOMPARE(tile.apRssi(), -30);
    QCOMPARE(tile.staRssi(), -45);
    QCOMPARE(tile.apInfoText(), QStringLiteral("rev rssi:  -30\r\nsnd rssi:  -45"));

    // -1 as the first value and 0 as the second are both shown as a bare dash.
    tile.setApInfo(true, -1, 0);
    QVERIFY(tile.isApInfoShown());
    QCOMPARE(tile.apInfoText(), QStringLiteral("rev rssi:  -\r\nsnd rssi:  -"));
    // The placeholders differ: 0 is a value for the first, -1 for the second.
    tile.setApInfo(true, 0, -1);
    QCOMPARE(tile.apInfoText(), QStringLiteral("rev rssi:  0\r\nsnd rssi:  -1"));
}

void TstVideoItem::smallTileBoundary_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("small");
    QTest::addColumn<QRect>("signalBox");
    if (CommHander::getInstance()->m_screenType != 0)
        QSKIP("the boundary is given for the 1280 profile");
    // Signal box W/12 x H/11 on small tiles, else W/16 x H/13, at (trunc(W - 1.2 box width), 1).
    QTest::newRow("640 is small") << 640 << true << QRect(int(640 - 53 * 1.2), 1, 53, 400 / 11);
    QTest::newRow("641 is not") << 641 << false << QRect(int(641 - 40 * 1.2), 1, 40, 400 / 13);
}

void TstVideoItem::smallTileBoundary()
{
    QFETCH(int, width);
    QFETCH(bool, small);
    QFETCH(QRect, signalBox);
    VideoItem tile(0);
    // The height of 400 is the one the row boxes were computed from. Small tiles switch to a 12
    // point text font, and larger ones keep the widget's font.
    tile.resize(width, 400);
    QCOMPARE(tile.isSmall(), small);
    if (small)
        QCOMPARE(tile.textFont().pointSize(), 12);
    else
        QCOMPARE(tile.textFont(), tile.font());

    tile.setShowSignal(true);
    tile.setSignal(4);
    tile.setPlayImage(QImage());
    const QImage image = render(tile);
    // Only the top 60 rows are scanned, which covers the signal box but not the middle of the
    // tile.
    const QRect drawn = paintedBox(image, QRect(0, 0, width, 60));
    QVERIFY2(signalBox.contains(drawn), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(drawn.x()).arg(drawn.y()).arg(drawn.width()).arg(drawn.height())));
    // Lying inside the box is not enough. The mark must also span more than half its width, so a
    // tiny or wrongly scaled drawing still fails.
    QVERIFY(drawn.width() > signalBox.width() / 2);
}

void TstVideoItem::drawing()
{
    VideoItem tile(0);
    tile.resize(800, 500);
    // Loading: opaque dark background.
    QImage image = render(tile);
    // render skips the background, so this grey comes from the tile's own painting in loading.
    QCOMPARE(image.pixelColor(2, 2), QColor(46, 46, 46));

    // Playing without a picture: the video shows through; the frame when selected.
    tile.setPlayImage(QImage());
    image = render(tile);
    // Playing with an empty picture paints nothing in the middle, so the key shows through there.
    QCOMPARE(image.pixelColor(20, 20), kKey);
    tile.setSelected(true);
    image = render(tile);
    // When selected, a frame in this colour is drawn near the edge, while the inside stays
    // unpainted.
    QCOMPARE(image.pixelColor(3, 100), QColor(11, 179, 225)); // the 3 px line around x = 3
    QCOMPARE(image.pixelColor(20, 100), kKey);

    // A picture fills the tile in the states that show the video.
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(QColor(0, 200, 0));
    tile.setSelected(false);
    tile.setPlayImage(picture);
    image = render(tile);
    // A 10 x 10 picture still colours the centre of the 800 x 500 tile, so it is scaled to fill
    // the tile.
    QCOMPARE(image.pixelColor(400, 250), QColor(0, 200, 0));

    // Recorded video: the pause bars while playing, the play triangle when paused.
    tile.setPlayImage(QImage());
    tile.setVideoType(1);
    // Going through idle makes the entry into playing real, which shows the sign as in the
    // idle-to-playing row.
    tile.setState(VIDEO_STATE_IDLE);
    tile.setState(VIDEO_STATE_PLAYING);
    // The sign is 100 x 100 and centred, so its corner is at (350, 200). The left bar is sampled
    // at 35 px in and the gap between the bars at the centre.
    const int x = (800 - 100) / 2;
    const int y = (500 - 100) / 2;
    image = render(tile);
    QCOMPARE(image.pixelColor(x + 35, y + 50), QColor(Qt::white));  // left bar
    QVERIFY(image.pixelColor(x + 50, y + 50) != QColor(Qt::white)); // gap between the bars
    tile.setState(VIDEO_STATE_PAUSE);
    image = render(tile);
    QCOMPARE(image.pixelColor(x + 50, y + 50), QColor(Qt::white));  // inside the triangle
}

void TstVideoItem::screenshots()
{
    const CommHander *h = CommHander::getInstance();
    const int profile = h->m_screenType;
    const int w = h->m_screenWidth;
    const int hh = h->m_screenHeight;
    // Half the screen less one pixel in each direction, kept apart from the full-screen size.
    const QSize small(w / 2 - 1, hh / 2 - 1);
    // Each shot builds a fresh FakeVideo with the tile as its child and grabs the FakeVideo, so
    // the tile is captured over what lies beneath it. The tile goes when video is destroyed at the
    // end of the lambda.
    const auto shot = [&](const QSize &size, const QString &name, const std::function<void(VideoItem &)> &setUp) {
        FakeVideo video;
        video.resize(size);
        auto *tile = new VideoItem(0, &video);
        tile->resize(size);
        setUp(*tile);
        const bool saved = ProfileRunner::saveScreenshot(
            video.grab().toImage(), QStringLiteral("liveparts-%1-profile%2.png").arg(name).arg(profile));
        return saved;
    };
    QVERIFY(shot(small, QStringLiteral("tile-loading"), [](VideoItem &t) {
        t.stopVideo();
        t.setState(VIDEO_STATE_LOADING);
        // One tick moves the loading animation to frame 1.
        fire(refreshTimer(t));
    }));
    QVERIFY(shot(small, QStringLiteral("tile-playing-small"), [](VideoItem &t) {
        t.setShowSignal(true);
        t.setSignal(3);
        t.setSelected(true);
        t.setPlayImage(QImage());
    }));
    QVERIFY(shot(QSize(w, hh), QStringLiteral("tile-playing-full"), [](VideoItem &t) {
        t.setShowSignal(true);
        t.setSignal(4);
        t.setPlayImage(QImage());
    }));
    QVERIFY(shot(small, QStringLiteral("tile-paused"), [](VideoItem &t) {
        t.setVideoType(1);
        t.setPlayImage(QImage());
        // The pause arrives as an action after the picture has moved the tile into playing, so the
        // state is written without an entry action.
        t.slotActionVideoChange(makeVideoHandle(VIDEO_ACTION_PAUSE, 0));
    }));
    QVERIFY(shot(small, QStringLiteral("tile-end-noreplay"), [](VideoItem &t) {
        t.setVideoType(1);
        t.slotActionVideoChange(makeVideoHandle(VIDEO_ACITON_PLAY_END, 1));
    }));
    QVERIFY(shot(small, QStringLiteral("tile-end"), [](VideoItem &t) {
        // This tile keeps its default video type, so value 0 gives the plain end text.
        t.slotActionVideoChange(makeVideoHandle(VIDEO_ACITON_PLAY_END, 0));
    }));
    QVERIFY(shot(small, QStringLiteral("tile-tip"), [](VideoItem &t) {
        t.setPlayImage(QImage());
        t.setTip(true, QStringLiteral("Remaining capacity of device is low,please charge it in time."), 2, QString());
    }));
    QVERIFY(shot(small, QStringLiteral("tile-apinfo"), [](VideoItem &t) {
        t.setPlayImage(QImage());
        t.setApInfo(true, -1, 0);
    }));
}

void TstVideoItem::otherProfile()
{
    // In the child run this function is skipped, so the child never starts another child.
    if (ProfileRunner::profile() == 1)
        QSKIP("this process runs profile 1 already");
    QString log;
    // Reruns this binary with profile 1 and only the screenshots function, keeping the child's
    // output for the failure message.
    const int rc = ProfileRunner::runChild(1, {QStringLiteral("screenshots")}, &log);
    QVERIFY2(rc == 0, qPrintable(log));
}

QTEST_MAIN(TstVideoItem)
#include "tst_videoitem.moc"
