// The receive path under random input: with the home screen up and the link's threads running
// on the real queues, frames with good CRCs but random payloads (0 to 2020 bytes) for every
// command id the interface knows, and a few it does not, arrive at the link's own rate. The
// interface must neither crash (the sanitizer build turns any bad memory access into a failure)
// nor hang, and afterwards it still acknowledges a call push.
//
// Seeded and bounded: UI_FUZZ_SEED (default below) and UI_FUZZ_SECONDS (default 20). The seed
// and the number of frames sent are printed, so a failing run can be repeated exactly.
#include "MApplication.h"
#include "ctrl/MsgQueue.h"
#include "ctrl/RecvMsgThread.h"
#include "support/HomeShell.h"
#include "support/SentFrames.h"
#include "support/TimeScale.h"
#include "sys/CommCmdIds.h"
#include "sys/CommCmdNames.h"
#include "sys/CommMsgHander.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTest>

#include <cstdio>
#include <memory>

namespace {
constexpr quint32 kDefaultSeed = 20240611;
constexpr int kDefaultSeconds = 20;
// Frames waiting in the controller-to-interface queue before the sender holds back: the
// receiver takes one per pass, so a longer backlog would only measure the queue.
constexpr int kMaxBacklog = 4;

quint32 seed()
{
    bool ok = false;
    const uint given = qEnvironmentVariable("UI_FUZZ_SEED").toUInt(&ok);
    return ok ? given : kDefaultSeed;
}

int seconds()
{
    bool ok = false;
    const int given = qEnvironmentVariableIntValue("UI_FUZZ_SECONDS", &ok);
    return ok && given > 0 ? given : kDefaultSeconds;
}

// A payload length: half of them short (where heads, counts and small fields are read), the
// rest anywhere up to the frame's room, both ends included.
int randomLength(QRandomGenerator &rng)
{
    switch (rng.bounded(8)) {
    case 0:
        return 0;
    case 1:
        return MSG_PAYLOAD_MAX;
    case 2:
    case 3:
    case 4:
        return rng.bounded(65);
    default:
        return rng.bounded(MSG_PAYLOAD_MAX + 1);
    }
}

QByteArray randomPayload(QRandomGenerator &rng, int len)
{
    QByteArray payload(len, Qt::Uninitialized);
    for (int i = 0; i < len; ++i)
        payload[i] = static_cast<char>(rng.bounded(256));
    // Now and then an all-zero or all-0xFF payload: counts and offsets at their extremes.
    const int fill = rng.bounded(16);
    if (fill == 0)
        payload.fill('\0');
    else if (fill == 1)
        payload.fill('\xff');
    return payload;
}

QByteArray callPush(int dev)
{
    QByteArray p(20, '\0');
    p[0] = static_cast<char>(dev);
    const QByteArray mac("11:22:33:44:55:66");
    p.replace(1, mac.size(), mac);
    p[19] = 80; // battery
    return p;
}
} // namespace

class TstReceiveFuzz : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void randomFramesThenCallPushIsAcknowledged();

private:
    std::unique_ptr<HomeShell> m_shell;
    std::unique_ptr<MsgQueue> m_toUi;
    std::unique_ptr<SentFrames> m_fromUi;
};

void TstReceiveFuzz::initTestCase()
{
    HomeShell::Options options;
    options.settings = HomeShell::settings("fuzz", 0, 0);
    m_shell.reset(new HomeShell(options));
    QVERIFY2(m_shell->isValid(), qPrintable(m_shell->error()));
    m_toUi.reset(new MsgQueue(QStringLiteral("/tmp/ui_cmd"), 15));
    m_toUi->open();
    QVERIFY(m_toUi->isOpen());
    m_fromUi.reset(new SentFrames);
    QVERIFY(m_fromUi->isOpen());
    HomeShell::takeSent(); // what start-up queued before the threads run
    CommMsgHander::getInstance()->startThreads();
}

void TstReceiveFuzz::cleanupTestCase()
{
    CommMsgHander::getInstance()->stopThreads();
}

void TstReceiveFuzz::randomFramesThenCallPushIsAcknowledged()
{
    QList<quint32> ids = CommCmdNames::allIds();
    QVERIFY(ids.size() > 50);
    // Ids nobody handles: the dispatcher must pass them over.
    ids << 0u << 0xFFFFFFFFu << 0x20229999u;

    const quint32 runSeed = seed();
    QRandomGenerator rng(runSeed);
    const qint64 runMs = qint64(seconds()) * 1000;
    int sent = 0;
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < runMs) {
        // At the link's rate: the receiver takes one frame per pass.
        while (m_toUi->pending() >= kMaxBacklog && t.elapsed() < runMs)
            QTest::qWait(RecvMsgThread::kPassMs);
        const quint32 cmd = ids.at(rng.bounded(ids.size()));
        const QByteArray payload = randomPayload(rng, randomLength(rng));
        QCOMPARE(m_toUi->send(SentFrames::frame(cmd, payload)), 0);
        ++sent;
        // The interface's requests and acknowledgements are not looked at here.
        m_fromUi->queue().clear(0);
        QTest::qWait(RecvMsgThread::kPassMs);
    }
    const QString summary = QStringLiteral("receive fuzz: %1 frames sent in %2 ms (seed %3)")
                                .arg(sent).arg(t.elapsed()).arg(runSeed);
    std::printf("%s\n", qPrintable(summary));
    std::fflush(stdout);
    QVERIFY(sent > 0);

    // Whatever the random frames did, a call push still gets its acknowledgement.
    QTRY_VERIFY_WITH_TIMEOUT(m_toUi->pending() == 0, int(TimeScale::ms(10000)));
    QTest::qWait(2 * RecvMsgThread::kPassMs);
    m_fromUi->queue().clear(0);
    QCOMPARE(m_toUi->send(SentFrames::frame(PUSH_DEV_CALL_EVENT_REQ, callPush(2))), 0);
    STR_MSG_DATA ack;
    bool acknowledged = false;
    QElapsedTimer wait;
    wait.start();
    while (!acknowledged && wait.elapsed() < TimeScale::ms(10000)) {
        QTest::qWait(RecvMsgThread::kPassMs);
        STR_MSG_DATA rec;
        while (m_fromUi->readFrame(rec, 1)) {
            if (rec.cmd == PUSH_DEV_CALL_EVENT_RESP) {
                ack = rec;
                acknowledged = true;
                break;
            }
        }
    }
    QVERIFY2(acknowledged, qPrintable(summary));
    QCOMPARE(int(ack.len), 21);
    QCOMPARE(int(ack.data[0]), 2);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(ack.data + 1)), QByteArray("11:22:33:44:55:66"));
    QCOMPARE(int(ack.data[20]), 0);
}

int main(int argc, char **argv)
{
    MApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TstReceiveFuzz test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_receivefuzz.moc"
