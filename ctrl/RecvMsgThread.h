#ifndef RECVMSGTHREAD_H
#define RECVMSGTHREAD_H

#include "ctrl/MsgQueue.h"
#include "ctrl/MsgRecordList.h"

#include <QThread>

#include <atomic>
#include <functional>

// Takes the controller's messages off its queue, checks each frame and appends the accepted
// ones to its list, one sigFinishRecvData per record. It waits on the queue (no polling);
// requestStop() wakes it with an empty message of its own type, so a stop is seen at once.
class RecvMsgThread : public QThread
{
    Q_OBJECT
public:
    static constexpr int kPassMs = 50;
    static constexpr int kPollMs = 10;
    // Type of the empty message that wakes the receiver for a stop. Only this thread ever reads
    // it: the receive takes the lowest type up to this one, so controller messages (type 1)
    // always come first.
    static constexpr long kWakeType = 2;

    explicit RecvMsgThread(quint8 projId = 15, const QString &keyFile = QStringLiteral("/tmp/ui_cmd"),
                           QObject *parent = nullptr);
    ~RecvMsgThread() override;

    // Takes the oldest record; false (and nothing changed) when the list is empty.
    bool takeFirst(STR_MSG_DATA &rec);
    void clearList();
    int listSize() const;

    // Sets the stop flag and wakes the thread out of its wait on the queue.
    void requestStop();
    void clearStop() { m_stop.store(false); }
    bool stopRequested() const { return m_stop.load(); }

    MsgQueue &queue() { return m_queue; }

    // Runs in the thread right before each wait on the queue, so a test can tell that the
    // receiver is waiting. Set it while the thread is not running. None by default.
    void setWaitHook(std::function<void()> hook) { m_waitHook = std::move(hook); }

signals:
    void sigFinishRecvData(uint cmd);

protected:
    void run() override;

private:
    // Sleeps up to `ms` in short steps, returning early on a stop request.
    void sleepUnlessStopped(int ms);
    void discardWakeUps();

    MsgQueue m_queue;
    MsgRecordList m_list;
    std::atomic<bool> m_stop{false};
    std::function<void()> m_waitHook;
};

#endif // RECVMSGTHREAD_H
