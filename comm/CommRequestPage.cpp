#include "comm/CommRequestPage.h"

#include "comm/CommWTransition.h"
#include "ctrl/LogTag.h"
#include "ctrl/MsgTypes.h"
#include "sys/CommHander.h"
#include "sys/CommMsgHander.h"

#include <QHideEvent>
#include <QShowEvent>

#include <algorithm>
#include <limits>

#define RP_LOG UI_LOG("CReqPage")

namespace {
// The panel counts down and reports its end.
constexpr int kCountDownStyle = 2;
} // namespace

QString CommRequestPage::Texts::outcome(Outcome o) const
{
    switch (o) {
    case Outcome::Success:
        return success;
    case Outcome::Failure:
        return failure;
    case Outcome::Timeout:
        return timeout;
    }
    return QString();
}

CommRequestPage::CommRequestPage(QWidget *parent)
    : CommWidget(parent)
{
    // A page's first visit starts when it is first shown.
    m_ledger.endVisit();
}

CommRequestPage::~CommRequestPage() = default;

void CommRequestPage::setDevNo(int dev_no)
{
    storeDevNo(dev_no);
    refreshViewData();
}

void CommRequestPage::storeDevNo(int dev_no)
{
    if (dev_no == m_devNo)
        return;
    m_devNo = dev_no;
    // The replies still out are for the device shown before: a visit of its own.
    endWait(false);
    m_ledger.startVisit();
    if (!isVisible())
        m_ledger.endVisit();
}

void CommRequestPage::startVisit()
{
    if (!m_ledger.inVisit())
        m_ledger.startVisit();
}

void CommRequestPage::refreshViewData()
{
}

CommWTransition *CommRequestPage::busyPanel()
{
    if (!m_panel) {
        m_panel = new CommWTransition(this);
        m_panel->setFixedSize(size());
        m_panel->hide();
        connect(m_panel, &CommWTransition::sigTimeout, this, &CommRequestPage::slotTimeout);
    }
    return m_panel;
}

void CommRequestPage::hideBusyPanel()
{
    if (m_panel)
        m_panel->showMessage(QString(), 0, 0, false);
}

quint32 CommRequestPage::awaitedReply() const
{
    const Pending *p = m_ledger.find(m_awaited);
    return p ? p->replyId : 0;
}

void CommRequestPage::setRespRoute(bool on)
{
    m_respRoute = on;
    updateRespRoute();
}

void CommRequestPage::sendRequest(quint32 requestId, const std::function<void()> &send,
                                  const QVariant &context, int devNo)
{
    expectReply(requestId, context, devNo);
    if (send)
        send();
}

void CommRequestPage::expectReply(quint32 requestId, const QVariant &context, int devNo)
{
    const Pending p = m_ledger.expect(requestId, devNo != kNoDevice ? devNo : m_devNo, context,
                                      requestSubject(requestId, context));
    updateRespRoute();
    const Texts texts = requestTexts(requestId);
    if (texts.busy.isEmpty())
        return;
    // The latest request takes the panel and its time-out over from any earlier one.
    m_awaited = p.serial;
    busyPanel()->showMessage(texts.busy, texts.busyMs, kCountDownStyle, true);
}

void CommRequestPage::recvMsgEvent(unsigned int cmd, const char *data, int len)
{
    // The dispatcher's copy is MSG_DATA_MAX zero-filled bytes and holds at least the table's
    // minimum length of this message, whatever `len` says.
    const PayloadView reply(data, data ? MSG_DATA_MAX : 0);
    if (!m_ledger.waitsFor(cmd)) {
        otherMessage(cmd, data, len);
        return;
    }
    hear(Answer::of(cmd, reply, CommMsgHander::dispatchedMessage()));
}

void CommRequestPage::slotRespArrived(uint replyId, bool ok)
{
    takeReply(replyId, ok);
}

void CommRequestPage::takeReply(quint32 replyId, bool ok)
{
    if (!m_ledger.waitsFor(replyId))
        return;
    Answer a;
    a.message = CommMsgHander::dispatchedMessage();
    a.replyId = replyId;
    a.ok = ok;
    hear(a);
}

void CommRequestPage::hear(const Answer &answer)
{
    if (m_ledger.hear(answer) == CommReplyLedger::Heard::Again)
        return;
    // A page that shows one device takes replies for that device only: another device's is the
    // answer to a request of an earlier visit, or of another page.
    if (answer.devNo != kNoDevice && m_devNo != kNoDevice && answer.devNo != m_devNo)
        RP_LOG << "req channel:" << answer.devNo << ",dev_no:" << m_devNo;
    updateRespRoute();
}

void CommRequestPage::changeSettled(const Change &change, const Answer &answer)
{
    updateRespRoute();
    // The change is answered for all its requests: in time if any of them still was.
    bool late = change.answered.marks & Late;
    bool reread = change.answered.marks & Reread;
    for (const Pending &q : change.others) {
        if (!(q.marks & Late))
            late = false;
        reread = reread || (q.marks & Reread);
        if (q.serial == m_awaited)
            closePanel();
    }
    Change settled = change;
    settled.answered.marks = (late ? Late : 0) | (reread ? Reread : 0);
    finish(settled, answer.ok ? Outcome::Success : Outcome::Failure, answer.payload);
}

void CommRequestPage::refusalHeld(const Change &change, const Answer &answer)
{
    updateRespRoute();
    // Another request of the change may still be carried out: while the panel counts for the
    // change, the refusal waits for it (the time-out tells it should nothing more come). Without
    // that wait nothing would ever tell it: it is shown now, and a later acceptance of the
    // change is still shown and finished.
    if (!panelCountsFor(change))
        finish(change, Outcome::Failure, answer.payload);
}

bool CommRequestPage::panelCountsFor(const Change &change) const
{
    if (m_awaited == 0)
        return false;
    if (change.answered.serial == m_awaited)
        return true;
    return std::any_of(change.others.cbegin(), change.others.cend(),
                       [this](const Pending &p) { return p.serial == m_awaited; });
}

void CommRequestPage::settledAgain(const Change &change, const Answer &)
{
    updateRespRoute();
    accept(change);
    // Its change was settled by an earlier reply: what it did is in the stored values.
    showStoredValues();
}

void CommRequestPage::endedVisitAnswered(const Change &change, const Answer &answer)
{
    updateRespRoute();
    if (!change.finishes)
        return;
    accept(change);
    replyOfEndedVisit(change.answered.replyId, answer.ok, change.answered.context);
}

void CommRequestPage::accept(const Change &change)
{
    if (change.finishes && change.accepted.isValid())
        requestAccepted(change.accepted.replyId, change.accepted.context);
}

void CommRequestPage::finish(const Change &change, Outcome outcome, const PayloadView &reply)
{
    const Pending &p = change.answered;
    const bool late = p.marks & Late;
    if (late && !m_lateShown) {
        accept(change);
        return;
    }
    if (p.serial == m_awaited)
        closePanel();
    const Texts texts = requestTexts(p.requestId);
    const QString text = texts.outcome(outcome);
    if (!text.isEmpty())
        showMessage(text, texts.fadeInMs, texts.showMs, texts.fadeOutMs);
    if (outcome == Outcome::Failure) {
        m_context = p.context;
        showStoredValues();
        replyFailed(p.replyId, reply);
    } else {
        m_context = change.accepted.context;
        accept(change);
        // The page shows the user's value; after a re-read or a time-out it may show an older one.
        if (late || (p.marks & Reread))
            showStoredValues();
        replySucceeded(p.replyId, reply);
    }
    m_context = QVariant();
}

void CommRequestPage::slotTimeout()
{
    const Pending *awaited = m_ledger.find(m_awaited);
    const Pending p = awaited ? *awaited : Pending{};
    endWait(true);
    // A page that kept its wait when left ends its visit with the wait.
    if (!isVisible())
        m_ledger.endVisit();
    if (p.serial == 0) {
        requestTimedOut(0);
        return;
    }
    const Texts texts = requestTexts(p.requestId);
    // A refusal heard for the change is what the controller said; silence after it says less.
    const bool refused = p.refused;
    const QString text = refused ? texts.failure : texts.timeout;
    if (!text.isEmpty())
        showMessage(text, texts.fadeInMs, texts.showMs, texts.fadeOutMs);
    showStoredValues();
    m_context = p.context;
    if (refused)
        replyFailed(p.replyId, PayloadView());
    else
        requestTimedOut(p.requestId);
    m_context = QVariant();
}

void CommRequestPage::closePanel()
{
    m_awaited = 0;
    // A page that kept its wait when left ends its visit with the wait.
    if (!isVisible())
        m_ledger.endVisit();
    hideBusyPanel();
}

void CommRequestPage::endWait(bool timedOut)
{
    if (m_awaited == 0)
        return;
    // Every request up to the awaited one has had its chance; their replies now come late.
    m_ledger.mark(Late, m_awaited);
    m_awaited = 0;
    if (!timedOut)
        hideBusyPanel();
}

void CommRequestPage::showStoredValues()
{
    m_ledger.mark(Reread, std::numeric_limits<int>::max());
    refreshViewData();
}

CommRequestPage::Texts CommRequestPage::requestTexts(quint32) const
{
    Texts t;
    if (m_busyUsed)
        t.busy = tr("Setting,please wait");
    t.success = tr("Set successfully!");
    t.failure = tr("Set failed!");
    t.timeout = tr("Set timeout!");
    return t;
}

QVariant CommRequestPage::requestSubject(quint32, const QVariant &) const
{
    return QVariant();
}

void CommRequestPage::requestAccepted(quint32, const QVariant &)
{
}

void CommRequestPage::replySucceeded(quint32, const PayloadView &)
{
}

void CommRequestPage::replyFailed(quint32, const PayloadView &)
{
}

void CommRequestPage::requestTimedOut(quint32)
{
}

void CommRequestPage::otherMessage(unsigned int, const char *, int)
{
}

void CommRequestPage::replyOfEndedVisit(quint32, bool, const QVariant &)
{
}

void CommRequestPage::showEvent(QShowEvent *event)
{
    startVisit();
    updateRespRoute();
    CommWidget::showEvent(event);
}

void CommRequestPage::hideEvent(QHideEvent *event)
{
    // Leaving the page ends its visit and its wait without a time-out toast, unless the page
    // keeps waiting: then the visit ends with the wait.
    if (!m_busyKeptOnHide)
        endWait(false);
    if (!isWaiting())
        m_ledger.endVisit();
    updateRespRoute();
    CommWidget::hideEvent(event);
}

void CommRequestPage::updateRespRoute()
{
    // A left page still hears the answers to its requests, to drop them (or finish what the
    // request itself needs) rather than leave them to be taken for a later request's; the
    // dispatcher hands its answers to the top page only, so it hears them after that page too.
    const bool holds = m_ledger.pendingCount() > 0;
    connectFacade(m_respRoute && (isVisible() || holds), &m_respConnected, &CommHander::setRespArrived,
                  &CommRequestPage::slotRespArrived);
    connectFacade(holds, &m_dispatchConnected, &CommHander::replyDispatched,
                  &CommRequestPage::slotReplyDispatched);
}

template <typename Signal, typename Slot>
void CommRequestPage::connectFacade(bool on, bool *connected, Signal signal, Slot slot)
{
    if (on == *connected)
        return;
    CommHander *hander = CommHander::getInstance();
    if (on)
        connect(hander, signal, this, slot);
    else
        disconnect(hander, signal, this, slot);
    *connected = on;
}

void CommRequestPage::slotReplyDispatched(uint replyId, const QByteArray &payload)
{
    // When this page was on top, or heard the settings signal, the ledger knows the message by
    // its number: it is decided once.
    if (m_ledger.waitsFor(replyId))
        hear(Answer::of(replyId, PayloadView(payload), CommMsgHander::dispatchedMessage()));
}
