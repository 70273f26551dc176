// The playback page in the inner stack, with the message centre and the unlock records beside it
// as the device grid wires them, on a record database the test writes: sizes, where a show
// starts (a record's start text, a record without one, a device card), the controller's
// play-state pushes through the real dispatcher, the delete-by-day dialogue with its request
// bytes and every reply outcome, the speed and sound replies, the stop of every hide and the
// three-press toggle with its 1000 ms guard. Runs under a process zone off UTC. Screenshots
// per profile.
#include "comm/CommCenterMessageBox.h"
#include "comm/CommLoading.h"
#include "comm/CommMessageLabel.h"
#include "comm/CommTopBar.h"
#include "comm/CommWTransition.h"
#include "devices/DateTimeWidget.h"
#include "devices/PlaybackTimelineForm.h"
#include "devices/PlaybackViewForm.h"
#include "devices/TimeLineWidget.h"
#include "devices/VideoItem.h"
#include "support/FakeVideo.h"
#include "support/LiveViewFixture.h"
#include "support/ProcessZone.h"
#include "support/ProfileRunner.h"
#include "support/RecordPagesFixture.h"
#include "sys/CommCmdIds.h"
#include "sys/CommHander.h"
#include "sys/FullScreenWidget.h"
#include "sys/GlobalClock.h"
#include "sys/GlobalStackedWidget.h"
#include "sys/MainStatusBar.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QtEndian>

#include <memory>

namespace {
// A fixed "today", a leap day; init sets the clock on it and every recording and expected time is
// placed relative to it.
const QDate kToday(2024, 2, 29);
// The upper bound for each wait on the control bar's data-ready flag.
constexpr int kWaitMs = 10000;
// 7200 seconds, two hours: the zone the rows are written with, matching clock->setZone(2) in init
// and the process zone's winter offset that initTestCase checks.
constexpr int kZoneSecs = 2 * 3600;
// The device used throughout; head() writes it into byte 0 of every request and reply.
constexpr int kDev = 0;

// Created once in initTestCase and kept for the whole process; every helper below reaches the page
// through it, so none may run before initTestCase.
RecordPagesFixture *fx = nullptr;

PlaybackViewForm *page()
{
    return fx->playback();
}

PlaybackTimelineForm *bar()
{
    return page()->controlBar();
}

// Stops the timer first so it cannot fire again on its own, then emits its timeout signal
// directly, so the connected slots run at once instead of after the interval.
void fire(QTimer *t)
{
    t->stop();
    QMetaObject::invokeMethod(t, "timeout", Qt::DirectConnection);
}

// Wall-clock seconds as GlobalClock counts them, the unit the control bar's selectTime() is
// compared in.
qint64 at(const QDate &day, const QTime &time)
{
    return GlobalClock::localSecsOf(day, time);
}

// An event row at the given wall-clock start with the two-hour zone, then given a fixed 60 s
// length, a 4096-byte size and a name built from the index; for example, index 11 gives
// "rec11.mp4". The index is what the play request carries, so tests identify the played recording
// by it.
SimRecordRow recording(int dev, const QDate &day, const QTime &start, qint64 index)
{
    SimRecordRow r = SimRecordRow::event(dev, 1, QDateTime(day, start), kZoneSecs);
    r.index = index;
    r.duration = 60;
    r.fileSize = 4096;
    r.fileName = QStringLiteral("rec%1.mp4").arg(index).toLatin1();
    return r;
}

// Three recordings today (08:00, 12:00, 18:00) and one yesterday.
QList<SimRecordRow> day()
{
    // Indices 10, 11 and 12 run in time order through today; 9 is yesterday's and must never be
    // picked for today.
    return {recording(kDev, kToday, QTime(8, 0), 10), recording(kDev, kToday, QTime(12, 0), 11),
            recording(kDev, kToday, QTime(18, 0), 12), recording(kDev, kToday.addDays(-1), QTime(9, 0), 9)};
}

// The 20-byte prefix of every request and reply: the device number in byte 0 and that device's MAC
// copied in from byte 1. QByteArray::replace with an equal length keeps the size at 20, and all
// other bytes stay zero.
QByteArray head(int dev)
{
    QByteArray h(20, '\0');
    h[0] = char(dev);
    const QByteArray mac = LiveViewFixture::macOf(dev);
    h.replace(1, mac.size(), mac);
    return h;
}

// The commands of the play requests sent since the last look.
QList<int> playCommands()
{
    // Reading sent() empties the log of sent messages, so every call only sees what was sent since
    // the previous look. The command is the little-endian 32-bit value just after the 20-byte
    // header.
    QList<int> out;
    for (const QByteArray &p : RecordPagesFixture::payloadsOf(RecordPagesFixture::sent(), DEV_RECORD_PLAY_REQ))
        out << qFromLittleEndian<qint32>(p.constData() + 20);
    return out;
}

// The little-endian 32-bit value at offset 32 of a play request; the tests compare it with the
// index given to recording().
quint32 playedId(const QByteArray &p)
{
    return qFromLittleEndian<quint32>(p.constData() + 32);
}

// A six-byte state push: the state goes in byte 2 and the sound flag in byte 5, and the rest stay
// zero. Cutting it to five bytes loses the sound byte, which is how shortPushDropped builds a push
// that is too short.
QByteArray push(int state, int sound = 1)
{
    QByteArray p(6, '\0');
    p[2] = char(state);
    p[5] = char(sound);
    return p;
}

// A reply of exactly size bytes: the header, then zeros, then the result at resultAt. For example,
// reply(0, 37, 36, 1) is the 20-byte header, 16 zero bytes and a final byte of 1. This needs size
// of at least 20 and resultAt below size.
QByteArray reply(int dev, int size, int resultAt, int result)
{
    QByteArray p = head(dev) + QByteArray(size - 20, '\0');
    p[resultAt] = char(result);
    return p;
}

// Empty when the page has no label, so "no toast" and "an empty toast" compare the same; cleanup
// clears the text between tests.
QString toast()
{
    CommMessageLabel *label = page()->message();
    return label ? label->text() : QString();
}

// The bar raises this flag once the day's records are loaded; opening the page does not finish
// synchronously.
bool ready()
{
    return QTest::qWaitFor([] { return bar()->isDataReady(); }, kWaitMs);
}

// Sent straight to the page at its horizontal centre, so the page's own handler decides which band
// the y falls in. A press carries the left button as held, and a release carries no held buttons.
void press(QEvent::Type type, int y)
{
    const QPoint pos(page()->width() / 2, y);
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, pos, page()->mapToGlobal(pos), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(page(), &e);
}

// The newest box under the full-screen widget, or null if there is none or it is hidden. Because
// cleanup deletes every box, the last one is the one the current test opened.
CommCenterMessageBox *confirmBox()
{
    const auto boxes = FullScreenWidget::getInstance()->findChildren<CommCenterMessageBox *>();
    return boxes.isEmpty() || boxes.last()->isHidden() ? nullptr : boxes.last();
}
} // namespace

class TstPlaybackViewForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void sizes();
    void startTime_data();
    void startTime();
    void startTextIsWallClock_data();
    void startTextIsWallClock();
    void recordOpeningLastsOneShow();
    void playStatePushes_data();
    void playStatePushes();
    void shortPushDropped();
    void endOfRecordingPlaysNext();
    void emptyDay();
    void deleteRequestBytes();
    void deleteReplies_data();
    void deleteReplies();
    void speedAndSoundReplies_data();
    void speedAndSoundReplies();
    void everyHideSendsStop();
    void threePressToggle_data();
    void threePressToggle();

    // Depend on the screen profile; run again for profile 1 by otherProfile.
    void screenshots();
    void otherProfile();

private:
    // Opens the page from a device card on the written day and lets the first recording play.
    void openPlaying();

    // Held for the whole run and released in cleanupTestCase, after the page has gone home.
    std::unique_ptr<ProcessZone> m_zone;
};

void TstPlaybackViewForm::initTestCase()
{
    // The zone has daylight saving, and in February it is two hours ahead of UTC; the check below
    // fails the run early if the system's zone data disagrees with kZoneSecs.
    m_zone.reset(new ProcessZone("Europe/Helsinki"));
    QCOMPARE(ProcessZone::offsetAt(QDateTime(kToday, QTime(12, 0), Qt::UTC).toSecsSinceEpoch()), kZoneSecs);
    // Built for the screen profile this process was started with; otherProfile starts a child
    // process for profile 1.
    fx = new RecordPagesFixture(ProfileRunner::profile()); // kept for the process, as the facade
    QVERIFY(fx->isValid());
}

void TstPlaybackViewForm::cleanupTestCase()
{
    fx->home();
    m_zone.reset();
}

void TstPlaybackViewForm::init()
{
    // The clock is set to 08:00 with no DST before the records are written, so a device card
    // opened without a chosen time lands on today's first recording (index 10).
    GlobalClock *clock = GlobalClock::getInstance();
    clock->setZone(2);
    clock->setDst(false);
    clock->setLocal(at(kToday, QTime(8, 0)));
    QVERIFY(fx->writeRecords(day()));
    // Drops whatever writing the records sent, so each test's first look at sent() sees only its
    // own traffic.
    RecordPagesFixture::sent();
}

void TstPlaybackViewForm::cleanup()
{
    // Boxes left open by a test would otherwise be found by confirmBox() in the next one.
    for (CommCenterMessageBox *b : FullScreenWidget::getInstance()->findChildren<CommCenterMessageBox *>())
        delete b;
    // Clears the toast so the next test's toast() starts empty.
    page()->hideMessage(0);
    fx->home();
    RecordPagesFixture::sent();
}

void TstPlaybackViewForm::openPlaying()
{
    // The pushes below move the tile from loading (state 0) to playing (state 1). Firing the
    // toggle timer then ends the 1000 ms guard that follows a loading request, so press tests
    // start unguarded.
    fx->openPlayback(kDev);
    QVERIFY(ready());
    RecordPagesFixture::deliver(PUSH_RECORD_VIDEO_STATE_REQ, push(0));
    RecordPagesFixture::deliver(PUSH_RECORD_VIDEO_STATE_REQ, push(1));
    QCOMPARE(page()->videoItem()->getState(), int(VIDEO_STATE_PLAYING));
    fire(page()->toggleTimer());
    RecordPagesFixture::sent();
}

void TstPlaybackViewForm::sizes()
{
    const CommHander *h = CommHander::getInstance();
    const int statusHeight = MainStatusBar::getInstance()->height();
    // The bar is 200 px high on profile 1 and 266 px on the others. The video tile gets the rest
    // of the screen after the bar and the status bar.
    QCOMPARE(page()->controlBarHeight(), h->m_screenType == 1 ? 200 : 266);
    QCOMPARE(bar()->size(), QSize(h->m_screenWidth, page()->controlBarHeight()));
    QCOMPARE(page()->videoItem()->minimumHeight(),
             h->m_screenHeight - page()->controlBarHeight() - statusHeight);
    fx->openPlayback(kDev);
    QVERIFY(ready());
    // The bar ends at the page's lower edge; the tile fills the rest, under the top bar.
    const QPoint barTop = bar()->mapTo(page(), QPoint(0, 0));
    // The bar's bottom edge must meet the page's bottom edge, and the tile must start at the
    // page's top with y 0.
    QCOMPARE(barTop.y() + bar()->height(), page()->height());
    QCOMPARE(page()->videoItem()->mapTo(page(), QPoint(0, 0)).y(), 0);
    QCOMPARE(page()->topBar()->titleLabel()->text(), QStringLiteral("Playback"));
}

void TstPlaybackViewForm::startTime_data()
{
    QTest::addColumn<bool>("fromRecord");
    QTest::addColumn<qint64>("utc");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QTime>("start");
    QTest::addColumn<quint32>("played");

    // 10:00 UTC on the day; adding the clock's 7200 s zone gives 12:00 wall clock, the start of
    // recording 11.
    const qint64 noonUtc = QDateTime(kToday, QTime(10, 0), Qt::UTC).toSecsSinceEpoch();
    QTest::newRow("a record's start text is read as the wall clock")
        << true << qint64(0) << "2024-02-29 18:00:00" << QTime(18, 0) << 12u;
    QTest::newRow("a record without text: its UTC seconds plus the clock's zone")
        << true << noonUtc << QString() << QTime(12, 0) << 11u;
    // The time line names the start of the recording that holds the time.
    QTest::newRow("a time inside a recording plays it from its start")
        << true << qint64(0) << "2024-02-29 12:00:30" << QTime(12, 0, 30) << 11u;
    // The selected time stays at 15:00, but since no recording holds it, the first of the day (10,
    // at 08:00) is played.
    QTest::newRow("a time in a gap plays the first of the day")
        << true << qint64(0) << "2024-02-29 15:00:00" << QTime(15, 0) << 10u;
    // The clock reads 08:00 (set in init), which is inside recording 10.
    QTest::newRow("a device card starts at the current time") << false << qint64(0) << QString()
                                                             << QTime(8, 0) << 10u;
}

void TstPlaybackViewForm::startTime()
{
    QFETCH(bool, fromRecord);
    QFETCH(qint64, utc);
    QFETCH(QString, text);
    QFETCH(QTime, start);
    QFETCH(quint32, played);

    // The device and start are set before the page is pushed onto the stack; the push must return
    // 0, and showing the page is what starts the load and the single play request.
    page()->setDevNo(kDev);
    page()->setSelectTime(fromRecord, utc, text);
    QCOMPARE(RecordPagesFixture::push(page()), 0);
    QVERIFY(ready());
    QCOMPARE(bar()->selectTime(), at(kToday, start));
    QCOMPARE(bar()->dateField()->date(), kToday);
    const QList<QByteArray> plays = RecordPagesFixture::payloadsOf(RecordPagesFixture::sent(), DEV_RECORD_PLAY_REQ);
    QCOMPARE(plays.size(), 1);
    QCOMPARE(playedId(plays.first()), played);
    // The record flag is used up by the show, so a later opening from a device card goes back to
    // the clock's time.
    QVERIFY(!page()->isFromRecord());
}

void TstPlaybackViewForm::startTextIsWallClock_data()
{
    // The expected value is the text taken as a UTC date and time, so a process-zone transition
    // that skips or repeats the hour cannot shift it.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDateTime>("wall");

    // The process runs in a zone with daylight saving; the text is the unit's wall clock.
    QTest::newRow("in the hour the process's zone skips")
        << "2024-03-31 03:30:00" << QDateTime(QDate(2024, 3, 31), QTime(3, 30), Qt::UTC);
    QTest::newRow("in the hour the process's zone repeats")
        << "2024-10-27 03:30:00" << QDateTime(QDate(2024, 10, 27), QTime(3, 30), Qt::UTC);
    QTest::newRow("at midnight") << "2024-02-29 00:00:00" << QDateTime(kToday, QTime(0, 0), Qt::UTC);
}

void TstPlaybackViewForm::startTextIsWallClock()
{
    QFETCH(QString, text);
    QFETCH(QDateTime, wall);

    // The UTC seconds argument (1000) is passed with the text; the expected value shows the text
    // decides.
    page()->setSelectTime(true, 1000, text);
    QCOMPARE(page()->selectTime(), wall.toSecsSinceEpoch());
    // Resets the record flag so it does not leak into the next test's opening.
    page()->setSelectTime(false, 0, QString());
}

void TstPlaybackViewForm::recordOpeningLastsOneShow()
{
    page()->setDevNo(kDev);
    page()->setSelectTime(true, 0, QStringLiteral("2024-02-29 18:00:00"));
    RecordPagesFixture::push(page());
    QVERIFY(ready());
    QCOMPARE(bar()->selectTime(), at(kToday, QTime(18, 0)));
    // After going home with the clock moved to 12:00, a device-card opening must use 12:00 and not
    // the 18:00 of the earlier record opening.
    fx->home();
    GlobalClock::getInstance()->setLocal(at(kToday, QTime(12, 0)));
    fx->openPlayback(kDev);
    QVERIFY(ready());
    QCOMPARE(bar()->selectTime(), at(kToday, QTime(12, 0)));
}

void TstPlaybackViewForm::playStatePushes_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("sound");
    QTest::addColumn<int>("tileState");
    QTest::addColumn<bool>("playing");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("lineRuns");
    QTest::addColumn<bool>("full");
    QTest::addColumn<bool>("mute");

    // State 0 shows loading, disables the buttons and stops the line, but does not leave full
    // screen.
    QTest::newRow("0 starting") << 0 << 1 << int(VIDEO_STATE_LOADING) << false << false << false
                                << true << false;
    QTest::newRow("1 playing, sound off") << 1 << 0 << int(VIDEO_STATE_PLAYING) << true << true
                                          << true << true << true;
    QTest::newRow("3 ended leaves full screen") << 3 << 1 << int(VIDEO_STATE_PLAY_END) << false
                                                << false << false << false << false;
    // State 2 leaves the tile playing and only applies the sound flag; here sound 0 mutes.
    QTest::newRow("2 changes only the sound") << 2 << 0 << int(VIDEO_STATE_PLAYING) << true << true
                                              << true << true << true;
}

void TstPlaybackViewForm::playStatePushes()
{
    QFETCH(int, state);
    QFETCH(int, sound);
    QFETCH(int, tileState);
    QFETCH(bool, playing);
    QFETCH(bool, enabled);
    QFETCH(bool, lineRuns);
    QFETCH(bool, full);
    QFETCH(bool, mute);

    openPlaying();
    // Every row starts in full screen, so the full column shows which states leave it (only state
    // 3 here).
    bar()->setFullScreen(true, false);
    RecordPagesFixture::deliver(PUSH_RECORD_VIDEO_STATE_REQ, push(state, sound));
    QCOMPARE(page()->videoItem()->getState(), tileState);
    QCOMPARE(bar()->isPlaying(), playing);
    QCOMPARE(bar()->playButton()->isEnabled(), enabled);
    QCOMPARE(bar()->timeLine()->isPlaying(), lineRuns);
    QCOMPARE(bar()->isFullScreen(), full);
    QCOMPARE(bar()->isMute(), mute);
    // The icon name follows both flags, for example mute and enabled give "/device/has_sound.png";
    // a disabled button adds "_disabled" before ".png".
    QCOMPARE(bar()->iconOf(bar()->soundButton()),
             QString::fromLatin1(mute ? "/device/has_sound" : "/device/no_sound")
                 + QLatin1String(enabled ? ".png" : "_disabled.png"));
    // Pushes are only shown: nothing goes back to the controller.
    for (const STR_MSG_DATA &m : RecordPagesFixture::sent())
        QCOMPARE(m.cmd, PUSH_RECORD_VIDEO_STATE_RESP); // the link's acknowledgement
}

void TstPlaybackViewForm::shortPushDropped()
{
    openPlaying();
    // Five bytes lack the sound byte at offset 5, so the whole push is ignored even though its
    // state byte says ended.
    RecordPagesFixture::deliver(PUSH_RECORD_VIDEO_STATE_REQ, push(3).left(5));
    QCOMPARE(page()->videoItem()->getState(), int(VIDEO_STATE_PLAYING));
    QVERIFY(bar()->isPlaying());
}

void TstPlaybackViewForm::endOfRecordingPlaysNext()
{
    openPlaying();
    // The ended push stops the time line but sends nothing by itself. The next recording is only
    // requested from the line's own timer slots, which are called directly here.
    RecordPagesFixture::deliver(PUSH_RECORD_VIDEO_STATE_REQ, push(3));
    QVERIFY(!bar()->timeLine()->isPlaying());
    QVERIFY(playCommands().isEmpty());
    // The time line searches after the recording that ended when its timers fire.
    TimeLineWidget *line = bar()->timeLine();
    line->slotLineCheckTimeout();
    QVERIFY(playCommands().isEmpty());
    line->slotCheckTimeout();
    const QList<QByteArray> plays = RecordPagesFixture::payloadsOf(RecordPagesFixture::sent(), DEV_RECORD_PLAY_REQ);
    QCOMPARE(plays.size(), 1);
    // Command 0 for recording 11, the one after recording 10, which the 08:00 opening was playing.
    QCOMPARE(qFromLittleEndian<qint32>(plays.last().constData() + 20), 0);
    QCOMPARE(playedId(plays.last()), 11u);
}

void TstPlaybackViewForm::emptyDay()
{
    // Only yesterday's recording exists, so today has nothing to play.
    QVERIFY(fx->writeRecords({recording(kDev, kToday.addDays(-1), QTime(9, 0), 9)}));
    fx->openPlayback(kDev);
    QVERIFY(ready());
    // The only request is command 4, the same command a hide sends, and the tile ends with the
    // no-replay text.
    QCOMPARE(playCommands(), QList<int>{4});
    QCOMPARE(page()->videoItem()->getState(), int(VIDEO_STATE_PLAY_END));
    QCOMPARE(page()->videoItem()->stateText(), QStringLiteral("No replays for the day"));
}

void TstPlaybackViewForm::deleteRequestBytes()
{
    fx->openPlayback(kDev);
    QVERIFY(ready());
    RecordPagesFixture::sent();
    QTest::mouseClick(bar()->deleteButton(), Qt::LeftButton);
    CommCenterMessageBox *box = confirmBox();
    QVERIFY(box);
    QCOMPARE(box->titleLabel()->text(), QStringLiteral("Confirm deletion"));
    QCOMPARE(page()->deleteDate(), kToday);
    // The dialogue alone sends nothing; the request goes out only on OK.
    QVERIFY(RecordPagesFixture::sent().isEmpty());
    QTest::mouseClick(box->okButton(), Qt::LeftButton);
    const QList<QByteArray> deletes = RecordPagesFixture::payloadsOf(RecordPagesFixture::sent(),
                                                                     DEV_DELETE_RECORD_VIDEO_REQ);
    QCOMPARE(deletes.size(), 1);
    // The device header followed by sixteen bytes of day range for kToday, compared as hex so a
    // mismatch prints readably.
    const QByteArray expected = head(kDev)
                                + QByteArray::fromHex("e807021d00000000" "e807021d00173b3b");
    QCOMPARE(deletes.first().toHex(), expected.toHex());
    QVERIFY(page()->busyPanel()->isVisible());
    QCOMPARE(page()->busyPanel()->label()->text().left(10), QStringLiteral("Deleting r"));
    // While the delete is pending, the busy panel is shown and the tile is in its ended state.
    QCOMPARE(page()->videoItem()->getState(), int(VIDEO_STATE_PLAY_END));
}

void TstPlaybackViewForm::deleteReplies_data()
{
    QTest::addColumn<QByteArray>("stray");  // a delete reply that is not the answer, or empty
    QTest::addColumn<bool>("timeoutFirst");
    QTest::addColumn<int>("result");        // of the answer; -1: no answer
    QTest::addColumn<QString>("text");      // the toast
    QTest::addColumn<bool>("restarted");

    const QByteArray none;
    const QString ok = QStringLiteral("Delete record successfully!");
    const QString failed = QStringLiteral("Delete record failed!");
    const QString timeout = QStringLiteral("Delete record timeout!");
    // After success, the day reloads from its first recording at 08:00 rather than the 18:00 the
    // page was opened at.
    QTest::newRow("success restarts at 08:00") << none << false << 0 << ok << true;
    QTest::newRow("failure") << none << false << 1 << failed << false;
    QTest::newRow("no reply: time-out") << none << true << -1 << timeout << false;
    // An answer after the time-out toast is still applied, replacing the timeout toast with the
    // result.
    QTest::newRow("a late success is still carried out") << none << true << 0 << ok << true;
    QTest::newRow("a late failure") << none << true << 1 << failed << false;
    // Byte 0 names device 1, so the page ignores the reply and keeps waiting.
    QTest::newRow("a reply for another device waits on to the time-out")
        << reply(kDev + 1, 37, 36, 0) << true << -1 << timeout << false;
    // 36 bytes stop short of the result byte at offset 36, so the reply is dropped.
    QTest::newRow("a short reply is dropped, the wait goes on")
        << reply(kDev, 37, 36, 0).left(36) << true << -1 << timeout << false;
    // A failure for device 1 is ignored, so only the real answer's success shows.
    QTest::newRow("the answer after another device's reply")
        << reply(kDev + 1, 37, 36, 1) << false << 0 << ok << true;
}

void TstPlaybackViewForm::deleteReplies()
{
    QFETCH(QByteArray, stray);
    QFETCH(bool, timeoutFirst);
    QFETCH(int, result);
    QFETCH(QString, text);
    QFETCH(bool, restarted);

    // The clock is set to 18:00 so that a restart, which moves the time to 08:00, can be told
    // apart from no restart.
    GlobalClock::getInstance()->setLocal(at(kToday, QTime(18, 0)));
    fx->openPlayback(kDev);
    QVERIFY(ready());
    QCOMPARE(bar()->selectTime(), at(kToday, QTime(18, 0)));
    // Choosing the day and confirming through the slots skips the dialogue; the sent request is
    // drained so only replies matter below.
    page()->slotDeleteVideo(kToday);
    page()->slotActionDelete();
    RecordPagesFixture::sent();
    QSignalSpy refresh(page(), &PlaybackViewForm::sigChangeMessageRefreshFlag);

    if (!stray.isEmpty()) {
        RecordPagesFixture::deliver(DEV_DELETE_RECORD_VIDEO_RESP, stray);
        QVERIFY(page()->busyPanel()->isVisible());
        QVERIFY(page()->busyPanel()->closeTimer()->isActive());
        QCOMPARE(toast(), QString());
    }
    if (timeoutFirst) {
        // The busy panel may need several ticks before it gives up. The cap of 12 keeps the loop
        // finite if it never closes, and the check after it fails the test in that case.
        for (int i = 0; i < 12 && page()->busyPanel()->isVisible(); ++i)
            fire(page()->busyPanel()->closeTimer());
        QVERIFY(!page()->busyPanel()->isVisible());
        QCOMPARE(toast(), QStringLiteral("Delete record timeout!"));
    }
    if (result >= 0) {
        RecordPagesFixture::deliver(DEV_DELETE_RECORD_VIDEO_RESP, reply(kDev, 37, 36, result));
        QVERIFY(!page()->busyPanel()->isVisible());
    }
    QCOMPARE(toast(), text);
    QCOMPARE(refresh.count(), restarted ? 1 : 0);
    if (restarted) {
        // The refresh signal carries false, and the bar has to load the day again, so it is not
        // ready right after the restart.
        QCOMPARE(refresh.at(0).at(0).toBool(), false);
        QCOMPARE(bar()->selectTime(), at(kToday, QTime(8, 0)));
        QVERIFY(!bar()->isDataReady());
    } else {
        QCOMPARE(bar()->selectTime(), at(kToday, QTime(18, 0)));
        QCOMPARE(page()->videoItem()->getState(), int(VIDEO_STATE_PLAY_END));
    }
    // The answer is taken once: a second copy changes nothing.
    if (result >= 0) {
        // The toast is cleared first, so that a second handling of the answer would show up as new
        // text.
        page()->hideMessage(0);
        RecordPagesFixture::deliver(DEV_DELETE_RECORD_VIDEO_RESP, reply(kDev, 37, 36, result));
        QCOMPARE(toast(), QString());
        QCOMPARE(refresh.count(), restarted ? 1 : 0);
    }
}

void TstPlaybackViewForm::speedAndSoundReplies_data()
{
    QTest::addColumn<quint32>("cmd");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QString>("text");

    // A sound reply is 22 bytes with the result at 21. Byte 19 set to 1 marks it as the playback's
    // own, while 0 (liveSound) belongs to the live view.
    QByteArray sound = reply(kDev, 22, 21, 0);
    sound[19] = 1;
    QByteArray soundFailed = reply(kDev, 22, 21, 1);
    soundFailed[19] = 1;
    QByteArray liveSound = reply(kDev, 22, 21, 0);
    liveSound[19] = 0;
    // A speed reply is 25 bytes with the result at offset 24; cut to 24 bytes, it is dropped.
    QTest::newRow("speed set") << quint32(DEV_SET_RECORD_PLAY_SPEED_RESP) << reply(kDev, 25, 24, 0)
                               << "Successfully!";
    QTest::newRow("speed refused") << quint32(DEV_SET_RECORD_PLAY_SPEED_RESP)
                                   << reply(kDev, 25, 24, 1) << "Failed!";
    QTest::newRow("speed reply for another device") << quint32(DEV_SET_RECORD_PLAY_SPEED_RESP)
                                                    << reply(kDev + 1, 25, 24, 0) << QString();
    QTest::newRow("short speed reply") << quint32(DEV_SET_RECORD_PLAY_SPEED_RESP)
                                       << reply(kDev, 25, 24, 0).left(24) << QString();
    QTest::newRow("playback sound set") << quint32(DEV_SOUND_RESP) << sound << "Successfully!";
    QTest::newRow("playback sound refused") << quint32(DEV_SOUND_RESP) << soundFailed << "Failed!";
    QTest::newRow("the live view's sound reply never reaches the page")
        << quint32(DEV_SOUND_RESP) << liveSound << QString();
    QTest::newRow("short sound reply") << quint32(DEV_SOUND_RESP) << sound.left(21) << QString();
    // A failed play reply still produces no toast.
    QTest::newRow("the play reply is not shown") << quint32(DEV_RECORD_PLAY_RESP)
                                                 << reply(kDev, 21, 20, 1) << QString();
}

void TstPlaybackViewForm::speedAndSoundReplies()
{
    QFETCH(quint32, cmd);
    QFETCH(QByteArray, payload);
    QFETCH(QString, text);

    fx->openPlayback(kDev);
    QVERIFY(ready());
    RecordPagesFixture::deliver(cmd, payload);
    QCOMPARE(toast(), text);
}

void TstPlaybackViewForm::everyHideSendsStop()
{
    fx->openPlayback(kDev);
    QVERIFY(ready());
    // Drains the opening's requests, so the only play command counted is the one the hide sends.
    RecordPagesFixture::sent();
    page()->slotDeleteVideo(kToday);
    page()->slotActionDelete();
    // Going home with a delete pending still sends a single stop (command 4), closes both panels,
    // idles the tile and empties the record list.
    fx->home();
    QCOMPARE(playCommands(), QList<int>{4});
    QVERIFY(!page()->busyPanel()->isVisible());
    QVERIFY(!page()->loadingPanel()->isVisible());
    QCOMPARE(page()->videoItem()->getState(), int(VIDEO_STATE_IDLE));
    QVERIFY(bar()->recordList().isEmpty());

    // Also when nothing played: hidden while the day was still loading.
    fx->openPlayback(kDev);
    // The page is hidden straight after opening, before ready(), and exactly one stop must still
    // be sent.
    fx->home();
    QCOMPARE(playCommands().count(4), 1);
}

void TstPlaybackViewForm::threePressToggle_data()
{
    // Each row presses at one place on the page a number of times and lists the play requests
    // expected.
    QTest::addColumn<QString>("where"); // "video", "top bar", "control bar", "full screen ..."
    QTest::addColumn<int>("presses");
    QTest::addColumn<bool>("releaseBetween"); // a release after the second press
    QTest::addColumn<bool>("guarded");        // within 1000 ms of a loading request
    QTest::addColumn<QList<int>>("commands"); // play requests sent

    QTest::newRow("two presses do nothing") << "video" << 2 << false << false << QList<int>();
    QTest::newRow("the third press pauses") << "video" << 3 << false << false << QList<int>{1};
    // Once paused, a fourth press in the same held sequence sends nothing more.
    QTest::newRow("a fourth press is locked") << "video" << 4 << false << false << QList<int>{1};
    // With a release after the second press, the third press starts a new count at one, so nothing
    // toggles.
    QTest::newRow("a release resets the count") << "video" << 3 << true << false << QList<int>();
    QTest::newRow("within 1000 ms of loading nothing toggles") << "video" << 3 << false << true
                                                              << QList<int>();
    QTest::newRow("presses on the top bar are not counted") << "top bar" << 3 << false << false
                                                            << QList<int>();
    QTest::newRow("presses on the control bar are not counted") << "control bar" << 3 << false
                                                                << false << QList<int>();
    // In full screen the bar shrinks to its top row; the video reaches down to it.
    QTest::newRow("full screen: the video above the small bar counts")
        << "full screen video" << 3 << false << false << QList<int>{1};
    QTest::newRow("full screen: presses on the small bar are not counted")
        << "full screen bar" << 3 << false << false << QList<int>();
}

void TstPlaybackViewForm::threePressToggle()
{
    QFETCH(QString, where);
    QFETCH(int, presses);
    QFETCH(bool, releaseBetween);
    QFETCH(bool, guarded);
    QFETCH(QList<int>, commands);

    openPlaying();
    // slotCtrlLoadingShow(0) starts the 1000 ms guard again after openPlaying ended it.
    if (guarded)
        page()->slotCtrlLoadingShow(0); // the request that hides the panel also guards
    // The middle of the top bar, the middle of the normal control bar, or the middle of the page
    // for the video.
    int y = where == QLatin1String("top bar") ? page()->topBar()->height() / 2
            : where == QLatin1String("control bar") ? page()->height() - page()->controlBarHeight() / 2
                                                    : page()->height() / 2;
    if (where.startsWith(QLatin1String("full screen"))) {
        bar()->slotActionChangeFullScreen();
        QVERIFY(bar()->isFullScreen());
        // Events are processed so the smaller bar is laid out before it is measured; the toggle's
        // sent traffic is drained next.
        QCoreApplication::processEvents(); // lay out the smaller bar
        RecordPagesFixture::sent();
        const int barTop = bar()->mapTo(page(), QPoint(0, 0)).y();
        QCOMPARE(barTop + bar()->height(), page()->height());
        // Where the normal bar would begin, or in the middle of the small one.
        y = where.endsWith(QLatin1String("video")) ? page()->height() - page()->controlBarHeight() + 10
                                                   : barTop + bar()->height() / 2;
    }
    // The release, if any, follows the second press (i == 1), so the third press begins a new
    // sequence.
    for (int i = 0; i < presses; ++i) {
        press(QEvent::MouseButtonPress, y);
        if (releaseBetween && i == 1)
            press(QEvent::MouseButtonRelease, y);
    }
    QCOMPARE(playCommands(), commands);
    // A pause (command 1) leaves the tile paused and the bar not playing; no request leaves both
    // playing.
    QCOMPARE(page()->videoItem()->getState(),
             int(commands.isEmpty() ? VIDEO_STATE_PLAYING : VIDEO_STATE_PAUSE));
    QCOMPARE(bar()->isPlaying(), commands.isEmpty());
    // Ends the held sequence so the next presses count from zero.
    press(QEvent::MouseButtonRelease, y);

    if (guarded) {
        // After the guard three presses toggle again.
        fire(page()->toggleTimer());
        for (int i = 0; i < 3; ++i)
            press(QEvent::MouseButtonPress, y);
        press(QEvent::MouseButtonRelease, y);
        QCOMPARE(playCommands(), QList<int>{1});
    } else if (commands == QList<int>{1}) {
        // The next three presses resume.
        for (int i = 0; i < 3; ++i)
            press(QEvent::MouseButtonPress, y);
        press(QEvent::MouseButtonRelease, y);
        // Command 2 resumes, and the bar reports playing again.
        QCOMPARE(playCommands(), QList<int>{2});
        QVERIFY(bar()->isPlaying());
    }
}

void TstPlaybackViewForm::screenshots()
{
    // The profile number goes into every file name, so the two profiles' shots do not overwrite
    // each other.
    const int profile = CommHander::getInstance()->m_screenType;
    // The controller draws the video under the page; a stand-in picture shows what the page
    // leaves open.
    auto shoot = [profile](const char *name, QWidget *over = nullptr) {
        QCoreApplication::processEvents(); // lay out what changed
        QWidget *stack = fx->stack();
        FakeVideo video;
        video.resize(stack->size());
        QImage image(stack->size(), QImage::Format_ARGB32_Premultiplied);
        QPainter p(&image);
        video.render(&p);
        stack->render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
        if (over) // a box covers the whole screen, the status bar too
            over->render(&p, QPoint(0, -MainStatusBar::getInstance()->height()), QRegion(),
                         QWidget::DrawChildren);
        p.end();
        return ProfileRunner::saveScreenshot(
            image, QStringLiteral("playback-%1-profile%2.png").arg(QLatin1String(name)).arg(profile));
    };
    // At 12:00 the opening plays recording 11.
    GlobalClock::getInstance()->setLocal(at(kToday, QTime(12, 0)));
    openPlaying();
    QVERIFY(shoot("playing"));
    // The first call pauses for the shot and the second resumes; full screen is toggled on and off
    // in the same way.
    bar()->slotActionChangePlayState();
    QCOMPARE(page()->videoItem()->getState(), int(VIDEO_STATE_PAUSE));
    QVERIFY(shoot("paused"));
    bar()->slotActionChangePlayState();
    bar()->slotActionChangeFullScreen();
    QVERIFY(shoot("fullscreen"));
    bar()->slotActionChangeFullScreen();
    QCoreApplication::processEvents();
    QTest::mouseClick(bar()->deleteButton(), Qt::LeftButton);
    QVERIFY(confirmBox());
    QVERIFY(shoot("delete-confirm", confirmBox()));
    // The box is deleted so it does not appear in the remaining shot.
    delete confirmBox();

    fx->home();
    // No records at all, so the last shot shows the no-replay state.
    QVERIFY(fx->writeRecords({}));
    fx->openPlayback(kDev);
    QVERIFY(ready());
    QVERIFY(shoot("noreplays"));
}

void TstPlaybackViewForm::otherProfile()
{
    // Profile 1 has already run these tests in this process, so no child process is needed.
    if (ProfileRunner::profile() == 1)
        QSKIP("this process runs profile 1 already");
    QString log;
    // Runs only sizes and screenshots, the tests that depend on the profile, in a child process on
    // profile 1. The child's log is shown if it fails.
    const int rc = ProfileRunner::runChild(1, {QStringLiteral("sizes"), QStringLiteral("screenshots")}, &log);
    QVERIFY2(rc == 0, qPrintable(log));
}

QTEST_MAIN(TstPlaybackViewForm)
#include "tst_playbackviewform.moc"
