#ifndef WIFITESTFORM_H
#define WIFITESTFORM_H

#include "systest/SysTestPage.h"

#include <QPointer>

class ProgramRunner;
class QLineEdit;
class QPushButton;
class QTimer;
struct ProgramResult;

// Factory test of the monitor's Wi-Fi: the test network's name and password from the card's
// test configuration, which the operator may change, save back and join through the controller;
// every 2.5 s the signal, the connection state and whether a host on the internet answers one
// ping.
//
// The ping runs through the program runner, never in the GUI thread: at most one is in flight,
// it is killed after its bound, and the internet label changes when its answer arrives. No ping
// is started while the Wi-Fi is not connected or while one of the page's keyboards is open. The
// host comes from the deployment settings (group "SysTest", key "ping_host").
//
// The password is typed on the keyboard's password mode and never logged; the ping's output
// may be.
class WifiTestForm : public SysTestPage
{
    Q_OBJECT
public:
    static constexpr int kUpdateMs = 2500;
    static constexpr int kPingTimeoutMs = 3000;
    // The host pinged when the deployment names none.
    static constexpr const char *kDefaultPingHost = "www.baidu.com";

    explicit WifiTestForm(QWidget *parent = nullptr);
    ~WifiTestForm() override;

    void retranslateUi() override;

    QLineEdit *ssidEdit() const { return m_ssidEdit; }
    QLineEdit *passwordEdit() const { return m_pwdEdit; }
    QPushButton *connectButton() const { return m_connectButton; }
    QPushButton *saveButton() const { return m_saveButton; }
    QTimer *updateTimer() const { return m_timer; }
    bool isKeyboardOpen() const { return m_keyboardOpen; }
    bool isPingRunning() const;
    // The bound of each ping (kPingTimeoutMs; tests shorten it).
    void setPingTimeout(int ms) { m_pingTimeoutMs = ms; }
    // The host a ping asks for now.
    static QString pingHost();

public slots:
    void slotWifiInfoUpdate();
    void slotSaveWifiInfo();
    void slotConnectWifi();

signals:
    // A ping ended and its verdict is on the internet label (for tests and the log).
    void pingFinished(int status);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void startPing();
    void pingDone(const ProgramResult &result);
    void setInternet(bool ok);
    bool checkInput();
    void openKeyboard(QLineEdit *edit, bool password);

    QLineEdit *m_ssidEdit = nullptr;
    QLineEdit *m_pwdEdit = nullptr;
    QPushButton *m_connectButton = nullptr;
    QPushButton *m_saveButton = nullptr;
    QLabel *m_ssidCaption = nullptr;
    QLabel *m_pwdCaption = nullptr;
    QTimer *m_timer = nullptr;
    QPointer<ProgramRunner> m_ping;
    int m_pingTimeoutMs = kPingTimeoutMs;
    bool m_keyboardOpen = false;
};

// The verdict on one ping: 0 when the host answered ("1 packets received" in the output),
// -1 otherwise (no answer, timed out, no ping program); the output of a failure is logged.
int getNetPingStatus(const ProgramResult &result);

#endif // WIFITESTFORM_H
