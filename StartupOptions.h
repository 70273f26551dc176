#ifndef STARTUPOPTIONS_H
#define STARTUPOPTIONS_H

#include <QByteArray>

// What main decides before any object of the interface exists: the screen profile, from the
// text of "/usr/ztinfo/screen_resolution", and the start mode, from the command line.
class StartupOptions
{
public:
    enum Mode {
        Normal,       // the interface
        AppUpdate,    // "-ztupdate": write the application image
        UiUpdate,     // "-ztuiupdate": write the interface image
        UpdateError,  // "-zt_updateerr_app_md5", "-zt_updateerr_ui_md5": the update error dialog
    };

    static constexpr const char *kScreenProfilePath = "/usr/ztinfo/screen_resolution";
    static constexpr int kScreenProfileReadMax = 128;

    // Profile 0 (1280 by 800) or 1 (1024 by 600). A file that cannot be opened or read gives 0
    // after one log line.
    static int readScreenProfile();
    // The profile named by the first bytes of the file: "1024x600" is 1, everything else 0.
    static int profileFromText(const QByteArray &text);

    // The first argument, from argv[0] on, that is one of the options decides the mode; the
    // option itself is returned through `option` (null for the normal mode).
    static Mode scanOptions(int argc, const char *const *argv, const char **option = nullptr);
};

#endif // STARTUPOPTIONS_H
