// The device settings end to end: the running shell on the real link threads and queues, the
// stand-in controller in its own process on its demo root with Wi-Fi (pairing shortened to
// 200 ms). A card's settings button opens that device's menu, whose push switch the stand-in
// stores; the sub-device page pairs a third device; a device deleted in its menu is unpaired
// by the stand-in, and the grid shows the devices left when the user comes back to it.
#include "MApplication.h"
#include "MainForm.h"
#include "comm/BottomMenuButton.h"
#include "comm/CommListItem.h"
#include "comm/CommLoading.h"
#include "comm/CommSwitchButton.h"
#include "devices/DevicesWidget.h"
#include "devices/NvrSetMenu.h"
#include "devices/VideoDeviceWidget.h"
#include "settings/SwDevAdmin.h"
#include "support/HomeShell.h"
#include "support/RequestPageHarness.h"
#include "support/SimProcess.h"
#include "sys/CommHander.h"
#include "sys/CommMsgHander.h"
#include "sys/CommSettingsHelper.h"
#include "sys/GlobalStackedWidget.h"

#include <QPushButton>
#include <QTest>

#include <memory>

namespace {
constexpr int kWaitMs = 15000;

void unguard()
{
    GlobalStackedWidget::getInstance()->resetSwitchEnable();
}
} // namespace

class TstDeviceSettingsSim : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void settingsButtonOpensTheDevicesMenu();
    void subDevicePagePairsAThirdDevice();
    void deletedDeviceLeavesTheGrid();

private:
    DevicesWidget *grid() const { return m_shell->home()->devicesWidget(); }
    NvrSetMenu *menu() const { return grid()->setMenu(); }
    void openGrid(bool refresh);
    void goHome();

    std::unique_ptr<HomeShell> m_shell;
    SimProcess *m_sim = nullptr;
};

void TstDeviceSettingsSim::initTestCase()
{
    HomeShell::Options options;
    options.settings = HomeShell::settings("UNKNOWN_NULL", 0, 0);
    options.files.insert(QStringLiteral("/tmp/wifi/wpa_supplicant"), QByteArray());
    m_shell.reset(new HomeShell(options));
    QVERIFY2(m_shell->isValid(), qPrintable(m_shell->error()));

    QString seedError;
    QVERIFY2(SimProcess::seedDemo(&seedError), qPrintable(seedError));

    m_sim = new SimProcess(this);
    QVERIFY2(m_sim->start({QStringLiteral("--pair-ms"), QStringLiteral("200")}), qPrintable(m_sim->error()));
    CommMsgHander::getInstance()->startThreads();
    openGrid(true);
    QCOMPARE(grid()->devList(), (QList<int>{0, 1}));
}

void TstDeviceSettingsSim::cleanupTestCase()
{
    goHome();
    if (m_sim)
        m_sim->stop();
    CommMsgHander::getInstance()->stopThreads();
}

void TstDeviceSettingsSim::openGrid(bool refresh)
{
    unguard();
    if (refresh)
        grid()->setRefreshFlag(true);
    QCOMPARE(GlobalStackedWidget::pushWidget(grid()), 0);
    QTRY_VERIFY_WITH_TIMEOUT(grid()->gridContent()->isVisible() && grid()->loading()->isHidden(), kWaitMs);
}

void TstDeviceSettingsSim::goHome()
{
    unguard();
    GlobalStackedWidget::popToRootWidget();
}

void TstDeviceSettingsSim::settingsButtonOpensTheDevicesMenu()
{
    unguard();
    QTest::mouseClick(grid()->cards().at(1)->setButton()->iconButton(), Qt::LeftButton);
    QCOMPARE(GlobalStackedWidget::topWidget(), static_cast<QWidget *>(menu()));
    QCOMPARE(menu()->devNo(), 1);
    QVERIFY(menu()->pushNotifyRow()->isVisible());
    QVERIFY(menu()->pushSwitch()->isChecked());
    // Push notices off: the stand-in stores it before it answers.
    QTest::mouseClick(menu()->pushSwitch(), Qt::LeftButton, {}, menu()->pushSwitch()->rect().center());
    QTRY_COMPARE_WITH_TIMEOUT(RequestPageHarness::toast(menu()), QStringLiteral("Set successfully!"), kWaitMs);
    QVERIFY(!CommSettingsHelper::getInstance()->getDevPushNotify(1));
    QVERIFY(!menu()->pushSwitch()->isChecked());
    goHome();
}

void TstDeviceSettingsSim::subDevicePagePairsAThirdDevice()
{
    auto *admin = qobject_cast<SwDevAdmin *>(CommHander::getInstance()->m_devAdminPage);
    QVERIFY(admin);
    unguard();
    QCOMPARE(GlobalStackedWidget::pushWidget(admin), 0);
    QCOMPARE(admin->devCount(), 2);
    admin->addButton()->click();
    QVERIFY(RequestPageHarness::panelUp(admin));
    QTRY_COMPARE_WITH_TIMEOUT(RequestPageHarness::toast(admin), QStringLiteral("Pair successfully"), kWaitMs);
    QCOMPARE(admin->devCount(), 3);
    QVERIFY(!RequestPageHarness::panelUp(admin));
    QVERIFY(m_sim->output().contains(QLatin1String("PLAY_AUDIO_REQ")));
    goHome();
}

void TstDeviceSettingsSim::deletedDeviceLeavesTheGrid()
{
    openGrid(true);
    QCOMPARE(grid()->devList(), (QList<int>{0, 1, 2}));
    unguard();
    QTest::mouseClick(grid()->cards().at(0)->setButton()->iconButton(), Qt::LeftButton);
    QCOMPARE(menu()->devNo(), 0);
    menu()->slotActionDelete();
    // The menu returns home when the stand-in confirmed (once the switch guard allows it).
    QTRY_VERIFY_WITH_TIMEOUT(!RequestPageHarness::panelUp(menu()), kWaitMs);
    QVERIFY(grid()->refreshFlag());
    unguard();
    if (GlobalStackedWidget::topWidget() == menu())
        GlobalStackedWidget::popToRootWidget();
    openGrid(false);
    QCOMPARE(grid()->devList(), (QList<int>{1, 2}));
}

int main(int argc, char **argv)
{
    MApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TstDeviceSettingsSim test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_devicesettingssim.moc"
