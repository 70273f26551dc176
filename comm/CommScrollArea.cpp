#include "comm/CommScrollArea.h"

#include <QMouseEvent>
#include <QScrollBar>

CommScrollArea::CommScrollArea(QWidget *parent)
    : QScrollArea(parent)
{
    setWidgetResizable(true);
    // The rows span the page: a frame would push them under a scroll bar.
    setFrameShape(QFrame::NoFrame);
    horizontalScrollBar()->setEnabled(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setEnabled(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    m_handler.setScrollBar(verticalScrollBar());
    connect(&m_handler, &CommScrollHandler::lockTouch, this, &CommScrollArea::lockTouch);
    connect(&m_handler, &CommScrollHandler::unlockTouch, this, &CommScrollArea::unlockTouch);
}

bool CommScrollArea::event(QEvent *e)
{
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        m_handler.pointerEvent(CommScrollHandler::toPixel(static_cast<QMouseEvent *>(e)->localPos()),
                               true);
        break;
    case QEvent::MouseButtonRelease:
        m_handler.pointerEvent(CommScrollHandler::toPixel(static_cast<QMouseEvent *>(e)->localPos()),
                               false);
        break;
    default:
        break;
    }
    return QScrollArea::event(e);
}

void CommScrollArea::lockTouch()
{
    if (QWidget *content = widget()) {
        content->setAttribute(Qt::WA_TransparentForMouseEvents, true);
        content->setAttribute(Qt::WA_AcceptTouchEvents, false);
    }
}

void CommScrollArea::unlockTouch()
{
    if (QWidget *content = widget()) {
        content->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        content->setAttribute(Qt::WA_AcceptTouchEvents, true);
    }
}
