#ifndef SIMREPLYPOLICY_H
#define SIMREPLYPOLICY_H

#include "SimMessage.h"

#include <QList>
#include <QString>

// How the stand-in controller answers the next requests, typed on its console: every way a
// real controller can answer besides success.
//   fail next [cmd]      the reply's result byte says failed (the setting is not stored)
//   silent next [cmd]    no reply at all (the setting is not stored): the page times out
//   other-dev next [cmd] the reply names the next device (3 gives 0)
//   short next [cmd]     the reply is one byte shorter than its fields need
//   delay MS             every reply leaves MS milliseconds late (0: at once)
// Without [cmd] a policy waits for the next request that a user's action sends (periodic
// polls, key clicks and acknowledgements pass it by); [cmd] is a request name such as
// SET_DEV_TALK_VOLUME_REQ or its id (0x2022030f). Policies queue up and are used in order.
// Where the reply table gives a reply no device or result byte, "other-dev" and "fail" leave
// it as it is.
class SimReplyPolicy
{
public:
    enum Kind { Fail, Silent, OtherDevice, Short };
    static constexpr int kMaxDelayMs = 60000;

    void add(Kind kind, quint32 requestId = 0);
    void setDelay(int ms) { m_delayMs = qBound(0, ms, kMaxDelayMs); }
    int delayMs() const { return m_delayMs; }
    int pendingCount() const { return m_pending.size(); }

    // The policy waiting for this request, taken off the queue; false when none applies.
    bool take(quint32 requestId, Kind *kind);
    // Changes the reply as the policy says; a line saying what was done.
    static QString shape(Kind kind, SimMessage &reply);
    // Requests the interface sends by itself (polls, key clicks, acknowledgements).
    static bool isHousekeeping(quint32 cmd);
    static QString name(Kind kind);

private:
    struct Pending
    {
        Kind kind;
        quint32 requestId; // 0: the next request of the user
    };
    QList<Pending> m_pending;
    int m_delayMs = 0;
};

#endif // SIMREPLYPOLICY_H
