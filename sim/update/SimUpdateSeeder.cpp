/*
 * Stages the files an update run reads, all under the current path root: the partition list, the
 * by-name links, pattern-filled partition files, and images with md5 files. seed runs
 * seedPartitions, then seedImage for each image whose size is not negative, and stops at the first
 * failure, leaving whatever it already wrote. Partition files and images are filled in 256 KiB
 * chunks, so a large size never sits in memory at once. Both fills are reproducible from offset or
 * seed, so a test can recompute what should be there.
 */
#include "sim/update/SimUpdateSeeder.h"

#include "ctrl/SysRoot.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace {
// The fill chunk is a whole number of 4 KiB pages (64 of them), so page boundaries inside a chunk
// stay aligned with absolute offsets.
constexpr int kChunk = 256 * 1024;

// Always returns false, so a caller can end with return setError(...); a null error simply drops
// the text.
bool setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return false;
}

bool writeWhole(const QString &devicePath, const QByteArray &data, QString *error)
{
    const QString path = SysRoot::path(devicePath);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(data) != data.size())
        return setError(error, QStringLiteral("cannot write %1").arg(path));
    return true;
}

// A fresh link; an older link or file of that name goes first.
bool makeLink(const QString &target, const QString &devicePath, QString *error)
{
    const QString path = SysRoot::path(devicePath);
    QDir().mkpath(QFileInfo(path).absolutePath());
    ::unlink(QFile::encodeName(path).constData());
    // The target stays relative ("../mmcblk0p1"), so it resolves beside the link in the rooted
    // "/dev" whatever the root is. The unlink before it ignores its result, since a missing name
    // is the usual case.
    if (::symlink(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()) != 0)
        return setError(error, QStringLiteral("cannot link %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno))));
    return true;
}

bool writePartition(const QString &devicePath, int sizeKiB, QString *error)
{
    const QString path = SysRoot::path(devicePath);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return setError(error, QStringLiteral("cannot write %1").arg(path));
    const qint64 size = qint64(sizeKiB) * 1024;
    // The pattern changes every 4 KiB page; the chunk is a whole number of pages.
    constexpr int kPage = 4096;
    QByteArray chunk(kChunk, Qt::Uninitialized);
    // at advances by whole chunks, so a page's offset inside the chunk plus at is its absolute
    // offset. The second chunk's page at 4096 is offset 266240 and gets patternAt(266240). A last
    // partial chunk writes only n bytes, and its last page may be short.
    for (qint64 at = 0; at < size; at += kChunk) {
        const int n = int(qMin<qint64>(kChunk, size - at));
        for (int page = 0; page < n; page += kPage)
            std::memset(chunk.data() + page, SimUpdateSeeder::patternAt(at + page), size_t(qMin(kPage, n - page)));
        if (f.write(chunk.constData(), n) != n)
            return setError(error, QStringLiteral("cannot write %1").arg(path));
    }
    return true;
}
} // namespace

char SimUpdateSeeder::patternAt(qint64 offset)
{
    // Only bits 12 to 17 of the offset matter, so the byte changes each 4 KiB page and repeats
    // every 256 KiB. The XOR never touches bit 7 of 0xA5, so the byte is never zero. For example,
    // offsets 0, 4096 and 8192 give 0xA5, 0xA4 and 0xA7.
    return char(0xA5 ^ ((offset >> 12) & 0x3F));
}

QString SimUpdateSeeder::devicePath(const char *deviceName)
{
    return QStringLiteral("/dev/") + QLatin1String(deviceName);
}

QByteArray SimUpdateSeeder::partitionsText(const Options &options)
{
    // The kernel's layout: header, blank line, the disk before its partitions.
    QByteArray text = "major minor  #blocks  name\n\n";
    // Each row is " 179 ", the minor right-justified to 8, a blank, the size in KiB
    // right-justified to 10, a blank and the name. So minor 10 of 8192 KiB ends in "8192
    // mmcblk0p10".
    auto line = [&text](int minor, qint64 kib, const QByteArray &name) {
        text += QByteArray(" 179 ") + QByteArray::number(minor).rightJustified(8) + ' '
                + QByteArray::number(kib).rightJustified(10) + ' ' + name + '\n';
    };
    line(0, 7634944, "mmcblk0");
    for (int p = 1; p <= 10; ++p) {
        qint64 kib = 16384;
        if (p == 1)
            kib = options.appPartitionKiB;
        else if (p == 10)
            kib = options.uiPartitionKiB;
        line(p, kib, "mmcblk0p" + QByteArray::number(p));
    }
    return text;
}

bool SimUpdateSeeder::seedPartitions(const Options &options, QString *error)
{
    if (!writeWhole(QStringLiteral("/proc/partitions"), partitionsText(options), error))
        return false;
    // Named partitions the writer must not take for its own.
    const struct
    {
        const char *link;
        const char *device;
    } links[] = {{"boot", "mmcblk0p2"}, {"env", "mmcblk0p3"}, {"rootfs", "mmcblk0p4"},
                 {"ZTAPP", kAppDevice}, {"ZTUI", kUiDevice}};
    for (const auto &l : links) {
        if (!makeLink(QStringLiteral("../") + QLatin1String(l.device),
                      QStringLiteral("/dev/by-name/") + QLatin1String(l.link), error))
            return false;
    }
    return writePartition(devicePath(kAppDevice), options.appPartitionKiB, error)
           && writePartition(devicePath(kUiDevice), options.uiPartitionKiB, error);
}

QByteArray SimUpdateSeeder::seedImage(const QString &imagePath, const QString &md5Path, qint64 bytes,
                                      quint32 seed, QString *error)
{
    const QString path = SysRoot::path(imagePath);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        setError(error, QStringLiteral("cannot write %1").arg(path));
        return QByteArray();
    }
    QCryptographicHash md5(QCryptographicHash::Md5);
    QByteArray chunk(kChunk, Qt::Uninitialized);
    // The state is mixed from the seed once, then stepped by one multiply-add per byte, each byte
    // being its top 8 bits. The same seed and size always give the same file.
    quint32 state = seed * 2654435761u + 1;
    for (qint64 at = 0; at < bytes; at += kChunk) {
        const int n = int(qMin<qint64>(kChunk, bytes - at));
        char *p = chunk.data();
        for (int i = 0; i < n; ++i) {
            state = state * 1664525u + 1013904223u;
            p[i] = char(state >> 24);
        }
        if (f.write(chunk.constData(), n) != n) {
            setError(error, QStringLiteral("cannot write %1").arg(path));
            return QByteArray();
        }
        md5.addData(chunk.constData(), n);
    }
    // A hex digest is never empty, even for 0 bytes, so an empty return from here can only mean
    // failure. The checksum line names imagePath as given, not its rooted path.
    const QByteArray hex = md5.result().toHex();
    // As md5sum prints it: the digits, two blanks, the path.
    if (!writeWhole(md5Path, hex + "  " + QFile::encodeName(imagePath) + '\n', error))
        return QByteArray();
    return hex;
}

bool SimUpdateSeeder::seed(const Options &options, QString *error)
{
    if (!seedPartitions(options, error))
        return false;
    // Seeds 1 and 2 keep the two images different; a negative size skips an image without error.
    if (options.appImageBytes >= 0
        && seedImage(options.appFolder + QStringLiteral("/indoor.bin"), options.appFolder + QStringLiteral("/app_md5"),
                     options.appImageBytes, 1, error)
               .isEmpty())
        return false;
    if (options.uiImageBytes >= 0
        && seedImage(options.uiFolder + QStringLiteral("/ui.bin"), options.uiFolder + QStringLiteral("/ui_md5"),
                     options.uiImageBytes, 2, error)
               .isEmpty())
        return false;
    return true;
}
