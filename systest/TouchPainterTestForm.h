#ifndef TOUCHPAINTERTESTFORM_H
#define TOUCHPAINTERTESTFORM_H

#include <QDialog>
#include <QRect>

class QTimer;
class QTouchEvent;

// The touch target test: a white screen-filling dialog with round targets in the middle, one at
// the first step and two at the second; the tester touches all of them at once with as many
// fingers. Every seventh touch event is judged (the counter is process-wide and carries over
// from one run to the next), the outcome is written under the prompt, and a success moves on a
// second later; the second success, or more than five failures since the last success, end the
// run a second later. A tap on the cross in the top-left corner ends it at once.
class TouchPainterTestForm : public QDialog
{
    Q_OBJECT
public:
    enum Result { NoResult = 0, Success = 1, WrongCount = 2, TargetMissed = 3 };
    static constexpr int kTargetSide = 100;

    explicit TouchPainterTestForm(QWidget *parent = nullptr);

    // Starts over at the first step with no result and no failures.
    void startTest();
    // Places the targets of a step around the screen's centre.
    void setTouchTargets(int step);

    int touchResult() const { return m_touchResult; }
    int stepIndex() const { return m_stepIndex; }
    int touchErr() const { return m_touchErr; }
    QRect target(int index) const;
    QTimer *resultTimer() const { return m_timer; }
    // Touch events seen since the last judged one, by every run of the dialog.
    static int touchEventCount();

public slots:
    // A second after a success or after the last allowed failure.
    void timeUpdate();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void judge(const QTouchEvent *event);
    bool allTargetsTouched(const QTouchEvent *event, int expected) const;
    void logState(const char *when) const;

    int m_touchResult = NoResult;
    int m_stepIndex = 0;
    int m_touchErr = 0;
    QRect m_targets[3];
    QTimer *m_timer = nullptr;
};

#endif // TOUCHPAINTERTESTFORM_H
