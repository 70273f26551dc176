// The per-device tone page through the request-page harness: nothing is sent while the page is
// open; leaving it after toggles sends one request with all three switches as they are; the
// reply's outcomes (no busy panel, no time-out); the monitor camera's call tone switch hidden
// and its stored value sent back; a picture on both profiles.
#include "comm/CommListItem.h"
#include "comm/CommSwitchButton.h"
#include "devices/ToneSetForm.h"
#include "support/ProfileRunner.h"
#include "support/RequestPageHarness.h"
#include "sys/CommCmdIds.h"
#include "sys/CommHander.h"

#include <QTest>

using Answer = RequestPageHarness::Answer;
using Case = RequestPageHarness::Case;

namespace {
QByteArray head(int dev)
{
    return char(dev) + QByteArrayLiteral("48:3F:DA:10:00:0") + char('1' + dev) + '\0';
}

ToneSetForm *tonePage(CommRequestPage *page)
{
    return static_cast<ToneSetForm *>(page);
}

QList<QByteArray> toneRequests(RequestPageHarness *h)
{
    QList<QByteArray> out;
    for (const STR_MSG_DATA &rec : h->takeSent()) {
        if (rec.cmd == SET_DEV_TONE_EN_REQ)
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

// Device n: motion tone, call tone, mute; device 2 is the monitor camera.
QByteArray settings()
{
    QByteArray ini = RequestPageHarness::deviceSettings();
    const char *flags[] = {"pirToneSwitch=1\ncallToneSwitch=1\npirMuteEn=0\n",
                           "pirToneSwitch=0\ncallToneSwitch=1\npirMuteEn=1\n",
                           "pirToneSwitch=1\ncallToneSwitch=1\npirMuteEn=0\n",
                           "pirToneSwitch=0\ncallToneSwitch=0\npirMuteEn=0\n"};
    for (int n = 0; n < 4; ++n) {
        const QByteArray key = "alarmSensitvity=" + QByteArray::number(n) + "\n";
        ini.replace(key, key + flags[n]);
    }
    ini.replace("pirMuteEn=0\npushSwitch=1\ndevType=0\n\n[dev3]", "pirMuteEn=0\npushSwitch=1\ndevType=17\n\n[dev3]");
    return ini;
}

// Device 0's mute switched on; the page is covered and shown again, so the reply finds it on top
// in a visit of its own.
Case muteOn()
{
    return Case{QStringLiteral("ToneSetForm"),
                [](QWidget *parent) { return new ToneSetForm(parent); },
                0,
                [](CommRequestPage *page) {
                    tap(tonePage(page)->muteSwitch());
                    page->hide();
                    page->show();
                },
                SET_DEV_TONE_EN_REQ,
                head(0) + char(1) + char(1) + char(1),
                SET_DEV_TONE_EN_RESP,
                22,
                // Sent as the visit ended: its answer finds the next visit, which shows nothing.
                QString(),
                QString(),
                QString()};
}
} // namespace

class TstToneSetForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    // Depend on the screen profile; run again for profile 1 by otherProfile.
    void screenshot();
    void otherProfile();

    void requests_data();
    void requests();
    void sentOnLeaving_data();
    void sentOnLeaving();

private:
    RequestPageHarness *m_h = nullptr;
};

void TstToneSetForm::initTestCase()
{
    m_h = new RequestPageHarness(settings(), ProfileRunner::profile());
    QVERIFY2(m_h->isValid(), qPrintable(m_h->error()));
}

void TstToneSetForm::cleanupTestCase()
{
    delete m_h;
}

void TstToneSetForm::otherProfile()
{
    if (ProfileRunner::profile() == 1)
        QSKIP("this process runs profile 1 already");
    QString log;
    const int rc = ProfileRunner::runChild(1, {QStringLiteral("screenshot")}, &log);
    QVERIFY2(rc == 0, qPrintable(log));
}

void TstToneSetForm::screenshot()
{
    const int profile = CommHander::getInstance()->m_screenType;
    auto *page = tonePage(m_h->open(new ToneSetForm(m_h->stack()), 1));
    QVERIFY(page->muteSwitch()->isChecked());
    QVERIFY(ProfileRunner::saveScreenshot(m_h->grab(), QStringLiteral("settings-tone-profile%1.png").arg(profile)));
}

void TstToneSetForm::requests_data()
{
    QTest::addColumn<Case>("c");
    QTest::addColumn<Answer>("answer");
    QTest::newRow("success, answered in the next visit") << muteOn() << RequestPageHarness::Success;
    QTest::newRow("failure, answered in the next visit") << muteOn() << RequestPageHarness::Failure;
    QTest::newRow("reply for another device only logged") << muteOn() << RequestPageHarness::OtherDevice;
    QTest::newRow("short reply dropped") << muteOn() << RequestPageHarness::Short;
    QTest::newRow("no reply: no time-out") << muteOn() << RequestPageHarness::Timeout;
}

void TstToneSetForm::requests()
{
    QFETCH(Case, c);
    QFETCH(Answer, answer);
    QCOMPARE(m_h->check(c, answer), QString());
}

void TstToneSetForm::sentOnLeaving_data()
{
    QTest::addColumn<int>("dev");
    QTest::addColumn<QString>("taps");     // "p" motion tone, "c" call tone, "m" mute
    QTest::addColumn<bool>("callShown");
    QTest::addColumn<QByteArray>("flags"); // motion tone, call tone, mute; empty: nothing sent
    QTest::newRow("untouched: nothing") << 1 << "" << true << QByteArray();
    QTest::newRow("on and off again: sent as it is") << 1 << "mm" << true << QByteArray("\0\1\1", 3);
    QTest::newRow("two switches: one request") << 3 << "pc" << true << QByteArray("\1\1\0", 3);
    QTest::newRow("monitor camera: call tone hidden, its stored value sent")
        << 2 << "p" << false << QByteArray("\0\1\0", 3);
}

void TstToneSetForm::sentOnLeaving()
{
    QFETCH(int, dev);
    QFETCH(QString, taps);
    QFETCH(bool, callShown);
    QFETCH(QByteArray, flags);
    auto *page = tonePage(m_h->open(new ToneSetForm(m_h->stack()), dev));
    toneRequests(m_h);
    QCOMPARE(page->callToneSwitch()->isVisible(), callShown);
    for (const QChar t : taps) {
        tap(t == QLatin1Char('p') ? page->pirToneSwitch()
                                  : t == QLatin1Char('c') ? page->callToneSwitch() : page->muteSwitch());
    }
    QCOMPARE(toneRequests(m_h).size(), 0);
    m_h->leave();
    const QList<QByteArray> sent = toneRequests(m_h);
    QCOMPARE(sent.size(), flags.isEmpty() ? 0 : 1);
    if (!flags.isEmpty())
        QCOMPARE(sent.first(), head(dev) + flags);
}

QTEST_MAIN(TstToneSetForm)
#include "tst_tonesetform.moc"
