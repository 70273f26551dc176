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
    void updateLabel();

    QLabel *m_valueLabel = nullptr;
    bool m_pressed = false;
    QString m_suffix;
    QTimer *m_touchTimer = nullptr;
};

#endif // COMMSLIDER_H
