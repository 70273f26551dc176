#ifndef DATESETBOX_H
#define DATESETBOX_H

#include "settings/DrumSetBox.h"

#include <QDate>
#include <QDateTime>

// The box in which the user picks a date on three drums: year (1970 to 2270), month and day,
// starting at the date of the given date-time. The day drum follows the chosen year and month:
// it never offers a day the month lacks, and a day beyond the month's end moves to its last day.
class DateSetBox : public DrumSetBox
{
    Q_OBJECT
public:
    static constexpr int kMinYear = 1970;
    static constexpr int kMaxYear = 2270;

    DateSetBox(const QDateTime &dateTime, QWidget *owner);

    // The date the three drums show.
    QDate getDate() const;

    // Days in the month of the year (Gregorian leap years); 30 for any month number other
    // than the 31-day months and February.
    static int getMaxDay(int year, int month);

public slots:
    // Fits the day drum to the year and month drums.
    void maxDayChange();

private:
    static QList<Column> columns(const QDateTime &dateTime);
};

#endif // DATESETBOX_H
