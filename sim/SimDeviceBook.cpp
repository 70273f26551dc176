/*
 * Builds the 19-byte head that device payloads begin with: the device number in byte 0 and the
 * slot's MAC text in bytes 1 to 17. The MAC is read from the rooted settings file on every call.
 */
#include "SimDeviceBook.h"

#include "SimDemoSeeder.h"
#include "ctrl/SysRoot.h"

#include <QSettings>

QByteArray SimDeviceBook::head(int dev)
{
    QByteArray h(19, '\0');
    h[0] = static_cast<char>(dev);
    QSettings s(SysRoot::path(SimDemoSeeder::kSettingsPath), QSettings::IniFormat);
    s.setIniCodec("UTF-8");
    // A MAC such as "48:3F:DA:10:00:01" is exactly 17 bytes; anything longer is cut to 17.
    const QByteArray mac = s.value(QStringLiteral("dev%1/tqMac").arg(dev)).toString().toUtf8().left(17);
    // A shorter or missing MAC leaves the remaining bytes zero, and byte 18 is always zero.
    h.replace(1, mac.size(), mac);
    return h;
}
