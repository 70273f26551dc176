// The date and time page: zone texts, the rows of each kind of unit, the one set-time request
// with the whole state (golden bytes under process zones off UTC), what a show, a toggle and
// each box's OK send, the labels following the wall clock, the zone chooser's start, the reply
// toasts, and screenshots of the page, the date box and the zone chooser.
#include "comm/CommListItem.h"
#include "comm/CommListWidget.h"
#include "comm/CommMessageBox.h"
#include "comm/CommSwitchButton.h"
#include "comm/CommTopBar.h"
#include "comm/RollingWidget.h"
#include "settings/DateSetBox.h"
#include "settings/SwTimeSet.h"
#include "settings/TimeSetBox.h"
#include "AppSetup.h"
#include "support/ProcessZone.h"
#include "support/LogCapture.h"
#include "support/ProfileRunner.h"
#include "support/RequestPageHarness.h"
#include "support/SentFrames.h"
#include "support/TestRoot.h"
#include "sys/CommCmdIds.h"
#include "sys/CommHander.h"
#include "sys/FullScreenWidget.h"
#include "sys/GlobalClock.h"
#include "sys/GlobalStackedWidget.h"
#include "sys/PayloadView.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {
// Tests the date and time page through one RequestPageHarness, with the global clock held still
// and ticked by hand. init sets zone +8, no daylight saving and 02:30:00 UTC on 29 February 2024,
// so the page shows 10:30:00; cleanup leaves the page. openPage writes the unit's marker files and
// [Time] settings, then builds a fresh SwTimeSet. Requests are taken from SentFrames and decoded
// from their 24-byte payload. answerBox answers each modal box from inside its own event loop.
const QString kWifiClient = QStringLiteral("/tmp/wifi/wpa_supplicant");
// Only the existence of these files under the test root counts: the Wi-Fi client adds the
// automatic-time row, and the cloud marker removes the zone and daylight-saving rows.
const QString kCloudMarker = QStringLiteral("/ztdisk/appType/tuyaFlag");

// 2024-02-29 10:30:00 at zone +8 is 02:30:00 UTC.
constexpr qint64 kLeapDay0230Utc = 1709173800;

// The [Time] section the page reads: flags as 0 or 1, the zone as a signed whole hour.
QByteArray timeSettings(int autoTime, int zone, int dst)
{
    return QStringLiteral("[Time]\nisAutoGetTime=%1\ntimeZone=%2\nisDst=%3\n")
        .arg(autoTime)
        .arg(zone)
        .arg(dst)
        .toLatin1();
}

// The set-time requests queued since the last call (key clicks and the rest left out).
QList<QByteArray> setTimeRequests()
{
    // takeQueued drains the queue, so each call sees only what was queued since the previous
    // drain.
    QList<QByteArray> out;
    for (const STR_MSG_DATA &rec : SentFrames::takeQueued())
        if (rec.cmd == SET_SYS_TIME_REQ)
            out << QByteArray(reinterpret_cast<const char *>(rec.data), int(rec.len));
    return out;
}

int queuedCount(quint32 cmd)
{
    // Drains the queue as well, so the frames it counts are gone for any later setTimeRequests.
    return countCmd(SentFrames::takeQueued(), cmd);
}

struct Request
{
    bool autoTime;
    int zone;
    qint64 utc;
    bool dst;
};

Request decode(const QByteArray &payload)
{
    const PayloadView v(payload);
    // Automatic flag at byte 0, signed zone at 1 (so -5 is 0xFB), UTC seconds as 64 bits at 8,
    // daylight flag at 16.
    return {v.u8(0) != 0, v.i8(1), v.i64(8), v.u8(16) != 0};
}

// The names of the rows a user sees, top to bottom.
QStringList visibleRows(SwTimeSet *page)
{
    QStringList names;
    for (CommWidget *w : page->list()->items()) {
        auto *item = qobject_cast<CommListItem *>(w);
        if (item && !item->isHidden())
            names << item->nameLabel()->text();
    }
    return names;
}

void release(QWidget *w)
{
    // sendEvent delivers press and release at once, so the widget's handlers have run, and any
    // request is queued, when this returns.
    const QPoint p(w->width() / 2, w->height() / 2);
    QMouseEvent press(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent up(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
    QCoreApplication::sendEvent(w, &up);
}

// The box of the given kind that is open now, or null.
template<typename T>
T *openBox()
{
    // Only a visible box counts, which skips boxes closed but not yet deleted.
    for (T *box : FullScreenWidget::getInstance()->findChildren<T *>())
        if (box->isVisible())
            return box;
    return nullptr;
}

// Runs `open` (which runs a box modally) and, inside the box's loop, `inBox` with the box, then
// presses Ok or Cancel. False when no box of the kind opened.
template<typename T>
bool answerBox(const std::function<void()> &open, const std::function<void(T *)> &inBox, bool ok = true)
{
    bool seen = false;
    // Posted before open(). When open runs the box modally, the timer fires inside the box's loop,
    // runs inBox and clicks. With no box, open returns at once, the timer runs at processEvents
    // below, finds nothing and leaves seen false.
    QTimer::singleShot(0, [&] {
        T *box = openBox<T>();
        if (!box)
            return;
        seen = true;
        inBox(box);
        QTest::mouseClick(ok ? box->okButton() : box->cancelButton(), Qt::LeftButton);
    });
    open();
    // Lets the timer run before returning, while the captured seen and inBox are still alive.
    QCoreApplication::processEvents();
    return seen;
}

RollingWidget *zoneDrum(CommMessageBox *box)
{
    return box->findChild<RollingWidget *>();
}
} // namespace

class TstSwTimeSet : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void zoneTexts_data();
    void zoneTexts();
    void rowsOfEachUnit_data();
    void rowsOfEachUnit();
    void showSendsNothing_data();
    void showSendsNothing();
    void eachToggleSendsOne_data();
    void eachToggleSendsOne();
    void goldenRequest_data();
    void goldenRequest();
    void okSendsAlsoWithoutChange_data();
    void okSendsAlsoWithoutChange();
    void timeAfterMidnightKeepsNewDay();
    void autoTimeLocksDateAndTime();
    void labelsShowWallClock_data();
    void labelsShowWallClock();
    void zoneMovesShownTimeAtNextTick();
    void zoneChooserStart_data();
    void zoneChooserStart();
    void replies_data();
    void replies();
    void replyOnlyWhileOnTop();

    // Depend on the screen profile; run again for profile 1 by otherProfile.
    void screenshots();
    void otherProfile();

private:
    // Writes the unit's files and settings, builds the page and opens it on the inner stack.
    SwTimeSet *openPage(bool wifi, bool cloud, const QByteArray &settings);
    void setUnit(bool wifi, bool cloud);

    // Starts with automatic time off, zone +8 and no daylight saving; openPage rewrites the
    // settings per slot.
    std::unique_ptr<RequestPageHarness> m_harness;
    // The global clock's own timer, kept stopped so ticks come only from timeout().
    QTimer *m_clockTimer = nullptr;
};

void TstSwTimeSet::initTestCase()
{
    m_harness.reset(new RequestPageHarness(timeSettings(0, 8, 0), ProfileRunner::profile()));
    QVERIFY2(m_harness->isValid(), qPrintable(m_harness->error()));
    // The interface as it starts: font, languages (English: no language in the file), style.
    AppSetup::setupApplication(qApp, CommHander::getInstance());

    // The clock moves only when a test makes it tick.
    m_clockTimer = GlobalClock::getInstance()->findChild<QTimer *>(QStringLiteral("GClockTmr"));
    QVERIFY(m_clockTimer);
    m_clockTimer->stop();

    // The boxes cover the full-screen window: the inner stack goes into it, under the status
    // bar's place.
    FullScreenWidget *full = FullScreenWidget::getInstance();
    GlobalStackedWidget *stack = GlobalStackedWidget::getInstance();
    FullScreenWidget::addPageWidget(stack);
    FullScreenWidget::pushWidget(stack);
    full->show();
    QVERIFY(QTest::qWaitForWindowExposed(full));
}

void TstSwTimeSet::init()
{
    GlobalClock *clock = GlobalClock::getInstance();
    clock->setZone(8);
    clock->setDst(false);
    // Every slot starts at 10:30:00 on 29 February at +8; takeSent drops whatever earlier steps
    // left.
    clock->setUtc(kLeapDay0230Utc);
    m_harness->takeSent();
}

void TstSwTimeSet::cleanup()
{
    m_harness->leave();
    // Keeps the clock still for the next slot.
    m_clockTimer->stop();
}

void TstSwTimeSet::setUnit(bool wifi, bool cloud)
{
    TestRoot &root = m_harness->root();
    // Both markers are removed first, so a file from the previous row cannot carry over; an empty
    // file is enough.
    QFile::remove(root.path(kWifiClient));
    QFile::remove(root.path(kCloudMarker));
    if (wifi)
        QVERIFY(root.writeFile(kWifiClient, QByteArray()));
    if (cloud)
        QVERIFY(root.writeFile(kCloudMarker, QByteArray()));
}

SwTimeSet *TstSwTimeSet::openPage(bool wifi, bool cloud, const QByteArray &settings)
{
    setUnit(wifi, cloud);
    if (!m_harness->writeSettings(settings))
        return nullptr;
    auto *page = static_cast<SwTimeSet *>(m_harness->open(new SwTimeSet(m_harness->stack())));
    // Null when the page did not reach the top, so callers can QVERIFY it.
    return GlobalStackedWidget::topWidget() == page ? page : nullptr;
}

void TstSwTimeSet::zoneTexts_data()
{
    QTest::addColumn<int>("zone");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("text");
    // The position is zone + 12, over 26 zones from -12 to +13: -5 sits at 7 and +8 at 20.
    QTest::newRow("-12 is the first") << -12 << 0 << "GMT-12";
    QTest::newRow("-5") << -5 << 7 << "GMT-5";
    QTest::newRow("0 has no sign") << 0 << 12 << "GMT";
    QTest::newRow("+8") << 8 << 20 << "GMT+8";
    QTest::newRow("+13 is the last") << 13 << 25 << "GMT+13";
}

void TstSwTimeSet::zoneTexts()
{
    QFETCH(int, zone);
    QFETCH(int, position);
    QFETCH(QString, text);
    QCOMPARE(SwTimeSet::getZoneText(zone), text);
    const QStringList list = SwTimeSet::getZoneList();
    QCOMPARE(list.size(), 26);
    QCOMPARE(list.at(position), text);
}

void TstSwTimeSet::rowsOfEachUnit_data()
{
    QTest::addColumn<bool>("wifi");
    QTest::addColumn<bool>("cloud");
    QTest::addColumn<QStringList>("rows");
    // In English, as the interface starts without a saved language.
    const QString a = QStringLiteral("Set time automatically"), d = QStringLiteral("Date"),
                  t = QStringLiteral("Time"), z = QStringLiteral("Time zone"),
                  s = QStringLiteral("Daylight saving time");
    QTest::newRow("Wi-Fi client: five rows") << true << false << QStringList{a, d, t, z, s};
    QTest::newRow("no Wi-Fi client: no automatic time") << false << false << QStringList{d, t, z, s};
    QTest::newRow("cloud variant: three rows") << true << true << QStringList{a, d, t};
    QTest::newRow("cloud variant without Wi-Fi client") << false << true << QStringList{d, t};
}

void TstSwTimeSet::rowsOfEachUnit()
{
    QFETCH(bool, wifi);
    QFETCH(bool, cloud);
    QFETCH(QStringList, rows);
    // The file asks for both flags on, so any flag off below was turned off by the page.
    SwTimeSet *page = openPage(wifi, cloud, timeSettings(1, 8, 1));
    QVERIFY(page);
    QCOMPARE(visibleRows(page), rows);
    QCOMPARE(page->topBar()->titleLabel()->text(), QStringLiteral("Date and time"));
    // A row that is not shown keeps its flag off, whatever the file says.
    QCOMPARE(page->autoTime(), wifi);
    QCOMPARE(page->dst(), !cloud);

    // And so do the requests: automatic time switched off, or a time set where there is no switch.
    SentFrames::takeQueued();
    // With the switch, the user turns automatic time off; without it, a time-box Ok sends the
    // state, whose automatic flag is already off.
    if (wifi)
        release(page->autoTimeSwitch());
    else
        QVERIFY(answerBox<TimeSetBox>([page] { page->setTimeEvent(); }, [](TimeSetBox *) {}));
    const QList<QByteArray> sent = setTimeRequests();
    QCOMPARE(sent.size(), 1);
    const Request r = decode(sent.first());
    QCOMPARE(r.autoTime, false);
    QCOMPARE(r.dst, !cloud);
    // Zone +8 comes from the settings file.
    QCOMPARE(r.zone, 8);
}

void TstSwTimeSet::showSendsNothing_data()
{
    QTest::addColumn<int>("autoTime");
    QTest::addColumn<int>("dst");
    QTest::newRow("both off") << 0 << 0;
    QTest::newRow("automatic time on") << 1 << 0;
    QTest::newRow("daylight saving on") << 0 << 1;
    QTest::newRow("both on") << 1 << 1;
}

void TstSwTimeSet::showSendsNothing()
{
    QFETCH(int, autoTime);
    QFETCH(int, dst);
    SwTimeSet *page = openPage(true, false, timeSettings(autoTime, -5, dst));
    QVERIFY(page);
    QCOMPARE(page->autoTimeSwitch()->isChecked(), autoTime != 0);
    QCOMPARE(page->dstSwitch()->isChecked(), dst != 0);
    QCOMPARE(page->dateItem()->isEnabled(), autoTime == 0);
    QCOMPARE(page->timeItem()->isEnabled(), autoTime == 0);
    QCOMPARE(page->zoneLabel()->text(), QStringLiteral("GMT-5"));

    // Shown again after the file changed: the switches follow, still nothing is sent.
    m_harness->leave();
    // Every value inverted and the zone moved to +3.
    QVERIFY(m_harness->writeSettings(timeSettings(!autoTime, 3, !dst)));
    m_harness->open(page);
    QCOMPARE(page->autoTimeSwitch()->isChecked(), autoTime == 0);
    QCOMPARE(page->dstSwitch()->isChecked(), dst == 0);
    QCOMPARE(page->dateItem()->isEnabled(), autoTime != 0);
    QCOMPARE(page->zoneLabel()->text(), QStringLiteral("GMT+3"));
    // Showing the page, first or again, sends no set-time request.
    QCOMPARE(queuedCount(SET_SYS_TIME_REQ), 0);
}

void TstSwTimeSet::eachToggleSendsOne_data()
{
    QTest::addColumn<bool>("dstSwitch");
    QTest::addColumn<int>("autoTime");
    QTest::addColumn<int>("dst");
    QTest::newRow("automatic time on") << false << 0 << 0;
    QTest::newRow("automatic time off") << false << 1 << 0;
    QTest::newRow("daylight saving on") << true << 0 << 0;
    QTest::newRow("daylight saving off") << true << 1 << 1;
}

void TstSwTimeSet::eachToggleSendsOne()
{
    QFETCH(bool, dstSwitch);
    QFETCH(int, autoTime);
    QFETCH(int, dst);
    SwTimeSet *page = openPage(true, false, timeSettings(autoTime, -5, dst));
    QVERIFY(page);
    CommSwitchButton *sw = dstSwitch ? page->dstSwitch() : page->autoTimeSwitch();
    release(sw);
    const QList<QByteArray> sent = setTimeRequests();
    QCOMPARE(sent.size(), 1);
    const Request r = decode(sent.first());
    // Only the toggled flag flips; the other keeps its file value, the zone stays -5 and the UTC
    // is the clock's current time.
    QCOMPARE(r.autoTime, dstSwitch ? autoTime != 0 : autoTime == 0);
    QCOMPARE(r.dst, dstSwitch ? dst == 0 : dst != 0);
    QCOMPARE(r.zone, -5);
    QCOMPARE(r.utc, GlobalClock::getInstance()->getUtc());
    if (!dstSwitch) // the date and time rows follow the new state at once
        QCOMPARE(page->dateItem()->isEnabled(), autoTime != 0);
}

void TstSwTimeSet::goldenRequest_data()
{
    QTest::addColumn<QByteArray>("processZone");
    QTest::addColumn<bool>("wifi");
    QTest::addColumn<QByteArray>("settings");
    // What the user does: "zone P" (chooser at position P), "time HH:MM:SS", "dst".
    QTest::addColumn<QString>("action");
    QTest::addColumn<QByteArray>("expected");

    // Bytes left unset stay zero, including 2 to 7 and 17 to 23.
    const auto bytes = [](quint8 autoTime, qint8 zone, qint64 utc, quint8 dst) {
        QByteArray b(24, '\0');
        PayloadView::putU8(b, 0, autoTime);
        PayloadView::putU8(b, 1, quint8(zone));
        PayloadView::putI64(b, 8, utc);
        PayloadView::putU8(b, 16, dst);
        return b;
    };
    // The process zones: one with daylight saving (in force in the summer), one without.
    for (const QByteArray &tz : {QByteArray("America/New_York"), QByteArray("Asia/Kolkata")}) {
        QTest::addRow("%s: zone -5 chosen at position 7", tz.constData())
            << tz << true << timeSettings(0, 8, 0) << "zone 7" << bytes(0, -5, kLeapDay0230Utc, 0);
        QTest::addRow("%s: daylight saving switched on", tz.constData())
            << tz << true << timeSettings(0, 8, 0) << "dst" << bytes(0, 8, kLeapDay0230Utc, 1);
        // The file asks for automatic time, but without the Wi-Fi client the request carries it
        // off; position 20 keeps zone +8.
        QTest::addRow("%s: automatic time forced off without Wi-Fi client", tz.constData())
            << tz << false << timeSettings(1, 8, 0) << "zone 20" << bytes(0, 8, kLeapDay0230Utc, 0);
        // 10:30 at +8 is 02:30 UTC, kLeapDay0230Utc itself. With daylight saving the offset is +9,
        // one hour earlier in UTC. 4 July is 1 + 31 + 30 + 31 + 30 + 3 = 126 days after 29
        // February, so the summer time is 126 × 86400 s later.
        QTest::addRow("%s: 10:30:00 at +8 on 29 February 2024", tz.constData())
            << tz << true << timeSettings(0, 8, 0) << "time 10:30:00" << bytes(0, 8, kLeapDay0230Utc, 0);
        QTest::addRow("%s: the same with daylight saving", tz.constData())
            << tz << true << timeSettings(0, 8, 1) << "time 10:30:00"
            << bytes(0, 8, kLeapDay0230Utc - 3600, 1);
        QTest::addRow("%s: in the summer", tz.constData())
            << tz << true << timeSettings(0, 8, 0) << "time 10:30:00 2024-07-04"
            << bytes(0, 8, kLeapDay0230Utc + 126 * 86400, 0);
    }
}

void TstSwTimeSet::goldenRequest()
{
    QFETCH(QByteArray, processZone);
    QFETCH(bool, wifi);
    QFETCH(QByteArray, settings);
    QFETCH(QString, action);
    QFETCH(QByteArray, expected);

    ProcessZone zone(processZone);
    // At a process offset of 0, a conversion through the process's local time would go unseen, so
    // such a zone fails the row.
    QVERIFY(ProcessZone::offsetAt(kLeapDay0230Utc) != 0);
    SwTimeSet *page = openPage(wifi, false, settings);
    QVERIFY(page);
    // The controller's clock, with the zone and daylight saving of the file.
    GlobalClock *clock = GlobalClock::getInstance();
    clock->setDst(page->dst());
    // 07:00 on 29 February fixes the date that the time box keeps; the zone and dst actions set
    // UTC again themselves.
    clock->setLocal(GlobalClock::localSecsOf(QDate(2024, 2, 29), QTime(7, 0)));

    const QStringList words = action.split(QLatin1Char(' '));
    if (words.first() == QLatin1String("zone")) {
        clock->setUtc(kLeapDay0230Utc);
        QVERIFY(answerBox<CommMessageBox>([page] { page->setZoneEvent(); },
                                          [&](CommMessageBox *box) {
                                              zoneDrum(box)->setCurrentValue(words.at(1).toInt());
                                          }));
    } else if (words.first() == QLatin1String("dst")) {
        clock->setUtc(kLeapDay0230Utc);
        release(page->dstSwitch());
    } else {
        // A date word opens the date box first; its own Ok also sends a request, dropped just
        // after so only the time box's request is compared.
        if (words.size() > 2) {
            QVERIFY(answerBox<DateSetBox>([page] { page->setDateEvent(); }, [&](DateSetBox *box) {
                const QDate d = QDate::fromString(words.at(2), Qt::ISODate);
                box->drums().at(1)->setCurrentValue(d.month());
                box->drums().at(2)->setCurrentValue(d.day());
                // Runs after the month and day drums move; the year drum keeps the clock's 2024.
                box->maxDayChange();
            }));
            SentFrames::takeQueued();
        }
        QVERIFY(answerBox<TimeSetBox>([page] { page->setTimeEvent(); }, [&](TimeSetBox *box) {
            const QTime t = QTime::fromString(words.at(1), QStringLiteral("hh:mm:ss"));
            box->drums().at(0)->setCurrentValue(t.hour());
            box->drums().at(1)->setCurrentValue(t.minute());
            box->drums().at(2)->setCurrentValue(t.second());
        }));
    }
    const QList<QByteArray> sent = setTimeRequests();
    QCOMPARE(sent.size(), 1);
    // Compared as spaced hex so a mismatch shows which byte differs.
    QCOMPARE(sent.first().toHex(' '), expected.toHex(' '));
}

void TstSwTimeSet::okSendsAlsoWithoutChange_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("ok");
    QTest::newRow("date Ok") << "date" << true;
    QTest::newRow("time Ok") << "time" << true;
    QTest::newRow("zone Ok") << "zone" << true;
    QTest::newRow("date Cancel") << "date" << false;
    QTest::newRow("time Cancel") << "time" << false;
    QTest::newRow("zone Cancel") << "zone" << false;
}

void TstSwTimeSet::okSendsAlsoWithoutChange()
{
    QFETCH(QString, box);
    QFETCH(bool, ok);
    SwTimeSet *page = openPage(true, false, timeSettings(0, 8, 0));
    QVERIFY(page);
    const qint64 before = GlobalClock::getInstance()->getUtc();
    bool opened = false;
    if (box == QLatin1String("date"))
        opened = answerBox<DateSetBox>([page] { page->setDateEvent(); }, [](DateSetBox *) {}, ok);
    else if (box == QLatin1String("time"))
        opened = answerBox<TimeSetBox>([page] { page->setTimeEvent(); }, [](TimeSetBox *) {}, ok);
    else
        opened = answerBox<CommMessageBox>([page] { page->setZoneEvent(); }, [](CommMessageBox *) {}, ok);
    QVERIFY(opened);
    const QList<QByteArray> sent = setTimeRequests();
    // Ok sends even with nothing changed; Cancel sends nothing.
    QCOMPARE(sent.size(), ok ? 1 : 0);
    if (ok) {
        const Request r = decode(sent.first());
        // The unchanged box sends the clock's current UTC and zone +8.
        QCOMPARE(r.utc, before);
        QCOMPARE(r.zone, 8);
    }
    // Neither answer moves the clock.
    QCOMPARE(GlobalClock::getInstance()->getUtc(), before);
}

void TstSwTimeSet::timeAfterMidnightKeepsNewDay()
{
    SwTimeSet *page = openPage(true, false, timeSettings(0, 8, 0));
    QVERIFY(page);
    GlobalClock *clock = GlobalClock::getInstance();
    clock->setLocal(GlobalClock::localSecsOf(QDate(2024, 2, 28), QTime(23, 59, 59)));
    QVERIFY(answerBox<TimeSetBox>([page] { page->setTimeEvent(); }, [clock](TimeSetBox *box) {
        // The box opened on the 28th; midnight passes while the user turns the drums.
        QCOMPARE(box->getTime(), QTime(23, 59, 59));
        // The tick carries the clock to 00:00:00 on the 29th while the box is open.
        clock->timeout();
        box->drums().at(0)->setCurrentValue(0);
        box->drums().at(1)->setCurrentValue(5);
        box->drums().at(2)->setCurrentValue(0);
    }));
    // The date is taken at Ok, so 00:05 lands on the 29th, not back on the 28th.
    QCOMPARE(clock->getLocalDateTime(), QDateTime(QDate(2024, 2, 29), QTime(0, 5), Qt::UTC));
    const QList<QByteArray> sent = setTimeRequests();
    QCOMPARE(sent.size(), 1);
    QCOMPARE(decode(sent.first()).utc, clock->getUtc());
}

void TstSwTimeSet::autoTimeLocksDateAndTime()
{
    SwTimeSet *page = openPage(true, false, timeSettings(1, 8, 0));
    QVERIFY(page);
    QVERIFY(!page->dateItem()->isEnabled());
    // Neither a tap on the rows nor their handlers open a box.
    for (CommListItem *row : {page->dateItem(), page->timeItem()})
        release(row);
    // Waits out, twice over, any delayed opening a row tap could start.
    QTest::qWait(2 * CommListItem::kNextOptionDelayMs);
    // Calling the handlers directly must not open a box either.
    bool opened = answerBox<DrumSetBox>([page] { page->setDateEvent(); }, [](DrumSetBox *) {});
    opened = opened || answerBox<DrumSetBox>([page] { page->setTimeEvent(); }, [](DrumSetBox *) {});
    QVERIFY(!opened);
    QCOMPARE(queuedCount(SET_SYS_TIME_REQ), 0);

    // Switching automatic time off frees both rows and sends the flag off once.
    release(page->autoTimeSwitch());
    QVERIFY(page->dateItem()->isEnabled());
    QVERIFY(page->timeItem()->isEnabled());
    const QList<QByteArray> sent = setTimeRequests();
    QCOMPARE(sent.size(), 1);
    QCOMPARE(decode(sent.first()).autoTime, false);
    // The zone stays usable while automatic time is on.
    release(page->autoTimeSwitch());
    // Drops the request from switching automatic time back on, so the count below is the zone
    // box's alone.
    SentFrames::takeQueued();
    QVERIFY(answerBox<CommMessageBox>([page] { page->setZoneEvent(); }, [](CommMessageBox *) {}));
    QCOMPARE(setTimeRequests().size(), 1);
}

void TstSwTimeSet::labelsShowWallClock_data()
{
    QTest::addColumn<QByteArray>("processZone");
    QTest::newRow("process in New York") << QByteArray("America/New_York");
    QTest::newRow("process in Kolkata") << QByteArray("Asia/Kolkata");
}

void TstSwTimeSet::labelsShowWallClock()
{
    QFETCH(QByteArray, processZone);
    // Two process zones with different offsets: the labels must agree in both, so they cannot come
    // from the process's local time.
    ProcessZone zone(processZone);
    // 20:15:00 UTC on 29 February is 04:15:00 on 1 March at +8.
    GlobalClock *clock = GlobalClock::getInstance();
    // 17 h 45 min after 02:30 UTC is 20:15 UTC, which is 04:15 on 1 March at +8.
    clock->setUtc(kLeapDay0230Utc + 17 * 3600 + 45 * 60);
    setUnit(true, false);
    QVERIFY(m_harness->writeSettings(timeSettings(0, 8, 0)));
    // Not yet shown: the labels are already filled in the constructor.
    auto *page = new SwTimeSet(m_harness->stack());
    // Built: already the wall clock, not UTC.
    QCOMPARE(page->dateLabel()->text(), QStringLiteral("2024-03-01"));
    QCOMPARE(page->timeLabel()->text(), QStringLiteral("04:15:00"));

    // Shown later: the wall clock of that moment at once; then every tick.
    clock->setUtc(clock->getUtc() + 3600);
    QCOMPARE(m_harness->open(page), page);
    QCOMPARE(page->timeLabel()->text(), QStringLiteral("05:15:00"));
    clock->timeout();
    // One tick adds one second while the page is shown.
    QCOMPARE(page->timeLabel()->text(), QStringLiteral("05:15:01"));

    // Hidden: the page no longer follows the clock.
    m_harness->leave();
    clock->timeout();
    QCOMPARE(page->timeLabel()->text(), QStringLiteral("05:15:01"));
}

void TstSwTimeSet::zoneMovesShownTimeAtNextTick()
{
    SwTimeSet *page = openPage(true, false, timeSettings(0, 8, 0));
    QVERIFY(page);
    QCOMPARE(page->timeLabel()->text(), QStringLiteral("10:30:00"));
    QVERIFY(answerBox<CommMessageBox>([page] { page->setZoneEvent(); },
                                      [](CommMessageBox *box) { zoneDrum(box)->setCurrentValue(7); }));
    QCOMPARE(page->zoneLabel()->text(), QStringLiteral("GMT-5"));
    // The zone label changes at once; the time label waits for the next tick.
    QCOMPARE(page->timeLabel()->text(), QStringLiteral("10:30:00"));
    GlobalClock::getInstance()->timeout();
    // 02:30:01 UTC at -5 is 21:30:01 on the day before, 28 February.
    QCOMPARE(page->timeLabel()->text(), QStringLiteral("21:30:01"));
    QCOMPARE(page->dateLabel()->text(), QStringLiteral("2024-02-28"));

    // Daylight saving is sent but the shown time waits for the controller's next time reply.
    release(page->dstSwitch());
    GlobalClock::getInstance()->timeout();
    // Only one second on: the switch does not move the shown time.
    QCOMPARE(page->timeLabel()->text(), QStringLiteral("21:30:02"));
}

void TstSwTimeSet::zoneChooserStart_data()
{
    QTest::addColumn<int>("fileZone");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("firstStart");
    QTest::addColumn<int>("clockZone");
    QTest::newRow("the file's zone") << -5 << "GMT-5" << 7 << -5;
    QTest::newRow("zone -12") << -12 << "GMT-12" << 0 << -12;
    QTest::newRow("zone +13") << 13 << "GMT+13" << 25 << 13;
    // Shown as it stands, not given to the clock; the chooser starts at the first zone.
    QTest::newRow("zone +20 outside the range") << 20 << "GMT+20" << 0 << 8;
    // As with +20, setZone leaves the clock at init's +8.
    QTest::newRow("zone -13 outside the range") << -13 << "GMT-13" << 0 << 8;
}

void TstSwTimeSet::zoneChooserStart()
{
    QFETCH(int, fileZone);
    QFETCH(QString, label);
    QFETCH(int, firstStart);
    QFETCH(int, clockZone);
    SwTimeSet *page = openPage(true, false, timeSettings(0, fileZone, 0));
    QVERIFY(page);
    QCOMPARE(page->zoneLabel()->text(), label);

    int start = -1;
    QVERIFY(answerBox<CommMessageBox>([page] { page->setZoneEvent(); }, [&](CommMessageBox *box) {
        RollingWidget *drum = zoneDrum(box);
        start = drum->currentValue();
        // Six rows visible and a maximum of 25, one position per zone.
        QCOMPARE(drum->m_showCount, 6);
        QCOMPARE(drum->maximum(), 25);
    }, false));
    QCOMPARE(start, firstStart);
    // An out-of-range zone is refused by the clock, which keeps init's +8.
    GlobalClock::getInstance()->setZone(fileZone);
    QCOMPARE(GlobalClock::getInstance()->getZone(), clockZone);

    // Within the same visit the chooser opens at the zone chosen last.
    QVERIFY(answerBox<CommMessageBox>([page] { page->setZoneEvent(); },
                                      [](CommMessageBox *box) { zoneDrum(box)->setCurrentValue(3); }));
    QVERIFY(answerBox<CommMessageBox>([page] { page->setZoneEvent(); },
                                      [&](CommMessageBox *box) { start = zoneDrum(box)->currentValue(); }, false));
    QCOMPARE(start, 3);
    // Position 3 is zone 3 − 12 = -9.
    QCOMPARE(page->zoneLabel()->text(), QStringLiteral("GMT-9"));
}

void TstSwTimeSet::replies_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("toast");
    QTest::addColumn<int>("timeRequests");
    QTest::addColumn<bool>("dstShown");
    // Daylight saving switched on; the controller stores it only on success (the file then says
    // so), so the switch shows the file's value after each answer.
    QTest::newRow("result 0: success, the time asked for once") << "success" << "Set successfully!" << 1 << true;
    QTest::newRow("result 1: failure, stored values back, the time asked for once")
        << "failure" << "Set failed!" << 1 << false;
    QTest::newRow("cut before its result byte: dropped, nothing shown") << "short" << "" << 0 << true;
    QTest::newRow("no answer: nothing shown, no time-out") << "none" << "" << 0 << true;
}

void TstSwTimeSet::replies()
{
    QFETCH(QString, answer);
    QFETCH(QString, toast);
    QFETCH(int, timeRequests);
    QFETCH(bool, dstShown);

    SwTimeSet *page = openPage(true, false, timeSettings(0, 8, 0));
    QVERIFY(page);
    release(page->dstSwitch());
    QString why;
    // The single request sent by the daylight-saving switch; why explains a missing one.
    const QByteArray request = m_harness->takeRequest(SET_SYS_TIME_REQ, &why);
    QVERIFY2(!request.isEmpty(), qPrintable(why));
    if (answer == QLatin1String("success"))
        QVERIFY(m_harness->writeSettings(timeSettings(0, 8, 1)));

    LogCapture log;
    QByteArray reply = RequestPageHarness::reply(SET_SYS_TIME_REQ, request, answer == QLatin1String("failure") ? 1 : 0);
    QCOMPARE(reply.size(), 25); // the result stands after the request's 24 bytes
    if (answer == QLatin1String("short"))
        reply = RequestPageHarness::cutShort(SET_SYS_TIME_RESP, reply);
    if (answer != QLatin1String("none"))
        m_harness->deliver(SET_SYS_TIME_RESP, reply);
    // No answer kind leaves a busy panel, so nothing waits or times out.
    QVERIFY(!RequestPageHarness::panelUp(page));

    QCOMPARE(RequestPageHarness::toast(page), toast);
    // Success and failure each ask the controller for its time once; dropped and missing replies
    // ask for nothing.
    QCOMPARE(countCmd(m_harness->takeSent(), GET_SYS_TIME_REQ), timeRequests);
    // The switch shows the file: on after success, back off after failure, and left on when no
    // valid answer came.
    QCOMPARE(page->dstSwitch()->isChecked(), dstShown);
    QCOMPARE(page->dst(), dstShown);
    if (answer == QLatin1String("short"))
        QCOMPARE(log.count(QStringLiteral("dropped")), 1);
    // A change after a refusal sends the stored state again, not the refused one.
    if (answer == QLatin1String("failure")) {
        release(page->autoTimeSwitch());
        QCOMPARE(decode(m_harness->takeRequest(SET_SYS_TIME_REQ)).dst, false);
    }
}

void TstSwTimeSet::replyOnlyWhileOnTop()
{
    SwTimeSet *page = openPage(true, false, timeSettings(0, 8, 0));
    QVERIFY(page);
    release(page->dstSwitch());
    const QByteArray request = m_harness->takeRequest(SET_SYS_TIME_REQ);
    // Left before the answer: the answer goes to the page on top, not to this one.
    m_harness->leave();
    m_harness->deliver(SET_SYS_TIME_RESP, RequestPageHarness::reply(SET_SYS_TIME_REQ, request, 0));
    QCOMPARE(RequestPageHarness::toast(page), QString());
    // The page left before the answer asks for no time either.
    QCOMPARE(countCmd(m_harness->takeSent(), GET_SYS_TIME_REQ), 0);
}

void TstSwTimeSet::screenshots()
{
    const QString suffix = QStringLiteral("-profile%1.png").arg(CommHander::getInstance()->m_screenType);
    SwTimeSet *page = openPage(true, false, timeSettings(0, 8, 1));
    QVERIFY(page);
    FullScreenWidget *window = FullScreenWidget::getInstance();
    QCoreApplication::processEvents(); // the scroll area's pending layout
    QVERIFY(ProfileRunner::saveScreenshot(window->grab().toImage(), QStringLiteral("timeset-page") + suffix));

    // Cancelled, like the two boxes after it, so the pictures send nothing; each grab takes the
    // whole full-screen window with the box over the page.
    bool ok = answerBox<DateSetBox>([page] { page->setDateEvent(); }, [&](DateSetBox *box) {
        QVERIFY(QTest::qWaitForWindowExposed(box));
        QVERIFY(ProfileRunner::saveScreenshot(window->grab().toImage(), QStringLiteral("timeset-datebox") + suffix));
    }, false);
    QVERIFY(ok);
    ok = answerBox<TimeSetBox>([page] { page->setTimeEvent(); }, [&](TimeSetBox *box) {
        QVERIFY(QTest::qWaitForWindowExposed(box));
        QVERIFY(ProfileRunner::saveScreenshot(window->grab().toImage(), QStringLiteral("timeset-timebox") + suffix));
    }, false);
    QVERIFY(ok);
    ok = answerBox<CommMessageBox>([page] { page->setZoneEvent(); }, [&](CommMessageBox *box) {
        QVERIFY(QTest::qWaitForWindowExposed(box));
        QVERIFY(ProfileRunner::saveScreenshot(window->grab().toImage(), QStringLiteral("timeset-zone") + suffix));
    }, false);
    QVERIFY(ok);
}

void TstSwTimeSet::otherProfile()
{
    if (ProfileRunner::profile() == 1)
        QSKIP("this process runs profile 1 already");
    QString log;
    // The child runs only the two slots whose results depend on the profile.
    const int rc = ProfileRunner::runChild(1, {QStringLiteral("rowsOfEachUnit"), QStringLiteral("screenshots")}, &log);
    QVERIFY2(rc == 0, qPrintable(log));
}

QTEST_MAIN(TstSwTimeSet)
#include "tst_swtimeset.moc"
