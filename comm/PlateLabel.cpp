#include "comm/PlateLabel.h"

#include "comm/SharedPictures.h"

#include <QPainter>
#include <qdrawutil.h>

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
    const QPixmap picture = m_plate.isEmpty() ? QPixmap() : SharedPictures::pixmap(m_plate);
    if (!picture.isNull()) {
        QPainter p(this);
        // Stretched smoothly over the whole label, as a border-image without borders is.
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        qDrawBorderPixmap(&p, rect(), QMargins(), picture, picture.rect(), QMargins(),
                          QTileRules(Qt::StretchTile, Qt::StretchTile));
    }
    QLabel::paintEvent(event);
}
