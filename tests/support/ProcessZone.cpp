/*
 * Sets TZ for the object's lifetime and then restores it, or unsets it if it was unset, calling
 * tzset each time so that local-time conversions follow.
 */
#include "support/ProcessZone.h"

#include <QDateTime>

#include <time.h>

ProcessZone::ProcessZone(const QByteArray &tz)
    : m_saved(qgetenv("TZ"))
    , m_hadTz(qEnvironmentVariableIsSet("TZ"))
{
    qputenv("TZ", tz);
    tzset();
}

ProcessZone::~ProcessZone()
{
    if (m_hadTz)
        qputenv("TZ", m_saved);
    else
        qunsetenv("TZ");
    tzset();
}

int ProcessZone::offsetAt(qint64 utc)
{
    return QDateTime::fromSecsSinceEpoch(utc).offsetFromUtc();
}
