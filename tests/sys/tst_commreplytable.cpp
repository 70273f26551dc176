// The table of every message the interface reads, checked row by row: its ids are commands of
// the link, its offsets lie inside its minimum length; the dispatcher drops a message one byte
// shorter than its row (nothing reaches a page, the facade or the controller) and hands one of
// exactly that length to the pages the row names; a device number outside 0 to 3 changes no
// device's state; the settings replies carry their id beside the result.
#include "sim/SimCommandParser.h"
#include "sim/SimLiveChannels.h"
#include "sim/SimResponder.h"
#include "support/DispatchFixture.h"
#include "support/LogCapture.h"
#include "support/SentFrames.h"
#include "sys/CommCmdIds.h"
#include "sys/CommCmdNames.h"
#include "sys/CommHander.h"
#include "sys/CommReplyTable.h"

#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <memory>

class TstCommReplyTable : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void rowsAreConsistent();
    void repliesBuiltFromTheTable();
    void fieldsReadThroughTheRow_data();
    void fieldsReadThroughTheRow();
    void standInRepliesSatisfyTheirRows_data();
    void standInRepliesSatisfyTheirRows();
    void standInPushesSatisfyTheirRows_data();
    void standInPushesSatisfyTheirRows();

    void oneByteShortIsDropped_data();
    void oneByteShortIsDropped();
    void fullLengthReachesItsRoutes_data();
    void fullLengthReachesItsRoutes();

    void deviceOutOfRangeIndexesNothing_data();
    void deviceOutOfRangeIndexesNothing();
    void settingRepliesCarryTheirId();

private:
    // One row per message of the table; with `withFields` only those that have bytes to read.
    void addRowPerMessage(bool withFields);

    std::unique_ptr<DispatchFixture> m_fx;
    CommHander *m_facade = nullptr;
    QSignalSpy *m_respSignal = nullptr;
};

void TstCommReplyTable::initTestCase()
{
    m_fx.reset(new DispatchFixture);
    QVERIFY(m_fx->isValid());
    m_facade = m_fx->facade;
    m_respSignal = m_fx->watch(&CommHander::setRespSignal);
    m_fx->watch(&CommHander::setRespArrived);
    m_fx->watch(&CommHander::syncMuteSignal);
    m_fx->watch(&CommHander::wifiInfoChange);
    m_fx->watch(&CommHander::wifiScanSignal);
    m_fx->watch(&CommHander::sdCardChange);
    m_fx->watch(&CommHander::sysUpdateResp);
    m_fx->watch(&CommHander::screenOnOffChange);
    m_fx->watch(&CommHander::startupShowSignal);
}

void TstCommReplyTable::init()
{
    m_fx->clear();
    for (int i = 0; i < 4; ++i)
        m_facade->setDevMissCall(i, 0);
    m_facade->setMissPir(false);
}

void TstCommReplyTable::rowsAreConsistent()
{
    QSet<quint32> seen;
    for (const CommReplyRow &r : CommReplyTable::rows()) {
        const QString name = CommCmdNames::name(r.messageId);
        QVERIFY2(CommCmdNames::isKnown(r.messageId), qPrintable(name));
        QVERIFY2(!seen.contains(r.messageId), qPrintable(name + QStringLiteral(" has two rows")));
        seen.insert(r.messageId);
        if (r.requestId != 0) {
            QVERIFY2(CommCmdNames::isKnown(r.requestId), qPrintable(name));
            QCOMPARE(r.messageId, r.requestId + 1);
            QCOMPARE(CommReplyTable::forRequest(r.requestId), &r);
        }
        QCOMPARE(CommReplyTable::find(r.messageId), &r);
        QVERIFY2(r.minLength >= 1, qPrintable(name));
        QVERIFY2(r.devOffset < r.minLength, qPrintable(name));
        QVERIFY2(r.resultOffset < r.minLength, qPrintable(name));
        // A result is what the settings signals carry; a message goes somewhere or is acknowledged.
        if (r.routesTo(CommReplyRoute::RespSignal))
            QVERIFY2(r.hasResult(), qPrintable(name));
    }
    QVERIFY(CommReplyTable::find(KEY_CLICK_RESP) == nullptr); // read by nobody
    QVERIFY(CommReplyTable::forRequest(0) == nullptr);
}

void TstCommReplyTable::repliesBuiltFromTheTable()
{
    // The request's payload comes back with the result where the interface reads it.
    const QByteArray request = QByteArray("\x02" "48:3F:DA:10:00:03", 18).leftJustified(19, '\0') + '\x37';
    const QByteArray failed = CommReplyTable::buildReply(SET_DEV_TALK_VOLUME_REQ, request, 1);
    QCOMPARE(failed.size(), 21);
    QCOMPARE(failed.left(20), request);
    QCOMPARE(int(failed.at(20)), 1);
    // A request shorter than its reply's fields is padded to them.
    const QByteArray sysTime = CommReplyTable::buildReply(SET_SYS_TIME_REQ, QByteArray(4, '\x01'), 0);
    QCOMPARE(sysTime.size(), 25);
    QCOMPARE(int(sysTime.at(24)), 0);
    QVERIFY(CommReplyTable::buildReply(KEY_CLICK_REQ, QByteArray(2, '\0'), 0).isEmpty());
}

void TstCommReplyTable::fieldsReadThroughTheRow_data()
{
    QTest::addColumn<quint32>("cmd");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("result"); // what resultOf reads from a payload of 1, 2, 3, ...
    QTest::addColumn<int>("device");
    const int none = CommReplyTable::kNone;
    QTest::newRow("device reply: device first, result at 20") << SET_DEV_PIR_SENSITIVITY_RESP << 21 << 21 << 1;
    QTest::newRow("system reply: result only, at 65") << CHANGE_HG_PUBLIC_CODE_RESP << 66 << 66 << none;
    QTest::newRow("talk reply: result at 24") << DEV_TALK_RESP << 25 << 25 << 1;
    QTest::newRow("reply cut before its result") << DEV_TALK_RESP << 24 << none << 1;
    QTest::newRow("push without result") << DEV_HANGUP_REQ << 19 << none << 1;
    QTest::newRow("message without row") << KEY_CLICK_RESP << 30 << none << none;
}

void TstCommReplyTable::fieldsReadThroughTheRow()
{
    QFETCH(quint32, cmd);
    QFETCH(int, length);
    QFETCH(int, result);
    QFETCH(int, device);
    QByteArray bytes(length, '\0');
    for (int i = 0; i < length; ++i)
        bytes[i] = char(i + 1); // each byte tells where it stands
    const PayloadView payload(bytes);
    QCOMPARE(CommReplyTable::resultOf(cmd, payload), result);
    QCOMPARE(CommReplyTable::deviceOf(cmd, payload), device);
}

void TstCommReplyTable::standInRepliesSatisfyTheirRows_data()
{
    QTest::addColumn<quint32>("request");
    for (const CommReplyRow &r : CommReplyTable::rows()) {
        if (r.requestId != 0)
            QTest::newRow(qPrintable(CommCmdNames::name(r.requestId))) << r.requestId;
    }
}

void TstCommReplyTable::standInRepliesSatisfyTheirRows()
{
    QFETCH(quint32, request);
    const CommReplyRow *row = CommReplyTable::forRequest(request);
    // A device request of device 2 (its head, then zero bytes); the others read no head.
    QByteArray payload(20, '\0');
    payload[0] = 2;
    const SimMessageList replies = SimResponder().answer(request, payload);
    QCOMPARE(replies.size(), 1);
    const SimMessage &reply = replies.first();
    QCOMPARE(reply.cmd, row->messageId);
    QVERIFY2(reply.payload.size() >= row->minLength,
             qPrintable(QStringLiteral("%1 bytes, %2 needed").arg(reply.payload.size()).arg(row->minLength)));
    if (row->hasDevice())
        QCOMPARE(int(reply.payload.at(row->devOffset)), 2);
    if (row->hasResult())
        QCOMPARE(int(reply.payload.at(row->resultOffset)), 0);
}

void TstCommReplyTable::standInPushesSatisfyTheirRows_data()
{
    QTest::addColumn<QString>("line");
    for (const char *line : {"call 2", "motion 2", "idle", "hangup 2", "sd in", "sd out", "screen on",
                             "pickup 2", "unlock 2", "talk 2", "pixch 2", "sound 2", "sound 2 playback",
                             "pir 2", "ring 2", "message 2", "record 2", "sysinfo", "devinfo",
                             "channels 2,3,1,1,0,1 - - -"})
        QTest::newRow(line) << QString::fromLatin1(line);
}

void TstCommReplyTable::standInPushesSatisfyTheirRows()
{
    QFETCH(QString, line);
    const SimCommand c = SimCommandParser::parse(line);
    SimResponder responder;
    SimMessageList pushes = responder.push(c);
    // The channel pushes and the controller's hang-up come from the live channels.
    SimLiveChannels live;
    connect(&live, &SimLiveChannels::messages, this, [&pushes](const SimMessageList &l) { pushes += l; });
    if (c.kind == SimCommand::Call || c.kind == SimCommand::Motion)
        live.ring(c.dev, c.kind == SimCommand::Call ? SimLiveChannels::kModeCall : SimLiveChannels::kModeMotion);
    else if (c.kind == SimCommand::Hangup)
        live.controllerHangup(c.dev);
    else if (c.kind == SimCommand::Idle)
        live.idle();
    else if (c.kind == SimCommand::Channels)
        live.setEntries(c.entries);
    QVERIFY(!pushes.isEmpty());
    for (const SimMessage &m : pushes) {
        const CommReplyRow *row = CommReplyTable::find(m.cmd);
        QVERIFY2(row, qPrintable(CommCmdNames::name(m.cmd)));
        QVERIFY2(m.payload.size() >= row->minLength, qPrintable(CommCmdNames::name(m.cmd)));
        if (row->hasDevice())
            QCOMPARE(int(m.payload.at(row->devOffset)), 2);
    }
}

void TstCommReplyTable::addRowPerMessage(bool withFields)
{
    QTest::addColumn<quint32>("cmd");
    QTest::addColumn<int>("minLength");
    for (const CommReplyRow &r : CommReplyTable::rows())
        if (!withFields || r.minLength > 1)
            QTest::newRow(qPrintable(CommCmdNames::name(r.messageId))) << r.messageId << r.minLength;
}

void TstCommReplyTable::oneByteShortIsDropped_data()
{
    // A message of no bytes is dropped before anything is read (no log line).
    addRowPerMessage(true);
}

void TstCommReplyTable::oneByteShortIsDropped()
{
    QFETCH(quint32, cmd);
    QFETCH(int, minLength);
    LogCapture log;
    // Device 0 and result 0 where the bytes are: exactly what a short message must not become.
    DispatchFixture::deliver(cmd, QByteArray(minLength - 1, '\0'));
    QCOMPARE(m_fx->mainPage->received.size(), 0);
    QCOMPARE(m_fx->fullPage->received.size(), 0);
    QCOMPARE(m_fx->signalCount(), 0);
    // The controller's own pushes and requests are still answered (it waits for the answer);
    // replies to the interface's requests get nothing.
    static const QList<quint32> answered = {
        PUSH_DEV_EVENT_REQ, PUSH_RECORD_VIDEO_STATE_REQ, DEV_PICKUP_REQ, DEV_HANGUP_REQ, DEV_UNLOCK_REQ,
        PUSH_DEV_PIR_EVENT_REQ, PUSH_DEV_CALL_EVENT_REQ, DEV_TALK_REQ, DEV_PIXCH_REQ, DEV_SOUND_REQ,
        PUSH_DEV_MESSAGE_EVENT_REQ};
    const QList<STR_MSG_DATA> sent = SentFrames::takeQueued(m_fx->link);
    if (answered.contains(cmd)) {
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().cmd, cmd + 1);
    } else {
        QCOMPARE(sent.size(), 0);
    }
    QCOMPARE(log.count(QStringLiteral("dropped")), 1);
}

void TstCommReplyTable::fullLengthReachesItsRoutes_data()
{
    addRowPerMessage(false);
}

void TstCommReplyTable::fullLengthReachesItsRoutes()
{
    QFETCH(quint32, cmd);
    QFETCH(int, minLength);
    const CommReplyRow *row = CommReplyTable::find(cmd);
    LogCapture log;
    DispatchFixture::deliver(cmd, QByteArray(minLength, '\0'));
    QCOMPARE(log.count(QStringLiteral("dropped")), 0);
    // Byte 19 is 0 here: a sound message goes to the live view.
    const bool toMain = row->routesTo(CommReplyRoute::MainPage);
    const bool toFull = row->routesTo(CommReplyRoute::FullScreenPage) || row->routesTo(CommReplyRoute::ByByte19);
    QCOMPARE(m_fx->mainPage->received.size(), toMain ? 1 : 0);
    QCOMPARE(m_fx->fullPage->received.size(), toFull ? 1 : 0);
    const int len = row->routesTo(CommReplyRoute::PageLength) ? minLength : 4;
    for (const RecordingPage *page : {m_fx->mainPage, m_fx->fullPage}) {
        if (!page->received.isEmpty()) {
            QCOMPARE(page->received.first().cmd, uint(cmd));
            QCOMPARE(page->received.first().len, len);
        }
    }
    QCOMPARE(m_respSignal->count(), row->routesTo(CommReplyRoute::RespSignal) ? 1 : 0);
}

void TstCommReplyTable::deviceOutOfRangeIndexesNothing_data()
{
    QTest::addColumn<quint32>("cmd");
    QTest::addColumn<int>("dev");
    QTest::addColumn<int>("valueAt19"); // the battery or the signal level the message carries
    for (int dev : {4, 255}) {
        const QByteArray d = QByteArray::number(dev);
        QTest::newRow("call push, device " + d) << PUSH_DEV_CALL_EVENT_REQ << dev << 55;
        QTest::newRow("motion push, device " + d) << PUSH_DEV_PIR_EVENT_REQ << dev << 55;
        QTest::newRow("signal reply, device " + d) << GET_DEV_SIGNAL_RESP << dev << 3;
        QTest::newRow("access-point reply, device " + d) << GET_DEV_AP_INFO_RESP << dev << 0;
    }
}

void TstCommReplyTable::deviceOutOfRangeIndexesNothing()
{
    QFETCH(quint32, cmd);
    QFETCH(int, dev);
    QFETCH(int, valueAt19);
    for (int i = 0; i < 4; ++i) {
        m_facade->setDevRemainingBattery(i, 10);
        m_facade->setDevSignal(i, 1);
        m_facade->setDevApInfo(i, -1, -1);
    }
    QByteArray p(CommReplyTable::find(cmd)->minLength, '\0');
    p[0] = char(dev);
    p[19] = char(valueAt19);
    PayloadView::putI32(p, 20, -40);
    PayloadView::putI32(p, 24, -50);
    LogCapture log;
    DispatchFixture::deliver(cmd, p);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(m_facade->getDevRemainingBattery(i), 10);
        QCOMPARE(m_facade->devMissCall(i), 0);
        QCOMPARE(m_facade->getDevSignal(i), 1);
        int ap = 0;
        int rssi = 0;
        m_facade->getDevApInfo(i, &ap, &rssi);
        QCOMPARE(ap, -1);
    }
    QCOMPARE(log.count(QStringLiteral("is not 0 to 3")), 1);
    // A motion push still lights the missed-motion icon: it belongs to no device.
    QCOMPARE(m_facade->m_missPir, cmd == PUSH_DEV_PIR_EVENT_REQ);
}

void TstCommReplyTable::settingRepliesCarryTheirId()
{
    QSignalSpy arrived(m_facade, &CommHander::setRespArrived);
    QByteArray p(2, '\0');
    p[1] = 1;
    DispatchFixture::deliver(SET_LANGUAGE_RESP, p);
    DispatchFixture::deliver(SET_BACKLIGHT_RESP, QByteArray(2, '\0'));
    QCOMPARE(arrived.count(), 2);
    QCOMPARE(arrived.at(0).at(0).toUInt(), SET_LANGUAGE_RESP);
    QCOMPARE(arrived.at(0).at(1).toBool(), false);
    QCOMPARE(arrived.at(1).at(0).toUInt(), SET_BACKLIGHT_RESP);
    QCOMPARE(arrived.at(1).at(1).toBool(), true);
    QCOMPARE(m_respSignal->count(), 2); // the old signal stays
}

QTEST_MAIN(TstCommReplyTable)
#include "tst_commreplytable.moc"
