/*
 * Keeps one named Qt SQLite connection per instance, added by open() and removed by close(), and
 * runs every query through it. insert() binds each row's twelve values in the column order of
 * kCreate and packs the time fields into a 44-byte blob; row() unpacks them. holdWriteLock()
 * leaves an exclusive transaction open until releaseWriteLock() or close() rolls it back.
 */
#include "sim/recorddb/SimRecordDb.h"

#include <QAtomicInt>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <QtEndian>

namespace {
// The insert statement binds by position with no column list, so this order fixes the order in
// which insert() must bind.
const char kCreate[] =
    "CREATE TABLE IF NOT EXISTS RecordTable (recIndex INTEGER, recTime BLOB, recFileName TEXT, "
    "recCol3 INTEGER, picPath TEXT, recCol5 INTEGER, recTime_utc INTEGER, recDuration INTEGER, "
    "eventType INTEGER, feDevChan INTEGER, date_str TEXT, recFileSize INTEGER)";
const char kInsert[] = "INSERT INTO RecordTable VALUES (?,?,?,?,?,?,?,?,?,?,?,?)";

QString nextConnectionName()
{
    // Qt keys connections by name across the whole process, so each instance needs its own name.
    // fetchAndAddRelaxed returns the old value, so the first name is SimRecordDb_1 and no two
    // threads get the same one.
    static QAtomicInt next;
    return QStringLiteral("SimRecordDb_%1").arg(next.fetchAndAddRelaxed(1) + 1);
}

// Texts are stored as they are, byte for byte: a 64-byte name stays 64 bytes long.
QVariant textValue(const QByteArray &bytes)
{
    return QString::fromUtf8(bytes);
}
} // namespace

SimRecordRow SimRecordRow::event(int dev, int eventType, const QDateTime &wall, int zoneSecs)
{
    SimRecordRow r;
    r.dev = dev;
    r.eventType = eventType;
    r.setWallTime(wall.date(), wall.time());
    // The wall fields are read as if they were UTC and the zone is then taken off. For example,
    // 08:00 with zoneSecs 28800 gives midnight UTC of the same day.
    r.utc = QDateTime(wall.date(), wall.time(), Qt::UTC).toSecsSinceEpoch() - zoneSecs;
    return r;
}

void SimRecordRow::setWallTime(const QDate &date, const QTime &time)
{
    year = date.year();
    month = date.month();
    day = date.day();
    hour = time.hour();
    minute = time.minute();
    second = time.second();
}

SimRecordDb::SimRecordDb(const QString &path)
    : m_path(path)
    , m_connection(nextConnectionName())
{
}

SimRecordDb::~SimRecordDb()
{
    close();
}

bool SimRecordDb::open()
{
    if (isOpen())
        return true;
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    {
        // The handle lives only in this block, so it is gone before removeDatabase. On failure the
        // connection is removed, so isOpen() stays false and the next open() adds it afresh.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
        db.setDatabaseName(m_path);
        if (!db.open()) {
            m_error = db.lastError().text();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(m_connection);
            return false;
        }
    }
    return exec(QLatin1String(kCreate));
}

void SimRecordDb::close()
{
    // The rollback needs the connection, so the lock is dropped before the connection is removed.
    releaseWriteLock();
    if (!QSqlDatabase::contains(m_connection))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}

bool SimRecordDb::isOpen() const
{
    return QSqlDatabase::contains(m_connection)
           && QSqlDatabase::database(m_connection, false).isOpen();
}

bool SimRecordDb::holdWriteLock()
{
    if (m_locked)
        return true;
    // Opens on demand. m_locked becomes true only when BEGIN EXCLUSIVE succeeds, so a failed
    // attempt can be tried again.
    if (!open())
        return false;
    // A rollback journal (the controller's): an exclusive lock keeps readers out too.
    m_locked = exec(QStringLiteral("BEGIN EXCLUSIVE"));
    return m_locked;
}

void SimRecordDb::releaseWriteLock()
{
    if (!m_locked)
        return;
    // Nothing was written inside the transaction, so the rollback only ends it. Its result is
    // ignored, and m_locked is cleared either way.
    exec(QStringLiteral("ROLLBACK"));
    m_locked = false;
}

bool SimRecordDb::exec(const QString &sql)
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    if (query.exec(sql))
        return true;
    m_error = query.lastError().text();
    return false;
}

QByteArray SimRecordDb::timeBlob(const SimRecordRow &row)
{
    // For example, 2024-03-01 08:05:09 fills offsets 0 to 23 with 9, 5, 8, 1, 3 and 2024, the year
    // as the bytes e8 07 00 00; offsets 24 to 43 stay zero.
    const qint32 words[11] = {row.second, row.minute, row.hour, row.day, row.month, row.year,
                              0, 0, 0, 0, 0};
    QByteArray blob(int(sizeof(words)), '\0');
    for (int i = 0; i < 11; ++i)
        qToLittleEndian<qint32>(words[i], blob.data() + 4 * i);
    return blob;
}

bool SimRecordDb::insert(const QList<SimRecordRow> &rows)
{
    if (!isOpen() && !open())
        return false;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    qint64 next = 0;
    {
        QSqlQuery max(db);
        // On an empty table MAX gives NULL, which is read as 0, so numbering starts at 1. If the
        // query fails, numbering starts at 0.
        if (max.exec(QStringLiteral("SELECT MAX(recIndex) FROM RecordTable")) && max.next())
            next = max.value(0).toLongLong() + 1;
    }
    if (!db.transaction()) {
        m_error = db.lastError().text();
        return false;
    }
    QSqlQuery query(db);
    query.prepare(QLatin1String(kInsert));
    for (const SimRecordRow &r : rows) {
        // Rows without an index take next, and next always moves past the largest index used. With
        // a highest index of 7, rows of index -1, 10 and -1 get 8, 10 and 11.
        const qint64 index = r.index >= 0 ? r.index : next;
        next = qMax(next, index + 1);
        // A null date text is built from the fields with zero padding, so 2024, 3, 1 gives
        // 2024-03-01. Out-of-range fields pass through, as in 2024-13-01. A non-null text, even an
        // empty one, is stored as given.
        const QByteArray date = r.dateStr.isNull()
            ? QStringLiteral("%1-%2-%3")
                  .arg(r.year, 4, 10, QLatin1Char('0'))
                  .arg(r.month, 2, 10, QLatin1Char('0'))
                  .arg(r.day, 2, 10, QLatin1Char('0'))
                  .toLatin1()
            : r.dateStr;
        query.addBindValue(index);
        query.addBindValue(timeBlob(r));
        query.addBindValue(textValue(r.fileName));
        query.addBindValue(r.col3);
        query.addBindValue(textValue(r.picPath));
        query.addBindValue(r.col5);
        query.addBindValue(r.utc);
        query.addBindValue(r.duration);
        query.addBindValue(r.eventType);
        query.addBindValue(r.dev);
        query.addBindValue(textValue(date));
        query.addBindValue(r.fileSize);
        if (!query.exec()) {
            m_error = query.lastError().text();
            // Rolling back on the first failed row keeps the whole batch out of the table.
            db.rollback();
            return false;
        }
    }
    if (!db.commit()) {
        m_error = db.lastError().text();
        return false;
    }
    return true;
}

int SimRecordDb::deleteDay(int dev, const QDate &day)
{
    if (!isOpen() && !open())
        return -1;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(QStringLiteral("DELETE FROM RecordTable WHERE feDevChan = ? AND date_str = ?"));
    query.addBindValue(dev);
    // The date is compared as text, so rows whose date_str is not exactly this day's yyyy-MM-dd
    // are never deleted.
    query.addBindValue(day.toString(QStringLiteral("yyyy-MM-dd")));
    if (!query.exec()) {
        m_error = query.lastError().text();
        return -1;
    }
    return query.numRowsAffected();
}

int SimRecordDb::count()
{
    if (!isOpen() && !open())
        return -1;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM RecordTable")) || !query.next()) {
        m_error = query.lastError().text();
        return -1;
    }
    return query.value(0).toInt();
}

bool SimRecordDb::row(qint64 index, SimRecordRow *out)
{
    if (!isOpen() && !open())
        return false;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(QStringLiteral(
        "SELECT recIndex, recTime, recFileName, recTime_utc, recDuration, eventType, feDevChan, "
        "recFileSize FROM RecordTable WHERE recIndex = ? LIMIT 1"));
    query.addBindValue(index);
    if (!query.exec() || !query.next())
        return false;
    SimRecordRow r;
    r.index = query.value(0).toLongLong();
    const QByteArray blob = query.value(1).toByteArray();
    // A blob shorter than the six time words leaves the time fields at their 1970-01-01 00:00:00
    // defaults.
    if (blob.size() >= 24) {
        const char *p = blob.constData();
        r.second = qFromLittleEndian<qint32>(p);
        r.minute = qFromLittleEndian<qint32>(p + 4);
        r.hour = qFromLittleEndian<qint32>(p + 8);
        r.day = qFromLittleEndian<qint32>(p + 12);
        r.month = qFromLittleEndian<qint32>(p + 16);
        r.year = qFromLittleEndian<qint32>(p + 20);
    }
    r.fileName = query.value(2).toString().toUtf8();
    r.utc = query.value(3).toLongLong();
    r.duration = query.value(4).toLongLong();
    r.eventType = query.value(5).toInt();
    r.dev = query.value(6).toInt();
    r.fileSize = query.value(7).toLongLong();
    *out = r;
    return true;
}
