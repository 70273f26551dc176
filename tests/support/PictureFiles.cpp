/*
 * Produces picture bytes for card-picture tests. encoded fills a plain image and saves it in a
 * given format. jpegClaiming rewrites the size in a JPEG's frame header, and progressiveJpeg
 * writes a progressive JPEG. writeBroken writes one good picture and the broken kinds into a
 * folder of a TestRoot. brokenKinds pairs each broken file's name with a description and a text;
 * those names match the files that writeBroken writes.
 */
#include "support/PictureFiles.h"

#include "support/TestRoot.h"
#include "sys/CardPicture.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

QByteArray PictureFiles::encoded(const QColor &colour, const char *format, const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Quality 100; the bytes are whatever the encoder wrote into the buffer.
    image.save(&buffer, format, 100);
    return bytes;
}

QByteArray PictureFiles::jpegClaiming(int side, int claimed)
{
    QByteArray bytes = encoded(Qt::gray, "JPG", QSize(side, side));
    // The frame header (SOF0, FF C0): length (2), precision (1), height (2), width (2).
    const int sof = bytes.indexOf("\xFF\xC0");
    // Empty when the encoder wrote no SOF0 marker.
    if (sof < 0)
        return QByteArray();
    // Height at sof + 5 and width at sof + 7, each high byte first: 16000 is 0x3E80, so each field
    // becomes 0x3E 0x80.
    for (int at : {sof + 5, sof + 7}) {
        bytes[at] = char(claimed >> 8);
        bytes[at + 1] = char(claimed & 0xFF);
    }
    return bytes;
}

QByteArray PictureFiles::progressiveJpeg(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "JPG");
    writer.setQuality(90);
    writer.setProgressiveScanWrite(true);
    // Empty when the writer fails.
    return writer.write(image) ? bytes : QByteArray();
}

QList<PictureFiles::Broken> PictureFiles::brokenKinds()
{
    return {
        {"a header claiming 16000 x 16000", "huge.jpg", "is 16000 x 16000"},
        {"a JPEG cut short", "cut.jpg", "is cut short"},
        {"a PNG cut short", "cut.png", "not decoded"},
        {"a text file named .jpg", "text.jpg", "has no picture header"},
        {"a PNG over the pixels of a whole decode", "whole.png", "is 1920 x 1081, too large to decode whole"},
        {"a progressive JPEG over the pixels of a whole decode", "whole.jpg", "is 1920 x 1081, too large to decode whole"},
    };
}

bool PictureFiles::writeBroken(const TestRoot &root, const QString &folder, const QColor &colour)
{
    const QByteArray jpeg = encoded(colour, "JPG");
    const QByteArray png = encoded(colour, "PNG");
    // Cut inside its data, its headers whole: the part that did come still decodes.
    const QByteArray large = encoded(colour, "JPG", QSize(320, 240));
    // One line more than a 1080p frame.
    const QSize whole(1920, 1081);
    // 1920 x 1081 = 2,075,520 pixels; the build fails unless that exceeds CardPicture's bound.
    static_assert(1920 * 1081 > CardPicture::kMaxWholePixels, "one line over the bound");
    QImage flat(whole, QImage::Format_RGB32);
    flat.fill(colour);
    // The && chain stops at the first write that fails, so the files after it are not written and
    // false is returned.
    return root.writeFile(folder + QStringLiteral("/good.jpg"), jpeg)
        && root.writeFile(folder + QStringLiteral("/whole.png"), encoded(colour, "PNG", whole))
        && root.writeFile(folder + QStringLiteral("/whole.jpg"), progressiveJpeg(flat))
        && root.writeFile(folder + QStringLiteral("/huge.jpg"), jpegClaiming(64, 16000))
        && root.writeFile(folder + QStringLiteral("/cut.jpg"), large.left(large.size() - 100))
        && root.writeFile(folder + QStringLiteral("/cut.png"), png.left(png.size() / 2))
        && root.writeFile(folder + QStringLiteral("/text.jpg"), "This is not a picture.\n");
}

QImage PictureFiles::diagonal(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, x > y ? qRgb(26, 188, 156) : qRgb(x % 256, (255 - y) & 0xff, 90));
    return image;
}
