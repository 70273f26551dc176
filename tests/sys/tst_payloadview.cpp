// The bounds-checked payload reader: numbers, texts and device numbers inside the payload, and
// the defined results at and past its end; the writing side used by the stand-in and tests.
#include "sys/PayloadView.h"

#include <QObject>
#include <QTest>

// Data-driven Qt Test case for PayloadView. Each *_data slot fills a table, and QtTest runs the
// slot of the same name once per row, fetching the columns by name and type.
class TstPayloadView : public QObject
{
    Q_OBJECT
private slots:
    void numbers_data();
    void numbers();
    void texts_data();
    void texts();
    void deviceNumbers_data();
    void deviceNumbers();
    void emptyAndNullViews();
    void writerGrowsAndRoundTrips();
};

namespace {
// 00 01 02 ... 0f
QByteArray counting(int n)
{
    // Byte i holds i, so a little-endian read of width w at offset o puts byte o+w-1 on top. For
    // example, 2 bytes at offset 2 read 0x0302.
    QByteArray b(n, '\0');
    for (int i = 0; i < n; ++i)
        b[i] = char(i);
    return b;
}
} // namespace

void TstPayloadView::numbers_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("width");
    QTest::addColumn<quint64>("expected"); // the unsigned value of that width
    QTest::addColumn<bool>("inside");

    QTest::newRow("byte inside") << 16 << 5 << 1 << quint64(5) << true;
    QTest::newRow("last byte") << 16 << 15 << 1 << quint64(15) << true;
    // Offset 16 equals the size, so not even one byte is inside. The read gives 0 and has() is
    // false.
    QTest::newRow("byte at the end reads 0") << 16 << 16 << 1 << quint64(0) << false;
    QTest::newRow("little-endian 16 bit") << 16 << 2 << 2 << quint64(0x0302) << true;
    QTest::newRow("little-endian 32 bit") << 16 << 4 << 4 << quint64(0x07060504) << true;
    QTest::newRow("little-endian 64 bit") << 16 << 8 << 8 << quint64(0x0F0E0D0C0B0A0908) << true;
    QTest::newRow("32 bit ending on the last byte") << 16 << 12 << 4 << quint64(0x0F0E0D0C) << true;
    // This would read bytes 13 to 16, one past the last index 15. The whole read yields 0 rather
    // than the three bytes that exist.
    QTest::newRow("32 bit one byte past the end reads 0, not a part") << 16 << 13 << 4 << quint64(0) << false;
    QTest::newRow("64 bit far past the end") << 16 << 1000 << 8 << quint64(0) << false;
    QTest::newRow("negative offset") << 16 << -1 << 2 << quint64(0) << false;
    // Offset plus width goes past INT_MAX in int arithmetic. The row expects the bounds test to
    // reject it rather than accept a wrapped sum.
    QTest::newRow("offset near INT_MAX does not wrap") << 16 << 0x7FFFFFFE << 4 << quint64(0) << false;
}

void TstPayloadView::numbers()
{
    QFETCH(int, size);
    QFETCH(int, offset);
    QFETCH(int, width);
    QFETCH(quint64, expected);
    QFETCH(bool, inside);
    const QByteArray bytes = counting(size);
    const PayloadView v(bytes);
    switch (width) {
    case 1:
        QCOMPARE(quint64(v.u8(offset)), expected);
        break;
    case 2:
        QCOMPARE(quint64(v.u16(offset)), expected);
        break;
    case 4:
        QCOMPARE(quint64(v.u32(offset)), expected);
        break;
    default:
        QCOMPARE(v.u64(offset), expected);
    }
    // has() is checked for every row. An out-of-range read must give both 0 and false, and an
    // in-range read must give the value and true.
    QCOMPARE(v.has(offset, width), inside);
}

void TstPayloadView::texts_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("expected");

    // The size 8 is given because of the embedded zero. The read from offset 1 skips the leading
    // 0x01 and ends before "def".
    QTest::newRow("stops at the zero") << QByteArray("\x01" "abc\0def", 8) << 1 << 7 << QStringLiteral("abc");
    QTest::newRow("stops at its width without a zero") << QByteArray("abcdefgh") << 0 << 4 << QStringLiteral("abcd");
    // Only bytes 2 to 4 exist, so a width of 18 yields the three that remain.
    QTest::newRow("clipped at the end of the payload") << QByteArray("xxabc") << 2 << 18 << QStringLiteral("abc");
    // Offset 3 is the size of "abc", so nothing is read and the result equals QString().
    QTest::newRow("past the end is empty") << QByteArray("abc") << 3 << 4 << QString();
    // Six bytes of UTF-8 plus a zero, with size 7 given explicitly. The text is decoded as UTF-8
    // and stops at the zero.
    QTest::newRow("UTF-8") << QByteArray("\xe9\x97\xa8\xe5\x8f\xa3\0", 7) << 0 << 7 << QStringLiteral("门口");
}

void TstPayloadView::texts()
{
    QFETCH(QByteArray, payload);
    QFETCH(int, offset);
    QFETCH(int, width);
    QFETCH(QString, expected);
    QCOMPARE(PayloadView(payload).text(offset, width), expected);
}

void TstPayloadView::deviceNumbers_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("expected");
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("3") << 3 << 3;
    // Only bytes 0 to 3 map to themselves; anything else, 4 and 255 here, becomes kNoDevice.
    QTest::newRow("4 is no device") << 4 << int(PayloadView::kNoDevice);
    QTest::newRow("255 (all devices) indexes nothing") << 255 << int(PayloadView::kNoDevice);
}

void TstPayloadView::deviceNumbers()
{
    QFETCH(int, byte);
    QFETCH(int, expected);
    const QByteArray b(1, char(byte));
    QCOMPARE(PayloadView(b).devNo(0), expected);
    QCOMPARE(PayloadView(b).devNo(1), int(PayloadView::kNoDevice)); // past the end
}

void TstPayloadView::emptyAndNullViews()
{
    // A default view has no data. Every reader returns its zero result, and devNo() called without
    // an offset gives kNoDevice.
    const PayloadView none;
    QVERIFY(none.isEmpty());
    QCOMPARE(none.u32(0), 0u);
    QCOMPARE(none.text(0, 8), QString());
    QCOMPARE(none.devNo(), int(PayloadView::kNoDevice));
    // A null pointer with a nonzero length is expected to count as size 0, so no read reaches the
    // length.
    const PayloadView nullData(nullptr, 100);
    QCOMPARE(nullData.size(), 0);
    QCOMPARE(nullData.u8(0), quint8(0));
}

void TstPayloadView::writerGrowsAndRoundTrips()
{
    QByteArray b;
    // Writing 4 bytes at offset 4 into an empty array grows it to 8 and leaves the skipped bytes 0
    // to 3 zero.
    PayloadView::putI32(b, 4, -38);
    QCOMPARE(b.size(), 8);
    QCOMPARE(b.left(4), QByteArray(4, '\0'));
    PayloadView::putU64(b, 8, Q_UINT64_C(0x1122334455667788));
    PayloadView::putText(b, 16, 4, QStringLiteral("Front door"));
    // "ab" in an 8-byte field at 20 pads the rest with zeros, so the array ends at 28. "Front
    // door" at 16 was cut to its 4-byte field.
    PayloadView::putText(b, 20, 8, QStringLiteral("ab"));
    QCOMPARE(b.size(), 28);
    const PayloadView v(b);
    QCOMPARE(v.i32(4), -38);
    QCOMPARE(v.u64(8), Q_UINT64_C(0x1122334455667788));
    QCOMPARE(v.text(16, 4), QStringLiteral("Fron")); // fills the field, no terminator
    QCOMPARE(v.bytes(20, 8), QByteArray("ab\0\0\0\0\0\0", 8));
    // Writing over a longer text leaves no tail of it.
    PayloadView::putText(b, 16, 4, QStringLiteral("x"));
    // The three bytes behind "x" are zeroed, so the read stops after one character.
    QCOMPARE(PayloadView(b).text(16, 4), QStringLiteral("x"));
}

QTEST_GUILESS_MAIN(TstPayloadView)
#include "tst_payloadview.moc"
