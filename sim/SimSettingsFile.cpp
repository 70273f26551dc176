#include "SimSettingsFile.h"

#include "ctrl/SysRoot.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

SimSettingsFile::SimSettingsFile(const QString &devicePath)
    : m_devicePath(devicePath)
{
}

QString SimSettingsFile::filePath() const
{
    return SysRoot::path(m_devicePath);
}

void SimSettingsFile::setValue(const QString &group, const QString &key, const QVariant &value)
{
    for (auto &g : m_groups) {
        if (g.first != group)
            continue;
        for (auto &kv : g.second) {
            if (kv.first == key) {
                kv.second = value;
                return;
            }
        }
        g.second.append(qMakePair(key, value));
        return;
    }
    m_groups.append(qMakePair(group, QList<QPair<QString, QVariant>>{qMakePair(key, value)}));
}

bool SimSettingsFile::save() const
{
    const QString path = filePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSettings s(path, QSettings::IniFormat);
    s.setIniCodec("UTF-8");
    s.clear();
    for (const auto &g : m_groups) {
        s.beginGroup(g.first);
        for (const auto &kv : g.second)
            s.setValue(kv.first, kv.second);
        s.endGroup();
    }
    s.sync();
    return s.status() == QSettings::NoError;
}
