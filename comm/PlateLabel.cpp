/*
 * Paints the plate first and the label's own text over it; an empty plate leaves only the text.
 */
#include "comm/PlateLabel.h"

#include "comm/SharedPictures.h"

#include <QPainter>

PlateLabel::PlateLabel(QWidget *parent)
    : QLabel(parent)
{
}

void PlateLabel::setPlate(const QString &file)
{
    m_plate = file;
    update();
}

void PlateLabel::paintEvent(QPaintEvent *event)
{
    if (!m_plate.isEmpty()) {
        QPainter p(this);
        SharedPictures::drawStretched(p, rect(), m_plate);
    }
    QLabel::paintEvent(event);
}
