/*
 * Shows three switches for one paired device: the motion-detection tone, the call tone and the
 * motion-detection mute. refreshViewData loads them from the stored settings, and sendSwitches
 * sends them together. The constructor builds the rows inside the list, then retranslateUi names
 * them. refreshViewData reads the device number kept by the base page and writes the switches;
 * sendSwitches reads them back at the moment it is called.
 */
#include "devices/ToneSetForm.h"

#include "comm/CommListItem.h"
#include "comm/CommListWidget.h"
#include "comm/CommSwitchButton.h"
#include "sys/CommCmdIds.h"
#include "sys/CommHander.h"
#include "sys/CommSettingsHelper.h"

#include <QDebug>

namespace {

// Turns a flag into text for the debug line only.
const char *toneFlagText(bool b)
{
    return b ? "true" : "false";
}
} // namespace

ToneSetForm::ToneSetForm(QWidget *parent)
    : DeviceSwitchPage(parent)
{
    setObjectName(QStringLiteral("ToneSetForm"));
    // Device 0 stays stored until the owner gives another number.
    storeDevNo(0);
    initTopBar();
    auto *list = new CommListWidget;
    // The list takes its place while empty and its rows are made in it: moving finished rows
    // would resolve their style sheets again.
    setContentWidget(list);
    m_pirToneRow = new CommListItem(list);
    m_pirToneSwitch = addSwitchRow(m_pirToneRow);
    list->addItem(m_pirToneRow);
    m_callToneRow = new CommListItem(list);
    m_callToneSwitch = addSwitchRow(m_callToneRow);
    list->addItem(m_callToneRow);
    m_muteRow = new CommListItem(list);
    m_muteSwitch = addSwitchRow(m_muteRow);
    list->addItem(m_muteRow);
    // Runs last because it names the three rows, so they must exist first.
    retranslateUi();
}

void ToneSetForm::refreshViewData()
{
    const int dev = devNo();
    // Numbers outside 0 to 3 leave the switches as they were.
    if (dev < 0 || dev > 3)
        return;
    bool callTone = false;
    bool pirTone = false;
    bool mute = false;
    CommSettingsHelper::getInstance()->getDevToneSwitch(dev, callTone, pirTone, mute);
    // The row and its label stay; only the switch goes for a device nobody rings.
    m_callToneSwitch->setVisible(CommHander::getInstance()->getDevType(dev)
                                 != CommHander::kMonitorCamera);
    qDebug() << "------- ToneSetForm::refreshViewData -------" << toneFlagText(pirTone) << toneFlagText(callTone)
             << toneFlagText(mute);
    m_pirToneSwitch->setChecked(pirTone);
    // Set even while the switch is hidden, so sendSwitches sends the stored call tone back
    // unchanged.
    m_callToneSwitch->setChecked(callTone);
    m_muteSwitch->setChecked(mute);
}

void ToneSetForm::retranslateUi()
{
    setTitle(tr("Tone settings"));
    m_pirToneRow->setName(tr("Motion detection tone"));
    m_callToneRow->setName(tr("Call tone"));
    m_muteRow->setName(tr("Motion Detection Mute Enable"));
    update();
}

void ToneSetForm::sendSwitches()
{
    const int dev = devNo();
    // Read now and copied into the request, so later toggles do not change what this request
    // sends.
    const bool pirTone = m_pirToneSwitch->isChecked();
    const bool callTone = m_callToneSwitch->isChecked();
    const bool mute = m_muteSwitch->isChecked();
    sendRequest(SET_DEV_TONE_EN_REQ, [dev, pirTone, callTone, mute] {
        CommHander::getInstance()->setDevToneEn(dev, pirTone, callTone, mute);
    });
}
