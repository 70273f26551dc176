/*
 * Counts framebuffer requests without any device behind them: the open is real, the screen info
 * reads as zeros, and each pan succeeds or fails as setPanFails() chose.
 */
#include "ctrl/FbStandInBackend.h"

#include <QtGlobal>

#include <cerrno>
#include <cstring>

int FbStandInBackend::openDevice()
{
    const int fd = FbBackend::openDevice();
    if (fd >= 0)
        ++m_opens;
    return fd;
}

int FbStandInBackend::readScreenInfo(int fd, fb_var_screeninfo *info)
{
    Q_UNUSED(fd);
    std::memset(info, 0, sizeof *info);
    ++m_infoReads;
    return 0;
}

int FbStandInBackend::panDisplay(int fd, const fb_var_screeninfo &info)
{
    Q_UNUSED(info);
    m_lastPanFd = fd;
    if (m_panFails) {
        ++m_failedPans;
        // The failure looks like a failed ioctl, -1 with errno set, so the caller's strerror log
        // has a reason to print.
        errno = EINVAL;
        return -1;
    }
    ++m_pans;
    return 0;
}
