#include "settings/DateSetBox.h"

#include "comm/RollingWidget.h"

namespace {
enum { YearColumn, MonthColumn, DayColumn };
}

DateSetBox::DateSetBox(const QDateTime &dateTime, QWidget *owner)
    : DrumSetBox(columns(dateTime), true, owner)
{
    // A start date outside the year range shows the nearest year; its month may be shorter
    // there (29 February 2272 becomes 2270, no leap year), so the day drum is fitted at once.
    maxDayChange();
    connect(drums().at(YearColumn), &RollingWidget::currentValueChange, this, &DateSetBox::maxDayChange);
    connect(drums().at(MonthColumn), &RollingWidget::currentValueChange, this, &DateSetBox::maxDayChange);
}

QList<DrumSetBox::Column> DateSetBox::columns(const QDateTime &dateTime)
{
    const QDate d = dateTime.date();
    return {{tr("Year"), kMinYear, kMaxYear, d.year()},
            {tr("month"), 1, 12, d.month()},
            {tr("day"), 1, getMaxDay(d.year(), d.month()), d.day()}};
}

int DateSetBox::getMaxDay(int year, int month)
{
    switch (month) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12:
        return 31;
    case 2: {
        const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
        return leap ? 29 : 28;
    }
    default:
        return 30;
    }
}

void DateSetBox::maxDayChange()
{
    RollingWidget *day = drums().at(DayColumn);
    const int days = getMaxDay(drumValue(YearColumn), drumValue(MonthColumn));
    if (days < day->currentValue())
        day->setCurrentValue(days);
    day->setRange(1, days);
    day->update();
}

QDate DateSetBox::getDate() const
{
    return QDate(drumValue(YearColumn), drumValue(MonthColumn), drumValue(DayColumn));
}
