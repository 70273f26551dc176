// The monitor volume page: the stored volume shown on every show (nothing sent), one request
// per release with the final value, the reply toasts, the stored value back after a refusal,
// answers to other settings and answers after leaving ignored, sizes and pictures.
#include "AppSetup.h"
#include "comm/CommListItem.h"
#include "comm/CommSlider.h"
#include "comm/CommMessageLabel.h"
#include "comm/CommTopBar.h"
#include "devices/VideoConfigForm.h"
#include "devices/VideoViewForm.h"
#include "settings/SwVolume.h"
#include "support/LiveViewFixture.h"
#include "support/ProfileRunner.h"
#include "support/RequestPageHarness.h"
#include "support/SentFrames.h"
#include "sys/CommCmdIds.h"
#include "sys/CommHander.h"
#include "sys/FullScreenWidget.h"
#include "sys/GlobalStackedWidget.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTest>
#include <QTouchDevice>

#include <memory>

namespace {
QByteArray volumeSettings(int volume)
{
    return QStringLiteral("[Talk]\nVolume=%1\n").arg(volume).toLatin1();
}

} // namespace

class TstSwVolume : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void showsStoredVolume_data();
    void showsStoredVolume();
    void releaseSendsFinalValue();
    void replies_data();
    void replies();
    void otherRepliesIgnored();
    void talkVolumeWithTheLiveViewsPopup_data();
    void talkVolumeWithTheLiveViewsPopup();

    // Depend on the screen profile; run again for profile 1 by otherProfile.
    void sizes();
    void screenshots();
    void otherProfile();

private:
    SwVolume *openPage(int stored);
    // Drags the slider from `from` to `to` percent of its width and lets go.
    void drag(CommSlider *slider, int from, int to);

    std::unique_ptr<RequestPageHarness> m_harness;
    QTouchDevice *m_touch = nullptr;
};

void TstSwVolume::initTestCase()
{
    m_harness.reset(new RequestPageHarness(volumeSettings(40), ProfileRunner::profile()));
    QVERIFY2(m_harness->isValid(), qPrintable(m_harness->error()));
    // The interface as it starts: font, languages (English: no language in the file), style.
    AppSetup::setupApplication(qApp, CommHander::getInstance());
    m_touch = QTest::createTouchDevice();
}

void TstSwVolume::init()
{
    m_harness->takeSent();
}

void TstSwVolume::cleanup()
{
    m_harness->leave();
}

SwVolume *TstSwVolume::openPage(int stored)
{
    if (!m_harness->writeSettings(volumeSettings(stored)))
        return nullptr;
    auto *page = static_cast<SwVolume *>(m_harness->open(new SwVolume(m_harness->stack())));
    return GlobalStackedWidget::topWidget() == page ? page : nullptr;
}

// With the finger, as on the panel.
void TstSwVolume::drag(CommSlider *slider, int from, int to)
{
    const int w = slider->width();
    const int y = slider->height() / 2;
    QTest::touchEvent(slider, m_touch).press(0, QPoint(w * from / 100, y), slider);
    QTest::touchEvent(slider, m_touch).move(0, QPoint(w * (from + to) / 200, y), slider);
    QTest::touchEvent(slider, m_touch).move(0, QPoint(w * to / 100, y), slider);
    QTest::touchEvent(slider, m_touch).release(0, QPoint(w * to / 100, y), slider);
    QTest::qWait(5 * CommSlider::kReleaseDelayMs);
}

void TstSwVolume::showsStoredVolume_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("shown");
    QTest::newRow("silent") << 0 << 0;
    QTest::newRow("35") << 35 << 35;
    QTest::newRow("full") << 100 << 100;
    QTest::newRow("above 100 shows 100") << 150 << 100;
    QTest::newRow("only the low byte is read") << 300 << 44;
}

void TstSwVolume::showsStoredVolume()
{
    QFETCH(int, stored);
    QFETCH(int, shown);
    SwVolume *page = openPage(stored);
    QVERIFY(page);
    QCOMPARE(page->slider()->value(), shown);
    QCOMPARE(page->slider()->getValueLabel()->text(), QStringLiteral("%1%").arg(shown));
    QCOMPARE(page->topBar()->titleLabel()->text(), QStringLiteral("Volume"));
    QCOMPARE(page->volumeItem()->nameLabel()->text(), QStringLiteral("Talk volume"));

    // Shown again after the file changed: the new value, still nothing sent.
    m_harness->leave();
    QVERIFY(m_harness->writeSettings(volumeSettings(7)));
    m_harness->open(page);
    QCOMPARE(page->slider()->value(), 7);
    QCOMPARE(countCmd(m_harness->takeSent(), SET_TALK_VOLUME_REQ), 0);
}

void TstSwVolume::releaseSendsFinalValue()
{
    SwVolume *page = openPage(40);
    QVERIFY(page);
    CommSlider *slider = page->slider();
    drag(slider, 40, 75);
    QString why;
    const QByteArray request = m_harness->takeRequest(SET_TALK_VOLUME_REQ, &why);
    QVERIFY2(!request.isEmpty(), qPrintable(why));
    QCOMPARE(request, QByteArray(1, char(slider->value())));
    QVERIFY(qAbs(slider->value() - 75) <= 1);
    QCOMPARE(slider->getValueLabel()->text(), QStringLiteral("%1%").arg(slider->value()));
}

void TstSwVolume::replies_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("toast");
    QTest::addColumn<int>("shownAfter");
    // The controller stores the value only when it accepts it (the file keeps 40 otherwise).
    QTest::newRow("accepted") << 0 << "Set successfully!" << 80;
    QTest::newRow("refused: the stored value again") << 1 << "Set failed!" << 40;
}

void TstSwVolume::replies()
{
    QFETCH(int, result);
    QFETCH(QString, toast);
    QFETCH(int, shownAfter);
    SwVolume *page = openPage(40);
    QVERIFY(page);
    page->volumeEvent(80); // as after a release at 80 %
    page->slider()->setValue(80);
    const QByteArray request = m_harness->takeRequest(SET_TALK_VOLUME_REQ);
    QCOMPARE(request, QByteArray(1, char(80)));
    if (result == 0)
        QVERIFY(m_harness->writeSettings(volumeSettings(80)));
    m_harness->deliver(SET_TALK_VOLUME_RESP, RequestPageHarness::reply(SET_TALK_VOLUME_REQ, request, quint8(result)));
    QCOMPARE(RequestPageHarness::toast(page), toast);
    QCOMPARE(page->slider()->value(), shownAfter);
    QVERIFY(!RequestPageHarness::panelUp(page));
}

void TstSwVolume::otherRepliesIgnored()
{
    SwVolume *page = openPage(40);
    QVERIFY(page);
    page->volumeEvent(60);
    const QByteArray request = m_harness->takeRequest(SET_TALK_VOLUME_REQ);

    // A Wi-Fi answer (refused, even) while the page waits: nothing shown.
    QByteArray wifi(100, '\0');
    wifi[99] = 1;
    m_harness->deliver(SET_WIFI_INFO_RESP, wifi);
    m_harness->deliver(SET_BACKLIGHT_RESP, QByteArray(2, '\0'));
    QCOMPARE(RequestPageHarness::toast(page), QString());

    // Left before the answer: nothing shown, now or when it comes back.
    m_harness->leave();
    m_harness->deliver(SET_TALK_VOLUME_RESP, RequestPageHarness::reply(SET_TALK_VOLUME_REQ, request, 0));
    m_harness->open(page);
    QCOMPARE(RequestPageHarness::toast(page), QString());
}

void TstSwVolume::talkVolumeWithTheLiveViewsPopup_data()
{
    QTest::addColumn<bool>("liveViewFirst");
    QTest::newRow("the live view's pop-up asks first, then this page") << true;
    QTest::newRow("this page asks first, then the live view's pop-up (a call came)") << false;
}

// The monitor's talk volume is set on this page and in the live view's pop-up, each answer
// still out when the other asks. Its answer reaches this page by the settings signal and the
// live view as its copy: each answer is its own request's, whichever page shows.
void TstSwVolume::talkVolumeWithTheLiveViewsPopup()
{
    QFETCH(bool, liveViewFirst);
    static VideoViewForm *live = LiveViewFixture::buildWindow();
    auto askInLiveView = [] {
        LiveViewFixture::open(live, {0});
        LiveViewFixture::push({LiveViewFixture::Entry{}});
        live->configForm()->slotActionIndoorVolumeChange(30);
    };
    auto liveToast = [] { return live->message() ? live->message()->text() : QString(); };

    SwVolume *page = openPage(40);
    QVERIFY(page);
    QByteArray first;
    QByteArray second;
    if (liveViewFirst) {
        m_harness->leave();
        askInLiveView();
        first = m_harness->takeRequest(SET_TALK_VOLUME_REQ);
        FullScreenWidget::popToRootWidget();
        m_harness->open(page);
        page->volumeEvent(80);
        second = m_harness->takeRequest(SET_TALK_VOLUME_REQ);
    } else {
        page->volumeEvent(80);
        first = m_harness->takeRequest(SET_TALK_VOLUME_REQ);
        // The live view comes up over the settings: the page is no longer shown.
        m_harness->leave();
        askInLiveView();
        second = m_harness->takeRequest(SET_TALK_VOLUME_REQ);
    }
    QCOMPARE(first, QByteArray(1, char(liveViewFirst ? 30 : 80)));
    QCOMPARE(second, QByteArray(1, char(liveViewFirst ? 80 : 30)));
    RequestPageHarness::dropToast(page);
    live->hideMessage(0);

    // The first request's answer is refused, the second's accepted.
    m_harness->deliver(SET_TALK_VOLUME_RESP, RequestPageHarness::reply(SET_TALK_VOLUME_REQ, first, 1));
    QCOMPARE(RequestPageHarness::toast(page), QString());
    QCOMPARE(liveToast(), QString());
    m_harness->deliver(SET_TALK_VOLUME_RESP, RequestPageHarness::reply(SET_TALK_VOLUME_REQ, second, 0));
    QCOMPARE(RequestPageHarness::toast(page), liveViewFirst ? QStringLiteral("Set successfully!") : QString());
    QCOMPARE(liveToast(), liveViewFirst ? QString() : QStringLiteral("Set successfully!"));
    QCOMPARE(page->pendingCount(), 0);
    FullScreenWidget::popToRootWidget();
}

void TstSwVolume::sizes()
{
    SwVolume *page = openPage(40);
    QVERIFY(page);
    const bool p1 = CommHander::getInstance()->m_screenType == 1;
    QCOMPARE(page->slider()->minimumWidth(), p1 ? 538 : 673);
    QCOMPARE(page->slider()->getValueLabel()->minimumWidth(), p1 ? 33 : 42);
    // The label stands right of the slider, inside the row.
    const QRect slider = page->slider()->geometry();
    const QRect label = page->slider()->getValueLabel()->geometry();
    QVERIFY(label.left() >= slider.right());
    QVERIFY(label.right() < page->volumeItem()->width());
}

void TstSwVolume::screenshots()
{
    const QString suffix = QStringLiteral("-profile%1.png").arg(CommHander::getInstance()->m_screenType);
    SwVolume *page = openPage(65);
    QVERIFY(page);
    QCoreApplication::processEvents();
    QVERIFY(ProfileRunner::saveScreenshot(m_harness->grab(), QStringLiteral("volume-page") + suffix));
    page->volumeEvent(65);
    m_harness->deliver(SET_TALK_VOLUME_RESP, QByteArray(2, '\0'));
    RequestPageHarness::riseToast(page);
    QVERIFY(ProfileRunner::saveScreenshot(m_harness->grab(), QStringLiteral("volume-toast") + suffix));
}

void TstSwVolume::otherProfile()
{
    if (ProfileRunner::profile() == 1)
        QSKIP("this process runs profile 1 already");
    QString log;
    const int rc = ProfileRunner::runChild(1, {QStringLiteral("sizes"), QStringLiteral("screenshots")}, &log);
    QVERIFY2(rc == 0, qPrintable(log));
}

QTEST_MAIN(TstSwVolume)
#include "tst_swvolume.moc"
