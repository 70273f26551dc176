/*
 * Receives controller frames on a System V message queue in a thread of its own and turns each
 * frame that MsgFrame::parse accepts into a record on a shared list, with one sigFinishRecvData
 * per record. The consumer takes records with takeFirst() from any thread. The loop blocks in the
 * receive; requestStop() sets the flag first and then posts the wake-up message, so the woken loop
 * sees the flag on its next check. On its way out run() clears the flag, so the thread can be
 * started again; a wake-up that came while it was not running is drained at the next start.
 */
#include "ctrl/RecvMsgThread.h"

#include "ctrl/MsgFrame.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <sys/ipc.h>
#include <sys/msg.h>

RecvMsgThread::RecvMsgThread(quint8 projId, const QString &keyFile, QObject *parent)
    : QThread(parent)
    , m_queue(keyFile, projId)
{
    setObjectName(QStringLiteral("RecvMsgThread"));
    m_queue.open();
}

RecvMsgThread::~RecvMsgThread() = default;

bool RecvMsgThread::takeFirst(STR_MSG_DATA &rec)
{
    return m_list.takeFirst(rec);
}

void RecvMsgThread::clearList()
{
    m_list.clear();
}

int RecvMsgThread::listSize() const
{
    return m_list.size();
}

// Checks the flag before each step of at most kPollMs, so 50 ms sleeps in five steps of 10 and 15
// ms sleeps 10 then 5; a stop cuts the wait short by up to one step.
void RecvMsgThread::sleepUnlessStopped(int ms)
{
    for (int slept = 0; slept < ms && !m_stop.load(); slept += kPollMs)
        QThread::usleep(static_cast<unsigned long>(qMin(kPollMs, ms - slept)) * 1000);
}

void RecvMsgThread::requestStop()
{
    m_stop.store(true);
    m_queue.sendEmpty(kWakeType);
}

void RecvMsgThread::discardWakeUps()
{
    STR_MSG_BUF buf;
    // Takes only messages of exactly kWakeType without blocking and stops at the first failure,
    // such as an empty queue; controller messages stay in the queue.
    while (m_queue.isOpen() && m_queue.receive(buf, kWakeType, IPC_NOWAIT) >= 0) {
    }
}

void RecvMsgThread::run()
{
    int lastErrno = 0;
    STR_MSG_BUF buf;
    STR_MSG_DATA rec;
    // A stop requested while the thread was not running left its wake-up behind.
    discardWakeUps();
    while (!m_stop.load()) {
        if (!m_queue.isOpen()) {
            // An unopened queue is retried on no schedule here: the loop only sleeps, so receiving
            // starts once the queue is open.
            sleepUnlessStopped(kPassMs);
            continue;
        }
        std::memset(&buf, 0, sizeof(buf));
        // Waits on the queue without polling; requestStop() wakes it with an empty message.
        if (m_waitHook)
            m_waitHook();
        // A negative type asks msgrcv for the first message of the lowest type up to kWakeType, so
        // a wake-up is taken only when no controller frame waits before it.
        const ssize_t n = m_queue.receive(buf, -kWakeType, 0);
        // A wake-up or any other type carries no frame; the loop goes back to its stop check.
        if (n >= 0 && buf.mtype != MSG_TYPE)
            continue;
        if (n < 0) {
            const int err = errno;
            if (err == ENOMSG || err == EAGAIN || err == EINTR) {
                sleepUnlessStopped(kPollMs);
                continue;
            }
            // A lasting failure (a removed queue) is reported once, not on every pass.
            if (err != lastErrno) {
                std::printf("%s: msg[%d] recv err! errno[%d](%s)\n", __FILE__, m_queue.qid, err,
                            std::strerror(err));
                std::fflush(stdout);
            }
            lastErrno = err;
            sleepUnlessStopped(kPassMs);
            continue;
        }
        // A good receive resets the remembered error, so the same failure coming back later is
        // printed again.
        lastErrno = 0;
        if (MsgFrame::parse(buf, n, rec)) {
            m_list.append(rec);
            emit sigFinishRecvData(rec.cmd);
        }
        sleepUnlessStopped(kPassMs);
    }
    m_stop.store(false);
}
