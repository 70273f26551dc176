/*
 * Puts the shared lock into a System V segment keyed by ftok on a key file and project id. The
 * constructor derives the key and attaches; on any failure it logs and leaves mutex null, and
 * lock() then returns false at once, so callers carry on unguarded. Only the process whose
 * exclusive create succeeds initialises the MuslMutex; others attach to what they find and get a
 * warning when the segment's mode is wider than the configured one. lock() hands the time-out and
 * holder-check interval to MuslMutex and logs every outcome but a plain lock.
 */
#include "ctrl/ShmMutex.h"

#include "ctrl/MsgQueue.h"

#include <QDebug>
#include <QString>

#include <cerrno>
#include <cstring>

#include <sys/ipc.h>
#include <sys/shm.h>

#define SHM_LOG qWarning().nospace().noquote() << "<Qt,ShmMutex>:" << __LINE__ << ": "

ShmMutex::ShmMutex(const char *pathArg, uint8_t projIdArg)
    : projId(projIdArg)
    , path(pathArg ? QByteArray(pathArg) : QByteArray())
{
    if (path.isEmpty()) {
        SHM_LOG << "no key file given, the lock stays detached";
        return;
    }
    // ftok needs an existing file to derive a key from, so the key file is made sure of before it.
    MsgQueue::ensureKeyFile(path);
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
    shmid = ::shmget(key, kSegmentSize, IPC_CREAT | IPC_EXCL | MsgQueue::createMode());
    const bool created = shmid != -1;
    if (!created) {
        if (errno != EEXIST) {
            SHM_LOG << "shmget(" << path << ") failed: " << std::strerror(errno);
            return;
        }
        // Flags 0 attach to the existing segment without changing it; shmget refuses when that
        // segment is smaller than kSegmentSize.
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
        // A segment this process created but could not attach is removed, so no later opener finds
        // it without an initialised mutex.
        if (created)
            ::shmctl(shmid, IPC_RMID, nullptr);
        shmid = -1;
        return;
    }
    mutex = addr;
    if (created) {
        MuslMutex(mutex).initialise();
        m_created = true;
    } else {
        warnIfMoreOpenThanConfigured();
    }
}

void ShmMutex::warnIfMoreOpenThanConfigured() const
{
    struct shmid_ds ds;
    if (::shmctl(shmid, IPC_STAT, &ds) != 0)
        return;
    // Only the permission bits are compared; e.g. a mode of 0666 against a configured 0660 leaves
    // 0006 and warns.
    const int mode = ds.shm_perm.mode & 0777;
    const int configured = MsgQueue::createMode();
    if (mode & ~configured) {
        SHM_LOG << "warning: the segment of " << path << " grants more access (mode "
                << QString::number(mode, 8) << ") than configured ("
                << QString::number(configured, 8) << ")";
    }
}

bool ShmMutex::lock()
{
    if (!mutex)
        return false;
    // A fresh MuslMutex view over the same bytes is made for each call; it keeps no state of its
    // own here.
    const MuslMutex::Result result = MuslMutex(mutex).lock(m_lockTimeoutMs, m_holderCheckMs);
    logLockResult(result);
    return result.locked();
}

void ShmMutex::logLockResult(const MuslMutex::Result &result) const
{
    using Outcome = MuslMutex::Outcome;
    switch (result.outcome) {
    // A plain lock is the normal case and logs nothing; each take-over logs but still counts as
    // locked.
    case Outcome::Locked:
        return;
    case Outcome::TookOverDied:
        SHM_LOG << "the holder of " << path << " died (marked by the kernel); taking the lock over";
        return;
    case Outcome::TookOverGone:
        SHM_LOG << "the holder of " << path << " (thread " << result.detail
                << ") died (its thread is gone); taking the lock over";
        return;
    case Outcome::TimedOut:
        SHM_LOG << "lock of " << path << " not obtained within " << m_lockTimeoutMs
                << " ms (held by thread " << result.detail << "); reading without it";
        return;
    case Outcome::NotInitialised:
        SHM_LOG << "the mutex of " << path
                << " was never initialised by the segment's creator; reading without it";
        return;
    case Outcome::UnknownType:
        SHM_LOG << "the mutex of " << path << " is not a usable recursive process-shared mutex (0x"
                << QString::number(result.detail, 16) << "); reading without it";
        return;
    case Outcome::TooDeep:
        SHM_LOG << "lock of " << path << " nested too deeply; reading without it";
        return;
    }
}

void ShmMutex::unlock()
{
    // An unlock by a thread that does not hold the mutex leaves it as it is and only logs.
    if (mutex && !MuslMutex(mutex).unlock())
        SHM_LOG << "unlock of " << path << " by a thread that does not hold it; ignored";
}
