#ifndef PROCESSZONE_H
#define PROCESSZONE_H

#include <QByteArray>
#include <QtGlobal>

// Runs the test process in another time zone while it lives (TZ, then tzset) and restores
// the previous setting afterwards. Record and playback times must never depend on the
// process's zone: tests of them run under a zone off UTC and first check that it applies:
//
//     ProcessZone zone("Asia/Kolkata");
//     QCOMPARE(ProcessZone::offsetAt(someUtc), 19800);
class ProcessZone
{
public:
    explicit ProcessZone(const QByteArray &tz);
    ~ProcessZone();
    ProcessZone(const ProcessZone &) = delete;
    ProcessZone &operator=(const ProcessZone &) = delete;

    // The process's offset from UTC at `utc` seconds, as a local-time conversion sees it.
    static int offsetAt(qint64 utc);

private:
    QByteArray m_saved;
    bool m_hadTz = false;
};

#endif // PROCESSZONE_H
