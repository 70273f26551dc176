// The screen comparison of the emulated board's check: what counts as a differing pixel, how an
// offscreen picture with translucent areas meets a screen without alpha, and how a raw copy of
// the framebuffer is read.
#include "ScreenDiff.h"

#include <QPainter>
#include <QTest>

namespace {
// A small "page": a coloured background with a white bar, as text and pictures would make.
QImage page(const QSize &size, int barX)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(40, 90, 160));
    QPainter p(&image);
    p.fillRect(QRect(barX, 20, 30, 10), Qt::white);
    return image;
}
} // namespace

class TstScreenDiff : public QObject
{
    Q_OBJECT
private slots:
    void compare_data();
    void compare();
    void differentSizesAreNotComparable();
    void rawFramebuffer_data();
    void rawFramebuffer();
};

void TstScreenDiff::compare_data()
{
    QTest::addColumn<QImage>("shot");
    QTest::addColumn<QImage>("reference");
    QTest::addColumn<qint64>("differing");
    QTest::addColumn<QRect>("bounds");

    const QSize size(100, 60);
    QTest::newRow("the same page") << page(size, 10) << page(size, 10) << qint64(0) << QRect();
    QTest::newRow("the layout moved by five pixels")
        << page(size, 15) << page(size, 10) << qint64(2 * 5 * 10) << QRect(10, 20, 35, 10);

    // Where the offscreen picture is transparent (the video area) the screen shows black.
    QImage translucent(size, QImage::Format_ARGB32_Premultiplied);
    translucent.fill(Qt::transparent);
    QImage black(size, QImage::Format_RGB32);
    black.fill(Qt::black);
    QTest::newRow("a transparent area is black on the screen") << black << translucent << qint64(0) << QRect();

    // Edge pixels of text rendered a little differently stay within the tolerance.
    QImage close = page(size, 10);
    close.setPixel(3, 4, qRgb(40 + 40, 90, 160));
    QTest::newRow("a channel off by the tolerance") << close << page(size, 10) << qint64(0) << QRect();
    QImage off = page(size, 10);
    off.setPixel(3, 4, qRgb(40, 90 + 41, 160));
    QTest::newRow("a channel off by more") << off << page(size, 10) << qint64(1) << QRect(3, 4, 1, 1);
}

void TstScreenDiff::compare()
{
    QFETCH(QImage, shot);
    QFETCH(QImage, reference);
    QFETCH(qint64, differing);
    QFETCH(QRect, bounds);

    const ScreenDiff::Result r = ScreenDiff::compare(shot, reference, 40);
    QVERIFY(r.comparable);
    QCOMPARE(r.pixels, qint64(shot.width()) * shot.height());
    QCOMPARE(r.differing, differing);
    QCOMPARE(r.differingBounds, bounds);
    QCOMPARE(r.diffImage.size(), shot.size());
    if (differing)
        QCOMPARE(r.diffImage.pixel(bounds.topLeft()), qRgb(255, 0, 0));
}

void TstScreenDiff::differentSizesAreNotComparable()
{
    const ScreenDiff::Result r = ScreenDiff::compare(page(QSize(100, 60), 10), page(QSize(100, 61), 10), 40);
    QVERIFY(!r.comparable);
    QVERIFY(r.error.contains(QLatin1String("100x60")));
    QVERIFY(!ScreenDiff::compare(QImage(), page(QSize(100, 60), 10), 40).comparable);
}

void TstScreenDiff::rawFramebuffer_data()
{
    QTest::addColumn<int>("stride");
    QTest::addColumn<int>("dataBytes");
    QTest::addColumn<bool>("readable");
    // 3 by 2 pixels, 4 bytes each.
    QTest::newRow("lines end to end") << 0 << 24 << true;
    QTest::newRow("lines padded to 16 bytes") << 16 << 28 << true;
    QTest::newRow("data one byte short") << 16 << 27 << false;
    QTest::newRow("a stride shorter than a line") << 8 << 24 << false;
}

void TstScreenDiff::rawFramebuffer()
{
    QFETCH(int, stride);
    QFETCH(int, dataBytes);
    QFETCH(bool, readable);

    // Blue, green, red and an unused byte per pixel; the last pixel of the second line is the
    // one told apart.
    QByteArray data(dataBytes, '\0');
    const int lineBytes = stride ? stride : 12;
    const int last = lineBytes + 2 * 4;
    if (last + 3 <= data.size()) {
        data[last] = char(0x30);
        data[last + 1] = char(0x20);
        data[last + 2] = char(0x10);
    }
    const QImage image = ScreenDiff::fromRawXrgb(data, 3, 2, stride);
    QCOMPARE(!image.isNull(), readable);
    if (!readable)
        return;
    QCOMPARE(image.pixel(2, 1), qRgb(0x10, 0x20, 0x30));
    QCOMPARE(image.pixel(0, 0), qRgb(0, 0, 0));
}

QTEST_GUILESS_MAIN(TstScreenDiff)
#include "tst_screendiff.moc"
