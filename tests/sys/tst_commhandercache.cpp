// The facade's caches shared between the GUI thread and the reload workers: every record read
// is whole (never part old, part new), and a reload waiting for the settings file never holds
// up a reader.
#include "ctrl/ShmMutex.h"
#include "ctrl/SysRoot.h"
#include "support/FacadeFixture.h"
#include "support/TimeScale.h"
#include "sys/CommHander.h"
#include "sys/CommSettingsHelper.h"

#include <QElapsedTimer>
#include <QSemaphore>
#include <QTest>

#include <atomic>
#include <cstring>
#include <thread>

namespace {
// Every field set, so that a record from the file and one pushed differ in every byte
// that matters.
const QByteArray kSettings =
    "[Version]\ndevName=IndoorFromFile\ndevType=IDT\nswVersion=V1.2.3\nclientID=C01\n"
    "[Wifi]\nssid=HomeNet\npwd=pw\nwifi_switch=1\n"
    "[Subdevice]\ncount=4\ndev0=1\ndev1=1\ndev2=1\ndev3=1\n"
    "[dev0]\nszCamName=Gate\ntqMac=A0:00:00:00:00:00\ntalkVolume=10\n"
    "[dev1]\nszCamName=Door\ntqMac=A1:11:11:11:11:11\ntalkVolume=20\n"
    "[dev2]\nszCamName=Yard\ntqMac=A2:22:22:22:22:22\ntalkVolume=30\n"
    "[dev3]\nszCamName=Shed\ntqMac=A3:33:33:33:33:33\ntalkVolume=40\n";

template <typename T>
bool same(const T &a, const T &b)
{
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}
} // namespace

class TstCommHanderCache : public QObject
{
    Q_OBJECT
private slots:
    void readersNeverSeeATornRecord();
    void reloadWaitingForTheFileDoesNotBlockReaders();
};

void TstCommHanderCache::readersNeverSeeATornRecord()
{
    FacadeFixture fx(FacadeFixture::settingsFile(kSettings));
    QVERIFY(fx.isValid());
    CommHander *f = fx.facade;

    // A: the records as the file gives them; B: the records as a push gives them.
    const STR_SYS_INFO sysA = fx.settings->getSysInfo();
    STR_DEV_INFO devA[4];
    for (int d = 0; d < 4; ++d)
        devA[d] = fx.settings->getDevInfo(d);
    STR_SYS_INFO sysB;
    std::memset(&sysB, 0xB5, sizeof(sysB));
    STR_DEV_INFO devB[4];
    for (int d = 0; d < 4; ++d) {
        std::memset(&devB[d], 0xC0 + d, sizeof(STR_DEV_INFO));
        devB[d].devNo = quint8(d);
    }

    std::atomic<bool> stop{false};
    std::atomic<int> reloads{0};
    std::thread reloader([&] {
        int i = 0;
        while (!stop.load()) {
            f->loadSysInfo();
            f->loadAllDevInfo();
            f->loadDevInfo(i++ % 4);
            ++reloads;
        }
    });
    std::thread pusher([&] {
        while (!stop.load()) {
            f->setPushedSysInfo(sysB);
            f->setPushedDevInfo(devB);
        }
    });

    int torn = 0;
    int reads = 0;
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 800 || reloads.load() < 5) {
        if (t.elapsed() > 10000)
            break;
        const STR_SYS_INFO s = f->getSysInfo();
        if (!same(s, sysA) && !same(s, sysB))
            ++torn;
        for (int d = 0; d < 4; ++d) {
            const STR_DEV_INFO r = f->getDevInfo(d);
            if (!same(r, devA[d]) && !same(r, devB[d]))
                ++torn;
        }
        const QMap<int, STR_DEV_INFO> map = f->getPairedDevMap();
        if (map.size() != 4)
            ++torn;
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            if (!same(it.value(), devA[it.key()]) && !same(it.value(), devB[it.key()]))
                ++torn;
        }
        ++reads;
    }
    stop = true;
    reloader.join();
    pusher.join();

    QVERIFY(reloads.load() >= 5);
    QVERIFY(reads > 0);
    QCOMPARE(torn, 0);

    // Once the pushes stop, a reload brings back what the file holds.
    f->loadSysInfo();
    f->loadAllDevInfo();
    QVERIFY(same(f->getSysInfo(), sysA));
    for (int d = 0; d < 4; ++d)
        QVERIFY(same(f->getDevInfo(d), devA[d]));
}

void TstCommHanderCache::reloadWaitingForTheFileDoesNotBlockReaders()
{
    FacadeFixture fx(FacadeFixture::settingsFile(kSettings));
    QVERIFY(fx.isValid());
    CommHander *f = fx.facade;
    STR_SYS_INFO pushed;
    std::memset(&pushed, 0x11, sizeof(pushed));
    f->setPushedSysInfo(pushed);

    // The controller holds the settings file's lock while it writes.
    QSemaphore held;
    QSemaphore release;
    std::thread controller([&] {
        ShmMutex lock(SysRoot::nativePath("/tmp/ini_shmtx").constData(), 15);
        const bool locked = lock.lock();
        held.release();
        release.tryAcquire(1, 5000);
        if (locked)
            lock.unlock();
    });
    QVERIFY(held.tryAcquire(1, 5000));

    QSemaphore atLock;
    fx.settings->setFileLockHook([&atLock] { atLock.release(); });
    std::thread reloader([&] {
        f->loadSysInfo(); // waits for the file's lock
        f->loadAllDevInfo();
    });
    QVERIFY(atLock.tryAcquire(1, 5000)); // the reload has reached the file's lock

    QElapsedTimer t;
    t.start();
    const STR_SYS_INFO during = f->getSysInfo();
    const QMap<int, STR_DEV_INFO> map = f->getPairedDevMap();
    f->setRunTime(5);
    f->setDevMissCall(1, 1);
    const qint64 waited = t.elapsed();
    release.release();
    controller.join();
    reloader.join();
    fx.settings->setFileLockHook(nullptr);

    QVERIFY2(waited < TimeScale::ms(1000), qPrintable(QStringLiteral("readers waited %1 ms").arg(waited)));
    QVERIFY(same(during, pushed));
    QCOMPARE(map.size(), 4);
    // The reload finished afterwards with the file's records.
    QCOMPARE(QByteArray(f->getSysInfo().devName), QByteArray("IndoorFromFile"));
    QCOMPARE(QByteArray(f->getDevInfo(3).szCamName), QByteArray("Shed"));
}

QTEST_MAIN(TstCommHanderCache)
#include "tst_commhandercache.moc"
