/*
 * Builds and drives the Wi-Fi test page. It has two edits for the network name and password, a
 * connect and a save button, and three value rows that start as "-". showEvent fills the edits
 * from the card's test configuration and starts the timer, and hideEvent stops it. Each tick
 * copies the controller's signal and state into the labels, and when connected, with no keyboard
 * open and no ping under way, it starts one ping through a ProgramRunner. pingDone clears m_ping
 * before judging the output, so a later tick may start the next ping. Save and connect both pass
 * checkInput first.
 */
#include "systest/WifiTestForm.h"

#include "comm/CommKeyBoard.h"
#include "comm/CommWidget.h"
#include "ctrl/LogTag.h"
#include "ctrl/ProgramRunner.h"
#include "sys/CommHander.h"
#include "sys/DeploymentSettings.h"
#include "systest/SysTestConfigFile.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <cstring>

#define ST_LOG UI_LOG("SysTest")

namespace {
// Compared with CommHander's m_wifiState; any other value turns the internet row to its failed
// text without a ping.
constexpr int kWifiStateConnected = 3;
// An empty password passes checkInput; a non-empty one must reach this length, so 7 characters are
// refused and 8 pass.
constexpr int kMinPasswordLength = 8;
// Output kept of a ping: its summary is in the first few hundred bytes.
constexpr int kPingOutputLimit = 4096;

// Indices into captionLabels() and valueLabels(), shared by retranslateUi, the timer tick and
// setInternet.
enum WifiRow { WifiRowSignal = 0, WifiRowState = 1, WifiRowInternet = 2 };

// A text field of the configuration record, up to its first zero byte.
template <std::size_t N>
QString fieldUtf8(const char (&field)[N])
{
    // qstrnlen stops at N, so a field filling its whole array with no zero byte still yields at
    // most N bytes.
    return QString::fromUtf8(field, int(qstrnlen(field, N)));
}
} // namespace

// Looks for the summary of a single-packet ping, since the runner is started with -c 1. Any other
// output gives -1 and is logged, including an empty one from a killed or missing program.
int getNetPingStatus(const ProgramResult &result)
{
    if (result.output.contains("1 packets received"))
        return 0;
    ST_LOG << "getNetPingStatus :" << result.describe() << result.output;
    return -1;
}

WifiTestForm::WifiTestForm(QWidget *parent)
    : SysTestPage(parent)
{
    setObjectName(QStringLiteral("WifiTestForm"));
    QGridLayout *layout = buildGrid(3);
    // Each edit is capped at a third of the screen width; a 1280-wide screen gives 1280 / 3 = 426
    // pixels.
    const int editWidth = CommHander::getInstance()->m_screenWidth / 3;
    const auto makeEdit = [this, editWidth](bool password) {
        auto *edit = new QLineEdit(this);
        edit->setMaximumWidth(editWidth);
        getLineEditStyle(edit, 3, 2, QStringLiteral("#DCE4EC"), QStringLiteral("#34495E"));
        if (password)
            edit->setEchoMode(QLineEdit::Password);
        // The page filters its own edits, so a tap (mouse release) on one opens the on-screen
        // keyboard in eventFilter.
        edit->installEventFilter(this);
        return edit;
    };
    const auto makeButton = [this] {
        auto *button = new QPushButton(this);
        button->setStyleSheet(QLatin1String(kBlueButton));
        return button;
    };
    m_ssidCaption = new QLabel(this);
    m_pwdCaption = new QLabel(this);
    m_ssidEdit = makeEdit(false);
    m_pwdEdit = makeEdit(true);
    m_connectButton = makeButton();
    m_saveButton = makeButton();
    layout->addWidget(m_ssidCaption, 1, 0);
    layout->addWidget(m_ssidEdit, 1, 1);
    layout->addWidget(m_connectButton, 1, 2);
    layout->addWidget(m_pwdCaption, 2, 0);
    layout->addWidget(m_pwdEdit, 2, 1);
    layout->addWidget(m_saveButton, 2, 2);
    // Rows 1 and 2 hold the edits and buttons, and rows 3 to 5 the three value rows, each starting
    // as "-" until the first tick.
    for (int row = 3; row <= 5; ++row)
        addValueRow(row, QStringLiteral("-"));

    m_timer = new QTimer(this);
    // The timer runs only while the page is shown: showEvent starts it and hideEvent stops it.
    m_timer->setInterval(kUpdateMs);
    connect(m_timer, &QTimer::timeout, this, &WifiTestForm::slotWifiInfoUpdate);
    connect(m_connectButton, &QPushButton::clicked, this, &WifiTestForm::slotConnectWifi);
    connect(m_saveButton, &QPushButton::clicked, this, &WifiTestForm::slotSaveWifiInfo);
    retranslateUi();
}

WifiTestForm::~WifiTestForm() = default;

void WifiTestForm::retranslateUi()
{
    instructionLabel()->setText(QStringLiteral("请配置好WIFI信息后，检查WIFI连接是否正常!"));
    m_ssidCaption->setText(QStringLiteral("WLAN名称:"));
    m_pwdCaption->setText(QStringLiteral("WLAN密码:"));
    captionLabels().at(WifiRowSignal)->setText(QStringLiteral("WIFI信号:"));
    captionLabels().at(WifiRowState)->setText(QStringLiteral("连接状态:"));
    captionLabels().at(WifiRowInternet)->setText(QStringLiteral("外网状态:"));
    m_connectButton->setText(QStringLiteral("连接"));
    m_saveButton->setText(QStringLiteral("保存"));
    m_ssidEdit->setPlaceholderText(QStringLiteral("请输入WLAN名称"));
    m_pwdEdit->setPlaceholderText(QStringLiteral("请输入WLAN密码"));
}

QString WifiTestForm::pingHost()
{
    const QString host =
        DeploymentSettings::group(QLatin1String(kSysTestDeploymentGroup)).value(QStringLiteral("ping_host")).trimmed();
    // A blank setting such as "  " trims to empty and falls back to kDefaultPingHost.
    return host.isEmpty() ? QLatin1String(kDefaultPingHost) : host;
}

bool WifiTestForm::isPingRunning() const
{
    return m_ping != nullptr;
}

void WifiTestForm::showEvent(QShowEvent *event)
{
    ST_LOG << "WifiTestForm showEvent";
    SysTestConfig config;
    loadSysTestConfig(&config, SysTestWifi);
    m_ssidEdit->setText(fieldUtf8(config.ssid));
    m_pwdEdit->setText(fieldUtf8(config.pwd));
    // The record is zeroed once its text has been copied into the edits, so the stored password
    // does not stay in this local record.
    std::memset(&config, 0, sizeof(config));
    m_timer->start(kUpdateMs);
    SysTestPage::showEvent(event);
}

void WifiTestForm::hideEvent(QHideEvent *event)
{
    ST_LOG << "WifiTestForm hideEvent";
    // Clearing the flag on hide lets pings start again after the next show.
    m_keyboardOpen = false;
    m_timer->stop();
    hideMessage(0);
    SysTestPage::hideEvent(event);
}

bool WifiTestForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == m_ssidEdit)
            openKeyboard(m_ssidEdit, false);
        else if (watched == m_pwdEdit)
            openKeyboard(m_pwdEdit, true);
    }
    // The release is passed on, not consumed, so the edit still handles it itself.
    return SysTestPage::eventFilter(watched, event);
}

void WifiTestForm::openKeyboard(QLineEdit *edit, bool password)
{
    // The QPointer is checked after exec(), so the text is read only if the dialog still exists;
    // deleting a null pointer does nothing. While the flag is set, slotWifiInfoUpdate starts no
    // ping.
    QPointer<CommKeyBoard> keyboard = new CommKeyBoard(this);
    keyboard->setPasswordMode(password);
    keyboard->setText(edit->text());
    m_keyboardOpen = true;
    const int result = keyboard->exec();
    if (keyboard && result == CommKeyBoard::kResultEnter)
        edit->setText(keyboard->text());
    delete keyboard.data();
    m_keyboardOpen = false;
}

void WifiTestForm::slotWifiInfoUpdate()
{
    const CommHander *hander = CommHander::getInstance();
    // The RSSI value is shown as a percentage: 72 gives "72%".
    valueLabels().at(WifiRowSignal)->setText(QString::number(hander->m_wifiRssi) + QLatin1Char('%'));
    valueLabels().at(WifiRowState)->setText(hander->getWifiStatusText());
    // While not connected, the internet row turns to failed at once and no ping is started.
    if (hander->m_wifiState != kWifiStateConnected) {
        setInternet(false);
        return;
    }
    // While a keyboard is open the label keeps its last verdict; a ping still under way is
    // not doubled.
    if (!m_keyboardOpen && !m_ping)
        startPing();
}

void WifiTestForm::startPing()
{
    // The host is read again for each ping, so a changed deployment setting applies from the next
    // one.
    m_ping = new ProgramRunner(QStringLiteral("ping"),
                               {QStringLiteral("-c"), QStringLiteral("1"), pingHost()}, this);
    // setPingTimeout only affects pings started after it is called.
    m_ping->setTimeout(m_pingTimeoutMs);
    m_ping->setOutputLimit(kPingOutputLimit);
    connect(m_ping, &ProgramRunner::finished, this, &WifiTestForm::pingDone);
    m_ping->start();
}

void WifiTestForm::pingDone(const ProgramResult &result)
{
    // deleteLater defers the runner's deletion until the signal that called this has returned.
    // m_ping is cleared first so the next tick can start a new ping.
    if (m_ping)
        m_ping->deleteLater();
    m_ping = nullptr;
    const int status = getNetPingStatus(result);
    // A verdict arriving after the connection was lost would contradict the state shown.
    if (CommHander::getInstance()->m_wifiState == kWifiStateConnected)
        setInternet(status == 0);
    // The signal is emitted even when the label was left unchanged.
    emit pingFinished(status);
}

void WifiTestForm::setInternet(bool ok)
{
    QLabel *label = valueLabels().at(WifiRowInternet);
    label->setText(ok ? QStringLiteral("正常") : QStringLiteral("异常"));
    label->setStyleSheet(ok ? QStringLiteral("color:green") : QStringLiteral("color:red"));
}

bool WifiTestForm::checkInput()
{
    if (m_ssidEdit->text().isEmpty()) {
        showMessage(QStringLiteral("输入的WLAN名称不能为空！"), 30, 1000, 2000, 1000);
        return false;
    }
    const int length = m_pwdEdit->text().size();
    if (length > 0 && length < kMinPasswordLength) {
        showMessage(QStringLiteral("输入的WLAN密码不能少于8个字符!"), 30, 1000, 2000, 1000);
        return false;
    }
    return true;
}

void WifiTestForm::slotSaveWifiInfo()
{
    if (!checkInput())
        return;
    // Both texts go to the card as UTF-8, and the returned flag chooses between the success and
    // failure message.
    const bool saved = saveWifiTestConfig(m_ssidEdit->text().toUtf8().constData(),
                                          m_pwdEdit->text().toUtf8().constData());
    showMessage(saved ? QStringLiteral("保存成功") : QStringLiteral("保存失败,请检查SD卡!"), 30, 1000,
                2000, 1000);
}

void WifiTestForm::slotConnectWifi()
{
    if (!checkInput())
        return;
    const QString password = m_pwdEdit->text();
    // The third argument is 0 for an empty password and 1 otherwise. The message below only
    // reports that the request was sent; the outcome shows in the state row at later ticks.
    CommHander::getInstance()->setWifiInfo(1, 1, password.isEmpty() ? 0 : 1, m_ssidEdit->text(),
                                           password);
    showMessage(QStringLiteral("设置中..."), 30, 1000, 2000, 1000);
}
