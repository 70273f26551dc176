#ifndef SIMRECORDDB_H
#define SIMRECORDDB_H

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QTime>

// One row of the controller's record table as the stand-in writes it. Start from event() and
// change fields to write damaged rows (a bad date text, time fields out of range, texts that
// fill their 64-byte fields).
struct SimRecordRow
{
    qint64 index = -1;      // recIndex; -1: one more than the highest in the table
    int dev = 0;            // feDevChan
    int eventType = 0;      // 0 call, 1 motion, 2 left message, 3 unlock, 5 low battery, 6 monitor
    // recTime, the wall-clock time of the event as stored: year, month 1-12, day, hour, minute,
    // second (used as given, also out of range).
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    QByteArray dateStr;     // date_str; null: "yyyy-MM-dd" of the fields above
    qint64 utc = 0;         // recTime_utc, true UTC seconds
    qint64 duration = 0;    // recDuration: seconds; unlock records: 1 when the lock opened
    qint64 fileSize = 0;    // recFileSize: above 0 for a playable recording
    QByteArray fileName;    // recFileName: the video file; unlock records: the unlock source
    QByteArray picPath;     // picPath: the event's picture
    qint64 col3 = 0;
    qint64 col5 = 0;

    // An event of device `dev` at wall-clock time `wall` (its fields are stored as they read,
    // whatever its time spec) on a device whose clock runs `zoneSecs` ahead of UTC.
    static SimRecordRow event(int dev, int eventType, const QDateTime &wall, int zoneSecs = 0);
    void setWallTime(const QDate &date, const QTime &time);
};

// Writes the record database "record.db" the way the controller lays it out: the table
// RecordTable with its columns in the order the interface reads them by position
//   0 recIndex, 1 recTime (eleven little-endian int32 of a broken-down time), 2 recFileName,
//   3 recCol3, 4 picPath, 5 recCol5, 6 recTime_utc, 7 recDuration, 8 eventType, 9 feDevChan,
//   10 date_str, then 11 recFileSize (named by the queries, not read by position).
// Used by the stand-in controller (demo data, deleting a day on request), by tests and by
// benchmarks. Every value is bound, never pasted into the SQL text.
//
//     SimRecordDb db(path);
//     if (!db.open()) qWarning() << db.error();
//     db.insert({SimRecordRow::event(0, 1, QDateTime(QDate(2024, 3, 1), QTime(8, 0)), 8 * 3600)});
//     db.deleteDay(0, QDate(2024, 3, 1));
class SimRecordDb
{
public:
    explicit SimRecordDb(const QString &path);
    ~SimRecordDb();
    SimRecordDb(const SimRecordDb &) = delete;
    SimRecordDb &operator=(const SimRecordDb &) = delete;

    // Opens the file, creating it (and its folder) and the table when missing.
    bool open();
    void close();
    bool isOpen() const;
    QString error() const { return m_error; }

    // Inserts the rows in one transaction; false (nothing written) on failure.
    bool insert(const QList<SimRecordRow> &rows);
    // Deletes device `dev`'s rows whose date_str is `day`; the number deleted, -1 on failure.
    int deleteDay(int dev, const QDate &day);
    // The number of rows, -1 on failure.
    int count();
    // A row by recIndex; false when there is none. Only the fields the stand-in plays back
    // from are filled: index, dev, eventType, the time fields, utc, duration, fileSize,
    // fileName.
    bool row(qint64 index, SimRecordRow *out);

    // Takes the database's write lock and keeps it: an exclusive transaction that writes
    // nothing, as a controller writing to a busy card holds it. Readers of every other
    // connection, in this process or another, wait for it (and give up after their busy
    // time-out). False, with error(), when it cannot be taken.
    bool holdWriteLock();
    // Lets the write lock go; nothing was written.
    void releaseWriteLock();
    bool holdsWriteLock() const { return m_locked; }

    // The recTime column of a row: eleven little-endian int32, the last five zero.
    static QByteArray timeBlob(const SimRecordRow &row);

private:
    bool exec(const QString &sql);

    QString m_path;
    QString m_connection;
    QString m_error;
    bool m_locked = false;
};

#endif // SIMRECORDDB_H
