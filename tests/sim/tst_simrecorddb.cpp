// The stand-in's record-database writer read back through the interface's own reader: every
// column lands in its field by position, texts that fill their 64-byte fields stay unterminated,
// indexes follow on, and deleting a device's day leaves every other row alone.
#include "sim/recorddb/SimRecordDb.h"
#include "support/TestRoot.h"
#include "sys/CommSqliteHelper.h"
#include "sys/FieldText.h"

#include <QFile>
#include <QTest>

#include <cstring>
#include <memory>

namespace {
// The path as the device sees it; each test maps it under the test root with TestRoot::path before
// writing.
const QString kDb = QStringLiteral("/mnt/extsd/rec/record.db");

// Reads one device's rows for one day through the interface's own singleton reader, with mode 7
// and the day as a yyyy-MM-dd string; the first argument is the label the reader puts in its log
// lines, and the other three numbers stay zero.
QList<RECORD_EVENT> day(int dev, const QString &date)
{
    return CommSqliteHelper::getInstance()->selectRecordTable(QStringLiteral("test"), 7, dev, 0, 0,
                                                              0, date);
}
} // namespace

class TstSimRecordDb : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // Runs before each test: removing the file means every test starts from an empty database, so
    // counts and index numbering never carry over from an earlier test.
    void init();

    void rowReadBackByPosition();
    void fullWidthTextsStayUnterminated();
    void indexesFollowOn();
    void deleteDayKeepsOtherRows();
    void rowLookupForPlayback();

private:
    std::unique_ptr<TestRoot> m_root;
    QString m_path;
};

void TstSimRecordDb::initTestCase()
{
    // One root for the whole case: the reader is a process-wide singleton.
    m_root.reset(new TestRoot);
    QVERIFY(m_root->isValid());
    m_path = m_root->path(kDb);
}

void TstSimRecordDb::init()
{
    QFile::remove(m_path);
}

void TstSimRecordDb::rowReadBackByPosition()
{
    SimRecordDb db(m_path);
    QVERIFY2(db.open(), qPrintable(db.error())); // creates the folders and the table
    // Device 2, event type 6, the local wall time, and a zone offset in seconds: 5 * 3600 + 1800 =
    // 19800, that is +05:30.
    SimRecordRow r = SimRecordRow::event(2, 6, QDateTime(QDate(2024, 2, 29), QTime(23, 59, 50)),
                                         5 * 3600 + 1800);
    r.index = 41;
    r.duration = 20;
    r.fileSize = 4096;
    r.fileName = "/mnt/extsd/rec/v41.mp4";
    r.picPath = "/mnt/extsd/rec/p41.jpg";
    r.col3 = 7;
    r.col5 = 9;
    QVERIFY2(db.insert({r}), qPrintable(db.error()));

    const QList<RECORD_EVENT> rows = day(2, QStringLiteral("2024-02-29"));
    QCOMPARE(rows.size(), 1);
    const RECORD_EVENT &e = rows.first();
    QCOMPARE(e.recIndex, 41u);
    // The reader gives calendar values, not the usual struct tm offsets: the year is 2024 rather
    // than 124, and February is 2 rather than 1.
    QCOMPARE(e.recTime.tm_year, 2024);
    QCOMPARE(e.recTime.tm_mon, 2);
    QCOMPARE(e.recTime.tm_mday, 29);
    QCOMPARE(e.recTime.tm_hour, 23);
    QCOMPARE(e.recTime.tm_min, 59);
    QCOMPARE(e.recTime.tm_sec, 50);
    QCOMPARE(fieldText(e.recFileName, 64), QStringLiteral("/mnt/extsd/rec/v41.mp4"));
    QCOMPARE(e.recCol3, 7u);
    QCOMPARE(fieldText(e.picPath, 64), QStringLiteral("/mnt/extsd/rec/p41.jpg"));
    QCOMPARE(e.recCol5, 9u);
    // Wall clock 23:59:50 at zone +05:30 is 18:29:50 UTC.
    QCOMPARE(qint64(e.recTime_utc),
             QDateTime(QDate(2024, 2, 29), QTime(18, 29, 50), Qt::UTC).toSecsSinceEpoch());
    QCOMPARE(e.recDuration, 20u);
    QCOMPARE(e.eventType, 6);
    QCOMPARE(int(e.feDevChan), 2);
    // The date field holds ten characters, so its eleventh byte is room for a terminator.
    QCOMPARE(fieldText(e.date_str, 11), QStringLiteral("2024-02-29"));
}

void TstSimRecordDb::fullWidthTextsStayUnterminated()
{
    SimRecordDb db(m_path);
    SimRecordRow r = SimRecordRow::event(0, 0, QDateTime(QDate(2024, 3, 1), QTime(8, 0)));
    r.fileSize = 1;
    // Exactly 64 bytes fills the field with no room for a terminator, while the 70-byte picture
    // path must be cut to its first 64.
    r.fileName = QByteArray(64, 'v');
    r.picPath = QByteArray(70, 'p');
    QVERIFY2(db.insert({r}), qPrintable(db.error()));
    const QList<RECORD_EVENT> rows = day(0, QStringLiteral("2024-03-01"));
    QCOMPARE(rows.size(), 1);
    QCOMPARE(QByteArray(rows.first().recFileName, 64), QByteArray(64, 'v'));
    QCOMPARE(QByteArray(rows.first().picPath, 64), QByteArray(64, 'p'));
    // fieldText stops at the field's width instead of running past an unterminated field, so it
    // gives all 64 characters and no more.
    QCOMPARE(fieldText(rows.first().picPath, 64).size(), 64);
}

void TstSimRecordDb::indexesFollowOn()
{
    SimRecordDb db(m_path);
    const QDateTime t(QDate(2024, 3, 1), QTime(9, 0));
    SimRecordRow first = SimRecordRow::event(0, 1, t);
    first.index = 10;
    // Only the first row carries an index: the second row of the same insert is numbered 11, and
    // the row of the next insert call is 12, so numbering continues across calls; 13 was never
    // written.
    QVERIFY(db.insert({first, SimRecordRow::event(0, 1, t.addSecs(60))}));
    QVERIFY(db.insert({SimRecordRow::event(0, 1, t.addSecs(120))}));
    QCOMPARE(db.count(), 3);
    SimRecordRow out;
    QVERIFY(db.row(11, &out));
    QVERIFY(db.row(12, &out));
    QVERIFY(!db.row(13, &out));
}

void TstSimRecordDb::deleteDayKeepsOtherRows()
{
    SimRecordDb db(m_path);
    QList<SimRecordRow> rows;
    for (int dev = 0; dev < 2; ++dev) {
        for (int d = 1; d <= 2; ++d) {
            // Two devices, two days, each row inserted twice: eight rows, with the duplicates
            // stored as separate rows.
            SimRecordRow r = SimRecordRow::event(dev, 1, QDateTime(QDate(2024, 3, d), QTime(10, 0)));
            r.fileSize = 100;
            rows << r << r;
        }
    }
    QVERIFY(db.insert(rows));
    // deleteDay returns how many rows it removed: the two duplicate rows of device 0 on the 1st,
    // then nothing on a repeat, while the other six rows survive.
    QCOMPARE(db.deleteDay(0, QDate(2024, 3, 1)), 2);
    QCOMPARE(db.deleteDay(0, QDate(2024, 3, 1)), 0);
    QCOMPARE(day(0, QStringLiteral("2024-03-01")).size(), 0);
    QCOMPARE(day(0, QStringLiteral("2024-03-02")).size(), 2);
    QCOMPARE(day(1, QStringLiteral("2024-03-01")).size(), 2);
    QCOMPARE(db.count(), 6);
}

void TstSimRecordDb::rowLookupForPlayback()
{
    SimRecordDb db(m_path);
    SimRecordRow r = SimRecordRow::event(3, 2, QDateTime(QDate(2024, 3, 1), QTime(7, 6, 5)));
    r.index = 5;
    r.duration = 42;
    r.fileSize = 9;
    r.fileName = "v5.mp4";
    QVERIFY(db.insert({r}));
    // Closing and reading through a fresh instance shows the row comes back from the file, with
    // its date and time split into separate fields.
    db.close();
    SimRecordDb again(m_path);
    SimRecordRow out;
    QVERIFY(again.row(5, &out));
    QCOMPARE(out.dev, 3);
    QCOMPARE(out.eventType, 2);
    QCOMPARE(out.duration, qint64(42));
    QCOMPARE(out.fileName, QByteArray("v5.mp4"));
    QCOMPARE(QTime(out.hour, out.minute, out.second), QTime(7, 6, 5));
    QCOMPARE(QDate(out.year, out.month, out.day), QDate(2024, 3, 1));
}

QTEST_GUILESS_MAIN(TstSimRecordDb)
#include "tst_simrecorddb.moc"
