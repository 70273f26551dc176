/*
 * Runs the device-information page: read-only rows for model, uptime, firmware, UI version and
 * serial number, and option rows for reboot, power-off, system update and factory reset. Row
 * widgets are kept in m_rows, indexed by the row enum, in the same order they are added to the
 * list. Requests go out through CommRequestPage::sendRequest. Reboot, power-off and reset answers
 * can arrive as replies, as foreign messages or as replies of an ended visit, and all of them are
 * funnelled into actionAnswer. Update answers arrive separately through CommHander's sysUpdateResp
 * signal. The factory row stays hidden until the firmware row is tapped kRevealTaps times, except
 * in the Tuya app, where it is always shown.
 */
#include "settings/SwDevInfo.h"

#include "comm/CommCenterMessageBox.h"
#include "comm/CommListItem.h"
#include "comm/CommListWidget.h"
#include "comm/CommScrollArea.h"
#include "comm/CommTopBar.h"
#include "comm/CommWTransition.h"
#include "ctrl/LogTag.h"
#include "ctrl/MsgTypes.h"
#include "sys/CommCmdIds.h"
#include "sys/CommHander.h"
#include "sys/CommMsgHander.h"
#include "sys/CommSettingsHelper.h"
#include "sys/FullScreenWidget.h"
#include "sys/GlobalStackedWidget.h"

#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {
// Minimum width of every right-aligned value label, so short values still line up on the right.
constexpr int kValueMinWidth = 300;
// Side in px of the small QR icon on the serial row; the picture is stretched to a square.
constexpr int kQrPicture = 32;
// Minimum size of the confirmation boxes opened by confirm().
constexpr int kBoxWidth = 480;
constexpr int kBoxHeight = 252;
constexpr int kNoticeFontPx = 30;
constexpr int kInfoCountDown = 2;
// Fade-out time of the remaining-taps toast once the factory row appears.
constexpr int kHideToastMs = 500;
// Border and fill colour of the button in its Check state; kUpdateColour is used once a new
// version is known.
const char kCheckColour[] = "#2FC8F2";
const char kUpdateColour[] = "#FF3E31";
} // namespace

SwDevInfo::SwDevInfo(QWidget *parent)
    : CommRequestPage(parent)
{
    setObjectName(QStringLiteral("SwDevInfo"));
    initTopBar(CommTopBar::Look::White);
    auto *scroll = new CommScrollArea(this);
    // The list is made in the scroll area's viewport and its rows in the list: adopting built
    // rows would make the toolkit resolve their style sheets again.
    m_list = new CommListWidget(scroll->viewport());

    // Sized before any assignment by index; the creation order below is also the order of the rows
    // in the list.
    m_rows.resize(RowCount);
    m_rows[Model] = createInfoItem(&m_modelLabel);
    m_rows[Uptime] = createInfoItem(&m_uptimeLabel);
    m_rows[Firmware] = createInfoItem(&m_firmwareLabel);
    // Releases on the firmware row count toward revealing the factory row, in eventFilter.
    m_rows[Firmware]->installEventFilter(this);
    m_rows[UiVersion] = createInfoItem(&m_uiLabel);

    m_rows[Serial] = new CommListItem(m_list);
    m_serialLabel = new QLabel(this);
    m_serialLabel->setMinimumWidth(kValueMinWidth);
    m_serialLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_serialLabel->setTextFormat(Qt::PlainText);
    m_rows[Serial]->addWidget(m_serialLabel);
    m_qrLabel = new QLabel(this);
    m_qrLabel->setPixmap(QPixmap(QString::fromLocal8Bit(getPicPath(QStringLiteral("/comm/qr.png"))))
                             .scaled(kQrPicture, kQrPicture, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    m_rows[Serial]->addWidget(m_qrLabel);
    m_list->addItem(m_rows[Serial]);
    // A release on the serial row opens the QR page, through eventFilter.
    m_rows[Serial]->installEventFilter(this);

    m_rows[Reboot] = createOptionItem(&SwDevInfo::rebootEvent);
    m_rows[PowerOff] = createOptionItem(&SwDevInfo::powerOffEvent);

    // Created without a parent; adding them to the update row gives them one.
    m_updateButton = new QPushButton;
    m_updateButton->setFocusPolicy(Qt::NoFocus);
    m_newVersionLabel = new QLabel;
    m_newVersionLabel->setTextFormat(Qt::PlainText);
    m_rows[Update] = new CommListItem(m_list);
    m_rows[Update]->addWidget(m_newVersionLabel);
    m_rows[Update]->addWidget(m_updateButton);
    m_list->addItem(m_rows[Update]);
    connect(m_updateButton, &QPushButton::clicked, this, &SwDevInfo::updateCheckEvent);
    // Starts the button in its Check state, with the blue style.
    updateButtonStyle();
    // System update is offered only when the device has Wi-Fi.
    if (!CommHander::isWifiExist())
        m_rows[Update]->hide();

    m_rows[Factory] = createOptionItem(&SwDevInfo::resumeFactoryEvent);
    // Hidden until it is revealed by taps, or shown permanently in the Tuya app just below.
    m_rows[Factory]->hide();

    scroll->raise(); // above the page's children made before it, as when it was made here
    scroll->setWidget(m_list);
    setContentWidget(scroll);

    // Update answers do not come back as request replies; they arrive through this signal and end
    // the check's wait in updateRespEvent.
    connect(CommHander::getInstance(), &CommHander::sysUpdateResp, this, &SwDevInfo::updateRespEvent);
    retranslateUi();
    // With m_filterFirmware off and the filter removed, taps are no longer counted, and
    // hideEvent's isTuyaApp check keeps the row shown.
    if (CommHander::isTuyaApp()) {
        m_filterFirmware = false;
        m_rows[Firmware]->removeEventFilter(this);
        m_rows[Factory]->show();
        m_list->updateLayout();
    }
}

// Gives the row a right-aligned, plain-text value label, returned through `value`, and appends the
// row to the list, so call order decides list order.
CommListItem *SwDevInfo::createInfoItem(QLabel **value)
{
    auto *row = new CommListItem(m_list);
    *value = new QLabel(this);
    (*value)->setMinimumWidth(kValueMinWidth);
    (*value)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    (*value)->setTextFormat(Qt::PlainText);
    row->addWidget(*value);
    m_list->addItem(row);
    return row;
}

// Makes a row with a next-option arrow whose nextOptionSignal runs `slot` on this page.
CommListItem *SwDevInfo::createOptionItem(void (SwDevInfo::*slot)())
{
    auto *row = new CommListItem(m_list);
    row->setNextOption();
    m_list->addItem(row);
    connect(row, &CommListItem::nextOptionSignal, this, slot);
    return row;
}

// Option rows have no value label, so any index outside the five info rows returns nullptr.
QLabel *SwDevInfo::valueLabel(int rowIndex) const
{
    switch (rowIndex) {
    case Model:
        return m_modelLabel;
    case Uptime:
        return m_uptimeLabel;
    case Firmware:
        return m_firmwareLabel;
    case UiVersion:
        return m_uiLabel;
    case Serial:
        return m_serialLabel;
    default:
        return nullptr;
    }
}

// The button text follows m_hasNewVersion; the layouts are refreshed because translated names can
// change the row widths.
void SwDevInfo::retranslateUi()
{
    setTitle(tr("DeviceInformation"));
    m_rows[Model]->setName(tr("Device model"));
    m_rows[Uptime]->setName(tr("SystemUptime"));
    m_rows[Firmware]->setName(tr("FirmwareVersion"));
    m_rows[UiVersion]->setName(tr("UIVersion"));
    m_rows[Serial]->setName(tr("SerialNumber"));
    m_rows[Reboot]->setName(tr("Reboot"));
    m_rows[PowerOff]->setName(tr("Power off"));
    m_rows[Update]->setName(tr("System update"));
    m_rows[Factory]->setName(tr("ResumeFactory"));
    m_updateButton->setText(m_hasNewVersion ? tr("Update") : tr("Check"));
    updateNewVersionText();
    m_list->updateLayout();
}

// One colour serves as both border and fill; the vertical padding is 10 px when the screen type is
// 1 and 15 px otherwise.
void SwDevInfo::updateButtonStyle()
{
    m_updateButton->setText(m_hasNewVersion ? tr("Update") : tr("Check"));
    const QString colour = QLatin1String(m_hasNewVersion ? kUpdateColour : kCheckColour);
    const QString padding = CommHander::getInstance()->m_screenType == 1 ? QStringLiteral("10px 25px")
                                                                          : QStringLiteral("15px 25px");
    m_updateButton->setStyleSheet(
        QStringLiteral("QPushButton{border-radius:10px;border:3px solid %1;padding:%2;color:white;"
                       "font-weight:bold;min-height:30px;background-color:%1}")
            .arg(colour, padding));
    m_rows[Update]->updateLayout();
}

// Without a new version the stored string is cleared as well, so a later label or toast cannot
// show a stale version.
void SwDevInfo::updateNewVersionText()
{
    if (m_hasNewVersion) {
        m_newVersionLabel->setText(tr("New version") + QStringLiteral(": ") + m_newVersion);
    } else {
        m_newVersionLabel->clear();
        m_newVersion.clear();
    }
    m_rows[Update]->updateLayout();
}

// All of the button's connections to this page are cut first, so that after the reconnect the
// click runs updateCheckEvent exactly once, whatever findNewVersionEvent left behind.
void SwDevInfo::resetUpdateState()
{
    disconnect(m_updateButton, nullptr, this, nullptr);
    m_hasNewVersion = false;
    updateButtonStyle();
    connect(m_updateButton, &QPushButton::clicked, this, &SwDevInfo::updateCheckEvent);
    m_modelLabel->setText(CommSettingsHelper::getInstance()->getSysDevType());
    m_firmwareLabel->setText(CommHander::getAppVersion());
    m_rows[Model]->updateLayout();
    m_rows[Firmware]->updateLayout();
    updateNewVersionText();
}

void SwDevInfo::showEvent(QShowEvent *event)
{
    // Every visit starts in the Check state, even if the last visit found a new version.
    resetUpdateState();
    m_uptimeLabel->setText(CommHander::getInstance()->getRunTimeText());
    m_uiLabel->setText(CommHander::getUiVersion());
    const QString serial = CommHander::getInstance()->getQrInfo();
    // Without QR info the serial row is hidden and its label keeps its old text.
    m_rows[Serial]->setVisible(!serial.isEmpty());
    if (!serial.isEmpty())
        m_serialLabel->setText(serial);
    m_rows[Uptime]->updateLayout();
    m_rows[UiVersion]->updateLayout();
    m_rows[Serial]->updateLayout();
    m_list->updateLayout();
    CommRequestPage::showEvent(event);
}

void SwDevInfo::hideEvent(QHideEvent *event)
{
    hideTransition();
    // The factory row is hidden again on leave only when taps revealed it, and the count restarts,
    // so the next visit needs all the taps again.
    if (m_tapCount >= kRevealTaps && !CommHander::isTuyaApp()) {
        m_rows[Factory]->hide();
        m_list->updateLayout();
    }
    m_tapCount = 0;
    CommRequestPage::hideEvent(event);
}

// Acts only on mouse releases, and every event still goes on to the base filter, whose result is
// returned.
bool SwDevInfo::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::MouseButtonRelease)
        return CommRequestPage::eventFilter(watched, event);
    if (watched == m_rows[Firmware] && m_filterFirmware && m_tapCount < kRevealTaps) {
        ++m_tapCount;
        // With N taps needed, tap 1 is silent, taps 2 to N-1 each toast N minus the count, and tap
        // N reveals the row.
        if (m_tapCount == kRevealTaps) {
            hideMessage(kHideToastMs);
            m_rows[Factory]->show();
            m_list->updateLayout();
        } else if (m_tapCount > 1) {
            toast(tr("Click %1 times to add more settings.").arg(kRevealTaps - m_tapCount));
        }
    } else if (watched == m_rows[Serial]) {
        qrEvent();
    }
    return CommRequestPage::eventFilter(watched, event);
}

void SwDevInfo::qrEvent()
{
    // Nothing is pushed when the handler holds no QR page.
    if (QWidget *qr = CommHander::getInstance()->m_qrPage.data())
        GlobalStackedWidget::pushWidget(qr);
}

void SwDevInfo::toast(const QString &text)
{
    // Fades in for 1 s, shows for 2 s and fades out for 1 s.
    showMessage(text, 1000, 2000, 1000);
}

void SwDevInfo::hideTransition()
{
    // Closes the check's panel; the base forgets the wait when the answer or the page's hide
    // comes.
    hideBusyPanel();
}

void SwDevInfo::showFullScreenMessage(const QString &text)
{
    // Uses the shared full-screen panel, so these notices stay on top whichever page is shown.
    CommWTransition *panel = FullScreenWidget::getInstance()->fTit;
    panel->setFontSize(kNoticeFontPx);
    panel->showMessage(text, kNoticeMs, kInfoCountDown, true);
}

void SwDevInfo::hideFullScreenMessage()
{
    // An empty text with zero time takes the full-screen notice down.
    FullScreenWidget::getInstance()->fTit->showMessage(QString(), 0, 0, false);
}

bool SwDevInfo::confirm(const QString &text)
{
    auto *box = new CommCenterMessageBox(this);
    box->setOptionWidgetMinimumSize(kBoxWidth, kBoxHeight);
    box->setMessage(tr("Information"), text, Qt::AlignHCenter);
    // Modal; only a result of 1 counts as confirmed.
    return box->exec() == 1;
}

CommRequestPage::Texts SwDevInfo::requestTexts(quint32 requestId) const
{
    // Only the update check gets busy and timeout texts; the other requests keep default Texts.
    Texts t;
    switch (requestId) {
    case UPDATE_SYS_REQ:
        t.busy = tr("Checking version,please wait");
        t.busyMs = kCheckMs;
        t.timeout = tr("Check update timeout!");
        break;
    default:
        // Reboot, power off and factory reset: their answers show their own notices.
        break;
    }
    return t;
}

void SwDevInfo::updateCheckEvent()
{
    CommHander *h = CommHander::getInstance();
    // Without Wi-Fi state 3 nothing is sent and a toast explains why.
    if (h->m_wifiState != 3) {
        toast(tr("No network, please check network connection"));
        return;
    }
    // Argument 0 asks for a version check; updateEvent passes 1 to start the update.
    sendRequest(UPDATE_SYS_REQ, [h] { h->actionUpdateSys(0); });
}

void SwDevInfo::updateEvent()
{
    CommHander *h = CommHander::getInstance();
    if (h->m_wifiState != 3) {
        toast(tr("No network, please check network connection"));
        return;
    }
    if (!confirm(tr("Update ?")))
        return;
    UI_LOG("SwDInfo") << "Update";
    m_hasNewVersion = true;
    h->actionUpdateSys(1);
}

// Switches the button from checking to updating; the preceding disconnect keeps updateEvent
// connected only once when several new-version answers arrive.
void SwDevInfo::findNewVersionEvent()
{
    m_hasNewVersion = true;
    toast(tr("New version found") + QLatin1Char(' ') + m_newVersion);
    updateNewVersionText();
    updateButtonStyle();
    disconnect(m_updateButton, &QPushButton::clicked, this, &SwDevInfo::updateCheckEvent);
    // Two answers in a row must still give one box per tap.
    disconnect(m_updateButton, &QPushButton::clicked, this, &SwDevInfo::updateEvent);
    connect(m_updateButton, &QPushButton::clicked, this, &SwDevInfo::updateEvent);
}

void SwDevInfo::updateRespEvent(uchar state, uchar ret, QString swVersion)
{
    UI_LOG("SwDInfo") << "5555555555555555555" << state << ret;
    // The check's wait ends with any update answer; its panel closes without a toast.
    takeReply(UPDATE_SYS_RESP, ret == 0);
    hideTransition();
    // Any nonzero ret ends in the failure toast, whatever the state.
    if (ret != 0) {
        toast(tr("Update failed!"));
        return;
    }
    switch (state) {
    case 0:
        toast(tr("The current version is the latest, no need to update!"));
        break;
    case 1:
        // Stored before findNewVersionEvent, whose toast and label read m_newVersion.
        m_newVersion = swVersion;
        findNewVersionEvent();
        break;
    case 2:
        showFullScreenMessage(tr("Updating,please wait"));
        break;
    case 3:
        showFullScreenMessage(tr("Download successfully, restart now ..."));
        break;
    case 4:
        hideFullScreenMessage();
        toast(tr("Download failed!"));
        break;
    default:
        break;
    }
}

void SwDevInfo::rebootEvent()
{
    if (!confirm(tr("Reboot ?")))
        return;
    UI_LOG("SwDInfo") << "Reboot";
    sendRequest(REBOOT_SYS_REQ, [] { CommHander::getInstance()->actionRebootSys(); });
}

void SwDevInfo::powerOffEvent()
{
    if (!confirm(tr("Power off ?")))
        return;
    UI_LOG("SwDInfo") << "PowerOff";
    sendRequest(POWER_OFF_REQ, [] { CommMsgHander::getInstance()->sendPowerOffReq(); });
}

void SwDevInfo::resumeFactoryEvent()
{
    // The reset uses a warning box instead of confirm(), with the warning placed above the
    // question.
    auto *box = new CommCenterMessageBox(this);
    box->setWarningMessage(tr("Information"), tr("warning!") + QStringLiteral("\n\n") + tr("Resume factory ?"),
                           Qt::AlignLeft);
    if (box->exec() != 1)
        return;
    UI_LOG("SwDInfo") << "Resume factory";
    // The networks go before the request (an accepted reset may restart the unit before its
    // answer is handled); a copy stays here so that a refusal puts them back.
    keepNetworks();
    WlanInfoSave::getInstance()->clear();
    sendRequest(RESUME_FACTORY_REQ, [] { CommHander::getInstance()->actionResumeFactory(); });
}

// Merges the stored networks into the kept copy by BSSID, and a stored entry replaces any earlier
// one with the same BSSID: with a copy of A and B and a store holding B', the copy becomes A, B'.
void SwDevInfo::keepNetworks()
{
    // A reset while an earlier one is out keeps that one's copy (the store has been empty since),
    // with the networks joined meanwhile.
    if (!m_resetPending)
        m_savedNetworks.clear();
    // Marks a reset as out until it is either accepted or refused in resetRespEvent.
    m_resetPending = true;
    for (const STR_WLAN_INFO &joined : WlanInfoSave::getInstance()->records()) {
        const QString bssid = WlanInfoSave::bssidOf(joined);
        for (int i = m_savedNetworks.size() - 1; i >= 0; --i) {
            if (WlanInfoSave::bssidOf(m_savedNetworks.at(i)) == bssid)
                m_savedNetworks.remove(i);
        }
        m_savedNetworks.append(joined);
    }
}

void SwDevInfo::replySucceeded(quint32 replyId, const PayloadView &)
{
    // Result 0 is what actionAnswer's handlers read as success.
    actionAnswer(replyId, 0);
}

void SwDevInfo::replyFailed(quint32 replyId, const PayloadView &reply)
{
    // The result byte (never 0 here); a reply through a signal carries no bytes.
    const quint8 result = reply.size() > 4 ? reply.u8(4) : 1;
    // Turns a zero byte into 1, so a failed reply never reads as success.
    actionAnswer(replyId, result ? result : 1);
}

void SwDevInfo::otherMessage(unsigned int cmd, const char *data, int)
{
    // An answer to a request this page did not send (or no longer waits for) is shown all the
    // same: the notice concerns the whole unit.
    if (cmd != REBOOT_SYS_RESP && cmd != RESUME_FACTORY_RESP && cmd != POWER_OFF_RESP)
        return;
    const PayloadView reply(data, data ? MSG_DATA_MAX : 0);
    actionAnswer(cmd, reply.u8(4));
}

void SwDevInfo::replyOfEndedVisit(quint32 replyId, bool ok, const QVariant &)
{
    // The page was left and opened again (or the answer came while it was away and reaches it
    // now): the answer concerns the whole unit all the same.
    if (replyId == REBOOT_SYS_RESP || replyId == RESUME_FACTORY_RESP || replyId == POWER_OFF_RESP)
        actionAnswer(replyId, ok ? 0 : 1);
}

// The single place where reboot, reset and power-off answers are handled, whichever path they came
// by; any other id only closes the wait and its panel.
void SwDevInfo::actionAnswer(quint32 replyId, quint8 result)
{
    // The answer closes the check's panel, and with it the check's wait: a check reply that
    // still comes is a late one, and no time-out follows.
    cancelWait();
    hideTransition();
    switch (replyId) {
    case REBOOT_SYS_RESP:
        rebootRespEvent(result);
        break;
    case RESUME_FACTORY_RESP:
        resetRespEvent(result);
        break;
    case POWER_OFF_RESP:
        poweroffRespEvent(result);
        break;
    default:
        break;
    }
}

void SwDevInfo::rebootRespEvent(uchar ret)
{
    // On success the full-screen notice stays up; on failure any earlier notice is taken down
    // before the toast.
    if (ret == 0) {
        showFullScreenMessage(tr("Restarting"));
        return;
    }
    hideFullScreenMessage();
    toast(tr("Reboot failed!"));
}

void SwDevInfo::resetRespEvent(uchar ret)
{
    if (ret == 0) {
        // Accepted: the kept copy is discarded, and the networks stay cleared for the reset.
        m_resetPending = false;
        m_savedNetworks.clear();
        showFullScreenMessage(tr("Restoring factory,please wait"));
        return;
    }
    // Put back once no reset is out any more: another one may still be carried out.
    if (m_resetPending && !waitsFor(RESUME_FACTORY_RESP)) {
        m_resetPending = false;
        // Restores the merged copy kept by keepNetworks, including networks joined between two
        // resets.
        WlanInfoSave::getInstance()->restore(m_savedNetworks);
        m_savedNetworks.clear();
        UI_LOG("SwDInfo") << "factory reset refused, saved networks put back";
    }
    hideFullScreenMessage();
    toast(tr("Restore factory failed!"));
}

void SwDevInfo::poweroffRespEvent(uchar ret)
{
    // Mirrors rebootRespEvent: a full-screen notice on success, and a hidden notice plus a toast
    // on failure.
    if (ret == 0) {
        showFullScreenMessage(tr("Power off"));
        return;
    }
    hideFullScreenMessage();
    toast(tr("Power off failed!"));
}
