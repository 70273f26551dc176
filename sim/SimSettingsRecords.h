#ifndef SIMSETTINGSRECORDS_H
#define SIMSETTINGSRECORDS_H

#include <QByteArray>
#include <QString>

// The system record (464 bytes) and a device record (112 bytes) as the stand-in controller
// pushes them, and the zone and daylight saving of its time reply, built from its own reading of its settings file: the interface's settings
// reader is not used, so a fault in it cannot hide behind the same fault here. One row per
// field: its offset in the record, its width, how it is written (number or text) and the
// settings group and key it comes from. Texts go as the file holds them ("UNKNOWN_NULL" for an
// unset one, as the controller writes it), cut to their field.
class SimSettingsRecords
{
public:
    static constexpr int kSysInfoSize = 464;
    static constexpr int kDevInfoSize = 112;
    static constexpr int kSysTimeSize = 24;

    // `devicePath` is the settings file's device path ("/ztdisk/sysconfig.ini").
    explicit SimSettingsRecords(const QString &devicePath);

    QByteArray sysInfo() const;
    // Device 0 to 3 ("dev<n>"); byte 0 is the device number.
    QByteArray devInfo(int dev) const;
    // The time reply (24 bytes): the given UTC seconds at 8, the zone of "Time"/"timeZone" at
    // 16 and the daylight-saving flag of "Time"/"isDst" at 18.
    QByteArray sysTime(qint64 utc) const;

private:
    QString m_devicePath;
};

#endif // SIMSETTINGSRECORDS_H
