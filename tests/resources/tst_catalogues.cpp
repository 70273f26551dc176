// The translation catalogues as written (resources/translations/ts_*.ts): every text the code
// passes through the translator is in every catalogue (the code's texts as lupdate sees them,
// through scripts/update-translations) with a finished translation, and no catalogue shows a
// person an identifier (a camel-case or underscore key, or a lower-case key such as "device"
// kept as it is) where a word belongs.
#include "support/TimeScale.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

QString catalogueDir()
{
    return QStringLiteral(UI_SOURCE_DIR "/resources/translations");
}

// Whether `text` reads as a program identifier rather than words: one token of letters, digits
// and underscores with an underscore or a lower-to-upper-case step inside ("SystemSettings",
// "CapLock", "wifi_name").
bool looksLikeIdentifier(const QString &text)
{
    static const QRegularExpression token(QStringLiteral("^[A-Za-z0-9_]+$"));
    static const QRegularExpression hump(QStringLiteral("[a-z][A-Z]"));
    return token.match(text).hasMatch()
        && (text.contains(QLatin1Char('_')) || hump.match(text).hasMatch());
}

// Whether `source` is a key rather than a sentence: identifier-like, or one lower-case word
// ("device") that the code uses as a key for a caption.
bool isKey(const QString &source)
{
    static const QRegularExpression lowerWord(QStringLiteral("^[a-z][a-z0-9]*$"));
    return looksLikeIdentifier(source) || lowerWord.match(source).hasMatch();
}

// The fault of one message, or empty text when it is fine.
QString messageFault(const QString &source, const QString &translation, bool unfinished)
{
    if (unfinished)
        return QStringLiteral("unfinished");
    if (translation.isEmpty())
        return QStringLiteral("no translation");
    if (looksLikeIdentifier(translation))
        return QStringLiteral("identifier as translation");
    if (isKey(source) && translation == source)
        return QStringLiteral("key kept as translation");
    return QString();
}

// One message of a Linguist file.
struct TsMessage
{
    QString context;
    QString source;
    QString comment; // the code's disambiguation
    QString translation;
    QString type; // of the translation: empty, "unfinished", "obsolete" or "vanished"
};

// The messages of a Linguist file in their order, each handed to `take` once read; false with
// `error` set when the file cannot be read to its end.
template<typename Take>
bool readMessages(const QByteArray &xml, Take take, QString *error)
{
    QXmlStreamReader reader(xml);
    TsMessage message;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            const QStringRef name = reader.name();
            if (name == QLatin1String("name")) {
                message.context = reader.readElementText();
            } else if (name == QLatin1String("message")) {
                message = TsMessage{message.context, {}, {}, {}, {}};
            } else if (name == QLatin1String("source")) {
                message.source = reader.readElementText();
            } else if (name == QLatin1String("comment")) {
                message.comment = reader.readElementText();
            } else if (name == QLatin1String("translation")) {
                message.type = reader.attributes().value(QLatin1String("type")).toString();
                message.translation = reader.readElementText(QXmlStreamReader::IncludeChildElements);
            }
        } else if (reader.isEndElement() && reader.name() == QLatin1String("message")) {
            take(message);
        }
    }
    if (reader.hasError())
        *error = reader.errorString();
    return !reader.hasError();
}

// Texts the code no longer has are kept by the tools but never shown.
bool isShown(const TsMessage &message)
{
    return message.type != QLatin1String("obsolete") && message.type != QLatin1String("vanished");
}

// Every fault of a catalogue's text, one line each: "context / source: fault".
QStringList catalogueFaults(const QByteArray &xml)
{
    QStringList faults;
    QString error;
    const bool read = readMessages(xml, [&faults](const TsMessage &m) {
        if (!isShown(m))
            return;
        const QString fault = messageFault(m.source, m.translation, m.type == QLatin1String("unfinished"));
        if (!fault.isEmpty())
            faults << QStringLiteral("%1 / %2: %3").arg(m.context, m.source, fault);
    }, &error);
    if (!read)
        faults << QStringLiteral("unreadable: %1").arg(error);
    return faults;
}

QByteArray oneMessage(const QByteArray &source, const QByteArray &translation,
                      const QByteArray &context = "MainForm")
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><TS version=\"2.1\" language=\"en_US\">"
           "<context><name>" + context + "</name><message><source>" + source + "</source>"
           + translation + "</message></context></TS>";
}

// The messages of a Linguist file a person can be shown, each as "context / source", followed
// by " (disambiguation)" where the code gives one: every message of the code's texts; of a
// catalogue, those not kept only for texts the code no longer has.
QSet<QString> shownMessages(const QByteArray &xml)
{
    QSet<QString> keys;
    QString error;
    readMessages(xml, [&keys](const TsMessage &m) {
        if (isShown(m))
            keys.insert(m.comment.isEmpty() ? QStringLiteral("%1 / %2").arg(m.context, m.source)
                                            : QStringLiteral("%1 / %2 (%3)").arg(m.context, m.source, m.comment));
    }, &error);
    return keys;
}

// The code's texts that `catalogue` lacks, sorted.
QStringList missingTexts(const QByteArray &codeTexts, const QByteArray &catalogue)
{
    QStringList missing = (shownMessages(codeTexts) - shownMessages(catalogue)).values();
    missing.sort();
    return missing;
}

// The code's texts as lupdate sees them, written by the script that refreshes the catalogues
// (so both read the same sources); empty with `error` set when that fails.
QByteArray readCodeTexts(QString *error)
{
    QTemporaryDir dir;
    if (!dir.isValid()) {
        *error = QStringLiteral("no temporary folder");
        return QByteArray();
    }
    const QString out = dir.filePath(QStringLiteral("code.ts"));
    QProcess script;
    script.start(QStringLiteral("bash"), {QStringLiteral(UI_SOURCE_DIR "/scripts/update-translations"),
                                          QStringLiteral("--code-texts"), out});
    const bool ended = script.waitForFinished(int(TimeScale::ms(60000)));
    if (!ended) {
        script.kill();
        script.waitForFinished(1000);
    }
    QFile file(out);
    if (!ended || script.exitStatus() != QProcess::NormalExit || script.exitCode() != 0
        || !file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("scripts/update-translations --code-texts failed (%1): %2")
                     .arg(ended ? QStringLiteral("exit code %1").arg(script.exitCode()) : QStringLiteral("no end in time"),
                          QString::fromLocal8Bit(script.readAllStandardError()));
        return QByteArray();
    }
    return file.readAll();
}

// The English catalogue's translations by "context/source"; a plural message gives each form
// under "context/source#N", N from 1 (the singular).
QHash<QString, QString> englishTexts()
{
    QHash<QString, QString> texts;
    QFile file(catalogueDir() + QStringLiteral("/ts_en_US.ts"));
    if (!file.open(QIODevice::ReadOnly))
        return texts;
    QXmlStreamReader reader(&file);
    QString context;
    QString source;
    bool numerus = false;
    int form = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        if (reader.name() == QLatin1String("name")) {
            context = reader.readElementText();
        } else if (reader.name() == QLatin1String("message")) {
            numerus = reader.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            form = 0;
        } else if (reader.name() == QLatin1String("source")) {
            source = reader.readElementText();
        } else if (reader.name() == QLatin1String("translation") && !numerus) {
            texts.insert(context + QLatin1Char('/') + source, reader.readElementText());
        } else if (reader.name() == QLatin1String("numerusform")) {
            const QString key = context + QLatin1Char('/') + source + QLatin1Char('#') + QString::number(++form);
            texts.insert(key, reader.readElementText());
        }
    }
    return texts;
}

} // namespace

class TstCatalogues : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void checkFindsFaults_data();
    void checkFindsFaults();
    void checkFindsMissingTexts_data();
    void checkFindsMissingTexts();
    void everyCatalogue_data();
    void everyCatalogue();
    void everyCodeTextInEveryCatalogue_data();
    void everyCodeTextInEveryCatalogue();
    void englishPageNames_data();
    void englishPageNames();
    void englishPunctuation();

private:
    QByteArray m_codeTexts;
    QString m_codeTextsError;
};

void TstCatalogues::initTestCase()
{
    m_codeTexts = readCodeTexts(&m_codeTextsError);
}

// The check itself, on one-message catalogues: it must fail on each kind of fault and pass
// words, also lower-case ones of languages that write them so.
void TstCatalogues::checkFindsFaults_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QByteArray>("translation");
    QTest::addColumn<QString>("fault");

    QTest::newRow("camel-case key kept") << QByteArray("SystemSettings")
        << QByteArray("<translation>SystemSettings</translation>") << "identifier as translation";
    QTest::newRow("lower-case key kept") << QByteArray("device")
        << QByteArray("<translation>device</translation>") << "key kept as translation";
    QTest::newRow("underscore key kept") << QByteArray("wifi_name")
        << QByteArray("<translation>wifi_name</translation>") << "identifier as translation";
    QTest::newRow("another identifier given") << QByteArray("Sunday")
        << QByteArray("<translation>SunDay</translation>") << "identifier as translation";
    QTest::newRow("unfinished") << QByteArray("Sunday")
        << QByteArray("<translation type=\"unfinished\">Sunday</translation>") << "unfinished";
    QTest::newRow("empty") << QByteArray("Sunday") << QByteArray("<translation></translation>")
                           << "no translation";
    QTest::newRow("camel-case key in words") << QByteArray("SystemSettings")
        << QByteArray("<translation>System Settings</translation>") << "";
    QTest::newRow("lower-case key in a word") << QByteArray("device")
        << QByteArray("<translation>Devices</translation>") << "";
    QTest::newRow("lower-case word of a language") << QByteArray("Sunday")
        << QByteArray("<translation>zondag</translation>") << "";
    QTest::newRow("vanished text is not shown") << QByteArray("OldKey")
        << QByteArray("<translation type=\"vanished\">OldKey</translation>") << "";
}

void TstCatalogues::checkFindsFaults()
{
    QFETCH(QByteArray, source);
    QFETCH(QByteArray, translation);
    QFETCH(QString, fault);
    const QStringList faults = catalogueFaults(oneMessage(source, translation));
    if (fault.isEmpty()) {
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    } else {
        QCOMPARE(faults.size(), 1);
        QVERIFY2(faults.first().endsWith(QStringLiteral(": ") + fault), qPrintable(faults.first()));
    }
}

// The comparison with the code's texts, on one-message files: the code's text is found only
// under its own context and disambiguation, and not in a message kept for a vanished text.
void TstCatalogues::checkFindsMissingTexts_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<QByteArray>("catalogue");
    QTest::addColumn<QStringList>("missing");

    const QByteArray code = oneMessage("Sunday", "<translation type=\"unfinished\"></translation>");
    const QByteArray ambiguous = oneMessage("Sunday", "<comment>weekday</comment><translation/>");
    QTest::newRow("present") << code << oneMessage("Sunday", "<translation>Sonntag</translation>")
                             << QStringList();
    QTest::newRow("present, unfinished") << code << oneMessage("Sunday", "<translation type=\"unfinished\"/>")
                                         << QStringList(); // everyCatalogue's fault
    QTest::newRow("absent") << code << oneMessage("Monday", "<translation>Montag</translation>")
                            << QStringList{"MainForm / Sunday"};
    QTest::newRow("under another context") << code
        << oneMessage("Sunday", "<translation>Sonntag</translation>", "SwTimeSet")
        << QStringList{"MainForm / Sunday"};
    QTest::newRow("kept for a vanished text") << code
        << oneMessage("Sunday", "<translation type=\"vanished\">Sonntag</translation>")
        << QStringList{"MainForm / Sunday"};
    QTest::newRow("without the code's disambiguation") << ambiguous
        << oneMessage("Sunday", "<translation>Sonntag</translation>") << QStringList{"MainForm / Sunday (weekday)"};
    QTest::newRow("with the code's disambiguation") << ambiguous
        << oneMessage("Sunday", "<comment>weekday</comment><translation>Sonntag</translation>") << QStringList();
}

void TstCatalogues::checkFindsMissingTexts()
{
    QFETCH(QByteArray, code);
    QFETCH(QByteArray, catalogue);
    QFETCH(QStringList, missing);
    QCOMPARE(missingTexts(code, catalogue), missing);
}

void TstCatalogues::everyCatalogue_data()
{
    QTest::addColumn<QString>("path");
    const QDir dir(catalogueDir());
    const QStringList names = dir.entryList({QStringLiteral("ts_*.ts")}, QDir::Files, QDir::Name);
    QCOMPARE(names.size(), 11);
    for (const QString &name : names)
        QTest::newRow(qPrintable(name)) << dir.filePath(name);
}

void TstCatalogues::everyCatalogue()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    const QStringList faults = catalogueFaults(file.readAll());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TstCatalogues::everyCodeTextInEveryCatalogue_data()
{
    everyCatalogue_data();
}

void TstCatalogues::everyCodeTextInEveryCatalogue()
{
    QFETCH(QString, path);
    QVERIFY2(m_codeTextsError.isEmpty(), qPrintable(m_codeTextsError));
    QVERIFY2(shownMessages(m_codeTexts).size() > 100, "lupdate found almost no text in the code");
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    const QStringList missing = missingTexts(m_codeTexts, file.readAll());
    QVERIFY2(missing.isEmpty(),
             qPrintable(QStringLiteral("%1 lacks %2 text(s) of the code; run scripts/update-translations "
                                       "and translate them:\n  %3")
                            .arg(QFileInfo(path).fileName())
                            .arg(missing.size())
                            .arg(missing.join(QStringLiteral("\n  ")))));
}

// A page is called the same on the button or row that opens it and on its own title.
void TstCatalogues::englishPageNames_data()
{
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("title");
    QTest::newRow("device grid") << "MainForm/device" << "DevicesWidget/Device";
    QTest::newRow("settings menu") << "MainForm/SystemSettings" << "SysSettings/SystemSettings";
    QTest::newRow("device information") << "NvrSetMenu/Device information"
                                        << "DeviceInfoForm/Device Information";
    QTest::newRow("messages") << "VideoDeviceWidget/message" << "MessageCenterFormN730/Message center";
    QTest::newRow("playback") << "VideoDeviceWidget/Playback" << "PlaybackViewForm/Playback";
    QTest::newRow("unlock records") << "MessageBottomBar/Unlock record"
                                    << "UnlockRecordShowForm/Unlock record";
    const struct { const char *form; const char *name; } devicePages[] = {
        {"PushSetForm", "Push settings"}, {"MotionSetForm", "Motion detection settings"},
        {"MonitorTimeSetForm", "Monitor time settings"}, {"VolumeSetForm", "Volume settings"},
        {"ToneSetForm", "Tone settings"}, {"PowerSetForm", "Power management settings"},
    };
    for (const auto &page : devicePages)
        QTest::newRow(page.name) << QStringLiteral("NvrSetMenu/") + QLatin1String(page.name)
                                 << QLatin1String(page.form) + QLatin1Char('/') + QLatin1String(page.name);
    QTest::newRow("volume") << "SwSysSettings/VolumeSettings" << "SwVolume/Volume";
    QTest::newRow("sub-devices") << "SwSysSettings/DeviceSettings" << "SwDevAdmin/DeviceSettings";
    QTest::newRow("ringtones") << "SwSysSettings/RingSettings" << "SwRing/Ringtone";
    QTest::newRow("date and time") << "SwSysSettings/TimeSettings" << "SwTimeSet/SystemTime";
    QTest::newRow("display") << "SwSysSettings/DisplaySettings" << "SwImageSet/Display";
    QTest::newRow("wi-fi") << "SwSysSettings/WIFISettings" << "SwWifi/WifiSettings";
    QTest::newRow("language") << "SwSysSettings/LanguageSettings" << "SwLanguage/LanguageSettings";
    QTest::newRow("sd card") << "SwSysSettings/TFCardSettings" << "SwTFCard/TFCardSettings";
    QTest::newRow("system information") << "SwSysSettings/DeviceInformation" << "SwDevInfo/DeviceInformation";
    QTest::newRow("contact") << "SwSysSettings/Contact us" << "SwContactForm/Contact us";
}

void TstCatalogues::englishPageNames()
{
    QFETCH(QString, opener);
    QFETCH(QString, title);
    const QHash<QString, QString> texts = englishTexts();
    QVERIFY2(texts.contains(opener), qPrintable(opener));
    QVERIFY2(texts.contains(title), qPrintable(title));
    QCOMPARE(texts.value(opener), texts.value(title));
}

// English as it is written: no space before "...", "?" or "!", no more than three dots, a space
// after a comma, and a unit after a number in the form its count takes (the singular only in the
// singular form of a plural message).
void TstCatalogues::englishPunctuation()
{
    static const QRegularExpression faults(QStringLiteral(R"( \.\.\.| [?!]|\.{4,}|,\S)"));
    static const QRegularExpression singularUnit(QStringLiteral(R"(\bhour\b|\bminute\b)"));
    const QHash<QString, QString> texts = englishTexts();
    QVERIFY(!texts.isEmpty());
    QStringList found;
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        const bool singularForm = it.key().endsWith(QLatin1String("#1"));
        if (it.value().contains(faults) || (!singularForm && it.value().contains(singularUnit)))
            found << it.key() + QStringLiteral(": ") + it.value();
    }
    found.sort();
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    // The run time's units have both forms.
    QCOMPARE(texts.value(QStringLiteral("CommHander/%1 hour(s)#1")), QStringLiteral("%1 hour"));
    QCOMPARE(texts.value(QStringLiteral("CommHander/%1 hour(s)#2")), QStringLiteral("%1 hours"));
}

QTEST_GUILESS_MAIN(TstCatalogues)
#include "tst_catalogues.moc"
