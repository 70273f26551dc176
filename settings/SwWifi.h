#ifndef SWWIFI_H
#define SWWIFI_H

#include "comm/CommRequestPage.h"
#include "comm/CommSwitchButton.h"

#include <QElapsedTimer>

class CommListItem;
class CommListWidget;
class QLabel;
class WifiScanWidget;

// The Wi-Fi page: switches the monitor's Wi-Fi on and off, shows its MAC address and, for the
// configured network, the name, the connection state and the IP address, opens the scan page
// to add or change the network and forgets it. What it shows comes from the settings file
// (group "Wifi") and from the status the facade caches from the controller; every change is a
// SET_WIFI_INFO_REQ carrying the whole Wi-Fi setting.
//
// Only the user's taps (and the show that finds the Wi-Fi client gone) send: when a status
// reply or a show brings the switch in line with the settings file, the switch moves without
// a request, and while the user's own change waits for the controller the file (not written
// yet) does not move it back. Replies to other pages' settings give no toast here.
class SwWifi : public CommRequestPage
{
    Q_OBJECT
public:
    static constexpr int kToggleGuardMs = 1800;
    // How long a change of the user's holds the switch against the settings file.
    static constexpr int kUserChangeHoldMs = 15000;

    explicit SwWifi(QWidget *parent = nullptr);

    void retranslateUi() override;

    enum Row { OpenWifi, Mac, Ssid, State, Ip, AddChange, Remove, RowCount };
    CommListItem *row(int index) const { return m_rows.value(index); }
    CommSwitchButton *wifiSwitch() const { return m_switch; }
    QLabel *valueLabel(int index) const;
    WifiScanWidget *scanPage() const { return m_scanPage; }

public slots:
    void syncWifiInfoResp(bool ret);
    void infoUpdate();
    void sbOpenWifiChange(bool checked);
    void sbOpenWifiErr(CommSwitchButton::ERR_E e);
    void removeWifi();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

    Texts requestTexts(quint32 requestId) const override;
    void replySucceeded(quint32 replyId, const PayloadView &reply) override;
    void replyFailed(quint32 replyId, const PayloadView &reply) override;

private:
    CommListItem *addInfoRow(QLabel **value);
    void showWifiInfo(bool configured, const QString &ssid);
    void applyWifiSwitch(bool on);
    void layoutInfoRows();
    void openScanPage();
    // Moves the switch to the settings file's state without a request.
    void syncSwitch(bool on);
    bool userChangePending() const;
    void sendWifi(int on, int set, int psk, const QString &ssid, const QString &pwd);

    CommListWidget *m_list = nullptr;
    QVector<CommListItem *> m_rows;
    CommSwitchButton *m_switch = nullptr;
    QLabel *m_macLabel = nullptr;
    QLabel *m_ssidLabel = nullptr;
    QLabel *m_stateLabel = nullptr;
    QLabel *m_ipLabel = nullptr;
    WifiScanWidget *m_scanPage = nullptr;

    bool m_wifiSwitch = false;
    bool m_set = false;
    bool m_psk = false;
    QString m_ssid;
    QString m_pwd;

    bool m_syncing = false;
    QElapsedTimer m_userChange;
};

#endif // SWWIFI_H
