/*
 * Checks how CommSettingsHelper turns the INI file at kIni into raw STR_SYS_INFO and STR_DEV_INFO
 * images and typed getter values. The cases cover defaults for an absent or empty file, per-key
 * clamping, truncation and encoding at fixed byte offsets, getters that ignore table defaults,
 * re-reading after rewrites, waiting on the shared lock, thread isolation and the built-in default
 * table. init gives each test a fresh TestRoot and reader, and cleanup drops them, so no parsed
 * state carries over between rows. Records are compared as raw bytes through bytesOf, so each
 * expected image spells out the struct layout byte by byte, with zeros everywhere nothing is set.
 */
#include "ctrl/ShmMutex.h"
#include "ctrl/SysRoot.h"
#include "support/TestRoot.h"
#include "sys/CommSettingsHelper.h"

#include <QAtomicInt>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>
#include <QThread>

#include <cstring>
#include <memory>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// Device path of the settings file; TestRoot's path and writeFile map it into the test's own root.
const QString kIni = QStringLiteral("/ztdisk/sysconfig.ini");

template <typename T>
QByteArray bytesOf(const T &record)
{
    // Copies the object's in-memory bytes, padding included, so a comparison against a zero-filled
    // image also requires the reader to leave the padding zeroed.
    return QByteArray(reinterpret_cast<const char *>(&record), int(sizeof(T)));
}

void put(QByteArray &image, int offset, const QByteArray &bytes)
{
    // Overwrites bytes.size() bytes at offset and adds no terminator, so a text needs zeros after
    // it from the zero-filled image; the range must lie inside the image or its length changes.
    image.replace(offset, bytes.size(), bytes);
}
} // namespace

class TstCommSettingsHelper : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void emptyFileGivesGoldenRecords_data();
    void emptyFileGivesGoldenRecords();
    void recordReadings_data();
    void recordReadings();
    void gettersReadTheirKeys();
    void missingKeysOfGetters();
    void rewriteWithSameSizeAndTimeIsSeen();
    void rereadWaitsForTheSharedLock();
    void threadsNeverSeeAnotherGroupsValue();
    void defaultTable();
    void maintenancePasswordsComeFromDeployment();

private:
    // Recreated by init for every test; it claims the lock key and holds the files the reader
    // sees.
    std::unique_ptr<TestRoot> m_root;
    // Made after m_root so that any file it reads while being built already resolves inside the
    // new root.
    std::unique_ptr<CommSettingsHelper> m_reader;
    // QVERIFY inside this helper returns only from the helper, so a failed write is recorded but
    // the calling test keeps running.
    void write(const QByteArray &ini) { QVERIFY(m_root->writeFile(kIni, ini)); }
};

void TstCommSettingsHelper::init()
{
    m_root.reset(new TestRoot);
    QVERIFY(m_root->isValid());
    // Claims key 15 on the lock path that the forked writer and controllerLock later open, so
    // every party locks the same ShmMutex.
    QVERIFY(m_root->claimIpcKeys(QStringLiteral("/tmp/ini_shmtx"), {15}));
    m_reader.reset(new CommSettingsHelper);
}

void TstCommSettingsHelper::cleanup()
{
    // The reader goes before the root, so it never outlives the files and IPC keys the root owns.
    m_reader.reset();
    m_root.reset();
}

void TstCommSettingsHelper::emptyFileGivesGoldenRecords_data()
{
    QTest::addColumn<bool>("present");
    // An absent file and a zero-length file must both yield exactly the same default images.
    QTest::newRow("no file") << false;
    QTest::newRow("empty file") << true;
}

void TstCommSettingsHelper::emptyFileGivesGoldenRecords()
{
    QFETCH(bool, present);
    if (present)
        write(QByteArray());

    // 464-byte STR_SYS_INFO image built from table defaults. The offsets match the recordReadings
    // rows: devName 0, devType 24, clientID 64 (its default cut to four characters), timeZone 177,
    // Talk Volume 457 and Screen contrast 458.
    QByteArray sys(464, '\0');
    put(sys, 0, QByteArray("INDOOR"));
    put(sys, 24, QByteArray("INDOOR"));
    put(sys, 40, QByteArray("UNKNOWN_NULL"));
    put(sys, 64, QByteArray("UNKN"));
    sys[176] = 1;
    sys[177] = 8;
    sys[457] = 80;
    sys[458] = sys[459] = sys[460] = 50;
    sys[462] = 1;
    QCOMPARE(bytesOf(m_reader->getSysInfo()), sys);

    // A 112-byte STR_DEV_INFO image in which only byte 0, the requested device number, is set.
    QByteArray dev(112, '\0');
    dev[0] = 2;
    QCOMPARE(bytesOf(m_reader->getDevInfo(2)), dev);
}

void TstCommSettingsHelper::recordReadings_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<bool>("device"); // STR_DEV_INFO of device 1, else STR_SYS_INFO
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("expected");

    // The SSID field runs from 69 to the password at 101, so it is exactly 32 bytes long. A
    // 32-character SSID therefore leaves no room for a terminator.
    const QByteArray ssid32(32, 'S');
    const QByteArray name24(24, 'N');
    // One byte stores 300 as 300 - 256 = 44, so the value wraps rather than clamps.
    QTest::newRow("byte key 300") << QByteArray("[Talk]\nVolume=300\n") << false << 457
                                  << QByteArray(1, 44);
    // A negative value for an unsigned key does not parse, and the byte becomes 0.
    QTest::newRow("unsigned key negative") << QByteArray("[ToneRing]\nVolume=-5\n") << false
                                           << 200 << QByteArray(1, 0);
    // timeZone is signed, so -5 is stored as its two's-complement byte 0xFB.
    QTest::newRow("negative zone") << QByteArray("[Time]\ntimeZone=-5\n") << false << 177
                                   << QByteArray(1, char(0xFB));
    // A value that does not parse gives 0, not the table default of 50 seen at 458 in the
    // empty-file image.
    QTest::newRow("abc for a defaulted number") << QByteArray("[Screen]\ncontrast=abc\n")
                                                << false << 458 << QByteArray(1, 0);
    // A key that is present but empty yields 24 zero bytes; it does not fall back to the default
    // text.
    QTest::newRow("empty text keeps no default") << QByteArray("[Version]\ndevName=\n") << false
                                                 << 0 << QByteArray(24, '\0');
    // In the record the literal text UNKNOWN_NULL is copied as it is, unlike getDevCamName further
    // down.
    QTest::newRow("UNKNOWN_NULL passed on") << QByteArray("[Wifi]\nssid=UNKNOWN_NULL\n") << false
                                            << 69 << QByteArray("UNKNOWN_NULL\0", 13);
    QTest::newRow("32-byte SSID meets the password")
        << QByteArray("[Wifi]\nssid=" + ssid32 + "\npwd=p\n") << false << 69 << ssid32 + "p";
    // Characters past 32 are dropped. Byte 101 stays 0 because this file has no pwd key.
    QTest::newRow("longer SSID cut") << QByteArray("[Wifi]\nssid=" + ssid32 + "XYZ\n") << false
                                     << 69 << ssid32 + '\0';
    // A comma neither splits the value into a list nor ends it.
    QTest::newRow("comma in SSID") << QByteArray("[Wifi]\nssid=home, office\n") << false << 69
                                   << QByteArray("home, office\0", 13);
    // The INI text is pwd="a,\"b": the outer quotes are stripped and \" becomes a single quote
    // character, which gives a,"b.
    QTest::newRow("quoted value") << QByteArray("[Wifi]\npwd=\"a,\\\"b\"\n") << false << 101
                                  << QByteArray("a,\"b\0", 5);
    // devName keeps the UTF-8 bytes as they are.
    QTest::newRow("UTF-8 device name")
        << QString::fromUtf8("[Version]\ndevName=门口\n").toUtf8() << false << 0
        << QString::fromUtf8("门口").toUtf8() + '\0';
    // devType is stored as Latin-1, so a character outside it becomes '?'.
    QTest::newRow("Latin-1 device type")
        << QString::fromUtf8("[Version]\ndevType=A门\n").toUtf8() << false << 24
        << QByteArray("A?\0", 3);
    // clientID keeps only four characters followed by a terminator: ABCDEFG gives ABCD.
    QTest::newRow("client id keeps four") << QByteArray("[Version]\nclientID=ABCDEFG\n") << false
                                          << 64 << QByteArray("ABCD\0", 5);
    // The [Wifi] group exists but wifi_switch is missing, and its byte stays 0.
    QTest::newRow("wifi switch without default") << QByteArray("[Wifi]\nssid=x\n") << false
                                                 << 165 << QByteArray(1, 0);

    // szCamName starts at offset 1; 24 characters fit and are followed by at least two zero bytes.
    QTest::newRow("24-byte name") << QByteArray("[dev1]\nszCamName=" + name24 + "\n") << true << 1
                                  << name24 + QByteArray(2, '\0');
    QTest::newRow("longer name cut") << QByteArray("[dev1]\nszCamName=" + name24 + "MORE\n")
                                     << true << 1 << name24 + QByteArray(2, '\0');
    QTest::newRow("comma in name") << QByteArray("[dev1]\nszCamName=Front, gate\n") << true << 1
                                   << QByteArray("Front, gate\0", 12);
    // Device bytes wrap the same way: 300 gives 44 at offset 68.
    QTest::newRow("device byte 300") << QByteArray("[dev1]\nalarmSensitvity=300\n") << true
                                     << 68 << QByteArray(1, 44);
    // tqMac is 17 characters plus a terminator at 74..91, so tqIp starts right after it at 92; the
    // expected span is 18 + 8 = 26 bytes.
    QTest::newRow("mac") << QByteArray("[dev1]\ntqMac=11:22:33:44:55:66\ntqIp=1.2.3.4\n") << true
                         << 74 << QByteArray("11:22:33:44:55:66\0" "1.2.3.4\0", 26);
    // A key under [dev2] must not land in device 1's record.
    QTest::newRow("other device's group") << QByteArray("[dev2]\ntalkVolume=9\n") << true << 69
                                          << QByteArray(1, 0);
}

void TstCommSettingsHelper::recordReadings()
{
    QFETCH(QByteArray, ini);
    QFETCH(bool, device);
    QFETCH(int, offset);
    QFETCH(QByteArray, expected);
    write(ini);
    const QByteArray image = device ? bytesOf(m_reader->getDevInfo(1))
                                    : bytesOf(m_reader->getSysInfo());
    // Comparing hex strings makes a mismatch print readable bytes.
    QCOMPARE(image.mid(offset, expected.size()).toHex(), expected.toHex());
}

void TstCommSettingsHelper::gettersReadTheirKeys()
{
    // A single file that carries a key for every getter. dev3's name is the lowercase
    // unknown_null, while dev0 has the exact UNKNOWN_NULL.
    write("[Version]\nqrInfo=QR,1\ndevType=IDU\n"
          "[Wifi]\nwifi_switch=1\nbSet=2\nbPSK=0\nssid=my, net\npwd=p=w\n"
          "[Time]\nisAutoGetTime=1\ntimeZone=-5\nisDst=1\n"
          "[ToneRing]\nVolume=70\ncallTime=45\npirToneRing=a.wav\ncallToneRing=b,c.wav\nMuteEn=1\n"
          "[Talk]\nVolume=60\n[Screen]\nScreenSaver=120\nbacklight=40\n[Language]\nlanguage=3\n"
          "[Subdevice]\ncount=2\ndev0=0\ndev1=1\ndev2=0\ndev3=2\n"
          "[dev3]\nszCamName=unknown_null\nfirmware=F1\nclientID=C1\nszDevType=T1\n"
          "LEDSwitch=0\nSupperPwr=1\ntqMac=aa:bb\ndevType=4\ntalkVolume=300\nringtoneVolume=5\n"
          "callToneSwitch=1\npirToneSwitch=0\npirMuteEn=1\npushSwitch=1\npirPushSwitch=0\n"
          "callPushSwitch=1\nmonitorTime=5\nlowBatteryThr=15\ndevPowerSupply=1\n"
          "[dev0]\nszCamName=UNKNOWN_NULL\n");
    QCOMPARE(m_reader->getQrInfo(), QStringLiteral("QR,1"));
    QCOMPARE(m_reader->getSysDevType(), QStringLiteral("IDU"));

    bool sw = false, bSet = false, bPSK = true;
    QString ssid, pwd;
    QCOMPARE(m_reader->getWifiInfo(sw, bSet, bPSK, ssid, pwd), 1);
    QVERIFY(sw && bSet && !bPSK);
    QCOMPARE(ssid, QStringLiteral("my, net"));
    QCOMPARE(pwd, QStringLiteral("p=w"));

    bool autoTime = false;
    int8_t zone = 0;
    uint8_t dst = 0;
    m_reader->getTimeInfo(autoTime, zone, dst);
    QVERIFY(autoTime);
    QCOMPARE(int(zone), -5);
    QCOMPARE(int(dst), 1);
    // The system record picks up the same signed time zone the getter returns.
    QCOMPARE(int(m_reader->getSysInfo().timeZone), -5);

    int callTime = 0, volume = 0;
    QString pir, call;
    m_reader->getToneRingInfo(callTime, volume, pir, call);
    QCOMPARE(callTime, 45);
    QCOMPARE(volume, 70);
    QCOMPARE(pir, QStringLiteral("a.wav"));
    QCOMPARE(call, QStringLiteral("b,c.wav"));
    QVERIFY(m_reader->getMuteEn());
    QCOMPARE(int(m_reader->getTalkVolume()), 60);
    QCOMPARE(int(m_reader->getLanguage()), 3);
    int saver = 0, backlight = 0;
    m_reader->getScreenInfo(saver, backlight);
    QCOMPARE(saver, 120);
    QCOMPARE(backlight, 40);

    const STR_SUBDEVICE sub = m_reader->getSubdevice();
    QCOMPARE(sub.count, 2);
    QCOMPARE(QVector<int>({sub.dev[0], sub.dev[1], sub.dev[2], sub.dev[3]}),
             QVector<int>({0, 1, 0, 2}));
    // Pre-filled with {7, 7} to show that the call replaces the contents. The result lists the
    // slots whose value is nonzero: dev1=1 and dev3=2 give {1, 3}.
    QVector<int> list{7, 7};
    m_reader->getSubdeviceList(list);
    QCOMPARE(list, QVector<int>({1, 3}));

    QString fw, cid, type, mac;
    m_reader->getDevVersionInfo(3, fw, cid, type);
    QCOMPARE(QStringList({fw, cid, type}), QStringList({"F1", "C1", "T1"}));
    m_reader->getDevMac(3, mac);
    QCOMPARE(mac, QStringLiteral("aa:bb"));
    // The getter turns the exact text UNKNOWN_NULL into an empty string but keeps the lowercase
    // form.
    QCOMPARE(m_reader->getDevCamName(0), QString());
    QCOMPARE(m_reader->getDevCamName(3), QStringLiteral("unknown_null"));
    QCOMPARE(int(m_reader->getDevLEDSwitch(3)), 0);
    QCOMPARE(int(m_reader->getDevSupperPwr(3)), 1);
    QCOMPARE(int(m_reader->getDevType(3)), 4);
    uint8_t talk = 0, ring = 0;
    m_reader->getDevVolume(3, talk, ring);
    // The getter wraps the same way: talkVolume=300 gives 44.
    QCOMPARE(int(talk), 44);
    QCOMPARE(int(ring), 5);
    bool callTone = false, pirTone = true, pirMute = false;
    m_reader->getDevToneSwitch(3, callTone, pirTone, pirMute);
    QVERIFY(callTone && !pirTone && pirMute);
    bool pirPush = true, callPush = false;
    // Registered before the call. QTest then hides the debug line, and fails the test if the line
    // is never logged.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("get call true pir false")));
    m_reader->getDevPushSwitch(3, pirPush, callPush);
    QVERIFY(!pirPush && callPush);
    QVERIFY(m_reader->getDevPushNotify(3));
    QCOMPARE(int(m_reader->getDevMonitorTime(3)), 5);
    QCOMPARE(int(m_reader->getDevLowBatteryThr(3)), 15);
    QCOMPARE(int(m_reader->getDevPowerSupply(3)), 1);
    // With no sensitivity key in [dev3], the getter gives 0.
    QCOMPARE(int(m_reader->getDevPirSensitivity(3)), 0);

    // A device number without a group reads as zeros: only the number byte is set.
    QByteArray five(112, '\0');
    five[0] = 5;
    QCOMPARE(bytesOf(m_reader->getDevInfo(5)), five);
}

void TstCommSettingsHelper::missingKeysOfGetters()
{
    // Each getter without a table default gives false, empty or 0 for a missing key, while the
    // record still applies the table default.
    write("[Wifi]\nssid=x\n[Subdevice]\ndev1=-1\n");
    bool sw = true, bSet = true, bPSK = true;
    // pwd is pre-set so the test can check that a missing key overwrites it with an empty string.
    QString ssid, pwd = QStringLiteral("old");
    m_reader->getWifiInfo(sw, bSet, bPSK, ssid, pwd);
    QVERIFY(!sw && !bSet && !bPSK); // no table default for the getters
    QCOMPARE(pwd, QString());
    QCOMPARE(int(m_reader->getLanguage()), 0);
    // The record uses the table default for language, 1, where getLanguage gives 0.
    QCOMPARE(int(m_reader->getSysInfo().language), 1);
    QCOMPARE(m_reader->getQrInfo(), QString());
    // The raw slot keeps -1.
    QCOMPARE(m_reader->getSubdevice().dev[1], -1);
    QVector<int> list;
    m_reader->getSubdeviceList(list);
    QVERIFY(list.isEmpty()); // -1 is not a number read unsigned
}

// Both contents have the same length and the test restores the old modification time, so the
// reader must notice the change by something other than size and time.
void TstCommSettingsHelper::rewriteWithSameSizeAndTimeIsSeen()
{
    write("[Talk]\nVolume=80\n");
    const QString path = m_root->path(kIni);
    const QDateTime stamp = QFileInfo(path).lastModified();
    QCOMPARE(int(m_reader->getTalkVolume()), 80);

    write("[Talk]\nVolume=90\n");
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(stamp, QFileDevice::FileModificationTime));
    f.close();
    // Confirms the stamp really was restored, so the test checks what its name says.
    QCOMPARE(QFileInfo(path).lastModified(), stamp);
    QCOMPARE(int(m_reader->getTalkVolume()), 90);
}

void TstCommSettingsHelper::rereadWaitsForTheSharedLock()
{
    // A writer standing in for the controller rewrites the file under the shared lock in two
    // steps; a getter called meanwhile sees only the finished file.
    write("[Talk]\nVolume=10\n");
    // The child writes one byte to this pipe once it holds the lock and has flushed a half-written
    // file.
    int fd[2];
    QCOMPARE(::pipe(fd), 0);
    const pid_t pid = ::fork();
    // The child uses _exit so that it does not run the Qt and test teardown it copied from the
    // parent.
    if (pid == 0) {
        ShmMutex lock(SysRoot::nativePath("/tmp/ini_shmtx").constData(), 15);
        // Exit code 2 means the lock was not taken; the parent requires code 0.
        if (!lock.lock())
            ::_exit(2);
        QFile f(SysRoot::path(kIni));
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write("[Talk]\n");
        // After the flush the file holds only "[Talk]\n" while the lock is held, so a reader that
        // does not wait would find no Volume key.
        f.flush();
        (void)::write(fd[1], "h", 1);
        ::usleep(300 * 1000);
        // The 300 ms pause is the window in which the parent's getter runs against the half file.
        f.write("Volume=20\n");
        f.close();
        lock.unlock();
        ::_exit(0);
    }
    pollfd p{fd[0], POLLIN, 0};
    // Waits up to 5 s for the signal byte; a result of 1 means the read end is readable.
    QCOMPARE(::poll(&p, 1, 5000), 1);
    // Only 20 passes. A stale cached 10 or a half-read 0 would show that the getter did not block
    // on the lock until the child finished.
    QCOMPARE(int(m_reader->getTalkVolume()), 20);
    int status = 0;
    // Reaps the child. Exit status 0 means it both took and released the lock.
    QCOMPARE(::waitpid(pid, &status, 0), pid);
    QCOMPARE(WEXITSTATUS(status), 0);
    ::close(fd[0]);
    ::close(fd[1]);
}

void TstCommSettingsHelper::threadsNeverSeeAnotherGroupsValue()
{
    const QByteArray ini = "[Talk]\nVolume=33\n[Language]\nlanguage=7\n"
                           "[dev1]\nszCamName=Gate, front\ntalkVolume=11\n"
                           "[dev2]\nszCamName=Garden\ntalkVolume=22\n";
    write(ini);
    QAtomicInt wrong;
    QAtomicInt stop;
    // Thread a checks the Talk group and dev1, thread b checks Language and dev2; any value taken
    // from the other thread's group counts as wrong.
    auto loop = [&](bool first) {
        while (!stop.loadAcquire()) {
            if (first) {
                if (m_reader->getTalkVolume() != 33 || m_reader->getDevCamName(1) != "Gate, front"
                    || m_reader->getDevInfo(1).talkVolume != 11)
                    wrong.ref();
            } else {
                if (m_reader->getLanguage() != 7 || m_reader->getDevCamName(2) != "Garden"
                    || m_reader->getDevInfo(2).talkVolume != 22)
                    wrong.ref();
            }
        }
    };
    std::unique_ptr<QThread> a(QThread::create(loop, true));
    std::unique_ptr<QThread> b(QThread::create(loop, false));
    a->start();
    b->start();
    // The controller keeps rewriting the file, under the shared lock, with the same values,
    // so the readers re-parse it all the time.
    ShmMutex controllerLock(SysRoot::nativePath("/tmp/ini_shmtx").constData(), 15);
    QElapsedTimer t;
    t.start();
    // Writes for about 700 ms. Each pass appends a different comment line, so the content changes
    // every time and forces a re-parse.
    for (int i = 0; t.elapsed() < 700; ++i) {
        QVERIFY(controllerLock.lock());
        write(ini + "; pass " + QByteArray::number(i) + "\n");
        controllerLock.unlock();
    }
    // The release store pairs with the acquire loads in the loop, so both threads see the stop and
    // end.
    stop.storeRelease(1);
    QVERIFY(a->wait(5000));
    QVERIFY(b->wait(5000));
    QCOMPARE(wrong.loadAcquire(), 0);
}

void TstCommSettingsHelper::defaultTable()
{
    // Expected entry counts and names for each default group, in table order.
    const int counts[] = {5, 5, 3, 5, 1, 5, 1, 2, 5, 26, 26, 26, 26, 26};
    const char *names[] = {"Version", "Wifi", "Time", "ToneRing", "Talk", "Screen", "Language",
                           "Tessary", "Subdevice", "dev_default", "dev0", "dev1", "dev2", "dev3"};
    for (int g = 0; g < CommSettingsHelper::kGroupCount; ++g) {
        const auto &group = m_reader->defaultGroup(g);
        QCOMPARE(group.name, names[g]);
        QCOMPARE(group.count, counts[g]);
        // The last counted entry must have a key and the next slot, when there is one, must be
        // empty, so count matches the entries actually filled.
        QCOMPARE(group.entries[group.count - 1].key[0] != 0, true);
        if (group.count < CommSettingsHelper::kEntriesPerGroup)
            QCOMPARE(group.entries[group.count].key[0], '\0');
    }
    // staIdx for dev_default and dev0 through dev3; dev_default and dev0 both use "0".
    const char *staIdx[] = {"0", "0", "1", "2", "3"};
    for (int d = 0; d < 5; ++d) {
        const auto &group = m_reader->defaultGroup(CommSettingsHelper::GroupDevDefault + d);
        QCOMPARE(group.entries[0].key, "staIdx");
        QCOMPARE(group.entries[0].value, staIdx[d]);
        // Index 25 is the 26th entry, the last one in each device group.
        QCOMPARE(group.entries[25].key, "tuyaVersionID");
        QCOMPARE(group.entries[25].value, "0.0.0");
    }
}

void TstCommSettingsHelper::maintenancePasswordsComeFromDeployment()
{
    // m_reader was built before any deployment file existed, so these defaults are empty.
    const auto &none = m_reader->defaultGroup(CommSettingsHelper::GroupTessary);
    QCOMPARE(none.entries[0].key, "password");
    QCOMPARE(none.entries[0].value, "");
    QCOMPARE(none.entries[1].key, "gw_password");
    QCOMPARE(none.entries[1].value, "");

    QVERIFY(m_root->writeFile(QStringLiteral("/usr/ztinfo/ui_defaults.ini"),
                              "[Tessary]\npassword=1357\ngw_password=246802\n"));
    // A reader built after the file is written takes its defaults from it, so these values are
    // read when the reader is constructed.
    CommSettingsHelper deployed;
    const auto &t = deployed.defaultGroup(CommSettingsHelper::GroupTessary);
    QCOMPARE(t.entries[0].value, "1357");
    QCOMPARE(t.entries[1].value, "246802");
}

// Runs the tests with a QCoreApplication and no GUI; the moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TstCommSettingsHelper)
#include "tst_commsettingshelper.moc"
