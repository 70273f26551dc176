/*
 * Builds, reads and names STR_VIDEO_HANDLE records. makeVideoHandle zero-fills before setting
 * fields, videoHandlePath reads the path bounded by its field, and videoActionName gives log text.
 */
#include "devices/VideoHandle.h"

#include "sys/FieldText.h"

#include <cstring>

STR_VIDEO_HANDLE makeVideoHandle(int action, int value, const QString &path)
{
    STR_VIDEO_HANDLE handle;
    // Zeroing the whole struct also clears the three padding bytes between action and
    // action_value.
    std::memset(&handle, 0, sizeof(handle));
    // Narrowed to a byte, so values outside 0 to 255 wrap.
    handle.action = uint8_t(action);
    handle.action_value = value;
    if (!path.isEmpty())
        copyFieldText(handle.video_path, int(sizeof(handle.video_path)) - 1, path);
    return handle;
}

QString videoHandlePath(const STR_VIDEO_HANDLE &handle)
{
    return fieldText(handle.video_path, int(sizeof(handle.video_path)));
}

QString videoActionName(int action)
{
    switch (action) {
    case VIDEO_ACTION_INIT:
        return QStringLiteral("VIDEO_ACTION_INIT");
    case VIDEO_ACITON_PLAY:
        return QStringLiteral("VIDEO_ACITON_PLAY");
    case VIDEO_ACTION_PAUSE:
        return QStringLiteral("VIDEO_ACTION_PAUSE");
    case VIDEO_ACITON_PLAY_END:
        return QStringLiteral("VIDEO_ACITON_PLAY_END");
    case VIDEO_ACTION_CHANGE_PLAY_SPEED:
        return QStringLiteral("VIDEO_ACTION_CHANGE_PLAY_SPEED");
    case VIDEO_ACTION_CHANGE_SOUND:
        return QStringLiteral("VIDEO_ACTION_CHANGE_SOUND");
    default:
        return QStringLiteral("Action(%1)").arg(action);
    }
}
