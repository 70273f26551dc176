// The message centre's top bar: the kind list with and without "Call" and the kinds it reports,
// the page's own settings of the day and the kind (which emit nothing), and the refresh button.
#include "devices/DateTimeWidget.h"
#include "devices/MessageTopBar.h"
#include "support/TestRoot.h"
#include "sys/CommHander.h"

#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

class TstMessageTopBar : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void kinds_data();
    void kinds();
    void settersEmitNothing();
    void dateAndRefresh();

private:
    std::unique_ptr<TestRoot> m_root;
};

void TstMessageTopBar::initTestCase()
{
    m_root.reset(new TestRoot);
    QVERIFY(m_root->isValid());
    // Claims the IPC keys 14 and 15 for "/tmp/ui_cmd" before the CommHander singleton is first
    // fetched; if the claim fails, the whole test case stops here.
    QVERIFY(m_root->claimIpcKeys(QStringLiteral("/tmp/ui_cmd"), {14, 15}));
    // The handler's timer is stopped once, before any slot builds a bar.
    CommHander::getInstance(0)->stopTimer();
}

void TstMessageTopBar::kinds_data()
{
    QTest::addColumn<bool>("noCall");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QList<int>>("picked");   // list indexes chosen in turn
    QTest::addColumn<QList<int>>("reported"); // kinds reported

    const QStringList all = {"All type", "Call", "Pir", "Monitor"};
    const QStringList noCall = {"All type", "Pir", "Monitor"};
    // With "Call" listed, the index picked is the kind reported, so 1, 2, 3 and 0 come back
    // unchanged and type() ends at 0.
    QTest::newRow("with Call: the index is the kind") << false << all << QList<int>{1, 2, 3, 0}
                                                      << QList<int>{1, 2, 3, 0};
    // Without "Call" every entry after "All type" moves up one place, so index 1 (Pir) reports 2,
    // index 2 (Monitor) reports 3, and index 0 still reports 0.
    QTest::newRow("without Call: Pir is 2, Monitor 3") << true << noCall << QList<int>{1, 2, 0}
                                                       << QList<int>{2, 3, 0};
    // Index 5 is past the three entries, yet the slot still emits once for it and repeats the last
    // kind, 3, so two signals carry 3.
    QTest::newRow("without Call: an unknown index keeps the kind") << true << noCall
                                                                   << QList<int>{2, 5}
                                                                   << QList<int>{3, 3};
}

void TstMessageTopBar::kinds()
{
    QFETCH(bool, noCall);
    QFETCH(QStringList, entries);
    QFETCH(QList<int>, picked);
    QFETCH(QList<int>, reported);

    MessageTopBar bar;
    // The mode is set before the list is read, so the entries checked are the ones that mode fills
    // in, in order.
    bar.setNoCallMode(noCall);
    QStringList shown;
    for (int i = 0; i < bar.typeBox()->count(); ++i)
        shown << bar.typeBox()->itemText(i);
    QCOMPARE(shown, entries);
    // The spy starts after the list is filled, so only the slot calls below are counted.
    QSignalSpy kinds(&bar, &MessageTopBar::sigEventTypeChange);
    for (int index : picked)
        bar.slotActionChangeType(index);
    QList<int> got;
    for (const QList<QVariant> &args : kinds)
        got << args.at(0).toInt();
    QCOMPARE(got, reported);
    // type() holds the last kind reported, for example 3 after index 5 in the third row.
    QCOMPARE(bar.type(), reported.last());
}

void TstMessageTopBar::settersEmitNothing()
{
    MessageTopBar bar;
    bar.setNoCallMode(true);
    QSignalSpy kinds(&bar, &MessageTopBar::sigEventTypeChange);
    QSignalSpy days(&bar, &MessageTopBar::sigDateChange);
    // setType takes a kind, not an index: in no-Call mode kind 3 sits at index 2 and shows
    // "Monitor".
    bar.setType(3);
    QCOMPARE(bar.typeBox()->currentText(), QStringLiteral("Monitor"));
    QCOMPARE(bar.type(), 3);
    bar.resetType();
    QCOMPARE(bar.typeBox()->currentIndex(), 0);
    QCOMPARE(bar.type(), 0);
    bar.setDate(QDate(2024, 1, 5));
    QCOMPARE(bar.dateWidget()->date(), QDate(2024, 1, 5));
    // Switching back to Call mode refills the list, and that must emit nothing either.
    bar.setNoCallMode(false); // refilling the list
    QCOMPARE(kinds.count(), 0);
    QCOMPARE(days.count(), 0);
    // The user's choice through the list itself is reported.
    bar.typeBox()->setCurrentIndex(2);
    // In Call mode index 2 is kind 2, so the one signal carries 2.
    QCOMPARE(kinds.count(), 1);
    QCOMPARE(kinds.at(0).at(0).toInt(), 2);
}

void TstMessageTopBar::dateAndRefresh()
{
    MessageTopBar bar;
    QSignalSpy days(&bar, &MessageTopBar::sigDateChange);
    QSignalSpy refresh(&bar, &MessageTopBar::sigRefresh);
    // The date widget's signal is emitted by hand, and the bar must pass the same date on once
    // through sigDateChange.
    emit bar.dateWidget()->dateChanged(QDate(2024, 3, 1));
    QCOMPARE(days.count(), 1);
    QCOMPARE(days.at(0).at(0).toDate(), QDate(2024, 3, 1));
    // A real mouse click, so the button's clicked connection is what raises sigRefresh.
    QTest::mouseClick(bar.refreshButton(), Qt::LeftButton);
    QCOMPARE(refresh.count(), 1);
}

QTEST_MAIN(TstMessageTopBar)
#include "tst_messagetopbar.moc"
