#include "ctrl/AtomicFileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {
bool fail(QString *error, const QString &what, int err)
{
    if (error)
        *error = QStringLiteral("%1: %2").arg(what, QString::fromLocal8Bit(std::strerror(err)));
    return false;
}

bool writeAll(int fd, const QByteArray &data)
{
    const char *p = data.constData();
    qint64 left = data.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        p += n;
        left -= n;
    }
    return true;
}

// The folder's own entry list reaches the medium only when the folder is flushed. Some file
// systems refuse fsync on a folder; the file itself is on the medium already, so that is no
// failure of the write.
void syncFolder(const QByteArray &folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}
} // namespace

namespace {
// The temporary file of a write: hidden, beside the file, with six characters of mkostemp.
QString temporaryName(const QFileInfo &info, const QString &suffix)
{
    return QLatin1Char('.') + info.fileName() + QLatin1Char('.') + suffix;
}
} // namespace

bool AtomicFileWriter::write(const QString &localPath, const QByteArray &data, QString *error)
{
    const QFileInfo info(localPath);
    const QByteArray target = QFile::encodeName(localPath);
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    QByteArray temp = QFile::encodeName(info.absolutePath() + QLatin1Char('/')
                                        + temporaryName(info, QStringLiteral("XXXXXX")));

    // mkostemp creates the file with mode 0600, before any byte is in it.
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        return fail(error, QStringLiteral("cannot create a temporary file beside %1").arg(localPath), errno);

    int err = 0;
    QString step;
    if (!writeAll(fd, data)) {
        err = errno;
        step = QStringLiteral("cannot write");
    } else if (::fsync(fd) != 0) {
        err = errno;
        step = QStringLiteral("cannot flush");
    }
    if (::close(fd) != 0 && err == 0) {
        err = errno;
        step = QStringLiteral("cannot close");
    }
    if (err == 0 && ::rename(temp.constData(), target.constData()) != 0) {
        err = errno;
        step = QStringLiteral("cannot rename over");
    }
    if (err != 0) {
        ::unlink(temp.constData());
        return fail(error, QStringLiteral("%1 %2").arg(step, localPath), err);
    }
    syncFolder(folder);
    return true;
}

int AtomicFileWriter::removeLeftovers(const QString &localPath)
{
    const QFileInfo info(localPath);
    QDir folder(info.absolutePath());
    const QStringList found = folder.entryList({temporaryName(info, QStringLiteral("??????"))},
                                               QDir::Files | QDir::Hidden | QDir::System);
    int removed = 0;
    for (const QString &name : found)
        removed += folder.remove(name) ? 1 : 0;
    return removed;
}
