/*
 * Checks AdcRead, a thread that reads fixed-size input-event records from the device path kDevice
 * inside a TestRoot, and turns each misc-type record into a value and signals. The helpers build
 * little-endian records and write or append them to that file. SampleRecorder logs every emission
 * in the reader thread under a mutex, so the test thread can poll the token list with
 * QTRY_COMPARE. The tests cover value conversion and signal patterns, a record cut short, a
 * missing device, stopping promptly on files and FIFOs, and a device opened as descriptor 0.
 */
#include "ctrl/AdcRead.h"
#include "support/CpuTime.h"
#include "support/LogCapture.h"
#include "support/TestRoot.h"
#include "support/TimeScale.h"

#include <QElapsedTimer>
#include <QFile>
#include <QMutex>
#include <QTest>
#include <QtEndian>

#include <cerrno>
#include <climits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const QString kDevice = QStringLiteral("/dev/input/event2");
// Linux input event types: 0 is sync, 1 is key and 4 is misc. Only misc records produce samples
// here.
const int kEvSyn = 0;
const int kEvKey = 1;
const int kEvMsc = 4;

// One event record as the 32-bit device delivers it.
QByteArray record(int type, qint32 value, int code = 0)
{
    // Layout of the 32-bit record: seconds at offset 0, microseconds at 4, type at 8, code at 10
    // and the signed value at 12. The timestamp is fixed and plays no part in the checks.
    QByteArray r(AdcRead::kRecordSize, '\0');
    uchar *p = reinterpret_cast<uchar *>(r.data());
    qToLittleEndian<quint32>(1700000000u, p);
    qToLittleEndian<quint32>(123456u, p + 4);
    qToLittleEndian<quint16>(quint16(type), p + 8);
    qToLittleEndian<quint16>(quint16(code), p + 10);
    qToLittleEndian<qint32>(value, p + 12);
    return r;
}

bool append(const TestRoot &root, const QByteArray &data)
{
    QFile f(root.path(kDevice));
    // Appends, and succeeds only if every byte was written.
    return f.open(QIODevice::WriteOnly | QIODevice::Append) && f.write(data) == data.size();
}

// Records, in the reader thread and in emission order, "S<value>" for valueSignal() (with the
// value read back at once), "C" for valueChange() and "H" for valueChange1().
class SampleRecorder
{
public:
    explicit SampleRecorder(AdcRead *r)
    {
        // Direct connections run the lambdas in the reader thread at emission time, so getValue()
        // reads the value of the sample just signalled.
        QObject::connect(r, &AdcRead::valueSignal, r,
                         [this, r] { add(QStringLiteral("S%1").arg(r->getValue())); },
                         Qt::DirectConnection);
        QObject::connect(r, &AdcRead::valueChange, r, [this] { add(QStringLiteral("C")); },
                         Qt::DirectConnection);
        QObject::connect(r, &AdcRead::valueChange1, r, [this] { add(QStringLiteral("H")); },
                         Qt::DirectConnection);
    }
    QStringList tokens() const
    {
        QMutexLocker lock(&m_mutex);
        return m_tokens;
    }

private:
    void add(const QString &t)
    {
        QMutexLocker lock(&m_mutex);
        m_tokens << t;
    }
    mutable QMutex m_mutex;
    QStringList m_tokens;
};
} // namespace

class TstAdcRead : public QObject
{
    Q_OBJECT
private slots:
    void samples_data();
    void samples();
    void partialRecordAtEndOfFile();
    void missingDevice();
    void stopsPromptly_data();
    void stopsPromptly();
    void deviceOnDescriptorZero();
};

void TstAdcRead::samples_data()
{
    QTest::addColumn<QList<int>>("types");
    QTest::addColumn<QList<int>>("raws");
    QTest::addColumn<QStringList>("tokens");
    QTest::newRow("full scale, then half")
        << QList<int>{kEvMsc, kEvMsc} << QList<int>{4095, 2048}
        << QStringList{"S17995", "C", "H", "S9000", "C", "H"};
    QTest::newRow("two equal samples")
        << QList<int>{kEvMsc, kEvMsc} << QList<int>{2048, 2048}
        << QStringList{"S9000", "C", "H", "S9000"};
    QTest::newRow("same hundreds, then the next hundred")
        << QList<int>{kEvMsc, kEvMsc, kEvMsc} << QList<int>{3238, 3254, 3255}
        << QStringList{"S14229", "C", "H", "S14299", "C", "S14304", "C", "H"};
    QTest::newRow("first sample compared with 0")
        << QList<int>{kEvMsc, kEvMsc} << QList<int>{0, 10}
        << QStringList{"S0", "S43", "C"};
    QTest::newRow("other event types ignored")
        << QList<int>{kEvSyn, kEvMsc, kEvKey, kEvSyn, kEvMsc} << QList<int>{999, 2048, 5, 0, 2048}
        << QStringList{"S9000", "C", "H", "S9000"};
    QTest::newRow("negative, truncated toward zero")
        << QList<int>{kEvMsc, kEvMsc} << QList<int>{-1, -4096}
        << QStringList{"S-4", "C", "S-18000", "C", "H"};
    QTest::newRow("beyond 32 bits before the division")
        << QList<int>{kEvMsc, kEvMsc, kEvMsc} << QList<int>{200000, INT_MAX, INT_MIN}
        << QStringList{"S878906", "C", "H", "S2147483647", "C", "H", "S-2147483648", "C", "H"};
}

void TstAdcRead::samples()
{
    QFETCH(QList<int>, types);
    QFETCH(QList<int>, raws);
    QFETCH(QStringList, tokens);
    TestRoot root;
    QByteArray data;
    for (int i = 0; i < types.size(); ++i)
        data += record(types.at(i), raws.at(i), i);
    QVERIFY(root.writeFile(kDevice, data));

    AdcRead reader(kDevice, false);
    SampleRecorder rec(&reader);
    QCOMPARE(reader.getValue(), 0);
    reader.start();
    QTRY_COMPARE(rec.tokens(), tokens);
    QTest::qWait(150); // past one retry at the end of the file: nothing more comes
    QCOMPARE(rec.tokens(), tokens);
}

void TstAdcRead::partialRecordAtEndOfFile()
{
    TestRoot root;
    const QByteArray first = record(kEvMsc, 2048);
    QVERIFY(root.writeFile(kDevice, first.left(10)));
    AdcRead reader(kDevice, false);
    SampleRecorder rec(&reader);
    reader.start();

    // A second at the end of the file with a record cut short: no sample, no spinning.
    const double before = CpuTime::processMs();
    // One second of waiting may use less than a scaled 100 ms of processor time, which rules out
    // polling in a tight loop at the end of the file.
    QThread::msleep(1000);
    const double used = CpuTime::processMs() - before;
    QVERIFY2(used < TimeScale::cpuMs(100), qPrintable(QStringLiteral("%1 ms of processor time").arg(used)));
    // Ten bytes are not a whole record, so nothing is emitted yet.
    QVERIFY(rec.tokens().isEmpty());

    // The rest of the record completes it; records appended later are read as well.
    QVERIFY(append(root, first.mid(10)));
    QTRY_COMPARE(rec.tokens(), (QStringList{"S9000", "C", "H"}));
    QVERIFY(append(root, record(kEvMsc, 4095)));
    QTRY_COMPARE(rec.tokens(), (QStringList{"S9000", "C", "H", "S17995", "C", "H"}));
    QCOMPARE(reader.getValue(), 17995);
}

void TstAdcRead::missingDevice()
{
    TestRoot root;
    LogCapture log;
    AdcRead reader(kDevice);
    SampleRecorder rec(&reader);
    QTRY_VERIFY(reader.isFinished());
    // Without the second argument the reader runs and finishes with no start() call, so this form
    // starts on construction. The other tests pass false and call start() once SampleRecorder is
    // connected.
    QCOMPARE(log.count(QStringLiteral("open /dev/input/event2 error!")), 1);
    QCOMPARE(reader.getValue(), 0);
    QVERIFY(rec.tokens().isEmpty());
}

void TstAdcRead::stopsPromptly_data()
{
    QTest::addColumn<QString>("source");
    QTest::newRow("file at its end") << QStringLiteral("file");
    QTest::newRow("FIFO never opened for writing") << QStringLiteral("fifo");
    QTest::newRow("FIFO with a writer, fed a sample") << QStringLiteral("fifo+writer");
    QTest::newRow("FIFO whose writer left") << QStringLiteral("fifo+gone");
}

void TstAdcRead::stopsPromptly()
{
    QFETCH(QString, source);
    TestRoot root;
    const QByteArray path = QFile::encodeName(root.path(kDevice));
    if (source == QLatin1String("file"))
        QVERIFY(root.writeFile(kDevice, record(kEvMsc, 2048)));
    else
        QVERIFY(QDir().mkpath(root.path(QStringLiteral("/dev/input")))
                && ::mkfifo(path.constData(), 0600) == 0);

    // Started once the recorder listens: the file's sample is read at once.
    AdcRead reader(kDevice, false);
    SampleRecorder rec(&reader);
    reader.start();
    int writer = -1;
    if (source.startsWith(QLatin1String("fifo+"))) {
        writer = ::open(path.constData(), O_RDWR | O_CLOEXEC); // never blocks on a FIFO
        QVERIFY(writer >= 0);
        const QByteArray r = record(kEvMsc, 3238);
        QCOMPARE(::write(writer, r.constData(), size_t(r.size())), ssize_t(r.size()));
        QTRY_COMPARE(rec.tokens(), (QStringList{"S14229", "C", "H"}));
        if (source == QLatin1String("fifo+gone")) {
            ::close(writer);
            writer = -1;
        }
    } else if (source == QLatin1String("file")) {
        QTRY_COMPARE(rec.tokens(), (QStringList{"S9000", "C", "H"}));
    } else {
        // No sample can arrive here, so the reader is simply given time to reach its wait.
        QTest::qWait(100);
    }
    const double before = CpuTime::processMs();
    QThread::msleep(300);
    // An idle reader must use less than a scaled 60 ms of processor time over 300 ms.
    QVERIFY2(CpuTime::processMs() - before < TimeScale::cpuMs(60), "the reader spins while idle");

    QElapsedTimer t;
    t.start();
    reader.stop();
    const bool stopped = reader.wait(2000);
    const qint64 took = t.elapsed();
    // The writer is closed only after the wait, so the "fifo+writer" row measures stopping while a
    // writer still holds the FIFO open.
    if (writer >= 0)
        ::close(writer);
    QVERIFY(stopped);
    QVERIFY2(took < TimeScale::ms(200), qPrintable(QStringLiteral("stop took %1 ms").arg(took)));
}

void TstAdcRead::deviceOnDescriptorZero()
{
    TestRoot root;
    QVERIFY(root.writeFile(kDevice, record(kEvMsc, 4095)));
    AdcRead reader(kDevice, false);
    SampleRecorder rec(&reader);

    // With standard input closed the device is opened as descriptor 0.
    const int savedStdin = ::dup(0);
    // A value above 2 means descriptors 0 to 2 were all open, so after closing 0 the lowest free
    // descriptor, and the one the device is opened on, is 0.
    QVERIFY(savedStdin > 2);
    ::close(0);
    reader.start();
    // The results are held in booleans rather than checked at once, because a failing QVERIFY
    // would return before standard input is restored.
    const bool sampled = QTest::qWaitFor([&] { return rec.tokens().size() == 3; }, 5000);
    reader.stop();
    const bool stopped = reader.wait(2000);
    // errno is cleared first so a stale EBADF cannot pass the check; EBADF on descriptor 0 after
    // the stop shows the reader closed its device.
    errno = 0;
    const bool closedByReader = ::fcntl(0, F_GETFD) == -1 && errno == EBADF;
    ::dup2(savedStdin, 0);
    ::close(savedStdin);

    QVERIFY(sampled);
    QCOMPARE(rec.tokens(), (QStringList{"S17995", "C", "H"}));
    QVERIFY(stopped);
    QVERIFY(closedByReader);
}

QTEST_GUILESS_MAIN(TstAdcRead)
#include "tst_adcread.moc"
