#include "ctrl/SysRoot.h"
#include "support/TestRoot.h"

#include <QScopedPointer>
#include <QtTest>

// The test fixture's path root: while any root lives, the path root names the newest one, so
// a test never reaches the host's own paths (nor a folder shared with other tests).
class TstTestRoot : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void replacedRootKeepsTheNewOne();
    void nestedRootGivesBackTheOuter();

private:
    QByteArray m_outer;
};

void TstTestRoot::init()
{
    m_outer = qgetenv("UI_SYSROOT");
}

void TstTestRoot::replacedRootKeepsTheNewOne()
{
    QScopedPointer<TestRoot> root(new TestRoot);
    const QString first = root->root();
    root.reset(new TestRoot); // the new root is made before the old one goes
    QVERIFY(root->root() != first);
    QCOMPARE(SysRoot::root(), root->root());
    root.reset();
    QCOMPARE(qgetenv("UI_SYSROOT"), m_outer);
}

void TstTestRoot::nestedRootGivesBackTheOuter()
{
    TestRoot outer;
    {
        TestRoot inner;
        QCOMPARE(SysRoot::root(), inner.root());
    }
    QCOMPARE(SysRoot::root(), outer.root());
}

QTEST_GUILESS_MAIN(TstTestRoot)
#include "tst_testroot.moc"
