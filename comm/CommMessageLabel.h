#ifndef COMMMESSAGELABEL_H
#define COMMMESSAGELABEL_H

#include <QLabel>
#include <QPointer>
#include <QRectF>

class QPropertyAnimation;

// The toast: a short text on a rounded grey plate that rises into place near the bottom of its
// parent while fading in, stands for a while, then fades out and deletes itself.
class CommMessageLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(double opacity READ opacity WRITE setOpacity)
public:
    // area: only its width and height count; the toast is placed as if the area began at (0, 0).
    // riseTime: rise and fade-in; showTime: standing still afterwards; fadeOutTime: the fade at
    // the end. A rise plus show of 0 places the toast at once and keeps it until fadeOut().
    CommMessageLabel(const QString &text, QWidget *parent, int fontSize, const QRectF &area,
                     int riseTime, int showTime, int fadeOutTime);
    ~CommMessageLabel() override;

    void setOpacity(double opacity);
    double opacity() const { return m_opacity; }

    // Ends the toast early: fades out within msecs from full opacity, or deletes it at once
    // when it no longer animates or msecs is 0. A fade-out already running goes on unchanged.
    void fadeOut(int msecs);

    // Where a toast of the given size stands within an area, and where its rise begins.
    static QRectF finalRect(const QSizeF &area, const QSizeF &size);
    static QRectF startRect(const QSizeF &area, const QSizeF &size);

    // The running animations, for the owner's tests; null when none is running.
    QPropertyAnimation *geometryAnimation() const { return m_geometryAnim; }
    QPropertyAnimation *opacityAnimation() const { return m_opacityAnim; }

public slots:
    void fade();

private:
    QPropertyAnimation *m_geometryAnim = nullptr;
    QPropertyAnimation *m_opacityAnim = nullptr;
    int m_fadeOutTime = 0;
    unsigned int m_riseAndShowTime = 0;
    bool m_fading = false;
    int m_fontSize = 0;
    double m_opacity = 1.0;
};

#endif // COMMMESSAGELABEL_H
