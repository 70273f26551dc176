// What main decides before the interface exists (screen profile, start mode) and the
// application set-up of every start mode (font, language table, saved language, style sheet).
#include "AppSetup.h"
#include "StartupOptions.h"
#include "support/FacadeFixture.h"
#include "support/LogCapture.h"
#include "support/TestRoot.h"
#include "sys/CommCmdIds.h"
#include "sys/CommHander.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

#include <fcntl.h>
#include <unistd.h>

// QTest columns of type StartupOptions::Mode need the enum registered as a metatype, or addColumn
// and QFETCH will not compile for it.
Q_DECLARE_METATYPE(StartupOptions::Mode)

namespace {
// The two messages readScreenProfile is expected to log: the first when the profile file cannot be
// opened, the second when it opens but cannot be read.
const char kOpenErr[] = "screen resolution open err!";
const char kReadErr[] = "screen resolution read err!";

// The font file under the directory named by UI_TEST_BIN_DIR; setup links it into each temporary
// application directory.
QString builtFont()
{
    return qEnvironmentVariable("UI_TEST_BIN_DIR") + QStringLiteral("/fonts/SourceHanSansCN_zt.ttf");
}

// Collects the ids of the facade's language list in list order, so comparing lists also checks the
// order the set-up registered them in.
QList<int> languageIds(const CommHander *f)
{
    QList<int> ids;
    for (const auto &info : f->m_languageList)
        ids << info->id;
    return ids;
}
} // namespace

class TstStartupOptions : public QObject
{
    Q_OBJECT
private slots:
    void screenProfile_data();
    void screenProfile();
    void screenProfileWithStdinClosed();
    void options_data();
    void options();
    void setup_data();
    void setup();
};

// Each row prepares the profile path in a fresh test root, then names the profile expected back
// and the single error line, if any, that must be logged.
void TstStartupOptions::screenProfile_data()
{
    // "none" leaves the path absent; "dir" makes a directory there, which the rows expect to give
    // the read error rather than the open error.
    QTest::addColumn<QString>("kind"); // "file", "none" or "dir"
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("profile");
    QTest::addColumn<QString>("log");

    // The rows expect only the first eight bytes to be compared with 1024x600: text after them
    // still gives 1, while a shorter, shifted or different text, or an empty file, gives 0.
    QTest::newRow("800x1280") << "file" << QByteArray("800x1280") << 0 << QString();
    QTest::newRow("1024x600") << "file" << QByteArray("1024x600") << 1 << QString();
    QTest::newRow("1024x600 newline") << "file" << QByteArray("1024x600\n") << 1 << QString();
    QTest::newRow("first 8 bytes count") << "file" << QByteArray("1024x600x768") << 1 << QString();
    QTest::newRow("1024x60") << "file" << QByteArray("1024x60") << 0 << QString();
    QTest::newRow("leading space") << "file" << QByteArray(" 1024x600") << 0 << QString();
    QTest::newRow("other size") << "file" << QByteArray("1280x800") << 0 << QString();
    QTest::newRow("empty") << "file" << QByteArray() << 0 << QString();
    QTest::newRow("long text") << "file" << QByteArray("1024x600").append(QByteArray(4096, 'x')) << 1 << QString();
    QTest::newRow("no file") << "none" << QByteArray() << 0 << QString::fromLatin1(kOpenErr);
    QTest::newRow("unreadable") << "dir" << QByteArray() << 0 << QString::fromLatin1(kReadErr);
}

void TstStartupOptions::screenProfile()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, text);
    QFETCH(int, profile);
    QFETCH(QString, log);

    TestRoot root;
    const QString devicePath = QLatin1String(StartupOptions::kScreenProfilePath);
    if (kind == QLatin1String("file"))
        QVERIFY(root.writeFile(devicePath, text));
    else if (kind == QLatin1String("dir"))
        QVERIFY(QDir().mkpath(root.path(devicePath)));

    // The capture starts right before the reader, so only its own lines are counted; each error
    // message must appear exactly once in its row and never in the others.
    LogCapture capture;
    QCOMPARE(StartupOptions::readScreenProfile(), profile);
    QCOMPARE(capture.count(QLatin1String(kOpenErr)), log == QLatin1String(kOpenErr) ? 1 : 0);
    QCOMPARE(capture.count(QLatin1String(kReadErr)), log == QLatin1String(kReadErr) ? 1 : 0);
    // Any logged error must carry the main-thread prefix.
    if (!log.isEmpty())
        QVERIFY(capture.count(QStringLiteral("<Qt,Main>:")) >= 1);
}

// A process started with standard input closed gets descriptor 0 for the file: still a file.
void TstStartupOptions::screenProfileWithStdinClosed()
{
    TestRoot root;
    QVERIFY(root.writeFile(QLatin1String(StartupOptions::kScreenProfilePath), "1024x600"));
    // Standard input is saved and closed so that the reader's open gets descriptor 0; results are
    // only taken here and checked after descriptor 0 is restored, because a failing check returns
    // at once and would leave later tests without standard input.
    const int saved = ::dup(0);
    QVERIFY(saved >= 0);
    ::close(0);
    LogCapture capture;
    const int profile = StartupOptions::readScreenProfile();
    // F_GETFD fails on a closed descriptor, so a negative result means the reader closed
    // descriptor 0 after reading.
    const bool zeroFree = ::fcntl(0, F_GETFD) < 0; // the reader closed what it opened
    QVERIFY(::dup2(saved, 0) == 0);
    ::close(saved);
    // Descriptor 0 must not be taken for a failed open: the profile is still read and no open
    // error is logged.
    QCOMPARE(profile, 1);
    QVERIFY(zeroFree);
    QCOMPARE(capture.count(QLatin1String(kOpenErr)), 0);
}

// Each row gives the whole argument vector and the mode and matched option expected; options match
// only as whole, case-sensitive strings.
void TstStartupOptions::options_data()
{
    QTest::addColumn<QStringList>("args"); // argv[0] included
    QTest::addColumn<StartupOptions::Mode>("mode");
    QTest::addColumn<QString>("option");

    const QString app = QStringLiteral("/usr/bin/indoorui");
    QTest::newRow("none") << QStringList{app} << StartupOptions::Normal << QString();
    QTest::newRow("unknown ignored") << QStringList{app, "-foo", "--ztupdate"} << StartupOptions::Normal << QString();
    QTest::newRow("whole strings only") << QStringList{app, "-ztupdate=1", "-ZTUPDATE", "-zt_updateerr"}
                                        << StartupOptions::Normal << QString();
    QTest::newRow("app update") << QStringList{app, "-ztupdate"} << StartupOptions::AppUpdate << "-ztupdate";
    // The first matching argument decides: the UI update wins here only because it comes first, as
    // the next row shows with the order reversed.
    QTest::newRow("ui update before app update") << QStringList{app, "-ztuiupdate", "-ztupdate"}
                                                 << StartupOptions::UiUpdate << "-ztuiupdate";
    QTest::newRow("app update before ui update") << QStringList{app, "-x", "-ztupdate", "-ztuiupdate"}
                                                 << StartupOptions::AppUpdate << "-ztupdate";
    QTest::newRow("update error app") << QStringList{app, "-zt_updateerr_app_md5", "-ztupdate"}
                                      << StartupOptions::UpdateError << "-zt_updateerr_app_md5";
    QTest::newRow("update error ui") << QStringList{app, "-platform", "offscreen", "-zt_updateerr_ui_md5"}
                                     << StartupOptions::UpdateError << "-zt_updateerr_ui_md5";
    // argv[0] is scanned too: with no program name, the first argument still selects the UI
    // update.
    QTest::newRow("program name is looked at") << QStringList{"-ztuiupdate", "-ztupdate"}
                                               << StartupOptions::UiUpdate << "-ztuiupdate";
    // With argc 0 the vector holds only the terminating null, and the result is Normal with
    // nothing matched.
    QTest::newRow("no arguments at all") << QStringList{} << StartupOptions::Normal << QString();
}

void TstStartupOptions::options()
{
    QFETCH(QStringList, args);
    QFETCH(StartupOptions::Mode, mode);
    QFETCH(QString, option);

    // storage owns the bytes, so the pointers collected in argv stay valid for the call.
    std::vector<QByteArray> storage;
    std::vector<const char *> argv;
    for (const QString &a : args)
        storage.push_back(a.toLocal8Bit());
    for (const QByteArray &a : storage)
        argv.push_back(a.constData());
    // A null entry ends argv as in a real main, while the argc passed below does not count it.
    argv.push_back(nullptr);

    // Starting from a non-null marker shows that scanOptions writes the pointer; in Normal rows it
    // must leave it null or empty.
    const char *matched = "unset";
    QCOMPARE(StartupOptions::scanOptions(int(args.size()), argv.data(), &matched), mode);
    QCOMPARE(matched ? QString::fromLocal8Bit(matched) : QString(), option);
}

// Each row writes ui_version.txt, provides the font in one of three states and saves a language,
// then names the language ids and the current language the set-up must produce.
void TstStartupOptions::setup_data()
{
    QTest::addColumn<QByteArray>("version");      // ui_version.txt
    QTest::addColumn<QString>("font");            // "built", "garbage" or "missing"
    QTest::addColumn<QByteArray>("savedLanguage");
    QTest::addColumn<QList<int>>("languages");
    QTest::addColumn<int>("current");             // m_language afterwards

    // The registration order expected for any version other than TQ00.
    const QList<int> eleven{0, 6, 9, 5, 10, 8, 7, 4, 3, 1, 2};
    const QList<int> two{0, 1};
    QTest::newRow("TQ00: two languages")
        << QByteArray("INDOOR_UI_SIM_TQ00_1.0.0\n") << "built" << QByteArray("1") << two << 1;
    QTest::newRow("other version: eleven, saved 6")
        << QByteArray("INDOOR_UI_SIM_TQ01_1.0.0\n") << "built" << QByteArray("6") << eleven << 6;
    // A saved 14 is expected to become 1, while a saved 12, absent from the list, falls back to 0.
    QTest::newRow("saved 14 becomes 1")
        << QByteArray("INDOOR_UI_SIM_TQ01_1.0.0\n") << "built" << QByteArray("14") << eleven << 1;
    QTest::newRow("saved 12 not registered: English")
        << QByteArray("INDOOR_UI_SIM_TQ01_1.0.0\n") << "built" << QByteArray("12") << eleven << 0;
    // Without a usable font no language is registered, and m_language stays kLanguageNone whatever
    // was saved.
    QTest::newRow("font missing: no languages")
        << QByteArray("INDOOR_UI_SIM_TQ00_1.0.0\n") << "missing" << QByteArray("1") << QList<int>()
        << int(CommHander::kLanguageNone);
    QTest::newRow("font unusable: no languages")
        << QByteArray("INDOOR_UI_SIM_TQ01_1.0.0\n") << "garbage" << QByteArray("1") << QList<int>()
        << int(CommHander::kLanguageNone);
}

void TstStartupOptions::setup()
{
    QFETCH(QByteArray, version);
    QFETCH(QString, font);
    QFETCH(QByteArray, savedLanguage);
    QFETCH(QList<int>, languages);
    QFETCH(int, current);

    // The saved language reaches the set-up through the fixture's settings file.
    FacadeFixture fx(FacadeFixture::settingsFile("[Language]\nlanguage=" + savedLanguage + "\n"));
    QVERIFY(fx.isValid());
    QTemporaryDir appDir;
    QVERIFY(appDir.isValid());
    QFile v(appDir.filePath(QStringLiteral("ui_version.txt")));
    QVERIFY(v.open(QIODevice::WriteOnly));
    v.write(version);
    v.close();
    // The fonts directory always exists, so "missing" means only the file itself is absent.
    QVERIFY(QDir(appDir.path()).mkpath(QStringLiteral("fonts")));
    const QString fontPath = appDir.filePath(QStringLiteral("fonts/SourceHanSansCN_zt.ttf"));
    if (font == QLatin1String("built")) {
        QVERIFY2(QFile::exists(builtFont()), qPrintable(builtFont()));
        // A symbolic link reuses the built font without copying it for each row.
        QVERIFY(QFile::link(builtFont(), fontPath));
    } else if (font == QLatin1String("garbage")) {
        QFile f(fontPath);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // A thousand bytes of text under the font's name, which the set-up is expected to reject
        // as a font.
        f.write(QByteArray(1000, 'x'));
    }
    // The set-up reads the version file and fonts from this directory; it is reset right after the
    // call so no later code sees the deleted temporary directory.
    CommHander::setAppDir(appDir.path());
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    // Emptying the style sheet first lets the checks below show that this set-up call set it.
    app->setStyleSheet(QString());

    LogCapture capture;
    AppSetup::setupApplication(app, fx.facade, fx.settings);
    CommHander::setAppDir(QString());

    QCOMPARE(languageIds(fx.facade), languages);
    QCOMPARE(fx.facade->m_language, current);
    const bool loaded = !languages.isEmpty();
    // Each marker line must appear once on its own path and not at all otherwise; the version
    // pattern is anchored at the end of the line.
    QCOMPARE(capture.count(QStringLiteral("add fontName:")), loaded ? 1 : 0);
    QCOMPARE(capture.count(QRegularExpression(QStringLiteral("Version: (TQ00|TQ01)$"))), loaded ? 1 : 0);
    QCOMPARE(capture.count(QStringLiteral("Open font file error")), font == QLatin1String("missing") ? 1 : 0);
    QCOMPARE(capture.count(QStringLiteral("loadedFontID error")), font == QLatin1String("garbage") ? 1 : 0);
    // Loading the same file again must give the family stored in the first registered language.
    if (loaded)
        QCOMPARE(fx.facade->m_languageList.front()->fontFamily, AppSetup::loadApplicationFont(fontPath));

    // The compiled-in style sheet is set whatever became of the font.
    QCOMPARE(capture.count(QStringLiteral("read qss success")), 1);
    // Two fragments of the compiled-in sheet show it was applied.
    QVERIFY(app->styleSheet().contains(QLatin1String("QScrollBar")));
    QVERIFY(app->styleSheet().contains(QLatin1String("#7A83F1")));
    // The language is applied without telling the controller.
    QCOMPARE(countCmd(fx.takeQueued(), SET_LANGUAGE_REQ), 0);
}

// QTEST_MAIN builds the QApplication that setup casts to and sets the style sheet on.
QTEST_MAIN(TstStartupOptions)
#include "tst_startupoptions.moc"
