#ifndef DEVICEDATAWORKER_H
#define DEVICEDATAWORKER_H

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

// The device grid's work away from the GUI thread: reloading the device records from the
// settings file, asking for the signal levels, looking up each device's last picture in the
// record database and starting live views. Each command answers with its number and a list of
// texts (the pictures for command 2, empty otherwise); nothing is kept between commands.
//
// Commands: 0 reload the device records, 1 request the signal levels, 2 the last picture of
// each device, 3 the live view of the list's first device, 4 the live view of every device of
// the list, 5 nothing (an echo), 6 a read check of the record database.
class DeviceDataWorker : public QObject
{
    Q_OBJECT
public:
    enum Command {
        ReloadDevices = 0,
        RequestSignals = 1,
        LastPictures = 2,
        MonitorOne = 3,
        MonitorAll = 4,
        Echo = 5,
        CopyDatabase = 6,
    };

    explicit DeviceDataWorker(QObject *parent = nullptr);

    // The picture path of each device's newest recording ("" for a device without one), read
    // within its 64-byte field, in the list's order.
    QStringList getLastPic(const QList<int> &dev_list);

public slots:
    void dealMsgCmdData(int cmd, QList<int> dev_list);

signals:
    void finishDealCmd(int cmd, QStringList strList);

private:
    void monitor(const QList<int> &dev_list);
};

#endif // DEVICEDATAWORKER_H
