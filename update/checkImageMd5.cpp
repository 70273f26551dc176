#include "update/checkImageMd5.h"

#include "ctrl/LogTag.h"
#include "ctrl/SysRoot.h"
#include "sys/CardFile.h"
#include "update/ImageChecksum.h"

#include <QFileInfo>

namespace {
// A file on the SD card counts only as a regular file reached without a link (the card may
// hold links to device files); a file of the device as anything that exists.
bool present(const QString &devicePath)
{
    const QString card = CardFile::cardRoot();
    if (devicePath == card || devicePath.startsWith(card + QLatin1Char('/')))
        return CardFile::check(devicePath) == CardFile::Read;
    return QFileInfo::exists(SysRoot::path(devicePath));
}
} // namespace

bool checkImageMd5(const QString &md5File, QString &imagePath, QByteArray *checksum)
{
    if (!present(md5File)) {
        UI_LOG("UpdateF") << md5File << "does not exist";
        return false;
    }
    QByteArray expected;
    QString path;
    if (!ImageChecksum::readChecksumFile(md5File, &expected, &path)) {
        UI_LOG("UpdateF") << md5File << "cannot be read";
        return false;
    }
    const bool pathFromFile = imagePath.isEmpty();
    if (!pathFromFile)
        path = imagePath;
    UI_LOG("UpdateF") << "readMd5:" << expected;
    UI_LOG("UpdateF") << "readPath:" << path;

    // An empty or cut checksum would otherwise equal an unreadable image's empty result.
    if (!ImageChecksum::isChecksumText(expected)) {
        UI_LOG("UpdateF") << "error: no checksum of 32 hexadecimal digits in" << md5File;
        return false;
    }
    if (pathFromFile && !ImageChecksum::isAcceptablePath(path)) {
        UI_LOG("UpdateF") << "error: image path not accepted:" << path;
        return false;
    }
    if (!present(path)) {
        UI_LOG("UpdateF") << path << "does not exist";
        return false;
    }
    QString error;
    const QByteArray actual = ImageChecksum::fileMd5(path, &error);
    if (actual.isEmpty()) {
        UI_LOG("UpdateF") << "error: image not read:" << error;
        return false;
    }
    if (actual != expected) {
        UI_LOG("UpdateF") << QStringLiteral("error: md5 diff! md5[%1] readMd5[%2]")
                                 .arg(QString::fromLatin1(actual), QString::fromLatin1(expected));
        return false;
    }
    if (pathFromFile)
        imagePath = path;
    if (checksum)
        *checksum = expected;
    return true;
}
