/*
 * Checks the QR code generator built on libqrencode at error-correction level H with 8-bit data:
 * the smallest version for a byte count, the image decoding back to the text, pixel-exact cell
 * layout, and how the held version and image behave across calls. getQrImage returns a reference
 * to an image the generator keeps, and the version it uses never shrinks between calls, so the
 * tests run calls in a set order on one generator. Decoding goes through zbarimg, and those tests
 * are skipped when it is absent.
 */
#include "comm/CommQrCode.h"
#include "support/QrDecode.h"

#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The settings both pages use: level H, 8-bit data, case-sensitive.
CommQrCode *makeCode()
{
    return new CommQrCode(QR_ECLEVEL_H, QR_MODE_8, 1);
}

} // namespace

class TstCommQrCode : public QObject
{
    Q_OBJECT
private slots:
    void minimumVersion_data();
    void minimumVersion();
    void decodesBackToText_data();
    void decodesBackToText();
    void cellsFillTheImage();
    void versionOnlyGrows();
    void refusedTextKeepsPreviousImage();
};

void TstCommQrCode::minimumVersion_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("version");
    // Byte capacities at level H: 7, 14, 24, 34 ... 1273 for versions 1, 2, 3, 4 ... 40.
    QTest::newRow("empty") << 0 << 1;
    QTest::newRow("full version 1") << 7 << 1;
    QTest::newRow("one over version 1") << 8 << 2;
    QTest::newRow("full version 2") << 14 << 2;
    QTest::newRow("one over version 2") << 15 << 3;
    QTest::newRow("full version 3") << 24 << 3;
    QTest::newRow("one over version 3") << 25 << 4;
    QTest::newRow("full version 40") << 1273 << 40;
    // One byte past the version 40 capacity has no version, which is -1.
    QTest::newRow("too long") << 1274 << -1;
}

void TstCommQrCode::minimumVersion()
{
    QFETCH(int, length);
    QFETCH(int, version);
    QCOMPARE(CommQrCode::minimumVersion(length), version);
}

void TstCommQrCode::decodesBackToText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("size");
    QTest::newRow("binding link")
        << QStringLiteral("https://app.example.com/bind?sn=ZT0123456789&code=Ab3dE") << 300;
    QTest::newRow("short") << QStringLiteral("A") << 200;
    QTest::newRow("chinese") << QStringLiteral("门铃绑定：客服热线 400-800-1234") << 320;
    QTest::newRow("long")
        << QStringLiteral("device=").append(QString(240, QLatin1Char('x'))).append(QStringLiteral("&end=1"))
        << 480;
}

void TstCommQrCode::decodesBackToText()
{
    QFETCH(QString, text);
    QFETCH(int, size);
    QScopedPointer<CommQrCode> qr(makeCode());
    // The image is always square at the asked side length, whatever the symbol width.
    const QImage &image = qr->getQrImage(text, size);
    QCOMPARE(image.size(), QSize(size, size));
    // length counts characters rather than encoded bytes, so only a lower bound on the version is
    // checked.
    QVERIFY(qr->symbolVersion() >= CommQrCode::minimumVersion(text.length()));

    QString decoded, why;
    if (!QrDecode::decode(image, &decoded, &why)) {
        if (why == QLatin1String("zbarimg missing"))
            QSKIP("zbarimg (zbar-tools) is not installed");
        QFAIL(qPrintable(why));
    }
    QCOMPARE(decoded, text);
}

void TstCommQrCode::cellsFillTheImage()
{
    QScopedPointer<CommQrCode> qr(makeCode());
    // 21 bytes is over the 14 of version 2 and within the 24 of version 3.
    const QString text = QStringLiteral("ZT-2024-0001-ABCDEFGH"); // 21 bytes: version 3 at level H
    const QImage &image = qr->getQrImage(text, 200);
    QCOMPARE(qr->symbolVersion(), 3);
    // A version 3 symbol is 17 + 4 * 3 = 29 cells wide.
    QCOMPARE(qr->symbolWidth(), 29);
    QCOMPARE(image.size(), QSize(200, 200));
    QCOMPARE(image.format(), QImage::Format_ARGB32);

    // The 29 cells are stretched over all 200 pixels, so cells are about 6.9 px and do not all
    // have the same whole-pixel width.
    const double cell = 200.0 / 29; // 6.896...
    for (int r = 0; r < 29; ++r) {
        for (int c = 0; c < 29; ++c) {
            // Sampling the centre of each cell avoids the boundaries, where rounding decides which
            // cell a pixel belongs to.
            const QPoint centre(int((c + 0.5) * cell), int((r + 0.5) * cell));
            const QColor expected = qr->isDark(r, c) ? QColor(Qt::black) : QColor(Qt::white);
            QCOMPARE(image.pixelColor(centre), expected);
        }
        // The last column reaches the right edge, the last row the bottom edge: no quiet zone.
        QCOMPARE(image.pixelColor(199, int((r + 0.5) * cell)),
                 qr->isDark(r, 28) ? QColor(Qt::black) : QColor(Qt::white));
        QCOMPARE(image.pixelColor(int((r + 0.5) * cell), 199),
                 qr->isDark(28, r) ? QColor(Qt::black) : QColor(Qt::white));
    }
    // Finder patterns sit in three corners, flush with the edges.
    QCOMPARE(image.pixelColor(0, 0), QColor(Qt::black));
    QCOMPARE(image.pixelColor(199, 0), QColor(Qt::black));
    QCOMPARE(image.pixelColor(0, 199), QColor(Qt::black));
    // Only black and white: no antialiased seams between cells.
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x) {
            const QRgb p = image.pixel(x, y);
            // Any gray pixel would mean smoothed edges between cells.
            QVERIFY2(p == qRgb(0, 0, 0) || p == qRgb(255, 255, 255), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        }
}

void TstCommQrCode::versionOnlyGrows()
{
    QScopedPointer<CommQrCode> qr(makeCode());
    // Before any image there is no version, shown as -1.
    QCOMPARE(qr->version(), -1);
    qr->getQrImage(QStringLiteral("short"), 200);
    // Five bytes fit version 1, whose symbol is 21 cells wide.
    QCOMPARE(qr->version(), 1);
    QCOMPARE(qr->symbolWidth(), 21);

    const QString longText(100, QLatin1Char('L'));
    qr->getQrImage(longText, 200);
    const int longVersion = qr->version();
    QVERIFY(longVersion > 1);
    QCOMPARE(qr->symbolVersion(), longVersion);

    // Encoding short text after long text keeps the larger version, and the width stays 17 + 4
    // times that version.
    const QImage &again = qr->getQrImage(QStringLiteral("short"), 200);
    QCOMPARE(qr->version(), longVersion);
    QCOMPARE(qr->symbolVersion(), longVersion);
    QCOMPARE(qr->symbolWidth(), 17 + 4 * longVersion);

    QString decoded, why;
    if (!QrDecode::decode(again, &decoded, &why)) {
        if (why == QLatin1String("zbarimg missing"))
            QSKIP("zbarimg (zbar-tools) is not installed");
        QFAIL(qPrintable(why));
    }
    // The larger symbol must still decode to the short text.
    QCOMPARE(decoded, QStringLiteral("short"));
}

void TstCommQrCode::refusedTextKeepsPreviousImage()
{
    QScopedPointer<CommQrCode> qr(makeCode());
    const QString tooLong(1300, QLatin1Char('z'));
    // Text past the largest capacity gives a null image when nothing was made before.
    QVERIFY(qr->getQrImage(tooLong, 200).isNull());
    QVERIFY(qr->getQrImage(QString(), 200).isNull()); // the encoder refuses empty text

    const QImage first = qr->getQrImage(QStringLiteral("hello"), 200);
    QVERIFY(!first.isNull());
    const int version = qr->version();
    // Text that is refused returns the last good image unchanged, even for a new size, and leaves
    // the version and width as they were.
    QCOMPARE(qr->getQrImage(tooLong, 300), first);
    QCOMPARE(qr->getQrImage(QString(), 300), first);
    QCOMPARE(qr->version(), version);
    QCOMPARE(qr->symbolWidth(), 21);
}

QTEST_MAIN(TstCommQrCode)
#include "tst_commqrcode.moc"
