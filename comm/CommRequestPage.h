#ifndef COMMREQUESTPAGE_H
#define COMMREQUESTPAGE_H

#include "comm/CommReplyLedger.h"
#include "comm/CommWidget.h"
#include "sys/PayloadView.h"

#include <QString>
#include <QVariant>

#include <functional>

class CommWTransition;

// The base of every page that sends a request to the controller and shows how it went: it
// sends, shows the busy panel, waits for the reply for this page's device and command, toasts
// success, failure or time-out, and puts the stored value back on the page when the change did
// not take. Pages of the device settings, the system settings and the playback page (its
// delete by day) derive from it; the live view does not (its replies change the view itself
// rather than a stored value: it keeps its requests in a CommReplyLedger of its own).
//
// What the base owns, so that no page writes it again:
// - the visit and the replies it waits for, one entry per request sent, oldest first: kept in a
//   comm/CommReplyLedger, whose header states the whole rule (what a visit is, which request an
//   answer settles over every page, which requests are one change and how it is settled, what
//   an ended visit still finishes, what a lost answer may cost). A page's visit runs from its
//   show to its hide (for a page that keeps its wait when left, until that wait ends too);
//   setting another device starts a new one. Every request keeps what the page handed in with
//   it (requestContext(): the network of a connect) and what it names (requestSubject()), so
//   nothing a later request overwrites in the page decides how its reply is taken. On top of
//   that rule: a reply naming another device than the page shows is logged as
//   "req channel: <n> ,dev_no: <page's>"; a reply whose request belongs to an ended visit
//   changes nothing on the screen or the link (requestAccepted and replyOfEndedVisit finish
//   what the request itself must); a message that no request of this page waits for goes to
//   otherMessage;
// - the outcome of one change, as the ledger settles it: its first acceptance closes the
//   panel, shows its success toast and the stored value; the change's remaining replies then
//   only show the stored value again, without a toast. A refusal held while other requests of
//   the change are out gives no toast while the panel counts for the change, and should the
//   wait then run out, the refusal is what the page says instead of the time-out; without that
//   wait (no panel, or it counts for another request) nothing would ever say it, so it is shown
//   at once. So one lost or refused reply among several neither turns a stored change into a
//   time-out nor hides a refusal;
// - the busy panel, optional per request: it counts down for the latest request only, so a
//   reply to an earlier request of another id still gives its toast but leaves the panel and
//   the time-out to the latest one;
// - the outcomes: the toast of each (common texts here, a page replaces what differs), then
//   the page's stored values shown again after a failure, a time-out, and a success that comes
//   after the time-out (refreshViewData), so the page always shows what the controller stored;
// - recvMsgEvent: a reply this page waits for is consumed here; every other message goes to
//   otherMessage. The length the dispatcher passes is not relied on (it passes 4 for some
//   messages); the dispatcher has already dropped messages shorter than their table row;
// - for the system pages whose answers come as CommHander::setRespSignal: the route through
//   CommHander::setRespArrived, connected while the page is shown and while requests of it
//   are still out, taking only the reply ids this page waits for;
// - while requests of it are out, the answers to them that the dispatcher handed to another
//   page on top (it routes to the top pages only): heard as CommHander::replyDispatched, after
//   that page, so that a page that was left still finishes what its request must.
// A page writes no recvMsgEvent or slotTimeout of its own for these replies: the reply check,
// the closing of the panel and the toast come from here; what a page does besides (its own
// hideEvent that sends, its own notices on the panel) stays in the page.
//
// How to write a request page:
// 0. The request has its facade call (CommHander), and its reply a row in the reply table.
// 1. Derive from CommRequestPage; the page that opens it builds it once and adds it to the
//    page stack (GlobalStackedWidget::addPageWidget). Build the widgets in the constructor as
//    usual (CommWidget's order: initTopBar, setContentWidget, retranslateUi). Choose the
//    page's settings there: setBusyPanelUsed(true) when its requests show "Setting,please wait"
//    with a 9 s time-out; setBusyKeptOnHide(true) when leaving the page must not stop the wait;
//    setRespRoute(true) when its answers come as CommHander::setRespSignal.
// 2. Override refreshViewData() to put the stored values (settings file) on the page; setDevNo
//    stores the device number and calls it. Guard the widgets' own change signals while it
//    runs, so that loading a value never sends.
// 3. On a user action call sendRequest(REQUEST_ID, [=] { CommHander::getInstance()->...; }).
// 4. Only where the page's texts differ from "Set successfully!" / "Set failed!" /
//    "Set timeout!" (1000, 2000, 1000 ms) or its wait from "Setting,please wait" for 9000 ms,
//    override requestTexts(); only where a reply does more than a toast, override
//    replySucceeded() (and replyFailed() / requestTimedOut() for extra work such as a sound).
//    What an accepted request must finish whatever the screen shows (save what it set, have
//    another page reload) goes into requestAccepted(); where requests of one id name different
//    things (a connect names its network), override requestSubject().
// 5. Test it as one row of RequestPageHarness's table (tests/support/RequestPageHarness.h);
//    a device page's rows are in tests/support/DeviceRequestCases.cpp, and the page's own test
//    keeps what only that page does. README.md ("Writing a page") walks through one page.
class CommRequestPage : public CommWidget, private CommReplyLedger::Outcomes
{
    Q_OBJECT
public:
    enum class Outcome { Success, Failure, Timeout };

    // What one request shows, in the current language.
    struct Texts
    {
        QString busy;      // the busy panel's text; empty: no panel and no time-out
        int busyMs = 9000;
        QString success;   // an empty text gives no toast
        QString failure;
        QString timeout;
        int fadeInMs = 1000;
        int showMs = 2000;
        int fadeOutMs = 1000;

        QString outcome(Outcome o) const;
    };

    static constexpr int kNoDevice = CommReplyLedger::kNoDevice;
    // Requests remembered without a reply; the oldest is forgotten beyond this.
    static constexpr int kMaxPending = CommReplyLedger::kMaxPending;

    explicit CommRequestPage(QWidget *parent = nullptr);
    ~CommRequestPage() override;

    int devNo() const { return m_devNo; }
    // Stores the device number, then refreshViewData().
    virtual void setDevNo(int dev_no);
    // Puts the stored values on the page; sends nothing. The base has none.
    virtual void refreshViewData();

    void recvMsgEvent(unsigned int cmd, const char *data, int len) final;

    // The busy panel, made on first use over the whole page (most pages never show it: nothing
    // makes it before a request or a notice needs it).
    CommWTransition *busyPanel();
    // Hides the panel and stops its count, without making it.
    void hideBusyPanel();
    // True while the panel counts down for a request.
    bool isWaiting() const { return m_awaited != 0; }
    // The reply the panel waits for, 0 when none.
    quint32 awaitedReply() const;
    // Requests sent whose reply has not come.
    int pendingCount() const { return m_ledger.pendingCount(); }
    // Whether a request of this page waits for the reply `replyId`.
    bool waitsFor(quint32 replyId) const { return m_ledger.waitsFor(replyId); }
    // The page's current visit; it changes on every show (see above) and on another device.
    int visit() const { return m_ledger.visit(); }
    bool inVisit() const { return m_ledger.inVisit(); }

protected:
    // Page settings, chosen in the constructor.
    void setBusyPanelUsed(bool on) { m_busyUsed = on; }
    void setBusyKeptOnHide(bool keep) { m_busyKeptOnHide = keep; }
    void setLateRepliesShown(bool on) { m_lateShown = on; }
    void setRespRoute(bool on);
    // For a page that shows its values only when shown: keeps the number without refreshing.
    // Another number than before starts a new visit: the replies still out are then another
    // visit's, and a wait that still counts ends without a toast.
    void storeDevNo(int dev_no);

    // Runs `send` (which queues the request through the facade) and waits for its reply.
    // `context` travels with the request (requestContext()); `devNo` names the device the
    // request is for when it is not the page's (a page of all devices), kNoDevice: the page's.
    void sendRequest(quint32 requestId, const std::function<void()> &send,
                     const QVariant &context = QVariant(), int devNo = kNoDevice);
    // Waits for the reply of a request that left another way (or announces a further reply).
    void expectReply(quint32 requestId, const QVariant &context = QVariant(), int devNo = kNoDevice);
    // What the request being answered was sent with: valid in replySucceeded, replyFailed and
    // requestTimedOut.
    QVariant requestContext() const { return m_context; }
    // A reply this page waits for that reached it by a signal of the facade rather than as a
    // message (such as the update states): handled as if it had arrived here; nothing when no
    // request waits for it.
    void takeReply(quint32 replyId, bool ok);
    // Ends the panel's wait as leaving the page does, for a page that stops its work while it
    // stays shown: the panel closes without the time-out toast; a reply that still comes is a
    // late one.
    void cancelWait() { endWait(false); }

    virtual Texts requestTexts(quint32 requestId) const;
    // What a request names, by which requests of one id and device are one change (the rule:
    // comm/CommReplyLedger.h). The base names nothing: a setting's several sends are one change.
    virtual QVariant requestSubject(quint32 requestId, const QVariant &context) const;
    // What an accepted request must finish whatever the screen shows, with the context of the
    // request the rule credits the acceptance to: called before replySucceeded, and also for an
    // answer of an ended visit. The base does nothing.
    virtual void requestAccepted(quint32 replyId, const QVariant &context);
    // After the toast of a reply with result 0 (and the re-read of a late one).
    virtual void replySucceeded(quint32 replyId, const PayloadView &reply);
    // After the toast of a reply with another result and the re-read of the stored values.
    virtual void replyFailed(quint32 replyId, const PayloadView &reply);
    // After the time-out toast and the re-read; 0 when the panel showed no request's wait.
    virtual void requestTimedOut(quint32 requestId);
    // Every message that is not a reply this page waits for.
    virtual void otherMessage(unsigned int cmd, const char *data, int len);
    // The reply to a request of an ended visit (already logged; nothing is shown; an acceptance
    // went to requestAccepted first): what else the request itself must finish whatever the
    // screen shows now. The base does nothing.
    virtual void replyOfEndedVisit(quint32 replyId, bool ok, const QVariant &context);

    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void slotTimeout();
    void slotRespArrived(uint replyId, bool ok);
    void slotReplyDispatched(uint replyId, const QByteArray &payload);

private:
    using Pending = CommReplyLedger::Entry;
    using Change = CommReplyLedger::Change;
    using Answer = CommReplyLedger::Answer;
    // The page's own state of a request, kept in its entry's marks.
    enum Mark {
        Late = 1,   // its wait ended (time-out, page left) before the reply came
        Reread = 2, // the page re-read its values while this one was out
    };

    // The ledger's outcomes for this page's requests.
    void changeSettled(const Change &change, const Answer &answer) override;
    void refusalHeld(const Change &change, const Answer &answer) override;
    void settledAgain(const Change &change, const Answer &answer) override;
    void endedVisitAnswered(const Change &change, const Answer &answer) override;

    // An answer this page heard, settled by the ledger's rule.
    void hear(const Answer &answer);
    void finish(const Change &change, Outcome outcome, const PayloadView &reply);
    void accept(const Change &change);
    // Whether the busy panel counts down for a request of `change`.
    bool panelCountsFor(const Change &change) const;
    void closePanel();
    void endWait(bool timedOut);
    void showStoredValues();
    void updateRespRoute();
    // Connects `slot` to the facade's `signal` while `on`; `connected` keeps which it is.
    template <typename Signal, typename Slot>
    void connectFacade(bool on, bool *connected, Signal signal, Slot slot);
    void startVisit();

    int m_devNo = kNoDevice;
    bool m_busyUsed = false;
    bool m_busyKeptOnHide = false;
    bool m_lateShown = true;
    bool m_respRoute = false;
    bool m_respConnected = false;
    bool m_dispatchConnected = false;
    CommWTransition *m_panel = nullptr;
    CommReplyLedger m_ledger{this, this};
    int m_awaited = 0; // serial of the entry the panel counts for
    QVariant m_context; // of the request whose outcome is being handled
};

#endif // COMMREQUESTPAGE_H
