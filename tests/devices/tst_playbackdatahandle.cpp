// The playback data thread on a record database the test writes: the days with records (an
// invalid date left out, a day of empty files still listed), a day's recordings in the
// database's order with one time segment each (an end past midnight wraps, time fields out of
// range give invalid times), files of size 0 left out, a missing database, and answers in the
// order of the requests. Runs under a process zone off UTC.
#include "devices/PlaybackDataHandle.h"
#include "sim/recorddb/SimRecordDb.h"
#include "support/ProcessZone.h"
#include "support/TestRoot.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using Segments = QList<QPair<QTime, QTime>>;

namespace {
// Database path under the test root; init() deletes it before every test, so each test starts with
// no database and only the rows it writes.
const QString kDb = QStringLiteral("/mnt/extsd/rec/record.db");
// Upper bound for each wait on an answer signal from the data thread.
constexpr int kWaitMs = 10000;

// Builds one device row for dev starting at day and start, lasting seconds; fileSize defaults to a
// non-zero 2048 so the row counts as playable unless a test passes 0.
SimRecordRow recording(int dev, const QDate &day, const QTime &start, int seconds,
                       qint64 fileSize = 2048)
{
    SimRecordRow r = SimRecordRow::event(dev, 1, QDateTime(day, start), -5 * 3600);
    r.duration = seconds;
    r.fileSize = fileSize;
    r.fileName = "rec.mp4";
    return r;
}

QTime t(int h, int m, int s = 0)
{
    return QTime(h, m, s);
}
} // namespace

class TstPlaybackDataHandle : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void days_data();
    void days();
    void recordingsWithSegments();
    void fieldsOutOfRange();
    void missingDatabase();
    void answersInRequestOrder();

private:
    // Inserts rows into the database at kDb; on failure it logs the database's error and returns
    // false, so callers wrap it in QVERIFY.
    bool write(const QList<SimRecordRow> &rows);
    // One day's answer: the records and their segments.
    bool dayOf(int dev, const QDate &day, QList<RECORD_EVENT> *records, Segments *segments);
    // Sends cmd for dev and returns the day list from finishGetDateList; on a time-out it returns
    // a list holding one invalid date, so a missing answer never equals an expected empty list.
    QList<QDate> daysOf(int cmd, int dev);

    std::unique_ptr<ProcessZone> m_zone;
    std::unique_ptr<TestRoot> m_root;
    std::unique_ptr<PlaybackDataHandle> m_handle;
};

void TstPlaybackDataHandle::initTestCase()
{
    // The zone is set before anything reads local time, including the offset checks and the
    // handle.
    m_zone.reset(new ProcessZone("America/New_York"));
    // 10 March 2024 has 23 hours in the process's zone.
    QCOMPARE(ProcessZone::offsetAt(QDateTime(QDate(2024, 3, 10), QTime(6, 0), Qt::UTC)
                                       .toSecsSinceEpoch()),
             -5 * 3600);
    // Together with the check above, this shows the offset changes from -5 h to -4 h between 06:00
    // and 12:00 UTC that day.
    QCOMPARE(ProcessZone::offsetAt(QDateTime(QDate(2024, 3, 10), QTime(12, 0), Qt::UTC)
                                       .toSecsSinceEpoch()),
             -4 * 3600);
    m_root.reset(new TestRoot);
    QVERIFY(m_root->isValid());
    // One handle serves every test function; tests are isolated only by the database file being
    // removed in init().
    m_handle.reset(new PlaybackDataHandle);
}

void TstPlaybackDataHandle::cleanupTestCase()
{
    // The handle is destroyed before the process zone is restored.
    m_handle.reset();
    m_zone.reset();
}

void TstPlaybackDataHandle::init()
{
    QFile::remove(m_root->path(kDb));
}

bool TstPlaybackDataHandle::write(const QList<SimRecordRow> &rows)
{
    // The row helpers take device paths, and m_root->path maps them under the test root.
    SimRecordDb db(m_root->path(kDb));
    if (!db.insert(rows)) {
        qWarning() << db.error();
        return false;
    }
    return true;
}

bool TstPlaybackDataHandle::dayOf(int dev, const QDate &day, QList<RECORD_EVENT> *records,
                                  Segments *segments)
{
    // The spy is attached before the request is emitted, so an answer that comes back quickly is
    // still caught.
    QSignalSpy spy(m_handle.get(), &PlaybackDataHandle::finishGetCurrDateRecord);
    // Command 1 asks for one day's records; the answer carries the record list and the segment
    // list as its two arguments.
    emit m_handle->operate(1, dev, day);
    // On a time-out the output lists are left as they were and false is returned.
    if (!spy.wait(kWaitMs))
        return false;
    *records = spy.at(0).at(0).value<QList<RECORD_EVENT>>();
    *segments = spy.at(0).at(1).value<Segments>();
    return true;
}

QList<QDate> TstPlaybackDataHandle::daysOf(int cmd, int dev)
{
    QSignalSpy spy(m_handle.get(), &PlaybackDataHandle::finishGetDateList);
    // Day-list commands still take a date argument; any fixed date works here.
    emit m_handle->operate(cmd, dev, QDate(2000, 1, 1));
    if (!spy.wait(kWaitMs))
        return {QDate()};
    return spy.at(0).at(0).value<QList<QDate>>();
}

void TstPlaybackDataHandle::days_data()
{
    QTest::addColumn<int>("cmd");
    QTest::addColumn<QList<QDate>>("expected");

    // Expected order is the order in which each day first appears among the written rows: the 10th
    // once despite two rows, then the 9th and the 11th, without the invalid-dated row or device
    // 1's day.
    const QList<QDate> all = {QDate(2024, 3, 10), QDate(2024, 3, 9), QDate(2024, 3, 11)};
    QTest::newRow("command 0") << 0 << all;
    QTest::newRow("command 2 answers with the days too") << 2 << all;
    QTest::newRow("command -1 answers with the days too") << -1 << all;
}

void TstPlaybackDataHandle::days()
{
    QFETCH(int, cmd);
    QFETCH(QList<QDate>, expected);

    // A valid start on the 12th, but its stored date string is an impossible calendar date, so
    // this row's day must be left out.
    SimRecordRow bad = recording(0, QDate(2024, 3, 12), t(8, 0), 10);
    bad.dateStr = "2024-02-30";
    QVERIFY(write({recording(0, QDate(2024, 3, 10), t(8, 0), 10),
                   recording(0, QDate(2024, 3, 9), t(8, 0), 10),
                   recording(0, QDate(2024, 3, 10), t(9, 0), 10),
                   // only an empty file on the 11th: still a day with records
                   recording(0, QDate(2024, 3, 11), t(9, 0), 10, 0), bad,
                   recording(1, QDate(2024, 3, 8), t(9, 0), 10)}));
    // Run once for each command in days_data; only command 1 is expected to answer with records
    // instead.
    QCOMPARE(daysOf(cmd, 0), expected);
}

void TstPlaybackDataHandle::recordingsWithSegments()
{
    const QDate day(2024, 3, 10);
    // Of six rows, only three count: the size-0 file, the row on the next day and device 1's row
    // are dropped. The segments follow: 23:59:50 + 20 s passes midnight, 02:30 + 90 s = 02:31:30,
    // and 12:00 + 3600 s = 13:00.
    QVERIFY(write({recording(0, day, t(23, 59, 50), 20), recording(0, day, t(2, 30), 90),
                   recording(0, day, t(3, 0), 60, 0), recording(0, day.addDays(1), t(1, 0), 60),
                   recording(1, day, t(4, 0), 60), recording(0, day, t(12, 0), 3600)}));
    QList<RECORD_EVENT> records;
    Segments segments;
    QVERIFY(dayOf(0, day, &records, &segments));
    QCOMPARE(records.size(), 3);
    // The one that runs past midnight ends at the day's end.
    QCOMPARE(segments,
             (Segments{qMakePair(t(23, 59, 50), t(23, 59, 59)), qMakePair(t(2, 30), t(2, 31, 30)),
                       qMakePair(t(12, 0), t(13, 0))}));
    // Each record returned belongs to device 0 and carries the requested day's date string.
    for (const RECORD_EVENT &r : records)
        QVERIFY(r.feDevChan == 0 && QByteArray(r.date_str) == "2024-03-10");

    // A day with only an empty file is a day with records, but has nothing to play.
    QVERIFY(write({recording(0, QDate(2024, 3, 12), t(9, 0), 10, 0)}));
    // The 12th holds only a size-0 file, yet it appears in the day list.
    QVERIFY(daysOf(0, 0).contains(QDate(2024, 3, 12)));
    QVERIFY(dayOf(0, QDate(2024, 3, 12), &records, &segments));
    QVERIFY(records.isEmpty() && segments.isEmpty());
}

void TstPlaybackDataHandle::fieldsOutOfRange()
{
    const QDate day(2024, 3, 10);
    SimRecordRow r = recording(0, day, t(8, 0), 30);
    // An hour of 25 is out of range; the record is still returned, but its segment gets two
    // invalid times.
    r.hour = 25;
    QVERIFY(write({r, recording(0, day, t(9, 0), 30)}));
    QList<RECORD_EVENT> records;
    Segments segments;
    QVERIFY(dayOf(0, day, &records, &segments));
    QCOMPARE(records.size(), 2);
    QCOMPARE(segments.size(), 2);
    QVERIFY(!segments.at(0).first.isValid() && !segments.at(0).second.isValid());
    // The valid row next to it is unaffected: 09:00 + 30 s.
    QCOMPARE(segments.at(1), qMakePair(t(9, 0), t(9, 0, 30)));
}

void TstPlaybackDataHandle::missingDatabase()
{
    // With no database file, the answer is an empty list, which differs from the time-out result
    // of daysOf.
    QCOMPARE(daysOf(0, 0), QList<QDate>());
    QList<RECORD_EVENT> records;
    Segments segments;
    // A day request still gets an answer, with both lists empty.
    QVERIFY(dayOf(0, QDate(2024, 3, 10), &records, &segments));
    QVERIFY(records.isEmpty() && segments.isEmpty());
}

void TstPlaybackDataHandle::answersInRequestOrder()
{
    QList<SimRecordRow> rows;
    // Day d gets (4 - d) * 60 recordings of 60 s spaced 120 s apart: 180 on the 1st, 120 on the
    // 2nd and 60 on the 3rd. 180 * 120 s is six hours, so every one stays inside its day.
    for (int d = 1; d <= 3; ++d) {
        for (int i = 0; i < (4 - d) * 60; ++i)
            rows << recording(0, QDate(2024, 3, d), QTime(0, 0).addSecs(i * 120), 60);
    }
    QVERIFY(write(rows));
    QStringList answers;
    connect(m_handle.get(), &PlaybackDataHandle::finishGetDateList, this,
            [&answers](const QList<QDate> &list) { answers << QStringLiteral("days %1").arg(list.size()); });
    connect(m_handle.get(), &PlaybackDataHandle::finishGetCurrDateRecord, this,
            [&answers](const QList<RECORD_EVENT> &list, const Segments &segments) {
                answers << QStringLiteral("%1/%2").arg(list.size()).arg(segments.size());
            });
    // The largest request goes first, so answers that came back in order of speed would not match.
    emit m_handle->operate(1, 0, QDate(2024, 3, 1));
    emit m_handle->operate(0, 0, QDate());
    emit m_handle->operate(1, 0, QDate(2024, 3, 3));
    QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 3, kWaitMs);
    // The lambdas capture the local answers list, so they are disconnected before it goes out of
    // scope.
    disconnect(m_handle.get(), nullptr, this, nullptr);
    // Day 1 answers 180 records with 180 segments, the day list has three days, and day 3 answers
    // 60 with 60.
    QCOMPARE(answers, (QStringList{"180/180", "days 3", "60/60"}));
}

QTEST_GUILESS_MAIN(TstPlaybackDataHandle)
#include "tst_playbackdatahandle.moc"
