#ifndef COMMLOADING_H
#define COMMLOADING_H

#include "comm/CommWidget.h"

#include <QImage>
#include <QVector>

class QTimer;

// The busy spinner a data page lays over itself while its worker loads: a dimmed veil with a
// six-frame animation that turns every 200 ms. It hides itself and emits sigLoadingTimeout()
// when its time runs out; pages stop it with startLoading(0).
class CommLoading : public CommWidget
{
    Q_OBJECT
public:
    static constexpr int kTickMs = 200;
    static constexpr int kFrameCount = 6;
    static constexpr int kFrameSide = 90;
    static constexpr int kIdleMs = 30000;

    explicit CommLoading(QWidget *parent = nullptr);

    // Shows the spinner for `msec` (msec / 200 + 1 ticks); 0 or less stops and hides it
    // without a signal. Mode 1 counts the ticks up, any other mode down.
    void startLoading(int msec, int mode);

    int frameIndex() const { return m_frame; }
    QTimer *closeTimer() const { return m_closeTimer; }
    // Where the current frame is drawn.
    QRect frameRect() const;

public slots:
    void countDown();

signals:
    void sigLoadingTimeout();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void nextFrame();
    // The frame shown now; the frames are fetched when a spinner is first drawn or measured
    // (every page has a spinner, most are never shown).
    const QImage &currentFrame() const;

    int m_frame = 0;
    QTimer *m_closeTimer = nullptr;
    int m_ticks = 0;
    int m_total = 0;
    int m_mode = 0;
    mutable QVector<QImage> m_frames;
};

#endif // COMMLOADING_H
