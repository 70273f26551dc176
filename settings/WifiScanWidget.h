#ifndef WIFISCANWIDGET_H
#define WIFISCANWIDGET_H

#include "comm/CommRequestPage.h"
#include "comm/PictureLabel.h"
#include "sys/CommHander.h"

#include <QVector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class WifiScanList;

// The page on which the user picks or types a network and joins it: the SSID and password
// form on the left, the scanned networks on the right with a refresh picture under them that
// doubles as the scan animation. While shown it asks for a scan every 10 s (a scan that gets
// no answer is given up after 15 s, so the next one can start), fills in the saved password of
// a network joined before, and sends the connect request. Only the controller's answer to that
// request counts: an accepted network is saved (under the selected row's BSSID while the SSID
// is still that row's) and the page returns to the Wi-Fi page, unless a refusal of a later
// connect came meanwhile; answers to other requests pass by. A connect names its network:
// connects to one network are one change, to another network one of their own (the rule:
// comm/CommReplyLedger.h). Passwords are masked, typed in the keyboard's password mode and
// never logged.
class WifiScanWidget : public CommRequestPage
{
    Q_OBJECT
public:
    static constexpr int kScanIntervalMs = 10000;
    static constexpr int kAnimationMs = 100;
    static constexpr int kScanGiveUpMs = 15000;
    static constexpr int kReturnMs = 1500;
    static constexpr int kMinPassword = 8;
    // The widths of the request's and the saved list's fields, in UTF-8 bytes.
    static constexpr int kMaxSsidBytes = 32;
    static constexpr int kMaxPasswordBytes = 64;

    explicit WifiScanWidget(QWidget *parent = nullptr);

    void retranslateUi() override;

    WifiScanList *scanList() const { return m_list; }
    QLineEdit *ssidEdit() const { return m_ssidEdit; }
    QLineEdit *passwordEdit() const { return m_pwdEdit; }
    QPushButton *connectButton() const { return m_connect; }
    QLabel *refreshLabel() const { return m_refresh; }
    QTimer *scanTimer() const { return m_scanTimer; }
    QTimer *animationTimer() const { return m_animTimer; }
    QTimer *giveUpTimer() const { return m_giveUpTimer; }
    QTimer *returnTimer() const { return m_returnTimer; }
    bool isScanning() const { return m_scanning; }

public slots:
    void checkTimeout();
    void scanEvent(QVector<CommHander::WifiListItem> list);
    void currentRowEvent(int currentRow);
    void scanAnimationSlot();
    void ssidKeyBoard();
    void pwdKeyBoard();
    void connectWifi();
    void syncWifiInfoResp(bool ret);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    Texts requestTexts(quint32 requestId) const override;
    QVariant requestSubject(quint32 requestId, const QVariant &context) const override;
    void requestAccepted(quint32 replyId, const QVariant &context) override;
    void replySucceeded(quint32 replyId, const PayloadView &reply) override;
    void replyFailed(quint32 replyId, const PayloadView &reply) override;

private:
    void buildForm(QWidget *content);
    void showPicture(const QString &name);
    void stopScanAnimation();
    void scanGivenUp();
    void returnToWifiPage();
    void toast(const QString &text);
    bool keyboard(QLineEdit *edit, bool password);

    WifiScanList *m_list = nullptr;
    QLineEdit *m_ssidEdit = nullptr;
    QLineEdit *m_pwdEdit = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_ssidLabel = nullptr;
    QLabel *m_pwdLabel = nullptr;
    PictureLabel *m_refresh = nullptr;
    QPushButton *m_connect = nullptr;
    QTimer *m_scanTimer = nullptr;
    QTimer *m_animTimer = nullptr;
    QTimer *m_giveUpTimer = nullptr;
    QTimer *m_returnTimer = nullptr;
    bool m_scanning = false;
    bool m_pending = false;
    bool m_signalsConnected = false;
    QVector<CommHander::WifiListItem> m_result;

    bool m_wifiSwitch = false;
    bool m_set = false;
    bool m_psk = false;
    QString m_ssid;
    QString m_pwd;
    QString m_selectedSsid;
    QString m_selectedBssid;

    static int s_frame;
};

#endif // WIFISCANWIDGET_H
