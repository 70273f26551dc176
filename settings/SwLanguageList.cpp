#include "settings/SwLanguageList.h"

#include "ctrl/LogTag.h"

#include <QResizeEvent>

SwLanguageList::SwLanguageList(QWidget *parent)
    : CommChoiceList(2, kNameColumn, kIconColumn, parent)
{
    // The mark column leaves room for the scroll bar that eleven languages bring.
    setColumnShares({0.75, 0.25});
    // Every name starts in the normal style; a selection shows no colour of its own.
    setStyleSheet(normalStyle() + QStringLiteral("QTableView { border: 0px; selection-background-color:#ffffff}"));
}

void SwLanguageList::setList(const QStringList &names, const QList<QFont> &fonts)
{
    CommChoiceList::setList(names.toVector(), fonts.toVector());
}

void SwLanguageList::resizeEvent(QResizeEvent *event)
{
    CommChoiceList::resizeEvent(event);
    UI_LOG("SwL") << "resize:" << size();
}
