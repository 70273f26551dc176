#ifndef SHMMUTEX_H
#define SHMMUTEX_H

#include <QByteArray>

#include <cstddef>
#include <cstdint>

#include <pthread.h>
#include <sys/types.h>

// A recursive, process-shared pthread mutex kept in a System V shared-memory segment, so that
// every process that opens the same key file and project id (the interface and the
// controller) takes the same lock. The segment holds the mutex and nothing else.
//
// Only the process whose shmget call creates the segment initialises the mutex; an opener
// that finds the segment already there attaches to it as it is, so a lock that another
// process holds is never reset. No wait is unbounded: lock() gives up after lockTimeoutMs()
// with a log line and the caller goes on without the lock, and a mutex whose owner died
// while holding it is taken over (when this side created it, it is robust).
class ShmMutex
{
public:
    // One pthread mutex as the C library lays it out: 24 bytes on the 32-bit ARM target,
    // 40 on x86-64. The interface and the stand-in controller both use this size.
    static constexpr std::size_t kSegmentSize = sizeof(pthread_mutex_t);
#if defined(__arm__)
    static_assert(kSegmentSize == 24, "the controller lays the mutex out in 24 bytes");
#endif
    static constexpr int kDefaultLockTimeoutMs = 3000;

    ShmMutex(const char *path, uint8_t projId);
    ShmMutex(const ShmMutex &) = delete;
    ShmMutex &operator=(const ShmMutex &) = delete;

    // True when the mutex was taken (also after taking over from a dead owner); false when
    // the lock is detached, could not be taken in time or is no longer usable. Only a
    // successful lock() is to be matched by unlock().
    bool lock();
    void unlock();

    bool isAttached() const { return mutex != nullptr; }
    // True when this object created the segment and initialised the mutex.
    bool createdSegment() const { return m_created; }
    int lockTimeoutMs() const { return m_lockTimeoutMs; }
    void setLockTimeoutMs(int ms) { m_lockTimeoutMs = ms < 0 ? 0 : ms; }

    key_t key = -1;
    uint8_t projId = 0;
    QByteArray path;
    int shmid = -1;
    pthread_mutex_t *mutex = nullptr;

private:
    void attach();
    bool initialise();
    void warnIfOpenToOthers() const;

    bool m_created = false;
    int m_lockTimeoutMs = kDefaultLockTimeoutMs;
};

#endif // SHMMUTEX_H
