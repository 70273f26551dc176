#ifndef SENTFRAMES_H
#define SENTFRAMES_H

#include "ctrl/MsgTypes.h"
#include "sys/PayloadView.h"

#include <QByteArray>
#include <QList>

#include <functional>

#include <sys/types.h>

class CommMsgHander;
class QElapsedTimer;
class MsgQueue;

// What the interface sent towards the controller, read back by a test: either still waiting in
// a link's send list (its send thread not running), or off the real interface-to-controller
// queue ("/tmp/ui_cmd", project id 14) as the controller reads it. The test's root must have
// claimed the queue's keys before a reader is built.
class SentFrames
{
public:
    // Empties the link's send list (default: the process-wide link); the records, oldest first.
    static QList<STR_MSG_DATA> takeQueued(CommMsgHander *link = nullptr);
    // The same without the key clicks a page sends on every touch: what the page asked for.
    static QList<STR_MSG_DATA> takeRequests(CommMsgHander *link = nullptr);
    // A frame the controller would send, as the link assembles it.
    static STR_MSG_BUF frame(quint32 cmd, const QByteArray &payload);

    // Opens the real queue.
    SentFrames();
    ~SentFrames();
    SentFrames(const SentFrames &) = delete;
    SentFrames &operator=(const SentFrames &) = delete;

    bool isOpen() const;
    MsgQueue &queue() { return *m_queue; }

    // Waits up to `ms` for the next frame and decodes it; false on time-out or a frame that
    // does not decode.
    bool readFrame(STR_MSG_DATA &out, int ms = 3000);
    // Reads frames for up to `ms` until one for which isMarker holds (it is not kept); the
    // decoded frames before it are in `frames`, oldest first. Frames that do not decode are
    // passed over and counted in *undecodable. False when no marker arrived in time.
    bool readUntil(const std::function<bool(const STR_MSG_DATA &)> &isMarker,
                   QList<STR_MSG_DATA> &frames, int ms = 5000, int *undecodable = nullptr);

private:
    // The next message text within `ms` of `since`: its size, or -1 when none came in time.
    ssize_t waitFrame(STR_MSG_BUF &buf, const QElapsedTimer &since, int ms);

    MsgQueue *m_queue = nullptr;
};

// A bounds-checked reader of a record's payload (its length, not the whole buffer).
PayloadView payloadView(const STR_MSG_DATA &rec);

// The number of records with the given command.
int countCmd(const QList<STR_MSG_DATA> &recs, quint32 cmd);
// The records with the given command, oldest first.
QList<STR_MSG_DATA> recordsOf(const QList<STR_MSG_DATA> &recs, quint32 cmd);
// A record's payload: its length, not the whole buffer.
QByteArray payloadBytes(const STR_MSG_DATA &rec);

#endif // SENTFRAMES_H
