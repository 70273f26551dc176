#ifndef COMMTABLEWIDGET_H
#define COMMTABLEWIDGET_H

#include <QMouseEvent>
#include <QTableWidget>

#include <memory>

#include "comm/CommScrollHandler.h"

// The base of the settings lists: a table moved by the finger (kinetic vertical scrolling).
// The rows see a touch only once it has ended as a tap: its press and moves are held back, and
// at the release the rows get the press, then the release. A touch that became a drag reaches
// no row, its final release included, so a scroll never selects the row under the finger.
class CommTableWidget : public QTableWidget
{
    Q_OBJECT
public:
    explicit CommTableWidget(QWidget *parent = nullptr);

    CommScrollHandler *scrollHandler() { return &m_handler; }
    bool isUnlocked() const { return m_unlocked; }
    // Whether the current (or last) touch became a drag.
    bool isDragging() const { return m_dragged; }

public slots:
    void lockTouch();
    void unlockTouch();

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    // The release of a touch: the held press and the release go to the rows after a tap.
    bool releaseReachesRows();

    CommScrollHandler m_handler;
    bool m_unlocked = true;
    bool m_dragged = false;
    std::unique_ptr<QMouseEvent> m_heldPress;
};

#endif // COMMTABLEWIDGET_H
