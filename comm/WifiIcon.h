#ifndef WIFIICON_H
#define WIFIICON_H

#include <QColor>
#include <QWidget>

class QTimer;

// A painted Wi-Fi symbol: a dot and three arcs, lit up to a level (0 the dot only, 3 all), a
// connecting animation that steps the level, and a red cross while disconnected.
class WifiIcon : public QWidget
{
    Q_OBJECT
public:
    explicit WifiIcon(QWidget *parent = nullptr);

    void setLevel(int level);
    void setConnecting();
    void setDisconnect();

    quint8 level() const { return fLevel; }
    bool isDisconnected() const { return bDisconnect; }
    bool isConnecting() const;

    QSize minimumSizeHint() const override;

public slots:
    void timeoutEvent();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_litColor = QColor(255, 255, 255, 255);
    QColor m_unlitColor = QColor(100, 100, 100, 255);
    quint8 fLevel = 255;
    bool bDisconnect = false;
    QTimer *m_timer = nullptr;
};

#endif // WIFIICON_H
