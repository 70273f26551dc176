/*
 * Sets up a borderless two-column choice list, its columns sharing the width three to one.
 */
#include "settings/SwBacklightList.h"

SwBacklightList::SwBacklightList(QWidget *parent)
    : CommChoiceList(2, 0, 1, parent)
{
    setObjectName(QStringLiteral("SwBacklightList"));
    setColumnShares({0.75, 0.25});
    setStyleSheet(normalStyle() + QStringLiteral("QTableView { border: 0px; selection-background-color:#ffffff}"));
}
