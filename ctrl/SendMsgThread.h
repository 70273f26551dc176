#ifndef SENDMSGTHREAD_H
#define SENDMSGTHREAD_H

#include "ctrl/MsgQueue.h"
#include "ctrl/MsgRecordList.h"

#include <QThread>

#include <atomic>

// Sends the queued records to the controller: one per pass, 50 ms apart. On start it first
// discards whatever an earlier run left unread in its queue.
class SendMsgThread : public QThread
{
    Q_OBJECT
public:
    static constexpr int kPassMs = 50;

    explicit SendMsgThread(quint8 projId = 14, const QString &keyFile = QStringLiteral("/tmp/ui_cmd"),
                           QObject *parent = nullptr);
    ~SendMsgThread() override;

    // Appends a copy of `rec` to the list (any thread).
    void append(const STR_MSG_DATA &rec);
    // Takes the oldest record; false when the list is empty.
    bool takeFirst(STR_MSG_DATA &rec);
    void clearList();
    int listSize() const;

    void requestStop() { m_stop.store(true); }
    void clearStop() { m_stop.store(false); }
    bool stopRequested() const { return m_stop.load(); }

    MsgQueue &queue() { return m_queue; }

    // Lays `rec` out as a frame in `buf`: the frame's length, or 0 or less for a record the
    // frame cannot carry (more than 2020 payload bytes), which is logged and must not be sent.
    static int assembleFrame(const STR_MSG_DATA &rec, STR_MSG_BUF &buf);

protected:
    void run() override;

private:
    void sendOne(const STR_MSG_DATA &rec);
    void pause();

    MsgQueue m_queue;
    MsgRecordList m_list;
    std::atomic<bool> m_stop{false};
};

#endif // SENDMSGTHREAD_H
