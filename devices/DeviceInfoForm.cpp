/*
 * Shows one device's model and firmware from the stored settings and drives the firmware check and
 * update through the request page's sendRequest and expectReply. Before each request, m_wait is
 * set so that requestTexts picks the busy text and wait for it. Each reply, good or bad, is read
 * as a state byte, a result byte and a version text and passed to updateRespEvent. That method
 * moves the button between its two handlers by way of findNewVersionEvent and refreshViewData.
 */
#include "devices/DeviceInfoForm.h"

#include "comm/CommCenterMessageBox.h"
#include "comm/CommListItem.h"
#include "comm/CommListWidget.h"
#include "sys/CommCmdIds.h"
#include "sys/CommHander.h"
#include "sys/CommSettingsHelper.h"

#include <QDebug>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

namespace {
constexpr int kValueWidth = 300;
// networkReady counts only this exact Wi-Fi state value as connected.
constexpr int kWifiConnected = 3;
// The reply's version text and state (the result byte, 50, is the reply table's).
constexpr int kVersionAt = 20;
// The version text runs 29 bytes from byte 20, so it ends at byte 48, just before the state byte.
constexpr int kVersionSize = 29;
constexpr int kStateAt = 49;
constexpr int kResultAt = 50;

// Builds a right-aligned value label at least 300 px wide, used for the model and firmware rows.
QLabel *valueLabel()
{
    auto *label = new QLabel;
    label->setMinimumWidth(kValueWidth);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Model and firmware come from the device: never read as markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}
} // namespace

DeviceInfoForm::DeviceInfoForm(QWidget *parent)
    : CommRequestPage(parent)
{
    setObjectName(QStringLiteral("DeviceInfoForm"));
    // Until setDevNo is called, the page reads the values of device 0.
    storeDevNo(0);
    // Leaving the page does not stop a check or an update under way.
    setBusyKeptOnHide(true);
    initTopBar();
    auto *list = new CommListWidget;
    // The list takes its place while empty and its rows are made in it: moving finished rows
    // would resolve their style sheets again.
    setContentWidget(list);
    m_modelRow = new CommListItem(list);
    m_modelLabel = valueLabel();
    m_modelRow->addWidget(m_modelLabel);
    m_firmwareRow = new CommListItem(list);
    m_firmwareLabel = valueLabel();
    m_firmwareRow->addWidget(m_firmwareLabel);
    m_updateRow = new CommListItem(list);
    m_newVersionLabel = new QLabel;
    m_newVersionLabel->setTextFormat(Qt::PlainText);
    m_updateRow->addWidget(m_newVersionLabel);
    m_updateBtn = new QPushButton;
    m_updateBtn->setFocusPolicy(Qt::NoFocus);
    m_updateRow->addWidget(m_updateBtn);
    connect(m_updateBtn, &QPushButton::clicked, this, &DeviceInfoForm::updateCheckEvent);
    list->addItem(m_modelRow);
    list->addItem(m_firmwareRow);
    list->addItem(m_updateRow);
    // Texts and button style need the rows and button built above, so they come last.
    retranslateUi();
    applyButtonStyle();
    // This is checked once, at construction; a Wi-Fi marker that appears later does not bring the
    // row back.
    if (!CommHander::isWifiExist())
        m_updateRow->hide();
}

void DeviceInfoForm::setDevNo(int dev_no)
{
    storeDevNo(dev_no);
    hideMessage(0);
    refreshViewData();
}

void DeviceInfoForm::showEvent(QShowEvent *event)
{
    hideMessage(0);
    refreshViewData();
    CommRequestPage::showEvent(event);
}

void DeviceInfoForm::refreshViewData()
{
    QString firmware;
    QString clientId;
    QString type;
    CommSettingsHelper::getInstance()->getDevVersionInfo(devNo(), firmware, clientId, type);
    m_modelLabel->setText(type);
    // For example, client id "X" and firmware "1.0" read as "X_1.0".
    m_firmwareLabel->setText(clientId + QLatin1Char('_') + firmware);
    // Back to "Check" (the toast is dropped where the page is opened, not here: a refresh after
    // a failure or a finished update comes with its own toast).
    disconnect(m_updateBtn, nullptr, nullptr, nullptr);
    m_newVersion = false;
    retranslateUi();
    applyButtonStyle();
    connect(m_updateBtn, &QPushButton::clicked, this, &DeviceInfoForm::updateCheckEvent);
    // With m_newVersion false, this empties the label and the stored version text.
    showNewVersion();
}

void DeviceInfoForm::retranslateUi()
{
    setTitle(tr("Device Information"));
    m_modelRow->setName(tr("Device model"));
    m_firmwareRow->setName(tr("Firmware version"));
    m_updateRow->setName(tr("System update"));
    m_updateBtn->setText(m_newVersion ? tr("Update") : tr("Check"));
    m_updateRow->updateLayout();
    update();
}

void DeviceInfoForm::applyButtonStyle()
{
    // The colour fills both %1 places, the border and the background, and follows m_newVersion.
    const QString colour = m_newVersion ? QStringLiteral("#FF3E31") : QStringLiteral("#2FC8F2");
    CommHander *hander = CommHander::getInstance();
    const QString sheet = hander->m_screenType == 1
        ? QStringLiteral("QPushButton{border-radius:10px;border:3px solid %1;padding:10px 25px;color:white;"
                         "font-weight:bold;min-height:30px;background-color:%1}")
        : QStringLiteral("QPushButton{border-radius:10px;border:3px solid %1;padding:15px 25px;color:white;"
                         "min-height:30px;background-color:%1}");
    m_updateBtn->setStyleSheet(sheet.arg(colour));
    QFont font = hander->m_font;
    font.setWeight(QFont::Bold);
    m_updateBtn->setFont(font);
}

void DeviceInfoForm::showNewVersion()
{
    if (m_newVersion) {
        m_newVersionLabel->setText(tr("New version") + QStringLiteral(": ") + m_newVersionText);
        m_updateRow->updateLayout();
    } else {
        m_newVersionLabel->clear();
        m_newVersionText.clear();
    }
}

void DeviceInfoForm::toast(const QString &text)
{
    showMessage(text, 1000, 2000, 1000);
}

bool DeviceInfoForm::networkReady()
{
    // On failure the toast is shown here, so callers only return.
    if (CommHander::getInstance()->m_wifiState == kWifiConnected)
        return true;
    toast(tr("No network, please check network connection"));
    return false;
}

// --- check and update ------------------------------------------------------------------------

void DeviceInfoForm::updateCheckEvent()
{
    if (!networkReady())
        return;
    // This is set before sending, so requestTexts sees the check's busy text and its 10 s wait.
    m_wait = Wait::Check;
    const int dev = devNo();
    // The device number is captured by value; mode 0 asks for a check, while slotActionUpdate
    // sends mode 1.
    sendRequest(UPDATE_DEV_REQ, [dev] { CommHander::getInstance()->actionUpdateDev(dev, 0); });
}

void DeviceInfoForm::findNewVersionEvent()
{
    // The flag must be true before the next three calls, so that they write the version, the
    // "Update" text and the update colour.
    m_newVersion = true;
    toast(tr("New version found") + QLatin1Char(' ') + m_newVersionText);
    showNewVersion();
    retranslateUi();
    applyButtonStyle();
    disconnect(m_updateBtn, nullptr, nullptr, nullptr);
    connect(m_updateBtn, &QPushButton::clicked, this, &DeviceInfoForm::updateEvent);
}

void DeviceInfoForm::updateEvent()
{
    if (!networkReady())
        return;
    CommHander *hander = CommHander::getInstance();
    // Only okSignal is connected; dismissing the box sends nothing and leaves the button on
    // "Update".
    auto *box = new CommCenterMessageBox(this);
    box->setObjectName(QStringLiteral("DeviceInfoUpdateBox"));
    box->setOptionWidgetMinimumSize(hander->m_screenWidth / 3, hander->m_screenHeight / 3);
    box->setMessage(tr("Information"), tr("Update?"), Qt::AlignHCenter);
    connect(box, &CommMessageBox::okSignal, this, &DeviceInfoForm::slotActionUpdate);
    box->show();
}

void DeviceInfoForm::slotActionUpdate()
{
    // Keeping the flag set makes a timeout read as the update's timeout, not the check's.
    m_newVersion = true;
    // No panel yet: the controller's "updating" reply starts the long wait.
    m_wait = Wait::Confirm;
    const int dev = devNo();
    sendRequest(UPDATE_DEV_REQ, [dev] { CommHander::getInstance()->actionUpdateDev(dev, 1); });
}

CommRequestPage::Texts DeviceInfoForm::requestTexts(quint32 requestId) const
{
    Texts t = CommRequestPage::requestTexts(requestId);
    // The toasts depend on the state the reply reports: updateRespEvent shows them.
    t.success.clear();
    t.failure.clear();
    t.timeout = m_newVersion ? tr("Update timeout!") : tr("Check update timeout!");
    switch (m_wait) {
    case Wait::Check:
        t.busy = tr("Checking version,please wait");
        t.busyMs = kCheckWaitMs;
        break;
    case Wait::Confirm:
        t.busy.clear();
        break;
    case Wait::Update:
        t.busy = tr("Updating,please wait");
        t.busyMs = kUpdateWaitMs;
        break;
    }
    return t;
}

// A good reply counts as result 0, so only its state byte decides what follows.
void DeviceInfoForm::replySucceeded(quint32, const PayloadView &reply)
{
    updateRespEvent(reply.u8(kStateAt), 0, reply.text(kVersionAt, kVersionSize));
}

void DeviceInfoForm::replyFailed(quint32, const PayloadView &reply)
{
    // A failed reply carries its result byte; any non-zero value ends in the check-failed branch.
    updateRespEvent(reply.u8(kStateAt), reply.u8(kResultAt), reply.text(kVersionAt, kVersionSize));
}

void DeviceInfoForm::updateRespEvent(uchar state, uchar ret, QString swVersion)
{
    qDebug() << "DeviceInfoForm::updateRespEvent state" << state << "ret" << ret << "version" << swVersion;
    // A refresh does not drop a toast, so the page returns to "Check" first and the failure toast
    // stays visible.
    if (ret != 0) {
        refreshViewData();
        toast(tr("Check update failed!"));
        return;
    }
    switch (state) {
    // The button stays on "Check"; nothing else changes.
    case Latest:
        toast(tr("The current version is the latest, no need to update!"));
        break;
    case NewVersion:
        // This is stored before findNewVersionEvent, which shows it in the toast and the label.
        m_newVersionText = swVersion;
        findNewVersionEvent();
        break;
    case Updating:
        // The controller reports the end of the update in a further reply.
        m_wait = Wait::Update;
        // With m_wait now Update, the renewed wait uses the update's busy text and its 180 s
        // limit.
        expectReply(UPDATE_DEV_REQ);
        break;
    case Updated:
        // The refresh rereads the firmware from the settings and returns the button to "Check".
        refreshViewData();
        toast(tr("Update successfully!"));
        break;
    case UpdateFailed:
        refreshViewData();
        toast(tr("Update failed!"));
        break;
    // Unknown states are ignored and leave the page as it is.
    default:
        break;
    }
}
