// The stand-in's Wi-Fi chip and network check: what the seed writes, what the console
// commands make the driver files, the station-list stub and the ping stub answer, read back
// the way the factory test pages read them.
#include "ctrl/ProgramRunner.h"
#include "sim/SimCommandParser.h"
#include "sim/SimHugeicChip.h"
#include "support/TestRoot.h"
#include "systest/HugeicDriver.h"

#include <QTest>

namespace {
// Runs the station-list stub named by kStationCommand with "hg0 get sta_list" and a 5000 ms limit.
// It parses the output with the driver's own parser and keeps each station's signal in the listed
// order. The outcome of the run is not checked, so an empty list can mean no stations or no
// output.
QVector<int> stationRssi()
{
    const ProgramResult r = ProgramRunner::run(QLatin1String(SimHugeicChip::kStationCommand),
                                               {QStringLiteral("hg0"), QStringLiteral("get"),
                                                QStringLiteral("sta_list")},
                                               5000);
    QVector<int> out;
    for (const HugeicDriver::Station &s : HugeicDriver::parseStationList(r.output))
        out << s.rssi;
    return out;
}

// Reads /proc/hgic/<name> with the driver's reader, then passes it through displayText. The
// returned value is therefore the form the factory page shows, such as "Connected", not the raw
// file bytes.
QByteArray procText(const char *name)
{
    QByteArray text;
    HugeicDriver::readProcText(QByteArray("/proc/hgic/").append(name).constData(), &text, 50);
    return HugeicDriver::displayText(text);
}
} // namespace

class TstSimHugeicChip : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void seedWritesTheDriverAndTheStubs();
    void commands_data();
    void commands();
    void pingAnswers_data();
    void pingAnswers();
    void demoScenesInTurn();
    void parser();
    void driverFilesOnlyUnderARoot();

private:
    // Replaced in init() before each test, so every test sees only its own seed and the files its
    // own commands write.
    QScopedPointer<TestRoot> m_root;
};

void TstSimHugeicChip::init()
{
    // The root must be valid before seeding; the seed then writes the driver files and stubs under
    // it.
    m_root.reset(new TestRoot);
    QVERIFY(m_root->isValid());
    QVERIFY(SimHugeicChip::seed());
}

void TstSimHugeicChip::seedWritesTheDriverAndTheStubs()
{
    // The seed's starting scene is one connected station at -52 with a bit rate of 72; the command
    // rows below that change nothing expect this scene back.
    QCOMPARE(procText("conn_state"), QByteArray("Connected"));
    QCOMPARE(HugeicDriver::readProcValue("/proc/hgic/sta_count"), 1);
    QCOMPARE(HugeicDriver::readProcValue("/proc/hgic/tx_bitrate"), 72);
    QVERIFY(!procText("fw_ver").isEmpty());
    QCOMPARE(stationRssi(), QVector<int>{-52});
    // The ping is found the way the page names it, by its bare name.
    QCOMPARE(ProgramRunner::resolve(QStringLiteral("ping")), m_root->path(QLatin1String(SimHugeicChip::kPing)));
}

void TstSimHugeicChip::commands_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QVector<int>>("rssi");
    QTest::addColumn<QByteArray>("state");
    // A list of signals sets the stations. "none" empties them and reads back as "Disconnect". A
    // word that is not a number, or an unknown subcommand, leaves the seeded -52 station.
    QTest::newRow("two stations") << "hgic stations -60 -90" << QVector<int>{-60, -90} << QByteArray("Connected");
    QTest::newRow("none") << "hgic stations none" << QVector<int>{} << QByteArray("Disconnect");
    QTest::newRow("not a signal: nothing changes") << "hgic stations -60 loud" << QVector<int>{-52} << QByteArray("Connected");
    QTest::newRow("unknown word: nothing changes") << "hgic louder" << QVector<int>{-52} << QByteArray("Connected");
}

void TstSimHugeicChip::commands()
{
    QFETCH(QString, line);
    QFETCH(QVector<int>, rssi);
    QFETCH(QByteArray, state);
    SimHugeicChip chip;
    const SimCommand c = SimCommandParser::parse(line);
    QCOMPARE(c.kind, SimCommand::Hgic);
    // Even a refused line prints a reply beginning with "hgic".
    const QString printed = chip.command(c.words);
    QVERIFY(printed.startsWith(QLatin1String("hgic")));
    QCOMPARE(stationRssi(), rssi);
    QCOMPARE(procText("conn_state"), state);
    // The count file follows the list: 2 for "-60 -90", 0 for "none", 1 when nothing changed.
    QCOMPARE(HugeicDriver::readProcValue("/proc/hgic/sta_count"), rssi.size());
}

void TstSimHugeicChip::pingAnswers_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<bool>("received");
    QTest::newRow("ok") << "ok" << int(ProgramResult::Exited) << true;
    QTest::newRow("fail") << "fail" << int(ProgramResult::Exited) << false;
    // The hanging stub outlives the 500 ms limit of the run below, so it ends as TimedOut rather
    // than Exited.
    QTest::newRow("hang") << "hang" << int(ProgramResult::TimedOut) << false;
}

void TstSimHugeicChip::pingAnswers()
{
    QFETCH(QString, answer);
    QFETCH(int, outcome);
    QFETCH(bool, received);
    SimHugeicChip chip;
    // The words go straight to the chip without the parser, which here would only strip the
    // leading "hgic".
    chip.command({QStringLiteral("ping"), answer});
    const ProgramResult r = ProgramRunner::run(QStringLiteral("ping"),
                                               {QStringLiteral("-c"), QStringLiteral("1"), QStringLiteral("host")},
                                               500);
    QCOMPARE(int(r.outcome), outcome);
    QCOMPARE(r.output.contains("1 packets received"), received);
    if (answer == QLatin1String("fail"))
        QCOMPARE(r.exitCode, 1);
}

void TstSimHugeicChip::demoScenesInTurn()
{
    SimHugeicChip chip;
    const QList<SimHugeicChip::Scene> scenes = SimHugeicChip::demoScenes();
    // With three scenes the loop expects scenes 1, 2 and then 0, so the last "next" must wrap
    // round to the seed's scene.
    QVERIFY(scenes.size() >= 2);
    // The seed shows the first scene; each "next" the following one, round and round.
    for (int i = 1; i <= scenes.size(); ++i) {
        chip.command({QStringLiteral("next")});
        QCOMPARE(stationRssi().toList(), scenes.at(i % scenes.size()).stationRssi);
    }
}

void TstSimHugeicChip::parser()
{
    const SimCommand c = SimCommandParser::parse(QStringLiteral("HGIC Ping Hang"));
    QCOMPARE(c.kind, SimCommand::Hgic);
    // The keyword is matched whatever its case and then dropped; the remaining words keep their
    // case for the chip.
    QCOMPARE(c.words, (QStringList{QStringLiteral("Ping"), QStringLiteral("Hang")}));
    QVERIFY(SimCommandParser::helpText().contains(QLatin1String("hgic ping ok|fail|hang")));
}

// On a system's own paths (no root: the emulated board) "/proc/hgic" is the kernel's: the
// stand-in must not try to write it (its demo seed failed there).
void TstSimHugeicChip::driverFilesOnlyUnderARoot()
{
    // An empty path stands for no root, the board's own file system.
    QVERIFY(!SimHugeicChip::writesDriverFiles(QString()));
    QVERIFY(SimHugeicChip::writesDriverFiles(m_root->path(QString())));
}

// Without a GUI application, since only files and child processes are involved.
QTEST_GUILESS_MAIN(TstSimHugeicChip)
#include "tst_simhugeicchip.moc"
