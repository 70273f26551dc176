#include "SimController.h"

#include "SimCommandParser.h"
#include "SimDemoMode.h"
#include "SimFrameLog.h"
#include "ctrl/RecvMsgThread.h"
#include "ctrl/SendMsgThread.h"

#include <cstring>

namespace {
constexpr quint8 kFromUi = 14;
constexpr quint8 kToUi = 15;
constexpr unsigned long kStopWaitMs = 2000;
} // namespace

SimController::SimController(QObject *parent)
    : QObject(parent)
{
    m_send = new SendMsgThread(kToUi, QStringLiteral("/tmp/ui_cmd"), this);
    m_recv = new RecvMsgThread(kFromUi, QStringLiteral("/tmp/ui_cmd"), this);
    connect(m_recv, &RecvMsgThread::sigFinishRecvData, this, &SimController::slotReceived);
}

SimController::~SimController()
{
    stop();
}

void SimController::start()
{
    m_send->start();
    m_recv->start();
}

void SimController::stop()
{
    m_send->requestStop();
    m_recv->requestStop();
    m_send->wait(kStopWaitMs);
    m_recv->wait(kStopWaitMs);
}

void SimController::setDemo(SimDemoMode *demo)
{
    m_demo = demo;
    connect(demo, &SimDemoMode::command, this, &SimController::slotCommand);
    connect(demo, &SimDemoMode::note, this, [](const QString &line) { SimFrameLog::print(line); });
}

void SimController::slotReceived(uint)
{
    STR_MSG_DATA rec;
    if (!m_recv->takeFirst(rec))
        return;
    const QByteArray payload(reinterpret_cast<const char *>(rec.data), static_cast<int>(rec.len));
    SimFrameLog::print(SimFrameLog::describe(true, rec.cmd, payload));
    if (m_demo)
        m_demo->noteRequest(rec.cmd, payload);
    send(m_responder.answer(rec.cmd, payload));
}

void SimController::slotCommand(const QString &line)
{
    const SimCommand c = SimCommandParser::parse(line);
    switch (c.kind) {
    case SimCommand::None:
        return;
    case SimCommand::Invalid:
        SimFrameLog::print(QStringLiteral("!! ") + c.error);
        return;
    case SimCommand::Help:
        SimFrameLog::print(SimCommandParser::helpText());
        return;
    case SimCommand::Quit:
        emit sigQuit();
        return;
    default:
        send(m_responder.push(c));
    }
}

void SimController::send(const SimMessageList &messages)
{
    for (const SimMessage &m : messages) {
        STR_MSG_DATA rec;
        std::memset(&rec, 0, sizeof(rec));
        rec.cmd = m.cmd;
        rec.len = static_cast<quint32>(qMin(m.payload.size(), MSG_PAYLOAD_MAX));
        std::memcpy(rec.data, m.payload.constData(), rec.len);
        SimFrameLog::print(SimFrameLog::describe(false, m.cmd, m.payload.left(static_cast<int>(rec.len))));
        m_send->append(rec);
    }
}
