/*
 * Runs the scan page. A repeating scan timer calls checkTimeout, which starts one scan at a time,
 * turns the refresh picture into an animation and arms a give-up timer. The scan signal only
 * stores its result; the next animation tick puts that result into the list. Choosing a row fills
 * the form with its name and saved password. connectWifi checks the form and sends the request
 * through CommRequestPage, whose hooks save the accepted network and report success or failure;
 * after a success, a single-shot timer pops the page.
 */
#include "settings/WifiScanWidget.h"

#include "comm/CommKeyBoard.h"
#include "comm/SharedPictures.h"
#include "ctrl/LogTag.h"
#include "settings/WifiScanList.h"
#include "settings/WlanInfoSave.h"
#include "sys/CommCmdIds.h"
#include "sys/CommSettingsHelper.h"
#include "sys/GlobalStackedWidget.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// The frames are loading_0 to loading_5. The refresh picture is 50 px square.
constexpr int kFrames = 6;
constexpr int kRefreshSize = 50;
constexpr int kScanIdleMs = 30000;
} // namespace

// This counter is shared by all pages and never reset, so a new scan continues the animation from
// the frame where the last one stopped.
int WifiScanWidget::s_frame = 0;

WifiScanWidget::WifiScanWidget(QWidget *parent)
    : CommRequestPage(parent)
{
    setObjectName(QStringLiteral("WifiScanWidget"));
    setRespRoute(true);
    setStyleSheet(QStringLiteral("background-color:#ffffff"));
    initTopBar();
    // Made in the page, where it is laid out: adopting the built form would resolve the style
    // sheets of all its widgets again.
    auto *content = new QWidget(this);
    buildForm(content);
    setContentWidget(content);

    // The scan timer repeats every 10 s, the animation timer ticks every 100 ms, and the give-up
    // (15 s) and return (1.5 s) timers fire once per start.
    m_scanTimer = new QTimer(this);
    m_scanTimer->setObjectName(QStringLiteral("WifiScanTmr"));
    m_scanTimer->setInterval(kScanIntervalMs);
    connect(m_scanTimer, &QTimer::timeout, this, &WifiScanWidget::checkTimeout);
    m_animTimer = new QTimer(this);
    m_animTimer->setObjectName(QStringLiteral("WifiSATmr"));
    m_animTimer->setInterval(kAnimationMs);
    connect(m_animTimer, &QTimer::timeout, this, &WifiScanWidget::scanAnimationSlot);
    m_giveUpTimer = new QTimer(this);
    m_giveUpTimer->setSingleShot(true);
    m_giveUpTimer->setInterval(kScanGiveUpMs);
    connect(m_giveUpTimer, &QTimer::timeout, this, &WifiScanWidget::scanGivenUp);
    m_returnTimer = new QTimer(this);
    m_returnTimer->setSingleShot(true);
    m_returnTimer->setInterval(kReturnMs);
    connect(m_returnTimer, &QTimer::timeout, this, &WifiScanWidget::returnToWifiPage);
    retranslateUi();
}

void WifiScanWidget::buildForm(QWidget *content)
{
    CommHander *h = CommHander::getInstance();
    const bool small = h->m_screenType == 1;
    auto *box = new QHBoxLayout(content);
    // Every widget is made in `content`: the layouts would adopt widgets made without parent,
    // resolving the style sheets of each (the list's own included) a second time.
    box->setContentsMargins(10, 0, 10, 0);

    auto *grid = new QGridLayout;
    grid->setSpacing(10);
    m_titleLabel = new QLabel(content);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setStyleSheet(small ? QStringLiteral("font:20px;color:#808080;padding:26px 0px;")
                                      : QStringLiteral("font:30px;color:#808080;padding:30px 0px;"));
    m_ssidLabel = new QLabel(content);
    m_pwdLabel = new QLabel(content);
    m_ssidEdit = new QLineEdit(content);
    m_pwdEdit = new QLineEdit(content);
    m_pwdEdit->setEchoMode(QLineEdit::Password);
    // Both edits take at least a third of the screen width and are watched by eventFilter, which
    // opens the on-screen keyboard on a mouse release.
    for (QLineEdit *e : {m_ssidEdit, m_pwdEdit}) {
        e->setMinimumWidth(h->m_screenWidth / 3);
        getLineEditStyle(e, 3, 2, QStringLiteral("#DCE4EC"), QStringLiteral("#34495E"));
        e->installEventFilter(this);
    }
    m_connect = new QPushButton(content);
    m_connect->setFocusPolicy(Qt::NoFocus);
    m_connect->setStyleSheet(
        small ? QStringLiteral("QPushButton{font:normal bold 24px;color:#ffffff;border-style:none;padding:15px 20px;"
                               "border-radius:25px;background:#2babc8;}")
              : QStringLiteral("QPushButton{font:normal bold 32px;color:#ffffff;border-style:none;padding:20px 25px;"
                               "border-radius:30px;background:#2babc8;}"));
    connect(m_connect, &QPushButton::released, this, &WifiScanWidget::connectWifi);
    auto *buttonBox = new QHBoxLayout;
    buttonBox->setContentsMargins(0, 10, 30, 10);
    buttonBox->addWidget(m_connect);
    grid->addWidget(m_titleLabel, 1, 1, 1, 2);
    grid->addWidget(m_ssidLabel, 2, 1);
    grid->addWidget(m_ssidEdit, 2, 2);
    grid->addWidget(m_pwdLabel, 3, 1);
    grid->addWidget(m_pwdEdit, 3, 2);
    grid->addLayout(buttonBox, 4, 2);
    // Rows 0 and 5 take most of the spare height, which centres the title, fields and button
    // vertically; the stretch on columns 0 and 5 does the same sideways.
    grid->setRowStretch(0, 100);
    grid->setRowStretch(5, 100);
    for (int r = 1; r <= 3; ++r)
        grid->setRowStretch(r, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(5, 1);

    auto *side = new QVBoxLayout;
    m_list = new WifiScanList(content);
    m_refresh = new PictureLabel(content);
    m_refresh->setAlignment(Qt::AlignCenter);
    m_refresh->setFixedHeight(kRefreshSize);
    m_refresh->installEventFilter(this);
    showPicture(QStringLiteral("/comm/refresh.png"));
    side->addWidget(m_list);
    side->addWidget(m_refresh);

    // Equal stretch (3 and 3) gives the form and the network list half the width each.
    box->addLayout(grid, 3);
    box->addLayout(side, 3);
}

void WifiScanWidget::retranslateUi()
{
    setTitle(tr("ChangeWifi"));
    m_titleLabel->setText(tr("Supports 2.4G/5G WLAN"));
    m_ssidLabel->setText(tr("SSID"));
    m_pwdLabel->setText(tr("Password"));
    m_connect->setText(tr("Connect"));
    m_ssidEdit->setPlaceholderText(tr("Please enter the wifi name"));
    m_pwdEdit->setPlaceholderText(tr("Please enter the wifi password"));
}

void WifiScanWidget::showPicture(const QString &name)
{
    // Read and scaled once per file (the scan animation cycles through its frames), and not
    // before the page is first shown.
    const QString file = QString::fromLocal8Bit(getPicPath(name));
    PictureLabel *label = m_refresh;
    m_refresh->showWhenNeeded([label, file] {
        label->setPixmap(SharedPictures::scaledPixmap(file, QSize(kRefreshSize, kRefreshSize), Qt::KeepAspectRatio));
    });
}

void WifiScanWidget::toast(const QString &text)
{
    showMessage(text, 1000, 2000, 1000);
}

void WifiScanWidget::checkTimeout()
{
    // Both the scan timer and a tap on refresh land here, and a running scan is not restarted, so
    // only one scan request is outstanding at a time.
    if (m_scanning)
        return;
    m_scanning = true;
    m_animTimer->start();
    // Shows the first frame at once instead of 100 ms later.
    scanAnimationSlot();
    m_giveUpTimer->start();
    CommHander::getInstance()->wifiScanReq();
}

void WifiScanWidget::scanAnimationSlot()
{
    showPicture(QStringLiteral("/device/load_circle/loading_%1.png").arg(s_frame));
    s_frame = (s_frame + 1) % kFrames;
    // A result stored by scanEvent ends the animation on this tick and is applied from the timer,
    // not from inside the scan signal.
    if (!m_pending)
        return;
    // The row signal stays cut while the rows are replaced, so the cell changes caused by clearing
    // and refilling the table do not overwrite the form. UniqueConnection keeps the restored
    // connection to one.
    disconnect(m_list, &WifiScanList::currentRowChanged, this, &WifiScanWidget::currentRowEvent);
    stopScanAnimation();
    m_list->setWifiList(m_result);
    connect(m_list, &WifiScanList::currentRowChanged, this, &WifiScanWidget::currentRowEvent,
            Qt::UniqueConnection);
    // Restarting the timer makes the next scan come 10 s after this list appears.
    m_scanTimer->start();
    update();
    // The flags are cleared last, so checkTimeout can start a new scan only once the list is in
    // place.
    m_scanning = false;
    m_pending = false;
}

void WifiScanWidget::stopScanAnimation()
{
    m_animTimer->stop();
    m_giveUpTimer->stop();
    showPicture(QStringLiteral("/comm/refresh.png"));
}

void WifiScanWidget::scanGivenUp()
{
    // Nothing is given up when the scan has already ended, or when a result has arrived and only
    // waits for the next animation tick.
    if (!m_scanning || m_pending)
        return;
    UI_LOG("SwWlan") << "no scan result, scan given up";
    stopScanAnimation();
    m_scanning = false;
    // The next try comes 10 s after giving up.
    m_scanTimer->start();
}

void WifiScanWidget::scanEvent(QVector<CommHander::WifiListItem> list)
{
    UI_LOG("SwWlan") << "收到" << list.size();
    // Results that arrive while this page runs no scan are dropped, such as a late answer after a
    // give-up.
    if (!m_scanning) {
        UI_LOG("SwWlan") << "----- scanFlag:" << "false";
        return;
    }
    m_result = list;
    m_pending = true;
    // From here on m_result no longer matches the rows shown, so no row change may reach
    // currentRowEvent until the tick rebuilds the list.
    disconnect(m_list, &WifiScanList::currentRowChanged, this, &WifiScanWidget::currentRowEvent);
}

void WifiScanWidget::currentRowEvent(int currentRow)
{
    // m_result is the list the rows were built from, so a row index indexes it directly; -1 and
    // out-of-range rows are ignored.
    if (currentRow < 0 || currentRow >= m_result.size())
        return;
    m_selectedSsid = m_result.at(currentRow).ssid;
    m_selectedBssid = m_result.at(currentRow).mac;
    m_ssidEdit->setText(m_selectedSsid);
    QString pwd;
    // When no record has this BSSID, pwd stays empty and the password field is cleared.
    WlanInfoSave::getWlanPassword(m_selectedBssid, &pwd);
    m_pwdEdit->setText(pwd);
    GlobalStackedWidget::startIdleTimer(kScanIdleMs);
}

bool WifiScanWidget::keyboard(QLineEdit *edit, bool password)
{
    // The QPointer becomes null if the keyboard is deleted during exec(), so its text is read only
    // while it still exists; deleting a null pointer does nothing.
    QPointer<CommKeyBoard> kb = new CommKeyBoard(this);
    kb->setPasswordMode(password);
    kb->setText(edit->text());
    const int result = kb->exec();
    bool entered = false;
    if (kb && result == CommKeyBoard::kResultEnter) {
        edit->setText(kb->text());
        entered = true;
    }
    delete kb.data();
    return entered;
}

void WifiScanWidget::ssidKeyBoard()
{
    keyboard(m_ssidEdit, false);
}

void WifiScanWidget::pwdKeyBoard()
{
    // Enter on the password keyboard goes straight on to connect; the SSID keyboard only fills its
    // field.
    if (keyboard(m_pwdEdit, true))
        connectWifi();
}

bool WifiScanWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == m_ssidEdit || watched == m_pwdEdit) {
            CommHander::getInstance()->keyClickReq(0, 1);
            // After this release has been delivered: the keyboard runs its own loop.
            QTimer::singleShot(0, this, watched == m_ssidEdit ? &WifiScanWidget::ssidKeyBoard
                                                              : &WifiScanWidget::pwdKeyBoard);
        } else if (watched == m_refresh) {
            CommHander::getInstance()->keyClickReq(0, 1);
            // A tap on the refresh picture restarts the 10 s count and scans now. If a scan is
            // already running, checkTimeout returns at once.
            m_scanTimer->start();
            checkTimeout();
        }
    }
    // The event is passed on, so the edits and the label still get their normal handling.
    return CommRequestPage::eventFilter(watched, event);
}

void WifiScanWidget::connectWifi()
{
    CommHander *h = CommHander::getInstance();
    h->keyClickReq(0, 1);
    const QString ssid = m_ssidEdit->text();
    const QString pwd = m_pwdEdit->text();
    // Checks run in this order: empty SSID, then a password of 1 to 7 characters, then byte
    // lengths. An empty password is allowed and means an open network.
    if (ssid.isEmpty()) {
        toast(tr("The entered SSID cannot be empty!"));
        return;
    }
    if (!pwd.isEmpty() && pwd.size() < kMinPassword) {
        toast(tr("The password entered cannot be less than 8 characters!"));
        return;
    }
    // Cut to its field, a longer text would join another network or fail with another
    // password, possibly cut inside a character.
    if (ssid.toUtf8().size() > kMaxSsidBytes) {
        toast(tr("The entered SSID is too long!"));
        return;
    }
    if (pwd.toUtf8().size() > kMaxPasswordBytes) {
        toast(tr("The password entered is too long!"));
        return;
    }
    // If the network already set is asked for again (Wi-Fi on, same SSID, same open or secured
    // state, same password), nothing is sent and the page reports success at once.
    if (m_wifiSwitch && m_set && ssid == m_ssid && m_psk == !pwd.isEmpty() && pwd == m_pwd) {
        syncWifiInfoResp(true);
        return;
    }
    // The row's BSSID belongs to the network only while its name is the row's. The network
    // travels with its request: an answer saves the network that was asked for.
    const QString bssid = ssid == m_selectedSsid ? m_selectedBssid : QString();
    // The context is {ssid, password, bssid}, and requestSubject and requestAccepted rely on that
    // order and count. The third setWifiInfo argument is 0 for an open network and 1 with a
    // password.
    sendRequest(SET_WIFI_INFO_REQ, [=] { h->setWifiInfo(1, 1, pwd.isEmpty() ? 0 : 1, ssid, pwd); },
                QStringList{ssid, pwd, bssid});
    toast(tr("Setting..."));
}

CommRequestPage::Texts WifiScanWidget::requestTexts(quint32) const
{
    return Texts();
}

QVariant WifiScanWidget::requestSubject(quint32, const QVariant &context) const
{
    // A connect names its network; its password is the value it sets.
    const QStringList network = context.toStringList();
    // Example: the context {ssid, pwd, bssid} gives the subject {ssid, bssid}, leaving the
    // password out. A context of any other size gives an empty QVariant.
    return network.size() == 3 ? QVariant(QStringList{network.at(0), network.at(2)}) : QVariant();
}

void WifiScanWidget::requestAccepted(quint32, const QVariant &context)
{
    // The network the controller accepted is saved, also when the user has left the page.
    const QStringList network = context.toStringList();
    // The context's order matches addWlanInfo's arguments. A typed network whose name is not the
    // selected row's is saved with an empty BSSID.
    if (network.size() == 3)
        WlanInfoSave::addWlanInfo(network.at(0), network.at(1), network.at(2));
}

void WifiScanWidget::replySucceeded(quint32, const PayloadView &)
{
    syncWifiInfoResp(true);
}

void WifiScanWidget::replyFailed(quint32, const PayloadView &)
{
    syncWifiInfoResp(false);
}

void WifiScanWidget::syncWifiInfoResp(bool ret)
{
    if (!ret) {
        // The page stays: also when an earlier connect's acceptance was about to leave it.
        m_returnTimer->stop();
        toast(tr("Set failed!"));
        return;
    }
    showMessage(tr("Set successfully!"), 500, 1000, 1000);
    // After the success message, the page leaves 1.5 s later through returnToWifiPage.
    m_returnTimer->start();
}

void WifiScanWidget::returnToWifiPage()
{
    // Once the user has left the page, the timer's firing changes nothing.
    if (isVisible())
        GlobalStackedWidget::popWidget();
}

void WifiScanWidget::showEvent(QShowEvent *event)
{
    // The current Wi-Fi settings are read again on each show; connectWifi compares the form with
    // them.
    CommSettingsHelper::getInstance()->getWifiInfo(m_wifiSwitch, m_set, m_psk, m_ssid, m_pwd);
    m_list->clearList();
    m_ssidEdit->clear();
    m_pwdEdit->clear();
    // The scan signal is connected only while the page is shown, and the flag keeps it to a single
    // connection.
    if (!m_signalsConnected) {
        connect(CommHander::getInstance(), &CommHander::wifiScanSignal, this, &WifiScanWidget::scanEvent);
        m_signalsConnected = true;
    }
    if (m_set) {
        m_ssidEdit->setText(m_ssid);
        m_pwdEdit->setText(m_pwd);
    }
    // A result that came in after the last hide is stale; the scan below brings a fresh one.
    m_pending = false;
    m_result.clear();
    m_scanning = false;
    m_scanTimer->start();
    CommRequestPage::showEvent(event);
    // The first scan starts right after the base show instead of waiting the first 10 s.
    checkTimeout();
}

void WifiScanWidget::hideEvent(QHideEvent *event)
{
    // Hiding stops the scan cycle and any animation; m_scanning is reset only by the next show.
    m_scanTimer->stop();
    stopScanAnimation();
    if (m_signalsConnected) {
        disconnect(CommHander::getInstance(), &CommHander::wifiScanSignal, this, &WifiScanWidget::scanEvent);
        m_signalsConnected = false;
    }
    CommRequestPage::hideEvent(event);
}
