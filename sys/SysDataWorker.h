#ifndef SYSDATAWORKER_H
#define SYSDATAWORKER_H

#include <QObject>

class CommHander;

// Works in the system data thread: reloads the facade's cached records from the settings file
// and queues the run-time and SD-card requests, one command at a time.
//
//   0         reload the system record
//   1         GET_RUN_TIME_REQ
//   2         GET_SD_INFO_REQ
//   3         reload the four device records and the sub-device flags
//   99..102   reload the record of device cmd - 99
//
// Any other command is ignored and gets no result.
class SysDataWorker : public QObject
{
    Q_OBJECT
public:
    static constexpr int kLoadSysInfo = 0;
    static constexpr int kRunTimeReq = 1;
    static constexpr int kSdInfoReq = 2;
    static constexpr int kLoadAllDevInfo = 3;
    static constexpr int kLoadDevInfoFirst = 99; // + device number 0..3

    // `hander` null: the process-wide facade, looked up for each command.
    explicit SysDataWorker(CommHander *hander = nullptr);

public slots:
    void dealMsgCmdData(int cmd);

signals:
    void finishDealCmd(int cmd);

private:
    CommHander *m_hander = nullptr;
};

#endif // SYSDATAWORKER_H
