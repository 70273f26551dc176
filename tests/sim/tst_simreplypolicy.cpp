// The stand-in controller's reply policies as typed on its console: what each command parses
// to, which request a policy waits for, and how it changes the reply the table built.
#include "sim/SimCommandParser.h"
#include "sim/SimReplyPolicy.h"
#include "sys/CommCmdIds.h"
#include "sys/CommReplyTable.h"

#include <QObject>
#include <QTest>

class TstSimReplyPolicy : public QObject
{
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void helpListsEveryCommand();
    void waitsForItsRequest();
    void shape_data();
    void shape();
};

void TstSimReplyPolicy::parse_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("kind");
    QTest::addColumn<quint32>("request");
    QTest::addColumn<int>("ms");
    // Each row gives the parsed kind, the request a policy is tied to (0 for none) and the delay
    // in ms.
    QTest::newRow("fail next") << "fail next" << int(SimCommand::FailNext) << 0u << 0;
    // Request names match in any case.
    QTest::newRow("by name, any case") << "Silent next set_dev_talk_volume_req" << int(SimCommand::SilentNext)
                                      << SET_DEV_TALK_VOLUME_REQ << 0;
    // A request can also be named by its hex id.
    QTest::newRow("by id") << "other-dev next 0x20220339" << int(SimCommand::OtherDevNext)
                           << SET_DEV_MONITOR_TIME_REQ << 0;
    QTest::newRow("short next") << "short next" << int(SimCommand::ShortNext) << 0u << 0;
    QTest::newRow("delay") << "delay 250" << int(SimCommand::Delay) << 0u << 250;
    QTest::newRow("delay off") << "delay 0" << int(SimCommand::Delay) << 0u << 0;
    // A name that belongs to a reply id is refused: a policy can only wait for a request.
    QTest::newRow("a reply id is no request") << "fail next SET_DEV_TALK_VOLUME_RESP" << int(SimCommand::Invalid) << 0u << 0;
    QTest::newRow("unknown name") << "fail next SET_NOTHING" << int(SimCommand::Invalid) << 0u << 0;
    QTest::newRow("without next") << "fail" << int(SimCommand::Invalid) << 0u << 0;
    QTest::newRow("negative delay") << "delay -5" << int(SimCommand::Invalid) << 0u << 0;
    QTest::newRow("delay without time") << "delay" << int(SimCommand::Invalid) << 0u << 0;
}

void TstSimReplyPolicy::parse()
{
    QFETCH(QString, line);
    QFETCH(int, kind);
    QFETCH(quint32, request);
    QFETCH(int, ms);
    const SimCommand c = SimCommandParser::parse(line);
    QCOMPARE(int(c.kind), kind);
    QCOMPARE(c.request, request);
    QCOMPARE(c.ms, ms);
    // Every refused line carries an error text.
    if (c.kind == SimCommand::Invalid)
        QVERIFY(!c.error.isEmpty());
}

void TstSimReplyPolicy::helpListsEveryCommand()
{
    const QString help = SimCommandParser::helpText();
    // Each listed command, with its argument placeholder, must appear in the help text.
    for (const char *word : {"fail next", "silent next", "other-dev next", "short next", "delay MS", "call N", "quit"})
        QVERIFY2(help.contains(QLatin1String(word)), word);
    QCOMPARE(int(SimCommandParser::parse(QStringLiteral("help")).kind), int(SimCommand::Help));
}

void TstSimReplyPolicy::waitsForItsRequest()
{
    SimReplyPolicy policy;
    policy.add(SimReplyPolicy::Fail, SET_DEV_MONITOR_TIME_REQ);
    // The fail policy is tied to monitor time; the silent one is open and takes the first request
    // that qualifies.
    policy.add(SimReplyPolicy::Silent);
    // Seeded with a kind neither policy has, so the checks below show that take() wrote the kind.
    SimReplyPolicy::Kind kind = SimReplyPolicy::Short;
    // Polls, key clicks and acknowledgements pass an open policy by.
    for (quint32 cmd : {HEARTBEAT_REQ, GET_SYS_TIME_REQ, KEY_CLICK_REQ, GET_DEV_SIGNAL_REQ, PUSH_DEV_EVENT_RESP})
        QVERIFY2(!policy.take(cmd, &kind), qPrintable(QString::number(cmd, 16)));
    // The open one takes the first request of the user; the named one waits for its own.
    QVERIFY(policy.take(SET_DEV_TALK_VOLUME_REQ, &kind));
    QCOMPARE(kind, SimReplyPolicy::Silent);
    // A policy is used once: the second talk-volume request finds the silent one gone, while the
    // fail one still waits for its own request.
    QVERIFY(!policy.take(SET_DEV_TALK_VOLUME_REQ, &kind));
    QVERIFY(policy.take(SET_DEV_MONITOR_TIME_REQ, &kind));
    QCOMPARE(kind, SimReplyPolicy::Fail);
    // The fail policy was added first, yet the open one took the earlier request, so policies are
    // matched by request rather than in order.
    QCOMPARE(policy.pendingCount(), 0);
}

void TstSimReplyPolicy::shape_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<quint32>("request");
    QTest::addColumn<QByteArray>("expected"); // the reply after the policy, as hex
    // Device 1, value 0x46: its reply is the request with the result at 20.
    const QByteArray head = QByteArray::fromHex("01") + QByteArray(18, 'm');
    const QByteArray ok = head + QByteArray::fromHex("4600");
    QTest::newRow("fail: result byte 1") << int(SimReplyPolicy::Fail) << SET_DEV_TALK_VOLUME_REQ
                                         << QByteArray(head + QByteArray::fromHex("4601"));
    // Other-device changes only byte 0, from 1 to 2.
    QTest::newRow("other-dev: the next device") << int(SimReplyPolicy::OtherDevice) << SET_DEV_TALK_VOLUME_REQ
                                                << QByteArray(QByteArray::fromHex("02") + ok.mid(1));
    // Short drops the last byte, keeping 20 of the 21.
    QTest::newRow("short: one byte under its fields") << int(SimReplyPolicy::Short) << SET_DEV_TALK_VOLUME_REQ
                                                      << ok.left(20);
    // A play reply built from this request ends at the value, 20 bytes, so there is no result byte
    // to set and fail leaves it as built.
    QTest::newRow("fail without a result byte: unchanged") << int(SimReplyPolicy::Fail) << DEV_RECORD_PLAY_REQ
                                                           << QByteArray(head + QByteArray::fromHex("46"));
}

void TstSimReplyPolicy::shape()
{
    QFETCH(int, kind);
    QFETCH(quint32, request);
    QFETCH(QByteArray, expected);
    const QByteArray req = QByteArray::fromHex("01") + QByteArray(18, 'm') + QByteArray::fromHex("46");
    // The reply id is the request id plus one; shape must keep that id and return a non-empty note
    // for every kind, even when it changes nothing.
    SimMessage reply{request + 1, CommReplyTable::buildReply(request, req, 0)};
    QVERIFY(!SimReplyPolicy::shape(SimReplyPolicy::Kind(kind), reply).isEmpty());
    QCOMPARE(reply.cmd, request + 1);
    QCOMPARE(reply.payload.toHex(), expected.toHex());
}

QTEST_GUILESS_MAIN(TstSimReplyPolicy)
#include "tst_simreplypolicy.moc"
