/*
 * Keeps one stacked widget with a navigation vector, m_stack, whose first entry is the root page.
 * Each static navigation call tries m_stackMutex, and showWidget() then tries m_switchMutex.
 * Neither lock waits, so a switch started while another is running returns -1. m_stack changes
 * only after showWidget succeeds. One single-shot timer returns to the root after idleness, and
 * another reopens switching kSwitchGuardMs after each switch.
 */
#include "sys/GlobalStackedWidget.h"

#include "ctrl/LogTag.h"
#include "sys/MainStatusBar.h"

#include <QEvent>
#include <QTimer>

GlobalStackedWidget *GlobalStackedWidget::_instance = nullptr;

namespace {
// Unlocks on leaving the scope a mutex that was taken with tryLock.
class HeldLock
{
public:
    // tryLock never blocks. On a non-recursive QMutex, a second attempt from the thread that
    // already holds it also fails, and this is how re-entrant switches are detected.
    explicit HeldLock(QMutex &m) : m_mutex(m), m_held(m.tryLock()) {}
    ~HeldLock()
    {
        if (m_held)
            m_mutex.unlock();
    }
    HeldLock(const HeldLock &) = delete;
    HeldLock &operator=(const HeldLock &) = delete;
    bool held() const { return m_held; }

private:
    QMutex &m_mutex;
    bool m_held;
};
} // namespace

GlobalStackedWidget *GlobalStackedWidget::getInstance()
{
    if (!_instance)
        _instance = new GlobalStackedWidget();
    return _instance;
}

GlobalStackedWidget::GlobalStackedWidget(QWidget *parent)
    : QStackedWidget(parent)
{
    setAttribute(Qt::WA_AcceptTouchEvents);

    m_idleTimer = new QTimer(this);
    m_idleTimer->setObjectName(QStringLiteral("GStackedTmr"));
    m_idleTimer->setSingleShot(true);
    // The idle time-out goes through the static popToRootWidget. It is therefore refused like any
    // other switch when one is running or the stack has fewer than two entries.
    connect(m_idleTimer, &QTimer::timeout, this, [] { popToRootWidget(); });

    m_switchTimer = new QTimer(this);
    m_switchTimer->setObjectName(QStringLiteral("GStackedSwitchTmr"));
    m_switchTimer->setSingleShot(true);
    m_switchTimer->setInterval(kSwitchGuardMs);
    connect(m_switchTimer, &QTimer::timeout, this, &GlobalStackedWidget::resetSwitchEnable);
}

void GlobalStackedWidget::addPageWidget(QWidget *w)
{
    if (!w) {
        UI_LOG("GSW") << "addPageWidget warning! null page";
        return;
    }
    getInstance()->addWidget(w);
}

int GlobalStackedWidget::showWidget(QWidget *w)
{
    HeldLock lock(m_switchMutex);
    if (!lock.held()) {
        UI_LOG("GSW") << w << "showWidget warning! Switch in progress! ";
        return -1;
    }
    if (!w || indexOf(w) < 0) {
        UI_LOG("GSW") << w << "showWidget warning! Not a page of the stack! ";
        return -1;
    }
    if (w == currentWidget()) {
        UI_LOG("GSW") << w << "showWidget warning! Is same!";
        return -1;
    }
    if (!m_switchEnable) {
        UI_LOG("GSW") << w << "showWidget warning! Too fast! ";
        return -1;
    }
    UI_LOG("GSW") << "showWidget -> " << w;

    // An empty stack or the first entry means the home page: the bar shows no clock and no idle
    // timer is started here.
    if (m_stack.isEmpty() || m_stack.first() == w) {
        MainStatusBar::getInstance()->hideTimeIcon();
    } else {
        startIdleTimer(kIdleMs);
        MainStatusBar::getInstance()->showTimeIcon();
    }
    // Clears any pin, so keepWidgetForever must be called again for the newly shown page.
    m_keep = false;

    setCurrentWidget(w);
    w->setFocus(Qt::OtherFocusReason);
    w->activateWindow();
    w->raise();
    UI_LOG("GSW") << w << (w->isActiveWindow() ? "true" : "false");

    // Switching stays closed until m_switchTimer fires resetSwitchEnable 500 ms later.
    m_switchEnable = false;
    m_switchTimer->start();
    return 0;
}

void GlobalStackedWidget::resetSwitchEnable()
{
    // A switch still running (a dialog's event loop opened from a page's show handling) ends by
    // arming the guard again itself, so the flag can be set whether or not the lock is free.
    HeldLock lock(m_switchMutex);
    m_switchEnable = true;
}

int GlobalStackedWidget::pushWidget(QWidget *w)
{
    GlobalStackedWidget *self = getInstance();
    HeldLock lock(self->m_stackMutex);
    if (!lock.held()) {
        UI_LOG("GSW") << w << "pushWidget warning! Switch in progress! ";
        return -1;
    }
    if (self->showWidget(w) != 0)
        return -1;
    // The page is appended only after the switch succeeded, so a refused push leaves the stack as
    // it was.
    self->m_stack.append(w);
    return 0;
}

int GlobalStackedWidget::popWidget()
{
    GlobalStackedWidget *self = getInstance();
    HeldLock lock(self->m_stackMutex);
    if (!lock.held()) {
        UI_LOG("GSW") << "popWidget warning! Switch in progress! ";
        return -1;
    }
    // The first entry is never popped: a stack with one entry or none refuses.
    if (self->m_stack.size() < 2)
        return -1;
    // Example: stack [home, A, B] shows A and then drops B, leaving [home, A].
    if (self->showWidget(self->m_stack.at(self->m_stack.size() - 2)) != 0)
        return -1;
    self->m_stack.removeLast();
    return 0;
}

int GlobalStackedWidget::popToRootWidget()
{
    GlobalStackedWidget *self = getInstance();
    HeldLock lock(self->m_stackMutex);
    if (!lock.held()) {
        UI_LOG("GSW") << "popToRootWidget warning! Switch in progress! ";
        return -1;
    }
    if (self->m_stack.size() < 2)
        return -1;
    if (self->showWidget(self->m_stack.first()) != 0)
        return -1;
    // Keeps only the first entry and stops the idle timer, since the home page has no time-out.
    self->m_stack.resize(1);
    self->m_idleTimer->stop();
    return 0;
}

QWidget *GlobalStackedWidget::topWidget()
{
    const GlobalStackedWidget *self = getInstance();
    return self->m_stack.isEmpty() ? nullptr : self->m_stack.last();
}

void GlobalStackedWidget::startIdleTimer(int ms)
{
    GlobalStackedWidget *self = getInstance();
    // A pinned page gets no idle timer. Otherwise start() restarts a running timer with the full
    // interval.
    if (self->m_keep)
        return;
    self->m_idleTimer->start(ms);
}

void GlobalStackedWidget::restartRunningIdleTimer()
{
    if (!_instance || !_instance->m_idleTimer->isActive())
        return;
    startIdleTimer(kIdleMs);
}

void GlobalStackedWidget::keepWidgetForever(QWidget *w)
{
    GlobalStackedWidget *self = getInstance();
    // Pinning and unpinning apply only to the page currently shown; any other widget is logged and
    // ignored.
    if (w != self->currentWidget()) {
        UI_LOG("GSW") << "currentWidget diff, keepWidgetForever err! " << w << self->currentWidget();
        return;
    }
    self->m_keep = true;
    self->m_idleTimer->stop();
}

void GlobalStackedWidget::keepWidgetForeverBroken(QWidget *w)
{
    GlobalStackedWidget *self = getInstance();
    if (w != self->currentWidget()) {
        UI_LOG("GSW") << "currentWidget diff, keepWidgetForeverBroken err! " << w
                      << self->currentWidget();
        return;
    }
    self->m_keep = false;
    startIdleTimer(kIdleMs);
}

void GlobalStackedWidget::setGoHomeOnHide(bool on)
{
    getInstance()->m_goHomeOnHide = on;
}

bool GlobalStackedWidget::event(QEvent *e)
{
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Enter:
    case QEvent::Show:
    case QEvent::WindowUnblocked:
        // User activity, showing the stack, or a modal window closing restarts the idle time-out.
        startIdleTimer(kIdleMs);
        break;
    case QEvent::Hide:
    case QEvent::WindowBlocked:
        // No time-out runs while the stack is hidden or behind a modal window. With
        // setGoHomeOnHide(true), the stack also returns to its first entry.
        m_idleTimer->stop();
        if (m_goHomeOnHide)
            popToRootWidget();
        break;
    default:
        break;
    }
    return QWidget::event(e);
}
