#include "comm/CommReplyLedger.h"

#include "ctrl/LogTag.h"
#include "sys/CommReplyTable.h"

#include <QObject>

#define RL_LOG UI_LOG(logTag())

CommReplyLedger::CommReplyLedger(const QString &owner, Wording wording)
    : m_owner(owner)
    , m_wording(wording)
{
}

CommReplyLedger::CommReplyLedger(const QObject *owner, Wording wording)
    : m_ownerObject(owner)
    , m_wording(wording)
{
}

QString CommReplyLedger::ownerName() const
{
    return m_ownerObject ? QString::fromLatin1(m_ownerObject->metaObject()->className()) : m_owner;
}

const char *CommReplyLedger::logTag() const
{
    return m_wording == Wording::ByRequest ? "CReqPage" : "CReplyLedger";
}

void CommReplyLedger::startVisit()
{
    ++m_visit;
    m_visitOpen = true;
}

void CommReplyLedger::sent(quint32 requestId, int devNo)
{
    if (CommReplyTable::forRequest(requestId))
        expect(requestId, devNo);
}

CommReplyLedger::Entry &CommReplyLedger::expect(quint32 requestId, int devNo,
                                                const QVariant &context)
{
    const CommReplyRow *row = CommReplyTable::forRequest(requestId);
    Entry e;
    e.serial = ++m_serial;
    e.requestId = requestId;
    e.replyId = row ? row->messageId : requestId + 1;
    e.devNo = row && row->hasDevice() ? devNo : kNoDevice;
    e.visit = m_visit;
    e.context = context;
    // The next reply of this id may answer any request of it still out: they become one change.
    for (Entry &p : m_pending) {
        if (p.replyId == e.replyId && p.devNo == e.devNo)
            p.visit = m_visit;
    }
    if (m_pending.size() >= kMaxPending)
        forgetOldest();
    m_pending.append(e);
    return m_pending.last();
}

void CommReplyLedger::forgetOldest()
{
    const Entry &first = m_pending.first();
    if (m_wording == Wording::ByRequest)
        RL_LOG << ownerName() << "no reply to request" << QString::number(first.requestId, 16)
               << "- forgotten";
    else
        RL_LOG << ownerName() << "no reply" << QString::number(first.replyId, 16) << "of device"
               << first.devNo << "- forgotten";
    m_pending.removeFirst();
}

int CommReplyLedger::match(quint32 replyId, int devNo) const
{
    const CommReplyRow *row = CommReplyTable::find(replyId);
    const bool byDevice = row && row->hasDevice();
    for (int i = 0; i < m_pending.size(); ++i) {
        const Entry &p = m_pending.at(i);
        if (p.replyId == replyId && (!byDevice || p.devNo == devNo))
            return i;
    }
    return -1;
}

int CommReplyLedger::oldest(quint32 replyId) const
{
    for (int i = 0; i < m_pending.size(); ++i) {
        if (m_pending.at(i).replyId == replyId)
            return i;
    }
    return -1;
}

bool CommReplyLedger::take(quint32 replyId, int devNo)
{
    const int index = match(replyId, devNo);
    if (index >= 0)
        return takeAt(index, nullptr);
    const CommReplyRow *row = CommReplyTable::find(replyId);
    const int dev = row && row->hasDevice() ? devNo : kNoDevice;
    RL_LOG << ownerName() << "reply" << QString::number(replyId, 16) << "of device" << dev
           << "answers no request of this page - dropped";
    return false;
}

bool CommReplyLedger::takeAt(int index, Entry *taken)
{
    const Entry p = m_pending.takeAt(index);
    if (taken)
        *taken = p;
    if (p.visit == m_visit && m_visitOpen)
        return true;
    if (m_wording == Wording::ByRequest)
        RL_LOG << ownerName() << "reply" << QString::number(p.replyId, 16)
               << "of an ended visit - dropped";
    else
        RL_LOG << ownerName() << "reply" << QString::number(p.replyId, 16) << "of device" << p.devNo
               << "answers a request of an ended visit - dropped";
    return false;
}

const CommReplyLedger::Entry *CommReplyLedger::find(int serial) const
{
    for (const Entry &p : m_pending) {
        if (p.serial == serial)
            return &p;
    }
    return nullptr;
}

bool CommReplyLedger::sameChange(const Entry &a, const Entry &b)
{
    return a.replyId == b.replyId && a.devNo == b.devNo && a.visit == b.visit;
}
