#ifndef FBIODISPLAY_H
#define FBIODISPLAY_H

#include "ctrl/FbBackend.h"

#include <QMutex>
#include <QSemaphore>
#include <QThread>

#include <atomic>
#include <memory>

// Keeps the framebuffer "/dev/fb0" panned while the screen is on and switches the display
// panel off and on through the display controller's debug files.
//
// The process uses the singleton through the static operations; the first of them creates and
// starts it. While the screen is on the loop pans every period (16 ms); while it is off the
// framebuffer is closed and the loop is parked on its semaphore. Lock order: the framebuffer
// mutex, then the state mutex.
//
// Under a path root the singleton takes the counting stand-in backend; tests may build their
// own instance with any backend and period.
class FbioDisplay : public QThread
{
    Q_OBJECT
public:
    static constexpr int kPanPeriodMs = 16;

    static FbioDisplay *getInstance();
    // Makes sure the thread runs; the panning itself does not depend on it.
    static void requestRefresh();
    static void screenOn();
    static void screenOff();
    static bool isScreenOff();
    static void setScreenOff(bool off);

    // Opens the framebuffer; start() begins the pan loop.
    explicit FbioDisplay(std::unique_ptr<FbBackend> backend, int periodMs = kPanPeriodMs);
    // Stops the loop, waits for it and closes the framebuffer.
    ~FbioDisplay() override;

    // The work behind the static operations, on this instance.
    void turnOn();
    void turnOff();
    bool offFlag();
    void storeOffFlag(bool off);

    // Asks the loop to end, parked or not; wait() then returns within one period.
    void stop();

protected:
    void run() override;

private:
    void openFb();
    void closeFb();
    void panOnce();

    static FbioDisplay *_instance;

    std::unique_ptr<FbBackend> m_backend;
    const int m_periodMs;
    int m_fd = -1; // the constructor's open, then the pan thread only
    fb_var_screeninfo m_varInfo{};
    bool m_panFailing = false; // pan thread only: a failure streak is logged once
    bool m_screenOff = false;
    QMutex m_stateMutex;
    QMutex m_fbMutex;
    QSemaphore m_park{0};
    std::atomic<bool> m_stop{false};
};

// Blanks (non-zero) or unblanks (0) the display panel through the display controller's debug
// files; mounts the debug file system first when needed, on the device only. Returns 0 when
// every file was written, -1 otherwise.
int blankScreen(int blank);

#endif // FBIODISPLAY_H
