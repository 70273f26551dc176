#ifndef GLOBALSTACKEDWIDGET_H
#define GLOBALSTACKEDWIDGET_H

#include <QMutex>
#include <QStackedWidget>
#include <QVector>

class QTimer;

// The inner page stack under the status bar. Its first navigation entry is the home page.
// Switching is limited to one switch per 500 ms, the status bar's clock is shown on every page
// but the home page, and after 30 s without activity the stack returns to the home page by
// itself ("GStackedTmr"), unless a message box or the factory test menu pins the current page.
// Every press on the screen counts as activity, also one that a button keeps for itself.
//
// Pages are created once elsewhere and only added, pushed and popped here. A switch that is
// attempted while another one is still running (from a page's show or hide handling, or from a
// dialog's event loop opened there) is refused like a too-fast switch instead of waiting.
class GlobalStackedWidget : public QStackedWidget
{
    Q_OBJECT
public:
    static constexpr int kIdleMs = 30000;
    static constexpr int kSwitchGuardMs = 500;

    static GlobalStackedWidget *getInstance();

    static void addPageWidget(QWidget *w);
    static int pushWidget(QWidget *w);
    static int popWidget();
    static int popToRootWidget();
    static QWidget *topWidget();
    static void startIdleTimer(int ms);
    // A press on the screen, whichever widget takes it: a running idle time-out starts its 30 s
    // again. A stopped one stays stopped (home page, pinned page, stack hidden or blocked), and
    // without a stack (the update modes) nothing is made.
    static void restartRunningIdleTimer();
    static void keepWidgetForever(QWidget *w);
    static void keepWidgetForeverBroken(QWidget *w);
    static void setGoHomeOnHide(bool on);

    // The guarded switch; leaves the navigation stack alone. 0 on success, -1 when refused.
    int showWidget(QWidget *w);

    // A copy of the navigation stack, first entry the home page.
    QVector<QWidget *> navigationStack() const { return m_stack; }
    bool isKept() const { return m_keep; }
    bool goHomeOnHide() const { return m_goHomeOnHide; }

public slots:
    void resetSwitchEnable();

protected:
    bool event(QEvent *e) override;

private:
    explicit GlobalStackedWidget(QWidget *parent = nullptr);

    static GlobalStackedWidget *_instance;

    QVector<QWidget *> m_stack;
    QTimer *m_idleTimer = nullptr;
    QTimer *m_switchTimer = nullptr;
    bool m_switchEnable = true;
    QMutex m_switchMutex;
    QMutex m_stackMutex;
    bool m_keep = false;
    bool m_goHomeOnHide = false;
};

#endif // GLOBALSTACKEDWIDGET_H
