// The live view's page half: tile rectangles on both profiles, the location request byte by byte
// for the channel sets, the channel pushes (records, selection, layout, tiles, requests), the
// local opening of channels, selection and enlargement, the title, the refresh timer with its
// polls and the access-point overlay, the low-battery tip and what hiding the page does.
#include "devices/VideoItem.h"
#include "devices/VideoTopBar.h"
#include "devices/VideoViewForm.h"
#include "support/LiveViewFixture.h"
#include "support/LogCapture.h"
#include "support/ProfileRunner.h"
#include "sys/CommCmdIds.h"
#include "sys/CommHander.h"
#include "comm/MissIcon.h"
#include "sys/MainStatusBar.h"
#include "sys/PayloadView.h"

#include <QLabel>
#include <QTest>
#include <QTimer>

using Entry = LiveViewFixture::Entry;
using Entries = QList<Entry>;
// Lets Entries be a QTest data column in channelPushes_data.
Q_DECLARE_METATYPE(Entries)

namespace {
LiveViewFixture *fx = nullptr;

// Both helpers read the singleton on each call, so they follow the profile the process runs.
int screenW() { return CommHander::getInstance()->m_screenWidth; }
int screenH() { return CommHander::getInstance()->m_screenHeight; }

// The used channels of a list of entries.
QList<int> usedOf(const VideoViewForm *page)
{
    // Collects the indices whose is_used is exactly 1, in ascending order, because the expected
    // lists are compared in order.
    QList<int> used;
    for (int i = 0; i < page->channels().size(); ++i) {
        if (page->channels().at(i).is_used == 1)
            used << i;
    }
    return used;
}

QList<int> visibleTiles(const VideoViewForm *page)
{
    QList<int> shown;
    for (int i = 0; i < page->items().size(); ++i) {
        // isVisible needs every ancestor shown, so a hidden page reports no visible tiles.
        if (page->items().at(i)->isVisible())
            shown << i;
    }
    return shown;
}

// The payload a location request must carry.
QByteArray locationPayload(int dev, int count, const QList<QRect> &rects)
{
    // 88 zero bytes: the device in byte 0, its MAC address from byte 1, the count as an int32 at
    // 20, then four 16-byte rectangles (x, y, width, height) from 24 to 88. Rectangle 3 takes
    // bytes 72 to 87.
    QByteArray b(88, '\0');
    if (dev >= 0 && dev <= 3) {
        b[0] = char(dev);
        b.replace(1, LiveViewFixture::macOf(dev).size(), LiveViewFixture::macOf(dev));
    } else {
        // Any value outside 0 to 3 (the rows use 255) writes 255 and leaves the address bytes
        // zero.
        b[0] = char(255);
    }
    PayloadView::putI32(b, 20, count);
    for (int i = 0; i < rects.size(); ++i) {
        const QRect &r = rects.at(i);
        // A null rectangle marks an unused channel, so its 16 bytes stay zero. This is how "the
        // fourth zero" row is built.
        if (r.isNull())
            continue;
        PayloadView::putI32(b, 24 + 16 * i, r.x());
        PayloadView::putI32(b, 28 + 16 * i, r.y());
        PayloadView::putI32(b, 32 + 16 * i, r.width());
        PayloadView::putI32(b, 36 + 16 * i, r.height());
    }
    return b;
}

QByteArray lastPayloadOf(const QList<STR_MSG_DATA> &sent, quint32 cmd)
{
    const QList<STR_MSG_DATA> of = LiveViewFixture::sentOf(sent, cmd);
    // An empty array when nothing was sent with that command. The comparison then fails instead of
    // reading a missing record.
    return of.isEmpty() ? QByteArray() : LiveViewFixture::payload(of.last());
}

void fire(QTimer *t)
{
    // Emits the timer's timeout signal directly, so the connected slots run at once without
    // waiting for the interval.
    QMetaObject::invokeMethod(t, "timeout", Qt::DirectConnection);
}
} // namespace

// init discards whatever was sent earlier, and cleanup leaves the live view and discards again.
// Each test therefore reads only its own messages from LiveViewFixture::sent().
class TstVideoViewForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    // Depend on the screen profile; run again for profile 1 by otherProfile.
    void itemRects_data();
    void itemRects();
    void locationRequest_data();
    void locationRequest();
    void otherProfile();

    void channelPushes_data();
    void channelPushes();
    void claimingChannels();
    void openedLocallyStartsLoading();
    void selection();
    void enlargement();
    void enlargementWithACall();
    void titles_data();
    void titles();
    void refreshTimer();
    void accessPointOverlay();
    void lowBatteryTip_data();
    void lowBatteryTip();
    void hidingHangsUpAndFrees();
    void leavingShowsMissedCall();
};

void TstVideoViewForm::initTestCase()
{
    fx = new LiveViewFixture(ProfileRunner::profile()); // kept for the process, as the facade
    QVERIFY(fx->isValid());
}

void TstVideoViewForm::init()
{
    LiveViewFixture::sent();
}

void TstVideoViewForm::cleanup()
{
    // Leaving runs the page's hide path, which frees the channels for the next test.
    fx->leave();
    LiveViewFixture::sent();
}

void TstVideoViewForm::itemRects_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("type");
    QTest::addColumn<QRect>("rect");
    // The tiles are half the screen minus one pixel, with a 3 px gap. On 1280 x 800 that gives 639
    // x 399, with the second column at 642 and the second row at 402. Pair tiles are two thirds
    // high (533) and centred at y = 133. On 1024 x 600 the same rules give 511, 514, 299, 302, 400
    // and 100.
    if (CommHander::getInstance()->m_screenType == 1) {
        QTest::newRow("grid 0") << 0 << 2 << QRect(0, 0, 511, 299);
        QTest::newRow("grid 1") << 1 << 2 << QRect(514, 0, 511, 299);
        QTest::newRow("grid 2") << 2 << 2 << QRect(0, 302, 511, 299);
        QTest::newRow("grid 3") << 3 << 2 << QRect(514, 302, 511, 299);
        QTest::newRow("pair 0") << 0 << 1 << QRect(0, 100, 511, 400);
        QTest::newRow("pair 1") << 1 << 1 << QRect(514, 100, 511, 400);
        // Here type 0 (profile 1) and type 5 (profile 0) give the whole page whatever the index.
        QTest::newRow("whole page") << 2 << 0 << QRect(0, 0, 1024, 600);
    } else {
        QTest::newRow("grid 0") << 0 << 2 << QRect(0, 0, 639, 399);
        QTest::newRow("grid 1") << 1 << 2 << QRect(642, 0, 639, 399);
        QTest::newRow("grid 2") << 2 << 2 << QRect(0, 402, 639, 399);
        QTest::newRow("grid 3") << 3 << 2 << QRect(642, 402, 639, 399);
        QTest::newRow("pair 0") << 0 << 1 << QRect(0, 133, 639, 533);
        QTest::newRow("pair 1") << 1 << 1 << QRect(642, 133, 639, 533);
        QTest::newRow("whole page") << 3 << 5 << QRect(0, 0, 1280, 800);
    }
}

void TstVideoViewForm::itemRects()
{
    QFETCH(int, index);
    QFETCH(int, type);
    QFETCH(QRect, rect);
    QCOMPARE(VideoViewForm::getItemRect(index, screenW(), screenH(), type), rect);
}

void TstVideoViewForm::locationRequest_data()
{
    QTest::addColumn<QList<int>>("channels");
    QTest::addColumn<int>("dev");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("layout");
    const QList<int> none;
    // One channel: byte 0 names its device, the count is 1 and layout 0 gives the whole page. Two
    // or more channels: byte 0 is 255 and the count is 0. The pair {0, 1} uses layout 1; every
    // other set uses the quarters of layout 2.
    QTest::newRow("{2}: that device, whole page at its own position") << QList<int>{2} << 2 << 1 << 0;
    QTest::newRow("{0,1}: side by side, every device") << QList<int>{0, 1} << 255 << 0 << 1;
    QTest::newRow("{0,2}: quarters") << QList<int>{0, 2} << 255 << 0 << 2;
    QTest::newRow("{0,1,2}: quarters, the fourth zero") << QList<int>{0, 1, 2} << 255 << 0 << 2;
    QTest::newRow("{0,1,2,3}: quarters") << QList<int>{0, 1, 2, 3} << 255 << 0 << 2;
}

void TstVideoViewForm::locationRequest()
{
    QFETCH(QList<int>, channels);
    QFETCH(int, dev);
    QFETCH(int, count);
    QFETCH(int, layout);
    // Channel i shows device i, as the controller pushes them.
    Entries entries;
    // Builds all four entries and marks only the listed channels as used, as a controller push
    // would.
    for (int i = 0; i < 4; ++i) {
        Entry e;
        e.dev = i;
        e.used = channels.contains(i) ? 1 : 0;
        entries << e;
    }
    LiveViewFixture::push(entries);
    QVERIFY(fx->isShown());
    const QList<STR_MSG_DATA> sent = LiveViewFixture::sent();
    QList<QRect> rects;
    // Unused channels get a null rectangle, which locationPayload leaves zero.
    for (int i = 0; i < 4; ++i)
        rects << (channels.contains(i) ? VideoViewForm::getItemRect(i, screenW(), screenH(), layout) : QRect());
    // Only the last location request is compared, since the push may send more than one.
    QCOMPARE(lastPayloadOf(sent, DEV_REAL_VIDEO_LOCATION_REQ), locationPayload(dev, count, rects));
    // The tiles stand where the controller is told to draw.
    QCOMPARE(visibleTiles(fx->page()), channels);
    for (int i : channels)
        QCOMPARE(fx->page()->items().at(i)->geometry(), rects.at(i));
}

void TstVideoViewForm::otherProfile()
{
    if (ProfileRunner::profile() == 1)
        QSKIP("this process runs profile 1 already");
    QString log;
    const int rc = ProfileRunner::runChild(1, {QStringLiteral("itemRects"), QStringLiteral("locationRequest")}, &log);
    QVERIFY2(rc == 0, qPrintable(log));
}

void TstVideoViewForm::channelPushes_data()
{
    QTest::addColumn<Entries>("before");
    QTest::addColumn<int>("select");
    QTest::addColumn<Entries>("after");
    // In these rows a pushed work state of 0 ends as item state 1 and 1 as 2. Channels without a
    // use stay at 1.
    QTest::addColumn<QList<int>>("used");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QList<int>>("itemStates");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<int>("channelRequestDev"); // DEV_CHANGE_REAL_VIDEO_CH_REQ device, -1 none

    // used defaults to 1, so most rows name only device, mode and work state.
    const auto e = [](int dev, int mode, int state, int used = 1) {
        Entry x;
        x.dev = dev;
        x.mode = mode;
        x.state = state;
        x.used = used;
        return x;
    };
    const Entries none;
    QTest::newRow("a call rings: one channel, loading")
        << none << 0 << Entries{e(0, 3, 0)} << QList<int>{0} << 0 << QList<int>{1, 1, 1, 1} << false << 0;
    QTest::newRow("two motions at once: both playing")
        << none << 0 << Entries{e(0, 2, 1), e(1, 2, 1)} << QList<int>{0, 1} << 0 << QList<int>{2, 2, 1, 1} << false
        << 0;
    QTest::newRow("all channels freed: the page closes, nothing hung up")
        << Entries{e(0, 1, 1)} << 0 << Entries{e(0, 1, 1, 0)} << QList<int>{} << 0 << QList<int>{1, 1, 1, 1} << true
        << -1;
    QTest::newRow("the selected channel freed: the lowest in use is selected")
        << Entries{e(0, 1, 1), e(1, 1, 1), e(2, 1, 1)} << 2 << Entries{e(0, 1, 1), e(1, 1, 1)} << QList<int>{0, 1}
        << 0 << QList<int>{2, 2, 1, 1} << false << 0;
    QTest::newRow("work state 4 keeps the tile's state")
        << Entries{e(0, 1, 1)} << 0 << Entries{e(0, 1, 4)} << QList<int>{0} << 0 << QList<int>{2, 1, 1, 1} << false
        << 0;
    // The entry for device 9 claims no channel. Device 1, in the second entry, takes channel 1 and
    // is selected.
    QTest::newRow("device number 9 is not shown")
        << none << 0 << Entries{e(9, 1, 1), e(1, 1, 1)} << QList<int>{1} << 1 << QList<int>{2, 2, 1, 1} << false << 1;
}

void TstVideoViewForm::channelPushes()
{
    QFETCH(Entries, before);
    QFETCH(int, select);
    QFETCH(Entries, after);
    QFETCH(QList<int>, used);
    QFETCH(int, selected);
    QFETCH(QList<int>, itemStates);
    QFETCH(bool, closed);
    QFETCH(int, channelRequestDev);

    VideoViewForm *page = fx->page();
    // The optional first push plus a press fixes a selection, so the second push shows where the
    // selection moves.
    if (!before.isEmpty()) {
        LiveViewFixture::push(before);
        page->itemPressEvent(select);
        QCOMPARE(page->selectedIndex(), select);
    }
    // Drops the messages of the first push, so the checks below see only the second.
    LiveViewFixture::sent();
    LiveViewFixture::push(after);

    const QList<STR_MSG_DATA> sent = LiveViewFixture::sent();
    QCOMPARE(fx->isShown(), !closed);
    // No push hangs up a device, and every push is acknowledged exactly once.
    QCOMPARE(LiveViewFixture::sentOf(sent, DEV_HANGUP_REQ).size(), 0);
    QCOMPARE(LiveViewFixture::sentOf(sent, PUSH_DEV_EVENT_RESP).size(), 1);
    if (closed) {
        // Leaving resets the records: all free, loading.
        QVERIFY(usedOf(page).isEmpty());
        for (const STR_VIDEO_CHANNEL &c : page->channels())
            QCOMPARE(c.itemState, int(VIDEO_STATE_LOADING));
        QVERIFY(LiveViewFixture::sentOf(sent, DEV_REAL_VIDEO_LOCATION_REQ).isEmpty());
        return;
    }
    QCOMPARE(usedOf(page), used);
    QCOMPARE(page->selectedIndex(), selected);
    QList<int> states;
    for (const STR_VIDEO_CHANNEL &c : page->channels())
        states << c.itemState;
    QCOMPARE(states, itemStates);
    QCOMPARE(visibleTiles(page), used);
    for (int i : used)
        QCOMPARE(page->items().at(i)->getState(), itemStates.at(i));
    // The selection frame is checked only when more than one tile is shown.
    if (used.size() > 1)
        QVERIFY(page->items().at(selected)->isSelected());
    const QByteArray channel = lastPayloadOf(sent, DEV_CHANGE_REAL_VIDEO_CH_REQ);
    // The channel request is 20 bytes: the device in byte 0 and the selected channel in byte 19.
    QCOMPARE(channel.size(), 20);
    QCOMPARE(int(quint8(channel.at(0))), channelRequestDev);
    QCOMPARE(int(quint8(channel.at(19))), selected);
    for (const STR_MSG_DATA &rec : sent) {
        // Scans every request except the acknowledgement, whose first byte may echo the pushed
        // device 9.
        if (rec.cmd != PUSH_DEV_EVENT_RESP) // the acknowledgement echoes the entries
            QVERIFY2(rec.len == 0 || rec.data[0] != 9, "a request carries device 9");
    }
}

void TstVideoViewForm::claimingChannels()
{
    VideoViewForm *page = fx->page();
    page->initChannelList();
    // setChannelInfo returns the channel it fills, or -1. Index 4 is out of range. An explicit
    // index of 1 gives channel 1 to device 2.
    QCOMPARE(page->setChannelInfo(4, 0, 1, 1, 0), -1);
    QCOMPARE(page->setChannelInfo(1, 2, 1, 1, 1), 1);
    // A device already shown reuses its channel; its device and use stay.
    QCOMPARE(page->setChannelInfo(-1, 2, 2, 0, 0), 1);
    QCOMPARE(int(page->channels().at(1).mode), 2);
    QCOMPARE(int(page->channels().at(1).is_used), 1);
    QCOMPARE(int(page->channels().at(1).pixch), 0);
    // A new device takes the first free channel, in use whatever is passed.
    QCOMPARE(page->setChannelInfo(-1, 3, 1, 0, 1), 0);
    QCOMPARE(int(page->channels().at(0).is_used), 1);
    QCOMPARE(int(page->channels().at(0).dev_no), 3);
    QCOMPARE(page->setChannelInfo(-1, 0, 1, 1, 0), 2);
    QCOMPARE(page->setChannelInfo(-1, 1, 1, 1, 0), 3);
    // All four taken by other devices.
    QCOMPARE(page->setChannelInfo(-1, 4, 1, 1, 0), -1);
    page->initChannelList();
    QVERIFY(usedOf(page).isEmpty());
}

void TstVideoViewForm::openedLocallyStartsLoading()
{
    // A locally opened device takes tile 0 in the loading state, at full screen, with NVR channel
    // 2. It sends a one-channel location request and starts the 1000 ms refresh timer.
    fx->open({2});
    VideoViewForm *page = fx->page();
    QVERIFY(fx->isShown());
    QCOMPARE(page->items().at(0)->getState(), int(VIDEO_STATE_LOADING));
    QCOMPARE(page->items().at(0)->geometry(), QRect(0, 0, screenW(), screenH()));
    QCOMPARE(page->items().at(0)->getNvrChannel(), 2);
    const QList<STR_MSG_DATA> sent = LiveViewFixture::sent();
    QCOMPARE(lastPayloadOf(sent, DEV_REAL_VIDEO_LOCATION_REQ),
             locationPayload(2, 1, {QRect(0, 0, screenW(), screenH()), QRect(), QRect(), QRect()}));
    QVERIFY(page->refreshTimer()->isActive());
    QCOMPARE(page->refreshTimer()->interval(), 1000);
}

void TstVideoViewForm::selection()
{
    // The page opens devices 0, 1 and 3 on tiles 0 to 2, so tile 2 shows device 3.
    fx->open({0, 1, 3});
    VideoViewForm *page = fx->page();
    LiveViewFixture::sent();
    QTest::mousePress(page->items().at(2), Qt::LeftButton);
    QTest::mouseRelease(page->items().at(2), Qt::LeftButton);
    QCOMPARE(page->selectedIndex(), 2);
    QVERIFY(page->items().at(2)->isSelected());
    QVERIFY(!page->items().at(0)->isSelected());
    const QList<STR_MSG_DATA> sent = LiveViewFixture::sent();
    // The old channel stops talking, then the controller switches to the new one.
    const QByteArray talkOff = lastPayloadOf(sent, DEV_TALK_REQ);
    QCOMPARE(int(quint8(talkOff.at(0))), 0);
    QCOMPARE(PayloadView(talkOff).u16(20), quint16(0));
    const QByteArray channel = lastPayloadOf(sent, DEV_CHANGE_REAL_VIDEO_CH_REQ);
    QCOMPARE(int(quint8(channel.at(0))), 3);
    QCOMPARE(int(quint8(channel.at(19))), 2);
    QCOMPARE(page->topBar()->titleLabel()->text(), QStringLiteral("Back door Monitor"));
    // Pressing the selected tile again changes nothing.
    page->itemPressEvent(2);
    QVERIFY(LiveViewFixture::sent().isEmpty());
}

void TstVideoViewForm::enlargement()
{
    fx->open({0, 1});
    VideoViewForm *page = fx->page();
    LiveViewFixture::sent();
    VideoItem *tile = page->items().at(1);
    const QRect split = tile->geometry();
    // The second press-release pair on the same tile counts as the double tap that enlarges it.
    for (int i = 0; i < 2; ++i) {
        QTest::mousePress(tile, Qt::LeftButton);
        QTest::mouseRelease(tile, Qt::LeftButton);
    }
    QVERIFY(page->isSingleView());
    QCOMPARE(tile->geometry(), QRect(0, 0, screenW(), screenH()));
    QVERIFY(page->items().at(0)->isHidden());
    QList<STR_MSG_DATA> sent = LiveViewFixture::sent();
    QCOMPARE(lastPayloadOf(sent, DEV_REAL_VIDEO_LOCATION_REQ),
             locationPayload(1, 1, {QRect(0, 0, screenW(), screenH()), QRect(), QRect(), QRect()}));

    // Only two channels are open, so restoring the split layout shows tile 0 again while tile 2
    // stays hidden. The request carries device 1 with count 0 and the split rectangle in the first
    // slot.
    page->itemDoubleClickEvent(1);
    QVERIFY(!page->isSingleView());
    QCOMPARE(tile->geometry(), split);
    QVERIFY(page->items().at(0)->isVisible());
    QVERIFY(page->items().at(2)->isHidden());
    sent = LiveViewFixture::sent();
    QCOMPARE(lastPayloadOf(sent, DEV_REAL_VIDEO_LOCATION_REQ), locationPayload(1, 0, {split, QRect(), QRect(), QRect()}));
}

void TstVideoViewForm::enlargementWithACall()
{
    // One call channel alone: a single channel always fills the page.
    Entry call;
    call.dev = 0;
    call.mode = 3;
    LiveViewFixture::push({call});
    VideoViewForm *page = fx->page();
    QVERIFY(page->isSingleView());
    LiveViewFixture::sent();
    // A double tap on the only channel sends nothing and keeps the single view.
    page->itemDoubleClickEvent(0);
    QVERIFY(page->isSingleView());
    QVERIFY(LiveViewFixture::sent().isEmpty());

    // A call and a motion: the first double tap only clears the flag, the second enlarges.
    Entry motion;
    motion.dev = 1;
    motion.mode = 2;
    // The single-view flag set by the lone call outlasts this push of two channels.
    LiveViewFixture::push({call, motion});
    QVERIFY(page->isSingleView());
    LiveViewFixture::sent();
    const QRect split = page->items().at(1)->geometry();
    page->itemDoubleClickEvent(1);
    QVERIFY(!page->isSingleView());
    QCOMPARE(page->items().at(1)->geometry(), split);
    QCOMPARE(lastPayloadOf(LiveViewFixture::sent(), DEV_REAL_VIDEO_LOCATION_REQ),
             locationPayload(1, 0, {split, QRect(), QRect(), QRect()}));
    page->itemDoubleClickEvent(1);
    QVERIFY(page->isSingleView());
    QCOMPARE(page->items().at(1)->geometry(), QRect(0, 0, screenW(), screenH()));
}

void TstVideoViewForm::titles_data()
{
    QTest::addColumn<int>("dev");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("title");
    // The title is the device name plus a word for the mode (1 Monitor, 2 Pir, 3 Call). Any other
    // mode leaves the name alone.
    QTest::newRow("monitor") << 0 << 1 << QStringLiteral("Front door Monitor");
    QTest::newRow("motion") << 1 << 2 << QStringLiteral("Garden Pir");
    QTest::newRow("call") << 2 << 3 << QStringLiteral("Garage Call");
    QTest::newRow("other mode: the name alone") << 3 << 7 << QStringLiteral("Back door");
}

void TstVideoViewForm::titles()
{
    QFETCH(int, dev);
    QFETCH(int, mode);
    QFETCH(QString, title);
    Entry e;
    e.dev = dev;
    e.mode = mode;
    LiveViewFixture::push({e});
    QCOMPARE(fx->page()->viewMode(), mode);
    QCOMPARE(fx->page()->topBar()->titleLabel()->text(), title);
}

void TstVideoViewForm::refreshTimer()
{
    fx->open({1, 3});
    VideoViewForm *page = fx->page();
    CommHander *h = CommHander::getInstance();
    // The cached signal levels belong to devices, not tiles: open({1, 3}) puts device 1 on tile 0
    // and device 3 on tile 1.
    h->setDevSignal(1, 2);
    h->setDevSignal(3, 0);
    page->items().at(1)->setPlayImage(QImage());
    page->itemPressEvent(1);
    // Written directly so the time label can be checked: 125 s shows as 02:05 for the selected
    // tile.
    page->items().at(1)->m_playSeconds = 125;
    LiveViewFixture::sent();

    // Up to the next signal poll: each tick shows the cached levels and the selected time.
    int polls = 0;
    int ticks = 0;
    // The 20-tick cap ends the loop if no poll is ever sent, so the comparison below fails instead
    // of the loop hanging.
    while (polls == 0 && ticks < 20) {
        fire(page->refreshTimer());
        ++ticks;
        polls = LiveViewFixture::sentOf(LiveViewFixture::sent(), GET_DEV_SIGNAL_REQ).size();
    }
    QCOMPARE(polls, 2); // one per channel in use
    QCOMPARE(page->items().at(0)->signal(), 2);
    QCOMPARE(page->items().at(1)->signal(), 0);
    QCOMPARE(page->topBar()->timeLabel()->text(), QStringLiteral("02:05"));
    // Then every eighth tick.
    for (int i = 0; i < 7; ++i)
        fire(page->refreshTimer());
    QVERIFY(LiveViewFixture::sentOf(LiveViewFixture::sent(), GET_DEV_SIGNAL_REQ).isEmpty());
    fire(page->refreshTimer());
    QCOMPARE(LiveViewFixture::sentOf(LiveViewFixture::sent(), GET_DEV_SIGNAL_REQ).size(), 2);
}

void TstVideoViewForm::accessPointOverlay()
{
    CommHander *h = CommHander::getInstance();
    fx->open({2, 1});
    VideoViewForm *page = fx->page();
    // Caches the access-point levels for device 0 only. Without m_showApInfo, six ticks neither
    // show the overlay nor request it.
    h->setDevApInfo(0, -41, -47);
    for (int i = 0; i < 6; ++i)
        fire(page->refreshTimer());
    QVERIFY(!page->items().at(0)->isApInfoShown()); // only in the factory test
    QVERIFY(LiveViewFixture::sentOf(LiveViewFixture::sent(), GET_DEV_AP_INFO).isEmpty());

    // With the flag on, three ticks send exactly one GET_DEV_AP_INFO request. The flag is cleared
    // before the checks, so a failed comparison cannot leave it on for later tests.
    h->m_showApInfo = true;
    int requests = 0;
    for (int i = 0; i < 3; ++i) {
        fire(page->refreshTimer());
        requests += LiveViewFixture::sentOf(LiveViewFixture::sent(), GET_DEV_AP_INFO).size();
    }
    h->m_showApInfo = false;
    QCOMPARE(requests, 1);
    // Always device 0 on tile 0, whatever is shown there.
    QVERIFY(page->items().at(0)->isApInfoShown());
    QCOMPARE(page->items().at(0)->apRssi(), -41);
    QCOMPARE(page->items().at(0)->staRssi(), -47);
}

void TstVideoViewForm::lowBatteryTip_data()
{
    QTest::addColumn<int>("battery");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("tip");
    // The tip shows for a remaining capacity of 1 to 20 on a playing tile. 21, the unreported -1,
    // 0 and a loading tile show none.
    QTest::newRow("at the threshold, playing") << 20 << 1 << true;
    QTest::newRow("threshold + 1") << 21 << 1 << false;
    QTest::newRow("not reported yet (-1)") << -1 << 1 << false;
    QTest::newRow("0") << 0 << 1 << false;
    QTest::newRow("at the threshold, loading") << 20 << 0 << false;
}

void TstVideoViewForm::lowBatteryTip()
{
    QFETCH(int, battery);
    QFETCH(int, state);
    QFETCH(bool, tip);
    CommHander *h = CommHander::getInstance();
    // Set before the push that reads it. The closing reset to 100 keeps later tests free of the
    // tip, but it runs only if every check passes.
    h->setDevRemainingBattery(2, battery);
    Entry other;
    other.dev = 0;
    Entry e;
    e.dev = 2;
    e.state = state;
    // Two entries put device 2 on tile 1, so tile 0 (device 0) serves as the tile that must never
    // show the tip.
    LiveViewFixture::push({other, e});
    VideoItem *tile = fx->page()->items().at(1);
    QCOMPARE(tile->isTipShown(), tip);
    if (tip) {
        QCOMPARE(tile->tipText(), QStringLiteral("Remaining capacity of device is low,please charge it in time."));
        // The tip's timer is found by its object name and runs for 2000 ms.
        QTimer *tipTimer = tile->findChild<QTimer *>(QStringLiteral("VideoItem_m_tipTimer"));
        QCOMPARE(tipTimer->interval(), 2000);
    }
    QVERIFY(!fx->page()->items().at(0)->isTipShown());
    h->setDevRemainingBattery(2, 100);
}

void TstVideoViewForm::hidingHangsUpAndFrees()
{
    // Two channels in use, for devices 0 and 3, with the refresh timer running.
    LiveViewFixture::push({Entry{0, 2, 1, 1, 0, 1}, Entry{3, 1, 1, 1, 0, 1}});
    VideoViewForm *page = fx->page();
    QVERIFY(page->refreshTimer()->isActive());
    LiveViewFixture::sent();
    // Leaving stops the timer, hangs up each used device in channel order and switches their talk
    // off. It then resets the records: all free, loading, and dev_no back to the channel index.
    // The tiles go idle and the time label shows 00:00.
    fx->leave();
    QVERIFY(!page->refreshTimer()->isActive());
    const QList<STR_MSG_DATA> sent = LiveViewFixture::sent();
    QList<int> hungUp;
    for (const STR_MSG_DATA &rec : LiveViewFixture::sentOf(sent, DEV_HANGUP_REQ))
        hungUp << rec.data[0];
    QCOMPARE(hungUp, (QList<int>{0, 3}));
    QList<int> talkOff;
    for (const STR_MSG_DATA &rec : LiveViewFixture::sentOf(sent, DEV_TALK_REQ)) {
        QCOMPARE(PayloadView(LiveViewFixture::payload(rec)).u16(20), quint16(0));
        talkOff << rec.data[0];
    }
    QVERIFY(talkOff.contains(0) && talkOff.contains(3));
    QVERIFY(usedOf(page).isEmpty());
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(page->channels().at(i).itemState, int(VIDEO_STATE_LOADING));
        QCOMPARE(int(page->channels().at(i).dev_no), i);
        QCOMPARE(page->items().at(i)->getState(), int(VIDEO_STATE_IDLE));
    }
    QCOMPARE(page->topBar()->timeLabel()->text(), QStringLiteral("00:00"));
}

void TstVideoViewForm::leavingShowsMissedCall()
{
    MainStatusBar *bar = MainStatusBar::getInstance();
    CommHander *h = CommHander::getInstance();
    // Cleared at the start and the end so earlier or later missed calls cannot affect the icon or
    // the flag.
    h->clearMissFlags();
    Entry call;
    call.dev = 1;
    call.mode = 3;
    call.state = 0;
    // A call still at work state 0 marks device 1 as a missed call at once. The status-bar icon
    // appears only on leaving, which also clears the device's mark.
    LiveViewFixture::push({call});
    QCOMPARE(h->devMissCall(1), 1);
    QVERIFY(bar->missCallIcon()->isHidden());
    fx->leave();
    QVERIFY(!bar->missCallIcon()->isHidden());
    QCOMPARE(h->devMissCall(1), 0);
    h->clearMissFlags();
}

QTEST_MAIN(TstVideoViewForm)
#include "tst_videoviewform.moc"
