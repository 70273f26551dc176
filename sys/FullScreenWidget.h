#ifndef FULLSCREENWIDGET_H
#define FULLSCREENWIDGET_H

#include <QStackedWidget>
#include <QVector>

// The one top-level window of the normal interface: frameless, on top, translucent and exactly
// the screen's size. Its first page is the root widget; full-screen pages such as the live view
// are pushed above it and leave again by popToRootWidget. It stays invisible until the
// controller has acknowledged the start-up (CommHander::startupShowSignal).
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
