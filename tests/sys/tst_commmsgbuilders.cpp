// The request and acknowledgement builders of the message link and the guards of sendMsg.
// The threads are not started: what a builder queues is taken straight off the send list.
#include "ctrl/SendMsgThread.h"
#include "support/TestRoot.h"
#include "sys/CommCmdIds.h"
#include "sys/CommMsgHander.h"

#include <QRegularExpression>
#include <QTest>

#include <cstring>
#include <functional>

using Builder = std::function<void(CommMsgHander *)>;
using Probes = QVector<QPair<int, int>>;
// Lets QTest data columns hold a builder call and its list of (byte offset, expected value)
// probes.
Q_DECLARE_METATYPE(Builder)
Q_DECLARE_METATYPE(Probes)

namespace {
// Zeroes the whole head first, so unused MAC bytes and padding compare as 0. It then copies at
// most sizeof(tqMac) characters without a terminator; a 17-character MAC leaves the last of the 18
// bytes at zero.
STR_DEV_HEAD devHead(quint8 devNo, const char *mac)
{
    STR_DEV_HEAD h;
    std::memset(&h, 0, sizeof(h));
    h.devNo = devNo;
    std::memcpy(h.tqMac, mac, qMin<size_t>(std::strlen(mac), sizeof(h.tqMac)));
    return h;
}

// Device 2: in a payload, byte 0 is 2, bytes 1 to 18 hold the MAC, and byte 18 is 0.
const STR_DEV_HEAD kHead = devHead(2, "AA:BB:CC:DD:EE:FF");
// Each time packs into 8 bytes: a little-endian year (2024 gives 0xE8, 0x07), then the remaining
// fields one byte each.
const STR_RECORD_TIME kStart = {2024, 5, 6, 0, 7, 8, 9};
const STR_RECORD_TIME kEnd = {2024, 5, 6, 0, 23, 59, 58};
// Each rectangle is four 4-byte integers, so the four rectangles take 64 bytes.
const STR_VIDEO_RECT kRects[4] = {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}};

// Returns the character as 0 to 255, so letter probes compare against the unsigned bytes of
// rec.data.
int ch(char c)
{
    return static_cast<unsigned char>(c);
}

// Column order must match builders_data: build, cmd, len, probes.
void row(const char *name, Builder b, quint32 cmd, int len, const Probes &probes)
{
    QTest::newRow(name) << b << cmd << len << probes;
}
} // namespace

class TstCommMsgBuilders : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void builders_data();
    void builders();

    void headMacIsCutAndTerminated_data();
    void headMacIsCutAndTerminated();

    void sendMsgGuards_data();
    void sendMsgGuards();

    void pickupClearsMissedCallFirst();

private:
    // Pops the oldest record from the send thread's list; returns false once the list is empty.
    bool takeOne(STR_MSG_DATA &rec) { return m_link->sendThread()->takeFirst(rec); }

    TestRoot *m_root = nullptr;
    CommMsgHander *m_link = nullptr;
};

void TstCommMsgBuilders::initTestCase()
{
    m_root = new TestRoot;
    QVERIFY(m_root->claimIpcKeys(QStringLiteral("/tmp/ui_cmd"), {14, 15}));
    m_link = new CommMsgHander;
}

void TstCommMsgBuilders::cleanupTestCase()
{
    delete m_link;
    delete m_root;
}

void TstCommMsgBuilders::init()
{
    // Each case starts with an empty send list, so "one record, then none" checks only that case's
    // builder.
    m_link->sendThread()->clearList();
}

void TstCommMsgBuilders::builders_data()
{
    QTest::addColumn<Builder>("build");
    QTest::addColumn<quint32>("cmd");
    QTest::addColumn<int>("len");
    QTest::addColumn<Probes>("probes");

    // Argument-less requests still send four bytes, all zero.
    const Probes zero4 = {{0, 0}, {1, 0}, {2, 0}, {3, 0}};
    const Probes head = {{0, 2}, {1, ch('A')}, {17, ch('F')}, {18, 0}};
    // Prefixes the head probes, so every device message also checks devNo and the MAC ends.
    auto withHead = [&head](const Probes &p) { return head + p; };

    // Requests without arguments.
    row("GET_SYS_TIME_REQ", [](CommMsgHander *m) { m->sendGetSysTimeReq(); }, 0x20220003u, 4, zero4);
    row("GET_WIFI_INFO_REQ", [](CommMsgHander *m) { m->sendGetWifiInfoReq(); }, 0x20220005u, 4, zero4);
    row("WIFI_SCAN_REQ", [](CommMsgHander *m) { m->sendWifiScanReq(); }, 0x20220007u, 4, zero4);
    row("HEARTBEAT_REQ", [](CommMsgHander *m) { m->sendHeartbeatReq(); }, 0x20220009u, 4, zero4);
    row("GET_RUN_TIME_REQ", [](CommMsgHander *m) { m->sendGetRunTimeReq(); }, 0x2022000Bu, 4, zero4);
    row("GET_SD_INFO_REQ", [](CommMsgHander *m) { m->sendGetSdInfoReq(); }, 0x2022000Du, 4, zero4);
    row("ADD_DEV_REQ", [](CommMsgHander *m) { m->sendAddDevReq(); }, 0x20220301u, 4, zero4);
    row("FORMAT_TF_CARD_REQ", [](CommMsgHander *m) { m->sendFormatTFCardReq(); }, 0x20220601u, 4, zero4);
    row("REBOOT_SYS_REQ", [](CommMsgHander *m) { m->sendRebootSysReq(); }, 0x20220603u, 4, zero4);
    row("RESUME_FACTORY_REQ", [](CommMsgHander *m) { m->sendResumeFactoryReq(); }, 0x20220605u, 4, zero4);
    row("POWER_OFF_REQ", [](CommMsgHander *m) { m->sendPowerOffReq(); }, 0x20220613u, 4, zero4);

    // System settings and actions.
    row("SET_WIFI_INFO_REQ, 32-byte name",
        [](CommMsgHander *m) { m->sendSetWifiInfoReq(1, 1, 0, QString(32, QLatin1Char('S')), QStringLiteral("pw")); },
        0x20220101u, 99, {{0, 1}, {1, 1}, {2, 0}, {3, ch('S')}, {34, ch('S')}, {35, ch('p')}, {36, ch('w')}, {37, 0}, {98, 0}});
    // Layout: three single bytes, a 32-byte name at 3..34, and a 64-byte password at 35..98. A
    // 32-character name fills its field with no terminator. An 80-character password is cut to 64,
    // so byte 98, the last payload byte, is still 'q'.
    row("SET_WIFI_INFO_REQ, long password cut at 64",
        [](CommMsgHander *m) { m->sendSetWifiInfoReq(0, 0, 1, QStringLiteral("n"), QString(80, QLatin1Char('q'))); },
        0x20220101u, 99, {{2, 1}, {3, ch('n')}, {4, 0}, {35, ch('q')}, {98, ch('q')}});
    // -5 is sent as one byte, 0xFB. Bytes 2..7 are zero padding. The 64-bit value is little-endian
    // at 8..15 (0x08 first, 0x01 last), and the final argument sits at byte 16.
    row("SET_SYS_TIME_REQ", [](CommMsgHander *m) { m->sendSetSysTimeReq(1, -5, Q_INT64_C(0x0102030405060708), 1); },
        0x20220103u, 24, {{0, 1}, {1, 0xFB}, {2, 0}, {7, 0}, {8, 0x08}, {15, 0x01}, {16, 1}, {17, 0}, {23, 0}});
    // A 200-character path is cut to 128 bytes at 1..128. The file name starts at 129 ("call.wav"
    // ends with 'v' at 136) and is zero-filled to 257. The volume 30 starts at 260 in the last
    // four bytes.
    row("SET_TONE_RING_REQ, long path cut at 128",
        [](CommMsgHander *m) { m->sendSetToneRingReq(80, QString(200, QLatin1Char('a')), QStringLiteral("call.wav"), 30); },
        0x20220105u, 264, {{0, 80}, {1, ch('a')}, {128, ch('a')}, {129, ch('c')}, {136, ch('v')}, {137, 0}, {257, 0}, {260, 30}, {261, 0}});
    row("SET_TALK_VOLUME_REQ", [](CommMsgHander *m) { m->sendSetTalkVolumeReq(7); }, 0x20220107u, 1, {{0, 7}});
    row("SET_LANGUAGE_REQ", [](CommMsgHander *m) { m->sendSetLanguageReq(3); }, 0x20220109u, 1, {{0, 3}});
    row("SET_BACKLIGHT_REQ", [](CommMsgHander *m) { m->sendSetBacklightReq(60); }, 0x2022010Du, 1, {{0, 60}});
    row("SET_MUTE_EN_REQ", [](CommMsgHander *m) { m->sendSetMuteEnReq(1); }, 0x2022010Fu, 1, {{0, 1}});
    // 300 is 0x012C, written little-endian as 0x2C, 0x01, 0, 0.
    row("SET_SCREEN_SAVER_REQ", [](CommMsgHander *m) { m->sendSetScreenSaverReq(300); }, 0x20220111u, 4, {{0, 0x2C}, {1, 0x01}, {2, 0}});
    row("UPDATE_SYS_REQ", [](CommMsgHander *m) { m->sendUpdateSysReq(1); }, 0x20220607u, 1, {{0, 1}});
    // The path field is 128 bytes after the flag byte, so 130 characters lose their last two.
    row("PLAY_AUDIO_REQ, path cut at 128", [](CommMsgHander *m) { m->sendPlayAudioReq(1, QString(130, QLatin1Char('p'))); },
        0x20220609u, 129, {{0, 1}, {1, ch('p')}, {128, ch('p')}});
    // An empty path leaves the whole path field zero.
    row("PLAY_AUDIO_REQ, stop", [](CommMsgHander *m) { m->sendPlayAudioReq(0, QString()); }, 0x20220609u, 129, {{0, 0}, {1, 0}});
    row("KEY_CLICK_REQ", [](CommMsgHander *m) { m->sendKeyClickReq(0, 1); }, 0x2022060Du, 2, {{0, 0}, {1, 1}});
    // The 70-character input keeps 63 characters at 1..63, and byte 64 is always the terminator.
    row("CHANGE_HG_PUBLIC_CODE_REQ, 63 characters and a zero",
        [](CommMsgHander *m) { m->sendChangeHgPublicCodeReq(3, QByteArray(70, 'c').constData()); },
        0x2022060Fu, 65, {{0, 3}, {1, ch('c')}, {63, ch('c')}, {64, 0}});
    row("SET_UI_STATE_REQ", [](CommMsgHander *m) { m->sendSetUiStateReq(1); }, 0x20220611u, 4, {{0, 1}, {1, 0}, {3, 0}});

    // Device queries and commands.
    row("GET_DEV_SIGNAL_REQ", [](CommMsgHander *m) { m->sendGetDevSignalReq(kHead); }, 0x20220203u, 19, head);
    row("GET_DEV_AP_INFO", [](CommMsgHander *m) { m->sendGetDevApInfoReq(kHead); }, 0x20220205u, 19, head);
    row("DELETE_DEV_REQ", [](CommMsgHander *m) { m->sendDeleteDevReq(kHead); }, 0x20220303u, 19, head);
    row("REBOOT_DEV_REQ", [](CommMsgHander *m) { m->sendRebootDevReq(kHead); }, 0x20220305u, 19, head);
    row("UPDATE_DEV_REQ", [](CommMsgHander *m) { m->sendUpdateDevReq(kHead, 1); }, 0x20220307u, 20, withHead({{19, 1}}));
    row("SET_DEV_PUSH_NOTIFY_REQ", [](CommMsgHander *m) { m->sendSetDevPushNotifyReq(kHead, 1); }, 0x20220309u, 20, withHead({{19, 1}}));
    row("SET_DEV_EN_PUSH_REQ", [](CommMsgHander *m) { m->sendSetDevEnPushReq(kHead, 5, 6); }, 0x2022030Bu, 21, withHead({{19, 5}, {20, 6}}));
    row("SET_DEV_PIR_SENSITIVITY_REQ", [](CommMsgHander *m) { m->sendSetDevPirSensitivityReq(kHead, 2); }, 0x2022030Du, 20, withHead({{19, 2}}));
    row("SET_DEV_TALK_VOLUME_REQ", [](CommMsgHander *m) { m->sendSetDevTalkVolumeReq(kHead, 40); }, 0x2022030Fu, 20, withHead({{19, 40}}));
    row("SET_DEV_TONE_EN_REQ", [](CommMsgHander *m) { m->sendSetDevToneEnReq(kHead, 1, 2, 3); }, 0x20220311u, 22, withHead({{19, 1}, {20, 2}, {21, 3}}));
    row("SET_DEV_LOW_BATTERY_ALARM_THRESHOLD_REQ", [](CommMsgHander *m) { m->sendSetDevLowBatteryAlarmThresholdReq(kHead, 15); },
        0x20220313u, 20, withHead({{19, 15}}));
    // Byte 19 is padding. The start time takes 20..27 (year 0xE8, 0x07, then 5, 6, 0, 7, 8, 9).
    // The end time takes 28..35, with hour 23 at 33 and second 58 at 35.
    row("DEV_DELETE_RECORD_VIDEO_REQ", [](CommMsgHander *m) { m->sendDevDeleteRecordVideoReq(kHead, kStart, kEnd); },
        0x20220315u, 36, withHead({{19, 0}, {20, 0xE8}, {21, 0x07}, {22, 5}, {23, 6}, {24, 0}, {25, 7}, {27, 9}, {28, 0xE8}, {33, 23}, {35, 58}}));
    // After a zero pad byte at 19, the speed is a little-endian int at 20..23: 0x01020304 gives 4,
    // 3, 2, 1.
    row("DEV_SET_RECORD_PLAY_SPEED_REQ", [](CommMsgHander *m) { m->sendDevSetRecordPlaySpeedReq(kHead, 0x01020304); },
        0x20220317u, 24, withHead({{19, 0}, {20, 4}, {21, 3}, {22, 2}, {23, 1}}));
    // Offsets: cmd at 20, start time from 24 (month at 26), recordId little-endian at 32..35, a
    // 50-byte file name at 36..85, sound at 86, location at 87, and the four position ints from
    // 88. 300 gives 0x2C, 0x01 at 96, and 400 gives 0x90, 0x01 at 100.
    row("DEV_RECORD_PLAY_REQ",
        [](CommMsgHander *m) {
            STR_RECORD_PLAY_REQ req;
            std::memset(&req, 0x77, sizeof(req)); // the head area and the pad are rewritten
            req.cmd = 2;
            req.startTime = kStart;
            req.recordId = 0x11223344;
            std::memset(req.fileName, 'f', sizeof(req.fileName));
            req.sound = 1;
            req.location = 0;
            req.pos = {100, 200, 300, 400};
            m->sendDevRecordPlayReq(kHead, req);
        },
        0x20220319u, 104,
        withHead({{19, 0}, {20, 2}, {24, 0xE8}, {26, 5}, {32, 0x44}, {35, 0x11}, {36, ch('f')}, {85, ch('f')}, {86, 1}, {87, 0},
                  {88, 100}, {92, 200}, {96, 0x2C}, {97, 1}, {100, 0x90}, {101, 1}}));
    // The channel byte is at 20 after a zero pad. The rectangle's four ints start at 24, 28, 32
    // and 36.
    row("DEV_RECORD_VIDEO_LOCATION_REQ", [](CommMsgHander *m) { m->sendDevRecordVideoLocationReq(kHead, 1, STR_VIDEO_RECT{10, 20, 30, 40}); },
        0x2022031Bu, 40, withHead({{19, 0}, {20, 1}, {24, 10}, {28, 20}, {32, 30}, {36, 40}}));
    // Count 4 at byte 20. Rectangles start at 24, 16 bytes apart, so the fourth begins at 72 and
    // its last value, 16, is at 84 with byte 87 zero.
    row("DEV_REAL_VIDEO_LOCATION_REQ", [](CommMsgHander *m) { m->sendDevRealVideoLocationReq(kHead, 4, kRects); },
        0x2022031Du, 88, withHead({{20, 4}, {24, 1}, {40, 5}, {72, 13}, {84, 16}, {87, 0}}));
    // Two value bytes are at 19 and 20, then 21..23 zero. The rectangles fill 24..87, and 180 is a
    // little-endian int at 88, with the rest zero up to 99.
    row("DEV_MONITOR_REQ", [](CommMsgHander *m) { m->sendDevMonitorReq(kHead, 1, 7, kRects, 180); },
        0x20220323u, 100, withHead({{19, 1}, {20, 7}, {21, 0}, {23, 0}, {24, 1}, {84, 16}, {88, 180}, {89, 0}, {90, 0}, {99, 0}}));
    row("DEV_PICKUP_REQ", [](CommMsgHander *m) { m->sendDevPickupReq(kHead); }, 0x20220325u, 19, head);
    row("DEV_HANGUP_REQ", [](CommMsgHander *m) { m->sendDevHangupReq(kHead); }, 0x20220327u, 19, head);
    row("DEV_UNLOCK_REQ", [](CommMsgHander *m) { m->sendDevUnlockReq(kHead, 1); }, 0x20220329u, 20, withHead({{19, 1}}));
    // 0x0102 is little-endian at 20..21, the next argument is at 22, and 23 is zero padding.
    row("DEV_TALK_REQ", [](CommMsgHander *m) { m->sendDevTalkReq(kHead, 0x0102, 5); }, 0x2022032Fu, 24,
        withHead({{19, 0}, {20, 2}, {21, 1}, {22, 5}, {23, 0}}));
    row("DEV_PIXCH_REQ", [](CommMsgHander *m) { m->sendDevPixchReq(kHead, 1); }, 0x20220331u, 20, withHead({{19, 1}}));
    row("DEV_SOUND_REQ", [](CommMsgHander *m) { m->sendDevSoundReq(kHead, 1, 0); }, 0x20220333u, 21, withHead({{19, 1}, {20, 0}}));
    row("DEV_CHANGE_REAL_VIDEO_CH_REQ", [](CommMsgHander *m) { m->sendDevChangeRealVideoChReq(kHead, 3); }, 0x20220337u, 20, withHead({{19, 3}}));
    row("SET_DEV_MONITOR_TIME_REQ", [](CommMsgHander *m) { m->sendSetDevMonitorTimeReq(kHead, 3); }, 0x20220339u, 20, withHead({{19, 3}}));
    row("SET_DEV_RINGTONE_VOLUME_REQ", [](CommMsgHander *m) { m->sendSetDevRingtoneVolumeReq(kHead, 90); }, 0x2022033Bu, 20, withHead({{19, 90}}));
    row("SET_DEV_LED_SWITCH_REQ", [](CommMsgHander *m) { m->sendSetDevLEDSwitchReq(kHead, 1); }, 0x2022033Du, 20, withHead({{19, 1}}));
    row("SET_DEV_SUPPER_PWR_REQ", [](CommMsgHander *m) { m->sendSetDevSupperPwrReq(kHead, 1); }, 0x2022033Fu, 20, withHead({{19, 1}}));

    // Acknowledgements (result 9 to see where it lands).
    row("PUSH_DEV_EVENT_RESP",
        [](CommMsgHander *m) {
            // Four 6-byte channel entries fill bytes 0..23 (the fourth starts at 18), and the
            // result follows at 24.
            const STR_CHANNEL_STATE s[4] = {{1, 3, 0, 1, 0, 1}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {3, 2, 1, 1, 1, 6}};
            m->sendPushDevEventResp(s, 0);
        },
        0x20220320u, 25, {{0, 1}, {1, 3}, {3, 1}, {5, 1}, {18, 3}, {23, 6}, {24, 0}});
    row("PUSH_RECORD_VIDEO_STATE_RESP",
        [](CommMsgHander *m) {
            // The probes expect 6 at byte 5 but zero at bytes 6 and 9, where the source holds 7
            // and 10. The result lands at 24.
            const quint8 received[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
            m->sendPushRecordVideoStateResp(received, 9);
        },
        0x20220322u, 25, {{0, 1}, {5, 6}, {6, 0}, {9, 0}, {23, 0}, {24, 9}});
    row("DEV_PICKUP_RESP", [](CommMsgHander *m) { m->sendDevPickupResp(kHead, 9); }, 0x20220326u, 20, withHead({{19, 9}}));
    row("DEV_HANGUP_RESP", [](CommMsgHander *m) { m->sendDevHangupResp(kHead, 9); }, 0x20220328u, 20, withHead({{19, 9}}));
    row("DEV_UNLOCK_RESP", [](CommMsgHander *m) { m->sendDevUnlockResp(kHead, 1, 9); }, 0x2022032Au, 21, withHead({{19, 1}, {20, 9}}));
    // Bytes 19 and 20 are zero; the result is at 21.
    row("PUSH_DEV_PIR_EVENT_RESP", [](CommMsgHander *m) { m->sendPushDevPirEventResp(kHead, 9); }, 0x2022032Cu, 22,
        withHead({{19, 0}, {20, 0}, {21, 9}}));
    row("PUSH_DEV_CALL_EVENT_RESP", [](CommMsgHander *m) { m->sendPushDevCallEventResp(kHead, 9); }, 0x2022032Eu, 21,
        withHead({{19, 0}, {20, 9}}));
    // Like DEV_TALK_REQ's layout, with the result at 24 and a zero pad at 25.
    row("DEV_TALK_RESP", [](CommMsgHander *m) { m->sendDevTalkResp(kHead, 0x0102, 3, 9); }, 0x20220330u, 26,
        withHead({{19, 0}, {20, 2}, {21, 1}, {22, 3}, {23, 0}, {24, 9}, {25, 0}}));
    row("DEV_PIXCH_RESP", [](CommMsgHander *m) { m->sendDevPixchResp(kHead, 1, 9); }, 0x20220332u, 21, withHead({{19, 1}, {20, 9}}));
    row("DEV_SOUND_RESP", [](CommMsgHander *m) { m->sendDevSoundResp(kHead, 1, 0, 9); }, 0x20220334u, 22,
        withHead({{19, 1}, {20, 0}, {21, 9}}));
    row("PUSH_DEV_MESSAGE_EVENT_RESP", [](CommMsgHander *m) { m->sendPushDevMessageEventResp(kHead, 9); }, 0x20220336u, 22,
        withHead({{19, 0}, {20, 0}, {21, 9}}));
}

void TstCommMsgBuilders::builders()
{
    // Each row runs its builder once, then checks command, length, probe bytes, zeros past the
    // length and that nothing else was queued.
    QFETCH(Builder, build);
    QFETCH(quint32, cmd);
    QFETCH(int, len);
    QFETCH(Probes, probes);

    build(m_link);
    STR_MSG_DATA rec;
    QVERIFY(takeOne(rec));
    QCOMPARE(rec.cmd, cmd);
    QCOMPARE(int(rec.len), len);
    for (const auto &p : probes) {
        // A probe past the length would contradict the zero check below, so it fails as a bad row.
        QVERIFY2(p.first < len, "probe beyond the payload");
        if (rec.data[p.first] != p.second)
            QFAIL(qPrintable(QStringLiteral("byte %1: got %2, want %3").arg(p.first).arg(rec.data[p.first]).arg(p.second)));
    }
    // Every byte from the payload length up to MSG_DATA_MAX must be zero, so a builder cannot
    // leave stale data after its payload.
    for (int i = len; i < MSG_DATA_MAX; ++i)
        QCOMPARE(int(rec.data[i]), 0);
    QVERIFY(!takeOne(rec)); // exactly one message per builder
}

void TstCommMsgBuilders::headMacIsCutAndTerminated_data()
{
    // 17 characters are sent as given. An 18th character fills tqMac with no terminator, yet only
    // the first 17 reach the payload and byte 18 is zero. An empty MAC gives 18 zeros.
    QTest::addColumn<QByteArray>("mac");
    QTest::addColumn<QByteArray>("sent");
    QTest::newRow("17 characters") << QByteArray("AA:BB:CC:DD:EE:FF") << QByteArray("AA:BB:CC:DD:EE:FF");
    QTest::newRow("18 characters, no terminator") << QByteArray("AA:BB:CC:DD:EE:FFX") << QByteArray("AA:BB:CC:DD:EE:FF");
    QTest::newRow("empty") << QByteArray() << QByteArray();
}

void TstCommMsgBuilders::headMacIsCutAndTerminated()
{
    QFETCH(QByteArray, mac);
    QFETCH(QByteArray, sent);
    // A head followed by non-zero bytes: the copy must stop inside its 18 bytes.
    struct
    {
        STR_DEV_HEAD head;
        char tail[16];
    } padded;
    std::memset(&padded, 'Z', sizeof(padded));
    padded.head.devNo = 7;
    std::memset(padded.head.tqMac, 0, sizeof(padded.head.tqMac));
    // Copies without a terminator, so the 18-character row fills tqMac completely.
    std::memcpy(padded.head.tqMac, mac.constData(), static_cast<size_t>(mac.size()));

    m_link->sendDevHangupReq(padded.head);
    STR_MSG_DATA rec;
    QVERIFY(takeOne(rec));
    QCOMPARE(rec.len, 19u);
    QCOMPARE(int(rec.data[0]), 7);
    // Compares all 18 MAC bytes, with the expected MAC padded with zeros to that width.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(rec.data + 1), 18), sent + QByteArray(18 - sent.size(), '\0'));
}

void TstCommMsgBuilders::sendMsgGuards_data()
{
    // The logged lines show a 28-byte frame header and a 2048-byte frame limit: 2020 bytes is the
    // largest payload that fits. 2021 and 2048 fit the record but not the frame. 2049, negative or
    // huge lengths, and a null payload with a length are refused by sendMsg itself. A null payload
    // of length 0 is queued.
    QTest::addColumn<int>("len");
    QTest::addColumn<bool>("withData");
    QTest::addColumn<bool>("queued");
    // The lines logged for a refusal: the frame's own two lines where the record would hold
    // the payload but the frame cannot, sendMsg's warning otherwise.
    QTest::addColumn<QStringList>("frameLines");
    const QStringList none;
    QTest::newRow("negative length") << -1 << true << false << none;
    QTest::newRow("2021 bytes") << 2021 << true << false
                                << QStringList{QStringLiteral("Invalid len pos:28, inoutLen:2048, need 2049"),
                                               QStringLiteral("Invalid cmd_send_assemble tx_len:-1")};
    QTest::newRow("2048 bytes") << 2048 << true << false
                                << QStringList{QStringLiteral("Invalid len pos:28, inoutLen:2048, need 2076"),
                                               QStringLiteral("Invalid cmd_send_assemble tx_len:-1")};
    QTest::newRow("2049 bytes") << 2049 << true << false << none;
    QTest::newRow("huge length") << 0x7FFFFFFF << true << false << none;
    QTest::newRow("null payload with length") << 4 << false << false << none;
    QTest::newRow("2020 bytes") << 2020 << true << true << none;
    QTest::newRow("null payload, empty") << 0 << false << true << none;
}

void TstCommMsgBuilders::sendMsgGuards()
{
    QFETCH(int, len);
    QFETCH(bool, withData);
    QFETCH(bool, queued);
    QFETCH(QStringList, frameLines);
    // 4096 bytes, so every length tried reads from real memory.
    const QByteArray payload(4096, 'p');
    // The expected lines are declared before the call. QTest fails the case if a declared message
    // never appears, and also if an undeclared warning does.
    for (const QString &line : frameLines)
        QTest::ignoreMessage(QtDebugMsg, qPrintable(line));
    // sendMsg's own warning is expected only when the record is refused and no frame lines are
    // listed.
    if (!queued && frameLines.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^sendMsg: cmd 0x20220611 refused")));
    m_link->sendMsg(SET_UI_STATE_REQ, withData ? payload.constData() : nullptr, len);
    STR_MSG_DATA rec;
    QCOMPARE(takeOne(rec), queued);
    if (queued) {
        QCOMPARE(int(rec.len), len);
        // For a queued record, the last payload byte must be 'p'. An empty record must leave byte
        // 0 at zero.
        QCOMPARE(int(rec.data[len ? len - 1 : 0]), len ? int('p') : 0);
    }
}

void TstCommMsgBuilders::pickupClearsMissedCallFirst()
{
    // The slot records the device and the send-list size at the moment the signal fires.
    int listSizeAtSignal = -1;
    int devAtSignal = -1;
    connect(m_link, &CommMsgHander::sigDevMissCallClear, this, [&](int dev) {
        devAtSignal = dev;
        listSizeAtSignal = m_link->sendThread()->listSize();
    });
    m_link->sendDevPickupReq(devHead(3, "11:22:33:44:55:66"));
    QCOMPARE(devAtSignal, 3);
    // The list was still empty during the signal: the missed-call clear is emitted before the
    // pickup request is queued.
    QCOMPARE(listSizeAtSignal, 0);
    QCOMPARE(m_link->sendThread()->listSize(), 1);
}

QTEST_GUILESS_MAIN(TstCommMsgBuilders)
#include "tst_commmsgbuilders.moc"
