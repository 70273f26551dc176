#ifndef COMMSCROLLHANDLER_H
#define COMMSCROLLHANDLER_H

#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QVector>

#include <functional>

class QScrollBar;
class QTimer;

// Kinetic vertical scrolling for a scroll bar: the content follows the finger 1:1, and on
// release slides on with a speed estimated from the last movements, losing one pixel per
// millisecond every 2 ms tick. Held by value in CommScrollArea and CommTableWidget.
class CommScrollHandler : public QObject
{
    Q_OBJECT
public:
    static constexpr int SampleCount = 5;
    static constexpr int LockDistance = 3;
    static constexpr int TouchTimeoutMs = 100;
    static constexpr int SlideIntervalMs = 2;

    CommScrollHandler();

    void setScrollBar(QScrollBar *bar) { m_scrollBar = bar; }
    QScrollBar *scrollBar() const { return m_scrollBar; }

    // One pointer event at p (whole pixels): pressing for a press, double-click or move,
    // not pressing for a release.
    void pointerEvent(const QPoint &p, bool pressing);
    // The current touch is not a scroll after all (a widget of the content keeps it): the
    // content goes back to where the touch found it and no slide follows; the owner feeds
    // nothing more of that touch.
    void dropTouch();

    // An event position taken to whole pixels, halves away from zero.
    static QPoint toPixel(const QPointF &pos);

    // The slide speed (pixels per millisecond, signed) for a window of samples: mean plus
    // (or minus) one standard deviation of the non-zero samples, truncated toward zero.
    static int speedFromSamples(const QVector<int> &samples);

    bool isTouching() const { return m_touching; }
    int speed() const { return m_speed; }
    QVector<int> samples() const { return m_samples; }
    bool isSliding() const;

    // Millisecond clock used to time the samples; wall-clock time unless replaced (tests).
    void setClock(std::function<qint64()> clock) { m_clock = std::move(clock); }

signals:
    void lockTouch();
    void unlockTouch();

public slots:
    void slideEvent();

private slots:
    void touchTimeout();

private:
    void release();

    bool m_touching = false;
    QPoint m_pressPoint;
    QPoint m_lastPoint;
    qint64 m_lastTime = 0;
    int m_valueAtPress = 0;
    QVector<int> m_samples;
    QTimer *m_touchTimer = nullptr;
    int m_speed = 0;
    int m_deceleration = 1;
    QTimer *m_slideTimer = nullptr;
    QScrollBar *m_scrollBar = nullptr;
    std::function<qint64()> m_clock;
};

#endif // COMMSCROLLHANDLER_H
