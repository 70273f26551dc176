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
    m_devNo = dev_no;
    refreshViewData();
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
    connectRespRoute(on && isVisible());
}

void CommRequestPage::sendRequest(quint32 requestId, const std::function<void()> &send)
{
    expectReply(requestId);
    if (send)
        send();
}

void CommRequestPage::expectReply(quint32 requestId)
{
    addPending(requestId);
    const Texts texts = requestTexts(requestId);
    if (texts.busy.isEmpty())
        return;
    // The latest request takes the panel and its time-out over from any earlier one.
    m_awaited = m_pending.last().serial;
    busyPanel()->showMessage(texts.busy, texts.busyMs, kCountDownStyle, true);
}

void CommRequestPage::addPending(quint32 requestId)
{
    const CommReplyRow *row = CommReplyTable::forRequest(requestId);
    const quint32 replyId = row ? row->messageId : requestId + 1;
    const int dev = row && row->hasDevice() ? m_devNo : kNoDevice;
    // A reply to an earlier request whose wait is over could not be told from the new one's:
    // the new request owns the next reply of its id.
    m_pending.erase(std::remove_if(m_pending.begin(), m_pending.end(),
                                   [&](const Pending &p) {
                                       return p.late && p.replyId == replyId && p.devNo == dev;
                                   }),
                    m_pending.end());
    if (m_pending.size() >= kMaxPending) {
        RP_LOG << metaObject()->className() << "no reply to request"
                 << QString::number(m_pending.first().requestId, 16) << "- forgotten";
        m_pending.removeFirst();
    }
    m_pending.append({++m_serial, requestId, replyId, dev, false, false});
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
    finish(index, ok ? Outcome::Success : Outcome::Failure, reply);
}

int CommRequestPage::matchReply(quint32 replyId, const PayloadView &reply) const
{
    const CommReplyRow *row = CommReplyTable::find(replyId);
    const bool byDevice = row && row->hasDevice();
    const int dev = byDevice ? int(reply.u8(row->devOffset)) : kNoDevice;
    for (int i = 0; i < m_pending.size(); ++i) {
        const Pending &p = m_pending.at(i);
        if (p.replyId == replyId && (!byDevice || p.devNo == dev))
            return i;
    }
    RP_LOG << "req channel:" << dev << ",dev_no:" << m_devNo;
    return -1;
}

void CommRequestPage::slotRespArrived(uint replyId, bool ok)
{
    takeReply(replyId, ok);
}

void CommRequestPage::takeReply(quint32 replyId, bool ok)
{
    for (int i = 0; i < m_pending.size(); ++i) {
        if (m_pending.at(i).replyId == replyId) {
            finish(i, ok ? Outcome::Success : Outcome::Failure, PayloadView());
            return;
        }
    }
}

void CommRequestPage::finish(int index, Outcome outcome, const PayloadView &reply)
{
    const Pending p = m_pending.takeAt(index);
    if (p.late && !m_lateShown)
        return;
    if (p.serial == m_awaited)
        closePanel();
    const Texts texts = requestTexts(p.requestId);
    const QString text = texts.outcome(outcome);
    if (!text.isEmpty())
        showMessage(text, texts.fadeInMs, texts.showMs, texts.fadeOutMs);
    if (outcome == Outcome::Failure) {
        showStoredValues();
        replyFailed(p.replyId, reply);
        return;
    }
    // The page shows the user's value; after a re-read or a time-out it may show an older one.
    if (p.late || p.reread)
        showStoredValues();
    replySucceeded(p.replyId, reply);
}

void CommRequestPage::slotTimeout()
{
    quint32 requestId = 0;
    for (const Pending &p : m_pending) {
        if (p.serial == m_awaited)
            requestId = p.requestId;
    }
    endWait(true);
    if (requestId == 0) {
        requestTimedOut(0);
        return;
    }
    const Texts texts = requestTexts(requestId);
    if (!texts.timeout.isEmpty())
        showMessage(texts.timeout, texts.fadeInMs, texts.showMs, texts.fadeOutMs);
    showStoredValues();
    requestTimedOut(requestId);
}

void CommRequestPage::closePanel()
{
    m_awaited = 0;
    if (m_panel)
        m_panel->showMessage(QString(), 0, 0, false);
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
    if (!timedOut && m_panel)
        m_panel->showMessage(QString(), 0, 0, false);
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

void CommRequestPage::showEvent(QShowEvent *event)
{
    connectRespRoute(m_respRoute);
    CommWidget::showEvent(event);
}

void CommRequestPage::hideEvent(QHideEvent *event)
{
    connectRespRoute(false);
    // Leaving the page ends its wait without a time-out toast, unless the page keeps waiting.
    if (!m_busyKeptOnHide)
        endWait(false);
    CommWidget::hideEvent(event);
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
