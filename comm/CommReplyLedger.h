#ifndef COMMREPLYLEDGER_H
#define COMMREPLYLEDGER_H

#include <QList>
#include <QString>

// The replies a page waits for when it is no request page (the live view: its replies change
// the view itself, not a stored value, so it has no busy panel and no stored values to show
// again). It keeps the visit and the device of each request by the rule of comm/CommRequestPage:
// - the visit: the page starts a new one on every show and hide and when it turns to another
//   device; a request remembers the visit it was sent in and the device it was sent for;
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

    // `owner` names the page in the log lines.
    explicit CommReplyLedger(const QString &owner);

    // Ends the current visit and starts the next.
    void startVisit() { ++m_visit; }
    int visit() const { return m_visit; }

    // A request for `devNo` left now; nothing is remembered for a request without a reply.
    void sent(quint32 requestId, int devNo);
    // Whether `replyId` is a reply a request of this page waits for (any device).
    bool waitsFor(quint32 replyId) const;
    // Takes the reply `replyId` naming `devNo` (kNoDevice for a reply without one): true when it
    // answers a request of the current visit; otherwise logs why it is dropped and returns false.
    bool take(quint32 replyId, int devNo);
    // Requests sent whose reply has not come.
    int pendingCount() const { return m_pending.size(); }

private:
    struct Pending
    {
        quint32 replyId = 0;
        int devNo = kNoDevice;
        int visit = 0;
    };

    QString m_owner;
    QList<Pending> m_pending;
    int m_visit = 0;
};

#endif // COMMREPLYLEDGER_H
