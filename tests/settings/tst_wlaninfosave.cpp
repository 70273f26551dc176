// The saved networks' list file: what a file found at start gives, how additions, removals and
// clearing change the bytes, and that a failed write keeps the old file and the change.
#include "settings/WlanInfoSave.h"
#include "support/LogCapture.h"
#include "support/TestRoot.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QtEndian>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {
const QString kFolder = QStringLiteral("/ztdisk/wifi");
const QString kFile = QStringLiteral("/ztdisk/wifi/wlanList");

// One saved network as the file lays it out: 32 bytes of SSID, 64 of password and 18 of BSSID, 114
// in all. leftJustified with truncation cuts longer texts and pads shorter ones with zeros, so a
// 17-character BSSID gets exactly one zero after it.
QByteArray record(const QByteArray &ssid, const QByteArray &pwd, const QByteArray &bssid)
{
    return ssid.leftJustified(32, '\0', true) + pwd.leftJustified(64, '\0', true)
        + bssid.leftJustified(18, '\0', true);
}

// Whole file image: an 8-byte magic, a little-endian 32-bit count at bytes 8 to 11, the records
// from byte 12, then zeros up to size, or a cut if the content is longer. The count is taken as
// given, not from records, so an image can claim 51 records while holding three.
QByteArray fileImage(const QByteArray &magic, quint32 count, const QList<QByteArray> &records,
                     int size = WlanInfoSave::kFileSize)
{
    QByteArray b = magic.leftJustified(8, '\0', true);
    char c[4];
    qToLittleEndian<quint32>(count, c);
    b.append(c, 4);
    for (const QByteArray &r : records)
        b += r;
    return b.leftJustified(size, '\0', true);
}

// A 17-character BSSID whose last pair is i in two decimal digits: bssid(7) ends in ":07",
// bssid(49) in ":49"; an i above 99 would give three digits and a longer text.
QString bssid(int i)
{
    return QStringLiteral("00:11:22:33:44:%1").arg(i, 2, 10, QLatin1Char('0'));
}

// Reads the count field at byte 8, so the file must hold at least 12 bytes.
quint32 countIn(const QByteArray &file)
{
    return qFromLittleEndian<quint32>(file.constData() + 8);
}
} // namespace

class TstWlanInfoSave : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void fileFoundAtStart_data();
    void fileFoundAtStart();
    void firstAdditionWritesTheWholeFile();
    void replacedNetworkKeepsItsPlace();
    void fiftyFirstNetworkDropsTheOldest();
    void textsCutToTheirFields();
    void unknownBssidLeavesTheFile();
    void clearOnEmptyListWritesCountZero();
    void olderOfTwoEqualBssidsWins();
    void failedWriteKeepsOldFileAndChange();
    void unfinishedCopiesRemovedAtStart();
    void processStoreServesTheClassOperations();
    void unreadableFileIsLeftOnDisk_data();
    void unreadableFileIsLeftOnDisk();
    void forgetRemovesEveryRecordOfTheNetwork_data();
    void forgetRemovesEveryRecordOfTheNetwork();

private:
    // A fresh temporary root for each test function, made in init and deleted in cleanup, so no
    // file of one test is seen by the next.
    TestRoot *m_root = nullptr;
};

void TstWlanInfoSave::init()
{
    m_root = new TestRoot;
    QVERIFY(m_root->isValid());
}

void TstWlanInfoSave::cleanup()
{
    // The process-wide store is dropped before the root it was made on is deleted.
    WlanInfoSave::dropInstance();
    delete m_root;
    m_root = nullptr;
}

// Each row gives whether a file is there before the store is made, its bytes, how many records
// load, and whether the file is still on disk afterwards. A count above 50, a count with bit 31
// set, one changed magic letter and an empty file all lead to removal, while a file shorter than
// the full size with count 3 still loads.
void TstWlanInfoSave::fileFoundAtStart_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("loaded");
    QTest::addColumn<bool>("kept");

    // The second record has an empty password, which must look up as found with an empty string.
    const QList<QByteArray> three = {record("a", "password1", "00:00:00:00:00:01"),
                                     record("b", "", "00:00:00:00:00:02"),
                                     record("c", "password3", "00:00:00:00:00:03")};
    QTest::newRow("no file: empty, nothing made") << false << QByteArray() << 0 << false;
    QTest::newRow("count 0 loads empty and stays") << true << fileImage("wlan", 0, {}) << 0 << true;
    QTest::newRow("count 3 loads three") << true << fileImage("wlan", 3, three) << 3 << true;
    QTest::newRow("count 51 is removed") << true << fileImage("wlan", 51, three) << 0 << false;
    QTest::newRow("count with its top bit is removed")
        << true << fileImage("wlan", 0x80000003u, three) << 0 << false;
    QTest::newRow("one wrong magic letter is removed") << true << fileImage("wlam", 3, three) << 0 << false;
    QTest::newRow("1000 bytes, count 3: the tail reads as zeros")
        << true << fileImage("wlan", 3, three, 1000) << 3 << true;
    QTest::newRow("empty file is removed") << true << QByteArray() << 0 << false;
}

void TstWlanInfoSave::fileFoundAtStart()
{
    QFETCH(bool, present);
    QFETCH(QByteArray, content);
    QFETCH(int, loaded);
    QFETCH(bool, kept);
    // Without present nothing is written, and the row checks that making the store creates no
    // file.
    if (present)
        QVERIFY(m_root->writeFile(kFile, content));
    WlanInfoSave store(kFolder);
    QCOMPARE(store.records().size(), loaded);
    QCOMPARE(QFile::exists(m_root->path(kFile)), kept);
    if (kept)
        QCOMPARE(m_root->readFile(kFile), content);
    // In every row, the no-file row included, the folder must exist afterwards; 0x0077 is the mask
    // of QFileDevice's group and other permission flags, so none of them may be set.
    const QFileInfo folder(m_root->path(kFolder));
    QVERIFY(folder.isDir());
    QCOMPARE(int(folder.permissions() & 0x0077), 0); // nobody but the owner
    // Only the rows with three records have something to look into: records keep file order, so
    // the third is "c".
    if (loaded == 3) {
        QCOMPARE(WlanInfoSave::ssidOf(store.records().at(2)), QStringLiteral("c"));
        QString pwd;
        QVERIFY(store.lookUp(QStringLiteral("00:00:00:00:00:02"), &pwd));
        QCOMPARE(pwd, QString());
    }
}

void TstWlanInfoSave::firstAdditionWritesTheWholeFile()
{
    WlanInfoSave store(kFolder);
    store.add(QStringLiteral("Home"), QStringLiteral("secret12"), bssid(1));
    const QByteArray file = m_root->readFile(kFile);
    // One record still gives the full-size image, because fileImage pads to kFileSize.
    QCOMPARE(file, fileImage("wlan", 1, {record("Home", "secret12", bssid(1).toLatin1())}));
    QCOMPARE(int(QFileInfo(m_root->path(kFile)).permissions() & 0x0077), 0);
    // A second store reads what the first wrote.
    WlanInfoSave again(kFolder);
    QString pwd;
    QVERIFY(again.lookUp(bssid(1), &pwd));
    QCOMPARE(pwd, QStringLiteral("secret12"));
}

void TstWlanInfoSave::replacedNetworkKeepsItsPlace()
{
    WlanInfoSave store(kFolder);
    for (int i = 1; i <= 3; ++i)
        store.add(QStringLiteral("net%1").arg(i), QStringLiteral("pass%1xxxx").arg(i), bssid(i));
    // Record 1 starts at byte 12 + 114 = 126. Adding bssid(2) again overwrites that slot in place
    // instead of appending, so the count stays 3 and net3 stays last.
    store.add(QStringLiteral("renamed"), QStringLiteral("newpass99"), bssid(2));
    const QByteArray file = m_root->readFile(kFile);
    QCOMPARE(countIn(file), 3u);
    QCOMPARE(file.mid(12 + 114, 114), record("renamed", "newpass99", bssid(2).toLatin1()));
    QCOMPARE(WlanInfoSave::ssidOf(store.records().at(2)), QStringLiteral("net3"));
}

void TstWlanInfoSave::fiftyFirstNetworkDropsTheOldest()
{
    WlanInfoSave store(kFolder);
    // Fifty distinct BSSIDs fill the store; the fifty-first push drops the first one added (n0)
    // and shifts the rest down one place, so n1 is first, n49 sits at 48 and the newest at 49.
    for (int i = 0; i < 50; ++i)
        store.add(QStringLiteral("n%1").arg(i), QString(), bssid(i));
    store.add(QStringLiteral("newest"), QString(), QStringLiteral("AA:BB:CC:DD:EE:FF"));
    const QByteArray file = m_root->readFile(kFile);
    QCOMPARE(file.size(), WlanInfoSave::kFileSize);
    QCOMPARE(countIn(file), 50u);
    QCOMPARE(store.records().size(), 50);
    QCOMPARE(WlanInfoSave::ssidOf(store.records().first()), QStringLiteral("n1"));
    QCOMPARE(WlanInfoSave::ssidOf(store.records().at(48)), QStringLiteral("n49"));
    QCOMPARE(WlanInfoSave::ssidOf(store.records().last()), QStringLiteral("newest"));
    // lookUp takes nullptr for the password when only presence is checked.
    QVERIFY(!store.lookUp(bssid(0), nullptr));
}

void TstWlanInfoSave::textsCutToTheirFields()
{
    // A 33-character SSID must be cut to 32 bytes with no terminating zero, and a 64-character
    // password fills its field with no zero either. Reading back must stop at each field's end
    // rather than run into the next field.
    const QString ssid33 = QString(33, QLatin1Char('s'));
    const QString pwd64 = QString(32, QLatin1Char('p')) + QString(32, QLatin1Char('q'));
    {
        WlanInfoSave store(kFolder);
        store.add(ssid33, pwd64, bssid(7));
    }
    // Record 0 occupies bytes 12 to 125.
    const QByteArray slot = m_root->readFile(kFile).mid(12, 114);
    QCOMPARE(slot.left(32), QByteArray(32, 's'));  // no terminating zero
    QCOMPARE(slot.mid(32, 64), pwd64.toLatin1());
    WlanInfoSave reread(kFolder);
    QCOMPARE(WlanInfoSave::ssidOf(reread.records().first()), QString(32, QLatin1Char('s')));
    QString pwd;
    QVERIFY(reread.lookUp(bssid(7), &pwd));
    QCOMPARE(pwd, pwd64);
}

void TstWlanInfoSave::unknownBssidLeavesTheFile()
{
    // Removing an unknown BSSID must not rewrite the file. Its modification time is set an hour
    // back and must be unchanged after remove(bssid(2)); removing the known BSSID then writes
    // count 0.
    WlanInfoSave store(kFolder);
    store.add(QStringLiteral("Home"), QString(), bssid(1));
    const QString path = m_root->path(kFile);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    const QDateTime old = QDateTime::currentDateTimeUtc().addSecs(-3600);
    QVERIFY(f.setFileTime(old, QFileDevice::FileModificationTime));
    f.close();
    store.remove(bssid(2));
    QCOMPARE(QFileInfo(path).lastModified().toUTC(), old);
    store.remove(bssid(1));
    QCOMPARE(countIn(m_root->readFile(kFile)), 0u);
}

void TstWlanInfoSave::clearOnEmptyListWritesCountZero()
{
    WlanInfoSave store(kFolder);
    QVERIFY(!QFile::exists(m_root->path(kFile)));
    // clear with no records and no file still writes the full image with count 0.
    store.clear();
    QCOMPARE(m_root->readFile(kFile), fileImage("wlan", 0, {}));
}

void TstWlanInfoSave::olderOfTwoEqualBssidsWins()
{
    // Only a file written by someone else holds a BSSID twice.
    QVERIFY(m_root->writeFile(kFile, fileImage("wlan", 2, {record("old", "older-pass", "00:00:00:00:00:09"),
                                                            record("new", "newer-pass", "00:00:00:00:00:09")})));
    // With two records of one BSSID, lookUp returns the first in file order; a miss leaves the
    // string it was given unchanged.
    WlanInfoSave store(kFolder);
    QString pwd = QStringLiteral("untouched");
    QVERIFY(!store.lookUp(QStringLiteral("00:00:00:00:00:08"), &pwd));
    QCOMPARE(pwd, QStringLiteral("untouched"));
    QVERIFY(store.lookUp(QStringLiteral("00:00:00:00:00:09"), &pwd));
    QCOMPARE(pwd, QStringLiteral("older-pass"));
}

void TstWlanInfoSave::failedWriteKeepsOldFileAndChange()
{
    WlanInfoSave store(kFolder);
    store.add(QStringLiteral("Home"), QStringLiteral("secret12"), bssid(1));
    const QByteArray before = m_root->readFile(kFile);
    const QString folder = m_root->path(kFolder);
    // The folder becomes read-only for its owner, so the new file cannot be created there.
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    // The superuser writes into a read-only folder all the same: a file-size limit below the
    // file's size makes the write fail for it as the folder does for the device's user.
    rlimit saved{};
    const bool root = ::geteuid() == 0;
    if (root) {
        // SIGXFSZ is ignored so that going over RLIMIT_FSIZE makes the write return an error
        // instead of ending the test process.
        std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        rlimit low = saved;
        low.rlim_cur = 1024;
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &low), 0);
    }
    LogCapture log;
    store.add(QStringLiteral("Cafe"), QStringLiteral("latte-123"), bssid(2));
    // The old limit and the write permission come back before any check, so a failing check does
    // not leave them in place for later tests.
    if (root)
        ::setrlimit(RLIMIT_FSIZE, &saved);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // After the failure, the old bytes are intact and no temporary copy is left in the folder. One
    // log line names the failure and none holds the new password, while the in-memory list has
    // both networks.
    QCOMPARE(m_root->readFile(kFile), before);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("wlanList")});
    QCOMPARE(log.count(QStringLiteral("wlanList not written")), 1);
    QCOMPARE(log.count(QStringLiteral("latte-123")), 0);
    QCOMPARE(store.records().size(), 2);
    // The next write that succeeds stores the change made during the failure too.
    store.add(QStringLiteral("Office"), QString(), bssid(3));
    QCOMPARE(countIn(m_root->readFile(kFile)), 3u);
}

void TstWlanInfoSave::unfinishedCopiesRemovedAtStart()
{
    // Copies a write left before its rename (they hold passwords), beside names that only look
    // alike and are not the store's.
    const QByteArray copy = fileImage("wlan", 1, {record("Home", "secret12", bssid(1).toLatin1())});
    // The test expects only a dot, "wlanList." and exactly six more characters to be removed;
    // .wlanList.tooLong7 has eight after the dot, and the other two differ in their leading dot or
    // stem, so all three stay.
    for (const char *name : {".wlanList.a1B2c3", ".wlanList.XXXXXX"})
        QVERIFY(m_root->writeFile(kFolder + QLatin1Char('/') + QLatin1String(name), copy));
    const QStringList others = {QStringLiteral(".wlanList.tooLong7"), QStringLiteral("wlanList.a1B2c3"),
                                QStringLiteral(".other.a1B2c3")};
    for (const QString &name : others)
        QVERIFY(m_root->writeFile(kFolder + QLatin1Char('/') + name, "x"));
    QVERIFY(m_root->writeFile(kFile, fileImage("wlan", 0, {})));
    WlanInfoSave store(kFolder);
    QCOMPARE(store.records().size(), 0);
    QDir folder(m_root->path(kFolder));
    QStringList left = folder.entryList(QDir::Files | QDir::Hidden);
    left.sort();
    QStringList expected = others;
    expected << QStringLiteral("wlanList");
    expected.sort();
    QCOMPARE(left, expected);
}

void TstWlanInfoSave::processStoreServesTheClassOperations()
{
    // The static operations act on the process-wide store, which uses the same folder on this
    // root; getWlanPassword returns through its pointer.
    WlanInfoSave::addWlanInfo(QStringLiteral("Home"), QStringLiteral("secret12"), bssid(1));
    QVERIFY(QFile::exists(m_root->path(kFile)));
    QString pwd;
    WlanInfoSave::getWlanPassword(bssid(1), &pwd);
    QCOMPARE(pwd, QStringLiteral("secret12"));
    WlanInfoSave::removeWlanInfo(bssid(1));
    WlanInfoSave::addWlanInfo(QStringLiteral("Cafe"), QString(), bssid(2));
    WlanInfoSave::clearAll();
    QCOMPARE(countIn(m_root->readFile(kFile)), 0u);
    QCOMPARE(WlanInfoSave::getInstance()->records().size(), 0);
}

void TstWlanInfoSave::unreadableFileIsLeftOnDisk_data()
{
    QTest::addColumn<bool>("folder");
    QTest::newRow("a folder where the file belongs") << true;
    // The superuser reads any file: only an ordinary user sees this one.
    if (::geteuid() != 0)
        QTest::newRow("a file without read permission") << false;
}

// Perhaps unreadable only for now: the saved networks must still be there once it can be read.
void TstWlanInfoSave::unreadableFileIsLeftOnDisk()
{
    // A directory at the file's path, or a file with write but no read permission, cannot be
    // opened. The store loads nothing, logs once and leaves the path as it was; once read
    // permission returns, a new store loads the one record.
    QFETCH(bool, folder);
    const QByteArray image = fileImage("wlan", 1, {record("Home", "secret12", "00:00:00:00:00:01")});
    const QString path = m_root->path(kFile);
    if (folder) {
        QVERIFY(QDir().mkpath(path));
    } else {
        QVERIFY(m_root->writeFile(kFile, image));
        QVERIFY(QFile::setPermissions(path, QFile::WriteOwner));
    }
    LogCapture log;
    WlanInfoSave store(kFolder);
    QCOMPARE(store.records().size(), 0);
    QCOMPARE(log.count(QStringLiteral("wlanList cannot be opened")), 1);
    const QFileInfo left(path);
    QVERIFY(left.exists());
    QCOMPARE(left.isDir(), folder);
    if (!folder) {
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
        QCOMPARE(m_root->readFile(kFile), image);
        QCOMPARE(WlanInfoSave(kFolder).records().size(), 1);
    }
}

void TstWlanInfoSave::forgetRemovesEveryRecordOfTheNetwork_data()
{
    QTest::addColumn<QString>("ssid");
    QTest::addColumn<QString>("bssid");
    // The second record is saved with an empty BSSID and so appears as "Home/".
    QTest::addColumn<QStringList>("left"); // "ssid/bssid" in list order

    // forget("Home", bssid(1)) removes every Home record, the one without a BSSID included.
    QTest::newRow("by its access point and by its name")
        << "Home" << bssid(1) << QStringList{"Cafe/" + bssid(2)};
    // forget("Office", bssid(1)) removes only the record at bssid(1), although that record is
    // named Home.
    QTest::newRow("an access point saved under another name goes too")
        << "Office" << bssid(1) << QStringList{"Home/", "Cafe/" + bssid(2), "Home/" + bssid(3)};
    QTest::newRow("empty texts match nothing, not the records without a BSSID")
        << "" << "" << QStringList{"Home/" + bssid(1), "Home/", "Cafe/" + bssid(2), "Home/" + bssid(3)};
}

void TstWlanInfoSave::forgetRemovesEveryRecordOfTheNetwork()
{
    QFETCH(QString, ssid);
    QFETCH(QString, bssid);
    QFETCH(QStringList, left);

    WlanInfoSave store(kFolder);
    // The fetched bssid hides the helper of the same name, so ::bssid reaches the helper in the
    // anonymous namespace.
    store.add(QStringLiteral("Home"), QStringLiteral("secret12"), ::bssid(1));
    store.add(QStringLiteral("Home"), QStringLiteral("older-12"), QString());
    store.add(QStringLiteral("Cafe"), QString(), ::bssid(2));
    store.add(QStringLiteral("Home"), QStringLiteral("secret12"), ::bssid(3));
    store.forget(ssid, bssid);
    // Both the changed store and a new one read from disk must list the same records, so forget
    // has to change the list in memory and write the file too.
    for (const WlanInfoSave &s : {store, WlanInfoSave(kFolder)}) {
        QStringList names;
        for (const STR_WLAN_INFO &r : s.records())
            names << WlanInfoSave::ssidOf(r) + QLatin1Char('/') + WlanInfoSave::bssidOf(r);
        QCOMPARE(names, left);
    }
}

QTEST_GUILESS_MAIN(TstWlanInfoSave)
#include "tst_wlaninfosave.moc"
