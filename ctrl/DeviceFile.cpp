/*
 * Writes a control file with raw POSIX calls: one open that creates and truncates, a write loop
 * that runs until every byte is out, and a close whose result counts. Each failure is logged with
 * the device path.
 */
#include "ctrl/DeviceFile.h"

#include "ctrl/LogTag.h"
#include "ctrl/SysRoot.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

bool DeviceFile::writeText(const QString &devicePath, const QByteArray &text)
{
    const QByteArray native = SysRoot::nativePath(devicePath);
    // The mode 0644 is used only when the file does not exist yet and is created.
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        UI_LOG("DevFile") << "open" << devicePath << "for writing failed:" << std::strerror(errno);
        return false;
    }
    int done = 0;
    bool ok = true;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.constData() + done, size_t(text.size() - done));
        // An interrupted write is retried, and a zero-byte write counts as a failure so the loop
        // cannot spin.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            UI_LOG("DevFile") << "write" << devicePath << "failed:" << std::strerror(errno);
            ok = false;
            break;
        }
        done += int(n);
    }
    // A close error decides the result only when every write succeeded, so an earlier write error
    // is the one logged.
    if (::close(fd) != 0 && ok) {
        // sysfs reports a rejected value on close for some attributes
        UI_LOG("DevFile") << "close" << devicePath << "failed:" << std::strerror(errno);
        ok = false;
    }
    return ok;
}
