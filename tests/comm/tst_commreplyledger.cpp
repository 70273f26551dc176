// The ledgers of the pages' outstanding requests on their own: which request an answer settles
// (the oldest of its id and device over every page, decided by the first hearing of a message),
// replies of an ended visit and of nobody, which requests are one change and what a settled
// change finishes, what a possibly lost answer may still finish, the visit a tile tap keeps,
// the bound, and what an entry keeps for the page (context, marks).
#include "comm/CommReplyLedger.h"
#include "support/LogCapture.h"
#include "sys/CommCmdIds.h"
#include "sys/CommReplyTable.h"

#include <QMap>
#include <QObject>
#include <QTest>

#include <memory>

namespace {
const quint32 kDevReq = SET_DEV_TALK_VOLUME_REQ;
const quint32 kDevResp = SET_DEV_TALK_VOLUME_RESP;
const quint32 kSysReq = SET_LANGUAGE_REQ;
const quint32 kSysResp = SET_LANGUAGE_RESP;
const quint32 kWifiReq = SET_WIFI_INFO_REQ;
const quint32 kWifiResp = SET_WIFI_INFO_RESP;
// A request the reply table does not know.
const quint32 kUnlisted = 0x7e00;

using Ledger = CommReplyLedger;

class NamedOwner : public QObject
{
    Q_OBJECT
};

// A page's side of a ledger: it writes down each outcome, as "<page> <case> <context of the
// request answered>", then what the page finishes, if anything.
class ProbePage : public Ledger::Outcomes
{
public:
    ProbePage(const QString &name, QStringList *log)
        : m_name(name)
        , m_log(log)
        , ledger(name, this)
    {
    }

    void changeSettled(const Ledger::Change &c, const Ledger::Answer &a) override
    {
        note(a.ok ? "settled" : "refused", c);
    }
    void refusalHeld(const Ledger::Change &c, const Ledger::Answer &) override { note("held", c); }
    void settledAgain(const Ledger::Change &c, const Ledger::Answer &) override { note("again", c); }
    void endedVisitAnswered(const Ledger::Change &c, const Ledger::Answer &) override { note("ended", c); }

private:
    static QString text(const QVariant &context)
    {
        return context.isValid() ? context.toString() : QStringLiteral("-");
    }
    void note(const char *what, const Ledger::Change &c)
    {
        QString line = QStringLiteral("%1 %2 %3").arg(m_name, QLatin1String(what), text(c.answered.context));
        if (!c.finishes)
            line += QStringLiteral(", nothing finished");
        else if (c.accepted.isValid())
            line += QStringLiteral(", finishes ") + text(c.accepted.context);
        *m_log << line;
    }

    QString m_name;
    QStringList *m_log;

public:
    Ledger ledger;
};

Ledger::Answer answer(quint32 replyId, int devNo, bool ok, quint64 message = 0)
{
    Ledger::Answer a;
    a.message = message;
    a.replyId = replyId;
    a.devNo = devNo;
    a.ok = ok;
    return a;
}
} // namespace

class TstCommReplyLedger : public QObject
{
    Q_OBJECT
private slots:
    void replyTakenByVisitAndDevice_data();
    void replyTakenByVisitAndDevice();
    void answerSettlesOneRequest_data();
    void answerSettlesOneRequest();
    void oldestOfIdAndDeviceAnswersFirst();
    void newRequestTakesInEarlierOnesOfItsChange();
    void tileTapKeepsTheRequestsNamingNoDevice();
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
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<QString>("logged");

    const QString none;
    const QString ended = QStringLiteral("answers a request of an ended visit - dropped");
    const QString nobody = QStringLiteral("answers no request of this page - dropped");
    QTest::newRow("same device") << kDevReq << 1 << false << kDevResp << 1 << "Probe settled -, finishes -" << none;
    QTest::newRow("other device") << kDevReq << 1 << false << kDevResp << 2 << none << nobody;
    QTest::newRow("ended visit") << kDevReq << 1 << true << kDevResp << 1 << "Probe ended -, finishes -" << ended;
    QTest::newRow("reply without device") << kSysReq << 3 << false << kSysResp << 5 << "Probe settled -, finishes -"
                                          << none;
    QTest::newRow("another id") << kDevReq << 1 << false << kSysResp << 1 << none << nobody;
    QTest::newRow("unlisted not remembered") << kUnlisted << 1 << false << kUnlisted + 1 << 1 << none << nobody;
}

void TstCommReplyLedger::replyTakenByVisitAndDevice()
{
    QFETCH(quint32, request);
    QFETCH(int, sentFor);
    QFETCH(bool, visitEnds);
    QFETCH(quint32, reply);
    QFETCH(int, replyFor);
    QFETCH(QString, outcome);
    QFETCH(QString, logged);

    QStringList outcomes;
    ProbePage page(QStringLiteral("Probe"), &outcomes);
    page.ledger.sent(request, sentFor);
    if (visitEnds)
        page.ledger.startVisit();
    LogCapture log;
    const Ledger::Heard heard = page.ledger.hear(answer(reply, replyFor, true));
    QCOMPARE(heard, outcome.isEmpty() ? Ledger::Heard::Nobody : Ledger::Heard::Taken);
    QCOMPARE(outcomes, outcome.isEmpty() ? QStringList() : QStringList{outcome});
    if (!logged.isEmpty())
        QCOMPARE(log.count(logged), 1);
    QCOMPARE(log.count(QStringLiteral("Probe reply")), logged.isEmpty() ? 0 : 1);
}

void TstCommReplyLedger::answerSettlesOneRequest_data()
{
    // Two pages P and Q waiting for the Wi-Fi setting's answer, as a script: "P+NetA/pw" sends a
    // request from P naming NetA (the subject, before the slash) with the context "NetA/pw";
    // "P~" leaves P and opens it again, "P." leaves it; "ok:QP" is one accepted answer that Q
    // hears first, then P (the settings signal and a page's copy), "no:Q" a refusal Q hears.
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("outcomes");
    QTest::addColumn<int>("stillOut");

    QTest::newRow("two pages, one answer: the older request's page takes it, whoever hears it first")
        << "P+forget/- Q+NetA/wrong ok:QP no:PQ"
        << QStringList{"P settled forget/-, finishes forget/-", "Q refused NetA/wrong"} << 0;
    QTest::newRow("one page hears an answer twice: one request")
        << "P+v/1 P+w/2 ok:PP" << QStringList{"P settled v/1, finishes v/1"} << 1;
    QTest::newRow("a left page's answer: nothing finished, the later request of the other page in doubt")
        << "P+forget/- P. Q+NetA/right ok:QP ok:Q"
        << QStringList{"P ended forget/-, nothing finished", "Q settled NetA/right, finishes NetA/right"} << 0;
    QTest::newRow("two contexts: two changes, each answered")
        << "Q+NetA/a Q+NetB/b ok:Q no:Q"
        << QStringList{"Q settled NetA/a, finishes NetA/a", "Q refused NetB/b"} << 0;
    QTest::newRow("two contexts, the first refused")
        << "Q+NetA/a Q+NetB/b no:Q ok:Q"
        << QStringList{"Q refused NetA/a", "Q settled NetB/b, finishes NetB/b"} << 0;
    QTest::newRow("lost, then asked again: the newest request is finished")
        << "Q+NetA/old Q+NetA/new ok:Q" << QStringList{"Q settled NetA/old, finishes NetA/new"} << 1;
    QTest::newRow("both answered, the newest refused: the earlier one is finished after all")
        << "Q+NetA/right Q+NetA/wrong ok:Q no:Q"
        << QStringList{"Q settled NetA/right, finishes NetA/wrong", "Q again NetA/wrong, finishes NetA/right"} << 0;
    QTest::newRow("a refusal with another request of its change out is held")
        << "Q+NetA/wrong Q+NetA/right no:Q ok:Q"
        << QStringList{"Q held NetA/wrong", "Q settled NetA/right, finishes NetA/right"} << 0;
    QTest::newRow("the answer of an ended visit: what its request must finish")
        << "P+reset/- P~ no:P ok:P P+reset/- ok:P"
        << QStringList{"P ended reset/-", "P settled reset/-, finishes reset/-"} << 0;
    QTest::newRow("an ended visit's acceptance: what its request must finish (the grid's reload)")
        << "P+del/1 P~ ok:P" << QStringList{"P ended del/1, finishes del/1"} << 0;
    QTest::newRow("an ended visit's request taken in by a new one of its change: this visit's")
        << "P+del/1 P~ P+del/1 ok:P" << QStringList{"P settled del/1, finishes del/1"} << 1;
    QTest::newRow("lost on a left page: the doubt follows the later requests, nothing wrong is saved")
        << "P+x/1 P. Q+NetA/1 Q+NetB/1 ok:P ok:Q ok:Q"
        << QStringList{"P ended x/1, nothing finished", "Q settled NetA/1, nothing finished",
                       "Q settled NetB/1, finishes NetB/1"}
        << 0;
    QTest::newRow("an answer nobody waits for changes nothing") << "P+v/1 ok:P ok:P"
                                                                << QStringList{"P settled v/1, finishes v/1"} << 0;
}

void TstCommReplyLedger::answerSettlesOneRequest()
{
    QFETCH(QString, script);
    QFETCH(QStringList, outcomes);
    QFETCH(int, stillOut);

    QStringList seen;
    QMap<QChar, std::shared_ptr<ProbePage>> pages;
    for (QChar name : {QLatin1Char('P'), QLatin1Char('Q')}) {
        pages.insert(name, std::make_shared<ProbePage>(QString(name), &seen));
        pages.value(name)->ledger.startVisit();
    }
    // Numbered as the dispatcher numbers its messages: once over the run.
    static quint64 message = 1000;
    LogCapture log;
    for (const QString &step : script.split(QLatin1Char(' '))) {
        if (step.startsWith(QLatin1String("ok:")) || step.startsWith(QLatin1String("no:"))) {
            ++message;
            for (QChar hearer : step.mid(3))
                pages.value(hearer)->ledger.hear(answer(kWifiResp, Ledger::kNoDevice, step.at(0) == 'o', message));
            continue;
        }
        Ledger &ledger = pages.value(step.at(0))->ledger;
        if (step.at(1) == QLatin1Char('+')) {
            const QString context = step.mid(2);
            ledger.expect(kWifiReq, Ledger::kNoDevice, context, context.section(QLatin1Char('/'), 0, 0));
        } else if (step.at(1) == QLatin1Char('~')) {
            ledger.startVisit();
        } else {
            ledger.endVisit();
        }
    }
    QCOMPARE(seen, outcomes);
    QCOMPARE(pages.value('P')->ledger.pendingCount() + pages.value('Q')->ledger.pendingCount(), stillOut);
    if (script.contains(QLatin1String("ok:QP")))
        QCOMPARE(log.count(QStringLiteral("Q reply %1 of device -1 answers a request of P - left to it")
                               .arg(QString::number(kWifiResp, 16))),
                 1);
}

void TstCommReplyLedger::oldestOfIdAndDeviceAnswersFirst()
{
    QStringList seen;
    ProbePage page(QStringLiteral("Probe"), &seen);
    const int first = page.ledger.expect(kDevReq, 0, 10).serial;
    page.ledger.expect(kDevReq, 1, 11);
    page.ledger.expect(kDevReq, 0, 12, 2); // another subject: a change of its own

    QCOMPARE(page.ledger.hear(answer(kDevResp, 1, true)), Ledger::Heard::Taken);
    QCOMPARE(page.ledger.hear(answer(kDevResp, 0, true)), Ledger::Heard::Taken);
    QCOMPARE(page.ledger.find(first), nullptr);
    QCOMPARE(page.ledger.hear(answer(kDevResp, 0, false)), Ledger::Heard::Taken);
    QCOMPARE(seen, (QStringList{"Probe settled 11, finishes 11", "Probe settled 10, finishes 10", "Probe refused 12"}));
    QVERIFY(!page.ledger.waitsFor(kDevResp));
    QCOMPARE(page.ledger.hear(answer(kDevResp, 0, true)), Ledger::Heard::Nobody);
}

void TstCommReplyLedger::newRequestTakesInEarlierOnesOfItsChange()
{
    // A request of the ended visit whose reply got lost: the next request of its id and device
    // makes it part of the new change, so the answer that comes is this visit's.
    QStringList seen;
    ProbePage page(QStringLiteral("Probe"), &seen);
    page.ledger.sent(kDevReq, 1);
    page.ledger.sent(kDevReq, 2);
    page.ledger.startVisit();
    page.ledger.sent(kDevReq, 1);

    page.ledger.hear(answer(kDevResp, 1, true));
    page.ledger.hear(answer(kDevResp, 1, true));
    page.ledger.hear(answer(kDevResp, 2, true)); // another device's request is not taken in
    QCOMPARE(seen, (QStringList{"Probe settled -, finishes -", "Probe again -", "Probe ended -, finishes -"}));
    QCOMPARE(page.ledger.pendingCount(), 0);
}

void TstCommReplyLedger::tileTapKeepsTheRequestsNamingNoDevice()
{
    // The live view turns to another tile: its request for the device shown before is of an
    // ended visit, its request for the monitor's own talk volume still of this one.
    QStringList seen;
    ProbePage page(QStringLiteral("Live"), &seen);
    page.ledger.expect(kDevReq, 2, QStringLiteral("outdoor"));
    page.ledger.expect(SET_TALK_VOLUME_REQ, 2, QStringLiteral("indoor"));
    page.ledger.startDeviceVisit();
    page.ledger.hear(answer(kDevResp, 2, true));
    page.ledger.hear(answer(SET_TALK_VOLUME_RESP, Ledger::kNoDevice, true));
    QCOMPARE(seen, (QStringList{"Live ended outdoor, finishes outdoor", "Live settled indoor, finishes indoor"}));

    // Leaving the page ends both.
    page.ledger.expect(SET_TALK_VOLUME_REQ, Ledger::kNoDevice, QStringLiteral("again"));
    page.ledger.startVisit();
    page.ledger.hear(answer(SET_TALK_VOLUME_RESP, Ledger::kNoDevice, true));
    QCOMPARE(seen.last(), QStringLiteral("Live ended again, finishes again"));
}

void TstCommReplyLedger::oldestForgottenBeyondTheBound()
{
    QStringList seen;
    ProbePage page(QStringLiteral("Probe"), &seen);
    LogCapture log;
    page.ledger.sent(kSysReq, 0);
    for (int i = 0; i < Ledger::kMaxPending; ++i)
        page.ledger.sent(kDevReq, 1);
    QCOMPARE(page.ledger.pendingCount(), Ledger::kMaxPending);
    QVERIFY(!page.ledger.waitsFor(kSysResp));
    QCOMPARE(log.count(QStringLiteral("Probe no reply %1 of device -1 - forgotten").arg(QString::number(kSysResp, 16))),
             1);

    // A request page's ledger names the request and the page's class.
    NamedOwner owner;
    Ledger pages(&owner, nullptr);
    for (int i = 0; i <= Ledger::kMaxPending; ++i)
        pages.expect(kUnlisted + 2 * quint32(i), 0);
    QCOMPARE(log.count(QStringLiteral("NamedOwner no reply to request %1 - forgotten").arg(QString::number(kUnlisted, 16))),
             1);
}

void TstCommReplyLedger::entriesKeepWhatThePageHandsIn()
{
    QStringList seen;
    ProbePage page(QStringLiteral("Probe"), &seen);
    const Ledger::Entry unlisted = page.ledger.expect(kUnlisted, 4, QStringLiteral("net"));
    QCOMPARE(unlisted.replyId, kUnlisted + 1);
    QCOMPARE(unlisted.devNo, int(Ledger::kNoDevice));
    page.ledger.mark(5, unlisted.serial);
    const int serial = page.ledger.expect(kDevReq, 4).serial;
    QVERIFY(serial > unlisted.serial);
    QCOMPARE(page.ledger.find(serial)->devNo, 4);
    QCOMPARE(page.ledger.find(serial)->requestId, kDevReq);
    QCOMPARE(page.ledger.find(serial)->marks, 0);
    QCOMPARE(page.ledger.find(unlisted.serial)->marks, 5);
    QCOMPARE(page.ledger.find(unlisted.serial)->context.toString(), QStringLiteral("net"));

    QCOMPARE(page.ledger.hear(answer(kUnlisted + 1, Ledger::kNoDevice, true)), Ledger::Heard::Taken);
    QCOMPARE(seen, QStringList{"Probe settled net, finishes net"});
    QCOMPARE(page.ledger.find(unlisted.serial), nullptr);
}

void TstCommReplyLedger::closedVisitDropsRepliesUntilTheNextStarts()
{
    NamedOwner owner;
    QStringList seen;
    ProbePage page(QStringLiteral("unused"), &seen);
    Ledger ledger(&owner, &page);
    ledger.expect(kSysReq, 0);
    ledger.endVisit();
    QVERIFY(!ledger.inVisit());
    LogCapture log;
    ledger.hear(answer(kSysResp, Ledger::kNoDevice, true));
    QCOMPARE(log.count(QStringLiteral("NamedOwner reply %1 of an ended visit - dropped").arg(QString::number(kSysResp, 16))),
             1);

    const int visit = ledger.visit();
    ledger.startVisit();
    QVERIFY(ledger.inVisit());
    QCOMPARE(ledger.visit(), visit + 1);
    ledger.expect(kSysReq, 0, QStringLiteral("now"));
    ledger.hear(answer(kSysResp, Ledger::kNoDevice, true));
    QCOMPARE(seen, (QStringList{"unused ended -, finishes -", "unused settled now, finishes now"}));
}

QTEST_GUILESS_MAIN(TstCommReplyLedger)
#include "tst_commreplyledger.moc"
