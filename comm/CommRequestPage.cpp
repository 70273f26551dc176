#include "comm/CommRequestPage.h"

#include "comm/CommWTransition.h"
#include "ctrl/LogTag.h"
#include "ctrl/MsgTypes.h"
#include "sys/CommHander.h"
#include "sys/CommReplyTable.h"

#include <QHideEvent>
#include <QShowEvent>

#include <algorithm>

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
    ++m_visit;
    m_visitOpen = isVisible();
}

void CommRequestPage::startVisit()
{
    if (m_visitOpen)
        return;
    ++m_visit;
    m_visitOpen = true;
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
    for (const Pending &p : m_pending) {
        if (p.serial == m_awaited)
            return p.replyId;
    }
    return 0;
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
    addPending(requestId, context, devNo);
    updateRespRoute();
    const Texts texts = requestTexts(requestId);
    if (texts.busy.isEmpty())
        return;
    // The latest request takes the panel and its time-out over from any earlier one.
    m_awaited = m_pending.last().serial;
    busyPanel()->showMessage(texts.busy, texts.busyMs, kCountDownStyle, true);
}

bool CommRequestPage::sameChange(const Pending &a, const Pending &b) const
{
    return a.replyId == b.replyId && a.devNo == b.devNo && a.visit == b.visit;
}

void CommRequestPage::addPending(quint32 requestId, const QVariant &context, int devNo)
{
    const CommReplyRow *row = CommReplyTable::forRequest(requestId);
    const quint32 replyId = row ? row->messageId : requestId + 1;
    const int dev = !row || !row->hasDevice() ? kNoDevice : devNo != kNoDevice ? devNo : m_devNo;
    if (m_pending.size() >= kMaxPending) {
        RP_LOG << metaObject()->className() << "no reply to request"
                 << QString::number(m_pending.first().requestId, 16) << "- forgotten";
        m_pending.removeFirst();
    }
    Pending p;
    p.serial = ++m_serial;
    p.requestId = requestId;
    p.replyId = replyId;
    p.devNo = dev;
    p.visit = m_visit;
    p.context = context;
    // The next reply of this id may answer any request of it still out: they become one change.
    for (Pending &q : m_pending) {
        if (q.replyId == replyId && q.devNo == dev) {
            q.visit = m_visit;
            q.settled = false;
            p.refused = p.refused || q.refused;
        }
    }
    m_pending.append(p);
}

void CommRequestPage::recvMsgEvent(unsigned int cmd, const char *data, int len)
{
    // The dispatcher's copy is MSG_DATA_MAX zero-filled bytes and holds at least the table's
    // minimum length of this message, whatever `len` says.
    const PayloadView reply(data, data ? MSG_DATA_MAX : 0);
    const bool mine = std::any_of(m_pending.cbegin(), m_pending.cend(),
                                  [cmd](const Pending &p) { return p.replyId == cmd; });
    if (!mine) {
        otherMessage(cmd, data, len);
        return;
    }
    const int index = matchReply(cmd, reply);
    if (index < 0)
        return;
    const CommReplyRow *row = CommReplyTable::find(cmd);
    const bool ok = !row || !row->hasResult() || reply.u8(row->resultOffset) == 0;
    take(index, ok ? Outcome::Success : Outcome::Failure, reply);
}

int CommRequestPage::matchReply(quint32 replyId, const PayloadView &reply)
{
    const CommReplyRow *row = CommReplyTable::find(replyId);
    const bool byDevice = row && row->hasDevice();
    const int dev = byDevice ? int(reply.u8(row->devOffset)) : kNoDevice;
    int index = -1;
    for (int i = 0; i < m_pending.size() && index < 0; ++i) {
        const Pending &p = m_pending.at(i);
        if (p.replyId == replyId && (!byDevice || p.devNo == dev))
            index = i;
    }
    // A page that shows one device takes replies for that device only.
    if (byDevice && (m_devNo != kNoDevice ? dev != m_devNo : index < 0)) {
        RP_LOG << "req channel:" << dev << ",dev_no:" << m_devNo;
        if (index >= 0)
            m_pending.removeAt(index); // the answer to a request for that device
        updateRespRoute();
        return -1;
    }
    return index;
}

void CommRequestPage::slotRespArrived(uint replyId, bool ok)
{
    takeReply(replyId, ok);
}

void CommRequestPage::takeReply(quint32 replyId, bool ok)
{
    for (int i = 0; i < m_pending.size(); ++i) {
        if (m_pending.at(i).replyId == replyId) {
            take(i, ok ? Outcome::Success : Outcome::Failure, PayloadView());
            return;
        }
    }
}

void CommRequestPage::take(int index, Outcome outcome, const PayloadView &reply)
{
    Pending p = m_pending.takeAt(index);
    updateRespRoute();
    if (p.visit != m_visit || !m_visitOpen) {
        RP_LOG << metaObject()->className() << "reply" << QString::number(p.replyId, 16)
                 << "of an ended visit - dropped";
        replyOfEndedVisit(p.replyId, outcome == Outcome::Success, p.context);
        return;
    }
    if (p.settled) {
        // Its change was settled by an earlier reply: what it did is in the stored values.
        showStoredValues();
        return;
    }
    const bool othersOut = std::any_of(m_pending.cbegin(), m_pending.cend(),
                                       [&](const Pending &q) { return sameChange(p, q); });
    if (outcome == Outcome::Failure && othersOut) {
        // Another request of the change may still be carried out: the refusal waits for it.
        for (Pending &q : m_pending) {
            if (sameChange(p, q))
                q.refused = true;
        }
        return;
    }
    for (Pending &q : m_pending) {
        if (!sameChange(p, q))
            continue;
        // The change is answered for all its requests: in time if any of them still was.
        p.late = p.late && q.late;
        p.reread = p.reread || q.reread;
        q.settled = true;
        if (q.serial == m_awaited)
            closePanel();
    }
    finish(p, outcome, reply);
}

void CommRequestPage::finish(const Pending &p, Outcome outcome, const PayloadView &reply)
{
    if (p.late && !m_lateShown)
        return;
    if (p.serial == m_awaited)
        closePanel();
    const Texts texts = requestTexts(p.requestId);
    const QString text = texts.outcome(outcome);
    if (!text.isEmpty())
        showMessage(text, texts.fadeInMs, texts.showMs, texts.fadeOutMs);
    m_context = p.context;
    if (outcome == Outcome::Failure) {
        showStoredValues();
        replyFailed(p.replyId, reply);
    } else {
        // The page shows the user's value; after a re-read or a time-out it may show an older one.
        if (p.late || p.reread)
            showStoredValues();
        replySucceeded(p.replyId, reply);
    }
    m_context = QVariant();
}

void CommRequestPage::slotTimeout()
{
    const auto awaited = std::find_if(m_pending.cbegin(), m_pending.cend(),
                                      [this](const Pending &p) { return p.serial == m_awaited; });
    const Pending p = awaited != m_pending.cend() ? *awaited : Pending{};
    endWait(true);
    // A page that kept its wait when left ends its visit with the wait.
    if (!isVisible())
        m_visitOpen = false;
    if (p.serial == 0) {
        requestTimedOut(0);
        return;
    }
    const Texts texts = requestTexts(p.requestId);
    // A refusal heard for the change is what the controller said; silence after it says less.
    const QString text = p.refused ? texts.failure : texts.timeout;
    if (!text.isEmpty())
        showMessage(text, texts.fadeInMs, texts.showMs, texts.fadeOutMs);
    showStoredValues();
    m_context = p.context;
    if (p.refused)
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
        m_visitOpen = false;
    hideBusyPanel();
}

void CommRequestPage::endWait(bool timedOut)
{
    if (m_awaited == 0)
        return;
    // Every request up to the awaited one has had its chance; their replies now come late.
    for (Pending &p : m_pending) {
        if (p.serial <= m_awaited)
            p.late = true;
    }
    m_awaited = 0;
    if (!timedOut)
        hideBusyPanel();
}

void CommRequestPage::showStoredValues()
{
    for (Pending &p : m_pending)
        p.reread = true;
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
        m_visitOpen = false;
    updateRespRoute();
    CommWidget::hideEvent(event);
}

void CommRequestPage::updateRespRoute()
{
    // A left page still hears the answers to its requests, to drop them (or finish what the
    // request itself needs) rather than leave them to be taken for a later request's.
    connectRespRoute(m_respRoute && (isVisible() || !m_pending.isEmpty()));
}

void CommRequestPage::connectRespRoute(bool on)
{
    if (on == m_respConnected)
        return;
    CommHander *hander = CommHander::getInstance();
    if (on)
        connect(hander, &CommHander::setRespArrived, this, &CommRequestPage::slotRespArrived);
    else
        disconnect(hander, &CommHander::setRespArrived, this, &CommRequestPage::slotRespArrived);
    m_respConnected = on;
}
