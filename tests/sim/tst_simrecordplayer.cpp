// The stand-in controller's playback: the play states it pushes for a start request (the
// recording's duration from its row, shortened), pause and resume holding the remaining time,
// stop ending the pushes, a delete request removing one device's day from the database, and
// the console's "record N [STATE] [mute]".
#include "sim/SimCommandParser.h"
#include "sim/SimRecordPlayer.h"
#include "sim/SimResponder.h"
#include "sim/recorddb/SimRecordDb.h"
#include "support/TestRoot.h"
#include "sys/CommCmdIds.h"

#include <QSignalSpy>
#include <QTest>
#include <QtEndian>

#include <memory>

namespace {
const QDate kDay(2024, 2, 29);
// With setMsPerSecond(20) each recorded second plays in 20 ms, so a 3-second recording ends about
// 60 ms after its start.
constexpr int kMsPerSecond = 20;

// Builds a 104-byte play request: device at byte 0, the play command as a little-endian 32-bit
// value at 20, the record id at 32 and the sound flag at 86; these tests use command 0 to start, 1
// to pause, 2 to resume and 4 to stop.
QByteArray playRequest(int dev, int cmd, quint32 id, bool sound = true)
{
    QByteArray b(104, '\0');
    b[0] = char(dev);
    qToLittleEndian<qint32>(cmd, reinterpret_cast<uchar *>(b.data()) + 20);
    qToLittleEndian<quint32>(id, reinterpret_cast<uchar *>(b.data()) + 32);
    b[86] = char(sound ? 1 : 0);
    return b;
}

// Builds a 36-byte delete request: the device at byte 0 and the same date twice, at 20 and at 28,
// each as a little-endian 16-bit year followed by a month byte and a day byte.
QByteArray deleteRequest(int dev, const QDate &day)
{
    QByteArray b(36, '\0');
    b[0] = char(dev);
    for (int at : {20, 28}) {
        qToLittleEndian<quint16>(quint16(day.year()), reinterpret_cast<uchar *>(b.data()) + at);
        b[at + 2] = char(day.month());
        b[at + 3] = char(day.day());
    }
    // Bytes 33 to 35, after the second date, are set to 23, 59 and 59, while the bytes after the
    // first date stay zero.
    b[33] = 23;
    b[34] = 59;
    b[35] = 59;
    return b;
}

// The play states pushed so far, as "dev:state:sound".
QStringList states(const QSignalSpy &spy)
{
    QStringList out;
    for (const QList<QVariant> &args : spy) {
        for (const SimMessage &m : args.at(0).value<SimMessageList>()) {
            // Only play-state pushes count; in each, byte 0 is the device, byte 2 the state and
            // byte 5 the sound flag.
            if (m.cmd == PUSH_RECORD_VIDEO_STATE_REQ)
                out << QStringLiteral("%1:%2:%3").arg(int(m.payload.at(0))).arg(int(m.payload.at(2))).arg(int(m.payload.at(5)));
        }
    }
    return out;
}

SimRecordRow recording(int dev, const QDate &day, qint64 index, int seconds)
{
    // Event type 1 at 08:mm with mm = index % 60, so index 5 gives 08:05, and a zone offset of 8 *
    // 3600 seconds.
    SimRecordRow r = SimRecordRow::event(dev, 1, QDateTime(day, QTime(8, int(index % 60))), 8 * 3600);
    r.index = index;
    r.duration = seconds;
    r.fileSize = 1000;
    r.fileName = "a.mp4";
    return r;
}
} // namespace

// Declared here and registered in initTestCase so QSignalSpy can store the list each push carries
// and value<> can read it back.
Q_DECLARE_METATYPE(SimMessageList)

class TstSimRecordPlayer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void playsForTheRecordingsDuration();
    void pauseHoldsTheRemainingTime();
    void stopEndsThePushes();
    void unknownRecordPlaysAFewSeconds();
    void deleteRemovesOneDevicesDay();
    void recordCommand_data();
    void recordCommand();

private:
    std::unique_ptr<TestRoot> m_root;
};

void TstSimRecordPlayer::initTestCase()
{
    qRegisterMetaType<SimMessageList>();
    m_root.reset(new TestRoot);
    QVERIFY(m_root->isValid());
}

void TstSimRecordPlayer::init()
{
    QFile::remove(m_root->path(QLatin1String(SimRecordPlayer::kDatabasePath)));
    SimRecordDb db(m_root->path(QLatin1String(SimRecordPlayer::kDatabasePath)));
    // Rebuilt before each test, since the delete test removes rows: device 2 has ids 5 (3 s) and 6
    // (60 s) on kDay, device 1 has id 7 on kDay, and device 2 has id 8 on the next day.
    QVERIFY(db.insert({recording(2, kDay, 5, 3), recording(2, kDay, 6, 60), recording(1, kDay, 7, 3),
                       recording(2, kDay.addDays(1), 8, 3)}));
}

void TstSimRecordPlayer::playsForTheRecordingsDuration()
{
    SimRecordPlayer player;
    player.setMsPerSecond(kMsPerSecond);
    QSignalSpy pushes(&player, &SimRecordPlayer::push);
    player.request(DEV_RECORD_PLAY_REQ, playRequest(2, 0, 5, false));
    QVERIFY(pushes.isEmpty()); // after the request's reply
    // The start pushes states 0 and 1 with sound 0, since the request was muted; state 3 follows
    // once the 3 seconds, 60 ms here, have passed.
    QTRY_COMPARE(states(pushes), (QStringList{"2:0:0", "2:1:0"}));
    QTRY_COMPARE_WITH_TIMEOUT(states(pushes), (QStringList{"2:0:0", "2:1:0", "2:3:0"}), 5000);
    QVERIFY(!player.isPlaying());
}

void TstSimRecordPlayer::pauseHoldsTheRemainingTime()
{
    SimRecordPlayer player;
    player.setMsPerSecond(kMsPerSecond);
    QSignalSpy pushes(&player, &SimRecordPlayer::push);
    player.request(DEV_RECORD_PLAY_REQ, playRequest(2, 0, 5));
    QTRY_COMPARE(states(pushes).size(), 2);
    // Pause and resume push no state of their own: the count stays at 2 through the wait, and the
    // only later push is the end state, with sound 1 because playRequest sends sound by default.
    player.request(DEV_RECORD_PLAY_REQ, playRequest(2, 1, 5));
    QTest::qWait(3 * kMsPerSecond * 2); // twice the recording's length
    QCOMPARE(states(pushes).size(), 2);
    player.request(DEV_RECORD_PLAY_REQ, playRequest(2, 2, 5));
    QTRY_COMPARE_WITH_TIMEOUT(states(pushes).size(), 3, 5000);
    QCOMPARE(states(pushes).last(), QStringLiteral("2:3:1"));
}

void TstSimRecordPlayer::stopEndsThePushes()
{
    SimRecordPlayer player;
    player.setMsPerSecond(kMsPerSecond);
    QSignalSpy pushes(&player, &SimRecordPlayer::push);
    player.request(DEV_RECORD_PLAY_REQ, playRequest(2, 0, 5));
    player.request(DEV_RECORD_PLAY_REQ, playRequest(2, 4, 0)); // stopped before it started
    QTest::qWait(3 * kMsPerSecond * 2);
    // Not even the start's states were pushed, and the stop request carried record id 0.
    QVERIFY(pushes.isEmpty());
    player.request(DEV_RECORD_PLAY_REQ, playRequest(2, 0, 5));
    QTRY_COMPARE(states(pushes).size(), 2);
    player.request(DEV_RECORD_PLAY_REQ, playRequest(2, 4, 0));
    QTest::qWait(3 * kMsPerSecond * 2);
    QCOMPARE(states(pushes).size(), 2);
    QVERIFY(!player.isPlaying());
}

void TstSimRecordPlayer::unknownRecordPlaysAFewSeconds()
{
    SimRecordPlayer player;
    player.setMsPerSecond(1);
    QSignalSpy pushes(&player, &SimRecordPlayer::push);
    QSignalSpy notes(&player, &SimRecordPlayer::note);
    player.request(DEV_RECORD_PLAY_REQ, playRequest(0, 0, 999));
    // Id 999 has no row, yet three states still come, after a note naming it, at 1 ms per second.
    QTRY_COMPARE(states(pushes).size(), 3);
    QVERIFY(notes.first().at(0).toString().contains(QLatin1String("999 not in the database")));
    // A request cut short is not played.
    player.request(DEV_RECORD_PLAY_REQ, playRequest(0, 0, 5).left(80));
    QTest::qWait(50);
    QCOMPARE(states(pushes).size(), 3);
}

void TstSimRecordPlayer::deleteRemovesOneDevicesDay()
{
    SimRecordPlayer player;
    // The database is checked straight after the call, so the delete has finished before request
    // returns.
    player.request(DEV_DELETE_RECORD_VIDEO_REQ, deleteRequest(2, kDay));
    SimRecordDb db(m_root->path(QLatin1String(SimRecordPlayer::kDatabasePath)));
    SimRecordRow row;
    QVERIFY(!db.row(5, &row));
    QVERIFY(!db.row(6, &row));
    QVERIFY(db.row(7, &row)); // another device's day
    QVERIFY(db.row(8, &row)); // the device's next day
    QCOMPARE(db.count(), 2);
}

void TstSimRecordPlayer::recordCommand_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("sound");
    // With only a device given, the state defaults to 1 and the sound to on.
    QTest::newRow("playing by default, sound on") << "record 1" << 1 << 1;
    QTest::newRow("ended") << "record 2 3" << 3 << 1;
    QTest::newRow("starting, muted") << "record 0 0 mute" << 0 << 0;
    // A state of -1 marks a line that must fail to parse; its sound column is then unused.
    QTest::newRow("a word for the state") << "record 0 x" << -1 << 0;
    QTest::newRow("too many words") << "record 0 1 mute now" << -1 << 0;
}

void TstSimRecordPlayer::recordCommand()
{
    QFETCH(QString, line);
    QFETCH(int, state);
    QFETCH(int, sound);
    const SimCommand c = SimCommandParser::parse(line);
    if (state < 0) {
        QCOMPARE(int(c.kind), int(SimCommand::Invalid));
        return;
    }
    QCOMPARE(int(c.kind), int(SimCommand::RecordState));
    SimResponder responder;
    // The responder turns one console command into exactly one play-state push for that device.
    const SimMessageList out = responder.push(c);
    QCOMPARE(out.size(), 1);
    QCOMPARE(out.first().cmd, PUSH_RECORD_VIDEO_STATE_REQ);
    QCOMPARE(int(out.first().payload.at(0)), c.dev);
    QCOMPARE(int(out.first().payload.at(2)), state);
    QCOMPARE(int(out.first().payload.at(5)), sound);
}

QTEST_MAIN(TstSimRecordPlayer)
#include "tst_simrecordplayer.moc"
