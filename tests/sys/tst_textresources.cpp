// Version files, the contact file and the ring-tone catalogue reader: missing, empty, long and
// odd contents. Nothing here needs the facade instance.
#include "support/LogCapture.h"
#include "support/TestRoot.h"
#include "sys/CommHander.h"
#include "sys/TextResourceReader.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// Checks the readers only through their static entry points: each row writes files under the test
// root or a temporary folder, makes the call, and compares the returned strings and lists.
class TstTextResources : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void versionFiles_data();
    void versionFiles();

    void contactFile_data();
    void contactFile();

    void ringtoneCatalogue_data();
    void ringtoneCatalogue();

private:
    // Maps the device's absolute paths, such as /tmp/ztapp/app_version.txt, into the test root
    // through path() and writeFile().
    TestRoot *m_root = nullptr;
    // Given to CommHander::setAppDir, so ui_version.txt is looked for in this temporary folder.
    QTemporaryDir m_appDir;
};

void TstTextResources::initTestCase()
{
    m_root = new TestRoot;
    QVERIFY(m_root->isValid());
    QVERIFY(m_appDir.isValid());
    CommHander::setAppDir(m_appDir.path());
}

void TstTextResources::cleanupTestCase()
{
    // The app folder setting is cleared before its temporary folder and the root go away.
    CommHander::setAppDir(QString());
    delete m_root;
}

// --- Version files ------------------------------------------------------------------------------

void TstTextResources::versionFiles_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("version");

    // Prefix and version are split at the third underscore, or at the only one; with no underscore
    // or two the prefix is empty and the whole line is the version.
    QTest::newRow("well formed") << true << QByteArray("A_B_C_1.2.3\n") << "A_B_C" << "1.2.3";
    QTest::newRow("more underscores") << true << QByteArray("ZT_IM_UI_TQ00_V1.0\n") << "ZT_IM_UI" << "TQ00_V1.0";
    QTest::newRow("no underscore") << true << QByteArray("1.2.3") << "" << "1.2.3";
    QTest::newRow("one underscore") << true << QByteArray("A_1.2") << "A" << "1.2";
    QTest::newRow("two underscores") << true << QByteArray("A_B_1.2\n") << "" << "A_B_1.2";
    QTest::newRow("first line only") << true << QByteArray("A_B_C_1\nA_B_C_2\n") << "A_B_C" << "1";
    // The explicit size 14 keeps the zero byte and "junk" in the file; the text ends at the zero
    // byte.
    QTest::newRow("zero byte ends the text") << true << QByteArray("A_B_C_1.0\0junk", 14) << "A_B_C" << "1.0";
    QTest::newRow("empty file") << true << QByteArray() << "" << "";
    QTest::newRow("missing file") << false << QByteArray() << "" << "";
    // A 200-byte line: only 127 bytes are read, 6 of them before the version.
    QTest::newRow("long line cut at 127 bytes")
        << true << (QByteArray("X_Y_Z_") + QByteArray(194, 'v') + '\n') << "X_Y_Z" << QString(121, QLatin1Char('v'));
    // 6 + 121 bytes fill the 127 that are read, so the newline is the 128th byte and is never
    // read; the version is still all 121 'w's, with no newline in it.
    QTest::newRow("newline that does not fit")
        << true << (QByteArray("X_Y_Z_") + QByteArray(121, 'w') + '\n') << "X_Y_Z" << QString(121, QLatin1Char('w'));
}

void TstTextResources::versionFiles()
{
    QFETCH(bool, present);
    QFETCH(QByteArray, content);
    QFETCH(QString, prefix);
    QFETCH(QString, version);

    const QString appFile = QStringLiteral("/tmp/ztapp/app_version.txt");
    const QString uiFile = m_appDir.filePath(QStringLiteral("ui_version.txt"));
    // Both files are removed first so the missing-file row cannot find a file left by an earlier
    // row.
    QFile::remove(m_root->path(appFile));
    QFile::remove(uiFile);
    if (present) {
        QVERIFY(m_root->writeFile(appFile, content));
        // The QFile is closed when this block ends, so its bytes are on disk before the getters
        // read it.
        QFile f(uiFile);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }

    // Both files hold the same bytes, so the app getters and the UI getters must agree.
    QCOMPARE(CommHander::getAppVersionPrefix(), prefix);
    QCOMPARE(CommHander::getAppVersion(), version);
    QCOMPARE(CommHander::getUiVersionPrefix(), prefix);
    QCOMPARE(CommHander::getUiVersion(), version);
}

// --- Contact file -------------------------------------------------------------------------------

namespace {
// Markers for the file columns: kAbsent leaves no file at the path, while kFolder puts a directory
// there, which exists but cannot be read as a file.
const char *const kAbsent = "<absent>";
const char *const kFolder = "<folder>";
} // namespace

void TstTextResources::contactFile_data()
{
    QTest::addColumn<QByteArray>("email");   // "/tmp/ztsn/email.txt"
    QTest::addColumn<QByteArray>("eMail");   // "/usr/ztinfo/e_mail"
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("line1");
    QTest::addColumn<QString>("line2");

    const QByteArray none(kAbsent);
    QTest::newRow("neither file") << none << none << false << "" << "";
    // Runs of blanks become one space and the ends are trimmed.
    QTest::newRow("one line, blanks simplified")
        << QByteArray(" info  line ") << none << true << "info line" << "";
    QTest::newRow("two lines, CRLF")
        << QByteArray("a@b.example\r\n+49  30 1234\r\n") << none << true << "a@b.example" << "+49 30 1234";
    QTest::newRow("third line ignored") << QByteArray("1\n2\n3\n") << none << true << "1" << "2";
    // An existing empty file still counts as found, with both lines empty.
    QTest::newRow("empty file is still found") << QByteArray("") << none << true << "" << "";
    QTest::newRow("fallback file") << none << QByteArray("x@y.example\nphone\n") << true << "x@y.example" << "phone";
    // The fallback is not read once the primary file is found, even though the primary has no
    // second line.
    QTest::newRow("first file wins") << QByteArray("first\n") << QByteArray("second\n") << true << "first" << "";
    QTest::newRow("UTF-8 text") << QByteArray("客服 \xe2\x80\x94 Hilfe\n") << none << true
                                << QString::fromUtf8("客服 \xe2\x80\x94 Hilfe") << "";
    // Bytes that are not UTF-8 come out as fromUtf8 gives them, and the next line is still read.
    QTest::newRow("invalid UTF-8 does not stop the read")
        << QByteArray("\xff\xfe ok\nsecond\n") << none << true << QString::fromUtf8(QByteArray("\xff\xfe ok")) << "second";
    QTest::newRow("long first line cut at the read limit")
        << QByteArray(5000, 'm') + "\nsecond\n" << none << true << QString(4096, QLatin1Char('m')) << "";
    QTest::newRow("unreadable first file: the second is read")
        << QByteArray(kFolder) << QByteArray("second\nline\n") << true << "second" << "line";
    QTest::newRow("unreadable first file, no second") << QByteArray(kFolder) << none << false << "" << "";
}

void TstTextResources::contactFile()
{
    QFETCH(QByteArray, email);
    QFETCH(QByteArray, eMail);
    QFETCH(bool, ok);
    QFETCH(QString, line1);
    QFETCH(QString, line2);

    const QString primary = QStringLiteral("/tmp/ztsn/email.txt");
    const QString fallback = QStringLiteral("/usr/ztinfo/e_mail");
    // Each path may hold a file or a folder from an earlier row, so both forms are removed.
    for (const QString &p : {primary, fallback}) {
        QFile::remove(m_root->path(p));
        QDir(m_root->path(p)).removeRecursively();
    }
    if (email == kFolder)
        QVERIFY(QDir().mkpath(m_root->path(primary)));
    else if (email != kAbsent)
        QVERIFY(m_root->writeFile(primary, email));
    if (eMail != kAbsent)
        QVERIFY(m_root->writeFile(fallback, eMail));

    // Both outputs start out non-empty so the rows show they are overwritten, and cleared to empty
    // when nothing is found.
    QString l1 = QStringLiteral("stale");
    QString l2 = QStringLiteral("stale");
    QCOMPARE(CommHander::getContactInfo(l1, l2), ok);
    QCOMPARE(l1, line1);
    QCOMPARE(l2, line2);
}

// --- Ring-tone catalogue ------------------------------------------------------------------------

void TstTextResources::ringtoneCatalogue_data()
{
    QTest::addColumn<QByteArray>("ini");   // kAbsent: no file
    QTest::addColumn<QString>("localeKey");
    QTest::addColumn<QStringList>("files");  // relative to the folder
    QTest::addColumn<QStringList>("names");

    // rt2 has no file key and rt3 comes after it, so rt3 is never listed.
    const QByteArray three = "[rt0]\nfile=a.wav\nen_US=Bell\nde_DE=Glocke\n"
                             "[rt1]\nfile=b.wav\nen_US=Chime\n"
                             "[rt2]\nen_US=Orphan\n"
                             "[rt3]\nfile=d.wav\nen_US=Unreached\n";
    QTest::newRow("missing file") << QByteArray(kAbsent) << "en_US" << QStringList() << QStringList();
    QTest::newRow("empty file") << QByteArray() << "en_US" << QStringList() << QStringList();
    QTest::newRow("stops at the first group without a file")
        << three << "en_US" << QStringList{"a.wav", "b.wav"} << QStringList{"1 Bell", "2 Chime"};
    // de_DE exists only in rt0, so rt1 keeps its number and the space but has no name.
    QTest::newRow("missing locale key gives the number only")
        << three << "de_DE" << QStringList{"a.wav", "b.wav"} << QStringList{"1 Glocke", "2 "};
    // rt1 is missing, so rt2 is not read even though it has a file; rt0 has no en_US, which leaves
    // "1 ".
    QTest::newRow("gap in the numbering ends the list")
        << QByteArray("[rt0]\nfile=a.wav\n[rt2]\nfile=c.wav\n") << "en_US" << QStringList{"a.wav"} << QStringList{"1 "};
    // The comma in an unquoted name stays part of the name, and the quotes around a value are
    // dropped.
    QTest::newRow("UTF-8 and comma names")
        << QByteArray("[rt0]\nfile=a.wav\nzh_CN=\xe9\x93\x83\xe5\xa3\xb0\n"
                      "[rt1]\nfile=b.wav\nzh_CN=Ding, dong\n"
                      "[rt2]\nfile=c.wav\nzh_CN=\"quoted, kept\"\n")
        << "zh_CN" << QStringList{"a.wav", "b.wav", "c.wav"}
        << QStringList{QString::fromUtf8("1 \xe9\x93\x83\xe5\xa3\xb0"), "2 Ding, dong", "3 quoted, kept"};
    // Lines without a key, with an empty key or without an equals sign are passed over; rt1 holds
    // only junk and no file key, so the list ends after rt0.
    QTest::newRow("damaged lines around good groups")
        << QByteArray("\x01\x02junk[[[\n=\n[rt0]\nfile=a.wav\n@@@ no equals sign\nen_US=Bell\n[rt1]\n\x03=\x04\n")
        << "en_US" << QStringList{"a.wav"} << QStringList{"1 Bell"};
    QTest::newRow("binary junk") << QByteArray(4096, '\xa5') << "en_US" << QStringList() << QStringList();
    // Over 300 KiB of comment follows a valid rt0 group, yet the whole file is refused and nothing
    // is listed.
    QTest::newRow("too large")
        << (QByteArray("[rt0]\nfile=a.wav\n;") + QByteArray(300 * 1024, 'p') + '\n')
        << "en_US" << QStringList() << QStringList();
}

void TstTextResources::ringtoneCatalogue()
{
    QFETCH(QByteArray, ini);
    QFETCH(QString, localeKey);
    QFETCH(QStringList, files);
    QFETCH(QStringList, names);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Ends in a slash; each expected file is this folder text with the file name appended.
    const QString folder = dir.path() + QLatin1Char('/');
    if (ini != kAbsent) {
        QFile f(folder + QStringLiteral("info.ini"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(ini);
    }

    // The reader appends: what is already in the lists stays in front.
    QStringList gotFiles{QStringLiteral("No")};
    QStringList gotNames{QStringLiteral("0 Mute")};
    TextResourceReader::readRingtoneCatalogue(folder, localeKey, gotFiles, gotNames);

    // The reader prefixes every file name with the folder exactly as it was given.
    QStringList expFiles{QStringLiteral("No")};
    for (const QString &f : files)
        expFiles.append(folder + f);
    QCOMPARE(gotFiles, expFiles);
    QCOMPARE(gotNames, QStringList{QStringLiteral("0 Mute")} + names);
}

// No widgets are used here, so a core application is enough.
QTEST_GUILESS_MAIN(TstTextResources)
#include "tst_textresources.moc"
