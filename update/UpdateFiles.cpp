#include "update/UpdateFiles.h"

#include "ctrl/LogTag.h"
#include "ctrl/SysRoot.h"
#include "sys/CardFile.h"

#include <QFile>
#include <QFileInfo>

QStringList UpdateFiles::appWritten()
{
    return {QLatin1String(kAppImage), QLatin1String(kAppMd5), QLatin1String(kCardAppImage),
            QLatin1String(kCardAppMd5)};
}

QStringList UpdateFiles::uiWritten()
{
    return {QLatin1String(kUiMd5)};
}

QStringList UpdateFiles::restore()
{
    return {QLatin1String(kAppImage), QLatin1String(kAppMd5), QLatin1String(kUiMd5),
            QLatin1String(kCardAppImage), QLatin1String(kCardAppMd5)};
}

bool UpdateFiles::remove(const QStringList &devicePaths)
{
    bool allGone = true;
    for (const QString &devicePath : devicePaths) {
        if (devicePath.startsWith(CardFile::cardRoot() + QLatin1Char('/'))) {
            // Only a usable card file goes (a refusal is logged): never one that a linked
            // folder of the card leads to, nor the target of a link.
            allGone = CardFile::remove(devicePath) != CardFile::Refused && allGone;
            continue;
        }
        const QString path = SysRoot::path(devicePath);
        // exists() follows links: a dangling link is removed too.
        if (!QFileInfo(path).exists() && !QFileInfo(path).isSymLink())
            continue;
        QFile file(path);
        if (!file.remove()) {
            UI_LOG("UpdateF") << "remove" << devicePath << "failed:" << file.errorString();
            allGone = false;
        }
    }
    return allGone;
}
