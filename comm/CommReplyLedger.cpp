/*
 * Matches controller replies to the requests pages sent. Each ledger keeps its own pending
 * entries. A process-wide registry lists every ledger, hands out serials that order requests
 * across pages, and remembers the last 16 decided messages so a repeated hearing is ignored.
 * expect records a request and groups it with earlier ones of the same change (reply id, device
 * and subject). hear finds the oldest answered request over every ledger and has that request's
 * ledger settle it. settleAt removes the entry, judges the answer, updates the change's other
 * entries and reports one outcome.
 */
#include "comm/CommReplyLedger.h"

#include "ctrl/LogTag.h"
#include "sys/CommReplyTable.h"

#include <QObject>

// Logs under the tag of this ledger's wording.
#define RL_LOG UI_LOG(logTag())

namespace {
// Every ledger of the process, and the answers decided lately.
struct LedgerRegistry
{
    struct Decision
    {
        quint64 message;
        quint32 replyId;
        int devNo;
    };
    // Enough for the messages of nested dispatches (a page's prompt handling the next ones).
    static constexpr int kDecisionsKept = 16;

    QList<CommReplyLedger *> ledgers;
    // Shared by every ledger, so a smaller serial is an older request on any page.
    int serial = 0;
    QList<Decision> decided;

    bool wasDecided(const CommReplyLedger::Answer &a) const
    {
        for (const Decision &d : decided) {
            if (d.message == a.message && d.replyId == a.replyId && d.devNo == a.devNo)
                return true;
        }
        return false;
    }
    void remember(const CommReplyLedger::Answer &a)
    {
        // Oldest out first: the 17th decision drops the first one.
        if (decided.size() >= kDecisionsKept)
            decided.removeFirst();
        decided.append(Decision{a.message, a.replyId, a.devNo});
    }
};

LedgerRegistry &ledgerRegistry()
{
    // Never destroyed: a page that outlives the end of main still unregisters its ledger.
    static LedgerRegistry *const registry = new LedgerRegistry;
    return *registry;
}

bool replyNamesDevice(quint32 replyId)
{
    const CommReplyRow *row = CommReplyTable::find(replyId);
    // False when the reply id has no table row.
    return row && row->hasDevice();
}
} // namespace

CommReplyLedger::Answer CommReplyLedger::Answer::of(quint32 replyId, const PayloadView &payload,
                                                    quint64 message)
{
    const CommReplyRow *row = CommReplyTable::find(replyId);
    Answer a;
    a.message = message;
    a.replyId = replyId;
    // The device number is the payload byte at the row's offset, or kNoDevice when the row names
    // no device.
    a.devNo = row && row->hasDevice() ? int(payload.u8(row->devOffset)) : kNoDevice;
    // Ok unless the row has a result field and its byte is non-zero, for example 3.
    a.ok = !row || !row->hasResult() || payload.u8(row->resultOffset) == 0;
    a.payload = payload;
    return a;
}

CommReplyLedger::CommReplyLedger(const QString &owner, Outcomes *outcomes, Wording wording)
    : m_owner(owner)
    , m_outcomes(outcomes)
    , m_wording(wording)
{
    // Registration order is the order oldestAnswered scans, though serials, not order, pick the
    // winner.
    ledgerRegistry().ledgers.append(this);
}

CommReplyLedger::CommReplyLedger(const QObject *owner, Outcomes *outcomes, Wording wording)
    : m_ownerObject(owner)
    , m_outcomes(outcomes)
    , m_wording(wording)
{
    ledgerRegistry().ledgers.append(this);
}

CommReplyLedger::~CommReplyLedger()
{
    ledgerRegistry().ledgers.removeOne(this);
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

void CommReplyLedger::startDeviceVisit()
{
    // Taken before startVisit changes them.
    const int ended = m_visit;
    const bool wasOpen = m_visitOpen;
    startVisit();
    // A request naming no device is not the device's: it stays in the visit.
    for (Entry &p : m_pending) {
        // Only no-device entries of a visit that was open move on; device entries stay with the
        // ended visit.
        if (p.devNo == kNoDevice && p.visit == ended && wasOpen)
            p.visit = m_visit;
    }
}

void CommReplyLedger::sent(quint32 requestId, int devNo)
{
    // Requests with no table row are not recorded here, although expect itself would assume a
    // reply id of requestId + 1.
    if (CommReplyTable::forRequest(requestId))
        expect(requestId, devNo);
}

CommReplyLedger::Entry CommReplyLedger::expect(quint32 requestId, int devNo, const QVariant &context,
                                               const QVariant &subject)
{
    const CommReplyRow *row = CommReplyTable::forRequest(requestId);
    Entry e;
    e.serial = ++ledgerRegistry().serial;
    e.requestId = requestId;
    // Example: request 0x1200 without a row expects reply 0x1201.
    e.replyId = row ? row->messageId : requestId + 1;
    e.devNo = row && row->hasDevice() ? devNo : kNoDevice;
    e.visit = m_visit;
    e.context = context;
    e.subject = subject;
    // The next answer of this change may answer any request of it still out: the change is this
    // visit's, and it waits for its newest request as well.
    for (Entry &p : m_pending) {
        if (!sameChange(p, e))
            continue;
        p.visit = m_visit;
        p.settled = false;
        p.matchedAcceptance = Credit();
        // Refusal and doubt carry forward, so a new request of a refused change starts as refused.
        e.refused = e.refused || p.refused;
        e.inDoubt = e.inDoubt || p.inDoubt;
    }
    // The oldest entry is dropped, with a log line, before the new one is appended.
    if (m_pending.size() >= kMaxPending)
        forgetOldest();
    m_pending.append(e);
    return e;
}

void CommReplyLedger::mark(int marks, int upToSerial)
{
    for (Entry &p : m_pending) {
        // Marks are OR'd in, so earlier marks on an entry are kept.
        if (p.serial <= upToSerial)
            p.marks |= marks;
    }
}

void CommReplyLedger::forgetOldest()
{
    // Entries are appended in serial order, so the first one is the oldest.
    const Entry &first = m_pending.first();
    if (m_wording == Wording::ByRequest)
        RL_LOG << ownerName() << "no reply to request" << QString::number(first.requestId, 16)
               << "- forgotten";
    else
        RL_LOG << ownerName() << "no reply" << QString::number(first.replyId, 16) << "of device"
               << first.devNo << "- forgotten";
    m_pending.removeFirst();
}

bool CommReplyLedger::waitsFor(quint32 replyId) const
{
    for (const Entry &p : m_pending) {
        if (p.replyId == replyId)
            return true;
    }
    return false;
}

bool CommReplyLedger::answers(const Entry &e, const Answer &answer) const
{
    // The device counts only when the reply's row names one.
    return e.replyId == answer.replyId && (!replyNamesDevice(answer.replyId) || e.devNo == answer.devNo);
}

bool CommReplyLedger::sameChange(const Entry &a, const Entry &b)
{
    return a.replyId == b.replyId && a.devNo == b.devNo && a.subject == b.subject;
}

CommReplyLedger::Heard CommReplyLedger::hear(const Answer &answer)
{
    LedgerRegistry &registry = ledgerRegistry();
    // Message 0 is never checked or remembered.
    if (answer.message != 0 && registry.wasDecided(answer))
        return Heard::Again;
    // The oldest request it answers, over every page.
    CommReplyLedger *owner = nullptr;
    int index = -1;
    // Other ledgers are searched only when this one waits for the reply id; otherwise the reply is
    // dropped as Nobody's.
    const bool searched = waitsFor(answer.replyId);
    if (searched)
        index = oldestAnswered(answer, nullptr, &owner);
    // Decided once over every page (also that no request answers it, once every page's were
    // looked at): a request sent meanwhile (a page answering the message with a request of its
    // own) is not answered by a later hearing of it.
    if (answer.message != 0 && searched)
        registry.remember(answer);
    if (!owner) {
        RL_LOG << ownerName() << "reply" << QString::number(answer.replyId, 16) << "of device"
               << answer.devNo << "answers no request of this page - dropped";
        return Heard::Nobody;
    }
    if (owner != this)
        RL_LOG << ownerName() << "reply" << QString::number(answer.replyId, 16) << "of device"
               << answer.devNo << "answers a request of" << owner->ownerName() << "- left to it";
    owner->settleAt(index, answer);
    return owner == this ? Heard::Taken : Heard::Left;
}

int CommReplyLedger::oldestAnswered(const Answer &answer, const Entry *notOfChange, CommReplyLedger **ledger) const
{
    int found = -1;
    for (CommReplyLedger *l : ledgerRegistry().ledgers) {
        for (int i = 0; i < l->m_pending.size(); ++i) {
            const Entry &p = l->m_pending.at(i);
            if (!answers(p, answer) || (notOfChange && l == this && sameChange(p, *notOfChange)))
                continue;
            // The smallest serial wins, and serials are unique, so there are no ties; *ledger is
            // set whenever found is.
            if (found < 0 || p.serial < (*ledger)->m_pending.at(found).serial) {
                *ledger = l;
                found = i;
            }
        }
    }
    return found;
}

void CommReplyLedger::settleAt(int index, const Answer &answer)
{
    Change c;
    // Taken out first, so others holds only the rest of the change.
    c.answered = m_pending.takeAt(index);
    const Entry &e = c.answered;
    for (const Entry &p : m_pending) {
        if (sameChange(p, e))
            c.others.append(p);
    }
    // An answer is current only for an entry of the present visit while that visit is open.
    const bool current = e.visit == m_visit && m_visitOpen;
    if (!current)
        logEnded(e);
    c.finishes = !answerInDoubt(c, answer, current);
    // A refusal with newer requests of the change still out may be for an older one, so it is held
    // and the change is marked refused.
    const bool held = !answer.ok && !c.others.isEmpty() && !e.settled;
    if (e.settled) {
        // A refusal of the request a settled change was finished for: the acceptance was the
        // earlier request's.
        if (!answer.ok)
            c.accepted = e.matchedAcceptance;
    } else if (held) {
        for (Entry &p : m_pending) {
            if (sameChange(p, e))
                p.refused = true;
        }
    } else {
        // The acceptance is credited as c.newest()'s credit, and that entry records which answer
        // accepted it.
        if (answer.ok)
            c.accepted = c.newest().credit();
        for (Entry &p : m_pending) {
            if (!sameChange(p, e))
                continue;
            p.settled = true;
            // Recorded so that a later refusal of this request reports the earlier acceptance,
            // through the e.settled branch.
            if (answer.ok && p.serial == c.accepted.serial)
                p.matchedAcceptance = e.credit();
        }
    }
    // Without outcomes, the ledger only updates its entries.
    if (!m_outcomes)
        return;
    // Exactly one callback runs, checked in this order.
    if (!current)
        m_outcomes->endedVisitAnswered(c, answer);
    else if (e.settled)
        m_outcomes->settledAgain(c, answer);
    else if (held)
        m_outcomes->refusalHeld(c, answer);
    else
        m_outcomes->changeSettled(c, answer);
}

bool CommReplyLedger::answerInDoubt(const Change &change, const Answer &answer, bool current)
{
    const Entry &e = change.answered;
    // On the current visit, only an acceptance of an entry already in doubt is checked; answers of
    // ended visits are always checked.
    if (current && !(answer.ok && e.inDoubt))
        return false;
    // The oldest request out of the answer's id and device that is not of this change.
    CommReplyLedger *ledger = nullptr;
    // Requests of this same change in this ledger are skipped.
    const int index = oldestAnswered(answer, &e, &ledger);
    if (index < 0)
        return false;
    // The flag passes to later requests of that change through expect.
    ledger->m_pending[index].inDoubt = true;
    RL_LOG << ownerName() << "reply" << QString::number(answer.replyId, 16) << "may answer a later request of"
           << ledger->ownerName() << "- nothing finished";
    return true;
}

void CommReplyLedger::logEnded(const Entry &e) const
{
    if (m_wording == Wording::ByRequest)
        RL_LOG << ownerName() << "reply" << QString::number(e.replyId, 16) << "of an ended visit - dropped";
    else
        RL_LOG << ownerName() << "reply" << QString::number(e.replyId, 16) << "of device" << e.devNo
               << "answers a request of an ended visit - dropped";
}

// The pointer stays valid only until m_pending next changes.
const CommReplyLedger::Entry *CommReplyLedger::find(int serial) const
{
    for (const Entry &p : m_pending) {
        if (p.serial == serial)
            return &p;
    }
    return nullptr;
}
