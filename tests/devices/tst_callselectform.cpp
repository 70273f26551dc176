// The incoming-call prompt: where the live view places it on both profiles, that each button
// hides it before its signal goes out, its texts after a language change and as the English and
// German catalogues word them, that only its final style sheet shows, and screenshots.
#include "devices/CallSelectForm.h"
#include "support/FakeVideo.h"
#include "support/DeviceLanguage.h"
#include "support/PictureRegion.h"
#include "support/ProfileRunner.h"
#include "support/TestRoot.h"
#include "sys/CommHander.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <memory>

class TstCallSelectForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    // Depend on the screen profile; run again for profile 1 by otherProfile.
    void placement();
    void screenshot();
    void catalogueTexts_data();
    void catalogueTexts();
    void otherProfile();

    void closesBeforeItReports_data();
    void closesBeforeItReports();
    void texts();
    void onlyTheReplacedSheetShows();

private:
    std::unique_ptr<TestRoot> m_root; // the facade below keeps using its paths until the end
};

void TstCallSelectForm::initTestCase()
{
    m_root.reset(new TestRoot);
    QVERIFY(m_root->isValid());
    QVERIFY(m_root->claimIpcKeys(QStringLiteral("/tmp/ui_cmd"), {14, 15}));
    CommHander::getInstance(ProfileRunner::profile())->stopTimer();
}

void TstCallSelectForm::placement()
{
    const CommHander *h = CommHander::getInstance();
    const QRect expected = h->m_screenType == 1 ? QRect(204, 390, 614, 180) : QRect(256, 520, 768, 240);
    QCOMPARE(CallSelectForm::placement(h->m_screenWidth, h->m_screenHeight), expected);
}

void TstCallSelectForm::closesBeforeItReports_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("Accept") << true;
    QTest::newRow("Reject") << false;
}

void TstCallSelectForm::closesBeforeItReports()
{
    QFETCH(bool, accept);
    FakeVideo page;
    page.resize(800, 600);
    auto *form = new CallSelectForm(&page);
    form->setGeometry(CallSelectForm::placement(800, 600));
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QVERIFY(form->isVisible());
    int reports = 0;
    int otherReports = 0;
    bool visibleWhenReported = true;
    const auto report = [&] {
        ++reports;
        visibleWhenReported = form->isVisible();
    };
    if (accept) {
        connect(form, &CallSelectForm::sigAcceptClicked, this, report);
        connect(form, &CallSelectForm::sigRejectClicked, this, [&] { ++otherReports; });
    } else {
        connect(form, &CallSelectForm::sigRejectClicked, this, report);
        connect(form, &CallSelectForm::sigAcceptClicked, this, [&] { ++otherReports; });
    }
    QTest::mouseClick(accept ? form->acceptButton() : form->rejectButton(), Qt::LeftButton);
    QCOMPARE(reports, 1);
    QCOMPARE(otherReports, 0);
    QVERIFY(!visibleWhenReported);
    QVERIFY(form->isHidden());
}

void TstCallSelectForm::texts()
{
    CallSelectForm form;
    QCOMPARE(form.objectName(), QStringLiteral("CallSelectForm"));
    QCOMPARE(form.textLabel()->text(), QStringLiteral("Request a call, whether to answer?"));
    QVERIFY(form.textLabel()->wordWrap());
    QCOMPARE(form.rejectButton()->text(), QStringLiteral("Reject"));
    QCOMPARE(form.acceptButton()->text(), QStringLiteral("Accept"));
    QCOMPARE(form.rejectButton()->focusPolicy(), Qt::NoFocus);
    // Re-translation sets the texts again on the same widgets.
    QLabel *label = form.textLabel();
    form.textLabel()->clear();
    form.retranslateUi();
    QCOMPARE(form.textLabel(), label);
    QCOMPARE(label->text(), QStringLiteral("Request a call, whether to answer?"));
}

namespace {
// A page of one plain colour, painted without a style sheet.
class PlainPage : public QWidget
{
public:
    static constexpr QRgb kColour = 0xff3060c0;

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), QColor(kColour)); }
};
} // namespace

void TstCallSelectForm::onlyTheReplacedSheetShows()
{
    // Built in a page that is never moved afterwards, as the live view is now: the rounded
    // corners of the final sheet show the page, no child keeps the first sheet's dark fill.
    PlainPage page;
    page.resize(800, 600);
    auto *form = new CallSelectForm(&page);
    form->setGeometry(CallSelectForm::placement(800, 600));
    form->show();
    const QImage shot = page.grab().toImage();
    const QPoint corner = form->geometry().topLeft() + QPoint(1, 1);
    QCOMPARE(shot.pixel(corner), PlainPage::kColour);
    const QPoint rightCorner = form->geometry().topRight() + QPoint(-1, 1);
    QCOMPARE(shot.pixel(rightCorner), PlainPage::kColour);
}

void TstCallSelectForm::screenshot()
{
    const CommHander *h = CommHander::getInstance();

    FakeVideo page;
    page.resize(h->m_screenWidth, h->m_screenHeight);
    auto *form = new CallSelectForm(&page);
    form->setGeometry(CallSelectForm::placement(h->m_screenWidth, h->m_screenHeight));
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    const QImage shot = page.grab().toImage();
    QVERIFY(ProfileRunner::saveScreenshot(shot, QStringLiteral("liveparts-callprompt-profile%1.png").arg(h->m_screenType)));
    // The picture shows the question and both answers.
    for (QWidget *shown : {static_cast<QWidget *>(form->textLabel()), static_cast<QWidget *>(form->rejectButton()),
                           static_cast<QWidget *>(form->acceptButton())})
        QVERIFY2(PictureRegion::isDrawn(shot, PictureRegion::of(shown, &page)), shown->metaObject()->className());
}

void TstCallSelectForm::catalogueTexts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("question");
    QTest::newRow("English") << "en_US" << "Incoming call. Answer?";
    QTest::newRow("German") << "de_DE" << "Eingehender Anruf. Annehmen?";
}

void TstCallSelectForm::catalogueTexts()
{
    QFETCH(QString, language);
    QFETCH(QString, question);
    DeviceLanguage device(language);
    QVERIFY2(device.isValid(), qPrintable(device.error()));
    const CommHander *h = CommHander::getInstance();
    FakeVideo page;
    page.resize(h->m_screenWidth, h->m_screenHeight);
    auto *form = new CallSelectForm(&page);
    form->setGeometry(CallSelectForm::placement(h->m_screenWidth, h->m_screenHeight));
    QCOMPARE(form->textLabel()->text(), question);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    const QImage shot = page.grab().toImage();
    QVERIFY(ProfileRunner::saveScreenshot(
        shot, QStringLiteral("liveparts-callprompt-%1-profile%2.png").arg(language).arg(h->m_screenType)));
    QVERIFY(PictureRegion::isDrawn(shot, PictureRegion::of(form->textLabel(), &page)));
}

void TstCallSelectForm::otherProfile()
{
    if (ProfileRunner::profile() == 1)
        QSKIP("this process runs profile 1 already");
    QString log;
    const int rc = ProfileRunner::runChild(
        1, {QStringLiteral("placement"), QStringLiteral("screenshot"), QStringLiteral("catalogueTexts")}, &log);
    QVERIFY2(rc == 0, qPrintable(log));
}

QTEST_MAIN(TstCallSelectForm)
#include "tst_callselectform.moc"
