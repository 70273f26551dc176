#include "SimDemoRecords.h"

#include "SimResponder.h"
#include "ctrl/SysRoot.h"
#include "sim/recorddb/SimRecordDb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLinearGradient>
#include <QPainter>
#include <QPolygon>

namespace {
constexpr int kPictureW = 480;
constexpr int kPictureH = 270;
// Event types of the record table.
constexpr int kCall = 0;
constexpr int kMotion = 1;
constexpr int kMessage = 2;
constexpr int kUnlock = 3;
constexpr int kLowBattery = 5;
constexpr int kMonitor = 6;

const QColor kDoorColours[] = {QColor(150, 70, 40), QColor(40, 110, 70), QColor(60, 80, 150), QColor(140, 120, 40)};

// A day of one device: the kind of each event and its time of day (the devices a few minutes
// apart, so their events do not share a second).
struct Slot
{
    int eventType;
    int hour;
    int minute;
};
const Slot kDay[] = {{kMotion, 7, 12}, {kCall, 8, 40}, {kUnlock, 8, 41}, {kMonitor, 11, 5},
                     {kMessage, 13, 30}, {kMotion, 16, 18}, {kLowBattery, 18, 2}, {kCall, 19, 47},
                     {kUnlock, 19, 48}, {kMotion, 22, 31}};

// The busy day, in order: four of each recorded kind, three unlocks and a low battery.
const int kBusyKinds[SimDemoRecords::kBusyEvents] = {
    kCall, kMotion, kUnlock, kMessage, kMonitor, kCall, kMotion, kMessage, kMonitor, kLowBattery,
    kCall, kUnlock, kMotion, kMessage, kMonitor, kCall, kMotion, kMessage, kMonitor, kUnlock};

bool isRecording(int eventType)
{
    return eventType == kCall || eventType == kMotion || eventType == kMessage || eventType == kMonitor;
}

// Sky, house wall and door of the device's colour; a bell, a moving figure or a camera mark
// for the kind of event. Shapes only: the stand-in has no fonts.
void paintScene(QPainter &p, int dev, int eventType, const QTime &time)
{
    const bool night = time.hour() < 7 || time.hour() >= 20;
    QLinearGradient sky(0, 0, 0, kPictureH);
    sky.setColorAt(0, night ? QColor(20, 24, 60) : QColor(120, 180, 235));
    sky.setColorAt(1, night ? QColor(50, 50, 80) : QColor(210, 230, 245));
    p.fillRect(0, 0, kPictureW, kPictureH, sky);
    p.fillRect(0, kPictureH * 2 / 3, kPictureW, kPictureH / 3, night ? QColor(40, 45, 40) : QColor(110, 140, 90));
    p.fillRect(60, 50, 220, kPictureH - 50, QColor(200, 190, 170).darker(night ? 200 : 100));
    const QColor door = kDoorColours[dev & 3];
    p.fillRect(130, 110, 80, kPictureH - 110, night ? door.darker(180) : door);
    p.setBrush(QColor(230, 200, 60));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPoint(195, 190), 5, 5);

    p.setBrush(QColor(250, 250, 250, 220));
    switch (eventType) {
    case kCall:
    case kMessage:
        p.drawPolygon(QPolygon({QPoint(360, 60), QPoint(400, 60), QPoint(420, 120), QPoint(340, 120)}));
        p.drawEllipse(QPoint(380, 130), 10, 10);
        break;
    case kMotion:
        p.drawEllipse(QPoint(380, 120), 18, 18);
        p.drawRect(365, 140, 30, 70);
        break;
    case kUnlock:
        p.drawRect(355, 100, 50, 40);
        break;
    default:
        p.drawRect(350, 90, 70, 45);
        p.drawEllipse(QPoint(385, 112), 14, 14);
        break;
    }
}

QString pictureName(int dev, int eventType, const QDateTime &when)
{
    return QStringLiteral("%1/dev%2_%3_%4.jpg")
        .arg(QLatin1String(SimDemoRecords::kPictureFolder))
        .arg(dev)
        .arg(when.toString(QStringLiteral("yyyyMMdd_hhmmss")))
        .arg(eventType);
}

bool fail(QString *error, const QString &why)
{
    if (error)
        *error = why;
    return false;
}
} // namespace

QDateTime SimDemoRecords::wallNow()
{
    return QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch() + kDemoZoneSecs, Qt::UTC);
}

QImage SimDemoRecords::snapshot(int dev, int eventType, const QTime &time)
{
    QImage img(kPictureW, kPictureH, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    paintScene(p, dev, eventType, time);
    return img;
}

bool SimDemoRecords::write(const QList<Event> &events, int zoneSecs, QString *error)
{
    const QString pictures = SysRoot::path(kPictureFolder);
    if (!QDir().mkpath(pictures))
        return fail(error, QStringLiteral("cannot create %1").arg(pictures));
    QList<SimRecordRow> rows;
    for (const Event &e : events) {
        SimRecordRow r = SimRecordRow::event(e.dev, e.eventType, e.when, zoneSecs);
        const QString picture = pictureName(e.dev, e.eventType, e.when);
        if (!snapshot(e.dev, e.eventType, e.when.time()).save(SysRoot::path(picture), "JPG", 85))
            return fail(error, QStringLiteral("cannot write %1").arg(SysRoot::path(picture)));
        r.picPath = picture.toUtf8();
        if (isRecording(e.eventType)) {
            r.duration = recordingSeconds(e.dev);
            r.fileSize = 1024 * 1024 + 4096 * e.dev;
            r.fileName = QStringLiteral("%1/dev%2_%3.mp4")
                             .arg(QLatin1String(kVideoFolder))
                             .arg(e.dev)
                             .arg(e.when.toString(QStringLiteral("yyyyMMdd_hhmmss")))
                             .toUtf8();
        } else if (e.eventType == kUnlock) {
            r.fileName = e.source;
            r.duration = e.opened ? 1 : 0;
        }
        rows << r;
    }
    SimRecordDb db(SysRoot::path(kDatabasePath));
    if (!db.open() || !db.insert(rows))
        return fail(error, QStringLiteral("record database: %1").arg(db.error()));
    return true;
}

bool SimDemoRecords::seed(const QList<int> &devices, const QDateTime &now, QString *error, int zoneSecs)
{
    const QString path = SysRoot::path(kDatabasePath);
    if (QFileInfo::exists(path) && !QFile::remove(path))
        return fail(error, QStringLiteral("cannot replace %1").arg(path));
    QList<Event> events;
    const QDate today = now.date();
    for (int back = kDays - 1; back >= 0; --back) {
        const QDate day = today.addDays(-back);
        for (const Slot &s : kDay) {
            for (int dev : devices) {
                if (back == 0 && (dev == kBusyDevice || dev == kQuietDevice))
                    continue;
                const QDateTime when(day, QTime(s.hour, s.minute + 3 * dev, 10 + dev), Qt::UTC);
                if (when > now)
                    continue;
                Event e{dev, s.eventType, when};
                // The evening's unlock came from the app and did not open the lock.
                if (s.eventType == kUnlock && s.hour >= 12) {
                    e.source = QByteArray("APP");
                    e.opened = false;
                }
                events.append(e);
            }
        }
    }
    if (devices.contains(kBusyDevice))
        addBusyDay(events, now);
    return write(events, zoneSecs, error);
}

// Spread evenly from just after midnight up to now, so that the day is full whenever the demo
// starts. Each recording ends before the next event begins (a tile opens its own recording, not
// an earlier one still running at that second): when today is too short for that, the events
// follow each other one recording apart up to now, the earliest ones in the evening before.
void SimDemoRecords::addBusyDay(QList<Event> &events, const QDateTime &now)
{
    const QDateTime first(now.date(), QTime(0, 0, 10), Qt::UTC);
    const qint64 span = first.secsTo(now);
    const qint64 gap = recordingSeconds(kBusyDevice);
    const bool dayIsLongEnough = span >= gap * kBusyEvents;
    int unlocks = 0;
    for (int i = 0; i < kBusyEvents; ++i) {
        const QDateTime when = dayIsLongEnough ? first.addSecs(span * i / kBusyEvents)
                                               : now.addSecs(-gap * (kBusyEvents - i));
        Event e{kBusyDevice, kBusyKinds[i], when};
        if (e.eventType == kUnlock) {
            // From the door station, from the app, and an app unlock that failed.
            e.source = unlocks == 0 ? QByteArray("LOCAL") : QByteArray("APP");
            e.opened = unlocks < 2;
            ++unlocks;
        }
        events.append(e);
    }
}

int SimDemoRecords::recordingSeconds(int dev)
{
    return 20 + 5 * dev;
}

bool SimDemoRecords::append(int dev, int eventType, const QDateTime &now, QString *error, int zoneSecs)
{
    return write({{dev, eventType, now}}, zoneSecs, error);
}
