// Frame layout, CRC-16/ARC and the checks a received frame must pass, including a real receive
// thread that must keep accepting good frames after each rejected one.
#include "ctrl/Crc16.h"
#include "ctrl/MsgFrame.h"
#include "ctrl/MsgQueue.h"
#include "ctrl/RecvMsgThread.h"
#include "support/TestRoot.h"

#include <QRegularExpression>
#include <QTest>

#include <cstring>

#include <sys/ipc.h>
#include <sys/msg.h>

namespace {
// kBadCmd marks the frame under test in each row, and kGoodCmd marks the follow-up frame that must
// always be received.
constexpr quint32 kBadCmd = 0x20221111;
constexpr quint32 kGoodCmd = 0x20222222;

// Spaces are stripped so the expected hex can be grouped by field.
QByteArray hex(const char *h)
{
    return QByteArray::fromHex(QByteArray(h).replace(' ', ""));
}

// This stores the value little-endian: byte i gets bits 8i to 8i+7, so 0x12345678 becomes 78 56 34
// 12.
void putU32(QByteArray &t, int off, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        t[off + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// The low byte goes first, so 0x1234 is stored as 34 12.
void putU16(QByteArray &t, int off, quint16 v)
{
    t[off] = static_cast<char>(v & 0xFF);
    t[off + 1] = static_cast<char>(v >> 8);
}

// A sound frame text (2052 bytes) built by the code under test.
QByteArray frameText(quint32 cmd, const QByteArray &payload)
{
    STR_MSG_DATA rec;
    std::memset(&rec, 0, sizeof(rec));
    rec.cmd = cmd;
    rec.len = static_cast<quint32>(payload.size());
    std::memcpy(rec.data, payload.constData(), static_cast<size_t>(payload.size()));
    STR_MSG_BUF buf;
    // An empty array comes back if assemble rejects the record; callers pass only payload sizes it
    // accepts.
    if (MsgFrame::assemble(rec, buf) < 0)
        return QByteArray();
    return QByteArray(reinterpret_cast<const char *>(buf.mtext), MSG_TEXT_SIZE);
}

// Sends `text` as one message of `size` bytes (zero-padded or cut).
bool sendRaw(int qid, const QByteArray &text, int size)
{
    // The 4096-byte text lets sizes above MSG_TEXT_SIZE be sent, such as the 4000-byte row.
    struct
    {
        long mtype;
        char mtext[4096];
    } m;
    std::memset(&m, 0, sizeof(m));
    m.mtype = 1;
    // At most the text's length is copied; the rest of size stays zero from the memset.
    std::memcpy(m.mtext, text.constData(), static_cast<size_t>(qMin(size, text.size())));
    // IPC_NOWAIT makes a full queue fail the send instead of blocking the test.
    return msgsnd(qid, &m, static_cast<size_t>(size), IPC_NOWAIT) == 0;
}
} // namespace

class TstMsgFrame : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void crcCheckValues_data();
    void crcCheckValues();

    void goldenFrame_data();
    void goldenFrame();
    void payloadLimitOnAssembly();

    void receiveChecks_data();
    void receiveChecks();

private:
    TestRoot *m_root = nullptr;
    RecvMsgThread *m_thread = nullptr;
    MsgQueue *m_sender = nullptr;
};

void TstMsgFrame::initTestCase()
{
    m_root = new TestRoot;
    QVERIFY(m_root->isValid());
    // Keys 14 and 15 on /tmp/ui_cmd are claimed before any queue is made; the thread and the
    // sender both use 15, and the qid comparison confirms they share one queue.
    QVERIFY(m_root->claimIpcKeys(QStringLiteral("/tmp/ui_cmd"), {14, 15}));
    m_thread = new RecvMsgThread(15);
    QVERIFY(m_thread->queue().isOpen());
    m_sender = new MsgQueue(QStringLiteral("/tmp/ui_cmd"), 15);
    m_sender->open();
    QCOMPARE(m_sender->qid, m_thread->queue().qid);
    // The thread is started once for all rows, and receiveChecks relies on it draining every
    // message before the next row.
    m_thread->start();
}

void TstMsgFrame::cleanupTestCase()
{
    if (m_thread) {
        // The thread is stopped before the root is deleted, the reverse of the setup order.
        m_thread->requestStop();
        QVERIFY(m_thread->wait(2000));
        delete m_thread;
    }
    delete m_sender;
    delete m_root;
}

void TstMsgFrame::crcCheckValues_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("crc");
    // 0xBB3D is the published CRC-16/ARC check value for "123456789".
    QTest::newRow("check string") << QByteArray("123456789") << 0xBB3D;
    QTest::newRow("empty") << QByteArray() << 0x0000;
    QTest::newRow("single 0x01") << hex("01") << 0xC0C1;
    QTest::newRow("single 0xff") << hex("ff") << 0x4040;
}

void TstMsgFrame::crcCheckValues()
{
    QFETCH(QByteArray, input);
    QFETCH(int, crc);
    QCOMPARE(int(Crc16::arc(input.constData(), static_cast<size_t>(input.size()))), crc);
}

void TstMsgFrame::goldenFrame_data()
{
    QTest::addColumn<quint32>("cmd");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QByteArray>("expectedStart");

    // tx_len | flag | version, reserved | frame length | cmd | crc, reserved | reserved | cmd length
    QTest::newRow("nine bytes")
        << quint32(0x2022060F) << QByteArray("123456789")
        << hex("25000000 90ac8cad 0100 0000 19000000 0f062220 3dbb 0000 00000000 09000000"
               "313233343536373839");
    // Without a payload, tx_len is 0x1c = 28, the frame length is 16 and the cmd length is 0.
    QTest::newRow("empty payload")
        << quint32(0x20220009) << QByteArray()
        << hex("1c000000 90ac8cad 0100 0000 10000000 09002220 0000 0000 00000000 00000000");
}

void TstMsgFrame::goldenFrame()
{
    QFETCH(quint32, cmd);
    QFETCH(QByteArray, payload);
    QFETCH(QByteArray, expectedStart);

    STR_MSG_DATA rec;
    std::memset(&rec, 0xEE, sizeof(rec)); // bytes behind len must not leak into the frame
    rec.cmd = cmd;
    rec.len = static_cast<quint32>(payload.size());
    std::memcpy(rec.data, payload.constData(), static_cast<size_t>(payload.size()));
    STR_MSG_BUF buf;
    // Filling with 0x55 makes any byte that assemble leaves unwritten fail the comparison, so the
    // tail must come out zeroed.
    std::memset(&buf, 0x55, sizeof(buf));
    // The result is the 28-byte head plus the payload, the same value as tx_len.
    QCOMPARE(MsgFrame::assemble(rec, buf), 28 + payload.size());
    QCOMPARE(buf.mtype, 1L);

    QByteArray expected = expectedStart;
    expected.append(QByteArray(MSG_TEXT_SIZE - expected.size(), '\0'));
    QCOMPARE(expected.size(), 2052);
    const QByteArray actual(reinterpret_cast<const char *>(buf.mtext), MSG_TEXT_SIZE);
    // The comparison goes byte by byte so that a failure reports the first differing offset in
    // hex.
    for (int i = 0; i < MSG_TEXT_SIZE; ++i) {
        if (actual[i] != expected[i])
            QFAIL(qPrintable(QStringLiteral("byte %1: got %2, want %3")
                                 .arg(i)
                                 .arg(quint8(actual[i]), 2, 16, QLatin1Char('0'))
                                 .arg(quint8(expected[i]), 2, 16, QLatin1Char('0'))));
    }
}

void TstMsgFrame::payloadLimitOnAssembly()
{
    STR_MSG_DATA rec;
    std::memset(&rec, 0, sizeof(rec));
    rec.cmd = kGoodCmd;
    // 2020 is the largest payload accepted: 28 + 2020 = 2048, the limit named in the log line,
    // while 2021 needs 2049 and gives -1.
    rec.len = 2020;
    STR_MSG_BUF buf;
    QCOMPARE(MsgFrame::assemble(rec, buf), 2048);

    rec.len = 2021;
    QTest::ignoreMessage(QtDebugMsg, "Invalid len pos:28, inoutLen:2048, need 2049");
    QCOMPARE(MsgFrame::assemble(rec, buf), -1);
}

void TstMsgFrame::receiveChecks_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("wireSize");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("log");

    // Each row takes a sound nine-byte frame and corrupts one field, at offset 4 for the flag, 8
    // for the version, 12 for the frame length, 20 for the crc and 28 for the cmd length.
    const QByteArray nine = frameText(kBadCmd, QByteArray("123456789"));
    QByteArray t;

    t = nine;
    putU32(t, 4, 0x12345678);
    QTest::newRow("bad flag") << t << 2052 << false << QStringLiteral("^Invalid nFrameHeadFlag:12345678$");

    t = nine;
    putU16(t, 8, 2);
    // A bad version is reported with the flag message, which shows the sound flag bytes 90 ac 8c
    // ad read little-endian as ad8cac90.
    QTest::newRow("bad version") << t << 2052 << false << QStringLiteral("^Invalid nFrameHeadFlag:ad8cac90$");

    t = nine;
    putU32(t, 12, 2036);
    // 2036 is the largest frame length accepted: with the 16 bytes up to and including that field
    // it fills the 2052-byte text exactly.
    QTest::newRow("frame length 2036 passes") << t << 2052 << true << QString();

    t = nine;
    putU32(t, 12, 2037);
    QTest::newRow("frame length 2037") << t << 2052 << false << QStringLiteral("^Over recv size$");

    // 0xFFFFFFF8 + 12 wraps to 4 in 32 bits.
    t = nine;
    putU32(t, 12, 0xFFFFFFF8u);
    QTest::newRow("frame length wraps") << t << 2052 << false << QStringLiteral("^Over recv size$");

    t = nine;
    putU32(t, 12, 9);
    QTest::newRow("cmd length equals frame length")
        << t << 2052 << false << QStringLiteral("nFrameLen:9, nCmdLen: 9, nCmdLen err !!!!");

    t = frameText(kBadCmd, QByteArray(2020, 'x'));
    putU32(t, 12, 2036);
    QTest::newRow("2020 bytes, frame length 2036") << t << 2052 << true << QString();

    // Past the 2052-byte text by one byte.
    t = frameText(kBadCmd, QByteArray(2020, 'x'));
    putU32(t, 12, 2036);
    // The payload starts at offset 32, so 32 + 2021 = 2053 ends one byte past the text, while 2020
    // ends exactly at 2052.
    putU32(t, 28, 2021);
    QTest::newRow("cmd length 2021") << t << 2052 << false << QStringLiteral("^nCmdLen:2021 over");

    t = nine;
    putU32(t, 12, 2036);
    // 32 + 2035 = 2067 runs past the text, so this is refused even though the frame length allows
    // it.
    putU32(t, 28, 2035);
    QTest::newRow("cmd length 2035") << t << 2052 << false << QStringLiteral("^nCmdLen:2035 over");

    t = nine;
    // The stored crc 0x1234 cannot match 0xbb3d, the value computed over "123456789".
    putU16(t, 20, 0x1234);
    QTest::newRow("crc mismatch")
        << t << 2052 << false
        << QStringLiteral("^Frame_CRC16 Failed,cmdHead->nCmdLen:9,cmdHead->crc16sum:0x1234,calcCrc16:0xbb3d$");

    // A 20-byte message ends before the 32-byte head is complete, and a 40-byte one holds the head
    // but only 8 of the 9 payload bytes.
    QTest::newRow("message shorter than the head") << nine << 20 << false << QStringLiteral("^Short frame");
    QTest::newRow("message shorter than its payload")
        << nine << 40 << false << QStringLiteral("^nCmdLen:9 over the received payload");

    // The 4000-byte message is cut to MSG_TEXT_SIZE by the qMin below before parsing.
    QTest::newRow("oversized message is cut and read") << nine << 4000 << true << QString();
}

void TstMsgFrame::receiveChecks()
{
    QFETCH(QByteArray, text);
    QFETCH(int, wireSize);
    QFETCH(bool, accepted);
    QFETCH(QString, log);

    // The check itself, with its log line.
    STR_MSG_BUF buf;
    std::memset(&buf, 0, sizeof(buf));
    const int received = qMin(wireSize, MSG_TEXT_SIZE);
    std::memcpy(buf.mtext, text.constData(), static_cast<size_t>(received));
    if (!log.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(log));
    STR_MSG_DATA out;
    QCOMPARE(MsgFrame::parse(buf, received, out), accepted);
    if (accepted)
        QCOMPARE(out.cmd, kBadCmd);

    // Through the real queue: the frame, then a good one that must still come through.
    QCOMPARE(m_thread->listSize(), 0);
    QVERIFY(sendRaw(m_sender->qid, text, wireSize));
    // A good frame always follows, to show that a rejected frame does not stall the receive
    // thread.
    QVERIFY(sendRaw(m_sender->qid, frameText(kGoodCmd, QByteArray("ok")), MSG_TEXT_SIZE));
    const int expected = accepted ? 2 : 1;
    // The wait is for 2 entries when the frame under test is accepted, and otherwise for the good
    // frame alone.
    QTRY_COMPARE_WITH_TIMEOUT(m_thread->listSize(), expected, 5000);
    STR_MSG_DATA rec;
    if (accepted) {
        QVERIFY(m_thread->takeFirst(rec));
        QCOMPARE(rec.cmd, kBadCmd);
    }
    QVERIFY(m_thread->takeFirst(rec));
    QCOMPARE(rec.cmd, kGoodCmd);
    QCOMPARE(rec.len, 2u);
    // Three bytes are checked, the payload "ok" and the zero after it, since frameText zero-fills
    // the record.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(rec.data), 3), QByteArray("ok\0", 3));
    QVERIFY(!m_thread->takeFirst(rec));
    // No message may still be waiting in the queue, so the thread has received everything sent in
    // this row.
    QCOMPARE(m_sender->pending(), 0);
}

QTEST_GUILESS_MAIN(TstMsgFrame)
#include "tst_msgframe.moc"
