/*
 * Serves the console's db commands by holding or releasing the write lock on the record database
 * through a SimRecordDb that exists only while the lock is wanted. busy holds the lock until free.
 * slow alternates through cycle: hold for the requested milliseconds, release, wait kGapMs, hold
 * again. Each release also drops the SimRecordDb, and the destructor lets the lock go.
 */
#include "SimRecordDbLock.h"

#include "SimRecordPlayer.h"
#include "ctrl/SysRoot.h"
#include "sim/recorddb/SimRecordDb.h"

#include <QFile>
#include <QTimer>

namespace {
const char kUsage[] = "db busy | db free | db slow MS (0 to 60000; 0: not slowed)";
} // namespace

SimRecordDbLock::SimRecordDbLock(QObject *parent)
    : QObject(parent)
    , m_cycle(new QTimer(this))
{
    m_cycle->setSingleShot(true);
    connect(m_cycle, &QTimer::timeout, this, &SimRecordDbLock::cycle);
}

SimRecordDbLock::~SimRecordDbLock()
{
    release();
}

bool SimRecordDbLock::isHeld() const
{
    return m_db && m_db->holdsWriteLock();
}

QString SimRecordDbLock::command(const QStringList &words)
{
    const QString what = words.value(0).toLower();
    if (words.size() == 1 && what == QLatin1String("busy")) {
        m_cycle->stop();
        m_slowMs = 0;
        // busy and free first end any slow cycle, so the lock is left exactly as the command
        // names.
        return hold() ? QStringLiteral("db: busy, the record database's write lock is held")
                      : QStringLiteral("!! db: the record database's write lock cannot be taken: %1")
                            .arg(m_db ? m_db->error() : QStringLiteral("no record database"));
    }
    if (words.size() == 1 && what == QLatin1String("free")) {
        m_cycle->stop();
        m_slowMs = 0;
        release();
        return QStringLiteral("db: free");
    }
    bool ok = false;
    const int ms = words.value(1).toInt(&ok);
    // Accepted only with exactly two words and a whole number from 0 to 60000; anything else
    // returns the usage line.
    if (words.size() == 2 && what == QLatin1String("slow") && ok && ms >= 0 && ms <= kMaxSlowMs) {
        m_cycle->stop();
        release();
        m_slowMs = ms;
        if (ms == 0)
            return QStringLiteral("db: reads not slowed");
        // The first hold happens at once, and the timer keeps the alternation going.
        cycle();
        return QStringLiteral("db: slow, reads wait up to %1 ms").arg(ms);
    }
    return QStringLiteral("!! ") + QLatin1String(kUsage);
}

void SimRecordDbLock::cycle()
{
    if (m_slowMs <= 0)
        return;
    // Example with slow 500: hold for 500 ms, release, wait 250 ms, then hold for 500 ms again.
    if (isHeld()) {
        release();
        m_cycle->start(kGapMs);
        return;
    }
    hold();
    m_cycle->start(m_slowMs);
}

bool SimRecordDbLock::hold()
{
    const QString path = SysRoot::path(SimRecordPlayer::kDatabasePath);
    // A card without a database stays without one.
    if (!QFile::exists(path))
        return false;
    if (!m_db)
        m_db.reset(new SimRecordDb(path));
    return m_db->holdWriteLock();
}

void SimRecordDbLock::release()
{
    if (m_db)
        m_db->releaseWriteLock();
    // Dropped after every release, so the next hold opens a new SimRecordDb.
    m_db.reset();
}
