// The pages whose lists come from the record database through their data threads (message
// centre, unlock records, playback), in one table: a day list or a record list is still out
// when the page is left; the page is opened again (same device, another device, another day)
// and the old answer arrives first. It shows nothing and sends nothing (no second query, no
// start of a recording); the new visit's answers are shown. A second table for the pages with a
// loading time-out (message centre, unlock records): the day list comes after the page gave up,
// or just before, with the records not asked yet; the page keeps its empty day, asks nothing
// more and shows no spinner. The data thread is scripted: the handle still notes every query
// and hands each answer to the oldest one out, as it does for the worker.
#include "comm/CommLoading.h"
#include "devices/MessageCenterFormN730.h"
#include "devices/MessageDataHandle.h"
#include "devices/MessageDataWorker.h"
#include "devices/MessageSubItemN730.h"
#include "devices/PlaybackDataHandle.h"
#include "devices/PlaybackDataWorker.h"
#include "devices/PlaybackTimelineForm.h"
#include "devices/PlaybackViewForm.h"
#include "devices/RecordDays.h"
#include "devices/UnlockRecordShowForm.h"
#include "support/ProcessZone.h"
#include "support/ProfileRunner.h"
#include "support/RecordPagesFixture.h"
#include "sys/CommCmdIds.h"

#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QtEndian>

#include <cstring>
#include <memory>

namespace {
const QDate kFirstDay(2024, 5, 10);
const QDate kOtherDay(2024, 5, 3);
constexpr quint32 kOldRecord = 100;
constexpr quint32 kNewRecord = 200;

enum class Page { Messages, Unlock, Playback };
enum class Outstanding { Days, Records };
enum class Reopen { SameDevice, OtherDevice, OtherDay };
enum class DayList { AfterTheTimeOut, BeforeTheTimeOut };

RecordPagesFixture *fx = nullptr;

RECORD_EVENT record(quint32 index, const QDate &day, int type)
{
    RECORD_EVENT r;
    std::memset(&r, 0, sizeof(r));
    r.recIndex = index;
    r.eventType = type;
    r.recTime.tm_year = day.year();
    r.recTime.tm_mon = day.month();
    r.recTime.tm_mday = day.day();
    r.recTime.tm_hour = 9;
    r.recDuration = 60;
    qstrncpy(r.recFileName, index == kOldRecord ? "old.mp4" : "new.mp4", sizeof(r.recFileName));
    qstrncpy(r.date_str, qPrintable(day.toString(Qt::ISODate)), sizeof(r.date_str));
    return r;
}

// One page with its data thread scripted.
class ScriptedPage
{
public:
    explicit ScriptedPage(Page page)
        : m_page(page)
    {
        QObject *handle = dataHandle();
        QObject::disconnect(handle, nullptr, worker(), nullptr);
        if (m_page == Page::Playback) {
            m_asking = QObject::connect(fx->playback()->controlBar()->dataHandle(), &PlaybackDataHandle::operate,
                                        handle, [this](int, int, const QDate &) { ++asked; });
        } else {
            m_asking = QObject::connect(messageHandle(), &MessageDataHandle::operate, handle,
                                        [this](int, int, int, const QDate &) { ++asked; });
        }
    }
    // The real worker answers again.
    ~ScriptedPage()
    {
        QObject::disconnect(m_asking);
        if (m_page == Page::Playback) {
            PlaybackDataHandle *h = fx->playback()->controlBar()->dataHandle();
            while (h->queriesOut() > 0)
                h->handleDateListResults({});
        } else {
            while (messageHandle()->queriesOut() > 0)
                messageHandle()->handleDateListResults({});
        }
        reconnectWorker();
    }

    void open(int dev, const QDate &day)
    {
        switch (m_page) {
        case Page::Messages:
            fx->openMessages(dev);
            break;
        case Page::Unlock:
            fx->unlock()->setDevNo(dev);
            fx->unlock()->m_select_date = day;
            fx->unlock()->m_keepDate = true;
            RecordPagesFixture::push(fx->unlock());
            break;
        case Page::Playback:
            fx->playback()->setDevNo(dev);
            fx->playback()->setSelectTime(true, 0, day.toString(Qt::ISODate) + QStringLiteral(" 09:00:00"));
            RecordPagesFixture::push(fx->playback());
            break;
        }
    }
    // The answer to the oldest query out.
    void days(const QList<QDate> &list)
    {
        if (m_page == Page::Playback)
            fx->playback()->controlBar()->dataHandle()->handleDateListResults(list);
        else
            messageHandle()->handleDateListResults(list);
    }
    void records(const QList<RECORD_EVENT> &list)
    {
        if (m_page == Page::Playback)
            fx->playback()->controlBar()->dataHandle()->handleCurrDateRecord(list, RecordDays::segmentsOf(list));
        else
            messageHandle()->handleRecordResults(list);
    }
    // The short pause after a day list, before the records are asked for.
    void refreshDue()
    {
        QTimer *timer = m_page == Page::Messages ? fx->messages()->refreshTimer()
            : m_page == Page::Unlock             ? fx->unlock()->refreshTimer()
                                                 : nullptr;
        if (!timer || !timer->isActive())
            return;
        timer->stop();
        if (m_page == Page::Messages)
            fx->messages()->slotRefreshView();
        else
            fx->unlock()->slotRefreshView();
    }
    // The page's loading runs out, tick by tick as its timer would.
    void timeOut()
    {
        CommLoading *spinner = loading();
        while (spinner && spinner->closeTimer()->isActive())
            spinner->countDown();
    }
    CommLoading *loading() const
    {
        return m_page == Page::Messages ? fx->messages()->loading()
            : m_page == Page::Unlock    ? fx->unlock()->loading()
                                        : nullptr;
    }
    // The record indexes the page shows, empty while it shows none.
    QList<quint32> shown() const
    {
        QList<quint32> out;
        switch (m_page) {
        case Page::Messages:
            if (fx->messages()->isLoaded()) {
                for (const RECORD_EVENT &r : fx->messages()->recordList())
                    out << r.recIndex;
            }
            break;
        case Page::Unlock:
            // The table holds the day's rows and an end row; the rows show the time, not the index.
            if (fx->unlock()->isDataShown() && fx->unlock()->table()->rowCount() == 2)
                out << kNewRecord;
            break;
        case Page::Playback:
            if (fx->playback()->controlBar()->isDataReady()) {
                for (const RECORD_EVENT &r : fx->playback()->controlBar()->recordList())
                    out << r.recIndex;
            }
            break;
        }
        return out;
    }
    int eventType() const { return m_page == Page::Unlock ? 3 : 0; }

    int asked = 0;

private:
    QObject *dataHandle() const
    {
        return m_page == Page::Playback ? static_cast<QObject *>(fx->playback()->controlBar()->dataHandle())
                                        : messageHandle();
    }
    QObject *worker() const
    {
        return m_page == Page::Playback ? fx->playback()->controlBar()->dataHandle()->worker()
                                        : messageHandle()->worker();
    }
    MessageDataHandle *messageHandle() const
    {
        return m_page == Page::Messages ? fx->messages()->dataHandle() : fx->unlock()->dataHandle();
    }
    void reconnectWorker()
    {
        if (m_page == Page::Playback) {
            PlaybackDataHandle *h = fx->playback()->controlBar()->dataHandle();
            QObject::connect(h, &PlaybackDataHandle::operate, qobject_cast<PlaybackDataWorker *>(h->worker()),
                             &PlaybackDataWorker::dealMsgCmdData);
            return;
        }
        MessageDataHandle *h = messageHandle();
        auto *w = qobject_cast<MessageDataWorker *>(h->worker());
        QObject::connect(h, &MessageDataHandle::operate, w, &MessageDataWorker::dealMsgCmdData);
    }

    Page m_page;
    QMetaObject::Connection m_asking;
};

// The starts of a recording sent since the last call: (device, record id) each.
QList<QPair<int, quint32>> starts()
{
    QList<QPair<int, quint32>> out;
    for (const QByteArray &p : RecordPagesFixture::payloadsOf(RecordPagesFixture::sent(), DEV_RECORD_PLAY_REQ)) {
        if (p.size() >= 36 && qFromLittleEndian<qint32>(p.constData() + 20) == 0)
            out << qMakePair(int(quint8(p.at(0))), qFromLittleEndian<quint32>(p.constData() + 32));
    }
    return out;
}
} // namespace

Q_DECLARE_METATYPE(Page)
Q_DECLARE_METATYPE(Outstanding)
Q_DECLARE_METATYPE(Reopen)
Q_DECLARE_METATYPE(DayList)

class TstDataPageVisits : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void answerOfAnEarlierVisit_data();
    void answerOfAnEarlierVisit();
    void dayListAroundTheTimeOut_data();
    void dayListAroundTheTimeOut();

private:
    std::unique_ptr<ProcessZone> m_zone;
};

void TstDataPageVisits::initTestCase()
{
    m_zone.reset(new ProcessZone("Asia/Shanghai"));
    fx = new RecordPagesFixture(ProfileRunner::profile()); // kept for the process, as the facade
    QVERIFY(fx->isValid());
}

void TstDataPageVisits::cleanupTestCase()
{
    fx->home();
    m_zone.reset();
}

void TstDataPageVisits::answerOfAnEarlierVisit_data()
{
    QTest::addColumn<Page>("page");
    QTest::addColumn<Outstanding>("outstanding");
    QTest::addColumn<Reopen>("reopen");
    const struct
    {
        Page page;
        const char *name;
    } pages[] = {{Page::Messages, "message centre"}, {Page::Unlock, "unlock records"}, {Page::Playback, "playback"}};
    for (const auto &p : pages) {
        for (Outstanding o : {Outstanding::Days, Outstanding::Records}) {
            for (Reopen r : {Reopen::SameDevice, Reopen::OtherDevice, Reopen::OtherDay}) {
                // The message centre always opens on today.
                if (p.page == Page::Messages && r == Reopen::OtherDay)
                    continue;
                const char *how = r == Reopen::SameDevice ? "the same device"
                    : r == Reopen::OtherDevice            ? "another device"
                                                          : "another day";
                QTest::newRow(qPrintable(QStringLiteral("%1: left with the %2 out, opened for %3")
                                             .arg(QLatin1String(p.name),
                                                  o == Outstanding::Days ? QStringLiteral("day list")
                                                                         : QStringLiteral("record list"),
                                                  QLatin1String(how))))
                    << p.page << o << r;
            }
        }
    }
}

void TstDataPageVisits::answerOfAnEarlierVisit()
{
    QFETCH(Page, page);
    QFETCH(Outstanding, outstanding);
    QFETCH(Reopen, reopen);
    fx->home();
    ScriptedPage s(page);
    s.open(0, kFirstDay);
    QCOMPARE(s.asked, 1);
    if (outstanding == Outstanding::Records) {
        s.days({kFirstDay});
        s.refreshDue();
        QCOMPARE(s.asked, 2);
    }
    fx->home();
    RecordPagesFixture::sent();

    const int dev = reopen == Reopen::OtherDevice ? 2 : 0;
    const QDate day = reopen == Reopen::OtherDay ? kOtherDay : kFirstDay;
    s.open(dev, day);
    const int asked = s.asked;
    // The earlier visit's answer comes first.
    if (outstanding == Outstanding::Days) {
        s.days({kFirstDay});
        s.refreshDue();
    } else {
        s.records({record(kOldRecord, kFirstDay, s.eventType())});
    }
    QCOMPARE(s.asked, asked);
    QCOMPARE(s.shown(), QList<quint32>());
    QCOMPARE(starts(), (QList<QPair<int, quint32>>()));

    // The new visit's answers are shown.
    s.days({day});
    s.refreshDue();
    QCOMPARE(s.asked, asked + 1);
    s.records({record(kNewRecord, day, s.eventType())});
    QCOMPARE(s.shown(), QList<quint32>{kNewRecord});
    if (page == Page::Playback)
        QCOMPARE(starts(), (QList<QPair<int, quint32>>{qMakePair(dev, kNewRecord)}));
    fx->home();
}

void TstDataPageVisits::dayListAroundTheTimeOut_data()
{
    QTest::addColumn<Page>("page");
    QTest::addColumn<DayList>("dayList");
    const struct
    {
        Page page;
        const char *name;
    } pages[] = {{Page::Messages, "message centre"}, {Page::Unlock, "unlock records"}};
    for (const auto &p : pages) {
        QTest::addRow("%s: the day list comes after the time-out", p.name) << p.page << DayList::AfterTheTimeOut;
        QTest::addRow("%s: the day list comes just before the time-out", p.name)
            << p.page << DayList::BeforeTheTimeOut;
    }
}

void TstDataPageVisits::dayListAroundTheTimeOut()
{
    QFETCH(Page, page);
    QFETCH(DayList, dayList);
    fx->home();
    ScriptedPage s(page);
    s.open(0, kFirstDay);
    QCOMPARE(s.asked, 1);
    // Before: the records are to be asked after the short pause, which the time-out cuts short.
    if (dayList == DayList::BeforeTheTimeOut)
        s.days({kFirstDay});
    s.timeOut();
    if (dayList == DayList::AfterTheTimeOut)
        s.days({kFirstDay});
    // The event loop runs on: a pause still running ends.
    s.refreshDue();
    QCOMPARE(s.asked, 1);
    QVERIFY(s.loading()->isHidden());
    QCOMPARE(s.shown(), QList<quint32>());
    if (page == Page::Messages) {
        QVERIFY(fx->messages()->isLoaded());
        QVERIFY(fx->messages()->tile(0)->isEmpty());
    } else {
        QVERIFY(fx->unlock()->isDataShown());
        QCOMPARE(fx->unlock()->table()->rowCount(), 1);
    }
    fx->home();
}

QTEST_MAIN(TstDataPageVisits)
#include "tst_datapagevisits.moc"
