#include "settings/SwVolume.h"

#include "comm/CommListItem.h"
#include "comm/CommListWidget.h"
#include "comm/CommScrollArea.h"
#include "comm/CommSlider.h"
#include "ctrl/LogTag.h"
#include "sys/CommCmdIds.h"
#include "sys/CommHander.h"

#include <QLabel>

SwVolume::SwVolume(QWidget *parent)
    : CommRequestPage(parent)
{
    setObjectName(QStringLiteral("SwVolume"));
    // The controller's answers come as the facade's settings signal.
    setRespRoute(true);
    const CommHander *hander = CommHander::getInstance();
    // As wide as the sliders of the ring-tone and display pages.
    m_sliderWidth = static_cast<int>(hander->m_screenWidth / 1.9);
    auto *list = new CommListWidget;
    initTopBar();

    m_item = createVolumeItem();
    list->addItem(m_item);
    auto *scroll = new CommScrollArea(this);
    scroll->setWidget(list);
    setContentWidget(scroll);

    retranslateUi();
}

CommListItem *SwVolume::createVolumeItem()
{
    const CommHander *hander = CommHander::getInstance();
    auto *item = new CommListItem;
    m_slider = item->addSlider(CommHander::getInstance()->getTalkVolume());
    m_slider->setMinimumWidth(m_sliderWidth);
    connect(m_slider, &CommSlider::endValueChanged, this, &SwVolume::volumeEvent);
    QLabel *value = m_slider->getValueLabel();
    value->setMinimumWidth(static_cast<int>(hander->m_screenWidth / 30.4));
    item->addWidget(value);
    return item;
}

void SwVolume::refreshViewData()
{
    const int volume = CommHander::getInstance()->getTalkVolume();
    UI_LOG("SwVol") << "getTalkVolume:" << volume;
    m_slider->setValue(volume);
}

void SwVolume::showEvent(QShowEvent *event)
{
    refreshViewData();
    CommRequestPage::showEvent(event);
}

void SwVolume::hideEvent(QHideEvent *event)
{
    CommRequestPage::hideEvent(event);
}

void SwVolume::volumeEvent(int volume)
{
    sendRequest(SET_TALK_VOLUME_REQ, [volume] { CommHander::getInstance()->setTalkVolume(volume); });
}

void SwVolume::retranslateUi()
{
    setTitle(tr("Volume"));
    m_item->setName(tr("TalkVolume"));
}
