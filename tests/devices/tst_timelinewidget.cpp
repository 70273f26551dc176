// The day time line: the searches over gaps, overlaps and an empty list, the bound rule at
// both ends of the day, selecting a time, the shown advance and its end at 1x and 1.2x, the
// end-of-recording cycle through the line and check timers, taps, drags and pinch zoom with
// real touch events, and a list replaced in the middle of a scan or a fill. Timers are fired
// through their slots. Runs under a process zone off UTC. Screenshots per profile.
#include "devices/TimeLineWidget.h"
#include "support/LogCapture.h"
#include "support/ProcessZone.h"
#include "support/ProfileRunner.h"
#include "sys/CommHander.h"
#include "sys/GlobalClock.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTouchDevice>

#include <memory>

using Segment = TimeLineWidget::Segment;
using SegmentList = QList<Segment>;

namespace {
const QDate kDay(2024, 3, 10); // the United States change to summer time that night
constexpr int kWidth = 1000;   // half: 500
constexpr int kHeight = 116;

// Text longer than five characters is read with seconds, so "08:00" parses as hh:mm and "23:59:50"
// as hh:mm:ss; text in neither form gives an invalid QTime.
QTime hm(const char *text)
{
    const QString s = QString::fromLatin1(text);
    return QTime::fromString(s, s.size() > 5 ? QStringLiteral("hh:mm:ss") : QStringLiteral("hh:mm"));
}

// "08:00-08:10,12:00-12:45"
SegmentList segments(const char *text)
{
    SegmentList list;
    const QString all = QString::fromLatin1(text);
    // Pairs are split on commas and empty pieces are skipped, so an empty string yields an empty
    // list; each kept piece must hold a dash between its start and its end.
    for (const QString &pair : all.split(QLatin1Char(','))) {
        if (pair.isEmpty())
            continue;
        const QStringList ends = pair.split(QLatin1Char('-'));
        list.append(qMakePair(hm(ends.at(0).toLatin1().constData()),
                              hm(ends.at(1).toLatin1().constData())));
    }
    return list;
}

// Converts a clock time on the given day to local seconds through GlobalClock, the scale that
// setCurrTime(), currTime() and the signal's time argument use; timeOf() turns such a value back
// into text.
qint64 at(const char *time, const QDate &day = kDay)
{
    return GlobalClock::localSecsOf(day, hm(time));
}

QString timeOf(qint64 local)
{
    return GlobalClock::localToDateTime(local).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

// Looks a timer up by its object name and gives null when the widget has no child of that name, so
// Line's three accessors depend on the names used there.
QTimer *timer(TimeLineWidget &w, const char *name)
{
    return w.findChild<QTimer *>(QLatin1String(name));
}

// The time line as the playback bar sets it up for a day.
struct Line
{
    // Date and zoom are set before the list is handed over, and the widget stays hidden; tests
    // that send touch events call show() first so the window is exposed.
    explicit Line(const SegmentList &list = {}, int width = kWidth)
    {
        w.setFixedSize(width, kHeight);
        w.setStyleSheet(QStringLiteral("background-color:#E2E2E2;"));
        w.setCurrDate(kDay);
        w.setZoomIn(false);
        w.setTimeLineList(list);
    }
    void show()
    {
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
    }
    QTimer *check() { return timer(w, "TimeLineWidget_m_checkTimer"); }
    QTimer *refresh() { return timer(w, "TimeLineWidget_m_refreshTimer"); }
    QTimer *line() { return timer(w, "TimeLineWidget_m_lineTimer"); }
    // Ticks until the line reports the end of the recording; 0 when it did not within `max`.
    int ticksToEnd(QSignalSpy &spy, int max)
    {
        // Each pass fires the refresh slot directly, as one timer tick would. The count starts at
        // 1, so a return of 60 means the sixtieth tick emitted, and the loop stops at the first
        // emission.
        for (int tick = 1; tick <= max; ++tick) {
            w.slotRefreshTimeout();
            if (!spy.isEmpty())
                return tick;
        }
        return 0;
    }

    TimeLineWidget w;
};

// One finger or two on the widget, through the toolkit's touch events.
class Touch
{
public:
    explicit Touch(QWidget *w)
        : m_w(w)
    {
        // The device is static, so it is created once in the process and shared by every Touch;
        // single-finger events all use touch point id 0 at y = 60, inside both heights used here.
        static QTouchDevice *device = QTest::createTouchDevice();
        m_device = device;
    }
    void press(int x) { QTest::touchEvent(m_w, m_device).press(0, QPoint(x, 60), m_w); }
    void move(int x) { QTest::touchEvent(m_w, m_device).move(0, QPoint(x, 60), m_w); }
    void release(int x) { QTest::touchEvent(m_w, m_device).release(0, QPoint(x, 60), m_w); }
    // A one-finger drag from x by dx in `samples` moves of equal size.
    void drag(int x, int dx, int samples)
    {
        press(x);
        // Integer division spreads dx over the moves: dx = 400 in 300 samples goes to x + 1, x +
        // 2, x + 4 and so on, and the last move lands exactly on x + dx, where the release is
        // sent.
        for (int i = 1; i <= samples; ++i)
            move(x + dx * i / samples);
        release(x + dx);
    }
    // Two fingers `distance` apart around the middle; the first call presses both.
    void pinch(int distance)
    {
        const int mid = m_w->width() / 2;
        const QPoint a(mid - distance / 2, 60);
        // b sits at mid + distance - distance / 2, so the two points are exactly `distance` apart
        // for odd values too: 101 gives mid - 50 and mid + 51.
        const QPoint b(mid + distance - distance / 2, 60);
        // The first call presses points 0 and 1 in one event; later calls move both, and m_twoDown
        // decides which to send until releaseBoth() clears it.
        if (!m_twoDown) {
            QTest::touchEvent(m_w, m_device).press(0, a, m_w).press(1, b, m_w);
            m_twoDown = true;
        } else {
            QTest::touchEvent(m_w, m_device).move(0, a, m_w).move(1, b, m_w);
        }
    }
    void releaseBoth(int distance)
    {
        // The release positions are worked out from the distance again, so callers pass the last
        // distance given to pinch() to lift both fingers where they are.
        const int mid = m_w->width() / 2;
        QTest::touchEvent(m_w, m_device)
            .release(0, QPoint(mid - distance / 2, 60), m_w)
            .release(1, QPoint(mid + distance - distance / 2, 60), m_w);
        m_twoDown = false;
    }

private:
    QWidget *m_w;
    QTouchDevice *m_device = nullptr;
    bool m_twoDown = false;
};

// The zoomed scale places a second on 1.67 pixels: the cursor reads within a second.
bool near(const QTime &shown, const QTime &expected)
{
    // secsTo() is negative when expected is earlier, and qAbs makes the one-second tolerance hold
    // either way.
    return qAbs(shown.secsTo(expected)) <= 1;
}

QList<int> pinchDistances(int from, int step, int count)
{
    // pinchDistances(100, 20, 7) gives 100, 120, ..., 220; a negative step gives closing
    // distances.
    QList<int> d;
    for (int i = 0; i < count; ++i)
        d << from + step * i;
    return d;
}
} // namespace

// QTEST_MAIN runs each private slot as a test function in declaration order, between initTestCase
// and cleanupTestCase; a _data slot supplies the rows of the function with the same name.
class TstTimeLineWidget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void listKeepsOnlyForwardSegments();
    void searchVideo_data();
    void searchVideo();
    void selectTime_data();
    void selectTime();
    void boundsAtBothEnds_data();
    void boundsAtBothEnds();
    void cursorAtMidnightIsLastSecond();
    void advanceEndsOnItsTick_data();
    void advanceEndsOnItsTick();
    void pauseAndResume();
    void endOfRecordingCycle_data();
    void endOfRecordingCycle();
    void tapSearchesAfter800ms();
    void dragLabelAfterRelease();
    void pinchZoom_data();
    void pinchZoom();
    void pinchZoomAndRelease();
    void listReplacedDuringScan();
    void fillInterruptedByNewerList();
    void startWithoutRecording();

    // Depend on the screen profile; run again for profile 1 by otherProfile.
    void screenshots();
    void otherProfile();

private:
    // Holds the process zone for the whole run, from initTestCase to cleanupTestCase.
    std::unique_ptr<ProcessZone> m_zone;
};

void TstTimeLineWidget::initTestCase()
{
    // The singleton is created with the profile ProfileRunner chose before any widget exists;
    // screenshots() reads it back through getInstance() without arguments.
    CommHander::getInstance(ProfileRunner::profile());
    m_zone.reset(new ProcessZone("America/New_York"));
    // The day of the test has 23 hours in the process's zone: 05:00 UTC before, 04:00 after.
    QCOMPARE(ProcessZone::offsetAt(QDateTime(kDay, QTime(6, 0), Qt::UTC).toSecsSinceEpoch()),
             -5 * 3600);
    // If either check fails, initTestCase fails and QtTest runs none of the test functions, so no
    // case runs in a zone without the offset change.
    QCOMPARE(ProcessZone::offsetAt(QDateTime(kDay, QTime(12, 0), Qt::UTC).toSecsSinceEpoch()),
             -4 * 3600);
}

void TstTimeLineWidget::cleanupTestCase()
{
    m_zone.reset();
}

void TstTimeLineWidget::listKeepsOnlyForwardSegments()
{
    // Trace: 23:59:50-00:00:10 ends before it starts and 09:00-09:00 is empty, so both are
    // dropped; of the two entries appended below, the one with an invalid start is kept and the
    // one with an invalid end is dropped, with the order otherwise kept.
    Line l(segments("08:00-08:10,23:59:50-00:00:10,09:00-09:00,10:00-11:00"));
    l.w.setTimeLineList(l.w.timeLineList() << qMakePair(QTime(), hm("12:00"))
                                           << qMakePair(hm("13:00"), QTime()));
    QCOMPARE(l.w.timeLineList(),
             (SegmentList{qMakePair(hm("08:00"), hm("08:10")), qMakePair(hm("10:00"), hm("11:00")),
                          qMakePair(QTime(), hm("12:00"))}));
}

void TstTimeLineWidget::searchVideo_data()
{
    // Each row's name starts with the mode it passes to searchVideo(): 0 jump, 1 drag, 2 next.
    QTest::addColumn<SegmentList>("list");
    QTest::addColumn<QString>("time");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("previous"); // the current index before the search
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("chosen"); // the current time afterwards

    const SegmentList day = segments("08:00-08:10,12:00-12:45,13:00-13:05");
    QTest::newRow("jump: inside a recording takes it") << day << "12:30:00" << 0 << 0 << true << 1
                                                       << "12:00:00";
    QTest::newRow("jump: before the first takes the first") << day << "00:00:00" << 0 << 0 << true
                                                            << 0 << "08:00:00";
    QTest::newRow("jump: a gap takes the first") << day << "10:00:00" << 0 << 2 << true << 0
                                                 << "08:00:00";
    QTest::newRow("jump: at a recording's end still inside") << day << "08:10:00" << 0 << 0
                                                             << true << 0 << "08:00:00";
    QTest::newRow("jump: empty list") << SegmentList() << "10:00:00" << 0 << 1 << false << 0
                                      << "10:00:00";
    QTest::newRow("drag: a gap takes the next recording") << day << "10:00:00" << 1 << 0 << true
                                                          << 1 << "12:00:00";
    QTest::newRow("drag: after the last wraps to the first") << day << "23:00:00" << 1 << 2
                                                             << true << 0 << "08:00:00";
    QTest::newRow("drag: inside takes the recording") << day << "08:05:00" << 1 << 2 << true << 0
                                                      << "08:00:00";
    // Both entries start an hour after 09:00, and the one first in list order wins.
    QTest::newRow("drag: equal gaps take the earlier entry")
        << segments("10:00-10:10,10:00-10:20") << "09:00:00" << 1 << 0 << true << 0
        << "10:00:00";
    QTest::newRow("drag: overlapping recordings take the first containing")
        << segments("08:00-09:00,08:30-08:40") << "08:35:00" << 1 << 0 << true << 0
        << "08:00:00";
    QTest::newRow("drag: a later entry starting after the time is preferred")
        << segments("12:00-12:45,08:00-08:10") << "08:05:00" << 1 << 0 << true << 0
        << "12:00:00";
    QTest::newRow("drag: empty list") << SegmentList() << "10:00:00" << 1 << 0 << false << 0
                                      << "10:00:00";
    QTest::newRow("next: after the recording just played") << day << "12:45:00" << 2 << 1 << true
                                                           << 2 << "13:00:00";
    QTest::newRow("next: none after the last recording") << day << "13:05:00" << 2 << 2 << false
                                                         << 2 << "13:00:00";
    // From index 0 at 23:00 nothing starts later, yet the search moves on to entry 1 and succeeds;
    // from index 2 in the next row there is no entry to move to, so it fails and the time stays at
    // 23:00.
    QTest::newRow("next: nothing found goes on from the current index") << day << "23:00:00" << 2
                                                                        << 0 << true << 1
                                                                        << "12:00:00";
    QTest::newRow("next: nothing found at the last index") << day << "23:00:00" << 2 << 2 << false
                                                           << 2 << "23:00:00";
    QTest::newRow("next: empty list") << SegmentList() << "10:00:00" << 2 << 3 << false << 0
                                      << "10:00:00";
}

void TstTimeLineWidget::searchVideo()
{
    QFETCH(SegmentList, list);
    QFETCH(QString, time);
    QFETCH(int, mode);
    QFETCH(int, previous);
    QFETCH(bool, found);
    QFETCH(int, index);
    QFETCH(QString, chosen);

    Line l(list);
    // Get the current index there through a jump, then search from the time.
    if (previous > 0 && previous < list.size()) {
        // The jump lands on that entry's start and makes it current. A previous of 0 or one at or
        // past the list's end is not applied, so those rows search from the index
        // setTimeLineList() left.
        l.w.selectTime(GlobalClock::localSecsOf(kDay, list.at(previous).first));
        QCOMPARE(l.w.currentIndex(), previous);
    }
    // The time is set after the jump so that the jump's own time does not decide the search.
    l.w.setCurrTime(at(time.toLatin1().constData()));
    QCOMPARE(l.w.searchVideo(mode), found);
    QCOMPARE(l.w.currentIndex(), index);
    QCOMPARE(timeOf(l.w.currTime()), kDay.toString(Qt::ISODate) + QLatin1Char(' ') + chosen);
}

void TstTimeLineWidget::selectTime_data()
{
    QTest::addColumn<SegmentList>("list");
    QTest::addColumn<QString>("time");
    QTest::addColumn<bool>("state");
    QTest::addColumn<QString>("emitted");
    QTest::addColumn<bool>("noVideo");

    const SegmentList day = segments("08:00-08:10,12:00-12:45");
    QTest::newRow("midnight plays the day's first recording") << day << "00:00:00" << true
                                                              << "08:00:00" << false;
    QTest::newRow("inside a recording plays it from its start") << day << "12:30:00" << true
                                                                << "12:00:00" << false;
    // An empty day still emits once, with state false, the requested time and noVideo true.
    QTest::newRow("an empty day asks for nothing") << SegmentList() << "09:15:00" << false
                                                   << "09:15:00" << true;
}

void TstTimeLineWidget::selectTime()
{
    QFETCH(SegmentList, list);
    QFETCH(QString, time);
    QFETCH(bool, state);
    QFETCH(QString, emitted);
    QFETCH(bool, noVideo);

    Line l(list);
    // The signal's arguments are read by position: state, the local seconds to play from, and
    // whether there is no video.
    QSignalSpy play(&l.w, &TimeLineWidget::sigActionVideoPlay);
    l.w.selectTime(at(time.toLatin1().constData()));
    QCOMPARE(play.count(), 1);
    QCOMPARE(play.at(0).at(0).toBool(), state);
    QCOMPARE(timeOf(play.at(0).at(1).toLongLong()),
             kDay.toString(Qt::ISODate) + QLatin1Char(' ') + emitted);
    QCOMPARE(play.at(0).at(2).toBool(), noVideo);
    // The scale shows the time under the cursor either way.
    QCOMPARE(l.w.timeUnderCursor().toString(QStringLiteral("hh:mm:ss")), emitted);
}

void TstTimeLineWidget::boundsAtBothEnds_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("dx");
    QTest::addColumn<QString>("under"); // time under the cursor afterwards
    // The middle of the widget, x = 500, sits on scale pixel 500 - offset: offset 500 puts 00:00
    // under it and -13900 puts 24:00 under it, at 6 s a pixel.
    QTest::addColumn<int>("offset");

    // Unzoomed at width 1000: L = 14400, half 500, the drag limit 13900.
    QTest::newRow("dragging right past 00:00 stops at 00:00") << "00:10:00" << 400 << "00:00:00"
                                                              << 500;
    // Trace: 23:50:00 is pixel 14300, offset -13800; 400 pixels more would reach -14200, which is
    // held at -13900, where 24:00 is read as 23:59:59. The row above goes the same way: 00:10:00
    // gives offset 400, and 800 is held at 500.
    QTest::newRow("dragging left past 24:00 stops at 24:00") << "23:50:00" << -400 << "23:59:59"
                                                             << -13900;
    // 12:00:00 is pixel 7200, offset 500 - 7200; dragging 60 pixels left lowers it by 60 and moves
    // the cursor 360 s later, to 12:06:00.
    QTest::newRow("a drag inside the day moves by its pixels") << "12:00:00" << -60 << "12:06:00"
                                                               << 500 - 7200 - 60;
}

void TstTimeLineWidget::boundsAtBothEnds()
{
    QFETCH(QString, start);
    QFETCH(int, dx);
    QFETCH(QString, under);
    QFETCH(int, offset);

    Line l;
    l.show();
    // The start time is put under the middle before the finger goes down at x = 600.
    l.w.showTimeAt(at(start.toLatin1().constData()), 0);
    Touch touch(&l.w);
    // Samples of 3 pixels after the first: every three further samples make one drag step.
    const int samples = qAbs(dx) / 4 * 3;
    touch.drag(600, dx, samples);
    QCOMPARE(l.w.offset(), offset);
    QCOMPARE(l.w.timeUnderCursor().toString(QStringLiteral("hh:mm:ss")), under);
}

void TstTimeLineWidget::cursorAtMidnightIsLastSecond()
{
    // The last recording ends one second before midnight, so the time read at the end of the day
    // falls inside it.
    Line l(segments("08:00-08:10,23:00-23:59:59"));
    l.show();
    Touch touch(&l.w);
    l.w.showTimeAt(at("23:50:00"), 0);
    // 23:50 is only 100 pixels from the end of the day, so this drag reaches the limit long before
    // it finishes.
    touch.drag(600, -600, 450);
    QCOMPARE(l.w.offset(), -l.w.dragMax());
    // A drag after the release shows the label: it reads 24:00:00, the search gets 23:59:59.
    QCOMPARE(l.w.timeUnderCursor(), QTime(23, 59, 59));
    QSignalSpy play(&l.w, &TimeLineWidget::sigActionVideoPlay);
    QVERIFY(l.check()->isActive());
    // The check timer is fired through its slot; 23:59:59 lies inside 23:00-23:59:59, so that
    // recording plays from its start.
    l.w.slotCheckTimeout();
    QCOMPARE(play.count(), 1);
    QCOMPARE(play.at(0).at(0).toBool(), true);
    QCOMPARE(timeOf(play.at(0).at(1).toLongLong()), QStringLiteral("2024-03-10 23:00:00"));
}

void TstTimeLineWidget::advanceEndsOnItsTick_data()
{
    QTest::addColumn<bool>("fast");
    QTest::addColumn<int>("endTick");
    QTest::addColumn<QString>("logged");
    QTest::addColumn<QString>("before"); // shown on the tick before the end

    // The rows expect a tick to advance one second at 1x and 1.2 s at 1.2x, so a 60 s recording
    // takes 60 and 50 ticks.
    QTest::newRow("1x: a 60 s recording ends on tick 60") << false << 60
                                                          << ": sigActionVideoPlay[x1.0] "
                                                          << "12:00:58";
    QTest::newRow("1.2x: a 60 s recording ends on tick 50") << true << 50
                                                            << ": sigActionVideoPlay[x1.2] "
                                                            << "12:00:58";
}

void TstTimeLineWidget::advanceEndsOnItsTick()
{
    QFETCH(bool, fast);
    QFETCH(int, endTick);
    QFETCH(QString, logged);
    QFETCH(QString, before);

    LogCapture log;
    Line l(segments("12:00-12:01,13:00-13:05"));
    l.w.setZoomIn(true); // 0.6 s a pixel
    l.w.setSpeedUp(fast);
    l.w.selectTime(at("12:00:00"));
    l.w.startLinePlay();
    QVERIFY(l.w.isPlaying());
    QCOMPARE(l.refresh()->interval(), TimeLineWidget::kRefreshMs);
    QVERIFY(l.refresh()->isActive());

    QSignalSpy play(&l.w, &TimeLineWidget::sigActionVideoPlay);
    // Fires endTick - 1 ticks and requires that none of them emitted, so the end must come exactly
    // on endTick.
    QCOMPARE(l.ticksToEnd(play, endTick - 1), 0);
    QCOMPARE(l.w.timeUnderCursor().toString(QStringLiteral("hh:mm:ss")), before);
    // The final tick emits state false and noVideo false, logs the speed once, stops playing and
    // the refresh timer, and leaves the cursor and currTime on the recording's end rather than
    // past it.
    l.w.slotRefreshTimeout();
    QCOMPARE(play.count(), 1);
    QCOMPARE(play.at(0).at(0).toBool(), false);
    QCOMPARE(play.at(0).at(2).toBool(), false);
    QCOMPARE(log.count(QStringLiteral("changeCurrTimeLineShow") + logged + QStringLiteral("false")),
             1);
    QVERIFY(!l.w.isPlaying());
    QVERIFY(!l.refresh()->isActive());
    QCOMPARE(l.w.timeUnderCursor(), QTime(12, 1, 0));
    QCOMPARE(timeOf(l.w.currTime()), QStringLiteral("2024-03-10 12:01:00"));
}

void TstTimeLineWidget::pauseAndResume()
{
    Line l(segments("12:00-12:10"));
    l.w.setZoomIn(true);
    l.w.selectTime(at("12:00:00"));
    l.w.startLinePlay();
    // Five ticks at 1x take the cursor from 12:00:00 to about 12:00:05.
    for (int i = 0; i < 5; ++i)
        l.w.slotRefreshTimeout();
    l.w.setLinePlayState(false);
    QVERIFY(l.w.isPaused());
    QVERIFY(!l.refresh()->isActive());
    QVERIFY(l.line()->isActive());
    // The line check fired while paused leaves the refresh timer stopped, so it does not undo the
    // pause.
    l.w.slotLineCheckTimeout();
    QVERIFY(!l.refresh()->isActive());
    // Ticks while paused move nothing.
    l.w.slotRefreshTimeout();
    QVERIFY(near(l.w.timeUnderCursor(), QTime(12, 0, 5)));

    l.w.setLinePlayState(true);
    QVERIFY(!l.w.isPaused());
    QVERIFY(l.refresh()->isActive());
    l.w.slotRefreshTimeout();
    QVERIFY(near(l.w.timeUnderCursor(), QTime(12, 0, 7)));
}

void TstTimeLineWidget::endOfRecordingCycle_data()
{
    QTest::addColumn<SegmentList>("list");
    QTest::addColumn<QString>("next"); // empty: no further request

    QTest::newRow("the next recording follows") << segments("08:00-08:01,09:00-09:02")
                                                << "09:00:00";
    QTest::newRow("nothing follows the day's last recording") << segments("08:00-08:01")
                                                              << QString();
}

void TstTimeLineWidget::endOfRecordingCycle()
{
    QFETCH(SegmentList, list);
    QFETCH(QString, next);

    Line l(list);
    // The playback bar pauses the advance when told the recording ended.
    connect(&l.w, &TimeLineWidget::sigActionVideoPlay, &l.w, [&l](bool state, qint64, bool) {
        if (!state)
            l.w.setLinePlayState(false);
    });
    l.w.selectTime(at("08:00:00"));
    l.w.startLinePlay();
    QSignalSpy play(&l.w, &TimeLineWidget::sigActionVideoPlay);
    // 08:00-08:01 at 1x ends on the sixtieth tick; takeFirst() removes that end signal so later
    // counts see only new requests.
    QCOMPARE(l.ticksToEnd(play, 60), 60);
    QCOMPARE(play.takeFirst().at(0).toBool(), false);

    QVERIFY(l.line()->isActive());
    QCOMPARE(l.line()->interval(), TimeLineWidget::kLineCheckMs);
    // Fired after the pause, the line check stops its own timer and starts the check timer only
    // when a later recording exists.
    l.w.slotLineCheckTimeout();
    QVERIFY(!l.line()->isActive());
    if (next.isEmpty()) {
        QVERIFY(!l.check()->isActive());
        QCOMPARE(play.count(), 0);
        return;
    }
    QVERIFY(l.check()->isActive());
    QCOMPARE(l.check()->interval(), TimeLineWidget::kNextCheckMs);
    // The check plays the next recording from its start, makes it current and stops its timer.
    l.w.slotCheckTimeout();
    QCOMPARE(play.count(), 1);
    QCOMPARE(play.at(0).at(0).toBool(), true);
    QCOMPARE(timeOf(play.at(0).at(1).toLongLong()), QStringLiteral("2024-03-10 ") + next);
    QCOMPARE(l.w.currentIndex(), 1);
    QVERIFY(!l.check()->isActive());
}

void TstTimeLineWidget::tapSearchesAfter800ms()
{
    Line l(segments("08:00-08:10,12:00-12:45"));
    l.show();
    l.w.selectTime(at("12:30:00"));
    l.w.startLinePlay();
    QSignalSpy play(&l.w, &TimeLineWidget::sigActionVideoPlay);
    Touch touch(&l.w);
    // The press shows the label; the release hides it, stops the refresh timer and starts the
    // check timer instead of searching at once.
    touch.press(300);
    QVERIFY(l.w.dragLabelShown());
    touch.release(300);
    QVERIFY(!l.w.dragLabelShown());
    QVERIFY(l.check()->isActive());
    QCOMPARE(l.check()->interval(), TimeLineWidget::kReleaseCheckMs);
    QVERIFY(!l.refresh()->isActive());
    QCOMPARE(play.count(), 0);
    // Only the check timer's firing searches: the recording holding the time starts at 12:00, and
    // the line is left not playing.
    l.w.slotCheckTimeout();
    QCOMPARE(play.count(), 1);
    QCOMPARE(play.at(0).at(0).toBool(), true);
    QCOMPARE(timeOf(play.at(0).at(1).toLongLong()), QStringLiteral("2024-03-10 12:00:00"));
    QVERIFY(!l.w.isPlaying());
}

void TstTimeLineWidget::dragLabelAfterRelease()
{
    Line l(segments("08:00-08:10"));
    l.show();
    l.w.selectTime(at("08:00:00"));
    Touch touch(&l.w);
    touch.press(500);
    QVERIFY(l.w.dragLabelShown()); // the first touch after a selection shows it at once
    touch.release(500);
    // After a release, a new press does not show the label at once: it stays hidden after the
    // press and after each of the next three moves.
    touch.press(500);
    for (int sample = 2; sample <= 4; ++sample) {
        QVERIFY2(!l.w.dragLabelShown(), qPrintable(QString::number(sample)));
        touch.move(500);
    }
    // Counting the press, this is the fifth sample, and the label shows.
    touch.move(500); // the fifth sample
    QVERIFY(l.w.dragLabelShown());
    touch.release(500);
}

void TstTimeLineWidget::pinchZoom_data()
{
    QTest::addColumn<bool>("zoomed");
    QTest::addColumn<QList<int>>("distances"); // after three warm-up events
    QTest::addColumn<bool>("zoomedAfter");

    // The first listed distance repeats the warm-up one, so seven distances give six changes; the
    // rows expect seven to zoom and six not to.
    QTest::newRow("seven spreading steps zoom in") << false << pinchDistances(100, 20, 7) << true;
    QTest::newRow("six spreading steps do nothing") << false << pinchDistances(100, 20, 6)
                                                    << false;
    // Three more samples at 200 change nothing, so the count of changes stays as in the row above.
    QTest::newRow("equal distances count nothing")
        << false << (pinchDistances(100, 20, 6) << 200 << 200 << 200) << false;
    QTest::newRow("seven closing steps zoom out") << true << pinchDistances(400, -20, 7) << false;
    // A pinch only moves toward the other scale: closing leaves the unzoomed scale as it is, and
    // spreading leaves the zoomed one.
    QTest::newRow("closing on the unzoomed scale does nothing") << false
                                                                << pinchDistances(400, -20, 7)
                                                                << false;
    QTest::newRow("spreading on the zoomed scale does nothing") << true
                                                                << pinchDistances(100, 20, 7)
                                                                << true;
}

void TstTimeLineWidget::pinchZoom()
{
    QFETCH(bool, zoomed);
    QFETCH(QList<int>, distances);
    QFETCH(bool, zoomedAfter);

    Line l(segments("08:00-08:10,12:00-12:45"));
    l.show();
    // Zoom is set before selectTime() so the selection places the cursor on the chosen scale.
    l.w.setZoomIn(zoomed);
    l.w.selectTime(at("12:30:00"));
    Touch touch(&l.w);
    // The warm-up presses both fingers and then moves them twice at the same distance.
    for (int i = 0; i < 3; ++i)
        touch.pinch(distances.first());
    for (int d : distances)
        touch.pinch(d);
    QCOMPARE(l.w.isZoomed(), zoomedAfter);
    // The zoomed scale is ten times longer, 144000 pixels for the day against 14400, so 0.6 s a
    // pixel against 6.
    QCOMPARE(l.w.scaleLength(), zoomedAfter ? 144000 : 14400);
    // selectTime(12:30) puts the cursor on the start of the recording holding it, 12:00, and a
    // zoom keeps that time at the middle.
    QCOMPARE(l.w.timeUnderCursor(), QTime(12, 0));
    touch.releaseBoth(distances.last());
}

void TstTimeLineWidget::pinchZoomAndRelease()
{
    Line l(segments("08:00-08:10,12:00-12:45"));
    l.show();
    l.w.selectTime(at("12:30:00"));
    l.w.startLinePlay();
    for (int i = 0; i < 90; ++i)
        l.w.slotRefreshTimeout(); // 12:01:30 playing
    Touch touch(&l.w);
    // Fourteen spreading distances from 100 to 360: the first seven zoom in, and the last seven
    // spread on the zoomed scale.
    const QList<int> distances = pinchDistances(100, 20, 14);
    for (int i = 0; i < 3; ++i)
        touch.pinch(distances.first());
    for (int i = 0; i < 7; ++i)
        touch.pinch(distances.at(i));
    QVERIFY(l.w.isZoomed());
    // The playback position stays under the cursor; the line timer resumes the advance.
    QCOMPARE(l.w.timeUnderCursor(), QTime(12, 1, 30));
    QVERIFY(l.line()->isActive());
    for (int i = 7; i < 14; ++i)
        touch.pinch(distances.at(i));
    QVERIFY(l.w.isZoomed());
    QSignalSpy play(&l.w, &TimeLineWidget::sigActionVideoPlay);
    // Releasing after a pinch starts no search: the check timer stays off and no play request is
    // sent, while firing the line timer restarts the refresh timer.
    touch.releaseBoth(distances.last());
    QVERIFY(!l.check()->isActive());
    QVERIFY(l.line()->isActive());
    l.w.slotLineCheckTimeout();
    QVERIFY(l.refresh()->isActive());
    QCOMPARE(play.count(), 0);
}

void TstTimeLineWidget::listReplacedDuringScan()
{
    // 30 entries: one an hour from 00:00 (45 minutes each), then six short ones at 23:50.
    SegmentList old;
    for (int h = 0; h < 24; ++h)
        old << qMakePair(QTime(h, 0), QTime(h, 45));
    for (int i = 0; i < 6; ++i)
        old << qMakePair(QTime(23, 50 + i), QTime(23, 51 + i));

    // Replaced at the first pause (entry 0): the new list's entry 0 holds the time.
    {
        Line l(old);
        const SegmentList fresh = segments("20:00-20:50,06:00-06:30,21:00-21:10");
        // A zero-time single shot runs only when the event loop gets control, which the search
        // gives it at its pauses; here the first pause replaces the list.
        QTimer::singleShot(0, &l.w, [&l, fresh] { l.w.setTimeLineList(fresh); });
        l.w.setCurrTime(at("20:30:00"));
        // 20:30 lies in the new entry 0, 20:00-20:50, so the search on the new list takes it.
        QVERIFY(l.w.searchVideo(1));
        QCOMPARE(l.w.timeLineList(), fresh);
        QCOMPARE(l.w.currentIndex(), 0);
        QCOMPARE(timeOf(l.w.currTime()), QStringLiteral("2024-03-10 20:00:00"));
    }
    // Replaced at the second pause (entry 10), after entry 6 of the old list became the
    // candidate: the new list has three entries.
    {
        Line l(old);
        const SegmentList fresh = segments("06:00-06:30,20:00-20:50,21:00-21:10");
        QTimer::singleShot(0, &l.w, [&l, fresh] {
            // The inner single shot is posted only when the outer one runs at the first pause, so
            // the replacement waits for the second pause.
            QTimer::singleShot(0, &l.w, [&l, fresh] { l.w.setTimeLineList(fresh); });
        });
        // In drag mode 05:50 falls between old entries 5 and 6; the candidate 06:00 is found again
        // as entry 0 of the new list.
        l.w.setCurrTime(at("05:50:00"));
        QVERIFY(l.w.searchVideo(1));
        QCOMPARE(l.w.timeLineList(), fresh);
        QCOMPARE(l.w.currentIndex(), 0);
        QCOMPARE(timeOf(l.w.currTime()), QStringLiteral("2024-03-10 06:00:00"));
    }
    // An index kept from the old list is never used on the new one.
    {
        Line l(old);
        // Entry 20 of the old list starts at 20:00.
        l.w.selectTime(at("20:00:00"));
        QCOMPARE(l.w.currentIndex(), 20);
        l.w.setTimeLineList(segments("06:00-06:30,20:00-20:50"));
        l.w.setCurrTime(at("23:55:00"));
        // On the two-entry list the kept index 20 gives neither a next recording nor a start of
        // play.
        QVERIFY(!l.w.searchVideo(2));
        l.w.startLinePlay();
        QVERIFY(!l.w.isPlaying());
    }
}

void TstTimeLineWidget::fillInterruptedByNewerList()
{
    SegmentList older;
    for (int i = 0; i < 40; ++i)
        older << qMakePair(QTime(0, i), QTime(0, i, 30));
    const SegmentList newer = segments("10:00-10:10,11:00-11:10");
    Line l;
    // The replacement is posted before the older list is set and can run only when the fill lets
    // the event loop run; either way the newer list must be the one kept.
    QTimer::singleShot(0, &l.w, [&l, newer] { l.w.setTimeLineList(newer); });
    l.w.setTimeLineList(older);
    QCOMPARE(l.w.timeLineList(), newer);
}

void TstTimeLineWidget::startWithoutRecording()
{
    LogCapture log;
    Line l;
    // With an empty list selectTime() leaves no current recording, so startLinePlay() logs the
    // index message once and neither plays nor starts the refresh timer.
    l.w.selectTime(at("10:00:00"));
    l.w.startLinePlay();
    QVERIFY(!l.w.isPlaying());
    QVERIFY(!l.refresh()->isActive());
    QCOMPARE(log.count(QStringLiteral("m_curr_video_index is too big:0")), 1);
}

void TstTimeLineWidget::screenshots()
{
    // Profile and width come from the singleton created in initTestCase, so this function draws
    // for profile 1 when run in the child that otherProfile starts.
    const CommHander *hander = CommHander::getInstance();
    const int profile = hander->m_screenType;
    SegmentList list = segments("07:12-07:40,08:00-08:25,09:05-09:06,09:30-10:15");
    for (int i = 0; i < 40; ++i)
        list << qMakePair(QTime(10, 30).addSecs(i * 50), QTime(10, 30).addSecs(i * 50 + 30));
    Line l(list, hander->m_screenWidth);
    // Profile 1 is drawn 86 pixels high and every other profile at kHeight.
    l.w.setFixedHeight(profile == 1 ? 86 : 116);
    l.show();
    l.w.selectTime(at("09:40:00"));
    QVERIFY(ProfileRunner::saveScreenshot(
        l.w.grab().toImage(), QStringLiteral("records-timeline-profile%1.png").arg(profile)));

    l.w.setZoomIn(true);
    l.w.selectTime(at("10:36:00"));
    Touch touch(&l.w);
    // Press at 400 and six moves of 20 pixels left reach 280, where the release is sent after the
    // grab; the label shows by then.
    touch.press(400);
    for (int i = 1; i <= 6; ++i)
        touch.move(400 - 20 * i);
    QVERIFY(l.w.dragLabelShown());
    QVERIFY(ProfileRunner::saveScreenshot(
        l.w.grab().toImage(), QStringLiteral("records-timeline-zoomed-drag-profile%1.png").arg(profile)));
    touch.release(280);
}

void TstTimeLineWidget::otherProfile()
{
    // A child is started only from a process on another profile, so profile 1 never starts itself.
    if (ProfileRunner::profile() == 1)
        QSKIP("this process runs profile 1 already");
    QString log;
    // The child runs only the screenshots function with profile 1; its output comes back in log
    // and is printed when it exits non-zero.
    const int rc = ProfileRunner::runChild(1, {QStringLiteral("screenshots")}, &log);
    QVERIFY2(rc == 0, qPrintable(log));
}

QTEST_MAIN(TstTimeLineWidget)
#include "tst_timelinewidget.moc"
