/*
 * Reads the deployment settings file anew on each call and checks the Wi-Fi placeholder before
 * handing it out.
 */
#include "sys/DeploymentSettings.h"

#include "ctrl/LogTag.h"
#include "ctrl/SysRoot.h"

#include <QFile>
#include <QRegularExpression>

namespace {
// The placeholder returned whenever the file gives no valid one.
const char kDefaultWifiPlaceholder[] = "62916374";
} // namespace

IniText::Group DeploymentSettings::group(const QString &name)
{
    QFile file(SysRoot::path(QLatin1String(kPath)));
    // A missing or unreadable file gives an empty group, so every key falls back as if absent.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return IniText::parse(file.readAll()).value(name);
}

QString DeploymentSettings::wifiPlaceholder()
{
    const QString fallback = QLatin1String(kDefaultWifiPlaceholder);
    const IniText::Group wifi = group(QStringLiteral("Wifi"));
    const QString key = QStringLiteral("placeholder");
    if (!wifi.contains(key))
        return fallback;
    const QString value = wifi.value(key);
    static const QRegularExpression eightDigits(QStringLiteral("^[0-9]{8}$"));
    // A present value that is not exactly eight ASCII digits, an empty one included, also falls
    // back.
    if (!eightDigits.match(value).hasMatch()) {
        // The value itself is never written to the log.
        UI_LOG("CHandler") << "Wi-Fi placeholder of" << kPath
                           << "is not eight decimal digits, the built-in one is used";
        return fallback;
    }
    return value;
}
