// The device information page: model and firmware from the settings file, the check and update
// of the device firmware through the controller's states (result x state table), the button's
// two states, the time-outs, a reply for another device, the version text read within its field,
// no request without a network, and the update row gone without Wi-Fi. Pictures on both
// profiles.
#include "comm/CommListItem.h"
#include "devices/DeviceInfoForm.h"
#include "support/PictureRegion.h"
#include "support/PointerPath.h"
#include "support/ProfileRunner.h"
#include "support/RequestPageHarness.h"
#include "sys/CommCmdIds.h"
#include "sys/CommHander.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {
// The page shows its update row only while this file exists under the test root. initTestCase
// creates it, and noWifiNoUpdateRow removes it and then writes it back.
const char kWifiMarker[] = "/tmp/wifi/wpa_supplicant";

// Device 1 has model, client id and firmware; device 3 none of them.
QByteArray settings()
{
    QByteArray ini = RequestPageHarness::deviceSettings();
    // Device 1's section gets model, client id and firmware right after its name line. Device 3
    // gets none of them.
    ini.replace("szCamName=Device 1\n",
                "szCamName=Device 1\nszDevType=DOORBELL_P47\nclientID=TQ00\nfirmware=202301040032\n");
    return ini;
}

DeviceInfoForm *infoPage(CommRequestPage *page)
{
    // The harness returns the opened page as CommRequestPage; every caller passes it a new
    // DeviceInfoForm.
    return static_cast<DeviceInfoForm *>(page);
}

void tap(QPushButton *b)
{
    // click presses and releases at once, while onlyATapChecks drives real pointer paths instead.
    b->click();
}

QByteArray stateReply(const QByteArray &request, quint8 state, quint8 result, const QByteArray &version = "V2.0")
{
    // Starts from the harness's reply to the request with the given result, then overwrites the
    // version and state bytes.
    QByteArray r = RequestPageHarness::reply(UPDATE_DEV_REQ, request, result);
    // The version starts at byte 20 and the state sits at 49, so a version of up to 29 bytes fits,
    // with no room for a terminator at 29.
    r.replace(20, version.size(), version);
    r[49] = char(state);
    return r;
}
} // namespace

class TstDeviceInfoForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void screenshot();
    void otherProfile();

    void values_data();
    void values();
    void checkReplies_data();
    void checkReplies();
    void updateRunsToItsEnd();
    void timeouts_data();
    void timeouts();
    void replyForAnotherDeviceKeepsWaiting();
    void reopeningReturnsToCheck();
    void noNetworkSendsNothing();
    void versionTextBoundedByItsField();
    void noWifiNoUpdateRow();
    void onlyATapChecks_data();
    void onlyATapChecks();

private:
    DeviceInfoForm *openChecked(QByteArray *request);

    RequestPageHarness *m_h = nullptr;
};

void TstDeviceInfoForm::initTestCase()
{
    m_h = new RequestPageHarness(settings(), ProfileRunner::profile());
    QVERIFY2(m_h->isValid(), qPrintable(m_h->error()));
    // The marker exists for every test except while noWifiNoUpdateRow runs.
    QVERIFY(m_h->root().writeFile(QLatin1String(kWifiMarker), QByteArray()));
}

void TstDeviceInfoForm::cleanupTestCase()
{
    delete m_h;
}

void TstDeviceInfoForm::init()
{
    // Each test starts with wifi state 3, under which the page sends its requests.
    // noNetworkSendsNothing sets it to 1 after opening the page.
    CommHander::getInstance()->m_wifiState = 3;
}

void TstDeviceInfoForm::otherProfile()
{
    // The screenshot test runs in a child process on profile 1, so a process already on profile 1
    // has nothing to add.
    if (ProfileRunner::profile() == 1)
        QSKIP("this process runs profile 1 already");
    QString log;
    // Only the screenshot test runs in the child, and its log is shown on failure.
    const int rc = ProfileRunner::runChild(1, {QStringLiteral("screenshot")}, &log);
    QVERIFY2(rc == 0, qPrintable(log));
}

// Opens device 1's page and asks for a check; the request is returned.
DeviceInfoForm *TstDeviceInfoForm::openChecked(QByteArray *request)
{
    auto *page = infoPage(m_h->open(new DeviceInfoForm(m_h->stack()), 1));
    // Drops the frames sent while opening, so takeRequest finds only the check request.
    m_h->takeSent();
    // A toast left from opening would otherwise meet the toast checks that follow.
    RequestPageHarness::dropToast(page);
    tap(page->updateButton());
    *request = m_h->takeRequest(UPDATE_DEV_REQ);
    return page;
}

void TstDeviceInfoForm::screenshot()
{
    init();
    QByteArray request;
    DeviceInfoForm *page = openChecked(&request);
    // State 1 with result 0 is a newer version, so the page offers V2.1.7 and the button reads
    // Update.
    m_h->deliver(UPDATE_DEV_RESP, stateReply(request, 1, 0, "V2.1.7"));
    RequestPageHarness::dropToast(page);
    // The screen type in use names the picture file, one file per profile.
    const int profile = CommHander::getInstance()->m_screenType;
    const QImage shot = m_h->grab();
    QVERIFY(ProfileRunner::saveScreenshot(shot, QStringLiteral("settings-devinfo-profile%1.png").arg(profile)));
    // The picture shows the versions and the offer of the new one.
    QCOMPARE(page->newVersionLabel()->text(), QStringLiteral("New version: V2.1.7"));
    QCOMPARE(page->updateButton()->text(), QStringLiteral("Update"));
    // Each of the four widgets must have drawn pixels in the grabbed image; a failure names the
    // widget's class.
    for (QWidget *shown : {static_cast<QWidget *>(page->modelLabel()), static_cast<QWidget *>(page->firmwareLabel()),
                           static_cast<QWidget *>(page->newVersionLabel()), static_cast<QWidget *>(page->updateButton())})
        QVERIFY2(PictureRegion::isDrawn(shot, PictureRegion::of(shown, m_h->stack())), shown->metaObject()->className());
}

void TstDeviceInfoForm::values_data()
{
    QTest::addColumn<int>("dev");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("firmware");
    // The firmware label joins client id and firmware with an underscore.
    QTest::newRow("client id first, then firmware") << 1 << "DOORBELL_P47" << "TQ00_202301040032";
    // With neither value stored, the join leaves only the underscore, and the model label is
    // empty.
    QTest::newRow("nothing stored: a lone underscore") << 3 << "" << "_";
}

void TstDeviceInfoForm::values()
{
    QFETCH(int, dev);
    QFETCH(QString, model);
    QFETCH(QString, firmware);
    auto *page = infoPage(m_h->open(new DeviceInfoForm(m_h->stack()), dev));
    QCOMPARE(page->modelLabel()->text(), model);
    QCOMPARE(page->firmwareLabel()->text(), firmware);
    // Opening the page sends no request, and the button shows Check.
    QCOMPARE(page->updateButton()->text(), QStringLiteral("Check"));
    QCOMPARE(m_h->takeRequests().size(), 0);
}

void TstDeviceInfoForm::checkReplies_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("toast");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("panel");
    // With result 0 the state decides: 0 latest, 1 newer version, 2 updating, 3 updated, 4 failed.
    // Any other state shows no toast.
    QTest::newRow("latest") << 0 << 0 << "The current version is the latest, no need to update!" << "Check" << false;
    QTest::newRow("newer version") << 1 << 0 << "New version found V2.0" << "Update" << false;
    // Only the updating state keeps the waiting panel up after the reply.
    QTest::newRow("updating") << 2 << 0 << "" << "Check" << true;
    QTest::newRow("updated") << 3 << 0 << "Update successfully!" << "Check" << false;
    QTest::newRow("update failed") << 4 << 0 << "Update failed!" << "Check" << false;
    QTest::newRow("unknown state") << 9 << 0 << "" << "Check" << false;
    // A nonzero result reports a failed check whatever the state, and no new version is offered.
    QTest::newRow("failed request, newer version") << 1 << 1 << "Check update failed!" << "Check" << false;
    QTest::newRow("failed request, latest") << 0 << 2 << "Check update failed!" << "Check" << false;
}

void TstDeviceInfoForm::checkReplies()
{
    QFETCH(int, state);
    QFETCH(int, result);
    QFETCH(QString, toast);
    QFETCH(QString, button);
    QFETCH(bool, panel);
    QByteArray request;
    DeviceInfoForm *page = openChecked(&request);
    // A check request is 20 bytes with byte 19 at 0; an update request has 1 there.
    QCOMPARE(request.size(), 20);
    QCOMPARE(request.at(19), '\0');
    QVERIFY(RequestPageHarness::panelUp(page));
    m_h->deliver(UPDATE_DEV_RESP, stateReply(request, quint8(state), quint8(result)));
    QCOMPARE(RequestPageHarness::toast(page), toast);
    QCOMPARE(page->updateButton()->text(), button);
    QCOMPARE(RequestPageHarness::panelUp(page), panel);
    // The new version label is filled only while the button offers the update.
    QCOMPARE(page->newVersionLabel()->text(), button == QLatin1String("Update") ? QStringLiteral("New version: V2.0") : QString());
}

void TstDeviceInfoForm::updateRunsToItsEnd()
{
    QByteArray request;
    DeviceInfoForm *page = openChecked(&request);
    m_h->deliver(UPDATE_DEV_RESP, stateReply(request, 1, 0));
    QVERIFY(page->hasNewVersion());
    // "Update" asks first; Ok sends the update without a panel.
    m_h->takeSent();
    page->slotActionUpdate();
    const QByteArray update = m_h->takeRequest(UPDATE_DEV_REQ);
    QCOMPARE(update.at(19), '\1');
    QVERIFY(!RequestPageHarness::panelUp(page));
    // The updating state raises the panel while the button keeps Update. The updated state then
    // clears the new version and returns the button to Check.
    m_h->deliver(UPDATE_DEV_RESP, stateReply(update, 2, 0));
    QVERIFY(RequestPageHarness::panelUp(page));
    QCOMPARE(page->updateButton()->text(), QStringLiteral("Update"));
    m_h->deliver(UPDATE_DEV_RESP, stateReply(update, 3, 0));
    QVERIFY(!RequestPageHarness::panelUp(page));
    QCOMPARE(RequestPageHarness::toast(page), QStringLiteral("Update successfully!"));
    QCOMPARE(page->updateButton()->text(), QStringLiteral("Check"));
    QVERIFY(!page->hasNewVersion());
}

void TstDeviceInfoForm::timeouts_data()
{
    QTest::addColumn<bool>("updating");
    QTest::addColumn<QString>("toast");
    QTest::newRow("check") << false << "Check update timeout!";
    QTest::newRow("update") << true << "Update timeout!";
}

void TstDeviceInfoForm::timeouts()
{
    QFETCH(bool, updating);
    QFETCH(QString, toast);
    QByteArray request;
    DeviceInfoForm *page = openChecked(&request);
    // In the update case the page is first brought to the updating state, so the time-out that
    // fires belongs to the update and not to the check.
    if (updating) {
        m_h->deliver(UPDATE_DEV_RESP, stateReply(request, 1, 0));
        page->slotActionUpdate();
        m_h->deliver(UPDATE_DEV_RESP, stateReply(m_h->takeRequest(UPDATE_DEV_REQ), 2, 0));
    }
    // fireTimeout runs the page's pending time-out; either kind lowers the panel.
    QVERIFY(RequestPageHarness::fireTimeout(page));
    QCOMPARE(RequestPageHarness::toast(page), toast);
    QVERIFY(!RequestPageHarness::panelUp(page));
}

void TstDeviceInfoForm::replyForAnotherDeviceKeepsWaiting()
{
    QByteArray request;
    DeviceInfoForm *page = openChecked(&request);
    // The same reply is addressed to another device, so the page ignores it and keeps waiting
    // until its time-out.
    m_h->deliver(UPDATE_DEV_RESP, RequestPageHarness::otherDevice(UPDATE_DEV_RESP, stateReply(request, 1, 0)));
    QVERIFY(RequestPageHarness::panelUp(page));
    QCOMPARE(RequestPageHarness::toast(page), QString());
    QCOMPARE(page->updateButton()->text(), QStringLiteral("Check"));
    QVERIFY(RequestPageHarness::fireTimeout(page));
    QCOMPARE(RequestPageHarness::toast(page), QStringLiteral("Check update timeout!"));
}

void TstDeviceInfoForm::reopeningReturnsToCheck()
{
    QByteArray request;
    DeviceInfoForm *page = openChecked(&request);
    m_h->deliver(UPDATE_DEV_RESP, stateReply(request, 1, 0));
    QCOMPARE(page->updateButton()->text(), QStringLiteral("Update"));
    // Leaving and reopening drops the offered version, even though the reply reported one.
    m_h->leave();
    m_h->open(page, 1);
    QCOMPARE(page->updateButton()->text(), QStringLiteral("Check"));
    QCOMPARE(page->newVersionLabel()->text(), QString());
    // The button checks again.
    m_h->takeSent();
    tap(page->updateButton());
    // Byte 19 at 0 means the new request is a check, not an update.
    QCOMPARE(m_h->takeRequest(UPDATE_DEV_REQ).at(19), '\0');
}

void TstDeviceInfoForm::noNetworkSendsNothing()
{
    auto *page = infoPage(m_h->open(new DeviceInfoForm(m_h->stack()), 1));
    // The state is set after the page is opened and before the tap, so the tap itself meets the
    // missing network.
    CommHander::getInstance()->m_wifiState = 1;
    m_h->takeSent();
    tap(page->updateButton());
    QCOMPARE(RequestPageHarness::toast(page), QStringLiteral("No network, please check network connection"));
    QCOMPARE(m_h->takeRequests().size(), 0);
    QVERIFY(!RequestPageHarness::panelUp(page));
}

void TstDeviceInfoForm::versionTextBoundedByItsField()
{
    QByteArray request;
    DeviceInfoForm *page = openChecked(&request);
    // 29 characters fill the field without a terminator; the state byte follows at once.
    const QByteArray version(29, 'V');
    m_h->deliver(UPDATE_DEV_RESP, stateReply(request, 1, 0, version));
    QCOMPARE(page->newVersionLabel()->text(), QStringLiteral("New version: ") + QString::fromLatin1(version));
    // Plain text format shows the version as its characters, with no markup taken from the reply.
    QCOMPARE(page->newVersionLabel()->textFormat(), Qt::PlainText);
}

void TstDeviceInfoForm::noWifiNoUpdateRow()
{
    // Without the marker file, the update row is hidden while the firmware line still shows.
    QVERIFY(QFile::remove(m_h->root().path(QLatin1String(kWifiMarker))));
    auto *page = infoPage(m_h->open(new DeviceInfoForm(m_h->stack()), 1));
    QVERIFY(!page->updateRow()->isVisible());
    QVERIFY(page->firmwareLabel()->isVisible());
    QVERIFY(m_h->root().writeFile(QLatin1String(kWifiMarker), QByteArray()));
}

void TstDeviceInfoForm::onlyATapChecks_data()
{
    QTest::addColumn<int>("input");
    QTest::addColumn<QPoint>("slide");
    QTest::addColumn<bool>("checks");
    // Each slide runs once by touch and once by mouse, giving four rows per input.
    for (PointerPath::Input input : {PointerPath::Input::Touch, PointerPath::Input::Mouse}) {
        const char *by = input == PointerPath::Input::Touch ? "touch" : "mouse";
        // An empty offset ends the path where it began, which is a plain tap.
        QTest::addRow("%s: tap", by) << int(input) << QPoint() << true;
        // A 12-pixel slide to the left still ends on the button. The rows that slide 150 left or
        // 80 down expect to leave it.
        QTest::addRow("%s: slide within the button", by) << int(input) << QPoint(-12, 0) << true;
        QTest::addRow("%s: slide off to the left", by) << int(input) << QPoint(-150, 0) << false;
        QTest::addRow("%s: slide off downwards", by) << int(input) << QPoint(0, 80) << false;
    }
}

// The update button starts a check on a tap; a finger that slides off the button before it is
// lifted starts nothing.
void TstDeviceInfoForm::onlyATapChecks()
{
    QFETCH(int, input);
    QFETCH(QPoint, slide);
    QFETCH(bool, checks);
    auto *page = infoPage(m_h->open(new DeviceInfoForm(m_h->stack()), 1));
    // Lets the opened page lay out and show before its button is checked as visible.
    QCoreApplication::processEvents();
    m_h->takeSent();
    RequestPageHarness::dropToast(page);
    QPushButton *button = page->updateButton();
    QVERIFY(button->isVisible());
    // The pointer goes down at the button's centre and moves along a line by slide before it is
    // released.
    PointerPath::run(button, PointerPath::line(button->rect().center(), slide), PointerPath::Input(input));
    QCoreApplication::processEvents();
    QCOMPARE(RequestPageHarness::panelUp(page), checks);
    // takeRequest gives an empty array when no update request was sent.
    QCOMPARE(m_h->takeRequest(UPDATE_DEV_REQ).isEmpty(), !checks);
    // The button must not stay pressed after any path.
    QVERIFY(!button->isDown());
    // Leaves the page so the next row opens it afresh.
    m_h->leave();
}

QTEST_MAIN(TstDeviceInfoForm)
#include "tst_deviceinfoform.moc"
