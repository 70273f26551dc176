/*
 * Checks that SysRoot places device paths under the root named by UI_SYSROOT, and that a TestRoot
 * sets that root for its own lifetime. mapsPaths sets the variable for each data row and puts the
 * saved value back afterwards; testRootSetsAndRestores starts from a known value so that what the
 * TestRoot leaves behind can be compared.
 */
#include "ctrl/SysRoot.h"
#include "support/TestRoot.h"

#include <QTest>

class TstSysRoot : public QObject
{
    Q_OBJECT
private slots:
    void mapsPaths_data();
    void mapsPaths();
    void testRootSetsAndRestores();
};

void TstSysRoot::mapsPaths_data()
{
    QTest::addColumn<QByteArray>("root");
    QTest::addColumn<QString>("devicePath");
    QTest::addColumn<QString>("expected");
    QTest::newRow("device, unset") << QByteArray() << "/tmp/ui_cmd" << "/tmp/ui_cmd";
    QTest::newRow("plain root") << QByteArray("/r") << "/tmp/ui_cmd" << "/r/tmp/ui_cmd";
    QTest::newRow("trailing slash") << QByteArray("/r//") << "/dev/fb0" << "/r/dev/fb0";
    QTest::newRow("slash root") << QByteArray("/") << "/dev/fb0" << "/dev/fb0";
    QTest::newRow("relative name") << QByteArray("/r") << "x" << "/r/x";
}

void TstSysRoot::mapsPaths()
{
    QFETCH(QByteArray, root);
    QFETCH(QString, devicePath);
    QFETCH(QString, expected);
    const QByteArray saved = qgetenv("UI_SYSROOT");
    qputenv("UI_SYSROOT", root);
    QCOMPARE(SysRoot::path(devicePath), expected);
    QCOMPARE(SysRoot::nativePath(devicePath.toLocal8Bit().constData()), expected.toLocal8Bit());
    // An empty root and "/" both leave paths unchanged and count as unset.
    QCOMPARE(SysRoot::isSet(), !root.isEmpty() && root != "/");
    // Putting the saved value back keeps later rows and tests on the root the run started with.
    qputenv("UI_SYSROOT", saved);
}

void TstSysRoot::testRootSetsAndRestores()
{
    // A value of its own before the TestRoot, so the check after the block shows it was given
    // back, not cleared.
    qputenv("UI_SYSROOT", "/before");
    {
        TestRoot r;
        QVERIFY(r.isValid());
        QCOMPARE(SysRoot::root(), r.root());
        QVERIFY(r.writeFile(QStringLiteral("/ztdisk/a/b.txt"), "x"));
        QCOMPARE(r.readFile(QStringLiteral("/ztdisk/a/b.txt")), QByteArray("x"));
        QVERIFY(r.claimIpcKeys(QStringLiteral("/tmp/ui_cmd"), {14, 15}));
        QCOMPARE(r.claimedKeys().size(), 2);
    }
    QCOMPARE(qgetenv("UI_SYSROOT"), QByteArray("/before"));
}

QTEST_GUILESS_MAIN(TstSysRoot)
#include "tst_sysroot.moc"
