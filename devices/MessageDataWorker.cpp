/*
 * Turns each command into one query of the record table through the shared CommSqliteHelper and
 * emits what it finds. GetDateList reduces the rows to their days, while GetMsgList passes one
 * day's rows on whole. Each picks its query mode by whether select_type is All; otherwise it
 * filters by the event type that eventTypeOf gives. dealMsgCmdData chooses the method and the
 * connection name for a command.
 */
#include "devices/MessageDataWorker.h"

#include "devices/RecordDays.h"
#include "sys/CommSqliteHelper.h"
#include "sys/GlobalClock.h"

#include <QDebug>

namespace {
const char kMessageConnection[] = "message";
const char kLockConnection[] = "lock";
// Modes given to selectRecordTable: 2 and 9 list the dates of all kinds or of one type, and 8 and
// 6 list one day's records of all kinds or of one type.
constexpr int kModeDates = 2;
constexpr int kModeDayOfType = 6;
constexpr int kModeDayAllKinds = 8;
constexpr int kModeDatesOfType = 9;
} // namespace

MessageDataWorker::MessageDataWorker(QObject *parent)
    : QObject(parent)
{
}

int MessageDataWorker::eventTypeOf(int selectType)
{
    switch (selectType) {
    case Call:
        return 0;
    case Pir:
        return 1;
    case Monitor:
        return 6;
    case LowBattery:
        return 5;
    case Unlock:
        return 3;
    default:
        return 12;
    }
}

QList<QDate> MessageDataWorker::GetDateList(int dev_no, int select_type, const QString &name)
{
    qDebug().noquote() << QStringLiteral("[GetDateList]:select_type=%1,dev_no:%2")
                              .arg(select_type)
                              .arg(dev_no);
    CommSqliteHelper *db = CommSqliteHelper::getInstance();
    // For All the type argument is 0; any other select type is mapped, e.g. Pir (2) becomes event
    // type 1 under mode 9.
    const QList<RECORD_EVENT> rows = select_type == All
        ? db->selectRecordTable(name, kModeDates, dev_no, 0, 0, 0, QString())
        : db->selectRecordTable(name, kModeDatesOfType, dev_no, 0, 0, eventTypeOf(select_type),
                                QString());
    const QList<QDate> days = RecordDays::datesOf(rows);
    emit finishSelectDateList(days);
    return days;
}

int MessageDataWorker::GetMsgList(int dev_no, int select_type, const QDate &date,
                                  const QString &name)
{
    const QString day = date.toString(QStringLiteral("yyyy-MM-dd"));
    qDebug().noquote() << QStringLiteral("[GetMsgList]:select_type=%1,Date:%2")
                              .arg(select_type)
                              .arg(day);
    // The day's first and last second; the queries choose the day by its date text.
    const int first = int(GlobalClock::localSecsOf(date, QTime(0, 0, 0)));
    const int last = int(GlobalClock::localSecsOf(date, QTime(23, 59, 59)));
    CommSqliteHelper *db = CommSqliteHelper::getInstance();
    const QList<RECORD_EVENT> records = select_type == All
        ? db->selectRecordTable(name, kModeDayAllKinds, dev_no, first, last, 0, day)
        : db->selectRecordTable(name, kModeDayOfType, dev_no, first, last,
                                eventTypeOf(select_type), day);
    emit finishSelectDateRecord(records);
    // The signal carries the rows; the return value, their count, serves direct callers.
    return records.size();
}

void MessageDataWorker::dealMsgCmdData(int cmd, int dev_no, int select_type, const QDate &date)
{
    const QString message = QLatin1String(kMessageConnection);
    const QString lock = QLatin1String(kLockConnection);
    switch (cmd) {
    case 1:
        GetMsgList(dev_no, select_type, date, message);
        break;
    case 2:
        // Command 2 ignores the caller's select_type and date: it lists the days with unlock
        // records.
        GetDateList(dev_no, Unlock, lock);
        break;
    case 3:
        GetMsgList(dev_no, select_type, date, lock);
        break;
    default:
        // Command 0 and any unknown command both list every day holding any kind of record;
        // select_type and date are ignored.
        GetDateList(dev_no, All, message);
        break;
    }
}
