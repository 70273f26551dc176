// The facade's per-device operations, each with device numbers 2, 4, 255 and -1: what reaches
// the controller's queue (device byte, MAC, values), the result, the cached record, and the
// one log line. Then the head builder and the per-device readers and live state.
#include "support/FacadeFixture.h"
#include "support/LogCapture.h"
#include "sys/CommCmdIds.h"
#include "sys/CommHander.h"
#include "sys/CommMsgHander.h"

#include <QTest>

#include <climits>
#include <cstring>
#include <functional>

using Op = std::function<int(CommHander *, int)>;
using Probes = QVector<QPair<int, int>>;
// Registering the function type lets QTest store a whole operation in a data column, so one test
// body can run every facade call.
Q_DECLARE_METATYPE(Op)
Q_DECLARE_METATYPE(Probes)

namespace {
// What a void operation "returns" in the table.
constexpr int kNoResult = INT_MIN;
// Marks a row whose payload starts with no device head; -2 lies outside the 0..255 range a real
// device byte can take, so it cannot clash with one.
constexpr int kNoHead = -2;
// Expects the head's 18-byte MAC field to be all zeros, which is what expectedMacField builds for
// any negative number.
constexpr int kEmptyMac = -1;

// Each device's MAC has the form macOf builds, so expectations can be computed rather than typed
// out; device 2, the in-range test device, also carries a monitor time and a talk volume.
const QByteArray kSettings =
    "[dev0]\ntqMac=A0:00:00:00:00:00\n"
    "[dev1]\ntqMac=A1:11:11:11:11:11\n"
    "[dev2]\ntqMac=A2:22:22:22:22:22\nmonitorTime=3\ntalkVolume=90\n"
    "[dev3]\ntqMac=A3:33:33:33:33:33\n";

// Builds the 17-character MAC the settings give a single-digit device, e.g. 3 gives
// "A3:33:33:33:33:33"; numbers above 9 would not produce a digit.
QByteArray macOf(int dev)
{
    return QByteArray("A") + QByteArray::number(dev) + ":" + QByteArray(2, char('0' + dev)) + ":"
        + QByteArray(2, char('0' + dev)) + ":" + QByteArray(2, char('0' + dev)) + ":"
        + QByteArray(2, char('0' + dev)) + ":" + QByteArray(2, char('0' + dev));
}

// How an operation treats the device number.
enum Rule {
    InRangeOnly,     // 0..3 sent; others nothing (void) or -1
    AnyNumber,       // every number gets its head
    OthersAsAll,     // numbers above 3 send device 255 with an empty MAC
    Monitor,         // 255 accepted with device 0's MAC; other numbers above 3: -1
    NoHead,          // no head; the number is only logged
};

// One operation and the frame it must produce; operations_data turns each entry into four rows,
// one per tested device number.
struct OpSpec
{
    // Row label, and also the name the log line must carry.
    const char *name;
    // Calls the facade with the row's device number and returns its result, or kNoResult for a
    // void call.
    Op op;
    Rule rule;
    quint32 cmd;
    // Payload length in bytes; operations that take only a device number send 19, the size of the
    // head alone.
    int len;
    // When false the row expects kNoResult; when true, 0 if a frame is sent and -1 if not.
    bool returnsValue;
    // Byte offset inside STR_DEV_INFO of the cached field; the test patches that byte to
    // cacheValue in its expected copy, and only for the in-range device.
    int cacheOffset; // -1: no cached field
    int cacheValue;
    // Pairs of (payload offset, expected byte) checked in the sent frame after the head.
    Probes probes;
    // An empty string still expects one line, ending right after the device number.
    QString logExtras; // null: not logged
};

// Four rectangles with distinct values, so a probe shows which one was copied; for kRects[1] the
// probes expect 5 at offset 24 and 8 at 36.
const STR_VIDEO_RECT kRects[4] = {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}};
// The probes check the start's year low byte, month and day and the end's hour, minute and second.
const STR_RECORD_TIME kStart = {2024, 5, 6, 0, 0, 0, 0};
const STR_RECORD_TIME kEnd = {2024, 5, 6, 0, 23, 59, 59};

// A request whose head already holds device 9 and a bogus MAC, so the row's head checks fail if
// the operation passes the page's head through unchanged.
STR_RECORD_PLAY_REQ playRequest()
{
    STR_RECORD_PLAY_REQ r;
    // Zeroing first makes every byte not set below predictable in the sent frame.
    std::memset(&r, 0, sizeof(r));
    r.head.devNo = 9; // the operation's own head replaces whatever the page left here
    std::memcpy(r.head.tqMac, "ZZ:ZZ", 5);
    // These two values are what the probes expect at payload offsets 20 and 32.
    r.cmd = 4;
    r.recordId = 77;
    return r;
}

// Wraps a void facade call so it fits Op, reporting kNoResult as the table expects for entries
// that return nothing.
Op v(std::function<void(CommHander *, int)> f)
{
    return [f](CommHander *h, int d) {
        f(h, d);
        return kNoResult;
    };
}

QVector<OpSpec> ops()
{
    // Log suffix of the single-value setters, e.g. val.arg(40) gives " ,val: 40".
    const QString val = QStringLiteral(" ,val: %1");
    return {
        {"setDevPushNotify", v([](CommHander *h, int d) { h->setDevPushNotify(d, 1); }), InRangeOnly,
         SET_DEV_PUSH_NOTIFY_REQ, 20, false, 65, 1, {{19, 1}}, val.arg(1)},
        {"setDevEnPush", v([](CommHander *h, int d) { h->setDevEnPush(d, true, false); }), InRangeOnly,
         SET_DEV_EN_PUSH_REQ, 21, false, -1, 0, {{19, 0}, {20, 1}}, QStringLiteral(" ,call: true ,pir: false")},
        {"setDevPirSensitivity", v([](CommHander *h, int d) { h->setDevPirSensitivity(d, 2); }), InRangeOnly,
         SET_DEV_PIR_SENSITIVITY_REQ, 20, false, 68, 2, {{19, 2}}, val.arg(2)},
        {"setDevTalkVolume", v([](CommHander *h, int d) { h->setDevTalkVolume(d, 40); }), InRangeOnly,
         SET_DEV_TALK_VOLUME_REQ, 20, false, 69, 40, {{19, 40}}, val.arg(40)},
        {"setDevToneEn", v([](CommHander *h, int d) { h->setDevToneEn(d, true, false, true); }), InRangeOnly,
         SET_DEV_TONE_EN_REQ, 22, false, -1, 0, {{19, 1}, {20, 0}, {21, 1}},
         QStringLiteral(" ,pirToneSwitch: true ,callToneSwitch: false ,pirMuteEn: true")},
        {"setDevLowBatteryAlarmThreshold", v([](CommHander *h, int d) { h->setDevLowBatteryAlarmThreshold(d, 25); }),
         InRangeOnly, SET_DEV_LOW_BATTERY_ALARM_THRESHOLD_REQ, 20, false, 72, 25, {{19, 25}}, val.arg(25)},
        {"setDevMonitorTime", v([](CommHander *h, int d) { h->setDevMonitorTime(d, 5); }), InRangeOnly,
         SET_DEV_MONITOR_TIME_REQ, 20, false, 109, 5, {{19, 5}}, val.arg(5)},
        {"setDevRingtoneVolume", v([](CommHander *h, int d) { h->setDevRingtoneVolume(d, 70); }), InRangeOnly,
         SET_DEV_RINGTONE_VOLUME_REQ, 20, false, 111, 70, {{19, 70}}, val.arg(70)},
        {"setDevLEDSwitch", v([](CommHander *h, int d) { h->setDevLEDSwitch(d, 1); }), InRangeOnly,
         SET_DEV_LED_SWITCH_REQ, 20, false, -1, 0, {{19, 1}}, QString()},
        {"setDevSupperPwr", v([](CommHander *h, int d) { h->setDevSupperPwr(d, 1); }), InRangeOnly,
         SET_DEV_SUPPER_PWR_REQ, 20, false, -1, 0, {{19, 1}}, QString()},
        {"getDevSignalReq", v([](CommHander *h, int d) { h->getDevSignalReq(d); }), InRangeOnly,
         GET_DEV_SIGNAL_REQ, 19, false, -1, 0, {}, QString()},
        {"getDevApInfoReq", v([](CommHander *h, int d) { h->getDevApInfoReq(d); }), AnyNumber,
         GET_DEV_AP_INFO, 19, false, -1, 0, {}, QString()},
        {"actionAddDev", [](CommHander *h, int d) { return h->actionAddDev(d); }, NoHead,
         ADD_DEV_REQ, 4, true, -1, 0, {{0, 0}, {3, 0}}, QStringLiteral("")},
        {"actionDeleteDev", [](CommHander *h, int d) { return h->actionDeleteDev(d); }, InRangeOnly,
         DELETE_DEV_REQ, 19, true, -1, 0, {}, QStringLiteral("")},
        {"actionRebootDev", [](CommHander *h, int d) { return h->actionRebootDev(d); }, InRangeOnly,
         REBOOT_DEV_REQ, 19, true, -1, 0, {}, QStringLiteral("")},
        {"actionUpdateDev", [](CommHander *h, int d) { return h->actionUpdateDev(d, 1); }, InRangeOnly,
         UPDATE_DEV_REQ, 20, true, -1, 0, {{19, 1}}, QStringLiteral("")},
        {"devDeleteRecordVideoReq", [](CommHander *h, int d) { return h->devDeleteRecordVideoReq(d, kStart, kEnd); },
         InRangeOnly, DEV_DELETE_RECORD_VIDEO_REQ, 36, true, -1, 0,
         {{20, 2024 & 0xFF}, {22, 5}, {23, 6}, {33, 23}, {34, 59}, {35, 59}}, QStringLiteral("")},
        {"devSetRecordPlaySpeedReq", [](CommHander *h, int d) { return h->devSetRecordPlaySpeedReq(d, 2); },
         InRangeOnly, DEV_SET_RECORD_PLAY_SPEED_REQ, 24, true, -1, 0, {{20, 2}}, QStringLiteral("")},
        {"devRecordPlayReq", [](CommHander *h, int d) { return h->devRecordPlayReq(d, playRequest()); },
         InRangeOnly, DEV_RECORD_PLAY_REQ, 104, true, -1, 0, {{20, 4}, {32, 77}}, QStringLiteral("")},
        {"devRecordVideoLocationReq", [](CommHander *h, int d) { return h->devRecordVideoLocationReq(d, 1, kRects[1]); },
         InRangeOnly, DEV_RECORD_VIDEO_LOCATION_REQ, 40, true, -1, 0, {{20, 1}, {24, 5}, {36, 8}}, QStringLiteral("")},
        {"devRealVideoLocationReq", [](CommHander *h, int d) { return h->devRealVideoLocationReq(d, 2, kRects); },
         OthersAsAll, DEV_REAL_VIDEO_LOCATION_REQ, 88, true, -1, 0, {{20, 2}, {24, 1}, {84, 16}}, QString()},
        {"devChangeRealVideoCh", [](CommHander *h, int d) { return h->devChangeRealVideoCh(d, 3); }, InRangeOnly,
         DEV_CHANGE_REAL_VIDEO_CH_REQ, 20, true, -1, 0, {{19, 3}}, QStringLiteral("")},
        {"devMonitorReq", [](CommHander *h, int d) { return h->devMonitorReq(d, 1, 0, kRects); }, Monitor,
         DEV_MONITOR_REQ, 100, true, -1, 0, {{19, 1}, {20, 0}, {24, 1}, {88, 180}, {89, 0}}, QStringLiteral("")},
        {"devPickupReq", [](CommHander *h, int d) { return h->devPickupReq(d); }, AnyNumber,
         DEV_PICKUP_REQ, 19, true, -1, 0, {}, QStringLiteral("")},
        {"devHangupReq", [](CommHander *h, int d) { return h->devHangupReq(d); }, OthersAsAll,
         DEV_HANGUP_REQ, 19, true, -1, 0, {}, QStringLiteral("")},
        {"devUnlockReq", [](CommHander *h, int d) { return h->devUnlockReq(d, 1); }, OthersAsAll,
         DEV_UNLOCK_REQ, 20, true, -1, 0, {{19, 1}}, QStringLiteral(" ,onOff: 1")},
        {"devTalkReq", [](CommHander *h, int d) { return h->devTalkReq(d, 1, 0); }, AnyNumber,
         DEV_TALK_REQ, 24, true, -1, 0, {{20, 1}, {21, 0}, {22, 0}}, QStringLiteral(" ,onOff: 1")},
        {"devPixchReq", [](CommHander *h, int d) { return h->devPixchReq(d, 2); }, AnyNumber,
         DEV_PIXCH_REQ, 20, true, -1, 0, {{19, 2}}, QStringLiteral(" ,flag: 2")},
        {"devSoundReq", [](CommHander *h, int d) { return h->devSoundReq(d, 1, 0); }, InRangeOnly,
         DEV_SOUND_REQ, 21, true, -1, 0, {{19, 1}, {20, 0}}, QStringLiteral(" ,onOff: 0 ,type: 1")},
    };
}

// The head is the device byte followed by an 18-byte MAC field, so the MAC starts at data[1].
QByteArray payloadMac(const STR_MSG_DATA &rec)
{
    return QByteArray(reinterpret_cast<const char *>(rec.data) + 1, 18);
}

// Builds the 18-byte field: the 17-character MAC and a zero terminator for a real device, all
// zeros for kEmptyMac.
QByteArray expectedMacField(int macDev)
{
    QByteArray f(18, '\0');
    if (macDev >= 0)
        f.replace(0, 17, macOf(macDev));
    return f;
}
} // namespace

class TstCommHanderDevOps : public QObject
{
    Q_OBJECT
private slots:
    void operations_data();
    void operations();
    void fillDevHead_data();
    void fillDevHead();
    void readers();
    void liveState();
};

void TstCommHanderDevOps::operations_data()
{
    QTest::addColumn<Op>("op");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("dev");
    QTest::addColumn<bool>("sent");
    QTest::addColumn<quint32>("cmd");
    QTest::addColumn<int>("len");
    QTest::addColumn<int>("devByte"); // kNoHead: the payload has no head
    QTest::addColumn<int>("macDev");  // the device whose MAC stands in the head, kEmptyMac
    QTest::addColumn<Probes>("probes");
    QTest::addColumn<int>("ret");
    QTest::addColumn<int>("cacheOffset");
    QTest::addColumn<int>("cacheValue");
    QTest::addColumn<QString>("logExtras");
    QTest::addColumn<int>("logLines");

    for (const OpSpec &s : ops()) {
        for (int dev : {2, 4, 255, -1}) {
            // Of the four tested numbers only 2 lies in 0..3.
            const bool inRange = dev == 2;
            bool sent = true;
            // The head keeps the low byte: -1 gives 255, 4 gives 4, 255 stays 255.
            int devByte = dev & 0xFF;
            // Only the in-range device starts with a MAC; the rules below may borrow device 0's.
            int macDev = inRange ? dev : kEmptyMac;
            switch (s.rule) {
            // Devices 4, 255 and -1 send nothing.
            case InRangeOnly:
                sent = inRange;
                break;
            // Every number is sent; 255 borrows device 0's MAC, while 4 and -1 go with their low
            // byte and an empty MAC.
            case AnyNumber:
                if (dev == 255)
                    macDev = 0;
                break;
            // 4 and -1 both become device 255 (for -1 the byte is 255 already) with an empty MAC.
            case OthersAsAll:
                if (!inRange)
                    devByte = 255;
                break;
            // 255 is sent with device 0's MAC; 4 and -1 send nothing and so return -1.
            case Monitor:
                sent = inRange || dev == 255;
                if (dev == 255)
                    macDev = 0;
                break;
            // Every number is sent; the device byte and MAC checks are skipped.
            case NoHead:
                devByte = kNoHead;
                break;
            }
            int ret = kNoResult;
            if (s.returnsValue)
                ret = sent ? 0 : -1;
            // A non-null suffix expects one line whether or not a frame goes out, e.g.
            // setDevPushNotify with device 4 still logs.
            int logLines = s.logExtras.isNull() ? 0 : 1;
            if (s.rule == Monitor && inRange)
                logLines = 3; // its own, the monitor-time reader's and the seconds line
            // Row names read like "devPickupReq dev 255".
            const QByteArray row = QByteArray(s.name) + " dev " + QByteArray::number(dev);
            // Rows other than device 2 get cacheOffset -1, so all four cached records must stay
            // unchanged.
            QTest::newRow(row.constData())
                << s.op << QString::fromLatin1(s.name) << dev << sent << s.cmd << s.len << devByte
                << macDev << s.probes << ret << (inRange ? s.cacheOffset : -1) << s.cacheValue
                << s.logExtras << logLines;
        }
    }
}

void TstCommHanderDevOps::operations()
{
    QFETCH(Op, op);
    QFETCH(QString, name);
    QFETCH(int, dev);
    QFETCH(bool, sent);
    QFETCH(quint32, cmd);
    QFETCH(int, len);
    QFETCH(int, devByte);
    QFETCH(int, macDev);
    QFETCH(Probes, probes);
    QFETCH(int, ret);
    QFETCH(int, cacheOffset);
    QFETCH(int, cacheValue);
    QFETCH(QString, logExtras);
    QFETCH(int, logLines);

    FacadeFixture fx(FacadeFixture::settingsFile(kSettings));
    QVERIFY(fx.isValid());
    CommHander *f = fx.facade;
    // Started before the snapshot and the call, so the operation's frame, if any, can be read back
    // afterwards.
    fx.startLink();
    // Snapshot of all four cached records, compared byte for byte after the call.
    STR_DEV_INFO before[4];
    for (int d = 0; d < 4; ++d)
        before[d] = f->getDevInfo(d);

    // Capture starts just before the call, so only lines written during it are counted.
    LogCapture log;
    QCOMPARE(op(f, dev), ret);

    QList<STR_MSG_DATA> frames;
    // The frames collected before the fixture's marker are the ones the call queued, so the size
    // check can tell one frame from none.
    QVERIFY(fx.readUntilMarker(frames));
    QCOMPARE(frames.size(), sent ? 1 : 0);
    if (sent) {
        const STR_MSG_DATA &rec = frames.first();
        QCOMPARE(rec.cmd, cmd);
        QCOMPARE(int(rec.len), len);
        if (devByte != kNoHead) {
            QCOMPARE(int(rec.data[0]), devByte);
            QCOMPARE(payloadMac(rec), expectedMacField(macDev));
        }
        for (const auto &p : probes)
            QCOMPARE(int(rec.data[p.first]), p.second);
    }

    // Only the operation's own cached byte of its own device changes.
    for (int d = 0; d < 4; ++d) {
        STR_DEV_INFO expected = before[d];
        // E.g. setDevTalkVolume on device 2 patches byte 69 of the expected record to 40; every
        // other byte and device must match the snapshot.
        if (d == dev && cacheOffset >= 0)
            reinterpret_cast<quint8 *>(&expected)[cacheOffset] = quint8(cacheValue);
        const STR_DEV_INFO now = f->getDevInfo(d);
        // The failure message names the device whose record differs.
        QVERIFY2(std::memcmp(&now, &expected, sizeof(now)) == 0, qPrintable(QString::number(d)));
    }

    // Keeps only lines written from the device-operations source file.
    const QStringList lines = log.lines().filter(QStringLiteral("[ sys/CommHanderDevOps.cpp - "));
    QCOMPARE(lines.size(), logLines);
    if (logLines > 0) {
        // E.g. ": setDevTalkVolume ]  dev_no: 2" followed by " ,val: 40" must end the line; device
        // -1 shows as "dev_no: -1".
        const QString head = QStringLiteral(": %1 ]  dev_no: %2").arg(name).arg(dev);
        QVERIFY2(lines.first().endsWith(head + logExtras), qPrintable(lines.first()));
    }
    // The monitor request also reads the monitor time; its third line carries 180, the same value
    // probed at payload offset 88.
    if (logLines == 3) {
        QVERIFY2(lines.at(1).contains(QStringLiteral(": getDevMonitorTime ]  dev_no: 2")), qPrintable(lines.at(1)));
        QVERIFY2(lines.at(2).endsWith(QStringLiteral("dev_no: 2 monitorTime: 180")), qPrintable(lines.at(2)));
    }
}

void TstCommHanderDevOps::fillDevHead_data()
{
    QTest::addColumn<int>("dev");
    QTest::addColumn<int>("devByte");
    QTest::addColumn<QByteArray>("macField");
    // Device 1's MAC in the settings below is 20 characters long; the head keeps its first 18 with
    // no terminator.
    const QByteArray full = QByteArray("0123456789ABCDEFGHIJ"); // 20 characters in the file
    QTest::newRow("device 1, MAC longer than the field") << 1 << 1 << full.left(18);
    // A 17-character MAC fills the field with one zero byte left over.
    QTest::newRow("device 3") << 3 << 3 << macOf(3) + QByteArray(1, '\0');
    QTest::newRow("255 takes device 0's MAC") << 255 << 255 << macOf(0) + QByteArray(1, '\0');
    QTest::newRow("7 has no MAC") << 7 << 7 << QByteArray(18, '\0');
    // -1 gives device byte 255 but, unlike 255 itself, borrows no MAC.
    QTest::newRow("-1 has no MAC") << -1 << 255 << QByteArray(18, '\0');
    // 256 wraps to device byte 0 yet gets an empty MAC, not device 0's.
    QTest::newRow("256 keeps the low byte") << 256 << 0 << QByteArray(18, '\0');
}

void TstCommHanderDevOps::fillDevHead()
{
    QFETCH(int, dev);
    QFETCH(int, devByte);
    QFETCH(QByteArray, macField);
    FacadeFixture fx(FacadeFixture::settingsFile(
        "[dev0]\ntqMac=A0:00:00:00:00:00\n[dev1]\ntqMac=0123456789ABCDEFGHIJ\n"
        "[dev3]\ntqMac=A3:33:33:33:33:33\n"));
    QVERIFY(fx.isValid());

    // The head followed by a canary: nothing is written past the 19 bytes.
    struct
    {
        STR_DEV_HEAD head;
        char canary[8];
    } probe;
    // Filling with 0x7E makes any byte that fillDevHead skips, or writes past the head, visible.
    std::memset(&probe, 0x7E, sizeof(probe));
    fx.facade->fillDevHead(&probe.head, dev);
    QCOMPARE(int(probe.head.devNo), devByte);
    QCOMPARE(QByteArray(probe.head.tqMac, 18), macField);
    QCOMPARE(QByteArray(probe.canary, 8), QByteArray(8, 0x7E));

    // On the wire the MAC keeps at most 17 characters and its terminator.
    fx.takeQueued();
    // The pickup request goes out for any number, so every row yields exactly one frame to
    // inspect.
    fx.facade->devPickupReq(dev);
    const QList<STR_MSG_DATA> sent = fx.takeQueued();
    QCOMPARE(sent.size(), 1);
    // Device 1's oversized MAC becomes "0123456789ABCDEFG" plus a zero on the wire, though
    // fillDevHead itself kept 18 characters.
    QByteArray wire = macField.left(17);
    wire.append(QByteArray(18 - wire.size(), '\0'));
    QCOMPARE(payloadMac(sent.first()), wire);
}

void TstCommHanderDevOps::readers()
{
    FacadeFixture fx(FacadeFixture::settingsFile(
        "[dev1]\ndevType=2\nszCamName=UNKNOWN_NULL\nalarmSensitvity=3\ntalkVolume=60\n"
        "devPowerSupply=1\nlowBatteryThr=15\nmonitorTime=2\nLEDSwitch=0\nSupperPwr=0\n"
        "[dev2]\nszCamName=Porch\n[dev4]\nLEDSwitch=1\nSupperPwr=1\n"));
    QVERIFY(fx.isValid());
    CommHander *f = fx.facade;
    LogCapture log;
    QCOMPARE(f->getDevType(1), 2);
    // The settings value UNKNOWN_NULL reads as an empty name.
    QCOMPARE(f->getDevCamName(1), QString());
    QCOMPARE(f->getDevCamName(2), QStringLiteral("Porch"));
    QCOMPARE(f->getDevTalkVolume(1), 60);
    QCOMPARE(f->getDevLEDSwitch(1), 0);
    QCOMPARE(f->getDevSupperPwr(1), 0);
    // None of the six readers above writes a line from this file.
    QCOMPARE(log.lines().filter(QStringLiteral("[ sys/CommHanderDevOps.cpp - ")).size(), 0);

    QCOMPARE(f->getDevPirSensitivity(1), 3);
    QCOMPARE(f->getDevPowerSupply(1), 1);
    QCOMPARE(f->getDevLowBatteryAlarmThreshold(1), 15);
    QCOMPARE(f->getDevMonitorTime(1), 2);
    // The count covers everything captured so far, so each of these four readers logs exactly one
    // line.
    QCOMPARE(log.lines().filter(QStringLiteral("[ sys/CommHanderDevOps.cpp - ")).size(), 4);

    // Numbers outside 0..3 read 0 for the two switches, whatever the file holds.
    QCOMPARE(f->getDevLEDSwitch(4), 0);
    // Device 4's settings hold 1 for both switches, yet it reads 0.
    QCOMPARE(f->getDevSupperPwr(4), 0);
    QCOMPARE(f->getDevSupperPwr(-1), 0);
}

void TstCommHanderDevOps::liveState()
{
    FacadeFixture fx;
    QVERIFY(fx.isValid());
    CommHander *f = fx.facade;

    // Battery: stored only for 0..3 and 0..100.
    QCOMPARE(f->getDevRemainingBattery(1), -1);
    // Values outside 0..100 are ignored: the reading stays -1.
    f->setDevRemainingBattery(1, 101);
    f->setDevRemainingBattery(1, -5);
    QCOMPARE(f->getDevRemainingBattery(1), -1);
    // Both ends of 0..100 are accepted.
    f->setDevRemainingBattery(1, 0);
    QCOMPARE(f->getDevRemainingBattery(1), 0);
    f->setDevRemainingBattery(1, 100);
    QCOMPARE(f->getDevRemainingBattery(1), 100);
    // A number above 3 is stored too, and another number above 3 reads it back: 4 writes 50, 6
    // reads 50, while device 3 keeps -1.
    f->setDevRemainingBattery(4, 50);
    QCOMPARE(f->getDevRemainingBattery(6), 50);
    QCOMPARE(f->getDevRemainingBattery(3), -1);

    // Signal level.
    f->setDevSignal(2, 3);
    // Device 5 is ignored on write and reads 0, as does -1.
    f->setDevSignal(5, 4);
    QCOMPARE(f->getDevSignal(2), 3);
    QCOMPARE(f->getDevSignal(5), 0);
    QCOMPARE(f->getDevSignal(-1), 0);

    // Access-point values: numbers above 3 use device 0's entry.
    int a = 1, r = 1;
    // a and r start at 1, so reading 0 proves the getter wrote both outputs.
    f->getDevApInfo(2, &a, &r);
    QCOMPARE(a, 0);
    QCOMPARE(r, 0);
    f->setDevApInfo(2, -40, -55);
    // Writing device 9 fills device 0's entry, which both 0 and 9 then read.
    f->setDevApInfo(9, -61, -72);
    f->getDevApInfo(2, &a, &r);
    QCOMPARE(a, -40);
    QCOMPARE(r, -55);
    f->getDevApInfo(0, &a, &r);
    QCOMPARE(a, -61);
    QCOMPARE(r, -72);
    f->getDevApInfo(9, &a, &r);
    QCOMPARE(a, -61);
    QCOMPARE(r, -72);
}

QTEST_MAIN(TstCommHanderDevOps)
#include "tst_commhanderdevops.moc"
