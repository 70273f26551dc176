/*
 * Keeps one offset from the host clock: set() stores it and utc() adds it.
 */
#include "SimClock.h"

#include <QDateTime>

qint64 SimClock::utc() const
{
    return QDateTime::currentSecsSinceEpoch() + m_offset;
}

void SimClock::set(qint64 utc)
{
    m_offset = utc - QDateTime::currentSecsSinceEpoch();
}
