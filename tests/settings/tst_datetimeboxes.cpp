// The date and time boxes: month lengths, the day drum following the year and month drums, the
// dates and times read back, what the boxes start on, and their drums per screen profile.
#include "comm/RollingWidget.h"
#include "settings/DateSetBox.h"
#include "settings/TimeSetBox.h"
#include "support/ProfileRunner.h"
#include "support/TestRoot.h"
#include "sys/CommHander.h"
#include "sys/FullScreenWidget.h"
#include "sys/GlobalStackedWidget.h"

#include <QGridLayout>
#include <QLabel>
#include <QTest>

#include <memory>

namespace {
// The enumerators are the indices into a DateSetBox's drums(), so a turn written as (Year, 2023)
// turns the first drum. This order must match the box's drum list.
enum { Year, Month, Day };

// The user turns a drum: it takes the value and reports it, as after a release.
void turn(RollingWidget *drum, int value)
{
    // The value is set first and the change signal is then emitted by hand, so the box reacts
    // exactly as it would to a released drum.
    drum->setCurrentValue(value);
    emit drum->currentValueChange(value);
}

// The hour defaults to noon and the zone is UTC, so the date part the boxes read cannot shift to a
// neighbouring day.
QDateTime at(int y, int m, int d, int h = 12, int min = 0, int s = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min, s), Qt::UTC);
}
} // namespace

class TstDateTimeBoxes : public QObject
{
    Q_OBJECT
private slots:
    // Runs once for the whole run, in this order: the test root, the CommHander for this process's
    // screen profile, the global stack registered as a full-screen page, and a plain owner page on
    // the global stack.
    void initTestCase();

    void monthLengths_data();
    void monthLengths();
    void dayDrumFollowsYearAndMonth_data();
    void dayDrumFollowsYearAndMonth();
    void everyDateIsValid_data();
    void everyDateIsValid();
    void timeBox_data();
    void timeBox();

    // Depend on the screen profile; run again for profile 1 by otherProfile.
    void drumsAndCaptions();
    void otherProfile();

private:
    // Parent of every box built here. Each box is deleted by its QScopedPointer at the end of its
    // test, while the owner stays for the whole run.
    QWidget *m_owner = nullptr;
    std::unique_ptr<TestRoot> m_root; // the facade keeps using its paths until the end
};

void TstDateTimeBoxes::initTestCase()
{
    m_root.reset(new TestRoot);
    CommHander::getInstance(ProfileRunner::profile());
    GlobalStackedWidget *stack = GlobalStackedWidget::getInstance();
    FullScreenWidget::addPageWidget(stack);
    m_owner = new QWidget;
    GlobalStackedWidget::addPageWidget(m_owner);
}

// The rows cover each leap-year rule: 2000 (divisible by 400) and 2024 (by 4) get 29 days, 1900
// and 2100 (by 100 only) get 28, and 2023 is a common year.
void TstDateTimeBoxes::monthLengths_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("days");
    QTest::newRow("February 2000: divisible by 400, leap") << 2000 << 2 << 29;
    QTest::newRow("February 2024: divisible by 4, leap") << 2024 << 2 << 29;
    QTest::newRow("February 1900: divisible by 100, not leap") << 1900 << 2 << 28;
    QTest::newRow("February 2100: divisible by 100, not leap") << 2100 << 2 << 28;
    QTest::newRow("February 2023: common year") << 2023 << 2 << 28;
    for (int m : {1, 3, 5, 7, 8, 10, 12})
        QTest::addRow("month %d has 31 days", m) << 2023 << m << 31;
    for (int m : {4, 6, 9, 11})
        QTest::addRow("month %d has 30 days", m) << 2023 << m << 30;
}

void TstDateTimeBoxes::monthLengths()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, days);
    // The box's own month length is checked against QDate::daysInMonth on every row, so the two
    // calendars cannot drift apart.
    QCOMPARE(DateSetBox::getMaxDay(year, month), days);
    QCOMPARE(QDate(year, month, 1).daysInMonth(), days); // the calendar agrees
}

void TstDateTimeBoxes::dayDrumFollowsYearAndMonth_data()
{
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<int>("startDays");
    // Drum turns in order: (column, value).
    QTest::addColumn<QVector<QPoint>>("turns");
    QTest::addColumn<int>("days");
    QTest::addColumn<QDate>("date");

    // startDays is the day drum's maximum right after construction, before any turn. The days
    // column is the maximum after all the turns, and date is the date read back at the end.
    QTest::newRow("29 February 2024 offers 29 days") << at(2024, 2, 29) << 29 << QVector<QPoint>{} << 29
                                                     << QDate(2024, 2, 29);
    QTest::newRow("29 February 2024 turned to 2023 moves to the 28th")
        << at(2024, 2, 29) << 29 << QVector<QPoint>{{Year, 2023}} << 28 << QDate(2023, 2, 28);
    // Trace: turning the year to 2023 leaves February 28 days, so day 29 is clamped to 28. Turning
    // back to 2024 raises the maximum to 29, but the day stays 28 because nothing remembers the
    // earlier 29.
    QTest::newRow("and back to 2024 offers 29 again but stays on the 28th")
        << at(2024, 2, 29) << 29 << QVector<QPoint>{{Year, 2023}, {Year, 2024}} << 29 << QDate(2024, 2, 28);
    QTest::newRow("31 March turned to April is 30 April")
        << at(2023, 3, 31) << 31 << QVector<QPoint>{{Month, 4}} << 30 << QDate(2023, 4, 30);
    QTest::newRow("a 30-day month offers 30 days") << at(2023, 9, 14) << 30 << QVector<QPoint>{} << 30
                                                   << QDate(2023, 9, 14);
    QTest::newRow("February of 2100 has 28 days")
        << at(2100, 1, 31) << 31 << QVector<QPoint>{{Month, 2}} << 28 << QDate(2100, 2, 28);
    QTest::newRow("February of 2000 has 29 days")
        << at(2000, 1, 31) << 31 << QVector<QPoint>{{Month, 2}} << 29 << QDate(2000, 2, 29);
    // The opposite direction: the maximum grows from 28 to 31, and a day already within range (14)
    // is left alone.
    QTest::newRow("a short day survives a longer month")
        << at(2023, 2, 14) << 28 << QVector<QPoint>{{Month, 1}} << 31 << QDate(2023, 1, 14);
}

void TstDateTimeBoxes::dayDrumFollowsYearAndMonth()
{
    QFETCH(QDateTime, start);
    QFETCH(int, startDays);
    QFETCH(QVector<QPoint>, turns);
    QFETCH(int, days);
    QFETCH(QDate, date);

    QScopedPointer<DateSetBox> box(new DateSetBox(start, m_owner));
    // The day drum pointer is fetched once and read again after the turns, so the box must keep
    // the same drum object while it changes that drum's range.
    RollingWidget *day = box->drums().at(Day);
    QCOMPARE(day->minimum(), 1);
    QCOMPARE(day->maximum(), startDays);
    QCOMPARE(box->getDate(), start.date());

    // Turns run in row order, and each one updates the day drum's range before the next one is
    // applied.
    for (const QPoint &t : turns)
        turn(box->drums().at(t.x()), t.y());
    QCOMPARE(day->maximum(), days);
    QCOMPARE(day->currentValue(), date.day());
    QCOMPARE(box->getDate(), date);
}

void TstDateTimeBoxes::everyDateIsValid_data()
{
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<QDate>("date");
    QTest::newRow("the first day") << at(1970, 1, 1) << QDate(1970, 1, 1);
    QTest::newRow("the last day") << at(2270, 12, 31) << QDate(2270, 12, 31);
    // The year below the range is replaced by 1970 while the month and day are kept. A leap day in
    // a year beyond 2270 becomes 28 February 2270 because 2270 is not a leap year. An invalid
    // QDateTime falls back to the first day of 1970.
    QTest::newRow("a clock before 1970 starts in 1970") << at(1969, 12, 31) << QDate(1970, 12, 31);
    QTest::newRow("a leap day beyond 2270 becomes the end of February 2270")
        << at(2272, 2, 29) << QDate(2270, 2, 28);
    QTest::newRow("an invalid clock gives a valid date") << QDateTime() << QDate(1970, 1, 1);
}

void TstDateTimeBoxes::everyDateIsValid()
{
    QFETCH(QDateTime, start);
    QFETCH(QDate, date);
    QScopedPointer<DateSetBox> box(new DateSetBox(start, m_owner));
    QCOMPARE(box->getDate(), date);

    // Every month of the first and last year, with the day drum at its end.
    for (int year : {DateSetBox::kMinYear, DateSetBox::kMaxYear}) {
        turn(box->drums().at(Year), year);
        for (int month = 1; month <= 12; ++month) {
            turn(box->drums().at(Month), month);
            // Asking for day 31 in every month shows the read-back date ends on the month's last
            // day instead of becoming invalid. For example, month 2 of 2270 reads 28 and month 4
            // reads 30; a 31st of month 4 would fail isValid.
            turn(box->drums().at(Day), 31);
            const QDate d = box->getDate();
            QVERIFY2(d.isValid(), qPrintable(QStringLiteral("%1-%2").arg(year).arg(month)));
            QCOMPARE(d.day(), d.daysInMonth());
        }
    }
}

void TstDateTimeBoxes::timeBox_data()
{
    QTest::addColumn<QTime>("start");
    QTest::addColumn<QVector<int>>("values");
    QTest::addColumn<QString>("time");
    // values holds hours, minutes and seconds in drum order. An empty vector means no turn, so the
    // start time itself is read back.
    QTest::newRow("midnight shows nought on every drum") << QTime(0, 0, 0) << QVector<int>{} << "00:00:00";
    QTest::newRow("9, 5 and 3 are 09:05:03") << QTime(0, 0, 0) << QVector<int>{9, 5, 3} << "09:05:03";
    QTest::newRow("the last second of the day") << QTime(23, 59, 59) << QVector<int>{} << "23:59:59";
}

void TstDateTimeBoxes::timeBox()
{
    QFETCH(QTime, start);
    QFETCH(QVector<int>, values);
    QFETCH(QString, time);

    // Only the time part matters here. Drums 0, 1 and 2 are hours, minutes and seconds, with
    // ranges 0–23, 0–59 and 0–59.
    QScopedPointer<TimeSetBox> box(new TimeSetBox(QDateTime(QDate(2024, 2, 29), start, Qt::UTC), m_owner));
    const QList<RollingWidget *> drums = box->drums();
    QCOMPARE(drums.at(0)->maximum(), 23);
    QCOMPARE(drums.at(1)->maximum(), 59);
    QCOMPARE(drums.at(2)->maximum(), 59);
    const QVector<int> shown{start.hour(), start.minute(), start.second()};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(drums.at(i)->minimum(), 0);
        QCOMPARE(drums.at(i)->currentValue(), shown.at(i));
    }
    for (int i = 0; i < values.size(); ++i)
        turn(drums.at(i), values.at(i));
    // The hh:mm:ss format zero-pads each field, so turns 9, 5 and 3 read back as 09:05:03.
    QCOMPARE(box->getTime().toString(QStringLiteral("hh:mm:ss")), time);
}

void TstDateTimeBoxes::drumsAndCaptions()
{
    // Called without an argument, getInstance returns the handler created in initTestCase for this
    // process's profile.
    const CommHander *hander = CommHander::getInstance();
    // The drum minimum size depends on the screen profile: 146×300 when m_screenType is 1, and
    // 182×400 otherwise.
    const QSize drumSize = hander->m_screenType == 1 ? QSize(146, 300) : QSize(182, 400);

    QScopedPointer<DateSetBox> date(new DateSetBox(at(2024, 2, 29), m_owner));
    QScopedPointer<TimeSetBox> time(new TimeSetBox(at(2024, 2, 29), m_owner));
    // Pairs each box, seen through its DrumSetBox base, with its expected captions, so one loop
    // checks the layout of both boxes.
    const struct
    {
        DrumSetBox *box;
        QStringList captions;
    } boxes[] = {{date.data(), {"Year", "month", "day"}}, {time.data(), {"Hour", "Minute", "Second"}}};

    for (const auto &b : boxes) {
        // The content layout must be a grid with the captions in row 0 and the drums in row 1,
        // where column i holds caption i and drum i.
        auto *grid = qobject_cast<QGridLayout *>(b.box->contentWidget()->layout());
        QVERIFY(grid);
        for (int i = 0; i < 3; ++i) {
            QLabel *label = b.box->labels().at(i);
            RollingWidget *drum = b.box->drums().at(i);
            QCOMPARE(label->text(), b.captions.at(i));
            QCOMPARE(grid->itemAtPosition(0, i)->widget(), label);
            QCOMPARE(grid->itemAtPosition(1, i)->widget(), drum);
            QCOMPARE(drum->minimumSize(), drumSize);
            QCOMPARE(drum->m_showCount, 6);
            QVERIFY(drum->testAttribute(Qt::WA_AcceptTouchEvents));
        }
    }
}

void TstDateTimeBoxes::otherProfile()
{
    // Only a parent process on another profile starts a child. The child already runs profile 1
    // and skips, so it never spawns another.
    if (ProfileRunner::profile() == 1)
        QSKIP("this process runs profile 1 already");
    QString log;
    // Runs only drumsAndCaptions under profile 1. The child's output lands in log and is printed
    // when its exit code is not zero.
    const int rc = ProfileRunner::runChild(1, {QStringLiteral("drumsAndCaptions")}, &log);
    QVERIFY2(rc == 0, qPrintable(log));
}

QTEST_MAIN(TstDateTimeBoxes)
#include "tst_datetimeboxes.moc"
