#ifndef ELECTRICICON_H
#define ELECTRICICON_H

#include <QProgressBar>
#include <QString>

class QTimer;

// The battery: a bar with its percentage, red at 10 % or below, with a charging animation that
// runs the bar from 0 to 100 over and over until the first real value arrives.
class ElectricIcon : public QProgressBar
{
    Q_OBJECT
public:
    explicit ElectricIcon(QWidget *parent = nullptr);

    void setBarSize(int size);
    void updateStyle();
    void startCharging();
    // Stops the animation, then sets the value (a value outside 0..100 is ignored by the bar).
    void setElectric(int percent);

    bool isLow() const { return m_low; }
    bool isCharging() const;

public slots:
    void timeoutEvent();
    void valueChangedEvent(int value);

private:
    QString m_normalColor = QStringLiteral("#ffffff");
    QString m_emptyColor = QStringLiteral("rgba(255, 255, 255, 0.3)");
    QString m_lowColor = QStringLiteral("#ff0000");
    int m_barSize = 0;
    bool m_low = false;
    QTimer *m_timer = nullptr;
};

#endif // ELECTRICICON_H
