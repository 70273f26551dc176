#ifndef SIMWIFIMODEL_H
#define SIMWIFIMODEL_H

#include "SimSettingsFile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The stand-in controller's Wi-Fi: the monitor's switch and configured network, and the state
// of its connection as the status replies report it (GET_WIFI_INFO_RESP: on flag at 4, state at
// 5, signal at 6, IP text at 7, MAC text at 54, BSSID text at 76).
//
// SET_WIFI_INFO_REQ writes the "Wifi" group of the settings file before it is answered (the
// placeholder SSID and password are stored as empty texts); a network set with the switch on
// then connects one step per status request (1 connecting, 2 getting the address, 3
// connected), or ends in 5 after 1 when its password is the one the console called wrong. A scan
// answers a dozen networks, among them a name holding markup and a Chinese one.
// Console: "wifi badpass PASSWORD" | "wifi drop" (the connection drops and connects again) |
// "wifi state N" (reports state N from now on; 3 is connected).
class SimWifiModel
{
public:
    explicit SimWifiModel(const QString &settingsPath);

    // Reads the switch and network from the settings file (at start).
    void load();
    // Stores a SET_WIFI_INFO_REQ; one line per note.
    QStringList apply(const QByteArray &request);
    // The next status reply; a connection under way then moves one step on.
    QByteArray status();
    static QByteArray scanReply();
    QString command(const QStringList &words);

    int state() const { return m_state; }

private:
    // A text of the request or the file as stored: the placeholder and the unset mark are empty.
    QString stored(const QString &text) const;
    QByteArray statusReply() const;

    SimSettingsFile m_file;
    QString m_placeholder;
    bool m_on = false;
    bool m_set = false;
    QString m_ssid;
    QString m_pwd;
    QString m_badPassword;
    int m_state = 0;
};

#endif // SIMWIFIMODEL_H
