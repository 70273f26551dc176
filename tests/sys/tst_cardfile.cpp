// The check of picture paths named by the card's record database: only absolute paths that
// resolve to a regular file under the card root are used; everything else is logged and refused.
#include "support/LogCapture.h"
#include "support/TestRoot.h"
#include "sys/CardFile.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <sys/stat.h>
#include <memory>

class TstCardFile : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void paths_data();
    void paths();
    void emptyIsNoPicture();

private:
    std::unique_ptr<TestRoot> m_root;
};

void TstCardFile::initTestCase()
{
    m_root.reset(new TestRoot);
    QVERIFY(m_root->isValid());
    QVERIFY(m_root->writeFile(QStringLiteral("/mnt/extsd/rec/pic/a.jpg"), "jpeg"));
    QVERIFY(m_root->writeFile(QStringLiteral("/tmp/secret.jpg"), "not on the card"));
    QVERIFY(m_root->writeFile(QStringLiteral("/mnt/extsdX/a.jpg"), "beside the card"));
    QVERIFY(QDir().mkpath(m_root->path(QStringLiteral("/mnt/extsd/rec/folder.jpg"))));
    QVERIFY(::mkfifo(QFile::encodeName(m_root->path(QStringLiteral("/mnt/extsd/rec/pic/fifo.jpg"))).constData(), 0600) == 0);
    QVERIFY(QFile::link(m_root->path(QStringLiteral("/tmp/secret.jpg")),
                        m_root->path(QStringLiteral("/mnt/extsd/rec/pic/out.jpg"))));
    QVERIFY(QFile::link(m_root->path(QStringLiteral("/mnt/extsd/rec/pic/a.jpg")),
                        m_root->path(QStringLiteral("/mnt/extsd/rec/pic/in.jpg"))));
}

void TstCardFile::paths_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("resolved"); // device path; empty: refused
    QTest::addColumn<QString>("why");
    QTest::newRow("a picture on the card") << "/mnt/extsd/rec/pic/a.jpg" << "/mnt/extsd/rec/pic/a.jpg" << "";
    QTest::newRow("a link that stays on the card") << "/mnt/extsd/rec/pic/in.jpg" << "/mnt/extsd/rec/pic/a.jpg" << "";
    QTest::newRow("dots that stay on the card") << "/mnt/extsd/rec/../rec/pic/a.jpg" << "/mnt/extsd/rec/pic/a.jpg" << "";
    QTest::newRow("relative") << "rec/pic/a.jpg" << "" << "is not absolute";
    QTest::newRow("outside the card") << "/tmp/secret.jpg" << "" << "lies outside the card";
    QTest::newRow("dots leading out") << "/mnt/extsd/../../tmp/secret.jpg" << "" << "lies outside the card";
    QTest::newRow("a link leading out") << "/mnt/extsd/rec/pic/out.jpg" << "" << "lies outside the card";
    QTest::newRow("a FIFO") << "/mnt/extsd/rec/pic/fifo.jpg" << "" << "is not a regular file";
    QTest::newRow("a folder") << "/mnt/extsd/rec/folder.jpg" << "" << "is not a regular file";
    QTest::newRow("missing") << "/mnt/extsd/rec/pic/none.jpg" << "" << "does not exist";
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
        QCOMPARE(log.count(why), 1);
    } else {
        QCOMPARE(file, QFileInfo(m_root->path(resolved)).canonicalFilePath());
        QCOMPARE(log.lines().size(), 0);
    }
}

void TstCardFile::emptyIsNoPicture()
{
    LogCapture log;
    QVERIFY(CardFile::pictureFile(QString()).isEmpty());
    QCOMPARE(log.lines().size(), 0);
}

QTEST_GUILESS_MAIN(TstCardFile)
#include "tst_cardfile.moc"
