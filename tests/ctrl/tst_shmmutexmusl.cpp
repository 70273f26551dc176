// The settings lock against the controller's own C library: musl-lock-peer (sim/lockpeer) takes
// the same mutex with musl's pthread_mutex_lock and pthread_mutex_unlock, beside ShmMutex.
#include "ctrl/MuslMutex.h"
#include "ctrl/ShmMutex.h"
#include "ctrl/SysRoot.h"
#include "support/TestProgram.h"
#include "support/TestRoot.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QThread>
#include <QtEndian>

#include <cerrno>
#include <functional>
#include <memory>

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
const char kKeyFile[] = "/tmp/ini_shmtx";
const char kCountingFile[] = "/tmp/counting";
constexpr int kProjId = 15;
// Replies of the peer, emulated or not, come well within this.
constexpr int kReplyMs = 20000;
// A waiter that must be woken looks at its holder this seldom: a wait that ended only by a
// look (or its time-out) shows as a failed wait for a reply.
constexpr int kNeverLooksMs = 60000;
// Increments each side makes in the exclusion test.
constexpr int kIncrements = 3000;

QByteArray keyPath()
{
    return SysRoot::nativePath(kKeyFile);
}

// Whether the kernel keeps robust futex lists here; user-mode emulation (qemu-arm, used for the
// armhf test run) does not, so a dead musl holder goes unmarked there.
bool robustFutexesWork()
{
    void *head = nullptr;
    size_t length = 0;
    return ::syscall(SYS_get_robust_list, 0, &head, &length) == 0;
}

uint32_t wordOf(const QByteArray &bytes, int index)
{
    return qFromLittleEndian<quint32>(bytes.constData() + 4 * index);
}

// The peer, one command line and one reply line at a time.
class MuslPeer
{
public:
    ~MuslPeer() { kill(); }

    bool start(bool create = false)
    {
        QStringList args{QString::fromLocal8Bit(keyPath()), QString::number(kProjId)};
        if (create)
            args << QStringLiteral("--create");
        TestProgram::start(m_process, qEnvironmentVariable("UI_MUSL_LOCK_PEER"), args);
        const QByteArray ready = reply();
        const QRegularExpression re(QStringLiteral("^ready size=(\\d+) tid=(\\d+)$"));
        const auto match = re.match(QString::fromLatin1(ready));
        if (!match.hasMatch()) {
            qWarning() << "musl-lock-peer did not start:" << ready << m_process.readAllStandardError();
            return false;
        }
        size = match.captured(1).toInt();
        tid = match.captured(2).toUInt();
        return true;
    }
    void send(const QByteArray &command)
    {
        m_process.write(command + '\n');
        m_process.waitForBytesWritten(kReplyMs);
    }
    // The next reply line; empty when none came in time.
    QByteArray reply(int timeoutMs = kReplyMs)
    {
        QElapsedTimer waited;
        waited.start();
        while (!m_process.canReadLine()) {
            const qint64 left = timeoutMs - waited.elapsed();
            if (left <= 0 || (!m_process.waitForReadyRead(int(left)) && !m_process.canReadLine()))
                return {};
        }
        return m_process.readLine().trimmed();
    }
    QByteArray ask(const QByteArray &command)
    {
        send(command);
        return reply();
    }
    QByteArray dump() { return QByteArray::fromHex(ask("dump").mid(5)); }
    // Kills the peer (our own child) and reaps it, so that its thread id is gone.
    void kill()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.kill();
        m_process.waitForFinished(kReplyMs);
    }

    int size = 0;
    uint32_t tid = 0;

private:
    QProcess m_process;
};

// The counting file that every side maps; the same words as in the peer.
struct Counting
{
    volatile int counter;
    volatile int inside;
    volatile int go;
};

// Increments the shared counter `times` times under the lock (or bypassing it), with a window
// between reading and writing it; returns how often another holder was seen inside.
int countWith(ShmMutex &lock, Counting *c, int times, bool bypass)
{
    for (int i = 0; i < 100000 && !c->go; ++i)
        ::usleep(100);
    const int me = int(MuslMutex::currentThreadId());
    int seen = 0;
    for (int i = 0; i < times; ++i) {
        if (!bypass && !lock.lock()) {
            ++seen;
            continue;
        }
        if (c->inside)
            ++seen;
        c->inside = me;
        const int value = c->counter;
        ::sched_yield();
        c->counter = value + 1;
        if (c->inside != me)
            ++seen;
        c->inside = 0;
        if (!bypass)
            lock.unlock();
    }
    return seen;
}

// Runs body in a thread of this process; the result is read once it has ended.
struct Worker
{
    explicit Worker(std::function<int()> body)
        : thread(QThread::create([this, body]() { result.storeRelease(body()); }))
    {
    }
    std::unique_ptr<QThread> thread;
    QAtomicInt result{-1};
};
} // namespace

class TstShmMutexMusl : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void bytesAreMusls();
    void recursionAcrossTheTwo();
    void muslUnlockWakesTheInterface();
    void interfaceUnlockWakesMusl();
    void exclusion_data();
    void exclusion();
    void killedMuslHolderIsTakenOver();
    void muslWaitsOutADeadInterfaceHolder();

private:
    MuslMutex words() const { return MuslMutex(m_lock->mutex); }
    bool waitForSleepingWaiter() const;

    TestRoot *m_root = nullptr;
    std::unique_ptr<ShmMutex> m_lock;
};

void TstShmMutexMusl::init()
{
    if (qEnvironmentVariableIsEmpty("UI_MUSL_LOCK_PEER"))
        QSKIP("musl-lock-peer is not built here (no musl toolchain: scripts/install-deps)");
    m_root = new TestRoot;
    QVERIFY(m_root->isValid());
    QVERIFY(m_root->claimIpcKeys(QString::fromLatin1(kKeyFile), {kProjId}));
}

void TstShmMutexMusl::cleanup()
{
    m_lock.reset();
    delete m_root;
    m_root = nullptr;
}

bool TstShmMutexMusl::waitForSleepingWaiter() const
{
    // A waiter, musl's or ours, counts itself and sets the waiters bit before it sleeps.
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < kReplyMs) {
        if (words().word(MuslMutex::kWaitersWord) == 1
            && (words().word(MuslMutex::kLockWord) & MuslMutex::kWaitersBit))
            return true;
        QThread::msleep(5);
    }
    return false;
}

void TstShmMutexMusl::bytesAreMusls()
{
    // musl creates and initialises the segment as the controller does.
    QByteArray muslInitialised;
    {
        MuslPeer creator;
        QVERIFY(creator.start(true));
        QCOMPARE(std::size_t(creator.size), ShmMutex::kSegmentSize);
        muslInitialised = creator.dump();
    }
    QCOMPARE(std::size_t(muslInitialised.size()), ShmMutex::kSegmentSize);
    m_root->removeIpc();

    m_lock.reset(new ShmMutex(keyPath().constData(), kProjId));
    QVERIFY(m_lock->createdSegment());
    const QByteArray ours(static_cast<const char *>(m_lock->mutex), int(ShmMutex::kSegmentSize));
    QCOMPARE(ours.toHex(), muslInitialised.toHex());

    // musl holding it twice, as we read its words...
    MuslPeer peer;
    QVERIFY(peer.start());
    QCOMPARE(peer.ask("lock"), QByteArray("lock 0"));
    QCOMPARE(peer.ask("lock"), QByteArray("lock 0"));
    QCOMPARE(words().word(MuslMutex::kTypeWord), 0x81u);
    QCOMPARE(words().word(MuslMutex::kLockWord), peer.tid);
    QCOMPARE(words().word(MuslMutex::kCountWord), 1u);
    QCOMPARE(peer.ask("unlock"), QByteArray("unlock 0"));
    QCOMPARE(peer.ask("unlock"), QByteArray("unlock 0"));
    QCOMPARE(words().word(MuslMutex::kLockWord), 0u);

    // ...and the interface holding it twice, as musl's bytes show it.
    QVERIFY(m_lock->lock());
    QVERIFY(m_lock->lock());
    const QByteArray held = peer.dump();
    QCOMPARE(wordOf(held, MuslMutex::kLockWord), MuslMutex::currentThreadId());
    QCOMPARE(wordOf(held, MuslMutex::kCountWord), 1u);
    QCOMPARE(peer.ask("trylock"), QByteArray("trylock ") + QByteArray::number(EBUSY));
    m_lock->unlock();
    m_lock->unlock();
    QCOMPARE(peer.ask("trylock"), QByteArray("trylock 0"));
    QCOMPARE(peer.ask("unlock"), QByteArray("unlock 0"));
}

void TstShmMutexMusl::recursionAcrossTheTwo()
{
    m_lock.reset(new ShmMutex(keyPath().constData(), kProjId));
    QVERIFY(m_lock->lock());
    QVERIFY(m_lock->lock());
    MuslPeer peer;
    QVERIFY(peer.start());
    peer.send("lock");
    QVERIFY(waitForSleepingWaiter());
    m_lock->unlock();
    QCOMPARE(peer.reply(300), QByteArray()); // still held once
    m_lock->unlock();
    QCOMPARE(peer.reply(), QByteArray("lock 0"));

    // musl's own recursion keeps the interface out until its last unlock.
    QCOMPARE(peer.ask("lock"), QByteArray("lock 0"));
    m_lock->setLockTimeoutMs(0);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not obtained within 0 ms")));
    QCOMPARE(peer.ask("unlock"), QByteArray("unlock 0"));
    QVERIFY(!m_lock->lock());
    QCOMPARE(peer.ask("unlock"), QByteArray("unlock 0"));
    QVERIFY(m_lock->lock());
    m_lock->unlock();
}

void TstShmMutexMusl::muslUnlockWakesTheInterface()
{
    m_lock.reset(new ShmMutex(keyPath().constData(), kProjId));
    m_lock->setHolderCheckMs(kNeverLooksMs);
    m_lock->setLockTimeoutMs(kNeverLooksMs);
    MuslPeer peer;
    QVERIFY(peer.start());
    QCOMPARE(peer.ask("lock"), QByteArray("lock 0"));
    Worker waiter([this]() {
        if (!m_lock->lock())
            return 0;
        m_lock->unlock();
        return 1;
    });
    waiter.thread->start();
    QVERIFY(waitForSleepingWaiter());
    QCOMPARE(peer.ask("unlock"), QByteArray("unlock 0"));
    QVERIFY(waiter.thread->wait(kReplyMs));
    QCOMPARE(waiter.result.loadAcquire(), 1);
}

void TstShmMutexMusl::interfaceUnlockWakesMusl()
{
    m_lock.reset(new ShmMutex(keyPath().constData(), kProjId));
    QVERIFY(m_lock->lock());
    MuslPeer peer;
    QVERIFY(peer.start());
    peer.send("lock");
    QVERIFY(waitForSleepingWaiter());
    m_lock->unlock();
    // musl's pthread_mutex_lock has no time-out: only our wake-up ends its wait.
    QCOMPARE(peer.reply(), QByteArray("lock 0"));
    QCOMPARE(peer.ask("unlock"), QByteArray("unlock 0"));
}

void TstShmMutexMusl::exclusion_data()
{
    QTest::addColumn<bool>("bypass");
    QTest::newRow("under the lock") << false;
    QTest::newRow("lock bypassed") << true;
}

void TstShmMutexMusl::exclusion()
{
    // musl, another interface process and two threads of this one (sharing one ShmMutex, as the
    // settings reader's callers do) each increment one counter, reading and writing it apart.
    QFETCH(bool, bypass);
    m_lock.reset(new ShmMutex(keyPath().constData(), kProjId));
    QVERIFY(m_root->writeFile(QString::fromLatin1(kCountingFile), QByteArray(4096, '\0')));
    const QByteArray countingPath = SysRoot::nativePath(kCountingFile);
    const int fd = ::open(countingPath.constData(), O_RDWR | O_CLOEXEC);
    QVERIFY(fd >= 0);
    auto *c = static_cast<Counting *>(
        ::mmap(nullptr, sizeof(Counting), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0));
    ::close(fd);
    QVERIFY(c != MAP_FAILED);

    MuslPeer peer;
    QVERIFY(peer.start());
    QCOMPARE(peer.ask("count " + countingPath + ' ' + QByteArray::number(kIncrements) + ' '
                      + (bypass ? '1' : '0')),
             QByteArray("count-ready"));
    const pid_t child = ::fork();
    if (child == 0) {
        ShmMutex own(keyPath().constData(), kProjId);
        ::_exit(std::min(countWith(own, c, kIncrements, bypass), 100));
    }
    QVERIFY(child > 0);
    Worker first([&]() { return countWith(*m_lock, c, kIncrements, bypass); });
    Worker second([&]() { return countWith(*m_lock, c, kIncrements, bypass); });
    first.thread->start();
    second.thread->start();
    QElapsedTimer took;
    took.start();
    c->go = 1;

    const QByteArray muslDone = peer.reply(120000);
    QVERIFY2(muslDone.startsWith("counted "), muslDone.constData());
    QVERIFY(first.thread->wait(120000));
    QVERIFY(second.thread->wait(120000));
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    const int seenInside = muslDone.mid(8).toInt() + WEXITSTATUS(status)
        + first.result.loadAcquire() + second.result.loadAcquire();
    const int expected = 4 * kIncrements;
    const int counted = c->counter;
    ::munmap(c, sizeof(Counting));
    qInfo("%s: %d of %d increments kept (%d lost), another holder seen inside %d times, %lld ms",
          bypass ? "lock bypassed" : "under the lock", counted, expected, expected - counted,
          seenInside, took.elapsed());
    if (bypass) {
        // Without the lock the test must be able to fail.
        QVERIFY(counted < expected);
    } else {
        QCOMPARE(seenInside, 0);
        QCOMPARE(counted, expected);
    }
}

void TstShmMutexMusl::killedMuslHolderIsTakenOver()
{
    // Natively the kernel marks the lock word of a musl holder that dies (musl keeps a
    // process-shared mutex on its robust list) and wakes the waiter; under user-mode emulation
    // nothing is marked and the waiter finds the holder's thread gone at its next look.
    const bool kernelMarks = robustFutexesWork();
    m_lock.reset(new ShmMutex(keyPath().constData(), kProjId));
    m_lock->setHolderCheckMs(kernelMarks ? kNeverLooksMs : 100);
    m_lock->setLockTimeoutMs(kNeverLooksMs);
    MuslPeer holder;
    QVERIFY(holder.start());
    QCOMPARE(holder.ask("lock"), QByteArray("lock 0"));
    QCOMPARE(holder.ask("lock"), QByteArray("lock 0"));
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(kernelMarks
                                                ? QStringLiteral("died \\(marked by the kernel\\)")
                                                : QStringLiteral("\\(thread %1\\) died \\(its thread "
                                                                 "is gone\\)")
                                                      .arg(holder.tid)));
    Worker waiter([this]() {
        if (!m_lock->lock())
            return 0;
        // The dead holder's recursion is dropped: one unlock frees it.
        const bool countDropped = words().word(MuslMutex::kCountWord) == 0;
        m_lock->unlock();
        return countDropped && words().word(MuslMutex::kLockWord) == 0 ? 1 : 2;
    });
    waiter.thread->start();
    QVERIFY(waitForSleepingWaiter());
    holder.kill();
    QVERIFY(waiter.thread->wait(kReplyMs));
    QCOMPARE(waiter.result.loadAcquire(), 1);

    // Left consistent for the controller.
    MuslPeer next;
    QVERIFY(next.start());
    QCOMPARE(next.ask("trylock"), QByteArray("trylock 0"));
    QCOMPARE(next.ask("unlock"), QByteArray("unlock 0"));
}

void TstShmMutexMusl::muslWaitsOutADeadInterfaceHolder()
{
    m_lock.reset(new ShmMutex(keyPath().constData(), kProjId));
    int ready[2];
    QCOMPARE(::pipe(ready), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ShmMutex own(keyPath().constData(), kProjId);
        if (own.lock())
            (void)::write(ready[1], "h", 1);
        ::pause(); // killed holding it
        ::_exit(0);
    }
    char h = 0;
    QCOMPARE(::read(ready[0], &h, 1), ssize_t(1));
    ::close(ready[0]);
    ::close(ready[1]);
    QCOMPARE(::kill(child, SIGKILL), 0);
    QCOMPARE(::waitpid(child, nullptr, 0), child);

    // musl never takes over a mutex whose holder died: it sleeps on it...
    MuslPeer peer;
    QVERIFY(peer.start());
    peer.send("lock");
    QVERIFY(waitForSleepingWaiter());
    QCOMPARE(peer.reply(300), QByteArray());

    // ...until an interface has taken it over and unlocked it.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("\\(thread %1\\) died").arg(child)));
    QVERIFY(m_lock->lock());
    QCOMPARE(peer.reply(300), QByteArray());
    m_lock->unlock();
    QCOMPARE(peer.reply(), QByteArray("lock 0"));
    QCOMPARE(peer.ask("unlock"), QByteArray("unlock 0"));
}

QTEST_GUILESS_MAIN(TstShmMutexMusl)
#include "tst_shmmutexmusl.moc"
