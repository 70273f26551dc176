/*
 * Hands out one shared watcher per line through a table of weak pointers; a line whose last holder
 * let go gets a new watcher.
 */
#include "ctrl/GpioWatchers.h"

#include <QHash>

namespace {
QHash<int, std::weak_ptr<GpioInterrupt>> &watchers()
{
    static QHash<int, std::weak_ptr<GpioInterrupt>> table;
    return table;
}
} // namespace

std::shared_ptr<GpioInterrupt> GpioWatchers::acquire(int gpio)
{
    std::shared_ptr<GpioInterrupt> watcher = watchers().value(gpio).lock();
    if (!watcher) {
        // Replaces an expired entry.
        watcher = std::make_shared<GpioInterrupt>(gpio);
        watchers().insert(gpio, watcher);
    }
    return watcher;
}

bool GpioWatchers::isWatched(int gpio)
{
    return !watchers().value(gpio).expired();
}
