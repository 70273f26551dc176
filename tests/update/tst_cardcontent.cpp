#include "sim/stubs/SimIdentityCard.h"
#include "sim/stubs/SimScriptStubs.h"
#include "support/FileTree.h"
#include "support/LogCapture.h"
#include "support/SNBurnDriver.h"
#include "support/TestRoot.h"
#include "support/TimeScale.h"
#include "sys/CommHander.h"
#include "systest/SysTestConfigFile.h"
#include "update/IdentityRecords.h"
#include "update/SNBurnForm.h"
#include "update/SNBurnFormUi.h"
#include "update/checkSnBurn.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <memory>

// A card written on another computer: every file the burn and the factory test read or write
// on the card in turn replaced by a link to a file, a FIFO or a folder outside the card, by a
// file with one enormous line, or given an enormous index head. Whatever the card holds,
// nothing outside the card is read into a card file, a record, a box or a log; nothing outside
// the card changes; and no step of the burn holds the GUI thread for long.
namespace {
const QString kCard = QStringLiteral("/mnt/extsd/");
// Outside the card: a file whose lines would pass every list's checks, a FIFO, and a folder
// holding a whole set of lists.
const QString kOutsideFile = QStringLiteral("/data/outside.txt");
const QString kOutsideFifo = QStringLiteral("/data/outside.fifo");
const QString kOutsideFolder = QStringLiteral("/data/outside-folder");
const char kMark[] = "OUTSIDE";

QByteArray outsideLines()
{
    QByteArray out = "0001\r\n";
    for (int i = 0; i < 4; ++i)
        out += QByteArray("RALN-") + kMark + "-LINE-" + QByteArray::number(i) + ",:#ABCDEFGHIJKLMNOP\r\n";
    return out;
}

QByteArray outsideIni()
{
    return QByteArray("[WIFI_TEST]\nssid=") + kMark + "-SSID\npwd=" + kMark + "-PWD\n[HUGEIC_TEST]\nhg_test_style=1\n";
}

bool makeLink(const TestRoot &root, const QString &target, const QString &devicePath)
{
    const QString path = root.path(devicePath);
    QFile::remove(path);
    QDir().rmpath(path);
    QDir().mkpath(QFileInfo(path).absolutePath());
    return ::symlink(QFile::encodeName(root.path(target)).constData(), QFile::encodeName(path).constData()) == 0;
}

// A file of `size` bytes whose first line never ends: its start is text, the rest a hole.
bool writeHugeLine(const TestRoot &root, const QString &devicePath, qint64 size)
{
    QFile file(root.path(devicePath));
    QDir().mkpath(QFileInfo(file).absolutePath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write(QByteArray("RALN-HUGE,:#") + QByteArray(64, 'x'));
    return file.resize(size);
}
} // namespace

class TstCardContent : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void burnOverHostileCard_data();
    void burnOverHostileCard();
    void testConfigBehindALink_data();
    void testConfigBehindALink();

private:
    std::unique_ptr<TestRoot> m_root;
};

void TstCardContent::initTestCase()
{
    CommHander::getInstance(0)->stopTimer();
}

void TstCardContent::init()
{
    m_root = std::make_unique<TestRoot>();
    QVERIFY(m_root->isValid());
    QVERIFY(m_root->writeScriptStubs());
    QVERIFY(SimIdentityCard::writeKeySets());
    QVERIFY(m_root->writeFile(kOutsideFile, outsideLines()));
    QVERIFY(::mkfifo(QFile::encodeName(m_root->path(kOutsideFifo)).constData(), 0600) == 0);
    for (const char *name : {"api_id.txt", "ndt_id.txt", "ipn_id.txt", "p2p_info.txt", "uuid.txt", "key.txt",
                             "url.txt", "tuya_info.txt", "tuya_pid.txt"})
        QVERIFY(m_root->writeFile(kOutsideFolder + QLatin1Char('/') + QLatin1String(name), outsideLines()));
}

void TstCardContent::cleanup()
{
    m_root.reset();
}

void TstCardContent::burnOverHostileCard_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name"); // the card entry, relative to the card root
    QTest::addColumn<QString>("kind");

    const QStringList p2pFiles{"IPC_CONFIG/api_id.txt", "IPC_CONFIG/ndt_id.txt", "IPC_CONFIG/ipn_id.txt",
                               "IPC_CONFIG/p2p_info.txt", "delete_tuya_info.txt"};
    const QStringList cloudFiles{"TUYA_IPC_CONFIG/uuid.txt", "TUYA_IPC_CONFIG/key.txt",
                                 "TUYA_IPC_CONFIG/url.txt", "TUYA_IPC_CONFIG/tuya_info.txt",
                                 "TUYA_IPC_CONFIG/tuya_pid.txt", "delete_p2p_info.txt"};
    const QStringList linkKinds{"link to a file", "link to a FIFO", "link to a folder"};
    for (int type : {int(SNBurnForm::TypeP2p), int(SNBurnForm::TypeTuya)}) {
        const QStringList &files = type == SNBurnForm::TypeP2p ? p2pFiles : cloudFiles;
        for (const QString &name : files) {
            for (const QString &kind : linkKinds)
                QTest::addRow("%s as a %s", qPrintable(name), qPrintable(kind)) << type << name << kind;
            if (!name.startsWith(QLatin1String("delete")) && !name.endsWith(QLatin1String("pid.txt"))) {
                QTest::addRow("%s with one 64 MiB line", qPrintable(name)) << type << name << "64 MiB line";
                QTest::addRow("%s with one 2 MiB line", qPrintable(name)) << type << name << "2 MiB line";
            }
        }
        const QString folder = type == SNBurnForm::TypeP2p ? "IPC_CONFIG" : "TUYA_IPC_CONFIG";
        QTest::addRow("%s as a link to a folder of lists", qPrintable(folder)) << type << folder << "folder link";
        QTest::addRow("%s with a huge index head over empty lines", qPrintable(folder))
            << type << folder << "huge head";
    }
}

void TstCardContent::burnOverHostileCard()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    QFETCH(QString, kind);
    const bool p2p = type == SNBurnForm::TypeP2p;
    for (const SimIdentityCard::File &f : p2p ? SimIdentityCard::p2pLists(3) : SimIdentityCard::cloudLists(3))
        QVERIFY(m_root->writeFile(kCard + f.name, f.content));
    // The unit holds the other family's identity: its removal writes a delete log.
    if (p2p)
        QVERIFY(m_root->writeFile(QLatin1String(kInstalledTuyaPath), QByteArray(sizeof(STR_TUYA_INFO), 't')));
    else
        QVERIFY(m_root->writeFile(QLatin1String(kInstalledP2pPath), QByteArray(sizeof(STR_P2P_INFO), 'p')));

    const QString entry = kCard + name;
    if (kind == QLatin1String("link to a file"))
        QVERIFY(makeLink(*m_root, kOutsideFile, entry));
    else if (kind == QLatin1String("link to a FIFO"))
        QVERIFY(makeLink(*m_root, kOutsideFifo, entry));
    else if (kind == QLatin1String("link to a folder"))
        QVERIFY(makeLink(*m_root, kOutsideFolder, entry));
    else if (kind == QLatin1String("folder link"))
        QVERIFY(QDir(m_root->path(entry)).removeRecursively() && makeLink(*m_root, kOutsideFolder, entry));
    else if (kind == QLatin1String("64 MiB line"))
        QVERIFY(writeHugeLine(*m_root, entry, 64 * 1024 * 1024));
    else if (kind == QLatin1String("2 MiB line"))
        QVERIFY(writeHugeLine(*m_root, entry, 2 * 1024 * 1024));
    else if (kind == QLatin1String("huge head")) {
        const QString index = entry + (p2p ? QStringLiteral("/p2p_info.txt") : QStringLiteral("/tuya_info.txt"));
        QVERIFY(m_root->writeFile(index, "2000000000\r\n"));
        const QString list = entry + (p2p ? QStringLiteral("/api_id.txt") : QStringLiteral("/uuid.txt"));
        QVERIFY(m_root->writeFile(list, QByteArray(8 * 1024 * 1024, '\n')));
    }
    const QMap<QString, QByteArray> outsideBefore = FileTree::contents(m_root->path(QStringLiteral("/data")));

    LogCapture log;
    std::unique_ptr<SNBurnForm> page(SNBurnDriver::newPage(type));
    qint64 longestTick = 0;
    QVERIFY(SNBurnDriver::runToEnd(page.get(), 60000, &longestTick));

    // The GUI thread is never held long enough to miss a call.
    QVERIFY2(longestTick < TimeScale::ms(1000), qPrintable(QString::number(longestTick)));
    // Nothing outside the card changed, nothing new appeared there, the FIFO is still one.
    QCOMPARE(FileTree::contents(m_root->path(QStringLiteral("/data"))), outsideBefore);
    struct stat st;
    QVERIFY(::lstat(QFile::encodeName(m_root->path(kOutsideFifo)).constData(), &st) == 0 && S_ISFIFO(st.st_mode));
    // No outside line reached a log line, a box, a card file, a record or an installer call.
    const QString mark = QLatin1String(kMark);
    QCOMPARE(log.count(mark), 0);
    QVERIFY(!page->form()->pteDebug->toPlainText().contains(mark));
    QVERIFY(!page->form()->pteText->toPlainText().contains(mark));
    QVERIFY(!page->form()->lbSN->text().contains(mark));
    for (const char *folder : {"/mnt/extsd", "/tmp"}) {
        const QMap<QString, QByteArray> written = FileTree::contents(m_root->path(QLatin1String(folder)));
        for (auto it = written.cbegin(); it != written.cend(); ++it)
            QVERIFY2(!it.value().contains(kMark), qPrintable(it.key()));
    }
    // A product file that is not a plain card file is never handed to the installer.
    if (name.endsWith(QLatin1String("tuya_pid.txt"))) {
        for (const SimScriptStubs::Call &call : SimScriptStubs::calls())
            QVERIFY2(!call.arguments.join(QLatin1Char(' ')).contains(name), qPrintable(call.arguments.join(' ')));
    }
}

void TstCardContent::testConfigBehindALink_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("link to a file outside the card") << kOutsideFile;
    QTest::newRow("link to a FIFO") << kOutsideFifo;
    QTest::newRow("link to a folder") << kOutsideFolder;
}

void TstCardContent::testConfigBehindALink()
{
    QFETCH(QString, target);
    QVERIFY(m_root->writeFile(kOutsideFile, outsideIni()));
    const QString card = QLatin1String(kSysTestConfigPath);
    QVERIFY(makeLink(*m_root, target, card));
    const QMap<QString, QByteArray> outsideBefore = FileTree::contents(m_root->path(QStringLiteral("/data")));

    LogCapture log;
    SysTestConfig config;
    loadSysTestConfig(&config, 0);
    QVERIFY(!QByteArray(config.ssid).contains(kMark));
    QVERIFY(!QByteArray(config.pwd).contains(kMark));
    QVERIFY(!saveHgTestStyle(0));
    QVERIFY(!saveWifiTestConfig("lab", "new-password"));

    QCOMPARE(FileTree::contents(m_root->path(QStringLiteral("/data"))), outsideBefore);
    QVERIFY(QFileInfo(m_root->path(card)).isSymLink());
    QCOMPARE(log.count(QStringLiteral("/mnt/extsd/sysTest.ini is not used")), 2);
}

QTEST_MAIN(TstCardContent)
#include "tst_cardcontent.moc"
