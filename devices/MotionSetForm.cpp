/*
 * Shows a device's PIR sensitivity as one marked row of four and sends a picked row's index
 * unchanged as the new sensitivity, with DeviceChoicePage's busy panel shown while it waits.
 */
#include "devices/MotionSetForm.h"

#include "comm/CommListItem.h"
#include "sys/CommCmdIds.h"
#include "sys/CommHander.h"

MotionSetForm::MotionSetForm(QWidget *parent)
    : DeviceChoicePage(kChoices, parent)
{
    setObjectName(QStringLiteral("MotionSetForm"));
    // Holds device 0 until setDevNo names the device.
    storeDevNo(0);
    // Turned on here, unlike on the monitor-time page: this page's requests show the busy panel
    // while they wait.
    setBusyPanelUsed(true);
    retranslateUi();
}

void MotionSetForm::refreshViewData()
{
    // A stored value outside 0 to 3 marks nothing.
    markChoice(CommHander::getInstance()->getDevPirSensitivity(devNo()));
}

void MotionSetForm::retranslateUi()
{
    setTitle(tr("Motion detection settings"));
    const QString names[kChoices] = {tr("Closed"), tr("Low"), tr("Middle"), tr("High")};
    for (int i = 0; i < rows().size(); ++i)
        rows().at(i)->setName(names[i]);
    update();
}

void MotionSetForm::sendChoice(int index)
{
    const int dev = devNo();
    sendRequest(SET_DEV_PIR_SENSITIVITY_REQ,
                [dev, index] { CommHander::getInstance()->setDevPirSensitivity(dev, index); });
}
