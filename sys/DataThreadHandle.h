#ifndef DATATHREADHANDLE_H
#define DATATHREADHANDLE_H

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QQueue>
#include <QString>

class QThread;

// The GUI-thread end of a data thread: owns one QThread, moves one worker object into it,
// deletes the worker when the thread finishes, and on destruction ends the thread's event loop
// and waits for it a bounded time. A thread that does not end in time is logged and left
// running rather than destroyed while it runs (its worker then stays alive too).
//
// Every data thread of the interface is a handle derived from this class and a worker; the
// handle keeps its own signals and slots, the worker its own commands. A handle is written as:
//
//   class FooDataHandle : public DataThreadHandle
//   {
//       Q_OBJECT
//   public:
//       explicit FooDataHandle(QObject *parent = nullptr)
//           : DataThreadHandle(QStringLiteral("FooDataThread"), QStringLiteral("foo data thread"),
//                              kStopWaitMs, parent)
//       {
//           auto *worker = new FooDataWorker;              // no parent: it moves to the thread
//           connect(this, &FooDataHandle::operate, worker, &FooDataWorker::dealMsgCmdData);
//           connect(worker, &FooDataWorker::finished, this, &FooDataHandle::handleResults);
//           startWorker(worker);                          // move, delete on finish, start
//       }
//   signals:
//       void operate(int cmd);                             // queued to the worker
//       void finishGetResult(int cmd);                     // re-emitted in the GUI thread
//   ...
//   };
//
// The connections between handle and worker are automatic ones: the worker lives in the other
// thread, so requests and results cross queued. Types carried by those signals that Qt does not
// know yet are registered (qRegisterMetaType) before the first emission.
//
// An answer carries what it answers. The worker answers every command once, in the order the
// commands came, so the handle keeps a queue of the queries it was sent (ask(), noteQuery())
// and, while it hands an answer on, answering() is the query it answers: the asking page's
// visit, the device and the day. A page keeps the query it waits for (DataQueryWait) and
// drops, with a log line, an answer to any other: one of an earlier visit, device or day.
struct DataQuery
{
    int serial = 0; // 0: no query (an answer nobody asked this handle for)
    int visit = 0;
    int devNo = -1;
    QDate day;
};

class DataThreadHandle : public QObject
{
    Q_OBJECT
public:
    static constexpr unsigned long kStopWaitMs = 5000;

    // `threadName` names the QThread (seen in debuggers and logs); `description` is the
    // thread's name in the log line written when it does not end within `stopWaitMs`.
    DataThreadHandle(const QString &threadName, const QString &description,
                     unsigned long stopWaitMs = kStopWaitMs, QObject *parent = nullptr);
    // Ends the thread's event loop and waits for it at most the stop wait.
    ~DataThreadHandle() override;

    QThread *workerThread() const { return m_thread; }
    // The worker living in the thread (null before startWorker and after the thread ended);
    // for tests that answer in the worker's place.
    QObject *worker() const { return m_worker; }

    // The query whose answer is being handed on now; serial 0 outside of an answer.
    const DataQuery &answering() const { return m_answering; }
    // Queries sent whose answer has not come.
    int queriesOut() const { return m_queries.size(); }

protected:
    // Notes a query that goes to the worker now, for the visit given to stampVisit() (0 when
    // none was). Derived handles call it from a direct connection to their own command signal,
    // so every command is noted, whoever sends it.
    void noteQuery(int devNo, const QDate &day);
    void stampVisit(int visit) { m_visit = visit; }
    // The query noted last.
    DataQuery lastQuery() const { return m_queries.isEmpty() ? DataQuery() : m_queries.last(); }
    // Around handing an answer on: takes the oldest query out as answering(), and clears it.
    void beginAnswer();
    void endAnswer() { m_answering = DataQuery(); }

    // Moves `worker` (which must have no parent) into the thread, has it deleted when the
    // thread finishes, and starts the thread. Called once, at the end of the derived
    // constructor, after the handle's connections to the worker are made.
    void startWorker(QObject *worker);

private:
    QThread *m_thread = nullptr;
    QPointer<QObject> m_worker;
    QString m_description;
    unsigned long m_stopWaitMs = kStopWaitMs;
    QQueue<DataQuery> m_queries;
    DataQuery m_answering;
    int m_serial = 0;
    int m_visit = 0;
};

#endif // DATATHREADHANDLE_H
