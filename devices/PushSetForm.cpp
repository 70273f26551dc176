#include "devices/PushSetForm.h"

#include "comm/CommListItem.h"
#include "comm/CommListWidget.h"
#include "comm/CommSwitchButton.h"
#include "sys/CommCmdIds.h"
#include "sys/CommHander.h"
#include "sys/CommSettingsHelper.h"

#include <QDebug>

namespace {

const char *pushFlagText(bool b)
{
    return b ? "true" : "false";
}
} // namespace

PushSetForm::PushSetForm(QWidget *parent)
    : DeviceSwitchPage(parent)
{
    setObjectName(QStringLiteral("PushSetForm"));
    storeDevNo(0);
    initTopBar();
    auto *list = new CommListWidget;
    // The list takes its place while empty and its rows are made in it: moving finished rows
    // would resolve their style sheets again.
    setContentWidget(list);
    m_pirRow = new CommListItem(list);
    m_pirSwitch = addSwitchRow(m_pirRow);
    list->addItem(m_pirRow);
    m_callRow = new CommListItem(list);
    m_callSwitch = addSwitchRow(m_callRow);
    list->addItem(m_callRow);
    retranslateUi();
    if (CommHander::isTuyaApp())
        m_callRow->hide();
}

void PushSetForm::refreshViewData()
{
    bool pir = false;
    bool call = false;
    CommSettingsHelper::getInstance()->getDevPushSwitch(devNo(), pir, call);
    qDebug() << "------refreshViewData---------- get call_flag" << pushFlagText(call) << "pir_flag" << pushFlagText(pir);
    m_pirSwitch->setChecked(pir);
    const bool callShown = !CommHander::isTuyaApp()
                           && CommHander::getInstance()->getDevType(devNo()) != CommHander::kMonitorCamera;
    m_callRow->setVisible(callShown);
    // Hidden or not, the call switch holds this device's own value: it is sent back as stored.
    m_callSwitch->setChecked(call);
}

void PushSetForm::retranslateUi()
{
    setTitle(tr("Push settings"));
    m_pirRow->setName(tr("Pir push"));
    m_callRow->setName(tr("Call push"));
    update();
}

void PushSetForm::sendSwitches()
{
    const int dev = devNo();
    const bool call = m_callSwitch->isChecked();
    const bool pir = m_pirSwitch->isChecked();
    sendRequest(SET_DEV_EN_PUSH_REQ, [dev, call, pir] { CommHander::getInstance()->setDevEnPush(dev, call, pir); });
}
