#include "settings/SwDevAdmin.h"

#include "comm/CommTopBar.h"

SwDevAdmin::SwDevAdmin(QWidget *parent)
    : CommWidget(parent)
{
    setObjectName(QStringLiteral("SwDevAdmin"));
    initTopBar();
    topBar()->setWhiteStyle();
}
