#include "devices/PlaybackDataHandle.h"

#include "devices/DeviceMetaTypes.h"
#include "devices/PlaybackDataWorker.h"

PlaybackDataHandle::PlaybackDataHandle(QObject *parent)
    : DataThreadHandle(QStringLiteral("PlaybackDataThread"),
                       QStringLiteral("playback data thread"), kStopWaitMs, parent)
{
    registerDeviceMetaTypes();
    auto *worker = new PlaybackDataWorker;
    connect(this, &PlaybackDataHandle::operate, worker, &PlaybackDataWorker::dealMsgCmdData);
    connect(worker, &PlaybackDataWorker::finishSelectDateList, this,
            &PlaybackDataHandle::handleDateListResults);
    connect(worker, &PlaybackDataWorker::finishSelectDateRecord, this,
            &PlaybackDataHandle::handleCurrDateRecord);
    startWorker(worker);
}

void PlaybackDataHandle::handleDateListResults(QList<QDate> datelist)
{
    emit finishGetDateList(datelist);
}

void PlaybackDataHandle::handleCurrDateRecord(QList<RECORD_EVENT> info_list,
                                              QList<QPair<QTime, QTime>> timeLineList)
{
    emit finishGetCurrDateRecord(info_list, timeLineList);
}
