// The grid's share of the device settings in the running shell: a card's settings button opens
// the settings menu for that card's device; a device deleted there makes the grid reload its
// devices at its next show; the add-device card opens the sub-device page.
#include "MApplication.h"
#include "MainForm.h"
#include "comm/BottomMenuButton.h"
#include "comm/CommListItem.h"
#include "comm/CommLoading.h"
#include "devices/DevicesWidget.h"
#include "devices/NvrSetMenu.h"
#include "devices/VideoDeviceWidget.h"
#include "devices/VideoPreviewItem.h"
#include "settings/SwDevAdmin.h"
#include "support/DispatchFixture.h"
#include "support/HomeShell.h"
#include "support/ProfileRunner.h"
#include "sys/CommCmdIds.h"
#include "sys/CommHander.h"
#include "sys/CommMsgHander.h"
#include "sys/CommReplyTable.h"
#include "sys/FullScreenWidget.h"
#include "sys/GlobalStackedWidget.h"

#include <QLabel>
#include <QTest>

#include <cstring>
#include <memory>

namespace {
constexpr int kWaitMs = 10000;

// Builds the settings file text from the shell's base settings: a Subdevice section whose count is
// the size of paired, flags dev0 to dev3 set to 1 for each listed number, then a section per
// device 0 to 3 named "Door i" with a MAC ending in i, written whether paired or not. Example: {0,
// 1} gives count=2, dev0=1, dev1=1, dev2=0, dev3=0; a repeated number raises count but sets one
// flag.
QByteArray settings(const QList<int> &paired)
{
    QByteArray ini = HomeShell::settings("UNKNOWN_NULL", 0, 0);
    ini += "[Subdevice]\ncount=" + QByteArray::number(paired.size()) + "\n";
    for (int i = 0; i < 4; ++i)
        ini += "dev" + QByteArray::number(i) + "=" + (paired.contains(i) ? "1" : "0") + "\n";
    for (int i = 0; i < 4; ++i)
        ini += "[dev" + QByteArray::number(i) + "]\nszCamName=Door " + QByteArray::number(i)
            + "\ntqMac=A0:00:00:00:00:0" + QByteArray::number(i) + "\ndevPowerSupply=1\n";
    return ini;
}

// Returns a copy of the first recorded send with this command id, len bytes from its data, or an
// empty array when none matches.
QByteArray sentPayload(const QList<STR_MSG_DATA> &sent, quint32 cmd)
{
    for (const STR_MSG_DATA &rec : sent) {
        if (rec.cmd == cmd)
            return QByteArray(reinterpret_cast<const char *>(rec.data), int(rec.len));
    }
    return QByteArray();
}
} // namespace

// The slots share one shell built once; each test writes its own paired set, and cleanup empties
// both stacks and the sent records so no test sees another's leftovers.
class TstDevicesGridSettings : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void settingsButtonOpensTheCardsMenu();
    void deletedDeviceReloadsTheGrid();
    void addDeviceCardOpensSubDevicePage();

private:
    DevicesWidget *grid() const { return m_shell->home()->devicesWidget(); }
    void setPaired(const QList<int> &paired);
    void pushGrid();
    void waitLoaded();

    std::unique_ptr<HomeShell> m_shell;
};

// Devices 0 and 1 paired at start; the tests rewrite the file through setPaired before each
// reload.
void TstDevicesGridSettings::initTestCase()
{
    HomeShell::Options options;
    options.profile = ProfileRunner::profile();
    options.settings = settings({0, 1});
    m_shell.reset(new HomeShell(options));
    QVERIFY2(m_shell->isValid(), qPrintable(m_shell->error()));
}

void TstDevicesGridSettings::init()
{
    GlobalStackedWidget::getInstance()->resetSwitchEnable();
}

// The full-screen stack is emptied first, and the switch guard reopened so the inner pop is not
// held back by a recent switch.
void TstDevicesGridSettings::cleanup()
{
    FullScreenWidget::popToRootWidget();
    GlobalStackedWidget::getInstance()->resetSwitchEnable();
    GlobalStackedWidget::popToRootWidget();
    HomeShell::takeSent();
}

// The grid reads this file only when it reloads, so each test sets the refresh flag after writing
// it.
void TstDevicesGridSettings::setPaired(const QList<int> &paired)
{
    QVERIFY(m_shell->root().writeFile(QStringLiteral("/ztdisk/sysconfig.ini"), settings(paired)));
}

// Shows the grid as a return to it does: its refresh flag as it is.
void TstDevicesGridSettings::pushGrid()
{
    GlobalStackedWidget::getInstance()->resetSwitchEnable();
    QCOMPARE(GlobalStackedWidget::pushWidget(grid()), 0);
}

void TstDevicesGridSettings::waitLoaded()
{
    QTRY_VERIFY_WITH_TIMEOUT(grid()->gridContent()->isVisible() && grid()->loading()->isHidden(), kWaitMs);
}

void TstDevicesGridSettings::settingsButtonOpensTheCardsMenu()
{
    setPaired({0, 1});
    // Without the flag the push would show the kept device list instead of reading the file again.
    grid()->setRefreshFlag(true);
    pushGrid();
    waitLoaded();
    GlobalStackedWidget::getInstance()->resetSwitchEnable();
    // Emitting released skips the mouse; with devices 0 and 1 paired, card 1 belongs to device 1.
    emit grid()->cards().at(1)->setButton()->released();
    NvrSetMenu *menu = grid()->setMenu();
    QCOMPARE(GlobalStackedWidget::topWidget(), static_cast<QWidget *>(menu));
    QCOMPARE(menu->devNo(), 1);
    QCOMPARE(menu->nameRow()->nameLabel()->text(), QStringLiteral("Door 1"));
}

void TstDevicesGridSettings::deletedDeviceReloadsTheGrid()
{
    setPaired({0, 1});
    grid()->setRefreshFlag(true);
    pushGrid();
    waitLoaded();
    QCOMPARE(grid()->devCount(), 2);
    GlobalStackedWidget::getInstance()->resetSwitchEnable();
    emit grid()->cards().at(0)->setButton()->released();
    NvrSetMenu *menu = grid()->setMenu();
    // Earlier sends are dropped here so the search below finds the delete's own request.
    HomeShell::takeSent();
    menu->slotActionDelete();
    const QByteArray request = sentPayload(HomeShell::takeSent(), DELETE_DEV_REQ);
    // The request's first byte is 0, device 0's number.
    QCOMPARE(request.left(1), QByteArray(1, '\0'));
    // The controller unpairs device 0 and confirms.
    setPaired({1});
    GlobalStackedWidget::getInstance()->resetSwitchEnable(); // the reply comes later than 500 ms
    // The reply with result 0 makes the menu set the grid's refresh flag and return to the home
    // page.
    DispatchFixture::deliver(DELETE_DEV_RESP, CommReplyTable::buildReply(DELETE_DEV_REQ, request, 0));
    QVERIFY(grid()->refreshFlag());
    QCOMPARE(GlobalStackedWidget::topWidget(), static_cast<QWidget *>(m_shell->home()));
    // Back on the grid: the devices are read again.
    pushGrid();
    waitLoaded();
    QCOMPARE(grid()->devList(), QList<int>{1});
    QVERIFY(!grid()->refreshFlag());
}

void TstDevicesGridSettings::addDeviceCardOpensSubDevicePage()
{
    auto *admin = qobject_cast<SwDevAdmin *>(CommHander::getInstance()->m_devAdminPage);
    QVERIFY(admin);
    // With nothing paired card 0 holds no device, so its preview opens the sub-device page rather
    // than a live view.
    setPaired({});
    grid()->setRefreshFlag(true);
    pushGrid();
    waitLoaded();
    VideoDeviceWidget *card = grid()->cards().at(0);
    QVERIFY(!card->devShow());
    GlobalStackedWidget::getInstance()->resetSwitchEnable();
    VideoPreviewItem *preview = card->previewItem();
    QTest::mouseClick(preview, Qt::LeftButton, Qt::NoModifier, preview->rect().center());
    QCOMPARE(GlobalStackedWidget::topWidget(), static_cast<QWidget *>(admin));
    QCOMPARE(admin->devCount(), 0);
}

// The application object is built here rather than by QTEST_MAIN, and fonts are fixed at 96 DPI.
int main(int argc, char *argv[])
{
    MApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TstDevicesGridSettings test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_devicesgridsettings.moc"
