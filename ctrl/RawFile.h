#ifndef RAWFILE_H
#define RAWFILE_H

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// One descriptor on a flash partition or an image file, with positioned reads and writes whose
// every result is checked: interrupted calls are repeated, short transfers continued, and the
// first failure is kept as a text. Nothing is ever created or truncated: a partition keeps its
// size, and bytes outside the written ranges stay as they were.
//
// The operations are virtual so that a test can put a failing double in place of the real
// file (a write that stops half way, a read-back that differs).
class RawFile
{
public:
    enum Mode {
        ReadOnly,
        ReadWrite,
    };
    // What an opened descriptor refers to.
    enum Kind {
        NotOpen,
        RegularFile,
        BlockDevice,
        OtherKind, // folder, character device, pipe, socket
    };

    RawFile() = default;
    virtual ~RawFile();
    RawFile(const RawFile &) = delete;
    RawFile &operator=(const RawFile &) = delete;

    // Opens a local path (already moved under the path root). ReadWrite opens a partition: a
    // block device or (the desktop stand-in) a regular file, never through a symbolic link as
    // the last component. ReadOnly opens an image: links are followed, but what they reach must
    // be a regular file. A pipe never blocks the open.
    virtual bool open(const QByteArray &nativePath, Mode mode);
    void close();
    bool isOpen() const { return m_fd >= 0; }
    Kind kind() const { return m_kind; }

    // The size in bytes (the end of a block device), -1 on failure.
    virtual qint64 size();
    // Writes all `length` bytes at `offset`; false on any failure.
    virtual bool writeAt(qint64 offset, const char *data, qint64 length);
    // Reads up to `length` bytes at `offset`; fewer only at the end of the file; -1 on failure.
    virtual qint64 readAt(qint64 offset, char *data, qint64 length);
    // Flushes the written data to the medium (fsync).
    virtual bool sync();
    // Drops the cached pages of a range, so that the next read comes from the medium.
    virtual bool dropCache(qint64 offset, qint64 length);

    // The first failure, with the operation and the system's reason.
    QString errorString() const { return m_error; }

    // The md5 of `length` bytes at `offset`, as 32 lower-case hexadecimal digits, read in
    // chunks of `chunkSize`; empty (with errorString set) when the range cannot be read whole.
    QByteArray md5Hex(qint64 offset, qint64 length, int chunkSize = kChunkSize);
    // True when `length` bytes at `offset` read back as zeros.
    bool isZero(qint64 offset, qint64 length, int chunkSize = kChunkSize);

    static constexpr int kChunkSize = 256 * 1024;

protected:
    // Keep the first failure: "<what>: <reason of errno>", or a text of its own.
    void setError(const QString &what, int err);
    void setErrorText(const QString &text);
    int fd() const { return m_fd; }

private:
    int m_fd = -1;
    Kind m_kind = NotOpen;
    QString m_error;
};

#endif // RAWFILE_H
