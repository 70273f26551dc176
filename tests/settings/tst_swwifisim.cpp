// The Wi-Fi page and the scan page end to end: the real link threads and queues, the stand-in
// controller in its own process on a settings file with a joined network. The page shows the
// connection the stand-in reports, follows a drop and the rejoin step by step, switches off
// with the file written by the stand-in, and a network joined from the scan page with a
// password the network refuses ends in state 5.
#include "settings/SwWifi.h"
#include "settings/WifiScanList.h"
#include "settings/WifiScanWidget.h"
#include "settings/WlanInfoSave.h"
#include "support/RequestPageHarness.h"
#include "support/SimProcess.h"
#include "comm/CommListItem.h"
#include "comm/CommSwitchButton.h"
#include "sys/CommHander.h"
#include "sys/CommMsgHander.h"
#include "sys/CommSettingsHelper.h"
#include "sys/GlobalStackedWidget.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {
constexpr int kWaitMs = 15000;
const QByteArray kJoined = "[Wifi]\nwifi_switch=1\nbSet=1\nbPSK=1\nssid=HomeNet\npwd=secret123\n";
} // namespace

class TstSwWifiSim : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void joinedNetworkShown();
    void dropAndRejoinStepByStep();
    void refusedPasswordFromTheScanPage();
    void switchOffWrittenByTheController();

private:
    // Asks for the status as the heartbeat does and waits until the page shows `state`.
    bool stateAfterPoll(const QString &state);
    QString stateText() const { return m_page->valueLabel(SwWifi::State)->text(); }

    RequestPageHarness *m_h = nullptr;
    SwWifi *m_page = nullptr;
    SimProcess *m_sim = nullptr;
};

void TstSwWifiSim::initTestCase()
{
    m_h = new RequestPageHarness(RequestPageHarness::deviceSettings(kJoined), 0);
    QVERIFY2(m_h->isValid(), qPrintable(m_h->error()));
    QVERIFY(m_h->root().writeFile(QStringLiteral("/tmp/wifi/wpa_supplicant"), QByteArray()));
    m_sim = new SimProcess(this);
    QVERIFY2(m_sim->start(), qPrintable(m_sim->error()));
    CommMsgHander::getInstance()->startThreads();
    // The page's start-up request repeats the joined network; the stand-in keeps it joined.
    m_page = new SwWifi(m_h->stack());
    QTRY_VERIFY_WITH_TIMEOUT(m_sim->output().contains(QLatin1String("ssid \"HomeNet\" stored")), kWaitMs);
    m_h->open(m_page);
}

void TstSwWifiSim::cleanupTestCase()
{
    if (m_sim)
        m_sim->stop();
    CommMsgHander::getInstance()->stopThreads();
    WlanInfoSave::dropInstance();
    delete m_h;
}

bool TstSwWifiSim::stateAfterPoll(const QString &state)
{
    CommMsgHander::getInstance()->sendGetWifiInfoReq();
    if (!QTest::qWaitFor([this, &state] { return stateText() == state; }, kWaitMs)) {
        qWarning("state \"%s\", expected \"%s\"", qPrintable(stateText()), qPrintable(state));
        return false;
    }
    return true;
}

void TstSwWifiSim::joinedNetworkShown()
{
    QVERIFY(stateAfterPoll(QStringLiteral("Connect success")));
    QCOMPARE(m_page->valueLabel(SwWifi::Ssid)->text(), QStringLiteral("HomeNet"));
    QCOMPARE(m_page->valueLabel(SwWifi::Ip)->text(), QStringLiteral("192.168.1.57"));
    QVERIFY(m_page->row(SwWifi::Ip)->isVisibleTo(m_page));
    QCOMPARE(CommHander::getInstance()->m_wifiBssid, QStringLiteral("F4:EC:38:10:20:30"));
}

void TstSwWifiSim::dropAndRejoinStepByStep()
{
    QVERIFY(m_sim->type("wifi drop", QStringLiteral("connection dropped")));
    QVERIFY(stateAfterPoll(QStringLiteral("Connecting ...")));
    QVERIFY(!m_page->row(SwWifi::Ip)->isVisibleTo(m_page));
    QVERIFY(stateAfterPoll(QStringLiteral("Connect success, getting ip ...")));
    QVERIFY(stateAfterPoll(QStringLiteral("Connect success")));
    QVERIFY(m_page->row(SwWifi::Ip)->isVisibleTo(m_page));
}

void TstSwWifiSim::refusedPasswordFromTheScanPage()
{
    QVERIFY(m_sim->type("wifi badpass wrongpass1", QStringLiteral("will be refused")));
    WifiScanWidget *scan = m_page->scanPage();
    GlobalStackedWidget::getInstance()->resetSwitchEnable();
    m_page->row(SwWifi::AddChange)->nextOption();
    QVERIFY(scan->isVisible());
    // The stand-in's radio takes about a second; the animation tick fills the list.
    QTRY_COMPARE_WITH_TIMEOUT(scan->scanList()->rowCount(), 12, kWaitMs);
    scan->scanList()->setCurrentCell(5, 1); // Cafe-Guest
    QCOMPARE(scan->ssidEdit()->text(), QStringLiteral("Cafe-Guest"));
    scan->passwordEdit()->setText(QStringLiteral("wrongpass1"));
    m_sim->clearOutput();
    scan->connectWifi();
    // Accepted by the controller: saved, and back on the Wi-Fi page after a moment.
    QTRY_COMPARE_WITH_TIMEOUT(RequestPageHarness::toast(scan), QStringLiteral("Set successfully!"), kWaitMs);
    QVERIFY(m_sim->output().contains(QLatin1String("ssid \"Cafe-Guest\" stored")));
    QVERIFY(!m_sim->output().contains(QLatin1String("wrongpass1")));
    QString saved;
    WlanInfoSave::getWlanPassword(QStringLiteral("0C:8B:95:40:50:64"), &saved);
    QCOMPARE(saved, QStringLiteral("wrongpass1"));
    QTRY_VERIFY_WITH_TIMEOUT(m_page->isVisible(), kWaitMs);
    // The network refuses the password once the controller has tried.
    QVERIFY(stateAfterPoll(QStringLiteral("Connecting ...")));
    QCOMPARE(m_page->valueLabel(SwWifi::Ssid)->text(), QStringLiteral("Cafe-Guest"));
    QVERIFY(stateAfterPoll(QStringLiteral("Connection failed, password may be incorrect")));
    QVERIFY(!m_page->row(SwWifi::Ip)->isVisibleTo(m_page));
}

void TstSwWifiSim::switchOffWrittenByTheController()
{
    m_sim->clearOutput();
    RequestPageHarness::dropToast(m_page);
    QTest::mouseClick(m_page->wifiSwitch(), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(RequestPageHarness::toast(m_page), QStringLiteral("Set successfully!"), kWaitMs);
    QVERIFY(m_sim->output().contains(QLatin1String("wifi: on 0")));
    bool on = true, set = false, psk = false;
    QString ssid, pwd;
    CommSettingsHelper::getInstance()->getWifiInfo(on, set, psk, ssid, pwd);
    QVERIFY(!on);
    // The next status reply finds the switch off in the file and leaves it off.
    CommMsgHander::getInstance()->sendGetWifiInfoReq();
    QTRY_COMPARE_WITH_TIMEOUT(CommHander::getInstance()->m_wifiState, 0, kWaitMs);
    QVERIFY(!m_page->wifiSwitch()->isChecked());
}

QTEST_MAIN(TstSwWifiSim)
#include "tst_swwifisim.moc"
