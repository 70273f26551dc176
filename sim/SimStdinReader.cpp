/*
 * Reads standard input whenever a QSocketNotifier fires, buffering bytes until a newline and
 * emitting each complete line, then emits closed once at the end of input.
 */
#include "SimStdinReader.h"

#include <QSocketNotifier>

#include <cerrno>

#include <unistd.h>

SimStdinReader::SimStdinReader(QObject *parent)
    : QObject(parent)
    , m_notifier(new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this))
{
    connect(m_notifier, &QSocketNotifier::activated, this, &SimStdinReader::slotReadable);
}

void SimStdinReader::slotReadable()
{
    char buf[512];
    const ssize_t n = ::read(STDIN_FILENO, buf, sizeof(buf));
    // An interrupted or would-block read is simply retried on the next notification.
    if (n < 0 && (errno == EINTR || errno == EAGAIN))
        return;
    if (n <= 0) {
        // Switched off so the end of input does not fire it again and again. An unfinished last
        // line is still emitted before closed.
        m_notifier->setEnabled(false);
        if (!m_pending.isEmpty())
            emit lineRead(QString::fromLocal8Bit(m_pending));
        m_pending.clear();
        emit closed();
        return;
    }
    // Lines are decoded only when whole, so a character split across two reads is joined first. A
    // carriage return before the newline stays in the line.
    m_pending.append(buf, static_cast<int>(n));
    int nl;
    while ((nl = m_pending.indexOf('\n')) >= 0) {
        const QByteArray line = m_pending.left(nl);
        m_pending.remove(0, nl + 1);
        emit lineRead(QString::fromLocal8Bit(line));
    }
}
