#ifndef RECORDEVENT_H
#define RECORDEVENT_H

// One row of the controller's RecordTable as the interface carries it between the data
// workers and the pages. The layout follows the controller's table: fixed-width fields,
// little-endian, zero wherever no column fills it. Text fields carry a terminator only when
// the value is shorter than the field; read them bounded by the field width.

#include <QMetaType>

#include <cstddef>
#include <cstdint>

// The controller's broken-down time as a 32-bit system lays out `struct tm`; tm_mon holds
// the month 1 to 12 and tm_year the full year.
struct STR_REC_TM
{
    int32_t tm_sec;
    int32_t tm_min;
    int32_t tm_hour;
    int32_t tm_mday;
    int32_t tm_mon;
    int32_t tm_year;
    int32_t tm_wday;
    int32_t tm_yday;
    int32_t tm_isdst;
    int32_t tm_gmtoff;
    int32_t tm_zone;
};

static_assert(sizeof(STR_REC_TM) == 44, "STR_REC_TM is eleven int32");

typedef struct RECORD_EVENT_s
{
    uint32_t recIndex;
    STR_REC_TM recTime;
    char recFileName[64];
    uint32_t recCol3;
    char picPath[64];
    uint32_t recCol5;
    uint32_t recTime_utc;
    uint32_t recDuration;
    int32_t eventType;
    uint8_t feDevChan;
    char date_str[11];
} RECORD_EVENT;

static_assert(sizeof(RECORD_EVENT) == 208, "RECORD_EVENT is 208 bytes");
static_assert(offsetof(RECORD_EVENT, recIndex) == 0, "");
static_assert(offsetof(RECORD_EVENT, recTime) == 4, "");
static_assert(offsetof(RECORD_EVENT, recFileName) == 48, "");
static_assert(offsetof(RECORD_EVENT, recCol3) == 112, "");
static_assert(offsetof(RECORD_EVENT, picPath) == 116, "");
static_assert(offsetof(RECORD_EVENT, recCol5) == 180, "");
static_assert(offsetof(RECORD_EVENT, recTime_utc) == 184, "");
static_assert(offsetof(RECORD_EVENT, recDuration) == 188, "");
static_assert(offsetof(RECORD_EVENT, eventType) == 192, "");
static_assert(offsetof(RECORD_EVENT, feDevChan) == 196, "");
static_assert(offsetof(RECORD_EVENT, date_str) == 197, "");

Q_DECLARE_METATYPE(RECORD_EVENT)

#endif // RECORDEVENT_H
