/*
 * Drives one press, move and release gesture along a list of points, either as touch events sent
 * to the widget or as mouse events sent to its top-level window, and can let the event loop run
 * between events; line builds such a path in short steps.
 */
#include "support/PointerPath.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTouchDevice>
#include <QWidget>
#include <QWindow>

void PointerPath::run(QWidget *w, const QVector<QPoint> &path, Input input, int pauseMs)
{
    if (path.isEmpty())
        return;
    const auto pause = [pauseMs] {
        if (pauseMs > 0)
            QTest::qWait(pauseMs);
    };
    QWidget *top = w->window();
    if (input == Input::Touch) {
        // The platform drops touch points off its screen (800 by 600 offscreen): the window is
        // moved for the gesture so that the whole path lies on the screen.
        const QPoint home = top->pos();
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QRect pathRect(w->mapToGlobal(path.first()), QSize(1, 1));
        for (const QPoint &p : path)
            pathRect |= QRect(w->mapToGlobal(p), QSize(1, 1));
        if (!screen.contains(pathRect))
            top->move(home + screen.center() - pathRect.center());
        // The device is created once and kept for the whole process, so every touch gesture uses
        // the same one.
        static QTouchDevice *device = QTest::createTouchDevice();
        QTest::touchEvent(w, device).press(0, path.first(), w);
        for (int i = 1; i < path.size(); ++i) {
            pause();
            QTest::touchEvent(w, device).move(0, path.at(i), w);
        }
        pause();
        QTest::touchEvent(w, device).release(0, path.last(), w);
        top->move(home);
        return;
    }
    QWindow *window = top->windowHandle();
    // Mouse positions are mapped into the top-level window's coordinates, as the window receives
    // them.
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, w->mapTo(top, path.first()));
    for (int i = 1; i < path.size(); ++i) {
        pause();
        QTest::mouseMove(window, w->mapTo(top, path.at(i)));
    }
    pause();
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, w->mapTo(top, path.last()));
}

QVector<QPoint> PointerPath::line(const QPoint &from, const QPoint &offset)
{
    QVector<QPoint> path{from};
    const int length = offset.manhattanLength();
    // Example: from (0,0) with offset (25,0) the length is 25, giving (10,0), (20,0) and then the
    // end (25,0); a zero offset leaves only the start.
    for (int step = 10; step < length; step += 10)
        path.append(from + offset * step / length);
    if (length > 0)
        path.append(from + offset);
    return path;
}
