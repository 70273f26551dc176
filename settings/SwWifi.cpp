/*
 * Shows and edits the Wi-Fi setting, keeping the switch and the info rows in line with the
 * settings file without echoing the file back to the controller. Taps reach sendWifi, which stamps
 * m_userChange and sends the whole setting. Status changes reach infoUpdate, which re-reads the
 * file and moves the switch through syncSwitch. The m_syncing flag lets sbOpenWifiChange redraw
 * the rows without sending. m_userChange, with the pending count, keeps a stale file from undoing
 * a tap that has not been answered yet.
 */
#include "settings/SwWifi.h"

#include "comm/CommCenterMessageBox.h"
#include "comm/CommListItem.h"
#include "comm/CommListWidget.h"
#include "comm/CommScrollArea.h"
#include "comm/CommTopBar.h"
#include "ctrl/LogTag.h"
#include "settings/WifiScanWidget.h"
#include "settings/WlanInfoSave.h"
#include "sys/CommCmdIds.h"
#include "sys/CommHander.h"
#include "sys/CommSettingsHelper.h"
#include "sys/GlobalStackedWidget.h"

#include <QLabel>

namespace {
// Minimum size of the remove question's option area.
constexpr int kWifiBoxWidth = 480;
constexpr int kWifiBoxHeight = 252;
// The value of the facade's m_wifiState for which showWifiInfo shows the IP row.
constexpr int kConnected = 3;
} // namespace

SwWifi::SwWifi(QWidget *parent)
    : CommRequestPage(parent)
{
    setObjectName(QStringLiteral("SwWifi"));
    setRespRoute(true);
    initTopBar(CommTopBar::Look::White);
    auto *scroll = new CommScrollArea(this);
    // The list is made in the scroll area's viewport (and rows in the list): adopting a built
    // list would make the toolkit resolve the style sheets of all its rows again.
    m_list = new CommListWidget(scroll->viewport());
    // Sized once so that every Row index is valid; the rows fill their slots below, in list order.
    m_rows.resize(RowCount);

    m_rows[OpenWifi] = new CommListItem(m_list);
    m_switch = m_rows[OpenWifi]->addSwitchButton();
    // Taps closer together than this raise errSignal instead of checkedSignal; sbOpenWifiErr
    // answers them with a toast.
    m_switch->setToggleInterval(kToggleGuardMs);
    connect(m_switch, &CommSwitchButton::checkedSignal, this, &SwWifi::sbOpenWifiChange);
    connect(m_switch, &CommSwitchButton::errSignal, this, &SwWifi::sbOpenWifiErr);
    m_list->addItem(m_rows[OpenWifi]);

    m_rows[Mac] = addInfoRow(&m_macLabel);
    m_rows[Ssid] = addInfoRow(&m_ssidLabel);
    m_rows[State] = addInfoRow(&m_stateLabel);
    m_rows[Ip] = addInfoRow(&m_ipLabel);

    m_rows[AddChange] = new CommListItem(m_list);
    m_rows[AddChange]->setNextOption();
    connect(m_rows[AddChange], &CommListItem::nextOptionSignal, this, &SwWifi::openScanPage);
    m_list->addItem(m_rows[AddChange]);
    m_rows[Remove] = new CommListItem(m_list);
    m_rows[Remove]->setNextOption();
    connect(m_rows[Remove], &CommListItem::nextOptionSignal, this, &SwWifi::removeWifi);
    m_list->addItem(m_rows[Remove]);

    scroll->raise(); // above the page's children made before it, as when it was made here
    scroll->setWidget(m_list);
    setContentWidget(scroll);

    // Starts with every row but the switch disabled and the network fields empty, before the file
    // is read.
    applyWifiSwitch(false);
    retranslateUi();
    // With "wifi_switch" on, the switch turns on here and the saved setting goes out once.
    CommSettingsHelper::getInstance()->getWifiInfo(m_wifiSwitch, m_set, m_psk, m_ssid, m_pwd);
    if (m_wifiSwitch)
        m_switch->setChecked(true);
    // That request repeats the stored setting: it holds nothing against the file.
    m_userChange.invalidate();
    // Each status change from the controller reaches infoUpdate, whether or not the page is shown.
    connect(CommHander::getInstance(), &CommHander::wifiInfoChange, this, &SwWifi::infoUpdate);

    // The scan page lives on the global stack, not in this page; openScanPage pushes it.
    m_scanPage = new WifiScanWidget(GlobalStackedWidget::getInstance());
    GlobalStackedWidget::addPageWidget(m_scanPage);
}

CommListItem *SwWifi::addInfoRow(QLabel **value)
{
    auto *row = new CommListItem(m_list);
    *value = new QLabel;
    (*value)->setTextFormat(Qt::PlainText);
    row->addWidget(*value);
    m_list->addItem(row);
    return row;
}

// Returns null for OpenWifi, AddChange, Remove and out-of-range indexes, which have no value
// label.
QLabel *SwWifi::valueLabel(int index) const
{
    switch (index) {
    case Mac:
        return m_macLabel;
    case Ssid:
        return m_ssidLabel;
    case State:
        return m_stateLabel;
    case Ip:
        return m_ipLabel;
    default:
        return nullptr;
    }
}

void SwWifi::retranslateUi()
{
    setTitle(tr("WifiSettings"));
    m_rows[OpenWifi]->setName(tr("OpenWifi"));
    m_rows[Mac]->setName(tr("MAC"));
    m_rows[Ssid]->setName(tr("SSID"));
    m_rows[State]->setName(tr("State"));
    m_rows[Ip]->setName(tr("IP"));
    m_rows[Remove]->setName(tr("RemoveWifi"));
    // infoUpdate below may set this name again when the switch is on.
    m_rows[AddChange]->setName(m_set && m_wifiSwitch ? tr("ChangeWifi") : tr("AddWifi"));
    if (m_switch->isChecked())
        infoUpdate();
}

// True only while a request is open, the timer was started by a tap, and less than 15 s have
// passed. After a reply, a timeout or the constructor's invalidate, the file wins again.
bool SwWifi::userChangePending() const
{
    return m_userChange.isValid() && pendingCount() > 0 && m_userChange.elapsed() < kUserChangeHoldMs;
}

void SwWifi::syncSwitch(bool on)
{
    if (m_switch->isChecked() == on)
        return;
    // sbOpenWifiChange runs inside setChecked; the flag makes it skip the request.
    m_syncing = true;
    m_switch->setChecked(on);
    m_syncing = false;
}

void SwWifi::infoUpdate()
{
    CommSettingsHelper::getInstance()->getWifiInfo(m_wifiSwitch, m_set, m_psk, m_ssid, m_pwd);
    // Without this hold, a status update arriving before the controller writes the file would flip
    // a fresh tap back.
    if (!userChangePending())
        syncSwitch(m_wifiSwitch);
    // The switch stays current while hidden; the labels are filled only on a visible page, and
    // showEvent calls this again.
    if (!isVisible())
        return;
    m_macLabel->setText(CommHander::getInstance()->m_wifiMac);
    if (m_wifiSwitch && m_set)
        showWifiInfo(true, m_ssid);
    else
        showWifiInfo(false, QString());
    layoutInfoRows();
}

void SwWifi::showWifiInfo(bool configured, const QString &ssid)
{
    CommHander *h = CommHander::getInstance();
    if (configured) {
        m_rows[Remove]->show();
        m_rows[State]->show();
        m_rows[Ssid]->show();
        m_ssidLabel->setText(ssid);
        m_stateLabel->setText(h->getWifiStatusText());
        m_rows[AddChange]->setName(tr("ChangeWifi"));
        // Example: with m_wifiState 3 the IP row shows m_wifiIp; with any other state the row
        // hides and its label is cleared.
        const bool connected = h->m_wifiState == kConnected;
        m_rows[Ip]->setVisible(connected);
        if (connected)
            m_ipLabel->setText(h->m_wifiIp);
        else
            m_ipLabel->clear();
    } else {
        m_ssidLabel->clear();
        m_stateLabel->clear();
        m_ipLabel->clear();
        m_rows[Ssid]->hide();
        m_rows[State]->hide();
        m_rows[Remove]->hide();
        m_rows[Ip]->hide();
        m_rows[AddChange]->setName(tr("AddWifi"));
    }
    layoutInfoRows();
    m_list->updateLayout();
}

void SwWifi::layoutInfoRows()
{
    for (int r : {Mac, Ssid, State, Ip})
        m_rows[r]->updateLayout();
}

void SwWifi::applyWifiSwitch(bool on)
{
    CommHander::getInstance()->setWifiIconShow(on);
    // OpenWifi is left out, so the switch stays usable while the rest is greyed out.
    for (int r : {Ssid, State, AddChange, Mac, Ip, Remove})
        m_rows[r]->setEnabled(on);
    if (on) {
        // Uses the cached m_set and m_ssid; the next infoUpdate replaces them from the file.
        showWifiInfo(m_set, m_ssid);
    } else {
        m_ipLabel->clear();
        m_ssidLabel->clear();
        m_stateLabel->clear();
    }
    layoutInfoRows();
}

void SwWifi::sendWifi(int on, int set, int psk, const QString &ssid, const QString &pwd)
{
    // Started before the request is queued, so userChangePending holds from the first status
    // update.
    m_userChange.start();
    sendRequest(SET_WIFI_INFO_REQ,
                [=] { CommHander::getInstance()->setWifiInfo(on, set, psk, ssid, pwd); });
}

void SwWifi::sbOpenWifiChange(bool checked)
{
    // A disabled row means the Wi-Fi client is missing, so even a programmatic change sends
    // nothing.
    if (!m_rows[OpenWifi]->isEnabled())
        return;
    applyWifiSwitch(checked);
    if (m_syncing)
        return;
    // Only the on/off flag changes; the stored network, security flag and password go out
    // unchanged.
    sendWifi(checked, m_set, m_psk, m_ssid, m_pwd);
}

void SwWifi::sbOpenWifiErr(CommSwitchButton::ERR_E)
{
    showMessage(tr("Please do not operate frequently!"), 1000, 2000, 1000);
}

void SwWifi::openScanPage()
{
    if (m_rows[AddChange]->isEnabled())
        GlobalStackedWidget::pushWidget(m_scanPage);
}

void SwWifi::removeWifi()
{
    if (!m_rows[Remove]->isEnabled())
        return;
    auto *box = new CommCenterMessageBox(this);
    box->setOptionWidgetMinimumSize(kWifiBoxWidth, kWifiBoxHeight);
    box->setMessage(tr("RemoveWifi"), tr("your device will stop connecting to this network automatically"),
                    Qt::AlignLeft);
    // Any result other than 1 (the confirming button) leaves everything as it was.
    if (box->exec() != 1)
        return;
    UI_LOG("SwWlan") << "删除网络";
    CommHander *h = CommHander::getInstance();
    // Every record of the network goes, also one saved under its name without a BSSID.
    WlanInfoSave::forgetNetwork(m_ssid, h->m_wifiBssid);
    const QString placeholder = h->wifiPlaceholder();
    // Keeps the on/off state but clears the configured flag, with the placeholder as name and
    // password. The page hides the network rows at once, without waiting for the reply.
    sendWifi(m_wifiSwitch, 0, 0, placeholder, placeholder);
    showWifiInfo(false, QString());
}

// Empty texts for every request id, so the base adds no toast of its own.
CommRequestPage::Texts SwWifi::requestTexts(quint32) const
{
    // The toasts differ in timing by outcome: syncWifiInfoResp shows them.
    return Texts();
}

void SwWifi::replySucceeded(quint32, const PayloadView &)
{
    syncWifiInfoResp(true);
}

void SwWifi::replyFailed(quint32, const PayloadView &)
{
    syncWifiInfoResp(false);
}

void SwWifi::syncWifiInfoResp(bool ret)
{
    if (ret)
        showMessage(tr("Set successfully!"), 500, 1000, 1000);
    else
        showMessage(tr("Set failed!"), 1000, 2000, 1000);
}

void SwWifi::showEvent(QShowEvent *event)
{
    if (!CommHander::isWifiExist()) {
        // The client is gone: the switch goes off (telling the controller) and is locked.
        m_rows[OpenWifi]->setEnabled(true);
        m_switch->setEnabled(true);
        m_switch->setChecked(false);
        m_rows[OpenWifi]->setEnabled(false);
        m_switch->setEnabled(false);
        m_list->updateLayout();
        CommRequestPage::showEvent(event);
        return;
    }
    m_rows[OpenWifi]->setEnabled(true);
    m_switch->setEnabled(true);
    CommRequestPage::showEvent(event);
    // Runs after the base handler, so the labels are filled for the page now being shown.
    infoUpdate();
}

void SwWifi::hideEvent(QHideEvent *event)
{
    CommRequestPage::hideEvent(event);
}
