#include "settings/SwContactForm.h"

#include "comm/CommTopBar.h"

SwContactForm::SwContactForm(QWidget *parent)
    : CommWidget(parent)
{
    setObjectName(QStringLiteral("SwContactForm"));
    initTopBar();
    topBar()->setWhiteStyle();
}
