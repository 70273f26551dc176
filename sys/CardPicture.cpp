#include "sys/CardPicture.h"

#include "ctrl/LogTag.h"
#include "sys/CardFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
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

class DecodeTask : public QRunnable
{
public:
    DecodeTask(QObject *context, const QString &devicePath, const QSize &size, CardPicture::Scaling scaling,
               std::function<void(const QImage &)> done)
        : m_context(context), m_devicePath(devicePath), m_size(size), m_scaling(scaling), m_done(std::move(done))
    {
    }

    void run() override
    {
        const QImage image = CardPicture::decode(m_devicePath, m_size, m_scaling);
        // Handed to the GUI thread through the application object, which outlives every
        // decode; the context is looked at only there, where it would be deleted.
        if (!QCoreApplication::instance())
            return; // the program is ending
        const QPointer<QObject> context = m_context;
        std::function<void(const QImage &)> done = std::move(m_done);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [context, done, image]() {
                if (context)
                    done(image);
            },
            Qt::QueuedConnection);
    }

private:
    QPointer<QObject> m_context;
    QString m_devicePath;
    QSize m_size;
    CardPicture::Scaling m_scaling;
    std::function<void(const QImage &)> m_done;
};
} // namespace

constexpr int CardPicture::kMaxSide;

QImage CardPicture::decode(const QString &devicePath, const QSize &size, Scaling scaling)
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
    if (header.width() > kMaxSide || header.height() > kMaxSide)
        return notDecoded(devicePath, QStringLiteral("is %1 x %2").arg(header.width()).arg(header.height()));
    if (reader.format() == "jpeg" && !jpegComplete(bytes))
        return notDecoded(devicePath, QStringLiteral("is cut short"));
    if (scaling == DecodeScaled)
        reader.setScaledSize(size);
    QImage image = reader.read();
    if (image.isNull())
        return notDecoded(devicePath, reader.errorString());
    if (image.size() != size)
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

void CardPicture::request(QObject *context, const QString &devicePath, const QSize &size, Scaling scaling,
                          std::function<void(const QImage &)> done)
{
    pool().start(new DecodeTask(context, devicePath, size, scaling, std::move(done)));
}

bool CardPicture::waitForIdle(int msecs)
{
    const bool idle = pool().waitForDone(msecs);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    return idle;
}
