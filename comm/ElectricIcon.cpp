/*
 * Shows a battery level as a progress bar drawn by a style sheet, with a charging sweep driven by
 * a 200 ms timer whose activity is the charging state. Every value change, from setElectric or
 * from a tick, reaches valueChangedEvent, which restyles only when the value crosses the 10
 * percent threshold.
 */
#include "comm/ElectricIcon.h"

#include <QTimer>

ElectricIcon::ElectricIcon(QWidget *parent)
    : QProgressBar(parent)
{
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("ElectricIconTmr"));
    m_timer->setInterval(200);
    setRange(0, 100);
    setValue(100);
    setFormat(QStringLiteral("%p"));
    connect(this, &QProgressBar::valueChanged, this, &ElectricIcon::valueChangedEvent);
    connect(m_timer, &QTimer::timeout, this, &ElectricIcon::timeoutEvent);
}

bool ElectricIcon::isCharging() const
{
    return m_timer->isActive();
}

void ElectricIcon::setBarSize(int size)
{
    m_barSize = size;
    updateStyle();
}

void ElectricIcon::updateStyle()
{
    const QString border = m_low ? m_lowColor : m_normalColor;
    const QString chunk = m_low ? m_lowColor : m_emptyColor;
    // With bar size 12 this gives a 12-pixel font and minimum height, a 2-pixel border, radius 5
    // and width 36; the final arg fills both %5 and %6.
    const QString bar =
        QStringLiteral("QProgressBar{font: %1px; color: %5; border: %2px solid; border-color: %6; "
                       "min-height: %1px; border-radius: %3px; text-align:center; width: %4px;}")
            .arg(m_barSize)
            .arg(2)
            .arg(5)
            .arg(3 * m_barSize)
            .arg(m_normalColor, border);
    const QString chunkRule =
        QStringLiteral("QProgressBar:chunk{background-color: %3; min-height: %1px; border-radius: %2px; }")
            .arg(m_barSize)
            .arg(5)
            .arg(chunk);
    setStyleSheet(bar + chunkRule);
}

void ElectricIcon::startCharging()
{
    m_timer->start();
}

void ElectricIcon::setElectric(int percent)
{
    m_timer->stop();
    setValue(percent);
}

void ElectricIcon::timeoutEvent()
{
    // Wraps 100 to 0, so during the sweep the values 0 to 10 also turn the bar red.
    setValue(value() < 100 ? value() + 1 : 0);
}

void ElectricIcon::valueChangedEvent(int value)
{
    const bool low = value <= 10;
    if (low == m_low)
        return;
    m_low = low;
    updateStyle();
}
