#ifndef SYSROOT_H
#define SYSROOT_H

#include <QByteArray>
#include <QString>

// Every fixed absolute path of the system ("/tmp/ui_cmd", "/ztdisk/sysconfig.ini", "/dev/fb0",
// ...) is written in the code as it stands on the device and passed through SysRoot::path.
// On the device UI_SYSROOT is unset or empty and the path comes back unchanged; on a desktop
// or in a test it names a folder that stands in for "/".
class SysRoot
{
public:
    // The root folder from UI_SYSROOT without a trailing slash; empty on the device.
    static QString root();
    // True when a root is set, that is when the program runs away from the device.
    static bool isSet();
    // The absolute device path moved under the root.
    static QString path(const QString &devicePath);
    static QString path(const char *devicePath);
    // The same as a local 8-bit path for the C library (open, ftok, ...).
    static QByteArray nativePath(const char *devicePath);
    static QByteArray nativePath(const QString &devicePath);
};

#endif // SYSROOT_H
