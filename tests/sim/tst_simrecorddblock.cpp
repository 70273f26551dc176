// A busy or slow card as the stand-in plays it (`db busy`, `db free`, `db slow MS`): the write
// lock on the record database keeps every reader out until it is let go; slowed, a reader that
// waits gets its read in between two holds; the interface's own reader, meeting a busy card,
// gives up after a bounded wait with a log line and an empty list.
#include "sim/SimCommandParser.h"
#include "sim/SimRecordDbLock.h"
#include "sim/recorddb/SimRecordDb.h"
#include "support/LogCapture.h"
#include "support/TestRoot.h"
#include "support/TimeScale.h"
#include "sys/CommSqliteHelper.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QThread>

#include <memory>

namespace {
const QString kDb = QStringLiteral("/mnt/extsd/rec/record.db");
const QDate kDay(2024, 2, 29);

// Counts the rows through a connection of its own that waits `busyMs` for a lock; -1 when the
// read fails.
int countRows(const QString &path, int busyMs)
{
    static int next = 0;
    const QString name = QStringLiteral("reader%1").arg(++next);
    int n = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=%1").arg(busyMs));
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(QStringLiteral("SELECT COUNT(*) FROM RecordTable")) && q.next())
                n = q.value(0).toInt();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return n;
}
} // namespace

class TstSimRecordDbLock : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void commands_data();
    void commands();
    void busyKeepsReadersOutUntilFree();
    void slowLetsAWaitingReaderThrough();
    void interfaceReaderGivesUpWithALogLine();

private:
    std::unique_ptr<TestRoot> m_root;
    QString m_path;
};

void TstSimRecordDbLock::initTestCase()
{
    m_root.reset(new TestRoot);
    QVERIFY(m_root->isValid());
    m_path = m_root->path(kDb);
    SimRecordDb db(m_path);
    QVERIFY2(db.open(), qPrintable(db.error()));
    QVERIFY(db.insert({SimRecordRow::event(0, 1, QDateTime(kDay, QTime(8, 0))),
                       SimRecordRow::event(0, 1, QDateTime(kDay, QTime(9, 0)))}));
}

void TstSimRecordDbLock::commands_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("held");
    QTest::newRow("busy") << "db busy" << true << true;
    QTest::newRow("busy, any case") << "DB Busy" << true << true;
    QTest::newRow("free") << "db free" << true << false;
    QTest::newRow("slow") << "db slow 5000" << true << true;
    QTest::newRow("slow 0") << "db slow 0" << true << false;
    QTest::newRow("slow without time") << "db slow" << false << false;
    QTest::newRow("slow, negative") << "db slow -1" << false << false;
    QTest::newRow("slow, too long") << "db slow 60001" << false << false;
    QTest::newRow("nothing") << "db" << false << false;
    QTest::newRow("unknown") << "db locked" << false << false;
}

void TstSimRecordDbLock::commands()
{
    QFETCH(QString, line);
    QFETCH(bool, accepted);
    QFETCH(bool, held);
    const SimCommand c = SimCommandParser::parse(line);
    QCOMPARE(c.kind, SimCommand::Db);
    SimRecordDbLock lock;
    const QString note = lock.command(c.words);
    QCOMPARE(!note.startsWith(QLatin1String("!!")), accepted);
    QCOMPARE(lock.isHeld(), held);
    QCOMPARE(countRows(m_path, 50), held ? -1 : 2);
}

void TstSimRecordDbLock::busyKeepsReadersOutUntilFree()
{
    SimRecordDbLock lock;
    QVERIFY(!lock.command({QStringLiteral("busy")}).startsWith(QLatin1String("!!")));
    QCOMPARE(countRows(m_path, 100), -1);
    QCOMPARE(countRows(m_path, 100), -1);
    lock.command({QStringLiteral("free")});
    QCOMPARE(countRows(m_path, 100), 2);
    // Held again, and let go when the stand-in ends.
    lock.command({QStringLiteral("busy")});
    QCOMPARE(countRows(m_path, 50), -1);
}

void TstSimRecordDbLock::slowLetsAWaitingReaderThrough()
{
    SimRecordDbLock lock;
    lock.command({QStringLiteral("slow"), QStringLiteral("300")});
    QVERIFY(lock.isHeld());
    // A reader in another thread waits through the hold (the stand-in's timers run here).
    int rows = -2;
    std::unique_ptr<QThread> reader(QThread::create([&] { rows = countRows(m_path, TimeScale::ms(20000)); }));
    reader->start();
    QTRY_VERIFY_WITH_TIMEOUT(reader->isFinished(), TimeScale::ms(20000));
    QCOMPARE(rows, 2);
    // Held again after the gap.
    QTRY_VERIFY_WITH_TIMEOUT(lock.isHeld(), TimeScale::ms(5000));
    lock.command({QStringLiteral("slow"), QStringLiteral("0")});
    QVERIFY(!lock.isHeld());
    QCOMPARE(countRows(m_path, 50), 2);
}

void TstSimRecordDbLock::interfaceReaderGivesUpWithALogLine()
{
    SimRecordDbLock lock;
    lock.command({QStringLiteral("busy")});
    LogCapture log;
    QList<RECORD_EVENT> rows{RECORD_EVENT()};
    std::unique_ptr<QThread> reader(QThread::create([&] {
        rows = CommSqliteHelper::getInstance()->selectRecordTable(QStringLiteral("busy"), 7, 0, 0, 0, 0,
                                                                  kDay.toString(Qt::ISODate));
    }));
    QElapsedTimer waited;
    waited.start();
    reader->start();
    // The interface's thread (this one) goes on meanwhile; the reader gives up on its own.
    QTRY_VERIFY_WITH_TIMEOUT(reader->isFinished(), TimeScale::ms(30000));
    QVERIFY(rows.isEmpty());
    QVERIFY2(log.count(QStringLiteral("record query busy (mode 7) failed")) == 1, qPrintable(log.lines().join('\n')));
    QVERIFY(waited.elapsed() >= 4000); // the driver's busy time-out: it did wait for the lock
    lock.command({QStringLiteral("free")});
    QCOMPARE(CommSqliteHelper::getInstance()
                 ->selectRecordTable(QStringLiteral("busy"), 0, 0, 0, 0, 0, QString())
                 .size(),
             2);
}

QTEST_GUILESS_MAIN(TstSimRecordDbLock)
#include "tst_simrecorddblock.moc"
