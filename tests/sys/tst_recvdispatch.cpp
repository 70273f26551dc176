// The receive dispatcher, one message at a time: for every command id, which top page gets the
// message and with what length, what changes in the facade's caches and signals, and which
// acknowledgement is queued. The process-wide facade, link and page stacks on a private root;
// the link's threads are not started, so acknowledgements stay on its send list.
#include "ctrl/SendMsgThread.h"
#include "support/LogCapture.h"
#include "support/RecordingPage.h"
#include "support/SentFrames.h"
#include "support/TestRoot.h"
#include "sys/CommCmdIds.h"
#include "sys/CommHander.h"
#include "sys/CommMsgHander.h"
#include "sys/CommSysRecords.h"
#include "sys/FullScreenWidget.h"
#include "sys/GlobalClock.h"
#include "sys/GlobalStackedWidget.h"
#include "sys/MainStatusBar.h"

#include <QSignalSpy>
#include <QTest>
#include <QtEndian>

#include <cstring>
#include <functional>
#include <initializer_list>
#include <utility>
#include <memory>

using Step = std::function<void(CommHander *)>;
// Registering Step with the meta-type system lets std::function steps travel through QtTest's data
// table, as addColumn<Step> and QFETCH require.
Q_DECLARE_METATYPE(Step)

namespace {
// Sets up the live-view page before a row runs. Registered leaves the facade's m_videoPage set,
// OnTop also pushes that page onto the full-screen stack first, and Unset clears m_videoPage and
// expects a log line about it.
enum LiveView { Registered, OnTop, Unset };

// Object names given to the recording pages; rows name the receiving and top pages by these.
const QString kRoot = QStringLiteral("RootPage");
const QString kVideo = QStringLiteral("VideoViewForm");
const QString kMain = QStringLiteral("InnerPage");

// Returns a zero-filled payload of the given size with single bytes set, each pair being offset
// and value. Each value is cut to a char.
QByteArray bytes(int size, std::initializer_list<std::pair<int, int>> fields = {})
{
    QByteArray b(size, '\0');
    for (const auto &f : fields)
        b[f.first] = static_cast<char>(f.second);
    return b;
}

template<typename T>
void put(QByteArray &b, int offset, T value)
{
    // Writes through data() without growing the array, so the array must already reach offset plus
    // sizeof(T).
    qToLittleEndian<T>(value, reinterpret_cast<uchar *>(b.data()) + offset);
}

void putText(QByteArray &b, int offset, const QByteArray &text)
{
    // Overwrites text.size() bytes at offset and adds no terminator; the zeros already in the
    // buffer end the text.
    b.replace(offset, text.size(), text);
}

// A device head for device `dev` with a MAC text, padded to `size` bytes.
QByteArray head(int dev, int size = 19)
{
    // The default 19 bytes are byte 0 for the device, a 17-character MAC from byte 1 for a
    // one-digit device, and a zero at byte 18.
    QByteArray b(size, '\0');
    b[0] = static_cast<char>(dev);
    putText(b, 1, QByteArrayLiteral("A4:C1:38:00:00:0") + QByteArray::number(dev));
    return b;
}

QByteArray channels(std::initializer_list<STR_CHANNEL_STATE> states)
{
    // Lays four channel records at a stride of 6 bytes in 24, so at most four states fit.
    QByteArray b(24, '\0');
    int i = 0;
    for (const STR_CHANNEL_STATE &s : states)
        std::memcpy(b.data() + 6 * i++, &s, sizeof(s));
    return b;
}

QByteArray withResult(const QByteArray &echo, int size)
{
    // Appends zero bytes up to size; for example, the 19-byte head plus one zero result byte makes
    // 20. Size must not be below the echo's length.
    return echo + QByteArray(size - echo.size(), '\0');
}
} // namespace

// Feeds one message at a time through the link's dispatch. It then compares what each page, the
// full-screen stack, the send list and the facade's signals saw.
class TstRecvDispatch : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void routing_data();
    void routing();
    void emptyListIsNoOp();
    void textsStayInTheirFields();

private:
    // Adds a row where the live view is Registered and the full-screen stack ends on the root at
    // depth 1. The root is the full-screen receiver unless fullLen is negative, and a length of -1
    // for either stack means that stack gets nothing.
    void addRow(const char *name, uint cmd, const QByteArray &payload, int mainLen, int fullLen,
                uint ack = 0, const QByteArray &ackPayload = QByteArray(),
                const QStringList &signalsSeen = {}, const Step &check = Step(),
                const Step &before = Step());
    // Adds a row for PUSH_DEV_EVENT_REQ. The inner page gets nothing, the receiver gets length 4
    // and ends on top at the given depth, and the ack echoes the payload padded to 25 bytes.
    void addEventRow(const char *name, const QByteArray &payload, LiveView live,
                     const QString &receiver, int depth, const Step &check);
    void inject(uint cmd, const QByteArray &payload);
    QList<STR_MSG_DATA> takeQueued();
    void forget();

    std::unique_ptr<TestRoot> m_root;
    CommHander *m_facade = nullptr;
    CommMsgHander *m_link = nullptr;
    RecordingPage *m_main = nullptr;
    RecordingPage *m_fsRoot = nullptr;
    RecordingPage *m_video = nullptr;
    // Strings appended in emission order by the handlers connected in initTestCase.
    QStringList m_signals;
};

void TstRecvDispatch::initTestCase()
{
    // The IPC keys and the file are prepared under the private root before the getInstance calls
    // below.
    m_root.reset(new TestRoot);
    QVERIFY(m_root->claimIpcKeys(QStringLiteral("/tmp/ui_cmd"), {14, 15}));
    QVERIFY(m_root->claimIpcKeys(QStringLiteral("/tmp/ini_shmtx"), {15}));
    QVERIFY(m_root->writeFile(QStringLiteral("/tmp/wifi/wpa_supplicant"), QByteArray()));

    m_facade = CommHander::getInstance(0);
    m_facade->stopTimer();
    m_link = CommMsgHander::getInstance();

    // The first page added becomes current, so the page pushed is added after another one.
    GlobalStackedWidget::addPageWidget(new RecordingPage(QStringLiteral("Spare")));
    m_main = new RecordingPage(kMain);
    GlobalStackedWidget::addPageWidget(m_main);
    QCOMPARE(GlobalStackedWidget::pushWidget(m_main), 0);

    m_fsRoot = new RecordingPage(kRoot);
    m_video = new RecordingPage(kVideo);
    FullScreenWidget::addPageWidget(m_fsRoot);
    FullScreenWidget::addPageWidget(m_video);
    // The root becomes the full-screen base that init pops back to before each row.
    FullScreenWidget::pushWidget(m_fsRoot);

    CommHander *f = m_facade;
    // Each handler logs its signal as text, so routing compares the whole sequence of emissions
    // with signalsSeen in one QCOMPARE.
    auto log = [this](const QString &s) { m_signals << s; };
    auto yes = [](bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); };
    connect(f, &CommHander::setRespSignal, this, [log, yes](bool ok) { log(QStringLiteral("setResp(%1)").arg(yes(ok))); });
    connect(f, &CommHander::syncMuteSignal, this, [log] { log(QStringLiteral("syncMute")); });
    connect(f, &CommHander::wifiInfoChange, this, [log] { log(QStringLiteral("wifiInfoChange")); });
    connect(f, &CommHander::wifiScanSignal, this, [log](const QVector<CommHander::WifiListItem> &l) {
        log(QStringLiteral("wifiScan(%1)").arg(l.size()));
    });
    connect(f, &CommHander::sdCardChange, this, [log](bool in, double total, double free) {
        // Sizes are printed with no decimals, e.g. sdCard(1,32000000000,20000000000).
        log(QStringLiteral("sdCard(%1,%2,%3)").arg(in).arg(total, 0, 'f', 0).arg(free, 0, 'f', 0));
    });
    connect(f, &CommHander::sysUpdateResp, this, [log](uchar state, uchar ret, const QString &v) {
        log(QStringLiteral("sysUpdate(%1,%2,%3)").arg(state).arg(ret).arg(v));
    });
    connect(f, &CommHander::screenOnOffChange, this, [log, yes](bool on) { log(QStringLiteral("screenOnOff(%1)").arg(yes(on))); });
    connect(f, &CommHander::startupShowSignal, this, [log] { log(QStringLiteral("startupShow")); });
}

void TstRecvDispatch::init()
{
    // Runs before each test function and each data row. It restores a root-only full-screen stack,
    // the live-view page that Unset rows clear, zero missed calls, cleared flags and a run time of
    // 4242 that the run-time row must replace.
    FullScreenWidget::popToRootWidget();
    m_facade->m_videoPage = m_video;
    for (int i = 0; i < 4; ++i)
        m_facade->setDevMissCall(i, 0);
    m_facade->setMissPir(false);
    m_facade->setMissMessage(false);
    m_facade->setRunTime(4242);
    forget();
}

void TstRecvDispatch::forget()
{
    m_main->received.clear();
    m_fsRoot->received.clear();
    m_video->received.clear();
    m_signals.clear();
    // Drops acknowledgements left by earlier rows; the returned list is discarded.
    takeQueued();
}

QList<STR_MSG_DATA> TstRecvDispatch::takeQueued()
{
    return SentFrames::takeQueued(m_link);
}

// As the receive thread leaves it: the bytes behind the payload are not zero.
void TstRecvDispatch::inject(uint cmd, const QByteArray &payload)
{
    STR_MSG_DATA rec;
    // Fills the whole record with 0xEE, so routing's zero-filled expectation fails if the
    // dispatcher hands pages the raw tail behind len.
    std::memset(&rec, 0xEE, sizeof(rec));
    rec.cmd = cmd;
    rec.len = static_cast<quint32>(payload.size());
    // The payload must not be longer than rec.data.
    std::memcpy(rec.data, payload.constData(), static_cast<size_t>(payload.size()));
    m_link->dispatchMsg(rec);
}

void TstRecvDispatch::addRow(const char *name, uint cmd, const QByteArray &payload, int mainLen,
                             int fullLen, uint ack, const QByteArray &ackPayload,
                             const QStringList &signalsSeen, const Step &check, const Step &before)
{
    // The values follow the column order of routing_data; fullPage is empty when the root gets
    // nothing.
    QTest::newRow(name) << cmd << payload << int(Registered) << before << mainLen
                        << (fullLen < 0 ? QString() : kRoot) << fullLen << kRoot << 1 << ack
                        << ackPayload << signalsSeen << check;
}

void TstRecvDispatch::addEventRow(const char *name, const QByteArray &payload, LiveView live,
                                  const QString &receiver, int depth, const Step &check)
{
    // The ack's 25 bytes are the 24-byte channel table followed by one zero byte.
    QTest::newRow(name) << PUSH_DEV_EVENT_REQ << payload << int(live) << Step() << -1 << receiver
                        << 4 << receiver << depth << PUSH_DEV_EVENT_RESP
                        << withResult(payload, 25) << QStringList() << check;
}

void TstRecvDispatch::routing_data()
{
    QTest::addColumn<uint>("cmd");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<int>("live");
    QTest::addColumn<Step>("before");
    QTest::addColumn<int>("mainLen");        // -1: the inner page gets nothing
    QTest::addColumn<QString>("fullPage");   // the full-screen page that gets it; empty: none
    QTest::addColumn<int>("fullLen");
    QTest::addColumn<QString>("fullTop");    // the full-screen page on top afterwards
    QTest::addColumn<int>("fullDepth");
    QTest::addColumn<uint>("ack");           // 0: nothing queued
    QTest::addColumn<QByteArray>("ackPayload");
    QTest::addColumn<QStringList>("signalsSeen");
    QTest::addColumn<Step>("check");

    // --- system records, time, Wi-Fi, heartbeat, run time, card ---
    {
        // The record sits at offset 8 of a 472-byte payload; strcpy into the zeroed record leaves
        // devName terminated.
        QByteArray p(8 + 464, '\0');
        STR_SYS_INFO info;
        std::memset(&info, 0, sizeof(info));
        std::strcpy(info.devName, "Hallway");
        info.runTime = 777;
        std::memcpy(p.data() + 8, &info, sizeof(info));
        addRow("sys info pushed", PUSH_SYS_INFO, p, -1, -1, 0, {}, {}, [](CommHander *f) {
            QCOMPARE(QByteArray(f->getSysInfo().devName), QByteArray("Hallway"));
            QCOMPARE(f->getSysInfo().runTime, qint64(777));
        });
        // A push that stops inside the record is dropped: the cache keeps the whole record it
        // had instead of zeros for every field the message lacks.
        QByteArray shortPush = p.left(8 + 100);
        // The before step seeds the cache with its own record, which the 108-byte push must leave
        // as it is.
        addRow("short sys info dropped", PUSH_SYS_INFO, shortPush, -1, -1, 0, {}, {},
               [](CommHander *f) {
                   QCOMPARE(QByteArray(f->getSysInfo().devName), QByteArray("Kept"));
                   QCOMPARE(f->getSysInfo().runTime, qint64(555));
               },
               [](CommHander *f) {
                   STR_SYS_INFO kept;
                   std::memset(&kept, 0, sizeof(kept));
                   std::strcpy(kept.devName, "Kept");
                   kept.runTime = 555;
                   f->setPushedSysInfo(kept);
               });
    }
    {
        QByteArray p(24, '\0');
        // Seconds at 8, a signed zone byte at 16 and a set byte at 18. The check allows one second
        // of drift between injection and reading the clock.
        put<qint64>(p, 8, 1700000000);
        p[16] = static_cast<char>(-5);
        p[18] = 1;
        addRow("time", GET_SYS_TIME_RESP, p, -1, -1, 0, {}, {}, [](CommHander *) {
            QCOMPARE(GlobalClock::getInstance()->getZone(), -5);
            QVERIFY(qAbs(GlobalClock::getInstance()->getUtc() - 1700000000) <= 1);
        });
    }
    {
        // With byte 4 set, the status bar is expected to show Wi-Fi. Bytes 5 and 6 become
        // m_wifiState and m_wifiRssi, and the texts at 7, 54 and 76 become the IP, MAC and BSSID.
        QByteArray p(128, '\0');
        p[4] = 1;
        p[5] = 3;
        p[6] = 35;
        putText(p, 7, "192.168.1.40");
        putText(p, 54, "0C:8B:95:12:34:56");
        put<qint32>(p, 72, 9);
        putText(p, 76, "F4:EC:38:AA:BB:CC");
        addRow("wifi info", GET_WIFI_INFO_RESP, p, -1, -1, 0, {}, {QStringLiteral("wifiInfoChange")},
               [](CommHander *f) {
                   QVERIFY(MainStatusBar::getInstance()->isWifiShow());
                   QCOMPARE(f->m_wifiState, 3);
                   QCOMPARE(f->m_wifiRssi, 35);
                   QCOMPARE(f->m_wifiIp, QStringLiteral("192.168.1.40"));
                   QCOMPARE(f->m_wifiMac, QStringLiteral("0C:8B:95:12:34:56"));
                   QCOMPARE(f->m_wifiBssid, QStringLiteral("F4:EC:38:AA:BB:CC"));
               });
    }
    {
        // Three 52-byte entries are filled from offset 4, but the count at 1564 says 2 and the
        // signal reports 2 items: the count decides, not the filled entries.
        QByteArray p(1568, '\0');
        for (int i = 0; i < 3; ++i) {
            p[4 + 52 * i] = 40;
            putText(p, 4 + 52 * i + 2, "Net" + QByteArray::number(i));
        }
        put<qint32>(p, 1564, 2);
        addRow("wifi scan", WIFI_SCAN_RESP, p, -1, -1, 0, {}, {QStringLiteral("wifiScan(2)")});
    }
    // The before step calls slotTimeUpdate twice, and the reply is expected to bring heartbeatLost
    // back to 0.
    addRow("heartbeat", HEARTBEAT_RESP, bytes(4), -1, -1, 0, {}, {},
           [](CommHander *f) { QCOMPARE(int(f->heartbeatLost()), 0); },
           [](CommHander *f) {
               f->slotTimeUpdate();
               f->slotTimeUpdate();
           });
    {
        QByteArray p(16, '\0');
        // Seconds at 8. Since init set 4242, both run-time caches show the reply's 86400 only if
        // the reply was applied.
        put<qint64>(p, 8, 86400);
        addRow("run time", GET_RUN_TIME_RESP, p, -1, -1, 0, {}, {}, [](CommHander *f) {
            QCOMPARE(f->m_runTime, qint64(86400));
            QCOMPARE(f->getSysInfo().runTime, qint64(86400));
        });
    }
    {
        QByteArray p(32, '\0');
        // Byte counts at 8 and 16, with byte 24 set. The signal carries the raw counts, while the
        // caches hold them divided by 1000, e.g. 32000000000 becomes 32000000.
        put<quint64>(p, 8, Q_UINT64_C(32000000000));
        put<quint64>(p, 16, Q_UINT64_C(20000000000));
        p[24] = 1;
        addRow("sd info", GET_SD_INFO_RESP, p, -1, -1, 0, {},
               {QStringLiteral("sdCard(1,32000000000,20000000000)")}, [](CommHander *f) {
                   QCOMPARE(f->m_sdTotal, 32000000u);
                   QCOMPARE(f->m_sdFree, 20000000u);
                   QVERIFY(MainStatusBar::getInstance()->isTFShow());
               });
        QByteArray formatted = p;
        // Result 0 at byte 25 takes the card sizes from the reply over the seeded 5000/1000 and
        // emits sdCardChange. The inner page also gets length 4.
        formatted[25] = 0;
        addRow("format ok updates card", FORMAT_TF_CARD_RESP, formatted, 4, -1, 0, {},
               {QStringLiteral("sdCard(1,32000000000,20000000000)")},
               [](CommHander *f) { QCOMPARE(f->m_sdTotal, 32000000u); },
               [](CommHander *f) { f->setSdInfo(true, 5000, 1000); });
        QByteArray failed = p;
        // With result 1, nothing is emitted and m_sdTotal stays at the seeded 5000 divided by
        // 1000, i.e. 5.
        failed[25] = 1;
        addRow("format failed keeps card", FORMAT_TF_CARD_RESP, failed, 4, -1, 0, {}, {},
               [](CommHander *f) { QCOMPARE(f->m_sdTotal, 5u); },
               [](CommHander *f) { f->setSdInfo(true, 5000, 1000); });
    }

    // --- replies of system settings: the result byte behind the request's payload ---
    const QString ok = QStringLiteral("setResp(true)");
    const QString failed = QStringLiteral("setResp(false)");
    // A 100-byte reply keeps its result at byte 99. Bytes 1 and 98 being set do not fail it, while
    // a 2 at byte 99 does.
    addRow("wifi set ok", SET_WIFI_INFO_RESP, bytes(100, {{1, 1}, {98, 1}}), -1, -1, 0, {}, {ok});
    addRow("wifi set failed", SET_WIFI_INFO_RESP, bytes(100, {{99, 2}}), -1, -1, 0, {}, {failed});
    // Result 1 at byte 24 emits nothing here; the reply only reaches the inner page, with length
    // 4.
    addRow("time set", SET_SYS_TIME_RESP, bytes(25, {{24, 1}}), 4, -1);
    addRow("tone ring failed", SET_TONE_RING_RESP, bytes(265, {{264, 1}}), -1, -1, 0, {}, {failed});
    // Goes to the full-screen root with length 4 as well as emitting setResp.
    addRow("talk volume", SET_TALK_VOLUME_RESP, bytes(2, {{0, 9}}), -1, 4, 0, {}, {ok});
    addRow("language failed", SET_LANGUAGE_RESP, bytes(2, {{1, 1}}), -1, -1, 0, {}, {failed});
    addRow("sys option", SET_SYS_OPTION_RESP, bytes(4, {{1, 1}}), -1, -1, 0, {}, {ok});
    addRow("backlight failed", SET_BACKLIGHT_RESP, bytes(2, {{1, 3}}), -1, -1, 0, {}, {failed});
    // The result is at byte 4 of five, so the set bytes 0 and 1 still give true.
    addRow("screen saver", SET_SCREEN_SAVER_RESP, bytes(5, {{0, 30}, {1, 1}}), -1, -1, 0, {}, {ok});
    addRow("screen saver failed", SET_SCREEN_SAVER_RESP, bytes(5, {{4, 1}}), -1, -1, 0, {}, {failed});
    addRow("mute", SET_MUTE_EN_RESP, bytes(2), -1, -1, 0, {}, {QStringLiteral("syncMute")});

    // --- device records and states ---
    {
        QByteArray p(4 + 448, '\0');
        STR_DEV_INFO dev;
        std::memset(&dev, 0, sizeof(dev));
        std::strcpy(dev.szCamName, "Garage");
        // Only the third record, device 2, is filled, counting from offset 4; device 0's record
        // reads as an empty name.
        p.replace(4 + 2 * int(sizeof(dev)), int(sizeof(dev)),
                  QByteArray(reinterpret_cast<const char *>(&dev), int(sizeof(dev))));
        addRow("dev info pushed", PUSH_DEV_INFO, p, -1, -1, 0, {}, {}, [](CommHander *f) {
            QCOMPARE(QByteArray(f->getDevInfo(2).szCamName), QByteArray("Garage"));
            QCOMPARE(QByteArray(f->getDevInfo(0).szCamName), QByteArray());
        });
    }
    {
        // Byte 19, right behind the head, carries the signal value 3. The before step zeroes the
        // cached value first so the change shows.
        QByteArray p = withResult(head(1), 32);
        p[19] = 3;
        addRow("dev signal", GET_DEV_SIGNAL_RESP, p, -1, -1, 0, {}, {},
               [](CommHander *f) { QCOMPARE(f->getDevSignal(1), 3); },
               [](CommHander *f) { f->setDevSignal(1, 0); });
        QByteArray ap = withResult(head(1), 32);
        // Two signed 32-bit values at 20 and 24; byte 28 holds the result.
        put<qint32>(ap, 20, -40);
        put<qint32>(ap, 24, -52);
        addRow("ap info", GET_DEV_AP_INFO_RESP, ap, -1, -1, 0, {}, {}, [](CommHander *f) {
            int a = 0, b = 0;
            f->getDevApInfo(1, &a, &b);
            QCOMPARE(a, -40);
            QCOMPARE(b, -52);
        });
        // A nonzero result clears both values to 0, even though -40 and -52 are still in the
        // payload and 5 and 6 were seeded.
        ap[28] = 1;
        addRow("ap info failed clears", GET_DEV_AP_INFO_RESP, ap, -1, -1, 0, {}, {},
               [](CommHander *f) {
                   int a = 1, b = 1;
                   f->getDevApInfo(1, &a, &b);
                   QCOMPARE(a, 0);
                   QCOMPARE(b, 0);
               },
               [](CommHander *f) { f->setDevApInfo(1, 5, 6); });
    }

    // --- replies of device commands that carry their own length to the inner page ---
    const uint ownLength[] = {ADD_DEV_RESP, DELETE_DEV_RESP, REBOOT_DEV_RESP, UPDATE_DEV_RESP,
                              SET_DEV_PUSH_NOTIFY_RESP, SET_DEV_EN_PUSH_RESP,
                              SET_DEV_PIR_SENSITIVITY_RESP, SET_DEV_TONE_EN_RESP,
                              SET_DEV_LOW_BATTERY_ALARM_THRESHOLD_RESP, DEV_DELETE_RECORD_VIDEO_RESP,
                              DEV_SET_RECORD_PLAY_SPEED_RESP, DEV_RECORD_PLAY_RESP,
                              DEV_RECORD_VIDEO_LOCATION_RESP, SET_DEV_MONITOR_TIME_RESP,
                              SET_DEV_LED_SWITCH_RESP, SET_DEV_SUPPER_PWR_RESP,
                              CHANGE_HG_PUBLIC_CODE_RESP, POWER_OFF_RESP};
    // Each reply as long as its fields at least (shorter ones are dropped), all of them apart.
    int n = 70;
    // Lengths run 70, 73 and on up to 121 over the eighteen ids, so a page given a fixed length or
    // another row's length would fail.
    for (uint cmd : ownLength) {
        const QByteArray name = "own length " + QByteArray::number(cmd, 16);
        addRow(name.constData(), cmd, withResult(head(0), n), n, -1);
        n += 3;
    }
    // The inner page and the full-screen root each get length 4.
    addRow("dev talk volume both stacks", SET_DEV_TALK_VOLUME_RESP, withResult(head(1), 21), 4, 4);
    addRow("dev ringtone volume both stacks", SET_DEV_RINGTONE_VOLUME_RESP, withResult(head(1), 21), 4, 4);
    addRow("video location", DEV_REAL_VIDEO_LOCATION_RESP, bytes(89), -1, 4);

    // --- the live view's replies and the controller's own requests ---
    {
        // The battery value at byte 101 is cached; byte 100 is the result.
        QByteArray p = withResult(head(2), 102);
        p[101] = 77;
        addRow("monitor", DEV_MONITOR_RESP, p, -1, 4, 0, {}, {},
               [](CommHander *f) { QCOMPARE(f->getDevRemainingBattery(2), 77); });
        // With result 1, the reply still reaches the root, but the battery keeps the seeded 33.
        p[100] = 1;
        addRow("monitor failed still forwarded", DEV_MONITOR_RESP, p, -1, 4, 0, {}, {},
               [](CommHander *f) { QCOMPARE(f->getDevRemainingBattery(2), 33); },
               [](CommHander *f) { f->setDevRemainingBattery(2, 33); });
    }
    // Answered with the head and a zero result byte, and not shown to any page.
    addRow("pickup request", DEV_PICKUP_REQ, head(1), -1, -1, DEV_PICKUP_RESP, withResult(head(1), 20));
    addRow("pickup reply", DEV_PICKUP_RESP, withResult(head(1), 20), -1, 4);
    // Unlike the pickup request, this one goes to the full-screen root as well as being answered.
    addRow("hangup request", DEV_HANGUP_REQ, head(3), -1, 4, DEV_HANGUP_RESP, withResult(head(3), 20));
    // A 40-byte reply is still forwarded with length 4.
    addRow("hangup reply of any length", DEV_HANGUP_RESP, withResult(head(3), 40), -1, 4);
    {
        QByteArray p = head(1, 20);
        p[19] = 1;
        addRow("unlock request", DEV_UNLOCK_REQ, p, -1, -1, DEV_UNLOCK_RESP, withResult(p, 21));
    }
    addRow("unlock reply", DEV_UNLOCK_RESP, withResult(head(1), 21), -1, 4);
    {
        // The ack repeats the request's 16-bit value at 20 and byte 22 in 26 bytes, with its bytes
        // 24 and 25 zero.
        QByteArray p = head(0, 24);
        put<quint16>(p, 20, 0x0102);
        p[22] = 5;
        QByteArray ack = head(0, 26);
        put<quint16>(ack, 20, 0x0102);
        ack[22] = 5;
        addRow("talk request", DEV_TALK_REQ, p, -1, 4, DEV_TALK_RESP, ack);
    }
    addRow("talk reply", DEV_TALK_RESP, withResult(head(0), 26), -1, 4);
    {
        QByteArray p = head(2, 20);
        p[19] = 1;
        addRow("clarity request", DEV_PIXCH_REQ, p, -1, 4, DEV_PIXCH_RESP, withResult(p, 21));
    }
    addRow("clarity reply", DEV_PIXCH_RESP, withResult(head(2), 21), -1, 4);
    // Byte 19 picks the stack: 1 sends request and reply to the inner page, 0 to the full-screen
    // root. Byte 20 is echoed in the 22-byte ack.
    for (int type : {1, 0}) {
        QByteArray p = head(1, 21);
        p[19] = static_cast<char>(type);
        p[20] = 1;
        const int mainLen = type == 1 ? 4 : -1;
        const int fullLen = type == 1 ? -1 : 4;
        addRow(type == 1 ? "sound request playback" : "sound request live", DEV_SOUND_REQ, p,
               mainLen, fullLen, DEV_SOUND_RESP, withResult(p, 22));
        addRow(type == 1 ? "sound reply playback" : "sound reply live", DEV_SOUND_RESP,
               withResult(p, 22), mainLen, fullLen);
    }
    {
        QByteArray p = bytes(10);
        for (int i = 0; i < 10; ++i)
            p[i] = static_cast<char>(i + 1);
        // The ack echoes only the first six bytes, 1 to 6, padded with zeros to 25; the inner page
        // gets length 4.
        addRow("record state", PUSH_RECORD_VIDEO_STATE_REQ, p, 4, -1, PUSH_RECORD_VIDEO_STATE_RESP,
               withResult(p.left(6), 25));
    }

    // --- event notifications ---
    {
        QByteArray p = head(3, 20);
        p[19] = 55;
        // Byte 19 becomes device 3's battery, but the 22-byte ack echoes only the 19-byte head, so
        // the battery byte is not repeated.
        addRow("motion event", PUSH_DEV_PIR_EVENT_REQ, p, -1, -1, PUSH_DEV_PIR_EVENT_RESP,
               withResult(head(3), 22), {}, [](CommHander *f) {
                   QCOMPARE(f->getDevRemainingBattery(3), 55);
                   QVERIFY(f->m_missPir);
               });
        QByteArray call = head(2, 20);
        call[19] = 66;
        // A call counts one missed call for device 2 and leaves m_missPir clear; its ack is 21
        // bytes.
        addRow("call event", PUSH_DEV_CALL_EVENT_REQ, call, -1, -1, PUSH_DEV_CALL_EVENT_RESP,
               withResult(head(2), 21), {}, [](CommHander *f) {
                   QCOMPARE(f->getDevRemainingBattery(2), 66);
                   QCOMPARE(f->devMissCall(2), 1);
                   QVERIFY(!f->m_missPir);
               });
    }
    addRow("message event", PUSH_DEV_MESSAGE_EVENT_REQ, head(1), -1, -1,
           PUSH_DEV_MESSAGE_EVENT_RESP, withResult(head(1), 22), {},
           [](CommHander *f) { QVERIFY(f->m_missMessage); });

    // --- system actions and start-up ---
    addRow("reboot", REBOOT_SYS_RESP, bytes(5), 4, -1);
    // Like the reboot reply above, this goes to the inner page with length 4 and is not answered.
    addRow("factory reset", RESUME_FACTORY_RESP, bytes(5), 4, -1);
    {
        QByteArray p(32, '\0');
        // Version text from byte 1, state at byte 30 and result at 31, which become the signal's
        // three arguments.
        putText(p, 1, "V2.1.7");
        p[30] = 2;
        p[31] = 1;
        addRow("update", UPDATE_SYS_RESP, p, -1, -1, 0, {}, {QStringLiteral("sysUpdate(2,1,V2.1.7)")});
    }
    // Byte 1 decides: the off row sets byte 0 and leaves byte 1 zero.
    addRow("screen on", SCREEN_ON_OFF_REQ, bytes(4, {{1, 1}}), -1, -1, 0, {},
           {QStringLiteral("screenOnOff(true)")});
    addRow("screen off", SCREEN_ON_OFF_REQ, bytes(4, {{0, 1}}), -1, -1, 0, {},
           {QStringLiteral("screenOnOff(false)")});
    addRow("startup", SET_UI_STATE_RESP, bytes(5), -1, -1, 0, {}, {QStringLiteral("startupShow")});

    // --- dropped ---
    addRow("change channel reply", DEV_CHANGE_REAL_VIDEO_CH_RESP, withResult(head(0), 21), -1, -1);
    // These rows and the one above reach no page, queue no ack and emit nothing. The two empty
    // payloads below get the same for ids that are answered or forwarded above.
    addRow("play audio reply", 0x2022060A, bytes(130), -1, -1);
    addRow("key click reply", 0x2022060E, bytes(3), -1, -1);
    addRow("unknown id", 0x2022ABCD, bytes(8, {{0, 1}}), -1, -1);
    addRow("empty hangup request", DEV_HANGUP_REQ, QByteArray(), -1, -1);
    addRow("empty startup reply", SET_UI_STATE_RESP, QByteArray(), -1, -1);

    // --- calls and motion events bring up the live view ---
    const STR_CHANNEL_STATE call1 = {1, 3, 1, 1, 0, 1};
    // As these rows use them, the first value is the device and the second 3 for a call, 2 for
    // motion and 1 for a monitor. Records with the remaining values zero count as not in use.
    const STR_CHANNEL_STATE motion2 = {2, 2, 1, 1, 0, 1};
    const STR_CHANNEL_STATE unusedCall3 = {3, 3, 0, 0, 0, 0};
    const STR_CHANNEL_STATE monitor0 = {0, 1, 1, 1, 0, 0};
    const STR_CHANNEL_STATE idle = {0, 0, 0, 0, 0, 0};
    // The first used channel decides. unusedCall3 is passed over, call1 counts a missed call for
    // device 1, and the live view is pushed to depth 2 with length 4.
    addEventRow("call pushes live view", channels({unusedCall3, call1, motion2, idle}), Registered,
                kVideo, 2, [](CommHander *f) {
                    QCOMPARE(f->devMissCall(1), 1);
                    QCOMPARE(f->devMissCall(3), 0);
                    QVERIFY(!f->m_missPir); // the second used channel is not looked at
                });
    addEventRow("motion pushes live view", channels({motion2, call1, idle, idle}), Registered,
                kVideo, 2, [](CommHander *f) {
                    QVERIFY(f->m_missPir);
                    QCOMPARE(f->devMissCall(1), 0);
                });
    addEventRow("monitor channel pushes live view", channels({monitor0, idle, idle, idle}),
                Registered, kVideo, 2, [](CommHander *f) {
                    QVERIFY(!f->m_missPir);
                    QCOMPARE(f->devMissCall(0), 0);
                });
    // Already on top, the live view gets the message without a second push, so the depth stays as
    // before.
    addEventRow("live view already on top", channels({call1, idle, idle, idle}), OnTop, kVideo, 2,
                [](CommHander *f) { QCOMPARE(f->devMissCall(1), 1); });
    // With no used channel, the root receives the message and the stack stays at depth 1.
    addEventRow("no channel used", channels({unusedCall3, idle, idle, idle}), Registered, kRoot, 1,
                [](CommHander *f) {
                    QCOMPARE(f->devMissCall(3), 0);
                    QVERIFY(!f->m_missPir);
                });
    // Without a registered page, the root receives the message, yet the missed call is still
    // counted and one log line is expected.
    addEventRow("live view not registered", channels({call1, idle, idle, idle}), Unset, kRoot, 1,
                [](CommHander *f) { QCOMPARE(f->devMissCall(1), 1); });
    // A used channel naming a device outside 0 to 3 is taken as free: the live view would find
    // nothing to show and go straight back.
    const STR_CHANNEL_STATE call4 = {4, 3, 1, 1, 0, 1};
    const STR_CHANNEL_STATE motion255 = {255, 2, 1, 1, 0, 1};
    // No device from 0 to 3 gets a missed call, and the root keeps the message.
    addEventRow("call of device 4 alone", channels({call4, idle, idle, idle}), Registered, kRoot, 1,
                [](CommHander *f) {
                    for (int dev = 0; dev < 4; ++dev)
                        QCOMPARE(f->devMissCall(dev), 0);
                });
    // Device 255's motion is passed over as free, so call1 is the first used channel and m_missPir
    // stays clear.
    addEventRow("motion of device 255 before a call of device 1", channels({motion255, call1, idle, idle}),
                Registered, kVideo, 2, [](CommHander *f) {
                    QVERIFY(!f->m_missPir);
                    QCOMPARE(f->devMissCall(1), 1);
                });
}

void TstRecvDispatch::routing()
{
    QFETCH(uint, cmd);
    QFETCH(QByteArray, payload);
    QFETCH(int, live);
    QFETCH(Step, before);
    QFETCH(int, mainLen);
    QFETCH(QString, fullPage);
    QFETCH(int, fullLen);
    QFETCH(QString, fullTop);
    QFETCH(int, fullDepth);
    QFETCH(uint, ack);
    QFETCH(QByteArray, ackPayload);
    QFETCH(QStringList, signalsSeen);
    QFETCH(Step, check);

    // Setup happens before the depth is measured, so an OnTop row compares against the stack with
    // the live view already on it.
    if (live == OnTop)
        FullScreenWidget::pushWidget(m_video);
    if (live == Unset)
        m_facade->m_videoPage = nullptr;
    if (before)
        before(m_facade);
    const int depthBefore = FullScreenWidget::getInstance()->navigationStack().size();
    // Cleared after the before step, so anything that step emitted or queued is not counted.
    forget();

    LogCapture log;
    inject(cmd, payload);

    // Pages: who got it, with which length, and the zero-filled copy behind the pointer.
    const QByteArray expectedCopy = payload + QByteArray(MSG_DATA_MAX - payload.size(), '\0');
    // expectedCopy is the payload followed by zeros up to MSG_DATA_MAX, not the 0xEE that inject
    // left behind it. The payload may not exceed MSG_DATA_MAX.
    auto verifyPage = [&](RecordingPage *page, int len) {
        if (len < 0) {
            QVERIFY2(page->received.isEmpty(), qPrintable(page->objectName()));
            return;
        }
        QCOMPARE(page->received.size(), 1);
        QCOMPARE(page->received.first().cmd, cmd);
        QCOMPARE(page->received.first().len, len);
        QCOMPARE(page->received.first().data, expectedCopy);
    };
    verifyPage(m_main, mainLen);
    // A failed QCOMPARE returns only from the lambda, so the test function checks for failure and
    // stops here itself.
    if (QTest::currentTestFailed())
        return;
    verifyPage(m_fsRoot, fullPage == kRoot ? fullLen : -1);
    if (QTest::currentTestFailed())
        return;
    verifyPage(m_video, fullPage == kVideo ? fullLen : -1);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(FullScreenWidget::topWidget()->objectName(), fullTop);
    // OnTop rows expect no change in depth; the others expect the row's fullDepth.
    QCOMPARE(FullScreenWidget::getInstance()->navigationStack().size(),
             live == OnTop ? depthBefore : fullDepth);

    // Acknowledgement.
    const QList<STR_MSG_DATA> queued = takeQueued();
    if (ack == 0) {
        QCOMPARE(queued.size(), 0);
    } else {
        QCOMPARE(queued.size(), 1);
        QCOMPARE(queued.first().cmd, ack);
        // Compared as hex so that a mismatch prints readable bytes.
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(queued.first().data),
                            int(queued.first().len)).toHex(),
                 ackPayload.toHex());
    }

    QCOMPARE(m_signals, signalsSeen);
    if (check)
        check(m_facade);
    // check is a lambda as well, so its failures are caught here before the log count.
    if (QTest::currentTestFailed())
        return;
    // Exactly one warning about the missing live-view page is expected.
    if (live == Unset)
        QCOMPARE(log.count(QStringLiteral("no live-view page registered")), 1);
}

void TstRecvDispatch::emptyListIsNoOp()
{
    // With nothing received for these ids, the slot emits no sigRecvMsg and reaches no page, ack
    // or signal.
    QSignalSpy spy(m_link, &CommMsgHander::sigRecvMsg);
    m_link->slotRecvMsgDeal(SET_UI_STATE_RESP);
    m_link->slotRecvMsgDeal(DEV_HANGUP_REQ);
    QCOMPARE(spy.count(), 0);
    QVERIFY(m_main->received.isEmpty() && m_fsRoot->received.isEmpty());
    QCOMPARE(takeQueued().size(), 0);
    QVERIFY(m_signals.isEmpty());
}

// Texts that fill their fields are read within them, never into the field behind.
void TstRecvDispatch::textsStayInTheirFields()
{
    QByteArray wifi(128, '\0');
    wifi[4] = 1;
    wifi[5] = 3;
    wifi[6] = 60;
    // Each text fills its field with no zero. The IP's 47 bytes end where the MAC starts at 54,
    // and the nonzero number at 72 and the X run from 94 follow the MAC and BSSID, so a read past
    // a field would append them.
    putText(wifi, 7, QByteArray(47, 'I'));
    putText(wifi, 54, QByteArray(18, 'M'));
    put<qint32>(wifi, 72, 0x41414141);
    putText(wifi, 76, QByteArray(18, 'B'));
    putText(wifi, 94, QByteArray(20, 'X'));
    inject(GET_WIFI_INFO_RESP, wifi);
    QCOMPARE(m_facade->m_wifiIp, QString(47, QLatin1Char('I')));
    QCOMPARE(m_facade->m_wifiMac, QString(18, QLatin1Char('M')));
    QCOMPARE(m_facade->m_wifiBssid, QString(18, QLatin1Char('B')));

    QByteArray update(32, '\0');
    // 29 bytes fill positions 1 to 29 with no zero, and the state 3 follows at byte 30.
    putText(update, 1, QByteArray(29, 'V'));
    update[30] = 3;
    update[31] = 0;
    inject(UPDATE_SYS_RESP, update);
    QCOMPARE(m_signals.last(), QStringLiteral("sysUpdate(3,0,%1)").arg(QString(29, QLatin1Char('V'))));

    // UTF-8 texts come out decoded.
    QByteArray utf8(32, '\0');
    // Bytes 30 and 31 stay zero, so the signal shows state 0 and result 0.
    putText(utf8, 1, QStringLiteral("版本2").toUtf8());
    inject(UPDATE_SYS_RESP, utf8);
    QCOMPARE(m_signals.last(), QStringLiteral("sysUpdate(0,0,版本2)"));
}

// A full QApplication main, as the pages are widgets.
QTEST_MAIN(TstRecvDispatch)
#include "tst_recvdispatch.moc"
