#ifndef COMMSCROLLAREA_H
#define COMMSCROLLAREA_H

#include <QEvent>
#include <QPointF>
#include <QPointer>
#include <QScrollArea>

#include "comm/CommScrollHandler.h"

class QMouseEvent;

// A scroll area moved by the finger (kinetic vertical scrolling). While a drag is in progress
// its content is transparent for the pointer, so the content's buttons do not see the gesture.
//
// The area watches the pointer events of every widget of its content, so a button that takes
// the press does not hide the drag from it. Once a touch has become a drag, the widget that took
// the press is told the press ended outside it (a release far away, so it clicks nothing), and
// the rest of the touch, the release that ends it included, reaches no widget of the content.
// A drag along a slider is the slider's: the area leaves that touch alone; a drag across it
// scrolls the page, and the slider drops the press (it would read any release as a value).
class CommScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit CommScrollArea(QWidget *parent = nullptr);

    CommScrollHandler *scrollHandler() { return &m_handler; }
    // Whether the current (or last) touch became a drag.
    bool isDragging() const { return m_dragged; }

public slots:
    void lockTouch();
    void unlockTouch();

protected:
    bool event(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void watch(QObject *object);
    // Hands a pointer event to the handler once, however many widgets it passes on its way up;
    // `target` is the widget of the content it was sent to (none for the area's own events).
    void feed(const QMouseEvent *e, QWidget *target);
    // Whether the touch, pressed on a slider, has moved more along the slider than across it,
    // beyond the distance that makes a drag.
    bool movesAlongPressedSlider(const QPointF &screenPos) const;
    void cancelPress();

    CommScrollHandler m_handler;
    QPointer<QWidget> m_pressTarget;
    bool m_dragged = false;
    // The current touch belongs to the slider it was pressed on: nothing of it is fed.
    bool m_sliderDrag = false;
    QPointF m_pressScreenPos;
    bool m_cancelling = false;
    QEvent::Type m_lastType = QEvent::None;
    QPointF m_lastScreenPos;
    ulong m_lastTimestamp = 0;
};

#endif // COMMSCROLLAREA_H
