// The SD-card page: the capacity texts and the usage bar; formatting through the request-page
// harness (request bytes, success, refusal, a short reply dropped, the 10 s time-out, Cancel),
// a successful reply's capacities on the page before its toast, a refusal keeping them, a late
// reply after the time-out, and pictures on both screen profiles.
#include "comm/CapacityText.h"
#include "comm/CommCenterMessageBox.h"
#include "comm/CommListItem.h"
#include "settings/SwTFCard.h"
#include "support/LanguageAppDir.h"
#include "support/ProfileRunner.h"
#include "support/RequestPageHarness.h"
#include "sys/CommCmdIds.h"
#include "sys/CommHander.h"
#include "sys/PayloadView.h"

#include <QApplication>
#include <QtNumeric>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

using Answer = RequestPageHarness::Answer;
using Case = RequestPageHarness::Case;

namespace {
// Tests the SD-card settings page through RequestPageHarness. Capacity figures reach the page
// through CommHander's setSdInfo or a delivered GET_SD_INFO_RESP. Formatting runs through
// formatEvent, the confirmation box and a FORMAT_TF_CARD_RESP built by formatReply. One harness is
// made in initTestCase and shared by every slot, and each slot opens a fresh SwTFCard on its
// stack. kTotal and kFree, in K, are the example card: 29.72G total and 11.77G free.
constexpr double kTotal = 31166976; // K
constexpr double kFree = 12345678;

// A plain cast, valid only because every caller passes a page it built as SwTFCard.
SwTFCard *cardPage(CommRequestPage *page)
{
    return static_cast<SwTFCard *>(page);
}

// The confirmation box of the page, found among the top-level widgets.
CommCenterMessageBox *formatBox()
{
    // The box may be a child of a top-level window or a top-level window itself, so both are
    // checked; null means no box is open, which the callers wait for.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *box = w->findChild<CommCenterMessageBox *>(QStringLiteral("SwTFCardFormatBox")))
            return box;
        if (w->objectName() == QLatin1String("SwTFCardFormatBox"))
            return qobject_cast<CommCenterMessageBox *>(w);
    }
    return nullptr;
}

// A failing QVERIFY here returns from this helper only, so the calling slot goes on; QTRY_VERIFY
// polls with the event loop running because the box may close after the click returns.
void answerBox(SwTFCard *page, bool ok)
{
    page->formatEvent();
    CommCenterMessageBox *box = formatBox();
    QVERIFY(box);
    QTest::mouseClick(ok ? box->okButton() : box->cancelButton(), Qt::LeftButton);
    QTRY_VERIFY(!formatBox());
}

// The controller's format reply: capacities in K at 8 and 16, card at 24, result at 25.
QByteArray formatReply(double total, double free, quint8 result)
{
    // Only offsets 8, 16, 24 and 25 are written; the rest stays zero, and the quint64 casts drop
    // any fraction of a K.
    QByteArray b(32, '\0');
    PayloadView::putU64(b, 8, quint64(total));
    PayloadView::putU64(b, 16, quint64(free));
    // Card byte 1 marks a card present; cardPulledClosesTheQuestion sends a zero payload of the
    // same size for a missing card.
    PayloadView::putU8(b, 24, 1);
    PayloadView::putU8(b, 25, result);
    return b;
}

Case formatCase()
{
    // The factory builds the page and the lambda answers its box with Ok. FORMAT_TF_CARD_REQ with
    // four zero bytes is the request expected, and 25 matches the result byte's offset in
    // formatReply. The three strings are the success, refusal and time-out toasts.
    return Case{QStringLiteral("SwTFCard format"),
                [](QWidget *parent) { return new SwTFCard(parent); },
                -1,
                [](CommRequestPage *page) { answerBox(cardPage(page), true); },
                FORMAT_TF_CARD_REQ,
                QByteArray(4, '\0'),
                FORMAT_TF_CARD_RESP,
                25,
                QStringLiteral("Set successfully!"),
                QStringLiteral("Set failed!"),
                QStringLiteral("Format sd card timeout")};
}
} // namespace

class TstSwTFCard : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void screenshots();
    void otherProfile();

    void capacityText_data();
    void capacityText();
    void capacityRow_data();
    void capacityRow();
    void usageBarOfOddReports_data();
    void usageBarOfOddReports();
    void format_data();
    void format();
    void cancelSendsNothing();
    void cardPulledClosesTheQuestion();
    void successShowsNewCapacitiesBeforeItsToast();
    void refusalKeepsCapacities();
    void lateReplyAfterTimeout();
    void languageChangeRebuildsText();

private:
    // Created once in initTestCase and deleted in cleanupTestCase; every slot opens its pages
    // through it.
    RequestPageHarness *m_h = nullptr;
};

void TstSwTFCard::initTestCase()
{
    // The profile comes from ProfileRunner, so the same binary, started as a child by
    // otherProfile, builds everything for profile 1.
    m_h = new RequestPageHarness(RequestPageHarness::deviceSettings(), ProfileRunner::profile());
    QVERIFY2(m_h->isValid(), qPrintable(m_h->error()));
}

void TstSwTFCard::cleanupTestCase()
{
    delete m_h;
}

void TstSwTFCard::otherProfile()
{
    // Skipping in the child keeps it from starting a child of its own.
    if (ProfileRunner::profile() == 1)
        QSKIP("this process runs profile 1 already");
    QString log;
    // The child runs only the screenshots slot; its log becomes the failure message.
    const int rc = ProfileRunner::runChild(1, {QStringLiteral("screenshots")}, &log);
    QVERIFY2(rc == 0, qPrintable(log));
}

void TstSwTFCard::screenshots()
{
    const int profile = CommHander::getInstance()->m_screenType;
    // In English words, as the program shows them.
    QTranslator english;
    QVERIFY(english.load(LanguageAppDir::binDir() + QStringLiteral("/qm/ts_en_US.qm")));
    QCoreApplication::installTranslator(&english);
    auto *page = cardPage(m_h->open(new SwTFCard(m_h->stack())));
    // Set after opening so the first picture shows the example card rather than the placeholder.
    CommHander::getInstance()->setSdInfo(true, kTotal, kFree);
    QVERIFY(ProfileRunner::saveScreenshot(m_h->grab(), QStringLiteral("swtfcard-profile%1.png").arg(profile)));
    answerBox(page, true);
    QVERIFY(RequestPageHarness::panelUp(page));
    QVERIFY(ProfileRunner::saveScreenshot(m_h->grab(), QStringLiteral("swtfcard-busy-profile%1.png").arg(profile)));
    // Drops the format request queued by the Ok, so the reply with free equal to total shows the
    // emptied card and the success toast.
    m_h->takeSent();
    m_h->deliver(FORMAT_TF_CARD_RESP, formatReply(kTotal, kTotal, 0));
    RequestPageHarness::riseToast(page);
    QVERIFY(ProfileRunner::saveScreenshot(m_h->grab(), QStringLiteral("swtfcard-toast-profile%1.png").arg(profile)));
    // Removed so later slots see the untranslated texts again.
    QCoreApplication::removeTranslator(&english);
}

void TstSwTFCard::capacityText_data()
{
    QTest::addColumn<double>("kib");
    QTest::addColumn<QString>("text");
    // Each row pins a boundary: 1024 K stays in K, while 1025 moves to M (1025 / 1024 ≈ 1.001
    // gives 1.00M); 1048576/1048577 and 1073741824/1073741825 do the same at M/G and G/T. 12345678
    // / 1048576 ≈ 11.774 gives 11.77G, and 1000000 / 1024 = 976.5625 gives 976.56M; the count of
    // decimals differs between rows (1.5M, 2.0M, 1.00M).
    const struct
    {
        double kib;
        const char *text;
    } rows[] = {{512, "512K"},          {1024, "1024K"},         {1025, "1.00M"},         {1536, "1.5M"},
                {2048, "2.0M"},         {1048576, "1024.0M"},    {1048577, "1.00G"},      {12345678, "11.77G"},
                {31166976, "29.72G"},   {1073741824, "1024.0G"}, {1073741825, "1.00T"},   {0, "0K"},
                {1000000, "976.56M"}};
    // The expected text doubles as the row name, so a failing row is named by the text it wanted.
    for (const auto &r : rows)
        QTest::newRow(r.text) << r.kib << QString::fromLatin1(r.text);
}

void TstSwTFCard::capacityText()
{
    QFETCH(double, kib);
    QFETCH(QString, text);
    QCOMPARE(getCapacityText(kib), text);
}

void TstSwTFCard::capacityRow_data()
{
    QTest::addColumn<double>("total");
    QTest::addColumn<double>("free");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("bar");
    // Used is 31166976 − 12345678 = 18821298 K, about 60.4% of the total, yet the bar must read
    // 61, so the page does not round to the nearest percent.
    QTest::newRow("the example") << kTotal << kFree << QStringLiteral("Available: 11.77G/29.72G") << 61;
    QTest::newRow("empty card") << kTotal << kTotal << QStringLiteral("Available: 29.72G/29.72G") << 0;
    QTest::newRow("full card") << kTotal << 0.0 << QStringLiteral("Available: 0K/29.72G") << 100;
    // Both placeholder rows pass present as false, since total > 0 fails for 0 and -1.
    QTest::newRow("no card") << 0.0 << 0.0 << QStringLiteral("Available: -- / --") << 0;
    QTest::newRow("unreadable card") << -1.0 << 5.0 << QStringLiteral("Available: -- / --") << 0;
    // Free above total still shows both figures (2000 K is 1.95M), and the bar stays at 0 instead
    // of going below it.
    QTest::newRow("more free than total") << 1000.0 << 2000.0 << QStringLiteral("Available: 1.95M/1000K") << 0;
}

void TstSwTFCard::capacityRow()
{
    QFETCH(double, total);
    QFETCH(double, free);
    QFETCH(QString, text);
    QFETCH(int, bar);
    auto *page = cardPage(m_h->open(new SwTFCard(m_h->stack())));
    // A fresh page shows the placeholder before any card report reaches it.
    QCOMPARE(page->capacityLabel()->text(), QStringLiteral("Available: -- / --"));
    // The page follows the facade, as the dispatcher reports the card.
    CommHander::getInstance()->setSdInfo(total > 0, total, free);
    QCOMPARE(page->capacityLabel()->text(), text);
    QCOMPARE(page->usageBar()->value(), bar);
}

void TstSwTFCard::usageBarOfOddReports_data()
{
    // The controller's figures are not trusted to fit an int once turned into a percentage.
    QTest::addColumn<double>("total");
    QTest::addColumn<double>("free");
    QTest::addColumn<int>("bar");
    // 1e30 as a percentage of 1 K cannot fit an int; the bar clamps it to 0, -1e30 to 100, and a
    // slightly negative free also reads as full.
    QTest::newRow("free far above total") << 1.0 << 1e30 << 0;
    QTest::newRow("free far below none") << 1.0 << -1e30 << 100;
    QTest::newRow("free just below none") << 1000.0 << -5.0 << 100;
    // NaN and infinity both land at 0, the empty end.
    QTest::newRow("free not a number") << 1000.0 << qQNaN() << 0;
    QTest::newRow("free infinite") << 1000.0 << qInf() << 0;
}

void TstSwTFCard::usageBarOfOddReports()
{
    QFETCH(double, total);
    QFETCH(double, free);
    QFETCH(int, bar);
    auto *page = cardPage(m_h->open(new SwTFCard(m_h->stack())));
    CommHander::getInstance()->setSdInfo(true, total, free);
    QCOMPARE(page->usageBar()->value(), bar);
}

void TstSwTFCard::format_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::newRow("success") << RequestPageHarness::Success;
    QTest::newRow("failure") << RequestPageHarness::Failure;
    QTest::newRow("short reply dropped, wait goes on") << RequestPageHarness::Short;
    QTest::newRow("no reply: time-out") << RequestPageHarness::Timeout;
}

void TstSwTFCard::format()
{
    QFETCH(Answer, answer);
    // Compared with an empty string, so any text the harness returns is the failure shown.
    QCOMPARE(m_h->check(formatCase(), answer), QString());
    // A dropped short reply leaves the wait running and a time-out ends it, so only answered
    // formats are checked for a follow-up request.
    if (answer == RequestPageHarness::Timeout || answer == RequestPageHarness::Short)
        return;
    QCOMPARE(m_h->takeRequests().size(), 0);
}

void TstSwTFCard::cancelSendsNothing()
{
    auto *page = cardPage(m_h->open(new SwTFCard(m_h->stack())));
    // Clears what opening the page sent, so the count below covers only the Cancel.
    m_h->takeSent();
    answerBox(page, false);
    QCOMPARE(m_h->takeRequests().size(), 0);
    // No busy panel either: Cancel never starts the wait.
    QVERIFY(!RequestPageHarness::panelUp(page));
}

// The card goes while the user is asked whether to format it: the question goes with it, and
// no Ok can format a card that is not there. A card that stays keeps the question open.
void TstSwTFCard::cardPulledClosesTheQuestion()
{
    auto *page = cardPage(m_h->open(new SwTFCard(m_h->stack())));
    // Card reports reuse formatReply's 32-byte layout with the card byte set, so this delivery
    // reports the example card.
    m_h->deliver(GET_SD_INFO_RESP, formatReply(kTotal, kFree, 0));
    page->formatEvent();
    QVERIFY(formatBox());
    // A second report with the card still in, with only other figures, must leave the question
    // open.
    m_h->deliver(GET_SD_INFO_RESP, formatReply(kTotal, kTotal, 0));
    QVERIFY(formatBox());
    // Clears what the reports and the box queued, so the zero count below covers only the card
    // pull.
    m_h->takeSent();
    // Same size with the card byte 0: the card is gone.
    QByteArray gone(32, '\0');
    m_h->deliver(GET_SD_INFO_RESP, gone);
    QTRY_VERIFY(!formatBox());
    // The page's own pointer to its box must be cleared too, not only the widget closed.
    QVERIFY(!page->formatBox());
    QCOMPARE(m_h->takeSent().size(), 0); // no key click, no format
    QVERIFY(!RequestPageHarness::panelUp(page));
    QCOMPARE(page->capacityLabel()->text(), QStringLiteral("Available: -- / --"));
}

void TstSwTFCard::successShowsNewCapacitiesBeforeItsToast()
{
    auto *page = cardPage(m_h->open(new SwTFCard(m_h->stack())));
    CommHander::getInstance()->setSdInfo(true, kTotal, kFree);
    answerBox(page, true);
    m_h->takeSent();
    QString textAtToast;
    QObject::connect(CommHander::getInstance(), &CommHander::sdCardChange, page,
                     [&] { textAtToast = RequestPageHarness::toast(page) + QLatin1Char('|') + page->capacityLabel()->text(); });
    m_h->deliver(FORMAT_TF_CARD_RESP, formatReply(kTotal, kTotal, 0));
    // The capacities came first, with no toast yet; then the toast.
    QCOMPARE(textAtToast, QStringLiteral("|Available: 29.72G/29.72G"));
    QCOMPARE(RequestPageHarness::toast(page), QStringLiteral("Set successfully!"));
    // Free equal to total leaves nothing used, so the bar falls from 61 to 0.
    QCOMPARE(page->usageBar()->value(), 0);
}

void TstSwTFCard::refusalKeepsCapacities()
{
    auto *page = cardPage(m_h->open(new SwTFCard(m_h->stack())));
    CommHander::getInstance()->setSdInfo(true, kTotal, kFree);
    answerBox(page, true);
    m_h->takeSent();
    // Result byte 1 is a refusal, so the empty-card capacities in this reply must not be applied.
    m_h->deliver(FORMAT_TF_CARD_RESP, formatReply(kTotal, kTotal, 1));
    QCOMPARE(RequestPageHarness::toast(page), QStringLiteral("Set failed!"));
    QCOMPARE(page->capacityLabel()->text(), QStringLiteral("Available: 11.77G/29.72G"));
    QCOMPARE(page->usageBar()->value(), 61);
}

void TstSwTFCard::lateReplyAfterTimeout()
{
    auto *page = cardPage(m_h->open(new SwTFCard(m_h->stack())));
    answerBox(page, true);
    m_h->takeSent();
    // Leaving the page keeps the wait: its time-out toast still comes.
    m_h->leave();
    // Either sign of the running wait passes: the busy panel or the waiting flag.
    QVERIFY(RequestPageHarness::panelUp(page) || page->isWaiting());
    // Fires the page's time-out at once instead of waiting out the 10 s.
    QVERIFY(RequestPageHarness::fireTimeout(page));
    QCOMPARE(RequestPageHarness::toast(page), QStringLiteral("Format sd card timeout"));
    // The visit ended with its wait: opened again, the late reply gives no toast; the card's
    // new capacity, which the facade reports to every page, still shows.
    m_h->open(page);
    // Clears the time-out toast, so an empty toast below means the late reply raised none.
    RequestPageHarness::dropToast(page);
    m_h->deliver(FORMAT_TF_CARD_RESP, formatReply(kTotal, kTotal, 0));
    QCOMPARE(RequestPageHarness::toast(page), QString());
    QCOMPARE(page->capacityLabel()->text(), QStringLiteral("Available: 29.72G/29.72G"));
    // No request is left pending for another reply to match.
    QCOMPARE(page->pendingCount(), 0);
}

void TstSwTFCard::languageChangeRebuildsText()
{
    // A catalogue of one word, enough to see the label built again in the new language.
    class OneWord : public QTranslator
    {
    public:
        // Reports itself non-empty although it loads no catalogue file.
        bool isEmpty() const override { return false; }
        QString translate(const char *context, const char *source, const char *, int) const override
        {
            // Only "Available" in the SwTFCard context is translated; the empty result for every
            // other text leaves it to the source text.
            return QLatin1String(context) == QLatin1String("SwTFCard") && QLatin1String(source) == QLatin1String("Available")
                ? QStringLiteral("Frei")
                : QString();
        }
    } german;
    auto *page = cardPage(m_h->open(new SwTFCard(m_h->stack())));
    CommHander::getInstance()->setSdInfo(true, kTotal, kFree);
    QCoreApplication::installTranslator(&german);
    // QTRY_COMPARE lets the language-change event reach the page before the label is read; only
    // the word changes, not the figures.
    QTRY_COMPARE(page->capacityLabel()->text(), QStringLiteral("Frei: 11.77G/29.72G"));
    QCoreApplication::removeTranslator(&german);
    // Removing the translator must bring the English word back the same way.
    QTRY_COMPARE(page->capacityLabel()->text(), QStringLiteral("Available: 11.77G/29.72G"));
}

QTEST_MAIN(TstSwTFCard)
#include "tst_swtfcard.moc"
