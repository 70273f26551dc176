// The demo's SD card as the stand-in writes it: a week of events of every kind for the paired
// devices, dated by the stand-in's clock, each row naming a snapshot the interface accepts;
// today busy for the first device and quiet for the second, whenever the demo starts, its
// recordings never overlapping (just after midnight the earliest fall on the evening before);
// a demo call or motion appends its own row and picture.
#include "sim/SimDemoRecords.h"
#include "sim/SimDemoSeeder.h"
#include "sim/SimResponder.h"
#include "support/TestRoot.h"
#include "sys/CardFile.h"
#include "sys/CommCmdIds.h"
#include "sys/PayloadView.h"

#include <QImage>
#include <QMap>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

namespace {
const QString kDb = QStringLiteral("/mnt/extsd/rec/record.db");

struct Row
{
    int dev;
    int type;
    QString date;
    qint64 utc;
    QString pic;
    QString file;
    qint64 size;
    qint64 duration;
};

QList<Row> readRows(const QString &path)
{
    QList<Row> rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(db);
            q.exec(QStringLiteral("SELECT feDevChan, eventType, date_str, recTime_utc, picPath, recFileName, "
                                  "recFileSize, recDuration FROM RecordTable ORDER BY recIndex"));
            while (q.next())
                rows.append({q.value(0).toInt(), q.value(1).toInt(), q.value(2).toString(), q.value(3).toLongLong(),
                             q.value(4).toString(), q.value(5).toString(), q.value(6).toLongLong(),
                             q.value(7).toLongLong()});
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    return rows;
}
} // namespace

class TstSimDemoRecords : public QObject
{
    Q_OBJECT
private slots:
    void clockIsTheReportedZone();
    void eventsFollowTheSetClock();
    void weekOfEveryKind();
    void busyAndQuietToday_data();
    void busyAndQuietToday();
    void appendAddsOneEvent();
};

void TstSimDemoRecords::clockIsTheReportedZone()
{
    const qint64 utc = QDateTime::currentSecsSinceEpoch();
    const qint64 wall = SimDemoRecords::wallNow().toSecsSinceEpoch();
    QVERIFY(qAbs(wall - utc - SimDemoRecords::kDemoZoneSecs) <= 2);
}

void TstSimDemoRecords::eventsFollowTheSetClock()
{
    TestRoot root;
    QVERIFY(root.claimIpcKeys(QStringLiteral("/tmp/ini_shmtx"), {15}));
    QVERIFY(SimDemoSeeder::seed());
    // The interface sets the stand-in's clock to 2030-01-02 03:04:05 UTC.
    SimResponder responder;
    QByteArray request(20, '\0');
    PayloadView::putI64(request, 8, QDateTime(QDate(2030, 1, 2), QTime(3, 4, 5), Qt::UTC).toSecsSinceEpoch());
    responder.accept(SET_SYS_TIME_REQ, request);
    const QDateTime wall = responder.wallNow();
    const QDateTime expected(QDate(2030, 1, 2), QTime(11, 4, 5), Qt::UTC); // the file's zone: +8 h
    QVERIFY(qAbs(wall.secsTo(expected)) <= 2);
    QCOMPARE(responder.zoneSecs(), SimDemoRecords::kDemoZoneSecs);
}

void TstSimDemoRecords::weekOfEveryKind()
{
    TestRoot root;
    const QDateTime now(QDate(2026, 3, 10), QTime(12, 0), Qt::UTC);
    QString error;
    QVERIFY2(SimDemoRecords::seed({0, 1}, now, &error), qPrintable(error));
    const QList<Row> rows = readRows(root.path(kDb));
    QVERIFY(!rows.isEmpty());

    QSet<QString> kinds;
    QSet<QString> days;
    const qint64 zone = SimDemoRecords::kDemoZoneSecs;
    for (const Row &r : rows) {
        QVERIFY(r.dev == 0 || r.dev == 1);
        kinds.insert(QStringLiteral("%1/%2").arg(r.dev).arg(r.type));
        days.insert(r.date);
        // Wall-clock dates of the stand-in's zone, true UTC seconds.
        const QDateTime wall = QDateTime::fromSecsSinceEpoch(r.utc + zone, Qt::UTC);
        QCOMPARE(wall.date().toString(QStringLiteral("yyyy-MM-dd")), r.date);
        QVERIFY(wall <= now);
        QVERIFY(wall.date() > now.date().addDays(-7));
        // Every picture is a real one on the card that the interface's check accepts.
        QVERIFY2(!CardFile::pictureFile(r.pic).isEmpty(), qPrintable(r.pic));
        const bool recording = r.type == 0 || r.type == 1 || r.type == 2 || r.type == 6;
        QCOMPARE(r.size > 0, recording);
        if (r.type == 3)
            QVERIFY(r.file == QLatin1String("LOCAL") || r.file == QLatin1String("APP"));
    }
    for (int dev : {0, 1}) {
        for (int type : {0, 1, 2, 3, 5, 6})
            QVERIFY2(kinds.contains(QStringLiteral("%1/%2").arg(dev).arg(type)), qPrintable(QString::number(type)));
    }
    QCOMPARE(days.size(), 7);
    const QImage picture(CardFile::pictureFile(rows.first().pic));
    QVERIFY(!picture.isNull());
    QVERIFY(picture.width() > 100);
    // Nothing of today's evening yet.
    for (const Row &r : rows)
        QVERIFY(r.utc + zone <= now.toSecsSinceEpoch());

    // Seeding again replaces the database instead of doubling it.
    QVERIFY(SimDemoRecords::seed({0, 1}, now, &error));
    QCOMPARE(readRows(root.path(kDb)).size(), rows.size());
}

void TstSimDemoRecords::busyAndQuietToday_data()
{
    QTest::addColumn<QTime>("now");
    // Whether the busy day fits between midnight and now, one recording after another.
    QTest::addColumn<bool>("allToday");
    QTest::newRow("started at noon") << QTime(12, 0) << true;
    QTest::newRow("started ten seconds after midnight") << QTime(0, 0, 10) << false;
    QTest::newRow("started a minute after midnight") << QTime(0, 1) << false;
    QTest::newRow("started just after midnight") << QTime(0, 2) << false;
    QTest::newRow("started seven minutes after midnight") << QTime(0, 7) << true;
    QTest::newRow("started late in the evening") << QTime(23, 59, 50) << true;
}

void TstSimDemoRecords::busyAndQuietToday()
{
    QFETCH(QTime, now);
    QFETCH(bool, allToday);
    TestRoot root;
    const QDateTime at(QDate(2026, 3, 10), now, Qt::UTC);
    QString error;
    QVERIFY2(SimDemoRecords::seed({0, 1}, at, &error), qPrintable(error));
    const QString today = at.date().toString(QStringLiteral("yyyy-MM-dd"));
    // Yesterday's ordinary day of device 0 ends before 23:00; what follows belongs to the busy day.
    const qint64 lateEvening = QDateTime(at.date().addDays(-1), QTime(23, 0), Qt::UTC).toSecsSinceEpoch();
    QMap<int, int> kinds;
    QStringList unlocks;
    QSet<qint64> seconds;
    QMap<qint64, qint64> recordings; // start (UTC) -> duration
    int quiet = 0;
    int busyToday = 0;
    for (const Row &r : readRows(root.path(kDb))) {
        const qint64 wall = r.utc + SimDemoRecords::kDemoZoneSecs;
        if (r.date == today)
            quiet += r.dev == 1 ? 1 : 0;
        if (r.dev != 0 || (r.date != today && wall < lateEvening))
            continue;
        QVERIFY(wall <= at.toSecsSinceEpoch());
        busyToday += r.date == today ? 1 : 0;
        seconds.insert(r.utc);
        ++kinds[r.type];
        if (r.type == 3)
            unlocks << QStringLiteral("%1:%2").arg(r.file).arg(r.duration);
        if (r.size > 0)
            recordings.insert(r.utc, r.duration);
    }
    // More than two pages of six tiles, every kind of event, each at its own second.
    QCOMPARE(seconds.size(), SimDemoRecords::kBusyEvents);
    QCOMPARE(kinds.value(0) + kinds.value(1) + kinds.value(2) + kinds.value(6), 16);
    for (int type : {0, 1, 2, 6})
        QCOMPARE(kinds.value(type), 4);
    QCOMPARE(kinds.value(5), 1);
    QCOMPARE(unlocks, (QStringList{"LOCAL:1", "APP:1", "APP:0"}));
    QCOMPARE(quiet, 0);
    QCOMPARE(busyToday == SimDemoRecords::kBusyEvents, allToday);
    // Every recording ends before the next event starts, so a tile never opens an earlier one.
    QCOMPARE(recordings.size(), 16);
    const QList<qint64> starts = seconds.values();
    for (auto it = recordings.cbegin(); it != recordings.cend(); ++it) {
        for (qint64 other : starts) {
            if (other > it.key())
                QVERIFY2(other >= it.key() + it.value(),
                         qPrintable(QStringLiteral("a recording of %1 s at %2 runs into the event at %3")
                                        .arg(it.value())
                                        .arg(QDateTime::fromSecsSinceEpoch(it.key(), Qt::UTC).toString(Qt::ISODate))
                                        .arg(QDateTime::fromSecsSinceEpoch(other, Qt::UTC).toString(Qt::ISODate))));
        }
    }
}

void TstSimDemoRecords::appendAddsOneEvent()
{
    TestRoot root;
    const QDateTime now(QDate(2026, 3, 10), QTime(21, 15, 30), Qt::UTC);
    QString error;
    QVERIFY(SimDemoRecords::seed({0, 1}, now, &error));
    const int before = readRows(root.path(kDb)).size();
    QVERIFY2(SimDemoRecords::append(1, 1, now.addSecs(60), &error), qPrintable(error));
    const QList<Row> rows = readRows(root.path(kDb));
    QCOMPARE(rows.size(), before + 1);
    const Row &last = rows.last();
    QCOMPARE(last.dev, 1);
    QCOMPARE(last.type, 1);
    QVERIFY(last.size > 0);
    QCOMPARE(last.utc, now.addSecs(60).toSecsSinceEpoch() - SimDemoRecords::kDemoZoneSecs);
    QVERIFY(!CardFile::pictureFile(last.pic).isEmpty());
}

QTEST_MAIN(TstSimDemoRecords)
#include "tst_simdemorecords.moc"
