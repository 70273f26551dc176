/*
 * Feeds records from a shared list to the controller's message queue, one attempt per 50 ms pass,
 * in list order. Other threads append() records; the running thread moves the oldest one into
 * m_held and raises m_holding, and that flag keeps the same frame at the head until sendHeld()
 * sends or drops it. m_fullSince is the only memory of a full queue: started at the first refusal,
 * cleared by the next success. A stop ends the pass loop and clears the hold and the flag, so a
 * later start begins with the list as it is.
 */
#include "ctrl/SendMsgThread.h"

#include "ctrl/LogTag.h"
#include "ctrl/MsgFrame.h"

#include <QDebug>

#include <cerrno>
#include <cstring>

SendMsgThread::SendMsgThread(quint8 projId, const QString &keyFile, QObject *parent)
    : QThread(parent)
    , m_queue(keyFile, projId)
{
    setObjectName(QStringLiteral("SendMsgThread"));
    std::memset(&m_held, 0, sizeof(m_held));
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
    // Runs before any send, so frames a previous run left unread are not taken for new ones.
    m_queue.clear(0);
    m_fullSince.invalidate();
    while (!m_stop.load()) {
        // While a frame is held no new record is taken, which keeps the list in order behind it.
        if (m_holding.load() || takeFirst(m_held)) {
            m_holding.store(true);
            sendHeld();
        }
        pause();
    }
    // A stop discards what was still to be sent, the held frame with the list.
    release();
    m_stop.store(false);
}

int SendMsgThread::assembleFrame(const STR_MSG_DATA &rec, STR_MSG_BUF &buf)
{
    const int txLen = MsgFrame::assemble(rec, buf);
    if (txLen <= 0)
        qDebug("Invalid cmd_send_assemble tx_len:%d", txLen);
    return txLen;
}

void SendMsgThread::sendHeld()
{
    STR_MSG_BUF buf;
    // A record too large for a frame can never be sent, so it is dropped at once instead of
    // blocking the list.
    if (assembleFrame(m_held, buf) <= 0) {
        release();
        return;
    }
    const int err = m_queue.trySend(buf);
    // Success ends a full spell: the wait is logged once and the timer cleared, so a later refusal
    // starts a new bound.
    if (err == 0) {
        if (m_fullSince.isValid()) {
            UI_LOG("SendMsg") << "queue takes frames again after" << m_fullSince.elapsed() << "ms";
            m_fullSince.invalidate();
        }
        release();
        return;
    }
    if (err == EAGAIN || err == EINTR) {
        // Full: the controller has not read yet. The frame and the records behind it wait.
        if (!m_fullSince.isValid()) {
            m_queue.logSendError(err);
            qDebug() << "tx_ret:" << -1;
            UI_LOG("SendMsg") << "queue full:" << commandName(m_held.cmd) << "and" << listSize()
                              << "more wait to be sent";
            m_fullSince.start();
            return;
        }
        // With the default 5000 ms and 50 ms passes, roughly a hundred passes retry before the
        // first drop; after that each refused pass drops one head frame, and the timer keeps
        // running.
        if (m_fullSince.elapsed() < m_fullQueueMs)
            return;
        UI_LOG("SendMsg") << commandName(m_held.cmd) << "dropped: the queue has been full for"
                          << m_fullSince.elapsed() << "ms";
        release();
        return;
    }
    // EBADF skips the queue's own send-error log but is still reported below as a drop.
    if (err != EBADF)
        m_queue.logSendError(err);
    qDebug() << "tx_ret:" << -1;
    UI_LOG("SendMsg") << commandName(m_held.cmd)
                      << QStringLiteral("dropped: not sent (%1)").arg(QString::fromLocal8Bit(std::strerror(err)));
    release();
}

void SendMsgThread::release()
{
    // Only the flag is cleared; m_held keeps its bytes until takeFirst() overwrites it.
    m_holding.store(false);
}

QString SendMsgThread::commandName(quint32 cmd) const
{
    if (m_namer)
        return m_namer(cmd);
    // Without a namer the id prints as eight lower-case hex digits, e.g. 26 as "0x0000001a".
    return QStringLiteral("0x%1").arg(cmd, 8, 16, QLatin1Char('0'));
}

void SendMsgThread::pause()
{
    // The pause is not cut short by requestStop(), so a stop is seen within one pass.
    QThread::usleep(kPassMs * 1000);
}
