#ifndef PLAYBACKDATAHANDLE_H
#define PLAYBACKDATAHANDLE_H

#include "sys/DataThreadHandle.h"
#include "sys/RecordEvent.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QTime>

// The GUI-thread end of the playback data thread (PlaybackDataWorker), built by the playback
// bar. operate(0, device, day) asks for the days with records, operate(1, device, day) for the
// day's recordings with their time segments; the answers come back in request order in the
// GUI thread.
class PlaybackDataHandle : public DataThreadHandle
{
    Q_OBJECT
public:
    explicit PlaybackDataHandle(QObject *parent = nullptr);

signals:
    void operate(int cmd, int dev_no, const QDate &select_date);
    void finishGetDateList(QList<QDate> datelist);
    void finishGetCurrDateRecord(QList<RECORD_EVENT> info_list,
                                 QList<QPair<QTime, QTime>> timeLineList);

public slots:
    void handleDateListResults(QList<QDate> datelist);
    void handleCurrDateRecord(QList<RECORD_EVENT> info_list,
                              QList<QPair<QTime, QTime>> timeLineList);
};

#endif // PLAYBACKDATAHANDLE_H
