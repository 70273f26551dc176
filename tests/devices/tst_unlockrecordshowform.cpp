// The unlock records in the inner stack on a record database the test writes: the table for no
// records and for three (texts, colours, alignments, the closing row), the "LOCAL" source shown
// in the interface language and other sources as written, the message centre's day kept for
// one show and today afterwards, a refused day change, and a late answer after a time-out.
#include "comm/CommLoading.h"
#include "devices/DateTimeWidget.h"
#include "devices/MessageDataHandle.h"
#include "devices/MessageDataWorker.h"
#include "devices/UnlockRecordShowForm.h"
#include "support/ProcessZone.h"
#include "support/ProfileRunner.h"
#include "support/RecordPagesFixture.h"
#include "sys/CommHander.h"
#include "sys/GlobalClock.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <cstring>
#include <memory>

namespace {
// kToday and kCentreDay are seven days apart. init puts the clock at 23:50 of kToday, so kToday's
// records count as today's and kCentreDay's as an older day that the message centre can hand in.
const QDate kToday(2024, 5, 10);
const QDate kCentreDay(2024, 5, 3);
// shown() waits at most this long. qWaitFor returns as soon as the page reports its data shown, so
// a passing test does not wait the full time.
constexpr int kWaitMs = 10000;
// Eight hours in seconds (28800). The rows are written with this offset and init sets the clock
// zone to 8 with no DST, so the times read back are the wall-clock times written.
constexpr int kZoneSecs = 8 * 3600;

RecordPagesFixture *fx = nullptr;

UnlockRecordShowForm *page()
{
    return fx->unlock();
}

// Builds an event row of type 3 in the +8 h zone. `open` goes into duration and decides the third
// column: 1 shows "Opened" in green, 0 and 2 show "Closed" in red, as threeRecords checks.
// `source` goes into fileName and becomes the second column.
SimRecordRow unlock(int dev, const QDate &day, const QTime &time, const QByteArray &source, int open)
{
    SimRecordRow r = SimRecordRow::event(dev, 3, QDateTime(day, time), kZoneSecs);
    r.duration = open;
    r.fileName = source;
    return r;
}

// Returns false if the page's query has not finished within kWaitMs; callers turn that into a
// failure with QVERIFY.
bool shown()
{
    return QTest::qWaitFor([] { return page()->isDataShown(); }, kWaitMs);
}

// Opens the page as the message centre's bottom bar does; `day` invalid: without a kept day.
void open(int dev, const QDate &day = QDate())
{
    page()->setDevNo(dev);
    // The kept day must be set before the push, so the page's first query asks for this day
    // instead of today. centreDayKeptOnce checks that the day is kept for one show only.
    if (day.isValid()) {
        page()->m_select_date = day;
        page()->m_keepDate = true;
    }
    RecordPagesFixture::push(page());
}

QString cell(int row, int column)
{
    const QTableWidgetItem *item = page()->table()->item(row, column);
    return item ? item->text() : QStringLiteral("<none>");
}

int alignment(int row, int column)
{
    // Callers pass only cells that the preceding checks show to exist.
    return page()->table()->item(row, column)->textAlignment();
}

// Shows "LOCAL" in another language, as a loaded catalogue would.
class LocalWord : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // Returning an empty string for every other text makes Qt fall back to the source text. So
        // only "LOCAL" in this page's context changes.
        if (qstrcmp(context, "UnlockRecordShowForm") == 0 && qstrcmp(source, "LOCAL") == 0)
            return QStringLiteral("Lokal");
        return QString();
    }
    // Reported as non-empty, because a QTranslator with no loaded catalogue would report itself
    // empty.
    bool isEmpty() const override { return false; }
};

RECORD_EVENT answer(int hour)
{
    RECORD_EVENT r;
    // Zeroing the record leaves minutes and seconds at 0, so answer(9) shows as "09:00:00".
    std::memset(&r, 0, sizeof(r));
    r.eventType = 3;
    r.recTime.tm_hour = hour;
    qstrncpy(r.recFileName, "LOCAL", sizeof(r.recFileName));
    return r;
}
} // namespace

class TstUnlockRecordShowForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void noRecords();
    void threeRecords();
    void fullWidthSource();
    void centreDayKeptOnce();
    void refusedDayChangePutsFieldBack();
    void lateAnswerDropped();

    // Depend on the screen profile; run again for profile 1 by otherProfile.
    void screenshots();
    void otherProfile();

private:
    // Holds the process time zone for the whole run; it is released in cleanupTestCase, after the
    // page has been left.
    std::unique_ptr<ProcessZone> m_zone;
};

void TstUnlockRecordShowForm::initTestCase()
{
    m_zone.reset(new ProcessZone("Asia/Shanghai"));
    // Checks at noon of kToday that the zone really is 8 hours ahead of UTC, so the times computed
    // with kZoneSecs match the zone the page reads them in.
    QCOMPARE(ProcessZone::offsetAt(QDateTime(kToday, QTime(12, 0), Qt::UTC).toSecsSinceEpoch()), kZoneSecs);
    fx = new RecordPagesFixture(ProfileRunner::profile()); // kept for the process, as the facade
    QVERIFY(fx->isValid());
}

void TstUnlockRecordShowForm::cleanupTestCase()
{
    fx->home();
    m_zone.reset();
}

void TstUnlockRecordShowForm::init()
{
    GlobalClock *clock = GlobalClock::getInstance();
    clock->setZone(8);
    clock->setDst(false);
    // Each test starts ten minutes before midnight of kToday, so the page's "today" does not
    // depend on the machine's clock.
    clock->setLocal(GlobalClock::localSecsOf(kToday, QTime(23, 50)));
}

void TstUnlockRecordShowForm::cleanup()
{
    // Going home between tests leaves the page, which empties its table, so every test opens it
    // fresh.
    fx->home();
}

void TstUnlockRecordShowForm::noRecords()
{
    // The only record belongs to device 1 while device 0 is opened. The query finds nothing, so
    // the table holds one centred row spanning all 3 columns.
    QVERIFY(fx->writeRecords({unlock(1, kToday, QTime(9, 0), "LOCAL", 1)}));
    open(0);
    QVERIFY(shown());
    QCOMPARE(page()->table()->rowCount(), 1);
    QCOMPARE(page()->table()->columnSpan(0, 0), 3);
    QCOMPARE(cell(0, 0), QStringLiteral("Not more data"));
    QCOMPARE(alignment(0, 0), int(Qt::AlignCenter));
    QVERIFY(!page()->loading()->isVisible());
}

void TstUnlockRecordShowForm::threeRecords()
{
    // Installed only while the rows are built and removed once they are shown. The check at 366
    // still reads "Lokal", which shows the text was fixed when the row was made.
    LocalWord word;
    QCoreApplication::installTranslator(&word);
    // The fourth record belongs to the day before and is left out. Three records plus the closing
    // "Not more data" row give 4 rows.
    QVERIFY(fx->writeRecords({unlock(0, kToday, QTime(7, 5, 9), "LOCAL", 1),
                              unlock(0, kToday, QTime(12, 0, 0), "APP:anna", 0),
                              unlock(0, kToday, QTime(18, 30, 1), "", 2),
                              unlock(0, kToday.addDays(-1), QTime(9, 0), "LOCAL", 1)}));
    open(0);
    QVERIFY(shown());
    QCoreApplication::removeTranslator(&word);
    QTableWidget *t = page()->table();
    QCOMPARE(t->rowCount(), 4);
    // Newest first.
    QCOMPARE(cell(0, 0), QStringLiteral("18:30:01"));
    QCOMPARE(cell(1, 0), QStringLiteral("12:00:00"));
    QCOMPARE(cell(2, 0), QStringLiteral("07:05:09"));
    QCOMPARE(cell(2, 1), QStringLiteral("Lokal"));
    QCOMPARE(cell(1, 1), QStringLiteral("APP:anna"));
    QCOMPARE(cell(0, 1), QString());
    // Both status texts end in two spaces. Open value 1 gives "Opened"; 0 and 2 both give
    // "Closed".
    QCOMPARE(cell(2, 2), QStringLiteral("Opened  "));
    QCOMPARE(cell(1, 2), QStringLiteral("Closed  "));
    QCOMPARE(cell(0, 2), QStringLiteral("Closed  "));
    QCOMPARE(t->item(2, 2)->foreground().color(), QColor(22, 218, 55));
    QCOMPARE(t->item(1, 2)->foreground().color(), QColor(255, 0, 0));
    QCOMPARE(t->item(0, 2)->foreground().color(), QColor(255, 0, 0));
    QCOMPARE(alignment(2, 0), int(Qt::AlignLeft));
    QCOMPARE(alignment(2, 1), int(Qt::AlignCenter));
    QCOMPARE(alignment(0, 1), QTableWidgetItem().textAlignment()); // an empty source keeps the default
    QCOMPARE(alignment(2, 2), int(Qt::AlignRight));
    QCOMPARE(cell(3, 0), QStringLiteral("Not more data"));
    QCOMPARE(t->columnSpan(3, 0), 3);
}

void TstUnlockRecordShowForm::fullWidthSource()
{
    // A source that fills its 64 bytes is read no further.
    QVERIFY(fx->writeRecords({unlock(0, kToday, QTime(9, 0), QByteArray(64, 's'), 1)}));
    open(0);
    QVERIFY(shown());
    QCOMPARE(cell(0, 1), QString(64, QLatin1Char('s')));
}

void TstUnlockRecordShowForm::centreDayKeptOnce()
{
    QVERIFY(fx->writeRecords({unlock(0, kCentreDay, QTime(9, 0), "LOCAL", 1),
                              unlock(0, kToday, QTime(10, 0), "LOCAL", 1),
                              unlock(0, kToday, QTime(11, 0), "LOCAL", 1)}));
    // With a kept day the date field shows that day, and only its one record plus the closing row
    // are listed.
    open(0, kCentreDay);
    QVERIFY(shown());
    QCOMPARE(page()->dateWidget()->date(), kCentreDay);
    QCOMPARE(page()->table()->rowCount(), 2);
    QCOMPARE(cell(0, 0), QStringLiteral("09:00:00"));
    fx->home();
    QVERIFY(!page()->table()->item(0, 0)); // leaving empties the table
    // Reopened without a day: the kept day is not reused, so the field is back at today and its
    // two records plus the closing row appear.
    open(0);
    QVERIFY(shown());
    QCOMPARE(page()->dateWidget()->date(), kToday);
    QCOMPARE(page()->table()->rowCount(), 3);
}

void TstUnlockRecordShowForm::refusedDayChangePutsFieldBack()
{
    QVERIFY(fx->writeRecords({unlock(0, kCentreDay, QTime(9, 0), "LOCAL", 1)}));
    open(0);
    QVERIFY(!page()->isDataShown());
    // Emitted before the query has finished. The page refuses the change and puts the field back
    // to today, and then shows the empty result of the first query.
    emit page()->dateWidget()->dateChanged(kCentreDay); // while the query runs
    QCOMPARE(page()->dateWidget()->date(), kToday);
    QVERIFY(shown());
    QCOMPARE(page()->table()->rowCount(), 1);
    // Once shown, the change is taken and the day's records asked.
    page()->dateWidget()->setDate(kCentreDay);
    emit page()->dateWidget()->dateChanged(kCentreDay);
    QVERIFY(!page()->isDataShown());
    QVERIFY(shown());
    QCOMPARE(page()->table()->rowCount(), 2);
}

void TstUnlockRecordShowForm::lateAnswerDropped()
{
    MessageDataHandle *handle = page()->dataHandle();
    QStringList asked;
    // Cutting the worker off means no query is answered on its own. The lambda records each
    // request as "cmd/type day", and the answers are fed in by hand below.
    QObject::disconnect(handle, &MessageDataHandle::operate, handle->worker(), nullptr);
    const QMetaObject::Connection asking = QObject::connect(handle, &MessageDataHandle::operate, handle,
                     [&asked](int cmd, int, int type, const QDate &day) {
                         asked << QStringLiteral("%1/%2 %3").arg(cmd).arg(type).arg(day.toString(Qt::ISODate));
                     });
    open(0);
    handle->handleDateListResults({kToday, kCentreDay});
    // The refresh timer is stopped and slotRefreshView is called directly, so each query goes out
    // at a known point.
    page()->refreshTimer()->stop();
    page()->slotRefreshView();
    // The records do not come in time; the page shows an empty day and takes a new day.
    page()->loading()->startLoading(0, 0);
    page()->slotGetDataTimeout();
    QCOMPARE(page()->table()->rowCount(), 1);
    page()->slotChangeSelectDate(kCentreDay);
    page()->refreshTimer()->stop();
    page()->slotRefreshView();
    // The date list is asked first; then records are asked for today and, after the change, for
    // kCentreDay.
    QCOMPARE(asked, (QStringList{"2/99 2024-05-10", "3/99 2024-05-10", "3/99 2024-05-03"}));
    // These two records answer today's query, which the time-out and the day change have
    // overtaken. They are dropped: nothing is shown and the table keeps its single row.
    handle->handleRecordResults({answer(7), answer(8)}); // today's, late
    QVERIFY(!page()->isDataShown());
    QCOMPARE(page()->table()->rowCount(), 1);
    // Only this answer, to the kCentreDay query, is shown: one record plus the closing row.
    handle->handleRecordResults({answer(9)});
    QVERIFY(page()->isDataShown());
    QCOMPARE(page()->table()->rowCount(), 2);
    QCOMPARE(cell(0, 0), QStringLiteral("09:00:00"));

    // Reconnects the worker so queries made after this test get answers again.
    QObject::disconnect(asking);
    QObject::connect(handle, &MessageDataHandle::operate,
                     qobject_cast<MessageDataWorker *>(handle->worker()), &MessageDataWorker::dealMsgCmdData);
}

void TstUnlockRecordShowForm::screenshots()
{
    const int profile = CommHander::getInstance()->m_screenType;
    auto shoot = [profile](const char *name) {
        return ProfileRunner::saveScreenshot(fx->stack()->grab().toImage(),
                                             QStringLiteral("messages-unlock-%1-profile%2.png")
                                                 .arg(QLatin1String(name))
                                                 .arg(profile));
    };
    QVERIFY(fx->writeRecords({unlock(0, kToday, QTime(7, 5, 9), "LOCAL", 1),
                              unlock(0, kToday, QTime(12, 0, 0), "APP:anna", 0),
                              unlock(0, kToday, QTime(18, 30, 1), "Card 0042", 1)}));
    open(0);
    QVERIFY(shown());
    QVERIFY(shoot("rows"));
    fx->home();
    // Writing an empty list gives the empty-day picture for the second screenshot.
    QVERIFY(fx->writeRecords({}));
    open(0);
    QVERIFY(shown());
    QVERIFY(shoot("empty"));
}

void TstUnlockRecordShowForm::otherProfile()
{
    // Profile-1 runs happen in a child process. A child already on profile 1 skips this, so it
    // does not start children of its own.
    if (ProfileRunner::profile() == 1)
        QSKIP("this process runs profile 1 already");
    QString log;
    const int rc = ProfileRunner::runChild(1, {QStringLiteral("screenshots")}, &log);
    // A non-zero exit means a check failed in the child; its log is shown as the failure message.
    QVERIFY2(rc == 0, qPrintable(log));
}

QTEST_MAIN(TstUnlockRecordShowForm)
#include "tst_unlockrecordshowform.moc"
