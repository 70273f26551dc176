/*
 * Checks the status-bar icon widgets by rendering them and sampling pixels, or by reading back
 * their style sheets, values, timers and pixmaps. The Wi-Fi checks render onto black and sort
 * sampled pixels into a few shades, so each element's lit state can be compared as a vector. The
 * battery checks compare the progress bar's style sheet, value and low flag as the charge changes
 * or the charging animation steps. Each picture-icon check first builds a StatusPictures and
 * requires it to be valid, then reads the chosen path and the size of the loaded pixmap.
 */
#include "comm/ElectricIcon.h"
#include "comm/MissIcon.h"
#include "comm/MuteIcon.h"
#include "comm/PicIcon.h"
#include "comm/TFIcon.h"
#include "comm/TimeIcon.h"
#include "comm/WifiIcon.h"
#include "support/StatusPictures.h"

#include <QImage>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

namespace {
// What the icon shows once it is needed: it reads its picture when it is first shown, painted
// or laid out, so the check needs it first.
QPixmap shownPixmap(PicIcon &icon)
{
    icon.loadPicture();
    // The pixmap is read through the QLabel base of PicIcon.
    const QLabel &label = icon;
#if QT_VERSION >= QT_VERSION_CHECK(5, 15, 0)
    // From Qt 5.15 the pixmap comes back by value; the older pointer form is null when no pixmap
    // was set, which maps to a null QPixmap here.
    return label.pixmap(Qt::ReturnByValue);
#else
    return label.pixmap() ? *label.pixmap() : QPixmap();
#endif
}

// Anything outside the three colour bands is Other, so a sample that misses its element fails the
// comparison instead of passing by chance.
enum Shade { Lit, Unlit, Red, Other };

// Bands: every channel above 200 is Lit, every channel within 20 of 100 (81 to 119) is Unlit, and
// strong red with green and blue under 60 is Red. White is tested first, but it could not pass as
// Red anyway, because its green is too high.
Shade shadeAt(const QImage &img, QPoint p)
{
    const QColor c = img.pixelColor(p);
    if (c.red() > 200 && c.green() > 200 && c.blue() > 200)
        return Lit;
    if (qAbs(c.red() - 100) < 20 && qAbs(c.green() - 100) < 20 && qAbs(c.blue() - 100) < 20)
        return Unlit;
    if (c.red() > 200 && c.green() < 60 && c.blue() < 60)
        return Red;
    return Other;
}

// The shades of the dot and of the three arcs, sampled at the middle of each element straight
// above the symbol's centre.
QVector<Shade> elementShades(WifiIcon &icon)
{
    QImage img(icon.size(), QImage::Format_ARGB32);
    // Unpainted pixels stay opaque black, which falls in Other.
    img.fill(Qt::black);
    icon.render(&img);
    const int w = icon.width();
    const int h = icon.height();
    const int t = int(h / 10.5);
    // For a 70×60 icon the stroke thickness t is int(5.71) = 5, and the dot is sampled at (35,
    // 52).
    QVector<Shade> shades{shadeAt(img, QPoint(w / 2, int(0.88 * h)))};
    for (double f : {0.4, 0.7, 1.0}) {
        // The sampled y is the arc's top edge, R above the centre line at 0.9 h, moved half a
        // stroke inward. For h = 60 and f = 0.4: R = 20, so y = int(54 − 20 + 2.5) = 36.
        const int R = int(0.85 * h * f);
        shades << shadeAt(img, QPoint(w / 2, int(0.9 * h - R + t / 2.0)));
    }
    return shades;
}
} // namespace

class TstStatusIcons : public QObject
{
    Q_OBJECT
private slots:
    void wifiLevels_data();
    void wifiLevels();
    void wifiFreshAndDisconnected();
    void wifiStateChanges();
    void wifiConnectingAnimation();
    void wifiMinimumSizeHint();

    void batteryStyle();
    void batteryLowThreshold_data();
    void batteryLowThreshold();
    void batteryChargingAnimation();
    void batteryOutOfRangeStopsAnimation();

    void pictures_data();
    void pictures();
    void pictureScaling();
    void missingPictureLeavesIconEmpty();

    void timeIcon();
};

// Levels 0 and 1 both map to 0, levels 2 to 4 map to one less, and both 200 and −4 map to 3.
void TstStatusIcons::wifiLevels_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("mapped");
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("1") << 1 << 0;
    QTest::newRow("2") << 2 << 1;
    QTest::newRow("3") << 3 << 2;
    QTest::newRow("4") << 4 << 3;
    QTest::newRow("200") << 200 << 3;
    QTest::newRow("negative") << -4 << 3;
}

void TstStatusIcons::wifiLevels()
{
    QFETCH(int, level);
    QFETCH(int, mapped);
    WifiIcon icon;
    icon.resize(70, 60);
    icon.setLevel(level);
    QCOMPARE(int(icon.level()), mapped);
    // The elements up to the mapped index are lit, so mapped 1 expects {Lit, Lit, Unlit, Unlit}.
    QVector<Shade> expected;
    for (int i = 0; i < 4; ++i)
        expected << (i <= mapped ? Lit : Unlit);
    QCOMPARE(elementShades(icon), expected);
}

void TstStatusIcons::wifiFreshAndDisconnected()
{
    WifiIcon icon;
    icon.resize(70, 60);
    const QVector<Shade> allLit{Lit, Lit, Lit, Lit};
    // A fresh icon reports 255 and shows all four elements lit.
    QCOMPARE(int(icon.level()), 255);
    QCOMPARE(elementShades(icon), allLit);

    icon.setLevel(1);
    icon.setDisconnect();
    // Disconnecting reports 3 even though the level was set to 1.
    QCOMPARE(int(icon.level()), 3);
    QVERIFY(icon.isDisconnected());
    QImage img(icon.size(), QImage::Format_ARGB32);
    img.fill(Qt::black);
    icon.render(&img);
    // The red cross over the centred square (side 60, from x = 5).
    QCOMPARE(shadeAt(img, QPoint(5 + 6, 6)), Red);
    QCOMPARE(shadeAt(img, QPoint(5 + 54, 6)), Red);
    QCOMPARE(shadeAt(img, QPoint(5 + 30, 30)), Red);
}

void TstStatusIcons::wifiStateChanges()
{
    WifiIcon icon;
    // The current level while disconnected still removes the cross.
    icon.setDisconnect();
    // Level 4 maps to 3, as in wifiLevels.
    icon.setLevel(4);
    QCOMPARE(int(icon.level()), 3);
    QVERIFY(!icon.isDisconnected());

    // A second disconnect changes nothing; the first stops the connecting animation.
    icon.setConnecting();
    QVERIFY(icon.isConnecting());
    icon.setDisconnect();
    QVERIFY(!icon.isConnecting());
    QVERIFY(icon.isDisconnected());
    // After the manual step the level is 0; the repeated disconnect then keeps 0 instead of
    // setting a level of its own.
    icon.timeoutEvent(); // a step as if the timer had still fired
    QCOMPARE(int(icon.level()), 0);
    icon.setDisconnect();
    QCOMPARE(int(icon.level()), 0);
    QVERIFY(icon.isDisconnected());

    // Connecting ends the disconnected state; a level ends connecting.
    icon.setConnecting();
    QVERIFY(!icon.isDisconnected());
    icon.setLevel(2);
    QVERIFY(!icon.isConnecting());
}

void TstStatusIcons::wifiConnectingAnimation()
{
    WifiIcon icon;
    icon.setConnecting();
    // The timer is found by its object name, so renaming it breaks this lookup.
    QTimer *timer = icon.findChild<QTimer *>(QStringLiteral("WifiIconTmr"));
    QVERIFY(timer && timer->isActive());
    QCOMPARE(timer->interval(), 350);
    QCOMPARE(int(icon.level()), 0);
    QVector<int> steps;
    for (int i = 0; i < 5; ++i) {
        icon.timeoutEvent();
        steps << icon.level();
    }
    // The animation cycles 0 → 1 → 2 → 3 and then wraps to 0.
    QCOMPARE(steps, QVector<int>({1, 2, 3, 0, 1}));
}

void TstStatusIcons::wifiMinimumSizeHint()
{
    WifiIcon icon;
    icon.resize(100, 30);
    // The hint follows the height, not the current width of 100; a height of 0 gives 0×0.
    QCOMPARE(icon.minimumSizeHint(), QSize(35, 30));
    icon.resize(100, 0);
    QCOMPARE(icon.minimumSizeHint(), QSize(0, 0));
}

void TstStatusIcons::batteryStyle()
{
    ElectricIcon icon;
    QCOMPARE(icon.value(), 100);
    QCOMPARE(icon.format(), QStringLiteral("%p"));
    icon.setBarSize(20);
    // With a bar size of 20, the font and minimum heights are 20px and the width is three times
    // the bar size (60px); a bar size of 15 gives 45px, as checked in batteryLowThreshold.
    QCOMPARE(icon.styleSheet(),
             QStringLiteral("QProgressBar{font: 20px; color: #ffffff; border: 2px solid; "
                            "border-color: #ffffff; min-height: 20px; border-radius: 5px; "
                            "text-align:center; width: 60px;}"
                            "QProgressBar:chunk{background-color: rgba(255, 255, 255, 0.3); "
                            "min-height: 20px; border-radius: 5px; }"));
}

void TstStatusIcons::batteryLowThreshold_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("low");
    QTest::addColumn<bool>("rebuilt");
    // The threshold is 10: a charge of 10 or less is low. The style sheet is rebuilt only when the
    // charge crosses it, which the last two rows show.
    QTest::newRow("11 to 10 turns red") << 11 << 10 << true << true;
    QTest::newRow("10 to 11 turns white") << 10 << 11 << false << true;
    QTest::newRow("stays normal") << 80 << 50 << false << false;
    QTest::newRow("stays low") << 9 << 0 << true << false;
}

void TstStatusIcons::batteryLowThreshold()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, low);
    QFETCH(bool, rebuilt);
    ElectricIcon icon;
    icon.setBarSize(15);
    icon.setElectric(from);
    const QString marker = QStringLiteral("QProgressBar{}");
    // If setElectric rewrites the style sheet, this marker is gone; if it leaves the sheet alone,
    // the marker stays.
    icon.setStyleSheet(marker);
    icon.setElectric(to);
    QCOMPARE(icon.isLow(), low);
    QCOMPARE(icon.styleSheet() != marker, rebuilt);
    if (rebuilt) {
        const QString sheet = icon.styleSheet();
        QCOMPARE(sheet.contains(QStringLiteral("border-color: #ff0000")), low);
        QCOMPARE(sheet.contains(QStringLiteral("background-color: #ff0000")), low);
        // The text colour stays white whether the bar is low or not.
        QVERIFY(sheet.contains(QStringLiteral("color: #ffffff;")));
        QVERIFY(sheet.contains(QStringLiteral("width: 45px;")));
    }
}

void TstStatusIcons::batteryChargingAnimation()
{
    ElectricIcon icon;
    icon.setBarSize(20);
    icon.startCharging();
    QTimer *timer = icon.findChild<QTimer *>(QStringLiteral("ElectricIconTmr"));
    QVERIFY(timer && timer->isActive());
    QCOMPARE(timer->interval(), 200);
    QVERIFY(icon.isCharging());

    // Charging steps on from the current value, 100, and wraps to 0.
    icon.timeoutEvent(); // 100 wraps to 0
    QCOMPARE(icon.value(), 0);
    QVERIFY(icon.isLow());
    for (int v = 1; v <= 10; ++v) {
        icon.timeoutEvent();
        QVERIFY(icon.isLow());
    }
    // The eleventh step reaches 11 and leaves the low range.
    icon.timeoutEvent();
    QCOMPARE(icon.value(), 11);
    QVERIFY(!icon.isLow());

    // Setting a charge ends charging and shows the given value.
    icon.setElectric(64);
    QVERIFY(!icon.isCharging());
    QCOMPARE(icon.value(), 64);
}

void TstStatusIcons::batteryOutOfRangeStopsAnimation()
{
    ElectricIcon icon;
    icon.setElectric(42);
    icon.startCharging();
    // Out-of-range values leave the value at 42; 150 still stops charging.
    icon.setElectric(150);
    QCOMPARE(icon.value(), 42);
    QVERIFY(!icon.isCharging());
    icon.setElectric(-1);
    QCOMPARE(icon.value(), 42);
}

void TstStatusIcons::pictures_data()
{
    QTest::addColumn<int>("kind"); // -2 SD card, -3 SD card error, -1 mute, else missed kind
    QTest::addColumn<QString>("path");
    QTest::newRow("SD card") << -2 << "/pic/comm/TF.png";
    QTest::newRow("SD card error") << -3 << "/pic/comm/TF_ERR.png";
    QTest::newRow("mute") << -1 << "/pic/comm/mute.png";
    QTest::newRow("missed motion") << 0 << "/pic/comm/MissPir.png";
    QTest::newRow("missed call") << 1 << "/pic/comm/MissCall.png";
    QTest::newRow("missed message") << 2 << "/pic/comm/MissMessage.png";
    // An unknown kind gives an empty path, and then no pixmap is shown.
    QTest::newRow("unknown kind") << 3 << "";
}

void TstStatusIcons::pictures()
{
    QFETCH(int, kind);
    QFETCH(QString, path);
    StatusPictures pics;
    QVERIFY(pics.isValid());
    QScopedPointer<PicIcon> icon;
    if (kind == -2 || kind == -3)
        icon.reset(new TFIcon(kind == -3));
    else if (kind == -1)
        icon.reset(new MuteIcon);
    else
        icon.reset(new MissIcon(kind));
    QCOMPARE(icon->picture(), path);
    // The pixmap is non-null exactly when a path is expected.
    QCOMPARE(!shownPixmap(*icon).isNull(), !path.isEmpty());
}

void TstStatusIcons::pictureScaling()
{
    StatusPictures pics;
    QVERIFY(pics.isValid());
    TFIcon icon(false);
    // Natural size before any height was set.
    QCOMPARE(shownPixmap(icon).size(), QSize(40, 52));
    icon.setHeight(26);
    // The 40:52 ratio is kept: a height of 26 gives a width of 20.
    QCOMPARE(shownPixmap(icon).size(), QSize(20, 26));
    // Rescaled from the file, not from the smaller copy.
    icon.setHeight(104);
    QCOMPARE(shownPixmap(icon).size(), QSize(80, 104));
    icon.setError(true);
    QCOMPARE(icon.picture(), QStringLiteral("/pic/comm/TF_ERR.png"));
    // Switching to the error picture keeps the height already set.
    QCOMPARE(shownPixmap(icon).size(), QSize(80, 104));
    icon.setHeight(0);
    // A height of 0 returns to the natural size.
    QCOMPARE(shownPixmap(icon).size(), QSize(40, 52));
}

void TstStatusIcons::missingPictureLeavesIconEmpty()
{
    QTemporaryDir empty;
    // An empty directory as the root makes every picture lookup miss; the root is reset to an
    // empty string at the end.
    PicIcon::setPictureRoot(empty.path());
    // QTest fails the test if this debug message is not emitted.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("picture missing:.*mute.png")));
    MuteIcon icon;
    icon.setHeight(41);
    QVERIFY(shownPixmap(icon).isNull());
    icon.resize(100, 41);
    QImage img(icon.size(), QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    icon.render(&img); // draws nothing, does not crash
    PicIcon::setPictureRoot(QString());
}

void TstStatusIcons::timeIcon()
{
    TimeIcon icon;
    QCOMPARE(icon.alignment(), Qt::AlignCenter);
    icon.setFontSize(30);
    // setFontSize(30) gives a 28px font and a 30px minimum height.
    QCOMPARE(icon.styleSheet(), QStringLiteral("QLabel{font:28px;color:white;min-height:30px;}"));
    icon.setDateTime(QDateTime(QDate(2024, 3, 9), QTime(7, 5, 59), Qt::UTC));
    // Seconds are dropped rather than rounded: 07:05:59 shows as 07:05.
    QCOMPARE(icon.text(), QStringLiteral("07:05"));
}

QTEST_MAIN(TstStatusIcons)
#include "tst_statusicons.moc"
