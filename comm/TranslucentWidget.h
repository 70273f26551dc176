#ifndef TRANSLUCENTWIDGET_H
#define TRANSLUCENTWIDGET_H

#include <QWidget>

// A dark veil over the whole full-screen window, shown beneath the on-screen keyboard for as
// long as the keyboard exists.
class TranslucentWidget : public QWidget
{
    Q_OBJECT
public:
    TranslucentWidget();

protected:
    void paintEvent(QPaintEvent *event) override;
};

#endif // TRANSLUCENTWIDGET_H
