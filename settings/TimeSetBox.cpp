/*
 * Builds a three-drum time picker that starts at the given date-time's hour, minute and second,
 * and reads the picked time back from drums 0, 1 and 2.
 */
#include "settings/TimeSetBox.h"

TimeSetBox::TimeSetBox(const QDateTime &dateTime, QWidget *owner)
    : DrumSetBox(columns(dateTime), false, owner)
{
}

QList<DrumSetBox::Column> TimeSetBox::columns(const QDateTime &dateTime)
{
    const QTime t = dateTime.time();
    return {{tr("Hour"), 0, 23, t.hour()},
            {tr("Minute"), 0, 59, t.minute()},
            {tr("Second"), 0, 59, t.second()}};
}

QTime TimeSetBox::getTime() const
{
    return QTime(drumValue(0), drumValue(1), drumValue(2));
}
