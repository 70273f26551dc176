// The Wi-Fi chip's driver texts: the station list as its command prints it (good, malformed,
// too many and too large) and the driver files read bounded by the bytes read.
#include "support/TestRoot.h"
#include "systest/HugeicDriver.h"

#include <QTest>

using namespace HugeicDriver;

namespace {
// Builds one station line in the format the driver prints. The last MAC byte is the aid in two hex
// digits, so aid 1 gives ":01" and aid 12 gives ":0c", which keeps every line's address distinct.
// No line end is added: each row appends "\r\n" itself, or leaves it off to test an unterminated
// last line.
QByteArray stationLine(int aid, int rssi)
{
    return QStringLiteral("aid:%1, 00:1a:2b:3c:4d:%2, ps:0, rssi:%3, evm:-25")
        .arg(aid)
        .arg(aid, 2, 16, QLatin1Char('0'))
        .arg(rssi)
        .toLatin1();
}
} // namespace

class TstHugeicDriver : public QObject
{
    Q_OBJECT
private slots:
    void stationList_data();
    void stationList();
    void stationFields();
    void driverFiles_data();
    void driverFiles();
};

void TstHugeicDriver::stationList_data()
{
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<int>("stations");
    QTest::addColumn<int>("rssi0");

    const QByteArray crlf("\r\n");
    QTest::newRow("one station at -60") << "1\r\n" + stationLine(1, -60) + crlf << 1 << -60;
    // The only station line has no line end, so the parser must still take a final unterminated
    // line. An rssi of -128 is kept as the station's value, not treated as a missing station.
    QTest::newRow("one station at -128") << "1\r\n" + stationLine(1, -128) << 1 << -128;
    // The first line has only three MAC bytes, so it is skipped and the second printed line
    // becomes index 0. The result is 1 station even though the count says 2.
    QTest::newRow("malformed line skipped: the next is station 0")
        << "2\r\naid:1, 00:1a:2b, ps:0, rssi:-50, evm:-25\r\n" + stationLine(2, -70) + crlf << 1 << -70;
    QTest::newRow("count 0 with lines") << "0\r\n" + stationLine(1, -60) + crlf << 0 << kNoStation;
    // The leading count caps the list: with count 1, only the first of the two well-formed lines
    // is taken.
    QTest::newRow("count below the lines") << "1\r\n" + stationLine(1, -61) + crlf + stationLine(2, -62) << 1 << -61;
    QByteArray many("12\r\n");
    for (int i = 0; i < 12; ++i)
        many += stationLine(i + 1, -40 - i) + crlf;
    // Twelve lines under a count of 12 still give 8 stations, so the list has a fixed upper bound.
    // Station 0 is i = 0, hence -40.
    QTest::newRow("more than eight stations") << many << 8 << -40;
    QTest::newRow("empty output") << QByteArray() << 0 << kNoStation;
    // A space, not a line end, separates the count from the first station here.
    QTest::newRow("no line end after the last line") << QByteArray("1 aid:7, 0:0:0:0:0:0, ps:1, rssi:-33, evm:1") << 1 << -33;
    QTest::newRow("number too large for its field skips the line")
        << "2\r\naid:1, 00:1a:2b:3c:4d:5e, ps:0, rssi:-99999999999, evm:0\r\n" + stationLine(3, -45) << 1 << -45;
    // A count that overflows its field, followed by 100000 bytes with no line end, must yield no
    // stations.
    QTest::newRow("huge count, garbage after it") << QByteArray("99999999999999999999 ") + QByteArray(100000, 'x') << 0 << kNoStation;
    // Zero bytes after the count do not end the parse; the station line after them is still read.
    QTest::newRow("zero bytes inside the output") << QByteArray("1\r\n\0\0", 5) + stationLine(1, -52) << 1 << -52;
}

void TstHugeicDriver::stationList()
{
    QFETCH(QByteArray, output);
    QFETCH(int, stations);
    QFETCH(int, rssi0);
    const QVector<Station> list = parseStationList(output);
    QCOMPARE(list.size(), stations);
    QCOMPARE(stationRssi(list, 0), rssi0);
    // stationRssi returns kNoStation for the index equal to the size and for -1, so both bounds
    // are checked on every row.
    QCOMPARE(stationRssi(list, stations), kNoStation);
    QCOMPARE(stationRssi(list, -1), kNoStation);
}

void TstHugeicDriver::stationFields()
{
    // MAC bytes wider than a byte are narrowed, not written past the field.
    const QVector<Station> list = parseStationList("1\r\naid:300, 1ff:0a:0b:0c:0d:fe, ps:1, rssi:-70, evm:-31\r\n");
    QCOMPARE(list.size(), 1);
    // The aid field is byte-wide: 300 & 0xff is 44.
    QCOMPARE(int(list[0].aid), 300 & 0xff);
    // 0x1ff narrows to 0xff instead of spilling into the next MAC byte.
    QCOMPARE(int(list[0].mac[0]), 0xff);
    QCOMPARE(int(list[0].mac[5]), 0xfe);
    QCOMPARE(list[0].rssi, -70);
    QCOMPARE(list[0].evm, -31);
}

void TstHugeicDriver::driverFiles_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("value");

    QTest::newRow("missing") << false << QByteArray() << QByteArray() << -1;
    QTest::newRow("Disconnect and a line feed") << true << QByteArray("Disconnect\n") << QByteArray("Disconnect") << 0;
    QTest::newRow("3 and a line feed") << true << QByteArray("3\n") << QByteArray("3") << 3;
    // The read is bounded at 50 bytes, so "tail" never reaches the buffer. Converting fifty 7s
    // gives INT_MAX rather than an overflowed value.
    QTest::newRow("50 bytes without a zero, then more")
        << true << QByteArray(50, '7') + "tail" << QByteArray(50, '7') << int(INT_MAX);
    QTest::newRow("blanks and a sign") << true << QByteArray("  -12 Mbps") << QByteArray("  -12 Mbps") << -12;
    // The display text stops at the first zero byte. "v1.2" has no leading digits, so its value is
    // 0.
    QTest::newRow("zero byte ends the text") << true << QByteArray("v1.2\0junk\n", 10) << QByteArray("v1.2") << 0;
    QTest::newRow("empty") << true << QByteArray() << QByteArray() << 0;
}

void TstHugeicDriver::driverFiles()
{
    QFETCH(bool, present);
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, text);
    QFETCH(int, value);

    TestRoot root;
    if (present)
        QVERIFY(root.writeFile(QStringLiteral("/proc/hgic/fw_ver"), content));
    // Pre-filled so a missing file can be shown to leave the buffer untouched while returning -1.
    QByteArray raw("untouched");
    const int rc = readProcText("/proc/hgic/fw_ver", &raw, 50);
    QCOMPARE(rc, present ? 0 : -1);
    if (present) {
        QVERIFY(raw.size() <= 50);
        QCOMPARE(displayText(raw), text);
    } else {
        QCOMPARE(raw, QByteArray("untouched"));
    }
    // readProcValue opens the file itself: -1 when it is missing, otherwise the number at the
    // start of the text.
    QCOMPARE(readProcValue("/proc/hgic/fw_ver"), value);
}

QTEST_MAIN(TstHugeicDriver)
#include "tst_hugeicdriver.moc"
