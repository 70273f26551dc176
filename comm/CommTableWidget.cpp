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

    horizontalScrollBar()->setEnabled(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setEnabled(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    // Our own handler does the kinetic scrolling; the toolkit's must not compete with it.
    QScroller::ungrabGesture(viewport());
    QScroller::ungrabGesture(this);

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

void CommTableWidget::lockTouch()
{
    m_unlocked = false;
}

void CommTableWidget::unlockTouch()
{
    m_unlocked = true;
}

bool CommTableWidget::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == viewport()) {
        bool pointer = true;
        bool pressing = true;
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            break;
        case QEvent::MouseButtonRelease:
            pressing = false;
            break;
        default:
            pointer = false;
            break;
        }
        if (pointer) {
            m_handler.pointerEvent(
                CommScrollHandler::toPixel(static_cast<QMouseEvent *>(e)->localPos()), pressing);
            if (!m_unlocked)
                return true;
        }
    }
    return QTableWidget::eventFilter(watched, e);
}
