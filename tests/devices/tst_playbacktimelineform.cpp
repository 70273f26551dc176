// The playback control bar: the play request's bytes (head, command, start time, record id,
// the name from a full 64-byte field, sound, full-screen flag, position) on both profiles, the
// video-location request, a day opened at a time through the real data thread on a database
// the test writes, the state setters with their icons and requests, the tile's actions, the
// loading time-out, day changes, and answers that arrive after a newer request (a scripted
// worker). Runs under a process zone off UTC.
#include "devices/DateTimeWidget.h"
#include "devices/PlaybackDataHandle.h"
#include "devices/PlaybackTimelineForm.h"
#include "devices/RecordDays.h"
#include "devices/TimeLineWidget.h"
#include "devices/VideoItem.h"
#include "sim/recorddb/SimRecordDb.h"
#include "support/ProcessZone.h"
#include "support/ProfileRunner.h"
#include "support/SentFrames.h"
#include "support/TestRoot.h"
#include "sys/CommCmdIds.h"
#include "sys/CommHander.h"
#include "sys/CommSqliteHelper.h"
#include "sys/GlobalClock.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QtEndian>

#include <cstring>
#include <memory>

namespace {
const QString kDb = QStringLiteral("/mnt/extsd/rec/record.db");
// initTestCase writes this as the settings file; kMac is the same MAC as its [dev2] entry, and
// head() places it in every expected request.
const QByteArray kSettings = "[dev2]\ntqMac=A2:22:22:22:22:22\n";
const QByteArray kMac = "A2:22:22:22:22:22";
// kDay is a leap day, so kDay.addDays(1) is 2024-03-01 and kDay.addDays(-3) is 2024-02-26.
const QDate kDay(2024, 2, 29);
constexpr int kWaitMs = 10000;

// Seconds for a day and time as GlobalClock counts local time; the bar's time arguments and
// selectTime use the same scale.
qint64 at(const QDate &day, const QTime &time)
{
    return GlobalClock::localSecsOf(day, time);
}

// Takes every queued frame and returns each command with its payload, skipping KEY_CLICK_REQ.
// Taking empties the queue, so each call sees only frames sent since the previous one, and a bare
// sent() call discards them.
QList<QPair<quint32, QByteArray>> sent()
{
    QList<QPair<quint32, QByteArray>> out;
    for (const STR_MSG_DATA &rec : SentFrames::takeQueued()) {
        if (rec.cmd != KEY_CLICK_REQ)
            out << qMakePair(rec.cmd, QByteArray(reinterpret_cast<const char *>(rec.data), int(rec.len)));
    }
    return out;
}

QList<QByteArray> payloadsOf(const QList<QPair<quint32, QByteArray>> &frames, quint32 cmd)
{
    QList<QByteArray> out;
    for (const auto &f : frames) {
        if (f.first == cmd)
            out << f.second;
    }
    return out;
}

// Writes v little-endian over sizeof(T) bytes at offset; the array keeps its length as long as
// offset + sizeof(T) is within it.
template<typename T>
void put(QByteArray &b, int offset, T v)
{
    uchar bytes[sizeof(T)];
    qToLittleEndian<T>(v, bytes);
    b.replace(offset, int(sizeof(T)), reinterpret_cast<const char *>(bytes), int(sizeof(T)));
}

void putI32(QByteArray &b, int offset, qint32 v)
{
    put<qint32>(b, offset, v);
}

// The 20-byte head shared by the requests: the device number in byte 0, the MAC text from byte 1,
// and zeros after it.
QByteArray head(int dev)
{
    QByteArray h(20, '\0');
    h[0] = char(dev);
    h.replace(1, kMac.size(), kMac);
    return h;
}

// DEV_RECORD_PLAY_REQ as the controller reads it.
QByteArray playRequest(int dev, int cmd, const QDate &d, const QTime &t, quint32 id,
                       const QByteArray &name50, int sound, int location, const QRect &pos)
{
    // A 104-byte request: head, command int32 at 20, year uint16 at 24, month and day at 26 and
    // 27, byte 28 left zero, hour, minute and second at 29 to 31, record id at 32, name at 36 to
    // 85, sound at 86, location flag at 87, then x, y, width and height at 88 to 103. name50 must
    // be at most 50 bytes, or it would overwrite the fields after it.
    QByteArray b = head(dev) + QByteArray(84, '\0');
    putI32(b, 20, cmd);
    put<quint16>(b, 24, quint16(d.year()));
    b[26] = char(d.month());
    b[27] = char(d.day());
    b[29] = char(t.hour());
    b[30] = char(t.minute());
    b[31] = char(t.second());
    put<quint32>(b, 32, id);
    b.replace(36, name50.size(), name50);
    b[86] = char(sound);
    b[87] = char(location);
    putI32(b, 88, pos.x());
    putI32(b, 92, pos.y());
    putI32(b, 96, pos.width());
    putI32(b, 100, pos.height());
    return b;
}

// 40 bytes: the head, the full-screen flag at 20, then the video rectangle's x, y, width and
// height at 24 to 39.
QByteArray locationRequest(int dev, int full, const QRect &r)
{
    QByteArray b = head(dev) + QByteArray(20, '\0');
    putI32(b, 20, full);
    putI32(b, 24, r.x());
    putI32(b, 28, r.y());
    putI32(b, 32, r.width());
    putI32(b, 36, r.height());
    return b;
}

// The offset passed is 5 h 30 min = 19800 s, the value initTestCase checks for the zone. fileSize
// is non-zero so every row counts as playable.
SimRecordRow recording(int dev, const QDate &day, const QTime &start, int seconds, qint64 index,
                       const QByteArray &name)
{
    SimRecordRow r = SimRecordRow::event(dev, 1, QDateTime(day, start), 5 * 3600 + 1800);
    r.index = index;
    r.duration = seconds;
    r.fileSize = 4096;
    r.fileName = name;
    return r;
}

// Builds a record the way the data thread would hand it to the bar, zeroed first. tm_year and
// tm_mon take the calendar year and the month counted from 1 exactly as given. The duration is
// always 60 s, and both strings are copied bounded and terminated by qstrncpy.
RECORD_EVENT recordAt(const QDate &day, const QTime &start, quint32 index, const char *name)
{
    RECORD_EVENT r;
    std::memset(&r, 0, sizeof(r));
    r.recIndex = index;
    r.recTime.tm_year = day.year();
    r.recTime.tm_mon = day.month();
    r.recTime.tm_mday = day.day();
    r.recTime.tm_hour = start.hour();
    r.recTime.tm_min = start.minute();
    r.recTime.tm_sec = start.second();
    r.recDuration = 60;
    qstrncpy(r.recFileName, name, sizeof(r.recFileName));
    qstrncpy(r.date_str, qPrintable(day.toString(Qt::ISODate)), sizeof(r.date_str));
    return r;
}

// The page around the bar, sized as the playback page lays it out.
struct Bar
{
    // The bar is a third of the screen high and the page starts top = screen height / 14 down. The
    // tile fills the page above the bar, and the two are wired both ways for video actions.
    Bar()
    {
        const CommHander *h = CommHander::getInstance();
        height = h->m_screenHeight / 3;
        top = h->m_screenHeight / 14;
        page.setFixedSize(h->m_screenWidth, h->m_screenHeight - top);
        tile = new VideoItem(2, &page);
        tile->setVideoType(1);
        tile->setFixedSize(page.width(), h->m_screenHeight - height - top);
        bar = new PlaybackTimelineForm(height, &page);
        bar->setFixedSize(page.width(), height);
        bar->move(0, tile->height());
        bar->setVideoItem(tile);
        bar->setVideoTop(top);
        bar->setDevNo(2);
        QObject::connect(bar, &PlaybackTimelineForm::sigActionVideoChange, tile,
                         &VideoItem::slotActionVideoChange);
        QObject::connect(tile, &VideoItem::sigActionVideoChange, bar,
                         &PlaybackTimelineForm::slotActionVideoChange);
    }
    // The tile's rectangle shifted down by top; the tests expect this rectangle in play requests.
    QRect tileRect() const { return QRect(0, top, tile->width(), tile->height()); }

    QWidget page;
    VideoItem *tile = nullptr;
    PlaybackTimelineForm *bar = nullptr;
    int height = 0;
    int top = 0;
};

// Stands in for the data thread: records what the bar asks and answers when told.
struct ScriptedWorker
{
    // Removes only the real worker's connection to operate. The handle keeps its own bookkeeping,
    // and each query is logged in asked as "cmd yyyy-MM-dd" instead of being answered.
    explicit ScriptedWorker(PlaybackTimelineForm *bar)
        : handle(bar->dataHandle())
    {
        // The handle still notes every query; only the worker is replaced.
        QObject::disconnect(handle, &PlaybackDataHandle::operate, handle->worker(), nullptr);
        QObject::connect(handle, &PlaybackDataHandle::operate, handle,
                         [this](int cmd, int, const QDate &day) {
                             asked << QStringLiteral("%1 %2").arg(cmd).arg(day.toString(Qt::ISODate));
                         });
    }
    // Answers the oldest query out, as the worker does.
    void days(const QList<QDate> &list) { handle->handleDateListResults(list); }
    // Segments are computed with the same RecordDays::segmentsOf the bar uses, so the only
    // difference from a real answer is its timing.
    void records(const QList<RECORD_EVENT> &list)
    {
        handle->handleCurrDateRecord(list, RecordDays::segmentsOf(list));
    }

    // Owned by the bar; the worker must not outlive the Bar it was built from.
    PlaybackDataHandle *handle;
    QStringList asked;
};
} // namespace

class TstPlaybackTimelineForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    // Depend on the screen profile; run again for profile 1 by otherProfile.
    void layout();
    void goldenPlayRequest_data();
    void goldenPlayRequest();
    void videoLocationRequest();
    void otherProfile();

    void openDayPlaysFirstOrExact_data();
    void openDayPlaysFirstOrExact();
    void emptyDaySendsStop();
    void loadingTimeoutStopsTwice();
    void lateListAfterTimeoutAndDayChangeDropped();
    void dayChanges();
    void setters_data();
    void setters();
    void tileActions_data();
    void tileActions();
    void stopPlaybackSendsStop();

private:
    bool write(const QList<SimRecordRow> &rows);

    std::unique_ptr<ProcessZone> m_zone;
    std::unique_ptr<TestRoot> m_root;
};

void TstPlaybackTimelineForm::initTestCase()
{
    m_zone.reset(new ProcessZone("Asia/Kolkata"));
    // The zone's offset must be 19800 s, matching what recording() passes.
    QCOMPARE(ProcessZone::offsetAt(1709269200), 19800);
    m_root.reset(new TestRoot);
    QVERIFY(m_root->isValid());
    QVERIFY(m_root->claimIpcKeys(QStringLiteral("/tmp/ui_cmd"), {14, 15}));
    QVERIFY(m_root->writeFile(QStringLiteral("/ztdisk/sysconfig.ini"), kSettings));
    // The profile chosen by ProfileRunner sets the screen sizes that the layout tests check.
    CommHander::getInstance(ProfileRunner::profile())->stopTimer();
    CommSqliteHelper::getInstance();
}

void TstPlaybackTimelineForm::cleanupTestCase()
{
    m_zone.reset();
}

void TstPlaybackTimelineForm::init()
{
    QFile::remove(m_root->path(kDb));
    GlobalClock *clock = GlobalClock::getInstance();
    // Every test starts from the same clock: zone -10, no DST, and local time 20:00 on kDay.
    clock->setZone(-10);
    clock->setDst(false);
    clock->setLocal(at(kDay, QTime(20, 0)));
    // Frames left over from earlier tests are discarded.
    SentFrames::takeQueued();
}

bool TstPlaybackTimelineForm::write(const QList<SimRecordRow> &rows)
{
    SimRecordDb db(m_root->path(kDb));
    if (!db.insert(rows)) {
        qWarning() << db.error();
        return false;
    }
    return true;
}

void TstPlaybackTimelineForm::layout()
{
    Bar b;
    const CommHander *h = CommHander::getInstance();
    // Screen type 1 is the small profile: rows are 38 px high instead of 50, and every expected
    // size switches on it.
    const bool small = h->m_screenType == 1;
    const int row = small ? 38 : 50;
    // The time line spans the screen width and is as high as the bar minus three rows: 114 = 3 *
    // 38, or 150 = 3 * 50.
    QCOMPARE(b.bar->timeLine()->size(), QSize(h->m_screenWidth, b.height - (small ? 114 : 150)));
    QCOMPARE(b.bar->soundButton()->size(), small ? QSize(60, 36) : QSize(80, 48));
    QCOMPARE(b.bar->playButton()->iconSize(), small ? QSize(36, 36) : QSize(48, 48));
    QVERIFY(b.bar->speedButton()->isHidden());
    QCOMPARE(b.bar->dateField()->width(), h->m_screenWidth / 6);
    QCOMPARE(b.bar->dateField()->calendarOffset(), small ? QPoint(-256, -430) : QPoint(-320, -572));
    // Geometry is checked only after the page has been shown and exposed.
    b.page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&b.page));
    // The full-screen button stays inside the top row, at its right margin.
    const QRect full = b.bar->fullScreenButton()->geometry();
    // right() + 1 is the button's outer edge, so a gap of one row remains to the screen's right
    // side.
    QCOMPARE(full.right() + 1 + row, h->m_screenWidth);
    QCOMPARE(b.bar->soundButton()->geometry().left(), row);
}

void TstPlaybackTimelineForm::goldenPlayRequest_data()
{
    QTest::addColumn<bool>("full");
    QTest::addColumn<bool>("mute");
    QTest::newRow("normal screen, sound on") << false << false;
    QTest::newRow("full screen, muted") << true << true;
}

void TstPlaybackTimelineForm::goldenPlayRequest()
{
    QFETCH(bool, full);
    QFETCH(bool, mute);

    // 54 + 10 = 64 bytes with no terminator. The play request carries the first 50, and the tile
    // gets the first 63 followed by a zero.
    const QByteArray name = QByteArray(54, 'n') + "0123456789"; // fills all 64 bytes
    // The time asked for is exactly the start of recording 77, so 77 is played instead of the
    // earlier 76.
    QVERIFY(write({recording(2, kDay, QTime(23, 30, 5), 60, 77, name),
                   recording(2, kDay, QTime(8, 0), 60, 76, "first.mp4")}));
    Bar b;
    QSignalSpy actions(b.bar, &PlaybackTimelineForm::sigActionVideoChange);
    b.bar->initForTime(at(kDay, QTime(23, 30, 5)));
    QTRY_VERIFY_WITH_TIMEOUT(b.bar->isDataReady(), kWaitMs);
    const QRect pos = b.tileRect();
    // Loading ends with one play request: command 0, sound 1 and location 0 at the tile's
    // rectangle.
    QList<QByteArray> plays = payloadsOf(sent(), DEV_RECORD_PLAY_REQ);
    QCOMPARE(plays.size(), 1);
    QCOMPARE(plays.first().toHex(),
             playRequest(2, 0, kDay, QTime(23, 30, 5), 77, name.left(50), 1, 0, pos).toHex());
    // The tile gets the name bounded: 63 bytes and a zero.
    const STR_VIDEO_HANDLE init = actions.last().at(0).value<STR_VIDEO_HANDLE>();
    QCOMPARE(int(init.action), int(VIDEO_ACTION_INIT));
    QCOMPARE(init.action_value, 1);
    QCOMPARE(QByteArray(init.video_path, 64), name.left(63) + '\0');

    // Buttons are enabled so that the pause command below goes out as a request.
    b.bar->setButtonsEnabled(true);
    if (full)
        b.bar->setFullScreen(true, false);
    if (mute)
        b.bar->setMute(true, false);
    // This sends command 1 with the same record; sound becomes 0 when muted and location 1 when in
    // full screen.
    b.bar->setUiPlayCmd(PlaybackTimelineForm::PlayPause);
    plays = payloadsOf(sent(), DEV_RECORD_PLAY_REQ);
    QCOMPARE(plays.size(), 1);
    QCOMPARE(plays.first().toHex(), playRequest(2, 1, kDay, QTime(23, 30, 5), 77, name.left(50),
                                                mute ? 0 : 1, full ? 1 : 0, pos)
                                        .toHex());
}

void TstPlaybackTimelineForm::videoLocationRequest()
{
    Bar b;
    const CommHander *h = CommHander::getInstance();
    // Each toggle sends one location request. In full screen the bar is 50 px high with its time
    // line hidden, and it returns to its height when toggled back.
    b.bar->slotActionChangeFullScreen();
    QVERIFY(b.bar->isFullScreen());
    QCOMPARE(b.bar->height(), 50);
    QVERIFY(b.bar->timeLine()->isHidden());
    QCOMPARE(b.bar->iconOf(b.bar->fullScreenButton()), QStringLiteral("/device/zoom_out.png"));
    b.bar->slotActionChangeFullScreen();
    QCOMPARE(b.bar->height(), b.height);
    QCOMPARE(b.bar->iconOf(b.bar->fullScreenButton()), QStringLiteral("/device/zoom.png"));
    const QList<QByteArray> locations = payloadsOf(sent(), DEV_RECORD_VIDEO_LOCATION_REQ);
    QCOMPARE(locations.size(), 2);
    const int w = h->m_screenWidth, s = h->m_screenHeight;
    // In full screen the tile rectangle loses only the 50 px bar; otherwise it loses the whole bar
    // height.
    QCOMPARE(locations.at(0).toHex(),
             locationRequest(2, 1, QRect(0, b.top, w, s - b.top - 50)).toHex());
    QCOMPARE(locations.at(1).toHex(),
             locationRequest(2, 0, QRect(0, b.top, w, s - b.top - b.height)).toHex());
}

void TstPlaybackTimelineForm::otherProfile()
{
    // Runs the three profile-dependent tests in a child process under profile 1. The skip stops
    // that child from spawning another, and the child's log is shown if it fails.
    if (ProfileRunner::profile() == 1)
        QSKIP("this process runs profile 1 already");
    QString log;
    const int rc = ProfileRunner::runChild(
        1, {QStringLiteral("layout"), QStringLiteral("goldenPlayRequest"),
            QStringLiteral("videoLocationRequest")},
        &log);
    QVERIFY2(rc == 0, qPrintable(log));
}

void TstPlaybackTimelineForm::openDayPlaysFirstOrExact_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<quint32>("played");

    QTest::newRow("the start of a recording plays it") << QTime(12, 0) << 12u;
    // The time line answers with the start of the recording that holds the time.
    QTest::newRow("a time inside a recording plays it from its start") << QTime(12, 0, 30) << 12u;
    // 10:00 is between recordings 8 and 12, so the day's first recording, 8, is played.
    QTest::newRow("a time in a gap plays the day's first") << QTime(10, 0) << 8u;
    // Its part before midnight is on this day's line, up to the day's end.
    QTest::newRow("a recording running past midnight plays from its start") << QTime(23, 45) << 23u;
    QTest::newRow("a time inside one running past midnight plays it") << QTime(23, 59, 30) << 23u;
}

void TstPlaybackTimelineForm::openDayPlaysFirstOrExact()
{
    QFETCH(QTime, time);
    QFETCH(quint32, played);

    // Recording 99 is dated the day before, so only three rows belong to kDay. Recording 23 runs
    // 1800 s from 23:45, past midnight.
    QVERIFY(write({recording(2, kDay, QTime(8, 0), 60, 8, "a.mp4"),
                   recording(2, kDay, QTime(12, 0), 60, 12, "b.mp4"),
                   recording(2, kDay.addDays(-1), QTime(12, 0, 30), 60, 99, "c.mp4"),
                   recording(2, kDay, QTime(23, 45), 1800, 23, "d.mp4")}));
    Bar b;
    QSignalSpy loading(b.bar, &PlaybackTimelineForm::sigActionShowLoading);
    b.bar->initForTime(at(kDay, time));
    // Opening shows the loading indicator with 8000 first, and hides it with 0 once the data is
    // ready.
    QCOMPARE(loading.at(0).at(0).toInt(), 8000);
    QTRY_VERIFY_WITH_TIMEOUT(b.bar->isDataReady(), kWaitMs);
    QCOMPARE(loading.last().at(0).toInt(), 0);
    QCOMPARE(b.bar->dateField()->date(), kDay);
    QCOMPARE(b.bar->recordList().size(), 3);
    QCOMPARE(b.bar->playRequest().recordId, played);
    // Finding the recording sends exactly one play request.
    QCOMPARE(payloadsOf(sent(), DEV_RECORD_PLAY_REQ).size(), 1);

    // Told a time that starts no recording, the bar itself plays the day's first one.
    b.bar->slotActionVideoPlay(true, at(kDay, QTime(12, 0, 30)), false);
    QCOMPARE(b.bar->playRequest().recordId, 8u);
    // A time on another day also falls back to the day's first recording.
    b.bar->slotActionVideoPlay(true, at(kDay.addDays(-1), QTime(12, 0)), false);
    QCOMPARE(b.bar->playRequest().recordId, 8u);
}

void TstPlaybackTimelineForm::emptyDaySendsStop()
{
    // Only the day before has a recording, so kDay's list is empty.
    QVERIFY(write({recording(2, kDay.addDays(-1), QTime(8, 0), 60, 1, "a.mp4")}));
    Bar b;
    b.bar->setFullScreen(true, false);
    QSignalSpy actions(b.bar, &PlaybackTimelineForm::sigActionVideoChange);
    b.bar->initForTime(at(kDay, QTime(9, 0)));
    QTRY_VERIFY_WITH_TIMEOUT(b.bar->isDataReady(), kWaitMs);
    const QList<QByteArray> plays = payloadsOf(sent(), DEV_RECORD_PLAY_REQ);
    QCOMPARE(plays.size(), 1);
    // Command field 4 is the stop request this test's name refers to.
    QCOMPARE(qFromLittleEndian<qint32>(plays.first().constData() + 20), 4);
    const STR_VIDEO_HANDLE end = actions.last().at(0).value<STR_VIDEO_HANDLE>();
    // The tile is told the play ended with value 1, full screen is left, and the play button stays
    // disabled.
    QCOMPARE(int(end.action), int(VIDEO_ACITON_PLAY_END));
    QCOMPARE(end.action_value, 1);
    QVERIFY(!b.bar->isFullScreen());
    QVERIFY(!b.bar->playButton()->isEnabled());
}

void TstPlaybackTimelineForm::loadingTimeoutStopsTwice()
{
    Bar b;
    // Nothing answers, so the time-out is triggered by calling dataTimeout by hand.
    ScriptedWorker worker(b.bar);
    b.bar->initForTime(at(kDay, QTime(9, 0)));
    // The first query is always the day list, command 0, sent with the day being opened.
    QCOMPARE(worker.asked, QStringList{"0 2024-02-29"});
    b.bar->dataTimeout();
    QVERIFY(b.bar->isDataReady());
    QList<QByteArray> plays = payloadsOf(sent(), DEV_RECORD_PLAY_REQ);
    QCOMPARE(plays.size(), 2); // the time line reports twice that nothing can be played
    for (const QByteArray &p : plays)
        QCOMPARE(qFromLittleEndian<qint32>(p.constData() + 20), 4);
}

void TstPlaybackTimelineForm::lateListAfterTimeoutAndDayChangeDropped()
{
    Bar b;
    ScriptedWorker worker(b.bar);
    b.bar->initForTime(at(kDay, QTime(8, 0)));
    worker.days({kDay, kDay.addDays(1)});
    // Once the day list is in, the bar asks for that day's records with command 1.
    QCOMPARE(worker.asked, (QStringList{"0 2024-02-29", "1 2024-02-29"}));
    b.bar->dataTimeout();
    b.bar->slotActionChangeDate(kDay.addDays(1));
    // After the time-out, a day change sends a new record request for 1 March.
    QCOMPARE(worker.asked.last(), QStringLiteral("1 2024-03-01"));
    // Frames sent up to this point are discarded.
    sent();

    // The answer to the first day's request arrives now: dropped.
    worker.records({recordAt(kDay, QTime(8, 0), 1, "old.mp4")});
    QVERIFY(payloadsOf(sent(), DEV_RECORD_PLAY_REQ).isEmpty());
    QVERIFY(b.bar->recordList().isEmpty());
    // The new day's answer is taken; the bar's time (08:00) finds its 08:00 recording.
    worker.records({recordAt(kDay.addDays(1), QTime(8, 0), 2, "new.mp4")});
    QCOMPARE(b.bar->recordList().size(), 1);
    // Record 2 starts at 08:00, the bar's time on the new day.
    QCOMPARE(b.bar->playRequest().recordId, 2u);
    QCOMPARE(payloadsOf(sent(), DEV_RECORD_PLAY_REQ).size(), 1);

    // A day list that was overtaken is dropped too.
    b.bar->initForTime(at(kDay, QTime(8, 0)));
    b.bar->initForTime(at(kDay.addDays(1), QTime(8, 0)));
    worker.asked.clear();
    // This answers the first of two overtaken day requests, so no record request follows.
    worker.days({kDay});
    QVERIFY(worker.asked.isEmpty());
    worker.days({kDay.addDays(1)});
    // The newer day list leads to a record request for the newer day.
    QCOMPARE(worker.asked, QStringList{"1 2024-03-01"});
}

void TstPlaybackTimelineForm::dayChanges()
{
    Bar b;
    ScriptedWorker worker(b.bar);
    QSignalSpy loading(b.bar, &PlaybackTimelineForm::sigActionShowLoading);
    b.bar->initForTime(at(kDay, QTime(9, 0)));
    // Before the day's records have arrived another day is only stored...
    b.bar->slotActionChangeDate(kDay.addDays(-3));
    QCOMPARE(worker.asked, QStringList{"0 2024-02-29"});
    // ...and the record request that follows the day list asks for it.
    worker.days({kDay});
    QCOMPARE(worker.asked.last(), QStringLiteral("1 2024-02-26"));
    // An empty answer ends the load for the 26th.
    worker.records({});
    loading.clear();
    b.bar->slotActionChangeDate(kDay.addDays(-3)); // the day shown: nothing asked
    QCOMPARE(worker.asked.size(), 2);
    b.bar->slotActionChangeDate(kDay);
    QCOMPARE(worker.asked.last(), QStringLiteral("1 2024-02-29"));
    // Changing to another day asks for its records and shows loading once, with 5000. The selected
    // time stays 09:00, now on kDay.
    QCOMPARE(loading.count(), 1);
    QCOMPARE(loading.at(0).at(0).toInt(), 5000);
    QCOMPARE(b.bar->selectTime(), at(kDay, QTime(9, 0)));
}

void TstPlaybackTimelineForm::setters_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<quint32>("cmd");
    QTest::addColumn<QByteArray>("bytes"); // from byte 19 on
    QTest::addColumn<QString>("icon");
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("value");

    // Each row names the button, the request it must send, the two bytes expected from byte 19,
    // the icon afterwards and the action sent to the tile.
    QTest::newRow("sound off") << "sound" << quint32(DEV_SOUND_REQ) << QByteArray("\x01\x00", 2)
                               << "/device/has_sound.png" << int(VIDEO_ACTION_CHANGE_SOUND) << 1;
    QTest::newRow("pause") << "play" << quint32(DEV_RECORD_PLAY_REQ) << QByteArray("\x00\x01", 2)
                           << "/device/play.png" << int(VIDEO_ACTION_PAUSE) << 0;
    QTest::newRow("faster") << "speed" << quint32(DEV_SET_RECORD_PLAY_SPEED_REQ)
                            << QByteArray("\x00\x01", 2) << QString() << int(VIDEO_ACTION_CHANGE_PLAY_SPEED) << 1;
}

void TstPlaybackTimelineForm::setters()
{
    QFETCH(QString, button);
    QFETCH(quint32, cmd);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, icon);
    QFETCH(int, action);
    QFETCH(int, value);

    Bar b;
    b.bar->setButtonsEnabled(true);
    // Each row starts from playing with sound on and no frames queued.
    b.bar->setPlayState(true, false);
    b.bar->setMute(false, false);
    sent();
    QSignalSpy actions(b.bar, &PlaybackTimelineForm::sigActionVideoChange);
    QPushButton *pressed = button == QLatin1String("sound") ? b.bar->soundButton()
                           : button == QLatin1String("play") ? b.bar->playButton()
                                                             : nullptr;
    // The speed button is hidden in this layout, so the speed change is made through its slot.
    if (pressed)
        QTest::mouseClick(pressed, Qt::LeftButton);
    else
        b.bar->slotActionChangePlaySpeed();
    const QList<QByteArray> frames = payloadsOf(sent(), cmd);
    QCOMPARE(frames.size(), 1);
    // Bytes 0 to 18 must match the head; the two bytes from 19 on come from the row.
    QCOMPARE(frames.first().left(19), head(2).left(19));
    QCOMPARE(frames.first().mid(19, bytes.size()).toHex(), bytes.toHex());
    // The speed row has no button to check, so its icon is skipped.
    if (!icon.isEmpty())
        QCOMPARE(b.bar->iconOf(pressed), icon);
    QCOMPARE(actions.count(), 1);
    const STR_VIDEO_HANDLE h = actions.at(0).at(0).value<STR_VIDEO_HANDLE>();
    QCOMPARE(int(h.action), action);
    QCOMPARE(h.action_value, value);
}

void TstPlaybackTimelineForm::tileActions_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("playing");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("fullAfter");
    QTest::addColumn<int>("requests"); // play requests sent

    // Columns after value give the expected state after the action: playing, buttons enabled,
    // still in full screen, and the number of play requests.
    QTest::newRow("play") << int(VIDEO_ACITON_PLAY) << 0 << true << true << true << 0;
    QTest::newRow("init") << int(VIDEO_ACTION_INIT) << 1 << false << false << true << 0;
    QTest::newRow("end leaves full screen") << int(VIDEO_ACITON_PLAY_END) << 0 << false << false
                                            << false << 0;
    // A pause coming from the tile sends one play request; the other actions send none.
    QTest::newRow("the tile's own pause") << int(VIDEO_ACTION_PAUSE) << 0 << false << true << true
                                          << 1;
    QTest::newRow("another action is ignored") << int(VIDEO_ACTION_CHANGE_SOUND) << 1 << true
                                               << true << true << 0;
}

void TstPlaybackTimelineForm::tileActions()
{
    QFETCH(int, action);
    QFETCH(int, value);
    QFETCH(bool, playing);
    QFETCH(bool, enabled);
    QFETCH(bool, fullAfter);
    QFETCH(int, requests);

    Bar b;
    ScriptedWorker worker(b.bar);
    // Loads a day holding one recording, has the tile report that play started, and enters full
    // screen before the action under test.
    b.bar->initForTime(at(kDay, QTime(8, 0)));
    worker.days({kDay});
    worker.records({recordAt(kDay, QTime(8, 0), 5, "a.mp4")});
    b.bar->slotActionVideoChange(makeVideoHandle(VIDEO_ACITON_PLAY, 0));
    QVERIFY(b.bar->timeLine()->isPlaying());
    b.bar->setFullScreen(true, false);
    sent();

    b.bar->slotActionVideoChange(makeVideoHandle(action, value));
    QCOMPARE(b.bar->isPlaying(), playing);
    QCOMPARE(b.bar->playButton()->isEnabled(), enabled);
    QCOMPARE(b.bar->soundButton()->isEnabled(), enabled);
    QCOMPARE(b.bar->isFullScreen(), fullAfter);
    QCOMPARE(payloadsOf(sent(), DEV_RECORD_PLAY_REQ).size(), requests);
    // The play button shows the stop icon while playing and the play icon otherwise.
    QCOMPARE(b.bar->iconOf(b.bar->playButton()),
             playing ? QStringLiteral("/device/stop.png") : QStringLiteral("/device/play.png"));
}

void TstPlaybackTimelineForm::stopPlaybackSendsStop()
{
    Bar b;
    ScriptedWorker worker(b.bar);
    b.bar->initForTime(at(kDay, QTime(8, 0)));
    worker.days({kDay});
    worker.records({recordAt(kDay, QTime(8, 0), 5, "a.mp4")});
    sent();
    // Stopping clears the record list and sends a single play request with command 4.
    b.bar->stopPlayback();
    QVERIFY(b.bar->recordList().isEmpty());
    const QList<QByteArray> plays = payloadsOf(sent(), DEV_RECORD_PLAY_REQ);
    QCOMPARE(plays.size(), 1);
    QCOMPARE(qFromLittleEndian<qint32>(plays.first().constData() + 20), 4);
}

QTEST_MAIN(TstPlaybackTimelineForm)
#include "tst_playbacktimelineform.moc"
