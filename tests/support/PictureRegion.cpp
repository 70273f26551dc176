/*
 * Finds where a widget lies in a picture grabbed of an ancestor and counts the distinct pixel
 * colours of a region, so a test can tell a drawn area from a single-colour fill.
 */
#include "support/PictureRegion.h"

#include <QImage>
#include <QSet>
#include <QWidget>

QRect PictureRegion::of(const QWidget *widget, const QWidget *top)
{
    if (!widget || !top)
        return QRect();
    return QRect(widget->mapTo(top, QPoint(0, 0)), widget->size());
}

int PictureRegion::colours(const QImage &image, const QRect &region)
{
    const QRect area = region.isNull() ? image.rect() : region.intersected(image.rect());
    QSet<QRgb> seen;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            seen.insert(image.pixel(x, y));
    }
    return seen.size();
}

bool PictureRegion::isDrawn(const QImage &image, const QRect &region, int minColours)
{
    // Containment is checked before counting, because colours clips a region to the picture and
    // would count only the part inside.
    return !region.isEmpty() && image.rect().contains(region) && colours(image, region) >= minColours;
}
