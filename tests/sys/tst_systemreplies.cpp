// The controller's replies to the system settings, update and test requests, each cut one byte
// short of the last byte the interface reads of it (its result byte where it has one): the
// dispatcher refuses it, so nothing reaches a page, a signal or a cache, and a zero byte never
// reads as success. The offsets are the protocol's, written here apart from the reply table, so
// a wrong row there shows up as a failure here; the same reply one byte longer gets through.
#include "support/DispatchFixture.h"
#include "support/LogCapture.h"
#include "support/SentFrames.h"
#include "sys/CommCmdIds.h"
#include "sys/CommHander.h"

#include <QTest>

#include <memory>

class TstSystemReplies : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cutShortIsRefused_data();
    void cutShortIsRefused();

private:
    // Pages reached, signals emitted and the cached run time changed since init().
    int effects() const;

    std::unique_ptr<DispatchFixture> m_fx;
};

void TstSystemReplies::initTestCase()
{
    m_fx.reset(new DispatchFixture(QStringLiteral("SettingsPage")));
    QVERIFY(m_fx->isValid());
    m_fx->watch(&CommHander::setRespSignal);
    m_fx->watch(&CommHander::sysUpdateResp);
    m_fx->watch(&CommHander::sdCardChange);
    m_fx->watch(&CommHander::wifiScanSignal);
}

void TstSystemReplies::init()
{
    m_fx->clear();
    m_fx->facade->m_runTime = 0;
}

int TstSystemReplies::effects() const
{
    return m_fx->pageCount() + m_fx->signalCount() + (m_fx->facade->m_runTime != 0 ? 1 : 0);
}

void TstSystemReplies::cutShortIsRefused_data()
{
    QTest::addColumn<quint32>("cmd");
    QTest::addColumn<int>("lastByte"); // the last byte the interface reads
    QTest::addColumn<int>("valueAt");  // a byte set non-zero so that the full reply shows (-1: none)

    // Replies to the settings requests: the result byte stands after the request's payload.
    QTest::newRow("Wi-Fi settings") << quint32(SET_WIFI_INFO_RESP) << 99 << -1;
    QTest::newRow("ring tones") << quint32(SET_TONE_RING_RESP) << 264 << -1;
    QTest::newRow("talk volume") << quint32(SET_TALK_VOLUME_RESP) << 1 << -1;
    QTest::newRow("language") << quint32(SET_LANGUAGE_RESP) << 1 << -1;
    QTest::newRow("system option") << quint32(0x2022010Cu) << 3 << -1;
    QTest::newRow("backlight") << quint32(SET_BACKLIGHT_RESP) << 1 << -1;
    QTest::newRow("screen saver") << quint32(SET_SCREEN_SAVER_RESP) << 4 << -1;
    QTest::newRow("date and time") << quint32(SET_SYS_TIME_RESP) << 24 << -1;
    QTest::newRow("motion sensitivity") << quint32(0x2022030Eu) << 20 << -1;
    // System actions.
    QTest::newRow("format") << quint32(0x20220602u) << 25 << -1;
    QTest::newRow("reboot") << quint32(REBOOT_SYS_RESP) << 4 << -1;
    QTest::newRow("factory reset") << quint32(RESUME_FACTORY_RESP) << 4 << -1;
    QTest::newRow("update state and result") << quint32(UPDATE_SYS_RESP) << 31 << -1;
    QTest::newRow("chip public code") << quint32(0x20220610u) << 65 << -1;
    QTest::newRow("power off") << quint32(0x20220614u) << 4 << -1;
    // Queries whose values the pages show.
    QTest::newRow("SD card present") << quint32(GET_SD_INFO_RESP) << 24 << -1;
    QTest::newRow("run time (64 bits at 8)") << quint32(GET_RUN_TIME_RESP) << 15 << 8;
    QTest::newRow("Wi-Fi scan count (int32 at 1564)") << quint32(WIFI_SCAN_RESP) << 1567 << -1;
}

void TstSystemReplies::cutShortIsRefused()
{
    QFETCH(quint32, cmd);
    QFETCH(int, lastByte);
    QFETCH(int, valueAt);
    // Zero bytes: device 0 and result 0 (success) wherever the missing byte would be read.
    QByteArray reply(lastByte + 1, '\0');
    if (valueAt >= 0)
        reply[valueAt] = '\x3c';

    LogCapture log;
    DispatchFixture::deliver(cmd, reply.left(lastByte));
    QCOMPARE(effects(), 0);
    QCOMPARE(log.count(QStringLiteral("dropped")), 1);
    QCOMPARE(SentFrames::takeQueued(m_fx->link).size(), 0);

    DispatchFixture::deliver(cmd, reply);
    QVERIFY2(effects() > 0, "the whole reply gets through");
    QCOMPARE(log.count(QStringLiteral("dropped")), 1);
}

QTEST_MAIN(TstSystemReplies)
#include "tst_systemreplies.moc"
