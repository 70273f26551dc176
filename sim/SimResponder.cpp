#include "SimResponder.h"

#include "SimDeviceBook.h"
#include "sys/CommCmdIds.h"
#include "sys/CommCmdNames.h"
#include "sys/CommMsgRecords.h"

#include <QDateTime>
#include <QtEndian>

#include <cstring>

namespace {
constexpr quint64 kSdTotal = Q_UINT64_C(32) * 1024 * 1024 * 1024;
constexpr quint64 kSdFree = Q_UINT64_C(20) * 1024 * 1024 * 1024;

template<typename T>
void put(QByteArray &b, int off, T v)
{
    qToLittleEndian<T>(v, reinterpret_cast<uchar *>(b.data()) + off);
}

QByteArray withResult(const QByteArray &payload)
{
    return payload + QByteArray(1, '\0');
}
} // namespace

SimResponder::SimResponder()
{
    m_upTime.start();
}

QByteArray SimResponder::sdInfo(int size) const
{
    QByteArray b(size, '\0');
    if (m_sdPresent) {
        put<quint64>(b, 8, kSdTotal);
        put<quint64>(b, 16, kSdFree);
        b[24] = 1;
    }
    return b;
}

SimMessageList SimResponder::answer(quint32 cmd, const QByteArray &payload) const
{
    // Only the interface's requests are answered: odd ids with a known reply.
    if ((cmd & 1u) == 0 || !CommCmdNames::isKnown(cmd + 1))
        return {};
    const quint32 reply = cmd + 1;
    switch (cmd) {
    case GET_SYS_TIME_REQ: {
        QByteArray b(24, '\0');
        put<qint64>(b, 8, QDateTime::currentSecsSinceEpoch());
        b[16] = 8; // zone in hours, as the demo settings say
        return {{reply, b}};
    }
    case GET_RUN_TIME_REQ: {
        QByteArray b(16, '\0');
        put<qint64>(b, 8, m_upTime.elapsed() / 1000);
        return {{reply, b}};
    }
    case GET_SD_INFO_REQ:
        return {{reply, sdInfo(32)}};
    case FORMAT_TF_CARD_REQ:
        return {{reply, sdInfo(32)}}; // result byte 25 stays 0
    case GET_WIFI_INFO_REQ:
        return {{reply, QByteArray(128, '\0')}}; // Wi-Fi off, not connected
    case GET_DEV_SIGNAL_REQ: {
        QByteArray b = payload.left(19).leftJustified(20, '\0');
        b[19] = 4;
        return {{reply, b}};
    }
    case DEV_MONITOR_REQ: {
        QByteArray b = payload.leftJustified(100, '\0', true) + QByteArray(2, '\0');
        b[100] = 0;  // result
        b[101] = 90; // battery percentage
        return {{reply, b}};
    }
    default:
        return {{reply, withResult(payload)}};
    }
}

QByteArray SimResponder::channelEvent(int dev, quint8 mode, bool used)
{
    QByteArray b(4 * int(sizeof(STR_CHANNEL_STATE)), '\0');
    if (used) {
        STR_CHANNEL_STATE s = {static_cast<quint8>(dev), mode, 0, 1, 0, 1};
        std::memcpy(b.data(), &s, sizeof(s));
    }
    return b;
}

SimMessageList SimResponder::push(const SimCommand &c)
{
    switch (c.kind) {
    case SimCommand::Call:
        return {{PUSH_DEV_EVENT_REQ, channelEvent(c.dev, 3, true)}};
    case SimCommand::Motion:
        return {{PUSH_DEV_EVENT_REQ, channelEvent(c.dev, 2, true)}};
    case SimCommand::Idle:
        return {{PUSH_DEV_EVENT_REQ, channelEvent(0, 0, false)}};
    case SimCommand::Hangup:
        return {{DEV_HANGUP_REQ, SimDeviceBook::head(c.dev)}};
    case SimCommand::SdIn:
        m_sdPresent = true;
        return {{GET_SD_INFO_RESP, sdInfo(32)}};
    case SimCommand::SdOut:
        m_sdPresent = false;
        return {{GET_SD_INFO_RESP, sdInfo(32)}};
    case SimCommand::ScreenOn:
        return {{SCREEN_ON_OFF_REQ, QByteArray("\x00\x01\x00\x00", 4)}};
    case SimCommand::ScreenOff:
        return {{SCREEN_ON_OFF_REQ, QByteArray(4, '\0')}};
    default:
        return {};
    }
}
