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
// GUI thread; answering() tells which query each answers.
class PlaybackDataHandle : public DataThreadHandle
{
    Q_OBJECT
public:
    explicit PlaybackDataHandle(QObject *parent = nullptr);

    // Sends operate for the page's `visit`; returns the query, to be awaited.
    DataQuery ask(int visit, int cmd, int dev_no, const QDate &select_date);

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
