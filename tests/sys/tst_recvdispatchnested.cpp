// The receive dispatcher while a page runs an event loop of its own inside recvMsgEvent (a modal
// prompt): the messages that arrive meanwhile on the real queue are handled inside that loop,
// each once and in order, every handler keeps its own payload, and nothing deadlocks.
#include "ctrl/MsgQueue.h"
#include "ctrl/RecvMsgThread.h"
#include "support/RecordingPage.h"
#include "support/SentFrames.h"
#include "support/TestRoot.h"
#include "sys/CommCmdIds.h"
#include "sys/CommHander.h"
#include "sys/CommMsgHander.h"
#include "sys/GlobalStackedWidget.h"
#include "sys/MainStatusBar.h"

#include <QDialog>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {
constexpr int kMessages = 6;
// Only a dispatcher that never comes back would need this long.
constexpr int kFallbackMs = 20000;
} // namespace

class TstRecvDispatchNested : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void nestedLoops_data();
    void nestedLoops();

private:
    std::unique_ptr<TestRoot> m_root;
    CommMsgHander *m_link = nullptr;
    MsgQueue *m_toUi = nullptr;
    RecordingPage *m_page = nullptr;
};

void TstRecvDispatchNested::initTestCase()
{
    m_root.reset(new TestRoot);
    QVERIFY(m_root->claimIpcKeys(QStringLiteral("/tmp/ui_cmd"), {14, 15}));
    QVERIFY(m_root->claimIpcKeys(QStringLiteral("/tmp/ini_shmtx"), {15}));
    CommHander::getInstance(0)->stopTimer();
    m_link = CommMsgHander::getInstance();

    GlobalStackedWidget::addPageWidget(new RecordingPage(QStringLiteral("Spare")));
    m_page = new RecordingPage(QStringLiteral("PromptPage"));
    GlobalStackedWidget::addPageWidget(m_page);
    QCOMPARE(GlobalStackedWidget::pushWidget(m_page), 0);

    m_toUi = new MsgQueue(QStringLiteral("/tmp/ui_cmd"), 15);
    m_toUi->open();
    QVERIFY(m_toUi->isOpen());
    m_link->recvThread()->start();
}

void TstRecvDispatchNested::cleanupTestCase()
{
    m_link->stopThreads();
    delete m_toUi;
}

void TstRecvDispatchNested::nestedLoops_data()
{
    QTest::addColumn<bool>("dialog");   // a modal dialog instead of a bare event loop
    QTest::addColumn<QList<int>>("openers"); // the messages whose handler opens a loop
    QTest::newRow("event loop in the first handler") << false << QList<int>{0};
    QTest::newRow("modal dialog in the first handler") << true << QList<int>{0};
    QTest::newRow("dialog inside a dialog") << true << QList<int>{0, 2};
    QTest::newRow("loop in the last handler") << false << QList<int>{kMessages - 1};
}

void TstRecvDispatchNested::nestedLoops()
{
    QFETCH(bool, dialog);
    QFETCH(QList<int>, openers);

    m_page->received.clear();
    QList<int> keptOwnPayload;  // handlers that found their payload unchanged after their loop
    int depth = 0;
    int maxDepth = 0;
    m_page->onMessage = [&](unsigned int, const char *data) {
        const int seq = data[0];
        if (!openers.contains(seq))
            return;
        ++depth;
        maxDepth = qMax(maxDepth, depth);
        // The prompt closes once every message has been seen (or, should that never happen,
        // after the fallback time).
        QTimer poll;
        QTimer fallback;
        fallback.setSingleShot(true);
        if (dialog) {
            QDialog box(m_page);
            connect(&poll, &QTimer::timeout, &box, [&] {
                if (m_page->received.size() == kMessages)
                    box.accept();
            });
            connect(&fallback, &QTimer::timeout, &box, &QDialog::reject);
            poll.start(10);
            fallback.start(kFallbackMs);
            box.exec();
        } else {
            QEventLoop loop;
            connect(&poll, &QTimer::timeout, &loop, [&] {
                if (m_page->received.size() == kMessages)
                    loop.quit();
            });
            connect(&fallback, &QTimer::timeout, &loop, &QEventLoop::quit);
            poll.start(10);
            fallback.start(kFallbackMs);
            loop.exec();
        }
        if (data[0] == seq && data[1] == char(0x5A) && data[2] == 0)
            keptOwnPayload << seq;
        --depth;
    };

    for (int i = 0; i < kMessages; ++i) {
        // As long as the reply's fields at least (its result stands at 24), each one apart.
        QByteArray payload(25 + i, '\0');
        payload[0] = static_cast<char>(i);
        payload[1] = char(0x5A);
        QCOMPARE(m_toUi->send(SentFrames::frame(SET_SYS_TIME_RESP, payload)), 0);
    }

    QTRY_COMPARE_WITH_TIMEOUT(m_page->received.size(), kMessages, kFallbackMs);
    QTRY_COMPARE_WITH_TIMEOUT(depth, 0, kFallbackMs);
    QCOMPARE(maxDepth, openers.last() == kMessages - 1 ? 1 : openers.size());
    for (int i = 0; i < kMessages; ++i) {
        QCOMPARE(m_page->received.at(i).cmd, SET_SYS_TIME_RESP);
        QCOMPARE(int(m_page->received.at(i).data.at(0)), i);
        QCOMPARE(m_page->received.at(i).len, 4);
    }
    std::sort(keptOwnPayload.begin(), keptOwnPayload.end());
    QCOMPARE(keptOwnPayload, openers);
    QCOMPARE(m_link->recvThread()->listSize(), 0);
    // Nothing more is delivered later.
    QTest::qWait(200);
    QCOMPARE(m_page->received.size(), kMessages);
    m_page->onMessage = nullptr;
}

QTEST_MAIN(TstRecvDispatchNested)
#include "tst_recvdispatchnested.moc"
