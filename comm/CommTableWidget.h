#ifndef COMMTABLEWIDGET_H
#define COMMTABLEWIDGET_H

#include <QTableWidget>

#include "comm/CommScrollHandler.h"

// The base of the settings lists: a table moved by the finger (kinetic vertical scrolling).
// While a drag is in progress its rows do not see the pointer; the final release reaches them.
class CommTableWidget : public QTableWidget
{
    Q_OBJECT
public:
    explicit CommTableWidget(QWidget *parent = nullptr);

    CommScrollHandler *scrollHandler() { return &m_handler; }
    bool isUnlocked() const { return m_unlocked; }

public slots:
    void lockTouch();
    void unlockTouch();

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    CommScrollHandler m_handler;
    bool m_unlocked = true;
};

#endif // COMMTABLEWIDGET_H
