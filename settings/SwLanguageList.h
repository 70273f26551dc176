#ifndef SWLANGUAGELIST_H
#define SWLANGUAGELIST_H

#include "comm/CommChoiceList.h"

#include <QFont>
#include <QList>
#include <QStringList>

// The list of the language chooser: one row per registered language, its name written in the
// language's own font, and a check mark beside the language that is active. The current row
// (the one OK takes) is drawn bold and blue with a bar at its left; a tap moves it, while the
// check mark stays with the active language.
class SwLanguageList : public CommChoiceList
{
    Q_OBJECT
public:
    static constexpr int kNameColumn = 0;
    static constexpr int kIconColumn = 1;

    explicit SwLanguageList(QWidget *parent = nullptr);

    // Fills the rows, row i in fonts[i]; an empty list of names leaves the table as it is.
    void setList(const QStringList &names, const QList<QFont> &fonts);
    // Puts the check mark on the row and makes it current.
    void setSelectIcon(int row) { setSelected(row); }

    // The row holding the check mark, -1 before setSelectIcon.
    int selectIconRow() const { return checkedRow(); }

protected:
    void resizeEvent(QResizeEvent *event) override;
};

#endif // SWLANGUAGELIST_H
