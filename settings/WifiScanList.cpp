/*
 * Fills a two-column table with one row per scanned network: a signal picture chosen by level in
 * column 0 and the name as plain text in column 1. setWifiList rebuilds every row, styles it as
 * not current and fits its height to its padded cells. The table's currentCellChanged drives
 * currentChangedEvent, which restyles the old and new rows and re-emits valid rows. resizeEvent
 * keeps the picture column at the picture size plus a margin and gives the rest of the width to
 * the names.
 */
#include "settings/WifiScanList.h"

#include "comm/CommWidget.h"

#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QResizeEvent>

namespace {
// The current styles add a 7 px bar and move the picture 10 px and the name 17 px to the right.
// Every style keeps the same 10 px vertical padding, so a row's height does not change with its
// state.
const char kPicStyle[] = "QLabel{border: 0px; padding: 10px 0px 10px 20px;}";
const char kPicCurrentStyle[] = "QLabel{border-left: 7px solid #87CEEB; padding: 10px 0px 10px 30px;}";
const char kNameStyle[] = "QLabel{border: 0px; padding: 10px 0px 10px 10px;}";
const char kNameCurrentStyle[] = "QLabel{border: 0px; padding: 10px 0px 10px 27px;}";
constexpr int kPicColumnExtra = 40;
constexpr int kNameColumnGap = 10;
} // namespace

WifiScanList::WifiScanList(QWidget *parent)
    : CommTableWidget(parent)
{
    setObjectName(QStringLiteral("WifiScanList"));
    // Pictures are 23 px when m_screenType is 1 and 30 px otherwise; the same size sets the first
    // column's width in resizeEvent.
    m_picSize = CommHander::getInstance()->m_screenType == 1 ? 23 : 30;
    setColumnCount(2);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The header's least width follows the font and would widen the picture column, pushing
    // the names past the right edge.
    horizontalHeader()->setMinimumSectionSize(1);
    setStyleSheet(QStringLiteral("QPushButton{border-radius:20px;padding:8px 15px;color:#1E90FF;background:#F0FFFF}"
                                 "QTableView { border: 0px; selection-background-color:#FFFFFF}"));
    connect(this, &QTableWidget::currentCellChanged, this, &WifiScanList::currentChangedEvent);
}

void WifiScanList::setWifiList(const QVector<CommHander::WifiListItem> &list)
{
    setEnabled(false);
    clear();
    // Going to 0 rows first makes every row new, so no row from the previous list survives into
    // the new one.
    setRowCount(0);
    setRowCount(list.size());
    for (int i = 0; i < list.size(); ++i) {
        const CommHander::WifiListItem &item = list.at(i);
        auto *pic = new QLabel;
        const QString path = CommHander::appDir()
            + QStringLiteral("/pic/comm/wifi_%1.png").arg(CommHander::rssiToLevel(item.signal));
        pic->setPixmap(QPixmap(path).scaled(m_picSize, m_picSize, Qt::KeepAspectRatioByExpanding,
                                            Qt::SmoothTransformation));
        pic->setProperty("level", CommHander::rssiToLevel(item.signal));
        auto *name = new QLabel;
        name->setTextFormat(Qt::PlainText);
        name->setText(item.ssid);
        setCellWidget(i, 0, pic);
        setCellWidget(i, 1, name);
        styleRow(i, false);
        fitRowHeight(i);
    }
    setEnabled(true);
}

void WifiScanList::clearList()
{
    clear();
    setRowCount(0);
}

void WifiScanList::styleRow(int row, bool current)
{
    if (QWidget *pic = cellWidget(row, 0))
        pic->setStyleSheet(QLatin1String(current ? kPicCurrentStyle : kPicStyle));
    if (QWidget *name = cellWidget(row, 1))
        name->setStyleSheet(QLatin1String(current ? kNameCurrentStyle : kNameStyle));
}

void WifiScanList::fitRowHeight(int row)
{
    // The cells pad their picture and text by 10 px above and below: a row of the table's
    // default height cuts the bottom of the text off.
    int height = 0;
    for (int column = 0; column < 2; ++column) {
        if (QWidget *cell = cellWidget(row, column)) {
            cell->ensurePolished();
            height = qMax(height, cell->sizeHint().height());
        }
    }
    // A row with no cell widgets keeps its height.
    if (height > 0)
        setRowHeight(row, height);
}

void WifiScanList::currentChangedEvent(int currentRow, int, int previousRow, int)
{
    // Both rows are range-checked because Qt reports -1 when there is no previous or current cell.
    if (previousRow >= 0 && previousRow < rowCount())
        styleRow(previousRow, false);
    if (currentRow >= 0 && currentRow < rowCount()) {
        styleRow(currentRow, true);
        emit currentRowChanged(currentRow);
    }
}

void WifiScanList::resizeEvent(QResizeEvent *event)
{
    CommTableWidget::resizeEvent(event);
    const int picColumn = m_picSize + kPicColumnExtra;
    setColumnWidth(0, picColumn);
    // Example: with 30 px pictures on a 400 px wide table, column 0 is 70 px and column 1 is 400 -
    // 70 - 10 = 320 px. A table narrower than 80 px gets a zero-width name column.
    setColumnWidth(1, qMax(0, event->size().width() - picColumn - kNameColumnGap));
}
