/*
 * Turns completed writes to a plain value file into edges. attach sets up a non-blocking inotify
 * watch for IN_CLOSE_WRITE. waitForEdge waits on that watch beside the wake-up, then drains every
 * queued event into a single Edge or Idle.
 */
#include "ctrl/GpioFileWatch.h"

#include "ctrl/LogTag.h"

#include <cerrno>
#include <cstring>

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

GpioFileWatch::~GpioFileWatch()
{
    if (m_inotify >= 0)
        ::close(m_inotify);
}

void GpioFileWatch::attach(int valueFd, const QByteArray &valuePath)
{
    if (valueFd < 0)
        return; // nothing to watch: only wake() ends the wait
    m_inotify = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_inotify < 0) {
        UI_LOG("GpioInt") << "inotify_init1 failed:" << std::strerror(errno);
        return;
    }
    if (::inotify_add_watch(m_inotify, valuePath.constData(), IN_CLOSE_WRITE) < 0) {
        UI_LOG("GpioInt") << "watch" << QString::fromLocal8Bit(valuePath)
                          << "failed:" << std::strerror(errno);
        ::close(m_inotify);
        // After a failed watch the descriptor is left at -1, the same state as when there is no
        // value file.
        m_inotify = -1;
    }
}

GpioEdgeWait::Result GpioFileWatch::waitForEdge()
{
    Result ended = Idle;
    if (!waitReady(m_inotify, POLLIN, &ended))
        return ended;
    // Several writes may have queued several events: they make one reading.
    bool written = false;
    alignas(inotify_event) char buf[4096];
    for (;;) {
        // Reading stops when the non-blocking descriptor has nothing left (EAGAIN) or fails; an
        // interrupted read is retried.
        const ssize_t n = ::read(m_inotify, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        for (ssize_t off = 0; off < n;) {
            const auto *ev = reinterpret_cast<const inotify_event *>(buf + off);
            if (ev->mask & IN_CLOSE_WRITE)
                written = true;
            // Each record is the header plus len name bytes. A watch on a file itself gets no
            // name, so len is 0 and the step is sizeof(inotify_event).
            off += ssize_t(sizeof(inotify_event) + ev->len);
        }
    }
    // Events that lack IN_CLOSE_WRITE, such as IN_IGNORED, give Idle.
    return written ? Edge : Idle;
}
