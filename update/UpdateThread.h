#ifndef UPDATETHREAD_H
#define UPDATETHREAD_H

#include "ctrl/PartitionTable.h"

#include <QByteArray>
#include <QString>
#include <QThread>

#include <functional>
#include <memory>

class RawFile;

// Writes one verified update image onto its flash partition, away from the GUI thread: it
// finds the partition through its link in "/dev/by-name/" and the kernel's partition list,
// zeroes the two 64 KiB blocks at the end of the area the image will cover, writes the image
// from offset 0, flushes, and reads the written range back from the medium to compare its md5
// with the expected one.
//
// Neither step reports progress while it runs, so before each step the thread sends an
// estimate of its duration (milliseconds per percent at the assumed speed `m_speed`) and after
// it the percentage reached: 10 after the erase, 100 after the write. The image writer page
// animates its bar from these. When both steps succeeded `updateFinish` follows; on any failure
// `writeFailed` instead, and nothing more is written.
class UpdateThread : public QThread
{
    Q_OBJECT
public:
    // The erase zeroes blocks of this size.
    static constexpr qint64 kBlock = 64 * 1024;

    // What the erase step does for an image of `imageBytes` on a partition of `partitionKiB`:
    // `blocks` 64 KiB blocks cover the image and 64 KiB beyond it (bounded by the partition);
    // the last `count` of them, from block `seek`, are zeroed.
    struct ErasePlan
    {
        qint64 blocks = 0;
        qint64 seek = 0;
        qint64 count = 0;
    };
    static ErasePlan planErase(qint64 imageBytes, qint64 partitionKiB);
    // Milliseconds per percent, in the device's unsigned arithmetic with truncating divisions.
    static uint eraseEstimate(qint64 count, uint speed, uint startRate = 10);
    static uint writeEstimate(qint64 imageBytes, uint speed, uint startRate = 10, uint endRate = 100);

    // Makes the object through which the partition is opened and written; a test puts a
    // failing double in place of the real file with it.
    using FileFactory = std::function<std::unique_ptr<RawFile>()>;

    UpdateThread();
    // Logs the id of the thread that deletes it (the page's).
    ~UpdateThread() override;

    // The image (a device path) and the partition name ("ZTAPP", "ZTUI"); reads the image's
    // size (0 when it cannot be read, which the run reports as a failure).
    void setImage(const QString &imagePath, const QString &partName);
    // The checksum the image passed, which the written range must read back as.
    void setExpectedMd5(const QByteArray &md5) { m_expectedMd5 = md5; }
    void setFileFactory(FileFactory factory) { m_fileFactory = std::move(factory); }
    // The pauses after the erase (500 ms) and before the finish (100 ms).
    void setPauses(int afterEraseMs, int beforeFinishMs);

    qint64 imageSize() const { return m_imageSize; }
    QString imagePath() const { return m_imagePath; }
    QString partName() const { return m_partName; }
    QString devPath() const { return m_devPath; }

    // The assumed write speed in KiB per second; set by the page before the start.
    uint m_speed = 90;

signals:
    // A line for the page's log view (no step sends one).
    void textInfo(const QString &text);
    // A step has ended at this percentage.
    void rateOfProgress(uint rate);
    // A step is about to begin: `speed` milliseconds per percent up to `targetRate`.
    void estimateSpeed(uint speed, uint targetRate);
    // The image is on the partition and reads back as expected.
    void updateFinish();
    // The update did not succeed. `partitionChanged`: bytes of the partition may have been
    // changed before the failure (otherwise nothing was written).
    void writeFailed(bool partitionChanged, const QString &reason);

protected:
    void run() override;

private:
    // Both return false after emitting writeFailed.
    bool erasePartition(RawFile &device, const PartitionTable::Entry &part, qint64 *areaEnd);
    bool writeImage(RawFile &device, qint64 areaEnd);
    bool verify(RawFile &device, qint64 areaEnd);
    bool fail(bool partitionChanged, const QString &reason);
    std::unique_ptr<RawFile> newFile() const;

    qint64 m_imageSize = 0;
    bool m_sizeKnown = false;
    QString m_imagePath;
    QString m_partName;
    QString m_devPath;
    PartitionTable m_table;
    QByteArray m_expectedMd5;
    FileFactory m_fileFactory;
    bool m_written = false; // the writer thread only
    uint m_startRate = 10;
    uint m_endRate = 100;
    int m_afterEraseMs = 500;
    int m_beforeFinishMs = 100;
};

#endif // UPDATETHREAD_H
