#include "settings/SwDevInfo.h"

#include "comm/CommTopBar.h"

SwDevInfo::SwDevInfo(QWidget *parent)
    : CommWidget(parent)
{
    setObjectName(QStringLiteral("SwDevInfo"));
    initTopBar();
    topBar()->setWhiteStyle();
}
