#include "comm/CommScrollArea.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QScrollBar>

namespace {
bool isPointerEvent(QEvent::Type type)
{
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick
           || type == QEvent::MouseMove || type == QEvent::MouseButtonRelease;
}

// Far outside every widget of the content, whatever their offsets: a release there clicks nothing.
const QPointF kFarAway(-100000.0, -100000.0);
} // namespace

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
    // The content arrives as a child of the viewport; from there every widget it holds is watched.
    viewport()->installEventFilter(this);
}

bool CommScrollArea::event(QEvent *e)
{
    if (isPointerEvent(e->type()) && !m_cancelling)
        feed(static_cast<QMouseEvent *>(e));
    return QScrollArea::event(e);
}

bool CommScrollArea::eventFilter(QObject *watched, QEvent *e)
{
    const QEvent::Type type = e->type();
    if (type == QEvent::ChildAdded) {
        watch(static_cast<QChildEvent *>(e)->child());
        return QScrollArea::eventFilter(watched, e);
    }
    if (!isPointerEvent(type))
        return QScrollArea::eventFilter(watched, e);

    auto *target = qobject_cast<QWidget *>(watched);
    QWidget *content = widget();
    const bool inContent = target && content && (target == content || content->isAncestorOf(target));
    if (m_cancelling) {
        // The far release is for the widget that took the press, and for none of its parents.
        return target != m_pressTarget;
    }
    if (!inContent)
        return QScrollArea::eventFilter(watched, e);

    // The first widget to see a press is the one under the finger, which keeps the pointer.
    if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) && !m_handler.isTouching())
        m_pressTarget = target;
    feed(static_cast<QMouseEvent *>(e));
    if (m_dragged)
        return true;
    return QScrollArea::eventFilter(watched, e);
}

void CommScrollArea::watch(QObject *object)
{
    if (!object->isWidgetType())
        return;
    object->installEventFilter(this);
    for (QObject *child : object->children())
        watch(child);
}

void CommScrollArea::feed(const QMouseEvent *e)
{
    if (e->type() == m_lastType && e->screenPos() == m_lastScreenPos && e->timestamp() == m_lastTimestamp)
        return;
    m_lastType = e->type();
    m_lastScreenPos = e->screenPos();
    m_lastTimestamp = e->timestamp();
    if ((m_lastType == QEvent::MouseButtonPress || m_lastType == QEvent::MouseButtonDblClick)
        && !m_handler.isTouching())
        m_dragged = false;
    const QPoint p = mapFromGlobal(CommScrollHandler::toPixel(e->screenPos()));
    m_handler.pointerEvent(p, m_lastType != QEvent::MouseButtonRelease);
}

void CommScrollArea::cancelPress()
{
    if (!m_pressTarget)
        return;
    QMouseEvent release(QEvent::MouseButtonRelease, kFarAway, kFarAway, kFarAway, Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    m_cancelling = true;
    QCoreApplication::sendEvent(m_pressTarget, &release);
    m_cancelling = false;
}

void CommScrollArea::lockTouch()
{
    if (!m_dragged) {
        m_dragged = true;
        cancelPress();
    }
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
