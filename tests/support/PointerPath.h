#ifndef POINTERPATH_H
#define POINTERPATH_H

#include <QPoint>
#include <QVector>

class QWidget;

// One finger (or the mouse) moved along a path over a shown widget: pressed at the first point,
// moved through the others, lifted at the last. Touch goes through the platform as the panel
// sends it (the toolkit makes the mouse events and keeps the pointer on the pressed widget);
// mouse events go through the window as a remote viewer sends them. Points are in `w`'s
// coordinates.
class PointerPath
{
public:
    enum class Input { Touch, Mouse };

    // With `pauseMs`, the event loop runs that long after each event but the last, as a panel
    // that reports a moving finger every few milliseconds: what a widget does a moment after an
    // event has then happened before the next one.
    static void run(QWidget *w, const QVector<QPoint> &path, Input input, int pauseMs = 0);
    // From `from` to `from + offset` in steps of at most 10 pixels; an offset of 0 is a tap.
    static QVector<QPoint> line(const QPoint &from, const QPoint &offset);
};

#endif // POINTERPATH_H
