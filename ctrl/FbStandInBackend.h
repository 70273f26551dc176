#ifndef FBSTANDINBACKEND_H
#define FBSTANDINBACKEND_H

#include "ctrl/FbBackend.h"

#include <atomic>

// The framebuffer away from the device: "/dev/fb0" under the path root is a plain file, the
// screen information reads as zeros and a pan request is counted. A pan can be made to fail.
class FbStandInBackend : public FbBackend
{
public:
    int openDevice() override;
    int readScreenInfo(int fd, fb_var_screeninfo *info) override;
    int panDisplay(int fd, const fb_var_screeninfo &info) override;

    int opens() const { return m_opens; }
    int infoReads() const { return m_infoReads; }
    int pans() const { return m_pans; }
    int failedPans() const { return m_failedPans; }
    // The descriptor of the last pan request (-1 before the first).
    int lastPanFd() const { return m_lastPanFd; }
    void setPanFails(bool fails) { m_panFails = fails; }

private:
    std::atomic<int> m_opens{0};
    std::atomic<int> m_infoReads{0};
    std::atomic<int> m_pans{0};
    std::atomic<int> m_failedPans{0};
    std::atomic<int> m_lastPanFd{-1};
    std::atomic<bool> m_panFails{false};
};

#endif // FBSTANDINBACKEND_H
