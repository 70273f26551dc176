#ifndef VIDEOHANDLE_H
#define VIDEOHANDLE_H

// The video action record passed by value between the video tiles, the playback control bar
// and the two video pages, and the two enumerations that go with it. Whoever builds a record
// starts from zero bytes (makeVideoHandle does), so an action without a path carries an
// all-zero path field.

#include <QMetaType>
#include <QString>

#include <cstddef>
#include <cstdint>

enum VIDEO_ACTION_TYPE {
    VIDEO_ACTION_INIT = 0,              // value: video type (0 live, 1 recorded)
    VIDEO_ACITON_PLAY = 1,              // value 0; the tile entered playing
    VIDEO_ACTION_PAUSE = 2,             // value: 1 playing, 0 paused
    VIDEO_ACITON_PLAY_END = 3,          // value: 1 when there was nothing to play
    VIDEO_ACTION_CHANGE_PLAY_SPEED = 4, // value: 1 fast (1.2x), 0 normal
    VIDEO_ACTION_CHANGE_SOUND = 5,      // value: 1 muted, 0 sound on
};

enum VIDEO_ITEM_STATE {
    VIDEO_STATE_IDLE = 0,
    VIDEO_STATE_LOADING = 1,
    VIDEO_STATE_PLAYING = 2,
    VIDEO_STATE_PAUSE = 3,
    VIDEO_STATE_PLAY_END = 4,
};

struct STR_VIDEO_HANDLE
{
    uint8_t action;        // a VIDEO_ACTION_TYPE
    int32_t action_value;
    char video_path[64];   // at most 63 bytes of UTF-8 and a zero; all zero without a path
};
static_assert(sizeof(STR_VIDEO_HANDLE) == 72, "STR_VIDEO_HANDLE is 72 bytes");
static_assert(offsetof(STR_VIDEO_HANDLE, action_value) == 4, "action_value at 4");
static_assert(offsetof(STR_VIDEO_HANDLE, video_path) == 8, "video_path at 8");

Q_DECLARE_METATYPE(STR_VIDEO_HANDLE)

// A zero-filled record with the action and its value; the path, when given, is cut to 63
// bytes so that the field always keeps its terminating zero.
STR_VIDEO_HANDLE makeVideoHandle(int action, int value, const QString &path = QString());

// The path of a record, read no further than its field: a producer that filled all 64 bytes
// still gives a bounded text.
QString videoHandlePath(const STR_VIDEO_HANDLE &handle);

// The enumerator name of an action for the log, "Action(<n>)" for any other number.
QString videoActionName(int action);

#endif // VIDEOHANDLE_H
