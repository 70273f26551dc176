#ifndef SYSDATAHANDLE_H
#define SYSDATAHANDLE_H

#include <QObject>

class CommHander;
class QThread;

// The GUI-thread side of the system data thread, one per process. Constructing it starts the
// thread with its worker (SysDataWorker) and, while none is set, makes it the process's handle
// in _instance. Pages create it when _instance is empty, then emit operate(cmd); the worker's
// results come back queued and are passed on as finishGetResult(cmd) in the GUI thread.
//
// Every data thread of the program follows this pattern: the handle owns the thread, the
// worker lives in it and is deleted when the thread finishes.
class SysDataHandle : public QObject
{
    Q_OBJECT
public:
    static SysDataHandle *_instance;

    static constexpr unsigned long kStopWaitMs = 5000;

    // `hander` null: the worker uses the process-wide facade. `stopWaitMs` bounds the wait for
    // the thread on destruction.
    explicit SysDataHandle(CommHander *hander = nullptr, unsigned long stopWaitMs = kStopWaitMs);
    // Ends the thread's event loop and waits for the thread; a thread that does not end in
    // time is left running (and logged) rather than destroyed while it runs.
    ~SysDataHandle() override;

    // The process's handle, created on first use.
    static SysDataHandle *getInstance();

    QThread *workerThread() const { return m_thread; }

signals:
    void operate(int cmd);
    void finishGetResult(int cmd);

public slots:
    void handleResults(int cmd);

private:
    QThread *m_thread = nullptr;
    unsigned long m_stopWaitMs = kStopWaitMs;
};

#endif // SYSDATAHANDLE_H
