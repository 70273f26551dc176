// The stand-in's device administration in its settings file, read back by the interface's own
// reader: removal of a slot, pairing into the first free slot (a demo name, the count kept) and
// the failure with four devices; the update replies (a newer version for a check, "updating" and
// later "done" with the new firmware stored for an update); the new settings rows of the
// per-device pages.
#include "sim/SimDemoSeeder.h"
#include "sim/SimDeviceAdmin.h"
#include "sim/SimSettingsStore.h"
#include "support/TestRoot.h"
#include "sys/CommCmdIds.h"
#include "sys/CommReplyTable.h"
#include "sys/CommSettingsHelper.h"
#include "sys/PayloadView.h"

#include <QSettings>
#include <QTest>

namespace {
const QString kPath = QStringLiteral("/ztdisk/sysconfig.ini");

QByteArray devRequest(int dev, quint8 value)
{
    QByteArray b(20, '\0');
    b[0] = char(dev);
    b[19] = char(value);
    return b;
}

QVector<int> paired()
{
    QVector<int> list;
    CommSettingsHelper::getInstance()->getSubdeviceList(list);
    return list;
}
} // namespace

class TstSimDeviceAdmin : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void unpairAndPair();
    void pairingFailsWithFourDevices();
    void updateReplies();
    void pageSettingsStored_data();
    void pageSettingsStored();

private:
    TestRoot *m_root = nullptr;
};

// One root for the process: the interface's settings reader keeps the path it first used.
void TstSimDeviceAdmin::initTestCase()
{
    m_root = new TestRoot;
    QVERIFY(m_root->claimIpcKeys(QStringLiteral("/tmp/ini_shmtx"), {15}));
}

void TstSimDeviceAdmin::cleanupTestCase()
{
    delete m_root;
}

void TstSimDeviceAdmin::init()
{
    QVERIFY(SimDemoSeeder::seed());
}

void TstSimDeviceAdmin::unpairAndPair()
{
    SimDeviceAdmin admin(kPath);
    QCOMPARE(paired(), (QVector<int>{0, 1}));
    QVERIFY(admin.unpair(devRequest(0, 0)).contains(QLatin1String("unpaired")));
    QCOMPARE(paired(), QVector<int>{1});
    // Slot 0 is free again: the pairing takes it before slot 2.
    QByteArray reply = CommReplyTable::buildReply(ADD_DEV_REQ, QByteArray(4, '\0'), 1);
    QCOMPARE(reply.size(), 5);
    admin.pair(&reply);
    QCOMPARE(reply.at(4), '\0');
    QCOMPARE(paired(), (QVector<int>{0, 1}));
    admin.pair(&reply);
    QCOMPARE(paired(), (QVector<int>{0, 1, 2}));
    QCOMPARE(CommSettingsHelper::getInstance()->getDevCamName(2), QStringLiteral("Garage"));
    QSettings s(m_root->path(kPath), QSettings::IniFormat);
    QCOMPARE(s.value(QStringLiteral("Subdevice/count")).toInt(), 3);
    // A device number outside 0 to 3 unpairs nothing.
    QVERIFY(admin.unpair(devRequest(9, 0)).contains(QLatin1String("ignored")));
    QCOMPARE(paired(), (QVector<int>{0, 1, 2}));
}

void TstSimDeviceAdmin::pairingFailsWithFourDevices()
{
    SimDeviceAdmin admin(kPath);
    QByteArray reply(5, '\0');
    admin.pair(&reply);
    admin.pair(&reply);
    QCOMPARE(reply.at(4), '\0');
    QCOMPARE(paired().size(), 4);
    const QString note = admin.pair(&reply);
    QCOMPARE(reply.at(4), '\1');
    QVERIFY(note.contains(QLatin1String("failed")));
    QCOMPARE(paired().size(), 4);
}

void TstSimDeviceAdmin::updateReplies()
{
    SimDeviceAdmin admin(kPath);
    const QByteArray check = admin.updateReply(devRequest(1, 0));
    const PayloadView c(check);
    QCOMPARE(check.size(), 51);
    QCOMPARE(c.u8(0), quint8(1));
    QCOMPARE(c.u8(49), quint8(1));
    QCOMPARE(c.u8(50), quint8(0));
    QCOMPARE(c.text(20, 29), QLatin1String(SimDeviceAdmin::kNewFirmware));
    QString note;
    QVERIFY(admin.finishUpdate(devRequest(1, 0), &note).isEmpty());

    QCOMPARE(PayloadView(admin.updateReply(devRequest(1, 1))).u8(49), quint8(2));
    const SimMessageList done = admin.finishUpdate(devRequest(1, 1), &note);
    QCOMPARE(done.size(), 1);
    QCOMPARE(done.first().cmd, UPDATE_DEV_RESP);
    QCOMPARE(PayloadView(done.first().payload).u8(49), quint8(3));
    QString firmware, client, type;
    CommSettingsHelper::getInstance()->getDevVersionInfo(1, firmware, client, type);
    QCOMPARE(firmware, QLatin1String(SimDeviceAdmin::kNewFirmware));
}

void TstSimDeviceAdmin::pageSettingsStored_data()
{
    QTest::addColumn<quint32>("request");
    QTest::addColumn<QString>("key");
    QTest::newRow("push notice") << SET_DEV_PUSH_NOTIFY_REQ << "dev1/pushSwitch";
    QTest::newRow("low-battery threshold") << SET_DEV_LOW_BATTERY_ALARM_THRESHOLD_REQ << "dev1/lowBatteryThr";
    QTest::newRow("LED") << SET_DEV_LED_SWITCH_REQ << "dev1/LEDSwitch";
    QTest::newRow("wall penetration") << SET_DEV_SUPPER_PWR_REQ << "dev1/SupperPwr";
}

void TstSimDeviceAdmin::pageSettingsStored()
{
    QFETCH(quint32, request);
    QFETCH(QString, key);
    const QStringList notes = SimSettingsStore(kPath).apply(request, devRequest(1, 20));
    QCOMPARE(notes, QStringList{key + QStringLiteral(" = 20")});
    QSettings s(m_root->path(kPath), QSettings::IniFormat);
    QCOMPARE(s.value(key).toInt(), 20);
}

QTEST_MAIN(TstSimDeviceAdmin)
#include "tst_simdeviceadmin.moc"
