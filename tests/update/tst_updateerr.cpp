// The update error dialog: its text and size on both screens, and OK, which removes exactly
// the application images and the three checksum files and restarts the device, every time it
// is pressed.
#include "sim/stubs/SimScriptStubs.h"
#include "support/LogCapture.h"
#include "support/ProfileRunner.h"
#include "support/TestRoot.h"
#include "sys/CommHander.h"
#include "update/UpdateErr.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {
QPushButton *okButton(QWidget *dialog)
{
    return dialog->findChild<QPushButton *>(QStringLiteral("pushButton"));
}

int rebootCalls(const LogCapture &log)
{
    return log.count(QRegularExpression(QStringLiteral("<Qt,UpdateF>:update/UpdateErr\\.cpp,\\d+: reboot$")));
}

// Calls that reached the staged "reboot" stub (the dialog waits for it).
int rebootStubCalls()
{
    int n = 0;
    for (const SimScriptStubs::Call &c : SimScriptStubs::calls())
        n += c.script == QLatin1String("/sbin/reboot") ? 1 : 0;
    return n;
}
} // namespace

class TstUpdateErr : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void okRemovesTheFiveFilesAndRestarts();
    void okRemovesNothingOffTheCard_data();
    void okRemovesNothingOffTheCard();
    void layout();
    void otherProfile();

private:
    QScopedPointer<TestRoot> m_root;
};

void TstUpdateErr::initTestCase()
{
    m_root.reset(new TestRoot);
    CommHander::getInstance(ProfileRunner::profile())->stopTimer();
}

void TstUpdateErr::okRemovesTheFiveFilesAndRestarts()
{
    TestRoot root;
    const QStringList removed{"/ztdisk/img/indoor.bin", "/ztdisk/img/app_md5", "/ztdisk/img/ui_md5",
                              "/mnt/extsd/ztTimg/indoor.bin", "/mnt/extsd/ztTimg/app_md5"};
    // The interface image a checksum file names and the staged files stay.
    const QStringList kept{"/ztdisk/img/ui.bin", "/tmp/img/app_md5", "/tmp/img/ui_md5", "/tmp/img/indoor.bin",
                           "/mnt/extsd/ztTimg/ui_md5", "/ztdisk/img/indoor.bin.bak"};
    for (const QString &f : removed + kept)
        QVERIFY(root.writeFile(f, "x"));
    QVERIFY(root.writeScriptStubs());

    LogCapture log;
    QPointer<UpdateErr> dialog = new UpdateErr;
    dialog->show();
    QTest::mouseClick(okButton(dialog), Qt::LeftButton);
    for (const QString &f : removed)
        QVERIFY2(!QFileInfo::exists(root.path(f)), qPrintable(f));
    for (const QString &f : kept)
        QVERIFY2(QFileInfo::exists(root.path(f)), qPrintable(f));
    QCOMPARE(rebootCalls(log), 1);
    QCOMPARE(rebootStubCalls(), 1);

    // No restart came: the dialog stays, and OK does it all again.
    QVERIFY(dialog && dialog->isVisible());
    QVERIFY(root.writeFile(QStringLiteral("/ztdisk/img/app_md5"), "again"));
    QTest::mouseClick(okButton(dialog), Qt::LeftButton);
    QVERIFY(!QFileInfo::exists(root.path(QStringLiteral("/ztdisk/img/app_md5"))));
    QCOMPARE(rebootCalls(log), 2);
    QCOMPARE(rebootStubCalls(), 2);

    // An outside end of the run deletes it.
    dialog->reject();
    QTRY_VERIFY(!dialog);
}

void TstUpdateErr::okRemovesNothingOffTheCard_data()
{
    QTest::addColumn<QString>("link");      // a card path planted as a link
    QTest::addColumn<QString>("target");    // off the card
    QTest::addColumn<QStringList>("gone");  // card files removed all the same
    QTest::addColumn<int>("refused");       // card files left, each with its log line
    QTest::newRow("the card's update folder leads off the card")
        << "/mnt/extsd/ztTimg" << "/data/outside" << QStringList{} << 2;
    QTest::newRow("the card's image is a link off the card")
        << "/mnt/extsd/ztTimg/indoor.bin" << "/data/outside/indoor.bin" << QStringList{"/mnt/extsd/ztTimg/app_md5"}
        << 1;
}

void TstUpdateErr::okRemovesNothingOffTheCard()
{
    QFETCH(QString, link);
    QFETCH(QString, target);
    QFETCH(QStringList, gone);
    QFETCH(int, refused);
    TestRoot root;
    const QStringList outside{"/data/outside/indoor.bin", "/data/outside/app_md5"};
    for (const QString &f : outside + QStringList{"/ztdisk/img/indoor.bin", "/mnt/extsd/ztTimg/app_md5"})
        QVERIFY(root.writeFile(f, "x"));
    if (link == QLatin1String("/mnt/extsd/ztTimg"))
        QVERIFY(QDir(root.path(link)).removeRecursively());
    QVERIFY(QFile::link(root.path(target), root.path(link)));
    QVERIFY(root.writeScriptStubs());

    LogCapture log;
    auto *dialog = new UpdateErr;
    dialog->show();
    QTest::mouseClick(okButton(dialog), Qt::LeftButton);
    delete dialog;

    for (const QString &f : outside)
        QCOMPARE(root.readFile(f), QByteArray("x"));
    QVERIFY(QFileInfo(root.path(link)).isSymLink());
    QVERIFY(!QFileInfo::exists(root.path(QStringLiteral("/ztdisk/img/indoor.bin"))));
    for (const QString &f : gone)
        QVERIFY2(!QFileInfo::exists(root.path(f)), qPrintable(f));
    QCOMPARE(log.count(QStringLiteral(": not used")), refused);
    QCOMPARE(rebootStubCalls(), 1);
}

void TstUpdateErr::layout()
{
    CommHander *h = CommHander::getInstance();
    auto *dialog = new UpdateErr;
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QCOMPARE(dialog->size(), QSize(h->m_screenWidth, h->m_screenHeight));
    QCOMPARE(okButton(dialog)->text(), QStringLiteral("Ok"));
    auto *text = dialog->findChild<QLabel *>(QStringLiteral("lbtext"));
    QCOMPARE(text->text(), QStringLiteral("Upgrade file verification error, click OK to restore.\n\n"
                                          "The upgrade can be retried after restart."));
    QVERIFY(text->wordWrap());
    // Nothing is cut: the text, the picture and the button lie within the dialog.
    for (QWidget *w : {static_cast<QWidget *>(text), static_cast<QWidget *>(okButton(dialog)),
                       static_cast<QWidget *>(dialog->findChild<QLabel *>(QStringLiteral("lbpic")))})
        QVERIFY2(dialog->rect().contains(QRect(w->mapTo(dialog, QPoint(0, 0)), w->size())), qPrintable(w->objectName()));
    QVERIFY(ProfileRunner::saveScreenshot(dialog->grab().toImage(),
                                          QStringLiteral("update-error-profile%1.png").arg(h->m_screenType)));
    dialog->close();
}

void TstUpdateErr::otherProfile()
{
    if (ProfileRunner::profile() == 1)
        QSKIP("this process runs profile 1 already");
    QString log;
    const int rc = ProfileRunner::runChild(1, {QStringLiteral("layout")}, &log);
    QVERIFY2(rc == 0, qPrintable(log));
}

QTEST_MAIN(TstUpdateErr)
#include "tst_updateerr.moc"
