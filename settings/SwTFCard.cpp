#include "settings/SwTFCard.h"

#include "comm/CommTopBar.h"

SwTFCard::SwTFCard(QWidget *parent)
    : CommWidget(parent)
{
    setObjectName(QStringLiteral("SwTFCard"));
    initTopBar();
    topBar()->setWhiteStyle();
}
