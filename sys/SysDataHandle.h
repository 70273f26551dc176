#ifndef SYSDATAHANDLE_H
#define SYSDATAHANDLE_H

#include "sys/DataThreadHandle.h"

class CommHander;

// The GUI-thread side of the system data thread, one per process. Constructing it starts the
// thread with its worker (SysDataWorker) and, while none is set, makes it the process's handle
// in _instance. Pages create it when _instance is empty, then emit operate(cmd); the worker's
// results come back queued and are passed on as finishGetResult(cmd) in the GUI thread.
// Thread ownership (start, worker deletion, bounded wait on destruction) is DataThreadHandle's.
class SysDataHandle : public DataThreadHandle
{
    Q_OBJECT
public:
    static SysDataHandle *_instance;

    // `hander` null: the worker uses the process-wide facade. `stopWaitMs` bounds the wait for
    // the thread on destruction.
    explicit SysDataHandle(CommHander *hander = nullptr, unsigned long stopWaitMs = kStopWaitMs);
    ~SysDataHandle() override;

    // The process's handle, created on first use.
    static SysDataHandle *getInstance();

signals:
    void operate(int cmd);
    void finishGetResult(int cmd);

public slots:
    void handleResults(int cmd);
};

#endif // SYSDATAHANDLE_H
