#ifndef SIMCONTROLLER_H
#define SIMCONTROLLER_H

#include "SimCard.h"
#include "SimDeviceAdmin.h"
#include "SimLiveChannels.h"
#include "SimRecordDbLock.h"
#include "SimRecordPlayer.h"
#include "SimMessage.h"
#include "SimReplyPolicy.h"
#include "SimResponder.h"
#include "SimSettingsStore.h"
#include "SimUpdateModel.h"
#include "SimHugeicChip.h"
#include "SimWifiModel.h"

#include <QObject>

class SendMsgThread;
class RecvMsgThread;
class SimDemoMode;

// Plays the controller on the interface's two queues, with the directions swapped: it reads
// the queue of project id 14 and writes the one of project id 15. Each request is stored in
// the settings file first where it sets something (SimSettingsStore), then answered
// (SimResponder), shaped by the reply policies typed on the console (SimReplyPolicy). The
// playback requests also drive the play-state pushes and deletions of SimRecordPlayer.
class SimController : public QObject
{
    Q_OBJECT
public:
    explicit SimController(QObject *parent = nullptr);
    ~SimController() override;

    void start();
    void stop();

    SimCard &card() { return m_card; }
    SimRecordPlayer &player() { return m_player; }

    // Lets the demo see every request before it is answered and push its commands; its calls
    // and motions are written to the demo's record database, and the Wi-Fi model reads the
    // settings file the demo wrote.
    void setDemo(SimDemoMode *demo);
    // The time the stand-in reports from now on (see SimResponder::setClock).
    void setClock(qint64 localSecs) { m_responder.setClock(localSecs); }
    // The stand-in's wall clock and its zone (see SimResponder::wallNow).
    QDateTime wallNow() const { return m_responder.wallNow(); }
    int zoneSecs() const { return m_responder.zoneSecs(); }
    // The live channels (monitor requests, hang-ups, their pushes).
    SimLiveChannels &liveChannels() { return m_live; }
    // Pairing, removal and firmware update of the outdoor devices.
    SimDeviceAdmin &deviceAdmin() { return m_devices; }

public slots:
    // One typed command line.
    void slotCommand(const QString &line);

signals:
    void sigQuit();

private slots:
    void slotReceived(uint cmd);

private:
    void send(const SimMessageList &messages);
    // The answer to one request, after the delay typed on the console.
    void reply(const SimMessageList &messages, int extraDelayMs = 0);
    bool policyCommand(const SimCommand &c);
    void recordDemoEvent(int dev, int eventType);
    // Which of the deployment's public codes a chip-code request carries, by its key.
    static QString codeNote(const QByteArray &payload);
    // Puts the style byte set by `code style` into a chip-code reply (once).
    void takeCodeStyle(SimMessageList *replies);
    // Pairs a device after the pairing time, then answers.
    void pairLater(const SimMessageList &replies);
    // Reports the end of an update request's update after the update time.
    void finishUpdateLater(const QByteArray &request);
    // Formats the card when the format's time is up and answers with what it finds then.
    void formatLater(const QByteArray &request);

    SendMsgThread *m_send = nullptr;
    RecvMsgThread *m_recv = nullptr;
    SimResponder m_responder;
    SimReplyPolicy m_policy;
    SimSettingsStore m_store;
    SimCard m_card;
    SimUpdateModel m_update;
    SimWifiModel m_wifi;
    SimRecordPlayer m_player;
    SimRecordDbLock m_recordDb;
    int m_nextCodeStyle = -1; // the style byte of the next chip-code reply; -1: the one requested
    SimHugeicChip m_hgic;
    SimDemoMode *m_demo = nullptr;
    SimLiveChannels m_live;
    SimDeviceAdmin m_devices;
};

#endif // SIMCONTROLLER_H
