// The data-thread pattern every handle/worker pair derives from: the worker runs in the
// handle's own thread, requests and results (also of types registered by the handle) cross
// queued, the worker is deleted when the thread ends, and a handle destroyed while its worker
// is busy waits a bounded time, logs, and leaves the thread running.
#include "support/LogCapture.h"
#include "support/TimeScale.h"
#include "sys/DataThreadHandle.h"

#include <QDate>
#include <QElapsedTimer>
#include <QList>
#include <QPointer>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

namespace {
// A worker of the shape the data threads have: one command slot, one result signal. Command 1
// tells `entered` and blocks until `gate` is released, so a test can hold the thread busy.
class ProbeWorker : public QObject
{
    Q_OBJECT
public:
    ProbeWorker(QSemaphore *entered, QSemaphore *gate)
        : m_entered(entered)
        , m_gate(gate)
    {
    }

public slots:
    void dealMsgCmdData(int cmd, const QDate &day)
    {
        if (cmd == 1) {
            m_entered->release();
            m_gate->acquire();
        }
        emit finishSelectDateList(cmd, {day, day.addDays(1)},
                                  reinterpret_cast<qulonglong>(QThread::currentThread()));
    }

signals:
    void finishSelectDateList(int cmd, QList<QDate> days, qulonglong thread);

private:
    QSemaphore *m_entered;
    QSemaphore *m_gate;
};

// A handle written the way the header shows: own signals, a few lines in the constructor.
class ProbeHandle : public DataThreadHandle
{
    Q_OBJECT
public:
    ProbeHandle(QSemaphore *gate, unsigned long stopWaitMs)
        : DataThreadHandle(QStringLiteral("ProbeDataThread"), QStringLiteral("probe data thread"),
                           stopWaitMs)
    {
        qRegisterMetaType<QList<QDate>>("QList<QDate>");
        auto *worker = new ProbeWorker(&m_entered, gate);
        m_worker = worker;
        connect(this, &ProbeHandle::operate, worker, &ProbeWorker::dealMsgCmdData);
        connect(worker, &ProbeWorker::finishSelectDateList, this, &ProbeHandle::handleDateList);
        startWorker(worker);
    }

    QPointer<ProbeWorker> m_worker;
    QSemaphore m_entered;

signals:
    void operate(int cmd, const QDate &day);
    void finishGetDateList(int cmd, QList<QDate> days, qulonglong workerThread, qulonglong thread);

private slots:
    void handleDateList(int cmd, QList<QDate> days, qulonglong workerThread)
    {
        emit finishGetDateList(cmd, days, workerThread,
                               reinterpret_cast<qulonglong>(QThread::currentThread()));
    }
};
} // namespace

class TstDataThreadHandle : public QObject
{
    Q_OBJECT
private slots:
    void requestsRunInTheThreadAndResultsComeBackInTheGuiThread();
    void workerIsDeletedWithTheHandle();
    void busyWorkerBoundsTheWaitAndIsLeftRunning();
};

void TstDataThreadHandle::requestsRunInTheThreadAndResultsComeBackInTheGuiThread()
{
    QSemaphore gate;
    ProbeHandle handle(&gate, 1000);
    QCOMPARE(handle.workerThread()->objectName(), QStringLiteral("ProbeDataThread"));
    QVERIFY(handle.workerThread()->isRunning());
    QSignalSpy results(&handle, &ProbeHandle::finishGetDateList);
    const QDate day(2024, 2, 28);
    emit handle.operate(0, day);
    emit handle.operate(2, day.addDays(1));
    QTRY_COMPARE(results.count(), 2);
    const auto gui = reinterpret_cast<qulonglong>(QThread::currentThread());
    const auto worker = reinterpret_cast<qulonglong>(handle.workerThread());
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(results.at(i).at(2).value<qulonglong>(), worker);
        QCOMPARE(results.at(i).at(3).value<qulonglong>(), gui);
    }
    QCOMPARE(results.at(0).at(0).toInt(), 0);
    QCOMPARE(results.at(1).at(0).toInt(), 2);
    QCOMPARE(results.at(1).at(1).value<QList<QDate>>(),
             (QList<QDate>{QDate(2024, 2, 29), QDate(2024, 3, 1)}));
}

void TstDataThreadHandle::workerIsDeletedWithTheHandle()
{
    QSemaphore gate;
    auto *handle = new ProbeHandle(&gate, 1000);
    QPointer<ProbeWorker> worker = handle->m_worker;
    QVERIFY(worker);
    LogCapture capture;
    delete handle;
    QVERIFY(!worker);
    QCOMPARE(capture.count(QStringLiteral("did not end")), 0);
}

void TstDataThreadHandle::busyWorkerBoundsTheWaitAndIsLeftRunning()
{
    QSemaphore gate;
    auto *handle = new ProbeHandle(&gate, 100);
    QThread *thread = handle->workerThread();
    QPointer<ProbeWorker> worker = handle->m_worker;
    emit handle->operate(1, QDate(2024, 1, 1)); // blocks on the gate
    QVERIFY(handle->m_entered.tryAcquire(1, 10000));
    LogCapture capture;
    QElapsedTimer t;
    t.start();
    delete handle;
    QVERIFY(t.elapsed() < TimeScale::ms(2000));
    QCOMPARE(capture.count(QStringLiteral("probe data thread did not end within 100 ms, left running")), 1);
    QVERIFY(thread->isRunning());

    // Released, the thread ends on its own and still deletes its worker.
    gate.release();
    QVERIFY(thread->wait(10000));
    QTRY_VERIFY(!worker);
    delete thread;
}

QTEST_GUILESS_MAIN(TstDataThreadHandle)
#include "tst_datathreadhandle.moc"
