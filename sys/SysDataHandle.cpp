/*
 * Builds the system data thread's worker, wires operate into it and its finishDealCmd back through
 * handleResults as finishGetResult, and keeps the first handle constructed as the process-wide
 * one.
 */
#include "sys/SysDataHandle.h"

#include "sys/SysDataWorker.h"

SysDataHandle *SysDataHandle::_instance = nullptr;

SysDataHandle::SysDataHandle(CommHander *hander, unsigned long stopWaitMs)
    : DataThreadHandle(QStringLiteral("SysDataThread"), QStringLiteral("system data thread"),
                       stopWaitMs)
{
    auto *worker = new SysDataWorker(hander);
    connect(this, &SysDataHandle::operate, worker, &SysDataWorker::dealMsgCmdData);
    connect(worker, &SysDataWorker::finishDealCmd, this, &SysDataHandle::handleResults);
    startWorker(worker);
    if (!_instance)
        _instance = this;
}

SysDataHandle::~SysDataHandle()
{
    // Only the registered handle clears _instance, so destroying any other handle leaves the first
    // one in place.
    if (_instance == this)
        _instance = nullptr;
}

SysDataHandle *SysDataHandle::getInstance()
{
    // The result of new is not kept here: the constructor registers itself in _instance, which is
    // what gets returned.
    if (!_instance)
        new SysDataHandle();
    return _instance;
}

void SysDataHandle::handleResults(int cmd)
{
    emit finishGetResult(cmd);
}
