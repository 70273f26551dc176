#ifndef TIMESCALE_H
#define TIMESCALE_H

#include <QtGlobal>

// The one factor by which tests stretch their ceilings on wall-clock and processor time, for
// machines that run the suite slower than a native build: 1 natively, more under the
// sanitizers (this build) and under user-mode emulation (UI_TEST_EMULATOR set by CTest in a
// cross build). UI_TEST_TIME_SCALE, a positive number, overrides it for a slow machine.
// Only limits are scaled, never the durations a test waits for or drives.
class TimeScale
{
public:
    static double factor();
    // A ceiling in milliseconds, scaled.
    static qint64 ms(qint64 ceilingMs);
    static double cpuMs(double ceilingMs);
};

#endif // TIMESCALE_H
