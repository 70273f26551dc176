// The system data thread: commands run in the worker thread in the order given, reload the
// facade's caches from the settings file as it is now, queue the run-time and SD-card
// requests, and report back in the GUI thread; unknown commands do nothing.
#include "ctrl/ShmMutex.h"
#include "ctrl/SysRoot.h"
#include "support/FacadeFixture.h"
#include "support/LogCapture.h"
#include "support/TimeScale.h"
#include "sys/CommCmdIds.h"
#include "sys/CommHander.h"
#include "sys/SysDataHandle.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

namespace {
QByteArray settings(const QByteArray &tag)
{
    QByteArray ini = "[Version]\ndevName=Sys" + tag + "\n[Subdevice]\ncount=4\ndev0=1\ndev1=1\ndev2=1\ndev3=1\n";
    for (int d = 0; d < 4; ++d)
        ini += "[dev" + QByteArray::number(d) + "]\nszCamName=Cam" + QByteArray::number(d) + tag + "\n";
    return ini;
}

QString camName(CommHander *f, int dev)
{
    const STR_DEV_INFO info = f->getDevInfo(dev);
    return QString::fromLatin1(info.szCamName, int(qstrnlen(info.szCamName, sizeof(info.szCamName))));
}

QString sysName(CommHander *f)
{
    const STR_SYS_INFO info = f->getSysInfo();
    return QString::fromLatin1(info.devName, int(qstrnlen(info.devName, sizeof(info.devName))));
}

QList<int> results(const QSignalSpy &spy)
{
    QList<int> out;
    for (const QList<QVariant> &args : spy)
        out << args.at(0).toInt();
    return out;
}
} // namespace

class TstSysDataWorker : public QObject
{
    Q_OBJECT
private slots:
    void settingsMenuShowReloadsAndSends();
    void commands_data();
    void commands();
    void oneHandlePerProcess();
    void busyThreadIsLeftRunning();
};

void TstSysDataWorker::settingsMenuShowReloadsAndSends()
{
    FacadeFixture fx(FacadeFixture::settingsFile(settings("A")));
    QVERIFY(fx.isValid());
    fx.startLink();
    QCOMPARE(sysName(fx.facade), QStringLiteral("SysA"));
    QVERIFY(fx.root().writeFile(QStringLiteral("/ztdisk/sysconfig.ini"), settings("B")));

    SysDataHandle handle(fx.facade);
    QVERIFY(handle.workerThread()->isRunning());
    QVERIFY(handle.workerThread() != QThread::currentThread());
    QSignalSpy spy(&handle, &SysDataHandle::finishGetResult);
    bool allInGuiThread = true;
    connect(&handle, &SysDataHandle::finishGetResult, this,
            [&] { allInGuiThread = allInGuiThread && QThread::currentThread() == thread(); });

    emit handle.operate(0);
    emit handle.operate(1);
    emit handle.operate(2);
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 3, 5000);
    QCOMPARE(results(spy), QList<int>({0, 1, 2}));
    QVERIFY(allInGuiThread);

    QCOMPARE(sysName(fx.facade), QStringLiteral("SysB"));
    QCOMPARE(camName(fx.facade, 0), QStringLiteral("Cam0A")); // devices are not reloaded by 0

    QList<STR_MSG_DATA> frames;
    QVERIFY(fx.readUntilMarker(frames));
    QCOMPARE(frames.size(), 2);
    QCOMPARE(frames.at(0).cmd, GET_RUN_TIME_REQ);
    QCOMPARE(frames.at(1).cmd, GET_SD_INFO_REQ);
}

void TstSysDataWorker::commands_data()
{
    QTest::addColumn<int>("cmd");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<QString>("reloaded"); // devices whose record is reloaded, "s" for the system record

    QTest::newRow("all devices") << 3 << true << QStringLiteral("0123");
    QTest::newRow("device 0") << 99 << true << QStringLiteral("0");
    QTest::newRow("device 2") << 101 << true << QStringLiteral("2");
    QTest::newRow("device 3") << 102 << true << QStringLiteral("3");
    QTest::newRow("98 ignored") << 98 << false << QString();
    QTest::newRow("103 ignored") << 103 << false << QString();
    QTest::newRow("-1 ignored") << -1 << false << QString();
}

void TstSysDataWorker::commands()
{
    QFETCH(int, cmd);
    QFETCH(bool, answered);
    QFETCH(QString, reloaded);

    FacadeFixture fx(FacadeFixture::settingsFile(settings("A")));
    QVERIFY(fx.isValid());
    QVERIFY(fx.root().writeFile(QStringLiteral("/ztdisk/sysconfig.ini"), settings("B")));

    SysDataHandle handle(fx.facade);
    QSignalSpy spy(&handle, &SysDataHandle::finishGetResult);
    emit handle.operate(cmd);
    emit handle.operate(1); // runs after cmd: its result tells that cmd is done
    QTRY_VERIFY_WITH_TIMEOUT(results(spy).contains(1), 5000);
    QCOMPARE(results(spy), answered ? QList<int>({cmd, 1}) : QList<int>({1}));

    for (int d = 0; d < 4; ++d) {
        const QString tag = reloaded.contains(QString::number(d)) ? QStringLiteral("B") : QStringLiteral("A");
        QCOMPARE(camName(fx.facade, d), QStringLiteral("Cam%1%2").arg(d).arg(tag));
    }
    QCOMPARE(sysName(fx.facade), QStringLiteral("SysA"));
    QCOMPARE(countCmd(fx.takeQueued(), GET_RUN_TIME_REQ), 1);
}

void TstSysDataWorker::oneHandlePerProcess()
{
    QVERIFY(!SysDataHandle::_instance);
    SysDataHandle *first = SysDataHandle::getInstance();
    QCOMPARE(SysDataHandle::_instance, first);
    QCOMPARE(SysDataHandle::getInstance(), first);

    // A handle made while one is registered does not take its place.
    auto *second = new SysDataHandle;
    QCOMPARE(SysDataHandle::_instance, first);
    delete second;
    QCOMPARE(SysDataHandle::_instance, first);

    QThread *thread = first->workerThread();
    QSignalSpy finished(thread, &QThread::finished);
    delete first;
    QCOMPARE(finished.count(), 1);
    QVERIFY(!SysDataHandle::_instance);
}

// A handle going away while its worker waits for the settings file does not hang its owner:
// the thread is left to finish on its own.
void TstSysDataWorker::busyThreadIsLeftRunning()
{
    FacadeFixture fx(FacadeFixture::settingsFile(settings("A")));
    QVERIFY(fx.isValid());
    ShmMutex lock(SysRoot::nativePath("/tmp/ini_shmtx").constData(), 15);
    QVERIFY(lock.lock());

    auto *handle = new SysDataHandle(fx.facade, 100);
    QThread *thread = handle->workerThread();
    emit handle->operate(0); // blocks on the settings lock
    QTest::qWait(50);
    LogCapture capture;
    QElapsedTimer t;
    t.start();
    delete handle;
    QVERIFY(t.elapsed() < TimeScale::ms(2000));
    QCOMPARE(capture.count(QStringLiteral("system data thread did not end within 100 ms, left running")), 1);
    QVERIFY(thread->isRunning());

    lock.unlock();
    QVERIFY(thread->wait(10000)); // before the facade goes away
    QPointer<QThread> ended(thread);
    QTRY_VERIFY(ended.isNull()); // the thread left running deletes itself once it has ended
}

QTEST_MAIN(TstSysDataWorker)
#include "tst_sysdataworker.moc"
