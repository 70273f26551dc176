#include "SimDemoMode.h"

#include "SimDemoRecords.h"
#include "SimDemoSeeder.h"
#include "sim/stubs/SimScriptStubs.h"
#include "sys/CommCmdIds.h"
#include "sys/PayloadView.h"

#include <QTimer>


SimDemoMode::SimDemoMode(QObject *parent)
    : QObject(parent)
    , m_file(QString::fromLatin1(kSettingsPath))
{
    SimDemoSeeder::fill(m_file);
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("SimDemoTmr"));
    connect(m_timer, &QTimer::timeout, this, &SimDemoMode::tick);
}

bool SimDemoMode::start(int tickMs, QString *error)
{
    return start(tickMs, SimDemoRecords::wallNow(), SimDemoRecords::kDemoZoneSecs, error);
}

bool SimDemoMode::start(int tickMs, const QDateTime &now, int zoneSecs, QString *error)
{
    if (!SimDemoSeeder::seedGpio(error) || !SimDemoSeeder::seedScripts(error)
        || !SimDemoSeeder::seedRecords(now, zoneSecs, error) || !SimDemoSeeder::seedWifiMarker(error))
        return false;
    // The card's update offer ends in a failing script, so the demo shows the failure notice
    // and goes on instead of waiting for a restart that never comes.
    for (const char *script : {"/usr/ztsh/ui_update.sh", "/usr/ztsh/ui_update1.sh"})
        SimScriptStubs::setOutcome(QString::fromLatin1(script), 1, kScriptFailSeconds);
    if (!m_file.save()) {
        if (error)
            *error = QStringLiteral("cannot write %1").arg(m_file.filePath());
        return false;
    }
    m_timer->start(qMax(1, tickMs));
    return true;
}

QList<SimDemoMode::Step> SimDemoMode::script()
{
    return {
        {12, QStringLiteral("wifi drop")},
        {20, QStringLiteral("sd out")},
        {30, QStringLiteral("sd in")},
        // Motions of both devices at once (two tiles); the second one's event reports a battery
        // under its threshold (the low-battery tip). The controller ends them itself.
        {36, QStringLiteral("pir 1")},
        {36, QStringLiteral("motion 0")},
        {36, QStringLiteral("motion 1")},
        {41, QStringLiteral("hangup 0")},
        {41, QStringLiteral("hangup 1")},
        // A call nobody answers: the controller hangs up.
        {45, QStringLiteral("call 0")},
        {55, QStringLiteral("hangup 0")},
        {58, QStringLiteral("hgic next")},
    };
}

QList<SimDemoMode::Step> SimDemoMode::firstCycleScript()
{
    // An update the controller starts on its own, whose download fails.
    return {
        {3, QStringLiteral("update state 2")},
        {9, QStringLiteral("update state 4")},
    };
}

bool SimDemoMode::isPoll(quint32 cmd)
{
    switch (cmd) {
    case HEARTBEAT_REQ:
    case GET_SYS_TIME_REQ:
    case GET_RUN_TIME_REQ:
    case GET_SD_INFO_REQ:
    case GET_WIFI_INFO_REQ:
    case SET_UI_STATE_REQ:
        return true;
    default:
        // Even ids are the interface's acknowledgements of the controller's own messages.
        return (cmd & 1u) == 0;
    }
}

void SimDemoMode::noteRequest(quint32 cmd, const QByteArray &payload)
{
    if (cmd == SET_UI_STATE_REQ && payload.size() >= 4
        && PayloadView(payload).i32(0) == 1) {
        // The interface (re)started: the cycle begins again with the screen on.
        m_running = true;
        m_second = 0;
        m_idle = 0;
        m_screenOn = true;
        emit note(QStringLiteral("demo: interface initialised, cycle of %1 s starts").arg(kCycleSeconds));
        return;
    }
    // The stand-in stores the new time in the settings file (SimSettingsStore); the demo only
    // follows it.
    if (cmd == SET_SCREEN_SAVER_REQ && payload.size() >= 4) {
        m_screenSaver = PayloadView(payload).i32(0);
        m_idle = 0;
    }
    if (cmd == POWER_OFF_REQ)
        emit note(QStringLiteral("demo: power off requested; the stand-in keeps running"));
    if (isPoll(cmd))
        return;
    m_idle = 0;
    if (m_running && !m_screenOn)
        setScreen(true);
}

void SimDemoMode::setScreen(bool on)
{
    m_screenOn = on;
    emit command(on ? QStringLiteral("screen on") : QStringLiteral("screen off"));
}

void SimDemoMode::stageNextCard()
{
    // The card's first insertion offers the update (staged at start), the second burns a P2P
    // identity, the third offers the factory test; later ones hold nothing new.
    ++m_insertions;
    if (m_insertions == 2)
        emit command(QStringLiteral("card p2p"));
    else if (m_insertions == 3)
        emit command(QStringLiteral("card systest"));
}

void SimDemoMode::tick()
{
    if (!m_running)
        return;
    m_second = (m_second + 1) % kCycleSeconds;
    if (m_second == 0)
        m_firstCycle = false;
    ++m_idle;
    QList<Step> steps = script();
    if (m_firstCycle)
        steps += firstCycleScript();
    for (const Step &step : steps) {
        if (step.second != m_second)
            continue;
        // A call or a motion lights the screen before it shows.
        if ((step.command.startsWith(QLatin1String("call")) || step.command.startsWith(QLatin1String("motion")))
            && !m_screenOn) {
            m_idle = 0;
            setScreen(true);
        }
        if (step.command == QLatin1String("sd in"))
            stageNextCard();
        emit command(step.command);
    }
    if (m_screenOn && m_screenSaver > 0 && m_idle >= m_screenSaver)
        setScreen(false);
}
