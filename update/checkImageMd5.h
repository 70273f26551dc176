#ifndef CHECKIMAGEMD5_H
#define CHECKIMAGEMD5_H

#include <QByteArray>
#include <QString>

// Checks an update image against its checksum file (device paths, under the path root).
// An empty `imagePath` takes the image's path from the checksum file and is filled with it when
// the check passes. The expected checksum must be 32 hexadecimal digits and equal, exactly and
// case-sensitively, the lower-case md5 of the image, which must be a regular file that can be
// read whole. On success the expected checksum is also given back through `checksum`.
bool checkImageMd5(const QString &md5File, QString &imagePath, QByteArray *checksum = nullptr);

#endif // CHECKIMAGEMD5_H
