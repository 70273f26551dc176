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
    initTopBar();
    auto *scroll = new CommScrollArea(this);
    // The list is made in the scroll area's viewport (and rows in the list): adopting a built
    // list would make the toolkit resolve the style sheets of all its rows again.
    auto *list = new CommListWidget(scroll->viewport());

    m_item = createVolumeItem(list);
    list->addItem(m_item);
    scroll->raise(); // above the page's children made before it, as when it was made here
    scroll->setWidget(list);
    setContentWidget(scroll);

    retranslateUi();
}

CommListItem *SwVolume::createVolumeItem(QWidget *list)
{
    const CommHander *hander = CommHander::getInstance();
    auto *item = new CommListItem(list);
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
