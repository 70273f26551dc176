// The record pages end to end with a slow controller (every reply 2 s late) and a busy card
// (the stand-in holds the record database's write lock, `db busy`, until `db free`): the real
// link threads and queues, the pages' own data threads reading the database the test wrote,
// the stand-in in its own process. Lists that come after the page was left belong to the visit
// that asked for them:
// - playback of device 0 left (or given up by its loading time-out, then left) before its lists
//   came: once they come, the stand-in receives no start after the stop;
// - device 0's message centre left with its record query held up by the card, device 1's
//   opened: device 1's page never paints a tile of device 0, and shows its own.
// Every wait is for a condition: a line of the stand-in, the data thread having answered.
#include "devices/MessageCenterFormN730.h"
#include "devices/MessageDataHandle.h"
#include "devices/MessageSubItemN730.h"
#include "devices/PlaybackDataHandle.h"
#include "devices/PlaybackTimelineForm.h"
#include "devices/PlaybackViewForm.h"
#include "support/RecordPagesFixture.h"
#include "support/SimProcess.h"
#include "support/TimeScale.h"
#include "sys/CommHander.h"
#include "sys/CommMsgHander.h"
#include "sys/GlobalClock.h"

#include <QEvent>
#include <QTest>
#include <QTimer>

namespace {
const QDate kDay(2024, 2, 29);

SimRecordRow recording(int dev, const QTime &start, qint64 index)
{
    SimRecordRow r = SimRecordRow::event(dev, 1, QDateTime(kDay, start));
    r.index = index;
    r.duration = 60;
    r.fileSize = 4096;
    r.fileName = QStringLiteral("rec%1.mp4").arg(index).toLatin1();
    return r;
}

// Notes every tile of the message centre painted or shown with a record of another device
// than the page's.
class ForeignTileWatch : public QObject
{
public:
    explicit ForeignTileWatch(MessageCenterFormN730 *page)
        : m_page(page)
    {
        for (int i = 0; i < MessageCenterFormN730::kTilesPerPage; ++i) {
            if (MessageSubItemN730 *tile = page->tile(i))
                tile->installEventFilter(this);
        }
    }
    ~ForeignTileWatch() override
    {
        for (int i = 0; i < MessageCenterFormN730::kTilesPerPage; ++i) {
            if (MessageSubItemN730 *tile = m_page->tile(i))
                tile->removeEventFilter(this);
        }
    }
    QStringList seen;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint || event->type() == QEvent::Show) {
            auto *tile = static_cast<MessageSubItemN730 *>(watched);
            if (m_page->isVisible() && tile->hasData() && tile->record().feDevChan != m_page->devNo())
                seen << QStringLiteral("device %1's page shows record %2 of device %3")
                            .arg(m_page->devNo())
                            .arg(tile->record().recIndex)
                            .arg(tile->record().feDevChan);
        }
        return false;
    }

private:
    MessageCenterFormN730 *m_page;
};
} // namespace

class TstRecordPagesSim : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void playbackLeftBeforeItsListsStartsNothing_data();
    void playbackLeftBeforeItsListsStartsNothing();
    void messagesOfTheLeftDeviceNeverShow();

private:
    RecordPagesFixture *m_fx = nullptr;
    SimProcess *m_sim = nullptr;
    int m_waitMs = 0;
};

void TstRecordPagesSim::initTestCase()
{
    m_waitMs = int(TimeScale::ms(20000));
    m_fx = new RecordPagesFixture(0);
    QVERIFY(m_fx->isValid());
    QVERIFY(m_fx->writeRecords({recording(0, QTime(8, 0), 10), recording(0, QTime(9, 0), 11),
                                recording(1, QTime(10, 0), 20), recording(1, QTime(11, 0), 21)}));
    GlobalClock *clock = GlobalClock::getInstance();
    clock->setZone(0);
    clock->setDst(false);
    clock->setLocal(GlobalClock::localSecsOf(kDay, QTime(20, 0)));
    m_sim = new SimProcess(this);
    QVERIFY2(m_sim->start(), qPrintable(m_sim->error()));
    CommMsgHander::getInstance()->startThreads();
    QVERIFY2(m_sim->type("delay 2000", QStringLiteral("replies leave 2000 ms late")), qPrintable(m_sim->output()));
}

void TstRecordPagesSim::cleanupTestCase()
{
    m_fx->home();
    if (m_sim) {
        m_sim->write("db free");
        m_sim->stop();
    }
    CommMsgHander::getInstance()->stopThreads();
    delete m_fx;
    m_fx = nullptr;
}

void TstRecordPagesSim::playbackLeftBeforeItsListsStartsNothing_data()
{
    QTest::addColumn<bool>("timedOut");
    QTest::newRow("left while loading") << false;
    QTest::newRow("loading given up, then left") << true;
}

void TstRecordPagesSim::playbackLeftBeforeItsListsStartsNothing()
{
    QFETCH(bool, timedOut);
    PlaybackViewForm *page = m_fx->playback();
    PlaybackDataHandle *handle = page->controlBar()->dataHandle();
    QVERIFY2(m_sim->type("db busy", QStringLiteral("db: busy")), qPrintable(m_sim->output()));
    m_fx->openPlayback(0);
    QCOMPARE(handle->queriesOut(), 1); // the day list, held up by the card
    if (timedOut)
        page->slotGetDataTimeout();
    m_fx->home();
    QVERIFY2(m_sim->waitFor(QStringLiteral("playback: stopped"), m_waitMs), qPrintable(m_sim->output()));
    m_sim->clearOutput();
    // The card lets go: the day list comes, after the stop.
    m_sim->write("db free");
    QTRY_COMPARE_WITH_TIMEOUT(handle->queriesOut(), 0, m_waitMs);
    // Whatever the page sent for it left before this request, which the stand-in logs in order.
    CommHander::getInstance()->getSdInfoReq();
    QVERIFY2(m_sim->waitFor(QStringLiteral("GET_SD_INFO_REQ"), m_waitMs), qPrintable(m_sim->output()));
    QVERIFY2(!m_sim->output().contains(QLatin1String("plays record")), qPrintable(m_sim->output()));
    QVERIFY(page->controlBar()->recordList().isEmpty());
}

void TstRecordPagesSim::messagesOfTheLeftDeviceNeverShow()
{
    MessageCenterFormN730 *page = m_fx->messages();
    MessageDataHandle *handle = page->dataHandle();
    QVERIFY2(m_sim->type("db free", QStringLiteral("db: free")), qPrintable(m_sim->output()));
    // Device 0's day list comes; its record query is held back until the card is busy.
    bool daysCame = false;
    const QMetaObject::Connection holdBack = connect(handle, &MessageDataHandle::finishGetDateList, this, [&] {
        page->refreshTimer()->stop();
        daysCame = true;
    });
    m_fx->openMessages(0);
    QTRY_VERIFY_WITH_TIMEOUT(daysCame, m_waitMs);
    disconnect(holdBack);
    QVERIFY(!page->isLoaded());
    QVERIFY2(m_sim->type("db busy", QStringLiteral("db: busy")), qPrintable(m_sim->output()));
    page->slotRefreshView();
    QCOMPARE(handle->queriesOut(), 1); // device 0's records, held up by the card

    ForeignTileWatch watch(page);
    m_fx->home();
    m_fx->openMessages(1);
    QVERIFY2(m_sim->type("db free", QStringLiteral("db: free")), qPrintable(m_sim->output()));
    QTRY_VERIFY_WITH_TIMEOUT(page->isLoaded() && handle->queriesOut() == 0, m_waitMs);
    QList<qint64> shown;
    for (const RECORD_EVENT &r : page->recordList())
        shown << r.recIndex;
    QCOMPARE(shown, (QList<qint64>{21, 20}));
    QVERIFY2(watch.seen.isEmpty(), qPrintable(watch.seen.join(QLatin1Char('\n'))));
    QVERIFY(page->tile(0)->hasData());
    QCOMPARE(int(page->tile(0)->record().feDevChan), 1);
    m_fx->home();
}

QTEST_MAIN(TstRecordPagesSim)
#include "tst_recordpagessim.moc"
