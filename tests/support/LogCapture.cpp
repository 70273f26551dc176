/*
 * Runs Qt's message handler through the current capture. The constructor records the object in
 * s_current and installs handler. handler appends each message under the mutex, then passes it to
 * the handler installed before. The destructor puts the earlier handler back and clears s_current.
 */
#include "support/LogCapture.h"

#include <QMutexLocker>

LogCapture *LogCapture::s_current = nullptr;

LogCapture::LogCapture()
{
    // Set before the handler is installed, so the first message routed here already finds the
    // object.
    s_current = this;
    m_previous = qInstallMessageHandler(&LogCapture::handler);
}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(m_previous);
    s_current = nullptr;
}

QStringList LogCapture::lines() const
{
    QMutexLocker lock(&m_mutex);
    return m_lines;
}

int LogCapture::count(const QString &text) const
{
    QMutexLocker lock(&m_mutex);
    int n = 0;
    for (const QString &l : m_lines)
        if (l.contains(text))
            ++n;
    return n;
}

int LogCapture::count(const QRegularExpression &re) const
{
    QMutexLocker lock(&m_mutex);
    int n = 0;
    for (const QString &l : m_lines)
        if (re.match(l).hasMatch())
            ++n;
    return n;
}

void LogCapture::clear()
{
    QMutexLocker lock(&m_mutex);
    m_lines.clear();
}

void LogCapture::handler(QtMsgType type, const QMessageLogContext &context, const QString &msg)
{
    LogCapture *self = s_current;
    // Messages that arrive after s_current was cleared are dropped here and not forwarded.
    if (!self)
        return;
    {
        // The inner block ends before the earlier handler runs, so the lock is not held during it.
        QMutexLocker lock(&self->m_mutex);
        self->m_lines << msg;
    }
    if (self->m_previous)
        self->m_previous(type, context, msg);
}
