/*
 * Tests the GlobalClock singleton by calling its timeout slot by hand instead of waiting for its
 * timer. Each test sets the zone, DST flag, UTC or local seconds, then checks the derived local
 * and UTC values and the secondSignal and minuteSignal emissions. Local seconds are the wall-clock
 * time read as if it were UTC, so local = UTC + zone × 3600, plus 3600 with DST. The singleton is
 * shared by every test, so initialState must run first: it stops the internal timer. cleanup puts
 * the process zone back to UTC after each test, because datesIgnoreProcessZone changes it.
 */
#include "comm/TimeIcon.h"
#include "sys/GlobalClock.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <ctime>

// The clock is driven by calling its tick slot; its own timer is stopped after the first test
// so that nothing ticks behind the tests' back.
class TstGlobalClock : public QObject
{
    Q_OBJECT
private slots:
    void initialState();
    void zoneLimits_data();
    void zoneLimits();
    void tickSignals_data();
    void tickSignals();
    void zoneChangeEmitsMinuteOnNextTick();
    void setLocalAfterZoneChange();
    void dstAddsAnHour();
    void datesIgnoreProcessZone_data();
    void datesIgnoreProcessZone();
    void cleanup();

private:
    static qint64 utcOf(const QString &isoUtc)
    {
        // With a trailing "Z" the string parses as UTC. Tests also use this to turn a wall-clock
        // reading into the clock's local seconds, which are counted as if UTC.
        return QDateTime::fromString(isoUtc, Qt::ISODate).toSecsSinceEpoch();
    }
    GlobalClock *clock() const { return GlobalClock::getInstance(); }
};

void TstGlobalClock::initialState()
{
    GlobalClock *c = clock();
    QTimer *timer = c->findChild<QTimer *>(QStringLiteral("GClockTmr"));
    QVERIFY(timer);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 1000);
    timer->stop();

    // The clock is expected to be one second past kInitialUtc by now. At zone +8 that reads
    // 2023-01-01 00:00:01 local and 2022-12-31 16:00:01 UTC.
    QCOMPARE(c->getUtc(), GlobalClock::kInitialUtc + 1);
    QCOMPARE(c->getZone(), 8);
    QCOMPARE(c->getLocal(), GlobalClock::kInitialUtc + 1 + 8 * 3600);
    QCOMPARE(c->getLocalDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
             QStringLiteral("2023-01-01 00:00:01"));
    QCOMPARE(c->getUtcDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
             QStringLiteral("2022-12-31 16:00:01"));

    // Each call to timeout advances both UTC and local time by exactly one second.
    c->timeout();
    QCOMPARE(c->getUtc(), GlobalClock::kInitialUtc + 2);
    QCOMPARE(c->getLocal(), GlobalClock::kInitialUtc + 2 + 8 * 3600);
}

void TstGlobalClock::zoneLimits_data()
{
    QTest::addColumn<int>("zone");
    QTest::addColumn<int>("expected");
    QTest::newRow("13 accepted") << 13 << 13;
    QTest::newRow("-12 accepted") << -12 << -12;
    QTest::newRow("0 accepted") << 0 << 0;
    // Zones outside −12..13 are rejected and the previous value stays, which is the 3 set first in
    // zoneLimits.
    QTest::newRow("14 ignored") << 14 << 3;
    QTest::newRow("-13 ignored") << -13 << 3;
    QTest::newRow("far out ignored") << 1000 << 3;
}

void TstGlobalClock::zoneLimits()
{
    QFETCH(int, zone);
    QFETCH(int, expected);
    // Setting a known valid zone first makes a rejected value visible as 3 rather than whatever an
    // earlier row left behind.
    clock()->setZone(3);
    clock()->setZone(zone);
    QCOMPARE(clock()->getZone(), expected);
}

void TstGlobalClock::tickSignals_data()
{
    // The local time before the tick (zone +8); the tick moves it one second on.
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("minute");
    QTest::newRow("inside a minute") << "2024-05-06T10:58:30" << false;
    QTest::newRow("minute changes") << "2024-05-06T10:58:59" << true;
    QTest::newRow("hour changes") << "2024-05-06T10:59:59" << true;
    QTest::newRow("day changes") << "2024-05-06T23:59:59" << true;
}

void TstGlobalClock::tickSignals()
{
    QFETCH(QString, before);
    QFETCH(bool, minute);
    GlobalClock *c = clock();
    c->setZone(8);
    c->setDst(false);
    // The wall time is read as UTC to give local seconds. For example, 10:58:59 becomes the local
    // value, and one tick takes it to 10:59:00, so a new minute starts.
    const qint64 local = utcOf(before + QLatin1Char('Z'));
    // One tick one second earlier records the starting minute.
    c->setLocal(local - 1);
    c->timeout();

    QSignalSpy seconds(c, &GlobalClock::secondSignal);
    QSignalSpy minutes(c, &GlobalClock::minuteSignal);
    c->timeout();
    QCOMPARE(c->getLocal(), local + 1);
    QCOMPARE(seconds.count(), 1);
    QCOMPARE(minutes.count(), minute ? 1 : 0);
    // The signals carry the local wall time as a UTC-spec QDateTime, not a real UTC instant.
    const QDateTime expected = QDateTime::fromSecsSinceEpoch(local + 1, Qt::UTC);
    QCOMPARE(seconds.at(0).at(0).toDateTime(), expected);
    if (minute)
        QCOMPARE(minutes.at(0).at(0).toDateTime(), expected);
}

void TstGlobalClock::zoneChangeEmitsMinuteOnNextTick()
{
    GlobalClock *c = clock();
    c->setZone(8);
    c->setUtc(utcOf(QStringLiteral("2024-05-06T02:30:10Z")));
    c->timeout();

    QSignalSpy minutes(c, &GlobalClock::minuteSignal);
    c->setZone(9); // same minute, next hour
    QCOMPARE(minutes.count(), 0);
    // The zone change is only noticed on the next tick. UTC has moved 02:30:10 → 02:30:11 →
    // 02:30:12, and at zone +9 that is 11:30:12.
    c->timeout();
    QCOMPARE(minutes.count(), 1);
    QCOMPARE(minutes.at(0).at(0).toDateTime().time(), QTime(11, 30, 12));
}

void TstGlobalClock::setLocalAfterZoneChange()
{
    GlobalClock *c = clock();
    c->setZone(8);
    c->setUtc(utcOf(QStringLiteral("2024-05-06T02:30:00Z")));
    c->setZone(-5);
    // The user enters 2024-05-06 09:15:00 on the device.
    const qint64 entered = utcOf(QStringLiteral("2024-05-06T09:15:00Z"));
    c->setLocal(entered);
    QCOMPARE(c->getLocal(), entered);
    // 09:15 local at zone −5 is 14:15 UTC, so UTC = local + 5 × 3600.
    QCOMPARE(c->getUtc(), entered + 5 * 3600);
    QCOMPARE(c->getLocalDateTime().time(), QTime(9, 15, 0));
    QCOMPARE(c->getUtcDateTime().time(), QTime(14, 15, 0));
}

void TstGlobalClock::dstAddsAnHour()
{
    GlobalClock *c = clock();
    c->setZone(1);
    c->setUtc(utcOf(QStringLiteral("2024-07-01T10:00:00Z")));
    c->setDst(true);
    // Zone +1 with DST adds two hours in total: 10:00 UTC shows as 12:00. In reverse, local 20:00
    // gives 18:00 UTC.
    QCOMPARE(c->getLocalDateTime().time(), QTime(12, 0, 0));
    c->setLocal(utcOf(QStringLiteral("2024-07-01T20:00:00Z")));
    QCOMPARE(c->getUtcDateTime().time(), QTime(18, 0, 0));
}

void TstGlobalClock::datesIgnoreProcessZone_data()
{
    QTest::addColumn<QByteArray>("tz");
    QTest::addColumn<int>("processOffset"); // the process zone's offset in winter, seconds
    QTest::newRow("UTC") << QByteArray("UTC") << 0;
    QTest::newRow("New York") << QByteArray("America/New_York") << -5 * 3600;
    QTest::newRow("Kolkata") << QByteArray("Asia/Kolkata") << 19800;
}

void TstGlobalClock::datesIgnoreProcessZone()
{
    QFETCH(QByteArray, tz);
    QFETCH(int, processOffset);
    qputenv("TZ", tz);
    // tzset makes the C runtime, and so QDateTime's local-time conversions, follow the new TZ at
    // once. The clock's own dates must not change with it.
    tzset();
    const qint64 winter = utcOf(QStringLiteral("2024-01-15T03:04:00Z"));
    // The process really runs in that zone: a local-time date would be shifted.
    QCOMPARE(QDateTime::fromSecsSinceEpoch(winter).offsetFromUtc(), processOffset);

    GlobalClock *c = clock();
    c->setZone(8);
    c->setDst(false);
    // That tick lands on 03:03:00 and records minute 03. The next tick, from 03:03:59, reaches
    // 03:04:00 and must emit exactly one minute signal, showing 11:04 at zone +8.
    c->setUtc(winter - 61); // a tick in the minute before
    c->timeout();
    c->setUtc(winter - 1);
    QSignalSpy minutes(c, &GlobalClock::minuteSignal);
    c->timeout();
    const QString format = QStringLiteral("yyyy-MM-dd HH:mm:ss");
    QCOMPARE(c->getLocalDateTime().toString(format), QStringLiteral("2024-01-15 11:04:00"));
    QCOMPARE(c->getUtcDateTime().toString(format), QStringLiteral("2024-01-15 03:04:00"));
    QCOMPARE(minutes.count(), 1);
    const QDateTime shown = minutes.at(0).at(0).toDateTime();
    QCOMPARE(shown.toString(format), QStringLiteral("2024-01-15 11:04:00"));

    TimeIcon icon;
    // The icon shows the signal's time as HH:mm. The value must stay 11:04 whatever the process
    // zone.
    icon.setDateTime(shown);
    QCOMPARE(icon.text(), QStringLiteral("11:04"));
}

// cleanup runs after every test function, so each row of datesIgnoreProcessZone starts from UTC.
void TstGlobalClock::cleanup()
{
    qputenv("TZ", "UTC");
    tzset();
}

QTEST_MAIN(TstGlobalClock)
#include "tst_globalclock.moc"
