// The image writer thread on a staged root: the erase and write arithmetic, the bytes a write
// leaves on the partition (the image, zeros to the end of the erased blocks, the partition's
// own bytes beyond), the signals it sends, and every failure reported as one, never as success.
#include "sim/update/SimUpdateSeeder.h"
#include "ctrl/RawFile.h"
#include "support/TestRoot.h"
#include "update/UpdateThread.h"

#include <QCryptographicHash>
#include <QMutex>
#include <QTest>

#include <cerrno>
#include <sys/stat.h>

namespace {
// The image and checksum file paths that the seeder writes and the thread reads.
const QString kImage = QStringLiteral("/tmp/img/indoor.bin");
const QString kMd5File = QStringLiteral("/tmp/img/app_md5");
constexpr qint64 KiB = 1024;

// What the thread sent, in order, as short words.
class Recorder
{
public:
    // connect with a functor and no context object calls it directly in the emitting thread, the
    // writer's, hence the mutex around m_words.
    explicit Recorder(UpdateThread &t)
    {
        QObject::connect(&t, &UpdateThread::estimateSpeed, [this](uint ms, uint target) {
            add(QStringLiteral("estimate %1 to %2").arg(ms).arg(target));
        });
        QObject::connect(&t, &UpdateThread::rateOfProgress,
                         [this](uint rate) { add(QStringLiteral("rate %1").arg(rate)); });
        QObject::connect(&t, &UpdateThread::updateFinish, [this] { add(QStringLiteral("finish")); });
        // The message is dropped; only whether the partition was changed is kept.
        QObject::connect(&t, &UpdateThread::writeFailed, [this](bool changed, const QString &) {
            add(changed ? QStringLiteral("failed, changed") : QStringLiteral("failed, untouched"));
        });
    }
    // Returns a copy taken under the lock, so the test thread never reads the list while the
    // writer appends.
    QStringList words() const
    {
        QMutexLocker lock(&m_mutex);
        return m_words;
    }

private:
    void add(const QString &w)
    {
        QMutexLocker lock(&m_mutex);
        m_words << w;
    }
    mutable QMutex m_mutex;
    QStringList m_words;
};

QByteArray fileMd5(const QString &path)
{
    // A file that cannot be opened gives an empty array.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash h(QCryptographicHash::Md5);
    h.addData(&f);
    return h.result().toHex();
}

// The first offset in [from, to) of the partition file whose byte is not the expected one
// (zero, or the stand-in's pattern); -1 when all are.
qint64 firstWrong(QFile &f, qint64 from, qint64 to, bool zeros)
{
    // A failed seek, or a read that ends before to, reports the first unread offset, so a file
    // shorter than expected counts as wrong.
    if (!f.seek(from))
        return from;
    qint64 at = from;
    while (at < to) {
        // Reads at most 256 KiB at a time.
        const QByteArray chunk = f.read(qMin<qint64>(256 * KiB, to - at));
        if (chunk.isEmpty())
            return at;
        for (int i = 0; i < chunk.size(); ++i) {
            // patternAt takes the absolute offset, so the expected byte is the seeder's byte at
            // that same offset.
            const char want = zeros ? '\0' : SimUpdateSeeder::patternAt(at + i);
            if (chunk.at(i) != want)
                return at + i;
        }
        at += chunk.size();
    }
    return -1;
}

bool runBounded(UpdateThread &t)
{
    // Pauses are turned off, then the wait lasts at most a minute; false means the thread was
    // still running.
    t.setPauses(0, 0);
    t.start();
    return t.wait(60000);
}

enum Fault {
    NoFault,
    WriteStopsHalfWay,
    ReadOnlyFile,
    ReadBackDiffers,
    FlushFails,
    ImageChangedAfterCheck,
};

// The partition file with one fault.
class FaultyFile : public RawFile
{
public:
    // writeBudget counts bytes across all writes, erase and image alike.
    FaultyFile(Fault fault, qint64 writeBudget)
        : m_fault(fault)
        , m_budget(writeBudget)
    {
    }
    bool open(const QByteArray &nativePath, Mode mode) override
    {
        // What the kernel says to a writer without the right to write (also for root, whose
        // own open would get past the file's mode).
        if (m_fault == ReadOnlyFile && mode == ReadWrite) {
            setError(QStringLiteral("open"), EACCES);
            return false;
        }
        return RawFile::open(nativePath, mode);
    }
    bool writeAt(qint64 offset, const char *data, qint64 length) override
    {
        // Example: a 400 KiB image gets a budget of 128 KiB + 200 KiB = 335872 bytes. The write
        // that would cross it writes only the bytes up to the budget, then fails with EIO, so the
        // partition is partly changed.
        if (m_fault == WriteStopsHalfWay && m_written + length > m_budget) {
            const qint64 part = qMax<qint64>(0, m_budget - m_written);
            RawFile::writeAt(offset, data, part);
            m_written += part;
            setError(QStringLiteral("write at %1").arg(offset + part), EIO);
            return false;
        }
        m_written += length;
        return RawFile::writeAt(offset, data, length);
    }
    qint64 readAt(qint64 offset, char *data, qint64 length) override
    {
        const qint64 n = RawFile::readAt(offset, data, length);
        // Flips the low bit of the middle byte of any read from offset 0, so the read-back finds a
        // byte unlike the image.
        if (m_fault == ReadBackDiffers && n > 0 && offset == 0)
            data[n / 2] ^= 0x01;
        return n;
    }
    bool sync() override
    {
        // Writing succeeds, but the sync fails.
        if (m_fault == FlushFails) {
            setError(QStringLiteral("fsync"), EIO);
            return false;
        }
        return RawFile::sync();
    }

private:
    Fault m_fault;
    qint64 m_budget;
    qint64 m_written = 0;
};
} // namespace

// Lets Fault be a data column and be fetched.
Q_DECLARE_METATYPE(Fault)

class TstUpdateThread : public QObject
{
    Q_OBJECT
private slots:
    void arithmetic_data();
    void arithmetic();
    void writesImageZerosAndKeepsTheRest_data();
    void writesImageZerosAndKeepsTheRest();
    void emptyImageSendsNoProgress();
    void failuresAreReported_data();
    void failuresAreReported();
};

void TstUpdateThread::arithmetic_data()
{
    QTest::addColumn<qint64>("imageBytes");
    QTest::addColumn<qint64>("partitionKiB");
    QTest::addColumn<uint>("speed");
    QTest::addColumn<qint64>("seek");
    QTest::addColumn<qint64>("count");
    QTest::addColumn<uint>("eraseMs");
    QTest::addColumn<uint>("writeMs");

    const qint64 mib20 = 20 * 1024 * KiB;
    // Seek and count are in 64 KiB blocks: 319 × 64 KiB = 20416 KiB, and two blocks end at 20544
    // KiB, the zeroEnd of the 20 MiB row below. The erase time falls as speed rises: 142 at 90, 80
    // at 160, 64 at 200.
    QTest::newRow("20 MiB at 90 KiB/s") << mib20 << qint64(65536) << 90u << qint64(319) << qint64(2) << 142u << 2536u;
    QTest::newRow("20 MiB at 200 KiB/s") << mib20 << qint64(65536) << 200u << qint64(319) << qint64(2) << 64u << 1141u;
    QTest::newRow("20 MiB at 160 KiB/s") << mib20 << qint64(65536) << 160u << qint64(319) << qint64(2) << 80u << 1426u;
    // An image under 128 KiB has its two blocks start at block 0, covering 0 to 128 KiB.
    QTest::newRow("100 KiB: both blocks from the start") << 100 * KiB << qint64(65536) << 90u << qint64(0)
                                                         << qint64(2) << 142u << 20u;
    QTest::newRow("fits, but not with 64 KiB: the partition's last two blocks")
        << 1000 * KiB << qint64(1024) << 90u << qint64(14) << qint64(2) << 142u << 131u;
    // A 100 KiB partition holds one whole 64 KiB block, so one block is erased, in half the
    // two-block time (71 ms).
    QTest::newRow("partition below 128 KiB: one block") << 50 * KiB << qint64(100) << 90u << qint64(0)
                                                        << qint64(1) << 71u << 14u;
    // With no whole block, nothing is erased and the erase estimate is 0.
    QTest::newRow("partition below 64 KiB: nothing zeroed") << 10 * KiB << qint64(60) << 90u << qint64(0)
                                                            << qint64(0) << 0u << 9u;
    // 4096 × 1024 KiB is 2^32 bytes, one past the largest 32-bit unsigned. Block 65535 is the
    // image's last.
    QTest::newRow("4 GiB: no 32-bit overflow") << 4096 * 1024 * KiB << qint64(8 * 1024 * 1024) << 200u
                                              << qint64(65535) << qint64(2) << 64u << 233020u;
}

void TstUpdateThread::arithmetic()
{
    QFETCH(qint64, imageBytes);
    QFETCH(qint64, partitionKiB);
    QFETCH(uint, speed);
    QFETCH(qint64, seek);
    QFETCH(qint64, count);
    QFETCH(uint, eraseMs);
    QFETCH(uint, writeMs);

    // planErase takes the image in bytes and the partition in KiB. The estimates take the block
    // count or bytes and the speed.
    const UpdateThread::ErasePlan plan = UpdateThread::planErase(imageBytes, partitionKiB);
    QCOMPARE(plan.seek, seek);
    QCOMPARE(plan.count, count);
    QCOMPARE(UpdateThread::eraseEstimate(plan.count, speed), eraseMs);
    QCOMPARE(UpdateThread::writeEstimate(imageBytes, speed), writeMs);
}

void TstUpdateThread::writesImageZerosAndKeepsTheRest_data()
{
    QTest::addColumn<qint64>("imageBytes");
    QTest::addColumn<int>("partitionKiB");
    QTest::addColumn<qint64>("zeroEnd"); // zeros from the image's end up to here
    QTest::addColumn<QStringList>("signalWords");

    // Each run sends the erase estimate to 10, its end, the write estimate to 100, its end, and
    // then finish. The figures equal the arithmetic rows at 90 KiB/s, the speed used here when
    // setImage sets none.
    QTest::newRow("20 MiB: KiB 20480 to 20543 zeroed")
        << 20 * 1024 * KiB << 21 * 1024 << 20544 * KiB
        << QStringList{"estimate 142 to 10", "rate 10", "estimate 2536 to 100", "rate 100", "finish"};
    QTest::newRow("100 KiB") << 100 * KiB << 1024 << 128 * KiB
                             << QStringList{"estimate 142 to 10", "rate 10", "estimate 20 to 100", "rate 100", "finish"};
    // For 300 KiB + 123 bytes, zeros run from the image's end up to the end of block 4, at 320
    // KiB.
    QTest::newRow("size not a whole KiB") << 300 * KiB + 123 << 1024 << 320 * KiB
                                          << QStringList{"estimate 142 to 10", "rate 10", "estimate 44 to 100",
                                                         "rate 100", "finish"};
    QTest::newRow("fits, but not with 64 KiB") << 1000 * KiB << 1024 << 1024 * KiB
                                               << QStringList{"estimate 142 to 10", "rate 10", "estimate 131 to 100",
                                                              "rate 100", "finish"};
    // The image fills all 1024 KiB, so no zero follows it, yet an erase estimate is still sent.
    QTest::newRow("fills the partition") << 1024 * KiB << 1024 << 1024 * KiB
                                         << QStringList{"estimate 142 to 10", "rate 10", "estimate 134 to 100",
                                                        "rate 100", "finish"};
    // One block is erased in 71 ms, with zeros up to 64 KiB.
    QTest::newRow("partition below 128 KiB") << 50 * KiB << 100 << 64 * KiB
                                             << QStringList{"estimate 71 to 10", "rate 10", "estimate 14 to 100",
                                                            "rate 100", "finish"};
}

void TstUpdateThread::writesImageZerosAndKeepsTheRest()
{
    QFETCH(qint64, imageBytes);
    QFETCH(int, partitionKiB);
    QFETCH(qint64, zeroEnd);
    QFETCH(QStringList, signalWords);

    TestRoot root;
    SimUpdateSeeder::Options options;
    options.appPartitionKiB = partitionKiB;
    // A second partition, hashed before and after the write to show it untouched.
    options.uiPartitionKiB = 256;
    QString error;
    QVERIFY2(SimUpdateSeeder::seedPartitions(options, &error), qPrintable(error));
    // seedImage returns the image's digest, or an empty array with error set.
    const QByteArray md5 = SimUpdateSeeder::seedImage(kImage, kMd5File, imageBytes, 7, &error);
    QVERIFY2(!md5.isEmpty(), qPrintable(error));
    const QString appPart = root.path(SimUpdateSeeder::devicePath(SimUpdateSeeder::kAppDevice));
    const QString uiPart = root.path(SimUpdateSeeder::devicePath(SimUpdateSeeder::kUiDevice));
    const QByteArray uiBefore = fileMd5(uiPart);

    UpdateThread thread;
    thread.setImage(kImage, QStringLiteral("ZTAPP"));
    thread.setExpectedMd5(md5);
    Recorder recorder(thread);
    QVERIFY(runBounded(thread));
    QCOMPARE(recorder.words(), signalWords);

    QFile part(appPart);
    QVERIFY(part.open(QIODevice::ReadOnly));
    // The partition file keeps its size.
    QCOMPARE(part.size(), qint64(partitionKiB) * KiB);
    QCryptographicHash written(QCryptographicHash::Md5);
    written.addData(part.read(imageBytes));
    QCOMPARE(written.result().toHex(), md5);
    // Zeros run from the image's end to zeroEnd, then the seeder's own bytes continue to the
    // file's end.
    QCOMPARE(firstWrong(part, imageBytes, zeroEnd, true), qint64(-1));
    QCOMPARE(firstWrong(part, zeroEnd, part.size(), false), qint64(-1));
    // "mmcblk0p10" begins with "mmcblk0p1": the other partition is untouched.
    QCOMPARE(fileMd5(uiPart), uiBefore);
}

void TstUpdateThread::emptyImageSendsNoProgress()
{
    TestRoot root;
    SimUpdateSeeder::Options options;
    options.appPartitionKiB = 512;
    options.uiPartitionKiB = 256;
    QVERIFY(SimUpdateSeeder::seedPartitions(options));
    // A zero-byte image; seedImage still returns a digest for it.
    QVERIFY(!SimUpdateSeeder::seedImage(kImage, kMd5File, 0, 1).isEmpty());
    const QString appPart = root.path(SimUpdateSeeder::devicePath(SimUpdateSeeder::kAppDevice));
    const QByteArray before = fileMd5(appPart);

    UpdateThread thread;
    thread.setImage(kImage, QStringLiteral("ZTAPP"));
    Recorder recorder(thread);
    QVERIFY(runBounded(thread));
    // No estimate and no rate are sent, and the partition stays byte for byte as it was.
    QCOMPARE(recorder.words(), QStringList{"finish"});
    QCOMPARE(fileMd5(appPart), before);
}

void TstUpdateThread::failuresAreReported_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<qint64>("imageBytes");
    QTest::addColumn<QByteArray>("partitions"); // replaces the kernel's list; "-" removes it
    QTest::addColumn<bool>("partitionChanged");

    // Empty means the list the seeder wrote stays. Rows with true expect the partition to be
    // changed before the failure.
    const QByteArray staged;
    QTest::newRow("write stops half way") << WriteStopsHalfWay << 400 * KiB << staged << true;
    QTest::newRow("read-only partition file") << ReadOnlyFile << 400 * KiB << staged << false;
    QTest::newRow("read-back differs") << ReadBackDiffers << 400 * KiB << staged << true;
    QTest::newRow("flush fails") << FlushFails << 400 * KiB << staged << true;
    QTest::newRow("image changed after its check") << ImageChangedAfterCheck << 400 * KiB << staged << true;
    // One byte more than the 512 KiB partition.
    QTest::newRow("image larger than its partition") << NoFault << 512 * KiB + 1 << staged << false;
    // Only mmcblk0p10 and mmcblk0p11 are listed; both names begin with mmcblk0p1 but are not
    // mmcblk0p1.
    QTest::newRow("partition not in the kernel's list")
        << NoFault << 400 * KiB << QByteArray("major minor  #blocks  name\n\n 179 0 7634944 mmcblk0\n"
                                             " 179 10 256 mmcblk0p10\n 179 11 512 mmcblk0p11\n")
        << false;
    QTest::newRow("no kernel list") << NoFault << 400 * KiB << QByteArray("-") << false;
    // The kernel's #blocks are 1 KiB units, so 4096 lists 4 MiB, room for the 600 KiB image, but
    // the device file holds only 512 KiB.
    QTest::newRow("listed larger than the device file")
        << NoFault << 600 * KiB << QByteArray("179 1 4096 mmcblk0p1\n179 10 256 mmcblk0p10\n") << false;
}

void TstUpdateThread::failuresAreReported()
{
    QFETCH(Fault, fault);
    QFETCH(qint64, imageBytes);
    QFETCH(QByteArray, partitions);
    QFETCH(bool, partitionChanged);

    TestRoot root;
    SimUpdateSeeder::Options options;
    options.appPartitionKiB = 512;
    options.uiPartitionKiB = 256;
    QVERIFY(SimUpdateSeeder::seedPartitions(options));
    const QByteArray md5 = SimUpdateSeeder::seedImage(kImage, kMd5File, imageBytes, 3);
    QVERIFY(!md5.isEmpty());
    if (partitions == "-")
        QVERIFY(QFile::remove(root.path(QStringLiteral("/proc/partitions"))));
    else if (!partitions.isEmpty())
        QVERIFY(root.writeFile(QStringLiteral("/proc/partitions"), partitions));
    const QString appPart = root.path(SimUpdateSeeder::devicePath(SimUpdateSeeder::kAppDevice));
    const QByteArray before = fileMd5(appPart);
    // Sets read-only modes; FaultyFile refuses the open as well, for runs as root.
    if (fault == ReadOnlyFile)
        QVERIFY(QFile::setPermissions(appPart, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));

    UpdateThread thread;
    thread.setImage(kImage, QStringLiteral("ZTAPP"));
    // For ImageChangedAfterCheck, the expected digest is one the image does not have. The row
    // expects the partition changed, so the mismatch is found only after writing.
    thread.setExpectedMd5(fault == ImageChangedAfterCheck ? QByteArray(32, 'a') : md5);
    // Half way through the image, after the erase.
    thread.setFileFactory([fault, imageBytes] { return std::make_unique<FaultyFile>(fault, 128 * KiB + imageBytes / 2); });
    Recorder recorder(thread);
    QVERIFY(runBounded(thread));

    const QStringList words = recorder.words();
    // Whatever the fault, there is no finish and no rate 100. Exactly one failure is sent, as the
    // last word, with the expected changed flag.
    QCOMPARE(words.count(QStringLiteral("finish")), 0);
    QCOMPARE(words.count(QStringLiteral("rate 100")), 0);
    QCOMPARE(words.last(), partitionChanged ? QStringLiteral("failed, changed") : QStringLiteral("failed, untouched"));
    QCOMPARE(words.filter(QStringLiteral("failed")).size(), 1);
    // The partition file never changes size. Rows that fail before writing leave it exactly as it
    // was.
    QCOMPARE(QFileInfo(appPart).size(), qint64(options.appPartitionKiB) * KiB);
    if (!partitionChanged)
        QCOMPARE(fileMd5(appPart), before);
}

QTEST_GUILESS_MAIN(TstUpdateThread)
#include "tst_updatethread.moc"
