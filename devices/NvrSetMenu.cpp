#include "devices/NvrSetMenu.h"

#include "comm/CommCenterMessageBox.h"
#include "comm/CommListItem.h"
#include "comm/CommListWidget.h"
#include "comm/CommScrollArea.h"
#include "comm/CommSwitchButton.h"
#include "comm/CommTopBar.h"
#include "devices/DeviceInfoForm.h"
#include "devices/MonitorTimeSetForm.h"
#include "devices/MotionSetForm.h"
#include "devices/PowerSetForm.h"
#include "devices/PushSetForm.h"
#include "devices/ToneSetForm.h"
#include "devices/VolumeSetForm.h"
#include "sys/CommCmdIds.h"
#include "sys/CommHander.h"
#include "sys/CommSettingsHelper.h"
#include "sys/GlobalStackedWidget.h"
#include "sys/SysDataHandle.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmapCache>
#include <QPushButton>
#include <QScrollBar>

namespace {
// The system-data worker reloads device n's record on command n + 99.
constexpr int kReloadDeviceCmd = 99;
} // namespace

NvrSetMenu::NvrSetMenu(QWidget *parent)
    : CommRequestPage(parent)
{
    setObjectName(QStringLiteral("NvrSetMenu"));
    storeDevNo(0);
    // Leaving the menu (for one of its pages, too) does not stop a reboot or delete wait.
    setBusyKeptOnHide(true);
    initTopBar();
    // The title is the device's name, which the user chose: never read as markup.
    topBar()->titleLabel()->setTextFormat(Qt::PlainText);

    m_list = new CommListWidget;
    auto *scroll = new CommScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setStyleSheet(QStringLiteral("background-color:white;"));
    scroll->setWidget(m_list);
    // The list is moved by the finger; a bar beside it would only narrow the rows.
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollBar = scroll->verticalScrollBar();

    m_nameRow = addRow("/device/device_name.jpg", false);
    // The name is the user's: never read as markup.
    m_nameRow->nameLabel()->setTextFormat(Qt::PlainText);
    m_pushNotifyRow = addRow("/device/push_notify.jpg", false);
    m_pushSwitch = m_pushNotifyRow->addSwitchButton();
    connect(m_pushSwitch, &CommSwitchButton::checkedSignal, this, &NvrSetMenu::slotPushNotify);
    m_pushSetRow = addRow("/device/push_set.jpg", true);
    m_motionRow = addRow("/device/motion_set.jpg", true);
    m_monitorTimeRow = addRow("/device/monitor_time.png", true);
    m_volumeRow = addRow("/device/volume_set.jpg", true);
    m_toneRow = addRow("/device/tone.png", true);
    m_powerRow = addRow("/device/power_set.jpg", true);
    m_devInfoRow = addRow("/device/device_info.jpg", true);
    connect(m_pushSetRow, &CommListItem::nextOptionSignal, this, &NvrSetMenu::slotShowPushSetPage);
    connect(m_motionRow, &CommListItem::nextOptionSignal, this, &NvrSetMenu::slotShowMotionSetPage);
    connect(m_monitorTimeRow, &CommListItem::nextOptionSignal, this, &NvrSetMenu::slotShowMonitorTimeSetPage);
    connect(m_volumeRow, &CommListItem::nextOptionSignal, this, &NvrSetMenu::slotShowVolumeSetPage);
    connect(m_toneRow, &CommListItem::nextOptionSignal, this, &NvrSetMenu::slotShowToneSetPage);
    connect(m_powerRow, &CommListItem::nextOptionSignal, this, &NvrSetMenu::slotShowPowerSetPage);
    connect(m_devInfoRow, &CommListItem::nextOptionSignal, this, &NvrSetMenu::slotShowDeviceInfoPage);

    m_list->clearItems();
    for (CommListItem *row : {m_nameRow, m_pushNotifyRow, m_pushSetRow, m_motionRow, m_monitorTimeRow,
                              m_volumeRow, m_toneRow, m_powerRow, m_devInfoRow})
        m_list->addItem(row);
    buildButtonBar();
    setContentWidget(scroll);
    buildPages();
    retranslateUi();
    applyVariant();
}

CommListItem *NvrSetMenu::addRow(const char *picture, bool opensPage)
{
    auto *row = new CommListItem(m_list);
    row->setIcon(getPicPath(QLatin1String(picture)).constData());
    if (opensPage)
        row->setNextOption();
    return row;
}

void NvrSetMenu::buildButtonBar()
{
    // Adopted by the list while empty and its buttons made in it: adopting the finished bar
    // resolved the buttons' style sheets a second time. (Not made with the list as parent: a
    // CommWidget made so keeps its parent's size for good, and the bar is stretched.)
    m_buttonBar = new CommWidget;
    m_buttonBar->setParent(m_list);
    m_buttonBar->setObjectName(QStringLiteral("NvrSetMenuButtons"));
    m_buttonBar->setMinimumHeight(80);
    auto *layout = new QHBoxLayout(m_buttonBar);
    m_rebootBtn = new QPushButton(m_buttonBar);
    m_rebootBtn->setStyleSheet(QStringLiteral("background-color:#2FC8F2;min-height:60px;border-radius:15px"));
    m_deleteBtn = new QPushButton(m_buttonBar);
    m_deleteBtn->setStyleSheet(QStringLiteral("background-color:#FF3E31;min-height:60px;border-radius:15px"));
    connect(m_rebootBtn, &QPushButton::clicked, this, &NvrSetMenu::slotReboot);
    connect(m_deleteBtn, &QPushButton::clicked, this, &NvrSetMenu::slotDeleteDevice);
    layout->addWidget(m_rebootBtn, 0);
    layout->addWidget(m_deleteBtn, 0);
    layout->setSpacing(40);
    layout->setContentsMargins(290, 10, 290, 0);
    layout->setAlignment(Qt::AlignTop);
    // The bar takes the height the rows leave free.
    m_list->addStretchItem(m_buttonBar);
}

void NvrSetMenu::buildPages()
{
    // Built in the stack that holds them: moving a finished page there would resolve its
    // style sheet again for every widget of the page.
    GlobalStackedWidget *stack = GlobalStackedWidget::getInstance();
    m_pushSetForm = new PushSetForm(stack);
    m_motionSetForm = new MotionSetForm(stack);
    m_volumeSetForm = new VolumeSetForm(stack);
    m_deviceInfoForm = new DeviceInfoForm(stack);
    m_powerSetForm = new PowerSetForm(stack);
    m_toneSetForm = new ToneSetForm(stack);
    m_monitorTimeSetForm = new MonitorTimeSetForm(stack);
    for (QWidget *page : {static_cast<QWidget *>(m_pushSetForm), static_cast<QWidget *>(m_motionSetForm),
                          static_cast<QWidget *>(m_volumeSetForm), static_cast<QWidget *>(m_deviceInfoForm),
                          static_cast<QWidget *>(m_powerSetForm), static_cast<QWidget *>(m_toneSetForm),
                          static_cast<QWidget *>(m_monitorTimeSetForm)})
        GlobalStackedWidget::addPageWidget(page);
}

void NvrSetMenu::applyVariant()
{
    const bool wifi = CommHander::isWifiExist();
    const bool cloud = CommHander::isTuyaApp();
    if (wifi && !cloud)
        return;
    m_pushNotifyRow->hide();
    m_pushSetRow->hide();
    m_buttonBar->hide();
    m_list->updateLayout();
    // The cloud variant keeps its push settings where there is a network to push through.
    if (cloud && wifi)
        m_pushSetRow->show();
}

QList<CommListItem *> NvrSetMenu::pageRows() const
{
    return {m_pushSetRow, m_motionRow, m_monitorTimeRow, m_volumeRow, m_toneRow, m_powerRow, m_devInfoRow};
}

QList<CommRequestPage *> NvrSetMenu::pages() const
{
    return {m_pushSetForm, m_motionSetForm, m_monitorTimeSetForm, m_volumeSetForm,
            m_toneSetForm, m_powerSetForm, m_deviceInfoForm};
}

void NvrSetMenu::setDevNo(int dev_no)
{
    storeDevNo(dev_no);
    retranslateUi();
    refreshViewData();
}

void NvrSetMenu::refreshViewData()
{
    m_ready = false;
    CommHander *hander = CommHander::getInstance();
    // Mains powered devices can be restarted; a battery device sleeps and is woken by events.
    m_rebootBtn->setVisible(hander->getDevPowerSupply(devNo()) != 0);
    if (m_pushSwitch)
        m_pushSwitch->setChecked(CommSettingsHelper::getInstance()->getDevPushNotify(devNo()));
    m_scrollBar->setValue(0);
    m_ready = true;
    m_pushNotifyRow->updateLayout();
}

void NvrSetMenu::retranslateUi()
{
    const QString name = CommHander::getInstance()->getDevCamName(devNo());
    setTitle(name);
    m_nameRow->setName(name);
    m_pushNotifyRow->setName(tr("Push notification"));
    m_pushSetRow->setName(tr("Push settings"));
    m_motionRow->setName(tr("Motion detection settings"));
    m_monitorTimeRow->setName(tr("Monitor time settings"));
    m_volumeRow->setName(tr("Volume settings"));
    m_toneRow->setName(tr("Tone settings"));
    m_powerRow->setName(tr("Power management settings"));
    m_devInfoRow->setName(tr("Device information"));
    m_rebootBtn->setText(tr("reboot"));
    m_deleteBtn->setText(tr("delete"));
    update();
}

// --- the seven pages -------------------------------------------------------------------------

void NvrSetMenu::openPage(CommRequestPage *page)
{
    // The page is told its device even when the stack then refuses the switch.
    page->setDevNo(devNo());
    GlobalStackedWidget::pushWidget(page);
}

void NvrSetMenu::slotShowPushSetPage()
{
    openPage(m_pushSetForm);
}

void NvrSetMenu::slotShowMotionSetPage()
{
    openPage(m_motionSetForm);
}

void NvrSetMenu::slotShowVolumeSetPage()
{
    openPage(m_volumeSetForm);
}

void NvrSetMenu::slotShowPowerSetPage()
{
    openPage(m_powerSetForm);
}

void NvrSetMenu::slotShowDeviceInfoPage()
{
    openPage(m_deviceInfoForm);
}

void NvrSetMenu::slotShowToneSetPage()
{
    openPage(m_toneSetForm);
}

void NvrSetMenu::slotShowMonitorTimeSetPage()
{
    openPage(m_monitorTimeSetForm);
}

// --- requests --------------------------------------------------------------------------------

void NvrSetMenu::slotPushNotify(bool checked)
{
    if (!m_ready)
        return;
    const int dev = devNo();
    sendRequest(SET_DEV_PUSH_NOTIFY_REQ, [dev, checked] { CommHander::getInstance()->setDevPushNotify(dev, checked); });
}

void NvrSetMenu::slotReboot()
{
    CommHander *hander = CommHander::getInstance();
    auto *box = new CommCenterMessageBox(this);
    box->setObjectName(QStringLiteral("NvrSetMenuRebootBox"));
    box->setOptionWidgetMinimumSize(hander->m_screenWidth / 2, hander->m_screenHeight / 3);
    box->setMessage(tr("Tips"), tr("Please confirm whether to restart this device ?"), Qt::AlignHCenter);
    connect(box, &CommMessageBox::okSignal, this, &NvrSetMenu::slotActionReboot);
    box->show();
}

void NvrSetMenu::slotDeleteDevice()
{
    CommHander *hander = CommHander::getInstance();
    auto *box = new CommCenterMessageBox(this);
    box->setObjectName(QStringLiteral("NvrSetMenuDeleteBox"));
    box->setOptionWidgetMinimumSize(hander->m_screenWidth / 2, hander->m_screenHeight / 3);
    box->setWarningMessage(tr("Tips"), tr("This device can no longer be used after removal") + QLatin1Char('!'),
                           Qt::AlignLeft);
    connect(box, &CommMessageBox::okSignal, this, &NvrSetMenu::slotActionDelete);
    box->show();
}

void NvrSetMenu::slotActionReboot()
{
    const int dev = devNo();
    sendRequest(REBOOT_DEV_REQ, [dev] { CommHander::getInstance()->actionRebootDev(dev); });
}

void NvrSetMenu::slotActionDelete()
{
    const int dev = devNo();
    sendRequest(DELETE_DEV_REQ, [dev] { CommHander::getInstance()->actionDeleteDev(dev); });
}

CommRequestPage::Texts NvrSetMenu::requestTexts(quint32 requestId) const
{
    Texts t = CommRequestPage::requestTexts(requestId);
    if (requestId == REBOOT_DEV_REQ) {
        t.busy = tr("Reboot,please wait");
        t.busyMs = kRebootWaitMs;
        t.success = tr("Restarting!");
        t.failure = tr("Reboot failed!");
        t.timeout = tr("Reboot timeout!");
    } else if (requestId == DELETE_DEV_REQ) {
        t.busy = tr("Deleting device,please wait");
        t.busyMs = kDeleteWaitMs;
        t.success = tr("Delete device successfully");
        t.failure = tr("Delete device failed");
        t.timeout = tr("Delete device timeout!");
    }
    return t;
}

void NvrSetMenu::requestAccepted(quint32 replyId, const QVariant &)
{
    // The device is gone, whenever the confirmation comes: the grid reloads at its next show.
    if (replyId == DELETE_DEV_RESP)
        emit sigNeedRefresh();
}

void NvrSetMenu::replySucceeded(quint32 replyId, const PayloadView &)
{
    // The menu's device is gone: back home, where the grid reloads.
    if (replyId == DELETE_DEV_RESP)
        GlobalStackedWidget::popToRootWidget();
}

// --- show and hide ---------------------------------------------------------------------------

void NvrSetMenu::showEvent(QShowEvent *event)
{
    qDebug() << "NvrSetMenu::showEvent";
    // The worker reloads this device's cached record; the menu itself reads the settings file.
    emit SysDataHandle::getInstance()->operate(devNo() + kReloadDeviceCmd);
    refreshViewData();
    CommRequestPage::showEvent(event);
}

void NvrSetMenu::hideEvent(QHideEvent *event)
{
    QPixmapCache::clear();
    CommRequestPage::hideEvent(event);
}
