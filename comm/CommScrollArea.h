#ifndef COMMSCROLLAREA_H
#define COMMSCROLLAREA_H

#include <QScrollArea>

#include "comm/CommScrollHandler.h"

// A scroll area moved by the finger (kinetic vertical scrolling). While a drag is in progress
// its content is transparent for the pointer, so the content's buttons do not see the gesture.
class CommScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit CommScrollArea(QWidget *parent = nullptr);

    CommScrollHandler *scrollHandler() { return &m_handler; }

public slots:
    void lockTouch();
    void unlockTouch();

protected:
    bool event(QEvent *e) override;

private:
    CommScrollHandler m_handler;
};

#endif // COMMSCROLLAREA_H
