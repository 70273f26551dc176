/*
 * Builds the table of partitions from the kernel's list under the path root, then joins each entry
 * with the "by-name" link pointing at its device. load clears the entries before anything else, so
 * a failed read leaves an empty table rather than an old one. The static parse, readLinks and
 * assignLinks run in that order inside load and can also be called alone. find looks up an entry
 * by link name, while devicePath resolves a single link on its own without needing a loaded table.
 */
#include "ctrl/PartitionTable.h"

#include "ctrl/LogTag.h"
#include "ctrl/SysRoot.h"

#include <QDir>
#include <QFile>
#include <QList>

#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace {
// The raw target of a symbolic link; empty when the path is not one.
QByteArray readLinkTarget(const QString &path)
{
    // readlink does not append a terminating zero, so the buffer is cut to the returned length; a
    // result that fills the whole buffer may have been truncated and is treated as no link.
    const QByteArray native = QFile::encodeName(path);
    QByteArray target(4096, Qt::Uninitialized);
    const ssize_t n = ::readlink(native.constData(), target.data(), size_t(target.size()));
    if (n <= 0 || n >= target.size())
        return QByteArray();
    target.truncate(int(n));
    return target;
}

// Trailing slashes are dropped before splitting, so "../mmcblk0p5/" gives "mmcblk0p5" and a target
// without a slash is returned whole.
QString lastComponent(const QByteArray &target)
{
    QByteArray t = target;
    while (t.endsWith('/'))
        t.chop(1);
    const int slash = t.lastIndexOf('/');
    return QFile::decodeName(slash >= 0 ? t.mid(slash + 1) : t);
}
} // namespace

bool PartitionTable::load()
{
    m_entries.clear();
    QFile file(SysRoot::path(kPartitionsPath));
    // The kernel's file reports no size: read until its end, bounded.
    if (!file.open(QIODevice::ReadOnly)) {
        UI_LOG("UpdateF") << "cannot read" << kPartitionsPath << ":" << file.errorString();
        return false;
    }
    const QByteArray text = file.read(kReadMax);
    m_entries = parse(text);
    assignLinks(m_entries, readLinks());
    return true;
}

QVector<PartitionTable::Entry> PartitionTable::parse(const QByteArray &text)
{
    QVector<Entry> entries;
    const QList<QByteArray> lines = text.split('\n');
    for (const QByteArray &line : lines) {
        QList<QByteArray> parts;
        // simplified collapses runs of blanks, and the emptiness check drops the single empty part
        // of a blank line.
        for (const QByteArray &part : line.simplified().split(' ')) {
            if (!part.isEmpty())
                parts << part;
        }
        if (parts.size() < 4)
            continue;
        bool ok = false;
        // The header's third field "#blocks" is not a number, and a size too large for an int also
        // fails toInt, so both lines are skipped; "179 5 65536 mmcblk0p5" gives size 65536 and
        // name "mmcblk0p5".
        const int size = parts.at(2).toInt(&ok);
        if (!ok || size <= 0)
            continue;
        Entry e;
        e.deviceName = QString::fromLocal8Bit(parts.at(3));
        e.sizeKiB = size;
        entries << e;
    }
    return entries;
}

QMap<QString, QString> PartitionTable::readLinks(const QString &byNameDir)
{
    QMap<QString, QString> links;
    const QDir dir(SysRoot::path(byNameDir));
    // System widens the listing beyond plain files and folders so that every link gets tried;
    // entries that are not links fall out when readLinkTarget returns empty.
    const QStringList names = dir.entryList(QDir::System | QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                                            QDir::Name);
    for (const QString &name : names) {
        const QByteArray target = readLinkTarget(dir.filePath(name));
        if (!target.isEmpty())
            links.insert(name, lastComponent(target));
    }
    return links;
}

void PartitionTable::assignLinks(QVector<Entry> &entries, const QMap<QString, QString> &links)
{
    for (Entry &e : entries) {
        e.linkName.clear();
        // Name order: the last link to the device wins.
        for (auto it = links.constBegin(); it != links.constEnd(); ++it) {
            if (it.value() == e.deviceName)
                e.linkName = it.key();
        }
    }
}

const PartitionTable::Entry *PartitionTable::find(const QString &partName) const
{
    const Entry *found = nullptr;
    for (const Entry &e : m_entries) {
        // An empty name never matches, even though entries without a link also have an empty link
        // name.
        if (!partName.isEmpty() && e.linkName == partName)
            found = &e;
    }
    return found;
}

QString PartitionTable::devicePath(const QString &partName, const QString &byNameDir)
{
    const QString link = SysRoot::path(byNameDir + QLatin1Char('/') + partName);
    const QByteArray target = readLinkTarget(link);
    if (target.isEmpty()) {
        UI_LOG("UpdateF") << link << "is not a link:" << std::strerror(errno);
        return QString();
    }
    const QString t = QFile::decodeName(target);
    // cleanPath resolves "..", so a relative target "../block/mmcblk0p5" read from "/dev/by-name"
    // becomes "/dev/block/mmcblk0p5" under the root.
    const QString path = t.startsWith(QLatin1Char('/'))
                             ? QDir::cleanPath(SysRoot::path(t))
                             : QDir::cleanPath(SysRoot::path(byNameDir) + QLatin1Char('/') + t);
    // A relative target may climb out of a stand-in root; the host's devices are never ours.
    if (SysRoot::isSet() && !path.startsWith(SysRoot::root() + QLatin1Char('/'))) {
        UI_LOG("UpdateF") << link << "points outside the root:" << t;
        return QString();
    }
    return path;
}
