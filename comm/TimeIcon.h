#ifndef TIMEICON_H
#define TIMEICON_H

#include <QDateTime>
#include <QLabel>

// The status bar's clock: the local time as "HH:mm" in white.
class TimeIcon : public QLabel
{
public:
    explicit TimeIcon(QWidget *parent = nullptr);

    // Minimum height of `size` pixels with a font two pixels smaller.
    void setFontSize(int size);
    void setDateTime(const QDateTime &dateTime);
};

#endif // TIMEICON_H
