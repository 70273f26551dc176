#include "sys/CommSqliteHelper.h"

#include "ctrl/SysRoot.h"
#include "sys/CardFile.h"

#include <QAtomicInt>
#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QMutexLocker>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <cstring>

CommSqliteHelper *CommSqliteHelper::_instance = nullptr;

namespace {
const char kRecordDb[] = "/mnt/extsd/rec/record.db";
const char kRecordTmpDb[] = "/mnt/extsd/rec/record_tmp.db";
// SQLite opens these beside the database by their names: the journal of a write that was cut
// short (opened to read its first bytes whenever it is there) and the files of a WAL database.
const char *const kRecordDbCompanions[] = {"-journal", "-wal", "-shm"};

// Copies at most `width` bytes of a column into a zeroed field.
void fillBytes(void *field, int width, const QVariant &value)
{
    const QByteArray bytes = value.toByteArray();
    std::memcpy(field, bytes.constData(), std::size_t(qMin(bytes.size(), width)));
}

uint32_t unsignedColumn(const QVariant &value)
{
    return uint32_t(value.toLongLong());
}

// Copies the rest of `from` to `to`; false on a read or write error.
bool copyAll(QFile &from, QFile &to)
{
    QByteArray chunk(64 * 1024, Qt::Uninitialized);
    for (;;) {
        const qint64 n = from.read(chunk.data(), chunk.size());
        if (n <= 0)
            return n == 0;
        if (to.write(chunk.constData(), n) != n)
            return false;
    }
}
} // namespace

CommSqliteHelper *CommSqliteHelper::getInstance()
{
    static QBasicMutex creation;
    QMutexLocker locker(&creation);
    if (!_instance)
        _instance = new CommSqliteHelper;
    return _instance;
}

CommSqliteHelper::CommSqliteHelper(QObject *parent)
    : QObject(parent)
    , m_path(QStringLiteral("%1").arg(SysRoot::path(kRecordDb)))
{
}

QString CommSqliteHelper::threadTag()
{
    // A number of its own for each thread, so that no thread ever reuses a connection that
    // another thread opened (thread addresses may be reused, these numbers are not).
    static QAtomicInt next;
    thread_local const int tag = next.fetchAndAddRelaxed(1) + 1;
    return QString::number(tag);
}

void CommSqliteHelper::logMissing() const
{
    qDebug() << "m_path[" << m_path << "]" << " is not exist";
}

bool CommSqliteHelper::usableOnCard() const
{
    const QString db = QLatin1String(kRecordDb);
    const CardFile::Status status = CardFile::check(db);
    if (status == CardFile::Missing)
        logMissing();
    if (status != CardFile::Read)
        return false;
    for (const char *suffix : kRecordDbCompanions) {
        if (CardFile::check(db + QLatin1String(suffix)) == CardFile::Refused)
            return false;
    }
    return true;
}

bool CommSqliteHelper::openDatabase(const QString &path, const QString &name)
{
    if (QSqlDatabase::contains(name))
        m_db = QSqlDatabase::database(name, false);
    else
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    m_db.setDatabaseName(path);
    // The card may be pulled at any time: never create or change the file.
    m_db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!m_db.open()) {
        qDebug() << "Open database failed!";
        return false;
    }
    return true;
}

void CommSqliteHelper::closeDatabase()
{
    if (m_db.isOpen())
        m_db.close();
}

void CommSqliteHelper::prepare(QSqlQuery &query, int mode, int devNo, int startUtc, int endUtc,
                               int eventType, const QString &date)
{
    const QString dev = QString::number(devNo);
    const QString start = QString::number(startUtc);
    const QString end = QString::number(endUtc);
    const QString type = QString::number(eventType);
    QString sql;
    QStringList values;
    switch (mode) {
    case 1:
        sql = QStringLiteral("SELECT * FROM RecordTable where feDevChan = ? AND recTime_utc >= ? "
                             "AND recTime_utc <= ?");
        values = QStringList{dev, start, end};
        break;
    case 2:
        sql = QStringLiteral("SELECT DISTINCT date_str FROM RecordTable where feDevChan = ?");
        values = QStringList{dev};
        break;
    case 3:
        sql = QStringLiteral("SELECT * FROM RecordTable where feDevChan = ? AND recTime_utc >= ? "
                             "AND recTime_utc <= ? AND eventType = ?");
        values = QStringList{dev, start, end, type};
        break;
    case 4:
        sql = QStringLiteral("SELECT * FROM RecordTable where recIndex = (SELECT MAX(recIndex) "
                             "FROM RecordTable where feDevChan = ? AND recFileSize > 0) AND "
                             "feDevChan = ? AND recFileSize > 0 LIMIT 1");
        values = QStringList{dev, dev};
        break;
    case 5:
        sql = QStringLiteral("SELECT * FROM RecordTable where feDevChan = ? AND recTime_utc >= ? "
                             "AND recTime_utc <= ? AND recFileSize > 0");
        values = QStringList{dev, start, end};
        break;
    case 6:
        sql = QStringLiteral("SELECT * FROM RecordTable where feDevChan = ? AND date_str = ? AND "
                             "eventType = ? ORDER BY recTime_utc desc");
        values = QStringList{dev, date, type};
        break;
    case 7:
        sql = QStringLiteral("SELECT * FROM RecordTable where feDevChan = ? AND date_str = ? AND "
                             "recFileSize > 0");
        values = QStringList{dev, date};
        break;
    case 8:
        sql = QStringLiteral("SELECT * FROM RecordTable where feDevChan = ? AND date_str = ? AND "
                             "eventType != ? AND eventType != ? ORDER BY recTime_utc desc");
        values = QStringList{dev, date, QStringLiteral("3"), QStringLiteral("5")};
        break;
    case 9:
        sql = QStringLiteral("SELECT DISTINCT date_str FROM RecordTable where feDevChan = ? AND "
                             "eventType = ?");
        values = QStringList{dev, type};
        break;
    default:
        sql = QStringLiteral("SELECT * FROM RecordTable where feDevChan = ?");
        values = QStringList{dev};
        break;
    }
    // Every value is bound as text, matching the quoted literals the table was queried with.
    query.prepare(sql);
    for (const QString &v : values)
        query.addBindValue(v.isNull() ? QString(QLatin1String("")) : v);
}

RECORD_EVENT CommSqliteHelper::fullRecord(const QSqlQuery &query)
{
    RECORD_EVENT r;
    std::memset(&r, 0, sizeof(r));
    r.recIndex = unsignedColumn(query.value(0));
    fillBytes(&r.recTime, sizeof(r.recTime), query.value(1));
    fillBytes(r.recFileName, sizeof(r.recFileName), query.value(2));
    r.recCol3 = unsignedColumn(query.value(3));
    fillBytes(r.picPath, sizeof(r.picPath), query.value(4));
    r.recCol5 = unsignedColumn(query.value(5));
    r.recTime_utc = unsignedColumn(query.value(6));
    r.recDuration = unsignedColumn(query.value(7));
    r.eventType = int32_t(query.value(8).toLongLong());
    r.feDevChan = uint8_t(unsignedColumn(query.value(9)));
    fillBytes(r.date_str, sizeof(r.date_str), query.value(10));
    return r;
}

bool CommSqliteHelper::yearsAgree(const RECORD_EVENT &r)
{
    // recTime_utc counts seconds since the epoch; read it as a date without applying any zone.
    const int y = QDateTime::fromSecsSinceEpoch(qint64(r.recTime_utc), Qt::UTC).date().year();
    const int t = r.recTime.tm_year;
    if (t - 1 <= y && y <= t + 1)
        return true;
    qDebug().noquote() << QStringLiteral("************ 发现一条错误记录 utc:") << r.recTime_utc
                       << "- recTime.tm_year:" << t << QStringLiteral(" -- 过滤！ ************");
    return false;
}

QList<RECORD_EVENT> CommSqliteHelper::selectRecordTable(const QString &prefix, int mode,
                                                        int devNo, int startUtc, int endUtc,
                                                        int eventType, const QString &date)
{
    QList<RECORD_EVENT> list;
    if (!CardFile::entryExists(QLatin1String(kRecordDb))) {
        logMissing();
        return list;
    }

    QMutexLocker locker(&m_mutex);
    // Checked right before SQLite opens the files by their paths.
    if (!usableOnCard())
        return list;
    const QString name = QStringLiteral("%1_%2_%3_t%4")
                             .arg(QStringLiteral("selectRecordTable"), prefix)
                             .arg(mode)
                             .arg(threadTag());
    if (!openDatabase(m_path, name))
        return list;
    {
        QSqlQuery query(m_db);
        prepare(query, mode, devNo, startUtc, endUtc, eventType, date);
        // A card held by a writer is waited for up to the driver's busy time-out (5 s), in
        // this worker's thread; then the query fails and its list stays empty.
        if (!query.exec())
            qDebug().noquote() << QStringLiteral("record query %1 (mode %2) failed: %3")
                                      .arg(prefix).arg(mode).arg(query.lastError().text());
        while (query.next()) {
            if (mode == 2 || mode == 9) {
                RECORD_EVENT r;
                std::memset(&r, 0, sizeof(r));
                fillBytes(r.date_str, sizeof(r.date_str), query.value(0));
                list.append(r);
            } else if (mode == 4) {
                RECORD_EVENT r;
                std::memset(&r, 0, sizeof(r));
                fillBytes(r.picPath, sizeof(r.picPath), query.value(4));
                r.recCol5 = uint32_t(int32_t(query.value(5).toLongLong()));
                r.feDevChan = uint8_t(query.value(9).toLongLong());
                list.append(r);
            } else {
                const RECORD_EVENT r = fullRecord(query);
                if (yearsAgree(r))
                    list.append(r);
            }
        }
    }
    closeDatabase();
    return list;
}

int CommSqliteHelper::copyRecordDb()
{
    // Read through the card's checks: a link or a FIFO in the database's place is never opened.
    QFile db;
    if (CardFile::open(QLatin1String(kRecordDb), &db) != CardFile::Read)
        return 0;
    // A file already in the copy's place stays (the copy fails); a copy is never left behind,
    // also one cut short.
    QFile copy(SysRoot::path(kRecordTmpDb));
    if (!copy.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return 0;
    if (!copyAll(db, copy) || !copy.flush())
        qDebug() << "copy of the record database failed:" << db.errorString() << copy.errorString();
    copy.remove();
    return 0;
}
