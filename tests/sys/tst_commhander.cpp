// The command facade: construction, the heartbeat timer's schedule, Wi-Fi, SD-card, mute and
// missed-event state, marker files, the paired-device map, and the safety of its texts and logs.
// Each test builds a facade of its own on a private root; requests are taken off the link.
#include "comm/MissIcon.h"
#include "comm/WifiIcon.h"
#include "ctrl/FbioDisplay.h"
#include "support/FacadeFixture.h"
#include "support/LogCapture.h"
#include "sys/CommCmdIds.h"
#include "sys/CommHander.h"
#include "sys/CommMsgHander.h"
#include "sys/CommSettingsHelper.h"
#include "sys/GlobalClock.h"
#include "sys/MainStatusBar.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>

#include <sys/mman.h>
#include <unistd.h>

using Request = std::function<void(CommHander *)>;
using Probes = QVector<QPair<int, int>>;
// Registering the std::function and the pair vector lets QTest data columns hold a request to run
// and the byte probes to check.
Q_DECLARE_METATYPE(Request)
Q_DECLARE_METATYPE(Probes)

namespace {
// The Wi-Fi marker: its presence under the root is what lets the facade show the Wi-Fi icon, as
// wifiIconNeedsMarker and markerFiles show.
const QString kWifiMarker = QStringLiteral("/tmp/wifi/wpa_supplicant");
// A deployment file that may override the Wi-Fi placeholder.
const QString kDeployment = QStringLiteral("/usr/ztinfo/ui_defaults.ini");

// Two pages, the second one inaccessible: a field placed flush against the boundary shows
// any read past its end as a crash.
class GuardedPage
{
public:
    // Maps two pages read-write, then makes the second inaccessible. If either step fails, m_base
    // stays null and isValid reports it.
    GuardedPage()
    {
        m_size = size_t(sysconf(_SC_PAGESIZE));
        void *p = mmap(nullptr, 2 * m_size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED)
            return;
        m_base = static_cast<char *>(p);
        // If mprotect fails, the mapping is released, so no unguarded memory is handed out as
        // guarded.
        if (mprotect(m_base + m_size, m_size, PROT_NONE) != 0) {
            munmap(m_base, 2 * m_size);
            m_base = nullptr;
        }
    }
    ~GuardedPage()
    {
        if (m_base)
            munmap(m_base, 2 * m_size);
    }
    bool isValid() const { return m_base != nullptr; }
    // `bytes` bytes that end exactly at the inaccessible page.
    char *tail(size_t bytes) { return m_base + m_size - bytes; }

private:
    char *m_base = nullptr;
    size_t m_size = 0;
};

// Builds a scan entry for index i. It is zeroed first so the SSID stays terminated, gets signal 10
// + i, a flag set for odd i (read back as encrypted), the SSID net followed by i, and a
// 17-character MAC copied without its terminator. scanList checks each of these values.
WifiScanEntry scanEntry(int i)
{
    WifiScanEntry e;
    std::memset(&e, 0, sizeof(e));
    e.signal = quint8(10 + i);
    e.flag = quint8(i % 2);
    const QByteArray ssid = "net" + QByteArray::number(i);
    std::memcpy(e.ssid, ssid.constData(), size_t(ssid.size()));
    std::memcpy(e.mac, "aa:bb:cc:dd:ee:0f", 17);
    return e;
}

// Returns the raw width bytes of a payload field. Callers apply constData to cut them at the first
// zero byte, so a field shorter than its width compares as its text.
QByteArray fieldBytes(const STR_MSG_DATA &rec, int offset, int width)
{
    return QByteArray(reinterpret_cast<const char *>(rec.data) + offset, width);
}
} // namespace

// Tests read and write members such as m_wifiState, m_timer and m_missCall directly, so renaming
// those breaks the tests as well as the public calls.
class TstCommHander : public QObject
{
    Q_OBJECT
private slots:
    void construction_data();
    void construction();
    void tickSchedule_data();
    void tickSchedule();
    void systemRequests_data();
    void systemRequests();
    void settingsReadsAndClock();
    void rssiToLevel_data();
    void rssiToLevel();
    void wifiStatus_data();
    void wifiStatus();
    void wifiIconNeedsMarker();
    void scanList_data();
    void scanList();
    void scanFieldsReadWithinTheirWidth();
    void missedCallFlags_data();
    void missedCallFlags();
    void clearMissFlagsAndReload();
    void sdInfo_data();
    void sdInfo();
    void muteSendsOnlyChanges();
    void setSysTimeArmsTimeRequests();
    void wifiPlaceholder_data();
    void wifiPlaceholder();
    void publicCode();
    void publicCodeReadWithinItsField();
    void markerFiles_data();
    void markerFiles();
    void pairedDevMap();
    void pushedRecordsAndRunTime();
    void screenOnOff();
};

void TstCommHander::construction_data()
{
    QTest::addColumn<int>("profile");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // Profile 1 gives 1024 by 600; every other value, including the unknown 5, falls back to 1280
    // by 800.
    QTest::newRow("profile 0") << 0 << 1280 << 800;
    QTest::newRow("profile 1") << 1 << 1024 << 600;
    QTest::newRow("unknown profile 5") << 5 << 1280 << 800;
}

void TstCommHander::construction()
{
    QFETCH(int, profile);
    QFETCH(int, width);
    QFETCH(int, height);
    // The settings hold device 2's MAC and monitor time and mark device 2 as a subdevice; the
    // caches read later must show them.
    FacadeFixture fx(FacadeFixture::settingsFile(
        "[dev2]\ntqMac=11:22:33:44:55:66\nmonitorTime=4\n[Subdevice]\ncount=1\ndev2=1\n"));
    QVERIFY(fx.isValid());
    // Drains what the fixture's own facade queued, so the count below sees only the new facade's
    // requests.
    fx.takeQueued();

    // A bar that shows its Wi-Fi icon: the new facade hides it.
    MainStatusBar bar(profile);
    bar.setWifiShow(true);
    QVERIFY(bar.isWifiShow());
    // A second facade, built directly on the fixture's link and settings and on a bar of this
    // row's profile.
    CommHander facade(profile, fx.link, fx.settings, &bar);

    QCOMPARE(facade.m_screenType, profile);
    QCOMPARE(facade.m_screenWidth, width);
    QCOMPARE(facade.m_screenHeight, height);
    QVERIFY(!bar.isWifiShow());

    const QList<STR_MSG_DATA> sent = fx.takeQueued();
    QCOMPARE(sent.size(), 1);
    // Construction sends exactly one request, SET_UI_STATE_REQ, with a first 32-bit value of zero.
    QCOMPARE(sent[0].cmd, SET_UI_STATE_REQ);
    QCOMPARE(payloadView(sent[0]).i32(0), 0);

    QTimer *timer = facade.findChild<QTimer *>(QStringLiteral("CHandlerTmr"));
    QVERIFY(timer);
    QCOMPARE(timer, facade.m_timer);
    QVERIFY(timer->isActive());
    // The heartbeat timer repeats every 2000 ms, and stopTimer must really stop it.
    QCOMPARE(timer->interval(), 2000);
    QVERIFY(!timer->isSingleShot());
    facade.stopTimer();
    QVERIFY(!timer->isActive());

    // The caches come from the settings file.
    const STR_DEV_INFO dev2 = facade.getDevInfo(2);
    QCOMPARE(int(dev2.devNo), 2);
    QCOMPARE(QByteArray(dev2.tqMac), QByteArray("11:22:33:44:55:66"));
    QCOMPARE(int(dev2.monitorTime), 4);
    QCOMPARE(facade.getSubdevice().dev[2], 1);
    QCOMPARE(QByteArray(facade.getSysInfo().devName), QByteArray("INDOOR"));
    // Devices 0 to 3 start with a battery of -1, a signal of 0 and no missed call.
    for (int d = 0; d < 4; ++d) {
        QCOMPARE(facade.getDevRemainingBattery(d), -1);
        QCOMPARE(facade.getDevSignal(d), 0);
        QCOMPARE(facade.devMissCall(d), 0);
    }
    QCOMPARE(facade.m_wifiState, 0);
    QVERIFY(!facade.m_showApInfo);
    QVERIFY(facade.m_qrPage.isNull());
    QVERIFY(!facade.m_videoPage && !facade.m_devAdminPage);
}

void TstCommHander::tickSchedule_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<bool>("wifiShown");
    // setTimeAuto becomes the first argument of setSysTime: 1 for automatic, 0 for manual, and -1
    // for no call.
    QTest::addColumn<int>("setTimeAuto"); // -1: no set-time request
    QTest::addColumn<bool>("replies");    // a heartbeat reply before every tick
    QTest::addColumn<int>("wifiPolls");
    QTest::addColumn<int>("timeReqs");
    QTest::addColumn<int>("runTimeReqs");
    // lostAfter is the heartbeat-lost counter after the last tick; lostLogs is the number of
    // lost-heartbeat lines.
    QTest::addColumn<int>("lostAfter");
    QTest::addColumn<int>("lostLogs");

    // A reply before every tick leaves the counter at 1 after each tick and logs nothing.
    QTest::newRow("healthy link") << 5 << false << -1 << true << 0 << 0 << 0 << 1 << 0;
    QTest::newRow("icon hidden, 13 ticks") << 13 << false << -1 << true << 0 << 0 << 0 << 1 << 0;
    // With the icon shown, Wi-Fi is polled once every six ticks, starting on the first. So 6 ticks
    // poll on tick 1, 13 ticks poll on ticks 1, 7 and 13, and 600 ticks give 100 polls.
    QTest::newRow("icon shown, 6 ticks") << 6 << true << -1 << true << 1 << 0 << 0 << 1 << 0;
    QTest::newRow("icon shown, 13 ticks") << 13 << true << -1 << true << 3 << 0 << 0 << 1 << 0;
    QTest::newRow("299 ticks") << 299 << false << -1 << true << 0 << 0 << 0 << 1 << 0;
    // The time and run-time requests come on every 300th tick: none in 299 ticks, one in 300, and
    // two in 600.
    QTest::newRow("300 ticks") << 300 << false << -1 << true << 0 << 1 << 1 << 1 << 0;
    QTest::newRow("600 ticks, icon shown") << 600 << true << -1 << true << 100 << 2 << 2 << 1 << 0;
    // An automatic setSysTime arms six time requests, one per tick: 10 ticks send 6 and 3 ticks
    // send 3. A manual one arms none.
    QTest::newRow("automatic set-time, 10 ticks") << 10 << false << 1 << true << 0 << 6 << 0 << 1 << 0;
    QTest::newRow("automatic set-time, 3 ticks") << 3 << false << 1 << true << 0 << 3 << 0 << 1 << 0;
    QTest::newRow("manual set-time, 10 ticks") << 10 << false << 0 << true << 0 << 0 << 0 << 1 << 0;
    // Without replies the counter climbs by one per tick, and a line is logged from 2 on: 3 ticks
    // end at 3, with lines for 2 and 3.
    QTest::newRow("no replies, 3 ticks") << 3 << false << -1 << false << 0 << 0 << 0 << 3 << 2;
    // The counter wraps after 201. In 201 ticks it logs 2 to 201, which is 200 lines, and is back
    // at 0. In 205 ticks it then goes from 1 to 4, adding lines for 2, 3 and 4, 203 in all.
    QTest::newRow("no replies, 201 ticks") << 201 << false << -1 << false << 0 << 0 << 0 << 0 << 200;
    QTest::newRow("no replies, 205 ticks") << 205 << false << -1 << false << 0 << 0 << 0 << 4 << 203;
}

void TstCommHander::tickSchedule()
{
    QFETCH(int, ticks);
    QFETCH(bool, wifiShown);
    QFETCH(int, setTimeAuto);
    QFETCH(bool, replies);
    QFETCH(int, wifiPolls);
    QFETCH(int, timeReqs);
    QFETCH(int, runTimeReqs);
    QFETCH(int, lostAfter);
    QFETCH(int, lostLogs);

    // The marker makes the Wi-Fi icon showable, so the wifiShown rows can show it.
    FacadeFixture fx({{kWifiMarker, QByteArray()}});
    QVERIFY(fx.isValid());
    CommHander *f = fx.facade;
    if (wifiShown)
        f->setWifiIconShow(true);
    QCOMPARE(fx.bar->isWifiShow(), wifiShown);
    if (setTimeAuto >= 0)
        f->setSysTime(setTimeAuto, 8, 1700000000, 0);
    // Drains the construction and set-time requests; otherwise SET_SYS_TIME_REQ would be counted
    // under others.
    fx.takeQueued();

    LogCapture log;
    int heartbeats = 0, polls = 0, times = 0, runTimes = 0, others = 0;
    for (int t = 0; t < ticks; ++t) {
        if (replies)
            f->resetHeartbeat();
        f->slotTimeUpdate();
        const QList<STR_MSG_DATA> sent = fx.takeQueued();
        QVERIFY(!sent.isEmpty());
        QCOMPARE(sent.first().cmd, HEARTBEAT_REQ); // the heartbeat leaves first on every tick
        for (const STR_MSG_DATA &r : sent) {
            switch (r.cmd) {
            case HEARTBEAT_REQ: ++heartbeats; break;
            case GET_WIFI_INFO_REQ: ++polls; break;
            case GET_SYS_TIME_REQ: ++times; break;
            case GET_RUN_TIME_REQ: ++runTimes; break;
            // Any other command fails the test through the zero check on others.
            default: ++others; break;
            }
        }
    }
    QCOMPARE(heartbeats, ticks);
    QCOMPARE(polls, wifiPolls);
    QCOMPARE(times, timeReqs);
    QCOMPARE(runTimes, runTimeReqs);
    QCOMPARE(others, 0);
    QCOMPARE(int(f->heartbeatLost()), lostAfter);

    // Every lost-heartbeat line carries a count from 2 to 201; the first one shows 2.
    const QRegularExpression re(QStringLiteral("<Qt,CHandler>:.*心跳丢失 -> (\\d+)$"));
    QList<int> counts;
    // Only lines carrying the facade's tag and ending in a count are collected.
    for (const QString &line : log.lines()) {
        const QRegularExpressionMatch m = re.match(line);
        if (m.hasMatch())
            counts.append(m.captured(1).toInt());
    }
    QCOMPARE(counts.size(), lostLogs);
    if (!counts.isEmpty()) {
        QCOMPARE(counts.first(), 2);
        // The largest count equals the tick count, capped at 201, where the counter wraps.
        QCOMPARE(*std::max_element(counts.cbegin(), counts.cend()), qMin(ticks, 201));
    }
    if (!replies && ticks > 202)
        QCOMPARE(counts.at(200), 2); // after the wrap the count starts again
}

void TstCommHander::systemRequests_data()
{
    QTest::addColumn<Request>("request");
    QTest::addColumn<quint32>("cmd");
    QTest::addColumn<int>("len");
    QTest::addColumn<Probes>("probes");
    // zero probes bytes 0 and 3, the two ends of a four-byte zero payload.
    const Probes zero = {{0, 0}, {3, 0}};
    auto row = [](const char *name, Request r, quint32 cmd, int len, const Probes &p) {
        QTest::newRow(name) << r << cmd << len << p;
    };
    row("getSysTimeReq", [](CommHander *h) { h->getSysTimeReq(); }, GET_SYS_TIME_REQ, 4, zero);
    row("getRunTimeReq", [](CommHander *h) { h->getRunTimeReq(); }, GET_RUN_TIME_REQ, 4, zero);
    row("getSdInfoReq", [](CommHander *h) { h->getSdInfoReq(); }, GET_SD_INFO_REQ, 4, zero);
    row("wifiScanReq", [](CommHander *h) { h->wifiScanReq(); }, WIFI_SCAN_REQ, 4, zero);
    row("actionRebootSys", [](CommHander *h) { h->actionRebootSys(); }, REBOOT_SYS_REQ, 4, zero);
    row("actionResumeFactory", [](CommHander *h) { h->actionResumeFactory(); }, RESUME_FACTORY_REQ, 4, zero);
    row("actionFormatTFCard", [](CommHander *h) { h->actionFormatTFCard(); }, FORMAT_TF_CARD_REQ, 4, zero);
    row("actionUpdateSys", [](CommHander *h) { h->actionUpdateSys(1); }, UPDATE_SYS_REQ, 1, {{0, 1}});
    row("setTalkVolume", [](CommHander *h) { h->setTalkVolume(60); }, SET_TALK_VOLUME_REQ, 1, {{0, 60}});
    row("setBacklight", [](CommHander *h) { h->setBacklight(70); }, SET_BACKLIGHT_REQ, 1, {{0, 70}});
    // 300 is stored little-endian: byte 0 is 44 and byte 1 is 1.
    row("setScreenSaver", [](CommHander *h) { h->setScreenSaver(300); }, SET_SCREEN_SAVER_REQ, 4,
        {{0, 300 & 0xFF}, {1, 300 >> 8}});
    row("setUiState", [](CommHander *h) { h->setUiState(1); }, SET_UI_STATE_REQ, 4, {{0, 1}});
    // The play request is 129 bytes: a flag of 1, then the path from byte 1. /ringtone/a.wav has
    // 15 characters, so its last, v, sits at byte 15, and byte 16 is its terminator.
    row("playAudio", [](CommHander *h) { h->playAudio(QStringLiteral("/ringtone/a.wav")); },
        PLAY_AUDIO_REQ, 129, {{0, 1}, {1, '/'}, {15, 'v'}, {16, 0}});
    // stopAudio uses the same command with a flag of 0 and an empty path.
    row("stopAudio", [](CommHander *h) { h->stopAudio(); }, PLAY_AUDIO_REQ, 129, {{0, 0}, {1, 0}});
    row("keyClickReq", [](CommHander *h) { h->keyClickReq(1, 1); }, KEY_CLICK_REQ, 2, {{0, 1}, {1, 1}});
}

void TstCommHander::systemRequests()
{
    QFETCH(Request, request);
    QFETCH(quint32, cmd);
    QFETCH(int, len);
    QFETCH(Probes, probes);
    FacadeFixture fx;
    QVERIFY(fx.isValid());
    // Drains the construction requests, so exactly one request, the call's own, remains.
    fx.takeQueued();
    request(fx.facade);
    const QList<STR_MSG_DATA> sent = fx.takeQueued();
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent[0].cmd, cmd);
    QCOMPARE(int(sent[0].len), len);
    // Each probe is an index into the payload paired with the byte expected there.
    for (const auto &p : probes)
        QCOMPARE(int(sent[0].data[p.first]), p.second);
}

void TstCommHander::settingsReadsAndClock()
{
    // UNKNOWN_NULL in qrInfo must read as an empty string.
    FacadeFixture fx(FacadeFixture::settingsFile(
        "[Version]\nqrInfo=UNKNOWN_NULL\n[Talk]\nVolume=45\n[Screen]\nbacklight=66\n"));
    QVERIFY(fx.isValid());
    CommHander *f = fx.facade;
    QCOMPARE(f->getQrInfo(), QString());
    QCOMPARE(f->getTalkVolume(), 45);
    QCOMPARE(f->getBacklight(), 66);
    // Nothing is cached: the next call reads the file again.
    QVERIFY(fx.root().writeFile(QStringLiteral("/ztdisk/sysconfig.ini"),
                                "[Version]\nqrInfo=https://pair/x\n[Screen]\nbacklight=20\n"));
    QCOMPARE(f->getQrInfo(), QStringLiteral("https://pair/x"));
    QCOMPARE(f->getBacklight(), 20);

    GlobalClock *clock = GlobalClock::getInstance();
    // The clock's own timer is stopped so the local time cannot move on between the sync and the
    // checks.
    clock->findChild<QTimer *>(QStringLiteral("GClockTmr"))->stop();
    f->syncSysTime(-5, Q_INT64_C(1700000000), 1);
    QCOMPARE(f->getUtcTime(), Q_INT64_C(1700000000));
    QCOMPARE(clock->getZone(), -5);
    // With zone -5 and a last argument of 1, the expected local time is UTC minus 5 hours plus one
    // hour: 1700000000 - 18000 + 3600 = 1699985600.
    QCOMPARE(clock->getLocal(), Q_INT64_C(1700000000) - 5 * 3600 + 3600);
}

void TstCommHander::rssiToLevel_data()
{
    QTest::addColumn<int>("rssi");
    QTest::addColumn<int>("level");
    // The rows mark the level bounds: 50 and up is 4, 30 to 49 is 3, 15 to 29 is 2, and anything
    // below, negatives included, is 1.
    QTest::newRow("100") << 100 << 4;
    QTest::newRow("50") << 50 << 4;
    QTest::newRow("49") << 49 << 3;
    QTest::newRow("30") << 30 << 3;
    QTest::newRow("29") << 29 << 2;
    QTest::newRow("15") << 15 << 2;
    QTest::newRow("14") << 14 << 1;
    QTest::newRow("0") << 0 << 1;
    QTest::newRow("-70") << -70 << 1;
}

void TstCommHander::rssiToLevel()
{
    QFETCH(int, rssi);
    QFETCH(int, level);
    QCOMPARE(CommHander::rssiToLevel(rssi), level);
}

void TstCommHander::wifiStatus_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("rssiStored");
    QTest::addColumn<QString>("iconState"); // "level N", "connecting", "disconnected"
    QTest::addColumn<QString>("text");
    QTest::newRow("disconnected") << 0 << 0 << "disconnected" << "Disconnect";
    QTest::newRow("connecting") << 1 << 0 << "connecting" << "Connecting ...";
    // States 1 and 2 both show the connecting icon. Only state 3 keeps the reported RSSI; every
    // other state stores 0.
    QTest::newRow("getting address") << 2 << 0 << "connecting" << "Connect success, getting ip ...";
    // The icon counts its levels from 0: facade level 4 is the icon's 3.
    QTest::newRow("connected, strong") << 3 << 55 << "level 3" << "Connect success";
    QTest::newRow("failed") << 4 << 0 << "disconnected" << "Connect fail";
    QTest::newRow("wrong password") << 5 << 0 << "disconnected"
                                    << "Connection failed, password may be incorrect";
    // A state outside 0 to 5 reads as disconnected.
    QTest::newRow("unknown state") << 9 << 0 << "disconnected" << "Disconnect";
}

void TstCommHander::wifiStatus()
{
    QFETCH(int, state);
    QFETCH(int, rssiStored);
    QFETCH(QString, iconState);
    QFETCH(QString, text);
    FacadeFixture fx({{kWifiMarker, QByteArray()}});
    QVERIFY(fx.isValid());
    CommHander *f = fx.facade;
    f->setWifiIconShow(true);
    // An earlier connected reply with RSSI 20 and old texts, so each row shows what the new reply
    // overwrites.
    f->setWifiStatus(3, 20, 0, QStringLiteral("old"), QStringLiteral("old"), QStringLiteral("old"));

    // The addresses are stored whatever the state; the RSSI of 55 is stored only for state 3.
    f->setWifiStatus(state, 55, 7, QStringLiteral("192.168.1.20"), QStringLiteral("aa:bb"),
                     QStringLiteral("cc:dd"));
    QCOMPARE(f->m_wifiState, state);
    QCOMPARE(f->m_wifiRssi, rssiStored);
    QCOMPARE(f->m_wifiIp, QStringLiteral("192.168.1.20"));
    QCOMPARE(f->m_wifiMac, QStringLiteral("aa:bb"));
    QCOMPARE(f->m_wifiBssid, QStringLiteral("cc:dd"));
    QCOMPARE(f->getWifiStatusText(), text);

    WifiIcon *icon = fx.bar->wifiIcon();
    QVERIFY(fx.bar->isWifiShow());
    // The level is compared as text so that one column can hold all three icon states.
    if (iconState == QLatin1String("connecting"))
        QVERIFY(icon->isConnecting());
    else if (iconState == QLatin1String("disconnected"))
        QVERIFY(icon->isDisconnected());
    else
        QCOMPARE(QStringLiteral("level %1").arg(icon->level()), iconState);
}

void TstCommHander::wifiIconNeedsMarker()
{
    // There is no marker in this root, so asking to show the icon leaves it hidden.
    FacadeFixture fx;
    QVERIFY(fx.isValid());
    CommHander *f = fx.facade;
    f->setWifiIconShow(true);
    QVERIFY(!fx.bar->isWifiShow());

    // With the marker the icon shows, and a reply that comes after the marker went hides it
    // and keeps the signal value and the texts.
    QVERIFY(fx.root().writeFile(kWifiMarker, QByteArray()));
    f->setWifiIconShow(true);
    QVERIFY(fx.bar->isWifiShow());
    f->setWifiStatus(3, 40, 0, QStringLiteral("10.0.0.2"), QStringLiteral("m"), QStringLiteral("b"));
    QVERIFY(QFile::remove(fx.root().path(kWifiMarker)));
    f->setWifiStatus(3, 70, 0, QStringLiteral("10.0.0.9"), QStringLiteral("x"), QStringLiteral("y"));
    QVERIFY(!fx.bar->isWifiShow());
    QCOMPARE(f->m_wifiState, 3);
    QCOMPARE(f->m_wifiRssi, 40);
    QCOMPARE(f->m_wifiIp, QStringLiteral("10.0.0.2"));

    f->setWifiIconShow(false);
    QVERIFY(!fx.bar->isWifiShow());
}

void TstCommHander::scanList_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("items");
    // Counts are clamped to the 30 entries: a larger count gives 30, and zero or a negative count
    // gives none, down to the most negative int.
    QTest::newRow("31 entries give 30") << 31 << 30;
    QTest::newRow("30") << 30 << 30;
    QTest::newRow("3") << 3 << 3;
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("-1 gives an empty list") << -1 << 0;
    QTest::newRow("most negative") << std::numeric_limits<int>::min() << 0;
}

void TstCommHander::scanList()
{
    QFETCH(int, count);
    QFETCH(int, items);
    FacadeFixture fx;
    QVERIFY(fx.isValid());
    // The reply's 30 entries as the dispatcher hands them over.
    QVector<WifiScanEntry> entries;
    // kWifiScanEntryMax entries are always built, so a count above it is the only way to ask for
    // more entries than exist.
    for (int i = 0; i < kWifiScanEntryMax; ++i)
        entries.append(scanEntry(i));

    QSignalSpy spy(fx.facade, &CommHander::wifiScanSignal);
    fx.facade->setWifiScanList(entries.constData(), count);
    QCOMPARE(spy.size(), 1); // emitted also when empty
    // The signal's first argument carries the list as a QVector of WifiListItem.
    const auto list = spy.first().first().value<QVector<CommHander::WifiListItem>>();
    QCOMPARE(list.size(), items);
    for (int i = 0; i < list.size(); ++i) {
        QCOMPARE(list[i].ssid, QStringLiteral("net%1").arg(i));
        QCOMPARE(list[i].mac, QStringLiteral("aa:bb:cc:dd:ee:0f"));
        QCOMPARE(int(list[i].signal), 10 + i);
        // Odd indexes had flag 1 and must read as encrypted.
        QCOMPARE(list[i].encrypted, i % 2 == 1);
    }
}

void TstCommHander::scanFieldsReadWithinTheirWidth()
{
    FacadeFixture fx;
    QVERIFY(fx.isValid());
    GuardedPage page;
    QVERIFY(page.isValid());
    // One entry whose texts fill their fields and whose end is the end of readable memory.
    auto *e = reinterpret_cast<WifiScanEntry *>(page.tail(sizeof(WifiScanEntry)));
    e->signal = 80;
    e->flag = 1;
    std::memset(e->ssid, 'S', sizeof(e->ssid));
    // The SSID field is filled with S but starts with a three-byte UTF-8 character, so the decoder
    // must take the bytes as UTF-8.
    std::memcpy(e->ssid, "\xE5\xAE\xB6", 3); // a UTF-8 character at the start
    std::memset(e->mac, 'M', sizeof(e->mac));

    QSignalSpy spy(fx.facade, &CommHander::wifiScanSignal);
    fx.facade->setWifiScanList(e, 1);
    QCOMPARE(spy.size(), 1);
    const auto list = spy.first().first().value<QVector<CommHander::WifiListItem>>();
    QCOMPARE(list.size(), 1);
    // The expectation holds one character and 29 S, which is 32 bytes taken from the unterminated
    // field, and 18 M for the MAC field.
    QCOMPARE(list[0].ssid, QString::fromUtf8("\xE5\xAE\xB6") + QString(29, QLatin1Char('S')));
    QCOMPARE(list[0].mac, QString(18, QLatin1Char('M')));
    QVERIFY(list[0].encrypted);

    // A count without entries gives an empty list, not a crash.
    spy.clear();
    fx.facade->setWifiScanList(nullptr, 5);
    QCOMPARE(spy.size(), 1);
    QVERIFY(spy.first().first().value<QVector<CommHander::WifiListItem>>().isEmpty());
}

void TstCommHander::missedCallFlags_data()
{
    QTest::addColumn<QList<int>>("calls");   // devices whose call came in
    QTest::addColumn<QList<int>>("answers"); // devices answered (pick-up requests)
    QTest::addColumn<bool>("iconShown");
    QTest::newRow("no call") << QList<int>() << QList<int>() << false;
    QTest::newRow("call answered") << QList<int>{1} << QList<int>{1} << false;
    QTest::newRow("call not answered") << QList<int>{2} << QList<int>() << true;
    QTest::newRow("another device answered") << QList<int>{2} << QList<int>{1} << true;
    QTest::newRow("two calls, one answered") << QList<int>{0, 3} << QList<int>{3} << true;
    // Numbers outside devices 0 to 3: an answer for 7 clears nothing, so device 1 stays missed,
    // and a call for 9 sets nothing.
    QTest::newRow("answer with number 7") << QList<int>{1} << QList<int>{7} << true;
    QTest::newRow("call of number 9 ignored") << QList<int>{9} << QList<int>() << false;
}

void TstCommHander::missedCallFlags()
{
    QFETCH(QList<int>, calls);
    QFETCH(QList<int>, answers);
    FacadeFixture fx;
    QVERIFY(fx.isValid());
    CommHander *f = fx.facade;
    QFETCH(bool, iconShown);

    for (int d : calls)
        f->setDevMissCall(d, 1);
    for (int d : answers)
        f->devPickupReq(d);
    // Each answer cleared its flag before its request was queued.
    const QList<STR_MSG_DATA> sent = fx.takeQueued();
    // One pick-up request is queued per answer, whatever its number.
    QCOMPARE(countCmd(sent, DEV_PICKUP_REQ), answers.size());
    for (int d : answers)
        QCOMPARE(f->devMissCall(d), 0);

    // Leaving the live view.
    f->checkMissCall();
    // checkMissCall turns any flag still set into the icon and clears every device's flag.
    QCOMPARE(f->m_missCall, iconShown);
    QCOMPARE(fx.bar->missCallIcon()->isHidden(), !iconShown);
    for (int d = 0; d < 4; ++d)
        QCOMPARE(f->devMissCall(d), 0);

    // The icon stays until the message centre clears it; a second check changes nothing.
    f->checkMissCall();
    QCOMPARE(f->m_missCall, iconShown);
}

void TstCommHander::clearMissFlagsAndReload()
{
    FacadeFixture fx;
    QVERIFY(fx.isValid());
    CommHander *f = fx.facade;
    f->setMissMessage(true);
    f->setMissPir(true);
    f->setMissCall(true);
    QVERIFY(!fx.bar->missMessageIcon()->isHidden());
    QVERIFY(!fx.bar->missPirIcon()->isHidden());

    // A reload clears the device flags, not the icons.
    f->setDevMissCall(1, 1);
    f->loadAllDevInfo();
    QCOMPARE(f->devMissCall(1), 0);
    QVERIFY(f->m_missCall && f->m_missPir && f->m_missMessage);

    f->setDevMissCall(2, 1);
    // clearMissFlags clears the device flags, the three facade flags and the three icons.
    f->clearMissFlags();
    QCOMPARE(f->devMissCall(2), 0);
    QVERIFY(!f->m_missCall && !f->m_missPir && !f->m_missMessage);
    QVERIFY(fx.bar->missMessageIcon()->isHidden());
    QVERIFY(fx.bar->missPirIcon()->isHidden());
    QVERIFY(fx.bar->missCallIcon()->isHidden());
}

void TstCommHander::sdInfo_data()
{
    QTest::addColumn<bool>("exist");
    QTest::addColumn<double>("total");
    QTest::addColumn<double>("free");
    QTest::addColumn<quint32>("totalStored");
    QTest::addColumn<quint32>("freeStored");
    QTest::addColumn<bool>("iconShown");
    QTest::newRow("card without capacity") << true << 0.0 << 0.0 << 0u << 0u << true;
    // The stored values are the received bytes divided by 1000 and truncated: 31914983424 gives
    // 31914983, and 1234567 gives 1234.
    QTest::newRow("32 GB card") << true << 31914983424.0 << 1234567.0 << 31914983u << 1234u << true;
    // Without a card the TF icon hides.
    QTest::newRow("no card") << false << 0.0 << 0.0 << 0u << 0u << false;
    // 1e16 / 1000 is 1e13, which is above 32 bits, so both stored values saturate at 4294967295.
    QTest::newRow("capacity beyond 32 bits") << true << 1e16 << 1e16 << 4294967295u << 4294967295u << true;
}

void TstCommHander::sdInfo()
{
    QFETCH(bool, exist);
    QFETCH(double, total);
    QFETCH(double, free);
    QFETCH(quint32, totalStored);
    QFETCH(quint32, freeStored);
    QFETCH(bool, iconShown);
    FacadeFixture fx;
    QVERIFY(fx.isValid());
    QSignalSpy spy(fx.facade, &CommHander::sdCardChange);
    fx.facade->setSdInfo(exist, total, free);
    QCOMPARE(fx.facade->m_sdTotal, totalStored);
    QCOMPARE(fx.facade->m_sdFree, freeStored);
    const STR_SYS_INFO info = fx.facade->getSysInfo();
    QCOMPARE(info.sdTotal, totalStored);
    QCOMPARE(info.sdFree, freeStored);
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.first().at(0).toBool(), exist);
    QCOMPARE(spy.first().at(1).toDouble(), total); // as received, not divided
    QCOMPARE(spy.first().at(2).toDouble(), free);
    QCOMPARE(fx.bar->isTFShow(), iconShown);
}

void TstCommHander::muteSendsOnlyChanges()
{
    FacadeFixture fx;
    QVERIFY(fx.isValid());
    CommHander *f = fx.facade;
    fx.bar->setMuteShow(false);
    fx.takeQueued();
    QVERIFY(!f->getMuteEn());
    // Already unmuted, so setting 0 again queues nothing.
    f->setMuteEn(0);
    QVERIFY(fx.takeQueued().isEmpty());
    f->setMuteEn(1);
    QVERIFY(f->getMuteEn());
    QList<STR_MSG_DATA> sent = fx.takeQueued();
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent[0].cmd, SET_MUTE_EN_REQ);
    QCOMPARE(int(sent[0].data[0]), 1);
    // Only a change of state sends SET_MUTE_EN_REQ; repeating 1 sends nothing.
    f->setMuteEn(1);
    QVERIFY(fx.takeQueued().isEmpty());
    f->setMuteEn(0);
    sent = fx.takeQueued();
    QCOMPARE(sent.size(), 1);
    QCOMPARE(int(sent[0].data[0]), 0);
    QVERIFY(!f->getMuteEn());
}

void TstCommHander::setSysTimeArmsTimeRequests()
{
    FacadeFixture fx;
    QVERIFY(fx.isValid());
    CommHander *f = fx.facade;
    fx.takeQueued();
    // A manual set (first argument 0) arms no time requests. The zone -5 goes into byte 1 as a
    // signed byte, and the last argument into byte 16.
    f->setSysTime(0, -5, 1700000000, 1);
    QCOMPARE(int(f->timeSyncCount()), 0);
    QList<STR_MSG_DATA> sent = fx.takeQueued();
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent[0].cmd, SET_SYS_TIME_REQ);
    QCOMPARE(int(qint8(sent[0].data[1])), -5);
    QCOMPARE(int(sent[0].data[16]), 1);
    f->setSysTime(1, 8, 1700000000, 0);
    // An automatic set arms six, which tickSchedule sees as six GET_SYS_TIME_REQ on the following
    // ticks.
    QCOMPARE(int(f->timeSyncCount()), 6);
}

void TstCommHander::wifiPlaceholder_data()
{
    QTest::addColumn<QByteArray>("deployment"); // empty: no deployment file
    QTest::addColumn<QString>("placeholder");
    QTest::addColumn<bool>("rejected");
    // The built-in placeholder is used when the deployment file is missing, lacks the key, or
    // holds a value that is not eight decimal digits; only the last case logs a rejection.
    QTest::newRow("built-in") << QByteArray() << "62916374" << false;
    QTest::newRow("configured") << QByteArray("[Wifi]\nplaceholder=40718253\n") << "40718253" << false;
    QTest::newRow("file without the key") << QByteArray("[Tessary]\nx=1\n") << "62916374" << false;
    QTest::newRow("not eight digits") << QByteArray("[Wifi]\nplaceholder=4071825\n") << "62916374" << true;
    QTest::newRow("not decimal") << QByteArray("[Wifi]\nplaceholder=4071825x\n") << "62916374" << true;
}

void TstCommHander::wifiPlaceholder()
{
    QFETCH(QByteArray, deployment);
    QFETCH(QString, placeholder);
    QFETCH(bool, rejected);
    LogCapture log;
    QMap<QString, QByteArray> files;
    // An empty deployment column means no file is written at all.
    if (!deployment.isEmpty())
        files.insert(kDeployment, deployment);
    FacadeFixture fx(files);
    QVERIFY(fx.isValid());
    CommHander *f = fx.facade;
    QCOMPARE(f->wifiPlaceholder(), placeholder);
    QCOMPARE(log.count(QStringLiteral("is not eight decimal digits")), rejected ? 1 : 0);
    fx.takeQueued();

    const QString password = QStringLiteral("s3cret-Passw0rd");
    // The first request, with a third argument of 1 and empty texts, carries the placeholder both
    // in the 32-byte SSID field at byte 3 and in the 64-byte password field at byte 35.
    f->setWifiInfo(1, 1, 1, QString(), QString());
    f->setWifiInfo(1, 1, 0, QStringLiteral("Home"), password);
    const QList<STR_MSG_DATA> sent = fx.takeQueued();
    QCOMPARE(sent.size(), 2);
    QCOMPARE(sent[0].cmd, SET_WIFI_INFO_REQ);
    const QByteArray expected = placeholder.toLatin1();
    QCOMPARE(QByteArray(fieldBytes(sent[0], 3, 32).constData()), expected);
    QCOMPARE(QByteArray(fieldBytes(sent[0], 35, 64).constData()), expected);
    // The second request keeps the third argument, 0, in byte 2 and carries the given SSID and
    // password.
    QCOMPARE(int(sent[1].data[2]), 0);
    QCOMPARE(QByteArray(fieldBytes(sent[1], 3, 32).constData()), QByteArray("Home"));
    QCOMPARE(QByteArray(fieldBytes(sent[1], 35, 64).constData()), password.toLatin1());

    // Neither the placeholder (configured or not) nor a password reaches the log.
    QCOMPARE(log.count(placeholder), 0);
    // 4071825 is part of the configured value and of both rejected ones, so none of them may
    // appear in the log.
    QCOMPARE(log.count(QStringLiteral("4071825")), 0);
    QCOMPARE(log.count(password), 0);
}

void TstCommHander::publicCode()
{
    FacadeFixture fx;
    QVERIFY(fx.isValid());
    fx.takeQueued();
    LogCapture log;
    const char code[] = "HgK218-Public-7731";
    fx.facade->changeHgPublicCode(1, code);
    // A null code queues nothing but is still logged.
    fx.facade->changeHgPublicCode(0, nullptr);

    const QList<STR_MSG_DATA> sent = fx.takeQueued();
    QCOMPARE(sent.size(), 1); // the null code sends nothing
    QCOMPARE(sent[0].cmd, CHANGE_HG_PUBLIC_CODE_REQ);
    // 65 bytes: the style byte followed by a 64-byte code field.
    QCOMPARE(sent[0].len, 65u);
    QCOMPARE(int(sent[0].data[0]), 1);
    QCOMPARE(QByteArray(fieldBytes(sent[0], 1, 64).constData()), QByteArray(code));

    // Both calls log their style; the code shows only as its length.
    QCOMPARE(log.count(QStringLiteral("changeHgPublicCode style: 1 ,code: <18 characters>")), 1);
    QCOMPARE(log.count(QStringLiteral("changeHgPublicCode style: 0 ,code: <null>")), 1);
    // Fragments of the code must not appear in the log either.
    QCOMPARE(log.count(QStringLiteral("HgK2")), 0);
    QCOMPARE(log.count(QStringLiteral("7731")), 0);
}

void TstCommHander::publicCodeReadWithinItsField()
{
    FacadeFixture fx;
    QVERIFY(fx.isValid());
    fx.takeQueued();
    GuardedPage page;
    QVERIFY(page.isValid());
    // A 64-byte code field of a test configuration, full and unterminated, at the end of
    // readable memory.
    char *field = page.tail(64);
    std::memset(field, 'C', 64);
    fx.facade->changeHgPublicCode(0, field);
    const QList<STR_MSG_DATA> sent = fx.takeQueued();
    QCOMPARE(sent.size(), 1);
    // Only 63 bytes are copied and byte 64 is the terminator; no byte past the 64-byte field may
    // be read.
    QCOMPARE(QByteArray(fieldBytes(sent[0], 1, 64).constData()), QByteArray(63, 'C'));
    QCOMPARE(int(sent[0].data[64]), 0);
}

void TstCommHander::markerFiles_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("wifi");
    QTest::addColumn<bool>("tuya");
    QTest::addColumn<bool>("band868");
    QTest::newRow("none") << QString() << QByteArray() << false << false << false;
    QTest::newRow("Wi-Fi marker") << kWifiMarker << QByteArray() << true << false << false;
    // The band file counts as 868M for 868M followed by a newline; 868 alone, 915M and an empty
    // file do not.
    QTest::newRow("cloud variant") << "/ztdisk/appType/tuyaFlag" << QByteArray() << false << true << false;
    QTest::newRow("868M band") << "/usr/ztinfo/tq_chan" << QByteArray("868M\n") << false << false << true;
    QTest::newRow("915M band") << "/usr/ztinfo/tq_chan" << QByteArray("915M") << false << false << false;
    QTest::newRow("short band text") << "/usr/ztinfo/tq_chan" << QByteArray("868") << false << false << false;
    QTest::newRow("empty band file") << "/usr/ztinfo/tq_chan" << QByteArray() << false << false << false;
}

void TstCommHander::markerFiles()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, content);
    QFETCH(bool, wifi);
    QFETCH(bool, tuya);
    QFETCH(bool, band868);
    // A bare TestRoot is enough: the three checks are static and read marker files under the
    // current root.
    TestRoot root;
    QVERIFY(root.isValid());
    if (!path.isEmpty())
        QVERIFY(root.writeFile(path, content));
    QCOMPARE(CommHander::isWifiExist(), wifi);
    QCOMPARE(CommHander::isTuyaApp(), tuya);
    QCOMPARE(CommHander::is868MBand(), band868);
}

void TstCommHander::pairedDevMap()
{
    // Devices 1 and 3 paired; device 2 carries a flag other than 1.
    FacadeFixture fx(FacadeFixture::settingsFile(
        "[Subdevice]\ncount=2\ndev0=0\ndev1=1\ndev2=2\ndev3=1\n"
        "[dev1]\nszCamName=Front\n[dev3]\nszCamName=Garden\n"));
    QVERIFY(fx.isValid());
    const QMap<int, STR_DEV_INFO> map = fx.facade->getPairedDevMap();
    // Only flag 1 counts as paired. The map numbers the paired devices from 0 in device order, so
    // device 1 is key 0 and device 3 is key 1.
    QCOMPARE(map.keys(), (QList<int>{0, 1}));
    QCOMPARE(int(map[0].devNo), 1);
    QCOMPARE(QByteArray(map[0].szCamName), QByteArray("Front"));
    QCOMPARE(int(map[1].devNo), 3);
    QCOMPARE(QByteArray(map[1].szCamName), QByteArray("Garden"));

    // A reload follows the file.
    QVERIFY(fx.root().writeFile(QStringLiteral("/ztdisk/sysconfig.ini"),
                                "[Subdevice]\ncount=1\ndev0=1\n"));
    // loadAllDevInfo rereads the file, and now only device 0 is paired.
    fx.facade->loadAllDevInfo();
    const QMap<int, STR_DEV_INFO> after = fx.facade->getPairedDevMap();
    QCOMPARE(after.size(), 1);
    QCOMPARE(int(after[0].devNo), 0);
}

void TstCommHander::pushedRecordsAndRunTime()
{
    FacadeFixture fx;
    QVERIFY(fx.isValid());
    CommHander *f = fx.facade;
    STR_SYS_INFO sys;
    // 0x5A fills every byte, so memcmp shows that the whole record, padding included, is kept.
    std::memset(&sys, 0x5A, sizeof(sys));
    f->setPushedSysInfo(sys);
    const STR_SYS_INFO cached = f->getSysInfo();
    QCOMPARE(std::memcmp(&sys, &cached, sizeof(sys)), 0);

    // 123456789012 needs more than 32 bits, so the checks show that the full 64-bit value is kept
    // in both places.
    f->setRunTime(Q_INT64_C(123456789012));
    QCOMPARE(f->m_runTime, Q_INT64_C(123456789012));
    QCOMPARE(f->getSysInfo().runTime, Q_INT64_C(123456789012));

    STR_DEV_INFO devs[4];
    for (int i = 0; i < 4; ++i) {
        // Each record gets its own fill byte, 0x10 to 0x13, so a mix-up between slots would show.
        std::memset(&devs[i], 0x10 + i, sizeof(STR_DEV_INFO));
        devs[i].devNo = quint8(i);
    }
    f->setPushedDevInfo(devs);
    for (int i = 0; i < 4; ++i) {
        const STR_DEV_INFO d = f->getDevInfo(i);
        QCOMPARE(std::memcmp(&d, &devs[i], sizeof(d)), 0);
    }
    // An index past the four devices gives a record whose devNo and talkVolume are both 0.
    const STR_DEV_INFO none = f->getDevInfo(4);
    QCOMPARE(int(none.devNo) + int(none.talkVolume), 0);
}

void TstCommHander::screenOnOff()
{
    FacadeFixture fx;
    QVERIFY(fx.isValid());
    QSignalSpy spy(fx.facade, &CommHander::screenOnOffSignal);
    fx.facade->setScreenOnOff(false);
    // FbioDisplay follows each call, and the signal carries the requested states in order.
    QVERIFY(FbioDisplay::isScreenOff());
    fx.facade->setScreenOnOff(true);
    QVERIFY(!FbioDisplay::isScreenOff());
    QCOMPARE(spy.size(), 2);
    QCOMPARE(spy.at(0).at(0).toBool(), false);
    QCOMPARE(spy.at(1).at(0).toBool(), true);
}

// The full QTEST_MAIN application is used, since the tests drive the status bar's icons.
QTEST_MAIN(TstCommHander)
#include "tst_commhander.moc"
