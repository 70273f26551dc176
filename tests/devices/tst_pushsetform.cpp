// The per-device push notice page through the request-page harness: nothing is sent while the
// page is open; leaving it after toggles sends one request with the switches as they are; the
// reply's outcomes (no busy panel, no time-out); the call row hidden for the monitor camera and
// in the cloud variant, where the call switch still sends this device's own stored value; a
// picture on both profiles.
#include "comm/CommListItem.h"
#include "comm/CommSwitchButton.h"
#include "devices/PushSetForm.h"
#include "support/ProfileRunner.h"
#include "support/RequestPageHarness.h"
#include "sys/CommCmdIds.h"
#include "sys/CommHander.h"

#include <QLabel>
#include <QTest>

using Answer = RequestPageHarness::Answer;
using Case = RequestPageHarness::Case;

namespace {
const QString kCloudMarker = QStringLiteral("/ztdisk/appType/tuyaFlag");

QByteArray head(int dev)
{
    return char(dev) + QByteArrayLiteral("48:3F:DA:10:00:0") + char('1' + dev) + '\0';
}

PushSetForm *pushPage(CommRequestPage *page)
{
    return static_cast<PushSetForm *>(page);
}

// The push requests among what was sent (taps also send key clicks).
QList<QByteArray> pushRequests(RequestPageHarness *h)
{
    QList<QByteArray> out;
    for (const STR_MSG_DATA &rec : h->takeSent()) {
        if (rec.cmd == SET_DEV_EN_PUSH_REQ)
            out << QByteArray(reinterpret_cast<const char *>(rec.data), int(rec.len));
    }
    return out;
}

// A user's tap; the switch takes the next one after its (zero) toggle interval has passed.
void tap(CommSwitchButton *s)
{
    QTest::mouseClick(s, Qt::LeftButton, {}, s->rect().center());
    QTest::qWait(1);
}

// Device 0: motion on, call off; device 1: both on; device 2: the monitor camera with call on;
// device 3: both off.
QByteArray settings()
{
    QByteArray ini = RequestPageHarness::deviceSettings();
    const char *flags[] = {"pirPushSwitch=1\ncallPushSwitch=0\n", "pirPushSwitch=1\ncallPushSwitch=1\n",
                           "pirPushSwitch=0\ncallPushSwitch=1\n", "pirPushSwitch=0\ncallPushSwitch=0\n"};
    for (int n = 0; n < 4; ++n) {
        const QByteArray key = "alarmSensitvity=" + QByteArray::number(n) + "\n";
        ini.replace(key, key + flags[n]);
    }
    ini.replace("alarmSensitvity=2\npirPushSwitch=0\ncallPushSwitch=1\npushSwitch=1\ndevType=0",
                "alarmSensitvity=2\npirPushSwitch=0\ncallPushSwitch=1\npushSwitch=1\ndevType=17");
    return ini;
}

// Device 1's motion push switched off; the page is covered and shown again (as by a
// full-screen page), so the reply finds it on top in a visit of its own.
Case motionOff()
{
    return Case{QStringLiteral("PushSetForm"),
                [](QWidget *parent) { return new PushSetForm(parent); },
                1,
                [](CommRequestPage *page) {
                    tap(pushPage(page)->pirSwitch());
                    page->hide();
                    page->show();
                },
                SET_DEV_EN_PUSH_REQ,
                head(1) + char(0) + char(1),
                SET_DEV_EN_PUSH_RESP,
                21,
                // Sent as the visit ended: its answer finds the next visit, which shows nothing.
                QString(),
                QString(),
                QString()};
}
} // namespace

class TstPushSetForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    // Depend on the screen profile; run again for profile 1 by otherProfile.
    void screenshot();
    void otherProfile();

    void requests_data();
    void requests();
    void sentOnLeaving_data();
    void sentOnLeaving();
    void storedValuesOnShow();

private:
    RequestPageHarness *m_h = nullptr;
};

void TstPushSetForm::initTestCase()
{
    m_h = new RequestPageHarness(settings(), ProfileRunner::profile());
    QVERIFY2(m_h->isValid(), qPrintable(m_h->error()));
}

void TstPushSetForm::cleanupTestCase()
{
    delete m_h;
}

void TstPushSetForm::init()
{
    QFile::remove(m_h->root().path(kCloudMarker));
}

void TstPushSetForm::otherProfile()
{
    if (ProfileRunner::profile() == 1)
        QSKIP("this process runs profile 1 already");
    QString log;
    const int rc = ProfileRunner::runChild(1, {QStringLiteral("screenshot")}, &log);
    QVERIFY2(rc == 0, qPrintable(log));
}

void TstPushSetForm::screenshot()
{
    const int profile = CommHander::getInstance()->m_screenType;
    auto *page = pushPage(m_h->open(new PushSetForm(m_h->stack()), 0));
    QCOMPARE(page->pirRow()->nameLabel()->text(), QStringLiteral("Pir push"));
    QVERIFY(page->callRow()->isVisible());
    QVERIFY(ProfileRunner::saveScreenshot(m_h->grab(), QStringLiteral("settings-push-profile%1.png").arg(profile)));
}

void TstPushSetForm::requests_data()
{
    QTest::addColumn<Case>("c");
    QTest::addColumn<Answer>("answer");
    QTest::newRow("success, answered in the next visit") << motionOff() << RequestPageHarness::Success;
    QTest::newRow("failure, answered in the next visit") << motionOff() << RequestPageHarness::Failure;
    QTest::newRow("reply for another device only logged") << motionOff() << RequestPageHarness::OtherDevice;
    QTest::newRow("short reply dropped") << motionOff() << RequestPageHarness::Short;
    QTest::newRow("no reply: no time-out") << motionOff() << RequestPageHarness::Timeout;
}

void TstPushSetForm::requests()
{
    QFETCH(Case, c);
    QFETCH(Answer, answer);
    QCOMPARE(m_h->check(c, answer), QString());
}

void TstPushSetForm::sentOnLeaving_data()
{
    QTest::addColumn<int>("dev");
    QTest::addColumn<bool>("cloud");
    QTest::addColumn<QString>("taps");     // "p": motion switch, "c": call switch
    QTest::addColumn<bool>("callShown");
    QTest::addColumn<QByteArray>("flags"); // motion, call; empty: nothing sent
    QTest::newRow("untouched: nothing") << 0 << false << "" << true << QByteArray();
    QTest::newRow("toggled and back: one request as it is") << 0 << false << "pp" << true << QByteArray("\1\0", 2);
    QTest::newRow("both toggled") << 0 << false << "pc" << true << QByteArray("\0\1", 2);
    QTest::newRow("monitor camera: call row hidden, its own value sent")
        << 2 << false << "p" << false << QByteArray("\1\1", 2);
    QTest::newRow("cloud variant: call row hidden, its own value sent")
        << 1 << true << "p" << false << QByteArray("\0\1", 2);
    QTest::newRow("cloud variant, call stored off") << 3 << true << "p" << false << QByteArray("\1\0", 2);
}

void TstPushSetForm::sentOnLeaving()
{
    QFETCH(int, dev);
    QFETCH(bool, cloud);
    QFETCH(QString, taps);
    QFETCH(bool, callShown);
    QFETCH(QByteArray, flags);
    if (cloud)
        QVERIFY(m_h->root().writeFile(kCloudMarker, QByteArray()));
    // An earlier visit leaves the call switch on for another device.
    auto *page = pushPage(m_h->open(new PushSetForm(m_h->stack()), 1));
    QVERIFY(page->callSwitch()->isChecked());
    m_h->leave();
    page->setDevNo(dev);
    m_h->open(page);
    m_h->takeSent();
    QCOMPARE(page->callRow()->isVisible(), callShown);
    for (const QChar t : taps)
        tap(t == QLatin1Char('p') ? page->pirSwitch() : page->callSwitch());
    QCOMPARE(pushRequests(m_h).size(), 0); // nothing while open
    m_h->leave();
    const QList<QByteArray> sent = pushRequests(m_h);
    if (flags.isEmpty()) {
        QCOMPARE(sent.size(), 0);
        return;
    }
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.first(), head(dev) + flags);
}

void TstPushSetForm::storedValuesOnShow()
{
    auto *page = pushPage(m_h->open(new PushSetForm(m_h->stack()), 0));
    QVERIFY(page->pirSwitch()->isChecked());
    QVERIFY(!page->callSwitch()->isChecked());
    m_h->leave();
    // setDevNo only stores the number: the values come with the show, without a request.
    page->setDevNo(3);
    QVERIFY(page->pirSwitch()->isChecked());
    m_h->open(page);
    QVERIFY(!page->pirSwitch()->isChecked());
    QVERIFY(!page->isChanged());
    m_h->leave();
    QCOMPARE(pushRequests(m_h).size(), 0);
}

QTEST_MAIN(TstPushSetForm)
#include "tst_pushsetform.moc"
