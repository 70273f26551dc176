#include "settings/SwQrForm.h"

SwQrForm::SwQrForm(QWidget *parent)
    : CommWidget(parent)
{
    setObjectName(QStringLiteral("SwQrForm"));
}
