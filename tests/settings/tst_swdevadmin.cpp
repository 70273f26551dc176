// The sub-device page: rows for the paired slots in order (none, two, four), the picture by
// device type, the cloud variant without "Delete"; pairing with its sounds (success, failure,
// time-out, a late reply, a reply without a wait), the full list (sound and notice only);
// removal of the confirmed device (its reply, another device's, the time-out); "Detail" opening
// that device's live view alone. Pictures on both profiles.
#include "comm/CommListWidget.h"
#include "devices/VideoViewForm.h"
#include "settings/SwDevAdmin.h"
#include "settings/SwDevItem.h"
#include "support/ProfileRunner.h"
#include "support/RequestPageHarness.h"
#include "sys/CommCmdIds.h"
#include "sys/CommHander.h"
#include "sys/FullScreenWidget.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {
// Path under the harness root whose presence selects the cloud variant. init removes it before
// every test, so only tests that write it see that variant.
const char kCloudMarker[] = "/ztdisk/appType/tuyaFlag";

// Paired slots as given; slot 3 is the monitor camera.
QByteArray settings(const QList<int> &paired)
{
    // Rewrites the default Subdevice group: count is the number of listed slots and devN is 1 for
    // each listed slot. For example, {1, 3} gives count=2, dev0=0, dev1=1, dev2=0, dev3=1.
    QByteArray ini = RequestPageHarness::deviceSettings();
    QByteArray group = "[Subdevice]\ncount=" + QByteArray::number(paired.size()) + "\n";
    for (int i = 0; i < 4; ++i)
        group += "dev" + QByteArray::number(i) + "=" + (paired.contains(i) ? "1" : "0") + "\n";
    // The replace works only if the default settings contain the all-paired group in exactly this
    // text.
    ini.replace("[Subdevice]\ncount=4\ndev0=1\ndev1=1\ndev2=1\ndev3=1\n", group);
    // Only the devType line after the [dev3] header is changed, so slot 3 alone gets a different
    // type; the lines before that header are kept as they are.
    const int dev3 = ini.indexOf("[dev3]");
    return ini.left(dev3) + ini.mid(dev3).replace("devType=0\n", "devType=17\n");
}

SwDevAdmin *adminPage(CommRequestPage *page)
{
    // Unchecked cast: open is expected to return the very page it was given.
    return static_cast<SwDevAdmin *>(page);
}

QStringList shownNames(SwDevAdmin *page)
{
    QStringList names;
    // Walks all kRows rows but keeps only the visible ones, so the result lists the shown names in
    // row order.
    for (int i = 0; i < SwDevAdmin::kRows; ++i) {
        if (page->row(i)->isVisible())
            names << page->row(i)->nameLabel()->text();
    }
    return names;
}

// The sounds asked for since the last call, as paths under the application directory.
QStringList sounds(const QList<STR_MSG_DATA> &sent)
{
    QStringList out;
    const QString dir = CommHander::appDir();
    for (const STR_MSG_DATA &rec : sent) {
        // Only PLAY_AUDIO_REQ records count; any other command sent in the same batch is skipped.
        if (rec.cmd != PLAY_AUDIO_REQ)
            continue;
        // The path is read as a zero-terminated string starting one byte into the payload, so the
        // first byte is skipped.
        QString path = QString::fromUtf8(reinterpret_cast<const char *>(rec.data) + 1);
        // Stripping the application directory lets the rows compare against paths such as
        // /ringtone/fail.mp3 wherever the application runs.
        out << (path.startsWith(dir) ? path.mid(dir.size()) : path);
    }
    return out;
}
} // namespace

class TstSwDevAdmin : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void screenshot_data();
    void screenshot();
    void otherProfile();

    void rows_data();
    void rows();
    void pictureByType();
    void cloudVariantHasNoDelete();
    void pairing_data();
    void pairing();
    void lateAndUnwaitedPairReplies();
    void fullListSendsNothing();
    void removal_data();
    void removal();
    void detailOpensThatDevice();

private:
    SwDevAdmin *openWith(const QList<int> &paired);

    RequestPageHarness *m_h = nullptr;
};

void TstSwDevAdmin::initTestCase()
{
    m_h = new RequestPageHarness(settings({0, 1, 2, 3}), ProfileRunner::profile());
    QVERIFY2(m_h->isValid(), qPrintable(m_h->error()));
}

void TstSwDevAdmin::cleanupTestCase()
{
    delete m_h;
}

void TstSwDevAdmin::init()
{
    QFile::remove(m_h->root().path(QLatin1String(kCloudMarker)));
}

SwDevAdmin *TstSwDevAdmin::openWith(const QList<int> &paired)
{
    // The settings are written before the page is built, so the page reads this pairing. takeSent
    // then discards what opening sent, leaving each test only the messages caused by its own
    // actions.
    m_h->writeSettings(settings(paired));
    auto *page = adminPage(m_h->open(new SwDevAdmin(m_h->stack())));
    m_h->takeSent();
    return page;
}

void TstSwDevAdmin::otherProfile()
{
    if (ProfileRunner::profile() == 1)
        QSKIP("this process runs profile 1 already");
    QString log;
    const int rc = ProfileRunner::runChild(1, {QStringLiteral("screenshot")}, &log);
    QVERIFY2(rc == 0, qPrintable(log));
}

void TstSwDevAdmin::screenshot_data()
{
    QTest::addColumn<QList<int>>("paired");
    QTest::addColumn<bool>("cloud");
    QTest::addColumn<QString>("name");
    QTest::newRow("no device") << QList<int>{} << false << "settings-devadmin-0dev";
    QTest::newRow("two devices") << QList<int>{1, 3} << false << "settings-devadmin-2dev";
    QTest::newRow("cloud variant") << QList<int>{0, 1, 3} << true << "settings-devadmin-cloud";
}

void TstSwDevAdmin::screenshot()
{
    QFETCH(QList<int>, paired);
    QFETCH(bool, cloud);
    QFETCH(QString, name);
    // The marker must exist before openWith builds the page for that page to be the cloud variant.
    if (cloud)
        QVERIFY(m_h->root().writeFile(QLatin1String(kCloudMarker), QByteArray()));
    openWith(paired);
    const int profile = CommHander::getInstance()->m_screenType;
    QVERIFY(ProfileRunner::saveScreenshot(m_h->grab(), QStringLiteral("%1-profile%2.png").arg(name).arg(profile)));
}

void TstSwDevAdmin::rows_data()
{
    QTest::addColumn<QList<int>>("paired");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("none: only the add button") << QList<int>{} << QStringList{};
    QTest::newRow("slots 1 and 3, in that order") << QList<int>{1, 3} << QStringList{"Device 1", "Device 3"};
    QTest::newRow("all four") << QList<int>{0, 1, 2, 3} << QStringList{"Device 0", "Device 1", "Device 2", "Device 3"};
}

void TstSwDevAdmin::rows()
{
    QFETCH(QList<int>, paired);
    QFETCH(QStringList, names);
    SwDevAdmin *page = openWith(paired);
    QCOMPARE(page->devCount(), paired.size());
    QCOMPARE(shownNames(page), names);
    // Row j shows the j-th listed slot, so rows follow the order of the settings, not the order of
    // pairing.
    for (int j = 0; j < paired.size(); ++j)
        QCOMPARE(page->row(j)->devNo(), paired.at(j));
    // The add button stays on the page, centred, under the rows.
    QPushButton *add = page->addButton();
    QVERIFY(add->isVisible());
    const QPoint centre = add->mapTo(page, add->rect().center());
    // The add button's centre must be within 2 pixels of the page's horizontal centre, which
    // allows for rounding in the layout.
    QVERIFY(qAbs(centre.x() - page->width() / 2) <= 2);
    // Each row's bottom edge must lie at or above the add button's top edge.
    for (int j = 0; j < paired.size(); ++j)
        QVERIFY(page->row(j)->mapTo(page, QPoint(0, page->row(j)->height())).y() <= add->mapTo(page, QPoint()).y());
}

void TstSwDevAdmin::pictureByType()
{
    SwDevAdmin *page = openWith({2, 3});
    // Slot 2 keeps the default type and gets the doorbell picture, while slot 3, whose type was
    // changed by settings(), gets the monitor picture.
    QCOMPARE(page->row(0)->pictureName(), QStringLiteral("/device/doorbell.png"));
    QCOMPARE(page->row(1)->pictureName(), QStringLiteral("/device/monitor.png"));
}

void TstSwDevAdmin::cloudVariantHasNoDelete()
{
    QVERIFY(m_h->root().writeFile(QLatin1String(kCloudMarker), QByteArray()));
    SwDevAdmin *page = openWith({0, 1});
    for (int j = 0; j < 2; ++j) {
        QVERIFY(page->row(j)->detailButton()->isVisible());
        // In the cloud variant deleteButton returns null, so the button is not merely hidden.
        QVERIFY(!page->row(j)->deleteButton());
    }
}

void TstSwDevAdmin::pairing_data()
{
    QTest::addColumn<int>("answer"); // 0 success, 1 failure, 2 no reply
    QTest::addColumn<QString>("toast");
    QTest::addColumn<QStringList>("sounds");
    QTest::addColumn<int>("rowsAfter");
    QTest::newRow("paired") << 0 << "Pair successfully" << QStringList{"/ringtone/success.mp3"} << 2;
    QTest::newRow("refused") << 1 << "Pair failed" << QStringList{"/ringtone/fail.mp3"} << 1;
    QTest::newRow("no reply in 30 s") << 2 << "Pair timeout!" << QStringList{"/ringtone/fail.mp3"} << 1;
}

void TstSwDevAdmin::pairing()
{
    QFETCH(int, answer);
    QFETCH(QString, toast);
    QFETCH(QStringList, sounds);
    QFETCH(int, rowsAfter);
    // Only slot 1 is paired, so free slots remain for the click to pair.
    SwDevAdmin *page = openWith({1});
    page->addButton()->click();
    const QList<STR_MSG_DATA> sent = m_h->takeSent();
    // A click both plays the pairing prompt and sends exactly one ADD_DEV_REQ.
    QCOMPARE(::sounds(sent), QStringList{"/ringtone/tq_pair.mp3"});
    int adds = 0;
    for (const STR_MSG_DATA &rec : sent)
        adds += rec.cmd == ADD_DEV_REQ ? 1 : 0;
    QCOMPARE(adds, 1);
    QVERIFY(RequestPageHarness::panelUp(page));
    // A controller that pairs slot 2 stores it before it answers.
    if (answer == 0)
        m_h->writeSettings(settings({1, 2}));
    // The reply is five zero bytes with only byte 4 set to the answer, 0 for success and 1 for
    // failure. Only the success row writes settings with slot 2, so the re-read after the reply
    // finds two rows while the other rows keep one.
    QByteArray reply(5, '\0');
    if (answer == 2) {
        // fireTimeout fires the page's wait timer and returns whether one was running, so this
        // also checks that the page was waiting.
        QVERIFY(RequestPageHarness::fireTimeout(page));
    } else {
        reply[4] = char(answer);
        m_h->deliver(ADD_DEV_RESP, reply);
    }
    QCOMPARE(RequestPageHarness::toast(page), toast);
    QCOMPARE(::sounds(m_h->takeSent()), sounds);
    // Every outcome, the time-out included, takes the panel down.
    QVERIFY(!RequestPageHarness::panelUp(page));
    QCOMPARE(page->devCount(), rowsAfter);
}

void TstSwDevAdmin::lateAndUnwaitedPairReplies()
{
    SwDevAdmin *page = openWith({1});
    page->addButton()->click();
    QVERIFY(RequestPageHarness::fireTimeout(page));
    // Discards the time-out's failure sound, so the next sound check sees only what the late reply
    // plays.
    m_h->takeSent();
    m_h->writeSettings(settings({1, 2}));
    // Clears the time-out toast, so the comparison below sees only the toast from the reply.
    RequestPageHarness::dropToast(page);
    // After its time-out the reply still gives its sound and toast, and the new row.
    m_h->deliver(ADD_DEV_RESP, QByteArray(5, '\0'));
    QCOMPARE(RequestPageHarness::toast(page), QStringLiteral("Pair successfully"));
    QCOMPARE(::sounds(m_h->takeSent()), QStringList{"/ringtone/success.mp3"});
    QCOMPARE(shownNames(page), (QStringList{"Device 1", "Device 2"}));
    // One nobody waits for (the controller paired by itself) too.
    m_h->writeSettings(settings({0, 1, 2}));
    // The second reply comes with no click and no wait, and it still reloads the rows from the
    // settings just written, giving three.
    RequestPageHarness::dropToast(page);
    m_h->deliver(ADD_DEV_RESP, QByteArray(5, '\0'));
    QCOMPARE(RequestPageHarness::toast(page), QStringLiteral("Pair successfully"));
    QCOMPARE(page->devCount(), 3);
}

void TstSwDevAdmin::fullListSendsNothing()
{
    SwDevAdmin *page = openWith({0, 1, 2, 3});
    page->addButton()->click();
    const QList<STR_MSG_DATA> sent = m_h->takeSent();
    QCOMPARE(::sounds(sent), QStringList{"/ringtone/tq_pair.mp3"});
    for (const STR_MSG_DATA &rec : sent)
        QVERIFY(rec.cmd != ADD_DEV_REQ);
    QVERIFY(RequestPageHarness::panelUp(page));
    // The notice ends without a time-out toast or a sound.
    RequestPageHarness::fireTimeout(page);
    QCOMPARE(RequestPageHarness::toast(page), QString());
    QCOMPARE(::sounds(m_h->takeSent()), QStringList{});
}

void TstSwDevAdmin::removal_data()
{
    QTest::addColumn<int>("answer"); // 0 success, 1 failure, 2 another device, 3 no reply
    QTest::addColumn<QString>("toast");
    QTest::addColumn<bool>("panel");
    QTest::addColumn<int>("rowsAfter");
    QTest::newRow("removed") << 0 << "Delete device successfully" << false << 1;
    QTest::newRow("refused") << 1 << "Delete device failed" << false << 2;
    QTest::newRow("reply for another device: the wait goes on") << 2 << "" << true << 2;
    QTest::newRow("no reply in 10 s") << 3 << "Delete device timeout!" << false << 2;
}

void TstSwDevAdmin::removal()
{
    QFETCH(int, answer);
    QFETCH(QString, toast);
    QFETCH(bool, panel);
    QFETCH(int, rowsAfter);
    SwDevAdmin *page = openWith({1, 3});
    // The second row's "Delete" asks about device 3; Ok removes it.
    page->row(1)->deleteButton()->click();
    // deleteDevNo holds the device of the row whose Delete was pressed, which is 3 for the second
    // row of {1, 3}.
    QCOMPARE(page->deleteDevNo(), 3);
    m_h->takeSent();
    // Called directly, as the confirmation's Ok would call it. The takeSent just before drops
    // whatever the Delete click itself sent.
    page->slotDeleteDev();
    const QByteArray request = m_h->takeRequest(DELETE_DEV_REQ);
    // The first payload byte is the device number.
    QCOMPARE(int(request.at(0)), 3);
    QVERIFY(RequestPageHarness::panelUp(page));
    // Slot 3 is gone from the settings before any reply, so a success re-read shows one row. The
    // refusal and time-out rows write both slots back. In the other-device row two rows remain
    // although the settings lack slot 3, so that reply does not reload the list.
    m_h->writeSettings(settings({1}));
    // reply builds a success answer matching the request. otherDevice changes it to name a
    // different device, which the page must ignore while it keeps waiting.
    const QByteArray ok = RequestPageHarness::reply(DELETE_DEV_REQ, request);
    switch (answer) {
    case 0:
        m_h->deliver(DELETE_DEV_RESP, ok);
        break;
    case 1:
        m_h->writeSettings(settings({1, 3}));
        m_h->deliver(DELETE_DEV_RESP, RequestPageHarness::reply(DELETE_DEV_REQ, request, 1));
        break;
    case 2:
        m_h->deliver(DELETE_DEV_RESP, RequestPageHarness::otherDevice(DELETE_DEV_RESP, ok));
        break;
    default:
        m_h->writeSettings(settings({1, 3}));
        QVERIFY(RequestPageHarness::fireTimeout(page));
        QCOMPARE(::sounds(m_h->takeSent()), QStringList{"/ringtone/fail.mp3"});
        break;
    }
    QCOMPARE(RequestPageHarness::toast(page), toast);
    QCOMPARE(RequestPageHarness::panelUp(page), panel);
    QCOMPARE(page->devCount(), rowsAfter);
}

void TstSwDevAdmin::detailOpensThatDevice()
{
    // Puts a home page on the full-screen stack and registers a VideoViewForm as the handler's
    // video page, so the Detail click has a view to bring up.
    CommHander *hander = CommHander::getInstance();
    FullScreenWidget *window = FullScreenWidget::getInstance();
    auto *home = new CommWidget(window);
    FullScreenWidget::addPageWidget(home);
    FullScreenWidget::pushWidget(home);
    auto *view = new VideoViewForm(1, window);
    hander->m_videoPage = view;
    FullScreenWidget::addPageWidget(view);

    SwDevAdmin *page = openWith({1, 3});
    page->row(1)->detailButton()->click();
    const QByteArray request = m_h->takeRequest(DEV_MONITOR_REQ);
    // The size check comes first so that every byte read below lies inside the payload. Byte 0
    // carries the device number, 3.
    QVERIFY(request.size() >= 89);
    QCOMPARE(int(request.at(0)), 3);
    QCOMPARE(int(request.at(19)), 0);
    QCOMPARE(int(request.at(20)), 1);
    QCOMPARE(FullScreenWidget::topWidget(), static_cast<QWidget *>(view));
    // The view's first channel holds device 3 in use and the second channel is unused, so only
    // that device is opened.
    QCOMPARE(view->channels().at(0).dev_no, 3);
    QCOMPARE(view->channels().at(0).is_used, 1);
    QCOMPARE(view->channels().at(1).is_used, 0);
    // Cleared so that later tests do not reach this view through the singleton.
    hander->m_videoPage = nullptr;
}

QTEST_MAIN(TstSwDevAdmin)
#include "tst_swdevadmin.moc"
