#ifndef MESSAGEDATAWORKER_H
#define MESSAGEDATAWORKER_H

#include "sys/RecordEvent.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QString>

// Answers the record pages' two questions of the record database in the message data thread:
// which days of a device hold records of a kind, and which records one day holds. It keeps no
// state between commands; a missing or unreadable database gives empty lists.
//
// Commands: 0 the message centre's days (all kinds), 1 its records of a day and kind, 2 the
// unlock records' days, 3 their records of a day; any other value as 0. Commands 0 and 1 query
// under the connection name "message", 2 and 3 under "lock".
class MessageDataWorker : public QObject
{
    Q_OBJECT
public:
    // The page's kind filter; any other value queries event type 12, which no record has.
    enum SelectType { All = 0, Call = 1, Pir = 2, Monitor = 3, LowBattery = 4, Unlock = 99 };

    explicit MessageDataWorker(QObject *parent = nullptr);

    // The event type a select type queries: 1 -> 0, 2 -> 1, 3 -> 6, 4 -> 5, 99 -> 3, else 12.
    static int eventTypeOf(int selectType);

    QList<QDate> GetDateList(int dev_no, int select_type, const QString &name);
    int GetMsgList(int dev_no, int select_type, const QDate &date, const QString &name);

public slots:
    void dealMsgCmdData(int cmd, int dev_no, int select_type, const QDate &date);

signals:
    void finishSelectDateList(QList<QDate> datelist);
    void finishSelectDateRecord(QList<RECORD_EVENT> info_list);
};

#endif // MESSAGEDATAWORKER_H
