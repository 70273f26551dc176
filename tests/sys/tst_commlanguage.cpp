// Language switching of the facade end to end (full language set, screen profile 0): the
// request reaches the controller's queue, the translator and the font change, a page-like
// widget re-translates and takes the new font. Also font fitting, the ring-tone names and the
// run-time text in the current language.
#include "support/LanguageAppDir.h"
#include "support/LogCapture.h"
#include "support/SentFrames.h"
#include "support/TestRoot.h"
#include "sys/CommCmdIds.h"
#include "sys/CommHander.h"
#include "sys/CommMsgHander.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

namespace {
// Stands in for a page: re-translates on the language change and applies the facade's font
// when it changes.
class TextPage : public QWidget
{
public:
    // Sets its text once in the constructor, so the page shows the source text before any
    // catalogue is loaded.
    TextPage()
        : m_label(new QLabel(this))
    {
        retranslate();
        // Copies the facade's font on each fontChangeSignal, the way a page follows a language
        // switch.
        QObject::connect(CommHander::getInstance(), &CommHander::fontChangeSignal, this,
                         [this] { setFont(CommHander::getInstance()->m_font); });
    }
    QString text() const { return m_label->text(); }

protected:
    // Qt sends LanguageChange to widgets when a translator is installed or removed; the label is
    // refreshed, then the base class handles the event.
    void changeEvent(QEvent *e) override
    {
        if (e->type() == QEvent::LanguageChange)
            retranslate();
        QWidget::changeEvent(e);
    }

private:
    // With no catalogue the source text "SystemSettings" shows; the English catalogue turns it
    // into "System Settings", so the two can be told apart.
    void retranslate() { m_label->setText(QCoreApplication::translate("MainForm", "SystemSettings")); }
    QLabel *m_label;
};

// The minimum height a label needs for "123" in the given font; fitFontSize is checked against it.
int labelHeight(const QFont &font)
{
    QLabel l(QStringLiteral("123"));
    l.setFont(font);
    return l.minimumSizeHint().height();
}

// Names in registration order; the ids the tests use match positions: 0 English, 6 Deutsch, 9
// Nederlands, 5 Français, 10 Italiano, 8 Español, 7 Português, 4 Russian, 3 Japanese, 1 and 2 the
// two Chinese.
const QStringList kFullSet = {
    QStringLiteral("English"), QStringLiteral("Deutsch"), QStringLiteral("Nederlands"),
    QString::fromUtf8("Français"), QStringLiteral("Italiano"), QString::fromUtf8("Español"),
    QString::fromUtf8("Português"), QString::fromUtf8("Руссκий языκ"), QString::fromUtf8("日本語"),
    QString::fromUtf8("中文(简体)"), QString::fromUtf8("中文(繁體)")};
} // namespace

class TstCommLanguage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    // QTest runs slots in declaration order and all share one facade, so each test starts from the
    // language the previous one left; this one must run before any language is registered.
    void languageBeforeAnyLoadReadsAsEnglish();
    void fullSetRegistered();
    void languageSets_data();
    void languageSets();

    void switchEndToEnd();
    void sameLanguageSendsNothing();
    void unregisteredIdFallsBackToEnglish();
    void switchByIndex_data();
    void switchByIndex();
    void brokenCatalogueLeavesTextsUntranslated();

    void ringtoneNamesFollowLanguage_data();
    void ringtoneNamesFollowLanguage();
    void runTimeText_data();
    void runTimeText();

    void fontLimitsPerProfile();
    void fitFontSize_data();
    void fitFontSize();

    // Last, since it changes the registered set the earlier tests rely on.
    void addLanguageReplacesInPlace();

private:
    // Sends a marker behind everything queued so far and returns the language ids of the
    // SET_LANGUAGE_REQ frames that reach the controller's queue before it.
    QList<int> languageRequestsSent();

    // Holds the IPC keys; deleted last, after the threads that use them have stopped.
    TestRoot *m_root = nullptr;
    LanguageAppDir m_appDir;
    QString m_family;
    CommHander *m_hander = nullptr;
    SentFrames *m_toController = nullptr;
    TextPage *m_page = nullptr;
    // Raised on each languageRequestsSent call, so a marker left from an earlier call cannot end a
    // later read.
    quint8 m_marker = 0;
};

void TstCommLanguage::initTestCase()
{
    m_root = new TestRoot;
    QVERIFY(m_root->claimIpcKeys(QStringLiteral("/tmp/ui_cmd"), {14, 15}));

    // The application folder: the shipped catalogues, a broken Italian one and a UI version.
    const QString bin = LanguageAppDir::binDir();
    QVERIFY(!bin.isEmpty());
    QVERIFY(m_appDir.isValid());
    // One catalogue per entry of kFullSet.
    const QStringList qms = QDir(bin + QStringLiteral("/qm")).entryList({QStringLiteral("ts_*.qm")});
    QCOMPARE(qms.size(), 11);
    for (const QString &qm : qms)
        QVERIFY(m_appDir.copyCatalogue(qm));
    // Italian is overwritten after copying so that loading it fails;
    // brokenCatalogueLeavesTextsUntranslated switches to it as id 10.
    QFile broken(m_appDir.filePath(QStringLiteral("qm/ts_it_IT.qm")));
    QVERIFY(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("not a catalogue");
    broken.close();
    // This version does not start with upper-case TQ00, the only prefix languageSets maps to the
    // two-language set, which matches fullSetRegistered expecting all eleven.
    QVERIFY(m_appDir.install("ZT_IM_UI_T100_V2.1\n"));

    m_family = LanguageAppDir::loadInterfaceFont();
    QVERIFY(!m_family.isEmpty());

    // Profile 0, whose font limits of 20 pt and 34 px switchEndToEnd uses.
    m_hander = CommHander::getInstance(0);
    // The sending threads must run for requests to reach the queue m_toController reads.
    CommMsgHander::getInstance()->startThreads();
    m_toController = new SentFrames;
    QVERIFY(m_toController->isOpen());
    // Created after the facade, since its constructor connects to getInstance().
    m_page = new TextPage;
}

void TstCommLanguage::cleanupTestCase()
{
    delete m_page;
    CommMsgHander::getInstance()->stopThreads();
    delete m_toController;
    // Resets the facade's application folder before the folder and the root it lives under go
    // away.
    CommHander::setAppDir(QString());
    delete m_root;
}

QList<int> TstCommLanguage::languageRequestsSent()
{
    const quint8 marker = ++m_marker;
    // Frames arrive in queue order, so every request queued before this key click is read before
    // it.
    CommMsgHander::getInstance()->sendKeyClickReq(0xA5, marker);
    QList<STR_MSG_DATA> frames;
    const bool marked = m_toController->readUntil(
        [marker](const STR_MSG_DATA &rec) {
            return rec.cmd == KEY_CLICK_REQ && rec.len == 2 && rec.data[0] == 0xA5
                && rec.data[1] == marker;
        },
        frames, 10000);
    QList<int> ids;
    for (const STR_MSG_DATA &rec : frames) {
        if (rec.cmd == SET_LANGUAGE_REQ)
            ids.append(rec.len == 1 ? rec.data[0] : -1);
    }
    if (!marked)
        ids.append(-2); // marker never arrived
    return ids;
}

void TstCommLanguage::languageBeforeAnyLoadReadsAsEnglish()
{
    // Before any load the language is the none marker and no names are registered.
    QCOMPARE(m_hander->m_language, int(CommHander::kLanguageNone));
    QVERIFY(m_hander->getLanguageNameList().isEmpty());
    // With nothing registered a load changes nothing.
    m_hander->loadLanguage(6);
    // The load at 6 found nothing registered and left the marker.
    QCOMPARE(m_hander->m_language, int(CommHander::kLanguageNone));
    QCOMPARE(m_hander->getLanguage(), 0);
    // Reading the language turns the marker into 0, English, in m_language itself.
    QCOMPARE(m_hander->m_language, 0);
    QCOMPARE(m_hander->getLanguageIndex(), 0);
    QCOMPARE(m_hander->getLanguageName(), QString());
}

void TstCommLanguage::fullSetRegistered()
{
    m_hander->registerLanguages(m_family);
    QCOMPARE(m_hander->getLanguageNameList(), kFullSet);
    QCOMPARE(m_hander->getLanguageFontList(), QVector<QString>(kFullSet.size(), m_family).toList());
    // Ids 11 to 14 are not registered; 12 serves later as the unregistered id.
    for (int id = 11; id <= 14; ++id)
        QVERIFY2(!m_hander->findLanguage(id), qPrintable(QString::number(id)));
    // Id 9 is Nederlands, whose catalogue path points into the test's application folder.
    QCOMPARE(m_hander->findLanguage(9)->qmPath, m_appDir.filePath(QStringLiteral("qm/ts_nl_BE.qm")));
    QCOMPARE(m_hander->getLanguageNameById(4), QString::fromUtf8("Руссκий языκ"));
    QCOMPARE(m_hander->getLanguageNameById(12), QString());
}

void TstCommLanguage::languageSets_data()
{
    QTest::addColumn<QString>("uiVersion");
    QTest::addColumn<QList<int>>("ids");
    // The same id order as kFullSet.
    const QList<int> full = {0, 6, 9, 5, 10, 8, 7, 4, 3, 1, 2};
    // Only a version starting with exactly upper-case "TQ00" gets English and Chinese; lower case,
    // a shorter string or no version gets all eleven.
    QTest::newRow("TQ00") << "TQ00_V1.0" << QList<int>{0, 1};
    QTest::newRow("exactly TQ00") << "TQ00" << QList<int>{0, 1};
    QTest::newRow("TQ01") << "TQ01_V1.0" << full;
    QTest::newRow("lower case") << "tq00_V1.0" << full;
    QTest::newRow("too short") << "TQ0" << full;
    QTest::newRow("empty (no version file)") << "" << full;
}

void TstCommLanguage::languageSets()
{
    QFETCH(QString, uiVersion);
    QFETCH(QList<int>, ids);
    const QVector<STR_LANGUAGE_INFO> set = CommHander::languageSet(uiVersion, QStringLiteral("F"));
    QList<int> got;
    for (const STR_LANGUAGE_INFO &info : set) {
        got.append(info.id);
        QCOMPARE(info.fontFamily, QStringLiteral("F"));
        // Each path is the application folder's qm directory plus the locale key of the id.
        QCOMPARE(info.qmPath, m_appDir.path() + QStringLiteral("/qm/ts_%1.qm").arg(CommHander::localeKey(info.id)));
    }
    QCOMPARE(got, ids);
    // In the two-language set the Chinese entry is named just "中文".
    if (ids.size() == 2)
        QCOMPARE(set.at(1).name, QString::fromUtf8("中文"));
}

void TstCommLanguage::switchEndToEnd()
{
    QCOMPARE(m_page->text(), QStringLiteral("SystemSettings"));
    QSignalSpy fonts(m_hander, &CommHander::fontChangeSignal);

    m_hander->setLanguage(6);

    // Exactly one request, carrying id 6.
    QCOMPARE(languageRequestsSent(), QList<int>{6});
    QCOMPARE(m_hander->m_language, 6);
    QCOMPARE(m_hander->getLanguageName(), QStringLiteral("Deutsch"));
    // Index 1 is Deutsch's position in kFullSet.
    QCOMPARE(m_hander->getLanguageIndex(), 1);
    // QTRY waits because the page retranslates from the LanguageChange event.
    QTRY_COMPARE(m_page->text(), QStringLiteral("Einstellungen"));

    QCOMPARE(fonts.count(), 1);
    // The expected size uses profile 0's limits of 20 pt and 34 px.
    const QFont expected = CommHander::fitFontSize(QFont(m_family), 20, 34);
    QCOMPARE(m_hander->m_font.family(), m_family);
    QCOMPARE(m_hander->m_font.pointSize(), expected.pointSize());
    QCOMPARE(QApplication::font().family(), m_family);
    QCOMPARE(QApplication::font().pointSize(), expected.pointSize());
    QCOMPARE(m_page->font().family(), m_family);
    QCOMPARE(m_page->font().pointSize(), expected.pointSize());
}

// Relies on switchEndToEnd leaving German; index 1 is German too, so neither call sends a request
// or signals.
void TstCommLanguage::sameLanguageSendsNothing()
{
    QSignalSpy fonts(m_hander, &CommHander::fontChangeSignal);
    m_hander->setLanguage(6);
    m_hander->setLanguageByIndex(1);
    QCOMPARE(languageRequestsSent(), QList<int>());
    QCOMPARE(fonts.count(), 0);
}

void TstCommLanguage::unregisteredIdFallsBackToEnglish()
{
    QSignalSpy fonts(m_hander, &CommHander::fontChangeSignal);
    m_hander->setLanguage(12);
    // The controller is told the id asked for; the interface shows English.
    QCOMPARE(languageRequestsSent(), QList<int>{12});
    // The interface falls back to English while the request still carries 12.
    QCOMPARE(m_hander->m_language, 0);
    QCOMPARE(m_hander->getLanguageName(), QStringLiteral("English"));
    QTRY_COMPARE(m_page->text(), QStringLiteral("System Settings"));
    // Switching from German to English changes the font once.
    QCOMPARE(fonts.count(), 1);

    // Asked again: told again, nothing else changes.
    m_hander->setLanguage(12);
    // The request goes out again, but m_language stays 0 and no second font signal follows.
    QCOMPARE(languageRequestsSent(), QList<int>{12});
    QCOMPARE(m_hander->m_language, 0);
    QCOMPARE(fonts.count(), 1);
}

void TstCommLanguage::switchByIndex_data()
{
    // Rows run in order, each starting from the previous row's language; the first starts from
    // English.
    QTest::addColumn<int>("index");
    QTest::addColumn<QList<int>>("sent");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("text");

    // Index 10 is traditional Chinese, id 2.
    QTest::newRow("last: traditional Chinese") << 10 << QList<int>{2} << 2 << QString::fromUtf8("系統設定");
    // Out-of-range indexes send nothing and keep id 2.
    QTest::newRow("past the end ignored") << 11 << QList<int>() << 2 << QString::fromUtf8("系統設定");
    QTest::newRow("negative ignored") << -1 << QList<int>() << 2 << QString::fromUtf8("系統設定");
    // Index 8 is Japanese, id 3.
    QTest::newRow("Japanese") << 8 << QList<int>{3} << 3 << QString::fromUtf8("システム設定");
    QTest::newRow("first: English") << 0 << QList<int>{0} << 0 << QStringLiteral("System Settings");
}

void TstCommLanguage::switchByIndex()
{
    QFETCH(int, index);
    QFETCH(QList<int>, sent);
    QFETCH(int, language);
    QFETCH(QString, text);

    m_hander->setLanguageByIndex(index);
    QCOMPARE(languageRequestsSent(), sent);
    QCOMPARE(m_hander->m_language, language);
    // The index must match the current name's position in the list.
    QCOMPARE(m_hander->getLanguageIndex(), m_hander->getLanguageNameList().indexOf(m_hander->getLanguageName()));
    QTRY_COMPARE(m_page->text(), text);
}

void TstCommLanguage::brokenCatalogueLeavesTextsUntranslated()
{
    // Starts from German so that the page's fall back to source text is visible.
    m_hander->setLanguage(6);
    QCOMPARE(languageRequestsSent(), QList<int>{6});
    QTRY_COMPARE(m_page->text(), QStringLiteral("Einstellungen"));
    const QFont before = m_hander->m_font;

    LogCapture log;
    QSignalSpy fonts(m_hander, &CommHander::fontChangeSignal);
    // Id 10 is Italian, whose catalogue initTestCase damaged.
    m_hander->setLanguage(10);  // its catalogue is damaged
    QCOMPARE(languageRequestsSent(), QList<int>{10});
    // The language is still recorded as Italian even though its catalogue did not load.
    QCOMPARE(m_hander->m_language, 10);
    QCOMPARE(m_hander->getLanguageName(), QStringLiteral("Italiano"));
    // The German translation is gone too: the page shows the untranslated source.
    QTRY_COMPARE(m_page->text(), QStringLiteral("SystemSettings"));
    QCOMPARE(fonts.count(), 0);
    QCOMPARE(m_hander->m_font, before);
    QCOMPARE(log.count(QStringLiteral("catalogue not loaded")), 1);
}

void TstCommLanguage::ringtoneNamesFollowLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("names");
    // Entries are numbered from 0; entry 0 is the built-in mute entry and the file's sections
    // follow as 1 and 2.
    QTest::newRow("English") << 0 << QStringList{"0 Mute", "1 Bell", "2 Chime"};
    // rt1 has no German name and no fallback to the English one is made, so entry 2 is just "2 ".
    QTest::newRow("German") << 6 << QStringList{"0 Stumm", "1 Glocke", "2 "};
    QTest::newRow("Japanese, one name missing")
        << 3 << QStringList{QString::fromUtf8("0 ミュート"), QString::fromUtf8("1 ベル"), "2 "};
}

void TstCommLanguage::ringtoneNamesFollowLanguage()
{
    QFETCH(int, language);
    QFETCH(QStringList, names);

    // rt2 has no file, so it is left out of both lists.
    const QByteArray ini = "[rt0]\nfile=bell.wav\nen_US=Bell\nde_DE=Glocke\nja_JP=\xe3\x83\x99\xe3\x83\xab\n"
                           "[rt1]\nfile=chime.wav\nen_US=Chime\n"
                           "[rt2]\nen_US=Not listed\n";
    // The same info file serves the door-sensor and call ring tones.
    for (const char *kind : {"pir", "call"}) {
        const QString dir = m_appDir.path() + QStringLiteral("/ringtone/%1/").arg(QLatin1String(kind));
        QDir().mkpath(dir);
        QFile f(dir + QStringLiteral("info.ini"));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(ini);
    }
    // Loads directly, without sending a request to the controller.
    m_hander->loadLanguage(language);
    QCOMPARE(m_hander->getLanguage(), language);

    // Stale entries show that both lists are replaced, not appended to.
    QStringList files = {QStringLiteral("stale")};
    QStringList got = {QStringLiteral("stale")};
    m_hander->getPirRingtoneList(files, got);
    const QString pir = m_appDir.path() + QStringLiteral("/ringtone/pir/");
    // The mute entry's file is "No"; the others are the folder plus the file name.
    QCOMPARE(files, (QStringList{"No", pir + "bell.wav", pir + "chime.wav"}));
    QCOMPARE(got, names);

    m_hander->getCallRingtoneList(files, got);
    const QString call = m_appDir.path() + QStringLiteral("/ringtone/call/");
    QCOMPARE(files, (QStringList{"No", call + "bell.wav", call + "chime.wav"}));
    QCOMPARE(got, names);
}

void TstCommLanguage::runTimeText_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<qint64>("runTime");
    QTest::addColumn<QString>("text");
    // English words in the form their count takes.
    QTest::newRow("1 h 2 min 5 s") << 0 << qint64(3725) << "1 hour 2 minutes";
    // Seconds are dropped, and a count of exactly 1 takes the singular.
    QTest::newRow("one of each") << 0 << qint64(3660) << "1 hour 1 minute";
    QTest::newRow("a quarter of an hour") << 0 << qint64(900) << "0 hours 15 minutes";
    QTest::newRow("under a minute") << 0 << qint64(59) << "0 hours 0 minutes";
    QTest::newRow("just under an hour") << 0 << qint64(3599) << "0 hours 59 minutes";
    QTest::newRow("eleven hours and one") << 0 << qint64(11 * 3600 + 60) << "11 hours 1 minute";
    // 36000000060 seconds are 10000000 hours and 60 seconds.
    QTest::newRow("long run") << 0 << qint64(36000000060) << "10000000 hours 1 minute";
    // 3000000001 hours exceed the int range and must still print in full.
    QTest::newRow("hours beyond int") << 0 << qint64(3000000001) * 3600 + 120 << "3000000001 hours 2 minutes";
    // Negative run times show as zero.
    QTest::newRow("negative shown as zero") << 0 << qint64(-3725) << "0 hours 0 minutes";
    QTest::newRow("Chinese") << 1 << qint64(900) << QString::fromUtf8("0小时15分钟");
    QTest::newRow("Russian") << 4 << qint64(3725) << QString::fromUtf8("1 ч 2 мин");
    QTest::newRow("German") << 6 << qint64(3725) << "1 Std. 2 Min.";
}

void TstCommLanguage::runTimeText()
{
    QFETCH(int, language);
    QFETCH(qint64, runTime);
    QFETCH(QString, text);
    m_hander->loadLanguage(language);
    // Set directly, then reset so later tests start from 0.
    m_hander->m_runTime = runTime;
    QCOMPARE(m_hander->getRunTimeText(), text);
    m_hander->m_runTime = 0;
}

void TstCommLanguage::fontLimitsPerProfile()
{
    int pt = -1;
    int px = -1;
    // Profile 0 allows 20 pt and 34 px; profile 1 allows 17 pt and 29 px.
    QVERIFY(CommHander::fontLimits(0, pt, px));
    QCOMPARE(pt, 20);
    QCOMPARE(px, 34);
    QVERIFY(CommHander::fontLimits(1, pt, px));
    QCOMPARE(pt, 17);
    QCOMPARE(px, 29);
    pt = px = -1;
    // Unknown profiles fail and leave the outputs as they were: pt stays -1.
    QVERIFY(!CommHander::fontLimits(5, pt, px));
    QVERIFY(!CommHander::fontLimits(-1, pt, px));
    QCOMPARE(pt, -1);
}

void TstCommLanguage::fitFontSize_data()
{
    QTest::addColumn<int>("maxPointSize");
    QTest::addColumn<int>("maxHeight");
    // Other values are the exact point size expected.
    QTest::addColumn<int>("expected");  // -1: the largest size below maxHeight, found by the test

    QTest::newRow("profile 0") << 20 << 34 << -1;
    QTest::newRow("profile 1") << 17 << 29 << -1;
    QTest::newRow("everything fits") << 20 << 1000 << 20;
    // Even when no size fits, the result is 1 pt.
    QTest::newRow("nothing fits keeps 1 pt") << 20 << 1 << 1;
    // With no sizes to try, the starting 9 pt is kept.
    QTest::newRow("no sizes to try") << 0 << 34 << 9;
}

void TstCommLanguage::fitFontSize()
{
    QFETCH(int, maxPointSize);
    QFETCH(int, maxHeight);
    QFETCH(int, expected);

    QFont font(m_family);
    font.setPointSize(9);
    // Starting bold at 9 pt shows that family and weight survive while the size is replaced.
    font.setBold(true);
    const QFont fitted = CommHander::fitFontSize(font, maxPointSize, maxHeight);
    QCOMPARE(fitted.family(), m_family);
    QVERIFY(fitted.bold());

    if (expected < 0) {
        // The shipped font is too tall at the largest size on both profiles.
        QVERIFY(labelHeight(fitted) < maxHeight);
        // Below the limit in height and point size, yet one point more reaches the height limit:
        // the largest size that fits.
        QVERIFY(fitted.pointSize() < maxPointSize);
        QFont bigger = fitted;
        bigger.setPointSize(fitted.pointSize() + 1);
        QVERIFY(labelHeight(bigger) >= maxHeight);
    } else {
        QCOMPARE(fitted.pointSize(), expected);
    }
}

void TstCommLanguage::addLanguageReplacesInPlace()
{
    const QStringList before = m_hander->getLanguageNameList();
    // An existing id keeps its position, index 1 for German, with new name, font and catalogue.
    m_hander->addLanguage(6, QStringLiteral("Deutsch (neu)"), QStringLiteral("Other"), QStringLiteral("/x/de.qm"));
    // Ids 14 and -1 are not added: findLanguage finds neither afterwards.
    m_hander->addLanguage(14, QStringLiteral("none"), QString(), QString());
    m_hander->addLanguage(-1, QStringLiteral("negative"), QString(), QString());

    QStringList after = before;
    after[1] = QStringLiteral("Deutsch (neu)");
    QCOMPARE(m_hander->getLanguageNameList(), after);
    QCOMPARE(m_hander->getLanguageFontList().at(1), QStringLiteral("Other"));
    QCOMPARE(m_hander->findLanguage(6)->qmPath, QStringLiteral("/x/de.qm"));
    QVERIFY(!m_hander->findLanguage(14));
    QVERIFY(!m_hander->findLanguage(-1));

    // A new id goes to the end.
    m_hander->addLanguage(11, QStringLiteral("Polski"), m_family, QStringLiteral("/x/pl.qm"));
    // Id 11 is new, so it is appended after the existing entries.
    QCOMPARE(m_hander->getLanguageNameList().size(), before.size() + 1);
    QCOMPARE(m_hander->getLanguageNameList().last(), QStringLiteral("Polski"));
}

QTEST_MAIN(TstCommLanguage)
#include "tst_commlanguage.moc"
