#include "SimLiveChannels.h"

#include "SimDeviceBook.h"
#include "sys/CommCmdIds.h"

#include <QtEndian>

namespace {
constexpr int kFlagAt = 20;    // 1: the single full-screen view
constexpr int kSecondsAt = 88; // uint16 monitor seconds
constexpr int kRequestSize = 100;
// A hang-up naming this device closes every open channel.
constexpr int kAllDevices = 255;
constexpr int kDefaultSeconds = 180;
constexpr quint8 kStatePlaying = 1;
// Each channel's entry holds device, mode, state, in-use flag, clarity and sound, so four entries
// make 24 bytes.
constexpr int kEntrySize = 6;
} // namespace

SimLiveChannels::SimLiveChannels(QObject *parent)
    : QObject(parent)
{
    m_clock.start();
    // Every end time is counted on m_now. By default that is milliseconds since construction;
    // setClock can replace it.
    m_now = [this] { return m_clock.elapsed(); };
    m_gather.setSingleShot(true);
    m_gather.setInterval(kGatherMs);
    // Both timers are single-shot, and start() restarts the countdown. Requests 100 ms apart
    // therefore keep pushing the gathered push back until 150 ms after the last one.
    connect(&m_gather, &QTimer::timeout, this, &SimLiveChannels::pushGathered);
    m_playing.setSingleShot(true);
    m_playing.setInterval(kPlayingMs);
    connect(&m_playing, &QTimer::timeout, this, &SimLiveChannels::pushPlaying);
    m_expiry.setSingleShot(true);
    // A coarse timer may be set up to 5 % late: the monitor time ends when it says.
    m_expiry.setTimerType(Qt::PreciseTimer);
    connect(&m_expiry, &QTimer::timeout, this, &SimLiveChannels::checkExpiry);
}

// Searches the four slots in order. Passing -1 finds the first free one, because free slots hold
// dev -1. Returns -1 when nothing matches.
int SimLiveChannels::channelOf(int dev) const
{
    for (int i = 0; i < kChannels; ++i) {
        if (m_channels[i].dev == dev)
            return i;
    }
    return -1;
}

void SimLiveChannels::monitor(const QByteArray &payload)
{
    // The offsets read below, the flag at 20 and the seconds at 88 and 89, need the whole 100-byte
    // request.
    if (payload.size() < kRequestSize) {
        emit note(QStringLiteral("live: monitor request of %1 bytes ignored").arg(payload.size()));
        return;
    }
    const int dev = quint8(payload.at(0));
    // Only devices 0 to 3 are taken. Higher ids are noted and dropped without touching the
    // channels.
    if (dev > 3) {
        emit note(QStringLiteral("live: monitor of device %1 ignored").arg(dev));
        return;
    }
    // Every opening of the live view resets the page's channels and then asks for its devices
    // in channel order: the first request of a burst, and the single full-screen view, start
    // a new set, so the channels here are numbered as the page numbers them.
    if (!m_gather.isActive() || payload.at(kFlagAt) == 1) {
        // The reset comes before the lookup, so a device open in the old set gets a fresh channel
        // counted from slot 0.
        for (Channel &c : m_channels)
            c = Channel();
    }
    // A device that already holds a channel keeps it; otherwise it takes the first free slot.
    // Example: requests for devices 2 then 0 in one burst fill channels 0 and 1.
    int index = channelOf(dev);
    if (index < 0)
        index = channelOf(-1);
    if (index < 0) {
        emit note(QStringLiteral("live: no free channel for device %1").arg(dev));
        return;
    }
    // The value is a little-endian uint16, so only 0 falls back to the 180 s default. endAfter
    // then applies any limit.
    int seconds = qFromLittleEndian<quint16>(reinterpret_cast<const uchar *>(payload.constData()) + kSecondsAt);
    if (seconds <= 0)
        seconds = kDefaultSeconds;
    Channel &c = m_channels[index];
    c.dev = dev;
    c.mode = kModeMonitor;
    // State 0 means loading; pushPlaying later moves it to 1.
    c.state = 0;
    c.endMs = endAfter(seconds);
    // The note shows the time after capping. With a limit of 5 s and 180 s requested, it prints 5.
    emit note(QStringLiteral("live: channel %1 opens device %2 for %3 s")
                  .arg(index).arg(dev).arg((c.endMs - m_now()) / 1000));
    // Requests of one opening (the multi-preview sends one per device) become one push.
    m_gather.start();
    // Re-aims the expiry timer, since the new channel may end before the current target.
    scheduleExpiry();
}

void SimLiveChannels::hangup(const QByteArray &payload)
{
    if (payload.isEmpty())
        return;
    const int dev = quint8(payload.at(0));
    for (int i = 0; i < kChannels; ++i) {
        // 255 matches every open channel; any other id matches only its own channel.
        if (m_channels[i].dev >= 0 && (dev == kAllDevices || m_channels[i].dev == dev)) {
            emit note(QStringLiteral("live: channel %1 of device %2 hung up").arg(i).arg(m_channels[i].dev));
            // When this frees the last channel, close also stops a gather push that is still
            // pending.
            close(i);
        }
    }
}

qint64 SimLiveChannels::endAfter(int seconds) const
{
    // A positive limit caps the request. With limit 5, a 180 s request ends 5000 ms after now; 0
    // leaves the request as asked.
    if (m_secondsLimit > 0)
        seconds = qMin(seconds, m_secondsLimit);
    return m_now() + qint64(seconds) * 1000;
}

void SimLiveChannels::pickup(const QByteArray &payload)
{
    if (payload.isEmpty())
        return;
    const int index = channelOf(quint8(payload.at(0)));
    // Only a ringing call can be picked up; monitor and motion channels and unknown devices are
    // ignored. Picking up replaces the ring time with the default 180 s from now, or the limit.
    if (index < 0 || m_channels[index].mode != kModeCall)
        return;
    m_channels[index].endMs = endAfter(kDefaultSeconds);
    emit note(QStringLiteral("live: call on channel %1 answered").arg(index));
    scheduleExpiry();
}

bool SimLiveChannels::ring(int dev, quint8 mode)
{
    int index = channelOf(dev);
    if (index < 0)
        index = channelOf(-1);
    if (index < 0) {
        emit note(QStringLiteral("live: no free channel for device %1").arg(dev));
        return false;
    }
    Channel &c = m_channels[index];
    c.dev = dev;
    c.mode = mode;
    c.state = 0;
    // A call rings for 30 s until picked up, and a motion lasts the default 180 s. Both are
    // subject to the limit.
    c.endMs = endAfter(mode == kModeCall ? kRingSeconds : kDefaultSeconds);
    emit note(QStringLiteral("live: channel %1 %2 of device %3")
                  .arg(index).arg(mode == kModeCall ? QStringLiteral("rings with a call") : QStringLiteral("shows a motion")).arg(dev));
    // Unlike monitor, the loading push leaves at once without the gather window; the playing push
    // follows on the timer.
    emit messages({{PUSH_DEV_EVENT_REQ, channelSet()}});
    m_playing.start();
    scheduleExpiry();
    return true;
}

void SimLiveChannels::controllerHangup(int dev)
{
    const int index = channelOf(dev);
    if (index >= 0) {
        emit note(QStringLiteral("live: channel %1 of device %2 hung up by the controller").arg(index).arg(dev));
        close(index);
    }
    // The hang-up message is sent even when the device held no channel.
    emit messages({{DEV_HANGUP_REQ, SimDeviceBook::head(dev)}});
}

void SimLiveChannels::idle()
{
    // Closing the last slot stops the timers.
    for (int i = 0; i < kChannels; ++i)
        close(i);
    // Pushes 24 zero bytes, which mark every entry as unused.
    emit messages({{PUSH_DEV_EVENT_REQ, channelSet()}});
}

void SimLiveChannels::setEntries(const QByteArray &entries)
{
    // Drops pending loading and playing pushes so the old set cannot overwrite the typed entries.
    m_gather.stop();
    m_playing.stop();
    for (int i = 0; i < kChannels; ++i) {
        const QByteArray e = entries.mid(i * kEntrySize, kEntrySize);
        Channel &c = m_channels[i];
        c = Channel();
        // An entry is taken only when all 6 bytes are present, byte 3 is 1 and the device is 0 to
        // 3; otherwise the slot stays free. The typed state is kept as it is. The end time is the
        // ring time for a call and the default for anything else.
        if (e.size() == kEntrySize && e.at(3) == 1 && quint8(e.at(0)) <= 3) {
            c.dev = quint8(e.at(0));
            c.mode = quint8(e.at(1));
            c.state = quint8(e.at(2));
            c.endMs = endAfter(c.mode == kModeCall ? kRingSeconds : kDefaultSeconds);
        }
    }
    emit note(QStringLiteral("live: channels set, devices open: %1").arg(openDevices().size()));
    // The push carries the typed bytes themselves, zero-padded or cut to 24. Entries that were not
    // taken as channels still reach the interface.
    emit messages({{PUSH_DEV_EVENT_REQ, entries.leftJustified(kChannels * kEntrySize, '\0', true)}});
    scheduleExpiry();
}

void SimLiveChannels::close(int index)
{
    m_channels[index] = Channel();
    // Timers keep running while any channel stays open.
    if (openDevices().isEmpty()) {
        m_gather.stop();
        m_playing.stop();
        m_expiry.stop();
    }
}

QList<int> SimLiveChannels::openDevices() const
{
    QList<int> out;
    for (const Channel &c : m_channels) {
        if (c.dev >= 0)
            out << c.dev;
    }
    return out;
}

QByteArray SimLiveChannels::channelSet() const
{
    // A free channel stays six zero bytes, so its in-use byte reads 0.
    QByteArray b(kChannels * kEntrySize, '\0');
    for (int i = 0; i < kChannels; ++i) {
        const Channel &c = m_channels[i];
        if (c.dev < 0)
            continue;
        char *e = b.data() + i * kEntrySize;
        e[0] = char(c.dev);
        e[1] = char(c.mode);
        e[2] = char(c.state);
        e[3] = 1; // in use
        e[4] = 0; // clarity
        e[5] = 1; // sound on
    }
    return b;
}

void SimLiveChannels::pushGathered()
{
    m_gather.stop(); // run by a test in place of the timer: the burst is over all the same
    // If every channel was closed in the meantime, nothing is pushed and no playing push is
    // scheduled.
    if (openDevices().isEmpty())
        return;
    emit messages({{PUSH_DEV_EVENT_REQ, channelSet()}});
    m_playing.start();
}

void SimLiveChannels::pushPlaying()
{
    m_playing.stop();
    bool changed = false;
    for (Channel &c : m_channels) {
        // Only channels not yet playing change; when all already play, no duplicate push leaves.
        if (c.dev >= 0 && c.state != kStatePlaying) {
            c.state = kStatePlaying;
            changed = true;
        }
    }
    if (changed)
        emit messages({{PUSH_DEV_EVENT_REQ, channelSet()}});
}

void SimLiveChannels::checkExpiry()
{
    const qint64 now = m_now();
    SimMessageList out;
    for (int i = 0; i < kChannels; ++i) {
        const Channel &c = m_channels[i];
        // An end time equal to now counts as over.
        if (c.dev < 0 || c.endMs > now)
            continue;
        emit note(QStringLiteral("live: monitor time of device %1 is over").arg(c.dev));
        // All hang-ups found in one pass leave together as one message list.
        out.append({DEV_HANGUP_REQ, SimDeviceBook::head(c.dev)});
        close(i);
    }
    if (!out.isEmpty())
        emit messages(out);
    // Aims the timer at the channels still open, or stops it when none are.
    scheduleExpiry();
}

void SimLiveChannels::scheduleExpiry()
{
    qint64 next = -1;
    for (const Channel &c : m_channels) {
        // Picks the earliest end among open channels.
        if (c.dev >= 0 && (next < 0 || c.endMs < next))
            next = c.endMs;
    }
    if (next < 0) {
        m_expiry.stop();
        return;
    }
    // The delay is clamped to 0 through 3600000 ms. An end already past fires at once; a farther
    // end is checked after an hour, and checkExpiry then reschedules.
    m_expiry.start(int(qBound<qint64>(0, next - m_now(), qint64(kMaxSeconds) * 1000)));
}
