/*
 * Reads the process CPU clock and converts it to milliseconds.
 */
#include "support/CpuTime.h"

#include <time.h>

double CpuTime::processMs()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1000.0 + double(ts.tv_nsec) / 1.0e6;
}
