#include "sys/SysDataHandle.h"

#include "ctrl/LogTag.h"
#include "sys/SysDataWorker.h"

#include <QThread>

SysDataHandle *SysDataHandle::_instance = nullptr;

SysDataHandle::SysDataHandle(CommHander *hander, unsigned long stopWaitMs)
    : QObject(nullptr)
    , m_thread(new QThread)
    , m_stopWaitMs(stopWaitMs)
{
    m_thread->setObjectName(QStringLiteral("SysDataThread"));
    auto *worker = new SysDataWorker(hander);
    worker->moveToThread(m_thread);
    connect(m_thread, &QThread::finished, worker, &QObject::deleteLater);
    connect(this, &SysDataHandle::operate, worker, &SysDataWorker::dealMsgCmdData);
    connect(worker, &SysDataWorker::finishDealCmd, this, &SysDataHandle::handleResults);
    m_thread->start(QThread::InheritPriority);
    if (!_instance)
        _instance = this;
}

SysDataHandle::~SysDataHandle()
{
    if (_instance == this)
        _instance = nullptr;
    m_thread->quit();
    if (!m_thread->wait(m_stopWaitMs)) {
        UI_LOG("SysData") << "system data thread did not end within" << m_stopWaitMs
                          << "ms, left running";
        return;
    }
    delete m_thread;
}

SysDataHandle *SysDataHandle::getInstance()
{
    if (!_instance)
        new SysDataHandle();
    return _instance;
}

void SysDataHandle::handleResults(int cmd)
{
    emit finishGetResult(cmd);
}
