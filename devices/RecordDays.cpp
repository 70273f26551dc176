#include "devices/RecordDays.h"

#include "sys/FieldText.h"

namespace {
const QTime kLastSecond(23, 59, 59);
} // namespace

QList<QDate> RecordDays::datesOf(const QList<RECORD_EVENT> &rows)
{
    QList<QDate> days;
    for (const RECORD_EVENT &row : rows) {
        const QDate day = QDate::fromString(fieldText(row.date_str, int(sizeof(row.date_str))),
                                            QStringLiteral("yyyy-MM-dd"));
        if (day.isValid())
            days.append(day);
    }
    return days;
}

QList<QPair<QTime, QTime>> RecordDays::segmentsOf(const QList<RECORD_EVENT> &rows)
{
    QList<QPair<QTime, QTime>> segments;
    for (const RECORD_EVENT &row : rows) {
        const QTime start(row.recTime.tm_hour, row.recTime.tm_min, row.recTime.tm_sec);
        // A recording that runs past midnight ends, on its day's line, at the day's end: its
        // end on the next day would come before its start and the line would drop it.
        const quint64 endOfDay = quint64(start.secsTo(kLastSecond));
        const QTime end = !start.isValid() ? QTime()
                          : quint64(row.recDuration) > endOfDay ? kLastSecond
                                                                : start.addSecs(int(row.recDuration));
        segments.append(qMakePair(start, end));
    }
    return segments;
}
