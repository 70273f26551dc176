// The message centre's bottom bar: page counters and the four page buttons for 0, 6, 7, 12 and
// 13 records, the moves each button makes (and the ones it refuses silently), and the entry to
// the unlock records by its button and by its label.
#include "comm/CommCircleButton.h"
#include "devices/MessageBottomBar.h"
#include "support/TestRoot.h"
#include "sys/CommHander.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {
// Which of first, previous, next and last are enabled, as "fpnl" with '-' for a disabled one.
QString enabled(const MessageBottomBar &bar)
{
    QString out;
    const char marks[] = {'f', 'p', 'n', 'l'};
    // Styles 4 to 7 stand for first, previous, next and last in that order; the style minus 4
    // picks the mark, so an enabled style 6 gives 'n' and a disabled one '-'.
    for (int style = 4; style <= 7; ++style)
        out += bar.button(style)->isEnabled() ? QLatin1Char(marks[style - 4]) : QLatin1Char('-');
    return out;
}
} // namespace

class TstMessageBottomBar : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void pages_data();
    void pages();
    void onePageCount();
    void unlockEntry();

private:
    std::unique_ptr<TestRoot> m_root;
};

void TstMessageBottomBar::initTestCase()
{
    m_root.reset(new TestRoot);
    QVERIFY(m_root->isValid());
    // The IPC keys 14 and 15 under /tmp/ui_cmd are claimed in the test root before the handler
    // singleton is first asked for. Its timer is then stopped so nothing of its own fires between
    // the tests.
    QVERIFY(m_root->claimIpcKeys(QStringLiteral("/tmp/ui_cmd"), {14, 15}));
    CommHander::getInstance(0)->stopTimer();
}

void TstMessageBottomBar::pages_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("lastPage");
    QTest::addColumn<QList<int>>("styles");   // buttons pressed in turn
    QTest::addColumn<QList<int>>("emitted");  // pages reported
    QTest::addColumn<QString>("buttons");     // enabled after the presses

    // lastPage is the zero-based index of the last page at six records a page: 0 and 6 records
    // give 0, 7 and 12 give 1, and 13 gives 2, since 13 = 6 + 6 + 1.
    QTest::newRow("no records: nothing to turn") << 0 << 0 << QList<int>{6, 7} << QList<int>()
                                                 << "----";
    QTest::newRow("6 records fill one page") << 6 << 0 << QList<int>{6} << QList<int>() << "----";
    // From page 0 the first next reaches page 1. Page 1 is the last page, so the second press
    // emits nothing and leaves next and last disabled.
    QTest::newRow("7 records: next, then next again does nothing")
        << 7 << 1 << QList<int>{6, 6} << QList<int>{1} << "fp--";
    // Last jumps to page 1 and previous to page 0; the third press, already on page 0, emits
    // nothing.
    QTest::newRow("12 records: two pages") << 12 << 1 << QList<int>{7, 5, 5} << QList<int>{1, 0}
                                           << "--nl";
    QTest::newRow("13 records: last, previous, first")
        << 13 << 2 << QList<int>{7, 5, 4, 4} << QList<int>{2, 1, 0} << "--nl";
    QTest::newRow("13 records: next twice") << 13 << 2 << QList<int>{6, 6} << QList<int>{1, 2}
                                            << "fp--";
    // Styles 3 and 9 are none of the page buttons 4 to 7 nor the unlock style 8, so page 0 stays,
    // with first and previous off.
    QTest::newRow("another style does nothing") << 13 << 2 << QList<int>{3, 9} << QList<int>()
                                                 << "--nl";
}

void TstMessageBottomBar::pages()
{
    QFETCH(int, records);
    QFETCH(int, lastPage);
    QFETCH(QList<int>, styles);
    QFETCH(QList<int>, emitted);
    QFETCH(QString, buttons);

    MessageBottomBar bar(60);
    bar.setOnePageCount(6);
    bar.setTotalCount(records);
    bar.setCurrentPage(0);
    QCOMPARE(bar.totalPage(), lastPage);
    QSignalSpy pages(&bar, &MessageBottomBar::changeCurrentPage);
    for (int style : styles)
        bar.slotBtnClicked(style, true);
    QList<int> got;
    for (const QList<QVariant> &args : pages)
        got << args.at(0).toInt();
    QCOMPARE(got, emitted);
    QCOMPARE(enabled(bar), buttons);
    // With nothing emitted the page stays 0; otherwise it is the last page reported.
    QCOMPARE(bar.currentPage(), emitted.isEmpty() ? 0 : emitted.last());
}

void TstMessageBottomBar::onePageCount()
{
    MessageBottomBar bar(60);
    bar.setTotalCount(13);
    bar.setOnePageCount(0); // refused: six a page stay
    QCOMPARE(bar.onePageCount(), 6);
    QCOMPARE(bar.totalPage(), 2);
    // Thirteen a page puts all 13 records on page 0. Four a page needs four pages (4 + 4 + 4 + 1),
    // so the last index is 3.
    bar.setOnePageCount(13);
    QCOMPARE(bar.totalPage(), 0);
    bar.setOnePageCount(4);
    QCOMPARE(bar.totalPage(), 3);
}

void TstMessageBottomBar::unlockEntry()
{
    MessageBottomBar bar(60);
    bar.resize(1280, 70);
    bar.show();
    // The bar must be shown and exposed for the click on its label to be delivered.
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QSignalSpy pages(&bar, &MessageBottomBar::changeCurrentPage);
    // The unlock button (style 8) and the label each report kUnlockRecords in place of a page
    // number.
    bar.slotBtnClicked(8, true);
    QTest::mouseClick(bar.lockLabel(), Qt::LeftButton);
    QCOMPARE(pages.count(), 2);
    QCOMPARE(pages.at(0).at(0).toInt(), MessageBottomBar::kUnlockRecords);
    QCOMPARE(pages.at(1).at(0).toInt(), MessageBottomBar::kUnlockRecords);
    bar.setLockHidden(true);
    QVERIFY(bar.lockLabel()->isHidden());
}

QTEST_MAIN(TstMessageBottomBar)
#include "tst_messagebottombar.moc"
