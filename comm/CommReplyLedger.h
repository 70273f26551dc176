#ifndef COMMREPLYLEDGER_H
#define COMMREPLYLEDGER_H

#include <QList>
#include <QString>
#include <QVariant>

class QObject;

// The requests of a page whose replies have not come, and the rule by which a reply is taken.
// The request-page base (comm/CommRequestPage) keeps its requests here and builds its busy
// panel and toasts on it; the live view, which has neither (its replies change the view itself,
// not a stored value), uses it alone. The rule:
// - the visit: the page starts a new one on every show and hide and when it turns to another
//   device (a request page's runs from its show to its hide, see CommRequestPage: between
//   visits it is closed, endVisit()); a request remembers the visit it was sent in and the
//   device it was sent for;
// - a reply is matched to the oldest request of its id and device (the reply table,
//   sys/CommReplyTable.h, says where it names its device). A reply answering a request of an
//   ended visit, or one no request of this page waits for (another device, another page's
//   request), is logged and must change nothing on the screen or the link;
// - the controller's replies carry no serial and some get lost, so the requests of one id and
//   device out at the same time are one change: a new request takes in every earlier one
//   still out (of an ended visit too). A lost reply therefore never makes the answer to a later
//   request look like one of an ended visit;
// - at most kMaxPending requests are remembered; the oldest is forgotten beyond that.
class CommReplyLedger
{
public:
    static constexpr int kNoDevice = -1;
    static constexpr int kMaxPending = 8;

    // How the log lines name what is dropped or forgotten: by the reply and its device, or by
    // the request (the request pages' wording).
    enum class Wording { ByReply, ByRequest };

    // One request whose reply has not come.
    struct Entry
    {
        int serial = 0; // in the order the requests were sent
        quint32 requestId = 0;
        quint32 replyId = 0;
        int devNo = kNoDevice;
        int visit = 0;
        QVariant context; // what the page handed in with the request
        int marks = 0;    // the owner's own state of the request; the ledger only keeps it
    };

    // `owner` names the page in the log lines.
    explicit CommReplyLedger(const QString &owner, Wording wording = Wording::ByReply);
    // Named by the class of `owner` when a line is written (a base class's ledger names the page).
    explicit CommReplyLedger(const QObject *owner, Wording wording = Wording::ByRequest);

    // Ends the current visit and starts the next.
    void startVisit();
    // Ends the current visit without starting one: every reply still out now comes late.
    void endVisit() { m_visitOpen = false; }
    int visit() const { return m_visit; }
    bool inVisit() const { return m_visitOpen; }

    // A request for `devNo` left now; nothing is remembered for a request without a reply.
    void sent(quint32 requestId, int devNo);
    // A request for `devNo` left now: remembered even without a row in the reply table (its
    // reply is then taken to be the next id, without a device). Returns its entry.
    Entry &expect(quint32 requestId, int devNo, const QVariant &context = QVariant());
    // Whether `replyId` is a reply a request of this page waits for (any device).
    bool waitsFor(quint32 replyId) const { return oldest(replyId) >= 0; }
    // Takes the reply `replyId` naming `devNo` (kNoDevice for a reply without one): true when it
    // answers a request of the current visit; otherwise logs why it is dropped and returns false.
    bool take(quint32 replyId, int devNo);

    // Index of the oldest entry that the reply `replyId` naming `devNo` answers, -1 for none.
    int match(quint32 replyId, int devNo) const;
    // Index of the oldest entry waiting for `replyId` whatever its device, -1 for none.
    int oldest(quint32 replyId) const;
    // Takes the entry at `index` out into `taken`: true when it belongs to the current visit;
    // otherwise logs that its reply is dropped and returns false.
    bool takeAt(int index, Entry *taken);
    // Forgets the entry at `index` without a log line (its reply was dealt with otherwise).
    void removeAt(int index) { m_pending.removeAt(index); }
    // The entry sent as `serial`, nullptr when it is no longer out.
    const Entry *find(int serial) const;
    // Whether two entries are requests of one change (see above).
    static bool sameChange(const Entry &a, const Entry &b);

    // Requests sent whose reply has not come, oldest first. The owner may change their marks
    // and context; it adds and takes entries only through the calls above.
    QList<Entry> &entries() { return m_pending; }
    const QList<Entry> &entries() const { return m_pending; }
    int pendingCount() const { return m_pending.size(); }

private:
    QString ownerName() const;
    const char *logTag() const;
    void forgetOldest();

    QString m_owner;
    const QObject *m_ownerObject = nullptr;
    Wording m_wording;
    QList<Entry> m_pending;
    int m_serial = 0;
    int m_visit = 0;
    bool m_visitOpen = true;
};

#endif // COMMREPLYLEDGER_H
