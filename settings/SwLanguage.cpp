#include "settings/SwLanguage.h"

#include "comm/CommTopBar.h"

SwLanguage::SwLanguage(QWidget *parent)
    : CommWidget(parent)
{
    setObjectName(QStringLiteral("SwLanguage"));
    initTopBar();
    topBar()->setWhiteStyle();
}
