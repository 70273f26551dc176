#ifndef PAYLOADVIEW_H
#define PAYLOADVIEW_H

#include <QByteArray>
#include <QString>
#include <QtEndian>

#include <cstring>
#include <type_traits>

// Bounds-checked reads of a message payload: little-endian numbers of 8 to 64 bits, fixed-width
// texts that stop at their first zero byte or at their width, and device numbers. The view does
// not own the bytes; it must not outlive them.
//
// Every read has a defined result past the end: a number whose bytes are not all inside the
// payload reads 0 (never a part of it), a text keeps the bytes that are inside, a device
// number reads kNoDevice. Payloads are read only through this view, never by casting a pointer
// to a record.
//
// The static put functions are the writing side, for whoever builds payloads by hand (the
// stand-in controller, tests): they grow the array with zero bytes as needed.
class PayloadView
{
public:
    // A device number outside 0 to 3, or past the end.
    static constexpr int kNoDevice = -1;
    static constexpr int kDeviceCount = 4;

    PayloadView() = default;
    PayloadView(const void *data, int size)
        : m_data(static_cast<const uchar *>(data))
        , m_size(data && size > 0 ? size : 0)
    {
    }
    explicit PayloadView(const QByteArray &bytes)
        : PayloadView(bytes.constData(), bytes.size())
    {
    }

    int size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }
    // True when the `width` bytes at `offset` all lie inside the payload.
    bool has(int offset, int width = 1) const
    {
        return offset >= 0 && width >= 0 && offset <= m_size && width <= m_size - offset;
    }

    quint8 u8(int offset) const { return value<quint8>(offset); }
    qint8 i8(int offset) const { return value<qint8>(offset); }
    quint16 u16(int offset) const { return value<quint16>(offset); }
    qint16 i16(int offset) const { return value<qint16>(offset); }
    quint32 u32(int offset) const { return value<quint32>(offset); }
    qint32 i32(int offset) const { return value<qint32>(offset); }
    quint64 u64(int offset) const { return value<quint64>(offset); }
    qint64 i64(int offset) const { return value<qint64>(offset); }

    // The UTF-8 text of a field of `width` bytes at `offset`, up to its first zero byte; a field
    // that reaches past the end keeps the bytes inside.
    QString text(int offset, int width) const
    {
        const int n = clippedWidth(offset, width);
        if (n <= 0)
            return QString();
        const char *field = reinterpret_cast<const char *>(m_data + offset);
        return QString::fromUtf8(field, int(qstrnlen(field, uint(n))));
    }

    // The raw bytes of a field, clipped to the payload.
    QByteArray bytes(int offset, int width) const
    {
        const int n = clippedWidth(offset, width);
        return n > 0 ? QByteArray(reinterpret_cast<const char *>(m_data + offset), n) : QByteArray();
    }

    // The device number in the byte at `offset`: 0 to 3, or kNoDevice for any other value
    // (255 "all devices" included) and past the end. Safe as an index of a four-device array.
    int devNo(int offset = 0) const
    {
        if (!has(offset))
            return kNoDevice;
        const int dev = m_data[offset];
        return dev < kDeviceCount ? dev : kNoDevice;
    }

    // --- writing side ---

    template<typename T>
    static void put(QByteArray &b, int offset, T v)
    {
        static_assert(std::is_integral<T>::value, "integers only");
        if (offset < 0)
            return;
        grow(b, offset + int(sizeof(T)));
        qToLittleEndian<T>(v, reinterpret_cast<uchar *>(b.data()) + offset);
    }
    static void putU8(QByteArray &b, int offset, quint8 v) { put<quint8>(b, offset, v); }
    static void putU16(QByteArray &b, int offset, quint16 v) { put<quint16>(b, offset, v); }
    static void putI32(QByteArray &b, int offset, qint32 v) { put<qint32>(b, offset, v); }
    static void putU64(QByteArray &b, int offset, quint64 v) { put<quint64>(b, offset, v); }
    static void putI64(QByteArray &b, int offset, qint64 v) { put<qint64>(b, offset, v); }
    // A zero-padded field of `width` bytes: at most `width` bytes of the UTF-8 text (a text that
    // fills the field keeps no terminator).
    static void putText(QByteArray &b, int offset, int width, const QString &text)
    {
        if (offset < 0 || width <= 0)
            return;
        grow(b, offset + width);
        const QByteArray utf8 = text.toUtf8();
        const int n = int(qstrnlen(utf8.constData(), uint(qMin(width, utf8.size()))));
        std::memset(b.data() + offset, 0, size_t(width));
        std::memcpy(b.data() + offset, utf8.constData(), size_t(n));
    }
    // Makes the array at least `size` bytes long, with zero bytes.
    static void grow(QByteArray &b, int size)
    {
        if (b.size() < size)
            b.append(QByteArray(size - b.size(), '\0'));
    }

private:
    template<typename T>
    T value(int offset) const
    {
        if (!has(offset, int(sizeof(T))))
            return T(0);
        return qFromLittleEndian<T>(m_data + offset);
    }

    int clippedWidth(int offset, int width) const
    {
        if (offset < 0 || width <= 0 || offset >= m_size)
            return 0;
        return qMin(width, m_size - offset);
    }

    const uchar *m_data = nullptr;
    int m_size = 0;
};

#endif // PAYLOADVIEW_H
