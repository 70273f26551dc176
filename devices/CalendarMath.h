#ifndef CALENDARMATH_H
#define CALENDARMATH_H

// The Gregorian arithmetic the month calendar lays its grid out with: plain integer rules, no
// time zone and no locale, so that the grid of a month is the same on every device.
class CalendarMath
{
public:
    // Divisible by 4 and not by 100, or divisible by 400.
    static bool isLeapYear(int year);
    // 28 or 29 for February, 30 for April, June, September and November, 31 otherwise; a
    // month outside 1 to 12 counts 30.
    static int daysInMonth(int year, int month);
    // Days of the year before the 1st of the month (January 0, March 59 or 60, ...).
    static int daysBeforeMonth(int year, int month);
    // Weekday of the 1st of the month, 0 = Sunday ... 6 = Saturday.
    static int weekdayOfFirst(int year, int month);
};

#endif // CALENDARMATH_H
