#include "SimSettingsRecords.h"

#include "ctrl/SysRoot.h"
#include "sys/PayloadView.h"

#include <QSettings>

namespace {
enum Kind { Number, SignedNumber, Text };

struct Field
{
    // Offset and width are in bytes inside the record. fill uses the width only for texts and
    // writes every number as a single byte.
    int offset;
    int width;
    Kind kind;
    const char *key; // "group/key"; for a device record the key within "dev<n>"
};

// clang-format off
// The system record.
const Field kSysFields[] = {
    {0, 24, Text, "Version/devName"},
    {24, 16, Text, "Version/devType"},
    {40, 24, Text, "Version/swVersion"},
    {64, 5, Text, "Version/clientID"},
    {69, 32, Text, "Wifi/ssid"},
    {101, 64, Text, "Wifi/pwd"},
    {165, 1, Number, "Wifi/wifi_switch"},
    {176, 1, Number, "Time/isAutoGetTime"},
    {177, 1, SignedNumber, "Time/timeZone"},
    {200, 1, Number, "ToneRing/Volume"},
    {201, 128, Text, "ToneRing/pirToneRing"},
    {329, 128, Text, "ToneRing/callToneRing"},
    {457, 1, Number, "Talk/Volume"},
    {458, 1, Number, "Screen/contrast"},
    {459, 1, Number, "Screen/brightness"},
    {460, 1, Number, "Screen/saturation"},
    {461, 1, Number, "Screen/backlight"},
    {462, 1, Number, "Language/language"},
};

// A device record, after its device number in byte 0.
const Field kDevFields[] = {
    {1, 24, Text, "szCamName"},
    {27, 1, Number, "devType"},
    {28, 16, Text, "szDevType"},
    {44, 16, Text, "firmware"},
    {60, 5, Text, "clientID"},
    {65, 1, Number, "pushSwitch"},
    {66, 1, Number, "pirPushSwitch"},
    {67, 1, Number, "callPushSwitch"},
    {68, 1, Number, "alarmSensitvity"},
    {69, 1, Number, "talkVolume"},
    {70, 1, Number, "pirToneSwitch"},
    {71, 1, Number, "callToneSwitch"},
    {72, 1, Number, "lowBatteryThr"},
    {73, 1, Number, "devPowerSupply"},
    {74, 18, Text, "tqMac"},
    {92, 16, Text, "tqIp"},
    {108, 1, Number, "staType"},
    {109, 1, Number, "monitorTime"},
    {110, 1, Number, "pirMuteEn"},
    {111, 1, Number, "ringtoneVolume"},
};
// clang-format on

void fill(QByteArray &record, const QSettings &s, const QString &prefix, const Field &f)
{
    // A missing key gives an invalid value, which reads as empty text or the number 0.
    const QVariant v = s.value(prefix + QLatin1String(f.key));
    if (f.kind == Text) {
        PayloadView::putText(record, f.offset, f.width, v.toString());
        return;
    }
    // The number is cut to its low byte: an unsigned 300 is stored as 44, and a signed zone of -5
    // passes through qint8 and lands as 0xFB.
    const qint64 n = v.toLongLong();
    PayloadView::putU8(record, f.offset, quint8(f.kind == SignedNumber ? qint8(n) : n));
}
} // namespace

SimSettingsRecords::SimSettingsRecords(const QString &devicePath)
    : m_devicePath(devicePath)
{
}

QByteArray SimSettingsRecords::sysInfo() const
{
    QSettings s(SysRoot::path(m_devicePath), QSettings::IniFormat);
    // Read as UTF-8, so texts in the file that are not ASCII keep their characters.
    s.setIniCodec("UTF-8");
    QByteArray record(kSysInfoSize, '\0');
    for (const Field &f : kSysFields)
        fill(record, s, QString(), f);
    return record;
}

QByteArray SimSettingsRecords::sysTime(qint64 utc) const
{
    QSettings s(SysRoot::path(m_devicePath), QSettings::IniFormat);
    QByteArray reply(kSysTimeSize, '\0');
    // Bytes 0 to 7 stay zero; the seconds take eight bytes from 8.
    PayloadView::putI64(reply, 8, utc);
    fill(reply, s, QString(), {16, 1, SignedNumber, "Time/timeZone"});
    fill(reply, s, QString(), {18, 1, Number, "Time/isDst"});
    return reply;
}

QByteArray SimSettingsRecords::devInfo(int dev) const
{
    QSettings s(SysRoot::path(m_devicePath), QSettings::IniFormat);
    s.setIniCodec("UTF-8");
    QByteArray record(kDevInfoSize, '\0');
    // The device number fills byte 0 and also picks the "dev<n>/" group. For example, dev 2 reads
    // "dev2/szCamName" into bytes 1 to 24.
    record[0] = char(dev);
    for (const Field &f : kDevFields)
        fill(record, s, QStringLiteral("dev%1/").arg(dev), f);
    return record;
}
