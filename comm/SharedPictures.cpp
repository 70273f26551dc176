/*
 * Caches pictures in function-local static hashes, one per kind of result, so each file, or each
 * file at a given size and mode, is read or scaled once per process and later calls return shared
 * copies. Failed reads are cached as null results too, so a missing file is not retried.
 */
#include "comm/SharedPictures.h"

#include <QHash>
#include <QPainter>
#include <qdrawutil.h>

namespace {
QString key(const QString &path, const QSize &size, int mode)
{
    // For example, "/pic/a.png" at 40x40 with Qt::KeepAspectRatio gives "/pic/a.png|40x40|1".
    return QStringLiteral("%1|%2x%3|%4").arg(path).arg(size.width()).arg(size.height()).arg(mode);
}

// The picture kept under `k` in `pictures`, made by `make` the first time it is asked for.
template <typename Picture, typename Make>
Picture cached(QHash<QString, Picture> &pictures, const QString &k, Make make)
{
    auto it = pictures.constFind(k);
    if (it == pictures.constEnd())
        it = pictures.insert(k, make());
    return it.value();
}
} // namespace

QImage SharedPictures::image(const QString &path)
{
    static QHash<QString, QImage> images;
    return cached(images, path, [&path] { return QImage(path); });
}

QPixmap SharedPictures::pixmap(const QString &path)
{
    static QHash<QString, QPixmap> pixmaps;
    return cached(pixmaps, path, [&path] { return QPixmap(path); });
}

QImage SharedPictures::scaledImage(const QString &path, const QSize &size, Qt::AspectRatioMode mode)
{
    static QHash<QString, QImage> scaled;
    return cached(scaled, key(path, size, mode), [&] {
        // Scaling goes through image(), as scaledPixmap goes through pixmap(), so each source is
        // decoded once whatever sizes are asked for.
        const QImage source = image(path);
        return source.isNull() ? source : source.scaled(size, mode, Qt::SmoothTransformation);
    });
}

QPixmap SharedPictures::scaledPixmap(const QString &path, const QSize &size, Qt::AspectRatioMode mode)
{
    static QHash<QString, QPixmap> scaled;
    return cached(scaled, key(path, size, mode), [&] {
        const QPixmap source = pixmap(path);
        return source.isNull() ? source : source.scaled(size, mode, Qt::SmoothTransformation);
    });
}

QPixmap SharedPictures::pixmapToHeight(const QString &path, int height)
{
    static QHash<QString, QPixmap> pixmaps;
    // Width 0 in the key marks a height-only entry. The source's own width limits the scale, so a
    // 100x50 file asked for height 100 stays 100x50; the file is read here directly, not through
    // pixmap().
    return cached(pixmaps, key(path, QSize(0, height), Qt::KeepAspectRatio), [&] {
        const QPixmap source(path);
        return source.isNull() ? source
                               : source.scaled(source.width(), height, Qt::KeepAspectRatio,
                                               Qt::SmoothTransformation);
    });
}

void SharedPictures::drawStretched(QPainter &painter, const QRect &rect, const QString &path)
{
    const QPixmap picture = pixmap(path);
    if (picture.isNull())
        return;
    // The hint is restored afterwards so the caller's painter keeps its own setting.
    const bool smooth = painter.testRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    qDrawBorderPixmap(&painter, rect, QMargins(), picture, picture.rect(), QMargins(),
                      QTileRules(Qt::StretchTile, Qt::StretchTile));
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
}
