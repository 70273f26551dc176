#include "settings/SysSettings.h"

SysSettings::SysSettings(QWidget *parent)
    : CommWidget(parent)
{
    setObjectName(QStringLiteral("SysSettings"));
}
