#ifndef COMMQRCODE_H
#define COMMQRCODE_H

#include <QImage>
#include <QString>

#include <qrencode.h>

// Turns a text into a square black-on-white QR-code picture through libqrencode. The symbol
// version asked of the encoder only ever grows, so a page that shows a shorter text after a
// longer one keeps the larger symbol. No quiet zone is drawn: the page frames the picture.
class CommQrCode
{
public:
    // level: QRecLevel (3 = H); hint: QRencodeMode (2 = 8-bit); caseSensitive: non-zero.
    CommQrCode(int level, int hint, int caseSensitive);
    ~CommQrCode();
    CommQrCode(const CommQrCode &) = delete;
    CommQrCode &operator=(const CommQrCode &) = delete;

    // Encodes text into a size by size picture; when the encoder refuses the text, the
    // previous picture (null before the first success) is returned unchanged.
    QImage &getQrImage(const QString &text, int size);

    // The smallest version whose 8-bit data capacity at level H holds the given number of
    // bytes, as the encoder counts it; -1 when no version is large enough.
    static int minimumVersion(int length);

    int version() const { return m_version; }
    // Width in modules of the last symbol made; 0 before any.
    int symbolWidth() const;
    int symbolVersion() const;
    // Whether the module at row r, column c of the last symbol is dark.
    bool isDark(int row, int column) const;

private:
    QRcode *m_code = nullptr;
    int m_version = -1;
    int m_level;
    int m_hint;
    int m_caseSensitive;
    QImage m_image;
};

#endif // COMMQRCODE_H
