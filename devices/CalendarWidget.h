#ifndef CALENDARWIDGET_H
#define CALENDARWIDGET_H

#include <QDate>
#include <QList>
#include <QWidget>

class DayLabel;
class QLabel;
class QPushButton;

// The pop-up month calendar of the date field: buttons for the previous and next year and
// month (held within January 1970 and December 2037), the month as "year-month", the week row
// starting on Sunday and 6 x 7 day cells. Days the owner reported records for are drawn black,
// the other days of the month grey; the neighbouring months' days fill the grid and cannot be
// picked. Picking a day emits dateChange(date, true).
//
// It keeps two dates apart: the selected day (a day of the month, kept while navigating) and
// the clicked date (the date last shown or picked), whose cell carries the selection mark
// whenever its month is on screen.
class CalendarWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kFirstYear = 1970;
    static constexpr int kLastYear = 2037;
    static constexpr int kCells = 42;

    CalendarWidget(int width, int height, QWidget *parent, Qt::WindowFlags flags);

    void showForDate(const QDate &date);
    void setDateList(const QList<QDate> &days);
    void clearDateList();
    void retranslate();

    int year() const { return m_year; }
    int month() const { return m_month; }
    int selectedDay() const { return m_selectedDay; }
    QString title() const;
    DayLabel *cell(int index) const { return m_cells.value(index); }
    // The cell carrying the selection mark, or null.
    DayLabel *markedCell() const;

signals:
    void dateChange(const QDate &date, bool is_close = false);

public slots:
    void sltDayClicked(int type, int day);
    void sltShowPrevMonth();
    void sltShowNextMonth();
    void sltShowPrevYear();
    void sltShowNextYear();
    void slotCloseWidget();
    void onbtnClicked();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *buildTopBar(int width, int height);
    QWidget *buildWeekRow(int height);
    QWidget *buildGrid();
    void fillMonth(bool keepClicked);
    // Index of the cell showing day `day` of the shown month.
    int cellOfDay(int day) const;
    void moveMark(DayLabel *to);
    void showNavigated();

    int m_year = 0;
    int m_month = 0;
    int m_selectedDay = 0;
    int m_clickedYear = 0;
    int m_clickedMonth = 0;
    int m_clickedDay = 0;
    DayLabel *m_selectedCell = nullptr;
    QList<QDate> m_recordDays;

    QPushButton *m_prevYearBtn = nullptr;
    QPushButton *m_prevMonthBtn = nullptr;
    QPushButton *m_nextMonthBtn = nullptr;
    QPushButton *m_nextYearBtn = nullptr;
    QLabel *m_title = nullptr;
    QList<QLabel *> m_weekLabels;
    QList<DayLabel *> m_cells;
};

#endif // CALENDARWIDGET_H
