// The device grid's record pages end to end: the running shell on the real link threads and
// queues, the stand-in controller in its own process on its demo root (today busy for device 0,
// quiet for device 1; a recorded second played in 20 ms), both clocks set to the same fixed
// time of the demo's zone. A card's message button opens the message centre on today's events
// of its device, always with a full reload; a tile starts its own recording, at noon and a
// minute after midnight (when the day's events are close together); a card's playback button
// plays the day's first recording; recordings deleted on the playback page make the message
// centre reload when the user goes back to it.
#include "MApplication.h"
#include "MainForm.h"
#include "comm/BottomMenuButton.h"
#include "comm/CommLoading.h"
#include "comm/CommMessageLabel.h"
#include "devices/DevicesWidget.h"
#include "devices/MessageBottomBar.h"
#include "devices/MessageCenterFormN730.h"
#include "devices/MessageDataHandle.h"
#include "devices/MessageSubItemN730.h"
#include "devices/PlaybackTimelineForm.h"
#include "devices/PlaybackViewForm.h"
#include "devices/VideoDeviceWidget.h"
#include "devices/VideoItem.h"
#include "support/HomeShell.h"
#include "support/SimProcess.h"
#include "sys/CardPicture.h"
#include "sys/CommMsgHander.h"
#include "sys/GlobalClock.h"
#include "sys/GlobalStackedWidget.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {
constexpr int kWaitMs = 15000;
constexpr int kZoneHours = 8; // the demo's zone
// The wall clock of the demo's zone at the start: a busy morning for device 0.
const QDateTime kNoon(QDate(2026, 3, 10), QTime(12, 0), Qt::UTC);

bool isRecording(const RECORD_EVENT &r)
{
    return r.eventType == 0 || r.eventType == 1 || r.eventType == 2 || r.eventType == 6;
}

// How the stand-in names a start request of this record.
QString playLine(const RECORD_EVENT &r)
{
    const STR_REC_TM &t = r.recTime;
    return QStringLiteral("device %1 plays record %2 from %3")
        .arg(r.feDevChan)
        .arg(r.recIndex)
        .arg(QDateTime(QDate(t.tm_year, t.tm_mon, t.tm_mday), QTime(t.tm_hour, t.tm_min, t.tm_sec), Qt::UTC)
                 .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
}

void unguard()
{
    GlobalStackedWidget::getInstance()->resetSwitchEnable();
}

void press(BottomMenuButton *button)
{
    unguard();
    QTest::mouseClick(button->iconButton(), Qt::LeftButton);
}
} // namespace

class TstDevicePagesSim : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void messageButtonShowsTodaysEvents();
    void tileStartsItsOwnRecording();
    void messageButtonAlwaysReloads();
    void playbackButtonPlaysTheDaysFirstRecording();
    void quietDeviceShowsNoReplays();
    // Deletes today's recordings of device 0: keep it after the others at noon.
    void deletionReloadsTheMessageCentre();
    // Restarts the stand-in on another day: keep it last.
    void tileStartsItsOwnRecordingJustAfterMidnight();

private:
    DevicesWidget *grid() const { return m_shell->home()->devicesWidget(); }
    MessageCenterFormN730 *messages() const { return grid()->messageCenterPage(); }
    PlaybackViewForm *playback() const { return grid()->playbackPage(); }
    VideoDeviceWidget *card(int i) const { return grid()->cards().at(i); }
    // Seeds the demo ending at the wall clock `wall` of the demo's zone and (re)starts the
    // stand-in on that clock; the interface's clock follows.
    void startSimAt(const QDateTime &wall);
    void openGrid();
    void goHome();
    // Taps the first tile of a recording on the message centre's first page and checks that the
    // playback starts that recording.
    void playFirstRecordingTile();
    bool messagesLoaded() const;
    // Taps the picture of a tile of the message centre's current page.
    RECORD_EVENT tapTile(int i);

    std::unique_ptr<HomeShell> m_shell;
    SimProcess *m_sim = nullptr;
    QDate m_today;
};

void TstDevicePagesSim::initTestCase()
{
    HomeShell::Options options;
    options.settings = HomeShell::settings("UNKNOWN_NULL", 0, 0);
    m_shell.reset(new HomeShell(options));
    QVERIFY2(m_shell->isValid(), qPrintable(m_shell->error()));

    startSimAt(kNoon);
    if (QTest::currentTestFailed())
        return;
    CommMsgHander::getInstance()->startThreads();
    openGrid();
}

void TstDevicePagesSim::startSimAt(const QDateTime &wall)
{
    if (m_sim)
        m_sim->stop();
    else
        m_sim = new SimProcess(this);
    const QString clock = wall.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    QString seedError;
    QVERIFY2(SimProcess::seedDemo(&seedError, {QStringLiteral("--clock"), clock}), qPrintable(seedError));
    QVERIFY2(m_sim->start({QStringLiteral("--record-ms-per-second"), QStringLiteral("20"), QStringLiteral("--clock"), clock}),
             qPrintable(m_sim->error()));
    // The interface's clock on the stand-in's wall clock, so both mean the same today.
    GlobalClock *globalClock = GlobalClock::getInstance();
    globalClock->setZone(kZoneHours);
    globalClock->setDst(false);
    globalClock->setUtc(wall.toSecsSinceEpoch() - kZoneHours * 3600);
    m_today = wall.date();
    QCOMPARE(GlobalClock::localToDateTime(globalClock->getLocal()).date(), m_today);
}

void TstDevicePagesSim::cleanupTestCase()
{
    goHome();
    if (m_sim)
        m_sim->stop();
    CommMsgHander::getInstance()->stopThreads();
}

void TstDevicePagesSim::openGrid()
{
    unguard();
    grid()->setRefreshFlag(true);
    QCOMPARE(GlobalStackedWidget::pushWidget(grid()), 0);
    QTRY_VERIFY_WITH_TIMEOUT(grid()->gridContent()->isVisible() && grid()->loading()->isHidden(), kWaitMs);
    QCOMPARE(grid()->devList(), (QList<int>{0, 1}));
}

// Back to the grid.
void TstDevicePagesSim::goHome()
{
    while (GlobalStackedWidget::topWidget() != grid() && GlobalStackedWidget::topWidget() != m_shell->home()) {
        unguard();
        if (GlobalStackedWidget::popWidget() != 0)
            break;
    }
    QTRY_VERIFY_WITH_TIMEOUT(grid()->isVisible(), kWaitMs);
}

bool TstDevicePagesSim::messagesLoaded() const
{
    return QTest::qWaitFor([this] { return messages()->isVisible() && messages()->isLoaded(); }, kWaitMs);
}

RECORD_EVENT TstDevicePagesSim::tapTile(int i)
{
    // The tap lock after a fill (1.5 s) is over.
    messages()->slotRefreshTouchFlag();
    MessageSubItemN730 *tile = messages()->tile(i);
    tile->repaint();
    unguard();
    QTest::mouseClick(tile, Qt::LeftButton, Qt::NoModifier, tile->pictureRect().center());
    return tile->record();
}

void TstDevicePagesSim::messageButtonShowsTodaysEvents()
{
    press(card(0)->msgButton());
    QVERIFY(messagesLoaded());
    QCOMPARE(GlobalStackedWidget::topWidget(), static_cast<QWidget *>(messages()));
    QCOMPARE(messages()->devNo(), 0);
    QCOMPARE(messages()->selectDate(), m_today);
    const QList<RECORD_EVENT> list = messages()->recordList();
    QVERIFY2(list.size() > 12, qPrintable(QString::number(list.size())));
    for (const RECORD_EVENT &r : list) {
        QCOMPARE(int(r.feDevChan), 0);
        QCOMPARE(QDate(r.recTime.tm_year, r.recTime.tm_mon, r.recTime.tm_mday), m_today);
    }
    QVERIFY(messages()->bottomBar()->totalPage() >= 2);
    QCOMPARE(messages()->bottomBar()->currentPage(), 0);
    // The demo's snapshots on the card reach the tiles.
    QVERIFY(messages()->tile(0)->hasData());
    QVERIFY(CardPicture::waitForIdle());
    QVERIFY(!messages()->tile(0)->image().isNull());
}

void TstDevicePagesSim::tileStartsItsOwnRecording()
{
    QVERIFY(messagesLoaded());
    playFirstRecordingTile();
}

void TstDevicePagesSim::playFirstRecordingTile()
{
    int i = 0;
    while (i < MessageCenterFormN730::kTilesPerPage && !isRecording(messages()->tile(i)->record()))
        ++i;
    QVERIFY(i < MessageCenterFormN730::kTilesPerPage);
    m_sim->clearOutput();
    const RECORD_EVENT tapped = tapTile(i);
    QCOMPARE(GlobalStackedWidget::topWidget(), static_cast<QWidget *>(playback()));
    QTRY_VERIFY2_WITH_TIMEOUT(m_sim->output().contains(playLine(tapped)), qPrintable(playLine(tapped) + "\n" + m_sim->output()),
                              kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(playback()->videoItem()->getState(), int(VIDEO_STATE_PLAYING), kWaitMs);
    goHome();
}

void TstDevicePagesSim::messageButtonAlwaysReloads()
{
    press(card(0)->msgButton());
    QVERIFY(messagesLoaded());
    goHome();
    // Even a message centre told to keep its view reloads when a card opens it.
    messages()->setKeepView(true);
    QSignalSpy asked(messages()->dataHandle(), &MessageDataHandle::operate);
    press(card(0)->msgButton());
    QCOMPARE(GlobalStackedWidget::topWidget(), static_cast<QWidget *>(messages()));
    QVERIFY(!messages()->keepView());
    QVERIFY(asked.count() > 0);
    QVERIFY(messagesLoaded());
    goHome();
}

void TstDevicePagesSim::playbackButtonPlaysTheDaysFirstRecording()
{
    press(card(0)->msgButton());
    QVERIFY(messagesLoaded());
    RECORD_EVENT first;
    first.recTime_utc = 0;
    for (const RECORD_EVENT &r : messages()->recordList()) {
        if (isRecording(r) && (first.recTime_utc == 0 || r.recTime_utc < first.recTime_utc))
            first = r;
    }
    QVERIFY(first.recTime_utc != 0);
    goHome();

    m_sim->clearOutput();
    press(card(0)->playbackButton());
    QCOMPARE(GlobalStackedWidget::topWidget(), static_cast<QWidget *>(playback()));
    QCOMPARE(playback()->devNo(), 0);
    QTRY_VERIFY2_WITH_TIMEOUT(m_sim->output().contains(playLine(first)), qPrintable(playLine(first) + "\n" + m_sim->output()),
                              kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(playback()->videoItem()->getState(), int(VIDEO_STATE_PLAYING), kWaitMs);
    goHome();
    QTRY_VERIFY_WITH_TIMEOUT(m_sim->output().contains(QLatin1String("playback: stopped")), kWaitMs);
}

void TstDevicePagesSim::quietDeviceShowsNoReplays()
{
    press(card(1)->playbackButton());
    QCOMPARE(playback()->devNo(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(playback()->controlBar()->isDataReady(), kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(playback()->videoItem()->stateText(), QStringLiteral("No replays for the day"), kWaitMs);
    goHome();

    press(card(1)->msgButton());
    QVERIFY(messagesLoaded());
    QCOMPARE(messages()->devNo(), 1);
    QVERIFY(messages()->recordList().isEmpty());
    goHome();
}

void TstDevicePagesSim::deletionReloadsTheMessageCentre()
{
    press(card(0)->msgButton());
    QVERIFY(messagesLoaded());
    int i = 0;
    while (i < MessageCenterFormN730::kTilesPerPage && !isRecording(messages()->tile(i)->record()))
        ++i;
    tapTile(i);
    QCOMPARE(GlobalStackedWidget::topWidget(), static_cast<QWidget *>(playback()));
    QTRY_VERIFY_WITH_TIMEOUT(playback()->controlBar()->isDataReady(), kWaitMs);
    QVERIFY(messages()->keepView());

    m_sim->clearOutput();
    playback()->slotDeleteVideo(m_today);
    playback()->slotActionDelete();
    // The toast label exists once the page shows its first toast.
    auto toast = [this] { return playback()->message() ? playback()->message()->text() : QString(); };
    QTRY_COMPARE_WITH_TIMEOUT(toast(), QStringLiteral("Delete record successfully!"), kWaitMs);
    QVERIFY(m_sim->output().contains(QRegularExpression(
        QStringLiteral("deleted [1-9][0-9]* rows of device 0 on %1").arg(m_today.toString(Qt::ISODate)))));
    // The grid passed the playback page's word on: back on the message centre, a full reload
    // finds the day empty.
    QVERIFY(!messages()->keepView());
    QSignalSpy asked(messages()->dataHandle(), &MessageDataHandle::operate);
    unguard();
    QCOMPARE(GlobalStackedWidget::popWidget(), 0);
    QCOMPARE(GlobalStackedWidget::topWidget(), static_cast<QWidget *>(messages()));
    QVERIFY(messagesLoaded());
    QVERIFY(asked.count() > 0);
    QVERIFY(messages()->recordList().isEmpty());
    goHome();
}

void TstDevicePagesSim::tileStartsItsOwnRecordingJustAfterMidnight()
{
    startSimAt(QDateTime(kNoon.date().addDays(1), QTime(0, 1), Qt::UTC));
    if (QTest::currentTestFailed())
        return;
    press(card(0)->msgButton());
    QVERIFY(messagesLoaded());
    QCOMPARE(messages()->selectDate(), m_today);
    playFirstRecordingTile();
}

int main(int argc, char **argv)
{
    MApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TstDevicePagesSim test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_devicepagessim.moc"
