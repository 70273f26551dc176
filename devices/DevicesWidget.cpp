#include "devices/DevicesWidget.h"

#include "devices/DeviceMetaTypes.h"
#include "devices/VideoViewForm.h"
#include "sys/CommHander.h"
#include "sys/FullScreenWidget.h"

DevicesWidget::DevicesWidget(QWidget *parent)
    : CommWidget(parent)
{
    setObjectName(QStringLiteral("DevicesWidget"));
    registerDeviceMetaTypes();
    m_videoPage = new VideoViewForm(1, this);
    CommHander::getInstance()->m_videoPage = m_videoPage;
    FullScreenWidget::addPageWidget(m_videoPage);
}
