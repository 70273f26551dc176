// The per-device settings menu: rows and button bar by variant (Wi-Fi marker x cloud marker),
// the reboot button by supply, opening for another device (top of the list, switch set without
// a request), a refused push change showing the stored value, a confirmed delete (refresh
// signal, back home), each row opening its page for the menu's device, the rows' pictures read
// when the menu is first shown, and pictures of three variants on both profiles.
#include "comm/CommListItem.h"
#include "comm/CommSwitchButton.h"
#include "comm/CommTopBar.h"
#include "devices/NvrSetMenu.h"
#include "support/ProfileRunner.h"
#include "support/RequestPageHarness.h"
#include "sys/CommCmdIds.h"
#include "sys/CommHander.h"
#include "sys/GlobalStackedWidget.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

namespace {
// Marker paths are resolved under the harness root. cleanup() rewrites both of them after every
// slot.
const char kWifiMarker[] = "/tmp/wifi/wpa_supplicant";
const char kCloudMarker[] = "/ztdisk/appType/tuyaFlag";

// Device 0 battery powered with push off, device 1 mains powered with push on; device 2 has a
// name that looks like markup.
QByteArray settings()
{
    // Each replace only changes the settings if its exact text is present; otherwise that device
    // block is left as it was.
    QByteArray ini = RequestPageHarness::deviceSettings();
    ini.replace("szCamName=Device 0\n", "szCamName=Device 0\ndevPowerSupply=0\n");
    ini.replace("szCamName=Device 1\n", "szCamName=Device 1\ndevPowerSupply=1\n");
    ini.replace("szCamName=Device 2\n", "szCamName=<b>Gate</b>\ndevPowerSupply=1\n");
    ini.replace("alarmSensitvity=0\npushSwitch=1\n", "alarmSensitvity=0\npushSwitch=0\n");
    return ini;
}

// An unchecked cast: callers must pass a page built as an NvrSetMenu.
NvrSetMenu *menu(CommRequestPage *page)
{
    return static_cast<NvrSetMenu *>(page);
}

void tap(CommSwitchButton *s)
{
    // Clicks the switch at its centre, then waits briefly so the events the click posts run before
    // the caller's checks.
    QTest::mouseClick(s, Qt::LeftButton, {}, s->rect().center());
    QTest::qWait(1);
}
} // namespace

// One harness is shared by every slot, and the markers go back to Wi-Fi on, cloud off after each
// slot.
class TstNvrSetMenu : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void screenshot_data();
    void screenshot();
    void rowPicturesReadWhenShown();
    void otherProfile();

    void variants_data();
    void variants();
    void rebootButtonBySupply_data();
    void rebootButtonBySupply();
    void otherDeviceScrollsUpWithoutRequest();
    void refusedPushShowsStoredValue();
    void confirmedDeleteRefreshesAndGoesHome();
    void lateDeleteAfterReopening_data();
    void lateDeleteAfterReopening();
    void rowsOpenTheirPagesForTheDevice();
    void nameIsPlainText();

private:
    void setMarkers(bool wifi, bool cloud);

    RequestPageHarness *m_h = nullptr;
};

void TstNvrSetMenu::initTestCase()
{
    // The harness is built from the edited settings for this process's profile; an invalid harness
    // fails with its own error text.
    m_h = new RequestPageHarness(settings(), ProfileRunner::profile());
    QVERIFY2(m_h->isValid(), qPrintable(m_h->error()));
}

void TstNvrSetMenu::cleanupTestCase()
{
    delete m_h;
}

void TstNvrSetMenu::cleanup()
{
    // Restores the default variant that the screenshot and variant rows change.
    setMarkers(true, false);
}

void TstNvrSetMenu::setMarkers(bool wifi, bool cloud)
{
    // Both markers are removed first, so the two flags alone decide which empty marker files exist
    // afterwards.
    QFile::remove(m_h->root().path(QLatin1String(kWifiMarker)));
    QFile::remove(m_h->root().path(QLatin1String(kCloudMarker)));
    if (wifi)
        QVERIFY(m_h->root().writeFile(QLatin1String(kWifiMarker), QByteArray()));
    if (cloud)
        QVERIFY(m_h->root().writeFile(QLatin1String(kCloudMarker), QByteArray()));
}

void TstNvrSetMenu::otherProfile()
{
    if (ProfileRunner::profile() == 1)
        QSKIP("this process runs profile 1 already");
    QString log;
    // Runs only the two profile-dependent slots again in a child process for profile 1; a nonzero
    // exit code fails with the child's log.
    const int rc = ProfileRunner::runChild(
        1, {QStringLiteral("screenshot"), QStringLiteral("rowPicturesReadWhenShown")}, &log);
    QVERIFY2(rc == 0, qPrintable(log));
}

void TstNvrSetMenu::screenshot_data()
{
    QTest::addColumn<bool>("wifi");
    QTest::addColumn<bool>("cloud");
    QTest::addColumn<QString>("name");
    // Three marker combinations, each saved under its own name, for example
    // "device-settings-menu-cloud-profile1.png".
    QTest::newRow("full menu") << true << false << "device-settings-menu";
    QTest::newRow("cloud variant") << true << true << "device-settings-menu-cloud";
    QTest::newRow("without Wi-Fi") << false << false << "device-settings-menu-nowifi";
}

void TstNvrSetMenu::screenshot()
{
    QFETCH(bool, wifi);
    QFETCH(bool, cloud);
    QFETCH(QString, name);
    setMarkers(wifi, cloud);
    auto *page = menu(m_h->open(new NvrSetMenu(m_h->stack()), 1));
    // Pending events run before the grab, so the picture shows the menu as laid out for this
    // variant.
    QCoreApplication::processEvents();
    const int profile = CommHander::getInstance()->m_screenType;
    QVERIFY(ProfileRunner::saveScreenshot(m_h->grab(), QStringLiteral("%1-profile%2.png").arg(name).arg(profile)));
    QVERIFY(page->isVisible());
}

void TstNvrSetMenu::rowPicturesReadWhenShown()
{
    // Built at start-up, opened later: no row has read its picture before the menu is shown.
    auto *page = new NvrSetMenu(m_h->stack());
    // Only rows that have an icon label are collected, and there must be nine of them.
    QVector<CommListItem *> rows;
    for (CommListItem *row : page->findChildren<CommListItem *>()) {
        if (row->iconLabel())
            rows << row;
    }
    QCOMPARE(rows.size(), 9);
    for (CommListItem *row : qAsConst(rows))
        QVERIFY(!row->iconLabel()->pixmap() || row->iconLabel()->pixmap()->isNull());

    m_h->open(page, 1);
    QCoreApplication::processEvents();
    int shown = 0;
    for (CommListItem *row : qAsConst(rows)) {
        // Rows hidden by the current variant are skipped. Of the rows shown, at least six must
        // have loaded a picture.
        if (!row->isVisible())
            continue;
        ++shown;
        // Covering the 50 by 50 icon place.
        const QPixmap *picture = row->iconLabel()->pixmap();
        QVERIFY(picture && !picture->isNull());
        // The picture's shorter side and the label's width both equal kIconSize.
        QCOMPARE(qMin(picture->width(), picture->height()), CommListItem::kIconSize);
        QCOMPARE(row->iconLabel()->width(), CommListItem::kIconSize);
    }
    QVERIFY(shown >= 6);
}

void TstNvrSetMenu::variants_data()
{
    QTest::addColumn<bool>("wifi");
    QTest::addColumn<bool>("cloud");
    QTest::addColumn<bool>("pushNotify");
    QTest::addColumn<bool>("pushSet");
    QTest::addColumn<bool>("buttons");
    // Wi-Fi alone shows push notify, push set and the button bar. Adding cloud hides push notify
    // and the buttons but keeps push set. Without Wi-Fi all three are hidden, whether or not cloud
    // is set.
    QTest::newRow("Wi-Fi") << true << false << true << true << true;
    QTest::newRow("Wi-Fi, cloud") << true << true << false << true << false;
    QTest::newRow("no Wi-Fi") << false << false << false << false << false;
    QTest::newRow("no Wi-Fi, cloud") << false << true << false << false << false;
}

void TstNvrSetMenu::variants()
{
    QFETCH(bool, wifi);
    QFETCH(bool, cloud);
    QFETCH(bool, pushNotify);
    QFETCH(bool, pushSet);
    QFETCH(bool, buttons);
    setMarkers(wifi, cloud);
    auto *page = menu(m_h->open(new NvrSetMenu(m_h->stack()), 1));
    QCOMPARE(page->pushNotifyRow()->isVisible(), pushNotify);
    QCOMPARE(page->pushSetRow()->isVisible(), pushSet);
    QCOMPARE(page->buttonBar()->isVisible(), buttons);
    // The name row and the six other page rows are always there.
    QVERIFY(page->nameRow()->isVisible());
    // The page rows after the first of the seven are checked here; the first may be hidden by the
    // variant.
    for (CommListItem *row : page->pageRows().mid(1))
        QVERIFY(row->isVisible());
    // A shown row has a place in the list: below the one before it.
    int y = -1;
    for (CommListItem *row : page->pageRows()) {
        if (!row->isVisible())
            continue;
        // Each visible row must sit strictly lower than the one before it; on failure the message
        // names the row.
        QVERIFY2(row->y() > y, qPrintable(row->nameLabel()->text()));
        y = row->y();
    }
}

void TstNvrSetMenu::rebootButtonBySupply_data()
{
    QTest::addColumn<int>("dev");
    QTest::addColumn<bool>("reboot");
    // Device 0 has devPowerSupply=0, so only delete shows; device 1 has 1, so reboot shows as
    // well.
    QTest::newRow("battery powered: delete only") << 0 << false;
    QTest::newRow("mains powered: both") << 1 << true;
}

void TstNvrSetMenu::rebootButtonBySupply()
{
    QFETCH(int, dev);
    QFETCH(bool, reboot);
    auto *page = menu(m_h->open(new NvrSetMenu(m_h->stack()), dev));
    QCOMPARE(page->rebootButton()->isVisible(), reboot);
    QVERIFY(page->deleteButton()->isVisible());
}

void TstNvrSetMenu::otherDeviceScrollsUpWithoutRequest()
{
    auto *page = menu(m_h->open(new NvrSetMenu(m_h->stack()), 1));
    QVERIFY(page->pushSwitch()->isChecked());
    // The range and value are forced, so a jump back to 0 can be seen even when the rows fit
    // without scrolling.
    page->scrollBar()->setRange(0, 200);
    page->scrollBar()->setValue(150);
    // Requests sent while opening are discarded, so only what setDevNo sends is counted.
    m_h->takeSent();
    page->setDevNo(0);
    QCOMPARE(page->scrollBar()->value(), 0);
    // Device 0's settings have push off, so the switch is set off without a request.
    QVERIFY(!page->pushSwitch()->isChecked());
    QCOMPARE(page->topBar()->titleLabel()->text(), QStringLiteral("Device 0"));
    QCOMPARE(m_h->takeRequests().size(), 0);
}

void TstNvrSetMenu::refusedPushShowsStoredValue()
{
    auto *page = menu(m_h->open(new NvrSetMenu(m_h->stack()), 1));
    m_h->takeSent();
    // The tap turns the switch off at once and sends the change request.
    tap(page->pushSwitch());
    QVERIFY(!page->pushSwitch()->isChecked());
    const QByteArray request = m_h->takeRequest(SET_DEV_PUSH_NOTIFY_REQ);
    // The request is 20 bytes long, and its last byte is zero.
    QCOMPARE(request.size(), 20);
    QCOMPARE(request.at(19), '\0');
    // A reply built from the request with result 1 is a refusal: a "Set failed!" toast, and the
    // switch goes back to the stored value.
    m_h->deliver(SET_DEV_PUSH_NOTIFY_RESP, RequestPageHarness::reply(SET_DEV_PUSH_NOTIFY_REQ, request, 1));
    QCOMPARE(RequestPageHarness::toast(page), QStringLiteral("Set failed!"));
    // The settings file still says on: so does the switch, and nothing more is sent.
    QVERIFY(page->pushSwitch()->isChecked());
    QCOMPARE(m_h->takeRequests().size(), 0);
}

void TstNvrSetMenu::confirmedDeleteRefreshesAndGoesHome()
{
    auto *page = menu(m_h->open(new NvrSetMenu(m_h->stack()), 2));
    QSignalSpy refresh(page, &NvrSetMenu::sigNeedRefresh);
    m_h->takeSent();
    // The delete slot is called directly; the request's first byte is 2, the menu's device.
    page->slotActionDelete();
    const QByteArray request = m_h->takeRequest(DELETE_DEV_REQ);
    QCOMPARE(request.left(1), QByteArray(1, '\2'));
    // The waiting panel stays up until a matching reply arrives.
    QVERIFY(RequestPageHarness::panelUp(page));
    // Another device's reply changes nothing.
    m_h->deliver(DELETE_DEV_RESP, RequestPageHarness::otherDevice(DELETE_DEV_RESP,
                                                                 RequestPageHarness::reply(DELETE_DEV_REQ, request)));
    // A reply for another device changes nothing: no refresh, and the panel stays up.
    QCOMPARE(refresh.count(), 0);
    QVERIFY(RequestPageHarness::panelUp(page));
    GlobalStackedWidget::getInstance()->resetSwitchEnable(); // the reply comes later than 500 ms
    m_h->deliver(DELETE_DEV_RESP, RequestPageHarness::reply(DELETE_DEV_REQ, request));
    // The matching reply refreshes once, lowers the panel and takes the menu off the top.
    QCOMPARE(refresh.count(), 1);
    QVERIFY(!RequestPageHarness::panelUp(page));
    QVERIFY(!page->isVisible());
    QVERIFY(GlobalStackedWidget::topWidget() != page);
}

void TstNvrSetMenu::lateDeleteAfterReopening_data()
{
    QTest::addColumn<int>("reopenedFor"); // -1: the menu stays left, another page is on top
    QTest::addColumn<quint8>("result");
    QTest::addColumn<int>("refreshes");
    // A confirmed deletion (result 0) refreshes once in every layout; a refusal (result 1)
    // refreshes nothing.
    QTest::newRow("deleted, the menu opened again for the device: the grid reloads") << 2 << quint8(0) << 1;
    QTest::newRow("deleted, the menu opened again for another device: the grid reloads") << 1 << quint8(0) << 1;
    QTest::newRow("deleted, the menu left: the grid reloads") << -1 << quint8(0) << 1;
    QTest::newRow("refused: nothing") << 2 << quint8(1) << 0;
    QTest::newRow("refused, the menu left: nothing") << -1 << quint8(1) << 0;
}

// The delete's 10 s wait ran out, the menu was left (and maybe opened again); then the
// controller answers: a deletion it confirms still has the grid reload, and the page shown
// stays as it is.
void TstNvrSetMenu::lateDeleteAfterReopening()
{
    QFETCH(int, reopenedFor);
    QFETCH(quint8, result);
    QFETCH(int, refreshes);
    auto *page = menu(m_h->open(new NvrSetMenu(m_h->stack()), 2));
    QSignalSpy refresh(page, &NvrSetMenu::sigNeedRefresh);
    m_h->takeSent();
    page->slotActionDelete();
    const QByteArray request = m_h->takeRequest(DELETE_DEV_REQ);
    // Running out the wait raises the timeout toast before the menu is left.
    QVERIFY(RequestPageHarness::fireTimeout(page));
    QCOMPARE(RequestPageHarness::toast(page), QStringLiteral("Delete device timeout!"));
    m_h->leave();
    if (reopenedFor >= 0)
        m_h->open(page, reopenedFor);
    // The timeout toast is dropped, so the checks below see whether the late reply raises a new
    // one.
    RequestPageHarness::dropToast(page);
    // The page on top is recorded before the reply, which must not change it.
    QWidget *const shown = GlobalStackedWidget::topWidget();

    GlobalStackedWidget::getInstance()->resetSwitchEnable();
    m_h->deliver(DELETE_DEV_RESP, RequestPageHarness::reply(DELETE_DEV_REQ, request, result));
    QCOMPARE(refresh.count(), refreshes);
    QCOMPARE(RequestPageHarness::toast(page), QString());
    QCOMPARE(GlobalStackedWidget::topWidget(), shown);
    // No request is still pending, and the late reply sends nothing.
    QCOMPARE(page->pendingCount(), 0);
    QCOMPARE(m_h->takeRequests().size(), 0);
}

void TstNvrSetMenu::rowsOpenTheirPagesForTheDevice()
{
    auto *page = menu(m_h->open(new NvrSetMenu(m_h->stack()), 3));
    const QList<CommListItem *> rows = page->pageRows();
    const QList<CommRequestPage *> pages = page->pages();
    // The seven rows are paired by index with the seven pages they open.
    QCOMPARE(rows.size(), 7);
    for (int i = 0; i < rows.size(); ++i) {
        // The switch allowance is reset before every push and pop, as before the delete reply
        // above.
        GlobalStackedWidget::getInstance()->resetSwitchEnable();
        // Each row's signal is emitted by hand. Its page must take device 3 and come on top, and
        // popping it must bring back the menu.
        emit rows.at(i)->nextOptionSignal();
        QCOMPARE(pages.at(i)->devNo(), 3);
        QCOMPARE(GlobalStackedWidget::topWidget(), static_cast<QWidget *>(pages.at(i)));
        GlobalStackedWidget::getInstance()->resetSwitchEnable();
        GlobalStackedWidget::popWidget();
        QCOMPARE(GlobalStackedWidget::topWidget(), static_cast<QWidget *>(page));
    }
    // Opening all seven pages sends no request.
    QCOMPARE(m_h->takeRequests().size(), 0);
}

void TstNvrSetMenu::nameIsPlainText()
{
    auto *page = menu(m_h->open(new NvrSetMenu(m_h->stack()), 2));
    // The markup name is shown literally, and both the name label and the title use plain text.
    QCOMPARE(page->nameRow()->nameLabel()->text(), QStringLiteral("<b>Gate</b>"));
    QCOMPARE(page->nameRow()->nameLabel()->textFormat(), Qt::PlainText);
    QCOMPARE(page->topBar()->titleLabel()->textFormat(), Qt::PlainText);
}

QTEST_MAIN(TstNvrSetMenu)
#include "tst_nvrsetmenu.moc"
