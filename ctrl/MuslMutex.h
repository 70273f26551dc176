#ifndef MUSLMUTEX_H
#define MUSLMUTEX_H

#include <cstddef>
#include <cstdint>

// The settings lock is shared with the controller, which is linked against the musl C library
// and takes the lock with musl's own pthread_mutex_lock and pthread_mutex_unlock. Whatever C
// library the interface itself is built with, it must speak musl's mutex on the same bytes, as
// it speaks the controller's message frame: this class is that mutex, a recursive,
// process-shared pthread_mutex_t as musl lays it out and drives it.
//
// The bytes are musl's int words (24 bytes on 32-bit ARM, 40 on a 64-bit desktop):
//   word 0   type: 0x81 for recursive (1) and process-shared (128); 4 marks a robust mutex
//   word 1   lock: the holder's kernel thread id, plus kOwnerDied (set by the kernel when a
//            musl holder dies: musl keeps a process-shared mutex on its robust list) and
//            kWaitersBit (someone sleeps on the word)
//   word 2   number of threads waiting
//   word 5   recursion count: locks beyond the first
// and the musl holder's robust-list links (words 3 and 4 on ARM; bytes 24 and 32 on 64-bit),
// which this class never writes. Waits and wake-ups use shared futexes on the lock word, as
// musl does for a process-shared mutex, so either side wakes the other.
//
// Beyond what musl does, no wait is unbounded, and a holder that died is taken over: by the
// owner-died bit, or by its thread id no longer existing (a holder that used this class, or a
// musl holder under an emulator that keeps no robust lists). musl itself never takes over a
// mutex whose holder died (the mutex is not robust): its waiters sleep until this side has
// taken it over and unlocked it.
class MuslMutex
{
public:
    static constexpr std::size_t kSize = sizeof(long) == 8 ? 40 : 24;
    static constexpr int kTypeWord = 0;
    static constexpr int kLockWord = 1;
    static constexpr int kWaitersWord = 2;
    static constexpr int kCountWord = 5;

    static constexpr int kTypeRecursive = 1;
    static constexpr int kTypeRobust = 4;
    static constexpr int kTypeShared = 128;
    static constexpr int kTypeRecursiveShared = kTypeRecursive | kTypeShared;

    static constexpr uint32_t kTidMask = 0x3fffffffu;
    static constexpr uint32_t kOwnerDied = 0x40000000u;
    static constexpr uint32_t kWaitersBit = 0x80000000u;
    // What a robust musl mutex reads once it has been left inconsistent: usable by nobody.
    static constexpr uint32_t kNotRecoverable = 0x7fffffffu;

    enum class Outcome {
        Locked,           // taken (or taken again by its holder)
        TookOverDied,     // its holder died: the kernel set the owner-died bit
        TookOverGone,     // its holder's thread no longer exists
        TimedOut,         // held by a live thread for the whole wait
        NotInitialised,   // the type word stayed 0: the segment's creator never set it up
        UnknownType,      // not a recursive process-shared mutex, or not recoverable
        TooDeep,          // recursion count at its limit
    };
    struct Result
    {
        Outcome outcome = Outcome::TimedOut;
        // The holder's thread id when it was taken over or not obtained; the type word for
        // UnknownType.
        uint32_t detail = 0;
        bool locked() const
        {
            return outcome == Outcome::Locked || outcome == Outcome::TookOverDied
                || outcome == Outcome::TookOverGone;
        }
    };

    // `words` is the start of kSize bytes of (shared) memory, aligned for int.
    explicit MuslMutex(void *words);

    // Lays out an unlocked recursive, process-shared mutex, as musl's pthread_mutex_init does
    // with those attributes: every byte zero but the type word.
    void initialise();

    // Takes the mutex for the calling thread, waiting at most timeoutMs. While it waits, the
    // holder is looked at again every holderCheckMs (a dead holder that kept no robust list
    // wakes nobody).
    Result lock(int timeoutMs, int holderCheckMs);
    // Releases one level; false (and nothing changed) when the calling thread is not the holder.
    bool unlock();

    uint32_t word(int index) const;
    // The kernel thread id of the calling thread, as musl keeps it.
    static uint32_t currentThreadId();
    static bool threadExists(uint32_t tid);

    // How long a lock waits for the creator of a fresh segment to set the type word.
    static constexpr int kInitialiseGraceMs = 200;

private:
    enum class Attempt { Taken, Busy, Failed };
    Attempt tryLock(uint32_t tid, Result &result);
    bool takeOver(uint32_t seen, uint32_t tid);
    void waitOnLockWord(uint32_t seen, int ms);

    int *m_words;
};

#endif // MUSLMUTEX_H
