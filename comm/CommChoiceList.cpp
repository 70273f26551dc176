/*
 * Shows each choice as a QLabel cell widget rather than a table item, so the highlight is drawn by
 * swapping the label's style sheet. setList fills the name column, setSelected puts a check-mark
 * label in the icon column and makes its row current, and the table's currentCellChanged signal
 * restyles the old and new rows. Column widths are recomputed from the shares on every resize.
 */
#include "comm/CommChoiceList.h"

#include "comm/CommWidget.h"
#include "sys/CommHander.h"

#include <QLabel>
#include <QPixmap>
#include <QResizeEvent>

CommChoiceList::CommChoiceList(int columns, int nameColumn, int iconColumn, QWidget *parent)
    : CommTableWidget(parent)
    , m_nameColumn(nameColumn)
    , m_iconColumn(iconColumn)
{
    if (CommHander::getInstance()->m_screenType == 1) {
        m_normalStyle = QStringLiteral("QLabel{font:normal normal 18px;color:#000000; border: 0px; padding: 30px 16px;}");
        m_selectedStyle = QStringLiteral(
            "QLabel{font:normal bold 21px;color:#37bdff;border-left: 5px solid #37bdff; padding: 30px 26px;}");
        m_iconSize = QSize(30, 30);
    } else {
        m_normalStyle = QStringLiteral("QLabel{font:normal normal 25px;color:#000000; border: 0px; padding: 42px 20px;}");
        m_selectedStyle = QStringLiteral(
            "QLabel{font:normal bold 28px;color:#37bdff;border-left: 7px solid #37bdff; padding: 42px 30px;}");
        m_iconSize = QSize(35, 35);
    }
    setColumnCount(columns);
    // Connected before any row exists, so the setCurrentCell in setSelected already styles its
    // row.
    connect(this, &QTableWidget::currentCellChanged, this, &CommChoiceList::currentCellChanged);
}

void CommChoiceList::setList(const QVector<QString> &names, const QVector<QFont> &fonts)
{
    if (names.isEmpty())
        return;
    m_nameList = names;
    m_fontList = fonts;
    setRowCount(names.size());
    for (int i = 0; i < names.size(); ++i) {
        auto *label = new QLabel(this);
        // Catalogue names are shown as they stand, never as markup.
        label->setTextFormat(Qt::PlainText);
        label->setText(names.at(i));
        // fonts may be shorter than names; rows past its end keep the table's font.
        if (i < fonts.size())
            label->setFont(fonts.at(i));
        setCellWidget(i, m_nameColumn, label);
        // Each row is as tall as its label needs plus 5 px, so a larger font gives a taller row.
        setRowHeight(i, label->minimumSizeHint().height() + 5);
    }
}

void CommChoiceList::setSelected(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    auto *icon = new QLabel(this);
    icon->setAlignment(Qt::AlignCenter);
    const QPixmap mark(QString::fromLocal8Bit(getPicPath(QStringLiteral("/comm/select_icon.png"))));
    if (!mark.isNull())
        icon->setPixmap(mark.scaled(m_iconSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // setCellWidget drops the widget the cell held before, so calling this twice on one row leaves
    // one mark.
    setCellWidget(row, m_iconColumn, icon);
    m_checkedRow = row;
    setCurrentCell(row, m_nameColumn);
}

QLabel *CommChoiceList::nameLabel(int row) const
{
    return qobject_cast<QLabel *>(cellWidget(row, m_nameColumn));
}

void CommChoiceList::currentCellChanged(int currentRow, int, int previousRow, int)
{
    if (previousRow >= 0) {
        // nameLabel gives null for a row without a label, so an unfilled table is left as it is.
        if (QLabel *previous = nameLabel(previousRow))
            previous->setStyleSheet(m_normalStyle);
    }
    if (QLabel *current = nameLabel(currentRow))
        current->setStyleSheet(m_selectedStyle);
}

void CommChoiceList::resizeEvent(QResizeEvent *event)
{
    const int w = width();
    for (int c = 0; c < m_shares.size(); ++c) {
        // Width 600 with shares 0.2 and 0.8 gives columns of 120 and 470 px.
        const int last = c == m_shares.size() - 1 ? 10 : 0;
        setColumnWidth(c, static_cast<int>(w * m_shares.at(c)) - last);
    }
    CommTableWidget::resizeEvent(event);
}
