// The date field and its month calendar: the grid of a month against the calendar's own
// arithmetic and against QDate, navigation held within 1970 to 2037, the selection mark while
// navigating, picking (neighbour days refused), record days drawn black, "today" taken from the
// interface's clock, never from the process's zone; the field builds its calendar only when it
// is first opened, showing then what a calendar built with the field shows. Screenshots per
// profile.
#include "devices/CalendarMath.h"
#include "devices/CalendarWidget.h"
#include "devices/DateTimeWidget.h"
#include "devices/DayLabel.h"
#include "support/PointerPath.h"
#include "support/ProcessZone.h"
#include "support/ProfileRunner.h"
#include "sys/CommHander.h"
#include "sys/GlobalClock.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace {
// 2024-03-01 05:00 UTC: 19:00 on 29 February on a device at zone -10, 10:30 on 1 March in
// the process's zone (Kolkata).
constexpr qint64 kNowUtc = 1709269200;
// Hours of the interface clock's zone, set in init: 05:00 UTC minus 10 hours is 19:00 on the 29th,
// a day behind the process's zone.
constexpr int kDeviceZone = -10;

// Cell of a day of the shown month. dayOfWeek() runs 1 (Monday) to 7 (Sunday), so % 7 puts Sunday
// at 0, the first column. A month that starts on Sunday gets 7 instead of 0, leaving a whole first
// row to the month before. Example: March 2024 starts on Friday (5), so the 1st is cell 5 and the
// 20th cell 24; September 2024 starts on Sunday, so its 1st is cell 7.
int dayCell(const CalendarWidget &c, int day)
{
    const int w = QDate(c.year(), c.month(), 1).dayOfWeek() % 7;
    return day - 1 + (w > 0 ? w : 7);
}

// A press and a release at the cell's centre; every pick in these tests goes through it.
void press(DayLabel *cell)
{
    QTest::mousePress(cell, Qt::LeftButton, Qt::NoModifier, cell->rect().center());
    QTest::mouseRelease(cell, Qt::LeftButton, Qt::NoModifier, cell->rect().center());
}

// Finds a navigation button by its object name, the names used in navigation_data.
void clickButton(CalendarWidget &c, const char *name)
{
    auto *button = c.findChild<QPushButton *>(QLatin1String(name));
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

// Pixels of a cell dark enough to be black text.
int darkPixels(DayLabel *cell)
{
    const QImage image = cell->grab().toImage();
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Below 60 of 255 counts as black text: a plain weekday's cell is expected to have
            // none of these pixels, a record day's more than five.
            if (qGray(image.pixel(x, y)) < 60)
                ++n;
        }
    }
    return n;
}

// From Qt 5.15 the label hands back its pixmap by value; before, it gives a pointer that may be
// null, which becomes a null pixmap here.
QPixmap shownPixmap(const QLabel *label)
{
#if QT_VERSION >= QT_VERSION_CHECK(5, 15, 0)
    return label->pixmap(Qt::ReturnByValue);
#else
    return label->pixmap() ? *label->pixmap() : QPixmap();
#endif
}

// The week row in another language, as a loaded catalogue would show it, for the lifetime of
// the object.
class ShortWeekdays : public QTranslator
{
public:
    // Installed for as long as the object lives, so a calendar built or retranslated meanwhile
    // reads its texts through it.
    ShortWeekdays() { QCoreApplication::installTranslator(this); }
    ~ShortWeekdays() override { QCoreApplication::removeTranslator(this); }
    // Other contexts get an empty string, which leaves their text untranslated; CalendarWidget's
    // texts become their first two letters in upper case, so a source beginning "Su" reads "SU".
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "CalendarWidget") != 0)
            return QString();
        return QString::fromLatin1(source).left(2).toUpper();
    }
    // Reports itself non-empty, as a translator with a loaded catalogue does.
    bool isEmpty() const override { return false; }
};

// Texts of the week row's labels (labelWeek or labelWeekend), in the order findChildren returns
// them; two calendars built alike give the same order, so their rows can be compared.
QStringList weekRow(const CalendarWidget *c)
{
    QStringList texts;
    const auto labels = c->findChildren<QLabel *>(QRegularExpression(QStringLiteral("^labelWeek(end)?$")));
    for (const QLabel *label : labels)
        texts.append(label->text());
    return texts;
}

// The calendar size of the current profile: two thirds of the screen's width and 1.96/3 of its
// height; a 1024 by 600 screen gives 682 by 392.
QSize calendarSize()
{
    const CommHander *h = CommHander::getInstance();
    return QSize(2 * h->m_screenWidth / 3, int(h->m_screenHeight * 1.96 / 3));
}
} // namespace

class TstCalendarWidget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void arithmeticMatchesQDate();
    void fillMonth_data();
    void fillMonth();
    void titleHasNoLeadingZero();
    void navigation_data();
    void navigation();
    void markFollowsClickedDate();
    void pickingDays_data();
    void pickingDays();
    void recordDaysDrawnBlack();
    void todayFromInterfaceClock();
    void fieldShowsAndEmits();
    void releaseOpensPopupAtOffset();
    void builtOnFirstOpening_data();
    void builtOnFirstOpening();

    // Depend on the screen profile; run again for profile 1 by otherProfile.
    void screenshot();
    void otherProfile();

private:
    std::unique_ptr<ProcessZone> m_zone;
};

// The profile's CommHander is made first, so later size lookups use it. Kolkata is 19800 s (5 h
// 30) ahead of UTC at kNowUtc, putting the process on 1 March while the interface is on 29
// February.
void TstCalendarWidget::initTestCase()
{
    CommHander::getInstance(ProfileRunner::profile());
    m_zone.reset(new ProcessZone("Asia/Kolkata"));
    QCOMPARE(ProcessZone::offsetAt(kNowUtc), 19800);
}

// Ends the process zone set up in initTestCase.
void TstCalendarWidget::cleanupTestCase()
{
    m_zone.reset();
}

// Each test starts on the same interface clock: zone -10, no daylight saving, at kNowUtc, so the
// interface's today is 29 February 2024.
void TstCalendarWidget::init()
{
    GlobalClock *clock = GlobalClock::getInstance();
    clock->setZone(kDeviceZone);
    clock->setDst(false);
    clock->setUtc(kNowUtc);
}

// Every month of the navigable range against QDate. weekdayOfFirst counts Sunday as 0, hence
// dayOfWeek() % 7; daysBeforeMonth is dayOfYear() - 1, so March 2024 gives 31 + 29 = 60.
void TstCalendarWidget::arithmeticMatchesQDate()
{
    for (int year = CalendarWidget::kFirstYear; year <= CalendarWidget::kLastYear; ++year) {
        for (int month = 1; month <= 12; ++month) {
            const QDate first(year, month, 1);
            QCOMPARE(CalendarMath::weekdayOfFirst(year, month), first.dayOfWeek() % 7);
            QCOMPARE(CalendarMath::daysInMonth(year, month), first.daysInMonth());
            QCOMPARE(CalendarMath::daysBeforeMonth(year, month), first.dayOfYear() - 1);
        }
    }
    // Outside that range: 1900 is divisible by 100 but not by 400, so its February has 28 days;
    // 2000 is divisible by 400, so 29. A month of 13 is expected to give 30.
    QCOMPARE(CalendarMath::daysInMonth(1900, 2), 28);
    QCOMPARE(CalendarMath::daysInMonth(2000, 2), 29);
    QCOMPARE(CalendarMath::daysInMonth(2024, 13), 30);
}

// Worked rows: March 2024 starts on Friday, so cells 0 to 4 hold 25 to 29 February; February 2000
// starts on Tuesday (cell 2, after 30 and 31 January); February 1900 on Thursday (cell 4, after 28
// to 31 January).
void TstCalendarWidget::fillMonth_data()
{
    QTest::addColumn<QDate>("shown");
    QTest::addColumn<int>("firstCell");     // cell of the 1st
    QTest::addColumn<int>("lastDay");       // days of the month
    QTest::addColumn<int>("firstPrevDay");  // day in cell 0

    QTest::newRow("March 2024 starts on Friday") << QDate(2024, 3, 10) << 5 << 31 << 25;
    QTest::newRow("September 2024 starts on Sunday: a whole week of August")
        << QDate(2024, 9, 1) << 7 << 30 << 25;
    QTest::newRow("February 2000 has 29 days") << QDate(2000, 2, 1) << 2 << 29 << 30;
    QTest::newRow("February 1900 has 28 days") << QDate(1900, 2, 1) << 4 << 28 << 28;
    QTest::newRow("February 2024 has 29 days") << QDate(2024, 2, 15) << 4 << 29 << 28;
    QTest::newRow("January borrows December of the year before")
        << QDate(2023, 1, 5) << 7 << 31 << 25;
}

// The expected cell is built from the row: before firstCell the previous month counts up from
// firstPrevDay; then the month itself, with columns 0 (Sunday) and 6 (Saturday) as weekend; after
// it the next month counts from 1. Each cell's day, type, text and weekend property must agree.
void TstCalendarWidget::fillMonth()
{
    QFETCH(QDate, shown);
    QFETCH(int, firstCell);
    QFETCH(int, lastDay);
    QFETCH(int, firstPrevDay);

    CalendarWidget c(800, 500, nullptr, Qt::Widget);
    c.showForDate(shown);
    for (int i = 0; i < CalendarWidget::kCells; ++i) {
        DayLabel *cell = c.cell(i);
        int day = 0;
        int type = 0;
        if (i < firstCell) {
            day = firstPrevDay + i;
            type = DayLabel::PrevMonth;
        } else if (i < firstCell + lastDay) {
            day = i - firstCell + 1;
            type = (i % 7 == 0 || i % 7 == 6) ? DayLabel::Weekend : DayLabel::Weekday;
        } else {
            day = i - firstCell - lastDay + 1;
            type = DayLabel::NextMonth;
        }
        QVERIFY2(cell->day() == day && cell->type() == type,
                 qPrintable(QStringLiteral("cell %1: day %2 type %3, expected %4 type %5")
                                .arg(i).arg(cell->day()).arg(cell->type()).arg(day).arg(type)));
        QCOMPARE(cell->dayText(), QString::number(day));
        QCOMPARE(cell->property("weekend").toBool(), i % 7 == 0 || i % 7 == 6);
    }
    // The mark sits on the shown date's day: 10 March 2024 is cell 5 + 9 = 14.
    QCOMPARE(c.markedCell(), c.cell(firstCell + shown.day() - 1));
}

// The title is year and month with no zero padding, and some label of the calendar shows exactly
// that text.
void TstCalendarWidget::titleHasNoLeadingZero()
{
    CalendarWidget c(800, 500, nullptr, Qt::Widget);
    c.showForDate(QDate(2024, 3, 10));
    QCOMPARE(c.title(), QStringLiteral("2024-3"));
    bool shown = false;
    for (QLabel *label : c.findChildren<QLabel *>()) {
        if (label->text() == QLatin1String("2024-3"))
            shown = true;
    }
    QVERIFY(shown);
}

// Navigation is bounded by January 1970 and December 2037: a step that would leave the range keeps
// the shown month, so << from March 1970 stays on 1970-3. Month steps cross year ends; year steps
// keep the month.
void TstCalendarWidget::navigation_data()
{
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QString>("title");

    QTest::newRow("> from December 2037 stays") << QDate(2037, 12, 1)
                                                << QByteArray("CalendarRightMonthBtn")
                                                << QStringLiteral("2037-12");
    QTest::newRow(">> from December 2037 stays") << QDate(2037, 12, 1)
                                                 << QByteArray("CalendarRightYearBtn")
                                                 << QStringLiteral("2037-12");
    QTest::newRow("< from January 1970 stays") << QDate(1970, 1, 1)
                                               << QByteArray("CalendarLeftMonthBtn")
                                               << QStringLiteral("1970-1");
    QTest::newRow("<< from March 1970 stays") << QDate(1970, 3, 1)
                                              << QByteArray("CalendarLeftYearBtn")
                                              << QStringLiteral("1970-3");
    QTest::newRow("< from January goes to December before") << QDate(2024, 1, 9)
                                                            << QByteArray("CalendarLeftMonthBtn")
                                                            << QStringLiteral("2023-12");
    QTest::newRow("> from December goes to January after") << QDate(2023, 12, 9)
                                                           << QByteArray("CalendarRightMonthBtn")
                                                           << QStringLiteral("2024-1");
    QTest::newRow(">> keeps the month") << QDate(2024, 3, 9) << QByteArray("CalendarRightYearBtn")
                                        << QStringLiteral("2025-3");
    QTest::newRow("<< keeps the month") << QDate(2024, 3, 9) << QByteArray("CalendarLeftYearBtn")
                                        << QStringLiteral("2023-3");
}

void TstCalendarWidget::navigation()
{
    QFETCH(QDate, start);
    QFETCH(QByteArray, button);
    QFETCH(QString, title);

    CalendarWidget c(800, 500, nullptr, Qt::Widget);
    c.showForDate(start);
    clickButton(c, button.constData());
    QCOMPARE(c.title(), title);
    // The selected day is kept across a navigation step.
    QCOMPARE(c.selectedDay(), start.day());
}

// The mark follows the picked date, not a cell: after moving to February, which has no such date,
// nothing is marked; back in January the mark is on the 31st again.
void TstCalendarWidget::markFollowsClickedDate()
{
    CalendarWidget c(800, 500, nullptr, Qt::Widget);
    QSignalSpy picked(&c, &CalendarWidget::dateChange);
    c.showForDate(QDate(2024, 1, 10));
    press(c.cell(dayCell(c, 31)));
    QCOMPARE(picked.count(), 1);
    QCOMPARE(picked.at(0).at(0).toDate(), QDate(2024, 1, 31));
    QCOMPARE(picked.at(0).at(1).toBool(), true);
    QCOMPARE(c.markedCell(), c.cell(dayCell(c, 31)));

    clickButton(c, "CalendarRightMonthBtn");
    QCOMPARE(c.title(), QStringLiteral("2024-2"));
    QCOMPARE(c.markedCell(), nullptr);

    clickButton(c, "CalendarLeftMonthBtn");
    QCOMPARE(c.title(), QStringLiteral("2024-1"));
    QCOMPARE(c.markedCell(), c.cell(dayCell(c, 31)));
    QCOMPARE(c.markedCell()->day(), 31);
}

// March 2024 places the 1st in cell 5, so 5 + 11 is Tuesday the 12th, 5 + 15 Saturday the 16th
// (column 6) and 5 + 19 Wednesday the 20th, the one record day.
void TstCalendarWidget::pickingDays_data()
{
    QTest::addColumn<int>("cell");
    QTest::addColumn<QDate>("picked"); // invalid: refused

    // March 2024, records on the 20th: cells 0-4 are February, 36-41 April.
    QTest::newRow("a day of the previous month is refused") << 0 << QDate();
    QTest::newRow("a day of the next month is refused") << 41 << QDate();
    QTest::newRow("a grey weekday without records is picked") << 5 + 11 << QDate(2024, 3, 12);
    QTest::newRow("a weekend day is picked") << 5 + 15 << QDate(2024, 3, 16);
    QTest::newRow("a black record day is picked") << 5 + 19 << QDate(2024, 3, 20);
}

// The spy is made after the calendar opens, so only the press counts. A refused cell emits
// nothing, keeps the field's date and leaves the calendar open; an accepted one emits once, shows
// the date as yyyy-MM-dd and closes the calendar.
void TstCalendarWidget::pickingDays()
{
    QFETCH(int, cell);
    QFETCH(QDate, picked);

    DateTimeWidget field(800, 500);
    field.setDateList({QDate(2024, 3, 20)});
    field.setDate(QDate(2024, 3, 10));
    field.show();
    QVERIFY(QTest::qWaitForWindowExposed(&field));
    field.showCalendarWidget();
    CalendarWidget *c = field.calendar();
    QVERIFY(c->isVisible());
    QSignalSpy changed(&field, &DateTimeWidget::dateChanged);

    press(c->cell(cell));
    if (!picked.isValid()) {
        QCOMPARE(changed.count(), 0);
        QCOMPARE(field.date(), QDate(2024, 3, 10));
        QVERIFY(c->isVisible());
        return;
    }
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toDate(), picked);
    QCOMPARE(field.date(), picked);
    QCOMPARE(field.text(), picked.toString(QStringLiteral("yyyy-MM-dd")));
    QVERIFY(!c->isVisible());
}

// Of the three record dates only the 20th falls in the shown month: 2 April sits in a neighbour
// cell, whose type stays NextMonth, and 5 March 2023 is in another year, so 5 March 2024 stays a
// plain weekday.
void TstCalendarWidget::recordDaysDrawnBlack()
{
    CalendarWidget c(800, 500, nullptr, Qt::Widget);
    c.setDateList({QDate(2024, 3, 20), QDate(2024, 4, 2), QDate(2023, 3, 5)});
    c.showForDate(QDate(2024, 3, 10));
    c.show();
    QVERIFY(QTest::qWaitForWindowExposed(&c));

    DayLabel *record = c.cell(dayCell(c, 20));
    DayLabel *plain = c.cell(dayCell(c, 5));
    QCOMPARE(record->type(), int(DayLabel::RecordDay));
    // 2 April lies in a neighbour cell of March, 5 March 2023 in another year.
    QCOMPARE(c.cell(dayCell(c, 31) + 2)->type(), int(DayLabel::NextMonth));
    QCOMPARE(plain->type(), int(DayLabel::Weekday));
    QVERIFY(darkPixels(record) > 5);
    QCOMPARE(darkPixels(plain), 0);
    // The list takes effect at the next fill: cleared, the month keeps its marks until then.
    c.clearDateList();
    QCOMPARE(record->type(), int(DayLabel::RecordDay));
    // Moving away and back refills the month; only then does the cleared list take effect.
    clickButton(c, "CalendarRightMonthBtn");
    clickButton(c, "CalendarLeftMonthBtn");
    QCOMPARE(c.cell(dayCell(c, 20))->type(), int(DayLabel::Weekday));
}

// With no date set, the field starts on the interface's today. A record day that is also today is
// first drawn as Today, and 1 March, the process's today, as a plain weekday; February 2024 starts
// on Thursday, so the 1st is cell 4.
void TstCalendarWidget::todayFromInterfaceClock()
{
    // The device's day is 29 February; the process's zone already says 1 March.
    DateTimeWidget field(800, 500);
    QCOMPARE(field.date(), QDate(2024, 2, 29));
    QCOMPARE(field.text(), QStringLiteral("2024-02-29"));
    field.setDateList({QDate(2024, 2, 29)});
    field.showCalendarWidget();
    CalendarWidget *c = field.calendar();
    QCOMPARE(c->title(), QStringLiteral("2024-2"));
    QCOMPARE(c->cell(dayCell(*c, 29))->type(), int(DayLabel::Today));
    QCOMPARE(c->cell(dayCell(*c, 1))->type(), int(DayLabel::Weekday));
    // The first navigation step refills: today's cell then shows its records in black.
    clickButton(*c, "CalendarRightMonthBtn");
    clickButton(*c, "CalendarLeftMonthBtn");
    QCOMPARE(c->cell(dayCell(*c, 29))->type(), int(DayLabel::RecordDay));
    field.closeCalendarWidget();
    QVERIFY(!c->isVisible());
}

// setDate never emits dateChanged. A date that does not exist leaves date() invalid while the text
// keeps the last valid date; a day click emits once and updates the text.
void TstCalendarWidget::fieldShowsAndEmits()
{
    DateTimeWidget field(800, 500);
    QSignalSpy changed(&field, &DateTimeWidget::dateChanged);
    field.setDate(QDate(2024, 3, 10));
    QCOMPARE(field.text(), QStringLiteral("2024-03-10"));
    field.setDate(QDate(2024, 2, 30)); // no such day
    QCOMPARE(field.date(), QDate());
    QCOMPARE(field.text(), QStringLiteral("2024-03-10"));
    field.setDate(QDate(2024, 3, 11));
    QCOMPARE(changed.count(), 0);
    field.slotDayClicked(QDate(2024, 3, 12), false);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(field.text(), QStringLiteral("2024-03-12"));
    QVERIFY(field.minimumWidth() >= 100 && field.minimumHeight() >= 30);
}

// The calendar is a frameless popup window of the size given to the field (600 by 400), whatever
// the field's own geometry. It opens at the field's bottom-left plus the offset, -17 and -10 by
// default, in field coordinates mapped to the screen; the date text and the arrow icon both open
// it.
void TstCalendarWidget::releaseOpensPopupAtOffset()
{
    QWidget window;
    window.resize(600, 300);
    auto *field = new DateTimeWidget(600, 400, &window);
    field->setGeometry(200, 100, 180, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    CalendarWidget *c = field->calendar();
    QVERIFY(c->isWindow());
    QVERIFY(c->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY((c->windowFlags() & Qt::WindowType_Mask) == Qt::Popup);
    QCOMPARE(c->size(), QSize(600, 400));
    QCOMPARE(field->calendarOffset(), QPoint(-17, -10));

    auto *text = field->findChild<QLabel *>(QStringLiteral("TLabel_DateTimeWidget_Date"));
    QVERIFY(text);
    QTest::mouseClick(text, Qt::LeftButton);
    QVERIFY(c->isVisible());
    QCOMPARE(c->pos(), field->mapToGlobal(QPoint(-17, field->height() - 10)));
    field->closeCalendarWidget();

    field->setCalendarOffset(-320, -572);
    auto *arrow = field->findChild<QLabel *>(QStringLiteral("TLabel_DateTimeWidget_Icon"));
    QVERIFY(arrow && !shownPixmap(arrow).isNull());
    QCOMPARE(arrow->size(), QSize(30, 30));
    QTest::mouseClick(arrow, Qt::LeftButton);
    QVERIFY(c->isVisible());
    QCOMPARE(c->pos(), field->mapToGlobal(QPoint(-320, field->height() - 572)));
    field->closeCalendarWidget();

    // A width below 500 is widened.
    CalendarWidget narrow(300, 320, nullptr, Qt::Widget);
    QCOMPARE(narrow.size(), QSize(500, 320));
}

// The opening gesture is run once by touch and once by mouse.
void TstCalendarWidget::builtOnFirstOpening_data()
{
    QTest::addColumn<int>("input");
    QTest::newRow("touch") << int(PointerPath::Input::Touch);
    QTest::newRow("mouse") << int(PointerPath::Input::Mouse);
}

// What the field is given before its first opening (a date, record days, another language)
// is what the calendar shows when it is then built, as the calendar of a field that built it
// at once shows it.
void TstCalendarWidget::builtOnFirstOpening()
{
    // The field must build its calendar only when first opened; early builds one at once through
    // calendar(), as the reference. Both get the same date, record days and language while the
    // field has no calendar, and the built one must then match the reference in size, position,
    // title, week row, record days, mark and pixels.
    QFETCH(int, input);
    const QSize size = calendarSize();
    QWidget window;
    window.resize(600, 300);
    auto *field = new DateTimeWidget(size.width(), size.height(), &window);
    field->setGeometry(200, 100, 180, 40);
    DateTimeWidget early(size.width(), size.height());
    CalendarWidget *reference = early.calendar();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!field->findChild<CalendarWidget *>());

    // Installed after both fields exist, so the calendar built later has to take the language from
    // the retranslate step.
    ShortWeekdays language;
    const QList<QDate> records{QDate(2024, 1, 9), QDate(2024, 1, 23), QDate(2024, 2, 3)};
    for (DateTimeWidget *f : {field, &early}) {
        f->setDate(QDate(2024, 1, 16));
        f->clearDateList();
        f->setDateList(records);
        f->retranslate();
        // Closing must not build the calendar either; the check below proves it.
        f->closeCalendarWidget(); // nothing open: nothing to close
    }
    QVERIFY(!field->findChild<CalendarWidget *>());

    auto *text = field->findChild<QLabel *>(QStringLiteral("TLabel_DateTimeWidget_Date"));
    QVERIFY(text);
    PointerPath::run(text, PointerPath::line(text->rect().center(), QPoint()),
                     PointerPath::Input(input));
    CalendarWidget *c = field->findChild<CalendarWidget *>();
    QVERIFY(c);
    QCOMPARE(field->calendar(), c);
    QVERIFY(c->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(c));
    QCOMPARE(c->size(), reference->size());
    QCOMPARE(c->pos(), field->mapToGlobal(QPoint(-17, field->height() - 10)));
    QCOMPARE(c->title(), QStringLiteral("2024-1"));
    QCOMPARE(weekRow(c).first(), QStringLiteral("SU"));
    QCOMPARE(weekRow(c), weekRow(reference));
    // January 2024 starts on Monday, so the 1st is cell 1 and the 9th cell 9.
    QCOMPARE(c->cell(dayCell(*c, 9))->type(), int(DayLabel::RecordDay));
    QCOMPARE(c->cell(dayCell(*c, 10))->type(), int(DayLabel::Weekday));
    QCOMPARE(c->markedCell(), c->cell(dayCell(*c, 16)));

    early.showCalendarWidget();
    QVERIFY(QTest::qWaitForWindowExposed(reference));
    QCOMPARE(c->grab().toImage(), reference->grab().toImage());
    early.closeCalendarWidget();

    // The built calendar is the field's from now on: a pick closes it and reaches the field.
    QSignalSpy changed(field, &DateTimeWidget::dateChanged);
    press(c->cell(dayCell(*c, 23)));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(field->date(), QDate(2024, 1, 23));
    QVERIFY(!c->isVisible());
}

// The image names carry the profile number, so each profile's run keeps its own files; the
// calendar's width is raised to at least 500, as in the narrow case above.
void TstCalendarWidget::screenshot()
{
    const int profile = CommHander::getInstance()->m_screenType;
    const QSize size = calendarSize();
    DateTimeWidget field(size.width(), size.height());
    field.setStyleSheet(QStringLiteral(
        "QWidget{background-color:white;} QLabel{background-color:white;color:black;}"));
    field.resize(220, 60);
    field.setDateList({QDate(2024, 2, 3), QDate(2024, 2, 14), QDate(2024, 2, 15),
                       QDate(2024, 2, 20), QDate(2024, 2, 29)});
    field.show();
    QVERIFY(QTest::qWaitForWindowExposed(&field));
    field.setDate(QDate(2024, 2, 14));
    field.showCalendarWidget();
    CalendarWidget *c = field.calendar();
    QVERIFY(QTest::qWaitForWindowExposed(c));
    QCOMPARE(c->size(), QSize(qMax(size.width(), 500), size.height()));
    QVERIFY(ProfileRunner::saveScreenshot(
        c->grab().toImage(), QStringLiteral("records-calendar-profile%1.png").arg(profile)));
    QVERIFY(ProfileRunner::saveScreenshot(
        field.grab().toImage(), QStringLiteral("records-datefield-profile%1.png").arg(profile)));
}

// Runs only the screenshot test in a child process under profile 1; the child's log is shown when
// it fails.
void TstCalendarWidget::otherProfile()
{
    if (ProfileRunner::profile() == 1)
        QSKIP("this process runs profile 1 already");
    QString log;
    const int rc = ProfileRunner::runChild(1, {QStringLiteral("screenshot")}, &log);
    QVERIFY2(rc == 0, qPrintable(log));
}

QTEST_MAIN(TstCalendarWidget)
#include "tst_calendarwidget.moc"
