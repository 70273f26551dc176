#include "devices/RecordDays.h"

#include "sys/FieldText.h"

namespace {
constexpr uint kSecsPerDay = 86400;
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
        const QTime end = start.addSecs(int(row.recDuration % kSecsPerDay));
        segments.append(qMakePair(start, end));
    }
    return segments;
}
