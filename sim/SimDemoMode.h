#ifndef SIMDEMOMODE_H
#define SIMDEMOMODE_H

#include "SimSettingsFile.h"

#include <QList>
#include <QDateTime>
#include <QObject>
#include <QString>

class QTimer;

// The stand-in controller's demo: it keeps a demo settings file and lets a home screen live.
// - It starts from a fresh demo settings file; set requests are written into it before they
//   are answered by the stand-in's settings store, in this mode as in every other.
// - Once the interface has announced itself initialised (SET_UI_STATE_REQ with 1) a scripted
//   cycle of pushes runs, one step per tick (a second): the Wi-Fi connection drops and joins
//   again (the status replies then step through 1, 2 and 3), the SD card is taken out and put
//   back, a call comes in on device 0 and ends. The card offers an interface update at its
//   first insertion, holds P2P identity lists at its second (the identity burn) and the
//   factory test's configuration at its third. The demo's first cycle also plays an update the
//   controller started on its own: update states 2 (downloading), then 4 (download failed),
//   sent unasked.
// - The screen: after the screen-saver time without a request from the user (periodic polls
//   and acknowledgements do not count) it reports the screen off; the next such request, or
//   a call, reports it on again. The interface switches the display itself, these pushes only
//   keep its record of the screen state in step.
// Every push is a command line of the console (call 0, sd out, screen off, ...).
class SimDemoMode : public QObject
{
    Q_OBJECT
public:
    struct Step
    {
        int second;      // within the cycle
        QString command; // a console command
    };
    static constexpr int kCycleSeconds = 60;
    // How long the demo's update script runs before it fails.
    static constexpr int kScriptFailSeconds = 4;
    static constexpr const char *kSettingsPath = "/ztdisk/sysconfig.ini";

    explicit SimDemoMode(QObject *parent = nullptr);

    // Writes the demo settings file, the GPIO stand-ins and the record database under the path
    // root and starts the tick timer (interval `tickMs`, a second unless a test shortens it).
    // False (with `error`) when a file cannot be written.
    bool start(int tickMs = 1000, QString *error = nullptr);
    // The same with the demo's records ending at the stand-in's wall clock `now` (zone `zoneSecs`).
    bool start(int tickMs, const QDateTime &now, int zoneSecs, QString *error = nullptr);

    // The steps of every cycle, and those added to the demo's first one.
    static QList<Step> script();
    static QList<Step> firstCycleScript();

    // Every request the interface sent, before it is answered.
    void noteRequest(quint32 cmd, const QByteArray &payload);

    bool isRunning() const { return m_running; }
    bool screenOn() const { return m_screenOn; }
    int screenSaverSeconds() const { return m_screenSaver; }

public slots:
    // One second of the demo.
    void tick();

signals:
    void command(const QString &line);
    void note(const QString &line);

private:
    static bool isPoll(quint32 cmd);
    void setScreen(bool on);
    void stageNextCard();

    SimSettingsFile m_file;
    QTimer *m_timer = nullptr;
    bool m_running = false;
    bool m_screenOn = true;
    int m_second = 0;
    // Until the first cycle has run out; a restart of the interface does not bring it back.
    bool m_firstCycle = true;
    int m_idle = 0;
    int m_screenSaver = 30;
    int m_insertions = 0; // "sd in" steps so far
};

#endif // SIMDEMOMODE_H
