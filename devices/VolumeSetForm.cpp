/*
 * Shows one device's talk volume and ring-tone volume as two slider rows in a list, and sends a
 * request when a slider reports its end value. The constructor builds both rows through
 * addSliderRow and connects each slider to its own slot. refreshViewData fills the sliders from
 * the stored settings of devNo(). Both slots ignore changes until that load has finished.
 */
#include "devices/VolumeSetForm.h"

#include "comm/CommListItem.h"
#include "comm/CommListWidget.h"
#include "comm/CommSlider.h"
#include "sys/CommCmdIds.h"
#include "sys/CommHander.h"
#include "sys/CommSettingsHelper.h"

#include <QLabel>

namespace {
constexpr int kValueLabelWidth = 75;
} // namespace

VolumeSetForm::VolumeSetForm(QWidget *parent)
    : CommRequestPage(parent)
{
    setObjectName(QStringLiteral("VolumeSetForm"));
    setBusyPanelUsed(true);
    initTopBar();
    auto *list = new CommListWidget;
    // The list takes its place while empty and its rows are made in it: moving finished rows
    // would resolve their style sheets again.
    setContentWidget(list);
    m_talkRow = new CommListItem(list);
    m_talkSlider = addSliderRow(m_talkRow);
    connect(m_talkSlider, &CommSlider::endValueChanged, this, &VolumeSetForm::slotActionVolumeChange);
    list->addItem(m_talkRow);
    m_ringRow = new CommListItem(list);
    m_ringSlider = addSliderRow(m_ringRow);
    connect(m_ringSlider, &CommSlider::endValueChanged, this, &VolumeSetForm::slotActionRingVolumeChange);
    list->addItem(m_ringRow);
    retranslateUi();
}

CommSlider *VolumeSetForm::addSliderRow(CommListItem *row)
{
    CommSlider *slider = row->addSlider(0);
    // The slider is at least half the screen wide, and its own value label is moved into the row
    // after it, with a minimum of kValueLabelWidth.
    slider->setMinimumWidth(CommHander::getInstance()->m_screenWidth / 2);
    QLabel *value = slider->getValueLabel();
    value->setMinimumWidth(kValueLabelWidth);
    row->addWidget(value);
    return slider;
}

void VolumeSetForm::refreshViewData()
{
    m_loaded = false;
    // Zero-initialised, so the sliders get a defined value even if the read leaves them untouched.
    uint8_t talk = 0;
    uint8_t ring = 0;
    CommSettingsHelper::getInstance()->getDevVolume(devNo(), talk, ring);
    m_talkSlider->setValue(talk);
    m_ringSlider->setValue(ring);
    m_loaded = true;
}

void VolumeSetForm::retranslateUi()
{
    setTitle(tr("Volume settings"));
    m_talkRow->setName(tr("Intercom volume"));
    m_ringRow->setName(tr("Ringtone volume"));
    update();
}

void VolumeSetForm::slotActionVolumeChange(int volume)
{
    if (!m_loaded)
        return;
    // devNo() is read at release and captured by value, so the request targets the device shown
    // then, even if the page is later given another device.
    const int dev = devNo();
    sendRequest(SET_DEV_TALK_VOLUME_REQ,
                [dev, volume] { CommHander::getInstance()->setDevTalkVolume(dev, volume); });
}

void VolumeSetForm::slotActionRingVolumeChange(int volume)
{
    if (!m_loaded)
        return;
    const int dev = devNo();
    sendRequest(SET_DEV_RINGTONE_VOLUME_REQ,
                [dev, volume] { CommHander::getInstance()->setDevRingtoneVolume(dev, volume); });
}
