// The live view's intercom half: the circle buttons by mode, device type and acceptance on both
// profiles; the controller's messages (selected and other device, success and failure, cut
// short); the controller's hang-up of a device a free record still names; call, push-to-talk,
// unlock (also after the selection moved), hang-up, accept, reject, screen off, clarity, sound
// and the settings pop-up; a late reply to a request of an earlier visit changes nothing.
#include "comm/CommCircleButton.h"
#include "comm/CommMessageBox.h"
#include "comm/CommMessageLabel.h"
#include "devices/CallSelectForm.h"
#include "devices/VideoConfigForm.h"
#include "devices/VideoItem.h"
#include "devices/VideoTopBar.h"
#include "devices/VideoViewForm.h"
#include "support/LiveViewFixture.h"
#include "support/LogCapture.h"
#include "support/ProfileRunner.h"
#include "sys/CommCmdIds.h"
#include "sys/CommCmdNames.h"
#include "sys/CommHander.h"
#include "sys/CommReplyTable.h"
#include "sys/FullScreenWidget.h"
#include "sys/PayloadView.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using Entry = LiveViewFixture::Entry;

namespace {
// The fixture shared by every test. It is built once in initTestCase and kept for the whole
// process, so no helper below may run before initTestCase.
LiveViewFixture *fx = nullptr;

// Every helper goes through this accessor, so each one acts on whatever page the shared fixture
// holds at the moment of the call.
VideoViewForm *page() { return fx->page(); }

QByteArray lastPayloadOf(const QList<STR_MSG_DATA> &sent, quint32 cmd)
{
    // sentOf keeps only the captured messages with this command id. Of those, the last one is
    // taken, so a test sees the newest request when several were sent.
    const QList<STR_MSG_DATA> of = LiveViewFixture::sentOf(sent, cmd);
    // When no such request was captured, the result is an empty array. The size checks that
    // callers make first then fail, instead of reading bytes that are not there.
    return of.isEmpty() ? QByteArray() : LiveViewFixture::payload(of.last());
}

// A one-channel page for the device, its stream playing (the buttons enabled).
void showPlaying(int dev, int mode)
{
    // Only the device, the mode and the stream state are set here; every other Entry field keeps
    // its default.
    Entry e;
    e.dev = dev;
    e.mode = mode;
    e.state = 1;
    LiveViewFixture::push({e});
}

QString toastText()
{
    // message() is null while no toast is up. That case gives an empty string, so tests compare
    // with QString() to mean "no toast".
    CommMessageLabel *toast = page()->message();
    return toast ? toast->text() : QString();
}

void dropToast()
{
    // Anything the hide queued with deleteLater is destroyed here, not on a later event-loop turn
    // that a test may never reach. The next page()->message() check therefore sees no toast.
    page()->hideMessage(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A reply for a device: its head, then the given bytes, at least the reply table's length.
QByteArray reply(quint32 cmd, int dev, std::initializer_list<std::pair<int, int>> bytes)
{
    QByteArray b;
    // The buffer is sized from the reply table's minimum for this command. A reply built here
    // passes the length check that shortMessagesDropped exercises with one byte less.
    PayloadView::grow(b, CommReplyTable::find(cmd)->minLength);
    // A negative device, as the indoor volume rows pass with -1, leaves the head zeroed; those
    // replies name no device. Otherwise byte 0 holds the device number and its MAC follows from
    // byte 1.
    if (dev >= 0) {
        b[0] = char(dev);
        b.replace(1, LiveViewFixture::macOf(dev).size(), LiveViewFixture::macOf(dev));
    }
    // The field bytes are written after the head, so they can override it. For example,
    // reply(DEV_UNLOCK_RESP, 2, {{19, 1}, {20, 0}}) gives byte 0 = 2, the MAC from byte 1, byte 19
    // = 1 and byte 20 = 0.
    for (const auto &f : bytes)
        b[f.first] = char(f.second);
    return b;
}

// The confirmation box the page opened over the window.
CommMessageBox *openBox()
{
    // The search covers every message box under the full-screen widget. It returns the first one
    // that is visible and owned by this page, or null, so callers verify the pointer before they
    // click.
    for (CommMessageBox *box : FullScreenWidget::getInstance()->findChildren<CommMessageBox *>()) {
        if (box->owner() == page() && box->isVisible())
            return box;
    }
    return nullptr;
}

void fire(QTimer *t)
{
    // The timeout signal is invoked directly, so the slots tied to it run at once without waiting
    // out the interval. Whatever those slots do to the timer, such as stopping it, is what the
    // caller then observes.
    QMetaObject::invokeMethod(t, "timeout", Qt::DirectConnection);
}
// The live view opened again for the devices, every channel playing.
void reopen(const QList<int> &devs)
{
    // The visit is ended with leave() and a new one begun with open(), so a request sent before
    // this call belongs to an earlier visit. replyOfEarlierVisit depends on that split.
    fx->leave();
    fx->open(devs);
    QList<Entry> entries;
    for (int dev : devs) {
        // Each Entry sets only its device, so all channels get the same default fields.
        Entry e;
        e.dev = dev;
        entries.append(e);
    }
    LiveViewFixture::push(entries);
}

// Sends the live view's request for the selected device that `replyCmd` answers.
void askFor(quint32 replyCmd)
{
    // The device is read from the channel record under the selection. Only the outdoor volume case
    // uses it, to aim the settings form before the change.
    const int dev = page()->channels().at(page()->selectedIndex()).dev_no;
    // Each case calls the page slot that sends the request answered by replyCmd. Any other command
    // sends nothing, so a row such as the location reply is delivered with no request of its own.
    switch (replyCmd) {
    case DEV_TALK_RESP:
        // Circle button 0, pressed with checked true, starts a talk; DEV_TALK_RESP answers it.
        page()->slotActionCircleButton(0, true);
        break;
    case DEV_PIXCH_RESP:
        page()->slotActionChangeClarity(true);
        break;
    case DEV_SOUND_RESP:
        // Passing false asks to turn the sound off; DEV_SOUND_RESP answers that request.
        page()->slotActionChangeSound(false);
        break;
    case DEV_UNLOCK_RESP:
        // Unlock first opens a confirmation box and sends nothing before Ok, as the unlock test
        // shows. The box is therefore confirmed here when it is open, and the deferred deletes are
        // flushed so the closed box is destroyed before the caller goes on.
        page()->slotActionCircleButton(2, true);
        if (CommMessageBox *box = openBox())
            QTest::mouseClick(box->okButton(), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        break;
    case SET_DEV_TALK_VOLUME_RESP:
        // The outdoor volume change takes its device from the form, so the form is set to the
        // selected device first. Without that, the request would not name the device whose reply
        // the rows deliver.
        page()->configForm()->setDevNo(dev);
        page()->configForm()->slotActionOutdoorVolumeChange(5);
        break;
    case SET_TALK_VOLUME_RESP:
        // The indoor volume names no device, which is why its replies are built with dev -1.
        page()->configForm()->slotActionIndoorVolumeChange(5);
        break;
    default:
        break;
    }
}

// Whether the tile draws its loading line (white, in its lower two thirds).
bool drawsLoadingLine(VideoItem *tile)
{
    // The tile is rendered to an image and scanned from row h/3 down to the bottom row. For
    // example, a 300-pixel-high tile is scanned on rows 100 to 299.
    const QImage shot = tile->grab().toImage();
    const int h = shot.height();
    for (int y = h / 3; y < h; ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            // Any pixel with all three channels above 200 counts as near-white and ends the scan
            // with true. Other near-white drawing in that area would count as well.
            if (c.red() > 200 && c.green() > 200 && c.blue() > 200)
                return true;
        }
    }
    return false;
}

// What a reply can change on the page: toast, tip, marks, sound state and requests sent.
QString pageState()
{
    // The snapshot is taken from the selected tile and the top bar. A tip only counts while it is
    // shown, so stale text left in a hidden tip does not make two snapshots differ.
    VideoItem *tile = page()->items().at(page()->selectedIndex());
    const QString toast = page()->message() ? page()->message()->text() : QString();
    // The sent count picks up requests that a reply handler sends itself, such as the sound-off
    // request after an accepted talk. replyOfEarlierVisit compares two of these strings around one
    // delivery.
    return QStringLiteral("toast[%1] tip[%2] clarity[%3/%4] mute[%5/%6] sent[%7]")
        .arg(toast, tile->isTipShown() ? tile->tipText() : QString())
        .arg(tile->getClarity())
        .arg(page()->topBar()->clarityMark())
        .arg(tile->isMute())
        .arg(page()->topBar()->muteMark())
        .arg(LiveViewFixture::sent().size());
}
} // namespace

// Qt Test class for the live view's intercom controls. Its private slots run in declaration order,
// each wrapped by init and cleanup.
class TstVideoViewIntercom : public QObject
{
    Q_OBJECT
private slots:
    // The fixture is built once; each test starts with the captured requests read off and ends
    // with the page left and the toast gone.
    void initTestCase();
    void init();
    void cleanup();

    // Depend on the screen profile; run again for profile 1 by otherProfile.
    void buttons_data();
    // Button sets and positions: the rows depend on the screen profile, and otherProfile runs this
    // test again in a child process.
    void buttons();
    void hangupWithTwoChannels();
    void otherProfile();

    void messages_data();
    // Each reply is checked against its expected toast, tile tip and marks, for the selected
    // device and for another device.
    void messages();
    void shortMessagesDropped_data();
    void shortMessagesDropped();
    void talkAcceptedTurnsSoundOff();
    void replyOfEarlierVisit_data();
    // Rows cover a reply to a request of an earlier visit, with and without the request being
    // asked again.
    void replyOfEarlierVisit();
    void replyAfterATileTap_data();
    void replyAfterATileTap();
    void controllerHangupFreesTheChannelInUse();
    void controllerHangupFallsBackToAFreeRecord();

    void acceptAndReject();
    void callButton();
    void pushToTalk();
    void unlock();
    void unlockAfterSelectionMoved();
    void screenOff();
    void clarityAndSound();
    void settingsPopup();
    void buttonsFollowThePlayingTile();
    void promptMarkLeavesWithThePrompt_data();
    void promptMarkLeavesWithThePrompt();
};

void TstVideoViewIntercom::initTestCase()
{
    // The runner chooses the profile, so a child started by otherProfile builds its fixture for
    // profile 1. The fixture is never deleted.
    fx = new LiveViewFixture(ProfileRunner::profile()); // kept for the process, as the facade
    QVERIFY(fx->isValid());
    // The pause is a static, so it applies to every page. It is zero so that hang-ups do not wait
    // in every test; only hangupWithTwoChannels raises it, and it puts it back.
    VideoViewForm::hangupPauseMs = 0;
}

void TstVideoViewIntercom::init()
{
    // The result is discarded: this reads off whatever earlier steps captured, so a test's later
    // sent() calls hold only its own requests.
    LiveViewFixture::sent();
}

void TstVideoViewIntercom::cleanup()
{
    // The page is left, the toast removed and the requests read off, so nothing from one test
    // shows up in the next one's checks.
    fx->leave();
    dropToast();
    LiveViewFixture::sent();
}

void TstVideoViewIntercom::buttons_data()
{
    QTest::addColumn<int>("dev");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QList<int>>("tops");
    QTest::addColumn<bool>("prompt");

    // Screen type 1 selects the small-screen positions. The lists hold the expected y of each
    // visible button, top to bottom.
    const bool small = CommHander::getInstance()->m_screenType == 1;
    const QList<int> three = small ? QList<int>{134, 262, 389} : QList<int>{180, 350, 520};
    const QList<int> two = small ? QList<int>{187, 337} : QList<int>{250, 450};
    // The expected visible buttons are listed by object name, in the order page()->buttons()
    // returns them.
    const QStringList hct = {"circle_btn_hangup", "circle_btn_call", "circle_btn_talk"};
    const QStringList hcl = {"circle_btn_hangup", "circle_btn_call", "circle_btn_lock"};
    const QStringList hc = {"circle_btn_hangup", "circle_btn_call"};
    const QStringList hl = {"circle_btn_hangup", "circle_btn_lock"};
    // Device 0 has type 1, device 1 type 17 (the monitor camera), device 2 type 2.
    QTest::newRow("monitor, type 1") << 0 << 1 << false << hct << three << false;
    QTest::newRow("monitor, type 17") << 1 << 1 << false << hct << three << false;
    QTest::newRow("monitor, type 2") << 2 << 1 << false << hcl << three << false;
    QTest::newRow("motion, type 1") << 0 << 2 << false << hct << three << false;
    QTest::newRow("motion, type 17") << 1 << 2 << false << hct << three << false;
    QTest::newRow("motion, type 2") << 2 << 2 << false << hc << two << false;
    QTest::newRow("call ringing, type 1") << 0 << 3 << false << QStringList() << QList<int>() << true;
    QTest::newRow("call ringing, type 2") << 2 << 3 << false << QStringList() << QList<int>() << true;
    QTest::newRow("call accepted, type 1") << 0 << 3 << true << hl << two << false;
    QTest::newRow("call accepted, type 2") << 2 << 3 << true << hl << two << false;
}

void TstVideoViewIntercom::buttons()
{
    QFETCH(int, dev);
    QFETCH(int, mode);
    QFETCH(bool, accepted);
    QFETCH(QStringList, shown);
    QFETCH(QList<int>, tops);
    QFETCH(bool, prompt);
    showPlaying(dev, mode);
    // Accepting through the slot gives the layout of a picked-up call without the prompt's Accept
    // button.
    if (accepted)
        page()->slotActionCallAccepted();
    QStringList names;
    QList<int> ys;
    // Each button is a square with a side of one eighth of the screen height. Its left edge sits s
    // + 20 pixels from the right edge; for example, height 600 and width 1024 give s = 75 and left
    // = 929.
    const int s = CommHander::getInstance()->m_screenHeight / 8;
    const int left = CommHander::getInstance()->m_screenWidth - s - 20;
    for (CommCircleButton *b : page()->buttons()) {
        if (!b->isVisible())
            continue;
        names << b->objectName();
        ys << b->y();
        // The expected rectangle takes y from the button itself, so this checks x, width and
        // height only. The y values are compared against tops afterwards.
        QCOMPARE(b->geometry(), QRect(left, b->y(), s, s));
    }
    QCOMPARE(names, shown);
    QCOMPARE(ys, tops);
    QCOMPARE(page()->callSelectForm()->isVisible(), prompt);
    // The prompt flag is read on tile 0 because every row shows a single channel.
    QCOMPARE(page()->items().at(0)->m_isCallPrompt, prompt);
    if (prompt) {
        // In the prompt arrangement the top bar hides its settings button, and the prompt form is
        // placed by CallSelectForm::placement for the page's size.
        QVERIFY(page()->topBar()->setButton()->isHidden()); // the bar's prompt arrangement
        QCOMPARE(page()->callSelectForm()->geometry(),
                 CallSelectForm::placement(page()->width(), page()->height()));
    } else {
        QVERIFY(!page()->topBar()->setButton()->isHidden());
    }
}

void TstVideoViewIntercom::hangupWithTwoChannels()
{
    // The page shows devices 0 and 2. The press selects tile 1, so the hang-up below acts on
    // device 2, and the read-off keeps only the hang-up's own requests.
    fx->open({0, 2});
    page()->itemPressEvent(1);
    LiveViewFixture::sent();
    QElapsedTimer clock;
    // The pause is shortened to 60 ms and timed around the slot. It is reset straight away, before
    // any check can return early and leave later tests waiting.
    VideoViewForm::hangupPauseMs = 60; // shortened: 700 ms on the small screen
    clock.start();
    page()->slotActionCircleButton(3, true);
    const qint64 took = clock.elapsed();
    VideoViewForm::hangupPauseMs = 0;
    // Only screen type 1 must wait out the pause. Elsewhere the time is measured but not checked.
    if (CommHander::getInstance()->m_screenType == 1)
        QVERIFY2(took >= 60, qPrintable(QString::number(took)));
    const QList<STR_MSG_DATA> sent = LiveViewFixture::sent();
    const QList<STR_MSG_DATA> hangups = LiveViewFixture::sentOf(sent, DEV_HANGUP_REQ);
    QCOMPARE(hangups.size(), 1);
    // The single hang-up request carries 255 in byte 0, not the number of the tapped device.
    QCOMPARE(int(hangups.first().data[0]), 255);
    // The other channel fills the page.
    QVERIFY(fx->isShown());
    // The remaining channel moves to index 0 and takes the whole page, and the second tile is
    // hidden.
    QCOMPARE(page()->selectedIndex(), 0);
    QCOMPARE(page()->items().at(0)->geometry(), QRect(0, 0, page()->width(), page()->height()));
    QVERIFY(page()->items().at(1)->isHidden());
}

void TstVideoViewIntercom::otherProfile()
{
    // Inside the profile-1 child this test is skipped, so the child does not start a child of its
    // own.
    if (ProfileRunner::profile() == 1)
        QSKIP("this process runs profile 1 already");
    QString log;
    // Only the two profile-dependent tests run in the child, and its log is printed when it exits
    // non-zero.
    const int rc = ProfileRunner::runChild(1, {QStringLiteral("buttons"), QStringLiteral("hangupWithTwoChannels")}, &log);
    QVERIFY2(rc == 0, qPrintable(log));
}

void TstVideoViewIntercom::messages_data()
{
    QTest::addColumn<quint32>("cmd");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QString>("toast");
    QTest::addColumn<QString>("tip");

    // The selected channel shows device 2 ("Garage"); device 1 is another device.
    const QString none;
    // The indoor volume's result is byte 1, with no device head. The outdoor volume's result is
    // byte 20: 0 is done, and 3 here fails just as 1 would.
    QTest::newRow("indoor volume done") << SET_TALK_VOLUME_RESP << reply(SET_TALK_VOLUME_RESP, -1, {{1, 0}})
                                        << QStringLiteral("Set successfully!") << none;
    QTest::newRow("indoor volume failed") << SET_TALK_VOLUME_RESP << reply(SET_TALK_VOLUME_RESP, -1, {{1, 1}})
                                          << QStringLiteral("Set failed!") << none;
    QTest::newRow("outdoor volume done") << SET_DEV_TALK_VOLUME_RESP
                                         << reply(SET_DEV_TALK_VOLUME_RESP, 2, {{20, 0}})
                                         << QStringLiteral("Set successfully!") << none;
    QTest::newRow("outdoor volume failed") << SET_DEV_TALK_VOLUME_RESP
                                           << reply(SET_DEV_TALK_VOLUME_RESP, 2, {{20, 3}})
                                           << QStringLiteral("Set failed!") << none;
    QTest::newRow("outdoor volume, other device") << SET_DEV_TALK_VOLUME_RESP
                                                  << reply(SET_DEV_TALK_VOLUME_RESP, 1, {{20, 0}}) << none << none;
    // For unlock, byte 19 is the action (1 unlock, 0 lock) and byte 20 the result. These replies
    // show as tips on the tile, not as toasts.
    QTest::newRow("unlocked") << DEV_UNLOCK_RESP << reply(DEV_UNLOCK_RESP, 2, {{19, 1}, {20, 0}}) << none
                              << QStringLiteral("Unlock successfully!");
    QTest::newRow("unlock failed") << DEV_UNLOCK_RESP << reply(DEV_UNLOCK_RESP, 2, {{19, 1}, {20, 1}}) << none
                                   << QStringLiteral("Unlock failed!");
    QTest::newRow("locked") << DEV_UNLOCK_RESP << reply(DEV_UNLOCK_RESP, 2, {{19, 0}, {20, 0}}) << none
                            << QStringLiteral("Lock successfully!");
    QTest::newRow("lock failed") << DEV_UNLOCK_RESP << reply(DEV_UNLOCK_RESP, 2, {{19, 0}, {20, 1}}) << none
                                 << QStringLiteral("Lock failed!");
    QTest::newRow("unlocked, other device") << DEV_UNLOCK_RESP << reply(DEV_UNLOCK_RESP, 1, {{19, 1}, {20, 0}})
                                            << none << none;
    // Byte 24 set to 1 marks a refused talk. talkAcceptedTurnsSoundOff uses 0 at the same byte for
    // an accepted one.
    QTest::newRow("talk refused") << DEV_TALK_RESP << reply(DEV_TALK_RESP, 2, {{20, 1}, {24, 1}}) << none
                                  << QStringLiteral("Call is occupied");
    QTest::newRow("talk refused, other device") << DEV_TALK_RESP << reply(DEV_TALK_RESP, 1, {{20, 1}, {24, 1}})
                                                << none << none;
    QTest::newRow("clarity done") << DEV_PIXCH_RESP << reply(DEV_PIXCH_RESP, 2, {{19, 1}, {20, 0}})
                                  << QStringLiteral("Successfully!") << none;
    QTest::newRow("clarity failed") << DEV_PIXCH_RESP << reply(DEV_PIXCH_RESP, 2, {{19, 1}, {20, 1}})
                                    << QStringLiteral("Failed!") << none;
    QTest::newRow("clarity, other device") << DEV_PIXCH_RESP << reply(DEV_PIXCH_RESP, 1, {{19, 1}, {20, 0}})
                                           << none << none;
    // For sound, byte 19 names the page the reply is for (0 here, 1 in the playback row), byte 20
    // is on or off, and byte 21 is the result.
    QTest::newRow("sound done") << DEV_SOUND_RESP << reply(DEV_SOUND_RESP, 2, {{19, 0}, {20, 0}, {21, 0}})
                                << QStringLiteral("Successfully!") << none;
    QTest::newRow("sound failed") << DEV_SOUND_RESP << reply(DEV_SOUND_RESP, 2, {{19, 0}, {20, 0}, {21, 1}})
                                  << QStringLiteral("Failed!") << none;
    QTest::newRow("sound of the playback page") << DEV_SOUND_RESP
                                                << reply(DEV_SOUND_RESP, 2, {{19, 1}, {20, 0}, {21, 0}}) << none
                                                << none;
    QTest::newRow("sound, other device") << DEV_SOUND_RESP << reply(DEV_SOUND_RESP, 1, {{19, 0}, {20, 0}, {21, 0}})
                                         << none << none;
    // The location reply must produce neither a toast nor a tip; askFor sends no request for it.
    QTest::newRow("location reply ignored") << DEV_REAL_VIDEO_LOCATION_RESP
                                            << reply(DEV_REAL_VIDEO_LOCATION_RESP, 2, {}) << none << none;
}

void TstVideoViewIntercom::messages()
{
    QFETCH(quint32, cmd);
    QFETCH(QByteArray, payload);
    QFETCH(QString, toast);
    QFETCH(QString, tip);
    // The page shows device 2 in monitor mode, the device the rows treat as selected.
    showPlaying(2, 1);
    VideoItem *tile = page()->items().at(0);
    askFor(cmd); // the reply answers the page's request of this visit
    // Talking, sound and tip are forced to known values after the request, so that a change made
    // by the reply shows up in the checks below.
    tile->setTalking(true);
    tile->setMute(false);
    tile->setTip(false, QString(), 0, QString());
    // The clarity before delivery is recorded, since rows that must not apply clarity expect it
    // unchanged.
    const bool clarityBefore = tile->getClarity();
    QVERIFY(!tile->isTipShown());

    LiveViewFixture::deliver(cmd, payload);

    QCOMPARE(toastText(), toast);
    QCOMPARE(tile->isTipShown() ? tile->tipText() : QString(), tip);
    if (!tip.isEmpty())
        QCOMPARE(tile->findChild<QTimer *>(QStringLiteral("VideoItem_m_tipTimer"))->interval(), 1000);
    const PayloadView p(payload);
    // A reply is the page's own when byte 0 names device 2, the selected device.
    const bool mine = p.u8(0) == 2;
    // Marks follow only confirmed answers for the selected device.
    if (cmd == DEV_PIXCH_RESP) {
        // Clarity applies only to an own reply whose result byte 20 is 0. Then the tile, the bar's
        // mark and the channel's pixch all change; otherwise the tile keeps its earlier value and
        // the mark and pixch stay clear.
        const bool applied = mine && p.u8(20) == 0;
        QCOMPARE(tile->getClarity(), applied ? true : clarityBefore);
        QCOMPARE(page()->topBar()->clarityMark(), applied);
        QCOMPARE(int(page()->channels().at(0).pixch), applied ? 1 : 0);
    }
    if (cmd == DEV_SOUND_RESP) {
        // Sound is expected to apply when the reply is the page's own and byte 19 names the live
        // view. The playback-page row and the other-device row leave the tile unmuted, as it was
        // set above.
        const bool applied = mine && p.u8(19) == 0;
        QCOMPARE(tile->isMute(), applied); // onoff 0: sound off
        QCOMPARE(page()->topBar()->muteMark(), applied);
    }
    if (cmd == DEV_TALK_RESP)
        QCOMPARE(tile->isTalking(), !mine);
}

void TstVideoViewIntercom::shortMessagesDropped_data()
{
    QTest::addColumn<quint32>("cmd");
    // The rows include requests pushed by the controller, not only replies to the page's own
    // requests; each row is named after its command.
    for (quint32 cmd : {SET_TALK_VOLUME_RESP, SET_DEV_TALK_VOLUME_RESP, DEV_UNLOCK_RESP, DEV_TALK_RESP, DEV_PIXCH_RESP,
                        DEV_SOUND_RESP, PUSH_DEV_EVENT_REQ, DEV_HANGUP_REQ, GET_DEV_SIGNAL_RESP, GET_DEV_AP_INFO_RESP,
                        DEV_MONITOR_RESP, PUSH_DEV_PIR_EVENT_REQ, PUSH_DEV_CALL_EVENT_REQ})
        QTest::addRow("%s", qPrintable(CommCmdNames::name(cmd))) << cmd;
}

void TstVideoViewIntercom::shortMessagesDropped()
{
    QFETCH(quint32, cmd);
    showPlaying(2, 1);
    CommHander *h = CommHander::getInstance();
    // Known values are stored in the shared facade before delivery, so a field that the short
    // message wrongly wrote would show up as changed.
    h->setDevSignal(2, 1);
    h->setDevRemainingBattery(2, 77);
    h->setDevApInfo(2, -1, -2);
    h->clearMissFlags();
    // The used-channel count is recorded as text so that it can be compared after delivery.
    const QByteArray before = QByteArray::number(page()->getUsedChannelCount());

    // Every field the page or the facade reads says "device 2, done": the message is one byte
    // short of its last field.
    const int length = CommReplyTable::find(cmd)->minLength;
    // The payload is minLength - 1 zero bytes with device 2 in byte 0. For example, a minimum of
    // 21 gives 20 bytes, the last at index 19.
    QByteArray payload(length - 1, '\0');
    payload[0] = 2;
    LiveViewFixture::sent();
    // The capture collects log lines from its construction onward. Exactly one drop line must name
    // the command and the short length.
    LogCapture log;
    LiveViewFixture::deliver(cmd, payload);

    QCOMPARE(log.count(QStringLiteral("%1 dropped: payload of %2 bytes").arg(CommCmdNames::name(cmd)).arg(length - 1)), 1);
    QCOMPARE(toastText(), QString());
    QVERIFY(!page()->items().at(0)->isTipShown());
    QVERIFY(fx->isShown());
    QCOMPARE(QByteArray::number(page()->getUsedChannelCount()), before);
    QCOMPARE(h->getDevSignal(2), 1);
    QCOMPARE(h->getDevRemainingBattery(2), 77);
    QCOMPARE(h->devMissCall(2), 0);
    // A push the controller sent is still answered.
    const QList<STR_MSG_DATA> sent = LiveViewFixture::sent();
    // Even when its content is dropped, a push or hang-up request from the controller gets exactly
    // one response.
    if (cmd == PUSH_DEV_EVENT_REQ)
        QCOMPARE(LiveViewFixture::sentOf(sent, PUSH_DEV_EVENT_RESP).size(), 1);
    if (cmd == DEV_HANGUP_REQ)
        QCOMPARE(LiveViewFixture::sentOf(sent, DEV_HANGUP_RESP).size(), 1);
    if (cmd == PUSH_DEV_CALL_EVENT_REQ)
        QCOMPARE(LiveViewFixture::sentOf(sent, PUSH_DEV_CALL_EVENT_RESP).size(), 1);
    if (cmd == PUSH_DEV_PIR_EVENT_REQ)
        QCOMPARE(LiveViewFixture::sentOf(sent, PUSH_DEV_PIR_EVENT_RESP).size(), 1);
}

void TstVideoViewIntercom::talkAcceptedTurnsSoundOff()
{
    showPlaying(2, 1);
    askFor(DEV_TALK_RESP);
    // The requests sent by askFor are read off, so lastPayloadOf finds only the sound request that
    // the reply caused.
    LiveViewFixture::sent();
    // Byte 24 set to 0 marks the talk as accepted.
    LiveViewFixture::deliver(DEV_TALK_RESP, reply(DEV_TALK_RESP, 2, {{20, 1}, {24, 0}}));
    const QByteArray sound = lastPayloadOf(LiveViewFixture::sent(), DEV_SOUND_REQ);
    // The page answers with a 21-byte sound request for device 2. Mark and tile are muted at once,
    // with no sound reply delivered.
    QCOMPARE(sound.size(), 21);
    QCOMPARE(int(sound.at(0)), 2);
    QCOMPARE(int(sound.at(19)), 0); // the live view's sound
    QCOMPARE(int(sound.at(20)), 0); // off
    QVERIFY(page()->topBar()->muteMark());
    QVERIFY(page()->items().at(0)->isMute());
}

void TstVideoViewIntercom::replyOfEarlierVisit_data()
{
    QTest::addColumn<quint32>("cmd");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QList<int>>("between");
    QTest::addColumn<bool>("askedAgain");
    QTest::addColumn<bool>("shown");

    // The replies and cmds arrays are indexed together, so their orders must match. Each reply
    // gives four rows, 24 in all.
    const QList<std::pair<const char *, QByteArray>> replies = {
        {"talk accepted", reply(DEV_TALK_RESP, 2, {{20, 1}, {24, 0}})},
        {"clarity done", reply(DEV_PIXCH_RESP, 2, {{19, 1}, {20, 0}})},
        {"sound done", reply(DEV_SOUND_RESP, 2, {{19, 0}, {20, 0}, {21, 0}})},
        {"unlocked", reply(DEV_UNLOCK_RESP, 2, {{19, 1}, {20, 0}})},
        {"talk volume set", reply(SET_DEV_TALK_VOLUME_RESP, 2, {{20, 0}})},
        {"indoor volume set", reply(SET_TALK_VOLUME_RESP, -1, {{1, 0}})},
    };
    const quint32 cmds[] = {DEV_TALK_RESP, DEV_PIXCH_RESP, DEV_SOUND_RESP, DEV_UNLOCK_RESP,
                            SET_DEV_TALK_VOLUME_RESP, SET_TALK_VOLUME_RESP};
    for (int i = 0; i < replies.size(); ++i) {
        const QByteArray name(replies.at(i).first);
        const quint32 cmd = cmds[i];
        const QByteArray payload = replies.at(i).second;
        // The between list holds the reopens made after the request; an empty list keeps the
        // request in the current visit.
        QTest::newRow(name + ", this visit") << cmd << payload << QList<int>() << false << true;
        QTest::newRow(name + ", reopened") << cmd << payload << QList<int>{2} << false << false;
        QTest::newRow(name + ", reopened via another device") << cmd << payload << QList<int>{1, 2} << false << false;
        // The earlier visit's reply was lost: the one to the request asked again is shown.
        QTest::newRow(name + ", lost, asked again") << cmd << payload << QList<int>{2} << true << true;
    }
}

// A request is sent for device 2 and the page is opened again for it (after another device's
// page or not) before its reply comes: the reply then changes nothing on the screen or the link;
// in the visit that asked it is shown.
void TstVideoViewIntercom::replyOfEarlierVisit()
{
    QFETCH(quint32, cmd);
    QFETCH(QByteArray, payload);
    QFETCH(QList<int>, between);
    QFETCH(bool, askedAgain);
    QFETCH(bool, shown);
    // Reopening first gives the request a visit of its own, which the reopens in between then end.
    reopen({2});
    askFor(cmd);
    for (int dev : between)
        reopen({dev});
    if (askedAgain)
        askFor(cmd);
    // Toast, tip and requests are cleared so that the baseline holds only what the reply itself
    // may change.
    dropToast();
    page()->items().at(0)->setTip(false, QString(), 0, QString());
    LiveViewFixture::sent();
    const QString before = pageState();
    LogCapture log;

    LiveViewFixture::deliver(cmd, payload);

    if (shown) {
        // A reply that was shown must change something; on failure the baseline is printed.
        QVERIFY2(pageState() != before, qPrintable(before));
    } else {
        QCOMPARE(pageState(), before);
        // A dropped reply leaves the snapshot identical and logs exactly one line saying so.
        QCOMPARE(log.count(QStringLiteral("answers a request of an ended visit - dropped")), 1);
    }
}

void TstVideoViewIntercom::replyAfterATileTap_data()
{
    QTest::addColumn<quint32>("cmd");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QString>("toast");
    // The indoor volume belongs to the monitor, not to a tile, so its reply still shows after the
    // tap. The device-2 volume reply is dropped once device 3 is selected.
    QTest::newRow("the monitor's talk volume: still this page's answer")
        << SET_TALK_VOLUME_RESP << reply(SET_TALK_VOLUME_RESP, -1, {{1, 0}}) << QStringLiteral("Set successfully!");
    QTest::newRow("the monitor's talk volume refused")
        << SET_TALK_VOLUME_RESP << reply(SET_TALK_VOLUME_RESP, -1, {{1, 1}}) << QStringLiteral("Set failed!");
    QTest::newRow("the talk volume of the device shown before: dropped")
        << SET_DEV_TALK_VOLUME_RESP << reply(SET_DEV_TALK_VOLUME_RESP, 2, {{20, 0}}) << QString();
}

// The pop-up's request is out when the user taps the other tile: the answer to the monitor's
// own volume is still shown, the answer for the device shown before no longer.
void TstVideoViewIntercom::replyAfterATileTap()
{
    QFETCH(quint32, cmd);
    QFETCH(QByteArray, payload);
    QFETCH(QString, toast);
    fx->open({2, 3});
    // In these aggregates the first field is the device, the second the mode, the third the stream
    // state and the fourth whether the record is in use, as the loading and free records below
    // show.
    LiveViewFixture::push({Entry{2, 1, 1, 1, 0, 1}, Entry{3, 1, 1, 1, 0, 1}});
    QCOMPARE(page()->selectedIndex(), 0);
    askFor(cmd);
    // A press followed by a release on tile 1 is the tap that moves the selection to device 3.
    QTest::mousePress(page()->items().at(1), Qt::LeftButton);
    QTest::mouseRelease(page()->items().at(1), Qt::LeftButton);
    QCOMPARE(page()->selectedIndex(), 1);
    dropToast();

    LiveViewFixture::deliver(cmd, payload);
    QCOMPARE(toastText(), toast);
}

void TstVideoViewIntercom::controllerHangupFreesTheChannelInUse()
{
    // Devices 1 and 3 are both in use. The controller's hang-up for 3 frees record 1, and record 0
    // then fills the page.
    LiveViewFixture::push({Entry{1, 1, 1, 1, 0, 1}, Entry{3, 1, 1, 1, 0, 1}});
    LiveViewFixture::deliver(DEV_HANGUP_REQ, reply(DEV_HANGUP_REQ, 3, {}));
    QVERIFY(fx->isShown());
    QCOMPARE(int(page()->channels().at(0).is_used), 1);
    QCOMPARE(int(page()->channels().at(1).is_used), 0);
    QCOMPARE(page()->items().at(0)->geometry(), QRect(0, 0, page()->width(), page()->height()));
    // The controller's hang-up request is answered exactly once.
    QCOMPARE(LiveViewFixture::sentOf(LiveViewFixture::sent(), DEV_HANGUP_RESP).size(), 1);
    // The last one leaves the page.
    LiveViewFixture::deliver(DEV_HANGUP_REQ, reply(DEV_HANGUP_REQ, 1, {}));
    QVERIFY(!fx->isShown());
}

void TstVideoViewIntercom::controllerHangupFallsBackToAFreeRecord()
{
    // Record 0 is free but still names device 1 (a free record keeps its old number); record 2
    // shows device 1 now.
    LiveViewFixture::push({Entry{1, 1, 1, 0, 0, 1}, Entry{2, 1, 1, 1, 0, 1}, Entry{1, 1, 1, 1, 0, 1}});
    QCOMPARE(int(page()->channels().at(0).dev_no), 1);
    LiveViewFixture::deliver(DEV_HANGUP_REQ, reply(DEV_HANGUP_REQ, 1, {}));
    QCOMPARE(int(page()->channels().at(2).is_used), 0);
    QCOMPARE(int(page()->channels().at(1).is_used), 1);
    QVERIFY(fx->isShown());
    QCOMPARE(page()->selectedIndex(), 1);

    // With no record in use for the device, the first record naming it is freed (nothing
    // changes for the device shown) and the page is laid out again.
    LiveViewFixture::sent();
    // Record 1 staying in use and a location request being sent show the relayout; the location
    // request is the only sign of it checked here.
    LiveViewFixture::deliver(DEV_HANGUP_REQ, reply(DEV_HANGUP_REQ, 1, {}));
    QCOMPARE(int(page()->channels().at(1).is_used), 1);
    QVERIFY(!LiveViewFixture::sentOf(LiveViewFixture::sent(), DEV_REAL_VIDEO_LOCATION_REQ).isEmpty());
}

void TstVideoViewIntercom::acceptAndReject()
{
    Entry call;
    call.dev = 3;
    call.mode = 3;
    call.state = 1;
    // The pushed call is device 3, ringing and playing, so the accept prompt shows.
    LiveViewFixture::push({call});
    LiveViewFixture::sent();
    QTest::mouseClick(page()->callSelectForm()->acceptButton(), Qt::LeftButton);
    QList<STR_MSG_DATA> sent = LiveViewFixture::sent();
    // Accept sends exactly two requests in order: a pickup naming device 3, then a talk with 1 in
    // its 16-bit field at byte 20 and 0 in byte 22.
    QCOMPARE(sent.size(), 2);
    QCOMPARE(sent.at(0).cmd, DEV_PICKUP_REQ);
    QCOMPARE(int(sent.at(0).data[0]), 3);
    QCOMPARE(sent.at(1).cmd, DEV_TALK_REQ);
    QCOMPARE(PayloadView(LiveViewFixture::payload(sent.at(1))).u16(20), quint16(1));
    QCOMPARE(int(sent.at(1).data[22]), 0);
    QVERIFY(page()->callSelectForm()->isHidden());
    QVERIFY(page()->items().at(0)->isTalking());
    // After the accept, the tile is talking and its play-seconds counter is back at 0.
    QCOMPARE(page()->items().at(0)->m_playSeconds, 0);

    // The next push of the same call brings the prompt back; Reject ends it.
    LiveViewFixture::push({call});
    QVERIFY(page()->callSelectForm()->isVisible());
    LiveViewFixture::sent();
    QTest::mouseClick(page()->callSelectForm()->rejectButton(), Qt::LeftButton);
    sent = LiveViewFixture::sent();
    const QList<STR_MSG_DATA> talk = LiveViewFixture::sentOf(sent, DEV_TALK_REQ);
    QVERIFY(!talk.isEmpty());
    // Reject sends a talk request with 0 at byte 20, one hang-up naming device 3, and closes the
    // page.
    QCOMPARE(PayloadView(LiveViewFixture::payload(talk.first())).u16(20), quint16(0));
    QCOMPARE(int(talk.first().data[22]), 0);
    const QList<STR_MSG_DATA> hangups = LiveViewFixture::sentOf(sent, DEV_HANGUP_REQ);
    QCOMPARE(hangups.size(), 1);
    QCOMPARE(int(hangups.first().data[0]), 3);
    QVERIFY(!fx->isShown());
}

void TstVideoViewIntercom::callButton()
{
    // Device 0 is type 1 in monitor mode, so the buttons include both call and talk.
    showPlaying(0, 1);
    CommCircleButton *call = page()->buttonNamed(QStringLiteral("circle_btn_call"));
    CommCircleButton *talk = page()->buttonNamed(QStringLiteral("circle_btn_talk"));
    QVERIFY(call && talk && call->isEnabled());
    LiveViewFixture::sent();
    // Circle button 1, checked, is the call. While the call runs, talk is disabled and the mode
    // label shows.
    page()->slotActionCircleButton(1, true);
    VideoItem *tile = page()->items().at(0);
    QVERIFY(tile->isTalking());
    QCOMPARE(tile->tipText(), QStringLiteral("Calling..."));
    QVERIFY(!talk->isEnabled());
    QVERIFY(call->isChecked());
    QVERIFY(!page()->topBar()->modeLabel()->isHidden()); // the talk icon of a monitor channel
    QByteArray req = lastPayloadOf(LiveViewFixture::sent(), DEV_TALK_REQ);
    // A call sends 1 at byte 20 with 0 in byte 22; push-to-talk sends 1 in byte 22.
    QCOMPARE(PayloadView(req).u16(20), quint16(1));
    QCOMPARE(int(req.at(22)), 0);

    // Unchecking ends the call and sends 0 at byte 20.
    page()->slotActionCircleButton(1, false);
    QVERIFY(!tile->isTalking());
    QCOMPARE(tile->tipText(), QStringLiteral("Call end"));
    QVERIFY(talk->isEnabled());
    QVERIFY(page()->topBar()->modeLabel()->isHidden());
    req = lastPayloadOf(LiveViewFixture::sent(), DEV_TALK_REQ);
    QCOMPARE(PayloadView(req).u16(20), quint16(0));
}

void TstVideoViewIntercom::pushToTalk()
{
    showPlaying(0, 1);
    CommCircleButton *call = page()->buttonNamed(QStringLiteral("circle_btn_call"));
    CommCircleButton *talk = page()->buttonNamed(QStringLiteral("circle_btn_talk"));
    VideoItem *tile = page()->items().at(0);
    QTimer *tipTimer = tile->findChild<QTimer *>(QStringLiteral("VideoItem_m_tipTimer"));
    LiveViewFixture::sent();

    // The press lands at the button's centre, so it hits the button. It starts push-to-talk with a
    // 1000 ms "Long press to speak" tip and disables the call button.
    QTest::mousePress(talk, Qt::LeftButton, Qt::NoModifier, QPoint(talk->width() / 2, talk->height() / 2));
    QCOMPARE(tile->tipText(), QStringLiteral("Long press to speak"));
    QCOMPARE(tipTimer->interval(), 1000);
    QVERIFY(!call->isEnabled());
    QVERIFY(talk->isChecked());
    QByteArray req = lastPayloadOf(LiveViewFixture::sent(), DEV_TALK_REQ);
    QCOMPARE(PayloadView(req).u16(20), quint16(1));
    QCOMPARE(int(req.at(22)), 1);
    // When the tip timer fires, "Speaking..." replaces the tip and the timer stops.
    fire(tipTimer);
    QCOMPARE(tile->tipText(), QStringLiteral("Speaking..."));
    QVERIFY(!tipTimer->isActive()); // until the release

    // The release ends push-to-talk: 0 at byte 20 while byte 22 stays 1, and the call button is
    // enabled again.
    QTest::mouseRelease(talk, Qt::LeftButton, Qt::NoModifier, QPoint(talk->width() / 2, talk->height() / 2));
    QCOMPARE(tile->tipText(), QStringLiteral("Speak end"));
    QVERIFY(call->isEnabled());
    QVERIFY(!tile->isTalking());
    req = lastPayloadOf(LiveViewFixture::sent(), DEV_TALK_REQ);
    QCOMPARE(PayloadView(req).u16(20), quint16(0));
    QCOMPARE(int(req.at(22)), 1);
}

void TstVideoViewIntercom::unlock()
{
    Entry call;
    call.dev = 2;
    call.mode = 3;
    LiveViewFixture::push({call});
    // An accepted call shows the lock button, which circle button 2 presses below.
    page()->slotActionCallAccepted();
    LiveViewFixture::sent();
    page()->slotActionCircleButton(2, true);
    CommMessageBox *box = openBox();
    QVERIFY(box);
    // The request list was read off just before, so an empty list proves that nothing is sent
    // while the box waits for Ok.
    QVERIFY(LiveViewFixture::sent().isEmpty()); // nothing before Ok
    QTest::mouseClick(box->okButton(), Qt::LeftButton);
    // Ok sends a 20-byte unlock request naming device 2, with action 1 (unlock) in byte 19.
    const QByteArray req = lastPayloadOf(LiveViewFixture::sent(), DEV_UNLOCK_REQ);
    QCOMPARE(req.size(), 20);
    QCOMPARE(int(req.at(0)), 2);
    QCOMPARE(int(req.at(19)), 1);
    // The confirmed box is destroyed here so that it does not stay among the full-screen widget's
    // children.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TstVideoViewIntercom::unlockAfterSelectionMoved()
{
    // Devices 2 (type 2, with a lock) and 3; the box asks about device 2.
    fx->open({2, 3});
    // Circle button 2 on the selected device 2 opens the confirmation box.
    page()->slotActionCircleButton(2, true);
    CommMessageBox *box = openBox();
    QVERIFY(box);
    // A push frees device 2's channel while the box is up: Ok must not open another door.
    LiveViewFixture::push({Entry{2, 1, 1, 0, 0, 1}, Entry{3, 1, 1, 1, 0, 1}});
    // Freeing record 0 moves the selection to index 1, device 3.
    QCOMPARE(page()->selectedIndex(), 1);
    LiveViewFixture::sent();
    LogCapture log;
    QTest::mouseClick(box->okButton(), Qt::LeftButton);
    QVERIFY(LiveViewFixture::sentOf(LiveViewFixture::sent(), DEV_UNLOCK_REQ).isEmpty());
    // Ok then sends no unlock request and logs exactly one "nothing unlocked" line.
    QCOMPARE(log.count(QStringLiteral("nothing unlocked")), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TstVideoViewIntercom::screenOff()
{
    // Hidden: nothing happens.
    CommHander::getInstance()->setScreenOnOff(false);
    QVERIFY(LiveViewFixture::sentOf(LiveViewFixture::sent(), DEV_HANGUP_REQ).isEmpty());
    CommHander::getInstance()->setScreenOnOff(true);

    // With device 1 playing, turning the screen off sends one hang-up with 255 in byte 0 and
    // leaves the page. The screen is turned back on so that later tests start with it on.
    showPlaying(1, 1);
    LiveViewFixture::sent();
    CommHander::getInstance()->setScreenOnOff(false);
    const QList<STR_MSG_DATA> hangups = LiveViewFixture::sentOf(LiveViewFixture::sent(), DEV_HANGUP_REQ);
    QCOMPARE(hangups.size(), 1);
    QCOMPARE(int(hangups.first().data[0]), 255);
    QVERIFY(!fx->isShown());
    CommHander::getInstance()->setScreenOnOff(true);
}

void TstVideoViewIntercom::clarityAndSound()
{
    showPlaying(0, 1);
    LiveViewFixture::sent();
    // The clarity button sends a 20-byte request for device 0 with 1 in byte 19.
    QTest::mouseClick(page()->topBar()->clarityButton(), Qt::LeftButton);
    QByteArray req = lastPayloadOf(LiveViewFixture::sent(), DEV_PIXCH_REQ);
    QCOMPARE(req.size(), 20);
    QCOMPARE(int(req.at(0)), 0);
    QCOMPARE(int(req.at(19)), 1);
    QVERIFY(!page()->items().at(0)->getClarity()); // until the controller confirms

    // The sound button sends a 21-byte request: 0 in byte 19 for the live view and 0 in byte 20
    // for off.
    QTest::mouseClick(page()->topBar()->soundButton(), Qt::LeftButton);
    req = lastPayloadOf(LiveViewFixture::sent(), DEV_SOUND_REQ);
    QCOMPARE(req.size(), 21);
    QCOMPARE(int(req.at(19)), 0);
    QCOMPARE(int(req.at(20)), 0); // mute: sound off
    // Unlike clarity, the mute shows on the tile at once, before any reply.
    QVERIFY(page()->items().at(0)->isMute()); // at once
}

void TstVideoViewIntercom::settingsPopup()
{
    // Two channels are pushed, devices 1 and 2, with record 0 selected.
    LiveViewFixture::push({Entry{1, 1, 1, 1, 0, 1}, Entry{2, 1, 1, 1, 0, 1}});
    VideoConfigForm *form = page()->configForm();
    QTest::mouseClick(page()->topBar()->setButton(), Qt::LeftButton);
    QVERIFY(form->isVisible());
    // The settings form opens aimed at the selected device, 1.
    QCOMPARE(form->devNo(), 1);
    // A press on another tile points the shown pop-up at its device.
    page()->itemPressEvent(1);
    QCOMPARE(form->devNo(), 2);
    // The settings button toggles the form, so this second click hides it.
    QTest::mouseClick(page()->topBar()->setButton(), Qt::LeftButton);
    QVERIFY(form->isHidden());
    // Leaving hides it; the next open starts hidden.
    QTest::mouseClick(page()->topBar()->setButton(), Qt::LeftButton);
    QVERIFY(form->isVisible());
    // Leaving while the form is shown, then opening again, must give a hidden form.
    fx->leave();
    fx->open({1});
    QVERIFY(form->isHidden());
}

void TstVideoViewIntercom::buttonsFollowThePlayingTile()
{
    Entry loading;
    loading.dev = 0;
    loading.state = 0;
    // The entry sets no mode, so its default applies, and state 0 means the stream is still
    // loading. Hang-up is enabled, while call and sound wait for the stream.
    LiveViewFixture::push({loading});
    CommCircleButton *hangup = page()->buttonNamed(QStringLiteral("circle_btn_hangup"));
    CommCircleButton *call = page()->buttonNamed(QStringLiteral("circle_btn_call"));
    QVERIFY(hangup->isEnabled());
    QVERIFY(!call->isEnabled());
    QVERIFY(!page()->topBar()->soundButton()->isEnabled());
    // Pushing the same entry with state 1 enables call and sound.
    Entry playing = loading;
    playing.state = 1;
    LiveViewFixture::push({playing});
    QVERIFY(call->isEnabled());
    QVERIFY(page()->topBar()->soundButton()->isEnabled());
}

void TstVideoViewIntercom::promptMarkLeavesWithThePrompt_data()
{
    QTest::addColumn<bool>("reject");
    QTest::newRow("rejected; the left tile hung up; two devices load") << true;
    QTest::newRow("the other tile tapped while the call rings") << false;
}

void TstVideoViewIntercom::promptMarkLeavesWithThePrompt()
{
    QFETCH(bool, reject);
    // A motion of device 1 on the left; a call of device 0 loading on the right, tapped.
    LiveViewFixture::push({Entry{1, 2, 1, 1, 0, 1}, Entry{0, 3, 0, 1, 0, 1}});
    page()->itemPressEvent(1);
    QVERIFY(page()->callSelectForm()->isVisible());
    QVERIFY(page()->items().at(1)->m_isCallPrompt);
    // No loading line is drawn under the prompt, even though tile 1 is still loading.
    QVERIFY(!drawsLoadingLine(page()->items().at(1)));
    if (reject) {
        // Reject ends the call; hanging up the remaining tile with circle button 3 then closes the
        // page. A new push with both devices loading reopens it.
        QTest::mouseClick(page()->callSelectForm()->rejectButton(), Qt::LeftButton);
        page()->slotActionCircleButton(3, true);
        QVERIFY(!fx->isShown());
        // Motions of devices 0 and 1 open the live view again, both loading.
        LiveViewFixture::push({Entry{0, 2, 0, 1, 0, 1}, Entry{1, 2, 0, 1, 0, 1}});
        QVERIFY(fx->isShown());
    } else {
        // Tapping tile 0 while the call rings moves the selection and hides the prompt.
        page()->itemPressEvent(0);
    }
    QVERIFY(page()->callSelectForm()->isHidden());
    // Every tile loading shows it: the right one, and after the return the left one too.
    for (int i = reject ? 0 : 1; i < 2; ++i) {
        VideoItem *tile = page()->items().at(i);
        QVERIFY(tile->isVisible());
        QCOMPARE(tile->getState(), int(VIDEO_STATE_LOADING));
        QVERIFY2(drawsLoadingLine(tile), qPrintable(QString::number(i)));
        QCOMPARE(tile->stateText(), QStringLiteral("Getting video stream..."));
        QVERIFY2(!tile->m_isCallPrompt, qPrintable(QString::number(i)));
    }
}

// QTEST_MAIN creates the application and runs the slots. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TstVideoViewIntercom)
#include "tst_videoviewintercom.moc"
