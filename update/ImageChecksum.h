#ifndef IMAGECHECKSUM_H
#define IMAGECHECKSUM_H

#include <QByteArray>
#include <QString>

// The pieces of an update image's checksum check, done in the program itself: the checksum
// file as "md5sum" writes it (on its first line, blank-separated, 32 hexadecimal digits and
// then the image's path), the rules an image path from such a file must meet, and the md5 of
// an image file, read in chunks so that no image is ever held whole in memory.
class ImageChecksum
{
public:
    // A checksum file is one short line; more than this is never read.
    static constexpr int kChecksumFileMax = 4096;

    // The first two blank-separated fields of the file's first line (either may come back
    // empty). False when the file cannot be read.
    static bool readChecksumFile(const QString &devicePath, QByteArray *checksum, QString *imagePath);
    // Exactly 32 hexadecimal digits (either case: the comparison decides about case).
    static bool isChecksumText(const QByteArray &text);
    // An image path named by a checksum file: absolute, no "." or ".." part, no control
    // characters. Whether it is a regular file is decided when it is opened.
    static bool isAcceptablePath(const QString &devicePath);
    // The md5 of the regular file at the device path (under the path root), as 32 lower-case
    // hexadecimal digits; empty, with the reason in `error`, when it is not a regular file or
    // cannot be read whole.
    static QByteArray fileMd5(const QString &devicePath, QString *error = nullptr);
};

#endif // IMAGECHECKSUM_H
