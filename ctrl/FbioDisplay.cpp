/*
 * Pans the framebuffer from its own thread and blanks the panel by writing the display
 * controller's debug command files. The static helpers create the singleton on first use and
 * forward to it. storeOffFlag ties the off flag to the park semaphore. Switching off drains spare
 * permits so the loop closes the framebuffer and parks; switching on releases one so the loop
 * reopens and pans. stop() also releases one, so a parked loop ends.
 */
#include "ctrl/FbioDisplay.h"

#include "ctrl/DeviceFile.h"
#include "ctrl/FbIoctlBackend.h"
#include "ctrl/FbStandInBackend.h"
#include "ctrl/LogTag.h"
#include "ctrl/SysRoot.h"

#include <QMutexLocker>

#include <cerrno>
#include <cstring>

#include <sys/mount.h>
#include <unistd.h>

#define FBIO_LOG UI_LOG("FBIO")

FbioDisplay *FbioDisplay::_instance = nullptr;

namespace {
const char kDebugRoot[] = "/sys/kernel/debug/";
const char kDispDbg[] = "/sys/kernel/debug/dispdbg";

// The debug file system is only ever mounted on the device itself: under a path root the
// folder is a plain folder of the root and a missing one is only reported.
void mountDebugFs()
{
    if (SysRoot::isSet()) {
        FBIO_LOG << SysRoot::path(kDispDbg) << "missing; debugfs is not mounted under a path root";
        return;
    }
    // EBUSY: debugfs is mounted there already (by an earlier switch) and the display
    // controller's folder is missing from it; the failed write below reports that, once.
    if (::mount("none", kDebugRoot, "debugfs", 0, nullptr) != 0 && errno != EBUSY)
        FBIO_LOG << "mount debugfs on" << kDebugRoot << "failed:" << std::strerror(errno);
}
} // namespace

int blankScreen(int blank)
{
    // The mount is tried only when the dispdbg folder is missing, and it is looked for on the
    // native path under the path root.
    if (::access(SysRoot::nativePath(kDispDbg).constData(), F_OK) != 0)
        mountDebugFs();
    const QString dir = QLatin1String(kDispDbg);
    // The command is only started once its name, command and parameter are in place.
    const bool ok = DeviceFile::writeText(dir + QLatin1String("/name"), "disp0\n")
        && DeviceFile::writeText(dir + QLatin1String("/command"), "blank\n")
        && DeviceFile::writeText(dir + QLatin1String("/param"), blank ? "1\n" : "0\n")
        && DeviceFile::writeText(dir + QLatin1String("/start"), "1\n");
    return ok ? 0 : -1;
}

FbioDisplay *FbioDisplay::getInstance()
{
    if (!_instance) {
        std::unique_ptr<FbBackend> backend;
        if (SysRoot::isSet())
            backend.reset(new FbStandInBackend);
        else
            backend.reset(new FbIoctlBackend);
        _instance = new FbioDisplay(std::move(backend));
        _instance->start(QThread::InheritPriority);
    }
    return _instance;
}

void FbioDisplay::requestRefresh()
{
    getInstance();
}

void FbioDisplay::screenOn()
{
    getInstance()->turnOn();
}

void FbioDisplay::screenOff()
{
    getInstance()->turnOff();
}

bool FbioDisplay::isScreenOff()
{
    return getInstance()->offFlag();
}

void FbioDisplay::setScreenOff(bool off)
{
    getInstance()->storeOffFlag(off);
}

FbioDisplay::FbioDisplay(std::unique_ptr<FbBackend> backend, int periodMs)
    : m_backend(std::move(backend))
    , m_periodMs(periodMs)
{
    openFb();
}

FbioDisplay::~FbioDisplay()
{
    stop();
    wait();
    if (m_fd >= 0)
        closeFb();
}

void FbioDisplay::turnOn()
{
    QMutexLocker fbLock(&m_fbMutex);
    // Holding the framebuffer mutex keeps panOnce and any other switch waiting until the panel and
    // the flag agree.
    if (!offFlag()) {
        FBIO_LOG << "Screen On Err, On now!";
        return;
    }
    FBIO_LOG << "--------------------- Screen On ---------------------";
    blankScreen(0);
    // The flag is cleared only after unblanking, and clearing it releases the permit that wakes
    // the parked loop.
    storeOffFlag(false);
}

void FbioDisplay::turnOff()
{
    QMutexLocker fbLock(&m_fbMutex);
    if (offFlag()) {
        FBIO_LOG << "Screen Off Err, On now!";
        return;
    }
    FBIO_LOG << "--------------------- Screen Off ---------------------";
    storeOffFlag(true);
    blankScreen(1);
}

bool FbioDisplay::offFlag()
{
    QMutexLocker lock(&m_stateMutex);
    return m_screenOff;
}

void FbioDisplay::storeOffFlag(bool off)
{
    QMutexLocker lock(&m_stateMutex);
    if (off) {
        // A permit left by an earlier switch-on must not let the loop through.
        const int left = m_park.available();
        if (left > 0)
            m_park.tryAcquire(left);
    } else {
        m_park.release(1);
    }
    m_screenOff = off;
}

void FbioDisplay::stop()
{
    m_stop = true;
    // This extra permit lets a loop parked in acquire return and see m_stop.
    m_park.release(1);
}

void FbioDisplay::run()
{
    while (!m_stop) {
        // The sleep comes before every pan, so with 16 ms there are at most about 62 pans a
        // second.
        QThread::msleep(static_cast<unsigned long>(m_periodMs));
        if (m_stop)
            break;
        // The flag is read once per period, so after a switch-off the framebuffer closes within
        // one period.
        if (offFlag()) {
            closeFb();
            m_park.acquire(1);
            // A permit from stop() also ends the park, and m_stop tells it apart from a switch-on.
            if (m_stop)
                break;
            openFb();
        }
        panOnce();
    }
}

void FbioDisplay::openFb()
{
    if (m_fd >= 0) {
        FBIO_LOG << "open dev fb0 fail. exist fd =" << m_fd;
        return;
    }
    const int fd = m_backend->openDevice();
    if (fd < 0) {
        FBIO_LOG << "open dev fb0 fail." << std::strerror(errno);
        return;
    }
    m_fd = fd;
    // A failed read is only logged: the descriptor stays open and later pans use whatever
    // m_varInfo holds.
    if (m_backend->readScreenInfo(m_fd, &m_varInfo) < 0)
        FBIO_LOG << "FBIOGET_VSCREENINFO failed:" << std::strerror(errno);
    FBIO_LOG << "******************** open fb0 ok. fd =" << m_fd << "********************";
}

void FbioDisplay::closeFb()
{
    if (m_fd < 0) {
        FBIO_LOG << "close dev fb0 fail. fd =" << m_fd;
        return;
    }
    ::close(m_fd);
    m_fd = -1;
    FBIO_LOG << "close fb0 ok.";
}

void FbioDisplay::panOnce()
{
    QMutexLocker fbLock(&m_fbMutex);
    if (m_fd < 0)
        return;
    if (m_backend->panDisplay(m_fd, m_varInfo) < 0) {
        // Only the first failure of a streak is logged, and the recovery once, so a failing pan
        // does not log every period.
        if (!m_panFailing)
            FBIO_LOG << "FBIOPAN_DISPLAY failed" << std::strerror(errno);
        m_panFailing = true;
    } else if (m_panFailing) {
        FBIO_LOG << "FBIOPAN_DISPLAY works again";
        m_panFailing = false;
    }
}
