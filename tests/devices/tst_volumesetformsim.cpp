// The volume page end to end: the real link threads and queues, the stand-in controller in its
// own process answering as its console says. A refused change ("fail next") and a lost one
// ("silent next") show their toasts and put the stored volume back; a reply naming another
// device ("other-dev next") leaves the wait to its time-out; an accepted change is in the
// stand-in's settings file when its toast shows.
#include "comm/CommSlider.h"
#include "devices/VolumeSetForm.h"
#include "support/RequestPageHarness.h"
#include "support/SimProcess.h"
#include "sys/CommCmdIds.h"
#include "sys/CommMsgHander.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTest>

namespace {
constexpr int kWaitMs = 15000;
const QString kPath = QStringLiteral("/ztdisk/sysconfig.ini");
} // namespace

class TstVolumeSetFormSim : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void refusedChange();
    void lostChange();
    void replyForAnotherDevice();
    void acceptedChangeIsStored();

private:
    void release(int value);
    int storedTalkVolume() const;

    RequestPageHarness *m_h = nullptr;
    VolumeSetForm *m_page = nullptr;
    SimProcess *m_sim = nullptr;
};

void TstVolumeSetFormSim::initTestCase()
{
    m_h = new RequestPageHarness(RequestPageHarness::deviceSettings(), 0);
    QVERIFY2(m_h->isValid(), qPrintable(m_h->error()));
    m_sim = new SimProcess(this);
    QVERIFY2(m_sim->start(), qPrintable(m_sim->error()));
    CommMsgHander::getInstance()->startThreads();
    m_page = static_cast<VolumeSetForm *>(m_h->open(new VolumeSetForm(m_h->stack()), 1));
    QCOMPARE(m_page->talkSlider()->value(), 50);
}

void TstVolumeSetFormSim::cleanupTestCase()
{
    if (m_sim)
        m_sim->stop();
    CommMsgHander::getInstance()->stopThreads();
    delete m_h;
}

void TstVolumeSetFormSim::release(int value)
{
    RequestPageHarness::dropToast(m_page);
    m_page->talkSlider()->setValue(value);
    emit m_page->talkSlider()->endValueChanged(value);
    QVERIFY(RequestPageHarness::panelUp(m_page));
}

int TstVolumeSetFormSim::storedTalkVolume() const
{
    QSettings s(m_h->root().path(kPath), QSettings::IniFormat);
    return s.value(QStringLiteral("dev1/talkVolume"), -1).toInt();
}

void TstVolumeSetFormSim::refusedChange()
{
    QVERIFY(m_sim->type("fail next SET_DEV_TALK_VOLUME_REQ", QStringLiteral("policy: fail for SET_DEV_TALK_VOLUME_REQ")));
    release(70);
    QTRY_COMPARE_WITH_TIMEOUT(RequestPageHarness::toast(m_page), QStringLiteral("Set failed!"), kWaitMs);
    QVERIFY(!RequestPageHarness::panelUp(m_page));
    QCOMPARE(m_page->talkSlider()->value(), 50);
    QCOMPARE(storedTalkVolume(), 50);
}

void TstVolumeSetFormSim::lostChange()
{
    QVERIFY(m_sim->type("silent next", QStringLiteral("policy: silent for the next request")));
    release(71);
    QTRY_VERIFY_WITH_TIMEOUT(m_sim->output().contains(QLatin1String("policy silent")), kWaitMs);
    QVERIFY(RequestPageHarness::panelUp(m_page));
    QVERIFY(RequestPageHarness::fireTimeout(m_page));
    QCOMPARE(RequestPageHarness::toast(m_page), QStringLiteral("Set timeout!"));
    QCOMPARE(m_page->talkSlider()->value(), 50);
    QCOMPARE(storedTalkVolume(), 50);
}

void TstVolumeSetFormSim::replyForAnotherDevice()
{
    QVERIFY(m_sim->type("other-dev next SET_DEV_TALK_VOLUME_REQ", QStringLiteral("policy: other-dev for")));
    QSignalSpy received(CommMsgHander::getInstance(), &CommMsgHander::sigRecvMsg);
    release(72);
    QTRY_VERIFY_WITH_TIMEOUT(!received.isEmpty() && received.last().at(0).toUInt() == SET_DEV_TALK_VOLUME_RESP, kWaitMs);
    QCOMPARE(received.last().at(1).toByteArray().at(0), char(2));
    // Not this page's reply: no toast, the wait goes on to its time-out.
    QCOMPARE(RequestPageHarness::toast(m_page), QString());
    QVERIFY(RequestPageHarness::panelUp(m_page));
    QVERIFY(RequestPageHarness::fireTimeout(m_page));
    QCOMPARE(RequestPageHarness::toast(m_page), QStringLiteral("Set timeout!"));
    // The controller did store it (only its answer was wrong): the page shows what it stored.
    QCOMPARE(m_page->talkSlider()->value(), storedTalkVolume());
}

void TstVolumeSetFormSim::acceptedChangeIsStored()
{
    release(75);
    QTRY_COMPARE_WITH_TIMEOUT(RequestPageHarness::toast(m_page), QStringLiteral("Set successfully!"), kWaitMs);
    QVERIFY(!RequestPageHarness::panelUp(m_page));
    QCOMPARE(storedTalkVolume(), 75);
    QCOMPARE(m_page->talkSlider()->value(), 75);
    QVERIFY2(m_sim->output().contains(QLatin1String("store: dev1/talkVolume = 75")), qPrintable(m_sim->output()));
}

QTEST_MAIN(TstVolumeSetFormSim)
#include "tst_volumesetformsim.moc"
