#ifndef SIMSETTINGSFILE_H
#define SIMSETTINGSFILE_H

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include <functional>

// The controller's settings file as the stand-in writes it: values are collected group by
// group and the whole file is written in one place, under the settings-file lock, by moving a
// complete new file into place (a reader sees the whole old file or the whole new one).
class SimSettingsFile
{
public:
    // `devicePath` is the device path ("/ztdisk/sysconfig.ini"), moved under the path root.
    explicit SimSettingsFile(const QString &devicePath);

    // Texts that the ini format would read otherwise (commas, quotes, outer blanks) are quoted.
    void setValue(const QString &group, const QString &key, const QVariant &value);
    // The value as written in the file (quotes included), empty when missing.
    QString rawValue(const QString &group, const QString &key) const;
    // Replaces the collected groups with those of the file on disk ("[group]" and "key=value"
    // lines, comments and blank lines skipped). False when it cannot be read.
    bool load();
    // Replaces the file with the collected groups as plain "key=value" lines (UTF-8), under the
    // settings-file lock. False on a write error.
    bool save() const;
    // Under the settings-file lock: reads the file (none yet: an empty one), lets `change` set
    // values, writes it back. False when it cannot be read or written (nothing is written then).
    bool update(const std::function<void(SimSettingsFile &)> &change);
    QByteArray render() const;
    QString filePath() const;

private:
    bool write() const;

    QString m_devicePath;
    QList<QPair<QString, QList<QPair<QString, QString>>>> m_groups;
};

#endif // SIMSETTINGSFILE_H
