// The request-page base on a probe page, through the real dispatcher: which reply closes the
// panel when several requests are out, lost and refused replies among several requests of one
// id, replies after the time-out, leaving the page while it waits (replies of an ended visit),
// replies for another device or command, what travels with a request, the settings-signal
// route, the bound on requests that never get an answer, and the panel made only when a
// request first needs it.
#include "comm/CommRequestPage.h"
#include "comm/CommWTransition.h"
#include "support/LogCapture.h"
#include "support/ProfileRunner.h"
#include "support/RequestPageHarness.h"
#include "sys/CommCmdIds.h"
#include "sys/CommHander.h"

#include <QLabel>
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
        sendRequest(SET_DEV_TALK_VOLUME_REQ, [dev, v] { CommHander::getInstance()->setDevTalkVolume(dev, v); }, v);
    }
    void ring(int v)
    {
        const int dev = devNo();
        sendRequest(SET_DEV_RINGTONE_VOLUME_REQ, [dev, v] { CommHander::getInstance()->setDevRingtoneVolume(dev, v); });
    }
    void pir(int v)
    {
        const int dev = devNo();
        sendRequest(SET_DEV_PIR_SENSITIVITY_REQ, [dev, v] { CommHander::getInstance()->setDevPirSensitivity(dev, v); });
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
    QVariantList contexts;    // of the requests whose outcome the page handled
    QVariantList endedVisits; // contexts of replies of an ended visit

protected:
    void otherMessage(unsigned int cmd, const char *, int) override { others << cmd; }
    void replySucceeded(quint32 replyId, const PayloadView &) override
    {
        succeeded << replyId;
        contexts << requestContext();
    }
    void replyFailed(quint32, const PayloadView &) override { contexts << requestContext(); }
    void replyOfEndedVisit(quint32, bool, const QVariant &context) override { endedVisits << context; }
};
} // namespace

class TstCommRequestPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void earlierRepliesLeaveThePanelToTheLatest();
    void severalRequestsOfOneId_data();
    void severalRequestsOfOneId();
    void lateReplies_data();
    void lateReplies();
    void replyForAnotherDeviceOrCommand();
    void leavingThePage_data();
    void leavingThePage();
    void anotherDeviceIsAnotherVisit();
    void respRouteOnlyOwnIdsWhileShown();
    void unansweredRequestsAreBounded();
    void panelMadeByTheFirstWait();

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

// Shown, left, a wait ended and a request without a wait make no panel; the first wait makes it
// over the whole page, above what the page shows, the toast before it included.
void TstCommRequestPage::panelMadeByTheFirstWait()
{
    ProbePage *quiet = openProbe(false);
    quiet->talk(40);
    QCOMPARE(quiet->findChild<CommWTransition *>(), nullptr);

    ProbePage *page = openProbe();
    m_h->leave();
    m_h->open(page);
    page->cancelWait();
    page->setDevNo(2);
    QCOMPARE(page->findChild<CommWTransition *>(), nullptr);

    page->showMessage(QStringLiteral("before"), 0, 5000, 0);
    page->talk(70);
    auto *panel = page->findChild<CommWTransition *>();
    QVERIFY(panel);
    QCOMPARE(page->busyPanel(), panel);
    QVERIFY(RequestPageHarness::panelUp(page));
    QCOMPARE(panel->geometry(), page->rect());
    QCOMPARE(page->childAt(page->rect().center()), static_cast<QWidget *>(panel->label()));
    m_h->deliver(SET_DEV_TALK_VOLUME_RESP, replyTo(SET_DEV_TALK_VOLUME_REQ));
    QCOMPARE(RequestPageHarness::toast(page), kOk);
    QVERIFY(!RequestPageHarness::panelUp(page));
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
    const QByteArray talk = replyTo(SET_DEV_TALK_VOLUME_REQ);
    page->pir(2);
    const QByteArray pir = replyTo(SET_DEV_PIR_SENSITIVITY_REQ, 1);
    page->ring(30);
    const QByteArray ring = replyTo(SET_DEV_RINGTONE_VOLUME_REQ);
    QCOMPARE(page->awaitedReply(), SET_DEV_RINGTONE_VOLUME_RESP);

    // Replies come in the order of the requests; only the last one closes the panel.
    m_h->deliver(SET_DEV_TALK_VOLUME_RESP, talk);
    QCOMPARE(RequestPageHarness::toast(page), kOk);
    QVERIFY(RequestPageHarness::panelUp(page));
    m_h->deliver(SET_DEV_PIR_SENSITIVITY_RESP, pir);
    QCOMPARE(RequestPageHarness::toast(page), kFailed);
    QCOMPARE(page->refreshes, 1); // the refused sensitivity: the stored value again
    QVERIFY(RequestPageHarness::panelUp(page));
    m_h->deliver(SET_DEV_RINGTONE_VOLUME_RESP, ring);
    QCOMPARE(RequestPageHarness::toast(page), kOk);
    QVERIFY(!RequestPageHarness::panelUp(page));
    // The ring request was out while the page re-read: its success re-reads too, so the value
    // shown is the stored one, not the older value the re-read put back.
    QCOMPARE(page->refreshes, 2);
    QCOMPARE(page->pendingCount(), 0);
    QCOMPARE(page->succeeded, (QList<uint>{SET_DEV_TALK_VOLUME_RESP, SET_DEV_RINGTONE_VOLUME_RESP}));
}

void TstCommRequestPage::severalRequestsOfOneId_data()
{
    // One slider release sends its value three times; the controller answers each in order
    // ('o' accepted, 'x' refused, '-' lost). What the person is told must match what the
    // controller stored: its value, unless every request was refused or lost.
    QTest::addColumn<QString>("answers");
    QTest::addColumn<QStringList>("toasts");
    QTest::addColumn<bool>("waitRunsOut");
    QTest::newRow("all answered") << "ooo" << QStringList{kOk} << false;
    QTest::newRow("the first reply lost") << "-oo" << QStringList{kOk} << false;
    QTest::newRow("the last reply lost") << "oo-" << QStringList{kOk} << false;
    QTest::newRow("the first refused") << "xoo" << QStringList{kOk} << false;
    QTest::newRow("the last refused") << "oox" << QStringList{kOk} << false;
    QTest::newRow("all refused") << "xxx" << QStringList{kFailed} << false;
    QTest::newRow("one refused, the others lost: the refusal, not a time-out")
        << "x--" << QStringList{kFailed} << true;
    QTest::newRow("all lost") << "---" << QStringList{kTimeout} << true;
}

void TstCommRequestPage::severalRequestsOfOneId()
{
    QFETCH(QString, answers);
    QFETCH(QStringList, toasts);
    QFETCH(bool, waitRunsOut);
    ProbePage *page = openProbe();
    QList<QByteArray> replies;
    for (int i = 0; i < answers.size(); ++i) {
        page->ring(70);
        replies << replyTo(SET_DEV_RINGTONE_VOLUME_REQ, answers.at(i) == QLatin1Char('x') ? 1 : 0);
    }
    RequestPageHarness::dropToast(page);
    QStringList shown;
    auto collect = [&] {
        const QString t = RequestPageHarness::toast(page);
        if (!t.isEmpty())
            shown << t;
        RequestPageHarness::dropToast(page);
    };
    for (int i = 0; i < answers.size(); ++i) {
        if (answers.at(i) == QLatin1Char('-'))
            continue;
        m_h->deliver(SET_DEV_RINGTONE_VOLUME_RESP, replies.at(i));
        collect();
    }
    QCOMPARE(RequestPageHarness::panelUp(page), waitRunsOut);
    if (waitRunsOut) {
        QVERIFY(RequestPageHarness::fireTimeout(page));
        collect();
    }
    QCOMPARE(shown, toasts);
    // Whatever was said, the page shows the stored value at the end.
    QVERIFY(page->refreshes >= 1);
    QCOMPARE(page->pendingCount(), answers.count(QLatin1Char('-')));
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
    QTest::addColumn<bool>("runsOut");   // the kept wait runs out while the page is away
    QTest::addColumn<bool>("taken");     // the reply is taken when the page is back
    QTest::newRow("leaving ends the wait and the visit") << false << false << false << false;
    QTest::newRow("a page whose wait goes on when left: back while it waits") << true << false << false << true;
    QTest::newRow("a page whose wait goes on when left: the wait ran out") << true << false << true << false;
    QTest::newRow("a page that ends its wait itself") << true << true << false << false;
}

void TstCommRequestPage::leavingThePage()
{
    QFETCH(bool, kept);
    QFETCH(bool, cancelled);
    QFETCH(bool, runsOut);
    QFETCH(bool, taken);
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
    if (runsOut) {
        QVERIFY(RequestPageHarness::fireTimeout(page));
        QCOMPARE(RequestPageHarness::toast(page), kTimeout);
    } else {
        QCOMPARE(RequestPageHarness::toast(page), QString());
    }

    // Back on the page: the reply of the visit that asked is taken only while that visit runs.
    m_h->open(page);
    RequestPageHarness::dropToast(page);
    page->refreshes = 0;
    LogCapture log;
    m_h->deliver(SET_DEV_TALK_VOLUME_RESP, reply);
    QCOMPARE(RequestPageHarness::toast(page), taken ? kOk : QString());
    QCOMPARE(page->refreshes, 0);
    QCOMPARE(page->succeeded.size(), taken ? 1 : 0);
    QCOMPARE(log.count(QStringLiteral("of an ended visit - dropped")), taken ? 0 : 1);
    QCOMPARE(page->endedVisits, taken ? QVariantList() : QVariantList{70});
    QCOMPARE(page->pendingCount(), 0);
    QVERIFY(!RequestPageHarness::panelUp(page));

    // The new visit's own request is answered as usual.
    page->talk(80);
    m_h->deliver(SET_DEV_TALK_VOLUME_RESP, replyTo(SET_DEV_TALK_VOLUME_REQ));
    QCOMPARE(RequestPageHarness::toast(page), kOk);
    QCOMPARE(page->contexts.last(), QVariant(80));
}

void TstCommRequestPage::anotherDeviceIsAnotherVisit()
{
    // Left while a request for device 1 waits, opened again for device 2 (a page that keeps
    // its wait when left too): device 1's late refusal is only logged.
    ProbePage *page = openProbe();
    page->setBusyKeptOnHide(true);
    page->talk(70);
    const QByteArray refused = replyTo(SET_DEV_TALK_VOLUME_REQ, 1);
    m_h->leave();
    m_h->open(page, 2);
    QVERIFY(!RequestPageHarness::panelUp(page));
    RequestPageHarness::dropToast(page);
    page->refreshes = 0;
    LogCapture log;
    m_h->deliver(SET_DEV_TALK_VOLUME_RESP, refused);
    QCOMPARE(log.count(QStringLiteral("req channel: 1 ,dev_no: 2")), 1);
    QCOMPARE(RequestPageHarness::toast(page), QString());
    QCOMPARE(page->refreshes, 0);
    QCOMPARE(page->pendingCount(), 0);
    QVERIFY(page->contexts.isEmpty());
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
    // A left page still hears the answer to its request, only to drop it.
    m_h->leave();
    m_h->deliver(SET_BACKLIGHT_RESP, failed);
    QCOMPARE(RequestPageHarness::toast(page), QString());
    QCOMPARE(page->pendingCount(), 0);
    QCOMPARE(page->endedVisits.size(), 1);

    m_h->open(page);
    m_h->deliver(SET_BACKLIGHT_RESP, failed);
    QCOMPARE(RequestPageHarness::toast(page), QString());
    page->backlight(40);
    m_h->deliver(SET_BACKLIGHT_RESP, replyTo(SET_BACKLIGHT_REQ, 1));
    QCOMPARE(RequestPageHarness::toast(page), kFailed);
    QCOMPARE(page->refreshes, 1);
    QCOMPARE(page->pendingCount(), 0);
    // Left with nothing out, the page hears nothing.
    m_h->leave();
    m_h->deliver(SET_BACKLIGHT_RESP, failed);
    QCOMPARE(page->endedVisits.size(), 1);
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
