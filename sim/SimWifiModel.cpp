#include "SimWifiModel.h"

#include "sys/DeploymentSettings.h"
#include "sys/PayloadView.h"

namespace {
constexpr int kStatusSize = 128;
constexpr int kSsidAt = 3;
constexpr int kPwdAt = 35;
const char kIp[] = "192.168.1.57";
const char kMac[] = "A4:7D:9F:21:08:3C";
const char kBssid[] = "F4:EC:38:10:20:30";
constexpr quint8 kSignal = 62;
// What the demo settings file holds where no value was ever set.
const char kWifiUnset[] = "UNKNOWN_NULL";

struct Net
{
    quint8 signal;
    quint8 encrypted;
    const char *ssid;
    const char *mac;
};
// Signals chosen so that every level picture shows: 50+ four bars, 30+ three, under 15 one.
const Net kNets[] = {
    {62, 1, "HomeNet", "F4:EC:38:10:20:30"},
    {55, 1, "Neighbour-5G", "F4:EC:38:10:20:31"},
    {48, 1, "<b>Free</b> &amp; WiFi", "0C:8B:95:40:50:61"},
    {44, 1, "\xE5\xAE\xB6\xE5\xBA\xAD\xE7\xBD\x91\xE7\xBB\x9C", "0C:8B:95:40:50:62"},
    {36, 1, "Office", "0C:8B:95:40:50:63"},
    {31, 0, "Cafe-Guest", "0C:8B:95:40:50:64"},
    {27, 1, "Printer-Direct", "0C:8B:95:40:50:65"},
    {22, 1, "TP-Link_2.4G", "0C:8B:95:40:50:66"},
    {18, 0, "Library", "0C:8B:95:40:50:67"},
    {15, 1, "Garage", "0C:8B:95:40:50:68"},
    {12, 1, "Bus-Stop", "0C:8B:95:40:50:69"},
    {8, 0, "Far-Away", "0C:8B:95:40:50:6A"},
};
} // namespace

SimWifiModel::SimWifiModel(const QString &settingsPath)
    : m_file(settingsPath)
    , m_placeholder(DeploymentSettings::wifiPlaceholder())
{
}

void SimWifiModel::load()
{
    // With no readable file, the starting values stay as constructed.
    if (!m_file.load())
        return;
    m_on = m_file.rawValue(QStringLiteral("Wifi"), QStringLiteral("wifi_switch")).toInt() != 0;
    m_set = m_file.rawValue(QStringLiteral("Wifi"), QStringLiteral("bSet")).toInt() != 0;
    m_ssid = stored(m_file.rawValue(QStringLiteral("Wifi"), QStringLiteral("ssid")));
    m_pwd = stored(m_file.rawValue(QStringLiteral("Wifi"), QStringLiteral("pwd")));
    // A network configured before the start is joined already; the interface's start-up
    // request repeats it and leaves the connection as it is.
    m_state = m_on && m_set ? 3 : 0;
}

QStringList SimWifiModel::apply(const QByteArray &request)
{
    const PayloadView p(request);
    // The request must reach the end of the 64-byte password at 35, that is 99 bytes; shorter
    // requests change nothing.
    if (p.size() < kPwdAt + 64)
        return {QStringLiteral("wifi: request too short, nothing stored")};
    const bool on = p.u8(0) != 0;
    const bool set = p.u8(1) != 0;
    const bool psk = p.u8(2) != 0;
    const QString ssid = stored(p.text(kSsidAt, 32));
    const QString pwd = stored(p.text(kPwdAt, 64));
    // Compared after unset texts are mapped to empty, so an unset value against an empty one is no
    // change.
    const bool changed = on != m_on || set != m_set || ssid != m_ssid || pwd != m_pwd;
    // The model takes the new values even if the file write below fails.
    m_on = on;
    m_set = set;
    m_ssid = ssid;
    m_pwd = pwd;
    // All five keys go into one locked read-modify-write. bPSK is written to the file but not kept
    // in the model.
    const bool written = m_file.update([&](SimSettingsFile &f) {
        f.setValue(QStringLiteral("Wifi"), QStringLiteral("wifi_switch"), int(on));
        f.setValue(QStringLiteral("Wifi"), QStringLiteral("bSet"), int(set));
        f.setValue(QStringLiteral("Wifi"), QStringLiteral("bPSK"), int(psk));
        f.setValue(QStringLiteral("Wifi"), QStringLiteral("ssid"), ssid);
        f.setValue(QStringLiteral("Wifi"), QStringLiteral("pwd"), pwd);
    });
    // Resending the same settings while connected keeps state 3. Only a change, or a start from
    // state 0, begins connecting again.
    if (!on || !set)
        m_state = 0;
    else if (changed || m_state == 0)
        m_state = 1;
    // The password is not printed.
    return {written ? QStringLiteral("wifi: on %1, set %2, ssid \"%3\" stored").arg(int(on)).arg(int(set)).arg(ssid)
                    : QStringLiteral("wifi: the settings file could not be written")};
}

QString SimWifiModel::stored(const QString &text) const
{
    // The placeholder and "UNKNOWN_NULL" both read as no value, so a field never set looks the
    // same as an empty one.
    return text == m_placeholder || text == QLatin1String(kWifiUnset) ? QString() : text;
}

QByteArray SimWifiModel::status()
{
    // The reply is built before the step, so the first request after apply still reports 1.
    const QByteArray b = statusReply();
    // Each status request sees one step of a connection under way: 1, 2, then 3 (or 5 after
    // 1 when the password is the one called wrong).
    if (m_state == 1 && !m_badPassword.isEmpty() && m_pwd == m_badPassword)
        m_state = 5;
    else if (m_state == 1 || m_state == 2)
        ++m_state;
    return b;
}

QByteArray SimWifiModel::statusReply() const
{
    QByteArray b(kStatusSize, '\0');
    PayloadView::putU8(b, 4, m_on ? 1 : 0);
    // When switched off, the state byte reads 0 whatever the model holds. The signal at 6 is
    // non-zero only at state 3.
    PayloadView::putU8(b, 5, quint8(m_on ? m_state : 0));
    PayloadView::putU8(b, 6, m_state == 3 ? kSignal : 0);
    // The monitor's own MAC is always sent; the address at 7 and the access point at 76 are sent
    // only when connected.
    PayloadView::putText(b, 54, 18, QLatin1String(kMac));
    if (m_on && m_state == 3) {
        PayloadView::putText(b, 7, 47, QLatin1String(kIp));
        PayloadView::putText(b, 76, 18, QLatin1String(kBssid));
    }
    return b;
}

QByteArray SimWifiModel::scanReply()
{
    constexpr int kEntriesAt = 4;
    constexpr int kEntrySize = 52;
    // Room for 30 entries of 52 bytes from byte 4, then a four-byte count at 1564, for 1568 bytes
    // in all. Entries past the listed networks stay zero.
    constexpr int kCountAt = kEntriesAt + 30 * kEntrySize;
    QByteArray b(kCountAt + 4, '\0');
    int i = 0;
    for (const Net &n : kNets) {
        // Each entry holds the signal, the encrypted flag, 32 bytes of SSID and 18 bytes of MAC.
        const int at = kEntriesAt + i++ * kEntrySize;
        PayloadView::putU8(b, at, n.signal);
        PayloadView::putU8(b, at + 1, n.encrypted);
        PayloadView::putText(b, at + 2, 32, QString::fromUtf8(n.ssid));
        PayloadView::putText(b, at + 34, 18, QLatin1String(n.mac));
    }
    // The count is the number of networks in kNets, here 12.
    PayloadView::putI32(b, kCountAt, i);
    return b;
}

QString SimWifiModel::command(const QStringList &words)
{
    if (words.size() == 2 && words.first() == QLatin1String("badpass")) {
        // The password is only checked on the next step out of state 1, so a connection already up
        // stays up.
        m_badPassword = words.at(1);
        return QStringLiteral("wifi: that password will be refused by the network (state 5)");
    }
    if (words.size() == 1 && words.first() == QLatin1String("drop")) {
        if (!m_on || !m_set)
            return QStringLiteral("wifi: no network configured, nothing to drop");
        // Back at state 1, the next status requests walk 1, 2, 3 again, or 1 then 5 with the
        // refused password.
        m_state = 1;
        return QStringLiteral("wifi: connection dropped, connecting again");
    }
    if (words.size() == 2 && words.first() == QLatin1String("state")) {
        bool ok = false;
        const int state = words.at(1).toInt(&ok);
        // A non-numeric or out-of-range value changes nothing.
        if (!ok || state < 0 || state > 5)
            return QStringLiteral("!! wifi state needs 0 to 5");
        // As if the monitor's network were switched on and configured (or off for 0).
        m_on = state != 0;
        m_set = state != 0;
        m_state = state;
        return QStringLiteral("wifi: reports state %1").arg(state);
    }
    return QStringLiteral("!! wifi badpass PASSWORD | wifi drop | wifi state N");
}
