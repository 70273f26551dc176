#ifndef MESSAGEDATAHANDLE_H
#define MESSAGEDATAHANDLE_H

#include "sys/DataThreadHandle.h"
#include "sys/RecordEvent.h"

#include <QDate>
#include <QList>

// The GUI-thread end of a message data thread (MessageDataWorker): the message centre and the
// unlock records each build one. Commands go out with operate(cmd, device, select type, day);
// the days and the records come back, in the order the commands were sent, as
// finishGetDateList and finishGetCurrDateRecord in the GUI thread.
class MessageDataHandle : public DataThreadHandle
{
    Q_OBJECT
public:
    explicit MessageDataHandle(QObject *parent = nullptr);

    // Sends operate for the page's `visit`; returns the query, to be awaited.
    DataQuery ask(int visit, int cmd, int dev_no, int select_type, const QDate &date);

signals:
    void operate(int cmd, int dev_no, int select_type, const QDate &date);
    void finishGetDateList(QList<QDate> datelist);
    void finishGetCurrDateRecord(QList<RECORD_EVENT> info_list);

public slots:
    void handleDateListResults(QList<QDate> datelist);
    void handleRecordResults(QList<RECORD_EVENT> info_list);
};

#endif // MESSAGEDATAHANDLE_H
