#ifndef GPIOFILEWATCH_H
#define GPIOFILEWATCH_H

#include "ctrl/GpioEdgeWait.h"

// The wait away from the device: the value file under the path root is a plain file, and an
// edge is a completed write to it, seen through inotify.
class GpioFileWatch : public GpioEdgeWait
{
public:
    ~GpioFileWatch() override;

    void attach(int valueFd, const QByteArray &valuePath) override;
    Result waitForEdge() override;

private:
    int m_inotify = -1;
};

#endif // GPIOFILEWATCH_H
