#ifndef SWLANGUAGELIST_H
#define SWLANGUAGELIST_H

#include "comm/CommTableWidget.h"

#include <QFont>
#include <QList>
#include <QSize>
#include <QStringList>

class QLabel;

// The list of the language chooser: one row per registered language, its name written in the
// language's own font, and a check mark beside the language that is active. The current row
// (the one OK takes) is drawn bold and blue with a bar at its left; a tap moves it, while the
// check mark stays with the active language.
class SwLanguageList : public CommTableWidget
{
    Q_OBJECT
public:
    static constexpr int kNameColumn = 0;
    static constexpr int kIconColumn = 1;

    explicit SwLanguageList(QWidget *parent = nullptr);

    // Fills the rows; an empty list of names leaves the table as it is.
    void setList(const QStringList &names, const QList<QFont> &fonts);
    // Puts the check mark on the row and makes it current.
    void setSelectIcon(int row);

    QString normalStyle() const { return m_normalStyle; }
    QString currentStyle() const { return m_currentStyle; }
    QSize iconSize() const { return m_iconSize; }
    QLabel *nameLabel(int row) const;
    // The row holding the check mark, -1 before setSelectIcon.
    int selectIconRow() const { return m_selectRow; }

public slots:
    void currentCellChanged(int currentRow, int currentColumn, int previousRow, int previousColumn);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QStringList m_names;
    QList<QFont> m_fonts;
    QString m_normalStyle;
    QString m_currentStyle;
    QSize m_iconSize;
    int m_selectRow = -1;
};

#endif // SWLANGUAGELIST_H
