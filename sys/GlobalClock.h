#ifndef GLOBALCLOCK_H
#define GLOBALCLOCK_H

#include <QDateTime>
#include <QMutex>
#include <QObject>

class QTimer;

// The interface's own clock: UTC seconds advanced by a one-second timer, with a zone in whole
// hours and a daylight-saving flag. The system clock is never read or set; the controller's time
// reply and the date-and-time page set this one.
//
// "Local seconds" already contain the zone and the daylight-saving hour. Every date-time handed
// out is therefore built as a UTC date-time (Qt::UTC) of those seconds, so that its fields show
// the wall clock of the device whatever time zone the process itself runs with.
class GlobalClock : public QObject
{
    Q_OBJECT
public:
    static GlobalClock *getInstance(QObject *parent = nullptr);

    static constexpr qint64 kInitialUtc = 1672502400; // 2023-01-01 00:00 at zone +8
    static constexpr int kMinZone = -12;
    static constexpr int kMaxZone = 13;

    qint64 getUtc();
    void setUtc(qint64 utc);
    qint64 getLocal();
    void setLocal(qint64 local);
    int getZone();
    void setZone(int zone);
    void setDst(bool dst);

    QDateTime getUtcDateTime();
    QDateTime getLocalDateTime();

    // Local seconds and wall-clock dates and times, converted both ways as UTC so that the
    // process's own time zone never shifts them. The record and playback pages convert only
    // through these two.
    static QDateTime localToDateTime(qint64 localSecs);
    static qint64 localSecsOf(const QDate &date, const QTime &time);

signals:
    void secondSignal(const QDateTime &dateTime);
    void minuteSignal(const QDateTime &dateTime);

public slots:
    void timeout();

private:
    explicit GlobalClock(QObject *parent = nullptr);
    qint64 localOf(qint64 utc, int zone, bool dst) const;

    static GlobalClock *_instance;

    qint64 m_utc = kInitialUtc;
    int m_zone = 0;
    bool m_dst = false;
    QMutex m_mutex;
    int m_lastMinute = 100;
    int m_lastHour = 100;
    QTimer *m_timer = nullptr;
};

#endif // GLOBALCLOCK_H
