/*
 * Runs one command per call against the facade it was given or the process-wide one, and reports
 * each handled command back through finishDealCmd.
 */
#include "sys/SysDataWorker.h"

#include "sys/CommHander.h"

SysDataWorker::SysDataWorker(CommHander *hander)
    : QObject(nullptr)
    , m_hander(hander)
{
}

void SysDataWorker::dealMsgCmdData(int cmd)
{
    CommHander *hander = m_hander ? m_hander : CommHander::getInstance();
    switch (cmd) {
    case kLoadSysInfo:
        hander->loadSysInfo();
        break;
    case kRunTimeReq:
        hander->getRunTimeReq();
        break;
    case kSdInfoReq:
        hander->getSdInfoReq();
        break;
    case kLoadAllDevInfo:
        hander->loadAllDevInfo();
        break;
    case kLoadDevInfoFirst:
    // Commands 99 to 102 map to device numbers 0 to 3; for example, 101 loads device 2.
    case kLoadDevInfoFirst + 1:
    case kLoadDevInfoFirst + 2:
    case kLoadDevInfoFirst + 3:
        hander->loadDevInfo(cmd - kLoadDevInfoFirst);
        break;
    default:
        return;
    }
    emit finishDealCmd(cmd);
}
