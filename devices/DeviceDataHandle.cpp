/*
 * Sends device commands to a DeviceDataWorker and relays each result, bracketed by beginAnswer and
 * endAnswer.
 */
#include "devices/DeviceDataHandle.h"

#include "devices/DeviceDataWorker.h"
#include "devices/DeviceMetaTypes.h"

DeviceDataHandle::DeviceDataHandle(QObject *parent)
    : DataThreadHandle(QStringLiteral("DeviceDataThread"), QStringLiteral("device data thread"),
                       kStopWaitMs, parent)
{
    registerDeviceMetaTypes();
    auto *worker = new DeviceDataWorker;
    // Noted first (a direct call), whoever sends the command.
    connect(this, &DeviceDataHandle::operate, this, [this] { noteQuery(-1, QDate()); });
    connect(this, &DeviceDataHandle::operate, worker, &DeviceDataWorker::dealMsgCmdData);
    connect(worker, &DeviceDataWorker::finishDealCmd, this, &DeviceDataHandle::handleResults);
    startWorker(worker);
}

DataQuery DeviceDataHandle::ask(int visit, int cmd, const QList<int> &dev_list)
{
    // The visit is stamped before operate, whose first slot notes the query, so lastQuery returns
    // the one just sent.
    stampVisit(visit);
    emit operate(cmd, dev_list);
    return lastQuery();
}

void DeviceDataHandle::handleResults(int cmd, QStringList strList)
{
    // Receivers of finishGetResult run inside this bracket.
    beginAnswer();
    emit finishGetResult(cmd, strList);
    endAnswer();
}
