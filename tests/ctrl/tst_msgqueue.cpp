// Opening a queue: permission bits, the key file (mode, symlinks, descriptor), ftok failures
// and draining.
#include "ctrl/MsgQueue.h"
#include "support/TestRoot.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <cstring>

#include <sys/ipc.h>
#include <sys/msg.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Masks with 0777 so that only the permission bits are compared against literals such as 0660.
// Returns -1 when IPC_STAT fails, and no row of createMode expects that value.
int queueMode(int qid)
{
    struct msqid_ds ds;
    if (msgctl(qid, IPC_STAT, &ds) != 0)
        return -1;
    return static_cast<int>(ds.msg_perm.mode & 0777);
}

// The lowest free descriptor number: it grows when descriptors leak.
int lowestFreeFd()
{
    // dup returns the lowest unused number, and closing it at once frees that number again, so two
    // calls agree unless a descriptor was opened in between. With descriptor 0 closed, dup fails
    // and the result is -1.
    const int fd = dup(0);
    close(fd);
    return fd;
}

// Records whether one variable was set and its value, and restores exactly that state on
// destruction. It resets the saved value, even an empty one, when the variable was set, and unsets
// it otherwise, so a row's UI_MSGQ_MODE does not reach later rows.
class EnvGuard
{
public:
    explicit EnvGuard(const char *name)
        : m_name(name)
        , m_had(qEnvironmentVariableIsSet(name))
        , m_value(qgetenv(name))
    {
    }
    ~EnvGuard()
    {
        if (m_had)
            qputenv(m_name, m_value);
        else
            qunsetenv(m_name);
    }

private:
    const char *m_name;
    bool m_had;
    QByteArray m_value;
};
} // namespace

class TstMsgQueue : public QObject
{
    Q_OBJECT
private slots:
    void createMode_data();
    void createMode();
    void keyFileCreatedWithoutLeak();
    void symlinkKeyFileNotFollowed();
    void ftokFailureLeavesQueueClosed();
    void closedQueueRefusesWork();
    void clearDrainsEveryType();
};

// Only an octal value within the permission bits is taken. "0680" has the digit 8 and "4777"
// exceeds 0777, so both fall back to 0660 like the unset and the symbolic rows.
void TstMsgQueue::createMode_data()
{
    QTest::addColumn<QByteArray>("env");
    QTest::addColumn<int>("mode");
    QTest::newRow("default") << QByteArray() << 0660;
    QTest::newRow("owner only") << QByteArray("600") << 0600;
    QTest::newRow("leading zero") << QByteArray("0640") << 0640;
    QTest::newRow("not octal") << QByteArray("rw-rw----") << 0660;
    QTest::newRow("digit 8") << QByteArray("0680") << 0660;
    QTest::newRow("beyond permission bits") << QByteArray("4777") << 0660;
}

void TstMsgQueue::createMode()
{
    QFETCH(QByteArray, env);
    QFETCH(int, mode);
    // The guard is built before the variable is changed, so its destructor restores what was there
    // before this row.
    EnvGuard guard("UI_MSGQ_MODE");
    if (env.isEmpty())
        qunsetenv("UI_MSGQ_MODE");
    else
        qputenv("UI_MSGQ_MODE", env);

    TestRoot root;
    QVERIFY(root.claimIpcKeys(QStringLiteral("/tmp/ui_cmd"), {14}));
    MsgQueue q(QStringLiteral("/tmp/ui_cmd"), 14);
    q.open();
    QVERIFY(q.isOpen());
    QCOMPARE(q.key, root.claimedKeys().value(0));
    QCOMPARE(queueMode(q.qid), mode);
}

void TstMsgQueue::keyFileCreatedWithoutLeak()
{
    TestRoot root;
    const QString keyFile = root.path(QStringLiteral("/tmp/ui_cmd"));
    const QByteArray native = QFile::encodeName(keyFile);
    const int before = lowestFreeFd();
    for (int i = 0; i < 8; ++i) {
        QFile::remove(keyFile);
        QVERIFY(MsgQueue::ensureKeyFile(native));
        QVERIFY(QFileInfo::exists(keyFile));
        QVERIFY(MsgQueue::ensureKeyFile(native)); // present: left alone
    }
    QCOMPARE(lowestFreeFd(), before);

    struct stat st;
    QCOMPARE(::stat(native.constData(), &st), 0);
    // umask(umask(0)) reads the mask without changing it: the inner call sets 0 and returns the
    // old mask, and the outer call puts it back. With a mask of 022 the expected mode is 0600 &
    // ~022 = 0600.
    QCOMPARE(int(st.st_mode & 0777), 0600 & ~int(umask(umask(0))));
}

void TstMsgQueue::symlinkKeyFileNotFollowed()
{
    TestRoot root;
    const QString target = root.path(QStringLiteral("/tmp/elsewhere"));
    const QString link = root.path(QStringLiteral("/tmp/ui_cmd"));
    // The link points at a target that does not exist. Opening must neither create that target
    // through the link nor leave a queue open.
    QVERIFY(QFile::link(target, link)); // dangling
    MsgQueue q(QStringLiteral("/tmp/ui_cmd"), 14);
    q.open();
    QVERIFY(!QFileInfo::exists(target));
    QVERIFY(!q.isOpen());
    QCOMPARE(q.qid, -1);
}

void TstMsgQueue::ftokFailureLeavesQueueClosed()
{
    TestRoot root;
    // A queue under the key ftok reports on failure must not appear because of us.
    const bool existedBefore = msgget(static_cast<key_t>(-1), 0) >= 0;
    MsgQueue q(QStringLiteral("/no/such/folder/ui_cmd"), 14);
    q.open();
    QVERIFY(!q.isOpen());
    QCOMPARE(q.key, static_cast<key_t>(-1));
    if (!existedBefore)
        QVERIFY(msgget(static_cast<key_t>(-1), 0) < 0);
}

void TstMsgQueue::closedQueueRefusesWork()
{
    // A queue that was never opened answers -1 for send, receive and pending alike.
    MsgQueue q(QStringLiteral("/tmp/ui_cmd"), 14); // never opened
    STR_MSG_BUF buf;
    std::memset(&buf, 0, sizeof(buf));
    buf.mtype = 1;
    QCOMPARE(q.send(buf), -1);
    QCOMPARE(q.receive(buf, 1, IPC_NOWAIT), ssize_t(-1));
    QCOMPARE(q.pending(), -1);
    q.clear(0); // nothing to do, no crash
}

void TstMsgQueue::clearDrainsEveryType()
{
    TestRoot root;
    QVERIFY(root.claimIpcKeys(QStringLiteral("/tmp/ui_cmd"), {15}));
    MsgQueue q(QStringLiteral("/tmp/ui_cmd"), 15);
    q.open();
    QVERIFY(q.isOpen());
    STR_MSG_BUF buf;
    std::memset(&buf, 0, sizeof(buf));
    // Two messages of type 1 and one of type 2. The test expects clear(0) to remove all three
    // whatever their type.
    for (long type : {1L, 2L, 1L}) {
        buf.mtype = type;
        QCOMPARE(q.send(buf), 0);
    }
    QCOMPARE(q.pending(), 3);
    q.clear(0);
    QCOMPARE(q.pending(), 0);
}

QTEST_GUILESS_MAIN(TstMsgQueue)
#include "tst_msgqueue.moc"
