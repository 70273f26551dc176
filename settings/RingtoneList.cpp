/*
 * Sets up a three-column choice list that keeps one play button, inside a holder widget, in the
 * current row's button column. On each change of current cell, the previous row's button is hidden
 * and removed before the base class handles the move. A new button is then made for the new row,
 * unless it is row 0. Releasing the button emits play with whichever row is current at that
 * moment.
 */
#include "settings/RingtoneList.h"

#include <QHBoxLayout>
#include <QPushButton>

RingtoneList::RingtoneList(QWidget *parent)
    : CommChoiceList(3, 0, 2, parent)
{
    setObjectName(QStringLiteral("RingtoneList"));
    // The columns take 60 %, 25 % and 15 % of the width, and the button sits in the middle one.
    setColumnShares({0.60, 0.25, 0.15});
    setStyleSheet(QStringLiteral("QPushButton{border-radius:20px;padding:10px 15px;color:#1E90FF;background:#d7f1ff}")
                  + normalStyle() + QStringLiteral("QTableView { border: 0px; selection-background-color:#FFFFFF}"));
}

QWidget *RingtoneList::playButton(int row) const
{
    return cellWidget(row, kButtonColumn);
}

void RingtoneList::currentCellChanged(int currentRow, int currentColumn, int previousRow, int previousColumn)
{
    // The view deletes the button it takes out later; it must not stay on the screen till then.
    if (previousRow >= 0) {
        if (QWidget *old = cellWidget(previousRow, kButtonColumn)) {
            old->hide();
            removeCellWidget(previousRow, kButtonColumn);
        }
    }
    CommChoiceList::currentCellChanged(currentRow, currentColumn, previousRow, previousColumn);
    // Row 0 is mute: nothing to play.
    if (currentRow > 0)
        setCellWidget(currentRow, kButtonColumn, createPlayButton());
}

QWidget *RingtoneList::createPlayButton()
{
    auto *holder = new QWidget(this);
    auto *layout = new QHBoxLayout(holder);
    auto *button = new QPushButton(tr("play"), holder);
    button->setObjectName(QStringLiteral("RingtoneListPlay"));
    button->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(button);
    connect(button, &QPushButton::released, this, [this] { emit play(currentRow()); });
    return holder;
}
