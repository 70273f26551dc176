/*
 * Gregorian leap-year, month-length and weekday rules in plain integer arithmetic, with
 * weekdayOfFirst built on the other two.
 */
#include "devices/CalendarMath.h"

bool CalendarMath::isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int CalendarMath::daysInMonth(int year, int month)
{
    switch (month) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12:
        return 31;
    case 2:
        return isLeapYear(year) ? 29 : 28;
    default:
        return 30;
    }
}

int CalendarMath::daysBeforeMonth(int year, int month)
{
    // Cumulative days of a common year; the leap day is added for March onwards.
    static const int kBefore[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    if (month < 1 || month > 12)
        return 0;
    return kBefore[month - 1] + (month > 2 && isLeapYear(year) ? 1 : 0);
}

int CalendarMath::weekdayOfFirst(int year, int month)
{
    // 1 January of year y falls on (y + leap days before it) mod 7, counted from Sunday.
    const int y = year - 1;
    // For 2024: y = 2023, 2024 + 505 - 20 + 5 = 2514, and 2514 mod 7 = 1, a Monday; March then
    // adds 60 days, giving 61 mod 7 = 5, a Friday.
    const int januaryFirst = (year + y / 4 - y / 100 + y / 400) % 7;
    return (januaryFirst + daysBeforeMonth(year, month)) % 7;
}
