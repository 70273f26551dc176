/*
 * Takes the lock in the constructor and releases it in the destructor only when taken.
 */
#include "ctrl/ShmMutexLocker.h"

#include "ctrl/ShmMutex.h"

ShmMutexLocker::ShmMutexLocker(ShmMutex *mutex)
    : m_mutex(mutex)
{
    if (m_mutex)
        m_locked = m_mutex->lock();
}

ShmMutexLocker::~ShmMutexLocker()
{
    if (m_mutex && m_locked)
        m_mutex->unlock();
}
