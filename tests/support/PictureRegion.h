#ifndef PICTUREREGION_H
#define PICTUREREGION_H

#include <QRect>

class QImage;
class QWidget;

// What a saved picture must show, checked on the picture itself: a part of it that is drawn
// (text, an icon, a frame: several colours) rather than left blank (one fill).
class PictureRegion
{
public:
    // Where `widget` lies in a picture grabbed of `top` (one of its ancestors).
    static QRect of(const QWidget *widget, const QWidget *top);
    // The distinct colours of `region` of the picture (the whole picture when null), every pixel.
    static int colours(const QImage &image, const QRect &region = QRect());
    // True when the region holds at least `minColours` colours; a region outside the picture
    // never does.
    static bool isDrawn(const QImage &image, const QRect &region, int minColours = 4);
};

#endif // PICTUREREGION_H
