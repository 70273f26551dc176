// Benchmark program for bench/update-writer.sh (not a test): on a root prepared by the script
// (UI_SYSROOT with "/proc/partitions", "/dev/by-name/<partition>" and the image), it times the
// image's checksum as the update check computes it and the whole write of the image writer
// thread (erase, write, flush, read-back and its checksum), and prints the peak memory.
//
// Usage: updatewriter <image device path> <partition name>
#include "ctrl/LogTag.h"
#include "update/ImageChecksum.h"
#include "update/UpdateThread.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <cstdio>

namespace {
QByteArray statusLine(const char *key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key))).trimmed();
    }
    return QByteArray();
}

double mibPerSecond(qint64 bytes, qint64 ms)
{
    return ms > 0 ? double(bytes) / (1024.0 * 1024.0) / (double(ms) / 1000.0) : 0.0;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: updatewriter <image device path> <partition name>\n");
        return 2;
    }
    // Only the figures: the writer's own log lines would drown them.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &msg) {
        if (type != QtDebugMsg || msg.contains(QLatin1String("error")))
            std::fprintf(stderr, "%s\n", qPrintable(msg));
    });
    const QString image = args.at(1);

    QElapsedTimer clock;
    clock.start();
    QString error;
    const QByteArray md5 = ImageChecksum::fileMd5(image, &error);
    const qint64 md5Ms = clock.elapsed();
    if (md5.isEmpty()) {
        std::fprintf(stderr, "checksum failed: %s\n", qPrintable(error));
        return 1;
    }

    UpdateThread writer;
    writer.setImage(image, args.at(2));
    writer.setExpectedMd5(md5);
    writer.setPauses(0, 0);
    bool finished = false;
    QObject::connect(&writer, &UpdateThread::updateFinish, [&finished] { finished = true; });
    clock.restart();
    writer.start();
    writer.wait();
    const qint64 writeMs = clock.elapsed();
    if (!finished) {
        std::fprintf(stderr, "write failed\n");
        return 1;
    }
    const qint64 size = writer.imageSize();
    QTextStream out(stdout);
    out << QStringLiteral("checksum   %1 ms  %2 MiB/s\n").arg(md5Ms).arg(mibPerSecond(size, md5Ms), 0, 'f', 1);
    out << QStringLiteral("write      %1 ms  %2 MiB/s (erase, write, fsync, read-back checksum)\n")
               .arg(writeMs)
               .arg(mibPerSecond(size, writeMs), 0, 'f', 1);
    out << QStringLiteral("VmHWM      %1\n").arg(QString::fromLatin1(statusLine("VmHWM:")));
    return 0;
}
