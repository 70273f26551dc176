/*
 * Turns text into a QR picture with libqrencode. getQrImage raises the stored version to what the
 * text's length needs at level H. It then encodes the UTF-8 text with the configured level, mode
 * and case flag, keeps the new symbol in place of the old one, and paints each dark module black
 * on white. The read-outs answer for the last symbol kept.
 */
#include "comm/CommQrCode.h"

#include <QByteArray>
#include <QDebug>
#include <QPainter>

#include <qrencode.h>

CommQrCode::CommQrCode(int level, int hint, int caseSensitive)
    : m_level(level)
    , m_hint(hint)
    , m_caseSensitive(caseSensitive)
{
}

CommQrCode::~CommQrCode()
{
    if (m_code)
        QRcode_free(m_code);
}

int CommQrCode::minimumVersion(int length)
{
    if (length <= 0)
        return 1;
    // Automatic version choice on that many 8-bit bytes at level H yields exactly the smallest
    // version whose byte capacity holds them, with the encoder's own capacity tables.
    const QByteArray probe(length, 'a');
    QRcode *code = QRcode_encodeData(length, reinterpret_cast<const unsigned char *>(probe.constData()),
                                     0, QR_ECLEVEL_H);
    if (!code)
        return -1;
    const int version = code->version;
    QRcode_free(code);
    return version;
}

QImage &CommQrCode::getQrImage(const QString &text, int size)
{
    // m_version starts at -1, so the first call takes the minimum; a -1 result leaves it
    // unchanged.
    m_version = qMax(m_version, minimumVersion(text.length()));

    const QByteArray utf8 = text.toUtf8();
    QRcode *code = QRcode_encodeString(utf8.constData(), m_version, QRecLevel(m_level),
                                       QRencodeMode(m_hint), m_caseSensitive);
    if (!code)
        return m_image;

    if (m_code)
        QRcode_free(m_code);
    m_code = code;

    const int modules = qMax(1, m_code->width);
    // Example: a size of 200 and 25 modules give cells of 8 pixels, and a size of 210 gives 8.4;
    // antialiasing is off, so edges stay hard.
    const qreal cell = qreal(size) / modules;

    m_image = QImage(size, size, QImage::Format_ARGB32);
    if (m_image.isNull()) {
        qWarning() << "CommQrCode: no picture of size" << size;
        return m_image;
    }
    QPainter painter(&m_image);
    painter.setPen(Qt::NoPen);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRectF(0, 0, size, size), Qt::white);
    for (int r = 0; r < m_code->width; ++r) {
        for (int c = 0; c < m_code->width; ++c) {
            if (isDark(r, c))
                painter.fillRect(QRectF(c * cell, r * cell, cell, cell), Qt::black);
        }
    }
    return m_image;
}

int CommQrCode::symbolWidth() const
{
    return m_code ? m_code->width : 0;
}

int CommQrCode::symbolVersion() const
{
    return m_code ? m_code->version : 0;
}

bool CommQrCode::isDark(int row, int column) const
{
    if (!m_code || row < 0 || column < 0 || row >= m_code->width || column >= m_code->width)
        return false;
    // libqrencode sets bit 0 of a module's byte when the module is dark.
    return m_code->data[row * m_code->width + column] & 1;
}
