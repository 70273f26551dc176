// The per-device motion page through the request-page harness (its request and every answer:
// tst_devicerequestpages): the stored option marked (none outside 0 to 3)
// without a request, the marked option sent again, a tap anywhere on a row; a refused or
// unanswered choice gives way to the stored value; a picture on both profiles.
#include "comm/CommListItem.h"
#include "devices/MotionSetForm.h"
#include "support/DeviceRequestCases.h"
#include "support/ProfileRunner.h"
#include "support/RequestPageHarness.h"
#include "sys/CommCmdIds.h"
#include "sys/CommHander.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using Answer = RequestPageHarness::Answer;

namespace {
MotionSetForm *motionPage(CommRequestPage *page)
{
    return static_cast<MotionSetForm *>(page);
}

QList<int> marked(MotionSetForm *page)
{
    QList<int> values;
    for (int i = 0; i < page->buttons().size(); ++i) {
        if (page->buttons().at(i)->isChecked())
            values << i;
    }
    return values;
}

// Device 1 (stored: Low) set to High: the row of the device pages' table.
RequestPageHarness::Case high()
{
    return DeviceRequestCases::byName(QStringLiteral("MotionSetForm: high"));
}
} // namespace

class TstMotionSetForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    // Depend on the screen profile; run again for profile 1 by otherProfile.
    void screenshot();
    void otherProfile();

    void storedValueMarked_data();
    void storedValueMarked();
    void markedOptionSentAgain();
    void tapOnRowChoosesIt();
    void refusedOrLostChoiceMarksStoredValue_data();
    void refusedOrLostChoiceMarksStoredValue();

private:
    RequestPageHarness *m_h = nullptr;
};

void TstMotionSetForm::initTestCase()
{
    // Device 2 stores 7, outside the options.
    QByteArray ini = RequestPageHarness::deviceSettings();
    ini.replace("alarmSensitvity=2", "alarmSensitvity=7");
    m_h = new RequestPageHarness(ini, ProfileRunner::profile());
    QVERIFY2(m_h->isValid(), qPrintable(m_h->error()));
}

void TstMotionSetForm::cleanupTestCase()
{
    delete m_h;
}

void TstMotionSetForm::otherProfile()
{
    if (ProfileRunner::profile() == 1)
        QSKIP("this process runs profile 1 already");
    QString log;
    const int rc = ProfileRunner::runChild(1, {QStringLiteral("screenshot")}, &log);
    QVERIFY2(rc == 0, qPrintable(log));
}

void TstMotionSetForm::screenshot()
{
    const int profile = CommHander::getInstance()->m_screenType;
    auto *page = motionPage(m_h->open(new MotionSetForm(m_h->stack()), 3));
    QCOMPARE(marked(page), QList<int>{3});
    QCOMPARE(page->rows().at(2)->nameLabel()->text(), QStringLiteral("Middle"));
    QVERIFY(ProfileRunner::saveScreenshot(m_h->grab(), QStringLiteral("settings-motion-profile%1.png").arg(profile)));
}

void TstMotionSetForm::storedValueMarked_data()
{
    QTest::addColumn<int>("dev");
    QTest::addColumn<QList<int>>("marks");
    QTest::newRow("Closed") << 0 << QList<int>{0};
    QTest::newRow("High") << 3 << QList<int>{3};
    QTest::newRow("7: no option") << 2 << QList<int>{};
}

void TstMotionSetForm::storedValueMarked()
{
    QFETCH(int, dev);
    QFETCH(QList<int>, marks);
    auto *page = motionPage(m_h->open(new MotionSetForm(m_h->stack()), 1));
    m_h->takeSent();
    // Opened again for another device: its value, nothing sent.
    page->setDevNo(dev);
    QCOMPARE(marked(page), marks);
    QCOMPARE(m_h->takeSent().size(), 0);
}

void TstMotionSetForm::markedOptionSentAgain()
{
    auto *page = motionPage(m_h->open(new MotionSetForm(m_h->stack()), 1));
    m_h->takeSent();
    QCOMPARE(marked(page), QList<int>{1});
    page->buttons().at(1)->click();
    QCOMPARE(marked(page), QList<int>{1});
    QCOMPARE(m_h->takeRequest(SET_DEV_PIR_SENSITIVITY_REQ), DeviceRequestCases::head(1) + char(1));
    QVERIFY(RequestPageHarness::panelUp(page));
}

void TstMotionSetForm::tapOnRowChoosesIt()
{
    auto *page = motionPage(m_h->open(new MotionSetForm(m_h->stack()), 0));
    m_h->takeSent();
    CommListItem *row = page->rows().at(2);
    QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(row->width() / 3, row->height() / 2));
    QCOMPARE(marked(page), QList<int>{2});
    QCOMPARE(m_h->takeRequest(SET_DEV_PIR_SENSITIVITY_REQ), DeviceRequestCases::head(0) + char(2));
}

void TstMotionSetForm::refusedOrLostChoiceMarksStoredValue_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::newRow("refused") << RequestPageHarness::Failure;
    QTest::newRow("no reply") << RequestPageHarness::Timeout;
}

void TstMotionSetForm::refusedOrLostChoiceMarksStoredValue()
{
    QFETCH(Answer, answer);
    // Device 1 stores Low; the refused or unanswered High gives way to it again.
    QCOMPARE(m_h->check(high(), answer), QString());
    QCOMPARE(marked(motionPage(m_h->page())), QList<int>{1});
}

QTEST_MAIN(TstMotionSetForm)
#include "tst_motionsetform.moc"
