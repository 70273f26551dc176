#include "SimResponder.h"

#include "SimDemoSeeder.h"
#include "SimDeviceBook.h"
#include "SimSettingsRecords.h"
#include "SimWifiModel.h"
#include "sys/CommCmdIds.h"
#include "sys/CommCmdNames.h"
#include "sys/CommReplyTable.h"
#include "sys/PayloadView.h"

#include <QDateTime>

#include <initializer_list>
#include <utility>

namespace {
constexpr int kFormatResultAt = 25;
// The demo card's capacities in K (units of 1024 bytes), as the controller reports them: 29.72G
// (a "32 GB" card) with 11.77G free.
constexpr quint64 kSdTotal = 31166976;
constexpr quint64 kSdFree = 12345678;
// The battery each outdoor device reports with its events: the second one's is under the demo's
// low-battery threshold (10 %).
constexpr quint8 kBattery[] = {87, 8, 87, 87};

template<typename T>
void put(QByteArray &b, int off, T v)
{
    PayloadView::put<T>(b, off, v);
}

// A request the reply table does not describe: its payload and a result byte 0 behind it.
QByteArray withResult(const QByteArray &payload)
{
    return payload + QByteArray(1, '\0');
}

// The device head of a request followed by `size - 19` bytes set by `fields`.
QByteArray headed(int dev, int size, std::initializer_list<std::pair<int, quint8>> fields = {})
{
    QByteArray b = SimDeviceBook::head(dev).leftJustified(size, '\0', true);
    for (const auto &f : fields)
        b[f.first] = static_cast<char>(f.second);
    return b;
}
} // namespace

SimResponder::SimResponder()
    : m_sdTotal(kSdTotal)
    , m_sdFree(kSdFree)
{
    m_upTime.start();
}

int SimResponder::zoneSecs() const
{
    // The zone (hours, signed) is the one the time reply carries from the settings file.
    const SimSettingsRecords records(QLatin1String(SimDemoSeeder::kSettingsPath));
    return int(qint8(records.sysTime(0).at(16))) * 3600;
}

void SimResponder::setClock(qint64 localSecs)
{
    m_clock.set(localSecs - zoneSecs());
}

QDateTime SimResponder::wallNow() const
{
    return QDateTime::fromSecsSinceEpoch(m_clock.utc() + zoneSecs(), Qt::UTC);
}

QByteArray SimResponder::sdInfo(int size, bool formatted) const
{
    QByteArray b(size, '\0');
    if (m_sdPresent) {
        put<quint64>(b, 8, m_sdTotal);
        put<quint64>(b, 16, formatted ? m_sdTotal : m_sdFree);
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
        // The clock as set last, with the zone and daylight saving the settings file holds.
        const SimSettingsRecords records(QLatin1String(SimDemoSeeder::kSettingsPath));
        return {{reply, records.sysTime(m_clock.utc())}};
    }
    case GET_RUN_TIME_REQ: {
        QByteArray b(16, '\0');
        put<qint64>(b, 8, m_upTime.elapsed() / 1000);
        return {{reply, b}};
    }
    case GET_SD_INFO_REQ:
        return {{reply, sdInfo(32)}};
    case FORMAT_TF_CARD_REQ: {
        // An empty card; without a card there is nothing to format: result byte 25 is 1.
        QByteArray b = sdInfo(32, true);
        b[kFormatResultAt] = char(m_sdPresent ? 0 : 1);
        return {{reply, b}};
    }
    case GET_WIFI_INFO_REQ:
        return {{reply, QByteArray(128, '\0')}}; // Wi-Fi off, not connected
    case WIFI_SCAN_REQ:
        return {{reply, SimWifiModel::scanReply()}};
    case GET_DEV_AP_INFO: {
        QByteArray b = payload.left(19).leftJustified(32, '\0', true);
        put<qint32>(b, 20, -38);
        put<qint32>(b, 24, -45);
        return {{reply, b}}; // result byte 28 stays 0
    }
    case UPDATE_SYS_REQ: {
        // A check finds nothing newer (state 0); an update request is refused (result 1).
        QByteArray b(32, '\0');
        const QByteArray version("V1.0.3");
        b.replace(1, version.size(), version);
        b[31] = (!payload.isEmpty() && payload.at(0) == 1) ? 1 : 0;
        return {{reply, b}};
    }
    case GET_DEV_SIGNAL_REQ: {
        // Each device has a level of its own, so a card showing another's is seen.
        static const quint8 kLevels[] = {4, 2, 3, 1};
        QByteArray b = payload.left(19).leftJustified(20, '\0');
        const quint8 dev = payload.isEmpty() ? 0 : quint8(payload.at(0));
        b[19] = char(dev < 4 ? kLevels[dev] : 0);
        return {{reply, b}};
    }
    case DEV_MONITOR_REQ: {
        QByteArray b = payload.leftJustified(100, '\0', true) + QByteArray(2, '\0');
        b[100] = 0;  // result
        b[101] = 90; // battery percentage
        return {{reply, b}};
    }
    default: {
        // The reply table says how long the reply is and where its result byte stands.
        const QByteArray built = CommReplyTable::buildReply(cmd, payload, 0);
        return {{reply, built.isEmpty() ? withResult(payload) : built}};
    }
    }
}

QString SimResponder::accept(quint32 cmd, const QByteArray &payload)
{
    if (cmd == FORMAT_TF_CARD_REQ) {
        if (!m_sdPresent)
            return QStringLiteral("card: none to format");
        m_sdFree = m_sdTotal;
        return QStringLiteral("card: formatted, all free");
    }
    if (cmd != SET_SYS_TIME_REQ)
        return QString();
    const PayloadView p(payload);
    if (!p.has(8, 8))
        return QStringLiteral("clock: %1 bytes, not set").arg(payload.size());
    m_clock.set(p.i64(8));
    return QStringLiteral("clock: %1 UTC")
        .arg(QDateTime::fromSecsSinceEpoch(p.i64(8), Qt::UTC).toString(Qt::ISODate));
}

SimMessageList SimResponder::push(const SimCommand &c)
{
    switch (c.kind) {
    case SimCommand::SdIn:
        m_sdPresent = true;
        m_sdFree = kSdFree; // another card, with its files
        return {{GET_SD_INFO_RESP, sdInfo(32)}};
    case SimCommand::SdOut:
        m_sdPresent = false;
        return {{GET_SD_INFO_RESP, sdInfo(32)}};
    case SimCommand::ScreenOn:
        return {{SCREEN_ON_OFF_REQ, QByteArray("\x00\x01\x00\x00", 4)}};
    case SimCommand::ScreenOff:
        return {{SCREEN_ON_OFF_REQ, QByteArray(4, '\0')}};
    case SimCommand::Pickup:
        return {{DEV_PICKUP_REQ, headed(c.dev, 19)}};
    case SimCommand::Unlock:
        return {{DEV_UNLOCK_REQ, headed(c.dev, 20, {{19, 1}})}};
    case SimCommand::Talk:
        return {{DEV_TALK_REQ, headed(c.dev, 24, {{20, 1}})}}; // on, type 0
    case SimCommand::Pixch:
        return {{DEV_PIXCH_REQ, headed(c.dev, 20, {{19, 1}})}};
    case SimCommand::Sound:
        return {{DEV_SOUND_REQ, headed(c.dev, 21, {{19, c.playback ? 1 : 0}, {20, 1}})}};
    case SimCommand::PirSetReply:
        return {{SET_DEV_PIR_SENSITIVITY_RESP, headed(c.dev, 21, {{20, quint8(c.value)}})}};
    case SimCommand::PirEvent:
        return {{PUSH_DEV_PIR_EVENT_REQ, headed(c.dev, 20, {{19, kBattery[c.dev & 3]}})}};
    case SimCommand::CallEvent:
        return {{PUSH_DEV_CALL_EVENT_REQ, headed(c.dev, 20, {{19, kBattery[c.dev & 3]}})}};
    case SimCommand::MessageEvent:
        return {{PUSH_DEV_MESSAGE_EVENT_REQ, headed(c.dev, 19)}};
    case SimCommand::RecordState: {
        QByteArray b(24, '\0');
        b[0] = char(c.dev);
        b[2] = char(c.state);     // 0 starting, 1 playing, 3 ended
        b[5] = c.mute ? 0 : 1;    // sound
        return {{PUSH_RECORD_VIDEO_STATE_REQ, b}};
    }
    case SimCommand::SysInfo: {
        // The stand-in's own reading of its settings file, not the interface's reader.
        const SimSettingsRecords records(QLatin1String(SimDemoSeeder::kSettingsPath));
        return {{PUSH_SYS_INFO, QByteArray(8, '\0') + records.sysInfo()}};
    }
    case SimCommand::DevInfo: {
        const SimSettingsRecords records(QLatin1String(SimDemoSeeder::kSettingsPath));
        QByteArray b(4, '\0');
        for (int i = 0; i < 4; ++i)
            b += records.devInfo(i);
        return {{PUSH_DEV_INFO, b}};
    }
    default:
        return {};
    }
}
