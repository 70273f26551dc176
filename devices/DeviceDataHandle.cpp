#include "devices/DeviceDataHandle.h"

#include "devices/DeviceDataWorker.h"
#include "devices/DeviceMetaTypes.h"

DeviceDataHandle::DeviceDataHandle(QObject *parent)
    : DataThreadHandle(QStringLiteral("DeviceDataThread"), QStringLiteral("device data thread"),
                       kStopWaitMs, parent)
{
    registerDeviceMetaTypes();
    auto *worker = new DeviceDataWorker;
    connect(this, &DeviceDataHandle::operate, worker, &DeviceDataWorker::dealMsgCmdData);
    connect(worker, &DeviceDataWorker::finishDealCmd, this, &DeviceDataHandle::handleResults);
    startWorker(worker);
}

void DeviceDataHandle::handleResults(int cmd, QStringList strList)
{
    emit finishGetResult(cmd, strList);
}
