#ifndef SIMRESPONDER_H
#define SIMRESPONDER_H

#include "SimClock.h"
#include "SimCommandParser.h"
#include "SimMessage.h"

#include <QDateTime>
#include <QElapsedTimer>

// What the stand-in controller sends: answers to the interface's requests and the pushes of
// the typed commands (the live channels' pushes come from SimLiveChannels). Replies carry the request's payload followed by a result byte 0, with
// the values the interface reads where it reads any.
class SimResponder
{
public:
    SimResponder();

    SimMessageList answer(quint32 cmd, const QByteArray &payload) const;
    SimMessageList push(const SimCommand &command);
    // What a request that the controller carries out changes here besides the settings file
    // (which SimSettingsStore writes): the set-time request sets the clock, a format empties
    // the card until another one goes in. A line for the
    // log, empty when the request changes nothing here.
    QString accept(quint32 cmd, const QByteArray &payload);

    const SimClock &clock() const { return m_clock; }

    bool sdPresent() const { return m_sdPresent; }

    // Sets the clock to the wall-clock time `localSecs` (seconds of local time in the zone of
    // the settings file) for the moment of this call; it runs on from there. Runs that are
    // compared picture by picture then show the same clock.
    void setClock(qint64 localSecs);
    // The stand-in's wall clock now: its clock in the zone of the settings file, counted as if
    // it were UTC (the demo's records are dated by it).
    QDateTime wallNow() const;
    // That zone in seconds east of UTC.
    int zoneSecs() const;

private:
    QByteArray sdInfo(int size, bool formatted = false) const;

    bool m_sdPresent = true;
    SimClock m_clock;
    quint64 m_sdTotal;
    quint64 m_sdFree;
    QElapsedTimer m_upTime;
};

#endif // SIMRESPONDER_H
