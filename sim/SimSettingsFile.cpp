#include "SimSettingsFile.h"

#include "ctrl/SysRoot.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include "ctrl/ShmMutex.h"
#include "ctrl/ShmMutexLocker.h"

namespace {
const char kLockKeyFile[] = "/tmp/ini_shmtx";
const uint8_t kLockProjId = 15;
} // namespace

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

    // The interface re-reads the file under the same process-shared lock: write the new file
    // beside it and move it into place while holding the lock, so a reader sees the whole old
    // file or the whole new one.
    ShmMutex mutex(SysRoot::nativePath(kLockKeyFile).constData(), kLockProjId);
    ShmMutexLocker locker(&mutex);
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.write(render());
    return out.commit();
}

QByteArray SimSettingsFile::render() const
{
    QByteArray text;
    for (const auto &g : m_groups) {
        text += '[' + g.first.toUtf8() + "]\n";
        for (const auto &kv : g.second)
            text += kv.first.toUtf8() + '=' + kv.second.toString().toUtf8() + '\n';
        text += '\n';
    }
    return text;
}
