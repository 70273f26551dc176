#ifndef COMMCHOICELIST_H
#define COMMCHOICELIST_H

#include "comm/CommTableWidget.h"

#include <QFont>
#include <QSize>
#include <QString>
#include <QVector>

class QLabel;

// The list inside a chooser box of the settings pages (screen-saver times, ring tones,
// languages): one text per row, optionally each in a font of its own, a check mark beside the
// entry that was stored when the box opened, and the current row (the one Ok takes) drawn bold
// and blue with a bar at its left. A tap moves the current row; the check mark stays where it
// was put. Styles and the check mark's size follow the screen profile. Subclasses choose the
// columns and may put more into the current row.
class CommChoiceList : public CommTableWidget
{
    Q_OBJECT
public:
    // `columns` in all; the texts stand in `nameColumn`, the check mark in `iconColumn`.
    CommChoiceList(int columns, int nameColumn, int iconColumn, QWidget *parent = nullptr);

    // Fills the rows with plain-text labels; an empty list changes nothing. Row i is written in
    // fonts[i] where given (the style sheets still set its size and weight), else in the table's.
    void setList(const QVector<QString> &names, const QVector<QFont> &fonts = {});
    // Puts the check mark on `row` and makes it current; a row below 0 changes nothing.
    void setSelected(int row);

    QVector<QString> names() const { return m_nameList; }
    QVector<QFont> fonts() const { return m_fontList; }
    QLabel *nameLabel(int row) const;
    // The row holding the check mark, -1 when none.
    int checkedRow() const { return m_checkedRow; }
    QString normalStyle() const { return m_normalStyle; }
    QString selectedStyle() const { return m_selectedStyle; }
    QSize iconSize() const { return m_iconSize; }

public slots:
    // Moves the highlight from the previous to the current row.
    virtual void currentCellChanged(int currentRow, int currentColumn, int previousRow, int previousColumn);

protected:
    // Column widths as shares of the table's width; the last column gives back 10 px.
    void setColumnShares(const QVector<double> &shares) { m_shares = shares; }
    void resizeEvent(QResizeEvent *event) override;

    int m_nameColumn;
    int m_iconColumn;

private:
    QVector<QString> m_nameList;
    QVector<QFont> m_fontList;
    QString m_normalStyle;
    QString m_selectedStyle;
    QSize m_iconSize;
    QVector<double> m_shares;
    int m_checkedRow = -1;
};

#endif // COMMCHOICELIST_H
