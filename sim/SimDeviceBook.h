#ifndef SIMDEVICEBOOK_H
#define SIMDEVICEBOOK_H

#include <QByteArray>

// The paired devices as the stand-in knows them: the MAC texts of the settings file.
class SimDeviceBook
{
public:
    // The 19-byte device head for device `dev` (MAC from "dev<N>"/"tqMac", empty when unset).
    static QByteArray head(int dev);
};

#endif // SIMDEVICEBOOK_H
