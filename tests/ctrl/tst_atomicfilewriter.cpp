/*
 * Checks that AtomicFileWriter::write replaces a file's whole content and leaves it at mode 0600
 * whatever the umask. It also checks that a failed write leaves the existing entries untouched and
 * no temporary file beside them. Each test builds its tree under a TestRoot and maps
 * absolute-looking paths into it through root.path.
 */
#include "ctrl/AtomicFileWriter.h"
#include "support/TestRoot.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <sys/stat.h>

class TstAtomicFileWriter : public QObject
{
    Q_OBJECT
private slots:
    void replacesWholeWithOwnerOnlyMode();
    void failureKeepsTheOldFileAndLeavesNoTemporary_data();
    void failureKeepsTheOldFileAndLeavesNoTemporary();
};

void TstAtomicFileWriter::replacesWholeWithOwnerOnlyMode()
{
    TestRoot root;
    // The old file is 4096 bytes, longer than the new data, so a write that only overwrote the
    // start without truncating would leave trailing 'o' bytes and fail the content comparison.
    QVERIFY(root.writeFile(QStringLiteral("/tmp/rec.info"), QByteArray(4096, 'o')));
    // The file starts at mode 0604, so the later 0600 check shows the writer sets the mode itself
    // rather than keeping the old file's.
    QVERIFY(QFile::setPermissions(root.path(QStringLiteral("/tmp/rec.info")),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
    const mode_t saved = ::umask(0); // the mode must not depend on the umask
    QString error;
    // These are 15 bytes with an embedded NUL; the length constructor keeps what follows it, so
    // the comparison proves binary data is written in full.
    const QByteArray data("short\0with zero", 15);
    const bool ok = AtomicFileWriter::write(root.path(QStringLiteral("/tmp/rec.info")), data, &error);
    ::umask(saved);
    QVERIFY2(ok, qPrintable(error));
    QCOMPARE(root.readFile(QStringLiteral("/tmp/rec.info")), data);
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(root.path(QStringLiteral("/tmp/rec.info"))).constData(), &st), 0);
    // Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the
    // file-type bits.
    QCOMPARE(int(st.st_mode & 07777), 0600);
    // Hidden is included so a leftover dot-prefixed temporary would also be listed; only the
    // target may remain.
    QCOMPARE(QDir(root.path(QStringLiteral("/tmp"))).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("rec.info")});
}

void TstAtomicFileWriter::failureKeepsTheOldFileAndLeavesNoTemporary_data()
{
    QTest::addColumn<QString>("target");
    // A test running as root ignores modes: a folder in the target's place makes the rename
    // fail after the data is written; a missing folder makes the first step fail.
    QTest::newRow("folder in the target's place") << QStringLiteral("/card/index.txt");
    QTest::newRow("missing folder") << QStringLiteral("/card/none/index.txt");
}

void TstAtomicFileWriter::failureKeepsTheOldFileAndLeavesNoTemporary()
{
    QFETCH(QString, target);
    TestRoot root;
    // Writing /card/index.txt/keep makes index.txt a folder holding one file, which is what the
    // first data row targets.
    QVERIFY(root.writeFile(QStringLiteral("/card/index.txt/keep"), "old"));
    QString error;
    QVERIFY(!AtomicFileWriter::write(root.path(target), "new", &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(root.readFile(QStringLiteral("/card/index.txt/keep")), QByteArray("old"));
    // With hidden entries listed but not . and .., only index.txt may be in /card, so neither a
    // temporary nor a new folder was left behind.
    QCOMPARE(QDir(root.path(QStringLiteral("/card"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("index.txt")});
}

QTEST_GUILESS_MAIN(TstAtomicFileWriter)
#include "tst_atomicfilewriter.moc"
