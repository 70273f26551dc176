/*
 * Exports one sysfs GPIO line as an input reporting both edges, then runs a thread that opens the
 * line's value file, reads the starting level and loops on a GpioEdgeWait until closeGpio() clears
 * m_running and wakes it. On each edge the file is rewound and read again. The parsed level is
 * stored under m_mutex for getValue(). A nonzero level emits released() and rising_edge(), and
 * zero emits pressed() and falling_edge(). When no wait object is passed, a file watch is used if
 * SysRoot is set and a poll wait otherwise.
 */
#include "ctrl/GpioInterrupt.h"

#include "ctrl/DeviceFile.h"
#include "ctrl/GpioFileWatch.h"
#include "ctrl/GpioPollWait.h"
#include "ctrl/LogTag.h"
#include "ctrl/SysRoot.h"

#include <QMutexLocker>
#include <QString>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#define GPIO_LOG UI_LOG("GpioInt")

namespace {
// A value file holds "0" or "1" and a line feed; longer texts are cut here.
const int kValueReadMax = 10;
// Pause after a failed wait, so that a lasting failure does not spin.
const int kFailurePauseMs = 100;

// The sysfs folder of a line, for example 17 gives /sys/class/gpio/gpio17.
QString lineDir(int gpio)
{
    return QStringLiteral("/sys/class/gpio/gpio%1").arg(gpio);
}
} // namespace

GpioInterrupt::GpioInterrupt(int gpio, std::unique_ptr<GpioEdgeWait> edgeWait, bool startNow)
    : m_gpio(gpio)
    , m_edgeWait(std::move(edgeWait))
{
    // Chosen before the thread can start, so run() always has a wait object to attach.
    if (!m_edgeWait) {
        if (SysRoot::isSet())
            m_edgeWait.reset(new GpioFileWatch);
        else
            m_edgeWait.reset(new GpioPollWait);
    }
    GPIO_LOG << "open gpio" << m_gpio << "interrupt";
    exportLine();
    if (startNow)
        start(QThread::InheritPriority);
}

GpioInterrupt::~GpioInterrupt()
{
    // Clears m_running and wakes the wait first; without this, wait() could block while the thread
    // sits in waitForEdge().
    closeGpio();
    wait();
}

void GpioInterrupt::exportLine()
{
    // Export and unexport take the decimal number and a line feed, for example "17\n".
    const QByteArray number = QByteArray::number(m_gpio) + '\n';
    const QString dir = lineDir(m_gpio);
    // A line left exported by an earlier run is released first.
    if (::access(SysRoot::nativePath(dir).constData(), F_OK) == 0)
        DeviceFile::writeText(QStringLiteral("/sys/class/gpio/unexport"), number);
    // Order matters: the direction and edge files exist only after the export, and the edge is set
    // once the line is an input.
    DeviceFile::writeText(QStringLiteral("/sys/class/gpio/export"), number);
    DeviceFile::writeText(dir + QLatin1String("/direction"), "in\n");
    DeviceFile::writeText(dir + QLatin1String("/edge"), "both\n");
}

int GpioInterrupt::getValue()
{
    QMutexLocker lock(&m_mutex);
    return m_level;
}

void GpioInterrupt::closeGpio()
{
    m_running = false;
    m_edgeWait->wake();
}

bool GpioInterrupt::parseLevel(const QByteArray &text, int *level)
{
    QByteArray t = text;
    // A NUL ends the text and every line feed is dropped, so "1\n\0" parses as 1. An empty text
    // fails, and a failure leaves *level untouched; level may be null to only test the text.
    const int zero = t.indexOf('\0');
    if (zero >= 0)
        t.truncate(zero);
    t.replace('\n', QByteArray());
    bool ok = false;
    const int value = QString::fromLatin1(t).toInt(&ok, 10);
    if (ok && level)
        *level = value;
    return ok;
}

QByteArray GpioInterrupt::readValue(int fd, bool *ok)
{
    char buf[64] = {};
    ssize_t n;
    do {
        // Retried only after a signal interruption; any other failure leaves n negative and *ok
        // false.
        n = ::read(fd, buf, kValueReadMax);
    } while (n < 0 && errno == EINTR);
    *ok = n >= 0;
    // Only the bytes of this reading count: a short or failed read must not bring back the
    // text of an earlier one.
    return QByteArray(buf, n > 0 ? int(n) : 0);
}

void GpioInterrupt::storeLevel(int level)
{
    QMutexLocker lock(&m_mutex);
    m_level = level;
}

void GpioInterrupt::run()
{
    const QByteArray path = SysRoot::nativePath(lineDir(m_gpio) + QLatin1String("/value"));
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    m_fd = fd;
    if (fd < 0)
        GPIO_LOG << "gpio value open err!" << QString::fromLocal8Bit(path) << std::strerror(errno);
    // Attached even when the open failed (fd -1), so the loop still runs and still ends on
    // closeGpio().
    m_edgeWait->attach(fd, path);

    bool ok = false;
    int level = 0;
    const QByteArray first = readValue(fd, &ok);
    if (!ok) {
        std::fputs("read\n", stdout);
        std::fflush(stdout);
    }
    if (parseLevel(first, &level))
        storeLevel(level);
    GPIO_LOG << "gpio value" << QString::fromLatin1(first);

    while (m_running) {
        const GpioEdgeWait::Result r = m_edgeWait->waitForEdge();
        if (r == GpioEdgeWait::Woken)
            break;
        if (r == GpioEdgeWait::Failed) {
            GPIO_LOG << "gpio value poll err!" << std::strerror(errno);
            m_edgeWait->pause(kFailurePauseMs);
            continue;
        }
        if (r != GpioEdgeWait::Edge)
            continue;
        // A sysfs value file yields its text only from offset 0; without the rewind, every read
        // after the first would return nothing.
        if (::lseek(fd, 0, SEEK_SET) < 0)
            GPIO_LOG << "gpio value lseek err!" << std::strerror(errno);
        const QByteArray text = readValue(fd, &ok);
        if (!ok) {
            GPIO_LOG << "gpio value read err!" << std::strerror(errno);
            continue;
        }
        GPIO_LOG << "gpio" << m_gpio << "interrupt ->" << QString::fromLatin1(text);
        // Text that does not parse emits nothing and keeps the previous level.
        if (!parseLevel(text, &level))
            continue;
        storeLevel(level);
        // Any nonzero level counts as high: "1" emits released then rising_edge, and "0" emits
        // pressed then falling_edge, all on this thread.
        if (getValue() != 0) {
            emit released();
            emit rising_edge();
        } else {
            emit pressed();
            emit falling_edge();
        }
    }

    // Closed on the watcher thread after the loop, so the destructor's wait() returns only after
    // the file is released.
    if (fd >= 0)
        ::close(fd);
    m_fd = -1;
}
