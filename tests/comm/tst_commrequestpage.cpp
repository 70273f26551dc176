// The request-page base on a probe page, through the real dispatcher: which reply closes the
// panel when several requests are out, replies after the time-out, leaving the page while it
// waits, replies for another device or command, the settings-signal route, and the bound on
// requests that never get an answer.
#include "comm/CommRequestPage.h"
#include "comm/CommWTransition.h"
#include "support/LogCapture.h"
#include "support/ProfileRunner.h"
#include "support/RequestPageHarness.h"
#include "sys/CommCmdIds.h"
#include "sys/CommHander.h"

#include <QTest>
#include <QTimer>

namespace {
const QString kOk = QStringLiteral("Set successfully!");
const QString kFailed = QStringLiteral("Set failed!");
const QString kTimeout = QStringLiteral("Set timeout!");

// A page with two device settings and one system setting; it counts how often it shows its
// stored values and what else reaches it.
class ProbePage : public CommRequestPage
{
public:
    explicit ProbePage(QWidget *parent, bool busy = true)
        : CommRequestPage(parent)
    {
        setBusyPanelUsed(busy);
    }
    void refreshViewData() override { ++refreshes; }

    void talk(int v)
    {
        const int dev = devNo();
        sendRequest(SET_DEV_TALK_VOLUME_REQ, [dev, v] { CommHander::getInstance()->setDevTalkVolume(dev, v); });
    }
    void ring(int v)
    {
        const int dev = devNo();
        sendRequest(SET_DEV_RINGTONE_VOLUME_REQ, [dev, v] { CommHander::getInstance()->setDevRingtoneVolume(dev, v); });
    }
    void backlight(int v)
    {
        sendRequest(SET_BACKLIGHT_REQ, [v] { CommHander::getInstance()->setBacklight(v); });
    }
    using CommRequestPage::cancelWait;
    using CommRequestPage::setBusyKeptOnHide;
    using CommRequestPage::setLateRepliesShown;
    using CommRequestPage::setRespRoute;

    int refreshes = 0;
    QList<uint> others;
    QList<uint> succeeded;

protected:
    void otherMessage(unsigned int cmd, const char *, int) override { others << cmd; }
    void replySucceeded(quint32 replyId, const PayloadView &) override { succeeded << replyId; }
};
} // namespace

class TstCommRequestPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void earlierRepliesLeaveThePanelToTheLatest();
    void lateReplies_data();
    void lateReplies();
    void replyForAnotherDeviceOrCommand();
    void leavingThePage_data();
    void leavingThePage();
    void respRouteOnlyOwnIdsWhileShown();
    void unansweredRequestsAreBounded();

private:
    ProbePage *openProbe(bool busy = true);
    // The reply to the one request `cmd` queued since the last call.
    QByteArray replyTo(quint32 cmd, quint8 result = 0);

    RequestPageHarness *m_h = nullptr;
};

void TstCommRequestPage::initTestCase()
{
    m_h = new RequestPageHarness(RequestPageHarness::deviceSettings(), ProfileRunner::profile());
    QVERIFY2(m_h->isValid(), qPrintable(m_h->error()));
}

void TstCommRequestPage::cleanupTestCase()
{
    delete m_h;
}

ProbePage *TstCommRequestPage::openProbe(bool busy)
{
    auto *page = new ProbePage(m_h->stack(), busy);
    m_h->open(page, 1);
    page->refreshes = 0;
    m_h->takeSent();
    return page;
}

QByteArray TstCommRequestPage::replyTo(quint32 cmd, quint8 result)
{
    return RequestPageHarness::reply(cmd, m_h->takeRequest(cmd), result);
}

void TstCommRequestPage::earlierRepliesLeaveThePanelToTheLatest()
{
    ProbePage *page = openProbe();
    page->talk(10);
    const QByteArray talk1 = replyTo(SET_DEV_TALK_VOLUME_REQ);
    page->ring(20);
    const QByteArray ring = replyTo(SET_DEV_RINGTONE_VOLUME_REQ, 1);
    page->talk(30);
    const QByteArray talk2 = replyTo(SET_DEV_TALK_VOLUME_REQ);
    QCOMPARE(page->awaitedReply(), SET_DEV_TALK_VOLUME_RESP);

    // Replies come in the order of the requests; only the last one closes the panel.
    m_h->deliver(SET_DEV_TALK_VOLUME_RESP, talk1);
    QCOMPARE(RequestPageHarness::toast(page), kOk);
    QVERIFY(RequestPageHarness::panelUp(page));
    m_h->deliver(SET_DEV_RINGTONE_VOLUME_RESP, ring);
    QCOMPARE(RequestPageHarness::toast(page), kFailed);
    QCOMPARE(page->refreshes, 1); // the refused ring volume: the stored value again
    QVERIFY(RequestPageHarness::panelUp(page));
    m_h->deliver(SET_DEV_TALK_VOLUME_RESP, talk2);
    QCOMPARE(RequestPageHarness::toast(page), kOk);
    QVERIFY(!RequestPageHarness::panelUp(page));
    // The last talk request was out while the page re-read: its success re-reads too, so the
    // talk value shown is the stored one, not the older value the re-read put back.
    QCOMPARE(page->refreshes, 2);
    QCOMPARE(page->pendingCount(), 0);
    QCOMPARE(page->succeeded, (QList<uint>{SET_DEV_TALK_VOLUME_RESP, SET_DEV_TALK_VOLUME_RESP}));
}

void TstCommRequestPage::lateReplies_data()
{
    QTest::addColumn<bool>("shown");
    QTest::newRow("a late reply still gives its toast and re-reads") << true;
    QTest::newRow("a page that drops late replies") << false;
}

void TstCommRequestPage::lateReplies()
{
    QFETCH(bool, shown);
    ProbePage *page = openProbe();
    page->setLateRepliesShown(shown);
    page->talk(70);
    const QByteArray reply = replyTo(SET_DEV_TALK_VOLUME_REQ);
    QVERIFY(RequestPageHarness::fireTimeout(page));
    QCOMPARE(RequestPageHarness::toast(page), kTimeout);
    QCOMPARE(page->refreshes, 1);

    RequestPageHarness::dropToast(page);
    m_h->deliver(SET_DEV_TALK_VOLUME_RESP, reply);
    QCOMPARE(RequestPageHarness::toast(page), shown ? kOk : QString());
    QCOMPARE(page->refreshes, shown ? 2 : 1);
    QCOMPARE(page->pendingCount(), 0);
    QVERIFY(!RequestPageHarness::panelUp(page));
}

void TstCommRequestPage::replyForAnotherDeviceOrCommand()
{
    ProbePage *page = openProbe();
    page->talk(70);
    const QByteArray reply = replyTo(SET_DEV_TALK_VOLUME_REQ);
    QTimer *count = page->busyPanel()->closeTimer();

    LogCapture log;
    m_h->deliver(SET_DEV_TALK_VOLUME_RESP, RequestPageHarness::otherDevice(SET_DEV_TALK_VOLUME_RESP, reply));
    QCOMPARE(log.count(QStringLiteral("req channel: 2 ,dev_no: 1")), 1);
    // A reply of another command (the ring volume of this device) is not this wait's either.
    m_h->deliver(SET_DEV_RINGTONE_VOLUME_RESP, RequestPageHarness::reply(SET_DEV_RINGTONE_VOLUME_REQ, reply.left(20)));
    QCOMPARE(page->others, QList<uint>{SET_DEV_RINGTONE_VOLUME_RESP});
    QCOMPARE(RequestPageHarness::toast(page), QString());
    QVERIFY(RequestPageHarness::panelUp(page));
    QVERIFY(count->isActive());

    m_h->deliver(SET_DEV_TALK_VOLUME_RESP, reply);
    QCOMPARE(RequestPageHarness::toast(page), kOk);
    QVERIFY(!count->isActive());
}

void TstCommRequestPage::leavingThePage_data()
{
    QTest::addColumn<bool>("kept");
    QTest::addColumn<bool>("cancelled"); // the page ends the wait itself, still shown
    QTest::newRow("leaving ends the wait without a time-out") << false << false;
    QTest::newRow("a page whose wait goes on when left") << true << false;
    QTest::newRow("a page that ends its wait itself") << true << true;
}

void TstCommRequestPage::leavingThePage()
{
    QFETCH(bool, kept);
    QFETCH(bool, cancelled);
    ProbePage *page = openProbe();
    page->setBusyKeptOnHide(kept);
    page->talk(70);
    const QByteArray reply = replyTo(SET_DEV_TALK_VOLUME_REQ);
    if (cancelled) {
        page->cancelWait();
        QVERIFY(page->busyPanel()->isHidden());
        QVERIFY(!page->isWaiting());
        kept = false;
    }
    m_h->leave();
    QVERIFY(!page->isVisible());
    QCOMPARE(page->busyPanel()->closeTimer()->isActive(), kept);
    if (kept) {
        QVERIFY(RequestPageHarness::fireTimeout(page));
        QCOMPARE(RequestPageHarness::toast(page), kTimeout);
    }
    QCOMPARE(RequestPageHarness::toast(page), kept ? kTimeout : QString());

    // Back on the page, the reply still comes to it.
    m_h->open(page);
    RequestPageHarness::dropToast(page);
    m_h->deliver(SET_DEV_TALK_VOLUME_RESP, reply);
    QCOMPARE(RequestPageHarness::toast(page), kOk);
    QCOMPARE(page->pendingCount(), 0);
}

void TstCommRequestPage::respRouteOnlyOwnIdsWhileShown()
{
    ProbePage *page = openProbe(false);
    page->setRespRoute(true);
    page->backlight(30);
    const QByteArray failed = replyTo(SET_BACKLIGHT_REQ, 1);
    QCOMPARE(failed.size(), 2);

    // Another setting's answer is not this page's.
    m_h->deliver(SET_LANGUAGE_RESP, QByteArray(2, '\0'));
    QCOMPARE(RequestPageHarness::toast(page), QString());
    // While the page is left it hears nothing; its request is still out.
    m_h->leave();
    m_h->deliver(SET_BACKLIGHT_RESP, failed);
    QCOMPARE(RequestPageHarness::toast(page), QString());
    QCOMPARE(page->pendingCount(), 1);

    m_h->open(page);
    m_h->deliver(SET_BACKLIGHT_RESP, failed);
    QCOMPARE(RequestPageHarness::toast(page), kFailed);
    QCOMPARE(page->refreshes, 1);
    QCOMPARE(page->pendingCount(), 0);
}

void TstCommRequestPage::unansweredRequestsAreBounded()
{
    ProbePage *page = openProbe(false);
    for (int i = 0; i < CommRequestPage::kMaxPending + 3; ++i)
        page->talk(i);
    QCOMPARE(page->pendingCount(), int(CommRequestPage::kMaxPending));
    QVERIFY(!RequestPageHarness::panelUp(page));
}

QTEST_MAIN(TstCommRequestPage)
#include "tst_commrequestpage.moc"
