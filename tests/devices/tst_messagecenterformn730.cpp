// The message centre on a record database the test writes, with the playback and unlock pages
// beside it in the inner stack as the device grid wires them: paging by buttons and swipes, a
// tap that is no swipe, the kind filter, the monitor camera's kinds, refused changes putting the
// fields back, the 1.5 s tap lock, the hand-over to playback and back (keep-view), a full
// reload after recordings were deleted, time-outs and late answers. Runs under a process zone
// off UTC. Screenshots per profile, also of the German event texts in the interface font.
#include "comm/CommCircleButton.h"
#include "comm/CommLoading.h"
#include "devices/DateTimeWidget.h"
#include "devices/MessageBottomBar.h"
#include "devices/MessageCenterFormN730.h"
#include "devices/MessageDataHandle.h"
#include "devices/MessageDataWorker.h"
#include "devices/MessageSubItemN730.h"
#include "devices/MessageTopBar.h"
#include "devices/PlaybackTimelineForm.h"
#include "devices/PlaybackViewForm.h"
#include "devices/UnlockRecordShowForm.h"
#include "support/DeviceLanguage.h"
#include "support/ProcessZone.h"
#include "support/ProfileRunner.h"
#include "support/RecordPagesFixture.h"
#include "sys/CardPicture.h"
#include "sys/CommHander.h"
#include "sys/FieldText.h"
#include "sys/GlobalClock.h"
#include "sys/GlobalStackedWidget.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <cstring>
#include <memory>

namespace {
const QDate kToday(2024, 3, 10);
constexpr int kWaitMs = 10000;
// Records are stamped at UTC minus 5 h, the device clock's zone as init sets it. The process zone
// is checked to be minus 4 h on that day, so the two offsets differ by an hour.
constexpr int kZoneSecs = -5 * 3600;

// Set by initTestCase and never deleted, so every helper below may only run after it.
RecordPagesFixture *fx = nullptr;

// `n` events of device `dev` today, newest first by index: index i at 08:00 + i minutes,
// kinds cycling call, motion, message, monitor; pictures under the card, every fifth missing.
QList<SimRecordRow> events(int dev, int n, const QDate &day = kToday)
{
    // Kind i % 4 of call, motion, message and monitor: of 13 events, motion falls on i = 1, 5 and
    // 9, which are indexes 101, 105 and 109.
    const int kinds[] = {0, 1, 2, 6};
    QList<SimRecordRow> rows;
    for (int i = 0; i < n; ++i) {
        // Event i is at 08:i with index 100 + i, so the largest index is the newest: of 13 events,
        // 112 at 08:12 comes first.
        SimRecordRow r = SimRecordRow::event(dev, kinds[i % 4], QDateTime(day, QTime(8, i)), kZoneSecs);
        r.index = 100 + i;
        r.duration = 30;
        r.fileSize = 1000;
        r.fileName = QStringLiteral("rec%1.mp4").arg(i).toLatin1();
        // Paths match the files writePictures writes, and it skips i % 5 == 4, so events 4, 9 and
        // 14 point at no file.
        r.picPath = QStringLiteral("/mnt/extsd/pic/%1.jpg").arg(i).toLatin1();
        rows << r;
    }
    return rows;
}

bool writePictures(int n)
{
    const QString dir = fx->root().path(QStringLiteral("/mnt/extsd/pic"));
    QDir().mkpath(dir);
    for (int i = 0; i < n; ++i) {
        if (i % 5 == 4)
            continue;
        QImage image(320, 180, QImage::Format_RGB32);
        // The hue steps by 37 degrees for each index, so neighbouring pictures differ in colour.
        image.fill(QColor::fromHsv((i * 37) % 360, 120, 200));
        if (!image.save(QStringLiteral("%1/%2.jpg").arg(dir).arg(i), "JPEG"))
            return false;
    }
    return true;
}

void mouse(QWidget *w, QEvent::Type type, const QPoint &pos)
{
    // The press and the moves hold the left button; the release carries the left button as the one
    // that changed, but none still held.
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    // sendEvent delivers to w itself at once, with no hit test, so a child lying under pos does
    // not take the event.
    QMouseEvent e(type, pos, w->mapToGlobal(pos), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// A press at `from`, moves to `to` in steps (none when equal), a release there.
void drag(QWidget *w, const QPoint &from, const QPoint &to)
{
    mouse(w, QEvent::MouseButtonPress, from);
    if (from != to) {
        // Four moves at a quarter, half, three quarters and all of the way; the last lands exactly
        // on to, where the release follows.
        for (int i = 1; i <= 4; ++i)
            mouse(w, QEvent::MouseMove, from + (to - from) * i / 4);
    }
    mouse(w, QEvent::MouseButtonRelease, to);
}

// A page pushes another as the user taps, long after the last switch.
void unguard()
{
    // Clears the stack's switch guard, so a push right after the previous switch is not refused.
    GlobalStackedWidget::getInstance()->resetSwitchEnable();
}

MessageCenterFormN730 *page()
{
    return fx->messages();
}

bool loaded()
{
    // Runs the event loop until the page reports loaded; false after 10 s.
    return QTest::qWaitFor([] { return page()->isLoaded(); }, kWaitMs);
}

// Stands in for the page's data thread: records what it asks and answers when told.
struct ScriptedWorker
{
    // Must be made before the page is opened, or the first query, the day list, reaches the real
    // worker before the swap.
    ScriptedWorker()
        : handle(page()->dataHandle())
    {
        // The handle still notes every query; only the worker is replaced.
        QObject::disconnect(handle, &MessageDataHandle::operate, handle->worker(), nullptr);
        // Each query is noted as "command/type": the tests below read "0/0" for the day list and
        // "1/0" or "1/2" for records of all kinds or of motion.
        asking = QObject::connect(handle, &MessageDataHandle::operate, handle,
                                  [this](int cmd, int, int type, const QDate &) { asked << QStringLiteral("%1/%2").arg(cmd).arg(type); });
    }
    // The real worker answers again.
    ~ScriptedWorker()
    {
        // Restores the handle-to-worker connection, so the later tests get real answers again.
        QObject::disconnect(asking);
        QObject::connect(handle, &MessageDataHandle::operate,
                         qobject_cast<MessageDataWorker *>(handle->worker()),
                         &MessageDataWorker::dealMsgCmdData);
    }
    // Answers the oldest query out, as the worker does.
    void days(const QList<QDate> &list) { handle->handleDateListResults(list); }
    void records(const QList<RECORD_EVENT> &list) { handle->handleRecordResults(list); }

    MessageDataHandle *handle;
    QMetaObject::Connection asking;
    QStringList asked;
};

RECORD_EVENT record(quint32 index, int type)
{
    RECORD_EVENT r;
    // Zeroing first leaves every field not set below at zero, and every text field empty.
    std::memset(&r, 0, sizeof(r));
    r.recIndex = index;
    r.eventType = type;
    r.recTime = STR_REC_TM{0, 30, 9, kToday.day(), kToday.month(), kToday.year(), 0, 0, 0, 0, 0};
    // qstrncpy cuts to the buffer's size and always terminates the string.
    qstrncpy(r.date_str, "2024-03-10", sizeof(r.date_str));
    return r;
}
} // namespace

class TstMessageCenterFormN730 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void pagesAndBlankTiles();
    void swipes_data();
    void swipes();
    void tapOnPictureIsNoSwipe();
    void kindFilter();
    void monitorCameraKinds();
    void refusedChangesPutFieldsBack();
    void tapLockedFor1500ms();
    void keepViewThroughPlayback();
    void reloadAfterDeletion();
    void unlockRecordsOnTheDay();
    void timeoutShowsQuietDay();
    void lateAnswerDropped();

    // Depend on the screen profile; run again for profile 1 by otherProfile.
    void screenshots();
    void germanEventTexts();
    void otherProfile();

private:
    std::unique_ptr<ProcessZone> m_zone;
};

void TstMessageCenterFormN730::initTestCase()
{
    // The zone is set before the fixture exists, so every page is built under it.
    m_zone.reset(new ProcessZone("America/New_York"));
    QCOMPARE(ProcessZone::offsetAt(QDateTime(kToday, QTime(12, 0), Qt::UTC).toSecsSinceEpoch()),
             -4 * 3600);
    fx = new RecordPagesFixture(ProfileRunner::profile()); // kept for the process, as the facade
    QVERIFY(fx->isValid());
    // Twenty pictures cover indexes 0 to 19; no test writes more than 14 events for one day.
    QVERIFY(writePictures(20));
}

void TstMessageCenterFormN730::cleanupTestCase()
{
    // The pages are popped before the zone is restored.
    fx->home();
    m_zone.reset();
}

void TstMessageCenterFormN730::init()
{
    GlobalClock *clock = GlobalClock::getInstance();
    // Zone -5 without DST and 23:30 local on kToday: the date field opens on kToday, and all the
    // 08:xx events lie earlier that day. This is reset before each test.
    clock->setZone(-5);
    clock->setDst(false);
    clock->setLocal(GlobalClock::localSecsOf(kToday, QTime(23, 30)));
}

void TstMessageCenterFormN730::cleanup()
{
    // Each test opens the message page again from home.
    fx->home();
}

void TstMessageCenterFormN730::pagesAndBlankTiles()
{
    // Only today's 13 records count, not yesterday's 3: at six a page that is pages 0 to 2.
    QVERIFY(fx->writeRecords(events(0, 13) + events(0, 3, kToday.addDays(-1))));
    fx->openMessages(0);
    QVERIFY(loaded());
    MessageBottomBar *bar = page()->bottomBar();
    QCOMPARE(page()->recordList().size(), 13);
    QCOMPARE(bar->totalPage(), 2);
    QCOMPARE(page()->tile(0)->record().recIndex, 112u); // newest first
    QVERIFY(bar->isVisible());
    QCOMPARE(page()->topBarWidget()->dateWidget()->date(), kToday);

    // 13 = 6 + 6 + 1, so the last page holds index 100 in the first tile, with five blank tiles
    // after it.
    bar->slotBtnClicked(7, true); // last page
    QCOMPARE(bar->currentPage(), 2);
    QCOMPARE(page()->tile(0)->record().recIndex, 100u);
    for (int i = 1; i < 6; ++i) {
        MessageSubItemN730 *blank = page()->tile(i);
        QVERIFY(blank->isVisible());
        QVERIFY(!blank->hasData());
        // The tap lock is opened on the tile directly, so a tap that plays nothing comes from the
        // blank tile and not from the lock.
        blank->m_touchEnabled = true;
        QSignalSpy go(blank, &MessageSubItemN730::sigActionGoPlayback);
        QTest::mouseClick(blank, Qt::LeftButton, Qt::NoModifier, blank->pictureRect().center());
        QCOMPARE(go.count(), 0);
    }
    // No blank tap pushed the playback page.
    QCOMPARE(RecordPagesFixture::top(), page());
}

void TstMessageCenterFormN730::swipes_data()
{
    QTest::addColumn<int>("startPage");
    QTest::addColumn<int>("dy");
    QTest::addColumn<int>("pageAfter");

    // A vertical move of more than 40 pixels turns the page, upwards to the next and downwards to
    // the one before; exactly 40 does nothing.
    QTest::newRow("41 pixels up: the next page") << 0 << -41 << 1;
    QTest::newRow("40 pixels up: nothing") << 0 << -40 << 0;
    QTest::newRow("41 pixels down: the page before") << 1 << 41 << 0;
    QTest::newRow("40 pixels down: nothing") << 1 << 40 << 1;
    // With 13 records page 2 is the last, so no next page exists.
    QTest::newRow("up on the last page: nothing") << 2 << -100 << 2;
    QTest::newRow("down on page 0: nothing") << 0 << 100 << 0;
    QTest::newRow("a tap without movement: nothing") << 0 << 0 << 0;
}

void TstMessageCenterFormN730::swipes()
{
    QFETCH(int, startPage);
    QFETCH(int, dy);
    QFETCH(int, pageAfter);

    QVERIFY(fx->writeRecords(events(0, 13)));
    fx->openMessages(0);
    QVERIFY(loaded());
    // Style 6, the next button, pressed startPage times.
    for (int i = 0; i < startPage; ++i)
        page()->bottomBar()->slotBtnClicked(6, true);
    // On the content between the tiles and the bottom bar, well below the page's top edge.
    const QPoint from(page()->width() / 2, page()->height() / 2);
    // The 7-pixel sideways drift tests that it does not stop a vertical swipe; the events go to
    // the page itself, not to a tile.
    drag(page(), from, from + QPoint(7, dy));
    QCOMPARE(page()->bottomBar()->currentPage(), pageAfter);
}

void TstMessageCenterFormN730::tapOnPictureIsNoSwipe()
{
    QVERIFY(fx->writeRecords(events(0, 13)));
    fx->openMessages(0);
    QVERIFY(loaded());
    // Ends the tap lock the load started, without waiting its 1.5 s.
    page()->slotRefreshTouchFlag();
    MessageSubItemN730 *tile = page()->tile(2);
    // The tile is painted before the tap, synchronously by repaint if needed; the comma expression
    // then asks again.
    QVERIFY(tile->isPainted() || (tile->repaint(), tile->isPainted()));
    unguard();
    QTest::mouseClick(tile, Qt::LeftButton, Qt::NoModifier, tile->pictureRect().center());
    QCOMPARE(RecordPagesFixture::top(), static_cast<QWidget *>(fx->playback()));
    // The press and release on the picture opened playback and did not turn the page.
    QCOMPARE(page()->bottomBar()->currentPage(), 0);
}

void TstMessageCenterFormN730::kindFilter()
{
    QVERIFY(fx->writeRecords(events(0, 13)));
    fx->openMessages(0);
    QVERIFY(loaded());
    QComboBox *box = page()->topBarWidget()->typeBox();
    // Doorbell device 0 offers four kinds, the call among them.
    QCOMPARE(box->count(), 4);
    box->setCurrentIndex(2); // "Pir"
    QCOMPARE(page()->selectType(), 2);
    // A kind change reloads at once: the page is not loaded until the answer comes.
    QVERIFY(!page()->isLoaded());
    QVERIFY(loaded());
    QCOMPARE(page()->recordList().size(), 3); // motion: 101, 105, 109
    for (const RECORD_EVENT &r : page()->recordList())
        QCOMPARE(r.eventType, 1);
    // Three records fit on one page, so next is disabled.
    QVERIFY(page()->bottomBar()->button(4) && !page()->bottomBar()->button(6)->isEnabled());

    // Another day through the date field.
    QVERIFY(fx->writeRecords(events(0, 13) + events(0, 2, kToday.addDays(-1))));
    page()->topBarWidget()->dateWidget()->slotDayClicked(kToday.addDays(-1), true);
    QCOMPARE(page()->selectDate(), kToday.addDays(-1));
    QVERIFY(loaded());
    // The Pir filter is kept across the day change: of yesterday's call and motion, only the
    // motion is listed.
    QCOMPARE(page()->recordList().size(), 1);
}

void TstMessageCenterFormN730::monitorCameraKinds()
{
    QVERIFY(fx->writeRecords(events(1, 4)));
    fx->openMessages(1);
    QVERIFY(loaded());
    QComboBox *box = page()->topBarWidget()->typeBox();
    // The monitor camera's box has no call entry, so it holds three kinds. Its index 2 maps to
    // type 3, which lists the one eventType 6 record of events(1, 4).
    QCOMPARE(box->count(), 3);
    QCOMPARE(box->itemText(1), QStringLiteral("Pir"));
    QVERIFY(page()->bottomBar()->lockLabel()->isHidden());
    box->setCurrentIndex(2);
    QCOMPARE(page()->selectType(), 3);
    QVERIFY(loaded());
    QCOMPARE(page()->recordList().size(), 1);
    QCOMPARE(page()->recordList().first().eventType, 6);

    // Back to a doorbell: the call kind and the unlock entry return.
    fx->home();
    QVERIFY(fx->writeRecords(events(0, 4)));
    fx->openMessages(0);
    QVERIFY(loaded());
    // The same box is reused and regains the call kind.
    QCOMPARE(box->count(), 4);
    QVERIFY(!page()->bottomBar()->lockLabel()->isHidden());
}

void TstMessageCenterFormN730::refusedChangesPutFieldsBack()
{
    QVERIFY(fx->writeRecords(events(0, 8)));
    fx->openMessages(0);
    QVERIFY(loaded());
    page()->topBarWidget()->typeBox()->setCurrentIndex(1); // call: loading again
    QVERIFY(!page()->isLoaded());
    QComboBox *box = page()->topBarWidget()->typeBox();
    // Only the queries after this point are counted. The one expected carries type 1, so neither
    // the refused kind nor the refused day asked anything.
    QSignalSpy asked(page()->dataHandle(), &MessageDataHandle::operate);
    box->setCurrentIndex(3); // refused while loading
    // The box is put back on the kind being loaded.
    QCOMPARE(box->currentIndex(), 1);
    QCOMPARE(page()->topBarWidget()->type(), 1);
    DateTimeWidget *field = page()->topBarWidget()->dateWidget();
    field->slotDayClicked(kToday.addDays(-2), true); // refused
    QCOMPARE(field->date(), kToday);
    QCOMPARE(page()->selectDate(), kToday);
    QVERIFY(loaded());
    QCOMPARE(asked.count(), 1);
    QCOMPARE(asked.at(0).at(2).toInt(), 1);
}

void TstMessageCenterFormN730::tapLockedFor1500ms()
{
    QVERIFY(fx->writeRecords(events(0, 3)));
    fx->openMessages(0);
    QVERIFY(loaded());
    QTimer *touch = page()->touchTimer();
    QVERIFY(touch->isActive());
    // The tap lock starts with the load and lasts 1500 ms.
    QCOMPARE(touch->interval(), 1500);
    MessageSubItemN730 *tile = page()->tile(0);
    tile->repaint();
    QSignalSpy go(tile, &MessageSubItemN730::sigActionGoPlayback);
    // A tap while the lock is on emits nothing.
    QTest::mouseClick(tile, Qt::LeftButton, Qt::NoModifier, tile->pictureRect().center());
    QCOMPARE(go.count(), 0);
    // The slot ends the lock and stops its timer, so the next tap goes through.
    page()->slotRefreshTouchFlag();
    QVERIFY(!touch->isActive());
    QTest::mouseClick(tile, Qt::LeftButton, Qt::NoModifier, tile->pictureRect().center());
    QCOMPARE(go.count(), 1);
}

void TstMessageCenterFormN730::keepViewThroughPlayback()
{
    QVERIFY(fx->writeRecords(events(0, 13)));
    fx->openMessages(0);
    QVERIFY(loaded());
    // Page 1 first, so the return can show that the page was kept.
    page()->bottomBar()->slotBtnClicked(6, true);
    page()->slotRefreshTouchFlag();
    MessageSubItemN730 *tile = page()->tile(1);
    tile->repaint();
    // The record is copied before the tap, for comparison after the return.
    const RECORD_EVENT tapped = tile->record();
    unguard();
    QTest::mouseClick(tile, Qt::LeftButton, Qt::NoModifier, tile->pictureRect().center());
    QCOMPARE(RecordPagesFixture::top(), static_cast<QWidget *>(fx->playback()));
    // The page was given the record's own start, as local seconds, and its device.
    QCOMPARE(fx->playback()->devNo(), 0);
    const QDateTime start = GlobalClock::localToDateTime(fx->playback()->controlBar()->selectTime());
    // Converting the local seconds back must give the record's own wall-clock 08:xx. A shift by
    // the process zone's -4 h or by the -5 h stamp would move the hour.
    QCOMPARE(start, QDateTime(kToday, QTime(tapped.recTime.tm_hour, tapped.recTime.tm_min), Qt::UTC));

    // The spy is made before the pop: a kept view asks nothing on return.
    QSignalSpy asked(page()->dataHandle(), &MessageDataHandle::operate);
    GlobalStackedWidget::getInstance()->resetSwitchEnable();
    QCOMPARE(GlobalStackedWidget::popWidget(), 0);
    QCOMPARE(RecordPagesFixture::top(), static_cast<QWidget *>(page()));
    QVERIFY(page()->isLoaded());
    // The page, the tile and its data are those left for playback.
    QCOMPARE(page()->bottomBar()->currentPage(), 1);
    QCOMPARE(page()->tile(1)->record().recIndex, tapped.recIndex);
    QVERIFY(page()->tile(1)->hasData());
    QCOMPARE(asked.count(), 0);
}

void TstMessageCenterFormN730::reloadAfterDeletion()
{
    QVERIFY(fx->writeRecords(events(0, 13)));
    fx->openMessages(0);
    QVERIFY(loaded());
    page()->bottomBar()->slotBtnClicked(6, true);
    page()->slotRefreshTouchFlag();
    page()->tile(0)->repaint();
    unguard();
    QTest::mouseClick(page()->tile(0), Qt::LeftButton, Qt::NoModifier,
                      page()->tile(0)->pictureRect().center());
    QCOMPARE(RecordPagesFixture::top(), static_cast<QWidget *>(fx->playback()));
    // These records are what the reload reads on the return: 2 records on one page, back on page
    // 0.
    emit fx->playback()->sigChangeMessageRefreshFlag(false); // a day's recordings deleted
    QVERIFY(fx->writeRecords(events(0, 2)));
    GlobalStackedWidget::getInstance()->resetSwitchEnable();
    GlobalStackedWidget::popWidget();
    // Leaving playback starts the reload at once.
    QVERIFY(!page()->isLoaded());
    QVERIFY(loaded());
    QCOMPARE(page()->bottomBar()->currentPage(), 0);
    QCOMPARE(page()->recordList().size(), 2);
}

void TstMessageCenterFormN730::unlockRecordsOnTheDay()
{
    // Three events today and three on the day three days back, so each day has its own list.
    QVERIFY(fx->writeRecords(events(0, 3) + events(0, 3, kToday.addDays(-3))));
    fx->openMessages(0);
    QVERIFY(loaded());
    page()->topBarWidget()->dateWidget()->slotDayClicked(kToday.addDays(-3), true);
    QVERIFY(loaded());
    unguard();
    QTest::mouseClick(page()->bottomBar()->lockLabel(), Qt::LeftButton);
    QCOMPARE(RecordPagesFixture::top(), static_cast<QWidget *>(fx->unlock()));
    // The unlock page gets the day chosen in the message page's date field, not today.
    QCOMPARE(fx->unlock()->m_select_date, kToday.addDays(-3));
    QCOMPARE(fx->unlock()->dateWidget()->date(), kToday.addDays(-3));
}

void TstMessageCenterFormN730::timeoutShowsQuietDay()
{
    // Made before the page opens, so the day-list query "0/0" is caught.
    ScriptedWorker worker;
    fx->openMessages(0);
    QCOMPARE(worker.asked, QStringList{"0/0"});
    page()->loading()->startLoading(0, 0);
    // The time-out slot is called directly instead of waiting for the loading's timer.
    page()->slotGetDataTimeout();
    // A quiet day: the first tile is empty, the others and the bottom bar hidden.
    QVERIFY(page()->isLoaded());
    QVERIFY(page()->tile(0)->isEmpty());
    QVERIFY(page()->tile(1)->isHidden());
    QVERIFY(page()->bottomBar()->isHidden());
    // The day list comes afterwards (what it must not start: tst_datapagevisits).
    worker.days({kToday});
    // Neither the tiles nor the list are filled by the late day list.
    QVERIFY(page()->tile(0)->isEmpty());
    QVERIFY(page()->recordList().isEmpty());
}

void TstMessageCenterFormN730::lateAnswerDropped()
{
    ScriptedWorker worker;
    fx->openMessages(0);
    // The day list answered, the page asks for records of all kinds ("1/0").
    worker.days({kToday});
    // The refresh timer is stopped, so its ticks add no queries the test did not make.
    page()->refreshTimer()->stop();
    page()->slotRefreshView(); // the refresh timer's request: records of all kinds
    // The time-out leaves the all-kinds request unanswered, still out.
    page()->slotGetDataTimeout();
    page()->topBarWidget()->typeBox()->setCurrentIndex(2); // motion, asked next
    page()->refreshTimer()->stop();
    page()->slotRefreshView();
    QCOMPARE(worker.asked, (QStringList{"0/0", "1/0", "1/2"}));
    worker.records({record(1, 0), record(2, 1), record(3, 6)}); // the old request's answer
    // The answer meant for the older request is dropped, and the page keeps waiting.
    QVERIFY(!page()->isLoaded());
    QVERIFY(page()->recordList().isEmpty());
    // Only the answer to the motion request is taken: one record, index 2.
    worker.records({record(2, 1)});
    QVERIFY(page()->isLoaded());
    QCOMPARE(page()->recordList().size(), 1);
    QCOMPARE(page()->tile(0)->record().recIndex, 2u);
}

void TstMessageCenterFormN730::screenshots()
{
    const int profile = CommHander::getInstance()->m_screenType;
    auto shoot = [profile](const char *name) {
        // Picture decodes are waited for, so the grab shows the pictures and not empty tiles.
        CardPicture::waitForIdle();
        return ProfileRunner::saveScreenshot(fx->stack()->grab().toImage(),
                                             QStringLiteral("messages-%1-profile%2.png")
                                                 .arg(QLatin1String(name))
                                                 .arg(profile));
    };
    QList<SimRecordRow> rows = events(0, 13);
    // A kind-5 event at 07:00 with index 99, the oldest: 14 records make pages of 6, 6 and 2, and
    // it ends the last page.
    SimRecordRow low = SimRecordRow::event(0, 5, QDateTime(kToday, QTime(7, 0)), kZoneSecs);
    low.index = 99;
    rows << low;
    QVERIFY(fx->writeRecords(rows));
    fx->openMessages(0);
    QVERIFY(loaded());
    QVERIFY(shoot("page0"));
    page()->bottomBar()->slotBtnClicked(7, true);
    QVERIFY(shoot("lastpage"));

    fx->home();
    // An empty database on camera device 1 gives the quiet-day screen without the call kind.
    QVERIFY(fx->writeRecords({}));
    fx->openMessages(1);
    QVERIFY(loaded());
    QVERIFY(shoot("quietday-camera"));
    QVERIFY(ProfileRunner::saveScreenshot(page()->topBarWidget()->grab().toImage(),
                                          QStringLiteral("messages-topbar-camera-profile%1.png").arg(profile)));
}

void TstMessageCenterFormN730::germanEventTexts()
{
    // As the device shows them: the interface font fitted to the screen, the German catalogue.
    DeviceLanguage german(QStringLiteral("de_DE"));
    QVERIFY2(german.isValid(), qPrintable(german.error()));
    CommHander *hander = CommHander::getInstance();

    // A tile of each event of a recording: call, motion, message, monitor.
    QVERIFY(fx->writeRecords(events(0, 4)));
    fx->openMessages(0);
    QVERIFY(loaded());
    CardPicture::waitForIdle();
    const QImage shot = fx->stack()->grab().toImage();
    QVERIFY(ProfileRunner::saveScreenshot(
        shot, QStringLiteral("messages-german-profile%1.png").arg(hander->m_screenType)));
    // Blank tiles carry no event text and are skipped.
    for (MessageSubItemN730 *tile : page()->findChildren<MessageSubItemN730 *>()) {
        if (!tile->hasData())
            continue;
        const QString text = MessageSubItemN730::eventText(int(tile->record().eventType));
        QVERIFY(!text.isEmpty());
        // All of the text, or its start ended by an ellipsis.
        QString shown = tile->shownEventLines().join(QString());
        shown.remove(QLatin1Char(' '));
        const QString whole = QString(text).remove(QLatin1Char(' '));
        // A cut text ends in U+2026 after at least one character, and what comes before it must
        // start the whole text.
        if (shown.endsWith(QChar(0x2026)))
            QVERIFY2(shown.size() > 1 && whole.startsWith(shown.chopped(1)), qPrintable(shown));
        else
            QCOMPARE(shown, whole);
        // No line of the text column runs over the tile's bottom or right edge.
        const QImage drawn = tile->grab().toImage();
        const int bottom = drawn.height() - 1;
        const int right = drawn.width() - 1;
        const QColor background = drawn.pixelColor(right, bottom);
        for (int x = int(drawn.width() * 0.54); x < right; ++x)
            QVERIFY2(drawn.pixelColor(x, bottom) == background, qPrintable(QStringLiteral("%1: %2").arg(text).arg(x)));
        for (int y = 0; y < bottom; ++y)
            QVERIFY2(drawn.pixelColor(right, y) == background, qPrintable(QStringLiteral("%1: right, %2").arg(text).arg(y)));
    }
}

void TstMessageCenterFormN730::otherProfile()
{
    if (ProfileRunner::profile() == 1)
        QSKIP("this process runs profile 1 already");
    QString log;
    // A child process on profile 1 runs both screen-dependent tests, and its log is shown if it
    // fails.
    const int rc = ProfileRunner::runChild(1, {QStringLiteral("screenshots"), QStringLiteral("germanEventTexts")}, &log);
    QVERIFY2(rc == 0, qPrintable(log));
}

QTEST_MAIN(TstMessageCenterFormN730)
#include "tst_messagecenterformn730.moc"
