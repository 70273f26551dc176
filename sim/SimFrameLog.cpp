/*
 * Formats one console line per frame: an arrow for the direction, the command's name, its id as 8
 * hex digits, the payload length, and then any fields that details picks for that command. The
 * field readers return 0 or empty text when the payload is too short, so a truncated frame prints
 * zeros instead of reading past its end. print flushes after each line so the output shows at once
 * even when piped.
 */
#include "SimFrameLog.h"

#include "sys/CommCmdIds.h"
#include "sys/CommCmdNames.h"

#include <QtEndian>

#include <cstdio>

namespace {
// mid clips the field to the payload, and the text ends at the first NUL, if there is one.
QString textAt(const QByteArray &p, int off, int room)
{
    const QByteArray field = p.mid(off, room);
    const int zero = field.indexOf('\0');
    return QString::fromUtf8(zero < 0 ? field : field.left(zero));
}

int byteAt(const QByteArray &p, int off)
{
    return off < p.size() ? int(quint8(p.at(off))) : 0;
}

// Little-endian, and 0 when fewer than 4 bytes remain.
qint32 int32At(const QByteArray &p, int off)
{
    if (p.size() < off + 4)
        return 0;
    return qFromLittleEndian<qint32>(reinterpret_cast<const uchar *>(p.constData()) + off);
}
} // namespace

QString SimFrameLog::describe(bool incoming, quint32 cmd, const QByteArray &payload)
{
    // The id is padded to 8 lowercase hex digits, so id 0x1A prints as "0000001a".
    QString line = QStringLiteral("%1 %2 (0x%3) len %4")
                       .arg(incoming ? QStringLiteral("<-") : QStringLiteral("->"))
                       .arg(CommCmdNames::name(cmd))
                       .arg(cmd, 8, 16, QLatin1Char('0'))
                       .arg(payload.size());
    const QString extra = details(cmd, payload);
    if (!extra.isEmpty())
        line += QLatin1Char(' ') + extra;
    return line;
}

QString SimFrameLog::details(quint32 cmd, const QByteArray &p)
{
    switch (cmd) {
    case SET_UI_STATE_REQ:
        return QStringLiteral("state %1").arg(int32At(p, 0));
    case SET_WIFI_INFO_REQ:
        // Only bytes 0 to 2 and the SSID field at 3 to 34 are read; the password bytes are never
        // touched.
        return QStringLiteral("on %1 set %2 psk %3 ssid \"%4\" pwd <hidden>")
            .arg(byteAt(p, 0))
            .arg(byteAt(p, 1))
            .arg(byteAt(p, 2))
            .arg(textAt(p, 3, 32));
    case PUSH_DEV_EVENT_REQ:
        // Needs at least 6 bytes and a nonzero byte 3; anything else is logged as no channel in
        // use.
        if (p.size() >= 6 && p.at(3))
            return QStringLiteral("dev %1 mode %2").arg(int(quint8(p.at(0)))).arg(int(quint8(p.at(1))));
        return QStringLiteral("no channel in use");
    case SCREEN_ON_OFF_REQ:
        return QStringLiteral("screen %1").arg(byteAt(p, 1) ? QStringLiteral("on") : QStringLiteral("off"));
    case PLAY_AUDIO_REQ:
        if (byteAt(p, 0) == 0)
            return QStringLiteral("stop");
        return QStringLiteral("play \"%1\"").arg(textAt(p, 1, 128));
    case DEV_TALK_REQ:
        // Device 255 is no paired device: the controller's own capture-and-playback loop.
        if (byteAt(p, 0) == 255)
            return QStringLiteral("dev 255 (capture-and-playback loop) %1")
                .arg(byteAt(p, 20) ? QStringLiteral("on") : QStringLiteral("off"));
        if (p.size() >= 23)
            return QStringLiteral("dev %1 talk %2 type %3")
                .arg(byteAt(p, 0))
                .arg(byteAt(p, 20) ? QStringLiteral("on") : QStringLiteral("off"))
                .arg(byteAt(p, 22));
        // Too short for the talk fields: falls through to the generic device-head check below.
        break;
    case DEV_UNLOCK_REQ:
    case DEV_PIXCH_REQ:
        if (p.size() >= 20)
            return QStringLiteral("dev %1 %2 %3")
                .arg(byteAt(p, 0))
                .arg(cmd == DEV_UNLOCK_REQ ? QStringLiteral("unlock") : QStringLiteral("clarity"))
                .arg(byteAt(p, 19));
        break;
    case DEV_SOUND_REQ:
        if (p.size() >= 21)
            return QStringLiteral("dev %1 type %2 sound %3").arg(byteAt(p, 0)).arg(byteAt(p, 19)).arg(byteAt(p, 20));
        break;
    case CHANGE_HG_PUBLIC_CODE_REQ:
        // The code is the chip's credential: its length only.
        return QStringLiteral("style %1 code <%2 bytes>").arg(byteAt(p, 0)).arg(textAt(p, 1, 64).toUtf8().size());
    case CHANGE_HG_PUBLIC_CODE_RESP:
        // The result byte sits after the 64-byte code field.
        return QStringLiteral("style %1 result %2").arg(byteAt(p, 0)).arg(byteAt(p, 65));
    case GET_SD_INFO_RESP:
        return QStringLiteral("card %1").arg(byteAt(p, 24) ? QStringLiteral("present") : QStringLiteral("absent"));
    default:
        break;
    }
    // Device commands and events begin with the device head.
    if (((cmd >> 8) & 0xFF) == 0x03 && p.size() >= 19)
        return QStringLiteral("dev %1").arg(int(quint8(p.at(0))));
    return QString();
}

void SimFrameLog::print(const QString &line)
{
    std::printf("%s\n", line.toLocal8Bit().constData());
    std::fflush(stdout);
}
