#ifndef SIMCONTROLLER_H
#define SIMCONTROLLER_H

#include "SimMessage.h"
#include "SimResponder.h"

#include <QObject>

class SendMsgThread;
class RecvMsgThread;
class SimDemoMode;

// Plays the controller on the interface's two queues, with the directions swapped: it reads
// the queue of project id 14 and writes the one of project id 15.
class SimController : public QObject
{
    Q_OBJECT
public:
    explicit SimController(QObject *parent = nullptr);
    ~SimController() override;

    void start();
    void stop();

    // Lets the demo see every request before it is answered and push its commands.
    void setDemo(SimDemoMode *demo);

public slots:
    // One typed command line.
    void slotCommand(const QString &line);

signals:
    void sigQuit();

private slots:
    void slotReceived(uint cmd);

private:
    void send(const SimMessageList &messages);

    SendMsgThread *m_send = nullptr;
    RecvMsgThread *m_recv = nullptr;
    SimResponder m_responder;
    SimDemoMode *m_demo = nullptr;
};

#endif // SIMCONTROLLER_H
