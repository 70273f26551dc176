/*
 * Keeps the controller's settings file as an ordered list of groups, each an ordered list of key
 * and raw-text pairs, and writes it back whole. setValue and rawValue work only on that list; load
 * fills it from disk, and render turns it into the text that write puts in place through a save
 * file. update is the read-modify-write path: it takes the process-shared lock, reloads the file,
 * runs the caller's change and writes, so a reader holding the same lock never sees half a change.
 * save writes the list as it stands under the same lock.
 */
#include "SimSettingsFile.h"

#include "ctrl/ShmMutex.h"
#include "ctrl/ShmMutexLocker.h"
#include "ctrl/SysRoot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>

namespace {
// Together these two name the process-shared lock; save and update both build it from this pair.
const char kLockKeyFile[] = "/tmp/ini_shmtx";
const uint8_t kLockProjId = 15;

// The text of a value as the file holds it: numbers as they are, texts quoted where the ini
// reader would split, trim or unescape them.
QString iniText(const QVariant &value)
{
    const QString text = value.toString();
    // Numbers and other non-text values go out as their toString text, never quoted.
    if (value.type() != QVariant::String)
        return text;
    const bool plain = !text.isEmpty() && text.trimmed() == text
        && !text.contains(QRegularExpression(QStringLiteral("[,;=\"\\\\#]")));
    if (plain)
        return text;
    QString quoted = text;
    // Backslashes are doubled before quotes are escaped, so the backslash put in front of a quote
    // is not doubled again.
    quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}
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
    const QString text = iniText(value);
    // An existing key keeps its place and gets the new text; a new key goes to the end of its
    // group, and a new group goes to the end of the file.
    for (auto &g : m_groups) {
        if (g.first != group)
            continue;
        for (auto &kv : g.second) {
            if (kv.first == key) {
                kv.second = text;
                return;
            }
        }
        g.second.append(qMakePair(key, text));
        return;
    }
    m_groups.append(qMakePair(group, QList<QPair<QString, QString>>{qMakePair(key, text)}));
}

QString SimSettingsFile::rawValue(const QString &group, const QString &key) const
{
    // The first match wins, so of a key listed twice in a group only its first value is seen.
    for (const auto &g : m_groups) {
        if (g.first != group)
            continue;
        for (const auto &kv : g.second) {
            if (kv.first == key)
                return kv.second;
        }
    }
    return QString();
}

bool SimSettingsFile::load()
{
    QFile in(filePath());
    // An unreadable file leaves the groups collected so far untouched.
    if (!in.open(QIODevice::ReadOnly))
        return false;
    m_groups.clear();
    QString group;
    for (const QByteArray &bytes : in.readAll().split('\n')) {
        const QString line = QString::fromUtf8(bytes).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        // A header that appears again adds its keys to the group of its first appearance rather
        // than making a second group.
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            group = line.mid(1, line.size() - 2);
            const bool known = std::any_of(m_groups.cbegin(), m_groups.cend(),
                                           [&](const auto &g) { return g.first == group; });
            if (!known)
                m_groups.append(qMakePair(group, QList<QPair<QString, QString>>()));
            continue;
        }
        const int eq = line.indexOf(QLatin1Char('='));
        // Lines without '=' or with nothing before it are dropped. Keys met before any header go
        // into a group with an empty name.
        if (eq <= 0)
            continue;
        const QString key = line.left(eq).trimmed();
        // The value is kept raw, quotes and escapes included, which is what rawValue returns.
        const QString raw = line.mid(eq + 1).trimmed();
        bool placed = false;
        for (auto &g : m_groups) {
            if (g.first == group) {
                // A key that repeats is appended again, not merged, and render writes both lines.
                g.second.append(qMakePair(key, raw));
                placed = true;
                break;
            }
        }
        if (!placed)
            m_groups.append(qMakePair(group, QList<QPair<QString, QString>>{qMakePair(key, raw)}));
    }
    return true;
}

bool SimSettingsFile::save() const
{
    // The interface re-reads the file under the same process-shared lock.
    ShmMutex mutex(SysRoot::nativePath(kLockKeyFile).constData(), kLockProjId);
    ShmMutexLocker locker(&mutex);
    return write();
}

bool SimSettingsFile::update(const std::function<void(SimSettingsFile &)> &change)
{
    ShmMutex mutex(SysRoot::nativePath(kLockKeyFile).constData(), kLockProjId);
    ShmMutexLocker locker(&mutex);
    // A stand-in started on an empty root begins a new file.
    if (QFileInfo::exists(filePath()) && !load())
        return false;
    change(*this);
    return write();
}

bool SimSettingsFile::write() const
{
    const QString path = filePath();
    // Creates missing parent directories, so a first write on an empty root succeeds.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // QSaveFile writes to a temporary file and commit renames it over the target, so a failed
    // write leaves the old file as it was.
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
        // Each group ends with a blank line. Values are written as stored, already quoted by
        // setValue where needed.
        text += '[' + g.first.toUtf8() + "]\n";
        for (const auto &kv : g.second)
            text += kv.first.toUtf8() + '=' + kv.second.toUtf8() + '\n';
        text += '\n';
    }
    return text;
}
