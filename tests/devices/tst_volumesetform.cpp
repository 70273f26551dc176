// The per-device volume page through the request-page harness: the two sliders' requests byte
// for byte and every answer of the controller; the stored values on opening and again after a
// refused or unanswered change; pictures of the wait and of a toast on both screen profiles.
#include "comm/CommSlider.h"
#include "devices/VolumeSetForm.h"
#include "support/ProfileRunner.h"
#include "support/RequestPageHarness.h"
#include "sys/CommCmdIds.h"
#include "sys/CommHander.h"

#include <QTest>

using Answer = RequestPageHarness::Answer;
using Case = RequestPageHarness::Case;

namespace {
// Device n's head: its number and "48:3F:DA:10:00:0<n+1>" with a terminating zero.
QByteArray head(int dev)
{
    return char(dev) + QByteArrayLiteral("48:3F:DA:10:00:0") + char('1' + dev) + '\0';
}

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

Case talkCase()
{
    return Case{QStringLiteral("VolumeSetForm talk"),
                [](QWidget *parent) { return new VolumeSetForm(parent); },
                1,
                [](CommRequestPage *page) { release(volumePage(page)->talkSlider(), 70); },
                SET_DEV_TALK_VOLUME_REQ,
                head(1) + char(70),
                SET_DEV_TALK_VOLUME_RESP,
                20,
                QStringLiteral("Set successfully!"),
                QStringLiteral("Set failed!"),
                QStringLiteral("Set timeout!")};
}

Case ringCase()
{
    Case c = talkCase();
    c.page = QStringLiteral("VolumeSetForm ring");
    c.devNo = 3;
    c.act = [](CommRequestPage *page) { release(volumePage(page)->ringSlider(), 5); };
    c.requestId = SET_DEV_RINGTONE_VOLUME_REQ;
    c.request = head(3) + char(5);
    c.replyId = SET_DEV_RINGTONE_VOLUME_RESP;
    return c;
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

    void requests_data();
    void requests();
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

void TstVolumeSetForm::requests_data()
{
    QTest::addColumn<Case>("c");
    QTest::addColumn<Answer>("answer");
    const struct
    {
        const char *name;
        Answer answer;
    } answers[] = {{"success", RequestPageHarness::Success},
                   {"failure", RequestPageHarness::Failure},
                   {"reply for another device ignored, wait goes on", RequestPageHarness::OtherDevice},
                   {"short reply dropped, wait goes on", RequestPageHarness::Short},
                   {"no reply: time-out", RequestPageHarness::Timeout}};
    for (const Case &c : {talkCase(), ringCase()}) {
        for (const auto &a : answers)
            QTest::newRow(qPrintable(c.page + QStringLiteral(": ") + QLatin1String(a.name))) << c << a.answer;
    }
}

void TstVolumeSetForm::requests()
{
    QFETCH(Case, c);
    QFETCH(Answer, answer);
    QCOMPARE(m_h->check(c, answer), QString());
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
