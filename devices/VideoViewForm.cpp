#include "devices/VideoViewForm.h"

VideoViewForm::VideoViewForm(QWidget *parent)
    : CommWidget(parent)
{
    // The receive dispatcher recognises the live view on top of the window by this name.
    setObjectName(QStringLiteral("VideoViewForm"));
}
