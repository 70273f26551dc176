#include "ctrl/AdcRead.h"

#include "ctrl/LogTag.h"
#include "ctrl/SysRoot.h"

#include <QMutexLocker>
#include <QtEndian>

#include <cerrno>
#include <climits>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#define ADC_LOG UI_LOG("AdcRead")

namespace {
// At the end of a file, or after a failed read, the reader looks again this much later.
const int kRetryMs = 100;
} // namespace

AdcRead::AdcRead(const QString &devicePath, bool startNow)
    : m_path(devicePath)
{
    if (startNow)
        start(QThread::InheritPriority);
}

AdcRead::~AdcRead()
{
    stop();
    wait();
}

int AdcRead::getValue()
{
    QMutexLocker lock(&m_mutex);
    return m_value;
}

void AdcRead::stop()
{
    m_running = false;
    m_wake.wake();
}

int AdcRead::scale(int raw)
{
    const qint64 scaled = qint64(raw) * 18000 / 4096;
    if (scaled > INT_MAX)
        return INT_MAX;
    if (scaled < INT_MIN)
        return INT_MIN;
    return int(scaled);
}

void AdcRead::handleRecord(const unsigned char *record)
{
    const quint16 type = qFromLittleEndian<quint16>(record + 8);
    if (type != kEvMsc)
        return;
    const qint32 raw = qFromLittleEndian<qint32>(record + 12);
    const int value = scale(raw);
    if (value == INT_MAX || value == INT_MIN)
        ADC_LOG << "adc sample out of range:" << raw;

    int oldValue;
    int oldHundreds;
    {
        QMutexLocker lock(&m_mutex);
        oldValue = m_value;
        oldHundreds = m_valueHundreds;
        m_value = value;
        m_valueHundreds = value / 100;
    }
    emit valueSignal();
    if (value != oldValue)
        emit valueChange();
    if (value / 100 != oldHundreds)
        emit valueChange1();
}

void AdcRead::run()
{
    // Non-blocking, so that neither the open (of a FIFO without writer) nor a read can hold
    // the thread past stop(); the waits happen in poll, next to the wake-up descriptor.
    const QByteArray native = SysRoot::nativePath(m_path);
    m_fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (m_fd < 0) {
        ADC_LOG << "open" << m_path << "error!" << std::strerror(errno);
        return;
    }

    unsigned char record[kRecordSize];
    int have = 0; // bytes of the current record read so far
    bool failing = false;
    while (m_running) {
        switch (m_wake.waitFor(m_fd, POLLIN, -1)) {
        case WakeupFd::Woken:
            m_running = false;
            continue;
        case WakeupFd::TimedOut:
            continue;
        case WakeupFd::Failed:
            ADC_LOG << "poll" << m_path << "failed:" << std::strerror(errno);
            m_wake.pause(kRetryMs);
            continue;
        case WakeupFd::Ready:
            break;
        }
        const ssize_t n = ::read(m_fd, record + have, size_t(kRecordSize - have));
        if (n > 0) {
            failing = false;
            have += int(n);
            if (have == kRecordSize) {
                handleRecord(record);
                have = 0;
            }
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN && !failing) {
            ADC_LOG << "read" << m_path << "error!" << std::strerror(errno);
            failing = true;
        }
        // End of file, nothing there yet, or an error: look again later.
        m_wake.pause(kRetryMs);
    }
    ::close(m_fd);
    m_fd = -1;
}
