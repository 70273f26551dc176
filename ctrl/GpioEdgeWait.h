#ifndef GPIOEDGEWAIT_H
#define GPIOEDGEWAIT_H

#include "ctrl/WakeupFd.h"

#include <QByteArray>

// How a GPIO watcher blocks until its line changes. The device waits for POLLPRI on the sysfs
// value file (GpioPollWait); under a path root the value file is a plain file and a change is
// a completed write to it (GpioFileWatch). Either wait ends at once when wake() is called.
class GpioEdgeWait
{
public:
    enum Result {
        Edge,   // the line changed: read the value file again
        Woken,  // wake() was called
        Idle,   // nothing to do; wait again
        Failed, // the wait itself failed (errno set)
    };

    GpioEdgeWait() = default;
    virtual ~GpioEdgeWait() = default;
    GpioEdgeWait(const GpioEdgeWait &) = delete;
    GpioEdgeWait &operator=(const GpioEdgeWait &) = delete;

    // Called once by the watcher thread after opening the value file (valueFd is -1 when it
    // could not be opened; the wait then ends only by wake()).
    virtual void attach(int valueFd, const QByteArray &valuePath) = 0;
    virtual Result waitForEdge() = 0;

    // Any thread: ends the current and every later wait.
    void wake() { m_wake.wake(); }
    // Sleeps up to ms milliseconds unless woken; returns true when woken.
    bool pause(int ms) const { return m_wake.pause(ms); }

protected:
    // Waits without limit for `events` on fd beside the wake-up. True when fd is ready;
    // otherwise *result says how the wait ended (Woken, Failed or Idle).
    bool waitReady(int fd, short events, Result *result, short *revents = nullptr) const;

    WakeupFd m_wake;
};

#endif // GPIOEDGEWAIT_H
