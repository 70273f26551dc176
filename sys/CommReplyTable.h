#ifndef COMMREPLYTABLE_H
#define COMMREPLYTABLE_H

#include "sys/CommCmdIds.h"
#include "sys/PayloadView.h"

#include <QByteArray>

// Every message the interface reads, one row each: the reply to each request it sends, and
// each message the controller sends by itself (a push or a request of its own, with no request
// id). The dispatcher reads a row to drop a message that is too short and to hand it to the
// right pages; the request-page base reads it to find the device and result bytes of the reply
// it waits for; the stand-in controller builds its replies from it.
//
// Columns:
// - requestId: the request this message answers, 0 for the controller's own messages;
// - messageId: the id that arrives;
// - minLength: the last byte anybody reads + 1. A shorter message is dropped with a log line
//   (never read as device 0 and result 0);
// - devOffset: the byte holding the device number, or kNone;
// - resultOffset: the byte holding the result (0 = done), or kNone;
// - routes: where the dispatcher takes it (CommReplyRoute flags).
//
// To add a message: append one row, on one line, to its group below.
namespace CommReplyRoute {
enum Flag : unsigned {
    None = 0,
    MainPage = 1u << 0,        // the top page of the inner stack
    FullScreenPage = 1u << 1,  // the top page of the full-screen window
    ByByte19 = 1u << 2,        // byte 19 equal to 1: main page, otherwise full-screen page
    RespSignal = 1u << 3,      // CommHander::setRespSignal and setRespArrived
    Cache = 1u << 4,           // changes the facade: its cached records, icons or own signals
    PageLength = 1u << 5,      // pages get the payload length (otherwise the fixed 4)
    BothStacks = MainPage | FullScreenPage,
};
} // namespace CommReplyRoute

struct CommReplyRow
{
    quint32 requestId;
    quint32 messageId;
    int minLength;
    int devOffset;
    int resultOffset;
    unsigned routes;

    bool hasDevice() const { return devOffset >= 0; }
    bool hasResult() const { return resultOffset >= 0; }
    bool routesTo(unsigned flag) const { return (routes & flag) != 0; }
};

class CommReplyTable
{
public:
    static constexpr int kNone = -1;

    // Every row, for range-for.
    static const auto &rows() { return kRows; }

    // The row of a message that arrives, or null.
    static const CommReplyRow *find(quint32 messageId)
    {
        for (const CommReplyRow &r : kRows) {
            if (r.messageId == messageId)
                return &r;
        }
        return nullptr;
    }
    // The row of the reply to a request, or null when the interface reads no reply to it.
    static const CommReplyRow *forRequest(quint32 requestId)
    {
        for (const CommReplyRow &r : kRows) {
            if (requestId != 0 && r.requestId == requestId)
                return &r;
        }
        return nullptr;
    }

    // The result byte (0 = done) of a message that arrives, read where its row says; kNone when
    // the message has no row, its row no result byte, or the payload stops before that byte.
    static int resultOf(quint32 messageId, const PayloadView &payload)
    {
        const CommReplyRow *row = find(messageId);
        return row && row->hasResult() ? byteAt(payload, row->resultOffset) : kNone;
    }
    // The device byte of a message that arrives, as sent (not checked against the device
    // count); kNone like resultOf.
    static int deviceOf(quint32 messageId, const PayloadView &payload)
    {
        const CommReplyRow *row = find(messageId);
        return row && row->hasDevice() ? byteAt(payload, row->devOffset) : kNone;
    }

    // The reply a controller sends to a request: the request's payload (so the device head
    // comes back as it went), made at least the row's minimum length with zero bytes, with
    // `result` in the result byte. Empty for a request without a row.
    static QByteArray buildReply(quint32 requestId, const QByteArray &request, quint8 result)
    {
        const CommReplyRow *row = forRequest(requestId);
        if (!row)
            return QByteArray();
        QByteArray reply = request;
        PayloadView::grow(reply, row->minLength);
        if (row->hasResult())
            PayloadView::putU8(reply, row->resultOffset, result);
        return reply;
    }

private:
    static int byteAt(const PayloadView &payload, int offset)
    {
        return payload.has(offset) ? int(payload.u8(offset)) : kNone;
    }

    static constexpr int N = kNone;
    static constexpr unsigned Main = CommReplyRoute::MainPage;
    static constexpr unsigned Full = CommReplyRoute::FullScreenPage;
    static constexpr unsigned Both = CommReplyRoute::BothStacks;
    static constexpr unsigned By19 = CommReplyRoute::ByByte19;
    static constexpr unsigned Resp = CommReplyRoute::RespSignal;
    static constexpr unsigned Cache = CommReplyRoute::Cache;
    static constexpr unsigned Len = CommReplyRoute::PageLength;

    // clang-format off
    static constexpr CommReplyRow kRows[] = {
        // request, message, min length, device, result, routes

        // System queries: they change the facade only.
        {GET_SYS_TIME_REQ, GET_SYS_TIME_RESP, 19, N, N, Cache},           // utc 8, zone 16, dst 18
        {GET_WIFI_INFO_REQ, GET_WIFI_INFO_RESP, 94, N, N, Cache},         // texts at 7, 54 and 76 (18 bytes)
        {WIFI_SCAN_REQ, WIFI_SCAN_RESP, 1568, N, N, Cache},               // count at 1564
        {HEARTBEAT_REQ, HEARTBEAT_RESP, 1, N, N, Cache},
        {GET_RUN_TIME_REQ, GET_RUN_TIME_RESP, 16, N, N, Cache},           // int64 at 8
        {GET_SD_INFO_REQ, GET_SD_INFO_RESP, 25, N, N, Cache},             // card present at 24
        {0, PUSH_SYS_INFO, 472, N, N, Cache},                             // the system record at 8

        // System settings: the result reaches the settings pages through the facade's signals.
        {SET_WIFI_INFO_REQ, SET_WIFI_INFO_RESP, 100, N, 99, Resp},
        {SET_SYS_TIME_REQ, SET_SYS_TIME_RESP, 25, N, 24, Main},
        {SET_TONE_RING_REQ, SET_TONE_RING_RESP, 265, N, 264, Resp},
        {SET_TALK_VOLUME_REQ, SET_TALK_VOLUME_RESP, 2, N, 1, Resp | Full},
        {SET_LANGUAGE_REQ, SET_LANGUAGE_RESP, 2, N, 1, Resp},
        {0, SET_SYS_OPTION_RESP, 4, N, 3, Resp},                          // its request is never sent
        {SET_BACKLIGHT_REQ, SET_BACKLIGHT_RESP, 2, N, 1, Resp},
        {SET_MUTE_EN_REQ, SET_MUTE_EN_RESP, 1, N, N, Cache},              // syncMuteSignal
        {SET_SCREEN_SAVER_REQ, SET_SCREEN_SAVER_RESP, 5, N, 4, Resp},

        // Device queries.
        {0, PUSH_DEV_INFO, 452, N, N, Cache},                             // four device records at 4
        {GET_DEV_SIGNAL_REQ, GET_DEV_SIGNAL_RESP, 20, 0, N, Cache},       // level at 19
        {GET_DEV_AP_INFO, GET_DEV_AP_INFO_RESP, 29, 0, 28, Cache},        // int32 at 20 and 24

        // Per-device settings and commands: the replies of the device pages.
        {ADD_DEV_REQ, ADD_DEV_RESP, 5, N, 4, Main | Len},
        {DELETE_DEV_REQ, DELETE_DEV_RESP, 20, 0, 19, Main | Len},
        {REBOOT_DEV_REQ, REBOOT_DEV_RESP, 20, 0, 19, Main | Len},
        {UPDATE_DEV_REQ, UPDATE_DEV_RESP, 51, 0, 50, Main | Len},         // version 20..48, state 49
        {SET_DEV_PUSH_NOTIFY_REQ, SET_DEV_PUSH_NOTIFY_RESP, 21, 0, 20, Main | Len},
        {SET_DEV_EN_PUSH_REQ, SET_DEV_EN_PUSH_RESP, 22, 0, 21, Main | Len},
        {SET_DEV_PIR_SENSITIVITY_REQ, SET_DEV_PIR_SENSITIVITY_RESP, 21, 0, 20, Main | Len},
        {SET_DEV_TALK_VOLUME_REQ, SET_DEV_TALK_VOLUME_RESP, 21, 0, 20, Both},
        {SET_DEV_TONE_EN_REQ, SET_DEV_TONE_EN_RESP, 23, 0, 22, Main | Len},
        {SET_DEV_LOW_BATTERY_ALARM_THRESHOLD_REQ, SET_DEV_LOW_BATTERY_ALARM_THRESHOLD_RESP, 21, 0, 20, Main | Len},
        {SET_DEV_MONITOR_TIME_REQ, SET_DEV_MONITOR_TIME_RESP, 21, 0, 20, Main | Len},
        {SET_DEV_RINGTONE_VOLUME_REQ, SET_DEV_RINGTONE_VOLUME_RESP, 21, 0, 20, Both},
        {SET_DEV_LED_SWITCH_REQ, SET_DEV_LED_SWITCH_RESP, 21, 0, 20, Main | Len},
        {SET_DEV_SUPPER_PWR_REQ, SET_DEV_SUPPER_PWR_RESP, 21, 0, 20, Main | Len},

        // Playback.
        {DEV_DELETE_RECORD_VIDEO_REQ, DEV_DELETE_RECORD_VIDEO_RESP, 37, 0, 36, Main | Len},
        {DEV_SET_RECORD_PLAY_SPEED_REQ, DEV_SET_RECORD_PLAY_SPEED_RESP, 25, 0, 24, Main | Len},
        {DEV_RECORD_PLAY_REQ, DEV_RECORD_PLAY_RESP, 1, 0, N, Main | Len},
        {DEV_RECORD_VIDEO_LOCATION_REQ, DEV_RECORD_VIDEO_LOCATION_RESP, 1, 0, N, Main | Len},
        {0, PUSH_RECORD_VIDEO_STATE_REQ, 6, N, N, Main},                  // state 2, sound 5

        // Live view and intercom.
        {DEV_REAL_VIDEO_LOCATION_REQ, DEV_REAL_VIDEO_LOCATION_RESP, 1, 0, N, Full},
        {0, PUSH_DEV_EVENT_REQ, 24, N, N, Cache | Full},                  // four channel entries
        {DEV_MONITOR_REQ, DEV_MONITOR_RESP, 102, 0, 100, Cache | Full},   // battery at 101
        {0, DEV_PICKUP_REQ, 19, 0, N, CommReplyRoute::None},              // acknowledged only
        {DEV_PICKUP_REQ, DEV_PICKUP_RESP, 1, 0, N, Full},
        {0, DEV_HANGUP_REQ, 19, 0, N, Full},
        {DEV_HANGUP_REQ, DEV_HANGUP_RESP, 1, 0, N, Full},
        {0, DEV_UNLOCK_REQ, 20, 0, N, CommReplyRoute::None},              // acknowledged only
        {DEV_UNLOCK_REQ, DEV_UNLOCK_RESP, 21, 0, 20, Full},               // on/off at 19
        {0, DEV_TALK_REQ, 23, 0, N, Full},                                // on/off 20, type 22
        {DEV_TALK_REQ, DEV_TALK_RESP, 25, 0, 24, Full},                   // on/off at 20
        {0, DEV_PIXCH_REQ, 20, 0, N, Full},
        {DEV_PIXCH_REQ, DEV_PIXCH_RESP, 21, 0, 20, Full},                 // flag at 19
        {0, DEV_SOUND_REQ, 21, 0, N, By19},                               // type 19, on/off 20
        {DEV_SOUND_REQ, DEV_SOUND_RESP, 22, 0, 21, By19},

        // Events the controller pushes.
        {0, PUSH_DEV_PIR_EVENT_REQ, 20, 0, N, Cache},                     // battery at 19
        {0, PUSH_DEV_CALL_EVENT_REQ, 20, 0, N, Cache},                    // battery at 19
        {0, PUSH_DEV_MESSAGE_EVENT_REQ, 19, 0, N, Cache},

        // System actions.
        {FORMAT_TF_CARD_REQ, FORMAT_TF_CARD_RESP, 26, N, 25, Cache | Main}, // capacities 8 and 16, card 24
        {REBOOT_SYS_REQ, REBOOT_SYS_RESP, 5, N, 4, Main},
        {RESUME_FACTORY_REQ, RESUME_FACTORY_RESP, 5, N, 4, Main},
        {UPDATE_SYS_REQ, UPDATE_SYS_RESP, 32, N, 31, Cache},              // version 1..29, state 30
        {0, SCREEN_ON_OFF_REQ, 2, N, N, Cache},                           // on/off at 1
        {CHANGE_HG_PUBLIC_CODE_REQ, CHANGE_HG_PUBLIC_CODE_RESP, 66, N, 65, Main | Len}, // style at 0
        {SET_UI_STATE_REQ, SET_UI_STATE_RESP, 1, N, N, Cache},
        {POWER_OFF_REQ, POWER_OFF_RESP, 5, N, 4, Main | Len},
    };
    // clang-format on
};

#endif // COMMREPLYTABLE_H
