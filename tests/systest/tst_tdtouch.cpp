// The line-drawing check: the threshold of thin columns and rows, the counting of touch points
// by cell, the red areas a check paints and what "清除" resets.
#include "support/ProfileRunner.h"
#include "support/TestRoot.h"
#include "sys/CommHander.h"
#include "systest/TdTouch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTouchDevice>
#include <QTouchEvent>

namespace {
const QColor kRed(255, 100, 100);

void sendTouch(QWidget *w, const QList<QPointF> &points)
{
    static QTouchDevice *device = QTest::createTouchDevice();
    QList<QTouchEvent::TouchPoint> list;
    int id = 0;
    for (const QPointF &p : points) {
        QTouchEvent::TouchPoint tp(id++);
        tp.setState(Qt::TouchPointPressed);
        tp.setPos(p);
        tp.setScreenPos(w->mapToGlobal(p.toPoint()));
        list << tp;
    }
    QTouchEvent event(QEvent::TouchBegin, device, Qt::NoModifier, Qt::TouchPointPressed, list);
    QCoreApplication::sendEvent(w, &event);
}

void release(TdTouch &dialog, const char *button)
{
    auto *b = dialog.findChild<QPushButton *>(QLatin1String(button));
    QVERIFY(b);
    QTest::mouseClick(b, Qt::LeftButton);
}
} // namespace

class TstTdTouch : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void calcDiff_data();
    void calcDiff();
    void touchPointsCountedByCell();
    void checkMarksThinColumnsAndRowsAndClearResets();
    void screenshotAfterCheck();
    void otherProfile();

private:
    QScopedPointer<TestRoot> m_root;
};

void TstTdTouch::initTestCase()
{
    m_root.reset(new TestRoot);
    CommHander::getInstance(ProfileRunner::profile())->stopTimer();
}

void TstTdTouch::calcDiff_data()
{
    QTest::addColumn<QVector<int>>("counts");
    QTest::addColumn<int>("threshold");

    QVector<int> columns(26, 10);
    columns[3] = 20;
    columns[11] = 2;
    QTest::newRow("24 tens, a 20 and a 2: 9.68 less 1.57") << columns << 8;
    QTest::newRow("all rows alike: nothing kept") << QVector<int>(14, 7) << 0;
    QVector<int> rows(14, 4);
    rows[2] = 0;
    rows[7] = 9;
    QTest::newRow("twelve fours, a 0 and a 9") << rows << 4;
    QTest::newRow("nothing drawn") << QVector<int>(26, 0) << 0;
    QTest::newRow("only highest and empty cells") << QVector<int>{0, 5, 5, 0, 5} << 0;
}

void TstTdTouch::calcDiff()
{
    QFETCH(QVector<int>, counts);
    QFETCH(int, threshold);
    QCOMPARE(TdTouch::calcDiff(counts), threshold);
}

void TstTdTouch::touchPointsCountedByCell()
{
    TdTouch dialog;
    dialog.resize(1280, 800); // cells of 49 by 57
    dialog.show();
    // Two fingers, the second one resting: every event counts both again.
    for (int i = 0; i < 3; ++i)
        sendTouch(&dialog, {QPointF(48, 56), QPointF(49 * 25 + 1, 57 * 13 + 1)});
    QCOMPARE(dialog.columnCounts()[0], 3);
    QCOMPARE(dialog.rowCounts()[0], 3);
    QCOMPARE(dialog.columnCounts()[25], 3);
    QCOMPARE(dialog.rowCounts()[13], 3);
    // Beyond the last cell (the remainder of the width) and outside: drawn, not counted.
    dialog.addTouchPoint(QPoint(49 * 26 + 2, 57 * 14 + 2));
    dialog.addTouchPoint(QPoint(-60, -60));
    int columnsTotal = 0, rowsTotal = 0;
    for (int c : dialog.columnCounts())
        columnsTotal += c;
    for (int r : dialog.rowCounts())
        rowsTotal += r;
    QCOMPARE(columnsTotal, 6);
    QCOMPARE(rowsTotal, 6);
}

void TstTdTouch::checkMarksThinColumnsAndRowsAndClearResets()
{
    TdTouch dialog;
    dialog.resize(1280, 800);
    dialog.show();
    const int cw = 49, ch = 57;
    // Points outside the other axis count in one axis only. Columns: 10 each, column 5 has
    // 20, column 17 only 2. Rows: 4 each, row 3 none, row 9 nine.
    for (int c = 0; c < 26; ++c) {
        const int n = c == 5 ? 20 : c == 17 ? 2 : 10;
        for (int i = 0; i < n; ++i)
            dialog.addTouchPoint(QPoint(c * cw + 20, -100));
    }
    for (int r = 0; r < 14; ++r) {
        const int n = r == 3 ? 0 : r == 9 ? 9 : 4;
        for (int i = 0; i < n; ++i)
            dialog.addTouchPoint(QPoint(-100, r * ch + 20));
    }
    release(dialog, "btnCheck");

    QImage image = dialog.grab().toImage();
    const int clearRowY = 12 * ch + 28;
    const int clearColumnX = 20 * cw + 24;
    QCOMPARE(image.pixelColor(17 * cw + 24, clearRowY), kRed);
    QVERIFY(image.pixelColor(5 * cw + 24, clearRowY) != kRed);
    QVERIFY(image.pixelColor(8 * cw + 24, clearRowY) != kRed);
    QCOMPARE(image.pixelColor(clearColumnX, 3 * ch + 28), kRed);
    QVERIFY(image.pixelColor(clearColumnX, 9 * ch + 28) != kRed);
    QVERIFY(image.pixelColor(clearColumnX, 6 * ch + 28) != kRed);
    QCOMPARE(dialog.firstLine()->text(), QStringLiteral("红色区域可能出现问题"));
    QCOMPARE(dialog.secondLine()->text(), QStringLiteral("在红色区域均匀画线，确认是否有异常"));

    release(dialog, "btnClear");
    image = dialog.grab().toImage();
    QVERIFY(image.pixelColor(17 * cw + 24, clearRowY) != kRed);
    QVERIFY(image.pixelColor(clearColumnX, 3 * ch + 28) != kRed);
    QCOMPARE(dialog.columnCounts(), QVector<int>(26, 0));
    QCOMPARE(dialog.rowCounts(), QVector<int>(14, 0));
    QCOMPARE(dialog.firstLine()->text(), QStringLiteral("在屏幕灰色对角线上均匀画线"));
    QCOMPARE(dialog.secondLine()->text(), QStringLiteral("留意点的连续性"));
    // The grid stays: a grid line between columns 0 and 1 is grey.
    QCOMPARE(image.pixelColor(cw, clearRowY), QColor(Qt::gray));

    // A check with nothing drawn marks nothing.
    release(dialog, "btnCheck");
    image = dialog.grab().toImage();
    QVERIFY(image.pixelColor(17 * cw + 24, clearRowY) != kRed);
    QVERIFY(image.pixelColor(clearColumnX, 3 * ch + 28) != kRed);

    // "返回" ends the run with 0.
    QSignalSpy finished(&dialog, &QDialog::finished);
    release(dialog, "btnReturn");
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().first().toInt(), 0);
}

void TstTdTouch::screenshotAfterCheck()
{
    const CommHander *h = CommHander::getInstance();
    const int w = h->m_screenWidth, ht = h->m_screenHeight;
    TdTouch dialog;
    dialog.resize(w, ht);
    dialog.show();
    // Both diagonals drawn evenly, except for a stretch the panel "missed".
    for (int i = 0; i <= 400; ++i) {
        const double f = i / 400.0;
        if (f > 0.55 && f < 0.62)
            continue;
        sendTouch(&dialog, {QPointF(f * w, f * ht), QPointF(f * w, ht - f * ht)});
    }
    release(dialog, "btnCheck");
    QCoreApplication::sendPostedEvents(); // the labels' new layout
    const QImage image = dialog.grab().toImage();
    QVERIFY(ProfileRunner::saveScreenshot(image, QStringLiteral("tdtouch-check-profile%1.png").arg(ProfileRunner::profile())));
    // The missed stretch is marked: a pixel in the middle of it, away from the points.
    const int missedX = int(0.585 * w);
    QCOMPARE(image.pixelColor(missedX, ht - 5), kRed);
}

void TstTdTouch::otherProfile()
{
    if (ProfileRunner::profile() == 1)
        QSKIP("this process runs profile 1 already");
    QString log;
    const int rc = ProfileRunner::runChild(1, {"screenshotAfterCheck"}, &log);
    QVERIFY2(rc == 0, qPrintable(log));
}

QTEST_MAIN(TstTdTouch)
#include "tst_tdtouch.moc"
