#ifndef SIMLIVECHANNELS_H
#define SIMLIVECHANNELS_H

#include "SimMessage.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

// The stand-in controller's live video channels: what DEV_MONITOR_REQ opens and DEV_HANGUP_REQ
// closes, and the channel pushes the live view waits for.
// - The requests of one opening of the live view arrive together (within kGatherMs): the first
//   of them starts a new channel set (the page has reset its channels), and so does flag byte
//   20 = 1 (the single full-screen view); each opens a channel for its device in the order they
//   come (one channel per device). They are answered by one push of the channel set with work
//   state 0 (loading), and about a second later by a second push with work state 1 (playing).
// - Each channel lasts the monitor seconds of its request (uint16 at byte 88), or fewer when a
//   limit is set (tests); then the controller hangs it up itself: DEV_HANGUP_REQ with the
//   device's head.
// - A hang-up from the interface closes that device's channel (255: all of them) without a push.
// - Typed on the console: a call or motion of a device takes its channel (or the first free
//   one) and is pushed with work state 0, then with 1 a second later; it rings for kRingSeconds
//   (or the limit) unless the interface picks it up, which gives it the monitor time. The
//   controller's own hang-up closes the device's channel and is sent whether one was open or
//   not; `idle` frees every channel; `channels` pushes four entries exactly as typed and takes
//   the valid ones in use as its channels.
class SimLiveChannels : public QObject
{
    Q_OBJECT
public:
    static constexpr int kChannels = 4;
    static constexpr int kGatherMs = 150;
    static constexpr int kPlayingMs = 1000;
    static constexpr int kMaxSeconds = 3600;
    static constexpr int kRingSeconds = 30;
    static constexpr quint8 kModeMonitor = 1;
    static constexpr quint8 kModeMotion = 2;
    static constexpr quint8 kModeCall = 3;

    explicit SimLiveChannels(QObject *parent = nullptr);

    // Caps every channel's time at `seconds` (0: as each request asks).
    void setSecondsLimit(int seconds) { m_secondsLimit = qBound(0, seconds, kMaxSeconds); }
    // The clock the channel times are counted on, in milliseconds (tests drive their own).
    void setClock(const std::function<qint64()> &nowMs) { m_now = nowMs; }
    // How long after the loading push the playing one follows (tests shorten it).
    void setPlayingMs(int ms) { m_playing.setInterval(qBound(0, ms, 60000)); }
    QTimer *gatherTimer() { return &m_gather; }
    QTimer *playingTimer() { return &m_playing; }
    QTimer *expiryTimer() { return &m_expiry; }

    void monitor(const QByteArray &payload);
    void hangup(const QByteArray &payload);
    // The interface answered a call (DEV_PICKUP_REQ): the channel runs for the monitor time.
    void pickup(const QByteArray &payload);

    // Console commands: a call (kModeCall) or motion (kModeMotion) of a device; false with a
    // note when every channel shows another device.
    bool ring(int dev, quint8 mode);
    // The controller hangs the device up by itself.
    void controllerHangup(int dev);
    // Every channel freed, pushed.
    void idle();
    // The four 6-byte entries pushed as they are; those in use with a device 0 to 3 become the
    // open channels.
    void setEntries(const QByteArray &entries);

    // The devices with an open channel, by channel.
    QList<int> openDevices() const;
    // The four 6-byte entries of PUSH_DEV_EVENT_REQ for the open channels.
    QByteArray channelSet() const;

signals:
    void messages(const SimMessageList &messages);
    void note(const QString &line);

public slots:
    // The timers' work, also run by tests in place of the timers.
    void pushGathered();
    void pushPlaying();
    void checkExpiry();

private:
    struct Channel
    {
        int dev = -1; // -1: free
        quint8 mode = kModeMonitor;
        quint8 state = 0;
        qint64 endMs = 0;
    };

    int channelOf(int dev) const;
    qint64 endAfter(int seconds) const;
    void close(int index);
    void scheduleExpiry();

    Channel m_channels[kChannels];
    QTimer m_gather;
    QTimer m_playing;
    QTimer m_expiry;
    QElapsedTimer m_clock;
    std::function<qint64()> m_now;
    int m_secondsLimit = 0;
};

#endif // SIMLIVECHANNELS_H
