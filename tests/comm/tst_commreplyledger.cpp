// The ledger of a page's outstanding requests on its own: which request a reply answers (the
// oldest of its id and device), replies of an ended visit and of nobody, the take-in of earlier
// requests of one change, the bound, and what an entry keeps for the page (context, marks).
#include "comm/CommReplyLedger.h"
#include "support/LogCapture.h"
#include "sys/CommCmdIds.h"
#include "sys/CommReplyTable.h"

#include <QObject>
#include <QTest>

namespace {
const quint32 kDevReq = SET_DEV_TALK_VOLUME_REQ;
const quint32 kDevResp = SET_DEV_TALK_VOLUME_RESP;
const quint32 kSysReq = SET_LANGUAGE_REQ;
const quint32 kSysResp = SET_LANGUAGE_RESP;
// A request the reply table does not know.
const quint32 kUnlisted = 0x7e00;

class NamedOwner : public QObject
{
    Q_OBJECT
};
} // namespace

class TstCommReplyLedger : public QObject
{
    Q_OBJECT
private slots:
    void replyTakenByVisitAndDevice_data();
    void replyTakenByVisitAndDevice();
    void oldestOfIdAndDeviceAnswersFirst();
    void newRequestTakesInEarlierOnesOfItsChange();
    void oldestForgottenBeyondTheBound();
    void entriesKeepWhatThePageHandsIn();
    void closedVisitDropsRepliesUntilTheNextStarts();
};

void TstCommReplyLedger::replyTakenByVisitAndDevice_data()
{
    QTest::addColumn<quint32>("request");
    QTest::addColumn<int>("sentFor");
    QTest::addColumn<bool>("visitEnds");
    QTest::addColumn<quint32>("reply");
    QTest::addColumn<int>("replyFor");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("logged");

    const QString none;
    const QString ended = QStringLiteral("answers a request of an ended visit - dropped");
    const QString nobody = QStringLiteral("answers no request of this page - dropped");
    QTest::newRow("same device") << kDevReq << 1 << false << kDevResp << 1 << true << none;
    QTest::newRow("other device") << kDevReq << 1 << false << kDevResp << 2 << false << nobody;
    QTest::newRow("ended visit") << kDevReq << 1 << true << kDevResp << 1 << false << ended;
    QTest::newRow("reply without device") << kSysReq << 3 << false << kSysResp << 5 << true << none;
    QTest::newRow("another id") << kDevReq << 1 << false << kSysResp << 1 << false << nobody;
    QTest::newRow("unlisted not remembered")
        << kUnlisted << 1 << false << kUnlisted + 1 << 1 << false << nobody;
}

void TstCommReplyLedger::replyTakenByVisitAndDevice()
{
    QFETCH(quint32, request);
    QFETCH(int, sentFor);
    QFETCH(bool, visitEnds);
    QFETCH(quint32, reply);
    QFETCH(int, replyFor);
    QFETCH(bool, taken);
    QFETCH(QString, logged);

    CommReplyLedger ledger(QStringLiteral("Probe"));
    ledger.sent(request, sentFor);
    if (visitEnds)
        ledger.startVisit();
    LogCapture log;
    QCOMPARE(ledger.take(reply, replyFor), taken);
    if (!logged.isEmpty())
        QCOMPARE(log.count(logged), 1);
    QCOMPARE(log.count(QStringLiteral("Probe reply")), logged.isEmpty() ? 0 : 1);
}

void TstCommReplyLedger::oldestOfIdAndDeviceAnswersFirst()
{
    CommReplyLedger ledger(QStringLiteral("Probe"));
    const int first = ledger.expect(kDevReq, 0, 10).serial;
    ledger.expect(kDevReq, 1, 11);
    ledger.expect(kDevReq, 0, 12);

    QCOMPARE(ledger.match(kDevResp, 1), 1);
    QCOMPARE(ledger.oldest(kDevResp), 0);
    CommReplyLedger::Entry taken;
    QVERIFY(ledger.takeAt(ledger.match(kDevResp, 0), &taken));
    QCOMPARE(taken.serial, first);
    QCOMPARE(taken.context.toInt(), 10);
    QVERIFY(ledger.takeAt(ledger.match(kDevResp, 0), &taken));
    QCOMPARE(taken.context.toInt(), 12);
    QCOMPARE(ledger.match(kDevResp, 0), -1);
    QVERIFY(ledger.waitsFor(kDevResp));
    QCOMPARE(ledger.pendingCount(), 1);
}

void TstCommReplyLedger::newRequestTakesInEarlierOnesOfItsChange()
{
    // A request of the ended visit whose reply got lost: the next request of its id and device
    // makes it part of the new change, so the answer that comes is this visit's.
    CommReplyLedger ledger(QStringLiteral("Probe"));
    ledger.sent(kDevReq, 1);
    ledger.sent(kDevReq, 2);
    ledger.startVisit();
    ledger.sent(kDevReq, 1);

    QVERIFY(ledger.take(kDevResp, 1));
    QVERIFY(ledger.take(kDevResp, 1));
    QVERIFY(!ledger.take(kDevResp, 2)); // another device's request is not taken in
    QCOMPARE(ledger.pendingCount(), 0);

    ledger.expect(kDevReq, 1);
    ledger.expect(kDevReq, 1);
    ledger.expect(kDevReq, 2);
    const QList<CommReplyLedger::Entry> &e = ledger.entries();
    QVERIFY(CommReplyLedger::sameChange(e.at(0), e.at(1)));
    QVERIFY(!CommReplyLedger::sameChange(e.at(0), e.at(2)));
}

void TstCommReplyLedger::oldestForgottenBeyondTheBound()
{
    CommReplyLedger ledger(QStringLiteral("Probe"));
    LogCapture log;
    ledger.sent(kSysReq, 0);
    for (int i = 0; i < CommReplyLedger::kMaxPending; ++i)
        ledger.sent(kDevReq, 1);
    QCOMPARE(ledger.pendingCount(), CommReplyLedger::kMaxPending);
    QVERIFY(!ledger.waitsFor(kSysResp));
    QCOMPARE(log.count(QStringLiteral("Probe no reply %1 of device -1 - forgotten")
                           .arg(QString::number(kSysResp, 16))),
             1);

    // A request page's ledger names the request and the page's class.
    NamedOwner owner;
    CommReplyLedger pages(&owner);
    for (int i = 0; i <= CommReplyLedger::kMaxPending; ++i)
        pages.expect(kUnlisted + 2 * quint32(i), 0);
    QCOMPARE(log.count(QStringLiteral("NamedOwner no reply to request %1 - forgotten")
                           .arg(QString::number(kUnlisted, 16))),
             1);
}

void TstCommReplyLedger::entriesKeepWhatThePageHandsIn()
{
    CommReplyLedger ledger(QStringLiteral("Probe"));
    CommReplyLedger::Entry &unlisted = ledger.expect(kUnlisted, 4, QStringLiteral("net"));
    QCOMPARE(unlisted.replyId, kUnlisted + 1);
    QCOMPARE(unlisted.devNo, int(CommReplyLedger::kNoDevice));
    unlisted.marks = 5;
    const int serial = ledger.expect(kDevReq, 4).serial;
    QCOMPARE(ledger.find(serial)->devNo, 4);
    QCOMPARE(ledger.find(serial)->requestId, kDevReq);

    CommReplyLedger::Entry taken;
    QVERIFY(ledger.takeAt(ledger.oldest(kUnlisted + 1), &taken));
    QCOMPARE(taken.context.toString(), QStringLiteral("net"));
    QCOMPARE(taken.marks, 5);
    ledger.removeAt(0);
    QCOMPARE(ledger.find(serial), nullptr);
}

void TstCommReplyLedger::closedVisitDropsRepliesUntilTheNextStarts()
{
    NamedOwner owner;
    CommReplyLedger ledger(&owner);
    ledger.expect(kSysReq, 0);
    ledger.endVisit();
    QVERIFY(!ledger.inVisit());
    LogCapture log;
    CommReplyLedger::Entry taken;
    QVERIFY(!ledger.takeAt(0, &taken));
    QCOMPARE(log.count(QStringLiteral("NamedOwner reply %1 of an ended visit - dropped")
                           .arg(QString::number(kSysResp, 16))),
             1);

    const int visit = ledger.visit();
    ledger.startVisit();
    QVERIFY(ledger.inVisit());
    QCOMPARE(ledger.visit(), visit + 1);
    ledger.expect(kSysReq, 0);
    QVERIFY(ledger.takeAt(0, &taken));
}

QTEST_GUILESS_MAIN(TstCommReplyLedger)
#include "tst_commreplyledger.moc"
