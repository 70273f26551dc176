// The files the interface finds beside its executable (translations, font, pictures) and the
// compiled-in style sheet: every one the program looks up is there and usable.
#include "support/ProfileRunner.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QTest>
#include <QTranslator>

namespace {

// Every file path the tests open starts here; when UI_TEST_BIN_DIR is unset this is empty, and
// initTestCase stops the run before any lookup uses it.
QString binDir()
{
    return qEnvironmentVariable("UI_TEST_BIN_DIR");
}

// UI_SOURCE_DIR is a compile-time string literal joined to the suffix, so the manifest is read
// from the source tree rather than from beside the executable.
QString manifestPath()
{
    return QStringLiteral(UI_SOURCE_DIR "/resources/pictures.json");
}

// One picture after expansion: name is relative to the picture folder and starts with a slash, and
// size is the exact pixel size the file must have.
struct PictureEntry
{
    QString name;
    QSize size;
};

// Reads the names and sizes of the manifest on its own (not with the generator's reader), so a
// fault in the generator's expansion of "%1" names shows up here as a missing file.
QVector<PictureEntry> readManifest()
{
    QVector<PictureEntry> result;
    QFile file(manifestPath());
    // An unreadable manifest gives an empty list; manifestPictures_data then fails on its
    // emptiness check, while contactSheet just draws nothing.
    if (!file.open(QIODevice::ReadOnly))
        return result;
    // Malformed JSON or a missing "pictures" key yields an empty array, so the result is empty
    // rather than an error.
    const QJsonArray entries = QJsonDocument::fromJson(file.readAll())
                                   .object().value(QLatin1String("pictures")).toArray();
    for (const QJsonValue &value : entries) {
        const QJsonObject entry = value.toObject();
        const QJsonArray range = entry.value(QLatin1String("range")).toArray();
        // An entry without a range gets first = last = 0, so the loop below runs once and the name
        // is used unchanged; a range of [2, 4] gives three entries, for n = 2, 3 and 4.
        const int first = range.isEmpty() ? 0 : range.at(0).toInt();
        const int last = range.isEmpty() ? 0 : range.at(1).toInt();
        for (int n = first; n <= last; ++n) {
            QJsonObject merged = entry;
            // The variant for n is taken by its offset from first; a missing or short "variants"
            // array yields an empty object, so merged stays equal to the entry.
            const QJsonObject variant =
                entry.value(QLatin1String("variants")).toArray().at(n - first).toObject();
            // Keys in the variant replace those of the entry, so one numbered member can carry its
            // own size.
            for (auto it = variant.begin(); it != variant.end(); ++it)
                merged.insert(it.key(), it.value());
            const QJsonArray size = merged.value(QLatin1String("size")).toArray();
            // The name always comes from the entry itself, so a "name" key inside a variant has no
            // effect.
            const QString name = entry.value(QLatin1String("name")).toString();
            // With a range, arg fills "%1" with the number, so "/comm/signal_%1.png" with range
            // [0, 4] becomes signal_0.png to signal_4.png; a missing size reads as 0 × 0.
            result.append({range.isEmpty() ? name : name.arg(n),
                           QSize(size.at(0).toInt(), size.at(1).toInt())});
        }
    }
    return result;
}

QString picturePath(const QString &name)
{
    // The name carries its own leading slash: "/comm/back.png" becomes "<bin>/pic/comm/back.png".
    return binDir() + QStringLiteral("/pic") + name;
}

} // namespace

// QtTest runs the private slots in declaration order, and each slot ending in _data supplies the
// rows for the slot of the same name without the suffix.
class TstResources : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void catalogues_data();
    void catalogues();
    void kitAndHomeTexts_data();
    void kitAndHomeTexts();
    void fontDrawsEveryLanguageName();
    void manifestPictures_data();
    void manifestPictures();
    void picturesTheInterfaceLoads_data();
    void picturesTheInterfaceLoads();
    void styleSheet();
    void contactSheet();
};

void TstResources::initTestCase()
{
    // The style sheet lives in the static library uicore; a program registers it before use.
    Q_INIT_RESOURCE(resources);
    // Checked first because every later path is built on this directory.
    QVERIFY2(!binDir().isEmpty(), "UI_TEST_BIN_DIR is not set");
    // The manifest name is also the failure message, so the log shows which path was expected.
    QVERIFY2(QFile::exists(manifestPath()), qPrintable(manifestPath()));
}

void TstResources::catalogues_data()
{
    // One row per catalogue file, named after its locale.
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QString>("sunday");          // MainForm's weekday in that language
    QTest::addColumn<bool>("sourceLanguage");     // the code's own language, English

    QTest::newRow("en_US") << "ts_en_US.qm" << "Sunday" << true;
    QTest::newRow("zh_CN") << "ts_zh_CN.qm" << QStringLiteral("星期日") << false;
    QTest::newRow("zh_HK") << "ts_zh_HK.qm" << QStringLiteral("星期日") << false;
    QTest::newRow("ja_JP") << "ts_ja_JP.qm" << QStringLiteral("日曜日") << false;
    QTest::newRow("ru_RU") << "ts_ru_RU.qm" << QStringLiteral("Воскресенье") << false;
    QTest::newRow("fr_FR") << "ts_fr_FR.qm" << "Dimanche" << false;
    QTest::newRow("de_DE") << "ts_de_DE.qm" << "Sonntag" << false;
    QTest::newRow("pt_PT") << "ts_pt_PT.qm" << "Domingo" << false;
    QTest::newRow("es_ES") << "ts_es_ES.qm" << "Domingo" << false;
    QTest::newRow("nl_BE") << "ts_nl_BE.qm" << "zondag" << false;
    QTest::newRow("it_IT") << "ts_it_IT.qm" << "Domenica" << false;
}

void TstResources::catalogues()
{
    QFETCH(QString, catalogue);
    QFETCH(QString, sunday);
    QFETCH(bool, sourceLanguage);

    // Loaded by full path, as the language switch does.
    QTranslator translator;
    // A load failure fails only this row, and the message names the catalogue.
    QVERIFY2(translator.load(binDir() + QStringLiteral("/qm/") + catalogue),
             qPrintable(catalogue));

    // QTranslator returns an empty string for a missing entry, so a catalogue that lacks this text
    // fails the comparison instead of falling back to English.
    QCOMPARE(translator.translate("MainForm", "Sunday"), sunday);

    // Texts of the kit and of the pages, each under the class that shows it (the outcomes
    // common to the request pages under their base).
    // The English catalogue keeps the code's words, with English punctuation and spacing.
    const struct { const char *context; const char *source; const char *english; } texts[] = {
        {"CommRequestPage", "Set timeout!", "Set timeout!"},
        {"CommRequestPage", "Setting,please wait", "Setting, please wait"},
        {"VolumeSetForm", "Intercom volume", "Intercom volume"},
        {"CommMessageBox", "Cancel", "Cancel"},
        {"CommKeyBoard", "Backspace", "Backspace"},
        {"CommHander", "Connect success", "Connect success"},
        {"MainForm", "Long press shutdown countdown", "Long press shutdown countdown"},
        {"PlugInWidget", "Please power supply", "Please power supply"},
    };
    // The English catalogue must match the english column exactly, e.g. "Setting,please wait" must
    // become "Setting, please wait"; every other catalogue only has to differ from the source
    // text.
    for (const auto &text : texts) {
        const QString translated = translator.translate(text.context, text.source);
        QVERIFY2(!translated.isEmpty(), text.source);
        if (sourceLanguage)
            QCOMPARE(translated, QString::fromLatin1(text.english));
        else
            QVERIFY2(translated != QLatin1String(text.source), text.source);
    }
    // The run-time texts keep their placeholders, in every plural form.
    for (int count : {0, 1, 2, 5, 21}) {
        // The counts pick different plural forms; in Russian, for instance, 1 and 21 share a form
        // that 2 and 5 do not, so each form the catalogue holds is looked up.
        for (const char *unit : {"%1 hour(s)", "%1 minute(s)"}) {
            // The comment argument "run time" is part of the lookup key, so it must match the one
            // used where the text is translated.
            const QString text = translator.translate("CommHander", unit, "run time", count);
            // Even the English catalogue must give something other than the source with "(s)",
            // while keeping "%1" for the number to be filled in later.
            QVERIFY2(text.contains(QLatin1String("%1")) && text != QLatin1String(unit), unit);
        }
    }
    // Both placeholders must survive so that a translation can reorder hours and minutes; the
    // disambiguation text keeps this "%1 %2" apart from any other.
    const QString runTime = translator.translate("CommHander", "%1 %2", "run time: hours, then minutes");
    QVERIFY(runTime.contains(QLatin1String("%1")) && runTime.contains(QLatin1String("%2")));
}

void TstResources::kitAndHomeTexts_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("expected");

    // Key labels, the home screen's power-off hint and the message box buttons, each looked up
    // under the class that shows it.
    const struct { const char *lang; const char *enter; const char *countdown; const char *cancel; }
        // Each row supplies three expected texts for one locale, so every language adds three test
        // rows.
        rows[] = {
            {"de_DE", "Eingabe", "Zum Ausschalten gedrückt halten", "Abbrechen"},
            {"zh_CN", "确定", "长按关机倒计时", "取消"},
            {"ja_JP", "確定", "長押しでシャットダウンします", "キャンセル"},
        };
    for (const auto &row : rows) {
        // The locale code is written into the file name pattern, e.g. "de_DE" gives "ts_de_DE.qm".
        const QString catalogue = QStringLiteral("ts_%1.qm").arg(QLatin1String(row.lang));
        // Row names combine locale, context and source, e.g. "ja_JP/CommKeyBoard/Enter", so a
        // failure names the exact lookup.
        QTest::addRow("%s/CommKeyBoard/Enter", row.lang)
            << catalogue << "CommKeyBoard" << "Enter" << QString::fromUtf8(row.enter);
        QTest::addRow("%s/MainForm/countdown", row.lang)
            << catalogue << "MainForm" << "Long press shutdown countdown"
            << QString::fromUtf8(row.countdown);
        QTest::addRow("%s/CommMessageBox/Cancel", row.lang)
            << catalogue << "CommMessageBox" << "Cancel" << QString::fromUtf8(row.cancel);
    }
}

void TstResources::kitAndHomeTexts()
{
    QFETCH(QString, catalogue);
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, expected);

    QTranslator translator;
    QVERIFY2(translator.load(binDir() + QStringLiteral("/qm/") + catalogue),
             qPrintable(catalogue));
    // Contexts and sources are plain ASCII, and translate takes C strings, hence the Latin-1
    // conversion.
    QCOMPARE(translator.translate(context.toLatin1().constData(), source.toLatin1().constData()),
             expected);
}

void TstResources::fontDrawsEveryLanguageName()
{
    // Registered from the file's bytes, as the start-up does.
    QFile file(binDir() + QStringLiteral("/fonts/SourceHanSansCN_zt.ttf"));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    // A negative id means the bytes were not accepted as a font.
    const int id = QFontDatabase::addApplicationFontFromData(file.readAll());
    QVERIFY(id >= 0);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    QVERIFY(!families.isEmpty());
    QVERIFY(!families.first().isEmpty());

    // The language list draws every name in this one family, and pages show all scripts with it.
    const QFontMetrics metrics(QFont(families.first(), 20));
    // Each language name is listed as it appears in the language list, plus sample words from the
    // pages in each script.
    const QString names = QStringLiteral(
        "English Deutsch Nederlands Français Italiano Español Português "
        "Руссκий языκ 日本語 中文 中文(简体) 中文(繁體) 星期日 設定逾時 ミュート Воскресенье");
    // Characters are checked one UTF-16 unit at a time, which is enough here because every
    // character in the string is a single unit.
    for (const QChar c : names) {
        // Spaces are skipped so that only visible characters must have glyphs.
        if (!c.isSpace())
            QVERIFY2(metrics.inFont(c), qPrintable(QStringLiteral("no glyph for %1 (U+%2)")
                                                        .arg(c).arg(c.unicode(), 4, 16)));
    }
}

void TstResources::manifestPictures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    const QVector<PictureEntry> pictures = readManifest();
    // A failed check in a data function fails the test, so an empty or unreadable manifest is
    // reported instead of running zero rows.
    QVERIFY(!pictures.isEmpty());
    for (const PictureEntry &p : pictures)
        QTest::newRow(qPrintable(p.name)) << p.name << p.size;
}

void TstResources::manifestPictures()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);

    const QString path = picturePath(name);
    QImageReader reader(path);
    // Only ".jpg" maps to "jpeg"; every other name is expected to be a PNG.
    const QByteArray expected = name.endsWith(QLatin1String(".jpg")) ? "jpeg" : "png";
    QCOMPARE(reader.format(), expected);   // the extension tells the truth
    const QPixmap pixmap(path);
    QVERIFY2(!pixmap.isNull(), qPrintable(path));
    // The manifest size must match exactly, not just in aspect ratio.
    QCOMPARE(pixmap.size(), size);
}

void TstResources::picturesTheInterfaceLoads_data()
{
    // Every picture name that the pages look up under the picture folder. A name missing from
    // the manifest leaves a button or icon empty on the device, with no log line.
    QTest::addColumn<QString>("name");
    // These paths are relative to the picture folder and are checked against the built files, not
    // against the manifest.
    const QStringList fixed = {
        "/comm/back.png", "/comm/LastOption.png", "/comm/NextOption.png", "/comm/qr.png",
        "/comm/refresh.png", "/comm/select_icon.png", "/comm/MissPir.png", "/comm/MissCall.png",
        "/comm/MissMessage.png", "/comm/TF.png", "/comm/TF_ERR.png", "/comm/mute.png",
        "/comm/warning.png",
        "/device/back.png", "/device/bg-transition.png", "/device/bt_msg.png",
        "/device/bt_rec.png", "/device/bt_set.png", "/device/btn_end.png",
        "/device/btn_first.png", "/device/btn_lock.png", "/device/btn_next.png",
        "/device/btn_pre.png", "/device/call_icon.png", "/device/device_info.jpg",
        "/device/device_name.jpg", "/device/doorbell.png", "/device/down_arrow.png",
        "/device/emtpy.png", "/device/emtpy_black.png", "/device/hangup.png",
        "/device/has_sound.png", "/device/has_sound_disabled.png", "/device/hd.png",
        "/device/hd_disabled.png", "/device/lock.png", "/device/low_power.png",
        "/device/mike.png", "/device/mike_green.png", "/device/monitor.png",
        "/device/monitor_time.png", "/device/motion_set.jpg", "/device/mult_preview.png",
        "/device/no_select_icon.png", "/device/no_sound.png", "/device/no_sound_disabled.png",
        "/device/phone.png", "/device/pir.png", "/device/play.png", "/device/play_icon.png",
        "/device/power_set.jpg", "/device/push_notify.jpg", "/device/push_set.jpg",
        "/device/refresh.png", "/device/sd.png", "/device/sd_disabled.png",
        "/device/select_icon.jpg", "/device/stop.png", "/device/tone.png",
        "/device/trashbin.png", "/device/unlock.png", "/device/volume_set.jpg",
        "/device/zoom.png", "/device/zoom_out.png",
        "/main/MainButtonDevice2.png", "/main/MainButtonSetting2.png",
        "/main/MainInterface2.jpg", "/main/PlugIn.png",
        "/settings/icon_Camera.png", "/settings/icon_Contact.png", "/settings/icon_DevInfo.png",
        "/settings/icon_Display.png", "/settings/icon_E_mail.png", "/settings/icon_Language.png",
        "/settings/icon_Ring.png", "/settings/icon_TF.png", "/settings/icon_Time.png",
        "/settings/icon_Volume.png", "/settings/icon_WLAN.png", "/settings/qrGraphic.jpg",
        "/settings/qrGraphicTuya.jpg",
    };
    // Each path is also its row name.
    for (const QString &name : fixed)
        QTest::newRow(qPrintable(name)) << name;
    // Numbered series: signal and Wi-Fi levels, animation frames.
    for (int i = 0; i <= 4; ++i) {
        // Row names omit the folder, while the pushed path includes it.
        QTest::newRow(qPrintable(QStringLiteral("signal_%1").arg(i)))
            << QStringLiteral("/comm/signal_%1.png").arg(i);
        QTest::newRow(qPrintable(QStringLiteral("wifi_%1").arg(i)))
            << QStringLiteral("/comm/wifi_%1.png").arg(i);
    }
    // Six animation frames, 0 to 5 inclusive, are expected in each of the two folders.
    for (int i = 0; i <= 5; ++i) {
        QTest::newRow(qPrintable(QStringLiteral("loading_%1").arg(i)))
            << QStringLiteral("/device/loading_%1.png").arg(i);
        QTest::newRow(qPrintable(QStringLiteral("load_circle/loading_%1").arg(i)))
            << QStringLiteral("/device/load_circle/loading_%1.png").arg(i);
    }
}

void TstResources::picturesTheInterfaceLoads()
{
    QFETCH(QString, name);
    // A null pixmap covers both a missing file and one that cannot be decoded.
    QVERIFY2(!QPixmap(picturePath(name)).isNull(), qPrintable(picturePath(name)));
}

void TstResources::styleSheet()
{
    // The resource path is available only because initTestCase registered the resource.
    QFile file(QStringLiteral(":/qss/main.css"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString sheet = QString::fromUtf8(file.readAll());
    // This quick content check fails early if the wrong file was compiled in, before the sheet is
    // applied.
    QVERIFY(sheet.contains(QLatin1String("QScrollBar")));

    // The sheet parses and takes effect: the scroll bars are 10 pixels thick.
    qApp->setStyleSheet(sheet);
    QScrollBar vertical(Qt::Vertical);
    QScrollBar horizontal(Qt::Horizontal);
    // Polishing applies the application style sheet to the widget now, so the size hints below
    // reflect it.
    vertical.ensurePolished();
    horizontal.ensurePolished();
    // Thickness is the width of a vertical bar and the height of a horizontal one.
    QCOMPARE(vertical.sizeHint().width(), 10);
    QCOMPARE(horizontal.sizeHint().height(), 10);
    // The application-wide sheet is cleared so that it does not stay in effect for the rest of the
    // run.
    qApp->setStyleSheet(QString());
}

void TstResources::contactSheet()
{
    // All pictures on one sheet, each on a dark and on a light ground, for a look by eye.
    const QVector<PictureEntry> pictures = readManifest();
    // Each picture gets two 96-pixel tiles side by side, an 18-pixel label below them, and eight
    // pictures per row.
    const int tile = 96, label = 18, columns = 8;
    // Cell size: 2 × 96 + 8 = 200 wide and 96 + 18 + 8 = 122 high, with the extra 8 as a 4-pixel
    // margin on each side.
    const QSize cell(2 * tile + 8, tile + label + 8);
    // Rounds up so a partial last row still fits, e.g. 17 pictures give (17 + 7) / 8 = 3 rows.
    const int rows = (pictures.size() + columns - 1) / columns;
    // Eight columns make the sheet 1600 pixels wide, with a height of 122 per row.
    QImage sheet(columns * cell.width(), rows * cell.height(), QImage::Format_RGB32);
    sheet.fill(QColor(0x60, 0x60, 0x60));
    QPainter p(&sheet);
    QFont font = p.font();
    font.setPixelSize(10);
    p.setFont(font);
    for (int i = 0; i < pictures.size(); ++i) {
        // Picture 9 falls in column 1 of row 1, so its origin is (200 + 4, 122 + 4) = (204, 126).
        const QPoint origin((i % columns) * cell.width() + 4, (i / columns) * cell.height() + 4);
        const QPixmap pixmap(picturePath(pictures.at(i).name));
        // Pictures are fitted into 88 × 88 with their aspect ratio kept; a missing file stays
        // null, which leaves its tiles blank while its label is still drawn.
        const QPixmap scaled = pixmap.isNull() ? pixmap
            : pixmap.scaled(tile - 8, tile - 8, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        for (int side = 0; side < 2; ++side) {
            // Side 0 is the dark tile at the origin, and side 1 is the light tile 96 pixels to its
            // right.
            const QRect box(origin + QPoint(side * tile, 0), QSize(tile, tile));
            p.fillRect(box, side == 0 ? QColor(0x1E, 0x21, 0x28) : QColor(0xEE, 0xEE, 0xEE));
            if (!scaled.isNull())
                p.drawPixmap(box.center() - scaled.rect().center(), scaled);
        }
        p.setPen(Qt::white);
        // The label spans both tiles, and mid(1) drops the leading slash from the name.
        p.drawText(QRect(origin + QPoint(0, tile), QSize(2 * tile, label)),
                   Qt::AlignCenter, pictures.at(i).name.mid(1));
    }
    // Painting is ended so the image is complete before it is saved.
    p.end();
    // The test fails if the sheet cannot be saved.
    QVERIFY(ProfileRunner::saveScreenshot(sheet, QStringLiteral("pictures.png")));
}

QTEST_MAIN(TstResources)
#include "tst_resources.moc"
