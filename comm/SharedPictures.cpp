#include "comm/SharedPictures.h"

#include <QHash>

namespace {
QString key(const QString &path, const QSize &size, int mode)
{
    return QStringLiteral("%1|%2x%3|%4").arg(path).arg(size.width()).arg(size.height()).arg(mode);
}
} // namespace

QImage SharedPictures::image(const QString &path)
{
    static QHash<QString, QImage> images;
    auto it = images.constFind(path);
    if (it == images.constEnd())
        it = images.insert(path, QImage(path));
    return it.value();
}

QPixmap SharedPictures::pixmap(const QString &path)
{
    static QHash<QString, QPixmap> pixmaps;
    auto it = pixmaps.constFind(path);
    if (it == pixmaps.constEnd())
        it = pixmaps.insert(path, QPixmap(path));
    return it.value();
}

QImage SharedPictures::scaledImage(const QString &path, const QSize &size, Qt::AspectRatioMode mode)
{
    static QHash<QString, QImage> scaled;
    const QString k = key(path, size, mode);
    auto it = scaled.constFind(k);
    if (it == scaled.constEnd()) {
        const QImage source = image(path);
        it = scaled.insert(k, source.isNull() ? source
                                              : source.scaled(size, mode, Qt::SmoothTransformation));
    }
    return it.value();
}

QPixmap SharedPictures::pixmapToHeight(const QString &path, int height)
{
    static QHash<QString, QPixmap> pixmaps;
    const QString k = key(path, QSize(0, height), Qt::KeepAspectRatio);
    auto it = pixmaps.constFind(k);
    if (it == pixmaps.constEnd()) {
        const QPixmap source(path);
        it = pixmaps.insert(k, source.isNull() ? source
                                               : source.scaled(source.width(), height, Qt::KeepAspectRatio,
                                                               Qt::SmoothTransformation));
    }
    return it.value();
}
