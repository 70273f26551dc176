#include "comm/CommReplyLedger.h"

#include "ctrl/LogTag.h"
#include "sys/CommReplyTable.h"

#define RL_LOG UI_LOG("CReplyLedger")

CommReplyLedger::CommReplyLedger(const QString &owner)
    : m_owner(owner)
{
}

void CommReplyLedger::sent(quint32 requestId, int devNo)
{
    const CommReplyRow *row = CommReplyTable::forRequest(requestId);
    if (!row)
        return;
    const int dev = row->hasDevice() ? devNo : kNoDevice;
    // The next reply of this id may answer any request of it still out: they become one change.
    for (Pending &p : m_pending) {
        if (p.replyId == row->messageId && p.devNo == dev)
            p.visit = m_visit;
    }
    if (m_pending.size() >= kMaxPending) {
        RL_LOG << m_owner << "no reply" << QString::number(m_pending.first().replyId, 16) << "of device"
               << m_pending.first().devNo << "- forgotten";
        m_pending.removeFirst();
    }
    Pending p;
    p.replyId = row->messageId;
    p.devNo = dev;
    p.visit = m_visit;
    m_pending.append(p);
}

bool CommReplyLedger::waitsFor(quint32 replyId) const
{
    for (const Pending &p : m_pending) {
        if (p.replyId == replyId)
            return true;
    }
    return false;
}

bool CommReplyLedger::take(quint32 replyId, int devNo)
{
    const CommReplyRow *row = CommReplyTable::find(replyId);
    const int dev = row && row->hasDevice() ? devNo : kNoDevice;
    for (int i = 0; i < m_pending.size(); ++i) {
        const Pending p = m_pending.at(i);
        if (p.replyId != replyId || p.devNo != dev)
            continue;
        m_pending.removeAt(i);
        if (p.visit == m_visit)
            return true;
        RL_LOG << m_owner << "reply" << QString::number(replyId, 16) << "of device" << dev
               << "answers a request of an ended visit - dropped";
        return false;
    }
    RL_LOG << m_owner << "reply" << QString::number(replyId, 16) << "of device" << dev
           << "answers no request of this page - dropped";
    return false;
}
