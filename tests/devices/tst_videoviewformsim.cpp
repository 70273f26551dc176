// The live view end to end: the page in its full-screen window on the real link threads and
// queues, the stand-in controller in its own process on the same root (four paired devices),
// its playing push shortened. The stand-in's console rings, shows motions, hangs up, pushes any
// four channel entries and refuses the next request; what the page sent is read back from the
// stand-in's log, and what the pop-up set from its settings file.
//
// A request that must not have been sent is checked behind a fence: a later request the page
// sends in any case has reached the stand-in, and the queue keeps the order.
#include "comm/CommCircleButton.h"
#include "comm/CommMessageBox.h"
#include "comm/CommMessageLabel.h"
#include "comm/CommSlider.h"
#include "devices/CallSelectForm.h"
#include "devices/VideoConfigForm.h"
#include "devices/VideoItem.h"
#include "devices/VideoTopBar.h"
#include "devices/VideoViewForm.h"
#include "support/FakeVideo.h"
#include "support/LiveViewFixture.h"
#include "support/LogCapture.h"
#include "support/ProfileRunner.h"
#include "support/RequestPageHarness.h"
#include "support/SimProcess.h"
#include "sys/CommHander.h"
#include "sys/CommMsgHander.h"
#include "sys/FullScreenWidget.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace {
constexpr int kWaitMs = SimProcess::kWaitMs;
constexpr int kPlayingMs = 150;
const QString kSettingsPath = QStringLiteral("/ztdisk/sysconfig.ini");

const QString kHangupName = QStringLiteral("circle_btn_hangup");
const QString kCallName = QStringLiteral("circle_btn_call");
const QString kTalkName = QStringLiteral("circle_btn_talk");
const QString kLockName = QStringLiteral("circle_btn_lock");

void fire(QTimer *t)
{
    QMetaObject::invokeMethod(t, "timeout", Qt::DirectConnection);
}

QPoint middle(const QWidget *w)
{
    return QPoint(w->width() / 2, w->height() / 2);
}
} // namespace

class TstVideoViewFormSim : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void callAccepted();
    void callRejected();
    void twoChannelsHungUpOneByOne();
    void refusedTalk();
    void screenOffDuringACall();
    void pushToTalk();
    void unlockAfterTheSelectionMoved();
    void popupSettingsRoundTrip();
    void screenshots();
    void otherProfile();

private:
    VideoViewForm *page() const { return m_fx->page(); }
    // Waits until the stand-in's log holds `text` after the last clear.
    bool simSaw(const QString &text) { return m_sim->waitFor(text); }
    // The line number, in the stand-in's log since the last clear, of the request `name` it
    // received with the logged details ending its line ("dev 255"); -1 when there is none.
    int requestLine(const QString &name, const QString &details) const;
    // Waits for such a line.
    bool sawRequest(const QString &name, const QString &details);
    // Sends a request the page never sends and waits until the stand-in has read it: whatever
    // the page sent before has arrived (the queue keeps the order).
    bool fence();
    // Waits until the page shows `count` channels, all playing, with its buttons enabled.
    bool showsPlaying(int count);
    // The page's state in one line, for a failure message.
    QString pageState() const;
    CommCircleButton *button(const QString &name) const { return page()->buttonNamed(name); }
    QStringList visibleButtons() const;
    QString toastText() const;
    CommMessageBox *openBox() const;
    // The page's hang-up button, pressed (the page sends DEV_HANGUP_REQ 255).
    void pressHangup();
    void press(CommCircleButton *b);
    QVariant stored(const QString &key) const;
    bool shot(const QString &name);

    LiveViewFixture *m_fx = nullptr;
    SimProcess *m_sim = nullptr;
};

void TstVideoViewFormSim::initTestCase()
{
    m_fx = new LiveViewFixture(ProfileRunner::profile());
    QVERIFY(m_fx->isValid());
    // The stand-in writes the settings file under the settings lock.
    QVERIFY(m_fx->root().claimIpcKeys(QStringLiteral("/tmp/ini_shmtx"), {15}));
    VideoViewForm::hangupPauseMs = 0;
    m_sim = new SimProcess(this);
    QVERIFY2(m_sim->start({QStringLiteral("--playing-ms"), QString::number(kPlayingMs)}), qPrintable(m_sim->error()));
    CommMsgHander::getInstance()->startThreads();
}

void TstVideoViewFormSim::cleanupTestCase()
{
    if (m_sim)
        m_sim->stop();
    CommMsgHander::getInstance()->stopThreads();
    delete m_fx; // its root and queues go; the pages stay with the process-wide stack
    m_fx = nullptr;
}

void TstVideoViewFormSim::init()
{
    QVERIFY(!m_fx->isShown());
    m_sim->clearOutput();
}

void TstVideoViewFormSim::cleanup()
{
    for (CommMessageBox *box : FullScreenWidget::getInstance()->findChildren<CommMessageBox *>())
        delete box;
    m_fx->leave();
    // The page's hang-ups have arrived (they must not close what the next test opens), and
    // whatever the stand-in still holds open is freed; its push reaches no page (the live view
    // is no longer on top).
    QVERIFY(fence());
    QVERIFY(m_sim->type("idle", QStringLiteral("no channel in use")));
    if (page()->message())
        page()->hideMessage(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool TstVideoViewFormSim::showsPlaying(int count)
{
    return QTest::qWaitFor(
        [this, count] {
            if (!m_fx->isShown() || page()->getUsedChannelCount() != count)
                return false;
            for (const STR_VIDEO_CHANNEL &c : page()->channels()) {
                if (c.is_used == 1 && c.itemState != VIDEO_STATE_PLAYING)
                    return false;
            }
            CommCircleButton *hangup = button(kHangupName);
            return hangup && (page()->callSelectForm()->isVisible() || page()->topBar()->soundButton()->isEnabled());
        },
        kWaitMs);
}

QString TstVideoViewFormSim::pageState() const
{
    QString out = QStringLiteral("shown %1, selected %2, prompt %3, sound button %4, channels")
                      .arg(m_fx->isShown())
                      .arg(page()->selectedIndex())
                      .arg(page()->callSelectForm()->isVisible())
                      .arg(page()->topBar()->soundButton()->isEnabled());
    for (const STR_VIDEO_CHANNEL &c : page()->channels()) {
        out += QStringLiteral(" [dev %1 mode %2 used %3 state %4 item %5]")
                   .arg(c.dev_no).arg(c.mode).arg(c.is_used).arg(c.state).arg(c.itemState);
    }
    return out;
}

QStringList TstVideoViewFormSim::visibleButtons() const
{
    QStringList out;
    for (CommCircleButton *b : page()->buttons()) {
        if (b->isVisible())
            out << b->objectName();
    }
    return out;
}

QString TstVideoViewFormSim::toastText() const
{
    CommMessageLabel *toast = page()->message();
    return toast ? toast->text() : QString();
}

CommMessageBox *TstVideoViewFormSim::openBox() const
{
    for (CommMessageBox *box : FullScreenWidget::getInstance()->findChildren<CommMessageBox *>()) {
        if (box->owner() == page() && box->isVisible())
            return box;
    }
    return nullptr;
}

int TstVideoViewFormSim::requestLine(const QString &name, const QString &details) const
{
    const QStringList lines = m_sim->output().split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString &l = lines.at(i);
        if (l.startsWith(QStringLiteral("<- %1 (").arg(name)) && l.endsWith(QLatin1Char(' ') + details))
            return i;
    }
    return -1;
}

bool TstVideoViewFormSim::sawRequest(const QString &name, const QString &details)
{
    return QTest::qWaitFor([&] { return requestLine(name, details) >= 0; }, kWaitMs);
}

bool TstVideoViewFormSim::fence()
{
    const QString line = QStringLiteral("<- GET_DEV_AP_INFO (");
    const int before = m_sim->count(line);
    CommHander::getInstance()->getDevApInfoReq(3);
    return QTest::qWaitFor([&] { return m_sim->count(line) > before; }, kWaitMs);
}

void TstVideoViewFormSim::press(CommCircleButton *b)
{
    QVERIFY(b && b->isVisible() && b->isEnabled());
    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, middle(b));
}

void TstVideoViewFormSim::pressHangup()
{
    press(button(kHangupName));
}

QVariant TstVideoViewFormSim::stored(const QString &key) const
{
    QSettings s(m_fx->root().path(kSettingsPath), QSettings::IniFormat);
    return s.value(key);
}

bool TstVideoViewFormSim::shot(const QString &name)
{
    // The controller draws the video under the transparent page: a painted stand-in here.
    FullScreenWidget *window = FullScreenWidget::getInstance();
    QImage image(window->size(), QImage::Format_ARGB32_Premultiplied);
    FakeVideo video;
    video.resize(window->size());
    video.render(&image);
    window->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return ProfileRunner::saveScreenshot(
        image, QStringLiteral("liveview-%1-profile%2.png").arg(name).arg(ProfileRunner::profile()));
}

void TstVideoViewFormSim::callAccepted()
{
    // Device 0 rings: the controller's push brings the page up with the prompt over the tile.
    QVERIFY(m_sim->type("call 0", QStringLiteral("live: channel 0 rings with a call of device 0")));
    QVERIFY2(showsPlaying(1), qPrintable(pageState()));
    CallSelectForm *prompt = page()->callSelectForm();
    QVERIFY(prompt->isVisible());
    QCOMPARE(visibleButtons(), QStringList());
    QCOMPARE(page()->channels().at(0).mode, quint8(3));

    m_sim->clearOutput();
    QTest::mouseClick(prompt->acceptButton(), Qt::LeftButton);
    QVERIFY(prompt->isHidden());
    QVERIFY2(sawRequest(QStringLiteral("DEV_TALK_REQ"), QStringLiteral("dev 0 talk on type 0")), qPrintable(m_sim->output()));
    const int pickup = requestLine(QStringLiteral("DEV_PICKUP_REQ"), QStringLiteral("dev 0"));
    QVERIFY2(pickup >= 0 && pickup < requestLine(QStringLiteral("DEV_TALK_REQ"), QStringLiteral("dev 0 talk on type 0")),
             qPrintable(m_sim->output()));
    QVERIFY(m_sim->output().contains(QLatin1String("live: call on channel 0 answered")));
    // Hang-up above and lock below the middle; the stand-in's talk answer turns the live sound
    // off, which it confirms in turn.
    QCOMPARE(visibleButtons(), (QStringList{kHangupName, kLockName}));
    QVERIFY(button(kHangupName)->y() < page()->height() / 2);
    QVERIFY(button(kLockName)->y() > page()->height() / 2);
    QVERIFY(page()->items().at(0)->isTalking());
    QVERIFY(sawRequest(QStringLiteral("DEV_SOUND_REQ"), QStringLiteral("dev 0 type 0 sound 0")));
    QTRY_COMPARE_WITH_TIMEOUT(toastText(), QStringLiteral("Successfully!"), kWaitMs);

    // The controller ends the call: no channel is left and the page goes back.
    QVERIFY(m_sim->type("hangup 0", QStringLiteral("-> DEV_HANGUP_REQ")));
    QTRY_VERIFY_WITH_TIMEOUT(!m_fx->isShown(), kWaitMs);
}

void TstVideoViewFormSim::callRejected()
{
    QVERIFY(m_sim->type("call 1", QStringLiteral("live: channel 0 rings with a call of device 1")));
    QVERIFY2(showsPlaying(1), qPrintable(pageState()));
    m_sim->clearOutput();
    QTest::mouseClick(page()->callSelectForm()->rejectButton(), Qt::LeftButton);
    // Talk off, then the hang-up of that device only (not 255); the page closes.
    QTRY_VERIFY_WITH_TIMEOUT(!m_fx->isShown(), kWaitMs);
    QVERIFY(simSaw(QStringLiteral("live: channel 0 of device 1 hung up")));
    const int talkOff = requestLine(QStringLiteral("DEV_TALK_REQ"), QStringLiteral("dev 1 talk off type 0"));
    const int hangup = requestLine(QStringLiteral("DEV_HANGUP_REQ"), QStringLiteral("dev 1"));
    QVERIFY2(talkOff >= 0 && hangup > talkOff, qPrintable(m_sim->output()));
    QVERIFY(!m_sim->output().contains(QLatin1String("DEV_PICKUP_REQ")));
    QCOMPARE(requestLine(QStringLiteral("DEV_HANGUP_REQ"), QStringLiteral("dev 255")), -1);
}

void TstVideoViewFormSim::twoChannelsHungUpOneByOne()
{
    // Motions on devices 0 and 1: two tiles side by side.
    QVERIFY(m_sim->type("motion 0", QStringLiteral("live: channel 0 shows a motion of device 0")));
    QVERIFY(m_sim->type("motion 1", QStringLiteral("live: channel 1 shows a motion of device 1")));
    QVERIFY2(showsPlaying(2), qPrintable(pageState()));
    for (int i = 0; i < 2; ++i)
        QCOMPARE(page()->items().at(i)->geometry(), VideoViewForm::getItemRect(i, page()->width(), page()->height(), 1));

    // The controller hangs device 0 up: the page keeps device 1, laid out alone.
    QVERIFY(m_sim->type("hangup 0", QStringLiteral("-> DEV_HANGUP_REQ")));
    QTRY_COMPARE_WITH_TIMEOUT(page()->getUsedChannelCount(), 1, kWaitMs);
    QVERIFY(m_fx->isShown());
    QCOMPARE(page()->selectedIndex(), 1);
    QCOMPARE(page()->channels().at(1).dev_no, quint8(1));
    QCOMPARE(page()->items().at(1)->geometry(), QRect(0, 0, page()->width(), page()->height()));
    QVERIFY(page()->items().at(0)->isHidden());

    // Device 2 shows a motion too; the page's hang-up button hangs up (255) and the remaining
    // channel fills the page.
    QVERIFY(m_sim->type("motion 2", QStringLiteral("live: channel 0 shows a motion of device 2")));
    QVERIFY2(showsPlaying(2), qPrintable(pageState()));
    page()->itemPressEvent(0);
    QCOMPARE(page()->selectedIndex(), 0);
    m_sim->clearOutput();
    pressHangup();
    QVERIFY(sawRequest(QStringLiteral("DEV_HANGUP_REQ"), QStringLiteral("dev 255")));
    QVERIFY(m_fx->isShown());
    QCOMPARE(page()->getUsedChannelCount(), 1);
    QCOMPARE(page()->selectedIndex(), 1);
    QCOMPARE(page()->items().at(1)->geometry(), QRect(0, 0, page()->width(), page()->height()));

    // The controller's hang-up of the last one closes the page.
    QVERIFY(m_sim->type("hangup 1", QStringLiteral("-> DEV_HANGUP_REQ")));
    QTRY_VERIFY_WITH_TIMEOUT(!m_fx->isShown(), kWaitMs);
}

void TstVideoViewFormSim::refusedTalk()
{
    // A motion of device 0 (type 1): hang-up, call and talk.
    QVERIFY(m_sim->type("motion 0", QStringLiteral("live: channel 0 shows a motion of device 0")));
    QVERIFY2(showsPlaying(1), qPrintable(pageState()));
    QCOMPARE(visibleButtons(), (QStringList{kHangupName, kCallName, kTalkName}));
    VideoItem *tile = page()->items().at(0);
    CommCircleButton *call = button(kCallName);

    QVERIFY(m_sim->type("fail next DEV_TALK_REQ", QStringLiteral("policy: fail for DEV_TALK_REQ")));
    press(call);
    QVERIFY(call->isChecked());
    QVERIFY(tile->isTalking());
    QVERIFY(simSaw(QStringLiteral("policy fail")));
    // The refusal shows and the page is as before the press.
    QTRY_COMPARE_WITH_TIMEOUT(tile->tipText(), QStringLiteral("Call is occupied"), kWaitMs);
    QVERIFY(!tile->isTalking());
    QVERIFY(!call->isChecked());
    QVERIFY(call->isEnabled());
    QVERIFY(button(kTalkName)->isEnabled());
    QVERIFY(m_fx->isShown());
    QVERIFY(!m_sim->output().contains(QLatin1String("DEV_SOUND_REQ")));

    // The next press is answered: talk on, and the live sound goes off.
    m_sim->clearOutput();
    press(call);
    QVERIFY(sawRequest(QStringLiteral("DEV_TALK_REQ"), QStringLiteral("dev 0 talk on type 0")));
    QVERIFY(sawRequest(QStringLiteral("DEV_SOUND_REQ"), QStringLiteral("dev 0 type 0 sound 0")));
    QVERIFY(call->isChecked());
    QVERIFY(tile->isTalking());
}

void TstVideoViewFormSim::screenOffDuringACall()
{
    QVERIFY(m_sim->type("call 2", QStringLiteral("live: channel 0 rings with a call of device 2")));
    QVERIFY2(showsPlaying(1), qPrintable(pageState()));
    QTest::mouseClick(page()->callSelectForm()->acceptButton(), Qt::LeftButton);
    QVERIFY(sawRequest(QStringLiteral("DEV_TALK_REQ"), QStringLiteral("dev 2 talk on type 0")));

    // The interface turns the screen off (its screen saver or the power key): the same as the
    // hang-up button.
    m_sim->clearOutput();
    CommHander *h = CommHander::getInstance();
    h->setScreenOnOff(false);
    QTRY_VERIFY_WITH_TIMEOUT(!m_fx->isShown(), kWaitMs);
    QVERIFY(sawRequest(QStringLiteral("DEV_HANGUP_REQ"), QStringLiteral("dev 255")));
    const int talkOff = requestLine(QStringLiteral("DEV_TALK_REQ"), QStringLiteral("dev 2 talk off type 0"));
    QVERIFY2(talkOff >= 0 && talkOff < requestLine(QStringLiteral("DEV_HANGUP_REQ"), QStringLiteral("dev 255")),
             qPrintable(m_sim->output()));
    QVERIFY(simSaw(QStringLiteral("live: channel 0 of device 2 hung up")));
    h->setScreenOnOff(true);

    // While the page is hidden a screen-off sends nothing.
    m_sim->clearOutput();
    h->setScreenOnOff(false);
    h->setScreenOnOff(true);
    QVERIFY(fence());
    QVERIFY2(!m_sim->output().contains(QLatin1String("DEV_HANGUP_REQ")), qPrintable(m_sim->output()));
}

void TstVideoViewFormSim::pushToTalk()
{
    QVERIFY(m_sim->type("motion 0", QStringLiteral("live: channel 0 shows a motion of device 0")));
    QVERIFY2(showsPlaying(1), qPrintable(pageState()));
    CommCircleButton *talk = button(kTalkName);
    CommCircleButton *call = button(kCallName);
    VideoItem *tile = page()->items().at(0);
    QTimer *tipTimer = tile->findChild<QTimer *>(QStringLiteral("VideoItem_m_tipTimer"));
    QVERIFY(tipTimer);

    m_sim->clearOutput();
    QTest::mousePress(talk, Qt::LeftButton, Qt::NoModifier, middle(talk));
    QCOMPARE(tile->tipText(), QStringLiteral("Long press to speak"));
    QVERIFY(!call->isEnabled());
    fire(tipTimer);
    QCOMPARE(tile->tipText(), QStringLiteral("Speaking..."));
    QVERIFY(sawRequest(QStringLiteral("DEV_TALK_REQ"), QStringLiteral("dev 0 talk on type 1")));
    // The stand-in's answer turns the live sound off while the button is held.
    QVERIFY(sawRequest(QStringLiteral("DEV_SOUND_REQ"), QStringLiteral("dev 0 type 0 sound 0")));
    QCOMPARE(tile->tipText(), QStringLiteral("Speaking..."));
    QVERIFY(tile->isTalking());

    m_sim->clearOutput();
    QTest::mouseRelease(talk, Qt::LeftButton, Qt::NoModifier, middle(talk));
    QCOMPARE(tile->tipText(), QStringLiteral("Speak end"));
    QVERIFY(call->isEnabled());
    QVERIFY(!tile->isTalking());
    QVERIFY(sawRequest(QStringLiteral("DEV_TALK_REQ"), QStringLiteral("dev 0 talk off type 1")));
    QVERIFY(m_fx->isShown());
}

void TstVideoViewFormSim::unlockAfterTheSelectionMoved()
{
    // Devices 2 (type 2: a lock in monitor mode) and 3 on channels 0 and 1.
    QVERIFY(m_sim->type("channels 2,1,1,1,0,1 3,1,1,1,0,1 - -", QStringLiteral("live: channels set")));
    QVERIFY2(showsPlaying(2), qPrintable(pageState()));
    QCOMPARE(page()->selectedIndex(), 0);

    // The box asks about device 2; a tap then selects device 3's tile. Ok opens the door that
    // was confirmed, not the selected one.
    press(button(kLockName));
    CommMessageBox *box = openBox();
    QVERIFY(box);
    page()->itemPressEvent(1);
    QCOMPARE(page()->selectedIndex(), 1);
    m_sim->clearOutput();
    QTest::mouseClick(box->okButton(), Qt::LeftButton);
    QVERIFY(sawRequest(QStringLiteral("DEV_UNLOCK_REQ"), QStringLiteral("dev 2 unlock 1")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Asked about device 2 again; the controller frees device 2's channel while the box is up
    // and the selection moves to device 3: Ok sends nothing.
    page()->itemPressEvent(0);
    press(button(kLockName));
    box = openBox();
    QVERIFY(box);
    QVERIFY(m_sim->type("channels 2,1,1,0,0,1 3,1,1,1,0,1 - -", QStringLiteral("live: channels set")));
    QTRY_COMPARE_WITH_TIMEOUT(page()->selectedIndex(), 1, kWaitMs);
    m_sim->clearOutput();
    LogCapture log;
    QTest::mouseClick(box->okButton(), Qt::LeftButton);
    QCOMPARE(log.count(QStringLiteral("nothing unlocked")), 1);
    QVERIFY(fence());
    QVERIFY2(!m_sim->output().contains(QLatin1String("DEV_UNLOCK_REQ")), qPrintable(m_sim->output()));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TstVideoViewFormSim::popupSettingsRoundTrip()
{
    // Device 2 on the selected channel; the pop-up reads the stored values (60, 70, 50 of the
    // fixture's settings file).
    QVERIFY(m_sim->type("channels 2,1,1,1,0,1 - - -", QStringLiteral("live: channels set")));
    QVERIFY2(showsPlaying(1), qPrintable(pageState()));
    VideoConfigForm *form = page()->configForm();
    QPushButton *set = page()->topBar()->setButton();
    QTest::mouseClick(set, Qt::LeftButton);
    QVERIFY(form->isVisible());
    QCOMPARE(form->devNo(), 2);
    QCOMPARE(form->indoorSlider()->value(), 60);
    QCOMPARE(form->outdoorSlider()->value(), 70);
    QCOMPARE(form->brightnessSlider()->value(), 50);

    // Each lifted finger sends its value; the stand-in stores it before it answers, and the
    // page shows the answers of the two volume requests.
    const auto release = [](CommSlider *slider, int value) {
        slider->setValue(value);
        emit slider->endValueChanged(value);
    };
    release(form->outdoorSlider(), 40);
    QVERIFY(simSaw(QStringLiteral("store: dev2/talkVolume = 40")));
    QTRY_COMPARE_WITH_TIMEOUT(toastText(), QStringLiteral("Set successfully!"), kWaitMs);
    page()->hideMessage(0);
    release(form->indoorSlider(), 35);
    QVERIFY(simSaw(QStringLiteral("store: Talk/Volume = 35")));
    QTRY_COMPARE_WITH_TIMEOUT(toastText(), QStringLiteral("Set successfully!"), kWaitMs);
    page()->hideMessage(0);
    release(form->brightnessSlider(), 80);
    QVERIFY(simSaw(QStringLiteral("store: Screen/backlight = 80")));
    QCOMPARE(stored(QStringLiteral("dev2/talkVolume")).toInt(), 40);
    QCOMPARE(stored(QStringLiteral("Talk/Volume")).toInt(), 35);
    QCOMPARE(stored(QStringLiteral("Screen/backlight")).toInt(), 80);

    // A refused change stays out of the file; the page says so.
    page()->hideMessage(0);
    QVERIFY(m_sim->type("fail next SET_DEV_TALK_VOLUME_REQ", QStringLiteral("policy: fail for SET_DEV_TALK_VOLUME_REQ")));
    release(form->outdoorSlider(), 90);
    QTRY_COMPARE_WITH_TIMEOUT(toastText(), QStringLiteral("Set failed!"), kWaitMs);
    QCOMPARE(stored(QStringLiteral("dev2/talkVolume")).toInt(), 40);

    // Closed and opened again: the stored values are read back, the refused one too.
    QTest::mouseClick(set, Qt::LeftButton);
    QVERIFY(form->isHidden());
    form->outdoorSlider()->setValue(0);
    form->indoorSlider()->setValue(0);
    form->brightnessSlider()->setValue(0);
    QTest::mouseClick(set, Qt::LeftButton);
    QVERIFY(form->isVisible());
    QCOMPARE(form->outdoorSlider()->value(), 40);
    QCOMPARE(form->indoorSlider()->value(), 35);
    QCOMPARE(form->brightnessSlider()->value(), 80);
}

void TstVideoViewFormSim::screenshots()
{
    // The layouts as the stand-in pushes them, with the devices' signal levels polled.
    const struct
    {
        const char *name;
        QByteArray line;
        int count;
    } layouts[] = {
        {"1channel", "channels 0,1,1,1,0,1 - - -", 1},
        {"2channels-01", "channels 0,1,1,1,0,1 1,2,1,1,0,1 - -", 2},
        {"2channels-02", "channels 0,1,1,1,0,1 - 2,1,1,1,0,1 -", 2},
        {"4channels", "channels 0,1,1,1,0,1 1,2,1,1,0,1 2,1,1,1,0,1 3,1,1,1,0,1", 4},
    };
    CommHander *h = CommHander::getInstance();
    for (const auto &l : layouts) {
        QVERIFY(m_sim->type(l.line, QStringLiteral("live: channels set")));
        QVERIFY2(showsPlaying(l.count), qPrintable(l.name + QStringLiteral(": ") + pageState()));
        for (int i = 0; i < VideoViewForm::kSignalPollTicks; ++i)
            page()->slotTimerUpdate();
        // The stand-in reports levels 4, 2, 3 and 1 for devices 0 to 3.
        QTRY_VERIFY_WITH_TIMEOUT(std::all_of(page()->channels().begin(), page()->channels().end(),
                                             [h](const STR_VIDEO_CHANNEL &c) {
                                                 static const int levels[] = {4, 2, 3, 1};
                                                 return c.is_used != 1 || h->getDevSignal(c.dev_no) == levels[c.dev_no];
                                             }),
                                 kWaitMs);
        page()->slotTimerUpdate();
        QVERIFY(shot(QLatin1String(l.name)));
    }
    // The pop-up over the single view.
    QVERIFY(m_sim->type("channels 0,1,1,1,0,1 - - -", QStringLiteral("live: channels set")));
    QTRY_COMPARE_WITH_TIMEOUT(page()->getUsedChannelCount(), 1, kWaitMs);
    QTest::mouseClick(page()->topBar()->setButton(), Qt::LeftButton);
    QVERIFY(page()->configForm()->isVisible());
    QVERIFY(shot(QStringLiteral("config")));
    QTest::mouseClick(page()->topBar()->setButton(), Qt::LeftButton);
    m_fx->leave();
    QVERIFY(fence());
    QVERIFY(m_sim->type("idle", QStringLiteral("no channel in use")));

    // A call: the prompt, then the accepted call with the stand-in's answers shown.
    QVERIFY(m_sim->type("call 0", QStringLiteral("rings with a call of device 0")));
    QVERIFY2(showsPlaying(1), qPrintable(pageState()));
    QVERIFY(shot(QStringLiteral("callprompt")));
    QTest::mouseClick(page()->callSelectForm()->acceptButton(), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(toastText(), QStringLiteral("Successfully!"), kWaitMs);
    // The toast risen and faded in (its animations driven, not waited for).
    RequestPageHarness::riseToast(page());
    QVERIFY(shot(QStringLiteral("callaccepted")));
}

void TstVideoViewFormSim::otherProfile()
{
    if (ProfileRunner::profile() == 1)
        QSKIP("this process runs profile 1 already");
    QString log;
    const int rc = ProfileRunner::runChild(1, {QStringLiteral("screenshots")}, &log);
    QVERIFY2(rc == 0, qPrintable(log));
}

QTEST_MAIN(TstVideoViewFormSim)
#include "tst_videoviewformsim.moc"
