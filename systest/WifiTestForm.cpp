#include "systest/WifiTestForm.h"

WifiTestForm::WifiTestForm(QWidget *parent)
    : SysTestPage(parent)
{
    setObjectName(QStringLiteral("WifiTestForm"));
    retranslateUi();
}

void WifiTestForm::retranslateUi()
{
}
