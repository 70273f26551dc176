/*
 * Tests the factory test's card configuration loader, its two savers and the readers of the
 * installed identity records, each against files placed under a TestRoot. loadSysTestConfig fills
 * a fixed-size SysTestConfig from the card's INI file. It falls back to built-in defaults, and to
 * the deployment file's SysTest group for the password and the three codes. init gives every test
 * function and data row a fresh TestRoot and cleanup drops it, so no file carries over. field and
 * zeroTail read the C char arrays as text up to the first zero byte with all-zero padding behind
 * it. FileWriteFailure and LogCapture show that a failed or partial copy leaves the card unchanged
 * and that no credential is logged.
 */
#include "support/FileWriteFailure.h"
#include "support/LogCapture.h"
#include "support/TestRoot.h"
#include "systest/InstalledIdentity.h"
#include "systest/SysTestConfigFile.h"
#include "update/IdentityRecords.h"

#include <QSettings>
#include <QTest>

#include <cstring>
#include <memory>

// The factory test's configuration on the card: loader, savers, deployment defaults; and the
// readers of the installed identity records.
namespace {
// The card file's path under the test root, taken from the same constant the loader uses, so both
// always agree.
const QString kCard = QLatin1String(kSysTestConfigPath);
// The deployment file whose SysTest group supplies the password and codes whenever the card leaves
// them out.
const QString kDeployment = QStringLiteral("/usr/ztinfo/ui_defaults.ini");
// The expected values in load_data's rows repeat these strings, so a change here must be made
// there too.
const QByteArray kDeploymentFile = "[SysTest]\n"
                                   "pwd=kex314756\n"
                                   "hg_k218_code=velmora_TQ00_K218_INDOOR\n"
                                   "hg_test_code=velmora_TQ00_TEST\n"
                                   "hg_doorbell_code=velmora_TQ00_P47_OUTDOOR\n";

// The text is taken up to the first zero byte, or all N bytes if there is none, so an unterminated
// field is never read past its array. Example: a char[32] holding "lab" followed by zeros gives
// the 3-byte "lab".
template <std::size_t N>
QByteArray field(const char (&f)[N])
{
    // N is passed to qstrnlen as the bound, so the length never exceeds the array.
    return QByteArray(f, int(qstrnlen(f, N)));
}

// Every byte behind a field's text is zero.
template <std::size_t N>
bool zeroTail(const char (&f)[N])
{
    // The scan starts at the first zero byte, or at N when there is none, so the text itself is
    // skipped. Any byte left over from load's 0x5a fill makes it return false.
    for (std::size_t i = qstrnlen(f, N); i < N; ++i) {
        if (f[i] != 0)
            return false;
    }
    return true;
}

// One load row's expected values, in the order of the config's fields. style is compared as an int
// whatever the field's own type.
struct Fields
{
    QByteArray ssid, pwd, testFile;
    int style;
    QByteArray k218, test, doorbell;
};
} // namespace
// Registers Fields with the meta-type system so QTest can hold it in a data column.
Q_DECLARE_METATYPE(Fields)

class TstSysTestConfigFile : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void load_data();
    void load();
    void loadNeverCreatesTheFile();
    void styleSavedBackKeepsTheRest();
    void wifiSavedAsUtf8AndLoadedBack();
    void saversWriteNothingWithoutTheFile();
    void failedWriteIsReportedAndKeepsTheFile();
    void cutCopyIsNeitherReadNorSaved();
    void noCredentialReachesTheLog();
    void readP2pInfo_data();
    void readP2pInfo();
    void readTuyaInfo();

private:
    // Created anew in init and destroyed in cleanup, so every path the tests use points into a
    // root of their own.
    std::unique_ptr<TestRoot> m_root;
};

void TstSysTestConfigFile::init()
{
    // QVERIFY stops the test here if the root could not be set up, before any file is written.
    m_root = std::make_unique<TestRoot>();
    QVERIFY(m_root->isValid());
}

void TstSysTestConfigFile::cleanup()
{
    // Destroying the root here means the next init always starts from a new one.
    m_root.reset();
}

void TstSysTestConfigFile::load_data()
{
    // A null array means no file is written, while an empty one writes an empty file; the first
    // three rows cover both.
    QTest::addColumn<QByteArray>("card"); // null: no file
    QTest::addColumn<bool>("deployment");
    // item is the loader's second argument. In these rows, 0 fills every field, 4 only the Wi-Fi
    // pair, 5 only the sound path and 7 only the style and the codes; the rest stay zero.
    QTest::addColumn<int>("item");
    QTest::addColumn<Fields>("expected");

    // The loader's defaults when the card names no SSID or sound file.
    const QByteArray ssid = "10086_5G";
    const QByteArray sound = "/ztui/ringtone/pir/notify.mp3";
    const Fields deployed{ssid, "kex314756", sound, 0, "velmora_TQ00_K218_INDOOR", "velmora_TQ00_TEST",
                          "velmora_TQ00_P47_OUTDOOR"};
    // Without the deployment file the password and codes are empty, while the SSID and sound
    // defaults still apply.
    const Fields bare{ssid, "", sound, 0, "", "", ""};

    QTest::newRow("empty file: defaults, the deployment's for the credentials")
        << QByteArray("") << true << 0 << deployed;
    QTest::newRow("no file: the same") << QByteArray() << true << 0 << deployed;
    QTest::newRow("no deployment file: credentials and codes empty") << QByteArray("") << false << 0 << bare;
    // The 40 'Ａ's...
    QTest::newRow("40-character SSID: its first 31")
        << QByteArray("[WIFI_TEST]\nssid=" + QByteArray(40, 's') + "\n") << true << 4
        << Fields{QByteArray(31, 's'), "kex314756", "", 0, "", "", ""};
    // Likewise the password keeps only its first 63 bytes.
    QTest::newRow("70-character password: its first 63")
        << QByteArray("[WIFI_TEST]\npwd=" + QByteArray(70, 'p') + "\n") << true << 4
        << Fields{ssid, QByteArray(63, 'p'), "", 0, "", "", ""};
    // 12 characters of 3 bytes: 36 bytes, cut to 10 whole characters in the 31 a field holds.
    QTest::newRow("Chinese SSID cut on a character boundary")
        << QString::fromUtf8("[WIFI_TEST]\nssid=测试网络测试网络测试网络\n").toUtf8() << true << 4
        << Fields{QString::fromUtf8("测试网络测试网络测试").toUtf8(), "kex314756", "", 0, "", "", ""};
    // A non-ASCII path is kept byte for byte as UTF-8. Item 5 leaves the Wi-Fi pair empty.
    QTest::newRow("Chinese sound path kept")
        << QString::fromUtf8("[SPEAKER_TEST]\ntest_file=/mnt/extsd/铃声/门铃.mp3\n").toUtf8() << true << 5
        << Fields{"", "", QString::fromUtf8("/mnt/extsd/铃声/门铃.mp3").toUtf8(), 0, "", "", ""};
    // A style that is not a number reads as 0, and item 7 still takes all three codes from the
    // deployment file.
    QTest::newRow("style abc counts 0")
        << QByteArray("[HUGEIC_TEST]\nhg_test_style=abc\n") << true << 7
        << Fields{"", "", "", 0, "velmora_TQ00_K218_INDOOR", "velmora_TQ00_TEST", "velmora_TQ00_P47_OUTDOOR"};
    // Codes present on the card win over the deployment's.
    QTest::newRow("style 1 and codes of the card")
        << QByteArray("[HUGEIC_TEST]\nhg_test_style=1\nhg_k218_code=K\nhg_test_code=T\nhg_doorbell_code=D\n")
        << true << 7 << Fields{"", "", "", 1, "K", "T", "D"};
    // QSettings reads an unquoted value with commas as a list. This row shows the loader still
    // returns the value exactly as written.
    QTest::newRow("an SSID with commas comes back whole")
        << QByteArray("[WIFI_TEST]\nssid=lab,floor,2\n") << true << 4
        << Fields{"lab,floor,2", "kex314756", "", 0, "", "", ""};
    // A known key under another group, or an unknown key in the right one, leaves every default in
    // place.
    QTest::newRow("other groups and unknown keys are ignored")
        << QByteArray("[OTHER]\nssid=x\n[WIFI_TEST]\nband=5G\n") << true << 0 << deployed;
    // Item 5 reads SPEAKER_TEST only, so the SSID on the card never reaches the config.
    QTest::newRow("the speaker test reads only its group")
        << QByteArray("[WIFI_TEST]\nssid=x\n[SPEAKER_TEST]\ntest_file=/a.mp3\n") << true << 5
        << Fields{"", "", "/a.mp3", 0, "", "", ""};
    // Content QSettings cannot make sense of yields the same fields as an empty file.
    QTest::newRow("a broken file gives the defaults")
        << QByteArray("\x01\x02[[[\n=\n") << true << 0 << deployed;
}

void TstSysTestConfigFile::load()
{
    QFETCH(QByteArray, card);
    QFETCH(bool, deployment);
    QFETCH(int, item);
    QFETCH(Fields, expected);
    // Only a non-null card column writes the file; a null one leaves the card absent.
    if (!card.isNull())
        QVERIFY(m_root->writeFile(kCard, card));
    if (deployment)
        QVERIFY(m_root->writeFile(kDeployment, kDeploymentFile));

    SysTestConfig config;
    // Every byte is filled with 0x5a first, so any field or padding byte the loader forgets shows
    // up below. Example: an unset style would compare as 0x5a5a5a5a, not 0.
    std::memset(&config, 0x5a, sizeof(config));
    // The loader returns the pointer it was given, and both tests below chain on that.
    QCOMPARE(loadSysTestConfig(&config, item), &config);
    QCOMPARE(field(config.ssid), expected.ssid);
    QCOMPARE(field(config.pwd), expected.pwd);
    QCOMPARE(field(config.test_file), expected.testFile);
    QCOMPARE(int(config.hg_test_style), expected.style);
    QCOMPARE(field(config.hg_k218_code), expected.k218);
    QCOMPARE(field(config.hg_test_code), expected.test);
    QCOMPARE(field(config.hg_doorbell_code), expected.doorbell);
    // Every byte after each field's text must be zero, not left over from the fill.
    QVERIFY(zeroTail(config.ssid) && zeroTail(config.pwd) && zeroTail(config.test_file));
    QVERIFY(zeroTail(config.hg_k218_code) && zeroTail(config.hg_test_code) && zeroTail(config.hg_doorbell_code));
}

// Loading with no card file must leave it absent; the config is filled from defaults only.
void TstSysTestConfigFile::loadNeverCreatesTheFile()
{
    SysTestConfig config;
    loadSysTestConfig(&config, 0);
    QVERIFY(!QFile::exists(m_root->path(kCard)));
}

void TstSysTestConfigFile::styleSavedBackKeepsTheRest()
{
    // Other groups and keys on the card let the test see that a save rewrites only its own key.
    QVERIFY(m_root->writeFile(kCard, "[HUGEIC_TEST]\nhg_test_style=1\nhg_test_code=T\n"
                                     "[FACTORY]\nline=3\n[WIFI_TEST]\nssid=lab\n"));
    QVERIFY(saveHgTestStyle(0));
    QSettings s(m_root->path(kCard), QSettings::IniFormat);
    // The file is read back through QSettings, so only values are checked, not the layout.
    QCOMPARE(s.value(QStringLiteral("HUGEIC_TEST/hg_test_style")).toString(), QStringLiteral("0"));
    QCOMPARE(s.value(QStringLiteral("HUGEIC_TEST/hg_test_code")).toString(), QStringLiteral("T"));
    QCOMPARE(s.value(QStringLiteral("FACTORY/line")).toString(), QStringLiteral("3"));
    QCOMPARE(s.value(QStringLiteral("WIFI_TEST/ssid")).toString(), QStringLiteral("lab"));
    // No temporary or lock file is left beside it.
    QCOMPARE(QDir(m_root->path(QStringLiteral("/mnt/extsd"))).entryList(QDir::Files),
             QStringList{QStringLiteral("sysTest.ini")});
}

void TstSysTestConfigFile::wifiSavedAsUtf8AndLoadedBack()
{
    // The card starts with both values, so each save shows that only its own key changes.
    QVERIFY(m_root->writeFile(kCard, "[WIFI_TEST]\nssid=old\npwd=oldpwd\n"));
    const QByteArray ssid = QString::fromUtf8("工厂测试网").toUtf8();
    // A null password leaves the stored one in place, as the next load shows.
    QVERIFY(saveWifiTestConfig(ssid.constData(), nullptr));
    SysTestConfig config;
    loadSysTestConfig(&config, 4);
    QCOMPARE(field(config.ssid), ssid);
    QCOMPARE(field(config.pwd), QByteArray("oldpwd"));
    QVERIFY(m_root->readFile(kCard).contains(ssid)); // UTF-8 bytes, not "?" or escapes

    // A null SSID keeps the Chinese one; the return value is not needed since the load below
    // checks the result.
    saveWifiTestConfig(nullptr, "n3wpwd");
    loadSysTestConfig(&config, 4);
    QCOMPARE(field(config.ssid), ssid);
    QCOMPARE(field(config.pwd), QByteArray("n3wpwd"));
}

// Neither saver may create the card file; each reports failure and logs the missing path once,
// hence the count of 2.
void TstSysTestConfigFile::saversWriteNothingWithoutTheFile()
{
    LogCapture log;
    QVERIFY(!saveHgTestStyle(0));
    QVERIFY(!saveWifiTestConfig("lab", "pwd"));
    QVERIFY(!QFile::exists(m_root->path(kCard)));
    QCOMPARE(log.count(QStringLiteral("/mnt/extsd/sysTest.ini is missing")), 2);
}

void TstSysTestConfigFile::failedWriteIsReportedAndKeepsTheFile()
{
    // Both saves below would make the file longer than this, so the size limit lets the copy
    // succeed but stops the write-back.
    const QByteArray before = "[WIFI_TEST]\nssid=lab\npwd=oldpwd\n[HUGEIC_TEST]\nhg_test_style=1\n";
    QVERIFY(m_root->writeFile(kCard, before));
    LogCapture log;
    bool wifi = true;
    bool style = true;
    {
        // The private copy still fits, what is written back (a longer file) does not.
        FileWriteFailure failure(rlim_t(before.size()));
        // Without an active limit the saves could succeed and the test would check nothing.
        QVERIFY(failure.isActive());
        wifi = saveWifiTestConfig("other", "newpassword");
        style = saveHgTestStyle(0);
    }
    QVERIFY(!wifi);
    QVERIFY(!style);
    // The card must keep its exact bytes after both failed writes.
    QCOMPARE(m_root->readFile(kCard), before);
    QCOMPARE(log.count(QStringLiteral("cannot write /mnt/extsd/sysTest.ini")), 2);
    // The new password must not appear even in the failure messages.
    QCOMPARE(log.count(QStringLiteral("newpassword")), 0);
}

void TstSysTestConfigFile::cutCopyIsNeitherReadNorSaved()
{
    // The private copy is made in /tmp; a full /tmp takes only its first bytes.
    QVERIFY(m_root->writeFile(kCard, "[WIFI_TEST]\nssid=FactoryLabNet\npwd=labpassword\n"));
    LogCapture log;
    SysTestConfig config;
    {
        FileWriteFailure failure(21); // the copy ends in "ssid=Fact"
        QVERIFY(failure.isActive());
        // The cut copy is refused as a whole, so nothing of it reaches the config.
        loadSysTestConfig(&config, SysTestWifi);
    }
    // Both fields come back as if the card were absent: the SSID default, and an empty password
    // since no deployment file is written here.
    QCOMPARE(field(config.ssid), QByteArray("10086_5G"));
    QCOMPARE(field(config.pwd), QByteArray());

    // Cut in a comment, the copy reads as a shorter file, small enough to be written back over
    // the card's whole one.
    const QByteArray commented =
        "[WIFI_TEST]\nssid=lab\n;" + QByteArray(300, 'c') + "\npwd=labpassword\n[FACTORY]\nline=3\n";
    // The 300-character comment line puts the 100-byte cut in the middle of it, so the truncated
    // copy still parses as a valid but shorter file.
    QVERIFY(m_root->writeFile(kCard, commented));
    bool saved = true;
    {
        // The limit applies to the private copy here, so the save has to notice the copy is short
        // before writing back.
        FileWriteFailure failure(100);
        QVERIFY(failure.isActive());
        saved = saveHgTestStyle(0);
    }
    // The save must refuse rather than write the shorter file over the card's full one.
    QVERIFY(!saved);
    QCOMPARE(m_root->readFile(kCard), commented);
    // One message from the load above and one from this save.
    QCOMPARE(log.count(QStringLiteral("sysTest.ini cannot be copied whole")), 2);
}

// Covers the card's password, a newly saved one, the deployment password and the prefix the
// deployment's codes share, through two loads and a save.
void TstSysTestConfigFile::noCredentialReachesTheLog()
{
    QVERIFY(m_root->writeFile(kDeployment, kDeploymentFile));
    QVERIFY(m_root->writeFile(kCard, "[WIFI_TEST]\npwd=cardSecret1\n"));
    LogCapture log;
    SysTestConfig config;
    loadSysTestConfig(&config, 0);
    saveWifiTestConfig("lab", "cardSecret2");
    loadSysTestConfig(&config, 0);
    // A single occurrence of any of them in the captured log fails the test.
    for (const char *secret : {"cardSecret1", "cardSecret2", "kex314756", "velmora_TQ00"})
        QCOMPARE(log.count(QLatin1String(secret)), 0);
}

void TstSysTestConfigFile::readP2pInfo_data()
{
    // A null file means the identity record is absent; an empty array writes a zero-length file.
    QTest::addColumn<QByteArray>("file"); // null: no file
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("bytesRead");
    QTest::addColumn<QString>("logLine");
    // A 352-byte file fills the buffer completely, and the longer row shows the read stops at 352.
    QTest::newRow("whole record") << QByteArray(352, 'p') << 0 << 352 << QString();
    QTest::newRow("shorter file: the rest stays zero") << QByteArray(100, 'p') << 0 << 100 << QString();
    QTest::newRow("longer file: one record only") << QByteArray(400, 'p') << 0 << 352 << QString();
    // An existing but empty file fails with a read message, distinct from the missing-file
    // message.
    QTest::newRow("empty file") << QByteArray("") << -1 << 0 << "read /tmp/ztsn/p2p.info failed";
    QTest::newRow("no file") << QByteArray() << -1 << 0 << "/tmp/ztsn/p2p.info is no exist";
}

void TstSysTestConfigFile::readP2pInfo()
{
    QFETCH(QByteArray, file);
    QFETCH(int, result);
    QFETCH(int, bytesRead);
    QFETCH(QString, logLine);
    if (!file.isNull())
        QVERIFY(m_root->writeFile(QLatin1String(kInstalledP2pPath), file));
    // A canary behind the record shows that no more than one record is read.
    QByteArray buffer(sizeof(STR_P2P_INFO) + 16, '\0');
    LogCapture log;
    // ::readP2pInfo returns 0 when it reads anything and -1 otherwise.
    QCOMPARE(::readP2pInfo(buffer.data()), result);
    // Each byte read is a 'p', so their count is the number of bytes copied.
    QCOMPARE(buffer.count('p'), bytesRead);
    // The first zero byte must sit right after the copied bytes. With the 400-byte file, bytes 352
    // onward, canary included, stay zero.
    QCOMPARE(buffer.indexOf('\0') < 0 ? buffer.size() : buffer.indexOf('\0'), bytesRead);
    if (!logLine.isEmpty())
        QCOMPARE(log.count(logLine), 1);
}

// A missing file fails with -1 and its own log line; a 200-byte file then fills the record.
void TstSysTestConfigFile::readTuyaInfo()
{
    QByteArray buffer(sizeof(STR_TUYA_INFO) + 16, '\0');
    LogCapture log;
    QCOMPARE(::readTuyaInfo(buffer.data()), -1);
    QCOMPARE(log.count(QString::fromUtf8("文件[/tmp/ztsn/tuya.info] 打开错误！")), 1);
    QVERIFY(m_root->writeFile(QLatin1String(kInstalledTuyaPath), QByteArray(200, 't')));
    QCOMPARE(::readTuyaInfo(buffer.data()), 0);
    // The count equal to the record's size shows the whole record filled and the 16 canary bytes
    // untouched; this holds only if the record is at most 200 bytes.
    QCOMPARE(buffer.count('t'), int(sizeof(STR_TUYA_INFO)));
}

// The loader and readers need no widgets, so a GUI-less application suffices.
QTEST_GUILESS_MAIN(TstSysTestConfigFile)
#include "tst_systestconfigfile.moc"
