#ifndef GPIOPOLLWAIT_H
#define GPIOPOLLWAIT_H

#include "ctrl/GpioEdgeWait.h"

// The device's wait: poll the sysfs value file for POLLPRI, which the kernel raises on every
// edge selected in the line's "edge" file.
class GpioPollWait : public GpioEdgeWait
{
public:
    void attach(int valueFd, const QByteArray &valuePath) override;
    Result waitForEdge() override;

private:
    int m_fd = -1;
};

#endif // GPIOPOLLWAIT_H
