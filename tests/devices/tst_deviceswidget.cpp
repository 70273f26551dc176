// The device grid in the running shell, over a settings file and record database the test
// writes: the layouts for the paired sets {}, {2}, {0,1}, {1,3}, {0,1,2}, {0,1,2,3}; a show with
// the refresh flag clear reusing the list; the eighth-tick signal poll kept across a hide; the
// loading time-out with the worker held (first show, and after a pairing change); opening one or
// all live views; the hide releasing every picture, and results that reach the hidden grid
// starting nothing; a return to the grid before the reload of the visit left answers; a
// deletion the controller confirms after the menu's wait ran out, with the grid shown again;
// screenshots on both profiles.
#include "MApplication.h"
#include "MainForm.h"
#include "comm/BottomMenuButton.h"
#include "comm/CommLoading.h"
#include "devices/DeviceDataHandle.h"
#include "devices/DevicesWidget.h"
#include "devices/MultiplePreviewButton.h"
#include "devices/NvrSetMenu.h"
#include "devices/VideoDeviceWidget.h"
#include "devices/VideoPreviewItem.h"
#include "devices/VideoViewForm.h"
#include "sim/recorddb/SimRecordDb.h"
#include "support/DispatchFixture.h"
#include "support/HomeShell.h"
#include "support/RequestPageHarness.h"
#include "support/PictureRegion.h"
#include "support/ProfileRunner.h"
#include "sys/CardPicture.h"
#include "sys/CommCmdIds.h"
#include "sys/CommHander.h"
#include "sys/FullScreenWidget.h"
#include "sys/GlobalStackedWidget.h"

#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <memory>

namespace {
constexpr int kWaitMs = 10000;
const QColor kPictures[] = {QColor(200, 40, 40), QColor(40, 160, 60), QColor(40, 80, 200), QColor(200, 160, 40)};
const char *kNames[] = {"Front door", "Garden", "Garage", "Back door"};

QString picPath(int dev)
{
    return QStringLiteral("/mnt/extsd/rec/pic/dev%1.jpg").arg(dev);
}

QByteArray settings(const QList<int> &paired)
{
    QByteArray ini = HomeShell::settings("UNKNOWN_NULL", 0, 0);
    ini += "[Subdevice]\ncount=" + QByteArray::number(paired.size()) + "\n";
    for (int i = 0; i < 4; ++i)
        ini += "dev" + QByteArray::number(i) + "=" + (paired.contains(i) ? "1" : "0") + "\n";
    for (int i = 0; i < 4; ++i)
        ini += "[dev" + QByteArray::number(i) + "]\nszCamName=" + kNames[i] + "\ntqMac=A0:00:00:00:00:0"
            + QByteArray::number(i) + "\nmonitorTime=3\n";
    return ini;
}

// A snapshot as the controller stores them: a plain colour with a darker band.
QImage snapshot(int dev)
{
    QImage img(640, 360, QImage::Format_RGB32);
    img.fill(kPictures[dev]);
    QPainter p(&img);
    p.fillRect(0, 250, 640, 110, kPictures[dev].darker(160));
    p.setPen(Qt::white);
    p.setFont(QFont(QStringLiteral("Sans"), 28));
    p.drawText(QRect(0, 250, 640, 110), Qt::AlignCenter, QString::fromLatin1(kNames[dev]));
    return img;
}

// The card's picture once the decodes asked for have ended.
QColor previewColour(const VideoDeviceWidget *card)
{
    CardPicture::waitForIdle();
    const QImage img = card->previewItem()->image();
    return img.isNull() ? QColor() : img.pixelColor(10, 10);
}

bool near(const QColor &a, const QColor &b)
{
    return a.isValid() && qAbs(a.red() - b.red()) < 24 && qAbs(a.green() - b.green()) < 24
        && qAbs(a.blue() - b.blue()) < 24;
}

// Holds the grid's data thread until released: its queued commands wait.
class WorkerHold
{
public:
    explicit WorkerHold(DeviceDataHandle *handle)
    {
        m_blocker.moveToThread(handle->workerThread());
        QMetaObject::invokeMethod(&m_blocker, [this] {
            m_held.release();
            m_gate.acquire();
        }, Qt::QueuedConnection);
        m_held.tryAcquire(1, kWaitMs);
    }
    ~WorkerHold() { release(); }
    void release()
    {
        if (!m_released) {
            m_released = true;
            m_gate.release();
        }
    }

private:
    QObject m_blocker;
    QSemaphore m_held;
    QSemaphore m_gate;
    bool m_released = false;
};
} // namespace

class TstDevicesWidget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    // The first show of the process: keep it first.
    void firstShowTimesOutWithWorkerHeld();

    void layouts_data();
    void layouts();
    void showWithFlagClearReusesTheList();
    void signalPollOnTheEighthTick();
    void pairingChangeNeverShowsAnotherPicture();
    void openOneLiveView();
    void openAllLiveViews();
    void hideReleasesPictures();
    void resultsReachingTheHiddenGridStartNothing();
    void returnBeforeTheReloadAnswers();
    void lateDeleteReloadsTheGridShown();

    // Depend on the screen profile; run again for profile 1 by otherProfile.
    void screenshots();
    void otherProfile();

private:
    DevicesWidget *grid() const { return m_shell->home()->devicesWidget(); }
    void setPaired(const QList<int> &paired);
    // Opens the grid from the home page as its button does (refresh flag set).
    void openGrid(bool refresh = true);
    void waitLoaded();
    void goHome();

    std::unique_ptr<HomeShell> m_shell;
};

void TstDevicesWidget::initTestCase()
{
    HomeShell::Options options;
    options.profile = ProfileRunner::profile();
    options.settings = settings({0, 1});
    m_shell.reset(new HomeShell(options));
    QVERIFY2(m_shell->isValid(), qPrintable(m_shell->error()));
    QDir().mkpath(m_shell->root().path(QStringLiteral("/mnt/extsd/rec/pic")));
    QList<SimRecordRow> rows;
    for (int dev = 0; dev < 4; ++dev) {
        QVERIFY(snapshot(dev).save(m_shell->root().path(picPath(dev)), "JPG", 90));
        SimRecordRow r = SimRecordRow::event(dev, 1, QDateTime(QDate(2024, 3, 1), QTime(8, dev)));
        r.fileSize = 4096;
        r.picPath = picPath(dev).toLatin1();
        rows << r;
    }
    SimRecordDb db(m_shell->root().path(QStringLiteral("/mnt/extsd/rec/record.db")));
    QVERIFY2(db.insert(rows), qPrintable(db.error()));
}

void TstDevicesWidget::init()
{
    GlobalStackedWidget::getInstance()->resetSwitchEnable();
}

void TstDevicesWidget::cleanup()
{
    goHome();
    HomeShell::takeSent();
}

void TstDevicesWidget::setPaired(const QList<int> &paired)
{
    QVERIFY(m_shell->root().writeFile(QStringLiteral("/ztdisk/sysconfig.ini"), settings(paired)));
}

void TstDevicesWidget::openGrid(bool refresh)
{
    GlobalStackedWidget::getInstance()->resetSwitchEnable();
    grid()->setRefreshFlag(refresh);
    QCOMPARE(GlobalStackedWidget::pushWidget(grid()), 0);
}

void TstDevicesWidget::waitLoaded()
{
    // Also the signal levels asked after the pictures: a spy made afterwards sees only what the
    // test does next.
    QTRY_VERIFY_WITH_TIMEOUT(grid()->gridContent()->isVisible() && grid()->loading()->isHidden()
                                 && grid()->dataHandle()->queriesOut() == 0,
                             kWaitMs);
}

void TstDevicesWidget::goHome()
{
    FullScreenWidget::popToRootWidget();
    GlobalStackedWidget::getInstance()->resetSwitchEnable();
    GlobalStackedWidget::popToRootWidget();
}

void TstDevicesWidget::firstShowTimesOutWithWorkerHeld()
{
    setPaired({0, 1});
    WorkerHold hold(grid()->dataHandle());
    openGrid();
    QVERIFY(grid()->gridContent()->isHidden());
    QVERIFY(grid()->loading()->isVisible());
    emit grid()->loading()->sigLoadingTimeout();
    // The cached devices in their device state with grey previews, never the add-device card.
    QVERIFY(grid()->gridContent()->isVisible());
    QCOMPARE(grid()->devList(), (QList<int>{0, 1}));
    for (int i = 0; i < 2; ++i) {
        VideoDeviceWidget *card = grid()->cards().at(i);
        QVERIFY(card->isVisible());
        QVERIFY(card->devShow());
        QCOMPARE(card->devNo(), i);
        QVERIFY(near(previewColour(card), QColor(62, 62, 62)));
    }
    QVERIFY(grid()->cards().at(2)->isHidden());
    QVERIFY(grid()->refreshTimer()->isActive());
    QVERIFY(grid()->multiPreviewButton()->isVisible());
    // The late answers still bring the pictures.
    hold.release();
    QTRY_VERIFY_WITH_TIMEOUT(near(previewColour(grid()->cards().at(0)), kPictures[0]), kWaitMs);
    QVERIFY(near(previewColour(grid()->cards().at(1)), kPictures[1]));
}

void TstDevicesWidget::layouts_data()
{
    QTest::addColumn<QList<int>>("paired");
    QTest::newRow("{}") << QList<int>{};
    QTest::newRow("{2}") << QList<int>{2};
    QTest::newRow("{0,1}") << QList<int>{0, 1};
    QTest::newRow("{1,3}") << QList<int>{1, 3};
    QTest::newRow("{0,1,2}") << QList<int>{0, 1, 2};
    QTest::newRow("{0,1,2,3}") << QList<int>{0, 1, 2, 3};
}

void TstDevicesWidget::layouts()
{
    QFETCH(QList<int>, paired);
    setPaired(paired);
    QSignalSpy commands(grid()->dataHandle(), &DeviceDataHandle::operate);
    openGrid();
    waitLoaded();
    const int n = paired.size();
    QCOMPARE(grid()->devList(), paired);
    QCOMPARE(grid()->devCount(), n);
    const int w = grid()->width();
    const int h = grid()->height();
    const QSize quarter(int(w * 0.995 * 0.5), int(h * 0.88 * 0.5));
    QCOMPARE(grid()->cards().at(0)->minimumSize(), n <= 1 ? QSize(w, int(h * 0.89)) : quarter);
    QCOMPARE(grid()->multiPreviewButton()->isVisible(), n >= 2);
    QCOMPARE(grid()->refreshTimer()->isActive(), n > 0);
    for (int i = 0; i < 4; ++i) {
        VideoDeviceWidget *card = grid()->cards().at(i);
        if (n == 0 && i == 0) {
            QVERIFY(card->isVisible());
            QVERIFY(!card->devShow()); // the add-device card
            continue;
        }
        QCOMPARE(card->isVisible(), i < n);
        if (i < n) {
            QCOMPARE(card->devNo(), paired.at(i));
            QVERIFY(card->devShow());
            QVERIFY2(near(previewColour(card), kPictures[paired.at(i)]), qPrintable(previewColour(card).name()));
        }
    }
    // Reload, then pictures and signal levels.
    QList<int> sent;
    for (const QList<QVariant> &c : commands)
        sent << c.at(0).toInt();
    QCOMPARE(sent, n == 0 ? QList<int>{0} : (QList<int>{0, 2, 1}));
}

void TstDevicesWidget::showWithFlagClearReusesTheList()
{
    setPaired({0, 1});
    openGrid();
    waitLoaded();
    goHome();
    // The settings file changes, but the grid reads nothing without the flag.
    setPaired({3});
    QSignalSpy commands(grid()->dataHandle(), &DeviceDataHandle::operate);
    QSignalSpy results(grid()->dataHandle(), &DeviceDataHandle::finishGetResult);
    openGrid(false);
    QTRY_VERIFY_WITH_TIMEOUT(!results.isEmpty(), kWaitMs);
    QCOMPARE(commands.size(), 1);
    QCOMPARE(commands.first().at(0).toInt(), 5);
    QCOMPARE(results.first().at(0).toInt(), 5);
    QCOMPARE(grid()->devList(), (QList<int>{0, 1}));
    QVERIFY(grid()->cards().at(1)->isVisible());
    QVERIFY(near(previewColour(grid()->cards().at(1)), kPictures[1]));
    QVERIFY(grid()->refreshTimer()->isActive());
}

void TstDevicesWidget::signalPollOnTheEighthTick()
{
    setPaired({1, 3});
    openGrid();
    waitLoaded();
    CommHander::getInstance()->setDevSignal(3, 2);
    QSignalSpy commands(grid()->dataHandle(), &DeviceDataHandle::operate);
    QTimer *timer = grid()->refreshTimer();
    const auto polls = [&] {
        int n = 0;
        for (const QList<QVariant> &c : commands)
            n += c.at(0).toInt() == 1 ? 1 : 0;
        return n;
    };
    // Where the counter stands is the process's business: find the next poll first.
    int ticks = 0;
    while (polls() == 0 && ticks < 8) {
        QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
        ++ticks;
    }
    QCOMPARE(polls(), 1);
    QCOMPARE(commands.last().at(1).value<QList<int>>(), (QList<int>{1, 3}));
    QCOMPARE(grid()->cards().at(1)->previewItem()->signal(), 2);
    // Three ticks, a hide and a show, five ticks: the eighth polls.
    for (int i = 0; i < 3; ++i)
        QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
    goHome();
    openGrid(false);
    waitLoaded();
    for (int i = 0; i < 4; ++i)
        QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
    QCOMPARE(polls(), 1);
    QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
    QCOMPARE(polls(), 2);
}

void TstDevicesWidget::pairingChangeNeverShowsAnotherPicture()
{
    setPaired({0, 1});
    openGrid();
    waitLoaded();
    QVERIFY(near(previewColour(grid()->cards().at(0)), kPictures[0]));
    goHome();

    // Device 0 is removed; the reload has reached the cache, the pictures have not come yet.
    setPaired({1});
    WorkerHold hold(grid()->dataHandle());
    openGrid();
    CommHander::getInstance()->loadAllDevInfo();
    emit grid()->loading()->sigLoadingTimeout();
    VideoDeviceWidget *card = grid()->cards().at(0);
    QCOMPARE(card->devNo(), 1);
    QVERIFY(card->isVisible());
    QVERIFY2(near(previewColour(card), QColor(62, 62, 62)), qPrintable(previewColour(card).name()));
    QVERIFY(grid()->cards().at(1)->isHidden());
    hold.release();
    QTRY_VERIFY_WITH_TIMEOUT(near(previewColour(grid()->cards().at(0)), kPictures[1]), kWaitMs);
}

void TstDevicesWidget::openOneLiveView()
{
    setPaired({1, 3});
    openGrid();
    waitLoaded();
    QSignalSpy commands(grid()->dataHandle(), &DeviceDataHandle::operate);
    GlobalStackedWidget::getInstance()->resetSwitchEnable(); // the user taps later than 500 ms
    VideoPreviewItem *preview = grid()->cards().at(1)->previewItem();
    QTest::mouseClick(preview, Qt::LeftButton, Qt::NoModifier, preview->rect().center());
    VideoViewForm *live = grid()->videoPage();
    QCOMPARE(FullScreenWidget::topWidget(), live);
    QCOMPARE(int(live->channels().at(0).dev_no), 3);
    QCOMPARE(int(live->channels().at(0).is_used), 1);
    QCOMPARE(int(live->channels().at(0).pixch), 0);
    QCOMPARE(live->getUsedChannelCount(), 1);
    QCOMPARE(commands.size(), 1);
    QCOMPARE(commands.first().at(0).toInt(), 3);
    QCOMPARE(commands.first().at(1).value<QList<int>>(), QList<int>{3});
    // Leaving the live view shows the home page: the grid's show asked the inner stack to go
    // home when it is hidden.
    FullScreenWidget::popToRootWidget();
    QCOMPARE(GlobalStackedWidget::topWidget(), m_shell->home());
}

void TstDevicesWidget::openAllLiveViews()
{
    setPaired({0, 2, 3});
    openGrid();
    waitLoaded();
    QSignalSpy commands(grid()->dataHandle(), &DeviceDataHandle::operate);
    MultiplePreviewButton *button = grid()->multiPreviewButton();
    QTest::mouseClick(button->expandButton(), Qt::LeftButton);
    QTest::mouseClick(button->textButton(), Qt::LeftButton);
    VideoViewForm *live = grid()->videoPage();
    QCOMPARE(FullScreenWidget::topWidget(), live);
    QCOMPARE(live->getUsedChannelCount(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(int(live->channels().at(i).dev_no), (QList<int>{0, 2, 3}).at(i));
        QCOMPARE(int(live->channels().at(i).pixch), 1);
    }
    QCOMPARE(commands.size(), 1);
    QCOMPARE(commands.first().at(0).toInt(), 4);
    QCOMPARE(commands.first().at(1).value<QList<int>>(), (QList<int>{0, 2, 3}));
    button->setExpand(false);
}

void TstDevicesWidget::hideReleasesPictures()
{
    setPaired({0, 1, 2});
    openGrid();
    waitLoaded();
    goHome();
    QVERIFY(!grid()->refreshTimer()->isActive());
    QVERIFY(grid()->gridContent()->isHidden());
    for (VideoDeviceWidget *card : grid()->cards()) {
        QVERIFY(card->previewItem()->image().isNull());
        QVERIFY(card->isHidden());
    }
}

void TstDevicesWidget::resultsReachingTheHiddenGridStartNothing()
{
    setPaired({0, 1});
    {
        // The card is slow: the grid is left before its device list comes.
        WorkerHold hold(grid()->dataHandle());
        QSignalSpy commands(grid()->dataHandle(), &DeviceDataHandle::operate);
        openGrid();
        goHome();
        hold.release();
        QTRY_COMPARE_WITH_TIMEOUT(grid()->dataHandle()->queriesOut(), 0, kWaitMs);
        // No refresh timer (nor its signal polls every 8 s), no picture lookup, no pictures.
        QCOMPARE(commands.size(), 1);
        QVERIFY(!grid()->refreshTimer()->isActive());
        QVERIFY(grid()->gridContent()->isHidden());
        for (VideoDeviceWidget *card : grid()->cards())
            QVERIFY(card->previewItem()->image().isNull());
    }
    // The list that was never laid out is loaded again by the next show.
    openGrid(false);
    waitLoaded();
    QTRY_VERIFY_WITH_TIMEOUT(near(previewColour(grid()->cards().at(0)), kPictures[0]), kWaitMs);
    QVERIFY(grid()->refreshTimer()->isActive());
}

void TstDevicesWidget::returnBeforeTheReloadAnswers()
{
    setPaired({0, 1});
    openGrid();
    waitLoaded();
    goHome();

    // A device was paired; the card is slow, and the user is back on the grid (from a page that
    // leaves the refresh flag clear) before the reload asked by the first visit answers.
    setPaired({0, 1, 2});
    QSignalSpy commands(grid()->dataHandle(), &DeviceDataHandle::operate);
    {
        WorkerHold hold(grid()->dataHandle());
        openGrid();
        goHome();
        openGrid(false);
        QVERIFY(grid()->gridContent()->isHidden());
    }
    waitLoaded();
    QCOMPARE(grid()->devList(), (QList<int>{0, 1, 2}));
    VideoDeviceWidget *card = grid()->cards().at(2);
    QVERIFY(card->isVisible());
    QCOMPARE(card->devNo(), 2);
    QTRY_VERIFY_WITH_TIMEOUT(near(previewColour(card), kPictures[2]), kWaitMs);
    QVERIFY(grid()->multiPreviewButton()->isVisible());
    // One reload, taken by the visit shown, then its pictures and signal levels.
    QList<int> sent;
    for (const QList<QVariant> &c : commands)
        sent << c.at(0).toInt();
    QCOMPARE(sent, (QList<int>{0, 2, 1}));
    QVERIFY(!grid()->refreshFlag());
}

// The device menu's delete ran out of time and the user went back to the grid; the controller
// then confirms it: the answer goes to the grid on top, and the menu that asked still has the
// grid reload at once, without the deleted device.
void TstDevicesWidget::lateDeleteReloadsTheGridShown()
{
    setPaired({0, 1});
    openGrid();
    waitLoaded();
    NvrSetMenu *menu = grid()->setMenu();
    GlobalStackedWidget::getInstance()->resetSwitchEnable();
    grid()->slotShowSetPage(1);
    QCOMPARE(GlobalStackedWidget::topWidget(), static_cast<QWidget *>(menu));
    menu->slotActionDelete();
    QVERIFY(RequestPageHarness::fireTimeout(menu));
    GlobalStackedWidget::getInstance()->resetSwitchEnable();
    GlobalStackedWidget::popWidget();
    QCOMPARE(GlobalStackedWidget::topWidget(), static_cast<QWidget *>(grid()));
    waitLoaded();

    setPaired({0});
    QByteArray confirmed(20, '\0');
    confirmed[0] = 1; // the device; byte 19, the result: done
    DispatchFixture::deliver(DELETE_DEV_RESP, confirmed);
    QVERIFY(grid()->gridContent()->isHidden());
    waitLoaded();
    QCOMPARE(grid()->devList(), (QList<int>{0}));
    QVERIFY(!grid()->refreshFlag());
    QCOMPARE(GlobalStackedWidget::topWidget(), static_cast<QWidget *>(grid()));
}

void TstDevicesWidget::screenshots()
{
    const int profile = CommHander::getInstance()->m_screenType;
    const QList<QList<int>> sets = {{}, {0}, {0, 1}, {0, 1, 2}, {0, 1, 2, 3}};
    for (const QList<int> &set : sets) {
        setPaired(set);
        openGrid();
        waitLoaded();
        CardPicture::waitForIdle();
        QCoreApplication::processEvents();
        QWidget *window = FullScreenWidget::getInstance();
        const QImage shot = window->grab().toImage();
        QVERIFY(ProfileRunner::saveScreenshot(shot, QStringLiteral("grid-%1dev-profile%2.png").arg(set.size()).arg(profile)));
        // The picture shows a card for each paired device.
        for (int i = 0; i < set.size(); ++i) {
            VideoDeviceWidget *card = grid()->cards().at(i);
            QVERIFY(card->isVisible());
            QVERIFY2(PictureRegion::isDrawn(shot, PictureRegion::of(card, window)), qPrintable(QString::number(i)));
        }
        if (set.size() >= 2) {
            MultiplePreviewButton *column = grid()->multiPreviewButton();
            column->setExpand(true);
            QCoreApplication::processEvents();
            const QImage expanded = window->grab().toImage();
            if (set.size() == 2)
                QVERIFY(ProfileRunner::saveScreenshot(expanded, QStringLiteral("grid-multipreview-profile%1.png").arg(profile)));
            else
                QVERIFY(ProfileRunner::saveScreenshot(
                    expanded, QStringLiteral("grid-multipreview-%1dev-profile%2.png").arg(set.size()).arg(profile)));
            QVERIFY(PictureRegion::isDrawn(expanded, PictureRegion::of(column, window)));
            // The unfolded column covers no button or caption of a card.
            const QRect columnRect(column->mapTo(window, QPoint()), column->size());
            for (int i = 0; i < set.size(); ++i) {
                VideoDeviceWidget *card = grid()->cards().at(i);
                for (BottomMenuButton *b : {card->playbackButton(), card->msgButton(), card->setButton()}) {
                    const QRect r(b->mapTo(window, QPoint()), b->size());
                    QVERIFY2(!r.intersects(columnRect),
                             qPrintable(QStringLiteral("card %1: %2").arg(i).arg(b->caption()->text())));
                }
            }
            column->setExpand(false);
        }
        goHome();
    }
}

void TstDevicesWidget::otherProfile()
{
    if (ProfileRunner::profile() == 1)
        QSKIP("this process runs profile 1 already");
    QString log;
    const int rc = ProfileRunner::runChild(1, {QStringLiteral("screenshots")}, &log);
    QVERIFY2(rc == 0, qPrintable(log));
}

int main(int argc, char **argv)
{
    MApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TstDevicesWidget test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_deviceswidget.moc"
