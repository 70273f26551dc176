// The stand-in controller as a separate process on real queues: the start-up handshake,
// heartbeats, typed pushes, its console (no Wi-Fi password) and the demo root it seeds.
#include "ctrl/RecvMsgThread.h"
#include "ctrl/ShmMutex.h"
#include "ctrl/SysRoot.h"
#include "sys/CommSettingsHelper.h"
#include "support/TestProgram.h"
#include "support/TestRoot.h"
#include "sys/CommCmdIds.h"
#include "sys/CommMsgHander.h"

#include <QDate>
#include <QDateTime>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTime>

#include <cstring>

namespace {
QString simPath()
{
    // The executable sits in the folder named by UI_TEST_BIN_DIR. If that variable is unset the
    // prefix is empty, and the path becomes /controller-sim.
    return qEnvironmentVariable("UI_TEST_BIN_DIR") + QStringLiteral("/controller-sim");
}

// Received messages of one id.
QList<QByteArray> payloadsOf(const QSignalSpy &spy, quint32 cmd)
{
    // The spy's order is kept, so first() is the earliest reply of that id; argument 0 of each
    // signal is the id and argument 1 the payload.
    QList<QByteArray> out;
    for (const QList<QVariant> &args : spy) {
        if (args.at(0).toUInt() == cmd)
            out << args.at(1).toByteArray();
    }
    return out;
}
} // namespace

class TstControllerSim : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void seedDemo();
    void seedWritesUnderTheSettingsLock();
    void handshakeHeartbeatAndPushes();
    void fixedClock_data();
    void fixedClock();
    void factoryTestRepliesAndLog();
};

void TstControllerSim::initTestCase()
{
    // A missing executable fails the run at once, instead of letting each test time out waiting on
    // a process.
    if (!QFileInfo(simPath()).isExecutable())
        QFAIL(qPrintable(QStringLiteral("no stand-in controller at %1 (UI_TEST_BIN_DIR)").arg(simPath())));
}

void TstControllerSim::seedDemo()
{
    TestRoot root;
    QProcess sim;
    // --seed-demo writes the demo settings and the Wi-Fi marker under this test's root, then exits
    // with code 0.
    TestProgram::start(sim, simPath(), {QStringLiteral("--seed-demo")});
    QVERIFY(sim.waitForFinished(10000));
    QCOMPARE(sim.exitStatus(), QProcess::NormalExit);
    QCOMPARE(sim.exitCode(), 0);

    QSettings s(root.path(QStringLiteral("/ztdisk/sysconfig.ini")), QSettings::IniFormat);
    s.setIniCodec("UTF-8");
    QCOMPARE(s.status(), QSettings::NoError);
    const QStringList groups = s.childGroups();
    // The demo must have four device groups and a default. Subdevice flags mark dev0 and dev1 as
    // in use and dev2 as free, and its count is 2.
    for (const char *g : {"Version", "Wifi", "Time", "ToneRing", "Talk", "Screen", "Language", "Tessary",
                          "Subdevice", "dev_default", "dev0", "dev1", "dev2", "dev3"})
        QVERIFY2(groups.contains(QLatin1String(g)), g);
    QCOMPARE(s.value(QStringLiteral("Subdevice/count")).toInt(), 2);
    QCOMPARE(s.value(QStringLiteral("Subdevice/dev0")).toInt(), 1);
    QCOMPARE(s.value(QStringLiteral("Subdevice/dev1")).toInt(), 1);
    QCOMPARE(s.value(QStringLiteral("Subdevice/dev2")).toInt(), 0);
    for (const char *dev : {"dev0", "dev1"}) {
        const QString mac = s.value(QStringLiteral("%1/tqMac").arg(QLatin1String(dev))).toString();
        // A MAC address as six upper-case hex pairs joined by colons.
        QVERIFY2(QRegularExpression(QStringLiteral("^([0-9A-F]{2}:){5}[0-9A-F]{2}$")).match(mac).hasMatch(), dev);
        QVERIFY(!s.value(QStringLiteral("%1/szCamName").arg(QLatin1String(dev))).toString().isEmpty());
    }
    QCOMPARE(s.value(QStringLiteral("dev2/staIdx")).toInt(), 2);
    QCOMPARE(s.value(QStringLiteral("dev0/monitorTime")).toInt(), 3);
    // Wi-Fi: the client's marker and a network joined with a password.
    QVERIFY(QFileInfo::exists(root.path(QStringLiteral("/tmp/wifi/wpa_supplicant"))));
    QCOMPARE(s.value(QStringLiteral("Wifi/wifi_switch")).toInt(), 1);
    QCOMPARE(s.value(QStringLiteral("Wifi/bSet")).toInt(), 1);
    QCOMPARE(s.value(QStringLiteral("Wifi/bPSK")).toInt(), 1);
    QCOMPARE(s.value(QStringLiteral("Wifi/ssid")).toString(), QStringLiteral("HomeNet"));
    QVERIFY(s.value(QStringLiteral("Wifi/pwd")).toString().size() >= 8);
}

void TstControllerSim::handshakeHeartbeatAndPushes()
{
    TestRoot root;
    // The queue keys 14 and 15 under /tmp/ui_cmd are claimed for this root before either side
    // opens a queue.
    QVERIFY(root.claimIpcKeys(QStringLiteral("/tmp/ui_cmd"), {14, 15}));
    QProcess sim;
    sim.setProcessChannelMode(QProcess::SeparateChannels);
    TestProgram::start(sim, simPath());
    QVERIFY(sim.waitForStarted(5000));

    CommMsgHander link;
    QSignalSpy spy(&link, &CommMsgHander::sigRecvMsg);
    // One state request is sent before the threads start and one after. Both must be answered, so
    // a request sent before startThreads is not lost.
    link.sendSetUiStateReq(0);
    link.startThreads();
    link.sendSetUiStateReq(1);
    link.sendHeartbeatReq();
    link.sendHeartbeatReq();
    link.sendSetWifiInfoReq(1, 1, 1, QStringLiteral("HomeNet"), QStringLiteral("s3cr3t-pass"));

    QTRY_COMPARE_WITH_TIMEOUT(payloadsOf(spy, SET_UI_STATE_RESP).size(), 2, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(payloadsOf(spy, HEARTBEAT_RESP).size(), 2, 10000);
    for (const QByteArray &p : payloadsOf(spy, SET_UI_STATE_RESP) + payloadsOf(spy, HEARTBEAT_RESP))
        QVERIFY(!p.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(payloadsOf(spy, SET_WIFI_INFO_RESP).size(), 1, 10000);
    // The Wi-Fi reply is 100 bytes, with 0 in its last byte for success.
    QCOMPARE(payloadsOf(spy, SET_WIFI_INFO_RESP).first().size(), 100); // result at byte 99
    QCOMPARE(int(payloadsOf(spy, SET_WIFI_INFO_RESP).first().at(99)), 0);

    // Typed commands become pushes; a bad line is refused and changes nothing.
    sim.write("call 9\nbogus\ncall 1\nscreen off\nsd out\n");
    QTRY_COMPARE_WITH_TIMEOUT(payloadsOf(spy, GET_SD_INFO_RESP).size(), 1, 10000);
    const QList<QByteArray> events = payloadsOf(spy, PUSH_DEV_EVENT_REQ);
    QVERIFY(!events.isEmpty()); // ringing; the playing push follows a second later
    QCOMPARE(events.first().size(), 24);
    QCOMPARE(int(events.first().at(0)), 1); // device
    QCOMPARE(int(events.first().at(1)), 3); // call
    QCOMPARE(int(events.first().at(2)), 0); // loading
    QCOMPARE(int(events.first().at(3)), 1); // in use
    const QList<QByteArray> screen = payloadsOf(spy, SCREEN_ON_OFF_REQ);
    QCOMPARE(screen.size(), 1);
    // Byte 1 of the screen push holds the new state, here 0 for off.
    QCOMPARE(int(screen.first().at(1)), 0);
    QCOMPARE(int(payloadsOf(spy, GET_SD_INFO_RESP).first().at(24)), 0); // card absent

    sim.write("quit\n");
    QVERIFY(sim.waitForFinished(5000));
    QCOMPARE(sim.exitCode(), 0);
    const QString out = QString::fromLocal8Bit(sim.readAllStandardOutput());
    QVERIFY2(out.contains(QLatin1String("<- SET_UI_STATE_REQ (0x20220611) len 4 state 1")), qPrintable(out));
    QVERIFY(out.contains(QLatin1String("<- HEARTBEAT_REQ (0x20220009) len 4")));
    // The password sent above must show up only as <hidden>.
    QVERIFY(out.contains(QLatin1String("ssid \"HomeNet\" pwd <hidden>")));
    QVERIFY(!out.contains(QLatin1String("s3cr3t")));
    QVERIFY(out.contains(QLatin1String("!! device number 9 is not 0 to 3")));
    QVERIFY(out.contains(QLatin1String("!! unknown command \"bogus\"")));
    link.stopThreads();
}

void TstControllerSim::fixedClock_data()
{
    QTest::addColumn<QString>("clock");
    QTest::addColumn<qint64>("utc"); // -1: the option is refused
    // The reply carries UTC seconds and the zone (8 hours in the demo settings): the wall-clock
    // time given is the zone's local time, whatever zone this process runs in.
    QTest::newRow("morning") << QStringLiteral("2026-05-20T09:30:00")
                             << QDateTime(QDate(2026, 5, 20), QTime(1, 30), Qt::UTC).toSecsSinceEpoch();
    QTest::newRow("local time before UTC midnight") << QStringLiteral("2026-01-01T03:00:00")
                             << QDateTime(QDate(2025, 12, 31), QTime(19, 0), Qt::UTC).toSecsSinceEpoch();
    QTest::newRow("not a time") << QStringLiteral("09:30") << qint64(-1);
    QTest::newRow("no such day") << QStringLiteral("2026-02-30T09:30:00") << qint64(-1);
}

void TstControllerSim::fixedClock()
{
    QFETCH(QString, clock);
    QFETCH(qint64, utc);

    TestRoot root;
    QVERIFY(root.claimIpcKeys(QStringLiteral("/tmp/ui_cmd"), {14, 15}));
    // The demo settings file holds the zone (8 hours).
    QProcess seed;
    TestProgram::start(seed, simPath(), {QStringLiteral("--seed-demo")});
    QVERIFY(seed.waitForFinished(10000));
    QCOMPARE(seed.exitCode(), 0);
    QProcess sim;
    sim.setProcessChannelMode(QProcess::SeparateChannels);
    TestProgram::start(sim, simPath(), {QStringLiteral("--clock"), clock});
    QVERIFY(sim.waitForStarted(5000));
    if (utc < 0) {
        QVERIFY(sim.waitForFinished(10000));
        QCOMPARE(sim.exitCode(), 2);
        QVERIFY(sim.readAllStandardOutput().contains("--clock needs a time"));
        return;
    }

    CommMsgHander link;
    QSignalSpy spy(&link, &CommMsgHander::sigRecvMsg);
    link.startThreads();
    link.sendGetSysTimeReq();
    QTRY_COMPARE_WITH_TIMEOUT(payloadsOf(spy, GET_SYS_TIME_RESP).size(), 1, 10000);
    const QByteArray reply = payloadsOf(spy, GET_SYS_TIME_RESP).first();
    QCOMPARE(reply.size(), 24);
    qint64 secs = 0;
    // The 24-byte reply holds the UTC seconds as 8 bytes at offset 8 and the zone in byte 16.
    // memcpy reads the seconds without an aligned load, in this machine's byte order.
    std::memcpy(&secs, reply.constData() + 8, sizeof secs);
    // The clock runs on from the moment the stand-in started.
    QVERIFY2(secs >= utc && secs < utc + 30, qPrintable(QString::number(secs - utc)));
    QCOMPARE(int(reply.at(16)), 8);

    sim.write("quit\n");
    QVERIFY(sim.waitForFinished(5000));
    link.stopThreads();
}

void TstControllerSim::seedWritesUnderTheSettingsLock()
{
    TestRoot root;
    // Only the lock's key 15 under /tmp/ini_shmtx is claimed. The test takes the lock as the
    // interface would, and the seed must block on it.
    QVERIFY(root.claimIpcKeys(QStringLiteral("/tmp/ini_shmtx"), {15}));
    ShmMutex lock(SysRoot::nativePath("/tmp/ini_shmtx").constData(), 15);
    QVERIFY(lock.lock());

    QProcess sim;
    TestProgram::start(sim, simPath(), {QStringLiteral("--seed-demo")});
    QVERIFY(sim.waitForStarted(5000));
    // While the interface holds the lock the stand-in must not replace the file.
    QVERIFY(!sim.waitForFinished(400));
    QVERIFY(!QFileInfo::exists(root.path(QStringLiteral("/ztdisk/sysconfig.ini"))));

    lock.unlock();
    QVERIFY(sim.waitForFinished(10000));
    QCOMPARE(sim.exitCode(), 0);

    // Once the lock is released the seed finishes, and the settings reader sees the written file:
    // camera 0's name and two subdevices.
    CommSettingsHelper reader;
    QCOMPARE(reader.getDevCamName(0), QStringLiteral("Front door"));
    QCOMPARE(reader.getSubdevice().count, 2);
}

void TstControllerSim::factoryTestRepliesAndLog()
{
    TestRoot root;
    QVERIFY(root.claimIpcKeys(QStringLiteral("/tmp/ui_cmd"), {14, 15}));
    QProcess sim;
    sim.setProcessChannelMode(QProcess::SeparateChannels);
    TestProgram::start(sim, simPath());
    QVERIFY(sim.waitForStarted(5000));

    CommMsgHander link;
    QSignalSpy spy(&link, &CommMsgHander::sigRecvMsg);
    link.startThreads();
    const char code[] = "sim-chip-code-XYZ";
    QByteArray log; // the stand-in's output so far
    // output adds whatever the process has printed since the last call and returns all of it, so
    // text printed earlier is still found by later checks.
    auto output = [&sim, &log] { return log += sim.readAllStandardOutput(); };

    // Without a setting the style is echoed; `code style N` changes the next reply only; a
    // failure comes from the reply policies.
    link.sendChangeHgPublicCodeReq(1, code);
    QTRY_COMPARE_WITH_TIMEOUT(payloadsOf(spy, CHANGE_HG_PUBLIC_CODE_RESP).size(), 1, 10000);
    // Style 256 does not fit in a byte and is refused. Style 7 applies to the next reply only, so
    // the replies carry style 1 (echoed), 7, then 0; the fourth, sent after the fail policy,
    // carries result 1.
    sim.write("code style 7\ncode style 256\n");
    QTRY_VERIFY_WITH_TIMEOUT(output().contains("carries style byte 7"), 10000);
    link.sendChangeHgPublicCodeReq(0, code);
    link.sendChangeHgPublicCodeReq(0, code);
    QTRY_COMPARE_WITH_TIMEOUT(payloadsOf(spy, CHANGE_HG_PUBLIC_CODE_RESP).size(), 3, 10000);
    sim.write("fail next CHANGE_HG_PUBLIC_CODE_REQ\n");
    QTRY_VERIFY_WITH_TIMEOUT(output().contains("policy:"), 10000);
    link.sendChangeHgPublicCodeReq(0, code);
    QTRY_COMPARE_WITH_TIMEOUT(payloadsOf(spy, CHANGE_HG_PUBLIC_CODE_RESP).size(), 4, 10000);
    const QList<QByteArray> codes = payloadsOf(spy, CHANGE_HG_PUBLIC_CODE_RESP);
    // Each reply is 66 bytes, with the style in byte 0 and the result in byte 65.
    const QList<QPair<int, int>> styleAndResult{{1, 0}, {7, 0}, {0, 0}, {0, 1}};
    for (int i = 0; i < codes.size(); ++i) {
        QCOMPARE(codes.at(i).size(), 66);
        QCOMPARE(int(quint8(codes.at(i).at(0))), styleAndResult.at(i).first);
        QCOMPARE(int(quint8(codes.at(i).at(65))), styleAndResult.at(i).second);
    }

    // Motion-sensitivity replies for a device, succeeded or failed.
    sim.write("pirset 0\npirset 2 fail\npirset 5\n");
    QTRY_COMPARE_WITH_TIMEOUT(payloadsOf(spy, SET_DEV_PIR_SENSITIVITY_RESP).size(), 2, 10000);
    const QList<QByteArray> pir = payloadsOf(spy, SET_DEV_PIR_SENSITIVITY_RESP);
    QCOMPARE(pir.at(0).size(), 21);
    QCOMPARE(int(pir.at(0).at(0)), 0);
    QCOMPARE(int(pir.at(0).at(20)), 0);
    QCOMPARE(int(pir.at(1).at(0)), 2);
    QCOMPARE(int(pir.at(1).at(20)), 1);

    // The speaker and microphone tests' requests are logged with what they ask for.
    link.sendPlayAudioReq(1, QStringLiteral("/mnt/extsd/systest/notify.mp3"));
    link.sendPlayAudioReq(0, QString());
    STR_DEV_HEAD loop;
    std::memset(&loop, 0, sizeof loop);
    // Device number 255 is logged as the capture-and-playback loop, switched on and then off.
    loop.devNo = 255;
    link.sendDevTalkReq(loop, 1, 0);
    link.sendDevTalkReq(loop, 0, 0);
    // The heartbeat is sent last, and its reply is awaited as the sign that the requests before it
    // have been handled and logged.
    link.sendHeartbeatReq();
    QTRY_COMPARE_WITH_TIMEOUT(payloadsOf(spy, HEARTBEAT_RESP).size(), 1, 10000);

    sim.write("quit\n");
    QVERIFY(sim.waitForFinished(5000));
    const QString out = QString::fromLocal8Bit(output());
    QVERIFY2(out.contains(QLatin1String("CHANGE_HG_PUBLIC_CODE_REQ (0x")), qPrintable(out));
    // The request is logged with its style and the code's length only, never the code itself.
    QVERIFY(out.contains(QLatin1String("style 0 code <17 bytes>")));
    // No deployment file on this root: the code is none of its codes (the factory test's end-to-end
    // test sees the deployment's test code named).
    QVERIFY(out.contains(QLatin1String("chip code: none of the deployment's codes")));
    QVERIFY(out.contains(QLatin1String("style 7 result 0")));
    QVERIFY(out.contains(QLatin1String("play \"/mnt/extsd/systest/notify.mp3\"")));
    QVERIFY(out.contains(QLatin1String("len 129 stop")));
    QVERIFY(out.contains(QLatin1String("dev 255 (capture-and-playback loop) on")));
    QVERIFY(out.contains(QLatin1String("dev 255 (capture-and-playback loop) off")));
    QVERIFY(out.contains(QLatin1String("!! code style S")));
    QVERIFY(out.contains(QLatin1String("!! device number 5 is not 0 to 3")));
    // The chip's code is a credential: never in the stand-in's log.
    QVERIFY(!out.contains(QLatin1String(code)));
    link.stopThreads();
}

QTEST_GUILESS_MAIN(TstControllerSim)
#include "tst_controllersim.moc"
