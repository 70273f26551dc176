#ifndef WAKEUPFD_H
#define WAKEUPFD_H

// A wake-up descriptor for a thread that blocks in poll: another thread calls wake() and every
// wait, present or future, returns Woken at once. The wake-up is sticky, since it is used to
// ask a thread to end.
class WakeupFd
{
public:
    enum Outcome { Ready, Woken, TimedOut, Failed };

    WakeupFd();
    ~WakeupFd();
    WakeupFd(const WakeupFd &) = delete;
    WakeupFd &operator=(const WakeupFd &) = delete;

    // May be called from any thread.
    void wake();
    bool isWoken() const;

    // Waits until fd reports one of events (Ready, with the reported events in *revents),
    // until wake() is called (Woken), or until timeoutMs passes (TimedOut; -1 waits without
    // a time-out). A negative fd waits for the wake-up or the time-out alone. An interrupted
    // wait counts as TimedOut; Failed leaves errno from poll.
    Outcome waitFor(int fd, short events, int timeoutMs, short *revents = nullptr) const;

    // Sleeps up to ms milliseconds; returns true when woken.
    bool pause(int ms) const;

private:
    int m_fd = -1;
};

#endif // WAKEUPFD_H
