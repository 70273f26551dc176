#ifndef COMMREPLYLEDGER_H
#define COMMREPLYLEDGER_H

#include "sys/PayloadView.h"

#include <QList>
#include <QString>
#include <QVariant>

class QObject;

// The requests of a page whose answers have not come, and the rule by which an answer finds
// its request: this header is the one place that states it. Every page that waits for the
// controller's answers keeps one ledger: the request-page base (comm/CommRequestPage) builds
// its busy panel and toasts on it, the live view keeps one of its own.
//
// The rule:
// - Visits. A page starts a new visit on every show and hide and when it turns to another
//   device (a request page's runs from its show to its hide, or to the end of a wait it keeps
//   when left; between visits it is closed, endVisit()). The live view's turn to another tile
//   ends the visit of its device requests only: a request that names no device (the monitor's
//   own talk volume) stays in the visit (startDeviceVisit). A request remembers the visit it
//   was sent in, the device it was sent for, what the page handed in with it (its context) and
//   what it names (its subject).
// - Which request an answer settles. The answers carry no serial and the controller answers
//   in order: an answer settles the oldest request still out of its reply id and device (the
//   reply table, sys/CommReplyTable.h, says where it names its device) over every page: the
//   ledgers of the process are registered together and number their requests in one sequence.
//   A page hears an answer as its copy from the dispatcher (the top page of a stack), as the
//   facade's settings signal (CommHander::setRespArrived, heard while the page is shown or
//   holds requests) or, while it holds requests, as the facade's CommHander::replyDispatched
//   after the top page had it, so one message may reach several pages, or one page twice:
//   the first hearing decides, also that no request waits for it (the dispatcher numbers its
//   messages, CommMsgHander::dispatchedMessage), and the later hearings of that message change
//   nothing. When the request is another page's, the page that heard
//   the answer leaves it to that page (logged), which takes it at once, shown or not. A page
//   whose ledger waits for no request of the answer's id takes no part: to that page it is
//   another message.
// - One change. The requests of one page of one reply id, device and subject out at the same
//   time are one change (a slider's several sends; the connects to one network, whatever their
//   passwords); requests that name different things (a connect to another network) are changes
//   of their own. A new request takes in every earlier one of its change still out, of an ended
//   visit too, so that a lost answer never makes the answer to a later request look like one of
//   an ended visit.
// - The outcome of a change. Its first acceptance settles it, for the change's newest request:
//   that is what the page finishes (the network saved), since the requests before it may have
//   lost their answers; should a later answer of the change then refuse that newest request,
//   the acceptance was the earlier request's, and the page finishes that one instead. A refusal
//   settles the change only when none of its other requests is out; otherwise it is held and
//   the wait goes on (a page with no wait that would end in it shows it at once: refusalHeld).
//   The answers that come after the change was settled only repeat it.
// - Ended visits. An answer to a request of an ended visit changes nothing on the screen or the
//   link; the page only finishes what the request itself must (saves an accepted network, has
//   the device grid reload after a delete; the device information page shows its answers for
//   the whole unit all the same).
// - Lost answers. A request of an ended visit may have lost its answer, and so may take the
//   answer of a later request of its reply id and device. So when such a later request (of
//   another change, on any page) is out, the answer finishes nothing, and the later request is
//   in doubt: its own answer may have been this one. A request in doubt is settled as usual on
//   the screen, but while a request of another change of its reply id and device is out, its
//   acceptance finishes nothing, and the doubt passes on to that request. So a lost answer costs
//   a later request of another page at most its answer (it waits on, and a repeated request
//   takes it in), never a value saved for the wrong request. Inside one visit the answers to
//   requests of different changes are taken in order: there a lost answer followed by a request
//   of another change cannot be told from two slow answers.
// - At most kMaxPending requests are remembered per page; the oldest is forgotten beyond that.
//
// The page hears of each answer that settles one of its requests through one call per case
// (Outcomes), whichever page heard it.
class CommReplyLedger
{
public:
    static constexpr int kNoDevice = -1;
    static constexpr int kMaxPending = 8;

    // How the log lines name what is dropped or forgotten: by the reply and its device, or by
    // the request (the request pages' wording).
    enum class Wording { ByReply, ByRequest };

    // A request the rule credits an acceptance to.
    struct Credit
    {
        int serial = 0; // 0: none
        quint32 requestId = 0;
        quint32 replyId = 0;
        QVariant context;
        bool isValid() const { return serial != 0; }
    };

    // One request whose answer has not come.
    struct Entry
    {
        int serial = 0; // over every page, in the order the requests were sent
        quint32 requestId = 0;
        quint32 replyId = 0;
        int devNo = kNoDevice;
        int visit = 0;
        QVariant context; // what the page handed in with the request
        QVariant subject; // what it names
        int marks = 0;    // the owner's own state of the request; the ledger only keeps it
        bool settled = false; // its change was settled by an earlier answer
        bool refused = false; // a refusal of its change is held
        bool inDoubt = false; // its answer may have gone to an earlier request
        // Set on the newest request of a change that an acceptance of an earlier one settled:
        // the request that acceptance was matched to.
        Credit matchedAcceptance;

        Credit credit() const { return Credit{serial, requestId, replyId, context}; }
    };

    // An answer as a page heard it.
    struct Answer
    {
        quint64 message = 0; // the dispatcher's number; 0: a hearing of its own
        quint32 replyId = 0;
        int devNo = kNoDevice; // the device it names, kNoDevice for none
        bool ok = false;
        PayloadView payload; // empty when heard as the facade's settings signal

        // The answer `replyId` with its device and result read where the reply table says (no
        // row: no device, accepted).
        static Answer of(quint32 replyId, const PayloadView &payload, quint64 message);
    };

    // What an answer settles: the request it was matched to and the rest of its change.
    struct Change
    {
        Entry answered;      // no longer out
        QList<Entry> others; // the change's other requests still out, oldest first
        // The request the page finishes now for an acceptance (invalid: none).
        Credit accepted;
        // False when the answer may be another request's: the page finishes nothing.
        bool finishes = true;

        // The change's newest request.
        const Entry &newest() const { return others.isEmpty() ? answered : others.last(); }
    };

    // The page's side: one call per case, for the page that holds the request.
    class Outcomes
    {
    public:
        // The answer settles a change of the current visit: its first acceptance, or its
        // refusal when no other request of it is out.
        virtual void changeSettled(const Change &change, const Answer &answer) = 0;
        // A refusal while another request of the change is out.
        virtual void refusalHeld(const Change &change, const Answer &answer) = 0;
        // A further answer of a change settled before, in the current visit.
        virtual void settledAgain(const Change &change, const Answer &answer) = 0;
        // The answer to a request of an ended visit (already logged).
        virtual void endedVisitAnswered(const Change &change, const Answer &answer) = 0;

    protected:
        ~Outcomes() = default;
    };

    // `owner` names the page in the log lines; `outcomes` (may be null) hears the answers.
    CommReplyLedger(const QString &owner, Outcomes *outcomes, Wording wording = Wording::ByReply);
    // Named by the class of `owner` when a line is written (a base class's ledger names the page).
    CommReplyLedger(const QObject *owner, Outcomes *outcomes, Wording wording = Wording::ByRequest);
    ~CommReplyLedger();
    CommReplyLedger(const CommReplyLedger &) = delete;
    CommReplyLedger &operator=(const CommReplyLedger &) = delete;

    // Ends the current visit and starts the next.
    void startVisit();
    // The same for the requests for a device; those that name none stay in the visit.
    void startDeviceVisit();
    // Ends the current visit without starting one: every answer still out now comes late.
    void endVisit() { m_visitOpen = false; }
    int visit() const { return m_visit; }
    bool inVisit() const { return m_visitOpen; }

    // A request for `devNo` left now; nothing is remembered for a request without a reply.
    void sent(quint32 requestId, int devNo);
    // A request for `devNo` left now: remembered even without a row in the reply table (its
    // reply is then taken to be the next id, without a device). Returns its entry.
    Entry expect(quint32 requestId, int devNo, const QVariant &context = QVariant(),
                 const QVariant &subject = QVariant());
    // Adds the owner's `marks` to every request sent up to `upToSerial`.
    void mark(int marks, int upToSerial);

    // Whether a request of this page waits for `replyId` (any device).
    bool waitsFor(quint32 replyId) const;

    enum class Heard {
        Taken,  // it settled a request of this page
        Left,   // it settled another page's request, which took it
        Again,  // another hearing of a message already decided (whichever way)
        Nobody, // no request waits for it (logged)
    };
    // An answer this page heard: settles a request by the rule above.
    Heard hear(const Answer &answer);

    // The entry sent as `serial`, nullptr when it is no longer out.
    const Entry *find(int serial) const;
    // Requests sent whose answer has not come, oldest first.
    const QList<Entry> &entries() const { return m_pending; }
    int pendingCount() const { return m_pending.size(); }

private:
    QString ownerName() const;
    const char *logTag() const;
    void forgetOldest();
    bool answers(const Entry &e, const Answer &answer) const;
    static bool sameChange(const Entry &a, const Entry &b);
    // Index in *ledger of the oldest request on any page that `answer` answers, leaving out this
    // page's requests of the change of `notOfChange` (when given); -1 for none.
    int oldestAnswered(const Answer &answer, const Entry *notOfChange, CommReplyLedger **ledger) const;
    // Settles the entry at `index` with `answer`, for the page that holds it.
    void settleAt(int index, const Answer &answer);
    // Whether `answer` may be another request's; passes the doubt on (see the rule).
    bool answerInDoubt(const Change &change, const Answer &answer, bool current);
    void logEnded(const Entry &e) const;

    QString m_owner;
    const QObject *m_ownerObject = nullptr;
    Outcomes *m_outcomes = nullptr;
    Wording m_wording;
    QList<Entry> m_pending;
    int m_visit = 0;
    bool m_visitOpen = true;
};

#endif // COMMREPLYLEDGER_H
