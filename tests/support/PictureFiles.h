#ifndef PICTUREFILES_H
#define PICTUREFILES_H

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

class TestRoot;

// Picture files for tests: a picture of one colour in a given format, and the picture files a
// card may hold that must never reach the screen: a JPEG whose header claims a huge size (its
// data ends right after the header), a JPEG cut short in its data, a PNG cut short, a text
// file named like a picture, and a PNG and a progressive JPEG just over the pixels a picture
// decoded whole may have.
class PictureFiles
{
public:
    // A picture of one colour, encoded ("PNG", "JPG" at the best quality).
    static QByteArray encoded(const QColor &colour, const char *format, const QSize &size = QSize(64, 48));
    // A JPEG of `side` x `side` whose header then says `claimed` x `claimed`.
    static QByteArray jpegClaiming(int side, int claimed);
    // A progressive JPEG (several scans, the last one completing the picture).
    static QByteArray progressiveJpeg(const QImage &image);
    // An opaque picture with a sharp diagonal between a flat colour and a gradient: scaling
    // and filtering show in it.
    static QImage diagonal(const QSize &size);

    struct Broken
    {
        const char *row;  // a test row's name
        const char *file; // the file's name in the folder
        const char *why;  // what the refusal's log line says
    };
    static QList<Broken> brokenKinds();
    // Writes every broken kind into `folder` (a device path), next to "good.jpg" (a whole
    // JPEG of `colour`). False when a file cannot be written.
    static bool writeBroken(const TestRoot &root, const QString &folder, const QColor &colour);
};

#endif // PICTUREFILES_H
