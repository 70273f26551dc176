// The stand-in controller's live channels, with their timers driven and their clock set by the
// test: monitor requests that arrive together give one push (loading), then a second one
// (playing); the single full-screen view replaces the set; the monitor time runs out into the
// controller's own hang-up; a hang-up from the interface closes channels without a push. The
// console's calls and motions take a channel beside the open ones, ring for a while unless
// picked up, and the controller's hang-up, `idle` and typed entries change the set.
#include "sim/SimCommandParser.h"
#include "sim/SimLiveChannels.h"
#include "sys/CommCmdIds.h"

#include <QTest>
#include <QtEndian>

namespace {
// DEV_MONITOR_REQ as the facade builds it: device, the two flags, monitor seconds at 88.
QByteArray monitorRequest(int dev, int flag19, int flag20, int seconds)
{
    QByteArray b(100, '\0');
    b[0] = char(dev);
    b[19] = char(flag19);
    b[20] = char(flag20);
    qToLittleEndian<quint16>(quint16(seconds), reinterpret_cast<uchar *>(b.data()) + 88);
    return b;
}

// The push's channels as "dev:state" words, free channels left out.
QStringList channelWords(const QByteArray &push)
{
    QStringList out;
    for (int i = 0; i + 6 <= push.size(); i += 6) {
        if (push.at(i + 3) == 1)
            out << QStringLiteral("%1:%2").arg(int(push.at(i))).arg(int(push.at(i + 2)));
    }
    return out;
}

// The push's channels as "dev:mode:state" words, channel by channel ("-" for a free one).
QStringList modeWords(const QByteArray &push)
{
    QStringList out;
    for (int i = 0; i + 6 <= push.size(); i += 6) {
        out << (push.at(i + 3) == 1 ? QStringLiteral("%1:%2:%3").arg(int(push.at(i))).arg(int(push.at(i + 1))).arg(int(push.at(i + 2)))
                                    : QStringLiteral("-"));
    }
    return out;
}

struct Recorder
{
    SimMessageList sent;
    QList<QByteArray> of(quint32 cmd) const
    {
        QList<QByteArray> out;
        for (const SimMessage &m : sent) {
            if (m.cmd == cmd)
                out << m.payload;
        }
        return out;
    }
};
} // namespace

class TstSimLiveChannels : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void openingPushes_data();
    void openingPushes();
    void newOpeningStartsANewSet();
    void monitorTimeRunsOut();
    void hangupFromThePage_data();
    void hangupFromThePage();
    void badRequests();
    void consoleRings();
    void ringTimeAndPickup();
    void controllerHangup_data();
    void controllerHangup();
    void typedEntries_data();
    void typedEntries();

private:
    void open(const QList<QByteArray> &requests);

    SimLiveChannels *m_live = nullptr;
    Recorder m_rec;
    qint64 m_nowMs = 0;
};

void TstSimLiveChannels::init()
{
    m_live = new SimLiveChannels;
    m_rec = Recorder();
    m_nowMs = 1000;
    m_live->setClock([this] { return m_nowMs; });
    connect(m_live, &SimLiveChannels::messages, this, [this](const SimMessageList &l) { m_rec.sent += l; });
}

void TstSimLiveChannels::cleanup()
{
    delete m_live;
    m_live = nullptr;
}

// The requests, then the two pushes as the timers would run them.
void TstSimLiveChannels::open(const QList<QByteArray> &requests)
{
    for (const QByteArray &r : requests)
        m_live->monitor(r);
    QVERIFY(m_live->gatherTimer()->isActive());
    m_live->pushGathered();
    QVERIFY(m_live->playingTimer()->isActive());
    m_live->pushPlaying();
}

void TstSimLiveChannels::openingPushes_data()
{
    QTest::addColumn<QList<QByteArray>>("requests");
    QTest::addColumn<QStringList>("loading");
    QTest::addColumn<QStringList>("playing");
    QTest::newRow("one device, full screen")
        << QList<QByteArray>{monitorRequest(1, 0, 1, 180)} << QStringList{"1:0"} << QStringList{"1:1"};
    QTest::newRow("two devices together are one push")
        << QList<QByteArray>{monitorRequest(0, 0, 0, 180), monitorRequest(1, 0, 0, 180)}
        << QStringList{"0:0", "1:0"} << QStringList{"0:1", "1:1"};
    QTest::newRow("four devices of the 2 x 2 grid")
        << QList<QByteArray>{monitorRequest(0, 1, 0, 180), monitorRequest(1, 1, 0, 180),
                             monitorRequest(2, 1, 0, 180), monitorRequest(3, 1, 0, 180)}
        << QStringList{"0:0", "1:0", "2:0", "3:0"} << QStringList{"0:1", "1:1", "2:1", "3:1"};
    QTest::newRow("full screen replaces the set")
        << QList<QByteArray>{monitorRequest(0, 0, 0, 180), monitorRequest(3, 0, 0, 180), monitorRequest(2, 0, 1, 180)}
        << QStringList{"2:0"} << QStringList{"2:1"};
    QTest::newRow("the same device twice keeps one channel")
        << QList<QByteArray>{monitorRequest(3, 0, 0, 180), monitorRequest(3, 0, 0, 180)}
        << QStringList{"3:0"} << QStringList{"3:1"};
}

void TstSimLiveChannels::openingPushes()
{
    QFETCH(QList<QByteArray>, requests);
    QFETCH(QStringList, loading);
    QFETCH(QStringList, playing);
    open(requests);
    const QList<QByteArray> pushes = m_rec.of(PUSH_DEV_EVENT_REQ);
    QCOMPARE(pushes.size(), 2);
    QCOMPARE(pushes.at(0).size(), 24);
    QCOMPARE(channelWords(pushes.at(0)), loading);
    QCOMPARE(channelWords(pushes.at(1)), playing);
    QVERIFY(m_rec.of(DEV_HANGUP_REQ).isEmpty());
    // Channels numbered from 0 as the page numbers them; monitor mode, sound on.
    QCOMPARE(int(pushes.at(1).at(3)), 1);
    QCOMPARE(int(pushes.at(1).at(1)), 1);
    QCOMPARE(int(pushes.at(1).at(5)), 1);
}

void TstSimLiveChannels::newOpeningStartsANewSet()
{
    // Device 1 plays full screen; the multi-preview then opens 0 and 1: channels 0 and 1, in
    // the page's order, not device 1 left on channel 0.
    open({monitorRequest(1, 0, 1, 180)});
    m_rec.sent.clear();
    open({monitorRequest(0, 0, 0, 180), monitorRequest(1, 0, 0, 180)});
    QCOMPARE(m_live->openDevices(), (QList<int>{0, 1}));
    QCOMPARE(channelWords(m_rec.of(PUSH_DEV_EVENT_REQ).value(1)), (QStringList{"0:1", "1:1"}));
}

void TstSimLiveChannels::monitorTimeRunsOut()
{
    m_live->setSecondsLimit(2);
    open({monitorRequest(0, 0, 0, 180), monitorRequest(1, 0, 0, 60)});
    // Armed for the nearer end (the 2 s limit, not 60 s). The interval is what was asked for;
    // the time left is rounded up to the next millisecond and a coarse timer may fire a little
    // late, so that is no exact figure.
    QVERIFY(m_live->expiryTimer()->isActive());
    QCOMPARE(m_live->expiryTimer()->interval(), 2000);
    m_nowMs += 1999;
    m_live->checkExpiry();
    QVERIFY(m_rec.of(DEV_HANGUP_REQ).isEmpty());
    m_nowMs += 1;
    m_live->checkExpiry();
    const QList<QByteArray> hangups = m_rec.of(DEV_HANGUP_REQ);
    QCOMPARE(hangups.size(), 2);
    QCOMPARE(hangups.at(0).size(), 19);
    QCOMPARE(int(hangups.at(0).at(0)), 0);
    QCOMPARE(int(hangups.at(1).at(0)), 1);
    QVERIFY(m_live->openDevices().isEmpty());
    QVERIFY(!m_live->expiryTimer()->isActive());
    QCOMPARE(m_rec.of(PUSH_DEV_EVENT_REQ).size(), 2); // no push after the hang-up
}

void TstSimLiveChannels::hangupFromThePage_data()
{
    QTest::addColumn<int>("dev");
    QTest::addColumn<QList<int>>("left");
    QTest::newRow("one device") << 1 << QList<int>{0};
    QTest::newRow("255: all") << 255 << QList<int>{};
    QTest::newRow("a device without a channel") << 3 << QList<int>{0, 1};
}

void TstSimLiveChannels::hangupFromThePage()
{
    QFETCH(int, dev);
    QFETCH(QList<int>, left);
    open({monitorRequest(0, 0, 0, 180), monitorRequest(1, 0, 0, 180)});
    m_rec.sent.clear();
    QByteArray head(19, '\0');
    head[0] = char(dev);
    m_live->hangup(head);
    QCOMPARE(m_live->openDevices(), left);
    QVERIFY(m_rec.sent.isEmpty());
    // The closed channels never run out into a hang-up of the controller.
    m_nowMs += 181 * 1000;
    m_live->checkExpiry();
    QCOMPARE(m_rec.of(DEV_HANGUP_REQ).size(), left.size());
}

void TstSimLiveChannels::badRequests()
{
    // Short, for a device beyond 3, and a fifth device: nothing opens, nothing is pushed.
    m_live->monitor(monitorRequest(0, 0, 0, 180).left(99));
    m_live->monitor(monitorRequest(255, 0, 0, 180));
    QVERIFY(!m_live->gatherTimer()->isActive());
    QVERIFY(m_live->openDevices().isEmpty());
    open({monitorRequest(0, 1, 0, 180), monitorRequest(1, 1, 0, 180), monitorRequest(2, 1, 0, 180),
          monitorRequest(3, 1, 0, 180)});
    m_rec.sent.clear();
    m_live->monitor(monitorRequest(0, 1, 0, 180).replace(0, 1, QByteArray(1, '\4')));
    QCOMPARE(m_live->openDevices(), (QList<int>{0, 1, 2, 3}));
    // A hang-up before the playing push: no push brings the channel back.
    m_live->monitor(monitorRequest(2, 0, 1, 180));
    m_live->pushGathered();
    m_live->hangup(QByteArray(19, '\2'));
    m_live->pushPlaying();
    QCOMPARE(m_rec.of(PUSH_DEV_EVENT_REQ).size(), 1);
    QVERIFY(m_live->openDevices().isEmpty());
}

void TstSimLiveChannels::consoleRings()
{
    // A monitor channel of device 0 plays; a call of device 2 takes the next channel, a
    // motion of device 0 takes its own channel over. Each is pushed at once with work state
    // 0 and again a moment later with 1.
    open({monitorRequest(0, 0, 1, 180)});
    m_rec.sent.clear();
    QVERIFY(m_live->ring(2, SimLiveChannels::kModeCall));
    QCOMPARE(modeWords(m_rec.of(PUSH_DEV_EVENT_REQ).value(0)), (QStringList{"0:1:1", "2:3:0", "-", "-"}));
    QVERIFY(m_live->playingTimer()->isActive());
    m_live->pushPlaying();
    QCOMPARE(modeWords(m_rec.of(PUSH_DEV_EVENT_REQ).value(1)), (QStringList{"0:1:1", "2:3:1", "-", "-"}));
    QVERIFY(m_live->ring(0, SimLiveChannels::kModeMotion));
    QCOMPARE(modeWords(m_rec.of(PUSH_DEV_EVENT_REQ).value(2)), (QStringList{"0:2:0", "2:3:1", "-", "-"}));
    // Four channels showing other devices (typed): nothing is taken and nothing is pushed.
    m_live->setEntries(QByteArray::fromHex("000101010001000101010001000101010001000101010001"));
    m_rec.sent.clear();
    QVERIFY(!m_live->ring(1, SimLiveChannels::kModeCall));
    QVERIFY(m_rec.sent.isEmpty());
    QCOMPARE(m_live->openDevices(), (QList<int>{0, 0, 0, 0}));
}

void TstSimLiveChannels::ringTimeAndPickup()
{
    // An unanswered call rings for its ring time, then the controller hangs up; a picked-up
    // one runs for the monitor time. A motion runs for the monitor time from the start.
    QVERIFY(m_live->ring(1, SimLiveChannels::kModeCall));
    QCOMPARE(m_live->expiryTimer()->interval(), SimLiveChannels::kRingSeconds * 1000);
    m_nowMs += 10 * 1000;
    QByteArray head(19, '\0');
    head[0] = 1;
    m_live->pickup(head);
    QCOMPARE(m_live->expiryTimer()->interval(), 180 * 1000);
    m_nowMs += SimLiveChannels::kRingSeconds * 1000;
    m_live->checkExpiry();
    QVERIFY(m_rec.of(DEV_HANGUP_REQ).isEmpty());
    m_nowMs += 180 * 1000;
    m_live->checkExpiry();
    QCOMPARE(m_rec.of(DEV_HANGUP_REQ).size(), 1);
    // The limit of the tests caps the ring time too; a pickup of a monitor channel changes
    // nothing.
    m_live->setSecondsLimit(2);
    QVERIFY(m_live->ring(0, SimLiveChannels::kModeCall));
    QCOMPARE(m_live->expiryTimer()->interval(), 2000);
    open({monitorRequest(3, 0, 1, 60)});
    head[0] = 3;
    m_live->pickup(head);
    QCOMPARE(m_live->expiryTimer()->interval(), 2000);
}

void TstSimLiveChannels::controllerHangup_data()
{
    QTest::addColumn<int>("dev");
    QTest::addColumn<QList<int>>("left");
    QTest::newRow("a device with a channel") << 1 << QList<int>{2};
    QTest::newRow("a device without one is hung up all the same") << 3 << QList<int>{1, 2};
}

void TstSimLiveChannels::controllerHangup()
{
    QFETCH(int, dev);
    QFETCH(QList<int>, left);
    QVERIFY(m_live->ring(1, SimLiveChannels::kModeCall));
    QVERIFY(m_live->ring(2, SimLiveChannels::kModeMotion));
    m_rec.sent.clear();
    m_live->controllerHangup(dev);
    QCOMPARE(m_live->openDevices(), left);
    const QList<QByteArray> hangups = m_rec.of(DEV_HANGUP_REQ);
    QCOMPARE(hangups.size(), 1);
    QCOMPARE(hangups.first().size(), 19);
    QCOMPARE(int(hangups.first().at(0)), dev);
    QVERIFY(m_rec.of(PUSH_DEV_EVENT_REQ).isEmpty());
    // `idle` frees the rest with one push of four free entries.
    m_live->idle();
    QVERIFY(m_live->openDevices().isEmpty());
    QCOMPARE(m_rec.of(PUSH_DEV_EVENT_REQ), (QList<QByteArray>{QByteArray(24, '\0')}));
    QVERIFY(!m_live->playingTimer()->isActive());
    QVERIFY(!m_live->expiryTimer()->isActive());
}

void TstSimLiveChannels::typedEntries_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QByteArray>("entries"); // hex, empty: the line is refused
    QTest::addColumn<QList<int>>("open");
    QTest::newRow("four devices") << "channels 0,1,1,1,0,1 1,2,1,1,1,0 2,3,0,1,0,1 3,1,2,1,0,1"
                                  << QByteArray("000101010001010201010100020300010001030102010001") << QList<int>{0, 1, 2, 3};
    QTest::newRow("free entries and odd values are pushed as typed")
        << "channels - 9,1,1,1,0,1 2,1,4,1,0,1 3,1,1,0,0,1"
        << QByteArray("000000000000090101010001020104010001030101000001") << QList<int>{2};
    QTest::newRow("three entries") << "channels - - -" << QByteArray() << QList<int>{};
    QTest::newRow("a field missing") << "channels 0,1,1,1,0 - - -" << QByteArray() << QList<int>{};
    QTest::newRow("a value above 255") << "channels 0,1,1,1,0,256 - - -" << QByteArray() << QList<int>{};
    QTest::newRow("not a number") << "channels a,1,1,1,0,1 - - -" << QByteArray() << QList<int>{};
}

void TstSimLiveChannels::typedEntries()
{
    QFETCH(QString, line);
    QFETCH(QByteArray, entries);
    QFETCH(QList<int>, open);
    const SimCommand c = SimCommandParser::parse(line);
    if (entries.isEmpty()) {
        QCOMPARE(int(c.kind), int(SimCommand::Invalid));
        QVERIFY(c.error.startsWith(QLatin1String("channels E E E E")));
        return;
    }
    QCOMPARE(int(c.kind), int(SimCommand::Channels));
    QVERIFY(m_live->ring(1, SimLiveChannels::kModeCall)); // replaced by the typed set
    m_rec.sent.clear();
    m_live->setEntries(c.entries);
    QCOMPARE(m_rec.of(PUSH_DEV_EVENT_REQ), (QList<QByteArray>{QByteArray::fromHex(entries)}));
    QCOMPARE(m_live->openDevices(), open);
    // No playing push follows a typed set.
    QVERIFY(!m_live->playingTimer()->isActive());
}

QTEST_MAIN(TstSimLiveChannels)
#include "tst_simlivechannels.moc"
