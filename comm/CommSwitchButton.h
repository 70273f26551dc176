#ifndef COMMSWITCHBUTTON_H
#define COMMSWITCHBUTTON_H

#include <QImage>
#include <QWidget>

class QTimer;

// The on/off switch of the settings rows: a stadium-shaped track (green when on, translucent
// grey when off) with a white knob that slides to the end of the new state. A tap toggles it,
// sends the key click and emits checkedSignal; setChecked sets the state silently (no key click,
// no animation) and emits the same signal. With a toggle interval, a tap that comes before the
// interval has passed since the last accepted tap is refused with errSignal.
class CommSwitchButton : public QWidget
{
    Q_OBJECT
public:
    enum ERR_E {
        ERR_TOGGLE_TOO_FAST = 0,
    };
    Q_ENUM(ERR_E)

    static constexpr int kAnimationMs = 30;
    static constexpr double kBorder = 2.0;

    explicit CommSwitchButton(QWidget *parent = nullptr);

    void setChecked(bool checked);
    bool isChecked() const { return m_checked; }
    void setToggleInterval(int msec) { m_toggleInterval = msec; }
    int toggleInterval() const { return m_toggleInterval; }

    QSize minimumSizeHint() const override;

    // Geometry of the drawing, as placed by the last resize.
    QRect trackRect() const { return QRect(m_trackX, m_trackY, m_trackWidth, m_trackHeight); }
    double knobDiameter() const { return m_knobDiameter; }
    int knobPosition() const { return m_knobPos; }
    int knobTarget() const { return m_knobTarget; }
    int step() const { return m_step; }
    bool isSliding() const;

signals:
    void checkedSignal(bool checked);
    void errSignal(CommSwitchButton::ERR_E e);

public slots:
    // One animation tick.
    void timeoutEvent();

protected:
    bool event(QEvent *e) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void computeGeometry(int w, int h);
    void computeEndPoints();
    void buildImages();
    void tap();

    int m_toggleInterval = 0;
    bool m_guard = false;
    QTimer *m_guardTimer = nullptr;
    QImage m_onImage;
    QImage m_offImage;
    QImage m_knobImage;
    int m_trackWidth = -1;
    int m_trackHeight = -1;
    int m_trackX = 0;
    int m_trackY = 0;
    bool m_imagesDirty = true;
    QTimer *m_animTimer = nullptr;
    bool m_checked = false;
    int m_knobPos = 0;
    int m_knobTarget = 0;
    int m_step = 0;
    double m_border = kBorder;
    double m_knobDiameter = 0;
};

#endif // COMMSWITCHBUTTON_H
