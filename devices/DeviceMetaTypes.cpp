#include "devices/DeviceMetaTypes.h"

#include "devices/VideoHandle.h"
#include "sys/RecordEvent.h"

#include <QDate>
#include <QList>
#include <QMetaType>
#include <QPair>
#include <QTime>

#include <mutex>

void registerDeviceMetaTypes()
{
    // Data threads may be started from different places; call_once keeps the registration
    // itself single even if two of them race.
    static std::once_flag once;
    std::call_once(once, [] {
        qRegisterMetaType<STR_VIDEO_HANDLE>("STR_VIDEO_HANDLE");
        qRegisterMetaType<QList<QDate>>("QList<QDate>");
        qRegisterMetaType<QList<RECORD_EVENT>>("QList<RECORD_EVENT>");
        qRegisterMetaType<QList<int>>("QList<int>");
        qRegisterMetaType<QList<QPair<QTime, QTime>>>("QList< QPair<QTime, QTime> >");
    });
}
