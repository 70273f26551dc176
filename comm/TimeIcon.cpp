/*
 * A centred white label that shows a given time as hours and minutes.
 */
#include "comm/TimeIcon.h"

TimeIcon::TimeIcon(QWidget *parent)
    : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
    setStyleSheet(QStringLiteral("QLabel{color:white;}"));
}

void TimeIcon::setFontSize(int size)
{
    // Repeats the white colour because this replaces the whole style sheet; size 20 gives an
    // 18-pixel font.
    setStyleSheet(QStringLiteral("QLabel{font:%1px;color:white;min-height:%2px;}")
                      .arg(size - 2)
                      .arg(size));
}

void TimeIcon::setDateTime(const QDateTime &dateTime)
{
    setText(dateTime.toString(QStringLiteral("HH:mm")));
}
