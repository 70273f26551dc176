// The message link on real queues under a private root: the test plays the controller on the
// same two queues (reads project id 14, writes project id 15).
#include "ctrl/MsgQueue.h"
#include "ctrl/RecvMsgThread.h"
#include "ctrl/SendMsgThread.h"
#include "support/SentFrames.h"
#include "support/TestRoot.h"
#include "support/TimeScale.h"
#include "sys/CommCmdIds.h"
#include "sys/CommMsgHander.h"

#include <QElapsedTimer>
#include <QSemaphore>
#include <QSignalSpy>
#include <QtTest>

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
} // namespace

class TestMsgLink : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void staleDrainedThenQueuedInOrder();
    void frameFromAnotherProcessReceived();
    void failedSendDiscardsQueueAndGoesOn();
    void emptyReceiveListIsNoOp();
    void stopIsPrompt();

private:
    TestRoot *m_root = nullptr;
    CommMsgHander *m_link = nullptr;
    SentFrames *m_fromUi = nullptr;
    MsgQueue *m_toUi = nullptr;
};

void TestMsgLink::init()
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

void TestMsgLink::cleanup()
{
    delete m_link;
    m_link = nullptr;
    delete m_fromUi;
    delete m_toUi;
    delete m_root;
}

void TestMsgLink::staleDrainedThenQueuedInOrder()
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

void TestMsgLink::frameFromAnotherProcessReceived()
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

void TestMsgLink::failedSendDiscardsQueueAndGoesOn()
{
    m_link->startThreads();
    // One round trip first: the thread is then past its start-up drain.
    m_link->sendSetUiStateReq(0);
    STR_MSG_DATA rec;
    QVERIFY(m_fromUi->readFrame(rec));
    // Fill the outgoing queue (another type, so the test never reads them) until it refuses.
    STR_MSG_BUF filler = SentFrames::frame(0x20229999, QByteArray("x"));
    filler.mtype = 2;
    int filled = 0;
    while (filled < 1000 && msgsnd(m_fromUi->queue().qid, &filler, MSG_TEXT_SIZE, IPC_NOWAIT) == 0)
        ++filled;
    QVERIFY(filled > 0 && filled < 1000);
    QCOMPARE(errno, EAGAIN);

    m_link->sendGetSysTimeReq(); // fails: the queue is full; the waiting messages are dropped
    QTRY_COMPARE_WITH_TIMEOUT(m_fromUi->queue().pending(), 0, 5000);
    QCOMPARE(m_link->sendThread()->listSize(), 0);

    m_link->sendHeartbeatReq(); // the next one goes out normally
    QVERIFY(m_fromUi->readFrame(rec));
    QCOMPARE(rec.cmd, HEARTBEAT_REQ);
    QCOMPARE(m_fromUi->queue().pending(), 0);
}

void TestMsgLink::emptyReceiveListIsNoOp()
{
    QSignalSpy spy(m_link, &CommMsgHander::sigRecvMsg);
    m_link->slotRecvMsgDeal(SET_UI_STATE_RESP);
    m_link->slotRecvMsgDeal(0);
    QCOMPARE(spy.count(), 0);
}

void TestMsgLink::stopIsPrompt()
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

QTEST_GUILESS_MAIN(TestMsgLink)
#include "tst_msglink.moc"
