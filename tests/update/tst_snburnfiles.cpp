/*
 * Tests the burning page's card files (`SNBurnForm`) inside a fresh `TestRoot`. Each test writes
 * index files, identity lists and installed records, then builds a page with
 * `SNBurnDriver::newPage`. It either calls one page operation directly, or drives the page's step
 * machine with `runUntilStep` up to step 5. Results are checked in the files left on the card, in
 * the page's debug and result boxes, and in `LogCapture` output. `init` writes the key sets into
 * every new root, so the P2P burns only fail where a test breaks them.
 */
#include "sim/stubs/SimIdentityCard.h"
#include "support/LogCapture.h"
#include "support/SNBurnDriver.h"
#include "support/TestRoot.h"
#include "sys/CommHander.h"
#include "update/IdentityRecords.h"
#include "update/P2pKeySets.h"
#include "update/SNBurnForm.h"
#include "update/SNBurnFormUi.h"

#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

#include <cstring>
#include <memory>

// The identity lists, index files and records of a provisioning card, worked on by the
// burning page's operations and the first steps of its machine (nothing is installed here).
namespace {
// Card-relative names passed to `writeCard` are placed under this folder.
const QString kCard = QStringLiteral("/mnt/extsd");
const QString kP2pIndex = QStringLiteral("/mnt/extsd/IPC_CONFIG/p2p_info.txt");
const QString kTuyaIndex = QStringLiteral("/mnt/extsd/TUYA_IPC_CONFIG/tuya_info.txt");
// `writeCard` and `setVersions`-style checks test for null, not empty, so `QByteArray("")` still
// writes an empty file.
const QByteArray kAbsent; // a null array: no such file

// Ends every entry with CR LF, the last one included: {"a", "b"} gives "a\r\nb\r\n". An empty list
// leaves the array null, which `writeCard` treats as no file.
QByteArray lines(const QList<QByteArray> &list)
{
    QByteArray out;
    for (const QByteArray &l : list)
        out += l + "\r\n";
    return out;
}

// Entries 0 .. count - 1 of a fixture list.
QByteArray listOf(QByteArray (*line)(int, bool), int count)
{
    // Each entry is produced by calling the fixture function with its position and true.
    QList<QByteArray> l;
    for (int n = 0; n < count; ++n)
        l << line(n, true);
    return lines(l);
}

QByteArray listOf(QByteArray (*line)(int), int count)
{
    QList<QByteArray> l;
    for (int n = 0; n < count; ++n)
        l << line(n);
    return lines(l);
}

QByteArray joined(int api, int ndt, int ipn)
{
    return SimIdentityCard::apiIdLine(api) + '|' + SimIdentityCard::ndtLine(ndt) + '|'
           + SimIdentityCard::ipnLine(ipn);
}

// Copies the struct's raw bytes, padding included, so a record is written exactly as it lies in
// memory.
template <typename T>
QByteArray bytesOf(const T &record)
{
    return QByteArray(reinterpret_cast<const char *>(&record), int(sizeof(T)));
}
} // namespace

class TstSNBurnFiles : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void readIndex_data();
    void readIndex();
    void listLines_data();
    void listLines();
    void indexAfterOneBurn_data();
    void indexAfterOneBurn();
    void unusableLineIsNeverHandedOutTwice();
    void indexThatCannotBeWrittenStopsTheBurn();
    void cloudKeyNeverReachesIndexOrDeleteLog();
    void readBack_data();
    void readBack();
    void keySetProblemsStopTheBurnBeforeAnythingIsWritten_data();
    void keySetProblemsStopTheBurnBeforeAnythingIsWritten();
    void keySetFileReadableByOthersIsWarned();

private:
    // Null content is skipped, so `kAbsent` rows leave the file missing, while an empty array
    // writes an empty file.
    void writeCard(const QString &name, const QByteArray &content)
    {
        if (!content.isNull())
            QVERIFY(m_root->writeFile(kCard + QLatin1Char('/') + name, content));
    }

    // A new root is made in each `init` and destroyed in `cleanup`, so no test sees another's
    // card.
    std::unique_ptr<TestRoot> m_root;
};

void TstSNBurnFiles::initTestCase()
{
    // Creates the `CommHander` instance with argument 0 before any page is built.
    CommHander::getInstance(0);
}

void TstSNBurnFiles::init()
{
    m_root = std::make_unique<TestRoot>();
    QVERIFY(m_root->isValid());
    QVERIFY(SimIdentityCard::writeKeySets());
}

void TstSNBurnFiles::cleanup()
{
    m_root.reset();
}

// The index head is the number of the next list line to hand out. These rows pin how that number
// is parsed from the first line, and what a missing or unopenable index logs.
void TstSNBurnFiles::readIndex_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("folder");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("message");

    QTest::newRow("no index file counts 0") << kAbsent << false << 0
                                            << QStringLiteral("文件[%1] 不存在").arg(kP2pIndex);
    QTest::newRow("head 0009 with CR LF") << QByteArray("0009\r\nx\r\n") << false << 9 << QString();
    QTest::newRow("head with LF only") << QByteArray("0012\nx\n") << false << 12 << QString();
    QTest::newRow("text that is no number counts 0") << QByteArray("abc\n") << false << 0 << QString();
    QTest::newRow("head above 9999") << QByteArray("12345\r\n") << false << 12345 << QString();
    QTest::newRow("negative head counts 0") << QByteArray("-3\r\n") << false << 0 << QString();
    QTest::newRow("empty file counts 0") << QByteArray("") << false << 0 << QString();
    // The content is absent, so only the folder created at the index path exists, and opening it
    // fails.
    QTest::newRow("folder in its place cannot be opened")
        << kAbsent << true << 0 << QStringLiteral("文件[%1] 打开错误！").arg(kP2pIndex);
}

void TstSNBurnFiles::readIndex()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, folder);
    QFETCH(int, count);
    QFETCH(QString, message);
    writeCard(QStringLiteral("IPC_CONFIG/p2p_info.txt"), content);
    if (folder)
        QVERIFY(QDir().mkpath(m_root->path(kP2pIndex)));

    std::unique_ptr<SNBurnForm> page(SNBurnDriver::newPage(SNBurnForm::TypeP2p));
    // Starts at -1, a value no row expects, so a call that leaves it unset fails.
    int read = -1;
    page->readIndex(read);
    QCOMPARE(read, count);
    const QString log = page->form()->pteDebug->toPlainText();
    if (message.isEmpty())
        QVERIFY2(log.isEmpty(), qPrintable(log));
    else
        QCOMPARE(log, message);
}

void TstSNBurnFiles::listLines_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("taken");
    QTest::addColumn<QString>("message");

    const int p2p = SNBurnForm::TypeP2p;
    const int cloud = SNBurnForm::TypeTuya;
    QTest::newRow("P2P line at the index is taken, CR LF removed")
        << p2p << QByteArray("a,0\r\nb,1\r\n") << 1 << 0 << "b,1" << 1 << QString();
    QTest::newRow("P2P line without its separator is passed over")
        << p2p << QByteArray("a,0\nno separator\nc,2\n") << 1 << 0 << "c,2" << 2 << QString();
    QTest::newRow("P2P last line without its line end")
        << p2p << QByteArray("a,0\r\nb,1") << 1 << 0 << "b,1" << 1 << QString();
    QTest::newRow("P2P list ending before the index")
        << p2p << QByteArray("a,0\n") << 1 << -1 << "" << -1 << QString();
    QTest::newRow("P2P list without a further usable line")
        << p2p << QByteArray("a,0\nno separator\n") << 1 << -1 << "" << -1 << QString();
    // Cloud lines shorter than 19 characters are skipped with a message that gives their length;
    // the next line is tried.
    QTest::newRow("cloud line of 18 characters is passed over, 19 taken")
        << cloud << QByteArray("123456789012345678\r\n1234567890123456789\r\n") << 0 << 0
        << "1234567890123456789" << 1 << QStringLiteral("号太短！只有18个字节,找下一个");
    QTest::newRow("cloud list with short lines only")
        << cloud << QByteArray("short\r\n") << 0 << -1 << "" << -1
        << QStringLiteral("号太短！只有5个字节,找下一个");
    QTest::newRow("missing list cannot be opened")
        << cloud << kAbsent << 0 << -1 << "" << -1
        << QStringLiteral("文件[/mnt/extsd/list.txt] 打开错误！");
}

void TstSNBurnFiles::listLines()
{
    QFETCH(int, type);
    QFETCH(QByteArray, content);
    QFETCH(int, index);
    QFETCH(int, result);
    QFETCH(QString, line);
    QFETCH(int, taken);
    QFETCH(QString, message);
    writeCard(QStringLiteral("list.txt"), content);

    std::unique_ptr<SNBurnForm> page(SNBurnDriver::newPage(type));
    QString got;
    int gotTaken = -1;
    // The P2P reader is told the separator a usable line must contain; the cloud reader checks
    // length only.
    const int r = type == SNBurnForm::TypeP2p
                      ? page->readP2pLine(index, "/mnt/extsd/list.txt", QLatin1Char(','), got, &gotTaken)
                      : page->readTuyaLine(index, "/mnt/extsd/list.txt", got, &gotTaken);
    QCOMPARE(r, result);
    QCOMPARE(got, line);
    QCOMPARE(gotTaken, taken);
    QCOMPARE(page->form()->pteDebug->toPlainText(), message);
}

// The index's expected bytes after one burn that starts from the given head. The lines already in
// the index are kept, and one joined entry is appended.
void TstSNBurnFiles::indexAfterOneBurn_data()
{
    QTest::addColumn<QByteArray>("index");
    QTest::addColumn<QByteArray>("apiIds");
    QTest::addColumn<QByteArray>("ndtIds");
    QTest::addColumn<QByteArray>("ipnIds");
    QTest::addColumn<QByteArray>("expected");

    const QByteArray api10 = listOf(&SimIdentityCard::apiIdLine, 10);
    const QByteArray ndt10 = listOf(&SimIdentityCard::ndtLine, 10);
    const QByteArray ipn10 = listOf(&SimIdentityCard::ipnLine, 10);
    QList<QByteArray> nine;
    for (int n = 0; n < 9; ++n)
        nine << "used " + QByteArray::number(n);

    QTest::newRow("fresh card: head 0001, CR LF and the joined line")
        << kAbsent << api10 << ndt10 << ipn10 << "0001\r\n" + joined(0, 0, 0) + "\r\n";
    QTest::newRow("head 0009 and nine lines: line 9 of each list, the nine lines kept")
        << "0009\r\n" + lines(nine) << api10 << ndt10 << ipn10
        << "0010\r\n" + lines(nine) + joined(9, 9, 9) + "\r\n";
    QTest::newRow("abc and LF: line 0, the file starts again with 0001")
        << QByteArray("abc\n") << api10 << ndt10 << ipn10 << "0001\r\n" + joined(0, 0, 0) + "\r\n";
    QTest::newRow("LF-only index: the lines after the head kept byte for byte")
        << QByteArray("0002\nused 0\nused 1\n") << api10 << ndt10 << ipn10
        << "0003\r\nused 0\nused 1\n" + joined(2, 2, 2) + "\r\n";
    QTest::newRow("last line without its end gets one before the new line")
        << QByteArray("0001\r\nused 0") << api10 << ndt10 << ipn10
        << "0002\r\nused 0\r\n" + joined(1, 1, 1) + "\r\n";
    QTest::newRow("empty middle text: the other two joined by one |")
        << kAbsent << api10 << QByteArray("") << ipn10
        << "0001\r\n" + SimIdentityCard::apiIdLine(0) + '|' + SimIdentityCard::ipnLine(0) + "\r\n";
    QTest::newRow("unusable line: the head moves past the furthest line taken")
        << QByteArray("0001\r\nused 0\r\n")
        << lines({SimIdentityCard::apiIdLine(0), "no separator in this line at all",
                  SimIdentityCard::apiIdLine(2), SimIdentityCard::apiIdLine(3)})
        << ndt10 << ipn10 << "0003\r\nused 0\r\n" + joined(2, 1, 1) + "\r\n";
    // This line holds a ',' but is 23 characters long, and it is refused. The burn stops, and the
    // index keeps its "0000" head byte for byte.
    QTest::newRow("api_id line of 23 characters: nothing burned, the index unchanged")
        << QByteArray("0000\r\n") << lines({"RALN-0000-SIMDEMO,P2PIX"}) << ndt10 << ipn10
        << QByteArray("0000\r\n");

    // The head outgrows its four digits: every line after it stays whole.
    QByteArray bigApi, bigNdt, bigIpn;
    for (int n = 0; n <= 10000; ++n) {
        bigApi += SimIdentityCard::apiIdLine(n) + "\r\n";
        bigNdt += SimIdentityCard::ndtLine(n) + "\r\n";
        bigIpn += SimIdentityCard::ipnLine(n) + "\r\n";
    }
    QTest::newRow("head 10000: five digits, the next line intact")
        << QByteArray("10000\r\nused 9999\r\n") << bigApi << bigNdt << bigIpn
        << "10001\r\nused 9999\r\n" + joined(10000, 10000, 10000) + "\r\n";
}

void TstSNBurnFiles::indexAfterOneBurn()
{
    QFETCH(QByteArray, index);
    QFETCH(QByteArray, apiIds);
    QFETCH(QByteArray, ndtIds);
    QFETCH(QByteArray, ipnIds);
    QFETCH(QByteArray, expected);
    writeCard(QStringLiteral("IPC_CONFIG/p2p_info.txt"), index);
    writeCard(QStringLiteral("IPC_CONFIG/api_id.txt"), apiIds);
    writeCard(QStringLiteral("IPC_CONFIG/ndt_id.txt"), ndtIds);
    writeCard(QStringLiteral("IPC_CONFIG/ipn_id.txt"), ipnIds);

    std::unique_ptr<SNBurnForm> page(SNBurnDriver::newPage(SNBurnForm::TypeP2p));
    QVERIFY(SNBurnDriver::runUntilStep(page.get(), 5)); // through the index write
    const QByteArray written = m_root->readFile(kP2pIndex);
    // The short prefix comparison gives a readable mismatch report first; the full comparison then
    // covers the large rows.
    QCOMPARE(written.left(200), expected.left(200));
    QCOMPARE(written, expected);
    // Only the index file and the lists lie on the card: no temporary file left behind.
    QCOMPARE(QDir(m_root->path(kCard + QStringLiteral("/IPC_CONFIG")))
                 .entryList(QDir::Files | QDir::Hidden | QDir::System)
                 .size(),
             4);
}

void TstSNBurnFiles::unusableLineIsNeverHandedOutTwice()
{
    // Line 0 of api_id is unusable: the first burn takes api_id line 1 with the other lists'
    // line 0. The second burn must not take api_id line 1 again.
    writeCard(QStringLiteral("IPC_CONFIG/api_id.txt"),
              lines({"unusable: no separator", SimIdentityCard::apiIdLine(1),
                     SimIdentityCard::apiIdLine(2), SimIdentityCard::apiIdLine(3)}));
    writeCard(QStringLiteral("IPC_CONFIG/ndt_id.txt"), listOf(&SimIdentityCard::ndtLine, 4));
    writeCard(QStringLiteral("IPC_CONFIG/ipn_id.txt"), listOf(&SimIdentityCard::ipnLine, 4));

    LogCapture log;
    QStringList taken;
    // Every burn uses a new page that reads the index the previous burn left.
    for (int burn = 0; burn < 2; ++burn) {
        std::unique_ptr<SNBurnForm> page(SNBurnDriver::newPage(SNBurnForm::TypeP2p));
        QVERIFY(SNBurnDriver::runUntilStep(page.get(), 5));
        taken << page->apiIdText();
    }
    QCOMPARE(taken, (QStringList{QString::fromLatin1(SimIdentityCard::apiIdLine(1)),
                                 QString::fromLatin1(SimIdentityCard::apiIdLine(2))}));
    QCOMPARE(m_root->readFile(kP2pIndex),
             "0003\r\n" + joined(1, 0, 0) + "\r\n" + joined(2, 2, 2) + "\r\n");
    QCOMPARE(log.count(QStringLiteral("line 0 of /mnt/extsd/IPC_CONFIG/api_id.txt has no , and is skipped")), 1);
}

void TstSNBurnFiles::indexThatCannotBeWrittenStopsTheBurn()
{
    // Modes do not stop a test running as root: a folder where the index file should be
    // stands for a card that cannot be written.
    writeCard(QStringLiteral("IPC_CONFIG/api_id.txt"), listOf(&SimIdentityCard::apiIdLine, 2));
    writeCard(QStringLiteral("IPC_CONFIG/ndt_id.txt"), listOf(&SimIdentityCard::ndtLine, 2));
    writeCard(QStringLiteral("IPC_CONFIG/ipn_id.txt"), listOf(&SimIdentityCard::ipnLine, 2));
    QVERIFY(QDir().mkpath(m_root->path(kP2pIndex)));

    std::unique_ptr<SNBurnForm> page(SNBurnDriver::newPage(SNBurnForm::TypeP2p));
    QVERIFY(SNBurnDriver::runUntilStep(page.get(), 5));
    // The unmount step comes without going through the burn steps.
    QCOMPARE(page->step(), 7); // straight to the unmount
    const QStringList log = SNBurnDriver::logLines(page.get());
    QVERIFY2(log.contains(QStringLiteral("索引未保存，不烧号")), qPrintable(log.join('\n')));
    // No record was installed and the burn counter stayed at 0.
    QVERIFY(!QFile::exists(m_root->path(QLatin1String(kP2pRecordPath))));
    QCOMPARE(page->counter(), 0);
}

void TstSNBurnFiles::cloudKeyNeverReachesIndexOrDeleteLog()
{
    // A cloud burn writes only uuid and url, joined by '|', into its index; the key is left out.
    for (const SimIdentityCard::File &f : SimIdentityCard::cloudLists(2))
        writeCard(f.name, f.content);
    std::unique_ptr<SNBurnForm> cloud(SNBurnDriver::newPage(SNBurnForm::TypeTuya));
    QVERIFY(SNBurnDriver::runUntilStep(cloud.get(), 5));
    QCOMPARE(m_root->readFile(kTuyaIndex),
             "0001\r\n" + SimIdentityCard::uuidLine(0) + '|' + SimIdentityCard::urlLine(0) + "\r\n");

    // A P2P burn removing an installed cloud identity logs it without its key.
    STR_TUYA_INFO rec;
    // Zeroing first guarantees every field is terminated and no stale bytes are written to the
    // installed record.
    std::memset(&rec, 0, sizeof rec);
    std::strcpy(rec.uuid, SimIdentityCard::uuidLine(7).constData());
    std::strcpy(rec.key, SimIdentityCard::keyLine(7).constData());
    std::strcpy(rec.url, SimIdentityCard::urlLine(7).constData());
    QVERIFY(m_root->writeFile(QLatin1String(kInstalledTuyaPath), bytesOf(rec)));
    std::unique_ptr<SNBurnForm> p2p(SNBurnDriver::newPage(SNBurnForm::TypeP2p));
    // The P2P page takes out the installed cloud identity and appends it to a delete log on the
    // card, again without the key.
    p2p->removeOtherIdentity();
    QCOMPARE(m_root->readFile(QStringLiteral("/mnt/extsd/delete_tuya_info.txt")),
             "0001\r\n" + SimIdentityCard::uuidLine(7) + '|' + SimIdentityCard::urlLine(7) + "\r\n");
    QCOMPARE(SNBurnDriver::resultLines(p2p.get()),
             (QStringList{QStringLiteral("读取并删除涂鸦号 ---------"),
                          "[uuid]" + QString::fromLatin1(SimIdentityCard::uuidLine(7)),
                          "[url]" + QString::fromLatin1(SimIdentityCard::urlLine(7))}));
    // The debug and text boxes of both pages are searched, so the key may appear in none of them.
    const QString boxes = p2p->form()->pteDebug->toPlainText() + p2p->form()->pteText->toPlainText()
                          + cloud->form()->pteDebug->toPlainText();
    QVERIFY(!boxes.contains(QLatin1String(SimIdentityCard::kCloudKeyMark)));
}

void TstSNBurnFiles::readBack_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("result");
    QTest::addColumn<bool>("whole");

    // 48-byte fields without a terminator read back as exactly their 48 bytes.
    const QByteArray f48a(48, 'a'), f48b(48, 'b'), f48c(48, 'c');
    // Every field is filled to its full 48 bytes, so none of them has a terminator.
    STR_TUYA_INFO tuya;
    std::memcpy(tuya.uuid, f48a.constData(), 48);
    std::memcpy(tuya.key, f48b.constData(), 48);
    std::memcpy(tuya.url, f48c.constData(), 48);
    QTest::newRow("cloud fields of 48 bytes") << int(SNBurnForm::TypeTuya) << bytesOf(tuya)
                                              << QString::fromLatin1(f48c)
                                              << QStringList{"[uuid]" + f48a, "[url]" + f48c} << true;

    STR_P2P_INFO p2p;
    std::memset(&p2p, 0, sizeof p2p);
    const QByteArray id = "<b>RALN</b>-00001," + QByteArray(30, 'x'); // 48 bytes, markup kept
    std::memcpy(p2p.p2p, id.constData(), 48);
    std::strcpy(p2p.ndt, "NDT:1");
    std::strcpy(p2p.wipn, "WIPN#1");
    std::strcpy(p2p.crcKey, "dummy123");
    // The label is cut at the first comma and shown as plain text, so the markup appears as
    // characters.
    QTest::newRow("P2P id of 48 bytes: label up to its first comma, as plain text")
        << int(SNBurnForm::TypeP2p) << bytesOf(p2p) << QStringLiteral("<b>RALN</b>-00001")
        << QStringList{"[p2p]" + id, QStringLiteral("[ndt]NDT:1"), QStringLiteral("[wipn]WIPN#1")} << true;
    // With only the first 100 bytes, the fields are shown as far as the copy holds them, the ndt
    // field cut to "NDT:". The record is reported as not whole.
    QTest::newRow("short copy: shown, but no whole record")
        << int(SNBurnForm::TypeP2p) << bytesOf(p2p).left(100) << QStringLiteral("<b>RALN</b>-00001")
        << QStringList{"[p2p]" + id, QStringLiteral("[ndt]NDT:"), QStringLiteral("[wipn]WIPN#1")} << false;
}

void TstSNBurnFiles::readBack()
{
    QFETCH(int, type);
    QFETCH(QByteArray, record);
    QFETCH(QString, label);
    QFETCH(QStringList, result);
    QFETCH(bool, whole);
    const bool p2p = type == SNBurnForm::TypeP2p;
    // The record is written where the installed identity would be, and the page reads it back from
    // there.
    QVERIFY(m_root->writeFile(QLatin1String(p2p ? kInstalledP2pPath : kInstalledTuyaPath), record));

    std::unique_ptr<SNBurnForm> page(SNBurnDriver::newPage(type));
    // The `true` argument is passed to both readers; the return value says whether the whole
    // record was read.
    QCOMPARE(p2p ? page->readBackP2pRecord(true) : page->readBackTuyaRecord(true), whole);
    QCOMPARE(page->form()->lbSN->text(), label);
    QCOMPARE(page->form()->lbSN->textFormat(), Qt::PlainText);
    QCOMPARE(SNBurnDriver::resultLines(page.get()), result);
    QCOMPARE(SNBurnDriver::logLines(page.get()),
             (QStringList{QStringLiteral("读号"), QStringLiteral("读号完成")}));
    // The identity text kept by the page is the first result line without its "[p2p]" (5
    // characters) or "[uuid]" (6 characters) tag.
    QCOMPARE(p2p ? page->apiIdText() : page->uuidText(), result.at(0).mid(p2p ? 5 : 6));
}

void TstSNBurnFiles::keySetProblemsStopTheBurnBeforeAnythingIsWritten_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("reason");

    const QList<QByteArray> s = SimIdentityCard::specialKeySet();
    // A valid file in the [special] set; each row below breaks one thing in it.
    const QByteArray good = "[special]\naes128Key=" + s[0] + "\ncrcKey=" + s[1] + "\ninitString=" + s[2] + "\n";
    QTest::newRow("no key set file") << kAbsent << QStringLiteral("cannot be read");
    QTest::newRow("no set for RALN ids")
        << QByteArray(good).replace("[special]", "[ordinary]") << QStringLiteral("has no [special] set");
    QTest::newRow("empty CRC key")
        << QByteArray(good).replace("crcKey=" + s[1], "crcKey=") << QStringLiteral("crcKey is missing or empty");
    // 161 characters, one past the field's 160 bytes.
    QTest::newRow("init string wider than its 160 bytes")
        << QByteArray(good).replace(s[2], QByteArray(161, 'A'))
        << QStringLiteral("initString is wider than its 160 bytes");
    QTest::newRow("malformed line") << good + "this is no key\n" << QStringLiteral("is malformed");
}

void TstSNBurnFiles::keySetProblemsStopTheBurnBeforeAnythingIsWritten()
{
    QFETCH(QByteArray, ini);
    QFETCH(QString, reason);
    // The key set file written by `init` is removed first, so the row's content, or none at all,
    // is the only one present.
    QFile::remove(m_root->path(QLatin1String(P2pKeySets::kPath)));
    if (!ini.isNull())
        QVERIFY(m_root->writeFile(QLatin1String(P2pKeySets::kPath), ini));
    for (const SimIdentityCard::File &f : SimIdentityCard::p2pLists(2))
        writeCard(f.name, f.content);

    LogCapture log;
    std::unique_ptr<SNBurnForm> page(SNBurnDriver::newPage(SNBurnForm::TypeP2p));
    // The key check happens before step 5, so the machine goes to the unmount step (7).
    QVERIFY(SNBurnDriver::runUntilStep(page.get(), 5));
    QCOMPARE(page->step(), 7);
    const QString box = page->form()->pteDebug->toPlainText();
    // The box must give both the general refusal and the row's specific reason.
    QVERIFY2(box.contains(QStringLiteral("密钥配置错误，不烧号")) && box.contains(reason), qPrintable(box));
    // No index file was created, so nothing was written to the card.
    QVERIFY(!QFile::exists(m_root->path(kP2pIndex)));
    // None of the fixture key texts may appear in the captured log, whatever the error.
    for (const QByteArray &key : SimIdentityCard::dummyKeyTexts())
        QCOMPARE(log.count(QString::fromLatin1(key)), 0);
}

void TstSNBurnFiles::keySetFileReadableByOthersIsWarned()
{
    const QString path = m_root->path(QLatin1String(P2pKeySets::kPath));
    P2pKeySets::KeySet set;
    QString error;
    // First owner-only, then also readable by others. Loading succeeds both times, but only the
    // second load logs the warning.
    for (const bool open : {false, true}) {
        QVERIFY(QFile::setPermissions(path, open ? QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther
                                                 : QFile::ReadOwner | QFile::WriteOwner));
        LogCapture log;
        QVERIFY2(P2pKeySets::load(P2pKeySets::Ordinary, &set, &error), qPrintable(error));
        QCOMPARE(log.count(QStringLiteral("warning: key set file")), open ? 1 : 0);
    }
    // The values loaded last equal the ordinary fixture set, so the warning did not stop the load.
    QCOMPARE((QList<QByteArray>{set.aes128Key, set.crcKey, set.initString}), SimIdentityCard::ordinaryKeySet());
}

QTEST_MAIN(TstSNBurnFiles)
#include "tst_snburnfiles.moc"
