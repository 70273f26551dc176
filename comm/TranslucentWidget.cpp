/*
 * Darkens the full-screen window with a translucent black fill, sized once at construction to the
 * screen size that CommHander holds.
 */
#include "comm/TranslucentWidget.h"

#include "sys/CommHander.h"
#include "sys/FullScreenWidget.h"

#include <QPainter>

TranslucentWidget::TranslucentWidget()
    : QWidget(FullScreenWidget::getInstance())
{
    const CommHander *hander = CommHander::getInstance();
    setGeometry(0, 0, hander->m_screenWidth, hander->m_screenHeight);
}

void TranslucentWidget::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0, 0, 0, 150));
}
