// The device grid end to end: the running shell on the real link threads and queues, the
// stand-in controller in its own process on its demo root (settings and record database with
// its own snapshots), live channels cut short to two seconds. The devices button shows the
// paired devices' cards with their pictures; a card opens its live view, whose tile plays once
// the controller's pushes arrive and which ends with the monitor time; the multi-preview button
// opens both devices' tiles.
//
// The grid sends the inner stack home when it is hidden, unless the last switch is less than
// 500 ms old. The tests open the switch guard themselves before each live view, as a user's
// tap well after the grid appeared finds it, so the outcome never depends on how fast the
// machine got there.
#include "MApplication.h"
#include "MainForm.h"
#include "comm/CommLoading.h"
#include "devices/DevicesWidget.h"
#include "devices/MultiplePreviewButton.h"
#include "devices/VideoDeviceWidget.h"
#include "devices/VideoHandle.h"
#include "devices/VideoPreviewItem.h"
#include "devices/VideoViewForm.h"
#include "support/HomeShell.h"
#include "support/SimProcess.h"
#include "sys/CardPicture.h"
#include "sys/CommMsgHander.h"
#include "sys/GlobalStackedWidget.h"

#include <QTest>

#include <memory>

namespace {
constexpr int kWaitMs = 15000;
constexpr int kMonitorSeconds = 2;

bool isGrey(const QImage &img)
{
    const QColor c = img.pixelColor(img.width() / 2, 5);
    return qAbs(c.red() - c.green()) < 8 && qAbs(c.green() - c.blue()) < 8;
}
} // namespace

class TstDevicesGridSim : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cardsShowTheDemoPictures();
    void cardOpensItsLiveView();
    void multiPreviewOpensBothTiles();

private:
    DevicesWidget *grid() const { return m_shell->home()->devicesWidget(); }
    int countOf(const QString &line) const { return m_sim->output().count(line); }
    // Channels of the live view that play.
    int playing() const;

    std::unique_ptr<HomeShell> m_shell;
    SimProcess *m_sim = nullptr;
};

void TstDevicesGridSim::initTestCase()
{
    HomeShell::Options options;
    options.settings = HomeShell::settings("UNKNOWN_NULL", 0, 0);
    m_shell.reset(new HomeShell(options));
    QVERIFY2(m_shell->isValid(), qPrintable(m_shell->error()));

    QString seedError;
    QVERIFY2(SimProcess::seedDemo(&seedError), qPrintable(seedError));

    m_sim = new SimProcess(this);
    QVERIFY2(m_sim->start({QStringLiteral("--monitor-seconds"), QString::number(kMonitorSeconds)}), qPrintable(m_sim->error()));
    CommMsgHander::getInstance()->startThreads();
}

void TstDevicesGridSim::cleanupTestCase()
{
    if (m_sim)
        m_sim->stop();
    CommMsgHander::getInstance()->stopThreads();
}

int TstDevicesGridSim::playing() const
{
    int n = 0;
    for (const STR_VIDEO_CHANNEL &c : grid()->videoPage()->channels())
        n += c.is_used == 1 && c.itemState == VIDEO_STATE_PLAYING ? 1 : 0;
    return n;
}

void TstDevicesGridSim::cardsShowTheDemoPictures()
{
    GlobalStackedWidget::getInstance()->resetSwitchEnable();
    grid()->setRefreshFlag(true);
    QCOMPARE(GlobalStackedWidget::pushWidget(grid()), 0);
    QTRY_VERIFY_WITH_TIMEOUT(grid()->gridContent()->isVisible() && grid()->loading()->isHidden(), kWaitMs);
    QCOMPARE(grid()->devList(), (QList<int>{0, 1}));
    QVERIFY(CardPicture::waitForIdle());
    for (int i = 0; i < 2; ++i) {
        VideoDeviceWidget *card = grid()->cards().at(i);
        QVERIFY(card->isVisible());
        QCOMPARE(card->devNo(), i);
        const QImage picture = card->previewItem()->image();
        QVERIFY2(!picture.isNull(), qPrintable(grid()->picList().value(i)));
        QVERIFY(!isGrey(picture));
        QVERIFY(grid()->picList().value(i).startsWith(QStringLiteral("/mnt/extsd/pic/dev%1_").arg(i)));
    }
    QVERIFY(grid()->cards().at(2)->isHidden());
    QVERIFY(grid()->multiPreviewButton()->isVisible());
}

void TstDevicesGridSim::cardOpensItsLiveView()
{
    QVERIFY(grid()->isVisible());
    GlobalStackedWidget *stack = GlobalStackedWidget::getInstance();
    stack->resetSwitchEnable();
    VideoPreviewItem *preview = grid()->cards().at(1)->previewItem();
    QTest::mouseClick(preview, Qt::LeftButton, Qt::NoModifier, preview->rect().center());
    VideoViewForm *view = grid()->videoPage();
    QTRY_VERIFY_WITH_TIMEOUT(view->isVisible(), kWaitMs);
    // Hidden under the live view, the inner stack went home at once.
    QCOMPARE(stack->currentWidget(), static_cast<QWidget *>(m_shell->home()));
    QCOMPARE(stack->navigationStack().size(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(countOf(QStringLiteral("<- DEV_MONITOR_REQ")), 1, kWaitMs);
    // The pushes: loading, then playing.
    QTRY_COMPARE_WITH_TIMEOUT(playing(), 1, kWaitMs);
    QCOMPARE(view->channels().at(0).dev_no, 1);
    QCOMPARE(view->getUsedChannelCount(), 1);
    // The (shortened) monitor time runs out: the controller hangs up and the view ends.
    QTRY_VERIFY_WITH_TIMEOUT(!view->isVisible(), kWaitMs);
    QVERIFY(m_sim->output().contains(QLatin1String("live: monitor time of device 1 is over")));
    // Leaving the live view shows the home page, not the grid.
    QTRY_VERIFY_WITH_TIMEOUT(m_shell->home()->isVisible(), kWaitMs);
    QVERIFY(!grid()->isVisible());
}

void TstDevicesGridSim::multiPreviewOpensBothTiles()
{
    // Back to the grid from the home page; the kept device list is shown again.
    GlobalStackedWidget::getInstance()->resetSwitchEnable();
    QCOMPARE(GlobalStackedWidget::pushWidget(grid()), 0);
    QTRY_VERIFY_WITH_TIMEOUT(grid()->gridContent()->isVisible() && grid()->loading()->isHidden(), kWaitMs);
    const int before = countOf(QStringLiteral("<- DEV_MONITOR_REQ"));
    GlobalStackedWidget::getInstance()->resetSwitchEnable();
    grid()->multiPreviewButton()->slotActionGoPreview();
    VideoViewForm *view = grid()->videoPage();
    QTRY_VERIFY_WITH_TIMEOUT(view->isVisible(), kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(countOf(QStringLiteral("<- DEV_MONITOR_REQ")), before + 2, kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(playing(), 2, kWaitMs);
    QCOMPARE(view->channels().at(0).dev_no, 0);
    QCOMPARE(view->channels().at(1).dev_no, 1);
    QTRY_VERIFY_WITH_TIMEOUT(!view->isVisible(), kWaitMs);
}

int main(int argc, char **argv)
{
    MApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TstDevicesGridSim test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_devicesgridsim.moc"
