/*
 * Checks ShmMutex, a recursive lock that processes share through a SysV shared segment found by
 * ftok of a key file under the test root and project 15. Forked children and extra threads contend
 * for the lock, with Pipe objects ordering their steps and exit codes reporting back. The tests
 * cover how the key file and segment are created and with which mode, exclusion across processes
 * and threads, recursion, keeping a held segment intact, taking over from a dead holder, ignoring
 * unlocks by non-holders, running unguarded on foreign or unusable segments, warning about
 * too-open segments, and lockers releasing on every exit. The words of the segment are read and
 * written through MuslMutex indices. init claims the key for each test, and cleanup removes the
 * root.
 */
#include "ctrl/MuslMutex.h"
#include "ctrl/ShmMutex.h"
#include "ctrl/ShmMutexLocker.h"
#include "ctrl/SysRoot.h"
#include "support/TestRoot.h"
#include "support/TimeScale.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>
#include <QThread>

#include <functional>
#include <memory>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// The key file's device path and project, shared by the test, its children and every raw ftok, so
// all of them reach one segment.
const char kKeyFile[] = "/tmp/ini_shmtx";
constexpr int kProjId = 15;

// A pipe between the test and one forked child.
struct Pipe
{
    // Both ends stay -1 if pipe fails, and every put and get then fails. The pipe is made before
    // fork, so parent and child share both ends.
    int fd[2] = {-1, -1};
    Pipe() { (void)::pipe(fd); }
    ~Pipe()
    {
        ::close(fd[0]);
        ::close(fd[1]);
    }
    void put(char c) { (void)::write(fd[1], &c, 1); }
    // Returns 0 on a time-out or a failed read, so a comparison with an expected letter fails
    // instead of hanging. With a time-out of 0 it only looks at what is already buffered.
    char get(int timeoutMs = 5000)
    {
        pollfd p{fd[0], POLLIN, 0};
        if (::poll(&p, 1, timeoutMs) != 1)
            return 0;
        char c = 0;
        return ::read(fd[0], &c, 1) == 1 ? c : 0;
    }
};

// Runs body in a forked child that leaves with body's result as its exit code.
pid_t spawn(const std::function<int()> &body)
{
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(body());
    return pid;
}

int exitCodeOf(pid_t pid)
{
    int status = 0;
    // -1 for a failed wait or a child that did not exit normally, such as one killed by a signal.
    // It cannot be confused with the codes 0 to 3 the bodies return.
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

QByteArray keyPath()
{
    return SysRoot::nativePath(kKeyFile);
}

// Sets or clears an environment variable for one scope.
class EnvGuard
{
public:
    // A null value unsets the variable, and an empty non-null value sets it empty. Rows holding
    // QByteArray() therefore run with the variable absent.
    EnvGuard(const char *name, const QByteArray &value)
        : m_name(name)
        , m_had(qEnvironmentVariableIsSet(name))
        , m_saved(qgetenv(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~EnvGuard()
    {
        if (m_had)
            qputenv(m_name, m_saved);
        else
            qunsetenv(m_name);
    }

private:
    const char *m_name;
    bool m_had;
    QByteArray m_saved;
};

// Words of the lock's segment: index and value.
using Words = QList<QPair<int, uint32_t>>;

// Creates the lock's segment as another program might have left it: the given words, the rest
// zero.
bool makeSegment(const Words &words)
{
    // IPC_EXCL fails if the segment already exists, so only a fresh segment is filled. A new SysV
    // segment is zero-filled, which is why the words not given are zero. The segment outlives the
    // shmdt, and stays behind even if shmat fails.
    const int id = ::shmget(::ftok(keyPath().constData(), kProjId), ShmMutex::kSegmentSize,
                            IPC_CREAT | IPC_EXCL | 0660);
    if (id < 0)
        return false;
    auto *w = static_cast<uint32_t *>(::shmat(id, nullptr, 0));
    if (w == reinterpret_cast<uint32_t *>(-1))
        return false;
    for (const auto &word : words)
        w[word.first] = word.second;
    ::shmdt(w);
    return true;
}

// A child that takes the lock on its own ShmMutex and reports whether it got it at once.
int childTriesLock()
{
    // A separate ShmMutex with a time-out of 0 does not wait. The child exits 1 if the lock was
    // free, after releasing it again, and 0 if someone holds it.
    ShmMutex m(keyPath().constData(), kProjId);
    m.setLockTimeoutMs(0);
    if (!m.lock())
        return 0;
    m.unlock();
    return 1;
}
} // namespace

class TstShmMutex : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void createsKeyFileAndSegment_data();
    void createsKeyFileAndSegment();
    void childHoldsParentWaits();
    void recursiveAcrossProcesses();
    void threadsOfOneProcessExcludeEachOther();
    void existingHeldSegmentIsNotReinitialised();
    void deadHolderIsTakenOver_data();
    void deadHolderIsTakenOver();
    void unlockByANonHolderIsIgnored();
    void foreignMutexStatesRunUnguarded_data();
    void foreignMutexStatesRunUnguarded();
    void unusableSegmentsLeaveItDetached_data();
    void unusableSegmentsLeaveItDetached();
    void existingSegmentMoreOpenThanConfiguredWarns();
    void lockerReleasesOnEveryExit();

private:
    TestRoot *m_root = nullptr;
};

void TstShmMutex::init()
{
    m_root = new TestRoot;
    QVERIFY(m_root->isValid());
    // Each test claims the key afresh, so every test starts from a segment of its own.
    QVERIFY(m_root->claimIpcKeys(QString::fromLatin1(kKeyFile), {kProjId}));
}

void TstShmMutex::cleanup()
{
    delete m_root;
    m_root = nullptr;
}

void TstShmMutex::createsKeyFileAndSegment_data()
{
    QTest::addColumn<QByteArray>("env");
    QTest::addColumn<int>("mode");
    QTest::newRow("default: owner and group") << QByteArray() << 0660;
    QTest::newRow("opened for a controller under another account") << QByteArray("0666") << 0666;
    QTest::newRow("owner only") << QByteArray("600") << 0600;
    // A value that is not a mode falls back to the 0660 default.
    QTest::newRow("not a mode: default") << QByteArray("rw-rw-rw-") << 0660;
}

void TstShmMutex::createsKeyFileAndSegment()
{
    QFETCH(QByteArray, env);
    QFETCH(int, mode);
    EnvGuard guard("UI_MSGQ_MODE", env);
    // The key file is removed first, so the test sees the mutex create it, and create it empty.
    QFile::remove(m_root->path(QString::fromLatin1(kKeyFile)));
    ShmMutex m(keyPath().constData(), kProjId);
    QVERIFY(m.isAttached());
    QVERIFY(m.createdSegment());
    const QFileInfo keyFile(m_root->path(QString::fromLatin1(kKeyFile)));
    QVERIFY(keyFile.exists());
    QCOMPARE(keyFile.size(), qint64(0));
    QCOMPARE(m.key, ::ftok(keyPath().constData(), kProjId));

    struct shmid_ds ds;
    QCOMPARE(::shmctl(m.shmid, IPC_STAT, &ds), 0);
    QCOMPARE(int(ds.shm_perm.mode & 0777), mode);
    QCOMPARE(std::size_t(ds.shm_segsz), ShmMutex::kSegmentSize);

    // A second opener reaches the same segment without creating it (and without a warning:
    // the segment is as open as configured).
    ShmMutex second(keyPath().constData(), kProjId);
    QVERIFY(second.isAttached());
    QVERIFY(!second.createdSegment());
    QCOMPARE(second.shmid, m.shmid);
}

void TstShmMutex::childHoldsParentWaits()
{
    ShmMutex m(keyPath().constData(), kProjId);
    QVERIFY(m.createdSegment());
    // A waiter is woken by the unlock, neither by its look at the holder nor by its time-out.
    m.setHolderCheckMs(60000);
    m.setLockTimeoutMs(60000);
    Pipe toParent;
    // Timed from before the child exists, so the child's 300 ms hold always lies inside the
    // measurement however late this process is scheduled.
    QElapsedTimer t;
    t.start();
    const pid_t pid = spawn([&]() {
        ShmMutex c(keyPath().constData(), kProjId);
        if (!c.lock())
            return 2;
        toParent.put('h');
        ::usleep(300 * 1000);
        toParent.put('u'); // written while still holding the lock
        c.unlock();
        return 0;
    });
    QCOMPARE(toParent.get(), 'h');
    QVERIFY(m.lock());
    // 10 ms below the 300 ms hold allows for timer granularity. The upper bound is scaled by
    // TimeScale for slow runs.
    QVERIFY(t.elapsed() >= 290);
    QVERIFY(t.elapsed() < TimeScale::ms(30000));
    // The child announced its release before letting go: the lock came after it.
    QCOMPARE(toParent.get(0), 'u');
    m.unlock();
    QCOMPARE(exitCodeOf(pid), 0);
}

void TstShmMutex::recursiveAcrossProcesses()
{
    ShmMutex m(keyPath().constData(), kProjId);
    QVERIFY(m.lock());
    // Each lock needs one unlock: after the first unlock the child still finds it held, and after
    // the second it finds it free.
    QVERIFY(m.lock()); // the holder takes it again without blocking
    m.unlock();
    QCOMPARE(exitCodeOf(spawn(childTriesLock)), 0); // still held once
    m.unlock();
    QCOMPARE(exitCodeOf(spawn(childTriesLock)), 1);
}

void TstShmMutex::threadsOfOneProcessExcludeEachOther()
{
    // The settings reader shares one ShmMutex between the GUI thread and the data workers.
    ShmMutex m(keyPath().constData(), kProjId);
    QVERIFY(m.lock());
    QAtomicInt got;
    std::unique_ptr<QThread> other(QThread::create([&]() {
        if (m.lock()) {
            got.storeRelease(1);
            m.unlock();
        }
    }));
    other->start();
    QVERIFY(!other->wait(200));
    QCOMPARE(got.loadAcquire(), 0);
    m.unlock();
    QVERIFY(other->wait(10000));
    QCOMPARE(got.loadAcquire(), 1);
}

void TstShmMutex::existingHeldSegmentIsNotReinitialised()
{
    Pipe toParent, toChild;
    // The child creates the segment and holds the lock until told 'r', so the parent opens a
    // segment that is already held.
    const pid_t pid = spawn([&]() {
        ShmMutex c(keyPath().constData(), kProjId);
        if (!c.createdSegment() || !c.lock())
            return 2;
        toParent.put('h');
        if (toChild.get(10000) != 'r')
            return 3;
        c.unlock();
        return 0;
    });
    QCOMPARE(toParent.get(), 'h');

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not obtained within")));
    ShmMutex m(keyPath().constData(), kProjId);
    QVERIFY(m.isAttached());
    QVERIFY(!m.createdSegment());
    m.setLockTimeoutMs(50);
    QVERIFY(!m.lock()); // the child's hold survived our opening

    toChild.put('r');
    QCOMPARE(exitCodeOf(pid), 0);
    QVERIFY(m.lock());
    m.unlock();
}

void TstShmMutex::deadHolderIsTakenOver_data()
{
    QTest::addColumn<bool>("diesWhileWaitedFor");
    QTest::newRow("holder gone before the lock is asked for") << false;
    QTest::newRow("holder dies while waited for") << true;
}

void TstShmMutex::deadHolderIsTakenOver()
{
    // Another interface process dies holding the lock (it keeps no robust list for it, so the
    // kernel marks nothing): its thread id no longer exists.
    QFETCH(bool, diesWhileWaitedFor);
    ShmMutex m(keyPath().constData(), kProjId);
    Pipe toParent, toChild;
    const pid_t pid = spawn([&]() {
        ShmMutex c(keyPath().constData(), kProjId);
        // Locking twice leaves the recursion count above zero when the child dies. It returns 3
        // only if it is never killed and the read times out.
        if (!c.lock() || !c.lock())
            return 2;
        toParent.put('h');
        toChild.get(10000); // killed meanwhile, holding it twice over
        return 3;
    });
    QCOMPARE(toParent.get(), 'h');
    // The warning must name the child's pid as the thread id, since a child's only thread has the
    // process's id.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("holder of .* \\(thread %1\\) died")
                                                .arg(pid)));
    m.setLockTimeoutMs(20000);
    // 1: taken over with the dead holder's recursion dropped, so that one unlock frees it.
    QAtomicInt outcome(-1);
    std::unique_ptr<QThread> waiter(QThread::create([&]() {
        if (!m.lock()) {
            outcome.storeRelease(0);
            return;
        }
        // After the takeover, the count word must read 0, and after one unlock the lock word must
        // be 0 as well. Otherwise outcome is 2, and 0 if lock failed.
        const MuslMutex words(m.mutex);
        const bool countDropped = words.word(MuslMutex::kCountWord) == 0;
        m.unlock();
        outcome.storeRelease(countDropped && words.word(MuslMutex::kLockWord) == 0 ? 1 : 2);
    }));
    // In the row where the holder dies while waited for, the waiter starts first and must still be
    // blocked after 100 ms when the kill comes. In the other row it starts only after the child
    // has been reaped.
    if (diesWhileWaitedFor) {
        waiter->start();
        QVERIFY(!waiter->wait(100));
    }
    QCOMPARE(::kill(pid, SIGKILL), 0);
    int status = 0;
    QCOMPARE(::waitpid(pid, &status, 0), pid);
    QVERIFY(WIFSIGNALED(status));
    QElapsedTimer t;
    // Timing starts after the reap, so only the takeover is measured.
    t.start();
    if (!diesWhileWaitedFor)
        waiter->start();
    QVERIFY(waiter->wait(15000));
    QCOMPARE(outcome.loadAcquire(), 1);
    QVERIFY(t.elapsed() < TimeScale::ms(10000));
    // After the waiter's single unlock, a fresh process finds the lock free.
    QCOMPARE(exitCodeOf(spawn(childTriesLock)), 1);
}

void TstShmMutex::unlockByANonHolderIsIgnored()
{
    Pipe toParent, toChild;
    const pid_t pid = spawn([&]() {
        ShmMutex c(keyPath().constData(), kProjId);
        if (!c.lock())
            return 2;
        toParent.put('h');
        if (toChild.get(10000) != 'c')
            return 3;
        c.unlock();
        return 0;
    });
    QCOMPARE(toParent.get(), 'h');
    ShmMutex m(keyPath().constData(), kProjId);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("does not hold it")));
    // The parent never locked, so this unlock only warns and leaves the child's hold in place.
    m.unlock();
    QCOMPARE(exitCodeOf(spawn(childTriesLock)), 0); // still the child's
    toChild.put('c');
    QCOMPARE(exitCodeOf(pid), 0);
    QCOMPARE(exitCodeOf(spawn(childTriesLock)), 1);
}

void TstShmMutex::foreignMutexStatesRunUnguarded_data()
{
    QTest::addColumn<Words>("words");
    QTest::addColumn<QString>("logged");
    QTest::addColumn<int>("atLeastMs");
    // A segment of zeros was never set up by its creator. The lock waits at least
    // kInitialiseGraceMs before giving up, with a warning.
    QTest::newRow("type never written by the segment's creator")
        << Words{} << "never initialised" << MuslMutex::kInitialiseGraceMs;
    // The type is recursive but lacks process sharing. The regex expects the type word's value in
    // the message.
    QTest::newRow("mutex not process-shared")
        << Words{{MuslMutex::kTypeWord, uint32_t(MuslMutex::kTypeRecursive)}}
        << "not a usable recursive process-shared mutex \\(0x1\\)" << 0;
    QTest::newRow("robust mutex left not recoverable")
        << Words{{MuslMutex::kTypeWord, 0x85u}, {MuslMutex::kLockWord, MuslMutex::kNotRecoverable}}
        << "not a usable .*\\(0x7fffffff\\)" << 0;
}

void TstShmMutex::foreignMutexStatesRunUnguarded()
{
    QFETCH(Words, words);
    QFETCH(QString, logged);
    QFETCH(int, atLeastMs);
    QVERIFY(makeSegment(words));
    ShmMutex m(keyPath().constData(), kProjId);
    QVERIFY(m.isAttached());
    QVERIFY(!m.createdSegment());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(logged));
    QElapsedTimer t;
    t.start();
    {
        // The locker reports that it is not locked. The elapsed time must lie between the row's
        // minimum and the lock time-out, so the code gives up early rather than waiting out the
        // full bound.
        ShmMutexLocker locker(&m);
        QVERIFY(!locker.isLocked());
    }
    QVERIFY(t.elapsed() >= atLeastMs);
    QVERIFY(t.elapsed() < m.lockTimeoutMs());
}

void TstShmMutex::unusableSegmentsLeaveItDetached_data()
{
    QTest::addColumn<QString>("keyFile");
    QTest::addColumn<int>("existingSize");
    QTest::addColumn<QString>("logged");
    // A segment of 4 bytes already exists under the key and is too small to use.
    QTest::newRow("smaller segment") << QString::fromLatin1(kKeyFile) << 4
                                     << "existing segment .* unusable";
    // A folder that does not exist makes ftok fail, so no segment is reached at all.
    QTest::newRow("key file cannot be made")
        << QStringLiteral("/tmp/missing/dir/ini_shmtx") << 0 << "ftok\\(.*\\) failed";
}

void TstShmMutex::unusableSegmentsLeaveItDetached()
{
    QFETCH(QString, keyFile);
    QFETCH(int, existingSize);
    QFETCH(QString, logged);
    const QByteArray kp = SysRoot::nativePath(keyFile);
    // The segment is pre-created only for the row that has a size. Without IPC_EXCL, it reuses a
    // segment if one exists.
    if (existingSize > 0)
        QVERIFY(::shmget(::ftok(kp.constData(), kProjId), existingSize, IPC_CREAT | 0660) >= 0);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(logged));
    ShmMutex m(kp.constData(), kProjId);
    QVERIFY(!m.isAttached());
    QElapsedTimer t;
    t.start();
    // Detached, lock fails at once, unlock does nothing, and a locker stays unlocked, all well
    // within 100 ms (scaled).
    QVERIFY(!m.lock());
    m.unlock();
    ShmMutexLocker locker(&m);
    QVERIFY(!locker.isLocked());
    QVERIFY(t.elapsed() < TimeScale::ms(100));
}

void TstShmMutex::existingSegmentMoreOpenThanConfiguredWarns()
{
    const QByteArray kp = keyPath();
    // Pre-created with 0666 while the default is 0660. The test expects a warning naming the mode,
    // and the mutex still attaches.
    QVERIFY(::shmget(::ftok(kp.constData(), kProjId), ShmMutex::kSegmentSize, IPC_CREAT | 0666)
            >= 0);
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("grants more access \\(mode 666\\)")));
    ShmMutex m(kp.constData(), kProjId);
    QVERIFY(m.isAttached());
}

void TstShmMutex::lockerReleasesOnEveryExit()
{
    ShmMutex m(keyPath().constData(), kProjId);
    auto earlyReturn = [&](bool leaveEarly) {
        ShmMutexLocker locker(&m);
        ShmMutexLocker nested(&m);
        if (leaveEarly)
            return locker.isLocked() && nested.isLocked();
        return false;
    };
    QVERIFY(earlyReturn(true));
    earlyReturn(false);
    QCOMPARE(exitCodeOf(spawn(childTriesLock)), 1);
}

QTEST_GUILESS_MAIN(TstShmMutex)
#include "tst_shmmutex.moc"
