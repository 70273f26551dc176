/*
 * Works out the screen profile from the first bytes of a file under the system root, and the start
 * mode from the first recognised command-line option. Both functions fall back to their defaults,
 * profile 0 and Normal mode.
 */
#include "StartupOptions.h"

#include "ctrl/LogTag.h"
#include "ctrl/SysRoot.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

int StartupOptions::readScreenProfile()
{
    const QByteArray path = SysRoot::nativePath(kScreenProfilePath);
    int fd = -1;
    // The open call is retried while a signal interrupts it; any other failure ends in the log
    // line.
    do {
        fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    // Any descriptor is a success: with standard input closed the file may well get 0.
    if (fd < 0) {
        UI_LOG("Main") << "screen resolution open err!";
        return 0;
    }
    char buf[kScreenProfileReadMax];
    ssize_t n = -1;
    do {
        // Only one read is made, of at most 128 bytes. That is enough because only the first 8
        // bytes are compared.
        n = ::read(fd, buf, sizeof(buf));
    } while (n < 0 && errno == EINTR);
    ::close(fd);
    if (n < 0) {
        UI_LOG("Main") << "screen resolution read err!";
        return 0;
    }
    // An empty file gives n = 0 and therefore profile 0.
    return profileFromText(QByteArray(buf, static_cast<int>(n)));
}

int StartupOptions::profileFromText(const QByteArray &text)
{
    // "1024x600\n" still matches, because only the first 8 bytes count. A text shorter than 8
    // bytes gives a shorter head, which never matches.
    const QByteArray head = text.left(8);
    if (head == "1024x600")
        return 1;
    // "800x1280" and anything else, a short text included.
    return 0;
}

StartupOptions::Mode StartupOptions::scanOptions(int argc, const char *const *argv,
                                                 const char **option)
{
    static const struct
    {
        const char *text;
        Mode mode;
    } options[] = {
        {"-ztupdate", AppUpdate},
        {"-ztuiupdate", UiUpdate},
        {"-zt_updateerr_app_md5", UpdateError},
        {"-zt_updateerr_ui_md5", UpdateError},
    };
    // `option` is cleared first, so it stays null when no option matches.
    if (option)
        *option = nullptr;
    // A null argv, or any null entry in it, is skipped. argv[0] is checked as well.
    for (int i = 0; i < argc && argv; ++i) {
        if (!argv[i])
            continue;
        for (const auto &o : options) {
            if (std::strcmp(argv[i], o.text) == 0) {
                if (option)
                    *option = argv[i];
                return o.mode;
            }
        }
    }
    return Normal;
}
