#include "sys/DeploymentSettings.h"

#include "ctrl/SysRoot.h"

#include <QFile>

CommSettingsHelper::Group DeploymentSettings::group(const QString &name)
{
    QFile file(SysRoot::path(QLatin1String(kPath)));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return CommSettingsHelper::parseIni(file.readAll()).value(name);
}
