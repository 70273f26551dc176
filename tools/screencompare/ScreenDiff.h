#ifndef SCREENDIFF_H
#define SCREENDIFF_H

#include <QImage>
#include <QRect>
#include <QString>

// Compares a picture of the real screen with a picture of the same page rendered offscreen,
// pixel by pixel. Both are first brought to what a screen without an alpha channel shows:
// translucent areas of the offscreen picture (where the controller draws video) are laid over
// black, as the framebuffer shows them.
//
// A pixel differs when one of its colour channels differs by more than the tolerance; the
// verdict is the share of differing pixels. Fonts that render alike and pictures that match
// differ only at a few edge pixels, while a shifted layout, a missing text or another page
// changes a large share.
class ScreenDiff
{
public:
    struct Result
    {
        bool comparable = false; // false: sizes differ or a picture is empty (see error)
        QString error;
        qint64 pixels = 0;
        qint64 differing = 0;
        double meanDifference = 0.0; // mean of the largest channel difference, every pixel
        QRect differingBounds;       // the box around every differing pixel; empty when none
        QImage diffImage;            // differing pixels in red over a dimmed copy of the shot

        double differingPercent() const { return pixels ? 100.0 * double(differing) / double(pixels) : 0.0; }
    };

    // The picture a screen without alpha shows of `image`: RGB32, translucent parts over black.
    static QImage overBlack(const QImage &image);

    // Reads a raw copy of a 32-bit framebuffer (XRGB, little-endian byte order: B, G, R, X), as
    // "cat /dev/fb0" gives it; `stride` is the length of one line in bytes (0: width * 4).
    // Returns a null image when the data is shorter than the picture needs.
    static QImage fromRawXrgb(const QByteArray &data, int width, int height, int stride = 0);

    static Result compare(const QImage &shot, const QImage &reference, int tolerance);
};

#endif // SCREENDIFF_H
