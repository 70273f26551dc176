/*
 * Reads back what the interface sends towards the controller in two ways: takeQueued drains a
 * link's send-thread list directly, while a SentFrames object opens the real message queue and
 * polls it without blocking, in 5 ms steps, until a deadline. readFrame and readUntil each pass
 * one QElapsedTimer to waitFrame, so their `ms` is the budget for the whole call, not for each
 * frame. frame builds a controller-side frame with MsgFrame::assemble, and the free helpers filter
 * records and slice payloads, with lengths cut to MSG_DATA_MAX.
 */
#include "support/SentFrames.h"

#include "ctrl/MsgFrame.h"
#include "ctrl/MsgQueue.h"
#include "ctrl/SendMsgThread.h"
#include "sys/CommCmdIds.h"
#include "sys/CommMsgHander.h"

#include <QElapsedTimer>
#include <QString>
#include <QThread>

#include <cstring>

#include <sys/ipc.h>

QList<STR_MSG_DATA> SentFrames::takeQueued(CommMsgHander *link)
{
    // A null link means the process-wide one.
    if (!link)
        link = CommMsgHander::getInstance();
    QList<STR_MSG_DATA> out;
    STR_MSG_DATA rec;
    // takeFirst returns false once the list is empty, which ends the drain.
    while (link->sendThread()->takeFirst(rec))
        out.append(rec);
    return out;
}

QList<STR_MSG_DATA> SentFrames::takeRequests(CommMsgHander *link)
{
    QList<STR_MSG_DATA> out;
    for (const STR_MSG_DATA &rec : takeQueued(link)) {
        if (rec.cmd != KEY_CLICK_REQ)
            out << rec;
    }
    return out;
}

STR_MSG_BUF SentFrames::frame(quint32 cmd, const QByteArray &payload)
{
    STR_MSG_DATA rec;
    // Zeroing first leaves every byte after the payload zero in the assembled frame.
    std::memset(&rec, 0, sizeof(rec));
    rec.cmd = cmd;
    rec.len = static_cast<quint32>(payload.size());
    std::memcpy(rec.data, payload.constData(), static_cast<size_t>(payload.size()));
    STR_MSG_BUF buf;
    MsgFrame::assemble(rec, buf);
    return buf;
}

SentFrames::SentFrames()
    : m_queue(new MsgQueue(QStringLiteral("/tmp/ui_cmd"), 14))
{
    m_queue->open();
}

SentFrames::~SentFrames()
{
    delete m_queue;
}

bool SentFrames::isOpen() const
{
    return m_queue->isOpen();
}

ssize_t SentFrames::waitFrame(STR_MSG_BUF &buf, const QElapsedTimer &since, int ms)
{
    while (since.elapsed() < ms) {
        std::memset(&buf, 0, sizeof(buf));
        // A negative result is treated as "nothing yet" and retried after a short sleep until the
        // deadline.
        const ssize_t n = m_queue->receive(buf, MSG_TYPE, IPC_NOWAIT);
        if (n >= 0)
            return n;
        QThread::msleep(5);
    }
    return -1;
}

bool SentFrames::readFrame(STR_MSG_DATA &out, int ms)
{
    QElapsedTimer t;
    t.start();
    STR_MSG_BUF buf;
    const ssize_t n = waitFrame(buf, t, ms);
    // False covers both a time-out and a frame that MsgFrame::parse rejects.
    return n >= 0 && MsgFrame::parse(buf, n, out);
}

bool SentFrames::readUntil(const std::function<bool(const STR_MSG_DATA &)> &isMarker,
                           QList<STR_MSG_DATA> &frames, int ms, int *undecodable)
{
    frames.clear();
    if (undecodable)
        *undecodable = 0;
    QElapsedTimer t;
    t.start();
    STR_MSG_BUF buf;
    ssize_t n;
    // The same timer serves every wait, so frames arriving steadily still stop the loop once `ms`
    // has passed since the start.
    while ((n = waitFrame(buf, t, ms)) >= 0) {
        STR_MSG_DATA rec;
        if (!MsgFrame::parse(buf, n, rec)) {
            if (undecodable)
                ++*undecodable;
            // An undecodable frame is neither kept nor tested as a marker.
            continue;
        }
        if (isMarker(rec))
            return true;
        frames.append(rec);
    }
    return false;
}

int countCmd(const QList<STR_MSG_DATA> &recs, quint32 cmd)
{
    int n = 0;
    for (const STR_MSG_DATA &r : recs)
        n += r.cmd == cmd ? 1 : 0;
    return n;
}

QList<STR_MSG_DATA> recordsOf(const QList<STR_MSG_DATA> &recs, quint32 cmd)
{
    QList<STR_MSG_DATA> out;
    for (const STR_MSG_DATA &r : recs) {
        if (r.cmd == cmd)
            out << r;
    }
    return out;
}

QByteArray payloadBytes(const STR_MSG_DATA &rec)
{
    // A len above MSG_DATA_MAX is cut to MSG_DATA_MAX, so the copy never runs past the data array.
    return QByteArray(reinterpret_cast<const char *>(rec.data), int(qMin<quint32>(rec.len, MSG_DATA_MAX)));
}

PayloadView payloadView(const STR_MSG_DATA &rec)
{
    return PayloadView(rec.data, int(qMin<quint32>(rec.len, MSG_DATA_MAX)));
}
