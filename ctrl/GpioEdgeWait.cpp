/*
 * Maps the four outcomes of the wake-up wait onto Result, so subclasses go on only when fd is
 * ready and return every other outcome as it is.
 */
#include "ctrl/GpioEdgeWait.h"

bool GpioEdgeWait::waitReady(int fd, short events, Result *result, short *revents) const
{
    switch (m_wake.waitFor(fd, events, -1, revents)) {
    case WakeupFd::Woken:
        *result = Woken;
        return false;
    case WakeupFd::Failed:
        *result = Failed;
        return false;
    case WakeupFd::TimedOut:
        *result = Idle;
        return false;
    case WakeupFd::Ready:
        break;
    }
    return true;
}
