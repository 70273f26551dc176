#ifndef SHMMUTEX_H
#define SHMMUTEX_H

#include "ctrl/MuslMutex.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

#include <sys/types.h>

// The settings-file lock: a recursive, process-shared mutex kept in a System V shared-memory
// segment, so that every process that opens the same key file and project id (the interface
// and the controller) takes the same lock. The segment holds the mutex and nothing else, laid
// out and driven as the controller's musl C library does it (MuslMutex), whatever C library
// this program is linked with.
//
// Only the process whose shmget call creates the segment initialises the mutex; an opener
// that finds the segment already there attaches to it as it is, so a lock that another
// process holds is never reset. No wait is unbounded: lock() gives up after lockTimeoutMs()
// with a log line and the caller goes on without the lock; a holder that died while holding
// it is taken over, with a log line, and the mutex is left usable for the controller.
class ShmMutex
{
public:
    // musl's pthread_mutex_t: 24 bytes on the 32-bit ARM target, 40 on a 64-bit desktop.
    static constexpr std::size_t kSegmentSize = MuslMutex::kSize;
#if defined(__arm__)
    static_assert(kSegmentSize == 24, "the controller lays the mutex out in 24 bytes");
#endif
    static constexpr int kDefaultLockTimeoutMs = 3000;
    // How often a waiter looks whether the holder still exists: a holder that dies without a
    // robust list (another interface, or anything under user-mode emulation) wakes nobody.
    static constexpr int kDefaultHolderCheckMs = 100;

    // The segment is created with the permission bits of the controller link's queues
    // (MsgQueue::createMode(): 0660, or UI_MSGQ_MODE for a controller under another account).
    ShmMutex(const char *path, uint8_t projId);
    ShmMutex(const ShmMutex &) = delete;
    ShmMutex &operator=(const ShmMutex &) = delete;

    // True when the mutex was taken (also after taking over from a dead holder); false when
    // the lock is detached, could not be taken in time or is no longer usable. Only a
    // successful lock() is to be matched by unlock().
    bool lock();
    void unlock();

    bool isAttached() const { return mutex != nullptr; }
    // True when this object created the segment and initialised the mutex.
    bool createdSegment() const { return m_created; }
    int lockTimeoutMs() const { return m_lockTimeoutMs; }
    void setLockTimeoutMs(int ms) { m_lockTimeoutMs = ms < 0 ? 0 : ms; }
    int holderCheckMs() const { return m_holderCheckMs; }
    void setHolderCheckMs(int ms) { m_holderCheckMs = ms < 1 ? 1 : ms; }

    key_t key = -1;
    uint8_t projId = 0;
    QByteArray path;
    int shmid = -1;
    // The mutex at the start of the attached segment; null while detached.
    void *mutex = nullptr;

private:
    void attach();
    void warnIfMoreOpenThanConfigured() const;
    void logLockResult(const MuslMutex::Result &result) const;

    bool m_created = false;
    int m_lockTimeoutMs = kDefaultLockTimeoutMs;
    int m_holderCheckMs = kDefaultHolderCheckMs;
};

#endif // SHMMUTEX_H
