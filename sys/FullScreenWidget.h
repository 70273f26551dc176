#ifndef FULLSCREENWIDGET_H
#define FULLSCREENWIDGET_H

#include <QStackedWidget>
#include <QVector>

class CommWTransition;

// The one top-level window of the normal interface: frameless, on top, translucent and exactly
// the screen's size. Its first page is the root widget; full-screen pages such as the live view
// are pushed above it and leave again by popToRootWidget. It stays invisible until the
// controller has acknowledged the start-up (CommHander::startupShowSignal).
//
// The window carries one notice panel of its own, fTit, that stays above every page: a switch
// made while it is shown raises it over the new page.
class FullScreenWidget : public QStackedWidget
{
    Q_OBJECT
public:
    static FullScreenWidget *getInstance();

    static void addPageWidget(QWidget *w);
    static void pushWidget(QWidget *w);
    static QWidget *topWidget();
    static void popToRootWidget();

    // The unguarded switch.
    void showWidget(QWidget *w);

    QVector<QWidget *> navigationStack() const { return m_stack; }

    // The window's notice panel; hidden until a page shows a notice on it.
    CommWTransition *fTit = nullptr;

signals:
    void currentWidgetChange(const QWidget *w);

public slots:
    void fontChangeEvent();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    explicit FullScreenWidget(QWidget *parent = nullptr);

    static FullScreenWidget *_instance;

    QVector<QWidget *> m_stack;
};

#endif // FULLSCREENWIDGET_H
