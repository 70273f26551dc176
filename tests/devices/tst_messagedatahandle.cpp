// The message data thread on a record database the test writes: the kind filter's mapping to
// event types, day lists without invalid dates, a day of unlock records only, a day's records
// newest first, texts that fill their fields, a missing database, and commands answered in the
// order sent. Runs under a process zone off UTC.
#include "devices/MessageDataHandle.h"
#include "devices/MessageDataWorker.h"
#include "sim/recorddb/SimRecordDb.h"
#include "support/ProcessZone.h"
#include "support/TestRoot.h"
#include "sys/FieldText.h"

#include <QFile>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QTest>

#include <memory>

namespace {
// Database path inside the test root; init() deletes it before every test, so each test starts
// with no database and writes only the rows it needs.
const QString kDb = QStringLiteral("/mnt/extsd/rec/record.db");
// Longest wait, in milliseconds, for any answer signal.
constexpr int kWaitMs = 10000;
// Device zone offset given to each row: 28800 seconds (UTC+8). This differs from the process zone
// set in initTestCase (19800 seconds).
constexpr int kDeviceZoneSecs = 8 * 3600;

// Builds one device-0-style record row. Types 3 and 5 get file size 0 and the others 1000; type 3
// lasts 1 second and the others 30. The file name carries the index, so the default index -1 gives
// "v-1.mp4".
SimRecordRow row(int dev, int type, const QDate &day, const QTime &time, qint64 index = -1)
{
    SimRecordRow r = SimRecordRow::event(dev, type, QDateTime(day, time), kDeviceZoneSecs);
    r.index = index;
    r.fileSize = type == 3 || type == 5 ? 0 : 1000;
    r.duration = type == 3 ? 1 : 30;
    r.fileName = QByteArray("v") + QByteArray::number(index) + ".mp4";
    return r;
}

// Event types in the order the answer lists them; tests compare this against newest-first
// expectations.
QList<int> typesOf(const QList<RECORD_EVENT> &records)
{
    QList<int> types;
    for (const RECORD_EVENT &r : records)
        types << r.eventType;
    return types;
}

// Record indexes in answer order, used where rows share a type and only the index tells them
// apart.
QList<quint32> indexesOf(const QList<RECORD_EVENT> &records)
{
    QList<quint32> out;
    for (const RECORD_EVENT &r : records)
        out << r.recIndex;
    return out;
}
} // namespace

class TstMessageDataHandle : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void selectTypeMapping_data();
    void selectTypeMapping();
    void dayLists_data();
    void dayLists();
    void unlockOnlyDay();
    void newestFirst();
    void fullWidthTexts();
    void missingDatabase();
    void answersInOrderSent();
    void connectionsKeptApart();

private:
    bool write(const QList<SimRecordRow> &rows);
    QList<RECORD_EVENT> records(int cmd, int dev, int selectType, const QDate &day);
    QList<QDate> days(int cmd, int dev, int selectType);

    // Declared before m_handle, so default member destruction would also tear down the handle
    // first; cleanupTestCase makes that order explicit.
    std::unique_ptr<ProcessZone> m_zone;
    std::unique_ptr<TestRoot> m_root;
    std::unique_ptr<MessageDataHandle> m_handle;
};

void TstMessageDataHandle::initTestCase()
{
    // Puts the process in a zone off UTC. The comparison proves the zone took effect, with an
    // offset of 19800 seconds (5 h 30 min).
    m_zone.reset(new ProcessZone("Asia/Kolkata"));
    QCOMPARE(ProcessZone::offsetAt(1709269200), 19800);
    // One root for the whole case: the database reader is a process-wide singleton.
    m_root.reset(new TestRoot);
    QVERIFY(m_root->isValid());
    // One handle serves every test; all commands in the case go to the same instance.
    m_handle.reset(new MessageDataHandle);
}

void TstMessageDataHandle::cleanupTestCase()
{
    // The handle is destroyed while the process zone is still in place.
    m_handle.reset();
    m_zone.reset();
}

void TstMessageDataHandle::init()
{
    // Runs before each test function. missingDatabase depends on this removal having left no file.
    QFile::remove(m_root->path(kDb));
}

bool TstMessageDataHandle::write(const QList<SimRecordRow> &rows)
{
    // Inserts the rows through the simulated record database. On failure it prints the database
    // error and returns false, so the caller's QVERIFY fails with the reason in the log.
    SimRecordDb db(m_root->path(kDb));
    if (!db.insert(rows)) {
        qWarning() << db.error();
        return false;
    }
    return true;
}

QList<RECORD_EVENT> TstMessageDataHandle::records(int cmd, int dev, int selectType,
                                                  const QDate &day)
{
    // The spy is attached before operate is emitted, so an answer that arrives early is still
    // caught. Only the first emission's list is read. A timeout returns an empty list, which looks
    // the same as an empty answer.
    QSignalSpy spy(m_handle.get(), &MessageDataHandle::finishGetCurrDateRecord);
    emit m_handle->operate(cmd, dev, selectType, day);
    if (!spy.wait(kWaitMs))
        return {};
    return spy.at(0).at(0).value<QList<RECORD_EVENT>>();
}

QList<QDate> TstMessageDataHandle::days(int cmd, int dev, int selectType)
{
    // On timeout this returns a list holding one invalid date. No expectation ever contains an
    // invalid date, so a timeout cannot pass as an empty or valid day list.
    QSignalSpy spy(m_handle.get(), &MessageDataHandle::finishGetDateList);
    // The date argument is filled with a fixed value because day lists and records share the one
    // operate signal.
    emit m_handle->operate(cmd, dev, selectType, QDate(2000, 1, 1));
    if (!spy.wait(kWaitMs))
        return {QDate()};
    return spy.at(0).at(0).value<QList<QDate>>();
}

void TstMessageDataHandle::selectTypeMapping_data()
{
    QTest::addColumn<int>("cmd");
    QTest::addColumn<int>("selectType");
    QTest::addColumn<QList<int>>("types"); // event types of the day's records, newest first

    // The day holds one record of each event type 0, 1, 2, 3, 5, 6 and 12, an hour apart.
    QTest::newRow("0 all kinds but unlock and low battery") << 1 << 0 << QList<int>{12, 6, 2, 1, 0};
    QTest::newRow("1 call") << 1 << 1 << QList<int>{0};
    QTest::newRow("2 motion") << 1 << 2 << QList<int>{1};
    QTest::newRow("3 monitor") << 1 << 3 << QList<int>{6};
    QTest::newRow("4 low battery") << 1 << 4 << QList<int>{5};
    QTest::newRow("99 unlock") << 1 << 99 << QList<int>{3};
    QTest::newRow("7 queries event type 12") << 1 << 7 << QList<int>{12};
    // Command 3 with select type 0 answers like command 1: every kind except unlock (3) and low
    // battery (5).
    QTest::newRow("unlock records' command with 99") << 3 << 99 << QList<int>{3};
    QTest::newRow("unlock records' command with 0 lists all kinds") << 3 << 0
                                                                    << QList<int>{12, 6, 2, 1, 0};
}

void TstMessageDataHandle::selectTypeMapping()
{
    QFETCH(int, cmd);
    QFETCH(int, selectType);
    QFETCH(QList<int>, types);

    const QDate day(2024, 3, 10);
    QList<SimRecordRow> rows;
    // Each of the seven types is placed at 8:00 + i hours, so type 12 is newest at 14:00. This is
    // why the expected lists read back to front.
    const QList<int> all = {0, 1, 2, 3, 5, 6, 12};
    for (int i = 0; i < all.size(); ++i)
        rows << row(1, all.at(i), day, QTime(8 + i, 0));
    // Decoys: a record of device 2 on the same day and one of device 1 on the next day. Neither
    // may appear in the answer.
    rows << row(2, 1, day, QTime(9, 30)) << row(1, 1, day.addDays(1), QTime(9, 30));
    QVERIFY(write(rows));
    QCOMPARE(typesOf(records(cmd, 1, selectType, day)), types);
}

void TstMessageDataHandle::dayLists_data()
{
    QTest::addColumn<int>("cmd");
    QTest::addColumn<int>("selectType");
    QTest::addColumn<QList<QDate>>("expected");

    const QDate d1(2024, 3, 9), d2(2024, 3, 10), d3(2024, 3, 11);
    QTest::newRow("0: every day of the device, invalid dates left out")
        << 0 << 3 << QList<QDate>{d1, d2, d3};
    QTest::newRow("2: only days with unlock records, whatever the select type") << 2 << 1
                                                                               << QList<QDate>{d3};
    QTest::newRow("unknown command answers as 0") << 5 << 0 << QList<QDate>{d1, d2, d3};
}

void TstMessageDataHandle::dayLists()
{
    QFETCH(int, cmd);
    QFETCH(int, selectType);
    QFETCH(QList<QDate>, expected);

    QList<SimRecordRow> rows;
    // Device 0 has records on the 9th, two on the 10th and one on the 11th, so the 10th must be
    // listed once. Device 1's record on the 12th belongs to another device.
    rows << row(0, 1, QDate(2024, 3, 9), QTime(10, 0)) << row(0, 0, QDate(2024, 3, 10), QTime(9, 0))
         << row(0, 0, QDate(2024, 3, 10), QTime(11, 0)) << row(0, 3, QDate(2024, 3, 11), QTime(7, 0))
         << row(1, 3, QDate(2024, 3, 12), QTime(7, 0));
    // Four more device-0 unlock rows on the 12th carry unreadable date strings. The 12th must not
    // appear for command 0 or command 2, even though these rows exist.
    for (const char *bad : {"2024-13-45", "", "yesterday", "2024-03-011"}) {
        SimRecordRow r = row(0, 3, QDate(2024, 3, 12), QTime(6, 0));
        r.dateStr = QByteArray(bad);
        rows << r;
    }
    QVERIFY(write(rows));
    QCOMPARE(days(cmd, 0, selectType), expected);
}

void TstMessageDataHandle::unlockOnlyDay()
{
    const QDate day(2024, 3, 10);
    QVERIFY(write({row(0, 3, day, QTime(7, 0)), row(0, 5, day, QTime(8, 0)),
                   row(0, 3, day, QTime(9, 0))}));
    // The day holds only unlock and low-battery records. It is still listed, yet select type 0
    // returns nothing. Command 3 with 99 returns both unlock records, and select type 4 returns
    // the single low-battery one.
    QCOMPARE(days(0, 0, 0), QList<QDate>{day});
    QCOMPARE(records(1, 0, 0, day).size(), 0);
    QCOMPARE(typesOf(records(3, 0, 99, day)), (QList<int>{3, 3}));
    QCOMPARE(records(1, 0, 4, day).size(), 1);
    // A device without records.
    QCOMPARE(days(0, 3, 0), QList<QDate>());
    QCOMPARE(records(1, 3, 0, day).size(), 0);
}

void TstMessageDataHandle::newestFirst()
{
    const QDate day(2024, 3, 10);
    // Written out of order; the UTC seconds decide, not the insertion order.
    QVERIFY(write({row(0, 1, day, QTime(9, 0), 1), row(0, 0, day, QTime(23, 59, 59), 2),
                   row(0, 1, day, QTime(0, 0), 3), row(0, 6, day, QTime(12, 0), 4)}));
    // Indexes 1 to 4 sit at 9:00, 23:59:59, 0:00 and 12:00, so newest first gives 2, 4, 1, 3.
    // Select type 2 keeps only the motion records, 1 (9:00) and then 3 (0:00).
    QCOMPARE(indexesOf(records(1, 0, 0, day)), (QList<quint32>{2, 4, 1, 3}));
    QCOMPARE(indexesOf(records(1, 0, 2, day)), (QList<quint32>{1, 3}));
}

void TstMessageDataHandle::fullWidthTexts()
{
    const QDate day(2024, 3, 10);
    SimRecordRow r = row(0, 3, day, QTime(7, 0));
    // The 80-byte name is longer than the 64-character field, and the 64-byte picture path fills
    // its field with no terminator. Both must come back exactly 64 characters long. The 11-byte
    // date field holds "2024-03-10".
    r.fileName = QByteArray(80, 'L');
    r.picPath = QByteArray(64, 'p');
    QVERIFY(write({r}));
    const QList<RECORD_EVENT> list = records(3, 0, 99, day);
    QCOMPARE(list.size(), 1);
    QCOMPARE(fieldText(list.first().recFileName, 64), QString(64, QLatin1Char('L')));
    QCOMPARE(fieldText(list.first().picPath, 64), QString(64, QLatin1Char('p')));
    QCOMPARE(fieldText(list.first().date_str, 11), QStringLiteral("2024-03-10"));
}

void TstMessageDataHandle::missingDatabase()
{
    // Both queries must answer empty without creating the database file.
    QVERIFY(!QFile::exists(m_root->path(kDb)));
    QCOMPARE(days(0, 0, 0), QList<QDate>());
    QCOMPARE(records(1, 0, 0, QDate(2024, 3, 10)).size(), 0);
    QVERIFY(!QFile::exists(m_root->path(kDb)));
}

void TstMessageDataHandle::answersInOrderSent()
{
    QList<SimRecordRow> rows;
    // Day d gets d × 50 motion records one minute apart: 50, 100 and 150 records on the 1st to the
    // 3rd.
    for (int d = 1; d <= 3; ++d) {
        for (int i = 0; i < d * 50; ++i)
            rows << row(0, 1, QDate(2024, 3, d), QTime(0, 0).addSecs(i * 60));
    }
    QVERIFY(write(rows));
    QStringList answers;
    connect(m_handle.get(), &MessageDataHandle::finishGetDateList, this,
            [&answers](const QList<QDate> &list) { answers << QStringLiteral("days %1").arg(list.size()); });
    connect(m_handle.get(), &MessageDataHandle::finishGetCurrDateRecord, this,
            [&answers](const QList<RECORD_EVENT> &list) { answers << QString::number(list.size()); });
    // Four commands are sent without waiting, with the largest day first. The answers must come
    // back in the order sent, not in order of size.
    emit m_handle->operate(1, 0, 0, QDate(2024, 3, 3));
    emit m_handle->operate(0, 0, 0, QDate());
    emit m_handle->operate(1, 0, 0, QDate(2024, 3, 1));
    emit m_handle->operate(1, 0, 0, QDate(2024, 3, 2));
    QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 4, kWaitMs);
    // The lambdas hold a reference to the local answers list, so they are disconnected before it
    // goes out of scope.
    disconnect(m_handle.get(), nullptr, this, nullptr);
    QCOMPARE(answers, (QStringList{"150", "days 3", "50", "100"}));
}

void TstMessageDataHandle::connectionsKeptApart()
{
    QVERIFY(write({row(0, 3, QDate(2024, 3, 10), QTime(7, 0))}));
    // Runs command 0 and command 2; the answers are not checked. Afterwards, connection names
    // containing "_message_" and "_lock_" must both exist, showing that the two queries opened
    // distinct connections.
    days(0, 0, 0);
    days(2, 0, 99);
    const QStringList names = QSqlDatabase::connectionNames();
    QVERIFY2(names.filter(QStringLiteral("_message_")).size() >= 1, qPrintable(names.join(' ')));
    QVERIFY2(names.filter(QStringLiteral("_lock_")).size() >= 1, qPrintable(names.join(' ')));
}

QTEST_GUILESS_MAIN(TstMessageDataHandle)
#include "tst_messagedatahandle.moc"
