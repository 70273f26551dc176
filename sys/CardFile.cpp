#include "sys/CardFile.h"

#include "ctrl/LogTag.h"
#include "ctrl/SysRoot.h"

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>

namespace {
const char kCardRoot[] = "/mnt/extsd";

QString refuse(const QString &path, const char *why)
{
    UI_LOG("CardFile") << "picture" << path << why << ": not used";
    return QString();
}
} // namespace

QString CardFile::cardRoot()
{
    return QString::fromLatin1(kCardRoot);
}

QString CardFile::pictureFile(const QString &devicePath)
{
    if (devicePath.isEmpty())
        return QString();
    if (!QDir::isAbsolutePath(devicePath))
        return refuse(devicePath, "is not absolute");
    // Both sides resolved before they are compared: a link or ".." inside the card folder
    // can lead anywhere.
    const QString root = QFileInfo(SysRoot::path(kCardRoot)).canonicalFilePath();
    if (root.isEmpty())
        return refuse(devicePath, "has no card to lie on");
    const QString file = QFileInfo(SysRoot::path(devicePath)).canonicalFilePath();
    if (file.isEmpty())
        return refuse(devicePath, "does not exist");
    if (!file.startsWith(root + QLatin1Char('/')))
        return refuse(devicePath, "lies outside the card");
    struct stat st;
    if (::stat(QFile::encodeName(file).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return refuse(devicePath, "is not a regular file");
    return file;
}
