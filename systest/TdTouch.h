#ifndef TDTOUCH_H
#define TDTOUCH_H

#include <QDialog>
#include <QPainterPath>
#include <QVector>

class QLabel;
class QPushButton;

// The line-drawing check of the touch test: the screen is divided into 26 columns by 14 rows,
// drawn in grey with both diagonals; the tester draws along the diagonals and every touch point
// is drawn and counted in its column and row. "检测" paints red the columns and rows with
// clearly fewer points than the others, so that the tester can draw over them again and see
// whether the panel has a fault there; "清除" starts over and "返回" closes the dialog.
class TdTouch : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kColumns = 26;
    static constexpr int kRows = 14;

    explicit TdTouch(QWidget *parent = nullptr);

    // Draws one touch point and counts it in its column and row.
    void addTouchPoint(const QPoint &point);
    // The count below which a column or row is marked: the mean less one standard deviation of
    // the counts other than the highest and the lowest (0 included); 0 when none are left.
    static int calcDiff(const QVector<int> &counts);

    const QVector<int> &columnCounts() const { return m_columnCounts; }
    const QVector<int> &rowCounts() const { return m_rowCounts; }
    QLabel *firstLine() const { return m_label; }
    QLabel *secondLine() const { return m_label2; }

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void on_btnClear_released();
    void on_btnReturn_released();
    void on_btnCheck_released();

private:
    void buildForm();
    void setFirstInstructions();
    // Marks the cells of one axis whose counts are below the threshold; returns the threshold.
    int markThin(const QVector<int> &counts, const char *prefix, bool columns);

    QLabel *m_label = nullptr;
    QLabel *m_label2 = nullptr;
    double m_cellWidth = 0;
    double m_cellHeight = 0;
    QVector<int> m_columnCounts;
    QVector<int> m_rowCounts;
    QPainterPath m_gridPath;
    QPainterPath m_pointPath;
    QPainterPath m_redColumnPath;
    QPainterPath m_redRowPath;
};

#endif // TDTOUCH_H
