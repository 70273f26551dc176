/*
 * Writes an image onto a partition from a worker thread. run checks the partition and the image
 * size, opens the device, then calls erasePartition, writeImage and verify in that order. Each
 * step stops the chain by returning the false from fail. The image size read by setImage and the
 * area end set by the erase are shared by all three steps. m_written records whether the device
 * may have been written, which decides the partitionChanged flag of later failures.
 */
#include "update/UpdateThread.h"

#include "ctrl/LogTag.h"
#include "ctrl/RawFile.h"
#include "ctrl/SysRoot.h"

#include <QCryptographicHash>
#include <QFile>

#include <sys/stat.h>

namespace {
// "Thread-ID: <id of the calling thread> <what>"
QString threadLine(const char *what)
{
    return QStringLiteral("Thread-ID: %1 %2")
        .arg(quintptr(QThread::currentThreadId()))
        .arg(QLatin1String(what));
}
} // namespace

UpdateThread::ErasePlan UpdateThread::planErase(qint64 imageBytes, qint64 partitionKiB)
{
    ErasePlan plan;
    const qint64 imageKiB = imageBytes / 1024;
    // A 1,000,000-byte image is 976 KiB, and 976 + 64 = 1040, so on a 4096 KiB partition blocks =
    // 16 and blocks 14 and 15 are zeroed. A partition under 64 KiB gives 0 blocks.
    plan.blocks = qMin(imageKiB + 64, partitionKiB) / 64;
    // With one block or none, nothing comes before the zeroed range, so it starts at block 0.
    if (plan.blocks <= 1) {
        plan.count = plan.blocks;
        plan.seek = 0;
    } else {
        plan.count = 2;
        plan.seek = plan.blocks - 2;
    }
    return plan;
}

uint UpdateThread::eraseEstimate(qint64 count, uint speed, uint startRate)
{
    if (speed == 0 || startRate == 0)
        return 0;
    // count × 64 KiB at speed KiB/s, in milliseconds, spread over startRate percent: 2 blocks at
    // 90 KiB/s and 10 percent give 128000 / 90 = 1422, then 142.
    return uint(quint64(count) * 64000u / speed / startRate);
}

uint UpdateThread::writeEstimate(qint64 imageBytes, uint speed, uint startRate, uint endRate)
{
    // Zero speed would divide by zero, and an endRate not above startRate leaves no percent to
    // spread over, so both give 0.
    if (speed == 0 || endRate <= startRate)
        return 0;
    // 64 bits: a few GiB times 1000 no longer fits the device's 32-bit unsigned.
    const quint64 k = quint64(imageBytes / 1024 + 64);
    // A 1,000,000-byte image gives k = 1040, and at 90 KiB/s over 90 percent that is 1040000 / 90
    // / 90 = 128 ms per percent.
    const quint64 ms = k * 1000u / speed / (endRate - startRate);
    return ms > 0xffffffffu ? 0xffffffffu : uint(ms);
}

UpdateThread::UpdateThread() = default;

UpdateThread::~UpdateThread()
{
    UI_LOG("UpdateF") << threadLine("Delete");
}

void UpdateThread::setImage(const QString &imagePath, const QString &partName)
{
    m_imagePath = imagePath;
    m_partName = partName;
    m_devPath = QStringLiteral("/dev/by-name/") + partName;
    struct stat st;
    // A failed stat leaves m_sizeKnown false, which run reports before opening the device. A
    // zero-length file still counts as known.
    m_sizeKnown = ::stat(SysRoot::nativePath(imagePath).constData(), &st) == 0;
    // 64 bits: an image of 2 GiB or more keeps its size.
    m_imageSize = m_sizeKnown ? qint64(st.st_size) : 0;
}

void UpdateThread::setPauses(int afterEraseMs, int beforeFinishMs)
{
    m_afterEraseMs = qMax(0, afterEraseMs);
    m_beforeFinishMs = qMax(0, beforeFinishMs);
}

std::unique_ptr<RawFile> UpdateThread::newFile() const
{
    // The real RawFile is used when there is no factory or the factory returns null.
    if (m_fileFactory) {
        if (std::unique_ptr<RawFile> file = m_fileFactory())
            return file;
    }
    return std::make_unique<RawFile>();
}

bool UpdateThread::fail(bool partitionChanged, const QString &reason)
{
    UI_LOG("UpdateF") << "error: update of" << m_partName << "failed:" << reason
                      << (partitionChanged ? "(partition changed)" : "(nothing written)");
    emit writeFailed(partitionChanged, reason);
    return false;
}

void UpdateThread::run()
{
    m_written = false;
    const bool listed = m_table.load();
    const PartitionTable::Entry *part = listed ? m_table.find(m_partName) : nullptr;
    bool ok = true;
    // Each failure before the device is opened reports partitionChanged false.
    if (!part || part->sizeKiB <= 0) {
        // The partition must be known before anything is written to the path its link names.
        UI_LOG("UpdateF") << "error:" << m_partName << "not found!";
        ok = fail(false, QStringLiteral("%1 not found").arg(m_partName));
    } else if (!m_sizeKnown) {
        ok = fail(false, QStringLiteral("size of %1 not read").arg(m_imagePath));
    } else if (m_imageSize == 0) {
        // Nothing to erase or write, and no progress to report.
        UI_LOG("UpdateF") << "image" << m_imagePath << "is empty: nothing written";
        // ok stays true, so an empty image still waits both pauses and emits updateFinish, with no
        // estimate or progress signal.
        msleep(ulong(m_afterEraseMs));
    } else if (m_imageSize > qint64(part->sizeKiB) * 1024) {
        ok = fail(false, QStringLiteral("image of %1 bytes larger than %2 (%3 KiB)")
                             .arg(m_imageSize)
                             .arg(m_partName)
                             .arg(part->sizeKiB));
    } else {
        std::unique_ptr<RawFile> device = newFile();
        const QString path = PartitionTable::devicePath(m_partName);
        qint64 areaEnd = 0;
        if (path.isEmpty()) {
            ok = fail(false, QStringLiteral("%1 has no device").arg(m_devPath));
        } else if (!device->open(QFile::encodeName(path), RawFile::ReadWrite)) {
            ok = fail(false, device->errorString());
        } else {
            ok = erasePartition(*device, *part, &areaEnd);
            if (ok) {
                msleep(ulong(m_afterEraseMs));
                ok = writeImage(*device, areaEnd);
            }
        }
    }
    if (ok) {
        msleep(ulong(m_beforeFinishMs));
        emit updateFinish();
    }
    UI_LOG("UpdateF") << threadLine("Exit");
}

bool UpdateThread::erasePartition(RawFile &device, const PartitionTable::Entry &part, qint64 *areaEnd)
{
    const ErasePlan plan = planErase(m_imageSize, part.sizeKiB);
    // For the 16-block plan the zeroed range is bytes 917504 to 1048576, and the area end is the
    // larger of that and the image size, here 1048576.
    const qint64 eraseStart = plan.seek * kBlock;
    const qint64 eraseEnd = eraseStart + plan.count * kBlock;
    *areaEnd = qMax(m_imageSize, eraseEnd);
    // The listed size and the device's own may differ; nothing is written past the device.
    const qint64 deviceSize = device.size();
    // Checked before any write, so a device too small fails with nothing changed.
    if (deviceSize < *areaEnd) {
        return fail(false, QStringLiteral("%1 holds %2 bytes, %3 needed")
                               .arg(m_devPath)
                               .arg(deviceSize)
                               .arg(*areaEnd));
    }
    // The count logged is the blocks the image area covers, not the two that are zeroed.
    UI_LOG("UpdateF") << QStringLiteral("erase bs[64k] seek[%1] count[%2]").arg(plan.seek).arg(plan.blocks);
    emit estimateSpeed(eraseEstimate(plan.count, m_speed, m_startRate), m_startRate);

    const QByteArray zeros(int(kBlock), '\0');
    for (qint64 b = 0; b < plan.count; ++b) {
        // Set before the write, so a write that fails part way still reports the partition as
        // changed.
        m_written = true;
        if (!device.writeAt(eraseStart + b * kBlock, zeros.constData(), kBlock))
            return fail(true, device.errorString());
    }
    emit rateOfProgress(m_startRate);
    UI_LOG("UpdateF") << "erase finish";
    return true;
}

bool UpdateThread::writeImage(RawFile &device, qint64 areaEnd)
{
    UI_LOG("UpdateF") << QStringLiteral("write size[%1]").arg(m_imageSize);
    emit estimateSpeed(writeEstimate(m_imageSize, m_speed, m_startRate, m_endRate), m_endRate);

    RawFile image;
    if (!image.open(SysRoot::nativePath(m_imagePath), RawFile::ReadOnly))
        return fail(m_written, image.errorString());
    QCryptographicHash streamed(QCryptographicHash::Md5);
    QByteArray buffer(RawFile::kChunkSize, Qt::Uninitialized);
    qint64 done = 0;
    while (done < m_imageSize) {
        if (isInterruptionRequested())
            return fail(m_written, QStringLiteral("stopped"));
        // The image is read and written at the same offsets, so it lands at offset 0 of the
        // partition one chunk at a time, with a stop check before each chunk.
        const qint64 want = qMin<qint64>(buffer.size(), m_imageSize - done);
        const qint64 got = image.readAt(done, buffer.data(), want);
        // got < 0 is a read error; a smaller positive count means the file held fewer bytes than
        // setImage measured.
        if (got != want) {
            return fail(m_written, got < 0 ? image.errorString()
                                           : QStringLiteral("%1 ended at %2 bytes").arg(m_imagePath).arg(done + got));
        }
        m_written = true;
        if (!device.writeAt(done, buffer.constData(), got))
            return fail(true, device.errorString());
        streamed.addData(buffer.constData(), int(got));
        done += got;
    }
    const QByteArray streamedMd5 = streamed.result().toHex();
    // The image changed between its check and its write.
    if (!m_expectedMd5.isEmpty() && streamedMd5 != m_expectedMd5)
        return fail(true, QStringLiteral("image md5 %1, checked %2").arg(QString::fromLatin1(streamedMd5),
                                                                         QString::fromLatin1(m_expectedMd5)));
    // With no checksum set, the streamed one becomes the reference, so verify still compares the
    // read-back.
    if (m_expectedMd5.isEmpty())
        m_expectedMd5 = streamedMd5;
    if (!verify(device, areaEnd))
        return false;
    emit rateOfProgress(m_endRate);
    UI_LOG("UpdateF") << "write finish";
    return true;
}

bool UpdateThread::verify(RawFile &device, qint64 areaEnd)
{
    if (!device.sync())
        return fail(true, device.errorString());
    // The read-back must come from the medium, not from the pages just written.
    if (!device.dropCache(0, areaEnd))
        return fail(true, device.errorString());
    // Only the image's bytes are hashed; an empty result means the read failed.
    const QByteArray readBack = device.md5Hex(0, m_imageSize);
    if (readBack.isEmpty())
        return fail(true, device.errorString());
    if (readBack != m_expectedMd5) {
        return fail(true, QStringLiteral("read back md5 %1, expected %2")
                              .arg(QString::fromLatin1(readBack), QString::fromLatin1(m_expectedMd5)));
    }
    // The bytes from the image's end to the area end must read as zero. In the 1,000,000-byte
    // example that is 48576 bytes.
    if (!device.isZero(m_imageSize, areaEnd - m_imageSize))
        return fail(true, QStringLiteral("erased blocks: ") + device.errorString());
    UI_LOG("UpdateF") << QStringLiteral("read back md5[%1] of %2 bytes").arg(QString::fromLatin1(readBack)).arg(m_imageSize);
    return true;
}
