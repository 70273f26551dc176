#ifndef RECORDDAYS_H
#define RECORDDAYS_H

#include "sys/RecordEvent.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QTime>

// What the record workers make of the rows of the record database: the days of a date list
// and the time segments of a day's recordings. Fields are read bounded by their widths.
class RecordDays
{
public:
    // The valid "yyyy-MM-dd" dates of the rows' date field, in the rows' order; others are
    // left out.
    static QList<QDate> datesOf(const QList<RECORD_EVENT> &rows);
    // One (start, end) per row: the start from the row's recorded hour, minute and second
    // (invalid when out of range), the end the start plus the duration, held at 23:59:59 for
    // a recording that runs past midnight (its day shows it up to the day's end).
    static QList<QPair<QTime, QTime>> segmentsOf(const QList<RECORD_EVENT> &rows);
};

#endif // RECORDDAYS_H
