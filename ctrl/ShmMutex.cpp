#include "ctrl/ShmMutex.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QThread>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/stat.h>
#include <unistd.h>

#define SHM_LOG qWarning().nospace().noquote() << "<Qt,ShmMutex>:" << __LINE__ << ": "

namespace {
constexpr int kSegmentMode = 0660;
constexpr mode_t kKeyFileMode = 0644;
} // namespace

ShmMutex::ShmMutex(const char *pathArg, uint8_t projIdArg)
    : projId(projIdArg)
    , path(pathArg ? QByteArray(pathArg) : QByteArray())
{
    if (path.isEmpty()) {
        SHM_LOG << "no key file given, the lock stays detached";
        return;
    }
    if (::access(path.constData(), F_OK) != 0) {
        const int fd = ::open(path.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, kKeyFileMode);
        if (fd >= 0)
            ::close(fd);
    }
    key = ::ftok(path.constData(), projId);
    if (key == -1) {
        SHM_LOG << "ftok(" << path << ", " << projId << ") failed: " << std::strerror(errno)
                << "; the lock stays detached";
        return;
    }
    attach();
}

void ShmMutex::attach()
{
    // Create exclusively first: whoever creates the segment initialises the mutex in it.
    shmid = ::shmget(key, kSegmentSize, IPC_CREAT | IPC_EXCL | kSegmentMode);
    bool created = shmid != -1;
    if (!created) {
        if (errno != EEXIST) {
            SHM_LOG << "shmget(" << path << ") failed: " << std::strerror(errno);
            return;
        }
        shmid = ::shmget(key, kSegmentSize, 0);
        if (shmid == -1) {
            SHM_LOG << "existing segment of " << path << " unusable: " << std::strerror(errno)
                    << "; the lock stays detached";
            return;
        }
    }
    void *addr = ::shmat(shmid, nullptr, 0);
    if (addr == reinterpret_cast<void *>(-1)) {
        SHM_LOG << "shmat(" << path << ") failed: " << std::strerror(errno);
        if (created)
            ::shmctl(shmid, IPC_RMID, nullptr);
        shmid = -1;
        return;
    }
    mutex = static_cast<pthread_mutex_t *>(addr);
    if (created) {
        if (!initialise()) {
            ::shmdt(addr);
            ::shmctl(shmid, IPC_RMID, nullptr);
            mutex = nullptr;
            shmid = -1;
            return;
        }
        m_created = true;
    } else {
        warnIfOpenToOthers();
    }
}

bool ShmMutex::initialise()
{
    pthread_mutexattr_t attr;
    if (pthread_mutexattr_init(&attr) != 0)
        return false;
    bool ok = pthread_mutexattr_settype(&attr, PTHREAD_MUTEX_RECURSIVE) == 0
        && pthread_mutexattr_setpshared(&attr, PTHREAD_PROCESS_SHARED) == 0;
    // Robust where the C library offers it, so that a holder that dies frees the lock.
    if (ok && pthread_mutexattr_setrobust(&attr, PTHREAD_MUTEX_ROBUST) != 0)
        SHM_LOG << "robust mutexes unavailable; a dead holder is waited out by the time-out";
    ok = ok && pthread_mutex_init(mutex, &attr) == 0;
    pthread_mutexattr_destroy(&attr);
    if (!ok)
        SHM_LOG << "cannot initialise the mutex of " << path;
    return ok;
}

void ShmMutex::warnIfOpenToOthers() const
{
    struct shmid_ds ds;
    if (::shmctl(shmid, IPC_STAT, &ds) != 0)
        return;
    if (ds.shm_perm.mode & 0007) {
        SHM_LOG << "warning: the segment of " << path << " grants access to others (mode "
                << QString::number(ds.shm_perm.mode & 0777, 8) << ")";
    }
}

bool ShmMutex::lock()
{
    if (!mutex)
        return false;
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        const int rc = pthread_mutex_trylock(mutex);
        if (rc == 0)
            return true;
        if (rc == EOWNERDEAD) {
            SHM_LOG << "the holder of " << path << " died; taking the lock over";
            pthread_mutex_consistent(mutex);
            return true;
        }
        if (rc != EBUSY) {
            SHM_LOG << "lock of " << path << " failed: " << std::strerror(rc)
                    << "; reading without it";
            return false;
        }
        if (waited.elapsed() >= m_lockTimeoutMs) {
            SHM_LOG << "lock of " << path << " not obtained within " << m_lockTimeoutMs
                    << " ms; reading without it";
            return false;
        }
        QThread::usleep(1000);
    }
}

void ShmMutex::unlock()
{
    if (mutex)
        pthread_mutex_unlock(mutex);
}
