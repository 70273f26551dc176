/*
 * Reads UI_SYSROOT on every call and prefixes device paths with it; nothing is cached, so a change
 * of the variable takes effect at once.
 */
#include "ctrl/SysRoot.h"

#include <QFile>

QString SysRoot::root()
{
    QString r = qEnvironmentVariable("UI_SYSROOT");
    // Trailing slashes go but a lone "/" is kept here and then emptied, so "/srv/x//" gives
    // "/srv/x" and "///" gives no root.
    while (r.size() > 1 && r.endsWith(QLatin1Char('/')))
        r.chop(1);
    if (r == QLatin1String("/"))
        r.clear();
    return r;
}

bool SysRoot::isSet()
{
    return !root().isEmpty();
}

QString SysRoot::path(const QString &devicePath)
{
    const QString r = root();
    if (r.isEmpty())
        return devicePath;
    if (devicePath.startsWith(QLatin1Char('/')))
        return r + devicePath;
    // A relative path still gets one separator, so "tmp/a" under "/r" becomes "/r/tmp/a".
    return r + QLatin1Char('/') + devicePath;
}

QString SysRoot::path(const char *devicePath)
{
    return path(QString::fromLocal8Bit(devicePath));
}

QByteArray SysRoot::nativePath(const char *devicePath)
{
    return QFile::encodeName(path(devicePath));
}

QByteArray SysRoot::nativePath(const QString &devicePath)
{
    return QFile::encodeName(path(devicePath));
}
