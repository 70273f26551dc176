// The receive dispatcher end to end: the real link threads and queues, the stand-in controller
// in its own process, the process-wide facade and page stacks with recording pages. Each row
// types a command to the stand-in (a push) or sends a request through the facade (a reply),
// then waits for its effect on the pages and caches and for the acknowledgement the stand-in
// reports having read.
#include "support/RecordingPage.h"
#include "support/SimProcess.h"
#include "support/TestRoot.h"
#include "sys/CommCmdIds.h"
#include "sys/CommHander.h"
#include "sys/CommMsgHander.h"
#include "sys/FullScreenWidget.h"
#include "sys/GlobalStackedWidget.h"
#include "sys/MainStatusBar.h"

#include <QTest>

#include <cstring>
#include <functional>
#include <memory>

namespace {
constexpr int kWaitMs = 15000;

// The recording pages a row's Done check looks at: main sits on the global page stack, root and
// video on the full-screen stack, and video is also the facade's video page.
struct Pages
{
    RecordingPage *main = nullptr;
    RecordingPage *root = nullptr;
    RecordingPage *video = nullptr;
};

// True once the page has recorded a message with this command and this length; a match on the
// command alone does not count, so a reply passed on with another length fails the row.
bool got(const RecordingPage *page, uint cmd, int len)
{
    for (const RecordingPage::Received &r : page->received) {
        if (r.cmd == cmd && r.len == len)
            return true;
    }
    return false;
}
} // namespace

using Request = std::function<void(CommHander *)>;
using Done = std::function<bool(CommHander *, const Pages &)>;
// Registered so that the std::function types can serve as QTest data columns and be read back with
// QFETCH.
Q_DECLARE_METATYPE(Request)
Q_DECLARE_METATYPE(Done)

class TstRecvDispatchSim : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void endToEnd_data();
    void endToEnd();

private:
    std::unique_ptr<TestRoot> m_root;
    SimProcess *m_sim = nullptr;
    CommHander *m_facade = nullptr;
    Pages m_pages;
    // One "state,ret,version" string per sysUpdateResp since init().
    QVector<QString> m_update;
    // The list carried by the last wifiScanSignal since init().
    QVector<CommHander::WifiListItem> m_scan;
};

void TstRecvDispatchSim::initTestCase()
{
    m_root.reset(new TestRoot);
    QVERIFY(m_root->claimIpcKeys(QStringLiteral("/tmp/ui_cmd"), {14, 15}));
    QVERIFY(m_root->claimIpcKeys(QStringLiteral("/tmp/ini_shmtx"), {15}));
    QString seedError;
    QVERIFY2(SimProcess::seedDemo(&seedError), qPrintable(seedError));

    m_facade = CommHander::getInstance(0);
    m_facade->stopTimer();
    connect(m_facade, &CommHander::sysUpdateResp, this,
            [this](uchar state, uchar ret, const QString &v) {
                m_update << QStringLiteral("%1,%2,%3").arg(state).arg(ret).arg(v);
            });

    connect(m_facade, &CommHander::wifiScanSignal, this,
            [this](const QVector<CommHander::WifiListItem> &list) { m_scan = list; });

    GlobalStackedWidget::addPageWidget(new RecordingPage(QStringLiteral("Spare")));
    m_pages.main = new RecordingPage(QStringLiteral("InnerPage"));
    GlobalStackedWidget::addPageWidget(m_pages.main);
    QCOMPARE(GlobalStackedWidget::pushWidget(m_pages.main), 0);
    m_pages.root = new RecordingPage(QStringLiteral("RootPage"));
    m_pages.video = new RecordingPage(QStringLiteral("VideoViewForm"));
    FullScreenWidget::addPageWidget(m_pages.root);
    FullScreenWidget::addPageWidget(m_pages.video);
    FullScreenWidget::pushWidget(m_pages.root);
    // Set directly so that a pushed call can be checked against this recording page.
    m_facade->m_videoPage = m_pages.video;

    m_sim = new SimProcess(this);
    QVERIFY2(m_sim->start(), qPrintable(m_sim->error()));

    // The start-up handshake shows the window.
    CommMsgHander::getInstance()->startThreads();
    m_facade->setUiState(1);
    QTRY_VERIFY_WITH_TIMEOUT(FullScreenWidget::getInstance()->isVisible(), kWaitMs);
}

void TstRecvDispatchSim::cleanupTestCase()
{
    if (m_sim)
        m_sim->stop();
    CommMsgHander::getInstance()->stopThreads();
}

// Each row starts from the root of the full-screen stack, with empty page records, no missed calls
// on devices 0 to 3, no missed message and no collected signals, so the call row's count of
// exactly 1 and the answer rows' exact lists see only their own effects.
void TstRecvDispatchSim::init()
{
    FullScreenWidget::popToRootWidget();
    for (RecordingPage *p : {m_pages.main, m_pages.root, m_pages.video})
        p->received.clear();
    for (int i = 0; i < 4; ++i)
        m_facade->setDevMissCall(i, 0);
    m_facade->setMissMessage(false);
    m_update.clear();
    m_scan.clear();
}

void TstRecvDispatchSim::endToEnd_data()
{
    QTest::addColumn<QByteArray>("simLine");   // typed to the stand-in; empty: use `request`
    QTest::addColumn<Request>("request");     // runs first
    QTest::addColumn<Done>("done");
    QTest::addColumn<QString>("simReads");     // what the stand-in must report having read

    // The call must bring the video page to the top with a 4-byte PUSH_DEV_EVENT_REQ, reach
    // nothing on the root page and raise device 0's missed calls from the 0 set in init() to 1.
    QTest::newRow("call pushes the live view")
        << QByteArray("call 0") << Request()
        << Done([](CommHander *f, const Pages &p) {
               return FullScreenWidget::topWidget() == p.video && got(p.video, PUSH_DEV_EVENT_REQ, 4)
                      && p.root->received.isEmpty() && f->devMissCall(0) == 1;
           })
        << QStringLiteral("<- PUSH_DEV_EVENT_RESP (0x20220320) len 25");
    QTest::newRow("controller hangs up")
        << QByteArray("hangup 1") << Request()
        << Done([](CommHander *, const Pages &p) { return got(p.root, DEV_HANGUP_REQ, 4); })
        << QStringLiteral("<- DEV_HANGUP_RESP (0x20220328) len 20 dev 1");
    QTest::newRow("playback sound to the inner page")
        << QByteArray("sound 1 playback") << Request()
        << Done([](CommHander *, const Pages &p) {
               return got(p.main, DEV_SOUND_REQ, 4) && p.root->received.isEmpty();
           })
        << QStringLiteral("<- DEV_SOUND_RESP (0x20220334) len 22 dev 1");
    QTest::newRow("message event")
        << QByteArray("message 1") << Request()
        << Done([](CommHander *f, const Pages &) { return f->m_missMessage; })
        << QStringLiteral("<- PUSH_DEV_MESSAGE_EVENT_RESP (0x20220336) len 22 dev 1");
    QTest::newRow("device records pushed")
        << QByteArray("devinfo") << Request([](CommHander *f) {
               STR_DEV_INFO none[4];
               std::memset(none, 0, sizeof(none));
               f->setPushedDevInfo(none);
           })
        << Done([](CommHander *f, const Pages &) {
               return QByteArray(f->getDevInfo(0).szCamName) == QByteArray("Front door");
           })
        << QString();
    QTest::newRow("wifi scan answered")
        << QByteArray() << Request([](CommHander *f) { f->wifiScanReq(); })
        << Done([this](CommHander *, const Pages &) {
               // Twelve networks, the first encrypted and the last open, checked from the scan
               // request through to the signal.
               return m_scan.size() == 12 && m_scan.first().ssid == QLatin1String("HomeNet")
                      && m_scan.first().encrypted && m_scan.last().ssid == QLatin1String("Far-Away")
                      && !m_scan.last().encrypted;
           })
        << QString();
    QTest::newRow("update check answered")
        << QByteArray() << Request([](CommHander *f) { f->actionUpdateSys(0); })
        << Done([this](CommHander *, const Pages &) {
               // Exactly one update response, with state 0, result 0 and an empty version.
               return m_update == QVector<QString>{QStringLiteral("0,0,")};
           })
        << QString();
    QTest::newRow("access-point values answered")
        << QByteArray() << Request([](CommHander *f) { f->getDevApInfoReq(0); })
        << Done([](CommHander *f, const Pages &) {
               int a = 0, b = 0;
               f->getDevApInfo(0, &a, &b);
               return a == -38 && b == -45;
           })
        << QString();
    // The LED reply reaches the inner page with length 21 rather than the 4 the pushes carry, and
    // got() tells the two apart.
    QTest::newRow("device reply with its own length")
        << QByteArray() << Request([](CommHander *f) { f->setDevLEDSwitch(1, 1); })
        << Done([](CommHander *, const Pages &p) { return got(p.main, SET_DEV_LED_SWITCH_RESP, 21); })
        << QString();
}

void TstRecvDispatchSim::endToEnd()
{
    QFETCH(QByteArray, simLine);
    QFETCH(Request, request);
    QFETCH(Done, done);
    QFETCH(QString, simReads);

    // Only output written after this point is searched for simReads, so an earlier row's read
    // cannot satisfy this one.
    const int outBefore = m_sim->output().size();
    // The request runs before the line is typed; the devinfo row uses both, and its zeroing has to
    // come first.
    if (request)
        request(m_facade);
    if (!simLine.isEmpty())
        QVERIFY(m_sim->write(simLine));

    QTRY_VERIFY_WITH_TIMEOUT(done(m_facade, m_pages), kWaitMs);
    if (!simReads.isEmpty())
        QTRY_VERIFY2_WITH_TIMEOUT(m_sim->output().mid(outBefore).contains(simReads),
                                  qPrintable(m_sim->output().mid(outBefore)), kWaitMs);
}

QTEST_MAIN(TstRecvDispatchSim)
#include "tst_recvdispatchsim.moc"
