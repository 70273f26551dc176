/*
 * The window is a lazily made singleton: the constructor sizes it to CommHander's screen and
 * connects font changes and the start-up show, the static page functions act on the instance and
 * keep a navigation stack in m_stack beside the stacked widget's pages, and showWidget is the one
 * place that switches the page and announces it.
 */
#include "sys/FullScreenWidget.h"

#include "comm/CommWTransition.h"
#include "ctrl/FbioDisplay.h"

#include "sys/CommHander.h"
#include "ctrl/LogTag.h"

FullScreenWidget *FullScreenWidget::_instance = nullptr;

FullScreenWidget *FullScreenWidget::getInstance()
{
    // Made on first use with no parent, so nothing deletes it.
    if (!_instance)
        _instance = new FullScreenWidget();
    return _instance;
}

FullScreenWidget::FullScreenWidget(QWidget *parent)
    : QStackedWidget(parent)
{
    CommHander *hander = CommHander::getInstance();
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setFixedSize(hander->m_screenWidth, hander->m_screenHeight);
    connect(hander, &CommHander::fontChangeSignal, this, &FullScreenWidget::fontChangeEvent);
    // Direct, so show() runs in the thread that emits startupShowSignal rather than being queued.
    connect(
        hander, &CommHander::startupShowSignal, this,
        [this] {
            UI_LOG("GSW") << "----------- show ------------";
            show();
        },
        Qt::DirectConnection);

    // Made after the window has its size: like every panel it takes its parent's size.
    fTit = new CommWTransition(this);
    fTit->hide();
}

void FullScreenWidget::addPageWidget(QWidget *w)
{
    if (!w) {
        UI_LOG("GSW") << "addPageWidget warning! null page";
        return;
    }
    getInstance()->addWidget(w);
}

void FullScreenWidget::pushWidget(QWidget *w)
{
    FullScreenWidget *self = getInstance();
    // Only a page added with addPageWidget can be pushed, since setCurrentWidget needs it among
    // the stacked pages.
    if (!w || self->indexOf(w) < 0) {
        UI_LOG("GSW") << w << "pushWidget warning! Not a page of the window! ";
        return;
    }
    self->m_stack.append(w);
    self->showWidget(w);
}

QWidget *FullScreenWidget::topWidget()
{
    const FullScreenWidget *self = getInstance();
    return self->m_stack.isEmpty() ? nullptr : self->m_stack.last();
}

void FullScreenWidget::popToRootWidget()
{
    FullScreenWidget *self = getInstance();
    // With zero or one entries nothing sits above the root.
    if (self->m_stack.size() < 2)
        return;
    // Keeps only the first pushed page: root, live view, settings becomes just root.
    self->m_stack.resize(1);
    self->showWidget(self->m_stack.first());
}

void FullScreenWidget::showWidget(QWidget *w)
{
    UI_LOG("GSW") << "show Full Widget -> " << w;
    setCurrentWidget(w);
    // A hidden panel stays hidden; a shown one is lifted above the page just made current.
    if (!fTit->isHidden()) {
        fTit->raise();
        UI_LOG("GSW") << "fTit->raise()";
    }
    emit currentWidgetChange(w);
}

void FullScreenWidget::fontChangeEvent()
{
    const QFont font = CommHander::getInstance()->m_font;
    // findChildren searches recursively, so every nested widget, the notice panel included, gets
    // the font, replacing one set on it before.
    const QList<QWidget *> widgets = findChildren<QWidget *>();
    for (QWidget *w : widgets)
        w->setFont(font);
}

void FullScreenWidget::paintEvent(QPaintEvent *)
{
    // Nothing to draw: the window is translucent and its pages paint themselves. Every paint
    // (the first one starts the display thread) asks the display thread to pan the new frame.
    FbioDisplay::requestRefresh();
}
