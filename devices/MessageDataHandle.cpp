/*
 * Connects this GUI-thread handle to a MessageDataWorker passed to startWorker. Each operate first
 * reaches a lambda that notes the device and day as the current query, and then reaches the
 * worker's dealMsgCmdData. The worker's two result signals come back to the two handlers, which
 * re-emit them between beginAnswer and endAnswer.
 */
#include "devices/MessageDataHandle.h"

#include "devices/DeviceMetaTypes.h"
#include "devices/MessageDataWorker.h"

MessageDataHandle::MessageDataHandle(QObject *parent)
    : DataThreadHandle(QStringLiteral("MessageDataThread"), QStringLiteral("message data thread"),
                       kStopWaitMs, parent)
{
    registerDeviceMetaTypes();
    auto *worker = new MessageDataWorker;
    // Noted first (a direct call), whoever sends the command.
    connect(this, &MessageDataHandle::operate, this,
            [this](int, int dev_no, int, const QDate &date) { noteQuery(dev_no, date); });
    connect(this, &MessageDataHandle::operate, worker, &MessageDataWorker::dealMsgCmdData);
    connect(worker, &MessageDataWorker::finishSelectDateList, this,
            &MessageDataHandle::handleDateListResults);
    connect(worker, &MessageDataWorker::finishSelectDateRecord, this,
            &MessageDataHandle::handleRecordResults);
    startWorker(worker);
}

DataQuery MessageDataHandle::ask(int visit, int cmd, int dev_no, int select_type, const QDate &date)
{
    // The visit is stamped before the emit because the noting lambda runs inside the emit, so
    // lastQuery afterwards returns the query just noted for this visit.
    stampVisit(visit);
    emit operate(cmd, dev_no, select_type, date);
    return lastQuery();
}

void MessageDataHandle::handleDateListResults(QList<QDate> datelist)
{
    beginAnswer();
    emit finishGetDateList(datelist);
    endAnswer();
}

void MessageDataHandle::handleRecordResults(QList<RECORD_EVENT> info_list)
{
    beginAnswer();
    emit finishGetCurrDateRecord(info_list);
    endAnswer();
}
