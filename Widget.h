#ifndef WIDGET_H
#define WIDGET_H

#include "comm/CommWidget.h"

// The root page of the top-level window: the status bar across the top (one fourteenth of the
// screen height) above the inner page stack, whose first page is the home page. Built whole by
// the constructor.
class Widget : public CommWidget
{
    Q_OBJECT
public:
    explicit Widget(QWidget *parent = nullptr);

public slots:
    void widgetInit();

protected:
    bool event(QEvent *e) override;
    void paintEvent(QPaintEvent *event) override;
};

#endif // WIDGET_H
