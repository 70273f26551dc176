#include "ctrl/WakeupFd.h"

#include "ctrl/LogTag.h"

#include <cerrno>
#include <cstring>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace {
// Without an eventfd a waiter still has to notice wake(): it then waits in slices this long.
const int kFallbackSliceMs = 50;
} // namespace

WakeupFd::WakeupFd()
    : m_fd(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
    if (m_fd < 0)
        UI_LOG("Wakeup") << "eventfd failed:" << std::strerror(errno);
}

WakeupFd::~WakeupFd()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

void WakeupFd::wake()
{
    if (m_fd < 0)
        return;
    const uint64_t one = 1;
    while (::write(m_fd, &one, sizeof one) < 0 && errno == EINTR) {
    }
}

bool WakeupFd::isWoken() const
{
    return waitFor(-1, 0, 0) == Woken;
}

WakeupFd::Outcome WakeupFd::waitFor(int fd, short events, int timeoutMs, short *revents) const
{
    pollfd fds[2] = {{fd, events, 0}, {m_fd, POLLIN, 0}};
    int timeout = timeoutMs;
    if (m_fd < 0 && (timeout < 0 || timeout > kFallbackSliceMs))
        timeout = kFallbackSliceMs;
    const int r = ::poll(fds, 2, timeout);
    if (r < 0)
        return errno == EINTR ? TimedOut : Failed;
    // The counter is never read back, so once woken every wait returns at once.
    if (fds[1].revents != 0)
        return Woken;
    if (r == 0)
        return TimedOut;
    if (revents)
        *revents = fds[0].revents;
    return Ready;
}

bool WakeupFd::pause(int ms) const
{
    return waitFor(-1, 0, ms) == Woken;
}
