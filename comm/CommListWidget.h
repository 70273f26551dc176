#ifndef COMMLISTWIDGET_H
#define COMMLISTWIDGET_H

#include "comm/CommWidget.h"

#include <QVector>

// The white list of a settings page: its rows stacked from the top at a fixed row height, each
// followed by a thin separator line. The list lays itself out on every show; rows hidden with
// hide() leave no gap. With a stretch row last, that row takes the rest of the list's height.
class CommListWidget : public CommWidget
{
    Q_OBJECT
public:
    static constexpr int kSeparatorHeight = 3;
    static constexpr int kClearedPos = -500;
    // The separator line: light grey on the white list.
    static constexpr unsigned kSeparatorColor = 0xDCDFE4;

    // With `parent` the list is built in the place it will be shown (a scroll area's viewport),
    // so that rows made in it are not resolved again when it is placed; it keeps its own size.
    explicit CommListWidget(QWidget *parent = nullptr);

    // Adopts the row (it becomes a child of the list), appends it and lays the list out (the
    // separators of a list that is not visible wait for its show).
    void addItem(CommWidget *item);
    // Like addItem for the last row, which then takes the rest of the list's height.
    void addStretchItem(CommWidget *item);
    // Moves every row and separator out of sight and forgets the rows; they stay children of
    // the list, neither hidden nor deleted. The separators go at the next layout.
    void clearItems();
    void updateLayout();

    int rowWidth() const { return m_rowWidth; }
    int rowHeight() const { return m_rowHeight; }
    bool hasStretch() const { return m_stretch; }
    QVector<CommWidget *> items() const { return m_items; }
    QVector<QObject *> separators() const { return m_lines; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // The pass of addItem and addStretchItem: full on a visible list, else rows only.
    void layoutAfterAdd();
    // Fixes and places one plain row at y; returns the y of the next row.
    int placeRow(CommWidget *item, int y);
    // Places the stretch row at y; returns the y below it.
    int placeStretchRow(CommWidget *item, int y);
    void deleteClearedLines();

    int m_rowWidth = 0;
    int m_rowHeight = 0;
    bool m_stretch = false;
    QVector<CommWidget *> m_items;
    QVector<QObject *> m_lines;
    // Separators of rows that clearItems forgot: deleted at the next layout.
    QVector<QObject *> m_clearedLines;
};

#endif // COMMLISTWIDGET_H
