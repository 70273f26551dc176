#include "systest/HugeicTestForm.h"

HugeicTestForm::HugeicTestForm(QWidget *parent)
    : SysTestPage(parent)
{
    setObjectName(QStringLiteral("HugeicTestForm"));
    retranslateUi();
}

void HugeicTestForm::retranslateUi()
{
}

void HugeicTestForm::setHgTestStyle(int style)
{
    m_hgTestStyle = style;
}
