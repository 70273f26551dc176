#include "settings/SwVolume.h"

#include "comm/CommTopBar.h"

SwVolume::SwVolume(QWidget *parent)
    : CommWidget(parent)
{
    setObjectName(QStringLiteral("SwVolume"));
    initTopBar();
    topBar()->setWhiteStyle();
}
