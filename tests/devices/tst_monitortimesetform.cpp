// The per-device monitor-time page through the request-page harness (its request and every
// answer: tst_devicerequestpages): the marks of the stored value, a tap
// anywhere on a row, the stored value marked again after a refusal; a toast on both profiles.
#include "comm/CommListItem.h"
#include "devices/MonitorTimeSetForm.h"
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
MonitorTimeSetForm *timePage(CommRequestPage *page)
{
    return static_cast<MonitorTimeSetForm *>(page);
}

// The checked rows, as minutes.
QList<int> marked(MonitorTimeSetForm *page)
{
    QList<int> minutes;
    for (int i = 0; i < page->buttons().size(); ++i) {
        if (page->buttons().at(i)->isChecked())
            minutes << i + 1;
    }
    return minutes;
}

// Device 3 set to four minutes: the row of the device pages' table.
RequestPageHarness::Case fourMinutes()
{
    return DeviceRequestCases::byName(QStringLiteral("MonitorTimeSetForm: four minutes"));
}
} // namespace

class TstMonitorTimeSetForm : public QObject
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
    void tapOnRowChoosesIt();
    void refusedChoiceMarksStoredValue();

private:
    RequestPageHarness *m_h = nullptr;
};

void TstMonitorTimeSetForm::initTestCase()
{
    // Device 2 stores 9 minutes, outside the choices.
    QByteArray ini = RequestPageHarness::deviceSettings();
    ini.replace("monitorTime=4", "monitorTime=9");
    m_h = new RequestPageHarness(ini, ProfileRunner::profile());
    QVERIFY2(m_h->isValid(), qPrintable(m_h->error()));
}

void TstMonitorTimeSetForm::cleanupTestCase()
{
    delete m_h;
}

void TstMonitorTimeSetForm::otherProfile()
{
    if (ProfileRunner::profile() == 1)
        QSKIP("this process runs profile 1 already");
    QString log;
    const int rc = ProfileRunner::runChild(1, {QStringLiteral("screenshot")}, &log);
    QVERIFY2(rc == 0, qPrintable(log));
}

void TstMonitorTimeSetForm::screenshot()
{
    const int profile = CommHander::getInstance()->m_screenType;
    QCOMPARE(m_h->check(fourMinutes(), RequestPageHarness::Success), QString());
    auto *page = timePage(m_h->page());
    QCOMPARE(marked(page), QList<int>{4});
    RequestPageHarness::riseToast(page);
    QVERIFY(ProfileRunner::saveScreenshot(m_h->grab(), QStringLiteral("monitortimesetform-toast-profile%1.png").arg(profile)));
}

void TstMonitorTimeSetForm::storedValueMarked_data()
{
    QTest::addColumn<int>("dev");
    QTest::addColumn<QList<int>>("marks");
    QTest::newRow("3 minutes: the third row alone") << 1 << QList<int>{3};
    QTest::newRow("5 minutes") << 3 << QList<int>{5};
    QTest::newRow("9 minutes: no row") << 2 << QList<int>{};
}

void TstMonitorTimeSetForm::storedValueMarked()
{
    QFETCH(int, dev);
    QFETCH(QList<int>, marks);
    auto *page = timePage(m_h->open(new MonitorTimeSetForm(m_h->stack()), dev));
    QCOMPARE(marked(page), marks);
    QCOMPARE(page->rows().at(2)->nameLabel()->text(), QStringLiteral("3 min"));
    QCOMPARE(m_h->takeSent().size(), 0);
}

void TstMonitorTimeSetForm::tapOnRowChoosesIt()
{
    auto *page = timePage(m_h->open(new MonitorTimeSetForm(m_h->stack()), 1));
    m_h->takeSent();
    // Left of the mark, on the row's text, and again on the row already chosen.
    for (int pass = 0; pass < 2; ++pass) {
        CommListItem *row = page->rows().at(1);
        QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(row->width() / 3, row->height() / 2));
        QCOMPARE(marked(page), QList<int>{2});
        QCOMPARE(m_h->takeRequest(SET_DEV_MONITOR_TIME_REQ), DeviceRequestCases::head(1) + char(2));
    }
}

void TstMonitorTimeSetForm::refusedChoiceMarksStoredValue()
{
    // Device 3 stores 5 minutes; the refused choice of 4 gives way to it again.
    QCOMPARE(m_h->check(fourMinutes(), RequestPageHarness::Failure), QString());
    QCOMPARE(marked(timePage(m_h->page())), QList<int>{5});
}

QTEST_MAIN(TstMonitorTimeSetForm)
#include "tst_monitortimesetform.moc"
