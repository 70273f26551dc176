#include "ctrl/ShmMutex.h"
#include "ctrl/ShmMutexLocker.h"
#include "ctrl/SysRoot.h"
#include "support/TestRoot.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtTest>

#include <functional>

#include <fcntl.h>
#include <poll.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
const char kKeyFile[] = "/tmp/ini_shmtx";
constexpr int kProjId = 15;

// A pipe between the test and one forked child.
struct Pipe
{
    int fd[2] = {-1, -1};
    Pipe() { (void)::pipe(fd); }
    ~Pipe()
    {
        ::close(fd[0]);
        ::close(fd[1]);
    }
    void put(char c) { (void)::write(fd[1], &c, 1); }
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

// Whether the kernel frees robust mutexes of threads that die. User-mode emulation (qemu-user,
// used for the armhf test run) keeps no robust futex list, so a dead holder goes unnoticed there;
// the device's kernel has one.
bool robustFutexesWork()
{
    void *head = nullptr;
    size_t length = 0;
    return ::syscall(SYS_get_robust_list, 0, &head, &length) == 0;
}

int exitCodeOf(pid_t pid)
{
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

QByteArray keyPath()
{
    return SysRoot::nativePath(kKeyFile);
}

// A child that takes the lock on its own ShmMutex and reports whether it got it at once.
int childTriesLock()
{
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
    void segmentSizeFitsTheMutex();
    void createsKeyFileAndPrivateSegment();
    void childHoldsParentWaits();
    void recursiveAcrossProcesses();
    void existingHeldSegmentIsNotReinitialised();
    void deadHolderIsTakenOver();
    void deadHolderOfForeignMutexTimesOut();
    void unusableSegmentsLeaveItDetached_data();
    void unusableSegmentsLeaveItDetached();
    void existingOpenSegmentWarns();
    void lockerReleasesOnEveryExit();

private:
    TestRoot *m_root = nullptr;
};

void TstShmMutex::init()
{
    m_root = new TestRoot;
    QVERIFY(m_root->isValid());
    QVERIFY(m_root->claimIpcKeys(QString::fromLatin1(kKeyFile), {kProjId}));
}

void TstShmMutex::cleanup()
{
    delete m_root;
    m_root = nullptr;
}

void TstShmMutex::segmentSizeFitsTheMutex()
{
#if defined(__arm__)
    QCOMPARE(ShmMutex::kSegmentSize, std::size_t(24));
#else
    QCOMPARE(ShmMutex::kSegmentSize, sizeof(pthread_mutex_t));
#endif
}

void TstShmMutex::createsKeyFileAndPrivateSegment()
{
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
    QCOMPARE(int(ds.shm_perm.mode & 0777), 0660);
    QCOMPARE(std::size_t(ds.shm_segsz), ShmMutex::kSegmentSize);

    // A second opener reaches the same segment without creating it.
    ShmMutex second(keyPath().constData(), kProjId);
    QVERIFY(second.isAttached());
    QVERIFY(!second.createdSegment());
    QCOMPARE(second.shmid, m.shmid);
}

void TstShmMutex::childHoldsParentWaits()
{
    ShmMutex m(keyPath().constData(), kProjId);
    QVERIFY(m.createdSegment());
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
    QVERIFY(t.elapsed() >= 290);
    // The child announced its release before letting go: the lock came after it.
    QCOMPARE(toParent.get(0), 'u');
    m.unlock();
    QCOMPARE(exitCodeOf(pid), 0);
}

void TstShmMutex::recursiveAcrossProcesses()
{
    ShmMutex m(keyPath().constData(), kProjId);
    QVERIFY(m.lock());
    QVERIFY(m.lock()); // the holder takes it again without blocking
    m.unlock();
    QCOMPARE(exitCodeOf(spawn(childTriesLock)), 0); // still held once
    m.unlock();
    QCOMPARE(exitCodeOf(spawn(childTriesLock)), 1);
}

void TstShmMutex::existingHeldSegmentIsNotReinitialised()
{
    Pipe toParent, toChild;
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

void TstShmMutex::deadHolderIsTakenOver()
{
    if (!robustFutexesWork())
        QSKIP("no robust futex list here (user-mode emulation): a dead holder is not detected");
    ShmMutex m(keyPath().constData(), kProjId);
    const pid_t pid = spawn([]() {
        ShmMutex c(keyPath().constData(), kProjId);
        return c.lock() ? 0 : 2; // leaves without unlocking
    });
    QCOMPARE(exitCodeOf(pid), 0);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("died")));
    m.setLockTimeoutMs(1000);
    QVERIFY(m.lock());
    m.unlock();
    QCOMPARE(exitCodeOf(spawn(childTriesLock)), 1); // usable by others again
}

void TstShmMutex::deadHolderOfForeignMutexTimesOut()
{
    // The controller may create the segment with a mutex that is not robust.
    const QByteArray kp = keyPath();
    const int id = ::shmget(::ftok(kp.constData(), kProjId), ShmMutex::kSegmentSize,
                            IPC_CREAT | IPC_EXCL | 0660);
    QVERIFY(id >= 0);
    auto *raw = static_cast<pthread_mutex_t *>(::shmat(id, nullptr, 0));
    pthread_mutexattr_t attr;
    pthread_mutexattr_init(&attr);
    pthread_mutexattr_settype(&attr, PTHREAD_MUTEX_RECURSIVE);
    pthread_mutexattr_setpshared(&attr, PTHREAD_PROCESS_SHARED);
    pthread_mutex_init(raw, &attr);
    pthread_mutexattr_destroy(&attr);
    ::shmdt(raw);

    const pid_t pid = spawn([]() {
        ShmMutex c(keyPath().constData(), kProjId);
        return !c.createdSegment() && c.lock() ? 0 : 2;
    });
    QCOMPARE(exitCodeOf(pid), 0);

    ShmMutex m(kp.constData(), kProjId);
    QVERIFY(m.isAttached());
    m.setLockTimeoutMs(100);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not obtained within 100 ms")));
    QElapsedTimer t;
    t.start();
    {
        ShmMutexLocker locker(&m);
        QVERIFY(!locker.isLocked());
    }
    QVERIFY(t.elapsed() < 2000);
}

void TstShmMutex::unusableSegmentsLeaveItDetached_data()
{
    QTest::addColumn<QString>("keyFile");
    QTest::addColumn<int>("existingSize");
    QTest::addColumn<QString>("logged");
    QTest::newRow("smaller segment") << QString::fromLatin1(kKeyFile) << 4
                                     << "existing segment .* unusable";
    QTest::newRow("key file cannot be made")
        << QStringLiteral("/tmp/missing/dir/ini_shmtx") << 0 << "ftok\\(.*\\) failed";
}

void TstShmMutex::unusableSegmentsLeaveItDetached()
{
    QFETCH(QString, keyFile);
    QFETCH(int, existingSize);
    QFETCH(QString, logged);
    const QByteArray kp = SysRoot::nativePath(keyFile);
    if (existingSize > 0)
        QVERIFY(::shmget(::ftok(kp.constData(), kProjId), existingSize, IPC_CREAT | 0660) >= 0);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(logged));
    ShmMutex m(kp.constData(), kProjId);
    QVERIFY(!m.isAttached());
    QElapsedTimer t;
    t.start();
    QVERIFY(!m.lock());
    m.unlock();
    ShmMutexLocker locker(&m);
    QVERIFY(!locker.isLocked());
    QVERIFY(t.elapsed() < 100);
}

void TstShmMutex::existingOpenSegmentWarns()
{
    const QByteArray kp = keyPath();
    QVERIFY(::shmget(::ftok(kp.constData(), kProjId), ShmMutex::kSegmentSize, IPC_CREAT | 0666)
            >= 0);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("grants access to others")));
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
