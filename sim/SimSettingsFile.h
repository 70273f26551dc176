#ifndef SIMSETTINGSFILE_H
#define SIMSETTINGSFILE_H

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

// The controller's settings file as the stand-in writes it: values are collected group by
// group and the whole file is written by save() in one place.
class SimSettingsFile
{
public:
    // `devicePath` is the device path ("/ztdisk/sysconfig.ini"), moved under the path root.
    explicit SimSettingsFile(const QString &devicePath);

    void setValue(const QString &group, const QString &key, const QVariant &value);
    // Replaces the file with the collected groups as plain "key=value" lines (UTF-8), under the
    // settings-file lock. False on a write error.
    bool save() const;
    QByteArray render() const;
    QString filePath() const;

private:
    QString m_devicePath;
    QList<QPair<QString, QList<QPair<QString, QVariant>>>> m_groups;
};

#endif // SIMSETTINGSFILE_H
