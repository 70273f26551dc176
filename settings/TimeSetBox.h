#ifndef TIMESETBOX_H
#define TIMESETBOX_H

#include "settings/DrumSetBox.h"

#include <QDateTime>
#include <QTime>

// The box in which the user picks a time of day on three drums: hour, minute and second,
// starting at the time of the given date-time.
class TimeSetBox : public DrumSetBox
{
    Q_OBJECT
public:
    TimeSetBox(const QDateTime &dateTime, QWidget *owner);

    // The time the three drums show.
    QTime getTime() const;

private:
    static QList<Column> columns(const QDateTime &dateTime);
};

#endif // TIMESETBOX_H
