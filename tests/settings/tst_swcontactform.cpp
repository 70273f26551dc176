// The contact page: the e-mail address and the website from the contact file, the code read
// back by a QR decoder (the website, or the no-website sentence without a file or without a
// second line), the code's size by profile, texts shown as they are. Pictures on both profiles.
#include "settings/SwContactForm.h"
#include "support/PictureRegion.h"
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
// Contact file path under the harness root. cleanup removes it after every test, so each test
// starts without one unless show writes it.
const QString kContactFile = QStringLiteral("/tmp/ztsn/email.txt");

// Returns a null image when the label holds no pixmap, so the later size and decode checks fail
// rather than dereference null.
QImage pixmapOf(const QLabel *label)
{
    const QPixmap *p = label->pixmap();
    return p ? p->toImage() : QImage();
}
} // namespace

class TstSwContactForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void screenshot();
    void otherProfile();

    void contents_data();
    void contents();

private:
    SwContactForm *show(const QByteArray &contactFile);

    RequestPageHarness *m_h = nullptr;
    SwContactForm *m_page = nullptr;
};

void TstSwContactForm::initTestCase()
{
    m_h = new RequestPageHarness(RequestPageHarness::deviceSettings(), ProfileRunner::profile());
    QVERIFY2(m_h->isValid(), qPrintable(m_h->error()));
}

void TstSwContactForm::cleanupTestCase()
{
    delete m_h;
}

void TstSwContactForm::cleanup()
{
    // The page is taken off the stack before it is deleted. The contact file is removed so the
    // next test decides for itself whether one exists.
    m_h->leave();
    delete m_page;
    m_page = nullptr;
    QFile::remove(m_h->root().path(kContactFile));
}

// A page built with this contact file (null: none), shown as the top page.
SwContactForm *TstSwContactForm::show(const QByteArray &contactFile)
{
    // A null array writes nothing. The "no contact file" row relies on QByteArray() being null,
    // whereas an empty non-null array would write an empty file.
    if (!contactFile.isNull())
        m_h->root().writeFile(kContactFile, contactFile);
    // The previous page is removed and deleted before the new page is built, so the new page reads
    // the contact file as it is now.
    m_h->leave();
    delete m_page;
    m_page = new SwContactForm(m_h->stack());
    GlobalStackedWidget::addPageWidget(m_page);
    GlobalStackedWidget::getInstance()->resetSwitchEnable();
    GlobalStackedWidget::pushWidget(m_page);
    return m_page;
}

void TstSwContactForm::otherProfile()
{
    if (ProfileRunner::profile() == 1)
        QSKIP("this process runs profile 1 already");
    QString log;
    const int rc = ProfileRunner::runChild(1, {QStringLiteral("screenshot"), QStringLiteral("contents")}, &log);
    QVERIFY2(rc == 0, qPrintable(log));
}

void TstSwContactForm::screenshot()
{
    SwContactForm *page = show("service@example-doorbell.com\nhttps://www.example-doorbell.com\n");
    const int profile = CommHander::getInstance()->m_screenType;
    // The grab covers the harness stack. PictureRegion::of maps each label into that picture, and
    // the code's region is cut out of the picture before decoding.
    const QImage shot = m_h->grab();
    QVERIFY(ProfileRunner::saveScreenshot(shot, QStringLiteral("settings-contact-profile%1.png").arg(profile)));
    // The picture shows both lines and a code that reads as the website.
    for (QLabel *line : {page->emailLabel(), page->websiteLabel()})
        QVERIFY2(PictureRegion::isDrawn(shot, PictureRegion::of(line, m_h->stack())), qPrintable(line->text()));
    QString decoded;
    QString why;
    QVERIFY2(QrDecode::decode(shot.copy(PictureRegion::of(page->qrLabel(), m_h->stack())), &decoded, &why), qPrintable(why));
    QCOMPARE(decoded, QStringLiteral("https://www.example-doorbell.com"));
}

void TstSwContactForm::contents_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("website");
    QTest::addColumn<QString>("code");
    // When no website line is read, the page encodes this sentence instead. Both the no-file row
    // and the e-mail-only row expect it.
    const QString none = QStringLiteral("No official website found!");
    QTest::newRow("both lines") << QByteArray("help@example.com\nwww.example.com\n") << "help@example.com"
                                << "www.example.com" << "www.example.com";
    QTest::newRow("no contact file") << QByteArray() << "" << "" << none;
    QTest::newRow("only the e-mail line") << QByteArray("help@example.com\n") << "help@example.com" << "" << none;
    // The tags must appear literally, which the plain text format checked below guarantees for the
    // e-mail label.
    QTest::newRow("markup shown as it is") << QByteArray("<b>a@b.c</b>\nwww.x.y\n") << "<b>a@b.c</b>" << "www.x.y"
                                           << "www.x.y";
}

void TstSwContactForm::contents()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, email);
    QFETCH(QString, website);
    QFETCH(QString, code);
    SwContactForm *page = show(file);
    QCOMPARE(page->emailLabel()->text(), email);
    QCOMPARE(page->websiteLabel()->text(), website);
    QCOMPARE(page->emailLabel()->textFormat(), Qt::PlainText);
    QCOMPARE(page->qrText(), code);
    // The code's side is 150 on profile 1 and 200 otherwise. Both the label and its pixmap must be
    // exactly that size, so the symbol is not scaled in the label.
    const int side = CommHander::getInstance()->m_screenType == 1 ? 150 : 200;
    QCOMPARE(page->qrLabel()->size(), QSize(side, side));
    const QImage symbol = pixmapOf(page->qrLabel());
    QCOMPARE(symbol.size(), QSize(side, side));
    QString decoded;
    QString why;
    // decode writes the text it read into decoded, or a reason into why, which is printed on
    // failure.
    QVERIFY2(QrDecode::decode(symbol, &decoded, &why), qPrintable(why));
    QCOMPARE(decoded, code);
    QVERIFY(!pixmapOf(page->iconLabel()).isNull());
}

QTEST_MAIN(TstSwContactForm)
#include "tst_swcontactform.moc"
