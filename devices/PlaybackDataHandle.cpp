/*
 * Carries playback queries from the GUI thread to a PlaybackDataWorker in its own thread and
 * relays the worker's answers back as signals. Each operate is first noted as a query for the
 * visit that ask stamped. Each answer is wrapped in beginAnswer and endAnswer, so listeners can
 * tell which query it answers.
 */
#include "devices/PlaybackDataHandle.h"

#include "devices/DeviceMetaTypes.h"
#include "devices/PlaybackDataWorker.h"

PlaybackDataHandle::PlaybackDataHandle(QObject *parent)
    : DataThreadHandle(QStringLiteral("PlaybackDataThread"),
                       QStringLiteral("playback data thread"), kStopWaitMs, parent)
{
    registerDeviceMetaTypes();
    auto *worker = new PlaybackDataWorker;
    // Noted first (a direct call), whoever sends the command.
    connect(this, &PlaybackDataHandle::operate, this,
            [this](int, int dev_no, const QDate &date) { noteQuery(dev_no, date); });
    connect(this, &PlaybackDataHandle::operate, worker, &PlaybackDataWorker::dealMsgCmdData);
    connect(worker, &PlaybackDataWorker::finishSelectDateList, this,
            &PlaybackDataHandle::handleDateListResults);
    connect(worker, &PlaybackDataWorker::finishSelectDateRecord, this,
            &PlaybackDataHandle::handleCurrDateRecord);
    startWorker(worker);
}

DataQuery PlaybackDataHandle::ask(int visit, int cmd, int dev_no, const QDate &select_date)
{
    stampVisit(visit);
    emit operate(cmd, dev_no, select_date);
    // lastQuery is the one noteQuery recorded during the emit above, because that connection, made
    // in this thread to this object, runs directly.
    return lastQuery();
}

void PlaybackDataHandle::handleDateListResults(QList<QDate> datelist)
{
    beginAnswer();
    emit finishGetDateList(datelist);
    endAnswer();
}

void PlaybackDataHandle::handleCurrDateRecord(QList<RECORD_EVENT> info_list,
                                              QList<QPair<QTime, QTime>> timeLineList)
{
    beginAnswer();
    emit finishGetCurrDateRecord(info_list, timeLineList);
    endAnswer();
}
