// The one way in for card files: only regular files under the card root, reached without a link
// and within their bounds, are used; everything else is logged and refused like a missing file.
#include "support/FileTree.h"
#include "support/LogCapture.h"
#include "support/TestRoot.h"
#include "sys/CardFile.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <sys/stat.h>
#include <memory>

// Each row's why is a substring of the refusal's log reason. The tests require exactly one
// matching line for a refusal and none otherwise, so both extra and missing logging fail them.
class TstCardFile : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void paths_data();
    void paths();
    void emptyIsNoPicture();
    void read_data();
    void read();
    void writablePath_data();
    void writablePath();
    void remove_data();
    void remove();

private:
    // One root for the whole case, made in initTestCase, so the tree built there is shared by
    // every row.
    std::unique_ptr<TestRoot> m_root;
};

void TstCardFile::initTestCase()
{
    m_root.reset(new TestRoot);
    QVERIFY(m_root->isValid());
    // The tree holds one entry for each case the resolver must tell apart: a regular picture, a
    // file outside the card, a sibling folder whose name only begins like the card's, a folder
    // named like a picture, a FIFO, and links that lead out, stay in, or stand for a folder.
    QVERIFY(m_root->writeFile(QStringLiteral("/mnt/extsd/rec/pic/a.jpg"), "jpeg"));
    QVERIFY(m_root->writeFile(QStringLiteral("/tmp/secret.jpg"), "not on the card"));
    QVERIFY(m_root->writeFile(QStringLiteral("/mnt/extsdX/a.jpg"), "beside the card"));
    QVERIFY(QDir().mkpath(m_root->path(QStringLiteral("/mnt/extsd/rec/folder.jpg"))));
    // mkfifo fails on an existing entry; initTestCase runs once per process, so the FIFO is made
    // only once.
    QVERIFY(::mkfifo(QFile::encodeName(m_root->path(QStringLiteral("/mnt/extsd/rec/pic/fifo.jpg"))).constData(), 0600) == 0);
    // QFile::link makes symbolic links: out.jpg points at the file outside the card, in.jpg at the
    // picture on it, and linked at the picture folder.
    QVERIFY(QFile::link(m_root->path(QStringLiteral("/tmp/secret.jpg")),
                        m_root->path(QStringLiteral("/mnt/extsd/rec/pic/out.jpg"))));
    QVERIFY(QFile::link(m_root->path(QStringLiteral("/mnt/extsd/rec/pic/a.jpg")),
                        m_root->path(QStringLiteral("/mnt/extsd/rec/pic/in.jpg"))));
    QVERIFY(QFile::link(m_root->path(QStringLiteral("/mnt/extsd/rec/pic")), m_root->path(QStringLiteral("/mnt/extsd/linked"))));
}

void TstCardFile::paths_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("resolved"); // device path; empty: refused
    QTest::addColumn<QString>("why");
    QTest::newRow("a picture on the card") << "/mnt/extsd/rec/pic/a.jpg" << "/mnt/extsd/rec/pic/a.jpg" << "";
    QTest::newRow("a link that stays on the card") << "/mnt/extsd/rec/pic/in.jpg" << "" << "is a link";
    // The path ends on the card and is still refused with a reason mentioning a part, so the check
    // goes by the path's parts and not by where they lead.
    QTest::newRow("dots that stay on the card") << "/mnt/extsd/rec/../rec/pic/a.jpg" << "" << "part";
    QTest::newRow("relative") << "rec/pic/a.jpg" << "" << "is not absolute";
    QTest::newRow("outside the card") << "/tmp/secret.jpg" << "" << "lies outside the card";
    QTest::newRow("dots leading out") << "/mnt/extsd/../../tmp/secret.jpg" << "" << "part";
    QTest::newRow("a link leading out") << "/mnt/extsd/rec/pic/out.jpg" << "" << "is a link";
    QTest::newRow("a folder on the way that is a link") << "/mnt/extsd/linked/a.jpg" << "" << "lies behind a link";
    QTest::newRow("a FIFO") << "/mnt/extsd/rec/pic/fifo.jpg" << "" << "is not a regular file";
    QTest::newRow("a folder") << "/mnt/extsd/rec/folder.jpg" << "" << "is not a regular file";
    QTest::newRow("missing") << "/mnt/extsd/rec/pic/none.jpg" << "" << "does not exist";
    // A plain prefix test on the card root would accept extsdX; this row requires the match to end
    // at a folder boundary.
    QTest::newRow("a folder whose name begins like the card's") << "/mnt/extsdX/a.jpg" << "" << "lies outside the card";
}

void TstCardFile::paths()
{
    QFETCH(QString, path);
    QFETCH(QString, resolved);
    QFETCH(QString, why);
    LogCapture log;
    const QString file = CardFile::pictureFile(path);
    if (resolved.isEmpty()) {
        QVERIFY2(file.isEmpty(), qPrintable(file));
        // The count must be exactly one, not at least one: a refusal logs its reason once.
        QCOMPARE(log.count(why), 1);
    } else {
        QCOMPARE(file, m_root->path(resolved));
        // An accepted path logs nothing at all.
        QCOMPARE(log.lines().size(), 0);
    }
}

void TstCardFile::emptyIsNoPicture()
{
    LogCapture log;
    // An empty path means no picture and is refused without a log line, unlike the other refusals.
    QVERIFY(CardFile::pictureFile(QString()).isEmpty());
    QCOMPARE(log.lines().size(), 0);
}

void TstCardFile::read_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("content"); // written first unless null
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("why"); // the log line's reason; empty: no log line

    // Bounds{16, 4} in read caps the file at 16 bytes and each line at 4. Here abcd, efgh and ij
    // fit, the CR LF ending counts as no byte of its line, and the 13 bytes stay below 16.
    QTest::newRow("lines within the bound, CR LF not counted")
        << "/mnt/extsd/list.txt" << QByteArray("abcd\r\nefgh\nij") << int(CardFile::Read) << "";
    // abcde is 5 bytes, one over the line bound of 4.
    QTest::newRow("a line one byte over the bound") << "/mnt/extsd/list.txt" << QByteArray("abcd\nabcde\n")
                                                    << int(CardFile::Refused) << "has a line longer than 4 bytes";
    QTest::newRow("a last line without its end over the bound")
        << "/mnt/extsd/list.txt" << QByteArray("abcd\nabcde") << int(CardFile::Refused) << "has a line longer";
    // Nine one-letter lines make 18 bytes, two over the size bound.
    QTest::newRow("a file over the size bound") << "/mnt/extsd/list.txt" << QByteArray("a\nb\nc\nd\ne\nf\ng\nh\ni\n")
                                                << int(CardFile::Refused) << "is larger than 16 bytes";
    QTest::newRow("missing: no log line") << "/mnt/extsd/none.txt" << QByteArray() << int(CardFile::Missing) << "";
    QTest::newRow("no folder on the way: no log line")
        << "/mnt/extsd/nofolder/none.txt" << QByteArray() << int(CardFile::Missing) << "";
    QTest::newRow("a link to a file on the card") << "/mnt/extsd/rec/pic/in.jpg" << QByteArray()
                                                   << int(CardFile::Refused) << "is a link";
    QTest::newRow("a file behind a folder link") << "/mnt/extsd/linked/a.jpg" << QByteArray()
                                                 << int(CardFile::Refused) << "lies behind a link";
    QTest::newRow("a FIFO is never opened") << "/mnt/extsd/rec/pic/fifo.jpg" << QByteArray()
                                            << int(CardFile::Refused) << "is not a regular file";
    // a.jpg is a file, so a path below it cannot exist; it is refused with a reason instead of
    // being reported as missing.
    QTest::newRow("a file taken for a folder") << "/mnt/extsd/rec/pic/a.jpg/x" << QByteArray()
                                               << int(CardFile::Refused) << "lies behind a link or a file";
}

void TstCardFile::read()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, content);
    QFETCH(int, status);
    QFETCH(QString, why);
    // Rows with null content read an entry already in the tree, or nothing at all.
    if (!content.isNull())
        QVERIFY(m_root->writeFile(path, content));
    LogCapture log;
    // bytes starts out non-empty, so the comparison shows it is emptied on every outcome other
    // than Read.
    QByteArray bytes("left over");
    QCOMPARE(int(CardFile::read(path, CardFile::Bounds{16, 4}, &bytes)), status);
    QCOMPARE(bytes, status == CardFile::Read ? content : QByteArray());
    if (why.isEmpty())
        QCOMPARE(log.lines().size(), 0);
    else
        QCOMPARE(log.count(why), 1);
}

void TstCardFile::writablePath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("usable");
    QTest::newRow("a file on the card") << "/mnt/extsd/rec/pic/a.jpg" << true;
    QTest::newRow("a new file in a card folder") << "/mnt/extsd/rec/new.txt" << true;
    QTest::newRow("a link on the card") << "/mnt/extsd/rec/pic/out.jpg" << false;
    QTest::newRow("a new file behind a folder link") << "/mnt/extsd/linked/new.txt" << false;
    QTest::newRow("a folder") << "/mnt/extsd/rec/folder.jpg" << false;
    QTest::newRow("outside the card") << "/tmp/secret.jpg" << false;
}

void TstCardFile::writablePath()
{
    QFETCH(QString, path);
    QFETCH(bool, usable);
    // writablePath returns the path under the root for a usable entry, including one that does not
    // exist yet in an existing card folder, and an empty string otherwise.
    QCOMPARE(CardFile::writablePath(path, CardFile::kIdentityList), usable ? m_root->path(path) : QString());
}

void TstCardFile::remove_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("why"); // the log line's reason; empty: no log line
    // remove reports success with the status Read.
    QTest::newRow("a file on the card") << "/mnt/extsd/rec/pic/old.txt" << int(CardFile::Read) << "";
    QTest::newRow("missing: no log line") << "/mnt/extsd/rec/pic/none.txt" << int(CardFile::Missing) << "";
    QTest::newRow("a link leading out") << "/mnt/extsd/rec/pic/out.jpg" << int(CardFile::Refused) << "is a link";
    QTest::newRow("a file behind a folder link") << "/mnt/extsd/linked/old.txt" << int(CardFile::Refused)
                                                 << "lies behind a link";
    QTest::newRow("a FIFO") << "/mnt/extsd/rec/pic/fifo.jpg" << int(CardFile::Refused) << "is not a regular file";
    QTest::newRow("outside the card") << "/tmp/secret.jpg" << int(CardFile::Refused) << "lies outside the card";
}

void TstCardFile::remove()
{
    QFETCH(QString, path);
    QFETCH(int, status);
    QFETCH(QString, why);
    // Written again on every row, because the first row deletes it.
    QVERIFY(m_root->writeFile(QStringLiteral("/mnt/extsd/rec/pic/old.txt"), "old"));
    // A snapshot of every file's contents under the root. After the call only the removed file may
    // be gone, so a refused link that led out must leave /tmp/secret.jpg in place.
    const QMap<QString, QByteArray> before = FileTree::contents(m_root->root());
    LogCapture log;
    QCOMPARE(int(CardFile::remove(path)), status);
    QMap<QString, QByteArray> expected = before;
    if (status == CardFile::Read)
        expected.remove(m_root->path(path));
    QCOMPARE(FileTree::contents(m_root->root()), expected);
    // The entries that are no card files stay too.
    QVERIFY(QFileInfo(m_root->path(QStringLiteral("/mnt/extsd/rec/pic/out.jpg"))).isSymLink());
    QVERIFY(QFileInfo(m_root->path(QStringLiteral("/mnt/extsd/linked"))).isSymLink());
    QVERIFY(QFileInfo::exists(m_root->path(QStringLiteral("/mnt/extsd/rec/pic/fifo.jpg"))));
    if (why.isEmpty())
        QCOMPARE(log.lines().size(), 0);
    else
        QCOMPARE(log.count(why), 1);
}

// QTEST_GUILESS_MAIN runs the case under a QCoreApplication, since no widget is used.
QTEST_GUILESS_MAIN(TstCardFile)
#include "tst_cardfile.moc"
