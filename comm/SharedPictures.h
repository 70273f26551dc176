#ifndef SHAREDPICTURES_H
#define SHAREDPICTURES_H

#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>

class QPainter;

// Pictures that several widgets show, read and scaled once per process and then shared (images
// and pixmaps share their data): a page or kit widget built many times at start-up (busy
// spinners, list rows, round buttons) would otherwise decode and scale the same file each time.
// Keyed by the file path, so a changed picture root reads its own files. GUI thread only.
class SharedPictures
{
public:
    // The decoded file; a null image when it cannot be read.
    static QImage image(const QString &path);
    // The file as QPixmap(path) reads it; a null pixmap when it cannot be read.
    static QPixmap pixmap(const QString &path);
    // The file scaled smoothly to `size` with `mode`, as QImage::scaled does.
    static QImage scaledImage(const QString &path, const QSize &size, Qt::AspectRatioMode mode);
    // The file as a pixmap scaled smoothly to `size` with `mode`, as QPixmap::scaled does.
    static QPixmap scaledPixmap(const QString &path, const QSize &size, Qt::AspectRatioMode mode);
    // The file as a pixmap scaled smoothly to `height`, keeping its width's share, as
    // QPixmap::scaled(width, height, Qt::KeepAspectRatio) does.
    static QPixmap pixmapToHeight(const QString &path, int height);
    // Draws the file (as pixmap() reads it) stretched smoothly over `rect`, as a style sheet's
    // border-image without borders draws it; nothing when it cannot be read.
    static void drawStretched(QPainter &painter, const QRect &rect, const QString &path);
};

#endif // SHAREDPICTURES_H
