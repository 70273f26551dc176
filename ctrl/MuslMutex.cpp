#include "ctrl/MuslMutex.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>

#include <linux/futex.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

namespace {
// The futex call's own time-out layout (two longs), so the plain futex system call fits
// whatever size the C library gives time_t on a 32-bit build.
struct FutexTimeout
{
    long tv_sec;
    long tv_nsec;
};

inline uint32_t loadWord(const int *w)
{
    return static_cast<uint32_t>(__atomic_load_n(w, __ATOMIC_SEQ_CST));
}

inline void storeWord(int *w, uint32_t v)
{
    __atomic_store_n(w, static_cast<int>(v), __ATOMIC_SEQ_CST);
}

inline bool casWord(int *w, uint32_t expected, uint32_t desired)
{
    int e = static_cast<int>(expected);
    return __atomic_compare_exchange_n(w, &e, static_cast<int>(desired), false, __ATOMIC_SEQ_CST,
                                       __ATOMIC_SEQ_CST);
}

void sleepMs(int ms)
{
    timespec ts{ms / 1000, (ms % 1000) * 1000000L};
    while (::nanosleep(&ts, &ts) == -1 && errno == EINTR) {
    }
}
} // namespace

MuslMutex::MuslMutex(void *words)
    : m_words(static_cast<int *>(words))
{
}

uint32_t MuslMutex::word(int index) const
{
    return loadWord(&m_words[index]);
}

uint32_t MuslMutex::currentThreadId()
{
    // Asked every time: a cached value would be wrong in a child after fork().
    return static_cast<uint32_t>(::syscall(SYS_gettid));
}

bool MuslMutex::threadExists(uint32_t tid)
{
    // kill() finds any thread by its id, not only a process's first thread; EPERM means it
    // exists under another account.
    return ::kill(static_cast<pid_t>(tid), 0) == 0 || errno == EPERM;
}

void MuslMutex::initialise()
{
    for (std::size_t i = 1; i < kSize / sizeof(int); ++i)
        storeWord(&m_words[i], 0);
    // The type word last: an opener that sees it set finds the rest ready.
    storeWord(&m_words[kTypeWord], kTypeRecursiveShared);
}

MuslMutex::Attempt MuslMutex::tryLock(uint32_t tid, Result &result)
{
    const uint32_t type = word(kTypeWord);
    if ((type & ~uint32_t(kTypeRobust)) != uint32_t(kTypeRecursiveShared)) {
        result = {Outcome::UnknownType, type};
        return Attempt::Failed;
    }
    const uint32_t old = word(kLockWord);
    const uint32_t owner = old & kTidMask;
    if (owner == tid) {
        const uint32_t count = word(kCountWord);
        if (count >= uint32_t(INT_MAX)) {
            result = {Outcome::TooDeep, tid};
            return Attempt::Failed;
        }
        storeWord(&m_words[kCountWord], count + 1);
        result = {Outcome::Locked, 0};
        return Attempt::Taken;
    }
    if (owner == kTidMask) {
        result = {Outcome::UnknownType, old};
        return Attempt::Failed;
    }
    if (owner != 0)
        return Attempt::Busy;
    // Free, or its holder died and the kernel marked it so.
    if (!takeOver(old, tid))
        return Attempt::Busy;
    result = {(old & kOwnerDied) ? Outcome::TookOverDied : Outcome::Locked, 0};
    return Attempt::Taken;
}

bool MuslMutex::takeOver(uint32_t seen, uint32_t tid)
{
    // As musl's trylock: the waiters bit goes with the new holder while anyone waits, so that
    // its unlock wakes them.
    const uint32_t taken = tid | (word(kWaitersWord) ? kWaitersBit : 0);
    if (!casWord(&m_words[kLockWord], seen, taken))
        return false;
    // A dead holder's recursion count is not ours.
    if (seen != 0)
        storeWord(&m_words[kCountWord], 0);
    return true;
}

void MuslMutex::waitOnLockWord(uint32_t seen, int ms)
{
    // Shared (not private) futex: the waker may be another process.
    FutexTimeout timeout{ms / 1000, (ms % 1000) * 1000000L};
    ::syscall(SYS_futex, &m_words[kLockWord], FUTEX_WAIT, static_cast<int>(seen), &timeout,
              nullptr, 0);
}

MuslMutex::Result MuslMutex::lock(int timeoutMs, int holderCheckMs)
{
    QElapsedTimer waited;
    waited.start();
    const uint32_t tid = currentThreadId();
    holderCheckMs = std::max(1, holderCheckMs);
    for (;;) {
        if (word(kTypeWord) == 0) {
            // A fresh segment whose creator has not written the type yet.
            if (waited.elapsed() >= std::min(timeoutMs, kInitialiseGraceMs))
                return {Outcome::NotInitialised, 0};
            sleepMs(2);
            continue;
        }
        Result result;
        const Attempt attempt = tryLock(tid, result);
        if (attempt != Attempt::Busy)
            return result;

        const uint32_t seen = word(kLockWord);
        const uint32_t owner = seen & kTidMask;
        if (owner == 0 || owner == tid)
            continue;
        if (!threadExists(owner)) {
            if (takeOver(seen, tid))
                return {Outcome::TookOverGone, owner};
            continue;
        }
        const qint64 remaining = timeoutMs - waited.elapsed();
        if (remaining <= 0)
            return {Outcome::TimedOut, owner};

        // Sleep as musl's waiters do: counted, with the waiters bit set on the word we saw.
        __atomic_fetch_add(&m_words[kWaitersWord], 1, __ATOMIC_SEQ_CST);
        const uint32_t expected = seen | kWaitersBit;
        casWord(&m_words[kLockWord], seen, expected);
        waitOnLockWord(expected, int(std::min<qint64>(remaining, holderCheckMs)));
        __atomic_fetch_sub(&m_words[kWaitersWord], 1, __ATOMIC_SEQ_CST);
    }
}

bool MuslMutex::unlock()
{
    const uint32_t waiters = word(kWaitersWord);
    if ((word(kLockWord) & kTidMask) != currentThreadId())
        return false;
    const uint32_t count = word(kCountWord);
    if (count) {
        storeWord(&m_words[kCountWord], count - 1);
        return true;
    }
    const uint32_t previous =
        static_cast<uint32_t>(__atomic_exchange_n(&m_words[kLockWord], 0, __ATOMIC_SEQ_CST));
    if (waiters || (previous & kWaitersBit))
        ::syscall(SYS_futex, &m_words[kLockWord], FUTEX_WAKE, 1, nullptr, nullptr, 0);
    return true;
}
