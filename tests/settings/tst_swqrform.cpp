// The pairing page: the code read back by a QR decoder gives "qrInfo"; sizes, pictures and the
// serial line by profile and variant (cloud or not); the "CE" mark only for an 868 MHz unit; a
// changed "qrInfo" shown at the next show; no identity, no code; pictures of both variants.
#include "settings/SwQrForm.h"
#include "support/ProfileRunner.h"
#include "support/QrDecode.h"
#include "support/RequestPageHarness.h"
#include "sys/CommHander.h"
#include "sys/GlobalStackedWidget.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>

namespace {
// Checks the pairing page SwQrForm against files under the harness root. The page takes its code
// and serial text from qrInfo in the [Version] settings section. The mere presence of the kFlag
// file selects the cloud variant, and the text of the kBand file decides the CE mark. Each test
// writes what it needs, builds a page and shows it with show(), which swaps the page into the
// global stack. cleanup() deletes the page and both files, so every test starts from the non-cloud
// variant with no band file.
const QString kFlag = QStringLiteral("/ztdisk/appType/tuyaFlag");
const QString kBand = QStringLiteral("/usr/ztinfo/tq_chan");

// A null qrInfo leaves the key out entirely, which the "missing" rows need as distinct from a
// present but unset value; any non-null value, even an empty one, writes a "qrInfo=" line.
QByteArray qrSettings(const QByteArray &qrInfo)
{
    QByteArray version = "[Version]\n";
    if (!qrInfo.isNull())
        version += "qrInfo=" + qrInfo + "\n";
    return RequestPageHarness::deviceSettings(version);
}

// Returns a null QImage when the label holds no pixmap, so tests can assert with isNull() that no
// code was drawn.
QImage pixmapOf(const QLabel *label)
{
    const QPixmap *p = label->pixmap();
    return p ? p->toImage() : QImage();
}
} // namespace

class TstSwQrForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    // Depend on the screen profile; run again for profile 1 by otherProfile.
    void variants_data();
    void variants();
    void otherProfile();

    void codeDecodesToQrInfo();
    void changedQrInfoShownAtNextShow();
    void noSerialNoCode_data();
    void noSerialNoCode();
    void ceMark_data();
    void ceMark();

private:
    bool writeRootFile(const QString &devicePath, const QByteArray &data);
    SwQrForm *show(SwQrForm *page);

    RequestPageHarness *m_h = nullptr;
    // The page under test, owned here: show() replaces it and cleanup() deletes it.
    SwQrForm *m_page = nullptr;
};

void TstSwQrForm::initTestCase()
{
    m_h = new RequestPageHarness(qrSettings("SN-7F3A-0042"), ProfileRunner::profile());
    QVERIFY2(m_h->isValid(), qPrintable(m_h->error()));
}

void TstSwQrForm::cleanupTestCase()
{
    delete m_h;
}

// The page is left before it is deleted, and both marker files are removed so a cloud or band row
// cannot carry over into the next test.
void TstSwQrForm::cleanup()
{
    m_h->leave();
    delete m_page;
    m_page = nullptr;
    QFile::remove(m_h->root().path(kFlag));
    QFile::remove(m_h->root().path(kBand));
}

// Maps a device path into the harness root and creates missing directories. Succeeds only when
// every byte is written; for empty data write() returns 0, which equals the size, so an empty flag
// file counts as written.
bool TstSwQrForm::writeRootFile(const QString &devicePath, const QByteArray &data)
{
    const QString path = m_h->root().path(devicePath);
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

// Passing the page already held skips deletion and registration and only pushes it again, which is
// how the same page is shown a second time; a new page deletes and replaces the old one first.
SwQrForm *TstSwQrForm::show(SwQrForm *page)
{
    m_h->leave();
    if (page != m_page) {
        delete m_page;
        m_page = page;
        GlobalStackedWidget::addPageWidget(page);
    }
    GlobalStackedWidget::getInstance()->resetSwitchEnable();
    GlobalStackedWidget::pushWidget(page);
    return page;
}

// In any other profile, runs only the variants test in a child process under profile 1 and fails
// with the child's log when it exits nonzero.
void TstSwQrForm::otherProfile()
{
    if (ProfileRunner::profile() == 1)
        QSKIP("this process runs profile 1 already");
    QString log;
    const int rc = ProfileRunner::runChild(1, {QStringLiteral("variants")}, &log);
    QVERIFY2(rc == 0, qPrintable(log));
}

// Under profile 1 the code is 263 pixels and the picture 225x225 in both variants; otherwise the
// code is 350 pixels and the picture 300x300, or 300x521 for the cloud variant. Only the
// companion-app variant shows the serial line.
void TstSwQrForm::variants_data()
{
    QTest::addColumn<bool>("cloud");
    QTest::addColumn<int>("qrSize");
    QTest::addColumn<QSize>("graphic");
    QTest::addColumn<bool>("serialShown");
    QTest::addColumn<QString>("help");
    const bool profile1 = ProfileRunner::profile() == 1;
    const QString tessary = QStringLiteral("Tessary App - Add new device");
    const QString tuya = QStringLiteral("Tuya App - \"Scan\" in the upper right corner of the main interface");
    QTest::newRow("companion app") << false << (profile1 ? 263 : 350) << (profile1 ? QSize(225, 225) : QSize(300, 300))
                                   << true << tessary;
    QTest::newRow("cloud") << true << (profile1 ? 263 : 350) << (profile1 ? QSize(225, 225) : QSize(300, 521)) << false
                           << tuya;
}

// The band file holds 868M in both rows, so the CE mark must be visible in each; the serial text
// is set even where its label is hidden.
void TstSwQrForm::variants()
{
    QFETCH(bool, cloud);
    QFETCH(int, qrSize);
    QFETCH(QSize, graphic);
    QFETCH(bool, serialShown);
    QFETCH(QString, help);
    QVERIFY(m_h->writeSettings(qrSettings("SN-7F3A-0042")));
    QVERIFY(writeRootFile(kBand, "868M\n"));
    if (cloud)
        QVERIFY(writeRootFile(kFlag, QByteArray()));
    SwQrForm *page = show(new SwQrForm(m_h->stack()));
    QCOMPARE(page->isCloudVariant(), cloud);
    QCOMPARE(page->qrSize(), qrSize);
    QCOMPARE(page->qrLabel()->size(), QSize(qrSize, qrSize));
    QCOMPARE(pixmapOf(page->qrLabel()).size(), QSize(qrSize, qrSize));
    QCOMPARE(page->graphicLabel()->size(), graphic);
    QVERIFY(!pixmapOf(page->graphicLabel()).isNull());
    QCOMPARE(page->serialLabel()->isVisible(), serialShown);
    QCOMPARE(page->serialLabel()->text(), QStringLiteral("SN-7F3A-0042"));
    QCOMPARE(page->helpLabel()->text(), help);
    QVERIFY(page->ceLabel()->isVisible());
    // Everything fits on the page.
    for (QLabel *l : {page->qrLabel(), page->graphicLabel(), page->helpLabel()})
        QVERIFY(page->rect().contains(QRect(l->mapTo(page, QPoint(0, 0)), l->size())));
    const int profile = CommHander::getInstance()->m_screenType;
    QVERIFY(ProfileRunner::saveScreenshot(m_h->grab(), QStringLiteral("swqrform-%1-profile%2.png")
                                                           .arg(cloud ? QStringLiteral("cloud") : QStringLiteral("app"))
                                                           .arg(profile)));
}

// The text mixes ':', ';', '=', '/' and '+', so a matching decode shows that the whole qrInfo
// reaches the code unaltered; qrText() must hold the same string.
void TstSwQrForm::codeDecodesToQrInfo()
{
    const QByteArray text = "TQ:SN-7F3A-0042;K=ab12/CD+34";
    QVERIFY(m_h->writeSettings(qrSettings(text)));
    SwQrForm *page = show(new SwQrForm(m_h->stack()));
    QString decoded;
    QString why;
    QVERIFY2(QrDecode::decode(pixmapOf(page->qrLabel()), &decoded, &why), qPrintable(why));
    QCOMPARE(decoded, QString::fromLatin1(text));
    QCOMPARE(page->qrText(), QString::fromLatin1(text));
}

// Rewriting the settings alone leaves the shown text unchanged; only showing the same page again
// reloads it, and the longer second text must still decode from the redrawn code.
void TstSwQrForm::changedQrInfoShownAtNextShow()
{
    QVERIFY(m_h->writeSettings(qrSettings("FIRST-SERIAL")));
    SwQrForm *page = show(new SwQrForm(m_h->stack()));
    QCOMPARE(page->serialLabel()->text(), QStringLiteral("FIRST-SERIAL"));
    QVERIFY(m_h->writeSettings(qrSettings("SECOND-SERIAL-WITH-A-LONGER-TEXT-0123456789")));
    QCOMPARE(page->serialLabel()->text(), QStringLiteral("FIRST-SERIAL"));
    show(page);
    QCOMPARE(page->serialLabel()->text(), QStringLiteral("SECOND-SERIAL-WITH-A-LONGER-TEXT-0123456789"));
    QString decoded;
    QString why;
    QVERIFY2(QrDecode::decode(pixmapOf(page->qrLabel()), &decoded, &why), qPrintable(why));
    QCOMPARE(decoded, QStringLiteral("SECOND-SERIAL-WITH-A-LONGER-TEXT-0123456789"));
}

// Three ways to have no identity: the key absent, the value UNKNOWN_NULL, and the key absent on
// the cloud variant.
void TstSwQrForm::noSerialNoCode_data()
{
    QTest::addColumn<QByteArray>("qrInfo");
    QTest::addColumn<bool>("cloud");
    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("not set") << QByteArray("UNKNOWN_NULL") << false;
    QTest::newRow("missing, cloud variant") << QByteArray() << true;
}

// A valid serial is shown first so that a code exists, and the second show must then clear it. The
// message label must be visible even on the cloud variant, where the serial line is otherwise
// hidden.
void TstSwQrForm::noSerialNoCode()
{
    QFETCH(QByteArray, qrInfo);
    QFETCH(bool, cloud);
    if (cloud)
        QVERIFY(writeRootFile(kFlag, QByteArray()));
    QVERIFY(m_h->writeSettings(qrSettings("SN-BEFORE")));
    SwQrForm *page = show(new SwQrForm(m_h->stack()));
    QVERIFY(!pixmapOf(page->qrLabel()).isNull());
    QVERIFY(m_h->writeSettings(qrSettings(qrInfo)));
    show(page);
    // The message is said in text, never drawn as a code an app would take for an identity.
    QVERIFY(pixmapOf(page->qrLabel()).isNull());
    QCOMPARE(page->serialLabel()->text(), QStringLiteral("No serial number found!"));
    QVERIFY(page->serialLabel()->isVisible());
    QCOMPARE(page->qrText(), QString());
}

// Text after 868M still shows the mark, while 868 without the M, another band or no file at all
// hides it.
void TstSwQrForm::ceMark_data()
{
    QTest::addColumn<QByteArray>("band");
    QTest::addColumn<bool>("shown");
    QTest::newRow("868M") << QByteArray("868M") << true;
    QTest::newRow("868M with more") << QByteArray("868MHz EU\n") << true;
    QTest::newRow("915M") << QByteArray("915M") << false;
    QTest::newRow("868 without M") << QByteArray("868") << false;
    QTest::newRow("no file") << QByteArray() << false;
}

// A null band writes no file, and cleanup() has removed any earlier one, so the "no file" row
// really has none.
void TstSwQrForm::ceMark()
{
    QFETCH(QByteArray, band);
    QFETCH(bool, shown);
    if (!band.isNull())
        QVERIFY(writeRootFile(kBand, band));
    SwQrForm *page = show(new SwQrForm(m_h->stack()));
    QCOMPARE(page->ceLabel()->isVisible(), shown);
}

QTEST_MAIN(TstSwQrForm)
#include "tst_swqrform.moc"
