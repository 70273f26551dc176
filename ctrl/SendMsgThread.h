#ifndef SENDMSGTHREAD_H
#define SENDMSGTHREAD_H

#include "ctrl/MsgQueue.h"
#include "ctrl/MsgRecordList.h"

#include <QElapsedTimer>
#include <QString>
#include <QThread>

#include <atomic>
#include <functional>

// Sends the queued records to the controller: one per pass, 50 ms apart. On start it first
// discards whatever an earlier run left unread in its queue.
//
// A frame the queue refuses because it is full (the controller reads slowly or not at all) is
// kept and tried again on the next passes, with every record behind it waiting in order; what
// already waits in the queue is left for the controller. Once the queue has refused frames for
// longer than the full-queue bound, the frame at the head is dropped alone (logged with its
// command) at each refused pass, so a controller that stopped reading cannot make the list grow
// without end. A frame refused for any other reason is dropped alone at once, logged.
class SendMsgThread : public QThread
{
    Q_OBJECT
public:
    static constexpr int kPassMs = 50;
    // How long a full queue may hold frames back before they are dropped.
    static constexpr int kFullQueueMs = 5000;

    explicit SendMsgThread(quint8 projId = 14, const QString &keyFile = QStringLiteral("/tmp/ui_cmd"),
                           QObject *parent = nullptr);
    ~SendMsgThread() override;

    // Appends a copy of `rec` to the list (any thread).
    void append(const STR_MSG_DATA &rec);
    // Takes the oldest record; false when the list is empty.
    bool takeFirst(STR_MSG_DATA &rec);
    void clearList();
    int listSize() const;
    // True while a frame the full queue refused waits to be tried again (it is no longer in the
    // list; the records behind it are).
    bool holdsFrame() const { return m_holding.load(); }

    void requestStop() { m_stop.store(true); }
    void clearStop() { m_stop.store(false); }
    bool stopRequested() const { return m_stop.load(); }

    MsgQueue &queue() { return m_queue; }

    // The full-queue bound in ms (kFullQueueMs unless changed; set before start).
    void setFullQueueMs(int ms) { m_fullQueueMs = ms; }
    int fullQueueMs() const { return m_fullQueueMs; }
    // Gives the command ids of the log lines their names (set before start; without it they
    // show as hexadecimal numbers).
    void setCommandNamer(const std::function<QString(quint32)> &namer) { m_namer = namer; }

    // Lays `rec` out as a frame in `buf`: the frame's length, or 0 or less for a record the
    // frame cannot carry (more than 2020 payload bytes), which is logged and must not be sent.
    static int assembleFrame(const STR_MSG_DATA &rec, STR_MSG_BUF &buf);

protected:
    void run() override;

private:
    // One send of the held frame; it is released when sent or dropped.
    void sendHeld();
    void release();
    QString commandName(quint32 cmd) const;
    void pause();

    MsgQueue m_queue;
    MsgRecordList m_list;
    std::atomic<bool> m_stop{false};
    int m_fullQueueMs = kFullQueueMs;
    std::function<QString(quint32)> m_namer;

    // Owned by the running thread.
    STR_MSG_DATA m_held;
    std::atomic<bool> m_holding{false};
    QElapsedTimer m_fullSince; // valid while the queue refuses frames for being full
};

#endif // SENDMSGTHREAD_H
