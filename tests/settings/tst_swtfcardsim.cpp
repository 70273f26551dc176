// The SD-card page end to end: the real link threads and queues, the stand-in controller in its
// own process. It formats in a few seconds and answers with free equal to total; Cancel sends
// nothing; a shortened wait runs into its time-out and the late reply still gives its toast;
// a refused format ("fail next") keeps the capacities.
#include "comm/CommCenterMessageBox.h"
#include "settings/SwTFCard.h"
#include "support/RequestPageHarness.h"
#include "support/SimProcess.h"
#include "sys/CommHander.h"
#include "sys/CommMsgHander.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

namespace {
constexpr int kWaitMs = 15000;
const QString kDemoCard = QStringLiteral("Available: 11.77G/29.72G");
const QString kEmptyCard = QStringLiteral("Available: 29.72G/29.72G");

// The box may be a child of a top-level window or a top-level window itself, so both are checked.
CommCenterMessageBox *formatBox()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *box = w->findChild<CommCenterMessageBox *>(QStringLiteral("SwTFCardFormatBox")))
            return box;
        if (w->objectName() == QLatin1String("SwTFCardFormatBox"))
            return qobject_cast<CommCenterMessageBox *>(w);
    }
    return nullptr;
}
} // namespace

class TstSwTFCardSim : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cancelSendsNothing();
    void formatEmptiesTheCard();
    void lateReplyAfterShortenedWait();
    void refusedFormatKeepsCapacities();
    void formatWithoutACardIsRefused_data();
    void formatWithoutACardIsRefused();

private:
    void answerBox(bool ok);

    RequestPageHarness *m_h = nullptr;
    SwTFCard *m_page = nullptr;
    SimProcess *m_sim = nullptr;
};

void TstSwTFCardSim::initTestCase()
{
    // Profile 0 is fixed: this binary takes no pictures.
    m_h = new RequestPageHarness(RequestPageHarness::deviceSettings(), 0);
    QVERIFY2(m_h->isValid(), qPrintable(m_h->error()));
    m_sim = new SimProcess(this);
    QVERIFY2(m_sim->start(), qPrintable(m_sim->error()));
    CommMsgHander::getInstance()->startThreads();
    m_page = static_cast<SwTFCard *>(m_h->open(new SwTFCard(m_h->stack())));
    // The card as the controller reports it when it goes in.
    QVERIFY(m_sim->type("sd in", QStringLiteral("GET_SD_INFO_RESP")));
    QTRY_COMPARE_WITH_TIMEOUT(m_page->capacityLabel()->text(), kDemoCard, kWaitMs);
}

void TstSwTFCardSim::cleanupTestCase()
{
    if (m_sim)
        m_sim->stop();
    CommMsgHander::getInstance()->stopThreads();
    delete m_h;
}

void TstSwTFCardSim::answerBox(bool ok)
{
    // The page is shared, so a toast left by an earlier slot is cleared first.
    RequestPageHarness::dropToast(m_page);
    m_page->formatEvent();
    CommCenterMessageBox *box = formatBox();
    QVERIFY(box);
    QTest::mouseClick(ok ? box->okButton() : box->cancelButton(), Qt::LeftButton);
    QTRY_VERIFY(!formatBox());
}

void TstSwTFCardSim::cancelSendsNothing()
{
    m_sim->clearOutput();
    answerBox(false);
    QVERIFY(!RequestPageHarness::panelUp(m_page));
    // A request sent after the box: the stand-in logs requests in the order they left.
    CommHander::getInstance()->getSdInfoReq();
    QTRY_VERIFY_WITH_TIMEOUT(m_sim->output().contains(QLatin1String("<- GET_SD_INFO_REQ")), kWaitMs);
    QVERIFY(!m_sim->output().contains(QLatin1String("FORMAT_TF_CARD_REQ")));
}

void TstSwTFCardSim::formatEmptiesTheCard()
{
    m_sim->clearOutput();
    answerBox(true);
    // Ok raises the busy panel at once, and it stays up until the reply.
    QVERIFY(RequestPageHarness::panelUp(m_page));
    QTRY_COMPARE_WITH_TIMEOUT(RequestPageHarness::toast(m_page), QStringLiteral("Set successfully!"), kWaitMs);
    QVERIFY(!RequestPageHarness::panelUp(m_page));
    QCOMPARE(m_page->capacityLabel()->text(), kEmptyCard);
    QCOMPARE(m_page->usageBar()->value(), 0);
    QVERIFY(m_sim->output().contains(QLatin1String("FORMAT_TF_CARD_REQ")));
}

void TstSwTFCardSim::lateReplyAfterShortenedWait()
{
    QVERIFY(m_sim->type("sd in", QStringLiteral("GET_SD_INFO_RESP")));
    QTRY_COMPARE_WITH_TIMEOUT(m_page->capacityLabel()->text(), kDemoCard, kWaitMs);
    m_page->setFormatWaitMs(1000);
    answerBox(true);
    // The stand-in takes longer than the shortened wait.
    QTRY_COMPARE_WITH_TIMEOUT(RequestPageHarness::toast(m_page), QStringLiteral("Format sd card timeout"), kWaitMs);
    QVERIFY(!RequestPageHarness::panelUp(m_page));
    // Unlike a page that was left, this one stayed on top, so the late reply still gives its
    // success toast and the emptied capacities.
    QTRY_COMPARE_WITH_TIMEOUT(RequestPageHarness::toast(m_page), QStringLiteral("Set successfully!"), kWaitMs);
    QCOMPARE(m_page->capacityLabel()->text(), kEmptyCard);
    // Back to the full wait for the later slots on the shared page.
    m_page->setFormatWaitMs(SwTFCard::kFormatWaitMs);
}

void TstSwTFCardSim::refusedFormatKeepsCapacities()
{
    QVERIFY(m_sim->type("sd in", QStringLiteral("GET_SD_INFO_RESP")));
    QTRY_COMPARE_WITH_TIMEOUT(m_page->capacityLabel()->text(), kDemoCard, kWaitMs);
    // Only the next format request is refused, per the policy named.
    QVERIFY(m_sim->type("fail next FORMAT_TF_CARD_REQ", QStringLiteral("policy: fail for FORMAT_TF_CARD_REQ")));
    answerBox(true);
    QTRY_COMPARE_WITH_TIMEOUT(RequestPageHarness::toast(m_page), QStringLiteral("Set failed!"), kWaitMs);
    QVERIFY(!RequestPageHarness::panelUp(m_page));
    QCOMPARE(m_page->capacityLabel()->text(), kDemoCard);
    // The example card's 61 stays on the bar.
    QCOMPARE(m_page->usageBar()->value(), 61);
}

void TstSwTFCardSim::formatWithoutACardIsRefused_data()
{
    QTest::addColumn<bool>("pulledDuringFormat");
    QTest::newRow("no card when asked") << false;
    // The answer says what the controller found when it was done, not when it began.
    QTest::newRow("card pulled while it formats") << true;
}

void TstSwTFCardSim::formatWithoutACardIsRefused()
{
    QFETCH(bool, pulledDuringFormat);
    const QString noCard = QStringLiteral("Available: -- / --");
    QVERIFY(m_sim->type("sd in", QStringLiteral("GET_SD_INFO_RESP")));
    QTRY_COMPARE_WITH_TIMEOUT(m_page->capacityLabel()->text(), kDemoCard, kWaitMs);
    if (!pulledDuringFormat) {
        QVERIFY(m_sim->type("sd out", QStringLiteral("GET_SD_INFO_RESP")));
        QTRY_COMPARE_WITH_TIMEOUT(m_page->capacityLabel()->text(), noCard, kWaitMs);
    }
    m_sim->clearOutput();
    answerBox(true);
    if (pulledDuringFormat) {
        QTRY_VERIFY_WITH_TIMEOUT(m_sim->output().contains(QLatin1String("<- FORMAT_TF_CARD_REQ")), kWaitMs);
        QVERIFY(m_sim->type("sd out", QStringLiteral("GET_SD_INFO_RESP")));
    }
    QTRY_COMPARE_WITH_TIMEOUT(RequestPageHarness::toast(m_page), QStringLiteral("Set failed!"), kWaitMs);
    QCOMPARE(m_page->capacityLabel()->text(), noCard);
    QVERIFY(m_sim->output().contains(QLatin1String("card: none to format")));
}

QTEST_MAIN(TstSwTFCardSim)
#include "tst_swtfcardsim.moc"
