/*
 * Compares a screenshot with a reference picture pixel by pixel and builds a red-marked diff
 * image. Both pictures are first flattened onto black, so transparent areas compare as black.
 * fromRawXrgb turns a raw 32-bit frame into an image that compare can take.
 */
#include "ScreenDiff.h"

#include <QPainter>

#include <cstdlib>
#include <cstring>

QImage ScreenDiff::overBlack(const QImage &image)
{
    if (image.isNull())
        return QImage();
    QImage out(image.size(), QImage::Format_RGB32);
    out.fill(Qt::black);
    QPainter p(&out);
    p.drawImage(0, 0, image);
    p.end();
    return out;
}

QImage ScreenDiff::fromRawXrgb(const QByteArray &data, int width, int height, int stride)
{
    if (width <= 0 || height <= 0)
        return QImage();
    // A non-positive stride means tightly packed rows of width x 4 bytes. The last row needs only
    // width x 4 bytes, so 10x3 pixels with stride 48 need 48 x 2 + 40 = 136 bytes.
    if (stride <= 0)
        stride = width * 4;
    if (stride < width * 4 || qint64(stride) * (height - 1) + width * 4 > data.size())
        return QImage();
    QImage out(width, height, QImage::Format_RGB32);
    const auto *src = reinterpret_cast<const uchar *>(data.constData());
    for (int y = 0; y < height; ++y) {
        const uchar *line = src + qint64(stride) * y;
        auto *dst = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < width; ++x)
            dst[x] = qRgb(line[4 * x + 2], line[4 * x + 1], line[4 * x]);
    }
    return out;
}

ScreenDiff::Result ScreenDiff::compare(const QImage &shot, const QImage &reference, int tolerance)
{
    Result r;
    if (shot.isNull() || reference.isNull()) {
        r.error = QStringLiteral("empty picture");
        return r;
    }
    if (shot.size() != reference.size()) {
        r.error = QStringLiteral("sizes differ: %1x%2 against %3x%4")
                      .arg(shot.width()).arg(shot.height())
                      .arg(reference.width()).arg(reference.height());
        return r;
    }
    const QImage a = overBlack(shot);
    const QImage b = overBlack(reference);
    r.comparable = true;
    r.pixels = qint64(a.width()) * a.height();
    r.diffImage = QImage(a.size(), QImage::Format_RGB32);

    qint64 sum = 0;
    int left = a.width(), top = a.height(), right = -1, bottom = -1;
    for (int y = 0; y < a.height(); ++y) {
        const auto *la = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *lb = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        auto *ld = reinterpret_cast<QRgb *>(r.diffImage.scanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            // A pixel's difference is its largest channel difference, so (10, 0, 0) against (0, 5,
            // 0) counts as 10. Pixels above the tolerance turn red; the others show the shot in
            // grey at a third of its brightness.
            const int d = qMax(std::abs(qRed(la[x]) - qRed(lb[x])),
                               qMax(std::abs(qGreen(la[x]) - qGreen(lb[x])),
                                    std::abs(qBlue(la[x]) - qBlue(lb[x]))));
            sum += d;
            if (d > tolerance) {
                ++r.differing;
                left = qMin(left, x);
                right = qMax(right, x);
                top = qMin(top, y);
                bottom = qMax(bottom, y);
                ld[x] = qRgb(255, 0, 0);
            } else {
                ld[x] = qRgb(qGray(la[x]) / 3, qGray(la[x]) / 3, qGray(la[x]) / 3);
            }
        }
    }
    // The mean covers every pixel, including those within tolerance. When no pixel differs, right
    // stays -1 and differingBounds keeps its default.
    r.meanDifference = double(sum) / double(r.pixels);
    if (right >= 0)
        r.differingBounds = QRect(QPoint(left, top), QPoint(right, bottom));
    return r;
}
