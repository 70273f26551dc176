#ifndef PLAYBACKDATAWORKER_H
#define PLAYBACKDATAWORKER_H

#include "sys/RecordEvent.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QPair>
#include <QTime>

// Reads the record database for the playback bar in the playback data thread: the days on
// which a device has records (command 0, or any value but 1), and one day's recordings with
// their time segments (command 1). Only recordings with a file are listed; the segment list
// has one (start, end) per record, in the same order. A missing or unreadable database gives
// empty lists.
class PlaybackDataWorker : public QObject
{
    Q_OBJECT
public:
    explicit PlaybackDataWorker(QObject *parent = nullptr);

    void GetRecordList(int dev_no, const QDate &date);

public slots:
    void dealMsgCmdData(int cmd, int dev_no, const QDate &select_date);

signals:
    void finishSelectDateList(QList<QDate> datelist);
    void finishSelectDateRecord(QList<RECORD_EVENT> info_list,
                                QList<QPair<QTime, QTime>> timeLineList);
};

#endif // PLAYBACKDATAWORKER_H
