#ifndef GPIOINTERRUPT_H
#define GPIOINTERRUPT_H

#include "ctrl/GpioEdgeWait.h"

#include <QByteArray>
#include <QMutex>
#include <QThread>

#include <atomic>
#include <memory>

// Watches one GPIO line through the sysfs GPIO files and reports every edge: a line read as 1
// emits released() then rising_edge(), a line read as 0 pressed() then falling_edge(). The
// signals come from the watcher thread; owners connect the pair they need.
//
// The constructor exports the line as an input with both edges and starts the thread. Without
// an explicit wait, the device's POLLPRI wait is used, or the file watch under a path root.
class GpioInterrupt : public QThread
{
    Q_OBJECT
public:
    explicit GpioInterrupt(int gpio, std::unique_ptr<GpioEdgeWait> edgeWait = nullptr,
                           bool startNow = true);
    // Stops the watcher and waits for its thread.
    ~GpioInterrupt() override;

    // The last level read and parsed; 0 before the first.
    int getValue();
    // Asks the watcher to end, whether it waits for an edge or never opened its value file;
    // the thread closes the value file on its way out, so wait() returns promptly.
    void closeGpio();

    // The text of a value file as a level: line feeds removed, decimal; false when it does
    // not parse.
    static bool parseLevel(const QByteArray &text, int *level);

signals:
    void released();
    void pressed();
    void rising_edge();
    void falling_edge();

protected:
    void run() override;

private:
    void exportLine();
    QByteArray readValue(int fd, bool *ok);
    void storeLevel(int level);

    const int m_gpio;
    std::unique_ptr<GpioEdgeWait> m_edgeWait;
    std::atomic<int> m_fd{-1};
    std::atomic<bool> m_running{true};
    int m_level = 0;
    QMutex m_mutex;
};

#endif // GPIOINTERRUPT_H
