/*
 * Shows one date as text with an arrow, and opens a CalendarWidget pop-up below it that is built
 * on first use. The date starts as the global clock's local date. setDate and the calendar's
 * dateChange both go through showDateText, but only the calendar path emits dateChanged. Record
 * days given before the calendar exists are kept in m_recordDays and handed over in calendar().
 * After that, each update is both kept and forwarded, so the copy and the calendar stay alike.
 */
#include "devices/DateTimeWidget.h"

#include "comm/CommWidget.h"
#include "devices/CalendarWidget.h"
#include "sys/GlobalClock.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPixmap>

namespace {
constexpr int kArrowBox = 30;
constexpr int kArrowPictureHeight = 15;

// The window flags the toolkit gives a pop-up menu, so that the calendar closes like one when
// the user touches outside it.
Qt::WindowFlags popupFlags()
{
    // A throwaway menu is built only to read the flags the style gives pop-ups; adding
    // FramelessWindowHint removes the window frame.
    QMenu menu;
    return menu.windowFlags() | Qt::FramelessWindowHint;
}
} // namespace

DateTimeWidget::DateTimeWidget(int calendarWidth, int calendarHeight, QWidget *parent)
    : QWidget(parent)
    , m_calendarSize(calendarWidth, calendarHeight)
    , m_format(QStringLiteral("yyyy-MM-dd"))
{
    setMinimumSize(100, 30);
    auto *layout = new QHBoxLayout(this);
    layout->setAlignment(Qt::AlignCenter);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_text = new QLabel(this);
    m_text->setTextFormat(Qt::PlainText);
    m_text->setObjectName(QStringLiteral("TLabel_DateTimeWidget_Date"));
    m_text->setAlignment(Qt::AlignCenter);
    m_arrow = new QLabel(this);
    m_arrow->setObjectName(QStringLiteral("TLabel_DateTimeWidget_Icon"));
    m_arrow->setFixedSize(kArrowBox, kArrowBox);
    m_arrow->setAlignment(Qt::AlignCenter);
    const QPixmap arrow(QString::fromLocal8Bit(getPicPath(QStringLiteral("/device/down_arrow.png"))));
    // If the picture is missing, the arrow label stays empty; scaling within 30 x 15 keeps the
    // picture's aspect inside the 30-pixel box.
    if (!arrow.isNull())
        m_arrow->setPixmap(arrow.scaled(kArrowBox, kArrowPictureHeight, Qt::KeepAspectRatio,
                                        Qt::SmoothTransformation));
    layout->addWidget(m_text);
    layout->addSpacing(10);
    layout->addWidget(m_arrow);

    m_date = GlobalClock::getInstance()->getLocalDateTime().date();
    showDateText();
    // The field filters its own events as well as those of its two labels, so a release anywhere
    // on it opens the calendar.
    m_text->installEventFilter(this);
    m_arrow->installEventFilter(this);
    installEventFilter(this);
}

CalendarWidget *DateTimeWidget::calendar()
{
    if (!m_calendar) {
        m_calendar = new CalendarWidget(m_calendarSize.width(), m_calendarSize.height(), this,
                                        popupFlags());
        // Given after the calendar's own first fill, as to a calendar that already existed.
        m_calendar->setDateList(m_recordDays);
        connect(m_calendar, &CalendarWidget::dateChange, this, &DateTimeWidget::slotDayClicked);
    }
    return m_calendar;
}

QString DateTimeWidget::text() const
{
    return m_text->text();
}

void DateTimeWidget::showDateText()
{
    const QString text = m_date.toString(m_format);
    // Formatting and then parsing back must agree; an invalid date fails these checks, so the
    // label keeps its last valid text.
    if (!text.isEmpty() && QDate::fromString(text, m_format).isValid())
        m_text->setText(text);
}

void DateTimeWidget::setDate(const QDate &date)
{
    m_date = date;
    showDateText();
}

void DateTimeWidget::slotDayClicked(const QDate &dt, bool is_close)
{
    m_date = dt;
    showDateText();
    // This is emitted before the pop-up closes, so direct receivers see the new date while the
    // calendar is still shown.
    emit dateChanged(dt);
    if (is_close)
        closeCalendarWidget();
}

void DateTimeWidget::setCalendarOffset(int x, int y)
{
    m_offsetX = x;
    m_offsetY = y;
}

void DateTimeWidget::showCalendarWidget()
{
    // The point is taken in field coordinates below the bottom edge and mapped to the screen; with
    // the default offsets and a 30-pixel-high field it is (-17, 20).
    const QPoint at = mapToGlobal(QPoint(m_offsetX, height() + m_offsetY));
    CalendarWidget *popup = calendar();
    // The calendar is filled for the current date before it is moved and shown, so it never
    // appears with a stale month.
    popup->showForDate(m_date);
    popup->move(at);
    popup->show();
}

void DateTimeWidget::closeCalendarWidget()
{
    // This does nothing while the calendar has not been built.
    if (m_calendar)
        m_calendar->slotCloseWidget();
}

void DateTimeWidget::setDateList(const QList<QDate> &days)
{
    m_recordDays = days;
    if (m_calendar)
        m_calendar->setDateList(days);
}

void DateTimeWidget::clearDateList()
{
    m_recordDays.clear();
    if (m_calendar)
        m_calendar->clearDateList();
}

void DateTimeWidget::retranslate()
{
    // A calendar built later takes the language of that moment.
    if (m_calendar)
        m_calendar->retranslate();
}

bool DateTimeWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease
        && (watched == m_text || watched == m_arrow || watched == this))
        showCalendarWidget();
    // Returning the base result lets the release still reach the labels and the field.
    return QWidget::eventFilter(watched, event);
}
