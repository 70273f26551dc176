#ifndef SHMMUTEXLOCKER_H
#define SHMMUTEXLOCKER_H

class ShmMutex;

// Holds a ShmMutex for one scope; every way out of the scope releases it. When the lock
// could not be taken the scope runs unguarded and nothing is released at its end.
class ShmMutexLocker
{
public:
    explicit ShmMutexLocker(ShmMutex *mutex);
    ~ShmMutexLocker();
    ShmMutexLocker(const ShmMutexLocker &) = delete;
    ShmMutexLocker &operator=(const ShmMutexLocker &) = delete;

    bool isLocked() const { return m_locked; }

private:
    ShmMutex *m_mutex;
    bool m_locked = false;
};

#endif // SHMMUTEXLOCKER_H
