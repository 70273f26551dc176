#ifndef COMMSLIDER_H
#define COMMSLIDER_H

#include <QSlider>
#include <QString>

class QLabel;
class QTimer;

// The touch slider of the volume and brightness settings: its value follows the finger's
// horizontal position directly (no handle grabbing, no page steps). endValueChanged reports the
// value shortly after the finger is lifted; pages send the setting on it, not on every move.
// The slider also watches its parent so that a drag that leaves the slider's vertical extent
// ends the drag, and a 100 ms guard ("CSliderTouchTmr") stands in for a lost release.
//
// A scroll area that takes a pointer sequence for a page scroll cancels it here: the slider
// goes back to the value it had before the press and reads nothing more of that sequence, so
// the release that tells the pressed widget its press ended is never taken as a position.
class CommSlider : public QSlider
{
    Q_OBJECT
public:
    static constexpr int kTouchGuardMs = 100;
    static constexpr int kReleaseDelayMs = 10;

    explicit CommSlider(QWidget *parent = nullptr);

    // The value label, created on the first call as a child of the slider; it reads the value
    // followed by "%".
    QLabel *getValueLabel();

    // The text after the number ("%" by default); the label shows it from the next value.
    void setValueSuffix(const QString &suffix) { m_suffix = suffix; }
    QString valueSuffix() const { return m_suffix; }

    // The value for a horizontal position in slider coordinates, within the range.
    int valueAt(int x) const;

public slots:
    void setValue(int value);
    void firstPress();
    void endRelease();
    // The pointer sequence became a page scroll: the value before the press again, no
    // endValueChanged, and the sequence's further mouse events are ignored up to the next press.
    void cancelPress();

signals:
    void endValueChanged(int value);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *ev) override;
    void mouseReleaseEvent(QMouseEvent *ev) override;
    void mouseMoveEvent(QMouseEvent *ev) override;
    void showEvent(QShowEvent *ev) override;

private:
    void setValueFromX(int x);
    void handlePosition(QObject *watched, const QPoint &p, bool pressing);
    // A press or touch begin on the slider or its parent starts a new sequence.
    void beginSequence(QObject *watched);
    void updateLabel();

    QLabel *m_valueLabel = nullptr;
    bool m_pressed = false;
    // The value when the current sequence was pressed on the slider, and whether a scroll area
    // cancelled that sequence.
    int m_valueAtPress = 0;
    bool m_cancelled = false;
    QString m_suffix;
    QTimer *m_touchTimer = nullptr;
};

#endif // COMMSLIDER_H
