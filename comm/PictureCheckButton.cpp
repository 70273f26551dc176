#include "comm/PictureCheckButton.h"

#include "comm/SharedPictures.h"

#include <QPainter>
#include <qdrawutil.h>

PictureCheckButton::PictureCheckButton(const QString &offFile, const QString &onFile, QWidget *parent)
    : QPushButton(parent)
    , m_offFile(offFile)
    , m_onFile(onFile)
{
    setCheckable(true);
    // No frame nor panel of the style: only the picture shows.
    setStyleSheet(QStringLiteral("QPushButton{border:0px;}"));
}

void PictureCheckButton::paintEvent(QPaintEvent *event)
{
    QPushButton::paintEvent(event);
    const QPixmap picture = SharedPictures::pixmap(isChecked() ? m_onFile : m_offFile);
    if (picture.isNull())
        return;
    QPainter p(this);
    // Stretched smoothly over the whole button, as a border-image without borders is.
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    qDrawBorderPixmap(&p, rect(), QMargins(), picture, picture.rect(), QMargins(),
                      QTileRules(Qt::StretchTile, Qt::StretchTile));
}
