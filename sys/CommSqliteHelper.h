#ifndef COMMSQLITEHELPER_H
#define COMMSQLITEHELPER_H

#include "sys/RecordEvent.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QSqlDatabase>
#include <QString>

class QSqlQuery;

// Read-only reader of the controller's record database on the SD card. The data workers
// call it from their own threads; one mutex serialises the queries. The database is opened
// read-only for each query and closed again, and every connection is used only by the
// thread that opened it.
//
// The database is a card file (sys/CardFile): it and the files SQLite opens beside it are used
// only when reached without a link and regular (or, beside it, missing); anything else is
// logged and gives no records. SQLite opens them by their paths and would wait on a FIFO with
// the mutex held, which would leave every data worker waiting.
class CommSqliteHelper : public QObject
{
    Q_OBJECT
public:
    static CommSqliteHelper *getInstance();

    // Runs query `mode` for device devNo; parameters a mode does not use are ignored.
    QList<RECORD_EVENT> selectRecordTable(const QString &prefix, int mode, int devNo,
                                          int startUtc, int endUtc, int eventType,
                                          const QString &date);
    bool openDatabase(const QString &path, const QString &name);
    void closeDatabase();
    // Copies the database beside itself and removes the copy again (a read check of the card).
    // A database that is not a usable card file is not copied.
    int copyRecordDb();

    QString path() const { return m_path; }

private:
    explicit CommSqliteHelper(QObject *parent = nullptr);
    static QString threadTag();
    void logMissing() const;
    // The database and the files beside it pass the card's checks (refusals are logged).
    bool usableOnCard() const;
    static void prepare(QSqlQuery &query, int mode, int devNo, int startUtc, int endUtc,
                        int eventType, const QString &date);
    static RECORD_EVENT fullRecord(const QSqlQuery &query);
    static bool yearsAgree(const RECORD_EVENT &record);

    QString m_path;
    QSqlDatabase m_db;
    QMutex m_mutex;

    static CommSqliteHelper *_instance;
};

#endif // COMMSQLITEHELPER_H
