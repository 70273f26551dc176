/*
 * Keeps a software clock as UTC seconds advanced by a one-second timer, with a whole-hour zone and
 * a daylight-saving flag applied only when local seconds are read or written. All reads and writes
 * of the time state go through m_mutex. Each tick emits secondSignal, and also minuteSignal when
 * the local minute or hour changes.
 */
#include "sys/GlobalClock.h"

#include <QMutexLocker>
#include <QTimer>

GlobalClock *GlobalClock::_instance = nullptr;

GlobalClock *GlobalClock::getInstance(QObject *parent)
{
    if (!_instance)
        _instance = new GlobalClock(parent);
    return _instance;
}

GlobalClock::GlobalClock(QObject *parent)
    : QObject(parent)
{
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("GClockTmr"));
    connect(m_timer, &QTimer::timeout, this, &GlobalClock::timeout);
    m_timer->start(1000);
    // The first tick fixes lastMinute/lastHour; nobody can be connected yet.
    timeout();
    setZone(8);
}

qint64 GlobalClock::localOf(qint64 utc, int zone, bool dst) const
{
    // Example: utc 0, zone 8, dst true gives 0 + 28800 + 3600 = 32400.
    return utc + qint64(zone) * 3600 + (dst ? 3600 : 0);
}

qint64 GlobalClock::getUtc()
{
    QMutexLocker locker(&m_mutex);
    return m_utc;
}

void GlobalClock::setUtc(qint64 utc)
{
    QMutexLocker locker(&m_mutex);
    m_utc = utc;
}

qint64 GlobalClock::getLocal()
{
    QMutexLocker locker(&m_mutex);
    return localOf(m_utc, m_zone, m_dst);
}

void GlobalClock::setLocal(qint64 local)
{
    QMutexLocker locker(&m_mutex);
    m_utc = local - qint64(m_zone) * 3600 - (m_dst ? 3600 : 0);
}

int GlobalClock::getZone()
{
    QMutexLocker locker(&m_mutex);
    return m_zone;
}

void GlobalClock::setZone(int zone)
{
    // A zone out of range is dropped silently and the previous zone stays.
    if (zone < kMinZone || zone > kMaxZone)
        return;
    QMutexLocker locker(&m_mutex);
    m_zone = zone;
}

void GlobalClock::setDst(bool dst)
{
    QMutexLocker locker(&m_mutex);
    m_dst = dst;
}

QDateTime GlobalClock::getUtcDateTime()
{
    return QDateTime::fromSecsSinceEpoch(getUtc(), Qt::UTC);
}

QDateTime GlobalClock::getLocalDateTime()
{
    return localToDateTime(getLocal());
}

QDateTime GlobalClock::localToDateTime(qint64 localSecs)
{
    return QDateTime::fromSecsSinceEpoch(localSecs, Qt::UTC);
}

qint64 GlobalClock::localSecsOf(const QDate &date, const QTime &time)
{
    return QDateTime(date, time, Qt::UTC).toSecsSinceEpoch();
}

void GlobalClock::timeout()
{
    {
        QMutexLocker locker(&m_mutex);
        ++m_utc;
    }
    // This runs only after the scope above has released m_mutex, because getLocal() locks the same
    // mutex again.
    const QDateTime now = getLocalDateTime();
    emit secondSignal(now);

    const int minute = now.time().minute();
    const int hour = now.time().hour();
    // Comparing the hour as well means a jump of whole hours (a zone change or setUtc) still
    // emits. The initial value 100 makes the first tick always emit.
    if (minute != m_lastMinute || hour != m_lastHour) {
        m_lastMinute = minute;
        m_lastHour = hour;
        emit minuteSignal(now);
    }
}
