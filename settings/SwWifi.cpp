#include "settings/SwWifi.h"

#include "comm/CommTopBar.h"

SwWifi::SwWifi(QWidget *parent)
    : CommWidget(parent)
{
    setObjectName(QStringLiteral("SwWifi"));
    initTopBar();
    topBar()->setWhiteStyle();
}
