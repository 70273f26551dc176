#ifndef SIMSETTINGSSTORE_H
#define SIMSETTINGSSTORE_H

#include <QByteArray>
#include <QString>
#include <QStringList>

// What the stand-in controller does with a set request before it answers: it writes the new
// value into its settings file, under the settings-file lock, so that the interface reads back
// what it set. One row per setting a request carries:
//   request id, settings group ("dev%1" takes the device number in byte 0 of the request),
//   key, payload offset, width in bytes, and how the bytes read (unsigned, signed, text).
// To store another setting: append one row, on one line, to its group in SimSettingsStore.cpp.
class SimSettingsStore
{
public:
    enum Kind { Unsigned, Signed, Text };
    struct Row
    {
        quint32 requestId;
        const char *group;
        const char *key;
        int offset;
        int width;
        Kind kind;
    };

    // `devicePath` is the settings file's device path ("/ztdisk/sysconfig.ini").
    explicit SimSettingsStore(const QString &devicePath);

    // Whether the table has rows for the request.
    static bool stores(quint32 requestId);
    static const Row *begin();
    static const Row *end();

    // Writes the settings of one request into the file. Returns one line per value written
    // ("dev1/talkVolume = 70") or skipped (a device number outside 0 to 3, a payload too short),
    // empty for a request that stores nothing. A file that cannot be written gives a line too.
    QStringList apply(quint32 requestId, const QByteArray &payload) const;

private:
    QString m_devicePath;
};

#endif // SIMSETTINGSSTORE_H
