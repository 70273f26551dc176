#ifndef MAPPLICATION_H
#define MAPPLICATION_H

#include <QApplication>
#include <QPointer>

class QTimer;

// The program's application object. For the whole program it
// - gates the pointer while the screen is off: no mouse or touch event reaches a widget, but
//   every press and touch begin is announced through aTouch() so that the screen can wake;
// - counts every press and touch begin it lets through as activity for the inner page stack's
//   idle return, whichever widget takes it (a button keeps its press from the stack);
// - completes lost touch ends: when a touch sequence gets no end within 100 ms, the last
//   touched widget, when it is button-like, receives a synthetic left click (at most five per
//   run, after which the watchdog stays off).
class MApplication : public QApplication
{
    Q_OBJECT
public:
    static constexpr int TouchEndTimeoutMs = 100;
    static constexpr int MaxSyntheticClicks = 5;

    MApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

    void openTouch();
    void closeTouch();

    bool isTouchEnabled() const { return m_touchEnabled; }
    int syntheticClicks() const { return m_syntheticClicks; }

signals:
    void aTouch();

private slots:
    void touchEndTimeout();

private:
    void trackTouch(QObject *receiver, QEvent::Type type);
    static bool isClickable(const QWidget *widget);

    QPointer<QObject> m_lastTouched;
    QTimer *m_touchTimer = nullptr;
    bool m_touchEnabled = true;
    qint8 m_syntheticClicks = 0;
};

#endif // MAPPLICATION_H
