// The playback page end to end: the real link threads and queues, the stand-in controller in
// its own process playing the recordings of the database the test writes (a recorded second
// shortened to 20 ms). A page opened for a record's time starts exactly that recording; the
// stand-in's pushes 0, 1 and 3 drive the tile, the buttons and the time line; the end of a
// recording asks for the next one once the time line's timers fire; a delete of the day is
// carried out by the stand-in before its reply and leaves an empty day. Runs under a process
// zone off UTC.
#include "devices/PlaybackTimelineForm.h"
#include "devices/PlaybackViewForm.h"
#include "devices/TimeLineWidget.h"
#include "devices/VideoItem.h"
#include "comm/CommMessageLabel.h"
#include "support/ProcessZone.h"
#include "support/RecordPagesFixture.h"
#include "support/SimProcess.h"
#include "support/TimeScale.h"
#include "sys/CommMsgHander.h"
#include "sys/GlobalClock.h"

#include <QPushButton>
#include <QTest>

#include <memory>

namespace {
const QDate kDay(2024, 2, 29);
constexpr int kWaitMs = 15000;
constexpr int kZoneSecs = -5 * 3600;

SimRecordRow recording(const QDate &day, const QTime &start, qint64 index, int seconds)
{
    SimRecordRow r = SimRecordRow::event(0, 1, QDateTime(day, start), kZoneSecs);
    r.index = index;
    r.duration = seconds;
    r.fileSize = 4096;
    r.fileName = QStringLiteral("rec%1.mp4").arg(index).toLatin1();
    return r;
}
} // namespace

class TstPlaybackViewFormSim : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void recordStartsItsRecordingAndTheNextFollows();
    void deleteOfTheDay();

private:
    QString toast() const;

    std::unique_ptr<ProcessZone> m_zone;
    RecordPagesFixture *m_fx = nullptr;
    SimProcess *m_sim = nullptr;
};

void TstPlaybackViewFormSim::initTestCase()
{
    m_zone.reset(new ProcessZone("America/New_York"));
    QCOMPARE(ProcessZone::offsetAt(QDateTime(kDay, QTime(12, 0), Qt::UTC).toSecsSinceEpoch()), kZoneSecs);
    m_fx = new RecordPagesFixture(0);
    QVERIFY(m_fx->isValid());
    GlobalClock *clock = GlobalClock::getInstance();
    clock->setZone(-5);
    clock->setDst(false);
    clock->setLocal(GlobalClock::localSecsOf(kDay, QTime(20, 0)));
    m_sim = new SimProcess(this);
    QVERIFY2(m_sim->start({QStringLiteral("--record-ms-per-second"), QStringLiteral("20")}), qPrintable(m_sim->error()));
    CommMsgHander::getInstance()->startThreads();
}

void TstPlaybackViewFormSim::cleanupTestCase()
{
    m_fx->home();
    if (m_sim)
        m_sim->stop();
    CommMsgHander::getInstance()->stopThreads();
    m_zone.reset();
    delete m_fx; // its root and queues go; the pages stay with the process-wide stack
    m_fx = nullptr;
}

QString TstPlaybackViewFormSim::toast() const
{
    CommMessageLabel *label = m_fx->playback()->message();
    return label ? label->text() : QString();
}

void TstPlaybackViewFormSim::recordStartsItsRecordingAndTheNextFollows()
{
    // The stand-in plays a recorded second in 20 ms: the played recording lasts long enough
    // (1 s here, longer under the sanitizers) to be seen playing on a loaded machine too; the
    // next one only has to start.
    const int seconds = int(TimeScale::ms(50000) / 1000);
    QVERIFY(m_fx->writeRecords({recording(kDay, QTime(8, 0), 10, 2), recording(kDay, QTime(12, 0), 11, seconds),
                                recording(kDay, QTime(18, 0), 12, 300)}));
    PlaybackViewForm *page = m_fx->playback();
    page->setDevNo(0);
    page->setSelectTime(true, 0, QStringLiteral("2024-02-29 12:00:00"));
    m_sim->clearOutput();
    RecordPagesFixture::push(page);
    QTRY_VERIFY_WITH_TIMEOUT(m_sim->output().contains(QStringLiteral("device 0 plays record 11 from 2024-02-29 12:00:00 for %1 s").arg(seconds)), kWaitMs);
    // Playing: tile, buttons and the time line's advance.
    QTRY_COMPARE_WITH_TIMEOUT(page->videoItem()->getState(), int(VIDEO_STATE_PLAYING), kWaitMs);
    QVERIFY(page->controlBar()->playButton()->isEnabled());
    QVERIFY(page->controlBar()->timeLine()->isPlaying());
    // Ended after its two recorded seconds.
    QTRY_COMPARE_WITH_TIMEOUT(page->videoItem()->getState(), int(VIDEO_STATE_PLAY_END), kWaitMs);
    QVERIFY(!page->controlBar()->playButton()->isEnabled());
    QVERIFY(!page->controlBar()->timeLine()->isPlaying());
    // The time line's timers (fired here) ask for the next recording.
    m_sim->clearOutput();
    page->controlBar()->timeLine()->slotLineCheckTimeout();
    page->controlBar()->timeLine()->slotCheckTimeout();
    QTRY_VERIFY_WITH_TIMEOUT(m_sim->output().contains(QLatin1String("device 0 plays record 12 from 2024-02-29 18:00:00")), kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(page->videoItem()->getState(), int(VIDEO_STATE_PLAYING), kWaitMs);
    m_fx->home();
}

void TstPlaybackViewFormSim::deleteOfTheDay()
{
    QVERIFY(m_fx->writeRecords({recording(kDay, QTime(8, 0), 10, 60), recording(kDay.addDays(-1), QTime(9, 0), 9, 60)}));
    PlaybackViewForm *page = m_fx->playback();
    m_fx->openPlayback(0);
    QTRY_VERIFY_WITH_TIMEOUT(page->controlBar()->isDataReady(), kWaitMs);
    page->slotDeleteVideo(kDay);
    m_sim->clearOutput();
    page->slotActionDelete();
    QTRY_COMPARE_WITH_TIMEOUT(toast(), QStringLiteral("Delete record successfully!"), kWaitMs);
    QVERIFY(m_sim->output().contains(QLatin1String("deleted 1 rows of device 0 on 2024-02-29")));
    // Restarted at 08:00 on the emptied day: nothing to play.
    QTRY_VERIFY_WITH_TIMEOUT(page->controlBar()->isDataReady(), kWaitMs);
    QCOMPARE(page->controlBar()->selectTime(), GlobalClock::localSecsOf(kDay, QTime(8, 0)));
    QVERIFY(page->controlBar()->recordList().isEmpty());
    QCOMPARE(page->videoItem()->stateText(), QStringLiteral("No replays for the day"));
    m_fx->home();
}

QTEST_MAIN(TstPlaybackViewFormSim)
#include "tst_playbackviewformsim.moc"
