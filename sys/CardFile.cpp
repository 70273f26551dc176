/*
 * Gives access to files on the SD card mounted at "/mnt/extsd" without following a link anywhere
 * below it. openFolder walks from the mount point to the file's folder one name at a time,
 * entryKind checks what the last name is, and openFile opens it and confirms it is still the same
 * regular file. Each public call answers with a Status: Read when usable, Missing when something
 * on the path is absent, Refused otherwise, and each refusal is logged with its reason. read adds
 * a size bound and an optional line-length bound; writablePath and pictureFile turn a check into a
 * rooted path or an empty string.
 */
#include "sys/CardFile.h"

#include "ctrl/LogTag.h"
#include "ctrl/SysRoot.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// These are out-of-line definitions of the constexpr bounds, required before C++17 once a bound is
// odr-used, as when it binds to read's const Bounds& parameter.
constexpr CardFile::Bounds CardFile::kIdentityList;
constexpr CardFile::Bounds CardFile::kTestConfig;
constexpr CardFile::Bounds CardFile::kPicture;

namespace {
const char kCardRoot[] = "/mnt/extsd";

// Closes its descriptor when it goes.
class Descriptor
{
public:
    Descriptor() = default;
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

    // Closes the held descriptor before taking the new one. release hands ownership out so the
    // destructor leaves the descriptor open, which openFolder and CardFile::open rely on.
    void reset(int fd = -1)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }
    int get() const { return m_fd; }
    int release()
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }
    bool isOpen() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

CardFile::Status refuse(const QString &devicePath, const QString &why)
{
    UI_LOG("CardFile") << devicePath << why << ": not used";
    return CardFile::Refused;
}

CardFile::Status refuse(const QString &devicePath, const char *why)
{
    return refuse(devicePath, QLatin1String(why));
}

// Opens the folder holding `devicePath`, walking from the card root one part at a time, and
// gives the file's name in it.
CardFile::Status openFolder(const QString &devicePath, Descriptor &folder, QByteArray &name)
{
    const QString prefix = QLatin1String(kCardRoot) + QLatin1Char('/');
    if (!devicePath.startsWith(prefix))
        return refuse(devicePath, "lies outside the card");
    // Empty parts are skipped, so "/mnt/extsd//ztsn/api_id" gives the parts ztsn and api_id.
    // "/mnt/extsd" lacks the prefix and is refused, and "/mnt/extsd/" names no file.
    const QStringList parts = devicePath.mid(prefix.size()).split(QLatin1Char('/'), QString::SkipEmptyParts);
    if (parts.isEmpty())
        return refuse(devicePath, "names no file");
    for (const QString &part : parts) {
        if (part == QLatin1String(".") || part == QLatin1String(".."))
            return refuse(devicePath, "has a \".\" or \"..\" part");
    }
    // The mount point itself is the system's, not the card's.
    Descriptor dir(::open(SysRoot::nativePath(kCardRoot).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir.isOpen())
        return CardFile::Missing;
    // Every part but the last is opened as a folder relative to the one before, with O_NOFOLLOW,
    // so a link on the way fails with ELOOP. For "ztsn/p2p/api_id" this opens ztsn, then p2p, and
    // leaves api_id as the name.
    for (int i = 0; i + 1 < parts.size(); ++i) {
        const int next = ::openat(dir.get(), QFile::encodeName(parts.at(i)).constData(),
                                  O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (next < 0) {
            if (errno == ENOENT)
                return CardFile::Missing;
            if (errno == ELOOP || errno == ENOTDIR)
                return refuse(devicePath, "lies behind a link or a file taken for a folder");
            return refuse(devicePath, "cannot be reached");
        }
        dir.reset(next);
    }
    name = QFile::encodeName(parts.last());
    folder.reset(dir.release());
    return CardFile::Read;
}

// What lies at the name in the folder, without following a link.
CardFile::Status entryKind(const QString &devicePath, const Descriptor &folder, const QByteArray &name,
                           struct stat *st)
{
    // AT_SYMLINK_NOFOLLOW reports a link itself rather than its target, and only a regular file
    // gives Read.
    if (::fstatat(folder.get(), name.constData(), st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? CardFile::Missing : refuse(devicePath, "cannot be reached");
    if (S_ISLNK(st->st_mode))
        return refuse(devicePath, "is a link");
    if (!S_ISREG(st->st_mode))
        return refuse(devicePath, "is not a regular file");
    return CardFile::Read;
}

CardFile::Status overBound(const QString &devicePath, qint64 maxBytes)
{
    return refuse(devicePath, QStringLiteral("is larger than %1 bytes").arg(maxBytes));
}

// Opens a usable card file for reading; *size gets its size.
CardFile::Status openFile(const QString &devicePath, qint64 maxBytes, Descriptor &file, qint64 *size)
{
    Descriptor folder;
    QByteArray name;
    CardFile::Status status = openFolder(devicePath, folder, name);
    if (status != CardFile::Read)
        return status;
    struct stat before;
    status = entryKind(devicePath, folder, name, &before);
    if (status != CardFile::Read)
        return status;
    // Checked before the open: a FIFO or a device is never opened. O_NONBLOCK in case the entry
    // was swapped since.
    file.reset(::openat(folder.get(), name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.isOpen())
        return errno == ENOENT ? CardFile::Missing : refuse(devicePath, "cannot be opened");
    struct stat st;
    // Comparing device and inode with the earlier fstatat result catches a name swapped between
    // that check and openat.
    if (::fstat(file.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_dev != before.st_dev
        || st.st_ino != before.st_ino)
        return refuse(devicePath, "changed while it was opened");
    // A negative maxBytes sets no bound; CardFile::open passes -1.
    if (maxBytes >= 0 && st.st_size > maxBytes)
        return overBound(devicePath, maxBytes);
    *size = st.st_size;
    return CardFile::Read;
}

// Reads at most `limit` bytes; false on a read error.
bool readUpTo(int fd, qint64 limit, QByteArray *bytes)
{
    bytes->clear();
    QByteArray chunk(64 * 1024, Qt::Uninitialized);
    while (bytes->size() < limit) {
        // Each read asks for no more than what is left up to the limit, so the result never
        // exceeds it. EINTR and EAGAIN retry, and a zero-byte read (end of file) ends the loop
        // early.
        const ssize_t n = ::read(fd, chunk.data(), size_t(qMin<qint64>(chunk.size(), limit - bytes->size())));
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break;
        bytes->append(chunk.constData(), int(n));
    }
    return true;
}

// The length of the longest line, its line end (LF or CR LF) not counted.
int longestLine(const QByteArray &bytes)
{
    int longest = 0;
    int start = 0;
    while (start < bytes.size()) {
        int end = bytes.indexOf('\n', start);
        const int next = end < 0 ? bytes.size() : end + 1;
        // Only a CR just before the LF is dropped: "ab\r\ncde" measures 2 and 3 and gives 3. A
        // last line without an LF still counts, and empty input gives 0.
        if (end < 0)
            end = bytes.size();
        else if (end > start && bytes.at(end - 1) == '\r')
            --end;
        longest = qMax(longest, end - start);
        start = next;
    }
    return longest;
}
} // namespace

QString CardFile::cardRoot()
{
    return QString::fromLatin1(kCardRoot);
}

bool CardFile::entryExists(const QString &devicePath)
{
    struct stat st;
    // Runs lstat on the rooted path, so it is true for a link or any kind of entry, with neither
    // the folder walk nor the card-root check.
    return ::lstat(SysRoot::nativePath(devicePath).constData(), &st) == 0;
}

CardFile::Status CardFile::read(const QString &devicePath, const Bounds &bounds, QByteArray *bytes)
{
    // Cleared first, so every return other than Read leaves the caller with no bytes.
    bytes->clear();
    Descriptor file;
    qint64 size = 0;
    const Status status = openFile(devicePath, bounds.maxBytes, file, &size);
    if (status != Read)
        return status;
    // The file may grow after its size was taken: one byte past the bound tells.
    QByteArray content;
    if (!readUpTo(file.get(), bounds.maxBytes + 1, &content))
        return refuse(devicePath, "cannot be read");
    if (content.size() > bounds.maxBytes)
        return overBound(devicePath, bounds.maxBytes);
    // A maxLineBytes of 0 or less turns the line check off.
    if (bounds.maxLineBytes > 0 && longestLine(content) > bounds.maxLineBytes)
        return refuse(devicePath, QStringLiteral("has a line longer than %1 bytes").arg(bounds.maxLineBytes));
    *bytes = content;
    return Read;
}

CardFile::Status CardFile::checkEntry(const QString &devicePath)
{
    Descriptor folder;
    QByteArray name;
    const Status status = openFolder(devicePath, folder, name);
    if (status != Read)
        return status;
    struct stat st;
    // Unlike entryKind, this gives Read for anything that is not a link, a folder or a FIFO
    // included.
    if (::fstatat(folder.get(), name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? Missing : refuse(devicePath, "cannot be reached");
    if (S_ISLNK(st.st_mode))
        return refuse(devicePath, "is a link");
    return Read;
}

CardFile::Status CardFile::check(const QString &devicePath, qint64 maxBytes)
{
    Descriptor file;
    qint64 size = 0;
    // The file is opened and closed at once; only the status is kept.
    return openFile(devicePath, maxBytes, file, &size);
}

CardFile::Status CardFile::open(const QString &devicePath, QFile *file)
{
    Descriptor fd;
    qint64 size = 0;
    const Status status = openFile(devicePath, -1, fd, &size);
    if (status != Read)
        return status;
    // On success QFile closes the descriptor itself, so release keeps Descriptor from closing it a
    // second time. On failure Descriptor still owns and closes it.
    if (!file->open(fd.get(), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return refuse(devicePath, "cannot be opened");
    fd.release();
    return Read;
}

CardFile::Status CardFile::remove(const QString &devicePath)
{
    Descriptor folder;
    QByteArray name;
    Status status = openFolder(devicePath, folder, name);
    if (status != Read)
        return status;
    struct stat st;
    // Only a regular file gets this far, and unlinkat with flags 0 never removes a folder.
    status = entryKind(devicePath, folder, name, &st);
    if (status != Read)
        return status;
    if (::unlinkat(folder.get(), name.constData(), 0) != 0) {
        const int err = errno;
        // ENOENT here means the file went away between the check and the unlink.
        if (err == ENOENT)
            return Missing;
        UI_LOG("CardFile") << devicePath << "cannot be removed:" << qt_error_string(err);
        return Refused;
    }
    return Read;
}

QString CardFile::writablePath(const QString &devicePath, const Bounds &bounds)
{
    Descriptor folder;
    QByteArray name;
    if (openFolder(devicePath, folder, name) != Read)
        return QString();
    struct stat st;
    // Missing still yields a path, for a file that is yet to be created. An existing file is
    // checked against maxBytes only, not line length, while a missing folder on the way yields an
    // empty string.
    const Status status = entryKind(devicePath, folder, name, &st);
    if (status == Refused)
        return QString();
    if (status == Read && st.st_size > bounds.maxBytes) {
        overBound(devicePath, bounds.maxBytes);
        return QString();
    }
    return SysRoot::path(devicePath);
}

QString CardFile::pictureFile(const QString &devicePath)
{
    // An empty path means no picture and is not logged; a relative path is refused.
    if (devicePath.isEmpty())
        return QString();
    if (!QDir::isAbsolutePath(devicePath)) {
        refuse(devicePath, "is not absolute");
        return QString();
    }
    const Status status = check(devicePath, kPicture.maxBytes);
    // Only Missing gets this extra log line, since check already logged a refusal.
    if (status == Missing)
        refuse(devicePath, "does not exist");
    return status == Read ? SysRoot::path(devicePath) : QString();
}
