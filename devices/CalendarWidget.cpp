/*
 * Shows one month as a fixed grid of DayLabel cells under a bar of year and month buttons and a
 * row of weekday names. m_year and m_month pick the month; fillMonth() gives every cell a day
 * number and a type (previous month, weekday, weekend, record day, today, next month), and
 * moveMark() keeps at most one cell marked, remembered in m_selectedCell. A click on a day of the
 * shown month stores it as the clicked date and emits dateChange; navigation refills the grid and
 * brings the mark back only when the month of the last click is shown again. The record days are
 * drawn at the next fill, not when they are set.
 */
#include "devices/CalendarWidget.h"

#include "devices/CalendarMath.h"
#include "devices/DayLabel.h"
#include "sys/CommHander.h"
#include "sys/GlobalClock.h"
#include "sys/GlobalStackedWidget.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVariant>

namespace {
constexpr int kMinWidth = 500;
constexpr int kMinHeight = 300;
constexpr int kColumns = 7;
constexpr int kNavigationIdleMs = 30000;

const char kButtonStyle[] = "background-color:white;color:black;border:0px;";
const char kTitleStyle[] = "background-color:white;color:black";
const char kCalendarStyle[] =
    "QLabel#labelDay{background-color:#F7F7F7;color:#B0B0B0;}"
    "                          QWidget#CalendarTopWidget{background-color:white;}"
    "                          QLabel#labelWeek,QLabel#labelWeekend{background-color:#F7F7F7;"
    "color:#B0B0B0;}";

bool isWeekendColumn(int column)
{
    return column == 0 || column == kColumns - 1;
}
} // namespace

CalendarWidget::CalendarWidget(int width, int height, QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    // The width never drops below 500 while the height is taken as given.
    setFixedSize(qMax(width, kMinWidth), height);
    setMinimumSize(kMinWidth, kMinHeight);
    setObjectName(QStringLiteral("widgetCalendar"));

    const QDate today = GlobalClock::getInstance()->getLocalDateTime().date();
    m_year = today.year();
    m_month = today.month();
    m_selectedDay = today.day();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildTopBar(width, height));
    layout->addWidget(buildWeekRow(height));
    layout->addWidget(buildGrid(), 1);
    // Runs after buildWeekRow, since it writes into the labels that row created.
    retranslate();

    // Passing false marks today's cell, the selected day being today at this point.
    fillMonth(false);
    m_title->setText(title());
    setStyleSheet(QLatin1String(kCalendarStyle));
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
}

QWidget *CalendarWidget::buildTopBar(int width, int height)
{
    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("CalendarTopWidget"));
    bar->setMinimumHeight(height / 8);
    bar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(12, 0, 12, 0);
    row->setSpacing(4);

    // Every button goes to the one slot onbtnClicked, which tells them apart by sender().
    auto button = [&](const char *text, const char *name) {
        auto *b = new QPushButton(QLatin1String(text), bar);
        b->setObjectName(QLatin1String(name));
        b->setMinimumSize(width / 6, height / 8);
        b->setStyleSheet(QLatin1String(kButtonStyle));
        connect(b, &QPushButton::clicked, this, &CalendarWidget::onbtnClicked);
        return b;
    };
    m_prevYearBtn = button("<<", "CalendarLeftYearBtn");
    m_prevMonthBtn = button("<", "CalendarLeftMonthBtn");
    m_nextMonthBtn = button(">", "CalendarRightMonthBtn");
    m_nextYearBtn = button(">>", "CalendarRightYearBtn");
    m_title = new QLabel(bar);
    m_title->setStyleSheet(QLatin1String(kTitleStyle));

    row->addWidget(m_prevYearBtn);
    row->addWidget(m_prevMonthBtn);
    row->addStretch();
    row->addWidget(m_title);
    row->addStretch();
    row->addWidget(m_nextMonthBtn);
    row->addWidget(m_nextYearBtn);
    return bar;
}

QWidget *CalendarWidget::buildWeekRow(int height)
{
    auto *week = new QWidget(this);
    week->setObjectName(QStringLiteral("widgetWeek"));
    week->setMinimumHeight(height / 8);
    auto *row = new QHBoxLayout(week);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (int column = 0; column < kColumns; ++column) {
        auto *label = new QLabel(week);
        label->setAlignment(Qt::AlignCenter);
        label->setMinimumHeight(30);
        const bool weekend = isWeekendColumn(column);
        label->setObjectName(weekend ? QStringLiteral("labelWeekend")
                                     : QStringLiteral("labelWeek"));
        // Columns 0 and 6 (Sunday and Saturday) carry a weekend property besides their own object
        // name.
        if (weekend)
            label->setProperty("weekend", true);
        row->addWidget(label);
        m_weekLabels.append(label);
    }
    return week;
}

QWidget *CalendarWidget::buildGrid()
{
    auto *grid = new QWidget(this);
    auto *layout = new QGridLayout(grid);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (int i = 0; i < kCells; ++i) {
        auto *cell = new DayLabel(grid);
        cell->setObjectName(QStringLiteral("labelDay"));
        cell->setAlignment(Qt::AlignCenter);
        if (isWeekendColumn(i % kColumns))
            cell->setProperty("weekend", true);
        connect(cell, &DayLabel::signalClicked, this, &CalendarWidget::sltDayClicked);
        layout->addWidget(cell, i / kColumns, i % kColumns);
        m_cells.append(cell);
    }
    return grid;
}

void CalendarWidget::retranslate()
{
    // Seven names in column order from Sunday, matching weekdayOfFirst's 0 = Sunday.
    const QStringList names = {tr("Sun."), tr("Mon."), tr("Tue."), tr("Wed."),
                               tr("Thur."), tr("Fri."), tr("Sat.")};
    for (int i = 0; i < m_weekLabels.size(); ++i)
        m_weekLabels.at(i)->setText(names.at(i));
}

QString CalendarWidget::title() const
{
    return QStringLiteral("%1-%2").arg(m_year).arg(m_month);
}

DayLabel *CalendarWidget::markedCell() const
{
    for (DayLabel *cell : m_cells) {
        if (cell->isSelected())
            return cell;
    }
    return nullptr;
}

int CalendarWidget::cellOfDay(int day) const
{
    const int w = CalendarMath::weekdayOfFirst(m_year, m_month);
    // The offset is the number of leading cells from the previous month; e.g. March 2024 starts on
    // a Friday (5), so day 1 is cell 5, and a month starting on Sunday puts day 1 in cell 7.
    return day - 1 + (w > 0 ? w : kColumns);
}

void CalendarWidget::moveMark(DayLabel *to)
{
    // The old cell is unmarked only when it differs, so marking the same cell twice keeps it
    // marked.
    if (m_selectedCell && m_selectedCell != to)
        m_selectedCell->setSelected(false);
    m_selectedCell = to;
    if (to)
        to->setSelected(true);
}

void CalendarWidget::fillMonth(bool keepClicked)
{
    const int w = CalendarMath::weekdayOfFirst(m_year, m_month);
    const int n = CalendarMath::daysInMonth(m_year, m_month);
    const int pn = m_month == 1 ? CalendarMath::daysInMonth(m_year - 1, 12)
                                : CalendarMath::daysInMonth(m_year, m_month - 1);
    // A month that begins on Sunday still shows a whole week of the previous month.
    const int lead = w > 0 ? w : kColumns;
    for (int i = 0; i < kCells; ++i) {
        DayLabel *cell = m_cells.at(i);
        if (i < lead) {
            // The leading cells count down to the previous month's last day; for March 2024 (lead
            // 5, February 29 days) cells 0 to 4 show 25 to 29.
            cell->setDay(pn - lead + 1 + i);
            cell->setType(DayLabel::PrevMonth);
        } else if (i < lead + n) {
            cell->setDay(i - lead + 1);
            cell->setType(isWeekendColumn(i % kColumns) ? DayLabel::Weekend : DayLabel::Weekday);
        } else {
            cell->setDay(i - lead - n + 1);
            cell->setType(DayLabel::NextMonth);
        }
    }
    // Record days are applied after the plain types, so they override weekday and weekend types in
    // the shown month.
    for (const QDate &day : qAsConst(m_recordDays)) {
        if (day.year() == m_year && day.month() == m_month)
            m_cells.at(cellOfDay(day.day()))->setType(DayLabel::RecordDay);
    }

    if (keepClicked) {
        if (m_clickedYear == m_year && m_clickedMonth == m_month) {
            moveMark(m_cells.at(cellOfDay(m_clickedDay)));
        } else {
            if (m_selectedCell)
                m_selectedCell->setSelected(false);
            // The previous mark is cleared, and m_selectedCell is pointed at the selected day's
            // cell without marking it; value() yields null for an index out of range.
            m_selectedCell = m_cells.value(cellOfDay(m_selectedDay));
        }
        return;
    }
    const QDate today = GlobalClock::getInstance()->getLocalDateTime().date();
    // Today is typed only when the selected day is today, and only on a fill that does not keep
    // the clicked mark.
    if (today.year() == m_year && today.month() == m_month && today.day() == m_selectedDay)
        m_cells.at(cellOfDay(m_selectedDay))->setType(DayLabel::Today);
}

void CalendarWidget::showForDate(const QDate &date)
{
    if (!date.isValid())
        return;
    m_year = date.year();
    m_month = date.month();
    m_selectedDay = date.day();
    // The clicked date is set too, so navigating away and back brings the mark to this date.
    m_clickedYear = m_year;
    m_clickedMonth = m_month;
    m_clickedDay = m_selectedDay;
    m_title->setText(title());
    fillMonth(false);
    moveMark(m_cells.at(cellOfDay(m_selectedDay)));
}

void CalendarWidget::setDateList(const QList<QDate> &days)
{
    m_recordDays = days;
}

void CalendarWidget::clearDateList()
{
    m_recordDays.clear();
}

void CalendarWidget::sltDayClicked(int type, int day)
{
    // Cells of the previous and next month are ignored; only days of the shown month can be
    // picked.
    if (type != DayLabel::Today && type != DayLabel::Weekday && type != DayLabel::Weekend
        && type != DayLabel::RecordDay)
        return;
    // The check guards against a day the shown month does not have, such as 31 in a 30-day month.
    const QDate date(m_year, m_month, day);
    if (!date.isValid())
        return;
    m_selectedDay = day;
    // The signal goes out before the clicked date is stored and the mark moves.
    emit dateChange(date, true);
    m_clickedYear = m_year;
    m_clickedMonth = m_month;
    m_clickedDay = day;
    moveMark(m_cells.at(cellOfDay(day)));
}

void CalendarWidget::showNavigated()
{
    fillMonth(true);
    m_title->setText(title());
    update();
}

void CalendarWidget::sltShowPrevMonth()
{
    if (m_month > 1) {
        --m_month;
    } else if (m_year > kFirstYear) {
        --m_year;
        m_month = 12;
    }
    showNavigated();
}

void CalendarWidget::sltShowNextMonth()
{
    if (m_month < 12) {
        ++m_month;
    } else if (m_year < kLastYear) {
        ++m_year;
        m_month = 1;
    }
    showNavigated();
}

void CalendarWidget::sltShowPrevYear()
{
    if (m_year > kFirstYear)
        --m_year;
    showNavigated();
}

void CalendarWidget::sltShowNextYear()
{
    if (m_year < kLastYear)
        ++m_year;
    showNavigated();
}

void CalendarWidget::slotCloseWidget()
{
    close();
}

void CalendarWidget::onbtnClicked()
{
    QObject *button = sender();
    if (button == m_prevYearBtn)
        sltShowPrevYear();
    else if (button == m_prevMonthBtn)
        sltShowPrevMonth();
    else if (button == m_nextYearBtn)
        sltShowNextYear();
    else if (button == m_nextMonthBtn)
        sltShowNextMonth();
    // Any button, even one that changed nothing at a year limit, restarts the 30-second idle
    // timer.
    GlobalStackedWidget::startIdleTimer(kNavigationIdleMs);
}

// Nothing is painted here beyond asking for the refresh; the children draw themselves.
void CalendarWidget::paintEvent(QPaintEvent *)
{
    // The pop-up is a window of its own on the framebuffer: have the display panned again.
    CommHander::getInstance()->refreshDisplay();
}
