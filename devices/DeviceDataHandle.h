#ifndef DEVICEDATAHANDLE_H
#define DEVICEDATAHANDLE_H

#include "sys/DataThreadHandle.h"

#include <QList>
#include <QStringList>

// The GUI-thread end of the device grid's data thread (DeviceDataWorker). Commands go out with
// operate(cmd, devices); each result comes back, in the order the commands were sent, as
// finishGetResult in the GUI thread, with answering() the query it answers. Destroying the handle waits for the thread a bounded time
// (a worker stuck on a dead card cannot hang the exit).
class DeviceDataHandle : public DataThreadHandle
{
    Q_OBJECT
public:
    explicit DeviceDataHandle(QObject *parent = nullptr);

    // Sends operate for the page's `visit`; returns the query, to be awaited.
    DataQuery ask(int visit, int cmd, const QList<int> &dev_list);

signals:
    void operate(int cmd, QList<int> dev_list);
    void finishGetResult(int cmd, QStringList strList);

public slots:
    void handleResults(int cmd, QStringList strList);
};

#endif // DEVICEDATAHANDLE_H
