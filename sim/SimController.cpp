/*
 * Plays the controller side of the message link to the interface. Requests arrive through m_recv
 * and are logged. The responder or the update model answers them, and the Wi-Fi and device models
 * may replace the answer. A reply policy set from the console can then shape the reply, and only
 * requests that are not failed or silenced change the stored settings. Replies, console pushes and
 * the live-channel and record-player signals all leave through send(), either at once or from
 * single-shot timers that add the console's delay.
 */
#include "SimController.h"

#include "SimCommandParser.h"
#include "SimDemoMode.h"
#include "SimDemoSeeder.h"
#include "SimDemoRecords.h"
#include "SimFrameLog.h"
#include "SimHugeicChip.h"
#include "sys/CommCmdIds.h"
#include "sys/CommCmdNames.h"
#include "ctrl/RecvMsgThread.h"
#include "ctrl/SendMsgThread.h"
#include "sys/CommCmdIds.h"

#include <QTimer>

#include <cstring>

namespace {
// Passed as the first argument of the receiving and sending threads, which both use the
// "/tmp/ui_cmd" path.
constexpr quint8 kFromUi = 14;
constexpr quint8 kToUi = 15;
// Each thread gets this long, so stop() can block for up to twice it.
constexpr unsigned long kStopWaitMs = 2000;
// How long the stand-in takes to format a card and to scan for networks.
constexpr int kFormatMs = 3000;
constexpr int kScanMs = 1000;
} // namespace

// The settings store, the Wi-Fi model and the device model all read the one settings file the demo
// seeder writes.
SimController::SimController(QObject *parent)
    : QObject(parent)
    , m_store(QLatin1String(SimDemoSeeder::kSettingsPath))
    , m_wifi(QLatin1String(SimDemoSeeder::kSettingsPath))
    , m_devices(QLatin1String(SimDemoSeeder::kSettingsPath))
{
    m_wifi.load();
    m_send = new SendMsgThread(kToUi, QStringLiteral("/tmp/ui_cmd"), this);
    m_send->setCommandNamer(&CommCmdNames::name);
    m_recv = new RecvMsgThread(kFromUi, QStringLiteral("/tmp/ui_cmd"), this);
    connect(m_recv, &RecvMsgThread::sigFinishRecvData, this, &SimController::slotReceived);
    connect(&m_live, &SimLiveChannels::messages, this, &SimController::send);
    connect(&m_live, &SimLiveChannels::note, this, [](const QString &line) { SimFrameLog::print(line); });
    connect(&m_player, &SimRecordPlayer::push, this, &SimController::send);
    connect(&m_player, &SimRecordPlayer::note, this, [](const QString &line) { SimFrameLog::print(line); });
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
    // Both threads are asked to stop before either is waited for, so they wind down together.
    m_send->requestStop();
    m_recv->requestStop();
    m_send->wait(kStopWaitMs);
    m_recv->wait(kStopWaitMs);
}

void SimController::setDemo(SimDemoMode *demo)
{
    m_demo = demo;
    // The demo has just written a fresh settings file, with its network.
    m_wifi.load();
    connect(demo, &SimDemoMode::command, this, &SimController::slotCommand);
    connect(demo, &SimDemoMode::note, this, [](const QString &line) { SimFrameLog::print(line); });
}

void SimController::slotReceived(uint)
{
    STR_MSG_DATA rec;
    // Each signal takes one record; with none queued nothing happens.
    if (!m_recv->takeFirst(rec))
        return;
    const QByteArray payload(reinterpret_cast<const char *>(rec.data), static_cast<int>(rec.len));
    SimFrameLog::print(SimFrameLog::describe(true, rec.cmd, payload));
    if (rec.cmd == CHANGE_HG_PUBLIC_CODE_REQ)
        SimFrameLog::print(codeNote(payload));
    if (m_demo)
        m_demo->noteRequest(rec.cmd, payload);
    // A format is answered later, so it skips everything below; formatLater() does its own policy
    // handling and never reaches the settings store.
    if (rec.cmd == FORMAT_TF_CARD_REQ) {
        formatLater(payload);
        return;
    }
    SimMessageList replies = rec.cmd == UPDATE_SYS_REQ ? m_update.answer(payload)
                                                         : m_responder.answer(rec.cmd, payload);
    // The status follows the Wi-Fi model, which a set request or the console moves on.
    if (rec.cmd == GET_WIFI_INFO_REQ)
        replies = {{GET_WIFI_INFO_RESP, m_wifi.status()}};
    else if (rec.cmd == CHANGE_HG_PUBLIC_CODE_REQ)
        takeCodeStyle(&replies);
    else if (rec.cmd == UPDATE_DEV_REQ)
        replies = {{UPDATE_DEV_RESP, m_devices.updateReply(payload)}};
    SimReplyPolicy::Kind policy = SimReplyPolicy::Fail;
    // take() is only called when there is a reply to shape, so a request answered with nothing
    // does not consult the policy.
    const bool shaped = !replies.isEmpty() && m_policy.take(rec.cmd, &policy);
    // A refused or lost request leaves the settings as they were.
    const bool carriedOut = !shaped || (policy != SimReplyPolicy::Fail && policy != SimReplyPolicy::Silent);
    if (carriedOut) {
        for (const QString &note : m_store.apply(rec.cmd, payload))
            SimFrameLog::print(QStringLiteral("store: ") + note);
        if (rec.cmd == SET_WIFI_INFO_REQ) {
            for (const QString &note : m_wifi.apply(payload))
                SimFrameLog::print(note);
        }
        if (rec.cmd == DELETE_DEV_REQ)
            SimFrameLog::print(m_devices.unpair(payload));
        const QString change = m_responder.accept(rec.cmd, payload);
        if (!change.isEmpty())
            SimFrameLog::print(change);
        // A deletion is done before its reply leaves; pushes follow the reply.
        m_player.request(rec.cmd, payload);
    }
    // Silent drops only the first reply; any later messages in the list still go out.
    if (shaped) {
        SimFrameLog::print(SimReplyPolicy::shape(policy, replies.first()));
        if (policy == SimReplyPolicy::Silent)
            replies.removeFirst();
    }
    // Pairing is deferred only when it is carried out and a reply is left; a failed pairing is
    // answered at once, and a fully silenced one sends nothing.
    if (rec.cmd == ADD_DEV_REQ && carriedOut && !replies.isEmpty()) {
        pairLater(replies);
        return;
    }
    // A scan takes the radio about a second.
    reply(replies, rec.cmd == WIFI_SCAN_REQ ? kScanMs : 0);
    // The update finishes on its own timer after its reply has been sent or scheduled.
    if (rec.cmd == UPDATE_DEV_REQ && carriedOut)
        finishUpdateLater(payload);
    // The live channels react whatever the policy did, after the reply is sent or scheduled.
    if (rec.cmd == DEV_MONITOR_REQ)
        m_live.monitor(payload);
    else if (rec.cmd == DEV_HANGUP_REQ)
        m_live.hangup(payload);
    else if (rec.cmd == DEV_PICKUP_REQ)
        m_live.pickup(payload);
}

QString SimController::codeNote(const QByteArray &payload)
{
    // Style byte, then the code in a 64-byte field, zero-terminated.
    QByteArray code = payload.mid(1, 64);
    // A code that fills all 64 bytes has no zero and is kept whole; a shorter payload just gives a
    // shorter code.
    const int zero = code.indexOf('\0');
    if (zero >= 0)
        code.truncate(zero);
    const QString key = SimHugeicChip::deploymentCodeKey(code);
    return key.isEmpty() ? QStringLiteral("chip code: none of the deployment's codes")
                         : QStringLiteral("chip code: the deployment's %1").arg(key);
}

void SimController::takeCodeStyle(SimMessageList *replies)
{
    // A value of -1 means no style is pending; a style stays pending when there is no reply byte
    // to overwrite and is reset only once it has been used.
    if (m_nextCodeStyle < 0 || replies->isEmpty() || replies->first().payload.isEmpty())
        return;
    replies->first().payload[0] = char(m_nextCodeStyle);
    SimFrameLog::print(QStringLiteral("code reply with style byte %1").arg(m_nextCodeStyle));
    m_nextCodeStyle = -1;
}

void SimController::reply(const SimMessageList &messages, int extraDelayMs)
{
    if (messages.isEmpty())
        return;
    // Example: a console delay of 200 ms on a scan reply gives 1200 ms. With 0 the messages go out
    // within this call, before the caller's next step.
    const int delay = m_policy.delayMs() + extraDelayMs;
    if (delay == 0) {
        send(messages);
        return;
    }
    // The messages are copied into the timer, and with the controller as context the send is
    // dropped if the controller is destroyed first.
    QTimer::singleShot(delay, this, [this, messages] { send(messages); });
}

void SimController::formatLater(const QByteArray &request)
{
    // The console's word for the next format counts now; the card is looked at when the format
    // is done, a few seconds later: one pulled meanwhile is not formatted, and the reply says so.
    SimReplyPolicy::Kind policy = SimReplyPolicy::Fail;
    // Unlike other requests, the policy is taken before any reply exists.
    const bool shaped = m_policy.take(FORMAT_TF_CARD_REQ, &policy);
    QTimer::singleShot(kFormatMs + m_policy.delayMs(), this, [this, request, shaped, policy] {
        if (!shaped || (policy != SimReplyPolicy::Fail && policy != SimReplyPolicy::Silent))
            SimFrameLog::print(m_responder.accept(FORMAT_TF_CARD_REQ, request));
        SimMessageList replies = m_responder.answer(FORMAT_TF_CARD_REQ, request);
        if (shaped) {
            SimFrameLog::print(SimReplyPolicy::shape(policy, replies.first()));
            if (policy == SimReplyPolicy::Silent)
                return;
        }
        send(replies);
    });
}

void SimController::pairLater(const SimMessageList &replies)
{
    SimFrameLog::print(QStringLiteral("devices: pairing, %1 ms").arg(m_devices.pairMs()));
    // The new device is in the settings file before the answer leaves.
    QTimer::singleShot(m_devices.pairMs() + m_policy.delayMs(), this, [this, replies] {
        SimMessageList answer = replies;
        // pair() fills the first reply's payload before it is sent; the console delay is already
        // in the timer.
        SimFrameLog::print(m_devices.pair(&answer.first().payload));
        send(answer);
    });
}

void SimController::finishUpdateLater(const QByteArray &request)
{
    // Waits updateMs() only; the console delay is not added here.
    QTimer::singleShot(m_devices.updateMs(), this, [this, request] {
        QString note;
        const SimMessageList done = m_devices.finishUpdate(request, &note);
        if (!note.isEmpty())
            SimFrameLog::print(note);
        send(done);
    });
}

bool SimController::policyCommand(const SimCommand &c)
{
    if (c.kind == SimCommand::Delay) {
        // The log reads the delay back from the policy rather than using c.ms.
        m_policy.setDelay(c.ms);
        SimFrameLog::print(QStringLiteral("policy: replies leave %1 ms late").arg(m_policy.delayMs()));
        return true;
    }
    SimReplyPolicy::Kind kind;
    switch (c.kind) {
    case SimCommand::FailNext:
        kind = SimReplyPolicy::Fail;
        break;
    case SimCommand::SilentNext:
        kind = SimReplyPolicy::Silent;
        break;
    case SimCommand::OtherDevNext:
        kind = SimReplyPolicy::OtherDevice;
        break;
    case SimCommand::ShortNext:
        kind = SimReplyPolicy::Short;
        break;
    default:
        // Any non-policy kind returns false and changes nothing.
        return false;
    }
    m_policy.add(kind, c.request);
    const QString target = c.request ? CommCmdNames::name(c.request) : QStringLiteral("the next request of the user");
    SimFrameLog::print(QStringLiteral("policy: %1 for %2").arg(SimReplyPolicy::name(kind), target));
    return true;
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
    case SimCommand::FailNext:
    case SimCommand::SilentNext:
    case SimCommand::OtherDevNext:
    case SimCommand::ShortNext:
    case SimCommand::Delay:
        policyCommand(c);
        return;
    case SimCommand::Card:
        SimFrameLog::print(m_card.command(c.words));
        return;
    case SimCommand::Wifi:
        SimFrameLog::print(m_wifi.command(c.words));
        return;
    case SimCommand::Hgic:
        SimFrameLog::print(m_hgic.command(c.words));
        return;
    case SimCommand::Db:
        SimFrameLog::print(m_recordDb.command(c.words));
        return;
    case SimCommand::Update: {
        SimMessageList push;
        SimFrameLog::print(m_update.command(c.words, &push));
        send(push);
        return;
    }
    case SimCommand::CodeStyleNext:
        m_nextCodeStyle = c.value;
        SimFrameLog::print(QStringLiteral("the next chip-code reply carries style byte %1").arg(c.value));
        return;
    case SimCommand::SdIn: {
        // The card's files are written before the sd in push is sent, so they exist by the time it
        // leaves.
        const QStringList names = m_card.insert();
        if (!names.isEmpty())
            SimFrameLog::print(QStringLiteral("card: holds %1").arg(names.join(QStringLiteral(", "))));
        send(m_responder.push(c));
        return;
    }
    case SimCommand::SdOut:
        // Files are removed before the sd out push is sent.
        m_card.remove();
        send(m_responder.push(c));
        return;
    case SimCommand::Call:
    case SimCommand::Motion:
        // A demo event is recorded only when ring() returns true and a demo is attached; event
        // type 0 is a call and 1 is a motion.
        if (m_live.ring(c.dev, c.kind == SimCommand::Call ? SimLiveChannels::kModeCall : SimLiveChannels::kModeMotion)
            && m_demo)
            recordDemoEvent(c.dev, c.kind == SimCommand::Call ? 0 : 1);
        return;
    case SimCommand::Hangup:
        m_live.controllerHangup(c.dev);
        return;
    case SimCommand::Idle:
        m_live.idle();
        return;
    case SimCommand::Channels:
        m_live.setEntries(c.entries);
        return;
    default:
        // Every other device command becomes the responder's push for it.
        send(m_responder.push(c));
    }
}

void SimController::send(const SimMessageList &messages)
{
    for (const SimMessage &m : messages) {
        STR_MSG_DATA rec;
        // The record is zeroed first, so bytes past the payload go out as zeros; a payload over
        // MSG_PAYLOAD_MAX is cut, and the log shows only the part that is sent.
        std::memset(&rec, 0, sizeof(rec));
        rec.cmd = m.cmd;
        rec.len = static_cast<quint32>(qMin(m.payload.size(), MSG_PAYLOAD_MAX));
        std::memcpy(rec.data, m.payload.constData(), rec.len);
        SimFrameLog::print(SimFrameLog::describe(false, m.cmd, m.payload.left(static_cast<int>(rec.len))));
        m_send->append(rec);
    }
}

void SimController::recordDemoEvent(int dev, int eventType)
{
    QString error;
    // Dated by the stand-in's own clock, which a set-time request moves.
    if (SimDemoRecords::append(dev, eventType, m_responder.wallNow(), &error, m_responder.zoneSecs()))
        SimFrameLog::print(QStringLiteral("demo: event %1 of device %2 recorded").arg(eventType).arg(dev));
    else
        SimFrameLog::print(QStringLiteral("!! demo: ") + error);
}
