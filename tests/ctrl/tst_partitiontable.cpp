// The kernel's partition list and the named links, read in-process: which lines make entries,
// and which entry a link belongs to when device names are prefixes of one another.
#include "ctrl/PartitionTable.h"
#include "support/TestRoot.h"

#include <QDir>
#include <QTest>

#include <unistd.h>

namespace {
// Creates the link's parent folders under the root and then writes the target bytes exactly as
// given, so relative and absolute targets stay as written. It returns false if the link path
// already exists.
bool link(const TestRoot &root, const QByteArray &target, const QString &devicePath)
{
    QDir().mkpath(QFileInfo(root.path(devicePath)).absolutePath());
    return ::symlink(target.constData(), QFile::encodeName(root.path(devicePath)).constData()) == 0;
}

// Flattens the entries in order to "device:size:link", separated by blanks. An entry with no link
// ends in a colon, as in "mmcblk0:7634944:", so one string compares the whole list.
QString describe(const QVector<PartitionTable::Entry> &entries)
{
    QStringList out;
    for (const PartitionTable::Entry &e : entries)
        out << QStringLiteral("%1:%2:%3").arg(e.deviceName).arg(e.sizeKiB).arg(e.linkName);
    return out.join(QLatin1Char(' '));
}
} // namespace

class TstPartitionTable : public QObject
{
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void linksMatchWholeNames();
    void devicePathStaysUnderTheRoot_data();
    void devicePathStaysUnderTheRoot();
    void missingListLoadsNothing();
};

void TstPartitionTable::parse_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("entries");
    QTest::newRow("kernel layout: header and blank line skipped")
        << QByteArray("major minor  #blocks  name\n\n 179        0    7634944 mmcblk0\n"
                      " 179        1      16384 mmcblk0p1\n")
        << "mmcblk0:7634944: mmcblk0p1:16384:";
    QTest::newRow("tabs and runs of blanks, no final line feed")
        << QByteArray("\t179\t  5   512 mmcblk0p5") << "mmcblk0p5:512:";
    // A size of 0, "x12", 99999999999 and -5 are all rejected, so only "e" with 7 survives.
    QTest::newRow("size 0 and sizes that are no number are skipped")
        << QByteArray("179 1 0 a\n179 2 x12 b\n179 3 99999999999 c\n179 4 -5 d\n179 5 7 e\n") << "e:7:";
    // Lines with fewer than four fields are dropped. A fifth field is ignored, and the fourth
    // field is still the name.
    QTest::newRow("lines of fewer than four fields are skipped")
        << QByteArray("179 1 16\n\n   \n179 2 16 ok extra\n") << "ok:16:";
    QTest::newRow("empty text") << QByteArray() << "";
}

void TstPartitionTable::parse()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, entries);
    QCOMPARE(describe(PartitionTable::parse(text)), entries);
}

void TstPartitionTable::linksMatchWholeNames()
{
    TestRoot root;
    // mmcblk0p1 is a prefix of mmcblk0p10 and mmcblk0p11, so a link to p1 must not land on either
    // of them.
    QVERIFY(root.writeFile(QStringLiteral("/proc/partitions"),
                           "major minor  #blocks  name\n\n"
                           " 179 0 7634944 mmcblk0\n"
                           " 179 1 8192 mmcblk0p1\n"
                           " 179 10 4096 mmcblk0p10\n"
                           " 179 11 2048 mmcblk0p11\n"));
    // Relative like the device's, one absolute, and two names for one partition.
    QVERIFY(link(root, "../mmcblk0p1", QStringLiteral("/dev/by-name/ZTAPP")));
    QVERIFY(link(root, "/dev/mmcblk0p10", QStringLiteral("/dev/by-name/ZTUI")));
    QVERIFY(link(root, "../mmcblk0p11", QStringLiteral("/dev/by-name/a-spare")));
    QVERIFY(link(root, "../mmcblk0p11", QStringLiteral("/dev/by-name/b-spare")));
    // A regular file in the folder of links is ignored and gives no name.
    QVERIFY(root.writeFile(QStringLiteral("/dev/by-name/README"), "not a link"));

    PartitionTable table;
    QVERIFY(table.load());
    QCOMPARE(describe(table.entries()),
             QStringLiteral("mmcblk0:7634944: mmcblk0p1:8192:ZTAPP mmcblk0p10:4096:ZTUI mmcblk0p11:2048:b-spare"));
    QVERIFY(table.find(QStringLiteral("ZTAPP")));
    QCOMPARE(table.find(QStringLiteral("ZTAPP"))->sizeKiB, 8192);
    QCOMPARE(table.find(QStringLiteral("ZTUI"))->deviceName, QStringLiteral("mmcblk0p10"));
    QVERIFY(!table.find(QStringLiteral("a-spare")));
    QVERIFY(!table.find(QStringLiteral("README")));
    // An empty name finds nothing, even though some entries have no link name.
    QVERIFY(!table.find(QString()));
}

void TstPartitionTable::devicePathStaysUnderTheRoot_data()
{
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QString>("expected"); // a device path, empty for none
    // Relative targets resolve from the folder of links, so "../mmcblk0p1" from /dev/by-name gives
    // /dev/mmcblk0p1.
    QTest::newRow("relative") << QByteArray("../mmcblk0p1") << "/dev/mmcblk0p1";
    QTest::newRow("absolute, moved under the root") << QByteArray("/dev/mmcblk0p1") << "/dev/mmcblk0p1";
    // This target climbs above the root, so no path is expected rather than a host device.
    QTest::newRow("climbing out of the root") << QByteArray("../../../../../../../../dev/sda") << "";
}

void TstPartitionTable::devicePathStaysUnderTheRoot()
{
    QFETCH(QByteArray, target);
    QFETCH(QString, expected);
    TestRoot root;
    QVERIFY(link(root, target, QStringLiteral("/dev/by-name/ZTAPP")));
    const QString path = PartitionTable::devicePath(QStringLiteral("ZTAPP"));
    // The expected path is the device path placed under the root and cleaned, so "." or ".." parts
    // cannot make equal paths differ.
    QCOMPARE(path, expected.isEmpty() ? QString() : QDir::cleanPath(root.path(expected)));
    QCOMPARE(PartitionTable::devicePath(QStringLiteral("ZTUI")), QString()); // no link at all
}

void TstPartitionTable::missingListLoadsNothing()
{
    TestRoot root;
    QVERIFY(link(root, "../mmcblk0p1", QStringLiteral("/dev/by-name/ZTAPP")));
    PartitionTable table;
    // Without the partition list, load fails and leaves nothing behind, and even an existing link
    // finds no entry.
    QVERIFY(!table.load());
    QVERIFY(table.entries().isEmpty());
    QVERIFY(!table.find(QStringLiteral("ZTAPP")));
}

QTEST_GUILESS_MAIN(TstPartitionTable)
#include "tst_partitiontable.moc"
