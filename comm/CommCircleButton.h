#ifndef COMMCIRCLEBUTTON_H
#define COMMCIRCLEBUTTON_H

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QWidget>

// A round action button of the live-video page and of the record viewer. Its style (0 to 8)
// fixes its object name, icon, colours and geometry:
//   0 talk, 1 call, 2 lock, 3 hang up: a filled circle the size of the widget with the icon at
//     8/10 of it; 4 first, 5 previous, 6 next, 7 last, 8 lock record: a circle at 8/10 with the
//     icon over the whole widget.
// Any other style number looks like style 0 but toggles like the others.
//
// The talk style follows the finger: sigClicked(0, true) on the press, (0, false) on the
// release. Every other style toggles its checked state on the release and reports the new
// state. The look is not changed by a press: pages confirm the state with setChecked or
// setStyle. A disabled button shows its icon in grey and ignores presses.
class CommCircleButton : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kIdleMs = 30000;

    CommCircleButton(int style, int size, QWidget *parent);

    static QString getStyleName(int style);

    bool isChecked() const { return m_checked; }
    int style() const { return m_style; }
    void setStyle(int style);
    void setChecked(bool checked);
    // Hides QWidget::setEnabled: the icon turns grey while disabled.
    void setEnabled(bool enabled);

    // The current look, for the owner's tests.
    QColor backgroundColor() const { return m_background; }
    QRectF circleRect() const { return m_circleRect; }
    QPointF iconPos() const { return m_iconPos; }
    QImage iconImage() const;
    QString iconPath() const { return m_iconPath; }

signals:
    void sigClicked(int style, bool flag);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void refreshLook();
    void reloadIcon();
    // Makes the icon chosen by the last reloadIcon(): a button's picture is read and scaled when
    // it is first drawn or asked for (the call pages' buttons are built at start-up, shown late).
    void makePendingIcon() const;
    void clipIcon();
    void pressed(bool down);

    int m_style = 0;
    bool m_checked = false;
    int m_size = 0;
    QRectF m_circleRect;
    int m_iconWidth = 0;
    int m_iconHeight = 0;
    mutable QImage m_icon;
    // The icon reloadIcon() chose while it is not made yet: file, size and grey look.
    mutable bool m_iconPending = false;
    QString m_pendingPath;
    QSize m_pendingSize;
    bool m_pendingGrey = false;
    QPointF m_iconPos;
    bool m_clipPending = true;
    QColor m_background;
    QColor m_grey = QColor(128, 128, 128, 255);
    QString m_iconPath;
    bool m_lastPressed = false;
};

#endif // COMMCIRCLEBUTTON_H
