/*
 * Turns the viewport's mouse events into input for the CommScrollHandler, which moves the vertical
 * scroll bar, and decides at each release whether the rows see the touch. A press is copied and
 * held, and every press, move and release is passed to the handler. Only the release of a touch
 * that the handler never locked replays the held press to the table and then lets the release
 * through.
 */
#include "comm/CommTableWidget.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QScroller>

CommTableWidget::CommTableWidget(QWidget *parent)
    : QTableWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_AcceptTouchEvents, true);
    horizontalHeader()->setVisible(false);
    verticalHeader()->setVisible(false);
    setShowGrid(false);

    // Both bars are disabled so a finger cannot grab them. The vertical bar is still moved by the
    // handler and appears when the rows overflow.
    horizontalScrollBar()->setEnabled(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setEnabled(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    // Our own handler does the kinetic scrolling; the toolkit's must not compete with it.
    QScroller::ungrabGesture(viewport());
    QScroller::ungrabGesture(this);

    // Per-pixel mode makes the scroll bar value a pixel offset, so the handler can move the rows
    // smoothly rather than a whole row at a time.
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);

    viewport()->installEventFilter(this);
    m_handler.setScrollBar(verticalScrollBar());
    m_unlocked = true;
    connect(&m_handler, &CommScrollHandler::lockTouch, this, &CommTableWidget::lockTouch);
    connect(&m_handler, &CommScrollHandler::unlockTouch, this, &CommTableWidget::unlockTouch);
}

// A lock from the handler marks the current touch as a drag, so its release is swallowed.
void CommTableWidget::lockTouch()
{
    m_unlocked = false;
    m_dragged = true;
}

void CommTableWidget::unlockTouch()
{
    m_unlocked = true;
}

bool CommTableWidget::eventFilter(QObject *watched, QEvent *e)
{
    if (watched != viewport())
        return QTableWidget::eventFilter(watched, e);
    const QEvent::Type type = e->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick
        && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return QTableWidget::eventFilter(watched, e);

    auto *mouse = static_cast<QMouseEvent *>(e);
    const bool release = type == QEvent::MouseButtonRelease;
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
        m_dragged = false;
        // The event lives only for this delivery, so a copy is kept to be replayed at the release.
        // A second press before a release replaces it.
        m_heldPress.reset(new QMouseEvent(type, mouse->localPos(), mouse->windowPos(), mouse->screenPos(),
                                          mouse->button(), mouse->buttons(), mouse->modifiers()));
    }
    // Every press, move and release reaches the handler; the second argument is false only for the
    // release.
    m_handler.pointerEvent(CommScrollHandler::toPixel(mouse->localPos()), !release);
    if (!release)
        return true;
    // After a tap, the release goes on to the table and follows the replayed press; otherwise it
    // is swallowed.
    return !releaseReachesRows();
}

bool CommTableWidget::releaseReachesRows()
{
    // Moving the press out means it is replayed at most once. A release with no press held, or one
    // ending a drag, returns false.
    std::unique_ptr<QMouseEvent> press = std::move(m_heldPress);
    if (m_dragged || !press)
        return false;
    if (press->type() == QEvent::MouseButtonDblClick)
        mouseDoubleClickEvent(press.get());
    else
        mousePressEvent(press.get());
    return true;
}
