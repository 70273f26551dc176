#include "settings/SwRing.h"

#include "comm/CommTopBar.h"

SwRing::SwRing(QWidget *parent)
    : CommWidget(parent)
{
    setObjectName(QStringLiteral("SwRing"));
    initTopBar();
    topBar()->setWhiteStyle();
}
