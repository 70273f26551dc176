#ifndef COMMHANDER_H
#define COMMHANDER_H

#include <QFont>
#include <QObject>

// The command facade: the one object through which pages reach the controller, holding the
// screen profile and the interface font. This first form carries what the shell needs of it
// (screen profile, font, start-up and font signals); the requests, caches and heartbeat are
// added with the controller link.
class CommHander : public QObject
{
    Q_OBJECT
public:
    // Screen profile 0: 1280 by 800 (portrait 800x1280 panel); profile 1: 1024 by 600.
    static CommHander *getInstance(int screenType = 0);

    // The key-click sound request sent on every button release: type 0 and flag 1 for all
    // buttons except the keyboard's shift and caps-lock keys, which pass their new state.
    void keyClickReq(int type, int flag);

    int m_screenType = 0;
    int m_screenWidth = 1280;
    int m_screenHeight = 800;
    QFont m_font;

signals:
    void startupShowSignal();
    void fontChangeSignal();

private:
    explicit CommHander(int screenType, QObject *parent = nullptr);
    static CommHander *_instance;
};

#endif // COMMHANDER_H
