#include "settings/SwLanguageList.h"

#include "comm/CommWidget.h"
#include "ctrl/LogTag.h"
#include "sys/CommHander.h"

#include <QLabel>
#include <QPixmap>
#include <QResizeEvent>

SwLanguageList::SwLanguageList(QWidget *parent)
    : CommTableWidget(parent)
{
    if (CommHander::getInstance()->m_screenType == 1) {
        m_normalStyle = QStringLiteral(
            "QLabel{font:normal normal 18px;color:#000000; border: 0px; padding: 30px 16px;}");
        m_currentStyle = QStringLiteral(
            "QLabel{font:normal bold 21px;color:#37bdff;border-left: 5px solid #37bdff; padding: 30px 26px;}");
        m_iconSize = QSize(30, 30);
    } else {
        m_normalStyle = QStringLiteral(
            "QLabel{font:normal normal 25px;color:#000000; border: 0px; padding: 42px 20px;}");
        m_currentStyle = QStringLiteral(
            "QLabel{font:normal bold 28px;color:#37bdff;border-left: 7px solid #37bdff; padding: 42px 30px;}");
        m_iconSize = QSize(35, 35);
    }
    setColumnCount(2);
    // Every name starts in the normal style; a selection shows no colour of its own.
    setStyleSheet(m_normalStyle + QStringLiteral("QTableView { border: 0px; selection-background-color:#ffffff}"));
    connect(this, &QTableWidget::currentCellChanged, this, &SwLanguageList::currentCellChanged);
}

void SwLanguageList::setList(const QStringList &names, const QList<QFont> &fonts)
{
    if (names.isEmpty())
        return;
    m_names = names;
    m_fonts = fonts;
    setRowCount(names.size());
    for (int i = 0; i < names.size(); ++i) {
        auto *label = new QLabel(names.at(i), this);
        if (i < fonts.size())
            label->setFont(fonts.at(i));
        setCellWidget(i, kNameColumn, label);
        setRowHeight(i, label->minimumSizeHint().height() + 5);
    }
}

void SwLanguageList::setSelectIcon(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    auto *icon = new QLabel(this);
    icon->setAlignment(Qt::AlignCenter);
    const QPixmap picture(QString::fromLocal8Bit(getPicPath(QStringLiteral("/comm/select_icon.png"))));
    if (!picture.isNull())
        icon->setPixmap(picture.scaled(m_iconSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    setCellWidget(row, kIconColumn, icon);
    m_selectRow = row;
    setCurrentCell(row, kNameColumn);
}

QLabel *SwLanguageList::nameLabel(int row) const
{
    return qobject_cast<QLabel *>(cellWidget(row, kNameColumn));
}

void SwLanguageList::currentCellChanged(int currentRow, int, int previousRow, int)
{
    if (previousRow >= 0) {
        if (QLabel *previous = nameLabel(previousRow))
            previous->setStyleSheet(m_normalStyle);
    }
    if (QLabel *current = nameLabel(currentRow))
        current->setStyleSheet(m_currentStyle);
}

void SwLanguageList::resizeEvent(QResizeEvent *event)
{
    // The table's own width (the event is the viewport's): the mark column leaves room for the
    // scroll bar that eleven languages bring.
    const int w = width();
    setColumnWidth(kNameColumn, static_cast<int>(w * 0.75));
    setColumnWidth(kIconColumn, w / 4 - 10);
    UI_LOG("SwL") << "resize:" << size();
    CommTableWidget::resizeEvent(event);
}
