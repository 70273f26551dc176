// The per-device volume page through the request-page harness (the two sliders' requests and
// every answer: tst_devicerequestpages): the stored values on opening and again after a
// refused or unanswered change; pictures of the wait and of a toast on both screen profiles.
#include "comm/CommSlider.h"
#include "devices/VolumeSetForm.h"
#include "support/DeviceRequestCases.h"
#include "support/ProfileRunner.h"
#include "support/RequestPageHarness.h"
#include "sys/CommCmdIds.h"
#include "sys/CommHander.h"

#include <QTest>

using Answer = RequestPageHarness::Answer;

namespace {
VolumeSetForm *volumePage(CommRequestPage *page)
{
    return static_cast<VolumeSetForm *>(page);
}

// The user lets go of a slider at `value`.
void release(CommSlider *slider, int value)
{
    slider->setValue(value);
    emit slider->endValueChanged(value);
}

// Device 1's talk volume (stored 50) set to 70: the row of the device pages' table.
RequestPageHarness::Case talkCase()
{
    return DeviceRequestCases::byName(QStringLiteral("VolumeSetForm: talk volume"));
}
} // namespace

class TstVolumeSetForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    // Depend on the screen profile; run again for profile 1 by otherProfile.
    void screenshots();
    void otherProfile();

    void openingLoadsStoredValuesAndSendsNothing();
    void storedValueShownAgain_data();
    void storedValueShownAgain();

private:
    RequestPageHarness *m_h = nullptr;
};

void TstVolumeSetForm::initTestCase()
{
    m_h = new RequestPageHarness(RequestPageHarness::deviceSettings(), ProfileRunner::profile());
    QVERIFY2(m_h->isValid(), qPrintable(m_h->error()));
}

void TstVolumeSetForm::cleanupTestCase()
{
    delete m_h;
}

void TstVolumeSetForm::otherProfile()
{
    if (ProfileRunner::profile() == 1)
        QSKIP("this process runs profile 1 already");
    QString log;
    const int rc = ProfileRunner::runChild(1, {QStringLiteral("screenshots")}, &log);
    QVERIFY2(rc == 0, qPrintable(log));
}

void TstVolumeSetForm::screenshots()
{
    const int profile = CommHander::getInstance()->m_screenType;
    auto *page = volumePage(m_h->open(new VolumeSetForm(m_h->stack()), 0));
    QCOMPARE(page->talkSlider()->value(), 40);
    release(page->talkSlider(), 75);
    QVERIFY(RequestPageHarness::panelUp(page));
    const QImage busy = m_h->grab();
    QVERIFY(ProfileRunner::saveScreenshot(busy, QStringLiteral("volumesetform-busy-profile%1.png").arg(profile)));

    m_h->deliver(SET_DEV_TALK_VOLUME_RESP, RequestPageHarness::reply(SET_DEV_TALK_VOLUME_REQ, m_h->takeRequest(SET_DEV_TALK_VOLUME_REQ)));
    QVERIFY(!RequestPageHarness::panelUp(page));
    RequestPageHarness::riseToast(page);
    const QImage toast = m_h->grab();
    QVERIFY(ProfileRunner::saveScreenshot(toast, QStringLiteral("volumesetform-toast-profile%1.png").arg(profile)));
    // The panel darkens the page; the toast leaves it as it is.
    const QPoint corner(5, busy.height() - 5);
    QVERIFY(busy.pixelColor(corner).lightness() < toast.pixelColor(corner).lightness());
}

void TstVolumeSetForm::openingLoadsStoredValuesAndSendsNothing()
{
    auto *page = volumePage(m_h->open(new VolumeSetForm(m_h->stack()), 0));
    QCOMPARE(page->talkSlider()->value(), 40);
    QCOMPARE(page->ringSlider()->value(), 60);
    page->setDevNo(2);
    QCOMPARE(page->talkSlider()->value(), 60);
    QCOMPARE(page->ringSlider()->value(), 80);
    QCOMPARE(m_h->takeSent().size(), 0);
}

void TstVolumeSetForm::storedValueShownAgain_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<int>("shown");
    QTest::newRow("a refused change shows the stored value") << RequestPageHarness::Failure << 50;
    QTest::newRow("an unanswered change shows the stored value") << RequestPageHarness::Timeout << 50;
    QTest::newRow("an accepted change keeps the new value") << RequestPageHarness::Success << 70;
}

void TstVolumeSetForm::storedValueShownAgain()
{
    QFETCH(Answer, answer);
    QFETCH(int, shown);
    // talkCase moves device 1's talk volume (stored 50) to 70; the ring slider stays at 70.
    QCOMPARE(m_h->check(talkCase(), answer), QString());
    auto *page = volumePage(m_h->page());
    QCOMPARE(page->talkSlider()->value(), shown);
    QCOMPARE(page->ringSlider()->value(), 70);
    QCOMPARE(m_h->takeSent().size(), 0); // showing it again sends nothing
}

QTEST_MAIN(TstVolumeSetForm)
#include "tst_volumesetform.moc"
