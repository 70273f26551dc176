// The stand-in controller's own settings: the store writes what a set request carries into its
// settings file (the group of the request's device, the other keys left alone), and the
// records it pushes come from its own reading of that file. The records are compared with
// what the interface's reader makes of the same file: two readers written apart, so that a
// fault in one does not hide behind the same fault in the other.
#include "sim/SimDemoSeeder.h"
#include "sim/SimSettingsFile.h"
#include "sim/SimSettingsRecords.h"
#include "sim/SimSettingsStore.h"
#include "support/LogCapture.h"
#include "support/TestRoot.h"
#include "sys/CommCmdIds.h"
#include "sys/CommSettingsHelper.h"
#include "sys/CommSysRecords.h"

#include <QSettings>
#include <QtTest>

#include <cstring>

namespace {
const QString kPath = QStringLiteral("/ztdisk/sysconfig.ini");

QByteArray devRequest(int dev, quint8 value)
{
    QByteArray b(20, '\0');
    b[0] = char(dev);
    b[19] = char(value);
    return b;
}
} // namespace

class TstSimSettingsStore : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void storesEachRow_data();
    void storesEachRow();
    void refusesWhatItCannotPlace_data();
    void refusesWhatItCannotPlace();
    void requestsWithoutRowsStoreNothing();
    void quotedTextsRoundTrip();
    void recordsAgreeWithTheInterfaceReader();

private:
    QVariant stored(const QString &key) const;

    TestRoot *m_root = nullptr;
};

void TstSimSettingsStore::init()
{
    m_root = new TestRoot;
    QVERIFY(m_root->claimIpcKeys(QStringLiteral("/tmp/ini_shmtx"), {15}));
    QVERIFY(SimDemoSeeder::seed());
}

void TstSimSettingsStore::cleanup()
{
    delete m_root;
}

QVariant TstSimSettingsStore::stored(const QString &key) const
{
    QSettings s(m_root->path(kPath), QSettings::IniFormat);
    return s.value(key);
}

void TstSimSettingsStore::storesEachRow_data()
{
    QTest::addColumn<quint32>("request");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("device 1's talk volume") << SET_DEV_TALK_VOLUME_REQ << devRequest(1, 70) << "dev1/talkVolume" << "70";
    QTest::newRow("device 3's ring volume") << SET_DEV_RINGTONE_VOLUME_REQ << devRequest(3, 5) << "dev3/ringtoneVolume" << "5";
    QTest::newRow("device 0's monitor time") << SET_DEV_MONITOR_TIME_REQ << devRequest(0, 4) << "dev0/monitorTime" << "4";
    QByteArray never(4, '\xFF'); // -1: never
    QTest::newRow("screen saver, signed int32") << SET_SCREEN_SAVER_REQ << never << "Screen/ScreenSaver" << "-1";
    QTest::newRow("monitor volume") << SET_TALK_VOLUME_REQ << QByteArray(1, char(200)) << "Talk/Volume" << "200";
}

void TstSimSettingsStore::storesEachRow()
{
    QFETCH(quint32, request);
    QFETCH(QByteArray, payload);
    QFETCH(QString, key);
    QFETCH(QString, value);
    const QByteArray before = m_root->readFile(kPath);
    const SimSettingsStore store(kPath);
    const QStringList notes = store.apply(request, payload);
    QCOMPARE(notes, QStringList{key + QStringLiteral(" = ") + value});
    QCOMPARE(stored(key).toString(), value);
    // Only that line changed.
    const QList<QByteArray> a = before.split('\n');
    const QList<QByteArray> b = m_root->readFile(kPath).split('\n');
    QCOMPARE(a.size(), b.size());
    int changed = 0;
    for (int i = 0; i < a.size(); ++i)
        changed += a.at(i) != b.at(i) ? 1 : 0;
    QVERIFY(changed <= 1);
}

void TstSimSettingsStore::refusesWhatItCannotPlace_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QString>("why");
    QTest::newRow("device 7") << devRequest(7, 70) << "device 7 is not 0 to 3";
    QTest::newRow("all devices") << devRequest(255, 70) << "device 255 is not 0 to 3";
    QTest::newRow("no value byte") << devRequest(1, 70).left(19) << "19 bytes";
}

void TstSimSettingsStore::refusesWhatItCannotPlace()
{
    QFETCH(QByteArray, payload);
    QFETCH(QString, why);
    const QByteArray before = m_root->readFile(kPath);
    const QStringList notes = SimSettingsStore(kPath).apply(SET_DEV_TALK_VOLUME_REQ, payload);
    QCOMPARE(notes.size(), 1);
    QVERIFY2(notes.first().contains(why), qPrintable(notes.first()));
    QCOMPARE(m_root->readFile(kPath), before);
}

void TstSimSettingsStore::requestsWithoutRowsStoreNothing()
{
    const QByteArray before = m_root->readFile(kPath);
    QVERIFY(SimSettingsStore(kPath).apply(HEARTBEAT_REQ, QByteArray(4, '\0')).isEmpty());
    QVERIFY(!SimSettingsStore::stores(REBOOT_DEV_REQ));
    QCOMPARE(m_root->readFile(kPath), before);
}

void TstSimSettingsStore::quotedTextsRoundTrip()
{
    // Texts the ini reader would split or trim are written quoted and read back whole; a
    // second update keeps them as they are.
    SimSettingsFile file(kPath);
    QVERIFY(file.update([](SimSettingsFile &f) {
        f.setValue(QStringLiteral("Wifi"), QStringLiteral("ssid"), QStringLiteral("Home, 2nd \"floor\" "));
    }));
    QVERIFY(file.update([](SimSettingsFile &f) { f.setValue(QStringLiteral("Talk"), QStringLiteral("Volume"), 30); }));
    QCOMPARE(stored(QStringLiteral("Wifi/ssid")).toString(), QStringLiteral("Home, 2nd \"floor\" "));
    QCOMPARE(stored(QStringLiteral("Talk/Volume")).toInt(), 30);
    QCOMPARE(stored(QStringLiteral("dev0/szCamName")).toString(), QStringLiteral("Front door"));
}

void TstSimSettingsStore::recordsAgreeWithTheInterfaceReader()
{
    // Values that show a misplaced byte or a sign lost.
    SimSettingsFile file(kPath);
    QVERIFY(file.update([](SimSettingsFile &f) {
        f.setValue(QStringLiteral("Time"), QStringLiteral("timeZone"), -5);
        f.setValue(QStringLiteral("dev1"), QStringLiteral("talkVolume"), 33);
        f.setValue(QStringLiteral("dev1"), QStringLiteral("monitorTime"), 4);
        f.setValue(QStringLiteral("dev1"), QStringLiteral("firmware"), QStringLiteral("202301040033"));
    }));
    const SimSettingsRecords records(kPath);
    CommSettingsHelper reader;
    for (int dev = 0; dev < 4; ++dev) {
        const STR_DEV_INFO info = reader.getDevInfo(dev);
        const QByteArray mine = records.devInfo(dev);
        QCOMPARE(mine.size(), int(sizeof(info)));
        QCOMPARE(mine.toHex(), QByteArray(reinterpret_cast<const char *>(&info), sizeof(info)).toHex());
    }
    const QByteArray sys = records.sysInfo();
    QCOMPARE(sys.size(), int(sizeof(STR_SYS_INFO)));
    STR_SYS_INFO fromStandIn;
    std::memcpy(&fromStandIn, sys.constData(), sizeof(fromStandIn));
    const STR_SYS_INFO info = reader.getSysInfo();
    QCOMPARE(QByteArray(fromStandIn.devName), QByteArray(info.devName));
    QCOMPARE(QByteArray(fromStandIn.swVersion, sizeof(info.swVersion)), QByteArray(info.swVersion, sizeof(info.swVersion)));
    QCOMPARE(int(fromStandIn.timeZone), -5);
    QCOMPARE(fromStandIn.timeZone, info.timeZone);
    QCOMPARE(fromStandIn.talkVolume, info.talkVolume);
    QCOMPARE(fromStandIn.backlight, info.backlight);
    QCOMPARE(fromStandIn.language, info.language);
    QCOMPARE(QByteArray(fromStandIn.pirToneRing), QByteArray(info.pirToneRing));
}

QTEST_GUILESS_MAIN(TstSimSettingsStore)
#include "tst_simsettingsstore.moc"
