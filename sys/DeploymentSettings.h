#ifndef DEPLOYMENTSETTINGS_H
#define DEPLOYMENTSETTINGS_H

#include "sys/IniText.h"

#include <QString>

// The interface's own deployment settings, "/usr/ztinfo/ui_defaults.ini": values that belong to
// a deployment rather than to the program (maintenance passwords, the Wi-Fi placeholder the
// controller shares, the factory test's network password and the Wi-Fi chip's public codes).
// This is the one reader of the file; it is read anew on every call (it is small and read only
// at start-up and when a factory test page opens). The interface and the stand-in controller
// both read it.
//
// Most of its values are credentials: callers never write them to the log.
class DeploymentSettings
{
public:
    static constexpr const char *kPath = "/usr/ztinfo/ui_defaults.ini";

    // The keys and values of one group; empty when the file or the group is missing.
    static IniText::Group group(const QString &name);

    // The Wi-Fi placeholder of the file ("placeholder" of [Wifi], eight decimal digits), else
    // the built-in one.
    static QString wifiPlaceholder();
};

#endif // DEPLOYMENTSETTINGS_H
