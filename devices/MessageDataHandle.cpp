#include "devices/MessageDataHandle.h"

#include "devices/DeviceMetaTypes.h"
#include "devices/MessageDataWorker.h"

MessageDataHandle::MessageDataHandle(QObject *parent)
    : DataThreadHandle(QStringLiteral("MessageDataThread"), QStringLiteral("message data thread"),
                       kStopWaitMs, parent)
{
    registerDeviceMetaTypes();
    auto *worker = new MessageDataWorker;
    connect(this, &MessageDataHandle::operate, worker, &MessageDataWorker::dealMsgCmdData);
    connect(worker, &MessageDataWorker::finishSelectDateList, this,
            &MessageDataHandle::handleDateListResults);
    connect(worker, &MessageDataWorker::finishSelectDateRecord, this,
            &MessageDataHandle::finishGetCurrDateRecord);
    startWorker(worker);
}

void MessageDataHandle::handleDateListResults(QList<QDate> datelist)
{
    emit finishGetDateList(datelist);
}
