/*
 * Tests checkSnBurn, the check run when a card is inserted. From the card's list folders and the
 * identity file the unit already has installed, it decides whether to open a P2P or cloud burning
 * page (SNBurnForm) or nothing. Each test gets a fresh TestRoot in init, and cleanup deletes open
 * pages before dropping that root. Further tests show that an opened page stops the status bar's
 * later insertion checks, and that a second insertion during a running burn opens no second page.
 */
#include "SdCardChecks.h"
#include "support/LogCapture.h"
#include "support/TestRoot.h"
#include "support/TimeScale.h"
#include "sys/CommHander.h"
#include "sys/MainStatusBar.h"
#include "update/IdentityRecords.h"
#include "update/SNBurnForm.h"
#include "update/checkSnBurn.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <memory>

// The entry check run when a card is inserted: which card and unit open which burning page.
namespace {
QList<SNBurnForm *> burnPages()
{
    // Only top-level widgets are searched, so a page given a parent widget would not be found.
    QList<SNBurnForm *> pages;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *page = qobject_cast<SNBurnForm *>(w))
            pages << page;
    }
    return pages;
}

// Pages keep running their machines on their own timers: stop and delete them.
void deletePages()
{
    for (SNBurnForm *page : burnPages())
        delete page;
}
} // namespace

class TstCheckSnBurn : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void entry_data();
    void entry();
    void openedPageEndsTheInsertionsChecks();
    void noSecondPageWhileABurnRuns();

private:
    std::unique_ptr<TestRoot> m_root;
};

void TstCheckSnBurn::initTestCase()
{
    CommHander::getInstance(0);
}

void TstCheckSnBurn::init()
{
    // A new root per row keeps folders and installed identity files from one row out of the next.
    m_root = std::make_unique<TestRoot>();
    QVERIFY(m_root->isValid());
}

void TstCheckSnBurn::cleanup()
{
    // Pages go first, while the root they were opened against still exists.
    deletePages();
    m_root.reset();
}

void TstCheckSnBurn::entry_data()
{
    QTest::addColumn<QString>("p2pEntry"); // "", "folder" or "file"
    QTest::addColumn<bool>("cloudFolder");
    QTest::addColumn<bool>("p2pInstalled");
    QTest::addColumn<bool>("cloudInstalled");
    QTest::addColumn<int>("pageType"); // -1: no page
    // An empty logLine means the log is not checked for that row.
    QTest::addColumn<QString>("logLine");

    // When the unit already holds an identity of a family, the check logs the installed file's
    // path and opens no page.
    const QString findP2p = QStringLiteral("find SN -> /tmp/ztsn/p2p.info");
    const QString findCloud = QStringLiteral("find SN -> /tmp/ztsn/tuya.info");
    const int p2p = SNBurnForm::TypeP2p;
    const int cloud = SNBurnForm::TypeTuya;
    QTest::newRow("card without lists") << "" << false << false << false << -1 << QString();
    QTest::newRow("P2P card on a fresh unit") << "folder" << false << false << false << p2p << QString();
    QTest::newRow("P2P lists as a plain file still count") << "file" << false << false << false << p2p << QString();
    QTest::newRow("P2P card on a P2P unit") << "folder" << false << true << false << -1 << findP2p;
    QTest::newRow("P2P unit: the card's cloud folder is not looked at")
        << "folder" << true << true << false << -1 << findP2p;
    QTest::newRow("both families on a fresh unit: the P2P burn only")
        << "folder" << true << false << false << p2p << QStringLiteral("the card holds cloud lists too");
    // An installed P2P identity blocks only the P2P burn: a cloud card on that unit still opens
    // the cloud page.
    QTest::newRow("cloud card on a P2P unit") << "" << true << true << false << cloud << QString();
    QTest::newRow("cloud card on a cloud unit") << "" << true << false << true << -1 << findCloud;
}

void TstCheckSnBurn::entry()
{
    QFETCH(QString, p2pEntry);
    QFETCH(bool, cloudFolder);
    QFETCH(bool, p2pInstalled);
    QFETCH(bool, cloudInstalled);
    QFETCH(int, pageType);
    QFETCH(QString, logLine);
    if (p2pEntry == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(m_root->path(QStringLiteral("/mnt/extsd/IPC_CONFIG"))));
    if (p2pEntry == QLatin1String("file"))
        QVERIFY(m_root->writeFile(QStringLiteral("/mnt/extsd/IPC_CONFIG"), "not a folder"));
    if (cloudFolder)
        QVERIFY(QDir().mkpath(m_root->path(QStringLiteral("/mnt/extsd/TUYA_IPC_CONFIG"))));
    if (p2pInstalled)
        QVERIFY(m_root->writeFile(QLatin1String(kInstalledP2pPath), QByteArray(352, 'p')));
    if (cloudInstalled)
        QVERIFY(m_root->writeFile(QLatin1String(kInstalledTuyaPath), QByteArray(144, 't')));

    LogCapture log;
    const int result = checkSnBurn();
    const QList<SNBurnForm *> pages = burnPages();
    // No page expected means SnBurnNothing and zero pages. Otherwise it means SnBurnPageOpened and
    // exactly one page.
    QCOMPARE(result, pageType < 0 ? int(SnBurnNothing) : int(SnBurnPageOpened));
    QCOMPARE(pages.size(), pageType < 0 ? 0 : 1);
    if (pageType >= 0) {
        QCOMPARE(pages.at(0)->type(), pageType);
        QVERIFY(pages.at(0)->isVisible());
        QVERIFY(pages.at(0)->windowFlags() & Qt::WindowStaysOnTopHint);
    }
    if (!logLine.isEmpty())
        QCOMPARE(log.count(logLine), 1);
}

void TstCheckSnBurn::openedPageEndsTheInsertionsChecks()
{
    // The status bar with the start-up's identity check and a stand-in for the checks after it.
    MainStatusBar *bar = MainStatusBar::getInstance();
    // The bar's list is saved here and restored at the end, so later tests see the real checks.
    const QVector<MainStatusBar::CardCheck> saved = bar->cardInsertChecks();
    int laterChecks = 0;
    bar->setCardInsertChecks({SdCardChecks::checks().at(0), {[&laterChecks] { return ++laterChecks; }, nullptr}});

    // Each insertion follows a pull, so every setTFCardShow(true, true) is a change from no card
    // to a card.
    bar->setTFCardShow(false, true);
    bar->setTFCardShow(true, true); // a card without lists: the later checks run
    QCOMPARE(laterChecks, 1);

    QVERIFY(QDir().mkpath(m_root->path(QStringLiteral("/mnt/extsd/IPC_CONFIG"))));
    bar->setTFCardShow(false, true);
    bar->setTFCardShow(true, true); // the burn unmounts the card: nothing else runs
    QCOMPARE(burnPages().size(), 1);
    // The count stays at 1 because the opened page ended the chain before the later check ran.
    QCOMPARE(laterChecks, 1);
    bar->setTFCardShow(false, true);
    bar->setCardInsertChecks(saved);
}

void TstCheckSnBurn::noSecondPageWhileABurnRuns()
{
    QVERIFY(QDir().mkpath(m_root->path(QStringLiteral("/mnt/extsd/IPC_CONFIG"))));
    QCOMPARE(checkSnBurn(), int(SnBurnPageOpened));
    QPointer<SNBurnForm> first = burnPages().value(0);
    QVERIFY(first);
    // Stopping the page's SNBurnTmr holds the burn mid-way, so it still counts as running when the
    // card is checked again.
    first->findChild<QTimer *>(QStringLiteral("SNBurnTmr"))->stop();

    // Pulled half way and inserted again: the running burn keeps the card to itself.
    LogCapture log;
    QCOMPARE(checkSnBurn(), int(SnBurnNothing));
    QCOMPARE(burnPages().size(), 1);
    QCOMPARE(log.count(QStringLiteral("a burn still runs")), 1);

    // Closed and ended, the page goes, and the next insertion opens a new one.
    first->on_btnExit_released();
    QVERIFY(first);
    QVERIFY(!first->isVisible());
    // A 1 ms restart lets the machine run to its end after exit. The page then deletes itself,
    // which shows as the QPointer turning null within 20 s scaled by TimeScale.
    first->findChild<QTimer *>(QStringLiteral("SNBurnTmr"))->start(1);
    QTRY_VERIFY_WITH_TIMEOUT(first.isNull(), int(TimeScale::ms(20000)));
    // With no machine left running, the next insertion may open a page again.
    QCOMPARE(SNBurnForm::runningMachines(), 0);
    QCOMPARE(checkSnBurn(), int(SnBurnPageOpened));
}

QTEST_MAIN(TstCheckSnBurn)
#include "tst_checksnburn.moc"
