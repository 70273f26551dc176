// The video settings pop-up: geometry and slider sheet per profile, the values it reads (the
// middle row from the device it is pointed at, the others from the monitor's own settings),
// the requests its sliders send (golden bytes, one per release, none while moving, none from
// the outdoor row before a device is chosen), the widths after a language change, screenshots.
#include "comm/CommSlider.h"
#include "devices/VideoConfigForm.h"
#include "support/FakeVideo.h"
#include "support/PictureRegion.h"
#include "support/ProfileRunner.h"
#include "support/SentFrames.h"
#include "support/TestRoot.h"
#include "sys/CommCmdIds.h"
#include "sys/CommHander.h"
#include "sys/GlobalStackedWidget.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTouchDevice>
#include <memory>

namespace {
// The indoor slider reads [Talk] Volume and the brightness slider reads backlight. The outdoor
// slider reads the chosen device's talkVolume (dev0: 10, dev2: 55), and that device's tqMac fills
// the request head. dev1 has no group at all.
const QByteArray kSettings =
    "[Talk]\nVolume=35\n"
    "[Screen]\nbacklight=70\nscreenSaver=0\n"
    "[dev0]\ntqMac=A0:00:00:00:00:00\ntalkVolume=10\n"
    "[dev2]\ntqMac=A2:22:22:22:22:22\ntalkVolume=55\n";

QByteArray payload(const STR_MSG_DATA &rec)
{
    return QByteArray(reinterpret_cast<const char *>(rec.data), int(rec.len));
}

// The requests queued since the last call, as (command, payload).
QList<QPair<quint32, QByteArray>> sent()
{
    QList<QPair<quint32, QByteArray>> out;
    for (const STR_MSG_DATA &rec : SentFrames::takeQueued())
        if (rec.cmd != KEY_CLICK_REQ)
            out << qMakePair(rec.cmd, payload(rec));
    return out;
}

QByteArray devHead(int dev, const QByteArray &mac)
{
    // The head is 19 bytes: byte 0 is the device, the MAC text starts at byte 1, and the rest
    // stays zero. A 17-character MAC fills bytes 1–17 and leaves byte 18 at zero. The value byte
    // therefore sits at index 19, which onePerReleaseEvenUnchanged reads.
    QByteArray head(19, '\0');
    head[0] = char(dev);
    head.replace(1, mac.size(), mac);
    return head;
}

} // namespace

class TstVideoConfigForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    // Depend on the screen profile; run again for profile 1 by otherProfile.
    void geometry();
    void sliderSheet();
    void screenshot();
    void otherProfile();

    void valuesBeforeAndAfterSetDevNo();
    void goldenRequests();
    void onePerReleaseEvenUnchanged();
    void nothingWhileMoving();
    void outdoorRowSilentWithoutDevice();
    void widthsFromTheFirstTitle();

private:
    // A single touch device is made once for the press, move and release sequence in
    // nothingWhileMoving.
    QTouchDevice *m_touch = nullptr;
    std::unique_ptr<TestRoot> m_root; // the facade keeps using its paths until the end
};

void TstVideoConfigForm::initTestCase()
{
    m_root.reset(new TestRoot);
    QVERIFY(m_root->isValid());
    QVERIFY(m_root->claimIpcKeys(QStringLiteral("/tmp/ui_cmd"), {14, 15}));
    // The settings file is written before the first getInstance, so the facade reads these values.
    QVERIFY(m_root->writeFile(QStringLiteral("/ztdisk/sysconfig.ini"), kSettings));
    // The first call builds the facade for this process's profile. Every later getInstance() in
    // the tests returns that same instance.
    CommHander::getInstance(ProfileRunner::profile())->stopTimer();
    m_touch = QTest::createTouchDevice();
}

void TstVideoConfigForm::init()
{
    // Drops frames queued by earlier tests, so each test's sent() holds only its own requests.
    SentFrames::takeQueued();
}

void TstVideoConfigForm::geometry()
{
    QWidget page;
    VideoConfigForm form(&page);
    // The pop-up's rectangle depends on the profile: profile 1 gets the smaller rectangle and
    // every other profile the larger one.
    const QRect expected = CommHander::getInstance()->m_screenType == 1 ? QRect(170, 65, 682, 240)
                                                                        : QRect(213, 85, 853, 320);
    QCOMPARE(form.geometry(), expected);
    QVERIFY(!form.isWindow()); // the stays-on-top hint keeps it a child of the page
    QCOMPARE(form.styleSheet(), QStringLiteral("background-color:rgba(0,0,0,100);"));
    for (CommSlider *s : {form.indoorSlider(), form.outdoorSlider(), form.brightnessSlider()}) {
        QCOMPARE(s->orientation(), Qt::Horizontal);
        QCOMPARE(s->value(), 0); // nothing read before setDevNo
    }
}

void TstVideoConfigForm::sliderSheet()
{
    const bool small = CommHander::getInstance()->m_screenType == 1;
    // a = H / 45 and e = a / 5 + 3a / 2: 17 and 28 on the large screen, 13 and 21 on the small.
    const QString expected = small
        ? QStringLiteral(
              "QSlider{color:white;background-color:rgba(0,0,0,0);}"
              "QSlider::horizontal{min-height:26px;}"
              "QSlider::groove:horizontal{background:#E8EDF2;height:13px;border-radius:6px;}"
              "QSlider::add-page:horizontal{background:#E8EDF2;height:13px;border-radius:6px;}"
              "QSlider::sub-page:horizontal{background:#1ABC9C;height:13px;border-radius:6px;}"
              "QSlider::handle:horizontal{width:21px;margin-top:-5px;margin-bottom:-5px;border-radius:10px;"
              "background:qradialgradient(spread:pad,cx:0.5,cy:0.5,radius:0.5,fx:0.5,fy:0.5,stop:0.6 #FFFFFF,stop:0.8 #1ABC9C);}"
              "QSlider::vertical{min-width:26px;}"
              "QSlider::groove:vertical{background:#E8EDF2;width:13px;border-radius:6px;}"
              "QSlider::add-page:vertical{background:#1ABC9C;width:13px;border-radius:6px;}"
              "QSlider::sub-page:vertical{background:#E8EDF2;width:13px;border-radius:6px;}"
              "QSlider::handle:vertical{height:22px;margin-left:-5px;margin-right:-5px;border-radius:10px;"
              "background:qradialgradient(spread:pad,cx:0.5,cy:0.5,radius:0.5,fx:0.5,fy:0.5,stop:0.6 #FFFFFF,stop:0.8 #1ABC9C);}")
        : QStringLiteral(
              "QSlider{color:white;background-color:rgba(0,0,0,0);}"
              "QSlider::horizontal{min-height:34px;}"
              "QSlider::groove:horizontal{background:#E8EDF2;height:17px;border-radius:8px;}"
              "QSlider::add-page:horizontal{background:#E8EDF2;height:17px;border-radius:8px;}"
              "QSlider::sub-page:horizontal{background:#1ABC9C;height:17px;border-radius:8px;}"
              "QSlider::handle:horizontal{width:28px;margin-top:-7px;margin-bottom:-7px;border-radius:14px;"
              "background:qradialgradient(spread:pad,cx:0.5,cy:0.5,radius:0.5,fx:0.5,fy:0.5,stop:0.6 #FFFFFF,stop:0.8 #1ABC9C);}"
              "QSlider::vertical{min-width:34px;}"
              "QSlider::groove:vertical{background:#E8EDF2;width:17px;border-radius:8px;}"
              "QSlider::add-page:vertical{background:#1ABC9C;width:17px;border-radius:8px;}"
              "QSlider::sub-page:vertical{background:#E8EDF2;width:17px;border-radius:8px;}"
              "QSlider::handle:vertical{height:29px;margin-left:-7px;margin-right:-7px;border-radius:14px;"
              "background:qradialgradient(spread:pad,cx:0.5,cy:0.5,radius:0.5,fx:0.5,fy:0.5,stop:0.6 #FFFFFF,stop:0.8 #1ABC9C);}");
    VideoConfigForm form;
    // The indoor and brightness sliders carry the same sheet; either one differing fails the test.
    QCOMPARE(form.indoorSlider()->styleSheet(), expected);
    QCOMPARE(form.brightnessSlider()->styleSheet(), expected);
}

void TstVideoConfigForm::valuesBeforeAndAfterSetDevNo()
{
    VideoConfigForm form;
    // Before setDevNo the device is -1. refreshValues then fills only the two sliders that read
    // the monitor's own settings.
    QCOMPARE(form.devNo(), -1);
    form.refreshValues();
    QCOMPARE(form.indoorSlider()->value(), 35);
    QCOMPARE(form.outdoorSlider()->value(), 0); // no device yet: no group read
    QCOMPARE(form.brightnessSlider()->value(), 70);

    // setDevNo reads [dev2]: the outdoor slider and its label go to 55 and "55%", while the other
    // two keep the monitor's values. Switching to device 0 reads 10.
    form.setDevNo(2);
    QCOMPARE(form.indoorSlider()->value(), 35);
    QCOMPARE(form.outdoorSlider()->value(), 55);
    QCOMPARE(form.brightnessSlider()->value(), 70);
    QCOMPARE(form.outdoorSlider()->getValueLabel()->text(), QStringLiteral("55%"));
    form.setDevNo(0);
    QCOMPARE(form.outdoorSlider()->value(), 10);
    QVERIFY(sent().isEmpty()); // reading sends nothing
}

void TstVideoConfigForm::goldenRequests()
{
    VideoConfigForm form;
    form.setDevNo(2);
    // endValueChanged is emitted directly, as a release would. Requests go out in emission order:
    // the outdoor one with the device head, the other two as a single value byte.
    emit form.outdoorSlider()->endValueChanged(40);
    emit form.indoorSlider()->endValueChanged(60);
    emit form.brightnessSlider()->endValueChanged(90);
    const auto requests = sent();
    QCOMPARE(requests.size(), 3);
    QCOMPARE(requests.at(0).first, SET_DEV_TALK_VOLUME_REQ);
    QCOMPARE(requests.at(0).second, devHead(2, "A2:22:22:22:22:22") + QByteArray(1, char(40)));
    QCOMPARE(requests.at(1).first, SET_TALK_VOLUME_REQ);
    QCOMPARE(requests.at(1).second, QByteArray(1, char(60)));
    QCOMPARE(requests.at(2).first, SET_BACKLIGHT_REQ);
    QCOMPARE(requests.at(2).second, QByteArray(1, char(90)));
}

void TstVideoConfigForm::onePerReleaseEvenUnchanged()
{
    VideoConfigForm form;
    form.setDevNo(2);
    emit form.outdoorSlider()->endValueChanged(55);
    // The same value a second time still sends a second request, so every release sends one.
    emit form.outdoorSlider()->endValueChanged(55);
    const auto requests = sent();
    QCOMPARE(requests.size(), 2);
    for (const auto &r : requests) {
        QCOMPARE(r.first, SET_DEV_TALK_VOLUME_REQ);
        QCOMPARE(quint8(r.second.at(19)), quint8(55));
    }
}

void TstVideoConfigForm::nothingWhileMoving()
{
    // The form is placed in a full-screen FakeVideo so it sits as it does on the live page, and
    // real touch events can reach the slider.
    FakeVideo video;
    video.resize(CommHander::getInstance()->m_screenWidth, CommHander::getInstance()->m_screenHeight);
    auto *form = new VideoConfigForm(&video);
    form->setDevNo(2);
    video.show();
    QVERIFY(QTest::qWaitForWindowExposed(&video));
    CommSlider *slider = form->indoorSlider();
    // The slider's own touch timer is pushed out to a minute so that it cannot fire within this
    // test.
    slider->findChild<QTimer *>(QStringLiteral("CSliderTouchTmr"))->setInterval(60000);
    const int y = slider->height() / 2;
    QTest::touchEvent(slider, m_touch).press(0, QPoint(10, y), slider);
    QTest::touchEvent(slider, m_touch).move(0, QPoint(slider->width() / 4, y), slider);
    QTest::touchEvent(slider, m_touch).move(0, QPoint(slider->width() / 2, y), slider);
    QTest::qWait(30);
    // A press and two moves, 30 ms apart, queue nothing.
    QVERIFY(sent().isEmpty());
    QTest::touchEvent(slider, m_touch).release(0, QPoint(slider->width() / 2, y), slider);
    QList<QPair<quint32, QByteArray>> requests;
    // QTRY_VERIFY polls until the release's request appears. The extra 30 ms wait then collects
    // any late frame, so exactly one request per release is proved. Its byte equals the slider's
    // final value.
    QTRY_VERIFY((requests += sent(), !requests.isEmpty()));
    QTest::qWait(30);
    requests += sent();
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.at(0).first, SET_TALK_VOLUME_REQ);
    QCOMPARE(int(quint8(requests.at(0).second.at(0))), slider->value());
    // Stopped so that the stacked widget's timer does not run on into later tests.
    GlobalStackedWidget::getInstance()->findChild<QTimer *>(QStringLiteral("GStackedTmr"))->stop();
}

void TstVideoConfigForm::outdoorRowSilentWithoutDevice()
{
    VideoConfigForm form;
    // With the device still at -1, releasing the outdoor slider sends nothing. After setDevNo(1),
    // a device with no settings group, a release sends one request.
    emit form.outdoorSlider()->endValueChanged(40);
    QVERIFY(sent().isEmpty());
    form.setDevNo(1);
    emit form.outdoorSlider()->endValueChanged(40);
    QCOMPARE(sent().size(), 1);
}

void TstVideoConfigForm::widthsFromTheFirstTitle()
{
    const int w = CommHander::getInstance()->m_screenWidth;
    VideoConfigForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // A longer first title (another language) narrows every slider.
    form.indoorLabel()->setFixedWidth(260);
    // retranslateUi recomputes the widths from the first title's width. For a screen width of 1280
    // that gives 5120 / 6 = 853, minus 260, minus 1280 / 21 = 60, so 533.
    form.retranslateUi();
    for (CommSlider *s : {form.indoorSlider(), form.outdoorSlider(), form.brightnessSlider()}) {
        QCOMPARE(s->maximumWidth(), (4 * w) / 6 - 260 - w / 21);
        QCOMPARE(s->getValueLabel()->minimumWidth(), w / 21);
        // Each value label is a child of the form, not of its slider.
        QCOMPARE(s->getValueLabel()->parentWidget(), &form);
    }
    // The English title is put back, while the widths keep the 260 set above.
    QCOMPARE(form.indoorLabel()->text(), QStringLiteral("Indoor unit volume"));
}

void TstVideoConfigForm::screenshot()
{
    const CommHander *h = CommHander::getInstance();
    FakeVideo video;
    video.resize(h->m_screenWidth, h->m_screenHeight);
    auto *form = new VideoConfigForm(&video);
    form->setDevNo(2);
    video.show();
    QVERIFY(QTest::qWaitForWindowExposed(&video));
    // Grabbed from the full-screen parent, so each label and slider is looked for at its place
    // within the whole picture.
    const QImage shot = video.grab().toImage();
    QVERIFY(ProfileRunner::saveScreenshot(shot, QStringLiteral("liveparts-config-profile%1.png").arg(h->m_screenType)));
    // The picture shows the three settings, each with its name and its slider.
    for (QWidget *shown : {static_cast<QWidget *>(form->indoorLabel()), static_cast<QWidget *>(form->indoorSlider()),
                           static_cast<QWidget *>(form->outdoorLabel()), static_cast<QWidget *>(form->outdoorSlider()),
                           static_cast<QWidget *>(form->brightnessLabel()), static_cast<QWidget *>(form->brightnessSlider())})
        QVERIFY2(PictureRegion::isDrawn(shot, PictureRegion::of(shown, &video)), shown->metaObject()->className());
}

void TstVideoConfigForm::otherProfile()
{
    if (ProfileRunner::profile() == 1)
        QSKIP("this process runs profile 1 already");
    QString log;
    // The child runs all three tests that depend on the profile.
    const int rc = ProfileRunner::runChild(
        1, {QStringLiteral("geometry"), QStringLiteral("sliderSheet"), QStringLiteral("screenshot")}, &log);
    QVERIFY2(rc == 0, qPrintable(log));
}

QTEST_MAIN(TstVideoConfigForm)
#include "tst_videoconfigform.moc"
