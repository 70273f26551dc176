// The stand-in controller's own settings: the store writes what a set request carries into its
// settings file (the group of the request's device, the other keys left alone), and the
// records it pushes come from its own reading of that file. The records are compared with
// what the interface's reader makes of the same file: two readers written apart, so that a
// fault in one does not hide behind the same fault in the other. A set time comes back from
// the stand-in's clock with the zone and daylight saving of its file.
#include "sim/SimDemoSeeder.h"
#include "sim/SimSettingsFile.h"
#include "sim/SimSettingsRecords.h"
#include "sim/SimSettingsStore.h"
#include "sim/SimResponder.h"
#include "support/LogCapture.h"
#include "support/TestRoot.h"
#include "sys/CommCmdIds.h"
#include "sys/CommSettingsHelper.h"
#include "sys/CommSysRecords.h"
#include "sys/PayloadView.h"

#include <QSettings>
#include <QTest>

#include <cstring>

namespace {
// Device path of the settings file; the tests map it into the private root with m_root->path() and
// read its raw bytes with m_root->readFile().
const QString kPath = QStringLiteral("/ztdisk/sysconfig.ini");

// Builds a 20-byte per-device request with the device number in byte 0, the value in byte 19 and
// zeros in between. For example, devRequest(1, 70) gives bytes 1, 0 × 18, 70.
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
    void setTimeComesBack_data();
    void setTimeComesBack();

private:
    QVariant stored(const QString &key) const;

    TestRoot *m_root = nullptr;
};

void TstSimSettingsStore::init()
{
    // A fresh root for each test function, so that no test sees another's settings file. The
    // store, records and reader all work on the file under this root.
    m_root = new TestRoot;
    QVERIFY(m_root->claimIpcKeys(QStringLiteral("/tmp/ini_shmtx"), {15}));
    // Every test starts from the file the seeder writes. quotedTextsRoundTrip relies on its
    // dev0/szCamName, and setTimeComesBack relies on its daylight-saving flag of 0.
    QVERIFY(SimDemoSeeder::seed());
}

void TstSimSettingsStore::cleanup()
{
    // Runs after each test function, so the next init() builds a new root.
    delete m_root;
}

QVariant TstSimSettingsStore::stored(const QString &key) const
{
    // Reads through Qt's own ini parser, not the store's writer, so a write the parser would
    // misread shows up here.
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
    // Four 0xFF bytes read as a signed int32 give -1. An unsigned read would store 4294967295 and
    // fail the row.
    QByteArray never(4, '\xFF'); // -1: never
    QTest::newRow("screen saver, signed int32") << SET_SCREEN_SAVER_REQ << never << "Screen/ScreenSaver" << "-1";
    // One byte 200 must stay 200, so the byte is read unsigned; a signed read would give -56.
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
    // apply() answers with one note "key = value" for each key it writes.
    const QStringList notes = store.apply(request, payload);
    QCOMPARE(notes, QStringList{key + QStringLiteral(" = ") + value});
    QCOMPARE(stored(key).toString(), value);
    // Only that line changed.
    const QList<QByteArray> a = before.split('\n');
    // The same line count means no line was added or removed. At most one differing line allows
    // zero when the value was already in the seeded file.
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
    // 255 is refused like any other number above 3, not taken as "every device".
    QTest::newRow("all devices") << devRequest(255, 70) << "device 255 is not 0 to 3";
    // Cutting the last byte leaves 19 bytes, so there is no value to store.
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
    // A refused request leaves the file byte for byte as it was.
    QCOMPARE(m_root->readFile(kPath), before);
}

void TstSimSettingsStore::requestsWithoutRowsStoreNothing()
{
    const QByteArray before = m_root->readFile(kPath);
    // A request the store has no row for gives no notes at all, not an error note.
    QVERIFY(SimSettingsStore(kPath).apply(HEARTBEAT_REQ, QByteArray(4, '\0')).isEmpty());
    // stores() answers without a payload whether the store keeps anything for a command.
    QVERIFY(!SimSettingsStore::stores(REBOOT_DEV_REQ));
    QCOMPARE(m_root->readFile(kPath), before);
}

void TstSimSettingsStore::quotedTextsRoundTrip()
{
    // Texts the ini reader would split or trim are written quoted and read back whole; a
    // second update keeps them as they are.
    SimSettingsFile file(kPath);
    QVERIFY(file.update([](SimSettingsFile &f) {
        // The comma, inner quotes and trailing space are what an unquoted ini value would lose.
        f.setValue(QStringLiteral("Wifi"), QStringLiteral("ssid"), QStringLiteral("Home, 2nd \"floor\" "));
    }));
    // A second, unrelated update rewrites the file and must keep the quoted text as written.
    QVERIFY(file.update([](SimSettingsFile &f) { f.setValue(QStringLiteral("Talk"), QStringLiteral("Volume"), 30); }));
    QCOMPARE(stored(QStringLiteral("Wifi/ssid")).toString(), QStringLiteral("Home, 2nd \"floor\" "));
    QCOMPARE(stored(QStringLiteral("Talk/Volume")).toInt(), 30);
    // A seeded key outside both updates survives the two rewrites.
    QCOMPARE(stored(QStringLiteral("dev0/szCamName")).toString(), QStringLiteral("Front door"));
}

void TstSimSettingsStore::recordsAgreeWithTheInterfaceReader()
{
    // Values that show a misplaced byte or a sign lost.
    SimSettingsFile file(kPath);
    QVERIFY(file.update([](SimSettingsFile &f) {
        // Negative, so a lost sign shows as 251 or a wrong byte.
        f.setValue(QStringLiteral("Time"), QStringLiteral("timeZone"), -5);
        // Distinct small values in neighbouring fields, so a byte read at a wrong offset differs
        // from the interface reader's.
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
        // Compared as hex so that a failure prints where the two records part.
        QCOMPARE(mine.toHex(), QByteArray(reinterpret_cast<const char *>(&info), sizeof(info)).toHex());
    }
    const QByteArray sys = records.sysInfo();
    QCOMPARE(sys.size(), int(sizeof(STR_SYS_INFO)));
    STR_SYS_INFO fromStandIn;
    // The system record is copied into the struct and compared field by field, unlike the device
    // records, which are compared whole.
    std::memcpy(&fromStandIn, sys.constData(), sizeof(fromStandIn));
    const STR_SYS_INFO info = reader.getSysInfo();
    // devName is compared up to its terminating zero.
    QCOMPARE(QByteArray(fromStandIn.devName), QByteArray(info.devName));
    // swVersion is compared over the whole array, so it does not depend on a terminator.
    QCOMPARE(QByteArray(fromStandIn.swVersion, sizeof(info.swVersion)), QByteArray(info.swVersion, sizeof(info.swVersion)));
    // Checked against the literal as well as the reader, so the same sign fault in both readers
    // cannot pass.
    QCOMPARE(int(fromStandIn.timeZone), -5);
    QCOMPARE(fromStandIn.timeZone, info.timeZone);
    QCOMPARE(fromStandIn.talkVolume, info.talkVolume);
    QCOMPARE(fromStandIn.backlight, info.backlight);
    QCOMPARE(fromStandIn.language, info.language);
    QCOMPARE(QByteArray(fromStandIn.pirToneRing), QByteArray(info.pirToneRing));
}

void TstSimSettingsStore::setTimeComesBack_data()
{
    QTest::addColumn<int>("autoTime");
    QTest::addColumn<int>("zone");
    QTest::addColumn<int>("dst");
    QTest::addColumn<qint64>("utc");
    QTest::addColumn<bool>("clockSet");
    // 2024-02-29 02:30:00 UTC.
    QTest::newRow("zone -5 (0xFB), daylight saving on") << 0 << -5 << 1 << Q_INT64_C(1709173800) << true;
    QTest::newRow("zone +13, automatic time, ten years ahead")
        << 1 << 13 << 0 << QDateTime::currentSecsSinceEpoch() + Q_INT64_C(10) * 365 * 86400 << true;
    QTest::newRow("cut before its seconds: the flags stored, the clock left")
        << 0 << -12 << 0 << Q_INT64_C(1709173800) << false;
}

void TstSimSettingsStore::setTimeComesBack()
{
    QFETCH(int, autoTime);
    QFETCH(int, zone);
    QFETCH(int, dst);
    QFETCH(qint64, utc);
    QFETCH(bool, clockSet);
    // Request layout as built here: byte 0 automatic time, byte 1 zone as a signed byte, bytes 8
    // to 15 UTC seconds, byte 16 daylight saving; the rest are zeros.
    QByteArray request(24, '\0');
    PayloadView::putU8(request, 0, quint8(autoTime));
    // Passing through qint8 keeps the sign: -5 becomes byte 251 (0xFB), and the store must read it
    // back as -5.
    PayloadView::putU8(request, 1, quint8(qint8(zone)));
    PayloadView::putI64(request, 8, utc);
    PayloadView::putU8(request, 16, quint8(dst));
    if (!clockSet)
        request = request.left(2);

    // Even the two-byte request yields both flag notes, in this order.
    const QStringList notes = SimSettingsStore(kPath).apply(SET_SYS_TIME_REQ, request);
    QCOMPARE(notes.first(), QStringLiteral("Time/isAutoGetTime = %1").arg(autoTime));
    QCOMPARE(notes.at(1), QStringLiteral("Time/timeZone = %1").arg(zone));
    SimResponder responder;
    // The responder takes the same request for its clock; both whole and cut requests give a
    // "clock: " note.
    const QString clockNote = responder.accept(SET_SYS_TIME_REQ, request);
    QVERIFY2(clockNote.startsWith(QLatin1String("clock: ")), qPrintable(clockNote));

    const SimMessageList replies = responder.answer(GET_SYS_TIME_REQ, QByteArray(4, '\0'));
    QCOMPARE(replies.size(), 1);
    QCOMPARE(replies.first().cmd, GET_SYS_TIME_RESP);
    const PayloadView reply(replies.first().payload);
    // A cut request leaves the clock at system time, so the reply is expected near now. Both cases
    // allow 2 seconds of drift.
    const qint64 expected = clockSet ? utc : QDateTime::currentSecsSinceEpoch();
    QVERIFY2(qAbs(reply.i64(8) - expected) <= 2, qPrintable(QString::number(reply.i64(8) - expected)));
    // The zone and the flag the interface's reader finds in the file.
    bool fileAuto = false;
    int8_t fileZone = 0;
    uint8_t fileDst = 0;
    CommSettingsHelper().getTimeInfo(fileAuto, fileZone, fileDst);
    // The reply carries the zone signed at offset 16 and the daylight-saving flag at offset 18,
    // and both must match what the interface's reader finds in the file.
    QCOMPARE(int(reply.i8(16)), int(fileZone));
    QCOMPARE(int(reply.u8(18)), int(fileDst));
    QCOMPARE(int(fileZone), zone);
    QCOMPARE(fileAuto, autoTime != 0);
    QCOMPARE(int(fileDst), clockSet ? dst : 0); // the seeded file's flag stays without byte 16
}

QTEST_GUILESS_MAIN(TstSimSettingsStore)
#include "tst_simsettingsstore.moc"
