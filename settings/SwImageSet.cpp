#include "settings/SwImageSet.h"

#include "comm/CommTopBar.h"

SwImageSet::SwImageSet(QWidget *parent)
    : CommWidget(parent)
{
    setObjectName(QStringLiteral("SwImageSet"));
    initTopBar();
    topBar()->setWhiteStyle();
}
