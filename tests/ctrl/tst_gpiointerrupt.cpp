/*
 * Exercises GpioInterrupt, a thread that exports a sysfs GPIO line, reads its value file and emits
 * pressed and falling_edge for a 0 reading or released and rising_edge for a 1. Everything runs
 * under a TestRoot, so writing the value file is what the watcher reads as an edge. The edge wait
 * can be supplied as a GpioEdgeWait, either GpioFileWatch or GpioPollWait, and stopsPromptly
 * checks that each one stops quickly without spinning. Results are observed through the signals,
 * getValue() and captured log lines.
 */
#include "ctrl/GpioFileWatch.h"
#include "ctrl/GpioInterrupt.h"
#include "ctrl/GpioPollWait.h"
#include "support/CpuTime.h"
#include "support/LogCapture.h"
#include "support/TestRoot.h"
#include "support/TimeScale.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace {
// This line number also appears in the path constants below and in the expected export and
// unexport contents.
const int kGpio = 113;
const QString kDir = QStringLiteral("/sys/class/gpio/gpio113");
const QString kValue = QStringLiteral("/sys/class/gpio/gpio113/value");

// Records the four signals in the order they arrive in the test thread (queued delivery
// keeps the order in which the watcher emitted them).
class EdgeRecorder : public QObject
{
public:
    // Each connection uses this as its context object, so it is dropped when the recorder is
    // destroyed, as in stopsPromptly where the recorder lives only inside the edgeFirst block.
    explicit EdgeRecorder(GpioInterrupt *w)
    {
        connect(w, &GpioInterrupt::released, this, [this] { events << QStringLiteral("released"); });
        connect(w, &GpioInterrupt::pressed, this, [this] { events << QStringLiteral("pressed"); });
        connect(w, &GpioInterrupt::rising_edge, this,
                [this] { events << QStringLiteral("rising_edge"); });
        connect(w, &GpioInterrupt::falling_edge, this,
                [this] { events << QStringLiteral("falling_edge"); });
    }
    QStringList events;
};

// A watcher on GPIO 113 whose value file starts as "1\n"; returns once the watcher has taken
// its first reading, so that every later write is an edge it sees.
std::unique_ptr<GpioInterrupt> readyWatcher(const TestRoot &root)
{
    // The file holds 1 before construction, and stopsPromptly shows the level is 0 with no file,
    // so getValue() returning 1 can only mean the first reading has been taken.
    root.writeFile(kValue, "1\n");
    std::unique_ptr<GpioInterrupt> w(new GpioInterrupt(kGpio));
    // A timeout gives null, so the caller's QVERIFY(w) fails instead of the test going on
    // unprepared.
    if (!QTest::qWaitFor([&] { return w->getValue() == 1; }, 5000))
        return nullptr;
    return w;
}
} // namespace

class TstGpioInterrupt : public QObject
{
    Q_OBJECT
private slots:
    void writesSetUpFiles_data();
    void writesSetUpFiles();
    void pressThenRelease();
    void readings_data();
    void readings();
    void stopsPromptly_data();
    void stopsPromptly();
    void valueFileOnDescriptorZero();
};

void TstGpioInterrupt::writesSetUpFiles_data()
{
    QTest::addColumn<bool>("leftExported");
    QTest::newRow("left exported by an earlier run") << true;
    QTest::newRow("fresh line") << false;
}

void TstGpioInterrupt::writesSetUpFiles()
{
    QFETCH(bool, leftExported);
    TestRoot root;
    QVERIFY(QDir().mkpath(root.path(QStringLiteral("/sys/class/gpio"))));
    // An existing gpio113 folder means the line is still exported from before; the watcher is then
    // expected to unexport it and export it again.
    if (leftExported)
        QVERIFY(QDir().mkpath(root.path(kDir)));
    {
        // Only construction and destruction happen here; the setup files must already be written
        // once the scope ends.
        GpioInterrupt w(kGpio);
    }
    QCOMPARE(root.readFile(QStringLiteral("/sys/class/gpio/export")), QByteArray("113\n"));
    // The unexport file is written only when the line was already exported, so whether it exists
    // must match leftExported.
    QCOMPARE(QFile::exists(root.path(QStringLiteral("/sys/class/gpio/unexport"))), leftExported);
    // Direction and edge are checked only when gpio113 exists, since nothing creates that folder
    // under the root in the fresh case.
    if (leftExported) {
        QCOMPARE(root.readFile(QStringLiteral("/sys/class/gpio/unexport")), QByteArray("113\n"));
        QCOMPARE(root.readFile(kDir + QStringLiteral("/direction")), QByteArray("in\n"));
        QCOMPARE(root.readFile(kDir + QStringLiteral("/edge")), QByteArray("both\n"));
    }
}

void TstGpioInterrupt::pressThenRelease()
{
    TestRoot root;
    auto w = readyWatcher(root);
    QVERIFY(w);
    EdgeRecorder rec(w.get());

    QVERIFY(root.writeFile(kValue, "0\n"));
    // Each transition yields two signals, so counts of 2 and then 4 mark the two writes being
    // handled.
    QTRY_COMPARE(rec.events.size(), 2);
    QCOMPARE(w->getValue(), 0);
    QVERIFY(root.writeFile(kValue, "1\n"));
    QTRY_COMPARE(rec.events.size(), 4);
    QCOMPARE(w->getValue(), 1);
    // For each transition the level signal arrives before its edge signal.
    QCOMPARE(rec.events, (QStringList{"pressed", "falling_edge", "released", "rising_edge"}));
}

void TstGpioInterrupt::readings_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<int>("level");
    const QStringList low{"pressed", "falling_edge"};
    const QStringList high{"released", "rising_edge"};
    QTest::newRow("0 and line feed") << QByteArray("0\n") << low << 0;
    // This row repeats the level of readyWatcher's first reading, yet both signals are still
    // expected, so every reading emits, not only a change.
    QTest::newRow("1 and line feed, same level again") << QByteArray("1\n") << high << 1;
    QTest::newRow("0 without line feed") << QByteArray("0") << low << 0;
    // The earlier reading "1\n" must not be parsed again for an empty one.
    QTest::newRow("empty text") << QByteArray() << QStringList() << 1;
    // Text that is not a number emits nothing and keeps the previous level of 1.
    QTest::newRow("not a number") << QByteArray("x\n") << QStringList() << 1;
}

void TstGpioInterrupt::readings()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, events);
    QFETCH(int, level);
    TestRoot root;
    LogCapture log;
    auto w = readyWatcher(root);
    QVERIFY(w);
    EdgeRecorder rec(w.get());

    QVERIFY(root.writeFile(kValue, text));
    // One such log line is written per reading, so waiting for it shows the write was handled even
    // in rows that emit nothing.
    QTRY_COMPARE(log.count(QStringLiteral("gpio 113 interrupt ->")), 1);
    QTest::qWait(50); // let anything emitted after the log line arrive
    QCOMPARE(rec.events, events);
    QCOMPARE(w->getValue(), level);
}

void TstGpioInterrupt::stopsPromptly_data()
{
    // pollWait picks GpioPollWait over GpioFileWatch, valueFile creates the value file first,
    // edgeFirst delivers one edge before stopping, and stopAtOnce stops without waiting for the
    // first reading.
    QTest::addColumn<bool>("pollWait");
    QTest::addColumn<bool>("valueFile");
    QTest::addColumn<bool>("edgeFirst");
    QTest::addColumn<bool>("stopAtOnce");
    QTest::newRow("file watch, waiting") << false << true << false << false;
    QTest::newRow("file watch, after an edge") << false << true << true << false;
    QTest::newRow("file watch, value file missing") << false << false << false << false;
    QTest::newRow("file watch, stopped as it starts") << false << true << false << true;
    QTest::newRow("poll, waiting") << true << true << false << false;
    QTest::newRow("poll, value file missing") << true << false << false << false;
}

void TstGpioInterrupt::stopsPromptly()
{
    QFETCH(bool, pollWait);
    QFETCH(bool, valueFile);
    QFETCH(bool, edgeFirst);
    QFETCH(bool, stopAtOnce);
    TestRoot root;
    LogCapture log;
    if (valueFile)
        QVERIFY(root.writeFile(kValue, "1\n"));
    std::unique_ptr<GpioEdgeWait> edgeWait;
    if (pollWait)
        edgeWait.reset(new GpioPollWait);
    else
        edgeWait.reset(new GpioFileWatch);
    GpioInterrupt w(kGpio, std::move(edgeWait));

    if (!stopAtOnce) {
        // the first reading is taken
        QTRY_COMPARE(log.count(QRegularExpression(QStringLiteral("gpio value(?! open)"))), 1);
        // Without a value file the reading is expected to leave the level at 0.
        QCOMPARE(w.getValue(), valueFile ? 1 : 0);
        if (edgeFirst) {
            EdgeRecorder rec(&w);
            QVERIFY(root.writeFile(kValue, "0\n"));
            QTRY_COMPARE(rec.events.size(), 2);
        }
        // Waiting for an edge, or for nothing at all, costs no processor time.
        const double before = CpuTime::processMs();
        QThread::msleep(300);
        // The 60 ms allowance is scaled by TimeScale::cpuMs; using more than that during a 300 ms
        // sleep means the wait loop is busy.
        QVERIFY2(CpuTime::processMs() - before < TimeScale::cpuMs(60), "the watcher spins while waiting");
    }

    QElapsedTimer t;
    t.start();
    // closeGpio must break a blocking wait; wait(2000) bounds the test, while the elapsed check
    // demands a stop well under that.
    w.closeGpio();
    QVERIFY(w.wait(2000));
    QVERIFY2(t.elapsed() < TimeScale::ms(200), qPrintable(QStringLiteral("stop took %1 ms").arg(t.elapsed())));
}

void TstGpioInterrupt::valueFileOnDescriptorZero()
{
    TestRoot root;
    QVERIFY(root.writeFile(kValue, "1\n"));
    // The false argument keeps the thread from running until start() below, so descriptor 0 is
    // closed before the watcher opens the value file.
    GpioInterrupt w(kGpio, nullptr, false);
    EdgeRecorder rec(&w);

    // With standard input closed the value file is opened as descriptor 0.
    const int savedStdin = ::dup(0);
    QVERIFY(savedStdin > 2);
    ::close(0);
    w.start();
    const bool ready = QTest::qWaitFor([&] { return w.getValue() == 1; }, 5000);
    bool edge = false;
    if (ready) {
        root.writeFile(kValue, "0\n");
        edge = QTest::qWaitFor([&] { return rec.events.size() == 2; }, 5000);
    }
    w.closeGpio();
    const bool stopped = w.wait(2000);
    // errno is cleared so that EBADF can only come from this fcntl call.
    errno = 0;
    // Descriptor 0 being closed after the stop shows the watcher closed its value file even though
    // its number was 0.
    const bool closedByWatcher = ::fcntl(0, F_GETFD) == -1 && errno == EBADF;
    ::dup2(savedStdin, 0);
    ::close(savedStdin);

    // The checks come only after stdin is restored, so a failing one cannot leave the process
    // without descriptor 0.
    QVERIFY(ready);
    QVERIFY(edge);
    QCOMPARE(rec.events, (QStringList{"pressed", "falling_edge"}));
    QVERIFY(stopped);
    QVERIFY(closedByWatcher);
}

QTEST_GUILESS_MAIN(TstGpioInterrupt)
#include "tst_gpiointerrupt.moc"
