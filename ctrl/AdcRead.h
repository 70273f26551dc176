#ifndef ADCREAD_H
#define ADCREAD_H

#include "ctrl/WakeupFd.h"

#include <QMutex>
#include <QString>
#include <QThread>

#include <atomic>

// Reads the battery ADC from an input-event device and keeps the latest sample scaled to
// raw * 18000 / 4096. Every sample emits valueSignal(); valueChange() follows when the value
// changed and valueChange1() when its hundreds changed. The signals carry nothing: receivers
// fetch the value with getValue(). All are emitted from the reader thread.
class AdcRead : public QThread
{
    Q_OBJECT
public:
    // Size of one event record on the device (32-bit ARM): seconds and microseconds as two
    // 32-bit words, uint16 type, uint16 code, int32 value, little-endian.
    static constexpr int kRecordSize = 16;
    static constexpr int kEvMsc = 4;

    // devicePath is the device's own path ("/dev/input/event2"); it is opened under the path
    // root. Starts the reader unless startNow is false (start() then begins it).
    explicit AdcRead(const QString &devicePath, bool startNow = true);
    // Stops the reader and waits for its thread.
    ~AdcRead() override;

    int getValue();
    // Asks the reader to end; it returns from any wait at once.
    void stop();

    // raw * 18000 / 4096, truncated toward zero, held within the range of int.
    static int scale(int raw);

signals:
    void valueSignal();
    void valueChange();
    void valueChange1();

protected:
    void run() override;

private:
    void handleRecord(const unsigned char *record);

    const QString m_path;
    std::atomic<bool> m_running{true};
    int m_fd = -1; // reader thread only
    int m_value = 0;
    int m_valueHundreds = 0;
    QMutex m_mutex;
    WakeupFd m_wake;
};

#endif // ADCREAD_H
