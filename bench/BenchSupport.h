#ifndef BENCHSUPPORT_H
#define BENCHSUPPORT_H

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <QVector>

#include <functional>

class QTemporaryDir;

// What the benchmark programs of this folder share: their command line, their figure lines and
// the private root with a busy day of records that the record benchmarks measure on. Each
// program keeps what it measures.
namespace BenchSupport {

struct Options
{
    int profile = 0;
    int runs = 20;
    int frames = 60;
};
// Reads --profile N, --runs N and --frames N; the others keep their defaults.
Options parseOptions(const QStringList &args);

// Median and worst of a series of times in milliseconds.
struct Figures
{
    double median = 0;
    double worst = 0;
};
Figures summarise(QVector<double> ms);

QTextStream &out();
// A figure line: name, median, worst and, for a goal above 0, whether the worst met it.
void report(const QString &what, const Figures &f, double goal);
// The machine's load average, first: figures of a busy machine say so.
void printLoadAverage();
// This process's peak memory so far (VmHWM, as bench/startup.sh reads it for the interface), in
// MiB; 0 when it cannot be read.
double peakMemoryMiB();

// Runs the GUI thread's events until `done` holds or `timeoutMs` have passed, asleep between
// events as the event loop is. A loop that kept polling would hold a core, and on a two-core
// machine a thread woken by the measured work (the receive thread, a data thread) then waited
// for the scheduler's next slice, about 5 ms, instead of running. False on a time-out.
bool waitFor(const std::function<bool()> &done, int timeoutMs);

// Makes the folder the path root of this process, with the card's recording folder; call
// before the first path is mapped.
void useRoot(const QTemporaryDir &root);

// Writes `events` events of device 0 into the record database at `path`, spread evenly over
// `day`, the kinds call, motion, left message and monitor in turn, each with a 6 s recording of
// 500,000 bytes ("/mnt/extsd/rec/<i>.mp4") and the picture `picture(i)`, on a device whose clock
// runs `zoneHours` ahead of UTC. Prints why and returns false when the file cannot be written.
bool seedDay(const QString &path, const QDate &day, int events, int zoneHours,
             const std::function<QString(int)> &picture);

} // namespace BenchSupport

#endif // BENCHSUPPORT_H
