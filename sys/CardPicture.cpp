#include "sys/CardPicture.h"

#include "ctrl/LogTag.h"
#include "sys/CardFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHash>
#include <QImageReader>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QRunnable>
#include <QThreadPool>

#include <utility>

namespace {
// Two decodes at a time: a page of six tiles fills without holding the other cores.
constexpr int kDecodeThreads = 2;
// A JPEG may carry a few padding bytes after its end marker.
constexpr int kJpegTailBytes = 64;

class DecodePool : public QThreadPool
{
public:
    DecodePool() { setMaxThreadCount(kDecodeThreads); }
};

// Ends with the program, waiting for the decodes still running.
QThreadPool &pool()
{
    static DecodePool threads;
    return threads;
}

QImage notDecoded(const QString &devicePath, const QString &why)
{
    UI_LOG("CardPicture") << devicePath << why << ": not decoded";
    return QImage();
}

// A JPEG cut short still decodes (the rest comes out grey); its end marker tells.
bool jpegComplete(const QByteArray &bytes)
{
    const int end = bytes.lastIndexOf("\xFF\xD9");
    return end >= 0 && bytes.size() - (end + 2) <= kJpegTailBytes;
}

// Whether a JPEG is coded in one scan that carries every component (baseline or extended
// sequential, Huffman coded): its decoder then goes through it a few lines at a time and scales
// as it goes. A progressive or multi-scan JPEG is held whole until its last scan, at any size
// asked for. Walks the marker segments up to the first scan.
bool jpegOneScan(const QByteArray &bytes)
{
    const auto byteAt = [&bytes](int i) { return i < bytes.size() ? uint(uchar(bytes.at(i))) : 0u; };
    int components = 0;
    int at = 2; // after the start marker
    while (at + 4 <= bytes.size() && byteAt(at) == 0xFF) {
        const uint marker = byteAt(at + 1);
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        if ((marker >= 0xD0 && marker <= 0xD9) || marker == 0x01)
            return false; // a marker without a segment has no place before the first scan
        const int length = int(byteAt(at + 2) << 8 | byteAt(at + 3));
        const int data = at + 4;
        if (length < 2 || data + length - 2 > bytes.size())
            return false;
        if (marker == 0xC0 || marker == 0xC1) {
            components = length >= 8 ? int(byteAt(data + 5)) : 0;
        } else if (marker >= 0xC2 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            return false; // progressive, lossless, hierarchical or arithmetic coded
        } else if (marker == 0xDA) {
            return components > 0 && length >= 3 && int(byteAt(data)) == components;
        }
        at = data + length - 2;
    }
    return false;
}

// A picture asked for: who wants it, and what to call with it.
struct PictureRequest
{
    quint64 id = 0;
    const QObject *key = nullptr; // the widget, also once it is gone
    QPointer<QObject> context;
    QString devicePath;
    QSize size;
    std::function<void(const QImage &)> done;
    bool dropped = false; // while decoding
};

// The pictures asked for in the GUI thread: those waiting, in order, and those decoding (at most
// kDecodeThreads). A decode starts only from here, so one dropped while it waits never starts.
class PictureQueue
{
public:
    void add(PictureRequest request);
    void drop(const QObject *key);
    // A decode has ended: hands its result on unless dropped, and starts the next.
    void finish(quint64 id, const QImage &image);
    bool idle() const { return m_waiting.isEmpty() && m_decoding.isEmpty(); }

private:
    void startWaiting();

    QList<PictureRequest> m_waiting;
    QHash<quint64, PictureRequest> m_decoding;
    quint64 m_lastId = 0;
};

PictureQueue &pictureQueue()
{
    static PictureQueue queue;
    return queue;
}

class DecodeTask : public QRunnable
{
public:
    DecodeTask(quint64 id, const QString &devicePath, const QSize &size)
        : m_id(id), m_devicePath(devicePath), m_size(size)
    {
    }

    void run() override
    {
        const QImage image = CardPicture::decode(m_devicePath, m_size);
        // Handed to the GUI thread through the application object, which outlives every
        // decode; whether it is still wanted is judged there.
        if (!QCoreApplication::instance())
            return; // the program is ending
        const quint64 id = m_id;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [id, image]() { pictureQueue().finish(id, image); },
            Qt::QueuedConnection);
    }

private:
    quint64 m_id;
    QString m_devicePath;
    QSize m_size;
};

void PictureQueue::add(PictureRequest request)
{
    drop(request.key);
    request.id = ++m_lastId;
    m_waiting.append(std::move(request));
    startWaiting();
}

void PictureQueue::drop(const QObject *key)
{
    for (int i = m_waiting.size() - 1; i >= 0; --i) {
        if (m_waiting.at(i).key == key)
            m_waiting.removeAt(i);
    }
    for (PictureRequest &decoding : m_decoding) {
        if (decoding.key == key)
            decoding.dropped = true;
    }
}

void PictureQueue::startWaiting()
{
    while (m_decoding.size() < kDecodeThreads && !m_waiting.isEmpty()) {
        PictureRequest next = m_waiting.takeFirst();
        if (!next.context)
            continue; // its widget is gone
        pool().start(new DecodeTask(next.id, next.devicePath, next.size));
        m_decoding.insert(next.id, std::move(next));
    }
}

void PictureQueue::finish(quint64 id, const QImage &image)
{
    const PictureRequest request = m_decoding.take(id);
    // Also dropped when its widget is gone.
    if (!request.dropped && request.context && request.done)
        request.done(image);
    startWaiting();
}
} // namespace

constexpr int CardPicture::kMaxSide;
constexpr int CardPicture::kMaxWholePixels;

QImage CardPicture::decode(const QString &devicePath, const QSize &size)
{
    QByteArray bytes;
    if (size.isEmpty() || CardFile::read(devicePath, CardFile::kPicture, &bytes) != CardFile::Read)
        return QImage();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The header alone: a picture claiming a huge size is never decoded.
    const QSize header = reader.size();
    if (!header.isValid() || header.isEmpty())
        return notDecoded(devicePath, QStringLiteral("has no picture header"));
    const QString sides = QStringLiteral("is %1 x %2").arg(header.width()).arg(header.height());
    if (header.width() > kMaxSide || header.height() > kMaxSide)
        return notDecoded(devicePath, sides);
    const bool jpeg = reader.format() == "jpeg";
    if (jpeg && !jpegComplete(bytes))
        return notDecoded(devicePath, QStringLiteral("is cut short"));
    if (jpeg && jpegOneScan(bytes))
        reader.setScaledSize(size);
    else if (qint64(header.width()) * header.height() > kMaxWholePixels)
        return notDecoded(devicePath, sides + QStringLiteral(", too large to decode whole"));
    QImage image = reader.read();
    if (image.isNull())
        return notDecoded(devicePath, reader.errorString());
    if (image.size() != size)
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

void CardPicture::request(QObject *context, const QString &devicePath, const QSize &size,
                          std::function<void(const QImage &)> done)
{
    PictureRequest request;
    request.key = context;
    request.context = context;
    request.devicePath = devicePath;
    request.size = size;
    request.done = std::move(done);
    pictureQueue().add(std::move(request));
}

void CardPicture::cancel(const QObject *context)
{
    pictureQueue().drop(context);
}

bool CardPicture::waitForIdle(int msecs)
{
    const QDeadlineTimer deadline(msecs);
    for (;;) {
        const bool ended = pool().waitForDone(int(qMax<qint64>(0, deadline.remainingTime())));
        // Hands the results on, which starts the decodes waiting.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        if (pictureQueue().idle())
            return true;
        if (!ended || deadline.hasExpired())
            return false;
    }
}
