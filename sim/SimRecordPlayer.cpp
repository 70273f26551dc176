/*
 * Answers the interface's playback requests. request routes a play request by its command word to
 * play or control, and a delete request to deleteDay. play reads the recording's duration from the
 * record database and, on the next event-loop turn, pushes states 0 and 1 and starts the
 * single-shot end timer; its timeout pushes state 3 and clears m_dev. play, control and that timer
 * share m_dev, m_paused and m_remainingMs: pause stores the timer's remaining time, resume
 * restarts from it, and stop clears m_dev.
 */
#include "SimRecordPlayer.h"

#include "sim/recorddb/SimRecordDb.h"
#include "ctrl/SysRoot.h"
#include "sys/CommCmdIds.h"

#include <QDate>
#include <QTimer>
#include <QtEndian>

namespace {
// DEV_RECORD_PLAY_REQ: the device head (20 bytes), then the command, the start time, the
// record id, 50 bytes of the file name, sound and full-screen flags and the rectangle.
constexpr int kPlayCmd = 20;
constexpr int kPlayStart = 24;
constexpr int kPlayRecordId = 32;
constexpr int kPlaySound = 86;
constexpr int kPlaySize = 104;
// DEV_DELETE_RECORD_VIDEO_REQ: the device head, then the first and last second of the day.
constexpr int kDeleteStart = 20;
constexpr int kDeleteSize = 36;
// A state push carries the device at byte 0, the state at 2 and sound at 5; every other byte is
// zero.
constexpr int kPushSize = 24;

// Command word values at byte 20. Any other value, such as 3, reaches control's default and does
// nothing.
enum PlayCmd { Start = 0, Pause = 1, Resume = 2, Stop = 4 };

// The start time as the request carries it (year, month, day, a spare byte, hour, minute,
// second), written out as read, without checking it.
QString startText(const QByteArray &payload)
{
    const char *t = payload.constData() + kPlayStart;
    // Each field is zero-padded: four digits for the year, two for the rest.
    return QStringLiteral("%1-%2-%3 %4:%5:%6")
        .arg(qFromLittleEndian<quint16>(t), 4, 10, QLatin1Char('0'))
        .arg(quint8(t[2]), 2, 10, QLatin1Char('0'))
        .arg(quint8(t[3]), 2, 10, QLatin1Char('0'))
        .arg(quint8(t[5]), 2, 10, QLatin1Char('0'))
        .arg(quint8(t[6]), 2, 10, QLatin1Char('0'))
        .arg(quint8(t[7]), 2, 10, QLatin1Char('0'));
}
} // namespace

SimRecordPlayer::SimRecordPlayer(QObject *parent)
    : QObject(parent)
{
    m_endTimer = new QTimer(this);
    m_endTimer->setSingleShot(true);
    connect(m_endTimer, &QTimer::timeout, this, [this] {
        // State 3 is pushed while m_dev still names the device; then the player is idle.
        pushState(3);
        m_dev = -1;
    });
}

bool SimRecordPlayer::isPlaying() const
{
    return m_dev >= 0;
}

void SimRecordPlayer::request(quint32 cmd, const QByteArray &payload)
{
    // Payloads that are too short, and any other command, are ignored.
    if (cmd == DEV_RECORD_PLAY_REQ && payload.size() >= kPlaySize) {
        const int playCmd = qFromLittleEndian<qint32>(payload.constData() + kPlayCmd);
        if (playCmd == Start)
            play(payload);
        else
            control(playCmd);
    } else if (cmd == DEV_DELETE_RECORD_VIDEO_REQ && payload.size() >= kDeleteSize) {
        deleteDay(payload);
    }
}

void SimRecordPlayer::play(const QByteArray &payload)
{
    // A new start replaces any recording that is playing or paused.
    m_endTimer->stop();
    m_paused = false;
    m_dev = quint8(payload.at(0));
    m_sound = payload.at(kPlaySound) != 0;
    const quint32 id = qFromLittleEndian<quint32>(payload.constData() + kPlayRecordId);
    int seconds = kUnknownSeconds;
    SimRecordDb db(SysRoot::path(kDatabasePath));
    SimRecordRow row;
    // Falls back to kUnknownSeconds when the database fails to open, the id has no row, or its
    // duration is 0 or less. Longer durations are capped at one day.
    if (db.open() && db.row(qint64(id), &row) && row.duration > 0)
        seconds = int(qMin<qint64>(row.duration, 24 * 3600));
    else
        emit note(QStringLiteral("playback: record %1 not in the database, plays %2 s").arg(id).arg(seconds));
    emit note(QStringLiteral("playback: device %1 plays record %2 from %3 for %4 s")
                  .arg(m_dev)
                  .arg(id)
                  .arg(startText(payload))
                  .arg(seconds));
    // Example: a 42 s recording at 1000 ms per second ends 42000 ms after the playing push; at 10
    // ms per second it ends after 420 ms.
    m_remainingMs = seconds * m_msPerSecond;
    // After the request's reply: starting, then playing.
    QTimer::singleShot(0, this, [this] {
        if (m_dev < 0)
            return;
        pushState(0);
        pushState(1);
        m_endTimer->start(m_remainingMs);
    });
}

void SimRecordPlayer::control(int cmd)
{
    switch (cmd) {
    case Pause:
        // Pause only acts while the end timer runs, so a second pause, or one before the deferred
        // start, does nothing.
        if (m_endTimer->isActive()) {
            m_remainingMs = m_endTimer->remainingTime();
            m_endTimer->stop();
            m_paused = true;
            emit note(QStringLiteral("playback: paused"));
        }
        break;
    case Resume:
        // Resume needs an earlier pause and a recording that was not stopped meanwhile.
        if (m_paused && m_dev >= 0) {
            m_paused = false;
            m_endTimer->start(m_remainingMs);
            emit note(QStringLiteral("playback: resumed"));
        }
        break;
    case Stop:
        m_endTimer->stop();
        m_paused = false;
        // Stop sends no state push.
        m_dev = -1;
        emit note(QStringLiteral("playback: stopped"));
        break;
    default:
        break;
    }
}

void SimRecordPlayer::deleteDay(const QByteArray &payload)
{
    const int dev = quint8(payload.at(0));
    const int year = qFromLittleEndian<quint16>(payload.constData() + kDeleteStart);
    // The day comes from the year, month and day bytes only. An impossible date such as month 0
    // ends the request here.
    const QDate day(year, quint8(payload.at(kDeleteStart + 2)), quint8(payload.at(kDeleteStart + 3)));
    if (!day.isValid()) {
        emit note(QStringLiteral("playback: delete request without a valid day"));
        return;
    }
    SimRecordDb db(SysRoot::path(kDatabasePath));
    // -1 in the note means the database could not be opened.
    const int n = db.open() ? db.deleteDay(dev, day) : -1;
    emit note(QStringLiteral("playback: deleted %1 rows of device %2 on %3")
                  .arg(n)
                  .arg(dev)
                  .arg(day.toString(Qt::ISODate)));
}

void SimRecordPlayer::pushState(int state)
{
    QByteArray b(kPushSize, '\0');
    // With no device playing, byte 0 is 0.
    b[0] = char(m_dev < 0 ? 0 : m_dev);
    b[2] = char(state);
    b[5] = char(m_sound ? 1 : 0);
    emit push({{PUSH_RECORD_VIDEO_STATE_REQ, b}});
}
