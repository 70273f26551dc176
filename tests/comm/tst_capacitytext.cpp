/*
 * Checks getCapacityText, which turns a size in KiB into text. The rows expect plain K up to 1024
 * K and, above each power of 1024, the next unit with one decimal when the scaled value is exact
 * to one decimal and two otherwise.
 */
#include "comm/CapacityText.h"

#include <QObject>
#include <QTest>

// The SD-card capacity text shared by the SD-card settings page and the factory SD-card test.
class TstCapacityText : public QObject
{
    Q_OBJECT
private slots:
    void text_data();
    void text();
};

void TstCapacityText::text_data()
{
    QTest::addColumn<double>("kib");
    QTest::addColumn<QString>("expected");
    QTest::newRow("nothing") << 0.0 << "0K";
    QTest::newRow("512 K") << 512.0 << "512K";
    QTest::newRow("1024 K stays K") << 1024.0 << "1024K";
    QTest::newRow("a fraction of a K") << 512.5 << "512.5K";
    QTest::newRow("just above 1024 K: two decimals") << 1025.0 << "1.00M";
    QTest::newRow("1.5 M: one decimal") << 1536.0 << "1.5M";
    // 3000 / 1024 = 2.9297, shown as 2.93M; likewise 1025 K gives 1.0010 and so 1.00M.
    QTest::newRow("3000 K") << 3000.0 << "2.93M";
    QTest::newRow("2 M") << 2048.0 << "2.0M";
    QTest::newRow("2^20 K stays M") << 1048576.0 << "1024.0M";
    QTest::newRow("just above 2^20 K") << 1048577.0 << "1.00G";
    QTest::newRow("2 G") << 2097152.0 << "2.0G";
    QTest::newRow("16 GiB card") << 16777216.0 << "16.0G";
    QTest::newRow("12345678 K") << 12345678.0 << "11.77G";
    QTest::newRow("31166976 K") << 31166976.0 << "29.72G";
    QTest::newRow("2^30 K stays G") << 1073741824.0 << "1024.0G";
    QTest::newRow("just above 2^30 K") << 1073741825.0 << "1.00T";
}

void TstCapacityText::text()
{
    QFETCH(double, kib);
    QFETCH(QString, expected);
    QCOMPARE(getCapacityText(kib), expected);
}

QTEST_GUILESS_MAIN(TstCapacityText)
#include "tst_capacitytext.moc"
