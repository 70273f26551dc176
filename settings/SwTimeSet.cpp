#include "settings/SwTimeSet.h"

#include "comm/CommTopBar.h"

SwTimeSet::SwTimeSet(QWidget *parent)
    : CommWidget(parent)
{
    setObjectName(QStringLiteral("SwTimeSet"));
    initTopBar();
    topBar()->setWhiteStyle();
}
