#include "ctrl/MsgQueue.h"
#include "ctrl/SysRoot.h"
#include "support/TestRoot.h"

#include <QScopedPointer>
#include <QTest>

#include <sys/ipc.h>
#include <sys/msg.h>
#include <sys/sem.h>
#include <unistd.h>

// The test fixture's path root: while any root lives, the path root names the newest one, so
// a test never reaches the host's own paths (nor a folder shared with other tests). Claimed
// System V keys are a root's own from the claim until the root goes.
class TstTestRoot : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void replacedRootKeepsTheNewOne();
    void nestedRootGivesBackTheOuter();
    void claimedKeysNeverShared_data();
    void claimedKeysNeverShared();
    void nothingLeftOfAClaim();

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

void TstTestRoot::claimedKeysNeverShared_data()
{
    QTest::addColumn<bool>("sameInode");    // the second key file starts as the first's inode
    QTest::addColumn<bool>("firstEmptied"); // the first root removed its queues early

    QTest::newRow("fresh key files") << false << false;
    QTest::newRow("the first's inode: the same ftok keys") << true << false;
    QTest::newRow("the first's inode, its queues already removed") << true << true;
}

void TstTestRoot::claimedKeysNeverShared()
{
    QFETCH(bool, sameInode);
    QFETCH(bool, firstEmptied);
    const QList<int> ids = {14, 15};

    // Nothing is created under the first root's keys between its claim and the second claim,
    // as when two tests run side by side and neither has opened its queues yet.
    TestRoot first;
    QVERIFY(first.claimIpcKeys(QStringLiteral("/tmp/ui_cmd"), ids));
    if (firstEmptied)
        first.removeIpc();
    const QByteArray firstKeyFile = QFile::encodeName(first.root() + QStringLiteral("/tmp/ui_cmd"));

    TestRoot second;
    if (sameInode) {
        const QByteArray keyFile = QFile::encodeName(second.path(QStringLiteral("/tmp/ui_cmd")));
        QCOMPARE(::link(firstKeyFile.constData(), keyFile.constData()), 0);
        QCOMPARE(ftok(keyFile.constData(), 14), first.claimedKeys().value(0));
    }
    QVERIFY(second.claimIpcKeys(QStringLiteral("/tmp/ui_cmd"), ids));
    QCOMPARE(second.claimedKeys().size(), ids.size());
    for (key_t k : second.claimedKeys())
        QVERIFY2(!first.claimedKeys().contains(k), qPrintable(QString::number(k, 16)));
    // The keys are the key file's: what the link opens is the second root's own.
    MsgQueue q(QStringLiteral("/tmp/ui_cmd"), 14);
    q.open();
    QVERIFY(q.isOpen());
    QCOMPARE(q.key, second.claimedKeys().value(0));
}

void TstTestRoot::nothingLeftOfAClaim()
{
    QList<key_t> keys;
    {
        TestRoot root;
        QVERIFY(root.claimIpcKeys(QStringLiteral("/tmp/ui_cmd"), {14, 15}));
        keys = root.claimedKeys();
        // The queues are the code's own, created by its open under the claimed keys.
        for (quint8 id : {14, 15}) {
            MsgQueue q(QStringLiteral("/tmp/ui_cmd"), id);
            q.open();
            QVERIFY(q.isOpen());
        }
    }
    QCOMPARE(keys.size(), 2);
    for (key_t k : keys) {
        QVERIFY(msgget(k, 0) < 0);
        QVERIFY(semget(k, 0, 0) < 0);
    }
}

QTEST_GUILESS_MAIN(TstTestRoot)
#include "tst_testroot.moc"
