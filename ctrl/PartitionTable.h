#ifndef PARTITIONTABLE_H
#define PARTITIONTABLE_H

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QVector>

// The kernel's list of disks and partitions ("/proc/partitions") joined with the named links of
// "/dev/by-name/", read in-process: which device a partition name such as "ZTAPP" stands for,
// where its device file is and how large it is.
//
// A link belongs to the entry whose name equals the last component of the link's target
// exactly, so that "mmcblk0p1" never takes the link of "mmcblk0p10" nor the disk "mmcblk0"
// that of its partitions.
class PartitionTable
{
public:
    static constexpr const char *kPartitionsPath = "/proc/partitions";
    static constexpr const char *kByNameDir = "/dev/by-name";
    // The kernel's list is small; anything longer is not read further.
    static constexpr int kReadMax = 64 * 1024;

    struct Entry
    {
        QString deviceName; // the name column, for example "mmcblk0p5"
        QString linkName;   // the link in "/dev/by-name/" that points to it, empty when none
        int sizeKiB = 0;    // the size column, in 1 KiB blocks
    };

    // Reads the list and the links under the path root. False (with a log line) when the list
    // cannot be read; an unreadable link folder only leaves the link names empty.
    bool load();

    // The entries of a list's text. A line is split at blanks; it needs at least four fields,
    // and its third (a decimal int) must be above 0, which also skips the header line.
    static QVector<Entry> parse(const QByteArray &text);
    // Link name -> name of the device file it points to (the last component of its target),
    // for every symbolic link in the folder (a device path under the path root).
    static QMap<QString, QString> readLinks(const QString &byNameDir = QLatin1String(kByNameDir));
    // Sets each entry's link name; where several links point to one device the last in name
    // order wins.
    static void assignLinks(QVector<Entry> &entries, const QMap<QString, QString> &links);

    const QVector<Entry> &entries() const { return m_entries; }
    void setEntries(const QVector<Entry> &entries) { m_entries = entries; }
    // The last entry whose link name is `partName`; null when there is none.
    const Entry *find(const QString &partName) const;

    // The device file that "/dev/by-name/<partName>" points to, as a local path under the path
    // root: a relative target is taken from the link's folder, an absolute one is moved under
    // the root like every other fixed path. Empty (with a log line) when it is not a link.
    static QString devicePath(const QString &partName,
                              const QString &byNameDir = QLatin1String(kByNameDir));

private:
    QVector<Entry> m_entries;
};

#endif // PARTITIONTABLE_H
