#ifndef GPIOWATCHERS_H
#define GPIOWATCHERS_H

#include "ctrl/GpioInterrupt.h"

#include <memory>

// The process's one watcher per GPIO line. Setting a line up again (unexport, export, edge)
// while another watcher waits on it would take the line from under that watcher: the home
// screen's power-key handling and the factory power-key test share the same watcher instead.
// The first holder creates (exports and starts) it; it stops when the last holder lets go.
// GUI thread only.
class GpioWatchers
{
public:
    static std::shared_ptr<GpioInterrupt> acquire(int gpio);
    // Whether a watcher of the line exists now.
    static bool isWatched(int gpio);
};

#endif // GPIOWATCHERS_H
