// Every request the device pages send while they are open, in one table through the
// request-page harness: the request's bytes, the reply-table row (reply id, result offset), and
// per answer the toast and the busy panel: success, failure, a reply for another device (no
// toast; a waiting panel and its time-out go on), a reply one byte short (dropped), no reply (the
// time-out text, or nothing for requests without a wait). The push notice and tone pages send
// only when they are left, when replies no longer reach them: their own tests cover them.
#include "support/DeviceRequestCases.h"
#include "support/RequestPageHarness.h"
#include "sys/CommCmdIds.h"

#include <QTest>

using Answer = RequestPageHarness::Answer;
using Case = RequestPageHarness::Case;

class TstDeviceRequestPages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void requests_data();
    void requests();
    void answerOfAnEarlierVisit_data();
    void answerOfAnEarlierVisit();

private:
    RequestPageHarness *m_h = nullptr;
};

void TstDeviceRequestPages::initTestCase()
{
    // Wi-Fi: the full menu and the update row.
    m_h = new RequestPageHarness(RequestPageHarness::deviceSettings(), 0);
    QVERIFY2(m_h->isValid(), qPrintable(m_h->error()));
    QVERIFY(m_h->root().writeFile(QStringLiteral("/tmp/wifi/wpa_supplicant"), QByteArray()));
}

void TstDeviceRequestPages::cleanupTestCase()
{
    delete m_h;
}

void TstDeviceRequestPages::requests_data()
{
    QTest::addColumn<Case>("c");
    QTest::addColumn<Answer>("answer");
    const struct
    {
        Answer answer;
        const char *name;
    } answers[] = {{RequestPageHarness::Success, "success"},
                   {RequestPageHarness::Failure, "failure"},
                   {RequestPageHarness::OtherDevice, "reply for another device"},
                   {RequestPageHarness::Short, "short reply"},
                   {RequestPageHarness::Timeout, "no reply"}};
    for (const Case &c : DeviceRequestCases::all(m_h)) {
        for (const auto &a : answers) {
            // The pairing reply names no device; a confirmed delete leaves the menu at once
            // (its success: tst_nvrsetmenu).
            if (a.answer == RequestPageHarness::OtherDevice && c.requestId == ADD_DEV_REQ)
                continue;
            if (a.answer == RequestPageHarness::Success && c.page == QLatin1String("NvrSetMenu: delete"))
                continue;
            QTest::newRow(qPrintable(c.page + QStringLiteral(", ") + QLatin1String(a.name))) << c << a.answer;
        }
    }
}

void TstDeviceRequestPages::requests()
{
    QFETCH(Case, c);
    QFETCH(Answer, answer);
    QCOMPARE(m_h->check(c, answer), QString());
}

void TstDeviceRequestPages::answerOfAnEarlierVisit_data()
{
    QTest::addColumn<Case>("c");
    QTest::addColumn<RequestPageHarness::Revisit>("how");
    QTest::addColumn<int>("result");
    for (const Case &c : DeviceRequestCases::all(m_h)) {
        // A pairing reply is the device list's news whenever it comes (tst_swdevadmin).
        if (c.requestId == ADD_DEV_REQ)
            continue;
        for (int result : {0, 1}) {
            const QString outcome = result == 0 ? QStringLiteral("accepted") : QStringLiteral("refused");
            QTest::newRow(qPrintable(QStringLiteral("%1: reopened, the earlier %2 answer").arg(c.page, outcome)))
                << c << RequestPageHarness::ReopenSameDevice << result;
            if (c.devNo >= 0) {
                QTest::newRow(qPrintable(
                    QStringLiteral("%1: reopened for another device, the earlier %2 answer").arg(c.page, outcome)))
                    << c << RequestPageHarness::ReopenOtherDevice << result;
            }
        }
    }
}

void TstDeviceRequestPages::answerOfAnEarlierVisit()
{
    QFETCH(Case, c);
    QFETCH(RequestPageHarness::Revisit, how);
    QFETCH(int, result);
    QCOMPARE(m_h->checkRevisit(c, how, quint8(result)), QString());
}

QTEST_MAIN(TstDeviceRequestPages)
#include "tst_devicerequestpages.moc"
