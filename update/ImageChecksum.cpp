/*
 * Provides the steps of an image check as separate calls: readChecksumFile splits the checksum
 * file's first line, isChecksumText and isAcceptablePath judge its two fields, and fileMd5 hashes
 * the named file for comparison. No call depends on another's state.
 */
#include "update/ImageChecksum.h"

#include "ctrl/RawFile.h"
#include "ctrl/SysRoot.h"

#include <QFile>
#include <QList>

bool ImageChecksum::readChecksumFile(const QString &devicePath, QByteArray *checksum, QString *imagePath)
{
    QFile file(SysRoot::path(devicePath));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // A first line longer than kChecksumFileMax bytes is cut there, so its fields may come back
    // partial.
    QByteArray line = file.read(kChecksumFileMax);
    const int end = line.indexOf('\n');
    if (end >= 0)
        line.truncate(end);
    QList<QByteArray> fields;
    // simplified turns any run of blanks or tabs into one space, so "abc  \t/img" gives the fields
    // "abc" and "/img"; the empty test drops the single empty field an empty line splits into.
    for (const QByteArray &f : line.simplified().split(' ')) {
        if (!f.isEmpty())
            fields << f;
    }
    // value gives an empty array when a field is missing, so an empty file still returns true with
    // both outputs empty.
    if (checksum)
        *checksum = fields.value(0);
    if (imagePath)
        *imagePath = QFile::decodeName(fields.value(1));
    return true;
}

bool ImageChecksum::isChecksumText(const QByteArray &text)
{
    if (text.size() != 32)
        return false;
    for (const char c : text) {
        const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (!hex)
            return false;
    }
    return true;
}

bool ImageChecksum::isAcceptablePath(const QString &devicePath)
{
    if (!devicePath.startsWith(QLatin1Char('/')))
        return false;
    for (const QChar c : devicePath) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    }
    const QStringList parts = devicePath.split(QLatin1Char('/'));
    for (const QString &part : parts) {
        if (part == QLatin1String(".") || part == QLatin1String(".."))
            return false;
    }
    // Rejects "/" alone: it splits into two empty parts, passes the loop, and fails only here.
    return devicePath.size() > 1;
}

QByteArray ImageChecksum::fileMd5(const QString &devicePath, QString *error)
{
    RawFile file;
    QByteArray md5;
    if (file.open(SysRoot::nativePath(devicePath), RawFile::ReadOnly)) {
        const qint64 size = file.size();
        if (size >= 0)
            md5 = file.md5Hex(0, size);
    }
    // An empty size or a failed open both leave md5 empty, and the reason comes from the file's
    // errorString.
    if (md5.isEmpty() && error)
        *error = file.errorString();
    return md5;
}
