#ifndef SIMDEMORECORDS_H
#define SIMDEMORECORDS_H

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QString>

// The demo's SD card content: the record database "/mnt/extsd/rec/record.db" with a week of
// events and recordings of every kind for the paired devices, and the snapshot pictures the
// rows name, drawn here (a sky, a door in the device's colour, a mark for the kind of event)
// and stored as JPEG files under "/mnt/extsd/pic". Today differs: the first device has a busy
// day (kBusyEvents events spread from midnight to now: four of each recorded kind, a low
// battery, unlocks from "LOCAL" and from the app, one of them not opened), enough for more than
// two pages of the message centre, and the device kQuietDevice has none. Its recordings never
// overlap: in the first minutes after midnight the earliest of them fall on the evening before. Times follow the wall
// clock the caller gives (the stand-in's own clock in the zone it reports with the system time).
class SimDemoRecords
{
public:
    static constexpr const char *kDatabasePath = "/mnt/extsd/rec/record.db";
    static constexpr const char *kPictureFolder = "/mnt/extsd/pic";
    static constexpr const char *kVideoFolder = "/mnt/extsd/rec";
    static constexpr int kDays = 7;
    static constexpr int kBusyDevice = 0;
    static constexpr int kQuietDevice = 1;
    static constexpr int kBusyEvents = 20;

    // The zone of the demo settings file.
    static constexpr int kDemoZoneSecs = 8 * 3600;
    // The host's clock in the demo settings' zone (seconds since the epoch counted as if it
    // were UTC), for callers without the stand-in's own clock (SimResponder::wallNow).
    static QDateTime wallNow();

    // Writes the week ending at `now` for `devices` (the database is replaced). False (with
    // `error`) when a file cannot be written.
    // `zoneSecs` is the zone of `now`, for the rows' true UTC times.
    static bool seed(const QList<int> &devices, const QDateTime &now = wallNow(), QString *error = nullptr,
                     int zoneSecs = kDemoZoneSecs);
    // Appends one event of device `dev` at `now` with its picture (and, for a call or motion,
    // its recording).
    static bool append(int dev, int eventType, const QDateTime &now = wallNow(), QString *error = nullptr,
                       int zoneSecs = kDemoZoneSecs);

    // The length of every demo recording of device `dev`, in seconds.
    static int recordingSeconds(int dev);

    // The snapshot of an event: its colours depend on the device and the kind of event.
    static QImage snapshot(int dev, int eventType, const QTime &time);

private:
    struct Event
    {
        int dev;
        int eventType;
        QDateTime when;
        // Unlocks: where the door was opened from, and whether it opened.
        QByteArray source = QByteArray("LOCAL");
        bool opened = true;
    };
    static void addBusyDay(QList<Event> &events, const QDateTime &now);
    // Draws the events' pictures and inserts their rows.
    static bool write(const QList<Event> &events, int zoneSecs, QString *error);
};

#endif // SIMDEMORECORDS_H
