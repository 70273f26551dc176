/*
 * Implements the drum picker as a self-painted widget. Pointer moves become an offset that drags
 * the column, release and wheel events snap that offset, and the next paint turns a full item of
 * offset into one step of the value. Stored values may lie outside the range because bounds()
 * clamps them wherever they are read, and the change signal waits in m_changePending until that
 * paint.
 */
#include "comm/RollingWidget.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cmath>
#include <cstdlib>

RollingWidget::RollingWidget(Qt::Orientation orientation, QWidget *parent)
    : QWidget(parent)
    , m_orientation(orientation)
    , m_font(QApplication::font())
{
}

void RollingWidget::setCurrentValue(int value)
{
    m_currentValue = value;
}

void RollingWidget::setRange(int min, int max)
{
    m_min = min;
    m_max = max;
    m_currentValue = qMax(m_min, qMin(m_max, m_currentValue));
}

void RollingWidget::setTextList(const QStringList &texts)
{
    if (texts.isEmpty())
        return;
    m_textMode = true;
    m_texts = texts;
    m_fonts = QVector<QFont>(texts.size(), m_font);
    m_min = 0;
    m_max = texts.size() - 1;
    m_currentValue = qMax(m_min, qMin(m_max, m_currentValue));
}

RollingWidget::Bounds RollingWidget::bounds() const
{
    // setRange still writes m_min and m_max after a text list is set, so the list caps them: a
    // range of -3..9 over four texts gives 0..3.
    if (m_textMode)
        return {qMax(m_min, 0), qMin(m_max, int(m_texts.size()) - 1)};
    return {m_min, m_max};
}

int RollingWidget::currentValue() const
{
    const Bounds b = bounds();
    return qMax(b.low, qMin(b.high, m_currentValue));
}

int RollingWidget::itemLength() const
{
    // Each shown row gets an equal share of the height, so 200 pixels over 5 rows gives 40; a
    // count of zero or less uses the whole height.
    return m_showCount > 0 ? height() / m_showCount : height();
}

bool RollingWidget::event(QEvent *e)
{
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        // Presses and moves share one path: the first event after a release records the start, and
        // later ones drag; only the vertical position is read.
        pointerMoved(int(std::lround(static_cast<QMouseEvent *>(e)->localPos().y())));
        break;
    case QEvent::MouseButtonRelease:
    case QEvent::Leave:
        pointerReleased();
        break;
    default:
        break;
    }
    return QWidget::event(e);
}

void RollingWidget::pointerMoved(int y)
{
    if (!m_pressed) {
        m_pressed = true;
        m_pressPos = y;
    } else {
        m_offset = y - m_pressPos;
    }
    update();
}

void RollingWidget::pointerReleased()
{
    if (!m_pressed)
        return;
    m_pressed = false;

    const int length = itemLength();
    const int value = currentValue();
    const Bounds b = bounds();
    // With 40-pixel items, a drag of -25 is past half and snaps to -40, the next value, unless
    // already at the top; a drag of 15 falls back to 0.
    if (std::abs(m_offset) < length / 2)
        m_offset = 0;
    else if (m_offset < 0)
        m_offset = value < b.high ? -length : 0;
    else
        m_offset = value > b.low ? length : 0;

    // Set even when the offset fell back to 0, so the signal can repeat an unchanged value.
    m_changePending = true;
    update();
}

void RollingWidget::wheelEvent(QWheelEvent *e)
{
    // Steps counts wheel notches of 120 units, so a delta under one notch gives 0 and no move;
    // turning away from the user lowers the value.
    const int steps = e->angleDelta().y() / 120;
    const int candidate = steps * itemLength();
    const int value = currentValue();
    const Bounds b = bounds();
    if (candidate < 0 && value < b.high)
        m_offset = candidate;
    else if (candidate > 0 && value > b.low)
        m_offset = candidate;
    else
        m_offset = 0;
    m_changePending = true;
    update();
}

void RollingWidget::paintEvent(QPaintEvent *)
{
    const Bounds b = bounds();
    // A range of one value or none paints nothing, not even the background, and emits nothing.
    if (b.low >= b.high)
        return;

    m_currentValue = currentValue();
    const int length = itemLength();
    // One item of drag steps the value once per paint, and the press position and offset shift by
    // that item so a continuing drag goes on from the new value.
    if (m_offset >= length && m_currentValue > b.low) {
        m_currentValue -= m_step;
        m_pressPos += length;
        m_offset -= length;
    } else if (m_offset <= -length && m_currentValue < b.high) {
        m_currentValue += m_step;
        m_pressPos -= length;
        m_offset += length;
    }

    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);

    painter.setPen(Qt::NoPen);
    painter.setBrush(m_backgroundColor);
    painter.drawRect(rect());

    QPen linePen(m_lineColor, 1);
    linePen.setCapStyle(Qt::RoundCap);
    painter.setPen(linePen);
    painter.setBrush(Qt::NoBrush);
    const int fifth = height() / 5;
    painter.drawLine(0, 2 * fifth, width(), 2 * fifth);
    painter.drawLine(0, 3 * fifth, width(), 3 * fifth);

    paintValue(painter, m_currentValue, m_offset);
    // Smaller values are drawn above the middle and larger ones below, m_showCount/2 on each side;
    // rows past the bounds stay empty.
    for (int i = 1; i <= m_showCount / 2; ++i) {
        const int below = m_currentValue - i * m_step;
        if (below >= b.low)
            paintValue(painter, below, m_offset - i * length);
        const int above = m_currentValue + i * m_step;
        if (above <= b.high)
            paintValue(painter, above, m_offset + i * length);
    }

    if (m_changePending) {
        m_changePending = false;
        emit currentValueChange(m_currentValue);
    }
}

void RollingWidget::paintValue(QPainter &painter, int value, int displacement)
{
    QFont font = m_font;
    QString text;
    if (m_textMode) {
        if (value < 0 || value >= m_texts.size())
            return;
        text = m_texts.at(value);
        if (value < m_fonts.size())
            font = m_fonts.at(value);
    } else {
        text = QString::number(value);
    }

    const int count = m_showCount > 0 ? m_showCount : 1;
    // Three quarters of the value's share of the height: with six values shown, the middle one
    // and its neighbours keep clear of the selection lines at two and three fifths.
    font.setPixelSize(qMax(1, (height() - std::abs(displacement)) / count * 3 / 4));
    // With 200 pixels and five rows, the middle value gets 200/5*3/4 = 30 pixels and a neighbour
    // 40 pixels off gets 24.
    painter.setFont(font);
    // Only a value exactly on the middle row is highlighted, so during a drag every value is
    // dimmed.
    painter.setPen(displacement == 0 ? m_middleColor : m_dimColor);
    painter.setBrush(Qt::NoBrush);

    // The ink of digits and capitals (the cap height above the baseline) is centred on the
    // value's place; centring the whole line box would put it low, as fonts reach higher above
    // the baseline than below it.
    const QFontMetrics metrics = painter.fontMetrics();
    const int baseline = displacement + height() / 2 + metrics.capHeight() / 2;
    const QRect box(0, baseline - metrics.ascent(), width(), metrics.height());
    painter.drawText(box, Qt::AlignHCenter | Qt::AlignTop, text);
}
