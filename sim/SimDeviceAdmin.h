#ifndef SIMDEVICEADMIN_H
#define SIMDEVICEADMIN_H

#include "SimMessage.h"

#include <QByteArray>
#include <QString>

// What the stand-in controller does for the device administration requests, in its settings
// file (under the settings-file lock) before it answers:
// - DELETE_DEV_REQ unpairs the slot named in byte 0 ("Subdevice"/"dev<N>" = 0, count less);
// - ADD_DEV_REQ pairs the first free slot with a demo name and MAC (the caller answers after
//   the pairing time, pairMs); with four devices paired it fails (result 1);
// - UPDATE_DEV_REQ: a check (byte 19 = 0) finds a newer version (state 1 with its version
//   text); an update (byte 19 = 1) is answered "updating" (state 2) and, updateMs later, the
//   controller reports it done (state 3) with the new firmware stored.
class SimDeviceAdmin
{
public:
    static constexpr int kDefaultPairMs = 3000;
    static constexpr int kDefaultUpdateMs = 5000;
    static constexpr const char *kNewFirmware = "202405200001";

    explicit SimDeviceAdmin(const QString &settingsPath);

    int pairMs() const { return m_pairMs; }
    void setPairMs(int ms) { m_pairMs = ms; }
    int updateMs() const { return m_updateMs; }
    void setUpdateMs(int ms) { m_updateMs = ms; }

    // Unpairs the request's slot; a line for the log.
    QString unpair(const QByteArray &request);
    // Pairs the next free slot and sets the reply's result byte; a line for the log.
    QString pair(QByteArray *reply);
    // The reply to an update request (check or update).
    QByteArray updateReply(const QByteArray &request) const;
    // The controller's report that the update of the request's device is done; stores the new
    // firmware. Empty when the request was no update.
    SimMessageList finishUpdate(const QByteArray &request, QString *note);

private:
    QString m_settingsPath;
    int m_pairMs = kDefaultPairMs;
    int m_updateMs = kDefaultUpdateMs;
};

#endif // SIMDEVICEADMIN_H
