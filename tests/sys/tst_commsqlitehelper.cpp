/*
 * Tests CommSqliteHelper, a process-wide singleton that reads RecordTable rows from record.db on
 * the card into RECORD_EVENT structs, choosing the filter and the filled fields by mode, and that
 * also copies the database. A single TestRoot serves the whole case; init rebuilds record.db from
 * kRows before each test, and cleanup empties the record folder and undoes any planted links or
 * files. createDb derives every column from a row's index, so tests can check each field of a
 * result. The tests cover the per-mode filters, which fields each mode fills, a year sanity
 * filter, quoting of the date, not creating a missing file, concurrent callers, and refusing
 * database files that are not regular or lie behind links.
 */
#include "support/LogCapture.h"
#include "support/TestRoot.h"
#include "support/TimeScale.h"
#include "sys/CommSqliteHelper.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QThread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstring>
#include <memory>

namespace {
const QString kDb = QStringLiteral("/mnt/extsd/rec/record.db");
const QString kTmpDb = QStringLiteral("/mnt/extsd/rec/record_tmp.db");
const QString kRecFolder = QStringLiteral("/mnt/extsd/rec");
const QString kOutside = QStringLiteral("/data/outside");

// One fixture row; createDb derives the remaining columns from index.
struct Row
{
    int index;
    int dev;
    QString when; // "yyyy-MM-dd hh:mm", read as UTC
    int type;
    int fileSize;
    QByteArray picPath;
    int tmYear = 0; // 0: the year of `when`
};

// setTimeSpec reinterprets the parsed wall time as UTC without converting it, so "2024-03-01
// 10:00" means 10:00 UTC.
qint64 utcOf(const QString &when)
{
    QDateTime t = QDateTime::fromString(when, QStringLiteral("yyyy-MM-dd hh:mm"));
    t.setTimeSpec(Qt::UTC);
    return t.toSecsSinceEpoch();
}

// Eleven 32-bit ints in host order, sec, min, hour, mday, mon and year, with the rest zero. Month
// and year are stored as the plain calendar values, and fullRowFillsEveryField expects 2024 and 5
// back.
QByteArray tmBlob(const QDateTime &t, int tmYear)
{
    const int32_t words[11] = {t.time().second(), t.time().minute(), t.time().hour(),
                               t.date().day(), t.date().month(), tmYear, 0, 0, 0, 0, 0};
    return QByteArray(reinterpret_cast<const char *>(words), sizeof(words));
}

// Replaces the file at path. The connection and query live in the inner scope so they are
// destroyed before removeDatabase, which Qt warns about while a connection is still in use.
bool createDb(const QString &path, const QList<Row> &rows)
{
    QFile::remove(path);
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                    QStringLiteral("fixture"));
        db.setDatabaseName(path);
        // Every later step is chained with ok &&, so the first failure sticks.
        ok = db.open();
        QSqlQuery q(db);
        ok = ok && q.exec(QStringLiteral(
                 "CREATE TABLE RecordTable (recIndex INTEGER, recTime BLOB, recFileName TEXT, "
                 "recCol3 INTEGER, picPath TEXT, recCol5 INTEGER, recTime_utc INTEGER, "
                 "recDuration INTEGER, eventType INTEGER, feDevChan INTEGER, date_str TEXT, "
                 "recFileSize INTEGER)"));
        for (const Row &r : rows) {
            q.prepare(QStringLiteral("INSERT INTO RecordTable VALUES (?,?,?,?,?,?,?,?,?,?,?,?)"));
            const qint64 utc = utcOf(r.when);
            const QDateTime t = QDateTime::fromSecsSinceEpoch(utc, Qt::UTC);
            q.addBindValue(r.index);
            // A nonzero tmYear lets the blob's year differ from the stored UTC seconds; yearFilter
            // relies on this.
            q.addBindValue(tmBlob(t, r.tmYear ? r.tmYear : t.date().year()));
            q.addBindValue(QStringLiteral("rec%1.mp4").arg(r.index));
            // The derived columns let a reader's output be checked by index: index 9 gives recCol3
            // 90, recCol5 109 and recDuration 1009.
            q.addBindValue(r.index * 10);
            q.addBindValue(QString::fromUtf8(r.picPath));
            q.addBindValue(r.index + 100);
            q.addBindValue(utc);
            q.addBindValue(r.index + 1000);
            q.addBindValue(r.type);
            q.addBindValue(r.dev);
            q.addBindValue(t.date().toString(QStringLiteral("yyyy-MM-dd")));
            q.addBindValue(r.fileSize);
            ok = ok && q.exec();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
    return ok;
}

// Device 1 has rows 1 to 6 and 8 over two days, and device 2 has only row 7. Only rows 1, 5 and 7
// have a nonzero file size, and rows 1, 5, 6 and 7 have a picture.
const QList<Row> kRows = {
    {1, 1, "2024-03-01 10:00", 0, 100, "/p/1.jpg"},
    {2, 1, "2024-03-01 11:00", 1, 0, ""},
    {3, 1, "2024-03-01 12:00", 3, 0, ""},
    {4, 1, "2024-03-01 13:00", 5, 0, ""},
    {5, 1, "2024-03-02 09:00", 1, 200, "/p/5.jpg"},
    {6, 1, "2024-03-02 10:00", 0, 0, "/p/6.jpg"},
    {7, 2, "2024-03-01 08:00", 1, 50, "/p/7.jpg"},
    {8, 1, "2024-03-01 14:00", 1, 0, ""},
};

// Puts `kind` at `devicePath` in place of what is there.
bool plant(const TestRoot &root, const QString &devicePath, const QString &kind, const QString &target)
{
    // unlink first so that mkfifo, mkdir or symlink does not fail on an existing entry; it does
    // not remove a folder, so cardChecks removes the record folder itself beforehand.
    const QByteArray local = QFile::encodeName(root.path(devicePath));
    ::unlink(local.constData());
    if (kind == QLatin1String("fifo"))
        return ::mkfifo(local.constData(), 0600) == 0;
    if (kind == QLatin1String("folder"))
        return ::mkdir(local.constData(), 0700) == 0;
    if (kind == QLatin1String("empty"))
        return root.writeFile(devicePath, QByteArray(""));
    // Any other kind becomes a symlink to the target's full path inside the root.
    return ::symlink(QFile::encodeName(root.path(target)).constData(), local.constData()) == 0;
}

// Gives a reader that waits to open a FIFO a writer, so that its open returns.
void releaseFifoReaders(const TestRoot &root)
{
    // A non-blocking write-only open of a FIFO succeeds only while a reader waits, and it wakes
    // that reader. A regular file is opened without being truncated and closed without writing.
    for (const QString &name : {QStringLiteral("record.db"), QStringLiteral("record.db-journal")}) {
        const int fd = ::open(QFile::encodeName(root.path(kRecFolder + QLatin1Char('/') + name)).constData(),
                              O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
    }
}

// Reduces each row to the fields its mode fills: dates for modes 2 and 9,
// picPath/recCol5/feDevChan for mode 4, and recIndex for everything else.
QStringList describe(const QList<RECORD_EVENT> &list, int mode)
{
    QStringList out;
    for (const RECORD_EVENT &r : list) {
        if (mode == 2 || mode == 9)
            out << QString::fromLatin1(r.date_str, int(strnlen(r.date_str, sizeof(r.date_str))));
        else if (mode == 4)
            out << QString::fromLatin1(r.picPath) + QLatin1Char('/') + QString::number(r.recCol5)
                       + QLatin1Char('/') + QString::number(r.feDevChan);
        else
            out << QString::number(r.recIndex);
    }
    return out;
}

QByteArray bytesOf(const RECORD_EVENT &r)
{
    // Hex of the whole struct, padding included, so an expected value must be zeroed with memset
    // before its fields are set.
    return QByteArray(reinterpret_cast<const char *>(&r), int(sizeof(r))).toHex();
}
} // namespace

class TstCommSqliteHelper : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void creatingTheSingletonFromTwoThreads();
    void queryModes_data();
    void queryModes();
    void dateAndPictureRecordsCarryOnlyTheirFields();
    void fullRowFillsEveryField();
    void yearFilter_data();
    void yearFilter();
    void quoteInDateIsOnlyAValue();
    void missingDatabaseIsNotCreated();
    void twoWorkersQueryAtOnce();
    void copyRecordDb();
    void cardChecks_data();
    void cardChecks();

private:
    std::unique_ptr<TestRoot> m_root;
};

void TstCommSqliteHelper::initTestCase()
{
    // One root for the whole case: the reader is a process-wide singleton.
    m_root.reset(new TestRoot);
    QVERIFY(m_root->isValid());
    QVERIFY(QDir().mkpath(m_root->path(QStringLiteral("/mnt/extsd/rec"))));
}

void TstCommSqliteHelper::init()
{
    // Recreated before every test because several tests replace or delete the database.
    QVERIFY(createDb(m_root->path(kDb), kRows));
}

void TstCommSqliteHelper::cleanup()
{
    // A folder planted as a link goes as a link; the outside folder keeps its files.
    const QString rec = m_root->path(kRecFolder);
    // A linked folder is removed as a link, which leaves its target's files in place; the loop
    // then finds nothing and mkpath recreates the folder.
    if (QFileInfo(rec).isSymLink())
        QVERIFY(QFile::remove(rec));
    for (const QString &name : QDir(rec).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)) {
        const QString path = rec + QLatin1Char('/') + name;
        // Only real directories are removed recursively. Links, FIFOs and files are removed as
        // single entries, so a link's target is never emptied.
        if (QFileInfo(path).isDir() && !QFileInfo(path).isSymLink())
            QVERIFY(QDir(path).removeRecursively());
        else
            QVERIFY(QFile::remove(path));
    }
    QVERIFY(QDir().mkpath(rec));
}

void TstCommSqliteHelper::creatingTheSingletonFromTwoThreads()
{
    std::atomic<CommSqliteHelper *> seen[2];
    seen[0] = nullptr;
    seen[1] = nullptr;
    std::atomic<int> ready{0};
    // Each thread counts itself in and spins until both have arrived, so the two getInstance calls
    // race as closely as possible.
    auto body = [&](int i) {
        ready.fetch_add(1);
        while (ready.load() < 2)
            QThread::yieldCurrentThread();
        seen[i] = CommSqliteHelper::getInstance();
    };
    std::unique_ptr<QThread> a(QThread::create(body, 0));
    std::unique_ptr<QThread> b(QThread::create(body, 1));
    a->start();
    b->start();
    QVERIFY(a->wait(5000));
    QVERIFY(b->wait(5000));
    QVERIFY(seen[0].load() != nullptr);
    QCOMPARE(seen[0].load(), seen[1].load());
    // The singleton's path must resolve inside this test root.
    QCOMPARE(seen[0].load()->path(), m_root->path(kDb));
}

void TstCommSqliteHelper::queryModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("dev");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QStringList>("expected");

    const QString all0 = QStringLiteral("2024-01-01 00:00");
    const QString all1 = QStringLiteral("2024-12-31 00:00");
    // The range is inclusive at both ends: 11:00 to 13:00 gives rows 2, 3 and 4 and leaves out row
    // 1 at 10:00 and row 8 at 14:00.
    QTest::newRow("1 time range") << 1 << 1 << "2024-03-01 11:00" << "2024-03-01 13:00" << 0
                                  << "" << QStringList{"2", "3", "4"};
    QTest::newRow("2 days") << 2 << 1 << all0 << all1 << 0 << ""
                            << QStringList{"2024-03-01", "2024-03-02"};
    // Type 1 inside the range gives rows 2, 5 and 8.
    QTest::newRow("3 range and kind") << 3 << 1 << all0 << all1 << 1 << ""
                                      << QStringList{"2", "5", "8"};
    // Of the picture rows with a nonzero file size, 1 and 5, the newest is row 5 on 03-02. Row 6
    // is later but has size 0.
    QTest::newRow("4 newest picture") << 4 << 1 << all0 << all1 << 0 << ""
                                      << QStringList{"/p/5.jpg/105/1"};
    QTest::newRow("4 no recording") << 4 << 3 << all0 << all1 << 0 << "" << QStringList{};
    // Only the rows with a nonzero file size qualify, which for device 1 are 1 and 5.
    QTest::newRow("5 recordings in range") << 5 << 1 << all0 << all1 << 0 << ""
                                           << QStringList{"1", "5"};
    // Type 1 on 03-01 gives row 2 at 11:00 and row 8 at 14:00, listed newest first.
    QTest::newRow("6 day and kind, newest first") << 6 << 1 << all0 << all1 << 1 << "2024-03-01"
                                                  << QStringList{"8", "2"};
    QTest::newRow("7 recordings of a day") << 7 << 1 << all0 << all1 << 0 << "2024-03-01"
                                           << QStringList{"1"};
    // The type argument 3 does not filter here: types 0 and 1 on 03-01 give rows 1, 2 and 8,
    // listed newest first.
    QTest::newRow("8 all kinds but 3 and 5") << 8 << 1 << all0 << all1 << 3 << "2024-03-01"
                                             << QStringList{"8", "2", "1"};
    QTest::newRow("9 days of a kind") << 9 << 1 << all0 << all1 << 0 << ""
                                      << QStringList{"2024-03-01", "2024-03-02"};
    // Only 03-01 has a row of type 3, row 3.
    QTest::newRow("9 days of unlocks") << 9 << 1 << all0 << all1 << 3 << ""
                                       << QStringList{"2024-03-01"};
    QTest::newRow("0 every row") << 0 << 2 << all0 << all1 << 0 << "" << QStringList{"7"};
    // Every device-1 row is returned, and row 7 of device 2 is not.
    QTest::newRow("10 every row") << 10 << 1 << all0 << all1 << 0 << ""
                                  << QStringList{"1", "2", "3", "4", "5", "6", "8"};
}

void TstCommSqliteHelper::queryModes()
{
    QFETCH(int, mode);
    QFETCH(int, dev);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(int, type);
    QFETCH(QString, date);
    QFETCH(QStringList, expected);
    const auto list = CommSqliteHelper::getInstance()->selectRecordTable(
        QStringLiteral("Record"), mode, dev, int(utcOf(from)), int(utcOf(to)), type, date);
    QStringList got = describe(list, mode);
    if (mode != 6 && mode != 8) { // only these two ask for an order
        // Indexes sort as numbers. Dates do not parse with toInt, so they compare equal there and
        // fall back to string order.
        std::sort(got.begin(), got.end(), [](const QString &a, const QString &b) {
            return a.toInt() != b.toInt() ? a.toInt() < b.toInt() : a < b;
        });
    }
    QCOMPARE(got, expected);
}

void TstCommSqliteHelper::dateAndPictureRecordsCarryOnlyTheirFields()
{
    auto *h = CommSqliteHelper::getInstance();
    // Both range bounds are 0, yet the row comes back. Mode 2 fills only date_str and leaves every
    // other byte zero.
    const auto days = h->selectRecordTable(QStringLiteral("message"), 2, 2, 0, 0, 0, QString());
    QCOMPARE(days.size(), 1);
    RECORD_EVENT expected;
    std::memset(&expected, 0, sizeof(expected));
    std::memcpy(expected.date_str, "2024-03-01", 10);
    QCOMPARE(bytesOf(days[0]), bytesOf(expected));

    // Mode 4 fills only picPath, recCol5 (7 + 100 = 107) and feDevChan.
    const auto pic = h->selectRecordTable(QStringLiteral("Record"), 4, 2, 0, 0, 0, QString());
    QCOMPARE(pic.size(), 1);
    std::memset(&expected, 0, sizeof(expected));
    std::memcpy(expected.picPath, "/p/7.jpg", 8);
    expected.recCol5 = 107;
    expected.feDevChan = 2;
    QCOMPARE(bytesOf(pic[0]), bytesOf(expected));
}

void TstCommSqliteHelper::fullRowFillsEveryField()
{
    const QByteArray longPic(70, 'P');
    // The 70-byte picture path is longer than the 64-byte picPath field.
    QVERIFY(createDb(m_root->path(kDb), {{9, 1, "2024-05-06 07:08", 6, 10, longPic}}));
    const auto list = CommSqliteHelper::getInstance()->selectRecordTable(
        QStringLiteral("Record"), 0, 1, 0, 0, 0, QString());
    QCOMPARE(list.size(), 1);
    const RECORD_EVENT &r = list[0];
    QCOMPARE(r.recIndex, 9u);
    // The tm fields come back exactly as stored in the blob, a full year and a 1-based month.
    QCOMPARE(r.recTime.tm_year, 2024);
    QCOMPARE(r.recTime.tm_mon, 5);
    QCOMPARE(r.recTime.tm_mday, 6);
    QCOMPARE(r.recTime.tm_hour, 7);
    QCOMPARE(r.recTime.tm_min, 8);
    QCOMPARE(QByteArray(r.recFileName), QByteArray("rec9.mp4"));
    QCOMPARE(r.recCol3, 90u);
    QCOMPARE(QByteArray(r.picPath, 64), longPic.left(64)); // full field, no terminator
    QCOMPARE(r.recCol5, 109u);
    QCOMPARE(qint64(r.recTime_utc), utcOf(QStringLiteral("2024-05-06 07:08")));
    QCOMPARE(r.recDuration, 1009u);
    QCOMPARE(r.eventType, 6);
    QCOMPARE(int(r.feDevChan), 1);
    // The 11 bytes compared include the terminator after the ten-character date.
    QCOMPARE(QByteArray(r.date_str, 11), QByteArray("2024-05-06\0", 11));
}

void TstCommSqliteHelper::yearFilter_data()
{
    QTest::addColumn<QString>("when");
    QTest::addColumn<bool>("kept");
    // recTime says 2023 in every case; the stored seconds fall in the year given.
    QTest::newRow("2022 start") << "2022-01-01 00:00" << true;
    QTest::newRow("2023") << "2023-06-15 12:00" << true;
    QTest::newRow("2024 end") << "2024-12-31 23:59" << true;
    QTest::newRow("2025 start") << "2025-01-01 00:00" << false;
    QTest::newRow("2021 end") << "2021-12-31 23:59" << false;
}

// Row 1's blob says 2023 while its seconds fall in when. Row 2 is consistent and must always
// appear. A row is kept when its UTC year is within one of the blob year, as the data rows show.
void TstCommSqliteHelper::yearFilter()
{
    QFETCH(QString, when);
    QFETCH(bool, kept);
    QVERIFY(createDb(m_root->path(kDb), {{1, 3, when, 1, 1, "", 2023},
                                         {2, 3, "2023-03-03 03:03", 1, 1, ""}}));
    if (!kept) {
        // A dropped row logs its UTC seconds together with the blob year, so the test expects that
        // exact line.
        QTest::ignoreMessage(QtDebugMsg,
                             QRegularExpression(QStringLiteral("utc: %1 - recTime.tm_year: 2023")
                                                    .arg(utcOf(when))));
    }
    const auto list = CommSqliteHelper::getInstance()->selectRecordTable(
        QStringLiteral("Record"), 0, 3, 0, 0, 0, QString());
    const QStringList expected = kept ? QStringList{"1", "2"} : QStringList{"2"};
    QCOMPARE(describe(list, 0), expected);
}

void TstCommSqliteHelper::quoteInDateIsOnlyAValue()
{
    auto *h = CommSqliteHelper::getInstance();
    for (int mode : {6, 7, 8}) {
        const auto list = h->selectRecordTable(QStringLiteral("message"), mode, 1, 0, 0, 1,
                                               QStringLiteral("2024-03-01' OR '1'='1"));
        QVERIFY2(list.isEmpty(), qPrintable(QString::number(mode)));
    }
    // The same query with a plain date still works afterwards.
    QCOMPARE(h->selectRecordTable(QStringLiteral("message"), 6, 1, 0, 0, 1,
                                  QStringLiteral("2024-03-01"))
                 .size(),
             2);
}

// SQLite creates a missing file when it opens it. Every mode must instead return nothing, log the
// absence and leave no file behind.
void TstCommSqliteHelper::missingDatabaseIsNotCreated()
{
    const QString path = m_root->path(kDb);
    QVERIFY(QFile::remove(path));
    auto *h = CommSqliteHelper::getInstance();
    for (int mode = 0; mode <= 10; ++mode) {
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("is not exist")));
        QVERIFY(h->selectRecordTable(QStringLiteral("Record"), mode, 1, 0, INT_MAX, 1,
                                     QStringLiteral("2024-03-01"))
                    .isEmpty());
    }
    QVERIFY(!QFile::exists(path));
}

void TstCommSqliteHelper::twoWorkersQueryAtOnce()
{
    // Three workers, two of them with the same prefix and mode, each on its own connection.
    std::atomic<int> wrong{0};
    // Mode 8 for 03-01 must give 3 rows (1, 2, 8) and mode 7 for 03-02 must give 1 (row 5) on
    // every one of 60 rounds.
    auto worker = [&wrong](const QString &prefix) {
        auto *h = CommSqliteHelper::getInstance();
        for (int i = 0; i < 60; ++i) {
            if (h->selectRecordTable(prefix, 8, 1, 0, 0, 0, QStringLiteral("2024-03-01")).size()
                != 3)
                ++wrong;
            if (h->selectRecordTable(QStringLiteral("Record"), 7, 1, 0, 0, 0,
                                     QStringLiteral("2024-03-02"))
                    .size()
                != 1)
                ++wrong;
        }
    };
    std::unique_ptr<QThread> a(QThread::create(worker, QStringLiteral("message")));
    std::unique_ptr<QThread> b(QThread::create(worker, QStringLiteral("message")));
    std::unique_ptr<QThread> c(QThread::create(worker, QStringLiteral("lock")));
    a->start();
    b->start();
    c->start();
    QVERIFY(a->wait(30000));
    QVERIFY(b->wait(30000));
    QVERIFY(c->wait(30000));
    QCOMPARE(wrong.load(), 0);
}

void TstCommSqliteHelper::copyRecordDb()
{
    auto *h = CommSqliteHelper::getInstance();
    // The call returns 0 but leaves no record_tmp.db behind.
    QCOMPARE(h->copyRecordDb(), 0);
    QVERIFY(!QFile::exists(m_root->path(kTmpDb)));

    QVERIFY(m_root->writeFile(kTmpDb, "keep"));
    // A record_tmp.db that already exists is left exactly as it was.
    QCOMPARE(h->copyRecordDb(), 0);
    QCOMPARE(m_root->readFile(kTmpDb), QByteArray("keep"));
}

void TstCommSqliteHelper::cardChecks_data()
{
    QTest::addColumn<QString>("name");   // planted in the record folder, or the folder itself
    QTest::addColumn<QString>("kind");   // fifo, folder, empty, or a link to `target`
    QTest::addColumn<QString>("target"); // device path of a link's target
    QTest::addColumn<QString>("why");    // the refusal's reason in the log; empty: rows as usual

    // Device path of the database outside the card that link rows point to.
    const QString outsideDb = kOutside + QStringLiteral("/record.db");
    QTest::newRow("the database a FIFO") << "record.db" << "fifo" << "" << "is not a regular file";
    QTest::newRow("the database a folder") << "record.db" << "folder" << "" << "is not a regular file";
    QTest::newRow("the database a link off the card") << "record.db" << "link" << outsideDb << "is a link";
    QTest::newRow("the database a link on the card")
        << "record.db" << "link" << "/mnt/extsd/rec/other.db" << "is a link";
    QTest::newRow("the record folder a link off the card") << "" << "link" << kOutside << "lies behind a link";
    QTest::newRow("a journal beside it a FIFO") << "record.db-journal" << "fifo" << "" << "is not a regular file";
    QTest::newRow("a journal beside it a link off the card")
        << "record.db-journal" << "link" << outsideDb << "is a link";
    QTest::newRow("WAL files beside it links off the card") << "record.db-wal" << "link" << outsideDb << "is a link";
    QTest::newRow("an empty journal beside it: rows as usual") << "record.db-journal" << "empty" << "" << "";
}

void TstCommSqliteHelper::cardChecks()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QString, target);
    QFETCH(QString, why);
    // Gives the links real targets both off and on the card, so a reader that followed a link
    // would find rows.
    const QString outsideDb = m_root->path(kOutside + QStringLiteral("/record.db"));
    QVERIFY(QDir().mkpath(QFileInfo(outsideDb).absolutePath()));
    QVERIFY(createDb(outsideDb, kRows));
    QVERIFY(createDb(m_root->path(QStringLiteral("/mnt/extsd/rec/other.db")), kRows));
    // When the folder itself is planted as a link it must go first, since plant cannot replace a
    // folder.
    if (name.isEmpty())
        QVERIFY(QDir(m_root->path(kRecFolder)).removeRecursively());
    QVERIFY(plant(*m_root, name.isEmpty() ? kRecFolder : kRecFolder + QLatin1Char('/') + name, kind, target));
    // A snapshot used to show afterwards that nothing changed the outside database.
    const QByteArray outsideBefore = m_root->readFile(kOutside + QStringLiteral("/record.db"));

    // In a worker's thread, as the data workers call it; a reader that waits on the card is
    // released after the bound, and the row fails.
    LogCapture log;
    QList<RECORD_EVENT> rows;
    // Runs both calls in a worker thread, as the data workers do, so that a reader blocked on a
    // FIFO hangs only this thread.
    std::unique_ptr<QThread> worker(QThread::create([&rows] {
        auto *h = CommSqliteHelper::getInstance();
        rows = h->selectRecordTable(QStringLiteral("message"), 8, 1, 0, 0, 0, QStringLiteral("2024-03-01"));
        h->copyRecordDb();
    }));
    worker->start();
    // Whether the worker finished within the scaled bound is recorded before any release, so the
    // verdict reflects real blocking.
    const bool returned = worker->wait(ulong(TimeScale::ms(5000)));
    // Then the test keeps waking any FIFO readers until the thread ends, so a failure cannot hang
    // the test.
    while (!worker->wait(50))
        releaseFifoReaders(*m_root);
    QVERIFY2(returned, "the reader waited on a file of the card");

    // Without a reason the usual 3 rows are required and no "not used" line; with one, no rows and
    // at least one log line naming it, and the captured log is printed on failure.
    if (why.isEmpty()) {
        QCOMPARE(rows.size(), 3);
        QCOMPARE(log.count(QStringLiteral("not used")), 0);
    } else {
        QCOMPARE(rows.size(), 0);
        QVERIFY2(log.count(why) >= 1, qPrintable(log.lines().join(QLatin1Char('\n'))));
    }
    // Nothing off the card was read into a copy, changed or removed.
    QVERIFY(!QFileInfo::exists(m_root->path(kTmpDb)));
    QVERIFY(!QFileInfo::exists(m_root->path(kOutside + QStringLiteral("/record_tmp.db"))));
    QCOMPARE(m_root->readFile(kOutside + QStringLiteral("/record.db")), outsideBefore);
}

QTEST_GUILESS_MAIN(TstCommSqliteHelper)
#include "tst_commsqlitehelper.moc"
