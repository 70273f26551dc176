#include "systest/InstalledIdentity.h"

#include "ctrl/SysRoot.h"
#include "update/IdentityRecords.h"

#include <QDebug>
#include <QFile>

// The log lines of these readers are plain lines without the unit tag.

int readP2pInfo(void *buffer)
{
    const QString devicePath = QLatin1String(kInstalledP2pPath);
    QFile file(SysRoot::path(devicePath));
    if (!file.exists()) {
        qDebug().noquote() << QStringLiteral("%1 is no exist").arg(devicePath);
        return -1;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug().noquote() << QStringLiteral("open %1 failed").arg(devicePath);
        return -1;
    }
    const qint64 n = file.read(static_cast<char *>(buffer), qint64(sizeof(STR_P2P_INFO)));
    if (n <= 0) {
        qDebug().noquote() << QStringLiteral("read %1 failed").arg(devicePath);
        return -1;
    }
    return 0;
}

int readTuyaInfo(void *buffer)
{
    const QString devicePath = QLatin1String(kInstalledTuyaPath);
    QFile file(SysRoot::path(devicePath));
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug().noquote() << QStringLiteral("文件[%1] 打开错误！").arg(devicePath);
        return -1;
    }
    // A failed read leaves the zeroed buffer: the menu then shows empty texts.
    file.read(static_cast<char *>(buffer), qint64(sizeof(STR_TUYA_INFO)));
    return 0;
}
