/*
 * Paints a blue-grey to brown diagonal gradient crossed by translucent white 6-pixel stripes.
 */
#include "support/FakeVideo.h"

#include <QLinearGradient>
#include <QPainter>

FakeVideo::FakeVideo(QWidget *parent)
    : QWidget(parent)
{
}

void FakeVideo::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QLinearGradient g(0, 0, width(), height());
    g.setColorAt(0, QColor(70, 110, 150));
    g.setColorAt(1, QColor(150, 120, 80));
    p.fillRect(rect(), g);
    p.setPen(QPen(QColor(255, 255, 255, 60), 6));
    // Starting at -height() lets the 45-degree stripes, 90 pixels apart, reach the left corner.
    for (int x = -height(); x < width(); x += 90)
        p.drawLine(x, height(), x + height(), 0);
}
