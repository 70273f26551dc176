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
    Result ended = Idle;
    if (!waitReady(m_fd, POLLPRI, &ended, &revents))
        return ended;
    if (revents & POLLPRI)
        return Edge;
    return pause(kNoEdgePauseMs) ? Woken : Idle;
}
