// The device information page on the real dispatcher, answered with the stand-in controller's
// own replies (SimUpdateModel, the reply table): the factory-reset reveal, the update states,
// the check's time-out, and the unit-wide actions with what they do to the saved networks.
#include "comm/CommListItem.h"
#include "comm/CommMessageLabel.h"
#include "comm/CommWTransition.h"
#include "comm/PlateLabel.h"
#include "settings/SwDevInfo.h"
#include "settings/WlanInfoSave.h"
#include "sim/SimUpdateModel.h"
#include "support/BoxAnswerer.h"
#include "support/ProfileRunner.h"
#include "support/RequestPageHarness.h"
#include "sys/CommCmdIds.h"
#include "sys/CommHander.h"
#include "sys/FullScreenWidget.h"
#include "sys/GlobalStackedWidget.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

namespace {
// Folder under the harness root holding the saved networks. savedNetworks and factoryReset read it
// again from disk to compare it with memory.
const QString kWifiFolder = QStringLiteral("/ztdisk/wifi");

bool noticeShown()
{
    // Visibility of the full-screen window's fTit panel decides whether a notice is shown.
    return FullScreenWidget::getInstance()->fTit->isVisible();
}

// The full-screen notice's text, empty when none is shown.
QString notice()
{
    CommWTransition *panel = FullScreenWidget::getInstance()->fTit;
    return panel->isVisible() ? panel->label()->text() : QString();
}

// The two saved networks of the factory-reset tests.
void seedNetworks()
{
    // The singleton is dropped first, so the two adds start from an empty list instead of whatever
    // an earlier test left.
    WlanInfoSave::dropInstance();
    WlanInfoSave::addWlanInfo(QStringLiteral("Home"), QStringLiteral("secret12"), QStringLiteral("00:11:22:33:44:55"));
    WlanInfoSave::addWlanInfo(QStringLiteral("Cafe"), QString(), QStringLiteral("00:11:22:33:44:66"));
}

// The saved networks' names, in memory and on disk alike (else a mark of the difference).
QStringList savedNetworks()
{
    QStringList names;
    // Names are compared in order. Any mismatch between memory and disk returns the single marker
    // entry, so an expected list can never match by accident.
    for (const STR_WLAN_INFO &r : WlanInfoSave::getInstance()->records())
        names << WlanInfoSave::ssidOf(r);
    QStringList onDisk;
    for (const STR_WLAN_INFO &r : WlanInfoSave(kWifiFolder).records())
        onDisk << WlanInfoSave::ssidOf(r);
    return names == onDisk ? names : QStringList{QStringLiteral("memory and disk differ")};
}
} // namespace

class TstSwDevInfo : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void sevenTapsRevealFactoryReset();
    void updateStates_data();
    void updateStates();
    void checkTimesOut();
    void leavingDuringTheCountGivesNoToast();
    void noNetworkSendsNothing();
    void actionAnswerEndsTheCheckWait_data();
    void actionAnswerEndsTheCheckWait();
    void serialRow();
    void noWifiClientNoUpdateRow();
    void actions_data();
    void actions();
    void factoryReset_data();
    void factoryReset();
    void answerAfterLeavingAndReturning_data();
    void answerAfterLeavingAndReturning();
    void twoFactoryResets_data();
    void twoFactoryResets();
    void screenshot();
    void cloudVariant();
    void otherProfile();

private:
    void tapFirmware();
    SwDevInfo *openPage();
    // A page of its own, with no request of an earlier test out.
    void freshPage();
    // Confirms the action of `row` (revealing the factory reset first); the request's payload.
    QByteArray confirm(int row, quint32 request);

    RequestPageHarness *m_h = nullptr;
    SwDevInfo *m_page = nullptr;
};

void TstSwDevInfo::initTestCase()
{
    // The settings carry a serial number (qrInfo); the serial row is shown only while that key is
    // present.
    m_h = new RequestPageHarness(RequestPageHarness::deviceSettings("[Version]\ndevType=TQ01-M\nqrInfo=SN0123456789\n"),
                                 ProfileRunner::profile());
    QVERIFY2(m_h->isValid(), qPrintable(m_h->error()));
    // The Wi-Fi client runs: the update row is there.
    QVERIFY(m_h->root().writeFile(QStringLiteral("/tmp/wifi/wpa_supplicant"), "x"));
    // Version file the firmware row reads. sevenTapsRevealFactoryReset checks the value that the
    // row shows from it.
    QVERIFY(m_h->root().writeFile(QStringLiteral("/tmp/ztapp/app_version.txt"), "INDOOR_APP_SIM_TQ01_20005\n"));
    // Boxes and the full-screen notice are children of the full-screen window.
    FullScreenWidget::getInstance()->show();
    // One page serves most tests. Tests that build another page assign it to m_page, because the
    // harness deletes the page it replaces.
    m_page = new SwDevInfo(m_h->stack());
    m_h->open(m_page);
}

void TstSwDevInfo::cleanupTestCase()
{
    WlanInfoSave::dropInstance();
    delete m_h;
}

void TstSwDevInfo::init()
{
    // The Wi-Fi state is reset before every test, because noNetworkSendsNothing sets it to 1 to
    // reach the no-network path.
    CommHander::getInstance()->m_wifiState = 3;
    // Clears the notice and toast an earlier test left, reopens the page to reset its count and
    // labels, and drops what opening sent.
    SwDevInfo::hideFullScreenMessage();
    RequestPageHarness::dropToast(m_page);
    m_h->open(m_page);
    m_h->takeSent();
}

void TstSwDevInfo::tapFirmware()
{
    CommListItem *row = m_page->row(SwDevInfo::Firmware);
    // The click lands in the row's centre, so the row itself gets the press and release.
    QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(row->width() / 2, row->height() / 2));
}

void TstSwDevInfo::sevenTapsRevealFactoryReset()
{
    CommListItem *factory = m_page->row(SwDevInfo::Factory);
    QCOMPARE(m_page->valueLabel(SwDevInfo::Firmware)->text(), QStringLiteral("TQ01_20005"));
    // The second round shows that leaving restarts the count.
    for (int round = 0; round < 2; ++round) {
        QVERIFY(!factory->isVisible());
        // Trace: the first tap shows no toast, taps two to six show 5 down to 1, and the seventh
        // reveals the row.
        tapFirmware();
        QCOMPARE(RequestPageHarness::toast(m_page), QString());
        for (int left = 5; left >= 1; --left) {
            tapFirmware();
            QCOMPARE(RequestPageHarness::toast(m_page),
                     QStringLiteral("Click %1 times to add more settings.").arg(left));
            QVERIFY(!factory->isVisible());
        }
        tapFirmware();
        QVERIFY(factory->isVisible());
        tapFirmware(); // later taps change nothing
        // Further taps leave the count at 7 rather than wrapping or hiding the row again.
        QCOMPARE(m_page->tapCount(), quint8(7));
        // Leaving hides the row and starts the count again.
        m_h->leave();
        QCOMPARE(m_page->tapCount(), quint8(0));
        m_h->open(m_page);
    }
}

void TstSwDevInfo::updateStates_data()
{
    QTest::addColumn<QList<QByteArray>>("answers");
    QTest::addColumn<QString>("toast");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("notice");

    // Per the row names, the first argument of SimUpdateModel::reply is the update state and the
    // second is the result.
    QTest::newRow("0: nothing newer")
        << QList<QByteArray>{SimUpdateModel::reply(0, 0)}
        << "The current version is the latest, no need to update!" << "Check" << "" << false;
    // Two identical answers must give one toast and later one box, not two.
    QTest::newRow("1 with a version, twice")
        << QList<QByteArray>{SimUpdateModel::reply(1, 0, "V2.1.0"), SimUpdateModel::reply(1, 0, "V2.1.0")}
        << "New version found V2.1.0" << "Update" << "New version: V2.1.0" << false;
    // State 2 raises the notice, and the state 4 that follows hides it and reports the failed
    // download.
    QTest::newRow("2 then 4: notice hidden, download failed")
        << QList<QByteArray>{SimUpdateModel::reply(2, 0), SimUpdateModel::reply(4, 0)}
        << "Download failed!" << "Check" << "" << false;
    QTest::newRow("2: the notice stays") << QList<QByteArray>{SimUpdateModel::reply(2, 0)} << "" << "Check" << ""
                                         << true;
    // A non-zero result wins over the state: only the failure toast, and the button stays on
    // Check.
    QTest::newRow("ret 1 with state 1: only the failure")
        << QList<QByteArray>{SimUpdateModel::reply(1, 1, "V2.1.0")} << "Update failed!" << "Check" << "" << false;
}

void TstSwDevInfo::updateStates()
{
    QFETCH(QList<QByteArray>, answers);
    QFETCH(QString, toast);
    QFETCH(QString, button);
    QFETCH(QString, label);
    QFETCH(bool, notice);

    QTest::mouseClick(m_page->updateButton(), Qt::LeftButton);
    // The check request is a single zero byte; confirming Update later sends a single byte 1.
    QCOMPARE(m_h->takeRequest(UPDATE_SYS_REQ), QByteArray(1, '\0'));
    QVERIFY(RequestPageHarness::panelUp(m_page));
    for (const QByteArray &a : answers)
        m_h->deliver(UPDATE_SYS_RESP, a);
    // Every row's answers take the panel down, even the row where the notice stays.
    QVERIFY(!RequestPageHarness::panelUp(m_page));
    QCOMPARE(RequestPageHarness::toast(m_page), toast);
    QCOMPARE(m_page->updateButton()->text(), button);
    QCOMPARE(m_page->newVersionLabel()->text(), label);
    QCOMPARE(noticeShown(), notice);
    if (button == QLatin1String("Update")) {
        // One box per release, however many answers came; Ok asks for the update once.
        BoxAnswerer boxes(true);
        QTest::mouseClick(m_page->updateButton(), Qt::LeftButton);
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.texts(), QStringList{QStringLiteral("Update ?")});
        QCOMPARE(m_h->takeRequest(UPDATE_SYS_REQ), QByteArray(1, '\1'));
        // A new show forgets the version.
        m_h->leave();
        m_h->open(m_page);
        QCOMPARE(m_page->updateButton()->text(), QStringLiteral("Check"));
        QCOMPARE(m_page->newVersionLabel()->text(), QString());
    }
    // After the answers nothing is waiting any more, so fireTimeout finds no running timer on any
    // row.
    QVERIFY(!RequestPageHarness::fireTimeout(m_page));
}

void TstSwDevInfo::checkTimesOut()
{
    QTest::mouseClick(m_page->updateButton(), Qt::LeftButton);
    QVERIFY(RequestPageHarness::panelUp(m_page));
    QVERIFY(RequestPageHarness::fireTimeout(m_page));
    QCOMPARE(RequestPageHarness::toast(m_page), QStringLiteral("Check update timeout!"));
    // An answer after the time-out still goes through the state table.
    m_h->deliver(UPDATE_SYS_RESP, SimUpdateModel::reply(0, 0));
    // The late answer replaces the time-out toast with its own.
    QCOMPARE(RequestPageHarness::toast(m_page), QStringLiteral("The current version is the latest, no need to update!"));
}

void TstSwDevInfo::leavingDuringTheCountGivesNoToast()
{
    QTest::mouseClick(m_page->updateButton(), Qt::LeftButton);
    QVERIFY(RequestPageHarness::panelUp(m_page));
    // Leaving during the wait takes the panel down and stops the timer without any toast.
    m_h->leave();
    QVERIFY(!RequestPageHarness::panelUp(m_page));
    QVERIFY(!RequestPageHarness::fireTimeout(m_page));
    QCOMPARE(RequestPageHarness::toast(m_page), QString());
    // States 2 and 3 reach the page while it is hidden: the notice covers whatever is shown.
    m_h->deliver(UPDATE_SYS_RESP, SimUpdateModel::reply(3, 0));
    // The notice shows although the page itself is hidden.
    QVERIFY(noticeShown());
}

void TstSwDevInfo::noNetworkSendsNothing()
{
    // Any value other than the one init sets takes this path; 1 is the one tested here.
    CommHander::getInstance()->m_wifiState = 1;
    QTest::mouseClick(m_page->updateButton(), Qt::LeftButton);
    QCOMPARE(RequestPageHarness::toast(m_page), QStringLiteral("No network, please check network connection"));
    // Every record sent must be a key click, and an empty batch passes too.
    for (const STR_MSG_DATA &m : m_h->takeSent())
        QCOMPARE(m.cmd, quint32(KEY_CLICK_REQ));
    QVERIFY(!RequestPageHarness::panelUp(m_page));
}

void TstSwDevInfo::actionAnswerEndsTheCheckWait_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<quint32>("request");
    QTest::addColumn<quint32>("reply");
    QTest::addColumn<quint8>("result");
    QTest::addColumn<QString>("toast");

    QTest::newRow("reboot refused") << int(SwDevInfo::Reboot) << quint32(REBOOT_SYS_REQ)
                                    << quint32(REBOOT_SYS_RESP) << quint8(1) << "Reboot failed!";
    QTest::newRow("power off refused") << int(SwDevInfo::PowerOff) << quint32(POWER_OFF_REQ)
                                       << quint32(POWER_OFF_RESP) << quint8(1) << "Power off failed!";
    QTest::newRow("reboot accepted") << int(SwDevInfo::Reboot) << quint32(REBOOT_SYS_REQ)
                                     << quint32(REBOOT_SYS_RESP) << quint8(0) << "";
}

// The answer to a reboot or power off closes the panel of a check still counting; the check's
// wait ends with it: no time-out later, and its answer is still read by the state table.
void TstSwDevInfo::actionAnswerEndsTheCheckWait()
{
    QFETCH(int, row);
    QFETCH(quint32, request);
    QFETCH(quint32, reply);
    QFETCH(quint8, result);
    QFETCH(QString, toast);

    // The check is started first, so both the panel and its wait are active when the action's
    // answer comes.
    QTest::mouseClick(m_page->updateButton(), Qt::LeftButton);
    QVERIFY(RequestPageHarness::panelUp(m_page));
    QVERIFY(m_page->isWaiting());
    BoxAnswerer ok(true);
    // nextOption triggers the row's action, which asks through a box that is answered Ok here.
    m_page->row(row)->nextOption();
    QCOMPARE(ok.count(), 1);
    const QByteArray sent = m_h->takeRequest(request);
    // The answer is built from the request's own payload, with the given result.
    m_h->deliver(reply, RequestPageHarness::reply(request, sent, result));
    QVERIFY(!RequestPageHarness::panelUp(m_page));
    QVERIFY(!m_page->isWaiting());
    QCOMPARE(RequestPageHarness::toast(m_page), toast);
    QVERIFY(!RequestPageHarness::fireTimeout(m_page));
    QCOMPARE(RequestPageHarness::toast(m_page), toast);
    // An update answer arriving after the wait ended still changes the button to Update.
    m_h->deliver(UPDATE_SYS_RESP, SimUpdateModel::reply(1, 0, "V2.1.0"));
    QCOMPARE(m_page->updateButton()->text(), QStringLiteral("Update"));
    QCOMPARE(m_page->pendingCount(), 0);
}

// The serial number row: shown with the number, a release opens the pairing QR page; hidden
// when the settings hold no number.
void TstSwDevInfo::serialRow()
{
    CommListItem *serial = m_page->row(SwDevInfo::Serial);
    QVERIFY(serial->isVisible());
    // A plain widget registered as the QR page, so the release has a page to switch to.
    auto *qr = new QWidget(m_h->stack());
    GlobalStackedWidget::addPageWidget(qr);
    CommHander::getInstance()->m_qrPage = qr;
    GlobalStackedWidget::getInstance()->resetSwitchEnable();
    QTest::mouseClick(serial, Qt::LeftButton, {}, QPoint(serial->width() / 2, serial->height() / 2));
    // Polls, processing events, until the QR page is on top or the wait expires.
    QTRY_COMPARE(GlobalStackedWidget::topWidget(), qr);
    // The handler's pointer is cleared and the info page reopened on top before the widget is
    // deleted.
    CommHander::getInstance()->m_qrPage.clear();
    m_h->open(m_page);
    delete qr;

    // Settings are re-read on each open: without qrInfo the row hides, and with it the row comes
    // back with the number.
    QVERIFY(m_h->writeSettings(RequestPageHarness::deviceSettings("[Version]\ndevType=TQ01-M\n")));
    m_h->open(m_page);
    QVERIFY(!serial->isVisible());
    QVERIFY(m_h->writeSettings(RequestPageHarness::deviceSettings("[Version]\ndevType=TQ01-M\nqrInfo=SN0123456789\n")));
    m_h->open(m_page);
    QVERIFY(serial->isVisible());
    QCOMPARE(m_page->valueLabel(SwDevInfo::Serial)->text(), QStringLiteral("SN0123456789"));
}

// Without a Wi-Fi client the unit cannot fetch an update: the row is never there.
void TstSwDevInfo::noWifiClientNoUpdateRow()
{
    const QString client = QStringLiteral("/tmp/wifi/wpa_supplicant");
    // The remove must succeed, which proves the client file written in initTestCase was there.
    QVERIFY(QFile::remove(m_h->root().path(client)));
    auto *page = new SwDevInfo(m_h->stack());
    m_h->open(page);
    QVERIFY(!page->row(SwDevInfo::Update)->isVisible());
    QVERIFY(page->row(SwDevInfo::PowerOff)->isVisible());
    m_h->leave();
    // The row stays hidden on a second open as well.
    m_h->open(page);
    QVERIFY(!page->row(SwDevInfo::Update)->isVisible());
    // The client file is restored and a new page built, so later tests have the update row again.
    QVERIFY(m_h->root().writeFile(client, "x"));
    m_page = new SwDevInfo(m_h->stack()); // the harness deletes the page it replaces
    m_h->open(m_page);
    QVERIFY(m_page->row(SwDevInfo::Update)->isVisible());
}

void TstSwDevInfo::actions_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("question");
    QTest::addColumn<quint32>("request");
    QTest::addColumn<quint32>("reply");
    QTest::addColumn<quint8>("result");
    QTest::addColumn<QString>("toast");
    QTest::addColumn<QString>("notice");

    QTest::newRow("reboot accepted") << int(SwDevInfo::Reboot) << "Reboot ?" << quint32(REBOOT_SYS_REQ)
                                     << quint32(REBOOT_SYS_RESP) << quint8(0) << "" << "Restarting";
    QTest::newRow("reboot refused") << int(SwDevInfo::Reboot) << "Reboot ?" << quint32(REBOOT_SYS_REQ)
                                    << quint32(REBOOT_SYS_RESP) << quint8(1) << "Reboot failed!" << "";
    QTest::newRow("power off accepted") << int(SwDevInfo::PowerOff) << "Power off ?" << quint32(POWER_OFF_REQ)
                                        << quint32(POWER_OFF_RESP) << quint8(0) << "" << "Power off";
    // Power off is refused with result 2, showing that a refusal is not tied to the value 1.
    QTest::newRow("power off refused") << int(SwDevInfo::PowerOff) << "Power off ?" << quint32(POWER_OFF_REQ)
                                       << quint32(POWER_OFF_RESP) << quint8(2) << "Power off failed!" << "";
}

void TstSwDevInfo::actions()
{
    QFETCH(int, row);
    QFETCH(QString, question);
    QFETCH(quint32, request);
    QFETCH(quint32, reply);
    QFETCH(quint8, result);
    QFETCH(QString, toast);
    QFETCH(QString, notice);

    {
        // Cancel comes first: the box appears once and only key clicks are sent. The scope ends
        // this answerer before the Ok one below is created.
        BoxAnswerer cancel(false);
        m_page->row(row)->nextOption();
        QTRY_COMPARE(cancel.count(), 1);
        for (const STR_MSG_DATA &m : m_h->takeSent())
            QCOMPARE(m.cmd, quint32(KEY_CLICK_REQ));
    }
    BoxAnswerer ok(true);
    m_page->row(row)->nextOption();
    QCOMPARE(ok.texts(), QStringList{question});
    const QByteArray sent = m_h->takeRequest(request);
    // Both actions send four zero bytes.
    QCOMPARE(sent, QByteArray(4, '\0'));
    m_h->deliver(reply, RequestPageHarness::reply(request, sent, result));
    QCOMPARE(RequestPageHarness::toast(m_page), toast);
    // Only the notice's visibility is checked here; its text is compared in
    // answerAfterLeavingAndReturning.
    QCOMPARE(noticeShown(), !notice.isEmpty());
}

void TstSwDevInfo::factoryReset_data()
{
    QTest::addColumn<int>("answer"); // -1: none
    QTest::addColumn<int>("networksAfter");
    QTest::addColumn<QString>("toast");

    QTest::newRow("refused: the networks come back") << 1 << 2 << "Restore factory failed!";
    QTest::newRow("accepted: none left") << 0 << 0 << "";
    QTest::newRow("no answer: none left") << -1 << 0 << "";
}

void TstSwDevInfo::factoryReset()
{
    QFETCH(int, answer);
    QFETCH(int, networksAfter);
    QFETCH(QString, toast);

    WlanInfoSave::dropInstance();
    WlanInfoSave::addWlanInfo(QStringLiteral("Home"), QStringLiteral("secret12"), QStringLiteral("00:11:22:33:44:55"));
    WlanInfoSave::addWlanInfo(QStringLiteral("Cafe"), QString(), QStringLiteral("00:11:22:33:44:66"));
    for (int i = 0; i < 7; ++i)
        tapFirmware();
    QVERIFY(m_page->row(SwDevInfo::Factory)->isVisible());
    BoxAnswerer ok(true);
    m_page->row(SwDevInfo::Factory)->nextOption();
    QCOMPARE(ok.count(), 1);
    QVERIFY(ok.texts().first().contains(QStringLiteral("Resume factory ?")));
    const QByteArray sent = m_h->takeRequest(RESUME_FACTORY_REQ);
    QCOMPARE(sent.size(), 4);
    // Cleared before the controller answers.
    QCOMPARE(WlanInfoSave::getInstance()->records().size(), 0);
    // The no-answer row delivers nothing, so the networks stay cleared.
    if (answer >= 0)
        m_h->deliver(RESUME_FACTORY_RESP, RequestPageHarness::reply(RESUME_FACTORY_REQ, sent, quint8(answer)));
    // A refusal restores both networks in memory, and the reread below checks the same on disk.
    QCOMPARE(WlanInfoSave::getInstance()->records().size(), networksAfter);
    // What is on disk agrees.
    WlanInfoSave reread(kWifiFolder);
    QCOMPARE(reread.records().size(), networksAfter);
    QCOMPARE(RequestPageHarness::toast(m_page), toast);
    // The notice appears only on acceptance, never on a refusal or without an answer.
    QCOMPARE(noticeShown(), answer == 0);
}

void TstSwDevInfo::freshPage()
{
    m_page = new SwDevInfo(m_h->stack()); // the harness deletes the page it replaces
    m_h->open(m_page);
    m_h->takeSent();
}

QByteArray TstSwDevInfo::confirm(int row, quint32 request)
{
    // The reset row is hidden until seven taps. Since the count stays at 7, a second confirm on an
    // open page taps again without harm.
    if (row == SwDevInfo::Factory) {
        for (int i = 0; i < 7; ++i)
            tapFirmware();
    }
    BoxAnswerer ok(true);
    m_page->row(row)->nextOption();
    // Returns the payload of the one request the confirmation sent.
    return m_h->takeRequest(request);
}

void TstSwDevInfo::answerAfterLeavingAndReturning_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<quint32>("request");
    QTest::addColumn<quint32>("reply");
    QTest::addColumn<quint8>("result");
    QTest::addColumn<QString>("toast");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QStringList>("networks");
    QTest::addColumn<bool>("returned"); // false: the answer comes while another page is on top

    const QStringList both{"Home", "Cafe"};
    QTest::newRow("reset refused: the notice, and the networks back")
        << int(SwDevInfo::Factory) << quint32(RESUME_FACTORY_REQ) << quint32(RESUME_FACTORY_RESP) << quint8(1)
        << "Restore factory failed!" << "" << both << true;
    QTest::newRow("reset accepted: its notice, the networks stay cleared")
        << int(SwDevInfo::Factory) << quint32(RESUME_FACTORY_REQ) << quint32(RESUME_FACTORY_RESP) << quint8(0) << ""
        << "Restoring factory,please wait" << QStringList() << true;
    QTest::newRow("reboot accepted: Restarting") << int(SwDevInfo::Reboot) << quint32(REBOOT_SYS_REQ)
                                                << quint32(REBOOT_SYS_RESP) << quint8(0) << "" << "Restarting" << both
                                                << true;
    QTest::newRow("power off refused") << int(SwDevInfo::PowerOff) << quint32(POWER_OFF_REQ)
                                       << quint32(POWER_OFF_RESP) << quint8(1) << "Power off failed!" << "" << both
                                       << true;
    QTest::newRow("reset refused while away: the networks back")
        << int(SwDevInfo::Factory) << quint32(RESUME_FACTORY_REQ) << quint32(RESUME_FACTORY_RESP) << quint8(1)
        << "Restore factory failed!" << "" << both << false;
    QTest::newRow("reset accepted while away: its notice over the page shown")
        << int(SwDevInfo::Factory) << quint32(RESUME_FACTORY_REQ) << quint32(RESUME_FACTORY_RESP) << quint8(0) << ""
        << "Restoring factory,please wait" << QStringList() << false;
    QTest::newRow("reboot accepted while away: Restarting") << int(SwDevInfo::Reboot) << quint32(REBOOT_SYS_REQ)
                                                           << quint32(REBOOT_SYS_RESP) << quint8(0) << ""
                                                           << "Restarting" << both << false;
}

// The page is left (and maybe opened again) before the controller answers: the answer
// concerns the whole unit and is shown all the same, and a refused reset puts the networks
// back wherever the user is.
void TstSwDevInfo::answerAfterLeavingAndReturning()
{
    QFETCH(int, row);
    QFETCH(quint32, request);
    QFETCH(quint32, reply);
    QFETCH(quint8, result);
    QFETCH(QString, toast);
    QFETCH(QString, notice);
    QFETCH(QStringList, networks);
    QFETCH(bool, returned);
    freshPage();
    seedNetworks();
    const QByteArray sent = confirm(row, request);
    QCOMPARE(sent.size(), 4);
    // The page is always left before the answer; only the returned rows open it again.
    m_h->leave();
    if (returned)
        m_h->open(m_page);
    // Clears any toast from confirming, so the comparison below sees only the answer's toast.
    RequestPageHarness::dropToast(m_page);
    m_h->deliver(reply, RequestPageHarness::reply(request, sent, result));
    QCOMPARE(RequestPageHarness::toast(m_page), toast);
    QCOMPARE(::notice(), notice);
    // Compares memory and disk at once, and both must match the row.
    QCOMPARE(savedNetworks(), networks);
}

void TstSwDevInfo::twoFactoryResets_data()
{
    // Two resets out, with a network joined between them; the controller answers each in order,
    // accepted ('o') or refused ('x').
    QTest::addColumn<QString>("answers");
    QTest::addColumn<bool>("leftBetween"); // the page left and opened again between the two
    QTest::addColumn<QString>("toast");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QStringList>("networks");

    const QStringList all{"Home", "Cafe", "Joined"};
    QTest::newRow("both refused: every network back")
        << "xx" << false << "Restore factory failed!" << "" << all;
    QTest::newRow("both refused, the page left between them") << "xx" << true << "Restore factory failed!" << ""
                                                              << all;
    QTest::newRow("the first refused, the second accepted: both said, cleared")
        << "xo" << false << "Restore factory failed!" << "Restoring factory,please wait" << QStringList();
    QTest::newRow("the first accepted: cleared, the second's refusal changes nothing")
        << "ox" << false << "" << "Restoring factory,please wait" << QStringList();
}

void TstSwDevInfo::twoFactoryResets()
{
    QFETCH(QString, answers);
    QFETCH(bool, leftBetween);
    QFETCH(QString, toast);
    QFETCH(QString, notice);
    QFETCH(QStringList, networks);
    freshPage();
    seedNetworks();
    QList<QByteArray> sent;
    // The first reset clears the two seeded networks. Joined is added after it, and the second
    // reset clears that too.
    sent << confirm(SwDevInfo::Factory, RESUME_FACTORY_REQ);
    WlanInfoSave::addWlanInfo(QStringLiteral("Joined"), QStringLiteral("joined-pw"), QStringLiteral("00:11:22:33:44:77"));
    if (leftBetween) {
        m_h->leave();
        m_h->open(m_page);
    }
    sent << confirm(SwDevInfo::Factory, RESUME_FACTORY_REQ);
    // Both resets are out and nothing is saved. "xx" brings all three networks back. "xo" shows
    // the first refusal's toast and the second's notice and ends cleared. In "ox" the first
    // acceptance leaves the second refusal nothing to restore.
    QCOMPARE(savedNetworks(), QStringList());
    RequestPageHarness::dropToast(m_page);
    for (int i = 0; i < 2; ++i)
        m_h->deliver(RESUME_FACTORY_RESP,
                     RequestPageHarness::reply(RESUME_FACTORY_REQ, sent.at(i), answers.at(i) == QLatin1Char('o') ? 0 : 1));
    QCOMPARE(RequestPageHarness::toast(m_page), toast);
    QCOMPARE(::notice(), notice);
    QCOMPARE(savedNetworks(), networks);
}

void TstSwDevInfo::screenshot()
{
    for (int i = 0; i < 7; ++i)
        tapFirmware();
    // The last tap's toast fades out on its own; the picture shows the page without it.
    qDeleteAll(m_page->findChildren<CommMessageLabel *>());
    QVERIFY(m_page->row(SwDevInfo::Factory)->isVisible());
    QVERIFY(m_page->row(SwDevInfo::Serial)->isVisible());
    QScrollArea *scroll = m_page->findChild<QScrollArea *>();
    QVERIFY(scroll);
    // The reset row sits low on the page, so the scroll area is moved to show it in the picture.
    scroll->ensureWidgetVisible(m_page->row(SwDevInfo::Factory));
    QCOMPARE(m_page->valueLabel(SwDevInfo::Serial)->text(), QStringLiteral("SN0123456789"));
    QVERIFY(ProfileRunner::saveScreenshot(
        m_h->grab(), QStringLiteral("devinfo-factoryreset-profile%1.png").arg(ProfileRunner::profile())));
}

void TstSwDevInfo::cloudVariant()
{
    // With the cloud marker the reset row shows at once, and firmware taps neither count nor show
    // a toast.
    QVERIFY(m_h->root().writeFile(QStringLiteral("/ztdisk/appType/tuyaFlag"), ""));
    auto *cloud = new SwDevInfo(m_h->stack());
    m_h->open(cloud);
    QVERIFY(cloud->row(SwDevInfo::Factory)->isVisible());
    CommListItem *row = cloud->row(SwDevInfo::Firmware);
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(row->width() / 2, row->height() / 2));
    QCOMPARE(cloud->tapCount(), quint8(0));
    QCOMPARE(RequestPageHarness::toast(cloud), QString());
    m_h->leave();
    m_h->open(cloud);
    QVERIFY(cloud->row(SwDevInfo::Factory)->isVisible());
    // The marker is removed and a normal page becomes m_page, so later tests run on the normal
    // variant.
    QFile::remove(m_h->root().path(QStringLiteral("/ztdisk/appType/tuyaFlag")));
    m_page = new SwDevInfo(m_h->stack()); // the harness deletes the page it replaces
    m_h->open(m_page);
}

void TstSwDevInfo::otherProfile()
{
    if (ProfileRunner::profile() == 1)
        QSKIP("this process runs profile 1 already");
    QString log;
    // Runs only the screenshot test under profile 1, and its output is printed when it fails.
    const int rc = ProfileRunner::runChild(1, {QStringLiteral("screenshot")}, &log);
    QVERIFY2(rc == 0, qPrintable(log));
}

QTEST_MAIN(TstSwDevInfo)
#include "tst_swdevinfo.moc"
