// Random cards, inserted and pulled one after the other for a bounded time: every file the
// interface reads, writes or removes on a card (identity lists and index files, delete logs,
// the cloud product file, the factory test's configuration, update images and their checksum
// files, event pictures, the record database and its journal) in turn missing, random bytes,
// plausible content, a folder, a FIFO, a dangling link or a link to a file or folder off the
// card, with random extra names. Whatever the card holds, nothing off the card changes, no
// byte of a file off the card reaches a card file, a record or a log line, and each insertion
// ends. The seed is printed and can be given in UI_CARD_FUZZ_SEED to repeat a run.
#include "sim/recorddb/SimRecordDb.h"
#include "sim/stubs/SimIdentityCard.h"
#include "support/FileTree.h"
#include "support/LogCapture.h"
#include "support/SNBurnDriver.h"
#include "support/TestRoot.h"
#include "support/TimeScale.h"
#include "sys/CardFile.h"
#include "sys/CardPicture.h"
#include "sys/CommHander.h"
#include "sys/CommSqliteHelper.h"
#include "systest/SysTestConfigFile.h"
#include "update/IdentityRecords.h"
#include "update/SNBurnForm.h"
#include "update/UpdateFiles.h"
#include "update/checkImageMd5.h"
#include "update/checkSnBurn.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

#include <memory>

namespace {
const QString kCard = QStringLiteral("/mnt/extsd");
const QString kOutside = QStringLiteral("/data/outside");
const char kMark[] = "OUTSIDE-BYTES";
constexpr int kMaxRounds = 60;
constexpr qint64 kRunMs = 4000;

// Where the interface looks on a card, relative to its root.
const char *const kCardNames[] = {
    "IPC_CONFIG/api_id.txt", "IPC_CONFIG/ndt_id.txt", "IPC_CONFIG/ipn_id.txt", "IPC_CONFIG/p2p_info.txt",
    "TUYA_IPC_CONFIG/uuid.txt", "TUYA_IPC_CONFIG/key.txt", "TUYA_IPC_CONFIG/url.txt",
    "TUYA_IPC_CONFIG/tuya_info.txt", "TUYA_IPC_CONFIG/tuya_pid.txt", "delete_p2p_info.txt",
    "delete_tuya_info.txt", "sysTest.ini", "ztTimg/indoor.bin", "ztTimg/app_md5", "pic/a.jpg", "pic/b.png",
    "rec/record.db", "rec/record.db-journal",
};
const char *const kCardFolders[] = {"IPC_CONFIG", "TUYA_IPC_CONFIG", "ztTimg", "pic", "rec"};

// A record database of one event of device 0, its picture path marked when it lies off the card.
QByteArray recordDb(const TestRoot &root, const QString &devicePath, const QByteArray &picPath)
{
    {
        SimRecordDb db(root.path(devicePath));
        SimRecordRow row = SimRecordRow::event(0, 1, QDateTime::currentDateTime());
        row.fileSize = 100;
        row.picPath = picPath;
        if (!db.open() || !db.insert({row}))
            return QByteArray();
    }
    return root.readFile(devicePath);
}

// Whether a record holds bytes of a file off the card.
bool holdsOutsideBytes(const QList<RECORD_EVENT> &records)
{
    for (const RECORD_EVENT &r : records) {
        if (QByteArray(reinterpret_cast<const char *>(&r), int(sizeof(r))).contains(kMark))
            return true;
    }
    return false;
}

QByteArray outsideLines()
{
    QByteArray out = "0001\r\n";
    for (int i = 0; i < 4; ++i)
        out += QByteArray("RALN-") + kMark + "-" + QByteArray::number(i) + ",:#ABCDEFGHIJKLMNOPQRSTUVWXYZ\r\n";
    return out + "[WIFI_TEST]\nssid=" + kMark + "\n";
}

class RandomCard
{
public:
    RandomCard(const TestRoot &root, quint32 seed, const QByteArray &recordDb)
        : m_root(root), m_random(seed), m_recordDb(recordDb)
    {
    }

    // Wipes the card and writes a new one.
    bool write()
    {
        QDir(m_root.path(kCard)).removeRecursively();
        if (!QDir().mkpath(m_root.path(kCard)))
            return false;
        const QList<SimIdentityCard::File> plausible =
            m_random.bounded(2) ? SimIdentityCard::p2pLists(3) : SimIdentityCard::cloudLists(3);
        for (const char *folder : kCardFolders) {
            if (m_random.bounded(6) == 0 && !link(QLatin1String(folder), kOutside))
                return false;
        }
        for (const char *name : kCardNames) {
            if (!entry(QLatin1String(name), plausible))
                return false;
        }
        for (int i = m_random.bounded(4); i > 0; --i) {
            if (!m_root.writeFile(kCard + QLatin1Char('/') + randomName(), randomBytes(512)))
                return false;
        }
        return true;
    }

private:
    bool entry(const QString &name, const QList<SimIdentityCard::File> &plausible)
    {
        const QString device = kCard + QLatin1Char('/') + name;
        const QString local = m_root.path(device);
        if (QFileInfo(QFileInfo(local).absolutePath()).isSymLink())
            return true; // its folder leads off the card
        switch (m_random.bounded(9)) {
        case 0:
            return true; // missing
        case 1:
            return m_root.writeFile(device, randomBytes(2048));
        case 2:
        case 3:
            if (name == QLatin1String("rec/record.db"))
                return m_root.writeFile(device, m_recordDb);
            for (const SimIdentityCard::File &f : plausible) {
                if (f.name == name)
                    return m_root.writeFile(device, f.content);
            }
            return m_root.writeFile(device, randomLines());
        case 4:
            return QDir().mkpath(local);
        case 5:
            return QDir().mkpath(QFileInfo(local).absolutePath())
                && ::mkfifo(QFile::encodeName(local).constData(), 0600) == 0;
        case 6:
            return link(name, kOutside + QStringLiteral("/lines.txt"));
        case 7:
            return link(name, QStringLiteral("/data/nothing-here"));
        default:
            return link(name, kOutside);
        }
    }

    bool link(const QString &name, const QString &target)
    {
        const QString local = m_root.path(kCard + QLatin1Char('/') + name);
        QDir().mkpath(QFileInfo(local).absolutePath());
        return ::symlink(QFile::encodeName(m_root.path(target)).constData(), QFile::encodeName(local).constData())
            == 0;
    }

    QByteArray randomBytes(int most)
    {
        QByteArray bytes(int(m_random.bounded(most + 1)), '\0');
        for (char &c : bytes)
            c = char(m_random.bounded(256));
        return bytes;
    }

    QByteArray randomLines()
    {
        QByteArray text;
        for (int i = m_random.bounded(20); i > 0; --i) {
            const int length = m_random.bounded(80);
            for (int j = 0; j < length; ++j)
                text += char(0x20 + m_random.bounded(0x5f));
            text += m_random.bounded(2) ? "\r\n" : "\n";
        }
        return text;
    }

    QString randomName()
    {
        QString name;
        for (int i = 1 + m_random.bounded(12); i > 0; --i)
            name += QChar(ushort('a' + m_random.bounded(26)));
        return name + (m_random.bounded(2) ? QStringLiteral(".jpg") : QStringLiteral(".txt"));
    }

    const TestRoot &m_root;
    QRandomGenerator m_random;
    QByteArray m_recordDb;
};
} // namespace

class TstCardFuzz : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void randomCards();

private:
    void insert();
    void pull();
    // Files off the outside folder holding its bytes.
    QStringList leaked(const TestRoot &root) const;
};

void TstCardFuzz::initTestCase()
{
    CommHander::getInstance(0)->stopTimer();
}

void TstCardFuzz::insert()
{
    // What an insertion reads and writes, but the prompts of the update offer and the factory
    // test (their pages have their own tests).
    if (checkSnBurn() == SnBurnPageOpened) {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *page = qobject_cast<SNBurnForm *>(w)) {
                QVERIFY(SNBurnDriver::runToEnd(page));
                delete page;
            }
        }
    }
    SysTestConfig config;
    loadSysTestConfig(&config, 0);
    saveWifiTestConfig("fuzz-ssid", "fuzz-password");
    saveHgTestStyle(1);
    QString image = QStringLiteral("/mnt/extsd/ztTimg/indoor.bin");
    checkImageMd5(QStringLiteral("/mnt/extsd/ztTimg/app_md5"), image);
    for (const char *name : kCardNames) {
        const QString device = kCard + QLatin1Char('/') + QLatin1String(name);
        QByteArray bytes;
        CardFile::read(device, CardFile::kIdentityList, &bytes);
        CardPicture::decode(device, QSize(64, 36));
    }
    // The device grid's and the message centre's queries and the grid's read check.
    CommSqliteHelper *records = CommSqliteHelper::getInstance();
    QVERIFY(!holdsOutsideBytes(records->selectRecordTable(QStringLiteral("Record"), 4, 0, 0, 0, 0, QString())));
    QVERIFY(!holdsOutsideBytes(records->selectRecordTable(QStringLiteral("message"), 10, 0, 0, 0, 0, QString())));
    records->copyRecordDb();
    // The update error dialog's removal.
    UpdateFiles::remove(UpdateFiles::restore());
}

void TstCardFuzz::pull()
{
    emit CommHander::getInstance()->sdCardChange(false, 0, 0);
}

QStringList TstCardFuzz::leaked(const TestRoot &root) const
{
    QStringList found;
    const QMap<QString, QByteArray> files = FileTree::contents(root.root());
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        if (it.value().contains(kMark) && !it.key().startsWith(root.path(kOutside) + QLatin1Char('/')))
            found << it.key();
    }
    return found;
}

void TstCardFuzz::randomCards()
{
    TestRoot root;
    QVERIFY(root.isValid());
    QVERIFY(root.writeScriptStubs());
    QVERIFY(SimIdentityCard::writeKeySets());
    QVERIFY(root.writeFile(kOutside + QStringLiteral("/lines.txt"), outsideLines()));
    QVERIFY(root.writeFile(kOutside + QStringLiteral("/api_id.txt"), outsideLines()));
    QVERIFY(root.writeFile(kOutside + QStringLiteral("/sysTest.ini"), outsideLines()));
    QVERIFY(root.writeFile(kOutside + QStringLiteral("/indoor.bin"), outsideLines()));
    QVERIFY(root.writeFile(kOutside + QStringLiteral("/app_md5"), outsideLines()));
    QVERIFY(!recordDb(root, kOutside + QStringLiteral("/record.db"), QByteArray("/mnt/extsd/pic/") + kMark).isEmpty());
    const QByteArray cardDb = recordDb(root, QStringLiteral("/tmp/fuzz/record.db"), "/mnt/extsd/pic/a.jpg");
    QVERIFY(!cardDb.isEmpty());
    const QMap<QString, QByteArray> before = FileTree::contents(root.path(QStringLiteral("/data")));

    bool given = false;
    quint32 seed = quint32(qEnvironmentVariableIntValue("UI_CARD_FUZZ_SEED", &given));
    if (!given)
        seed = QRandomGenerator::global()->generate();
    qInfo("card fuzz seed %u (UI_CARD_FUZZ_SEED repeats it)", seed);
    RandomCard card(root, seed, cardDb);
    LogCapture log;
    QElapsedTimer clock;
    clock.start();
    int rounds = 0;
    while (rounds < kMaxRounds && clock.elapsed() < TimeScale::ms(kRunMs)) {
        QVERIFY(card.write());
        insert();
        pull();
        ++rounds;
        const QStringList found = leaked(root);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char(' '))));
        // A unit without identity again, so that the next card is burnt too.
        QFile::remove(root.path(QLatin1String(kInstalledP2pPath)));
        QFile::remove(root.path(QLatin1String(kInstalledTuyaPath)));
    }
    QVERIFY(rounds > 0);
    qInfo("%d cards in %lld ms", rounds, clock.elapsed());
    QCOMPARE(FileTree::contents(root.path(QStringLiteral("/data"))), before);
    QCOMPARE(log.count(QString::fromLatin1(kMark)), 0);
}

QTEST_MAIN(TstCardFuzz)
#include "tst_cardfuzz.moc"
