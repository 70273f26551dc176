// The Wi-Fi page and the scan page on the real dispatcher, answered with the stand-in
// controller's own Wi-Fi model (SimWifiModel: status replies, the scan of a dozen networks):
// the bytes of each SET_WIFI_INFO_REQ, which rows show, the switch's guard, the switch kept
// while the user's change waits, the scan cycle with its give-up, and saving only what the
// controller accepted.
#include "comm/CommKeyBoard.h"
#include "comm/CommListItem.h"
#include "comm/CommSwitchButton.h"
#include "settings/SwWifi.h"
#include "settings/WifiScanList.h"
#include "settings/WifiScanWidget.h"
#include "settings/WlanInfoSave.h"
#include "sim/SimWifiModel.h"
#include "support/BoxAnswerer.h"
#include "support/ProfileRunner.h"
#include "support/RequestPageHarness.h"
#include "sys/CommCmdIds.h"
#include "sys/CommHander.h"
#include "sys/FullScreenWidget.h"
#include "sys/GlobalStackedWidget.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {
const QString kPlaceholder = QStringLiteral("62916374");

QByteArray wifiGroup(int on, int set, int psk, const QByteArray &ssid, const QByteArray &pwd)
{
    return "[Wifi]\nwifi_switch=" + QByteArray::number(on) + "\nbSet=" + QByteArray::number(set)
        + "\nbPSK=" + QByteArray::number(psk) + "\nssid=" + ssid + "\npwd=" + pwd + "\n";
}

QByteArray request(int on, int set, int psk, const QString &ssid, const QString &pwd)
{
    QByteArray b(99, '\0');
    b[0] = char(on);
    b[1] = char(set);
    b[2] = char(psk);
    const QByteArray s = ssid.toUtf8().left(32);
    const QByteArray p = pwd.toUtf8().left(64);
    b.replace(3, s.size(), s);
    b.replace(35, p.size(), p);
    return b;
}

QByteArray accepted(const QByteArray &req, quint8 result = 0)
{
    return RequestPageHarness::reply(SET_WIFI_INFO_REQ, req, result);
}

// A status reply of the stand-in in the given state.
QByteArray statusIn(int state)
{
    QByteArray b = SimWifiModel(QStringLiteral("/nonexistent")).status();
    b[4] = 1;
    b[5] = char(state);
    if (state == 3) {
        PayloadView::putText(b, 7, 47, QStringLiteral("192.168.1.57"));
        PayloadView::putText(b, 76, 18, QStringLiteral("F4:EC:38:10:20:30"));
    }
    return b;
}

// Answers the keyboard the page runs modally: while it lives, the next CommKeyBoard that is
// shown and active gets the letters of `typed` pressed and is closed with Enter or Close, as
// the user would, whose fingers come after the keyboard has opened.
class KeyboardAnswerer : public QObject
{
public:
    KeyboardAnswerer(const QString &typed, bool enter)
        : m_typed(typed)
        , m_enter(enter)
    {
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, &KeyboardAnswerer::look);
        m_timer.start();
    }

    int count() const { return m_seeded.size(); }
    QString seeded() const { return m_seeded.value(0); }
    bool passwordMode() const { return m_passwordMode; }

private:
    void look()
    {
        CommKeyBoard *kb = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *candidate = qobject_cast<CommKeyBoard *>(w);
            if (candidate && candidate->isVisible() && candidate->isActiveWindow())
                kb = candidate;
        }
        if (!kb || count() > 0)
            return;
        m_seeded << kb->text();
        m_passwordMode = kb->passwordMode();
        for (QChar c : m_typed)
            kb->findChild<QPushButton *>(QStringLiteral("char_%1_").arg(c))->click();
        QTest::mouseClick(kb->findChild<QPushButton *>(m_enter ? QStringLiteral("btn_enter_")
                                                                : QStringLiteral("btn_close_")),
                          Qt::LeftButton);
    }

    QString m_typed;
    bool m_enter;
    QTimer m_timer;
    QStringList m_seeded;
    bool m_passwordMode = false;
};

QPixmap shownPixmap(const QLabel *label)
{
#if QT_VERSION >= QT_VERSION_CHECK(5, 15, 0)
    return label->pixmap(Qt::ReturnByValue);
#else
    return label->pixmap() ? *label->pixmap() : QPixmap();
#endif
}

QStringList visibleRows(SwWifi *page)
{
    QStringList names;
    for (int r = 0; r < SwWifi::RowCount; ++r) {
        if (page->row(r)->isVisibleTo(page))
            names << page->row(r)->nameLabel()->text();
    }
    return names;
}
} // namespace

class TstSwWifi : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void startupRequest_data();
    void startupRequest();
    void rows_data();
    void rows();
    void switchOffSendsAndGuards();
    void statusWhileUserChangeWaitsKeepsSwitch();
    void statusSyncMovesSwitchWithoutSending();
    void forgetSendsPlaceholder();
    void otherSettingsRepliesGiveNoToast();
    void wrongPasswordShowsState5();
    void scanFillsTwelveRowsInOrder();
    void scanWithoutReplyIsGivenUp();
    void connectChecks_data();
    void connectChecks();
    void configuredNetworkIsNotSentAgain();
    void savedPasswordFilledOnSelection();
    void connectSavesOnlyAccepted_data();
    void connectSavesOnlyAccepted();
    void overlappingConnectsSaveTheAcceptedPassword_data();
    void overlappingConnectsSaveTheAcceptedPassword();
    void connectAcceptedAfterLeavingIsSaved();
    void forgetThenConnect_data();
    void forgetThenConnect();
    void connectsToTwoNetworks_data();
    void connectsToTwoNetworks();
    void lostConnectThenAnother_data();
    void lostConnectThenAnother();
    void lostConnectThenRefused();
    void keyboards_data();
    void keyboards();
    void scanListLook();
    void screenshots();
    void otherProfile();

private:
    SwWifi *openWifi(const QByteArray &settings);
    void dropPages();
    WifiScanWidget *openScan();
    void fillScan(WifiScanWidget *scan);
    WifiScanWidget *scanAndPick(int row);
    WifiScanWidget *scanUnsaved(int row);

    RequestPageHarness *m_h = nullptr;
    SwWifi *m_page = nullptr;
};

void TstSwWifi::initTestCase()
{
    m_h = new RequestPageHarness(RequestPageHarness::deviceSettings(wifiGroup(0, 0, 0, "", "")),
                                 ProfileRunner::profile());
    QVERIFY2(m_h->isValid(), qPrintable(m_h->error()));
    QVERIFY(m_h->root().writeFile(QStringLiteral("/tmp/wifi/wpa_supplicant"), "x"));
    FullScreenWidget::getInstance()->show();
}

void TstSwWifi::cleanupTestCase()
{
    WlanInfoSave::dropInstance();
    delete m_h;
}

SwWifi *TstSwWifi::openWifi(const QByteArray &settings)
{
    m_h->leave();
    if (!m_h->writeSettings(RequestPageHarness::deviceSettings(settings)))
        return nullptr;
    dropPages();
    m_h->takeSent();
    m_page = new SwWifi(m_h->stack());
    // The controller answers the setting the page sends when it is made.
    const QByteArray startup = m_h->takeRequest(SET_WIFI_INFO_REQ);
    if (!startup.isEmpty())
        m_h->deliver(SET_WIFI_INFO_RESP, accepted(startup));
    m_h->open(m_page);
    return m_page;
}

// The earlier Wi-Fi page and its scan page go before another is made: the interface has one
// of each, and an answer settles the oldest request of any page, also one they left unanswered.
void TstSwWifi::dropPages()
{
    if (m_page)
        delete m_page->scanPage();
    m_h->open(nullptr);
    m_page = nullptr;
}

WifiScanWidget *TstSwWifi::openScan()
{
    WifiScanWidget *scan = m_page->scanPage();
    GlobalStackedWidget::getInstance()->resetSwitchEnable();
    m_page->row(SwWifi::AddChange)->nextOption();
    return scan->isVisible() ? scan : nullptr;
}

// The scan reply of the stand-in's twelve networks, shown at the scan animation's next tick.
void TstSwWifi::fillScan(WifiScanWidget *scan)
{
    m_h->deliver(WIFI_SCAN_RESP, SimWifiModel::scanReply());
    scan->scanAnimationSlot();
}

// Opens the scan page of the Wi-Fi page shown and fills it with the stand-in's twelve networks;
// `row` (when 0 or more) becomes current, which puts its name into the SSID field.
WifiScanWidget *TstSwWifi::scanAndPick(int row)
{
    WifiScanWidget *scan = openScan();
    if (!scan)
        return nullptr;
    fillScan(scan);
    if (row >= 0)
        scan->scanList()->setCurrentCell(row, 1);
    return scan;
}

// The same on a fresh Wi-Fi page that is on, joined to no network, with nothing saved.
WifiScanWidget *TstSwWifi::scanUnsaved(int row)
{
    WlanInfoSave::clearAll();
    if (!openWifi(wifiGroup(1, 0, 0, "", "")))
        return nullptr;
    return scanAndPick(row);
}

void TstSwWifi::startupRequest_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QByteArray>("sent"); // empty: nothing

    QTest::newRow("on with a network: its setting once")
        << wifiGroup(1, 1, 1, "HomeNet", "secret123") << request(1, 1, 1, "HomeNet", "secret123");
    QTest::newRow("on without a network: placeholders")
        << wifiGroup(1, 0, 0, "", "") << request(1, 0, 0, kPlaceholder, kPlaceholder);
    QTest::newRow("off: nothing") << wifiGroup(0, 1, 1, "HomeNet", "secret123") << QByteArray();
}

void TstSwWifi::startupRequest()
{
    QFETCH(QByteArray, settings);
    QFETCH(QByteArray, sent);
    m_h->leave();
    QVERIFY(m_h->writeSettings(RequestPageHarness::deviceSettings(settings)));
    dropPages();
    m_h->takeSent();
    auto *page = new SwWifi(m_h->stack());
    QList<QByteArray> wifi;
    for (const STR_MSG_DATA &m : m_h->takeSent()) {
        if (m.cmd == SET_WIFI_INFO_REQ)
            wifi << QByteArray(reinterpret_cast<const char *>(m.data), int(m.len));
    }
    QCOMPARE(wifi.size(), sent.isEmpty() ? 0 : 1);
    if (!sent.isEmpty())
        QCOMPARE(wifi.first(), sent);
    QCOMPARE(page->wifiSwitch()->isChecked(), !sent.isEmpty());
    m_page = page;
    m_h->open(page);
}

void TstSwWifi::rows_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<int>("state");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("stateText");

    QTest::newRow("on, no network") << wifiGroup(1, 0, 0, "", "") << 0
                                    << QStringList{"OpenWifi", "MAC", "AddWifi"} << "";
    QTest::newRow("on, network, connected")
        << wifiGroup(1, 1, 1, "HomeNet", "secret123") << 3
        << QStringList{"OpenWifi", "MAC", "SSID", "State", "IP", "ChangeWifi", "RemoveWifi"} << "Connect success";
    QTest::newRow("on, network, connecting")
        << wifiGroup(1, 1, 1, "HomeNet", "secret123") << 1
        << QStringList{"OpenWifi", "MAC", "SSID", "State", "ChangeWifi", "RemoveWifi"} << "Connecting ...";
}

void TstSwWifi::rows()
{
    QFETCH(QByteArray, settings);
    QFETCH(int, state);
    QFETCH(QStringList, rows);
    QFETCH(QString, stateText);
    QVERIFY(openWifi(settings));
    m_h->deliver(GET_WIFI_INFO_RESP, statusIn(state));
    QCOMPARE(visibleRows(m_page), rows);
    QCOMPARE(m_page->valueLabel(SwWifi::State)->text(), stateText);
    if (state == 3)
        QCOMPARE(m_page->valueLabel(SwWifi::Ip)->text(), QStringLiteral("192.168.1.57"));
}

void TstSwWifi::switchOffSendsAndGuards()
{
    QVERIFY(openWifi(wifiGroup(1, 1, 1, "HomeNet", "secret123")));
    m_h->takeSent();
    CommSwitchButton *sw = m_page->wifiSwitch();
    QTest::mouseClick(sw, Qt::LeftButton);
    QCOMPARE(m_h->takeRequest(SET_WIFI_INFO_REQ), request(0, 1, 1, "HomeNet", "secret123"));
    QVERIFY(!m_page->row(SwWifi::AddChange)->isEnabled());
    QCOMPARE(m_page->valueLabel(SwWifi::Ssid)->text(), QString());
    // A second tap inside the guard only warns.
    QTest::mouseClick(sw, Qt::LeftButton);
    QVERIFY(!sw->isChecked());
    QCOMPARE(RequestPageHarness::toast(m_page), QStringLiteral("Please do not operate frequently!"));
    QString why;
    QVERIFY(m_h->takeRequest(SET_WIFI_INFO_REQ, &why).isEmpty());
    // With the switch off the scan page does not open.
    QVERIFY(!openScan());
}

void TstSwWifi::statusWhileUserChangeWaitsKeepsSwitch()
{
    QVERIFY(openWifi(wifiGroup(1, 1, 1, "HomeNet", "secret123")));
    QTest::mouseClick(m_page->wifiSwitch(), Qt::LeftButton);
    const QByteArray sent = m_h->takeRequest(SET_WIFI_INFO_REQ);
    QCOMPARE(sent.at(0), '\0');
    // The controller has not written the change yet: the file still says on.
    m_h->deliver(GET_WIFI_INFO_RESP, statusIn(3));
    QVERIFY(!m_page->wifiSwitch()->isChecked());
    QString why;
    QVERIFY(m_h->takeRequest(SET_WIFI_INFO_REQ, &why).isEmpty());
    // Its answer ends the wait; the file now says off.
    QVERIFY(m_h->writeSettings(RequestPageHarness::deviceSettings(wifiGroup(0, 1, 1, "HomeNet", "secret123"))));
    m_h->deliver(SET_WIFI_INFO_RESP, accepted(sent));
    QCOMPARE(RequestPageHarness::toast(m_page), QStringLiteral("Set successfully!"));
    m_h->deliver(GET_WIFI_INFO_RESP, statusIn(0));
    QVERIFY(!m_page->wifiSwitch()->isChecked());
}

void TstSwWifi::statusSyncMovesSwitchWithoutSending()
{
    QVERIFY(openWifi(wifiGroup(1, 1, 1, "HomeNet", "secret123")));
    m_h->takeSent();
    QVERIFY(m_h->writeSettings(RequestPageHarness::deviceSettings(wifiGroup(0, 1, 1, "HomeNet", "secret123"))));
    m_h->deliver(GET_WIFI_INFO_RESP, statusIn(0));
    QVERIFY(!m_page->wifiSwitch()->isChecked());
    QString why;
    QVERIFY(m_h->takeRequest(SET_WIFI_INFO_REQ, &why).isEmpty());
    // A show that finds the Wi-Fi client gone turns the switch off and tells the controller.
    QVERIFY(m_h->writeSettings(RequestPageHarness::deviceSettings(wifiGroup(1, 1, 1, "HomeNet", "secret123"))));
    m_h->deliver(GET_WIFI_INFO_RESP, statusIn(3));
    QVERIFY(m_page->wifiSwitch()->isChecked());
    QFile::remove(m_h->root().path(QStringLiteral("/tmp/wifi/wpa_supplicant")));
    m_h->leave();
    m_h->open(m_page);
    QVERIFY(!m_page->wifiSwitch()->isChecked());
    QCOMPARE(m_h->takeRequest(SET_WIFI_INFO_REQ), request(0, 1, 1, "HomeNet", "secret123"));
    QVERIFY(!m_page->row(SwWifi::OpenWifi)->isEnabled());
    QVERIFY(m_h->root().writeFile(QStringLiteral("/tmp/wifi/wpa_supplicant"), "x"));
}

void TstSwWifi::forgetSendsPlaceholder()
{
    QVERIFY(openWifi(wifiGroup(1, 1, 1, "HomeNet", "secret123")));
    m_h->deliver(GET_WIFI_INFO_RESP, statusIn(3));
    WlanInfoSave::addWlanInfo(QStringLiteral("HomeNet"), QStringLiteral("secret123"), QStringLiteral("F4:EC:38:10:20:30"));
    WlanInfoSave::addWlanInfo(QStringLiteral("Other"), QString(), QStringLiteral("0C:8B:95:40:50:64"));
    // The same network joined by its typed name (no BSSID) and through its other access point.
    WlanInfoSave::addWlanInfo(QStringLiteral("HomeNet"), QStringLiteral("older-pass"), QString());
    WlanInfoSave::addWlanInfo(QStringLiteral("HomeNet"), QStringLiteral("secret123"), QStringLiteral("F4:EC:38:10:20:3F"));
    m_h->takeSent();
    BoxAnswerer ok(true);
    m_page->row(SwWifi::Remove)->nextOption();
    QCOMPARE(ok.count(), 1);
    QCOMPARE(m_h->takeRequest(SET_WIFI_INFO_REQ), request(1, 0, 0, kPlaceholder, kPlaceholder));
    QCOMPARE(visibleRows(m_page), (QStringList{"OpenWifi", "MAC", "AddWifi"}));
    QString pwd = QStringLiteral("none");
    WlanInfoSave::getWlanPassword(QStringLiteral("F4:EC:38:10:20:30"), &pwd);
    QCOMPARE(pwd, QStringLiteral("none"));
    // Nothing of the network is left, on disk either; the other network stays.
    for (const WlanInfoSave &store : {*WlanInfoSave::getInstance(), WlanInfoSave(QStringLiteral("/ztdisk/wifi"))}) {
        QCOMPARE(store.records().size(), 1);
        QCOMPARE(WlanInfoSave::ssidOf(store.records().first()), QStringLiteral("Other"));
    }
    WlanInfoSave::clearAll();
}

void TstSwWifi::otherSettingsRepliesGiveNoToast()
{
    QVERIFY(openWifi(wifiGroup(1, 1, 1, "HomeNet", "secret123")));
    RequestPageHarness::dropToast(m_page);
    m_h->deliver(SET_LANGUAGE_RESP, QByteArray(2, '\0'));
    QCOMPARE(RequestPageHarness::toast(m_page), QString());
}

void TstSwWifi::wrongPasswordShowsState5()
{
    QVERIFY(openWifi(wifiGroup(1, 1, 1, "HomeNet", "wrongpass1")));
    const QString settings = QStringLiteral("/ztdisk/sysconfig.ini");
    SimWifiModel model(settings);
    model.command({QStringLiteral("badpass"), QStringLiteral("wrongpass1")});
    model.apply(request(1, 1, 1, "HomeNet", "wrongpass1"));
    m_h->deliver(GET_WIFI_INFO_RESP, model.status());
    QCOMPARE(m_page->valueLabel(SwWifi::State)->text(), QStringLiteral("Connecting ..."));
    m_h->deliver(GET_WIFI_INFO_RESP, model.status());
    QCOMPARE(model.state(), 5);
    QCOMPARE(m_page->valueLabel(SwWifi::State)->text(), QStringLiteral("Connection failed, password may be incorrect"));
    QVERIFY(!m_page->row(SwWifi::Ip)->isVisibleTo(m_page));
}

void TstSwWifi::scanFillsTwelveRowsInOrder()
{
    QVERIFY(openWifi(wifiGroup(1, 0, 0, "", "")));
    m_h->takeSent();
    WifiScanWidget *scan = openScan();
    QVERIFY(scan);
    QVERIFY(!m_h->takeRequest(WIFI_SCAN_REQ).isNull());
    scan->checkTimeout(); // while no reply came, nothing more leaves
    QString why;
    QVERIFY(m_h->takeRequest(WIFI_SCAN_REQ, &why).isEmpty());
    fillScan(scan);
    WifiScanList *list = scan->scanList();
    QCOMPARE(list->rowCount(), 12);
    QCOMPARE(qobject_cast<QLabel *>(list->cellWidget(0, 1))->text(), QStringLiteral("HomeNet"));
    auto *markup = qobject_cast<QLabel *>(list->cellWidget(2, 1));
    QCOMPARE(markup->text(), QStringLiteral("<b>Free</b> &amp; WiFi"));
    QCOMPARE(markup->textFormat(), Qt::PlainText);
    QCOMPARE(qobject_cast<QLabel *>(list->cellWidget(3, 1))->text(), QString::fromUtf8("家庭网络"));
    QCOMPARE(qobject_cast<QLabel *>(list->cellWidget(11, 1))->text(), QStringLiteral("Far-Away"));
    const QList<int> levels = {4, 4, 3, 3, 3, 3, 2, 2, 2, 2, 1, 1};
    for (int r = 0; r < 12; ++r)
        QCOMPARE(list->cellWidget(r, 0)->property("level").toInt(), levels.at(r));
    QVERIFY(!scan->isScanning());
    QVERIFY(scan->scanTimer()->isActive());
    QVERIFY(!scan->animationTimer()->isActive());
}

void TstSwWifi::scanWithoutReplyIsGivenUp()
{
    QVERIFY(openWifi(wifiGroup(1, 0, 0, "", "")));
    WifiScanWidget *scan = m_page->scanPage();
    scan->giveUpTimer()->setInterval(20);
    QVERIFY(openScan());
    QVERIFY(!m_h->takeRequest(WIFI_SCAN_REQ).isNull());
    QTRY_VERIFY(!scan->isScanning());
    QVERIFY(!scan->animationTimer()->isActive());
    scan->checkTimeout();
    QVERIFY(!m_h->takeRequest(WIFI_SCAN_REQ).isNull());
    // A reply that comes after the hide is stale at the next show: the fresh scan's reply fills.
    m_h->leave();
    m_h->deliver(WIFI_SCAN_RESP, SimWifiModel::scanReply());
    m_h->open(m_page);
    QVERIFY(openScan());
    QVERIFY(!m_h->takeRequest(WIFI_SCAN_REQ).isNull());
    QCOMPARE(scan->scanList()->rowCount(), 0);
    fillScan(scan);
    QCOMPARE(scan->scanList()->rowCount(), 12);
    scan->giveUpTimer()->setInterval(WifiScanWidget::kScanGiveUpMs);
}

void TstSwWifi::connectChecks_data()
{
    QTest::addColumn<QString>("ssid");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("toast"); // empty: the request leaves

    const QString tooShort = QStringLiteral("The password entered cannot be less than 8 characters!");
    const QString longName = QStringLiteral("The entered SSID is too long!");
    const QString longPassword = QStringLiteral("The password entered is too long!");
    const QString umlauts32 = QString(16, QChar(0x00E4)); // 32 bytes in UTF-8
    QTest::newRow("empty SSID") << "" << "secret123" << "The entered SSID cannot be empty!";
    QTest::newRow("7 characters") << "HomeNet" << "1234567" << tooShort;
    QTest::newRow("8 characters") << "HomeNet" << "12345678" << "";
    QTest::newRow("an open network: no password") << "HomeNet" << "" << "";
    QTest::newRow("SSID of 32 bytes") << umlauts32 << "secret123" << "";
    QTest::newRow("SSID of 33 bytes") << QString(33, QLatin1Char('n')) << "secret123" << longName;
    QTest::newRow("SSID whose last character would be cut")
        << QString(31, QLatin1Char('n')) + QChar(0x00E4) << "secret123" << longName;
    QTest::newRow("password of 64 bytes") << "HomeNet" << QString(64, QLatin1Char('p')) << "";
    QTest::newRow("password of 65 bytes") << "HomeNet" << QString(65, QLatin1Char('p')) << longPassword;
    QTest::newRow("password of 63 bytes and a two-byte character")
        << "HomeNet" << QString(63, QLatin1Char('p')) + QChar(0x00E4) << longPassword;
}

void TstSwWifi::connectChecks()
{
    QFETCH(QString, ssid);
    QFETCH(QString, password);
    QFETCH(QString, toast);

    WifiScanWidget *scan = scanUnsaved(-1);
    QVERIFY(scan);
    scan->ssidEdit()->setText(ssid);
    scan->passwordEdit()->setText(password);
    m_h->takeSent();
    scan->connectWifi();
    const QByteArray sent = m_h->takeRequest(SET_WIFI_INFO_REQ);
    if (!toast.isEmpty()) {
        QCOMPARE(RequestPageHarness::toast(scan), toast);
        QVERIFY(sent.isEmpty());
        QCOMPARE(scan->pendingCount(), 0);
        return;
    }
    QCOMPARE(RequestPageHarness::toast(scan), QStringLiteral("Setting..."));
    QCOMPARE(sent, request(1, 1, password.isEmpty() ? 0 : 1, ssid, password.isEmpty() ? kPlaceholder : password));
    // Answered, so that no request of this row is left for a later one's reply.
    m_h->deliver(SET_WIFI_INFO_RESP, accepted(sent));
    QCOMPARE(scan->pendingCount(), 0);
    QTRY_VERIFY(!scan->isVisible());
    WlanInfoSave::clearAll();
}

// Connecting again to the network the unit is configured for sends nothing and returns.
void TstSwWifi::configuredNetworkIsNotSentAgain()
{
    WlanInfoSave::clearAll();
    QVERIFY(openWifi(wifiGroup(1, 1, 1, "HomeNet", "secret123")));
    WifiScanWidget *scan = openScan();
    QVERIFY(scan);
    QCOMPARE(scan->ssidEdit()->text(), QStringLiteral("HomeNet"));
    QCOMPARE(scan->passwordEdit()->text(), QStringLiteral("secret123"));
    m_h->takeSent();
    scan->connectWifi();
    QVERIFY(m_h->takeRequest(SET_WIFI_INFO_REQ).isEmpty());
    QCOMPARE(RequestPageHarness::toast(scan), QStringLiteral("Set successfully!"));
    QCOMPARE(WlanInfoSave::getInstance()->records().size(), 0);
    QTRY_VERIFY(!scan->isVisible());

    // Another password is a change: it is sent.
    scan = openScan();
    QVERIFY(scan);
    scan->passwordEdit()->setText(QStringLiteral("secret456"));
    m_h->takeSent();
    scan->connectWifi();
    const QByteArray sent = m_h->takeRequest(SET_WIFI_INFO_REQ);
    QCOMPARE(sent, request(1, 1, 1, QStringLiteral("HomeNet"), QStringLiteral("secret456")));
    m_h->deliver(SET_WIFI_INFO_RESP, accepted(sent));
    QCOMPARE(scan->pendingCount(), 0);
    QTRY_VERIFY(!scan->isVisible());
    WlanInfoSave::clearAll();
}

void TstSwWifi::savedPasswordFilledOnSelection()
{
    WifiScanWidget *scan = scanUnsaved(-1);
    QVERIFY(scan);
    // A network joined before gets its password; one never saved empties the field.
    WlanInfoSave::addWlanInfo(QStringLiteral("Office"), QStringLiteral("office-pass"), QStringLiteral("0C:8B:95:40:50:63"));
    scan->scanList()->setCurrentCell(4, 1);
    QCOMPARE(scan->ssidEdit()->text(), QStringLiteral("Office"));
    QCOMPARE(scan->passwordEdit()->text(), QStringLiteral("office-pass"));
    scan->scanList()->setCurrentCell(0, 1);
    QCOMPARE(scan->ssidEdit()->text(), QStringLiteral("HomeNet"));
    QCOMPARE(scan->passwordEdit()->text(), QString());
    WlanInfoSave::clearAll();
}

void TstSwWifi::connectSavesOnlyAccepted_data()
{
    QTest::addColumn<QString>("typedSsid"); // empty: the row's
    QTest::addColumn<QString>("password");
    QTest::addColumn<quint8>("result");
    QTest::addColumn<QString>("savedBssid"); // "-": nothing saved
    QTest::addColumn<QString>("toast");

    QTest::newRow("row's network accepted: saved under its BSSID")
        << "" << "secret123" << quint8(0) << "F4:EC:38:10:20:30" << "Set successfully!";
    QTest::newRow("refused: nothing saved") << "" << "secret123" << quint8(1) << "-" << "Set failed!";
    QTest::newRow("typed another name: saved under an empty BSSID")
        << "Hidden-Net" << "secret123" << quint8(0) << "" << "Set successfully!";
    QTest::newRow("open network: flag 0") << "" << "" << quint8(0) << "F4:EC:38:10:20:30" << "Set successfully!";
}

void TstSwWifi::connectSavesOnlyAccepted()
{
    QFETCH(QString, typedSsid);
    QFETCH(QString, password);
    QFETCH(quint8, result);
    QFETCH(QString, savedBssid);
    QFETCH(QString, toast);

    WifiScanWidget *scan = scanUnsaved(0);
    QVERIFY(scan);
    QCOMPARE(scan->ssidEdit()->text(), QStringLiteral("HomeNet"));
    const QString ssid = typedSsid.isEmpty() ? QStringLiteral("HomeNet") : typedSsid;
    scan->ssidEdit()->setText(ssid);
    scan->passwordEdit()->setText(password);
    m_h->takeSent();
    scan->connectWifi();
    const QByteArray sent = m_h->takeRequest(SET_WIFI_INFO_REQ);
    // An open network's empty password travels as the placeholder.
    QCOMPARE(sent, request(1, 1, password.isEmpty() ? 0 : 1, ssid, password.isEmpty() ? kPlaceholder : password));
    QCOMPARE(WlanInfoSave::getInstance()->records().size(), 0); // not before the answer
    // The Wi-Fi page is hidden under the scan page: the answer is the scan page's.
    m_h->deliver(SET_WIFI_INFO_RESP, accepted(sent, result));
    QCOMPARE(RequestPageHarness::toast(scan), toast);
    QCOMPARE(RequestPageHarness::toast(m_page), QString());
    if (savedBssid == QLatin1String("-")) {
        QCOMPARE(WlanInfoSave::getInstance()->records().size(), 0);
        QVERIFY(scan->isVisible());
        return;
    }
    QCOMPARE(WlanInfoSave::getInstance()->records().size(), 1);
    QCOMPARE(WlanInfoSave::bssidOf(WlanInfoSave::getInstance()->records().first()), savedBssid);
    QString pwd = QStringLiteral("none");
    WlanInfoSave::getWlanPassword(savedBssid, &pwd);
    QCOMPARE(pwd, password);
    QTRY_VERIFY(!scan->isVisible()); // back on the Wi-Fi page after 1.5 s
}

void TstSwWifi::overlappingConnectsSaveTheAcceptedPassword_data()
{
    // Two connects to the row's network out at once: the right password, then a wrong one
    // (or the other way round). The controller answers in order.
    QTest::addColumn<bool>("rightFirst");
    QTest::newRow("right then wrong: accepted, then refused") << true;
    QTest::newRow("wrong then right: refused, then accepted") << false;
}

void TstSwWifi::overlappingConnectsSaveTheAcceptedPassword()
{
    QFETCH(bool, rightFirst);
    const QString right = QStringLiteral("secret123");
    const QString wrong = QStringLiteral("wrong-pass");
    WifiScanWidget *scan = scanUnsaved(0);
    QVERIFY(scan);
    QList<QByteArray> sent;
    for (const QString &pwd : rightFirst ? QStringList{right, wrong} : QStringList{wrong, right}) {
        scan->passwordEdit()->setText(pwd);
        m_h->takeSent();
        scan->connectWifi();
        sent << m_h->takeRequest(SET_WIFI_INFO_REQ);
        QVERIFY(!sent.last().isEmpty());
    }
    m_h->deliver(SET_WIFI_INFO_RESP, accepted(sent.at(0), rightFirst ? 0 : 1));
    m_h->deliver(SET_WIFI_INFO_RESP, accepted(sent.at(1), rightFirst ? 1 : 0));
    QCOMPARE(WlanInfoSave::getInstance()->records().size(), 1);
    QString pwd;
    WlanInfoSave::getWlanPassword(QStringLiteral("F4:EC:38:10:20:30"), &pwd);
    QCOMPARE(pwd, right);
    QCOMPARE(RequestPageHarness::toast(scan), QStringLiteral("Set successfully!"));
    QCOMPARE(scan->pendingCount(), 0);
    QTRY_VERIFY(!scan->isVisible());
}

void TstSwWifi::connectAcceptedAfterLeavingIsSaved()
{
    WifiScanWidget *scan = scanUnsaved(0);
    QVERIFY(scan);
    scan->passwordEdit()->setText(QStringLiteral("secret123"));
    m_h->takeSent();
    scan->connectWifi();
    const QByteArray sent = m_h->takeRequest(SET_WIFI_INFO_REQ);
    // Back on the Wi-Fi page before the answer: the network is still saved, and neither page
    // shows anything for it.
    GlobalStackedWidget::getInstance()->resetSwitchEnable();
    GlobalStackedWidget::popWidget();
    QVERIFY(m_page->isVisible());
    RequestPageHarness::dropToast(m_page);
    m_h->deliver(SET_WIFI_INFO_RESP, accepted(sent));
    QCOMPARE(WlanInfoSave::getInstance()->records().size(), 1);
    QString pwd;
    WlanInfoSave::getWlanPassword(QStringLiteral("F4:EC:38:10:20:30"), &pwd);
    QCOMPARE(pwd, QStringLiteral("secret123"));
    QCOMPARE(RequestPageHarness::toast(m_page), QString());
    QCOMPARE(RequestPageHarness::toast(scan), QString());
    QCOMPARE(scan->pendingCount(), 0);
    // Opened again, the scan page fills in the saved password of the row.
    WifiScanWidget *again = scanAndPick(0);
    QVERIFY(again);
    QCOMPARE(again->passwordEdit()->text(), QStringLiteral("secret123"));
}

void TstSwWifi::forgetThenConnect_data()
{
    QTest::addColumn<quint8>("result");
    QTest::addColumn<QString>("toast");
    QTest::newRow("a wrong password: refused, nothing saved") << quint8(1) << "Set failed!";
    QTest::newRow("the right password: accepted and saved") << quint8(0) << "Set successfully!";
}

// The network is forgotten on the Wi-Fi page, and the scan page connects before the forget is
// answered: the forget's acceptance is the Wi-Fi page's, the next answer the connect's.
void TstSwWifi::forgetThenConnect()
{
    QFETCH(quint8, result);
    QFETCH(QString, toast);
    WlanInfoSave::clearAll();
    QVERIFY(openWifi(wifiGroup(1, 1, 1, "HomeNet", "secret123")));
    m_h->deliver(GET_WIFI_INFO_RESP, statusIn(3));
    m_h->takeSent();
    {
        BoxAnswerer ok(true);
        m_page->row(SwWifi::Remove)->nextOption();
    }
    const QByteArray forget = m_h->takeRequest(SET_WIFI_INFO_REQ);
    QCOMPARE(forget, request(1, 0, 0, kPlaceholder, kPlaceholder));
    WifiScanWidget *scan = scanAndPick(0);
    QVERIFY(scan);
    scan->passwordEdit()->setText(QStringLiteral("typed-pass"));
    m_h->takeSent();
    scan->connectWifi();
    const QByteArray connect = m_h->takeRequest(SET_WIFI_INFO_REQ);
    QCOMPARE(connect, request(1, 1, 1, QStringLiteral("HomeNet"), QStringLiteral("typed-pass")));

    m_h->deliver(SET_WIFI_INFO_RESP, accepted(forget));
    QCOMPARE(RequestPageHarness::toast(scan), QStringLiteral("Setting..."));
    QCOMPARE(WlanInfoSave::getInstance()->records().size(), 0);
    QVERIFY(scan->isVisible());
    m_h->deliver(SET_WIFI_INFO_RESP, accepted(connect, result));
    QCOMPARE(RequestPageHarness::toast(scan), toast);
    QCOMPARE(RequestPageHarness::toast(m_page), QString());
    QCOMPARE(scan->pendingCount(), 0);
    QString pwd = QStringLiteral("none");
    WlanInfoSave::getWlanPassword(QStringLiteral("F4:EC:38:10:20:30"), &pwd);
    QCOMPARE(pwd, result == 0 ? QStringLiteral("typed-pass") : QStringLiteral("none"));
    WlanInfoSave::clearAll();
}

void TstSwWifi::connectsToTwoNetworks_data()
{
    // HomeNet (the list's first row), then Office (its fifth), both out; the controller answers
    // in order, each accepted ('o') or refused ('x').
    QTest::addColumn<QString>("answers");
    QTest::addColumn<QStringList>("toasts");
    QTest::addColumn<QStringList>("saved");
    QTest::addColumn<bool>("returns");
    const QString ok = QStringLiteral("Set successfully!");
    const QString failed = QStringLiteral("Set failed!");
    QTest::newRow("both accepted: both saved") << "oo" << QStringList{ok, ok} << QStringList{"HomeNet", "Office"}
                                               << true;
    QTest::newRow("the first accepted, the second refused: the refusal shown, the page stays")
        << "ox" << QStringList{ok, failed} << QStringList{"HomeNet"} << false;
    QTest::newRow("the first refused, the second accepted")
        << "xo" << QStringList{failed, ok} << QStringList{"Office"} << true;
    QTest::newRow("both refused") << "xx" << QStringList{failed, failed} << QStringList() << false;
}

void TstSwWifi::connectsToTwoNetworks()
{
    QFETCH(QString, answers);
    QFETCH(QStringList, toasts);
    QFETCH(QStringList, saved);
    QFETCH(bool, returns);
    WifiScanWidget *scan = scanUnsaved(0);
    QVERIFY(scan);
    QList<QByteArray> sent;
    for (const auto &network : {std::make_pair(0, "home-pass"), std::make_pair(4, "office-pass")}) {
        scan->scanList()->setCurrentCell(network.first, 1);
        scan->passwordEdit()->setText(QLatin1String(network.second));
        m_h->takeSent();
        scan->connectWifi();
        sent << m_h->takeRequest(SET_WIFI_INFO_REQ);
        QVERIFY(!sent.last().isEmpty());
    }
    QStringList shown;
    for (int i = 0; i < answers.size(); ++i) {
        RequestPageHarness::dropToast(scan);
        m_h->deliver(SET_WIFI_INFO_RESP, accepted(sent.at(i), answers.at(i) == QLatin1Char('o') ? 0 : 1));
        shown << RequestPageHarness::toast(scan);
    }
    QCOMPARE(shown, toasts);
    QStringList ssids;
    for (const STR_WLAN_INFO &record : WlanInfoSave::getInstance()->records())
        ssids << WlanInfoSave::ssidOf(record);
    QCOMPARE(ssids, saved);
    QCOMPARE(scan->returnTimer()->isActive(), returns);
    if (returns)
        QTRY_VERIFY(!scan->isVisible());
    else
        QVERIFY(scan->isVisible());
    WlanInfoSave::clearAll();
}

void TstSwWifi::lostConnectThenAnother_data()
{
    QTest::addColumn<bool>("again"); // false: the Wi-Fi page's switch instead
    QTest::newRow("the same network again with another password: that password saved") << true;
    QTest::newRow("the page left, the Wi-Fi page's switch answered: nothing saved") << false;
}

// A connect whose answer never comes (the stand-in's "silent next"), then another request of the
// Wi-Fi setting: its answer saves no password the controller may not have accepted.
void TstSwWifi::lostConnectThenAnother()
{
    QFETCH(bool, again);
    WifiScanWidget *scan = scanUnsaved(0);
    QVERIFY(scan);
    scan->passwordEdit()->setText(QStringLiteral("first-pass"));
    m_h->takeSent();
    scan->connectWifi();
    QVERIFY(!m_h->takeRequest(SET_WIFI_INFO_REQ).isEmpty());
    if (again) {
        scan->passwordEdit()->setText(QStringLiteral("second-pass"));
        scan->connectWifi();
    } else {
        GlobalStackedWidget::getInstance()->resetSwitchEnable();
        GlobalStackedWidget::popWidget();
        QVERIFY(m_page->isVisible());
        QTest::mouseClick(m_page->wifiSwitch(), Qt::LeftButton);
    }
    const QByteArray answered = m_h->takeRequest(SET_WIFI_INFO_REQ);
    QVERIFY(!answered.isEmpty());
    m_h->deliver(SET_WIFI_INFO_RESP, accepted(answered));
    QString pwd = QStringLiteral("none");
    WlanInfoSave::getWlanPassword(QStringLiteral("F4:EC:38:10:20:30"), &pwd);
    QCOMPARE(pwd, again ? QStringLiteral("second-pass") : QStringLiteral("none"));
    if (again) {
        QCOMPARE(RequestPageHarness::toast(scan), QStringLiteral("Set successfully!"));
        QTRY_VERIFY(!scan->isVisible());
    }
    WlanInfoSave::clearAll();
}

// A connect whose answer never comes, then the same network with a wrong password: the
// refusal is shown (the scan page has no wait that would end in it), nothing is saved and the
// page stays; a third try that the controller accepts is saved with its own password.
void TstSwWifi::lostConnectThenRefused()
{
    WifiScanWidget *scan = scanUnsaved(0);
    QVERIFY(scan);
    QList<QByteArray> sent;
    for (const char *pwd : {"first-pass", "wrong-pass"}) {
        scan->passwordEdit()->setText(QLatin1String(pwd));
        m_h->takeSent();
        scan->connectWifi();
        sent << m_h->takeRequest(SET_WIFI_INFO_REQ);
        QVERIFY(!sent.last().isEmpty());
    }
    RequestPageHarness::dropToast(scan);
    m_h->deliver(SET_WIFI_INFO_RESP, accepted(sent.at(1), 1));
    QCOMPARE(RequestPageHarness::toast(scan), QStringLiteral("Set failed!"));
    QCOMPARE(WlanInfoSave::getInstance()->records().size(), 0);
    QVERIFY(!scan->returnTimer()->isActive());
    QVERIFY(scan->isVisible());

    scan->passwordEdit()->setText(QStringLiteral("third-pass"));
    m_h->takeSent();
    scan->connectWifi();
    const QByteArray third = m_h->takeRequest(SET_WIFI_INFO_REQ);
    RequestPageHarness::dropToast(scan);
    m_h->deliver(SET_WIFI_INFO_RESP, accepted(third));
    QCOMPARE(RequestPageHarness::toast(scan), QStringLiteral("Set successfully!"));
    QString pwd = QStringLiteral("none");
    WlanInfoSave::getWlanPassword(QStringLiteral("F4:EC:38:10:20:30"), &pwd);
    QCOMPARE(pwd, QStringLiteral("third-pass"));
    QTRY_VERIFY(!scan->isVisible());
    WlanInfoSave::clearAll();
}

void TstSwWifi::keyboards_data()
{
    QTest::addColumn<bool>("password"); // the field tapped: password, else SSID
    QTest::addColumn<bool>("enter");    // closed with Enter, else with Close
    QTest::addColumn<QString>("field"); // the field's text afterwards
    QTest::addColumn<bool>("sends");    // a connect request leaves

    QTest::newRow("password, Enter: taken and connected at once") << true << true << "homewifi" << true;
    QTest::newRow("password, Close: field kept, nothing sent") << true << false << "" << false;
    QTest::newRow("SSID, Enter: taken, nothing sent") << false << true << "HomeNetx" << false;
    QTest::newRow("SSID, Close: field kept") << false << false << "HomeNet" << false;
}

void TstSwWifi::keyboards()
{
    QFETCH(bool, password);
    QFETCH(bool, enter);
    QFETCH(QString, field);
    QFETCH(bool, sends);

    WifiScanWidget *scan = scanUnsaved(0); // HomeNet, never saved: no password
    QVERIFY(scan);
    m_h->takeSent();
    QLineEdit *edit = password ? scan->passwordEdit() : scan->ssidEdit();
    const QString seeded = edit->text();

    KeyboardAnswerer answer(password ? QStringLiteral("homewifi") : QStringLiteral("x"), enter);
    QTest::mouseClick(edit, Qt::LeftButton);
    QTRY_COMPARE(answer.count(), 1);
    QCOMPARE(answer.seeded(), seeded);
    QCOMPARE(answer.passwordMode(), password);
    QTRY_COMPARE(edit->text(), field);
    int clicks = 0;
    QList<QByteArray> wifi;
    for (const STR_MSG_DATA &m : m_h->takeSent()) {
        clicks += m.cmd == KEY_CLICK_REQ ? 1 : 0;
        if (m.cmd == SET_WIFI_INFO_REQ)
            wifi << QByteArray(reinterpret_cast<const char *>(m.data), int(m.len));
    }
    QVERIFY(clicks >= 1); // the tap on the field
    QCOMPARE(wifi, sends ? QList<QByteArray>{request(1, 1, 1, "HomeNet", "homewifi")} : QList<QByteArray>());
}

void TstSwWifi::scanListLook()
{
    QVERIFY(openWifi(wifiGroup(1, 0, 0, "", "")));
    WifiScanWidget *scan = scanAndPick(1);
    QVERIFY(scan);
    WifiScanList *list = scan->scanList();
    const QImage shot = list->grab().toImage();
    for (int r = 0; r < list->rowCount(); ++r) {
        // Whole rows: every cell's picture or text with its padding fits the row's height.
        for (int c = 0; c < 2; ++c)
            QVERIFY2(list->cellWidget(r, c)->sizeHint().height() <= list->rowHeight(r), qPrintable(QString::number(r)));
    }
    // The two columns fit the list's width: nothing is scrolled sideways, the pictures begin at
    // the left edge.
    QVERIFY(list->columnWidth(0) + list->columnWidth(1) <= list->viewport()->width());
    QCOMPARE(list->cellWidget(1, 0)->x(), 0);
    // The current row has its bar at the left edge, the others none.
    const auto left = [&](int row) {
        const QWidget *cell = list->cellWidget(row, 0);
        return QColor(shot.pixel(list->viewport()->mapTo(list, QPoint(2, cell->y() + cell->height() / 2))));
    };
    QCOMPARE(left(1), QColor(0x87, 0xCE, 0xEB));
    QCOMPARE(left(0), QColor(Qt::white));
    // The strongest level is drawn in full colour: most of its picture's ink is blue.
    const QImage pic = shownPixmap(qobject_cast<QLabel *>(list->cellWidget(0, 0))).toImage();
    int ink = 0, blue = 0;
    for (int y = 0; y < pic.height(); ++y) {
        for (int x = 0; x < pic.width(); ++x) {
            const QColor px = pic.pixelColor(x, y);
            if (px.alpha() < 128)
                continue;
            ++ink;
            blue += px.blue() > 200 && px.red() < 100 ? 1 : 0;
        }
    }
    QVERIFY2(ink > 0 && blue * 2 > ink, qPrintable(QStringLiteral("%1 of %2").arg(blue).arg(ink)));
}

void TstSwWifi::screenshots()
{
    const int profile = ProfileRunner::profile();
    QVERIFY(openWifi(wifiGroup(1, 1, 1, "HomeNet", "secret123")));
    m_h->deliver(GET_WIFI_INFO_RESP, statusIn(3));
    RequestPageHarness::dropToast(m_page);
    QVERIFY(ProfileRunner::saveScreenshot(m_h->grab(), QStringLiteral("wifi-network-profile%1.png").arg(profile)));
    QVERIFY(scanAndPick(0));
    QVERIFY(ProfileRunner::saveScreenshot(m_h->grab(), QStringLiteral("wifi-scan-profile%1.png").arg(profile)));
}

void TstSwWifi::otherProfile()
{
    if (ProfileRunner::profile() == 1)
        QSKIP("this process runs profile 1 already");
    QString log;
    const int rc = ProfileRunner::runChild(1, {QStringLiteral("rows"), QStringLiteral("scanListLook"), QStringLiteral("screenshots")}, &log);
    QVERIFY2(rc == 0, qPrintable(log));
}

QTEST_MAIN(TstSwWifi)
#include "tst_swwifi.moc"
