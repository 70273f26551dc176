#ifndef SIMCLOCK_H
#define SIMCLOCK_H

#include <QtGlobal>

// The stand-in controller's system time: the host's clock moved by what the interface set
// last (SET_SYS_TIME_REQ), so that a time request answers with the time the user chose,
// running on from there. The host's own clock is never changed.
class SimClock
{
public:
    // UTC seconds now.
    qint64 utc() const;
    // From now on the clock reads `utc` and runs on from it.
    void set(qint64 utc);

private:
    qint64 m_offset = 0; // seconds ahead of the host's clock
};

#endif // SIMCLOCK_H
