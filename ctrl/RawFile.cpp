/*
 * Opens a partition or image file by path and transfers bytes at explicit offsets through a raw
 * descriptor. open checks the file kind against the mode, and the transfer methods retry on EINTR
 * and loop over short transfers. md5Hex and isZero read in chunks through readAt. Each failure
 * records a message, and setErrorText keeps only the first one, so a later failure never hides the
 * cause.
 */
#include "ctrl/RawFile.h"

#include <QCryptographicHash>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Block devices count as a kind of their own; anything other than a regular file or block device
// is refused by open.
RawFile::Kind kindOf(const struct stat &st)
{
    if (S_ISREG(st.st_mode))
        return RawFile::RegularFile;
    if (S_ISBLK(st.st_mode))
        return RawFile::BlockDevice;
    return RawFile::OtherKind;
}
} // namespace

RawFile::~RawFile()
{
    close();
}

bool RawFile::open(const QByteArray &nativePath, Mode mode)
{
    // Closing first means reopening an open object releases the old descriptor.
    close();
    // No O_CREAT, no O_TRUNC: a missing partition is a failure, an existing one keeps its size.
    // O_NONBLOCK only keeps a pipe planted in place of a file from holding the open.
    // A partition is opened at the end of its link, which the caller has resolved itself, so a
    // further link there is refused; an image may be reached through links.
    const int flags = (mode == ReadWrite ? O_RDWR | O_NOFOLLOW : O_RDONLY) | O_CLOEXEC | O_NONBLOCK;
    int fd = -1;
    // An open interrupted by a signal is retried rather than reported.
    do {
        fd = ::open(nativePath.constData(), flags);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        setError(QStringLiteral("open %1").arg(QString::fromLocal8Bit(nativePath)), errno);
        return false;
    }
    struct stat st;
    // The kind is taken from the opened descriptor rather than the path, so it describes exactly
    // the file being used.
    if (::fstat(fd, &st) != 0) {
        setError(QStringLiteral("stat %1").arg(QString::fromLocal8Bit(nativePath)), errno);
        ::close(fd);
        return false;
    }
    const Kind kind = kindOf(st);
    // Read-only accepts only a regular file; read-write also accepts a block device.
    if (kind == OtherKind || (mode == ReadOnly && kind != RegularFile)) {
        setErrorText(QStringLiteral("%1 is not a %2")
                         .arg(QString::fromLocal8Bit(nativePath),
                              mode == ReadOnly ? QStringLiteral("regular file")
                                               : QStringLiteral("block device or regular file")));
        ::close(fd);
        return false;
    }
    // Back to blocking transfers: O_NONBLOCK has no effect on files and disks, but say so.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    m_fd = fd;
    m_kind = kind;
    return true;
}

void RawFile::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_kind = NotOpen;
}

// Seeking to the end also works for block devices; moving the file position does not matter
// because transfers pass their own offsets.
qint64 RawFile::size()
{
    const off_t end = ::lseek(m_fd, 0, SEEK_END);
    if (end < 0) {
        setError(QStringLiteral("size"), errno);
        return -1;
    }
    return qint64(end);
}

bool RawFile::writeAt(qint64 offset, const char *data, qint64 length)
{
    qint64 done = 0;
    while (done < length) {
        const ssize_t n = ::pwrite(m_fd, data + done, size_t(length - done), off_t(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            setError(QStringLiteral("write at %1").arg(offset + done), errno);
            return false;
        }
        // A write that makes no progress is reported as "no space" instead of looping forever.
        if (n == 0) {
            setError(QStringLiteral("write at %1").arg(offset + done), ENOSPC);
            return false;
        }
        done += n;
    }
    return true;
}

// Returns the bytes read, which is fewer only at end of file: asking 4096 bytes 1000 before the
// end returns 1000.
qint64 RawFile::readAt(qint64 offset, char *data, qint64 length)
{
    qint64 done = 0;
    while (done < length) {
        const ssize_t n = ::pread(m_fd, data + done, size_t(length - done), off_t(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            setError(QStringLiteral("read at %1").arg(offset + done), errno);
            return -1;
        }
        if (n == 0)
            break; // end of file
        done += n;
    }
    return done;
}

bool RawFile::sync()
{
    int rc = -1;
    do {
        rc = ::fsync(m_fd);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        setError(QStringLiteral("fsync"), errno);
        return false;
    }
    return true;
}

// A length of 0 covers everything from offset to the end of the file.
bool RawFile::dropCache(qint64 offset, qint64 length)
{
    // Returns the error number itself rather than setting errno.
    const int rc = ::posix_fadvise(m_fd, off_t(offset), off_t(length), POSIX_FADV_DONTNEED);
    if (rc != 0) {
        setError(QStringLiteral("drop cache"), rc);
        return false;
    }
    return true;
}

// Any short read fails the hash: reading 2.5 MiB in 1 MiB chunks takes reads of 1, 1 and 0.5 MiB,
// and if the last returns less, the error names the offset and the number of bytes missing. The
// digest is returned as lowercase hex.
QByteArray RawFile::md5Hex(qint64 offset, qint64 length, int chunkSize)
{
    QCryptographicHash hash(QCryptographicHash::Md5);
    QByteArray buffer(qMax(1, chunkSize), Qt::Uninitialized);
    qint64 done = 0;
    while (done < length) {
        const qint64 want = qMin<qint64>(buffer.size(), length - done);
        const qint64 got = readAt(offset + done, buffer.data(), want);
        if (got < 0)
            return QByteArray();
        if (got < want) {
            setErrorText(QStringLiteral("read at %1: ended %2 bytes early")
                             .arg(offset + done + got)
                             .arg(length - done - got));
            return QByteArray();
        }
        hash.addData(buffer.constData(), int(got));
        done += got;
    }
    return hash.result().toHex();
}

// Reads chunk by chunk and stops at the first non-zero byte, recording its absolute offset; a
// short read or read error also gives false.
bool RawFile::isZero(qint64 offset, qint64 length, int chunkSize)
{
    QByteArray buffer(qMax(1, chunkSize), Qt::Uninitialized);
    qint64 done = 0;
    while (done < length) {
        const qint64 want = qMin<qint64>(buffer.size(), length - done);
        const qint64 got = readAt(offset + done, buffer.data(), want);
        if (got != want) {
            if (got >= 0)
                setErrorText(QStringLiteral("read at %1: ended early").arg(offset + done + got));
            return false;
        }
        for (qint64 i = 0; i < got; ++i) {
            if (buffer.at(int(i)) != 0) {
                setErrorText(QStringLiteral("byte at %1 is not zero").arg(offset + done + i));
                return false;
            }
        }
        done += got;
    }
    return true;
}

void RawFile::setError(const QString &what, int err)
{
    setErrorText(what + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(err)));
}

void RawFile::setErrorText(const QString &text)
{
    // Only the first error is kept, so follow-up failures cannot replace the root cause.
    if (m_error.isEmpty())
        m_error = text;
}
