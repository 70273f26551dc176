#include "ctrl/SendMsgThread.h"

#include "ctrl/MsgFrame.h"

#include <QDebug>

SendMsgThread::SendMsgThread(quint8 projId, const QString &keyFile, QObject *parent)
    : QThread(parent)
    , m_queue(keyFile, projId)
{
    setObjectName(QStringLiteral("SendMsgThread"));
    m_queue.open();
}

SendMsgThread::~SendMsgThread() = default;

void SendMsgThread::append(const STR_MSG_DATA &rec)
{
    m_list.append(rec);
}

bool SendMsgThread::takeFirst(STR_MSG_DATA &rec)
{
    return m_list.takeFirst(rec);
}

void SendMsgThread::clearList()
{
    m_list.clear();
}

int SendMsgThread::listSize() const
{
    return m_list.size();
}

void SendMsgThread::run()
{
    m_queue.clear(0);
    STR_MSG_DATA rec;
    while (!m_stop.load()) {
        if (takeFirst(rec))
            sendOne(rec);
        pause();
    }
    m_stop.store(false);
}

int SendMsgThread::assembleFrame(const STR_MSG_DATA &rec, STR_MSG_BUF &buf)
{
    const int txLen = MsgFrame::assemble(rec, buf);
    if (txLen <= 0)
        qDebug("Invalid cmd_send_assemble tx_len:%d", txLen);
    return txLen;
}

void SendMsgThread::sendOne(const STR_MSG_DATA &rec)
{
    STR_MSG_BUF buf;
    if (assembleFrame(rec, buf) <= 0)
        return;
    const int ret = m_queue.send(buf);
    if (ret == 0)
        return;
    qDebug() << "tx_ret:" << ret;
    // The controller is not reading: what waits in the queue is stale by now.
    m_queue.clear(0);
}

void SendMsgThread::pause()
{
    QThread::usleep(kPassMs * 1000);
}
