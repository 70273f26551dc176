#include "comm/CommScrollArea.h"

#include "comm/CommSlider.h"

#include <QAbstractSlider>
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
        feed(static_cast<QMouseEvent *>(e), nullptr);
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

    feed(static_cast<QMouseEvent *>(e), target);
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

void CommScrollArea::feed(const QMouseEvent *e, QWidget *target)
{
    if (e->type() == m_lastType && e->screenPos() == m_lastScreenPos && e->timestamp() == m_lastTimestamp)
        return;
    m_lastType = e->type();
    m_lastScreenPos = e->screenPos();
    m_lastTimestamp = e->timestamp();
    const bool press = m_lastType == QEvent::MouseButtonPress || m_lastType == QEvent::MouseButtonDblClick;
    if (press && !m_handler.isTouching()) {
        // The first widget to see a press is the one under the finger, which keeps the pointer.
        m_pressTarget = target;
        m_pressScreenPos = e->screenPos();
        m_dragged = false;
        m_sliderDrag = false;
    }
    if (m_sliderDrag)
        return;
    if (!press && !m_dragged && movesAlongPressedSlider(e->screenPos())) {
        m_sliderDrag = true;
        m_handler.dropTouch();
        return;
    }
    const QPoint p = mapFromGlobal(CommScrollHandler::toPixel(e->screenPos()));
    m_handler.pointerEvent(p, m_lastType != QEvent::MouseButtonRelease);
}

bool CommScrollArea::movesAlongPressedSlider(const QPointF &screenPos) const
{
    const auto *slider = qobject_cast<const QAbstractSlider *>(m_pressTarget.data());
    if (!slider)
        return false;
    const QPoint moved = CommScrollHandler::toPixel(screenPos) - CommScrollHandler::toPixel(m_pressScreenPos);
    const bool horizontal = slider->orientation() == Qt::Horizontal;
    const int along = qAbs(horizontal ? moved.x() : moved.y());
    const int across = qAbs(horizontal ? moved.y() : moved.x());
    return along > CommScrollHandler::LockDistance && along > across;
}

void CommScrollArea::cancelPress()
{
    // A slider reads every release, wherever it lies, as the end of its drag: it drops the
    // sequence before the release below can reach it or its row.
    if (QWidget *content = widget()) {
        for (CommSlider *slider : content->findChildren<CommSlider *>())
            slider->cancelPress();
    }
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
