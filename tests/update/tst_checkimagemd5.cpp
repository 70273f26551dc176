// The checksum check of an update image: the checksum file as md5sum writes it, read by the
// program, and the image's md5 computed in-process. Every way the check can be fooled into
// passing (an empty checksum against an unreadable image, a path to a device or folder) fails it.
#include "support/LogCapture.h"
#include "support/TestRoot.h"
#include "update/checkImageMd5.h"

#include <QCryptographicHash>
#include <QDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {
// The image is 5000 copies of a 16-byte line plus "tail", 80004 bytes in all, so it ends without a
// line feed.
const QByteArray kImage = QByteArray("an update image\n").repeated(5000) + "tail";
// toHex gives 32 lower-case hex digits, the form md5sum prints, and every passing row compares the
// returned checksum against this value.
const QByteArray kMd5 = QCryptographicHash::hash(kImage, QCryptographicHash::Md5).toHex();
const QString kMd5File = QStringLiteral("/tmp/img/app_md5");

// Builds a line the way md5sum prints it: checksum, two spaces, path, line feed. With an empty md5
// it yields "  /tmp/img/empty.bin\n", a line whose checksum field is empty.
QByteArray line(const QByteArray &md5, const char *path)
{
    return md5 + "  " + path + "\n";
}
} // namespace

class TstCheckImageMd5 : public QObject
{
    Q_OBJECT
private slots:
    void pathFromTheChecksumFile_data();
    void pathFromTheChecksumFile();
    void namedImageIgnoresTheSecondField_data();
    void namedImageIgnoresTheSecondField();
    void mismatchIsLogged();
    void cardFilesWithoutALink_data();
    void cardFilesWithoutALink();
};

void TstCheckImageMd5::pathFromTheChecksumFile_data()
{
    QTest::addColumn<QByteArray>("md5Text"); // null: no checksum file
    QTest::addColumn<bool>("passes");

    QTest::newRow("md5sum's own line") << line(kMd5, "/tmp/img/indoor.bin") << true;
    // The row expects a tab to work as the separator and a missing final line feed to still pass.
    QTest::newRow("tab separated, no line feed")
        << (kMd5 + "\t/tmp/img/indoor.bin") << true;
    QTest::newRow("only the first line counts")
        << (line(kMd5, "/tmp/img/indoor.bin") + line(kMd5, "/tmp/img/link-to-image")) << true;
    QTest::newRow("a link to a regular file") << line(kMd5, "/tmp/img/link-to-image") << true;
    // Swaps the first hex digit for 'b' when it is 'a' and for 'a' otherwise, so the checksum
    // stays valid hex but always differs from kMd5 in exactly one digit.
    QTest::newRow("checksum differs") << line(QByteArray(kMd5).replace(0, 1, kMd5.at(0) == 'a' ? "b" : "a"),
                                              "/tmp/img/indoor.bin")
                                      << false;
    // md5sum writes lower-case digits, and the row expects the comparison to be exact rather than
    // case-blind.
    QTest::newRow("upper-case digits do not match md5sum's lower case")
        << line(kMd5.toUpper(), "/tmp/img/indoor.bin") << false;
    QTest::newRow("empty checksum file") << QByteArray("") << false;
    QTest::newRow("blank first line") << QByteArray("\n" + line(kMd5, "/tmp/img/indoor.bin")) << false;
    QTest::newRow("checksum cut short") << line(kMd5.left(31), "/tmp/img/indoor.bin") << false;
    QTest::newRow("checksum not hexadecimal") << line(QByteArray(32, 'g'), "/tmp/img/indoor.bin") << false;
    QTest::newRow("no path") << (kMd5 + "\n") << false;
    QTest::newRow("missing image") << line(kMd5, "/tmp/img/gone.bin") << false;
    QTest::newRow("relative path") << line(kMd5, "tmp/img/indoor.bin") << false;
    // The path reaches the real image, yet the row expects a path containing ".." to be refused
    // anyway.
    QTest::newRow("path through ..") << line(kMd5, "/tmp/img/../img/indoor.bin") << false;
    QTest::newRow("a folder") << line(kMd5, "/tmp/img/folder") << false;
    QTest::newRow("a link to a folder") << line(kMd5, "/tmp/img/link-to-folder") << false;
    QTest::newRow("a pipe in place of a device") << line(kMd5, "/tmp/img/pipe") << false;
    // An empty file must not pass against an empty checksum field, whatever an empty image's hash
    // would be.
    QTest::newRow("an empty file against an empty checksum") << line("", "/tmp/img/empty.bin") << false;
    QTest::newRow("no checksum file") << QByteArray() << false;
}

void TstCheckImageMd5::pathFromTheChecksumFile()
{
    QFETCH(QByteArray, md5Text);
    QFETCH(bool, passes);

    TestRoot root;
    QVERIFY(root.writeFile(QStringLiteral("/tmp/img/indoor.bin"), kImage));
    QVERIFY(root.writeFile(QStringLiteral("/tmp/img/empty.bin"), QByteArray()));
    QVERIFY(QDir().mkpath(root.path(QStringLiteral("/tmp/img/folder"))));
    // The link target is relative, so it resolves inside the link's own folder under the test
    // root.
    QVERIFY(::symlink("indoor.bin", QFile::encodeName(root.path(QStringLiteral("/tmp/img/link-to-image"))).constData()) == 0);
    QVERIFY(::symlink("folder", QFile::encodeName(root.path(QStringLiteral("/tmp/img/link-to-folder"))).constData()) == 0);
    // The FIFO has no writer, and a blocking open for reading would wait until one appears. So
    // this row returning at all matters as much as its false result.
    QVERIFY(::mkfifo(QFile::encodeName(root.path(QStringLiteral("/tmp/img/pipe"))).constData(), 0600) == 0);
    // isNull separates the last row, which writes no file, from "empty checksum file", which
    // writes a zero-length one.
    if (!md5Text.isNull())
        QVERIFY(root.writeFile(kMd5File, md5Text));

    // imagePath starts empty, so the path is taken from the checksum file and handed back only on
    // success.
    QString imagePath;
    QByteArray checksum;
    QCOMPARE(checkImageMd5(kMd5File, imagePath, &checksum), passes);
    if (passes) {
        QVERIFY(imagePath.startsWith(QLatin1String("/tmp/img/")));
        QCOMPARE(checksum, kMd5);
    } else {
        QVERIFY2(imagePath.isEmpty(), qPrintable(imagePath));
        QVERIFY(checksum.isEmpty());
    }
}

void TstCheckImageMd5::namedImageIgnoresTheSecondField_data()
{
    QTest::addColumn<QByteArray>("md5Text");
    QTest::addColumn<bool>("passes");
    QTest::newRow("second field names another file") << line(kMd5, "/somewhere/else.bin") << true;
    QTest::newRow("second field missing") << (kMd5 + "\n") << true;
    QTest::newRow("second field names a folder") << line(kMd5, "/tmp") << true;
    // A wrong checksum still fails even though the image is named by the caller.
    QTest::newRow("checksum of another image") << line(QByteArray(32, '0'), "/ztdisk/img/indoor.bin") << false;
}

void TstCheckImageMd5::namedImageIgnoresTheSecondField()
{
    QFETCH(QByteArray, md5Text);
    QFETCH(bool, passes);
    TestRoot root;
    QVERIFY(root.writeFile(QStringLiteral("/ztdisk/img/indoor.bin"), kImage));
    QVERIFY(root.writeFile(QStringLiteral("/ztdisk/img/app_md5"), md5Text));
    // With a path already given, only the checksum field is compared. The second field may name
    // another file, a folder or nothing, and imagePath comes back unchanged.
    QString imagePath = QStringLiteral("/ztdisk/img/indoor.bin");
    QCOMPARE(checkImageMd5(QStringLiteral("/ztdisk/img/app_md5"), imagePath), passes);
    QCOMPARE(imagePath, QStringLiteral("/ztdisk/img/indoor.bin"));
}

void TstCheckImageMd5::mismatchIsLogged()
{
    TestRoot root;
    QVERIFY(root.writeFile(QStringLiteral("/tmp/img/indoor.bin"), kImage));
    QVERIFY(root.writeFile(kMd5File, line(QByteArray(32, 'f'), "/tmp/img/indoor.bin")));
    LogCapture log;
    QString imagePath;
    QVERIFY(!checkImageMd5(kMd5File, imagePath));
    // Each of the three lines appears once. The difference line prints the computed md5 first and
    // the read one second.
    QCOMPARE(log.count(QStringLiteral("readMd5: ffffffffffffffffffffffffffffffff")), 1);
    QCOMPARE(log.count(QStringLiteral("readPath: /tmp/img/indoor.bin")), 1);
    QCOMPARE(log.count(QStringLiteral("error: md5 diff! md5[%1] readMd5[%2]").arg(QString::fromLatin1(kMd5), QString(32, QLatin1Char('f')))), 1);

    log.clear();
    // This root never wrote /ztdisk/img/app_md5, so the check fails on the missing file and logs
    // that.
    QVERIFY(!checkImageMd5(QStringLiteral("/ztdisk/img/app_md5"), imagePath));
    QCOMPARE(log.count(QStringLiteral("/ztdisk/img/app_md5 does not exist")), 1);
}

void TstCheckImageMd5::cardFilesWithoutALink_data()
{
    // The card's image and checksum file, each in place or as a link to the same bytes off the
    // card, and the card's folder as a link.
    QTest::addColumn<QString>("linked"); // empty: nothing linked
    QTest::addColumn<bool>("passes");
    QTest::newRow("regular files on the card") << "" << true;
    QTest::newRow("the image a link leading off the card") << "/mnt/extsd/ztTimg/indoor.bin" << false;
    QTest::newRow("the checksum file a link leading off the card") << "/mnt/extsd/ztTimg/app_md5" << false;
    QTest::newRow("the folder a link leading off the card") << "/mnt/extsd/ztTimg" << false;
}

void TstCheckImageMd5::cardFilesWithoutALink()
{
    QFETCH(QString, linked);
    QFETCH(bool, passes);
    TestRoot root;
    const QByteArray md5Text = line(kMd5, "/mnt/extsd/ztTimg/indoor.bin");
    QVERIFY(root.writeFile(QStringLiteral("/data/ztTimg/indoor.bin"), kImage));
    QVERIFY(root.writeFile(QStringLiteral("/data/ztTimg/app_md5"), md5Text));
    // For the folder case only /mnt/extsd is made, leaving the name ztTimg free for the link.
    if (linked == QLatin1String("/mnt/extsd/ztTimg")) {
        QVERIFY(QDir().mkpath(root.path(QStringLiteral("/mnt/extsd"))));
    } else {
        QVERIFY(root.writeFile(QStringLiteral("/mnt/extsd/ztTimg/indoor.bin"), kImage));
        QVERIFY(root.writeFile(QStringLiteral("/mnt/extsd/ztTimg/app_md5"), md5Text));
    }
    if (!linked.isEmpty()) {
        // Removes the regular file written above so the link can take its name. In the folder case
        // there is nothing there and the call just fails.
        QFile::remove(root.path(linked));
        // Drops the "/mnt/extsd" prefix and puts "/data" in front, e.g. /mnt/extsd/ztTimg/app_md5
        // becomes /data/ztTimg/app_md5. The link therefore leads to the same bytes, and only the
        // link itself can make the check fail.
        const QString target = root.path(QStringLiteral("/data") + linked.mid(QStringLiteral("/mnt/extsd").size()));
        QVERIFY(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(root.path(linked)).constData()) == 0);
    }
    QString imagePath = QStringLiteral("/mnt/extsd/ztTimg/indoor.bin");
    QCOMPARE(checkImageMd5(QStringLiteral("/mnt/extsd/ztTimg/app_md5"), imagePath), passes);
}

QTEST_GUILESS_MAIN(TstCheckImageMd5)
#include "tst_checkimagemd5.moc"
