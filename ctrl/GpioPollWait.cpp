#include "ctrl/GpioPollWait.h"

#include <poll.h>

namespace {
// An answer from poll that is not an edge (an error state of the file) would come back at
// once on every call; the watcher then waits this long before polling again.
const int kNoEdgePauseMs = 100;
} // namespace

void GpioPollWait::attach(int valueFd, const QByteArray &valuePath)
{
    Q_UNUSED(valuePath);
    m_fd = valueFd;
}

GpioEdgeWait::Result GpioPollWait::waitForEdge()
{
    short revents = 0;
    switch (m_wake.waitFor(m_fd, POLLPRI, -1, &revents)) {
    case WakeupFd::Woken:
        return Woken;
    case WakeupFd::Failed:
        return Failed;
    case WakeupFd::TimedOut:
        return Idle;
    case WakeupFd::Ready:
        break;
    }
    if (revents & POLLPRI)
        return Edge;
    return pause(kNoEdgePauseMs) ? Woken : Idle;
}
