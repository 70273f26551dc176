/*
 * Keeps a queue of reply policies and applies them. take removes the first pending policy that
 * matches a request. shape rewrites the outgoing reply by kind, using the reply table's result
 * offset, device offset and minimum length. A pending entry with request id 0 matches the next
 * request that is not housekeeping; any other entry matches only its own id. The search runs front
 * to back, so a specific policy queued behind a general one can still be used first.
 */
#include "SimReplyPolicy.h"

#include "sys/CommCmdIds.h"
#include "sys/CommCmdNames.h"
#include "sys/CommReplyTable.h"

void SimReplyPolicy::add(Kind kind, quint32 requestId)
{
    m_pending.append({kind, requestId});
}

bool SimReplyPolicy::take(quint32 requestId, Kind *kind)
{
    for (int i = 0; i < m_pending.size(); ++i) {
        const Pending &p = m_pending.at(i);
        // Example: the queue holds a fail for any request, then a silent for SET_X. A heartbeat
        // matches neither entry. SET_X matches the fail first, and the silent waits for the next
        // SET_X.
        const bool match = p.requestId == 0 ? !isHousekeeping(requestId) : p.requestId == requestId;
        if (!match)
            continue;
        *kind = p.kind;
        m_pending.removeAt(i);
        return true;
    }
    return false;
}

bool SimReplyPolicy::isHousekeeping(quint32 cmd)
{
    switch (cmd) {
    case HEARTBEAT_REQ:
    case GET_SYS_TIME_REQ:
    case GET_RUN_TIME_REQ:
    case GET_SD_INFO_REQ:
    case GET_WIFI_INFO_REQ:
    case GET_DEV_SIGNAL_REQ:
    case GET_DEV_AP_INFO:
    case SET_UI_STATE_REQ:
    case KEY_CLICK_REQ:
        return true;
    default:
        // Even ids are the interface's acknowledgements of the controller's own messages.
        return (cmd & 1u) == 0;
    }
}

QString SimReplyPolicy::name(Kind kind)
{
    switch (kind) {
    case Fail:
        return QStringLiteral("fail");
    case Silent:
        return QStringLiteral("silent");
    case OtherDevice:
        return QStringLiteral("other-dev");
    case Short:
        return QStringLiteral("short");
    }
    return QString();
}

QString SimReplyPolicy::shape(Kind kind, SimMessage &reply)
{
    const QString what = CommCmdNames::name(reply.cmd);
    const CommReplyRow *row = CommReplyTable::find(reply.cmd);
    switch (kind) {
    case Fail:
        // Writes 1 at the table's result offset. A reply with no row or no result byte passes
        // unchanged.
        if (!row || !row->hasResult())
            return QStringLiteral("policy fail: %1 has no result byte, sent as it is").arg(what);
        PayloadView::putU8(reply.payload, row->resultOffset, 1);
        return QStringLiteral("policy fail: %1 says failed (byte %2)").arg(what).arg(row->resultOffset);
    case Silent:
        // shape leaves the reply untouched here and returns only the line.
        return QStringLiteral("policy silent: %1 not sent").arg(what);
    case OtherDevice: {
        if (!row || !row->hasDevice())
            return QStringLiteral("policy other-dev: %1 names no device, sent as it is").arg(what);
        // Pads the payload so the device byte exists before it is read.
        PayloadView::grow(reply.payload, row->devOffset + 1);
        // Example: device 0 becomes 1 and 3 becomes 0; an id above 3, such as 5, becomes 2.
        const int dev = (quint8(reply.payload.at(row->devOffset)) + 1) % 4;
        reply.payload[row->devOffset] = char(dev);
        return QStringLiteral("policy other-dev: %1 names device %2").arg(what).arg(dev);
    }
    case Short: {
        // Cuts to one byte under the table's minimum length, or one under the reply's own size
        // when there is no row. Example: a minimum of 21 leaves 20 bytes. A reply that is already
        // shorter stays as it is, and an empty one stays empty.
        const int size = row ? row->minLength - 1 : reply.payload.size() - 1;
        reply.payload = reply.payload.left(qMax(0, size));
        return QStringLiteral("policy short: %1 cut to %2 bytes").arg(what).arg(reply.payload.size());
    }
    }
    return QString();
}
