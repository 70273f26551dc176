/*
 * Holds the helpers the benchmark programs share. These are option parsing, turning a series of
 * times into a median and a worst, printed figure lines, load and peak-memory readings from /proc,
 * an event wait that sleeps between events, and seeding a day of records into a private root.
 * out() is the one stdout stream every printing helper writes to.
 */
#include "BenchSupport.h"

#include "sim/recorddb/SimRecordDb.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>

namespace BenchSupport {

Options parseOptions(const QStringList &args)
{
    Options o;
    // Parsing starts at 1 to skip the program name. It stops one short of the end, so a flag with
    // no value after it is ignored. A value that is not a number becomes 0.
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--profile"))
            o.profile = args.at(i + 1).toInt();
        else if (args.at(i) == QLatin1String("--runs"))
            o.runs = args.at(i + 1).toInt();
        else if (args.at(i) == QLatin1String("--frames"))
            o.frames = args.at(i + 1).toInt();
    }
    return o;
}

Figures summarise(QVector<double> ms)
{
    // The parameter is taken by value, so only a copy is sorted.
    std::sort(ms.begin(), ms.end());
    Figures f;
    if (ms.isEmpty())
        return f;
    // With an odd count the median is the middle value: {5,1,3} gives 3. With an even count it is
    // the mean of the two middle values: {1,2,3,4} gives 2.5.
    f.median = ms.size() % 2 ? ms.at(ms.size() / 2) : (ms.at(ms.size() / 2 - 1) + ms.at(ms.size() / 2)) / 2;
    f.worst = ms.last();
    return f;
}

QTextStream &out()
{
    // A single stream for the whole process. report() flushes it, so each figure line appears as
    // soon as it is written.
    static QTextStream stream(stdout);
    return stream;
}

void report(const QString &what, const Figures &f, double goal)
{
    // A width of -58 left-aligns the name and pads it to 58 characters, so the figures line up in
    // columns. The goal is checked against the worst time, not the median.
    out() << QStringLiteral("%1  median %2 ms  worst %3 ms%4\n")
                 .arg(what, -58)
                 .arg(f.median, 8, 'f', 2)
                 .arg(f.worst, 8, 'f', 2)
                 .arg(goal > 0 ? QStringLiteral("  (goal %1 ms: %2)")
                                     .arg(goal)
                                     .arg(f.worst <= goal ? QStringLiteral("met") : QStringLiteral("MISSED"))
                               : QString());
    out().flush();
}

void printLoadAverage()
{
    QFile loadavg(QStringLiteral("/proc/loadavg"));
    if (loadavg.open(QIODevice::ReadOnly))
        out() << "load average: " << loadavg.readLine();
}

double peakMemoryMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024; // kB
    }
    return 0;
}

bool waitFor(const std::function<bool()> &done, int timeoutMs)
{
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.start(timeoutMs);
    // WaitForMoreEvents blocks until some event arrives. The deadline's own timeout is one such
    // event, so the loop always wakes up to end. Checking done() once more at the end counts a
    // success that came just as the timer fired.
    while (!done() && deadline.isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return done();
}

void useRoot(const QTemporaryDir &root)
{
    qputenv("UI_SYSROOT", root.path().toLocal8Bit());
    QDir().mkpath(root.path() + QStringLiteral("/mnt/extsd/rec"));
}

bool seedDay(const QString &path, const QDate &day, int events, int zoneHours,
             const std::function<QString(int)> &picture)
{
    SimRecordDb db(path);
    QList<SimRecordRow> rows;
    const int kinds[] = {0, 1, 2, 6};
    for (int i = 0; i < events; ++i) {
        // The product is computed in 64 bits so that i * 86400000 cannot overflow int. With 4
        // events the times are 00:00, 06:00, 12:00 and 18:00.
        const QTime at = QTime(0, 0).addMSecs(int(qint64(i) * 86400000 / events));
        SimRecordRow r = SimRecordRow::event(0, kinds[i % 4], QDateTime(day, at), zoneHours * 3600);
        r.duration = 6;
        r.fileSize = 500000;
        r.fileName = QStringLiteral("/mnt/extsd/rec/%1.mp4").arg(i).toLatin1();
        r.picPath = picture(i).toLatin1();
        rows << r;
    }
    // All rows are written in a single insert.
    if (!db.insert(rows)) {
        out() << "cannot write the database: " << db.error() << "\n";
        return false;
    }
    return true;
}

} // namespace BenchSupport
