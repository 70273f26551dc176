#ifndef DATETIMEWIDGET_H
#define DATETIMEWIDGET_H

#include <QDate>
#include <QList>
#include <QSize>
#include <QString>
#include <QWidget>

class CalendarWidget;
class QLabel;

// The date field of the record pages: the chosen day as "yyyy-MM-dd" with a down arrow. A
// release on it opens the month calendar as a pop-up below it (shifted by the owner's
// offsets); picking a day there shows it here and emits dateChanged. The owner gives the days
// that hold records, which the calendar draws in black; the field itself reads nothing.
// The calendar is built when it is first needed (most fields are never opened): until then the
// field keeps what it would have been given, the record days, and the calendar takes them, its
// size and the current language when it is built.
class DateTimeWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kDefaultOffsetX = -17;
    static constexpr int kDefaultOffsetY = -10;

    DateTimeWidget(int calendarWidth, int calendarHeight, QWidget *parent = nullptr);

    void setCalendarOffset(int x, int y);
    void closeCalendarWidget();
    void setDateList(const QList<QDate> &days);
    void clearDateList();
    void retranslate();

    // The pop-up, built on the first call.
    CalendarWidget *calendar();
    QString text() const;
    QPoint calendarOffset() const { return QPoint(m_offsetX, m_offsetY); }

public slots:
    // Stores the date and shows it; emits nothing. An invalid date is stored but the text
    // keeps showing the previous one.
    void setDate(const QDate &date);
    QDate date() const { return m_date; }
    void showCalendarWidget();
    void slotDayClicked(const QDate &dt, bool is_close);

signals:
    // Only when the user picks a day.
    void dateChanged(const QDate &date);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showDateText();

    CalendarWidget *m_calendar = nullptr;
    const QSize m_calendarSize;
    QList<QDate> m_recordDays;
    QDate m_date;
    const QString m_format;
    QLabel *m_text = nullptr;
    QLabel *m_arrow = nullptr;
    int m_offsetX = kDefaultOffsetX;
    int m_offsetY = kDefaultOffsetY;
};

#endif // DATETIMEWIDGET_H
