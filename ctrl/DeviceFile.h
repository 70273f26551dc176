#ifndef DEVICEFILE_H
#define DEVICEFILE_H

#include <QByteArray>
#include <QString>

// Writes the control files of the kernel (sysfs GPIO, the display controller's debug files)
// directly, the way a shell's "echo TEXT > FILE" would: opened for writing, created when
// missing, truncated, the whole text written. The device path is moved under the path root.
class DeviceFile
{
public:
    // Returns false (and logs the path and the error) when the file cannot be opened or the
    // text is not written whole.
    static bool writeText(const QString &devicePath, const QByteArray &text);
};

#endif // DEVICEFILE_H
