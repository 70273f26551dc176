#ifndef SIMUPDATESEEDER_H
#define SIMUPDATESEEDER_H

#include <QByteArray>
#include <QString>
#include <QVector>

// Stages an update on a desktop root, for the update start modes ("-ztupdate", "-ztuiupdate",
// "-zt_updateerr_*"): the kernel's partition list "/proc/partitions" with a disk and ten
// partitions whose names are prefixes of one another ("mmcblk0p1", "mmcblk0p10"), the links
// "/dev/by-name/ZTAPP" and "ZTUI" (relative, as the device's are) to partition files filled with
// a pattern, and images with their checksum files. The writer must find "mmcblk0p1" for ZTAPP
// although "mmcblk0" and "mmcblk0p10" contain its name.
//
// Used by controller-sim --seed-update and by the tests, each with its own sizes.
class SimUpdateSeeder
{
public:
    static constexpr const char *kAppDevice = "mmcblk0p1";
    static constexpr const char *kUiDevice = "mmcblk0p10";

    struct Options
    {
        int appPartitionKiB = 8 * 1024;
        int uiPartitionKiB = 8 * 1024;
        // Image sizes in bytes; a negative size stages no image.
        qint64 appImageBytes = 2 * 1024 * 1024 + 123;
        qint64 uiImageBytes = 1024 * 1024 + 45;
        // Where the checksum files go: "/tmp/img" (the staged route) or "/ztdisk/img".
        QString appFolder = QStringLiteral("/tmp/img");
        QString uiFolder = QStringLiteral("/ztdisk/img");
    };

    // Writes everything under the current path root; false (with `error`) on failure.
    static bool seed(const Options &options, QString *error = nullptr);
    // The partition list, links and pattern-filled partition files alone.
    static bool seedPartitions(const Options &options, QString *error = nullptr);
    // An image of `bytes` bytes (a reproducible mix, different per `seed`) at `imagePath` and its
    // checksum file naming it, both device paths; returns the image's md5 (empty on failure).
    static QByteArray seedImage(const QString &imagePath, const QString &md5Path, qint64 bytes,
                                quint32 seed, QString *error = nullptr);

    // The pattern byte at a partition offset: never zero, and changing every 4 KiB.
    static char patternAt(qint64 offset);
    // The device path of a partition file ("/dev/mmcblk0p1").
    static QString devicePath(const char *deviceName);
    // The partition list's text for the two partition sizes.
    static QByteArray partitionsText(const Options &options);
};

#endif // SIMUPDATESEEDER_H
