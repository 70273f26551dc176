/*
 * Answers playback queries in the worker thread by reading the record table through the "Record"
 * connection. Any command but 1 lists the days on which a device has records; command 1 lists one
 * day's recordings with their time segments. Each result goes out as a signal.
 */
#include "devices/PlaybackDataWorker.h"

#include "devices/RecordDays.h"
#include "sys/CommSqliteHelper.h"
#include "sys/GlobalClock.h"

#include <QDebug>

namespace {
const char kConnection[] = "Record";
constexpr int kPlaybackModeDates = 2;
constexpr int kModeRecordings = 7;
} // namespace

PlaybackDataWorker::PlaybackDataWorker(QObject *parent)
    : QObject(parent)
{
}

void PlaybackDataWorker::dealMsgCmdData(int cmd, int dev_no, const QDate &select_date)
{
    if (cmd == 1) {
        GetRecordList(dev_no, select_date);
        return;
    }
    const QList<RECORD_EVENT> rows = CommSqliteHelper::getInstance()->selectRecordTable(
        QLatin1String(kConnection), kPlaybackModeDates, dev_no, 0, 0, 0, QString());
    emit finishSelectDateList(RecordDays::datesOf(rows));
}

void PlaybackDataWorker::GetRecordList(int dev_no, const QDate &date)
{
    const QString day = date.toString(QStringLiteral("yyyy-MM-dd"));
    qDebug().noquote() << QStringLiteral("[GetRecordList]: Date:%1").arg(day);
    // The day runs from 00:00:00 to 23:59:59 local time, both given in seconds, and the day string
    // is passed to the query as well.
    const int start = int(GlobalClock::localSecsOf(date, QTime(0, 0, 0)));
    const int end = int(GlobalClock::localSecsOf(date, QTime(23, 59, 59)));
    const QList<RECORD_EVENT> records = CommSqliteHelper::getInstance()->selectRecordTable(
        QLatin1String(kConnection), kModeRecordings, dev_no, start, end, 0, day);
    emit finishSelectDateRecord(records, RecordDays::segmentsOf(records));
}
