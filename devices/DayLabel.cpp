/*
 * Draws one calendar day cell and reports taps on it. The day number and the selection flag are
 * plain members, while the cell type lives in a dynamic property. paintEvent reads all three to
 * choose between the type's text colour and the filled hover or selection mark. Every press or
 * double click emits signalClicked with the type and the day, leaving the calendar to decide
 * whether the cell can be picked.
 */
#include "devices/DayLabel.h"

#include <QPainter>
#include <QStyleOption>
#include <QVariant>

namespace {
const QColor kDayMarkColour(0x7A, 0x83, 0xF1);
const char kTypeProperty[] = "type";
} // namespace

DayLabel::DayLabel(QWidget *parent)
    : QLabel(parent)
{
}

void DayLabel::setDay(int day)
{
    m_day = day;
    // The text is cached here so painting does not format the number each time.
    m_dayText = QString::number(day);
}

void DayLabel::setType(int type)
{
    setProperty(kTypeProperty, type);
    update();
}

int DayLabel::type() const
{
    // An unset property reads as 0, which textColor treats as a type that draws no text.
    return property(kTypeProperty).toInt();
}

void DayLabel::setSelected(bool selected)
{
    m_selected = selected;
    update();
}

QColor DayLabel::textColor(int type)
{
    switch (type) {
    case Today:
    case Weekday:
    case Weekend:
        return QColor(0xB0, 0xB0, 0xB0);
    case PrevMonth:
    case NextMonth:
        return QColor(0xF7, 0xF7, 0xF7);
    case RecordDay:
        return QColor(Qt::black);
    default:
        return QColor();
    }
}

bool DayLabel::isNeighbourDay() const
{
    const int t = type();
    return t == PrevMonth || t == NextMonth;
}

void DayLabel::mousePressEvent(QMouseEvent *event)
{
    // This is emitted for every type, neighbouring-month cells included.
    emit signalClicked(type(), m_day);
    QLabel::mousePressEvent(event);
}

void DayLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    // A quick second tap picks like the first one.
    mousePressEvent(event);
}

void DayLabel::enterEvent(QEvent *event)
{
    if (isNeighbourDay())
        return;
    m_hovered = true;
    update();
    QLabel::enterEvent(event);
}

void DayLabel::leaveEvent(QEvent *event)
{
    if (isNeighbourDay())
        return;
    m_hovered = false;
    update();
    QLabel::leaveEvent(event);
}

void DayLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The cell background comes from the calendar's style sheet.
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font());
    QColor text = textColor(type());
    if (m_hovered || m_selected) {
        painter.setPen(QPen(kDayMarkColour, 1));
        painter.setBrush(kDayMarkColour);
        // The rectangle is shrunk by one pixel so the 1-pixel outline stays inside the cell.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        text = QColor(QStringLiteral("#ffffff"));
    }
    // An unknown type still shows the mark but draws no number.
    if (!textColor(type()).isValid())
        return;
    painter.setPen(text);
    painter.drawText(rect(), Qt::AlignCenter, m_dayText);
}
