// The message link on real queues under a private root: the test plays the controller on the
// same two queues (reads project id 14, writes project id 15).
#include "ctrl/MsgQueue.h"
#include "ctrl/RecvMsgThread.h"
#include "ctrl/SendMsgThread.h"
#include "support/LogCapture.h"
#include "support/SentFrames.h"
#include "support/TestRoot.h"
#include "support/TimeScale.h"
#include "sys/CommCmdIds.h"
#include "sys/CommMsgHander.h"

#include <QElapsedTimer>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <memory>

#include <sys/ipc.h>
#include <sys/msg.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
qint32 int32At(const STR_MSG_DATA &rec)
{
    return payloadView(rec).i32(0);
}

// Fills the interface-to-controller queue with messages of type 2 (which the test's reads of
// type 1 never take) until it refuses: their number.
int fillQueue(int qid)
{
    STR_MSG_BUF filler = SentFrames::frame(0x20229999, QByteArray("x"));
    filler.mtype = 2;
    int filled = 0;
    while (filled < 1000 && msgsnd(qid, &filler, MSG_TEXT_SIZE, IPC_NOWAIT) == 0)
        ++filled;
    return errno == EAGAIN ? filled : -1;
}

// Reads the filler back out, as a controller catching up would.
int drainFiller(int qid)
{
    STR_MSG_BUF buf;
    int drained = 0;
    while (msgrcv(qid, &buf, MSG_TEXT_SIZE, 2, IPC_NOWAIT | MSG_NOERROR) >= 0)
        ++drained;
    return drained;
}
} // namespace

class TstMsgLink : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void staleDrainedThenQueuedInOrder();
    void frameFromAnotherProcessReceived();
    void fullQueueKeepsFramesInOrder();
    void queueFullTooLongDropsFramesOneByOne();
    void otherSendErrorDropsOnlyThatFrame();
    void emptyReceiveListIsNoOp();
    void stopIsPrompt();

private:
    void roundTrip();

    TestRoot *m_root = nullptr;
    CommMsgHander *m_link = nullptr;
    SentFrames *m_fromUi = nullptr;
    MsgQueue *m_toUi = nullptr;
};

void TstMsgLink::init()
{
    m_root = new TestRoot;
    QVERIFY(m_root->claimIpcKeys(QStringLiteral("/tmp/ui_cmd"), {14, 15}));
    m_link = new CommMsgHander;
    m_fromUi = new SentFrames;
    m_toUi = new MsgQueue(QStringLiteral("/tmp/ui_cmd"), 15);
    m_toUi->open();
    QVERIFY(m_fromUi->isOpen() && m_toUi->isOpen());
    QCOMPARE(m_fromUi->queue().qid, m_link->sendThread()->queue().qid);
    QCOMPARE(m_toUi->qid, m_link->recvThread()->queue().qid);
}

void TstMsgLink::cleanup()
{
    delete m_link;
    m_link = nullptr;
    delete m_fromUi;
    delete m_toUi;
    delete m_root;
}

void TstMsgLink::staleDrainedThenQueuedInOrder()
{
    // Left by an earlier run (another type, so that only the drain can remove it).
    STR_MSG_BUF stale = SentFrames::frame(HEARTBEAT_REQ, QByteArray(4, '\0'));
    stale.mtype = 2;
    QCOMPARE(m_fromUi->queue().send(stale), 0);

    m_link->sendSetUiStateReq(0);
    m_link->sendSetUiStateReq(0);
    m_link->sendHeartbeatReq();
    m_link->sendSetUiStateReq(1);
    m_link->startThreads();

    const QList<QPair<quint32, qint32>> expected = {
        {SET_UI_STATE_REQ, 0}, {SET_UI_STATE_REQ, 0}, {HEARTBEAT_REQ, 0}, {SET_UI_STATE_REQ, 1}};
    for (const auto &e : expected) {
        STR_MSG_DATA rec;
        QVERIFY(m_fromUi->readFrame(rec));
        QCOMPARE(rec.cmd, e.first);
        QCOMPARE(rec.len, 4u);
        QCOMPARE(int32At(rec), e.second);
    }
    QCOMPARE(m_fromUi->queue().pending(), 0);
}

void TstMsgLink::frameFromAnotherProcessReceived()
{
    QSignalSpy spy(m_link, &CommMsgHander::sigRecvMsg);
    m_link->startThreads();

    // Built before the fork: the child only sends.
    const STR_MSG_BUF empty = SentFrames::frame(HEARTBEAT_RESP, QByteArray());
    const STR_MSG_BUF full =
        SentFrames::frame(SET_UI_STATE_RESP, QByteArray("\x01\x00\x00\x00\x00", 5));
    const int qid = m_toUi->qid;
    const pid_t pid = fork();
    QVERIFY(pid >= 0);
    if (pid == 0) {
        const bool ok = msgsnd(qid, &empty, MSG_TEXT_SIZE, IPC_NOWAIT) == 0
                        && msgsnd(qid, &full, MSG_TEXT_SIZE, IPC_NOWAIT) == 0;
        _exit(ok ? 0 : 1);
    }
    int status = -1;
    QElapsedTimer t;
    t.start();
    while (waitpid(pid, &status, WNOHANG) == 0 && t.elapsed() < 5000)
        QThread::msleep(5);
    QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 0, "sender process failed");

    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 5000);
    // The frame without payload came first and was dropped.
    QCOMPARE(spy.at(0).at(0).toUInt(), SET_UI_STATE_RESP);
    QCOMPARE(spy.at(0).at(1).toByteArray(), QByteArray("\x01\x00\x00\x00\x00", 5));
    QCOMPARE(m_link->recvThread()->listSize(), 0);
}

void TstMsgLink::roundTrip()
{
    // The thread is then past its start-up drain.
    m_link->sendSetUiStateReq(0);
    STR_MSG_DATA rec;
    QVERIFY(m_fromUi->readFrame(rec));
    QCOMPARE(rec.cmd, SET_UI_STATE_REQ);
}

void TstMsgLink::fullQueueKeepsFramesInOrder()
{
    LogCapture log;
    // Far beyond the test's own time: nothing may be dropped here.
    m_link->sendThread()->setFullQueueMs(TimeScale::ms(60000));
    m_link->startThreads();
    roundTrip();
    const int qid = m_fromUi->queue().qid;
    const int filled = fillQueue(qid);
    QVERIFY(filled > 0 && filled < 1000);

    for (int i = 1; i <= 5; ++i)
        m_link->sendSetUiStateReq(i);
    // The first is refused and held; the four behind it wait in the list, and what waits in the
    // queue is left for the controller.
    QTRY_COMPARE_WITH_TIMEOUT(log.count(QStringLiteral("queue full: SET_UI_STATE_REQ")), 1,
                              TimeScale::ms(5000));
    QVERIFY(m_link->sendThread()->holdsFrame());
    QCOMPARE(m_link->sendThread()->listSize(), 4);
    QCOMPARE(m_fromUi->queue().pending(), filled);
    QCOMPARE(log.count(QStringLiteral("queue full:")), 1); // once, not at every pass

    // The controller catches up: all five arrive, in order.
    QCOMPARE(drainFiller(qid), filled);
    for (int i = 1; i <= 5; ++i) {
        STR_MSG_DATA rec;
        QVERIFY(m_fromUi->readFrame(rec, TimeScale::ms(3000)));
        QCOMPARE(rec.cmd, SET_UI_STATE_REQ);
        QCOMPARE(int32At(rec), i);
    }
    QVERIFY(!m_link->sendThread()->holdsFrame());
    QCOMPARE(m_link->sendThread()->listSize(), 0);
    QTRY_COMPARE(log.count(QStringLiteral("queue takes frames again after")), 1);
    QCOMPARE(log.count(QStringLiteral("dropped")), 0);
}

void TstMsgLink::queueFullTooLongDropsFramesOneByOne()
{
    LogCapture log;
    m_link->sendThread()->setFullQueueMs(200);
    m_link->startThreads();
    roundTrip();
    const int qid = m_fromUi->queue().qid;
    const int filled = fillQueue(qid);
    QVERIFY(filled > 0 && filled < 1000);

    // The controller stopped reading: past the bound the head frame is dropped, then each frame
    // at its first refusal, every one by name, so the list cannot grow.
    m_link->sendGetSysTimeReq();
    m_link->sendHeartbeatReq();
    m_link->sendSetUiStateReq(7);
    QTRY_COMPARE_WITH_TIMEOUT(log.count(QStringLiteral("dropped: the queue has been full")), 3,
                              TimeScale::ms(5000));
    const QStringList dropped = log.lines().filter(QStringLiteral("dropped: the queue has been full"));
    QVERIFY(dropped.at(0).contains(QStringLiteral("GET_SYS_TIME_REQ")));
    QVERIFY(dropped.at(1).contains(QStringLiteral("HEARTBEAT_REQ")));
    QVERIFY(dropped.at(2).contains(QStringLiteral("SET_UI_STATE_REQ")));
    QVERIFY(!m_link->sendThread()->holdsFrame());
    QCOMPARE(m_link->sendThread()->listSize(), 0);
    // The queue's own messages were left alone.
    QCOMPARE(m_fromUi->queue().pending(), filled);

    // Once the controller reads again, the next request goes out first.
    QCOMPARE(drainFiller(qid), filled);
    m_link->sendSetUiStateReq(8);
    STR_MSG_DATA rec;
    QVERIFY(m_fromUi->readFrame(rec));
    QCOMPARE(rec.cmd, SET_UI_STATE_REQ);
    QCOMPARE(int32At(rec), 8);
    QCOMPARE(m_fromUi->queue().pending(), 0);
}

void TstMsgLink::otherSendErrorDropsOnlyThatFrame()
{
    LogCapture log;
    m_link->startThreads();
    roundTrip();
    // A queue removed under the link refuses every frame for good: each one is dropped at its
    // own first try, by name, not held for the full-queue bound.
    QCOMPARE(msgctl(m_fromUi->queue().qid, IPC_RMID, nullptr), 0);
    m_link->sendGetSysTimeReq();
    m_link->sendHeartbeatReq();
    QTRY_COMPARE_WITH_TIMEOUT(log.count(QStringLiteral("dropped: not sent")), 2, TimeScale::ms(2000));
    const QStringList dropped = log.lines().filter(QStringLiteral("dropped: not sent"));
    QVERIFY(dropped.at(0).contains(QStringLiteral("GET_SYS_TIME_REQ")));
    QVERIFY(dropped.at(1).contains(QStringLiteral("HEARTBEAT_REQ")));
    // The thread logs a drop before it lets the frame go: under a slow emulator the test can
    // see the line while the frame is still held.
    QTRY_VERIFY_WITH_TIMEOUT(!m_link->sendThread()->holdsFrame(), TimeScale::ms(2000));
    QTRY_COMPARE_WITH_TIMEOUT(m_link->sendThread()->listSize(), 0, TimeScale::ms(2000));
    QCOMPARE(log.count(QStringLiteral("queue full")), 0);
}

void TstMsgLink::emptyReceiveListIsNoOp()
{
    QSignalSpy spy(m_link, &CommMsgHander::sigRecvMsg);
    m_link->slotRecvMsgDeal(SET_UI_STATE_RESP);
    m_link->slotRecvMsgDeal(0);
    QCOMPARE(spy.count(), 0);
}

void TstMsgLink::stopIsPrompt()
{
    // Shared: the receiver keeps calling the hook after this function returns.
    auto waiting = std::make_shared<QSemaphore>();
    m_link->recvThread()->setWaitHook([waiting] { waiting->release(); });
    m_link->startThreads();
    QVERIFY(waiting->tryAcquire(1, 5000)); // the receiver waits on its empty queue
    QTRY_VERIFY(m_link->sendThread()->isRunning());
    m_link->sendHeartbeatReq();
    QCOMPARE(m_toUi->send(SentFrames::frame(HEARTBEAT_RESP, QByteArray(4, '\0'))), 0);

    QElapsedTimer t;
    t.start();
    m_link->stopThreads();
    QVERIFY2(t.elapsed() < TimeScale::ms(200), qPrintable(QStringLiteral("stop took %1 ms").arg(t.elapsed())));
    QVERIFY(!m_link->sendThread()->isRunning());
    QVERIFY(!m_link->recvThread()->isRunning());
    // Stopping empties both lists and both queues.
    QCOMPARE(m_link->sendThread()->listSize(), 0);
    QCOMPARE(m_link->recvThread()->listSize(), 0);
    QCOMPARE(m_fromUi->queue().pending(), 0);
    QCOMPARE(m_toUi->pending(), 0);

    // A later start runs again.
    m_link->startThreads();
    m_link->sendSetUiStateReq(1);
    STR_MSG_DATA rec;
    QVERIFY(m_fromUi->readFrame(rec));
    QCOMPARE(rec.cmd, SET_UI_STATE_REQ);
}

QTEST_GUILESS_MAIN(TstMsgLink)
#include "tst_msglink.moc"
