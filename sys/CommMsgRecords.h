#ifndef COMMMSGRECORDS_H
#define COMMMSGRECORDS_H

#include <QtGlobal>

#include <cstddef>

// Payload records of the controller link. Fixed-width fields only, so the layouts are the same
// on the desktop and on the 32-bit ARM device; the records are copied into payloads as they
// stand in memory, which is the little-endian order of the wire on both.
static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "payload records are little-endian in memory");

// The head of every per-device payload.
struct STR_DEV_HEAD
{
    quint8 devNo;     // 0 to 3; 255 for no single device
    char tqMac[18];   // MAC text from the settings file, zero-terminated in a payload
};
static_assert(sizeof(STR_DEV_HEAD) == 19, "STR_DEV_HEAD is 19 bytes");
static_assert(offsetof(STR_DEV_HEAD, tqMac) == 1, "tqMac at 1");

// One live channel; four of them in PUSH_DEV_EVENT_REQ.
struct STR_CHANNEL_STATE
{
    quint8 dev_no;
    quint8 mode;     // 1 monitor, 2 motion event, 3 call
    quint8 state;    // work state 0 to 3
    quint8 is_used;  // 1 when the channel is in use
    quint8 pixch;    // clarity flag
    quint8 onoff;    // sound on or off
};
static_assert(sizeof(STR_CHANNEL_STATE) == 6, "STR_CHANNEL_STATE is 6 bytes");
static_assert(offsetof(STR_CHANNEL_STATE, is_used) == 3, "is_used at 3");
static_assert(offsetof(STR_CHANNEL_STATE, onoff) == 5, "onoff at 5");

// A screen rectangle in pixels (left, top, width, height).
struct STR_VIDEO_RECT
{
    qint32 x;
    qint32 y;
    qint32 w;
    qint32 h;
};
static_assert(sizeof(STR_VIDEO_RECT) == 16, "STR_VIDEO_RECT is 16 bytes");

// Payload of DEV_REAL_VIDEO_LOCATION_REQ.
struct STR_VIDEO_LOCATION
{
    STR_DEV_HEAD head;
    quint8 reserved;
    qint32 count;
    STR_VIDEO_RECT rect[4];  // in channel order
};
static_assert(sizeof(STR_VIDEO_LOCATION) == 88, "STR_VIDEO_LOCATION is 88 bytes");
static_assert(offsetof(STR_VIDEO_LOCATION, count) == 20, "count at 20");
static_assert(offsetof(STR_VIDEO_LOCATION, rect) == 24, "rectangles at 24");

// A calendar time in playback requests.
struct STR_RECORD_TIME
{
    quint16 year;
    quint8 month;   // 1 to 12
    quint8 day;
    quint8 reserved;
    quint8 hour;
    quint8 minute;
    quint8 second;
};
static_assert(sizeof(STR_RECORD_TIME) == 8, "STR_RECORD_TIME is 8 bytes");
static_assert(offsetof(STR_RECORD_TIME, month) == 2, "month at 2");
static_assert(offsetof(STR_RECORD_TIME, hour) == 5, "hour at 5");
static_assert(offsetof(STR_RECORD_TIME, second) == 7, "second at 7");

// Payload of DEV_RECORD_PLAY_REQ, filled by the playback page.
struct STR_RECORD_PLAY_REQ
{
    STR_DEV_HEAD head;
    quint8 reserved;
    qint32 cmd;               // 0 start, 1 pause, 2 resume, 4 stop
    STR_RECORD_TIME startTime;
    quint32 recordId;
    char fileName[50];
    quint8 sound;             // 1 sound on
    quint8 location;          // 1 full screen
    STR_VIDEO_RECT pos;
};
static_assert(sizeof(STR_RECORD_PLAY_REQ) == 104, "STR_RECORD_PLAY_REQ is 104 bytes");
static_assert(offsetof(STR_RECORD_PLAY_REQ, cmd) == 20, "cmd at 20");
static_assert(offsetof(STR_RECORD_PLAY_REQ, startTime) == 24, "start time at 24");
static_assert(offsetof(STR_RECORD_PLAY_REQ, recordId) == 32, "record id at 32");
static_assert(offsetof(STR_RECORD_PLAY_REQ, fileName) == 36, "file name at 36");
static_assert(offsetof(STR_RECORD_PLAY_REQ, sound) == 86, "sound at 86");
static_assert(offsetof(STR_RECORD_PLAY_REQ, location) == 87, "location at 87");
static_assert(offsetof(STR_RECORD_PLAY_REQ, pos) == 88, "position at 88");

// Payload of DEV_RECORD_VIDEO_LOCATION_REQ.
struct STR_RECORD_VIDEO_LOCATION
{
    STR_DEV_HEAD head;
    quint8 reserved;
    qint32 fullScreen;
    STR_VIDEO_RECT rect;
};
static_assert(sizeof(STR_RECORD_VIDEO_LOCATION) == 40, "STR_RECORD_VIDEO_LOCATION is 40 bytes");
static_assert(offsetof(STR_RECORD_VIDEO_LOCATION, fullScreen) == 20, "flag at 20");
static_assert(offsetof(STR_RECORD_VIDEO_LOCATION, rect) == 24, "rectangle at 24");

// Payload of SET_WIFI_INFO_REQ. Texts of full length carry no terminating zero.
struct STR_SET_WIFI_INFO
{
    quint8 wifi_switch;
    quint8 bSet;
    quint8 bPSK;
    char ssid[32];
    char pwd[64];
};
static_assert(sizeof(STR_SET_WIFI_INFO) == 99, "STR_SET_WIFI_INFO is 99 bytes");
static_assert(offsetof(STR_SET_WIFI_INFO, ssid) == 3, "ssid at 3");
static_assert(offsetof(STR_SET_WIFI_INFO, pwd) == 35, "password at 35");

// Payload of SET_SYS_TIME_REQ.
struct STR_SET_SYS_TIME
{
    quint8 isAutoGetTime;
    qint8 timeZone;        // hours
    quint8 reserved0[6];
    qint64 utcTime;        // UTC seconds
    quint8 isDst;
    quint8 reserved1[7];
};
static_assert(sizeof(STR_SET_SYS_TIME) == 24, "STR_SET_SYS_TIME is 24 bytes");
static_assert(offsetof(STR_SET_SYS_TIME, utcTime) == 8, "time at 8");
static_assert(offsetof(STR_SET_SYS_TIME, isDst) == 16, "daylight saving at 16");

// Payload of SET_TONE_RING_REQ.
struct STR_TONE_RING
{
    quint8 volume;
    char pirToneRing[128];
    char callToneRing[128];
    quint8 reserved[3];
    qint32 callTime;
};
static_assert(sizeof(STR_TONE_RING) == 264, "STR_TONE_RING is 264 bytes");
static_assert(offsetof(STR_TONE_RING, pirToneRing) == 1, "motion tone at 1");
static_assert(offsetof(STR_TONE_RING, callToneRing) == 129, "call tone at 129");
static_assert(offsetof(STR_TONE_RING, callTime) == 260, "ring time at 260");

// Payload of PLAY_AUDIO_REQ.
struct STR_PLAY_AUDIO
{
    quint8 play;        // 1 play, 0 stop
    char path[128];     // UTF-8, cut at 128 bytes
};
static_assert(sizeof(STR_PLAY_AUDIO) == 129, "STR_PLAY_AUDIO is 129 bytes");

// Payload of CHANGE_HG_PUBLIC_CODE_REQ.
struct STR_HG_PUBLIC_CODE
{
    quint8 style;
    char code[64];      // at most 63 characters and a zero
};
static_assert(sizeof(STR_HG_PUBLIC_CODE) == 65, "STR_HG_PUBLIC_CODE is 65 bytes");

// Payload of DEV_MONITOR_REQ.
struct STR_DEV_MONITOR_REQ
{
    STR_DEV_HEAD head;
    quint8 flagA;
    quint8 flagB;
    quint8 reserved0[3];
    STR_VIDEO_RECT rect[4];
    quint16 monitorTime;   // seconds
    quint8 reserved1[10];
};
static_assert(sizeof(STR_DEV_MONITOR_REQ) == 100, "STR_DEV_MONITOR_REQ is 100 bytes");
static_assert(offsetof(STR_DEV_MONITOR_REQ, flagA) == 19, "first flag at 19");
static_assert(offsetof(STR_DEV_MONITOR_REQ, flagB) == 20, "second flag at 20");
static_assert(offsetof(STR_DEV_MONITOR_REQ, rect) == 24, "rectangles at 24");
static_assert(offsetof(STR_DEV_MONITOR_REQ, monitorTime) == 88, "monitor time at 88");

// Payload of DEV_TALK_REQ; DEV_TALK_RESP adds the result byte behind it.
struct STR_DEV_TALK_REQ
{
    STR_DEV_HEAD head;
    quint8 reserved0;
    quint16 onOff;
    quint8 type;
    quint8 reserved1;
};
static_assert(sizeof(STR_DEV_TALK_REQ) == 24, "STR_DEV_TALK_REQ is 24 bytes");
static_assert(offsetof(STR_DEV_TALK_REQ, onOff) == 20, "on/off at 20");
static_assert(offsetof(STR_DEV_TALK_REQ, type) == 22, "type at 22");

#endif // COMMMSGRECORDS_H
