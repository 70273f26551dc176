#include "Widget.h"

#include "MainForm.h"
#include "sys/CommHander.h"
#include "sys/GlobalStackedWidget.h"
#include "sys/MainStatusBar.h"

#include <QVBoxLayout>

Widget::Widget(QWidget *parent)
    : CommWidget(parent)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    const CommHander *hander = CommHander::getInstance();
    setFixedSize(hander->m_screenWidth, hander->m_screenHeight);
    widgetInit();
}

void Widget::widgetInit()
{
    const CommHander *hander = CommHander::getInstance();
    const int width = hander->m_screenWidth;
    const int barHeight = hander->m_screenHeight / 14;

    MainStatusBar *bar = MainStatusBar::getInstance();
    bar->setFixedSize(width, barHeight);
    GlobalStackedWidget *stack = GlobalStackedWidget::getInstance();
    stack->setFixedSize(width, hander->m_screenHeight - barHeight);

    // The bar and the stack are placed while the stack is still empty: giving a parent to a
    // stack that already holds every page would resolve the style sheet of every page again.
    auto *layout = new QVBoxLayout;
    layout->addWidget(bar);
    layout->addWidget(stack);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    setLayout(layout);

    auto *home = new MainForm(stack);
    GlobalStackedWidget::addPageWidget(home);
    GlobalStackedWidget::pushWidget(home);
}

bool Widget::event(QEvent *e)
{
    return QWidget::event(e);
}

void Widget::paintEvent(QPaintEvent *)
{
}
