/*
 * Shows a device's monitor time as one marked row of five and sends a picked row as minutes, the
 * row index plus one, through DeviceChoicePage's request path.
 */
#include "devices/MonitorTimeSetForm.h"

#include "comm/CommListItem.h"
#include "sys/CommCmdIds.h"
#include "sys/CommHander.h"

MonitorTimeSetForm::MonitorTimeSetForm(QWidget *parent)
    : DeviceChoicePage(kChoices, parent)
{
    setObjectName(QStringLiteral("MonitorTimeSetForm"));
    retranslateUi();
}

void MonitorTimeSetForm::refreshViewData()
{
    // Stored minutes map to a row index one lower: 3 minutes marks row 2.
    markChoice(CommHander::getInstance()->getDevMonitorTime(devNo()) - 1);
}

void MonitorTimeSetForm::retranslateUi()
{
    setTitle(tr("Monitor time settings"));
    for (int i = 0; i < rows().size(); ++i)
        rows().at(i)->setName(tr("%1 min").arg(i + 1));
    update();
}

void MonitorTimeSetForm::sendChoice(int index)
{
    const int dev = devNo();
    const int minutes = index + 1;
    sendRequest(SET_DEV_MONITOR_TIME_REQ,
                [dev, minutes] { CommHander::getInstance()->setDevMonitorTime(dev, minutes); });
}
