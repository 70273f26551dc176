// One message tile: its three lines, the picture box and the play mark, the low-battery tile,
// a missing or unreadable picture, pictures that must not be decoded (a huge header, cut short,
// not a picture, too many pixels to decode whole), the picture decoded after the call and
// dropped when the tile moved on, a picture dropped while it waits for a decode thread never
// decoded, taps inside and around the picture as drawn, the quiet-day tile, the states a tile
// moves between, and a text fitted to its box (wrapped, smaller, elided, a long word broken).
#include "devices/MessageSubItemN730.h"
#include "support/PictureFiles.h"
#include "support/LogCapture.h"
#include "support/TestRoot.h"
#include "sys/CardPicture.h"
#include "sys/CommHander.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <cstring>
#include <memory>

namespace {
// Tile size that the picture box is derived from. x = int(636 × 0.05) = 31, width = int(636 ×
// 0.45) = 286, height = int(201 × 0.8) = 160, and y = (201 − 160) / 2 = 20.
constexpr QSize kTile(636, 201);

// The record is zeroed first, so text fields shorter than their width end in a terminator. At most
// 64 bytes of the path are copied, so a 64-byte path fills picPath with no terminator. The lines
// test reads the time as 2024-01-05 08:30:12.
RECORD_EVENT record(int type, const QByteArray &picPath)
{
    RECORD_EVENT r;
    std::memset(&r, 0, sizeof(r));
    r.recIndex = 7;
    r.eventType = type;
    r.recTime = STR_REC_TM{12, 30, 8, 5, 1, 2024, 0, 0, 0, 0, 0};
    std::memcpy(r.picPath, picPath.constData(), size_t(qMin(picPath.size(), 64)));
    return r;
}

// A tile shown with a record, painted once, taps enabled.
struct Tile
{
    // Steps in order: set the record, show the tile and wait for exposure, request the data, wait
    // until the decode threads are idle, then repaint so the decoded picture is drawn. Taps are
    // enabled only at the end. Whether the window was exposed is stored but not asserted.
    explicit Tile(const RECORD_EVENT &r)
    {
        w.setFixedSize(kTile);
        w.setRecord(r);
        w.show();
        exposed = QTest::qWaitForWindowExposed(&w);
        w.setShowData(true);
        CardPicture::waitForIdle();
        w.repaint();
        w.m_touchEnabled = true;
    }
    // Reads one pixel of the tile as currently rendered.
    QColor pixel(const QPoint &p) { return w.grab().toImage().pixelColor(p); }
    MessageSubItemN730 w;
    bool exposed = false;
};
} // namespace

class TstMessageSubItemN730 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void lines();
    void eventTexts_data();
    void eventTexts();
    void pictureAndMark();
    void lowBatteryTile();
    void missingPictureIsBlackAndTappable();
    void undecodablePictureLeavesBackground_data();
    void undecodablePictureLeavesBackground();
    void pictureComesAfterTheCall();
    void droppedPictureIsNeverDecoded_data();
    void droppedPictureIsNeverDecoded();
    void taps_data();
    void taps();
    void tapNeedsPaintDataAndLock();
    void emptyTile();
    void fitText_data();
    void fitText();

private:
    std::unique_ptr<TestRoot> m_root;
};

void TstMessageSubItemN730::initTestCase()
{
    m_root.reset(new TestRoot);
    QVERIFY(m_root->isValid());
    QVERIFY(m_root->claimIpcKeys(QStringLiteral("/tmp/ui_cmd"), {14, 15}));
    CommHander::getInstance(0);
    const QString dir = m_root->path(QStringLiteral("/mnt/extsd/pic"));
    QVERIFY(QDir().mkpath(dir));
    // A 640 × 360 picture in one red (200, 30, 30), saved on the card. broken.jpg is plain text.
    QImage red(640, 360, QImage::Format_RGB32);
    red.fill(QColor(200, 30, 30));
    QVERIFY(red.save(dir + QStringLiteral("/red.png")));
    QVERIFY(m_root->writeFile(QStringLiteral("/mnt/extsd/pic/broken.jpg"), "not a picture"));
    // The same picture off the card, and a link on the card leading to it.
    QVERIFY(QDir().mkpath(m_root->path(QStringLiteral("/data"))));
    QVERIFY(red.save(m_root->path(QStringLiteral("/data/red.png"))));
    // The same picture copied off the card, plus a link on the card pointing at the copy. Both
    // must be refused.
    QVERIFY(QFile::link(m_root->path(QStringLiteral("/data/red.png")), dir + QStringLiteral("/away.png")));
    // Writes the files under /mnt/extsd/bad that the undecodable rows read; good.jpg and cut.jpg
    // from the same place are used further down.
    QVERIFY(PictureFiles::writeBroken(*m_root, QStringLiteral("/mnt/extsd/bad"), QColor(200, 30, 30)));
}

void TstMessageSubItemN730::lines()
{
    Tile t(record(1, "/mnt/extsd/pic/red.png"));
    // Line one is the file name built from the record time, line two the date and time, line three
    // the event text.
    QCOMPARE(t.w.lines(), (QStringList{"20240105083012.mp4", "2024-01-05 08:30:12",
                                       "Movement detected"}));
    QVERIFY(t.w.isPainted());
}

void TstMessageSubItemN730::eventTexts_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << "Someone rings the doorbell";
    QTest::newRow("1") << 1 << "Movement detected";
    QTest::newRow("2") << 2 << "Someone left a message";
    QTest::newRow("5") << 5 << "Low battery warning";
    QTest::newRow("6") << 6 << "Someone monitor";
    // Unlock (3) and event type 12 have no text.
    QTest::newRow("3 has no text") << 3 << "";
    QTest::newRow("12 has no text") << 12 << "";
}

void TstMessageSubItemN730::eventTexts()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    QCOMPARE(MessageSubItemN730::eventText(type), text);
}

void TstMessageSubItemN730::pictureAndMark()
{
    Tile t(record(0, "/mnt/extsd/pic/red.png"));
    const QRect box = t.w.pictureRect();
    // The picture box must equal (31, 20, 286, 160), derived from the tile size.
    QCOMPARE(box, QRect(int(636 * 0.05), (201 - int(201 * 0.8)) / 2, int(636 * 0.45), int(201 * 0.8)));
    // The decoded image is scaled to the box size, not kept at 640 × 360.
    QCOMPARE(t.w.image().size(), QSize(int(636 * 0.45), int(201 * 0.8)));
    // The picture fills its box; the mark's triangle is white over its middle.
    QCOMPARE(t.pixel(box.topLeft() + QPoint(3, 3)).red(), 200);
    const QColor middle = t.pixel(box.center() + QPoint(3, 0));
    QVERIFY2(middle.green() > 150, qPrintable(middle.name()));
}

void TstMessageSubItemN730::lowBatteryTile()
{
    Tile t(record(5, "/mnt/extsd/pic/red.png"));
    const QRect box = t.w.pictureRect();
    // Its own picture (not the record's), no mark over it, no tap.
    const QColor corner = t.pixel(box.topLeft() + QPoint(3, 3));
    // A red below 100 shows the record's red picture was not used. A middle that is not near white
    // shows there is no mark, and the click below must not open playback.
    QVERIFY2(corner.red() < 100, qPrintable(corner.name()));
    const QColor middle = t.pixel(box.center() + QPoint(3, 0));
    QVERIFY2(!(middle.red() > 200 && middle.green() > 200 && middle.blue() > 200), qPrintable(middle.name()));
    QSignalSpy go(&t.w, &MessageSubItemN730::sigActionGoPlayback);
    QTest::mouseClick(&t.w, Qt::LeftButton, Qt::NoModifier, box.center());
    QCOMPARE(go.count(), 0);
    QCOMPARE(t.w.lines().at(2), QStringLiteral("Low battery warning"));
}

void TstMessageSubItemN730::missingPictureIsBlackAndTappable()
{
    // Missing, empty, a full field without terminator, and pictures that exist but lie off the
    // card (through "..", through a link, a relative name): none is opened.
    for (const QByteArray &path :
         {QByteArray("/mnt/extsd/pic/none.jpg"), QByteArray(), QByteArray(64, 'x'),
          QByteArray("/mnt/extsd/pic/../../../data/red.png"), QByteArray("/mnt/extsd/pic/away.png"),
          QByteArray("mnt/extsd/pic/red.png")}) {
        // Whatever the reason the picture is refused, the box is black and a tap still opens
        // playback with record index 7.
        Tile t(record(2, path));
        QCOMPARE(t.pixel(t.w.pictureRect().topLeft() + QPoint(3, 3)), QColor(Qt::black));
        QSignalSpy go(&t.w, &MessageSubItemN730::sigActionGoPlayback);
        QTest::mouseClick(&t.w, Qt::LeftButton, Qt::NoModifier, t.w.pictureRect().center());
        QCOMPARE(go.count(), 1);
        QCOMPARE(go.at(0).at(0).value<RECORD_EVENT>().recIndex, 7u);
    }
}

void TstMessageSubItemN730::undecodablePictureLeavesBackground_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QString>("why");
    QTest::newRow("not a picture") << QByteArray("/mnt/extsd/pic/broken.jpg") << "has no picture header";
    for (const PictureFiles::Broken &k : PictureFiles::brokenKinds())
        QTest::newRow(k.row) << QByteArray("/mnt/extsd/bad/") + k.file << QString::fromLatin1(k.why);
}

void TstMessageSubItemN730::undecodablePictureLeavesBackground()
{
    QFETCH(QByteArray, path);
    QFETCH(QString, why);
    LogCapture log;
    Tile t(record(2, path));
    // No image is kept. The box shows the tile background 0xF5F5F5 rather than black, which tells
    // an undecodable picture apart from a missing one.
    QVERIFY(t.w.image().isNull());
    QCOMPARE(t.pixel(t.w.pictureRect().topLeft() + QPoint(3, 3)), QColor(0xF5, 0xF5, 0xF5));
    QCOMPARE(log.count(why), 1);
}

void TstMessageSubItemN730::pictureComesAfterTheCall()
{
    // A bare widget with no Tile helper, so nothing waits for the decoder before the first check.
    MessageSubItemN730 w;
    w.setFixedSize(kTile);
    w.setRecord(record(2, "/mnt/extsd/bad/good.jpg"));
    // The call returns before the picture is decoded, away from the GUI thread.
    w.setShowData(true);
    QVERIFY(w.image().isNull());
    QVERIFY(CardPicture::waitForIdle());
    QCOMPARE(w.image().size(), QSize(int(636 * 0.45), int(201 * 0.8)));
    // A picture decoded for a tile since cleared, emptied or given another record is dropped.
    w.setShowData(true);
    w.setShowData(false);
    QVERIFY(CardPicture::waitForIdle());
    QVERIFY(w.image().isNull());
    w.setShowData(true);
    w.setEmpty(true);
    QVERIFY(CardPicture::waitForIdle());
    QVERIFY(w.image().isNull());
    w.setEmpty(false);
    w.setShowData(true);
    w.setRecord(record(2, "/mnt/extsd/pic/none.jpg"));
    w.setShowData(true);
    QVERIFY(CardPicture::waitForIdle());
    // After the new record with a missing picture, the image is black instead of the earlier
    // decoded picture.
    QCOMPARE(w.image().pixelColor(3, 3), QColor(Qt::black));
}

void TstMessageSubItemN730::droppedPictureIsNeverDecoded_data()
{
    QTest::addColumn<QString>("then");
    QTest::newRow("the page left (the tile cleared)") << QStringLiteral("clear");
    QTest::newRow("another record") << QStringLiteral("record");
    QTest::newRow("the quiet day") << QStringLiteral("empty");
}

void TstMessageSubItemN730::droppedPictureIsNeverDecoded()
{
    QFETCH(QString, then);
    // Waits for earlier tests' decodes so both decode threads are free.
    QVERIFY(CardPicture::waitForIdle());
    MessageSubItemN730 tiles[3];
    for (MessageSubItemN730 &tile : tiles) {
        tile.setFixedSize(kTile);
        tile.setRecord(record(2, "/mnt/extsd/bad/good.jpg"));
    }
    // Only the third tile, which has to wait for a thread, points at the cut picture.
    tiles[2].setRecord(record(2, "/mnt/extsd/bad/cut.jpg"));
    LogCapture log;
    // The page fills its tiles at once: the first two take both decode threads, the third waits.
    for (MessageSubItemN730 &tile : tiles)
        tile.setShowData(true);
    if (then == QLatin1String("clear")) {
        tiles[2].setShowData(false);
    } else if (then == QLatin1String("record")) {
        tiles[2].setRecord(record(2, "/mnt/extsd/pic/none.jpg"));
        tiles[2].setShowData(true);
    } else {
        tiles[2].setEmpty(true);
    }
    QVERIFY(CardPicture::waitForIdle());
    // Decoded, the cut picture would have said so.
    QCOMPARE(log.count(QStringLiteral("is cut short")), 0);
    QVERIFY(!tiles[1].image().isNull());
    if (then == QLatin1String("record"))
        QCOMPARE(tiles[2].image().pixelColor(3, 3), QColor(Qt::black));
    else
        QVERIFY(tiles[2].image().isNull());
}

void TstMessageSubItemN730::taps_data()
{
    QTest::addColumn<QPoint>("at"); // relative to the picture's top-left corner
    QTest::addColumn<bool>("opens");

    // The picture is drawn at (31, 20), 286 x 160.
    QTest::newRow("the picture's top-left pixel") << QPoint(0, 0) << true;
    QTest::newRow("the picture's bottom-right pixel") << QPoint(285, 159) << true;
    QTest::newRow("left of the picture") << QPoint(-1, 50) << false;
    QTest::newRow("above the picture") << QPoint(50, -1) << false;
    // x = 286 is the first column past the 286-pixel width (columns 0 to 285).
    QTest::newRow("right of the picture") << QPoint(286, 50) << false;
    // y = 160 is the first row below the 160-pixel height.
    QTest::newRow("below the picture") << QPoint(50, 160) << false;
    // Offsets (−31, −20) land on the tile's own (0, 0).
    QTest::newRow("the tile's corner, outside the drawn picture") << QPoint(-31, -20) << false;
    // At tile point (351, 60), on the texts to the right of the picture.
    QTest::newRow("the texts") << QPoint(320, 40) << false;
}

void TstMessageSubItemN730::taps()
{
    QFETCH(QPoint, at);
    QFETCH(bool, opens);
    Tile t(record(0, "/mnt/extsd/pic/red.png"));
    // Guards the offsets in the data rows, which assume the box starts at (31, 20).
    QCOMPARE(t.w.pictureRect().topLeft(), QPoint(31, 20));
    QSignalSpy go(&t.w, &MessageSubItemN730::sigActionGoPlayback);
    QTest::mouseClick(&t.w, Qt::LeftButton, Qt::NoModifier, t.w.pictureRect().topLeft() + at);
    QCOMPARE(go.count(), opens ? 1 : 0);
}

void TstMessageSubItemN730::tapNeedsPaintDataAndLock()
{
    Tile t(record(0, "/mnt/extsd/pic/red.png"));
    QSignalSpy go(&t.w, &MessageSubItemN730::sigActionGoPlayback);
    const QPoint p = t.w.pictureRect().center();
    // One click with taps disabled, and another after the data is cleared, must both be ignored.
    // The background colour at the click point shows the blank tile no longer draws the picture.
    t.w.m_touchEnabled = false;
    QTest::mouseClick(&t.w, Qt::LeftButton, Qt::NoModifier, p);
    t.w.m_touchEnabled = true;
    t.w.setShowData(false); // a blank tile
    t.w.repaint();
    QTest::mouseClick(&t.w, Qt::LeftButton, Qt::NoModifier, p);
    QCOMPARE(go.count(), 0);
    QCOMPARE(t.pixel(p), QColor(0xF5, 0xF5, 0xF5));
}

void TstMessageSubItemN730::emptyTile()
{
    Tile t(record(0, "/mnt/extsd/pic/red.png"));
    // Enlarged to 1280 × 640, so the quiet-day picture lies from (590, 260) to (690, 360): ((1280
    // − 100) / 2, (640 − 120) / 2).
    t.w.setFixedSize(1280, 640);
    t.w.setEmpty(true);
    QVERIFY(!t.w.hasData());
    QVERIFY(t.w.image().isNull());
    t.w.repaint();
    QVERIFY(!t.w.isPainted());
    const QImage shown = t.w.grab().toImage();
    // The quiet-day picture in the middle, 100 x 100 from ((w - 100) / 2, (h - 120) / 2).
    int drawn = 0;
    for (int y = 260; y < 360; ++y) {
        for (int x = 590; x < 690; ++x)
            drawn += shown.pixelColor(x, y) != QColor(0xF5, 0xF5, 0xF5) ? 1 : 0;
    }
    // At least 200 of the 10000 pixels in that square must differ from the background. A point
    // well outside it must stay background.
    QVERIFY(drawn > 200);
    QCOMPARE(shown.pixelColor(100, 100), QColor(0xF5, 0xF5, 0xF5));
    QSignalSpy go(&t.w, &MessageSubItemN730::sigActionGoPlayback);
    // A tap in the middle of a quiet-day tile opens nothing.
    QTest::mouseClick(&t.w, Qt::LeftButton, Qt::NoModifier, QPoint(640, 320));
    QCOMPARE(go.count(), 0);
    t.w.setEmpty(false);
    QVERIFY(!t.w.isEmpty());
}

// Each value picks a box size in fitText, measured with the test's own 12 pt and 9 pt metrics.
enum class Box { TwoLinesShort, OneLineAtThreeQuarters, OneLineShort, ThreeLinesHalfWord };
Q_DECLARE_METATYPE(Box)

void TstMessageSubItemN730::fitText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Box>("box");
    QTest::addColumn<bool>("smaller");
    QTest::addColumn<QStringList>("lines"); // "" as the last line: elided

    const QString rings = QStringLiteral("Someone rings the doorbell");
    const QString word = QStringLiteral("Bewegungserkennung");
    QTest::newRow("wrapped at a word, in its size") << rings << Box::TwoLinesShort << false
                                                    << QStringList{"Someone rings", "the doorbell"};
    QTest::newRow("one line in a smaller size") << rings << Box::OneLineAtThreeQuarters << true << QStringList{rings};
    QTest::newRow("elided at three quarters") << rings << Box::OneLineShort << true << QStringList{""};
    QTest::newRow("a word wider than the box is broken") << word << Box::ThreeLinesHalfWord << false
                                                         << QStringList();
}

void TstMessageSubItemN730::fitText()
{
    QFETCH(QString, text);
    QFETCH(Box, box);
    QFETCH(bool, smaller);
    QFETCH(QStringList, lines);
    MessageSubItemN730 tile;
    QFont font = tile.font();
    font.setPointSize(12);
    QFont smallest = font;
    smallest.setPointSize(9);
    const QFontMetrics m(font, &tile);
    const QFontMetrics s(smallest, &tile);
    const int oneLine = m.height();
    QSize size;
    switch (box) {
    case Box::TwoLinesShort:
        // Just wide enough for "Someone rings" at 12 pt, and two lines high, so the text wraps at
        // a word and keeps its size.
        size = QSize(m.horizontalAdvance(QStringLiteral("Someone rings")) + 2, m.height() + m.lineSpacing());
        break;
    case Box::OneLineAtThreeQuarters:
        // The whole text's width at 9 pt, one line high, so it fits only in a smaller size.
        size = QSize(s.horizontalAdvance(text) + 2, oneLine);
        break;
    case Box::OneLineShort:
        // Too narrow for the whole text even at 9 pt, with one line, so the text is elided.
        size = QSize(m.horizontalAdvance(QStringLiteral("Someone rings")), oneLine);
        break;
    case Box::ThreeLinesHalfWord:
        // Half the word's width and three lines high, so the word must be broken inside.
        size = QSize(m.horizontalAdvance(text) / 2, m.height() + 2 * m.lineSpacing());
        break;
    }
    const MessageSubItemN730::FittedText fitted = MessageSubItemN730::fitText(text, font, size, &tile);
    // The font shrinks only when expected, never below 9 pt, and every fitted line fits the box
    // width.
    QCOMPARE(fitted.font.pointSize() < 12, smaller);
    QVERIFY(fitted.font.pointSize() >= 9);
    const QFontMetrics f(fitted.font, &tile);
    for (const QString &line : fitted.lines)
        QVERIFY2(f.horizontalAdvance(line) <= size.width(), qPrintable(line));
    // The expectation picks the check. An empty list means the word was broken and all of it is
    // shown. A last line of "" means one line ending in an ellipsis whose start matches the text.
    // Otherwise the lines must match exactly.
    if (lines.isEmpty()) { // broken inside the word, all of it shown
        QVERIFY(fitted.lines.size() > 1);
        QCOMPARE(fitted.lines.join(QString()), text);
    } else if (lines.last().isEmpty()) {
        QCOMPARE(fitted.lines.size(), 1);
        QVERIFY2(fitted.lines.first().endsWith(QChar(0x2026)), qPrintable(fitted.lines.first()));
        QVERIFY(text.startsWith(fitted.lines.first().chopped(1)));
    } else {
        QCOMPARE(fitted.lines, lines);
    }
}

// QTEST_MAIN rather than the GUI-less form, because the tiles are widgets that are shown and
// grabbed.
QTEST_MAIN(TstMessageSubItemN730)
#include "tst_messagesubitemn730.moc"
