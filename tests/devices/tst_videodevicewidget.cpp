// The device card and its preview: the preview states by setPreviewInfo (picture, missing file,
// "null" twice, empty text, pictures decoded whole up to a 1080p frame), paths the card check
// refuses (outside the card, a link leading out, a FIFO, a folder) giving grey at once, pictures
// that must not be decoded (a huge header, cut short, not a picture, too many pixels to decode
// whole) giving grey, a large JPEG decoded straight at the card's size, the picture decoded
// after the call and dropped when another came since, a picture dropped while it waits for a
// decode thread never decoded, releases 9 and 10 pixels from the edges, the signal icon
// of a quarter card and of a full-width card, the buttons' signals, the plain-text name and the
// captions' font after a language switch.
#include "comm/BottomMenuButton.h"
#include "devices/VideoDeviceWidget.h"
#include "devices/VideoPreviewItem.h"
#include "support/PictureFiles.h"
#include "support/KeyClicks.h"
#include "support/LogCapture.h"
#include "support/TestRoot.h"
#include "sys/CardPicture.h"
#include "sys/CommHander.h"
#include "sys/FullScreenWidget.h"
#include "sys/GlobalStackedWidget.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <sys/stat.h>
#include <memory>

namespace {
const QColor kGrey(62, 62, 62);
const QColor kRed(220, 30, 30);

// A card of the grid's quarter size, shown.
struct Card
{
    QWidget page;
    VideoDeviceWidget *card = nullptr;
    explicit Card(int devNo, const QSize &size = QSize(636, 352))
    {
        page.resize(size);
        card = new VideoDeviceWidget(devNo, &page);
        page.show();
        exposed = QTest::qWaitForWindowExposed(&page);
    }
    bool exposed = false;
    VideoPreviewItem *preview() const { return card->previewItem(); }
};

// A point of the preview's picture away from the play icon and the signal icon.
QColor pictureColour(const VideoPreviewItem *p)
{
    return p->image().isNull() ? QColor() : p->image().pixelColor(20, p->height() - 20);
}
} // namespace

class TstVideoDeviceWidget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void previewStates_data();
    void previewStates();
    void refusedPathsAreGrey_data();
    void refusedPathsAreGrey();
    void undecodablePicturesAreGrey_data();
    void undecodablePicturesAreGrey();
    void largeJpegIsDecodedAtTheCardSize();
    void pictureComesAfterTheCall();
    void droppedPictureIsNeverDecoded_data();
    void droppedPictureIsNeverDecoded();
    void releaseMargins_data();
    void releaseMargins();
    void noDeviceTapWithoutAdminPage();
    void signalIconSize_data();
    void signalIconSize();
    void buttons();
    void nameIsPlainText();
    void captionsAfterLanguageSwitch();

private:
    std::unique_ptr<TestRoot> m_root;
};

void TstVideoDeviceWidget::initTestCase()
{
    m_root.reset(new TestRoot);
    QVERIFY(m_root->isValid());
    QVERIFY(m_root->claimIpcKeys(QStringLiteral("/tmp/ui_cmd"), {14, 15}));
    QVERIFY(m_root->writeFile(QStringLiteral("/ztdisk/sysconfig.ini"),
                              "[dev1]\nszCamName=<b>Porch</b> & gate\n[dev2]\nszCamName=UNKNOWN_NULL\n"));
    CommHander::getInstance(0)->stopTimer();
    QImage red(64, 48, QImage::Format_RGB32);
    red.fill(kRed);
    QDir().mkpath(m_root->path(QStringLiteral("/mnt/extsd/rec/pic")));
    QVERIFY(red.save(m_root->path(QStringLiteral("/mnt/extsd/rec/pic/red.jpg")), "JPG", 100));
    QVERIFY(red.save(m_root->path(QStringLiteral("/tmp/outside.jpg")), "JPG", 100));
    QVERIFY(QFile::link(m_root->path(QStringLiteral("/tmp/outside.jpg")),
                        m_root->path(QStringLiteral("/mnt/extsd/rec/pic/link.jpg"))));
    QVERIFY(::mkfifo(QFile::encodeName(m_root->path(QStringLiteral("/mnt/extsd/rec/pic/fifo.jpg"))).constData(), 0600) == 0);
    QVERIFY(QDir().mkpath(m_root->path(QStringLiteral("/mnt/extsd/rec/pic/dir.jpg"))));
    QVERIFY(PictureFiles::writeBroken(*m_root, QStringLiteral("/mnt/extsd/rec/bad"), kRed));
    // Decoded whole: a PNG of a 1080p frame (the most pixels a whole decode may have) and a
    // small progressive JPEG.
    QVERIFY(m_root->writeFile(QStringLiteral("/mnt/extsd/rec/pic/frame.png"),
                              PictureFiles::encoded(kRed, "PNG", QSize(1920, 1080))));
    QVERIFY(m_root->writeFile(QStringLiteral("/mnt/extsd/rec/pic/progressive.jpg"), PictureFiles::progressiveJpeg(red)));
    QVERIFY(PictureFiles::diagonal(QSize(2048, 2048)).save(m_root->path(QStringLiteral("/mnt/extsd/rec/pic/large.jpg")), "JPG", 90));
}

void TstVideoDeviceWidget::previewStates_data()
{
    QTest::addColumn<QStringList>("calls"); // "1:path" / "0:path", in order
    QTest::addColumn<bool>("devShow");
    QTest::addColumn<QColor>("picture"); // invalid: no picture
    const QString pic = QStringLiteral("/mnt/extsd/rec/pic/red.jpg");
    QTest::newRow("a picture on the card") << QStringList{"1:" + pic} << true << kRed;
    QTest::newRow("a PNG of a 1080p frame") << QStringList{"1:/mnt/extsd/rec/pic/frame.png"} << true << kRed;
    QTest::newRow("a progressive JPEG") << QStringList{"1:/mnt/extsd/rec/pic/progressive.jpg"} << true << kRed;
    QTest::newRow("a missing file: grey") << QStringList{"1:/mnt/extsd/rec/pic/none.jpg"} << true << kGrey;
    QTest::newRow("no path: grey") << QStringList{"1:"} << true << kGrey;
    QTest::newRow("null: no device") << QStringList{"1:" + pic, "0:null"} << false << QColor();
    QTest::newRow("null twice: no device") << QStringList{"0:null", "0:null"} << false << QColor();
    QTest::newRow("empty text after null: device state again") << QStringList{"0:null", "0:"} << true << QColor();
}

void TstVideoDeviceWidget::previewStates()
{
    QFETCH(QStringList, calls);
    QFETCH(bool, devShow);
    QFETCH(QColor, picture);
    Card c(1);
    QVERIFY(c.exposed);
    for (const QString &call : calls)
        c.card->setPreviewInfo(call.startsWith(QLatin1Char('1')), call.mid(2));
    CardPicture::waitForIdle();
    QCOMPARE(c.card->devShow(), devShow);
    QCOMPARE(c.preview()->devExist(), devShow);
    QCOMPARE(c.card->nameLabel()->isVisible(), devShow);
    QCOMPARE(c.card->bottomWidget()->isVisible(), devShow);
    if (picture.isValid()) {
        const QColor got = pictureColour(c.preview());
        QVERIFY2(qAbs(got.red() - picture.red()) < 8 && qAbs(got.green() - picture.green()) < 8,
                 qPrintable(got.name()));
        QCOMPARE(c.preview()->image().size(), c.preview()->size()); // scaled once, when set
    } else {
        QVERIFY(c.preview()->image().isNull());
    }
}

void TstVideoDeviceWidget::refusedPathsAreGrey_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("outside the card") << QStringLiteral("/tmp/outside.jpg");
    QTest::newRow("a link leading out") << QStringLiteral("/mnt/extsd/rec/pic/link.jpg");
    QTest::newRow("a FIFO") << QStringLiteral("/mnt/extsd/rec/pic/fifo.jpg");
    QTest::newRow("a folder") << QStringLiteral("/mnt/extsd/rec/pic/dir.jpg");
    QTest::newRow("relative") << QStringLiteral("rec/pic/red.jpg");
}

void TstVideoDeviceWidget::refusedPathsAreGrey()
{
    QFETCH(QString, path);
    Card c(1);
    LogCapture log;
    QElapsedTimer clock;
    clock.start();
    c.card->setPreviewInfo(true, path);
    QVERIFY(clock.elapsed() < 1000); // a FIFO is never opened
    QCOMPARE(pictureColour(c.preview()), kGrey);
    QCOMPARE(log.count(QStringLiteral("not used")), 1);
}

void TstVideoDeviceWidget::undecodablePicturesAreGrey_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("why");
    for (const PictureFiles::Broken &k : PictureFiles::brokenKinds())
        QTest::newRow(k.row) << QString::fromLatin1(k.file) << QString::fromLatin1(k.why);
}

void TstVideoDeviceWidget::undecodablePicturesAreGrey()
{
    QFETCH(QString, file);
    QFETCH(QString, why);
    Card c(1);
    LogCapture log;
    c.card->setPreviewInfo(true, QStringLiteral("/mnt/extsd/rec/bad/") + file);
    QVERIFY(CardPicture::waitForIdle());
    QCOMPARE(pictureColour(c.preview()), kGrey);
    QCOMPARE(c.preview()->image().size(), c.preview()->size());
    // Refused by what the file says of itself: a huge picture is never decoded.
    QCOMPARE(log.count(QRegularExpression(QStringLiteral("%1.*%2").arg(QRegularExpression::escape(file), why))), 1);
}

void TstVideoDeviceWidget::largeJpegIsDecodedAtTheCardSize()
{
    // A JPEG coded in one scan is never decoded whole: its decoder scales it while decoding,
    // which shows on a sharp diagonal (unlike a whole decode scaled afterwards).
    Card c(1);
    const QString path = m_root->path(QStringLiteral("/mnt/extsd/rec/pic/large.jpg"));
    const QSize size = c.preview()->size();
    QImageReader scaledRead(path);
    scaledRead.setScaledSize(size);
    const QImage decodedScaled = scaledRead.read();
    const QImage decodedWhole = QImage(path).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QVERIFY(!decodedScaled.isNull());
    QVERIFY(decodedScaled != decodedWhole);
    c.card->setPreviewInfo(true, QStringLiteral("/mnt/extsd/rec/pic/large.jpg"));
    QVERIFY(CardPicture::waitForIdle());
    QCOMPARE(c.preview()->image(), decodedScaled);
}

void TstVideoDeviceWidget::pictureComesAfterTheCall()
{
    Card c(1);
    const QString good = QStringLiteral("/mnt/extsd/rec/bad/good.jpg");
    // The call returns with the placeholder; the picture is decoded away from the GUI thread.
    c.card->setPreviewInfo(true, good);
    QCOMPARE(pictureColour(c.preview()), kGrey);
    QVERIFY(CardPicture::waitForIdle());
    QVERIFY2(qAbs(pictureColour(c.preview()).red() - kRed.red()) < 8, qPrintable(pictureColour(c.preview()).name()));
    // A picture decoded for a call that another call or the grid's release followed is dropped.
    c.card->setPreviewInfo(true, good);
    c.card->setPreviewInfo(true, QString());
    QVERIFY(CardPicture::waitForIdle());
    QCOMPARE(pictureColour(c.preview()), kGrey);
    c.card->setPreviewInfo(true, good);
    c.card->clearPreview();
    QVERIFY(CardPicture::waitForIdle());
    QVERIFY(c.preview()->image().isNull());
    // A card gone before its picture is decoded takes nothing.
    {
        Card gone(2);
        gone.card->setPreviewInfo(true, good);
    }
    QVERIFY(CardPicture::waitForIdle());
}

void TstVideoDeviceWidget::droppedPictureIsNeverDecoded_data()
{
    QTest::addColumn<QString>("then"); // "clear", "gone", or the card's next path
    QTest::addColumn<QColor>("picture"); // invalid: no picture
    QTest::newRow("another picture") << QStringLiteral("/mnt/extsd/rec/pic/red.jpg") << kRed;
    QTest::newRow("no picture") << QString() << kGrey;
    QTest::newRow("the grid's release") << QStringLiteral("clear") << QColor();
    QTest::newRow("the card gone") << QStringLiteral("gone") << QColor();
}

void TstVideoDeviceWidget::droppedPictureIsNeverDecoded()
{
    QFETCH(QString, then);
    QFETCH(QColor, picture);
    QVERIFY(CardPicture::waitForIdle());
    Card first(0);
    Card second(1);
    std::unique_ptr<Card> third(new Card(2));
    const QString good = QStringLiteral("/mnt/extsd/rec/bad/good.jpg");
    LogCapture log;
    // The grid sets its cards at once: the first two take both decode threads, the third waits.
    first.card->setPreviewInfo(true, good);
    second.card->setPreviewInfo(true, good);
    third->card->setPreviewInfo(true, QStringLiteral("/mnt/extsd/rec/bad/cut.jpg"));
    if (then == QLatin1String("clear"))
        third->card->clearPreview();
    else if (then == QLatin1String("gone"))
        third.reset();
    else
        third->card->setPreviewInfo(true, then);
    QVERIFY(CardPicture::waitForIdle());
    // Decoded, the cut picture would have said so.
    QCOMPARE(log.count(QStringLiteral("is cut short")), 0);
    QVERIFY(qAbs(pictureColour(second.preview()).red() - kRed.red()) < 8);
    if (!third)
        return;
    const QColor got = pictureColour(third->preview());
    QVERIFY2(picture.isValid() ? qAbs(got.red() - picture.red()) < 8 && qAbs(got.green() - picture.green()) < 8
                               : !got.isValid(),
             qPrintable(got.name()));
}

void TstVideoDeviceWidget::releaseMargins_data()
{
    QTest::addColumn<bool>("device");
    QTest::addColumn<QPoint>("at"); // negative: from the right or bottom edge
    QTest::addColumn<bool>("acts");
    QTest::newRow("x 9") << true << QPoint(9, 100) << false;
    QTest::newRow("x 10") << true << QPoint(10, 100) << true;
    QTest::newRow("y 9") << true << QPoint(100, 9) << false;
    QTest::newRow("width - 9") << true << QPoint(-9, 100) << false;
    QTest::newRow("width - 10") << true << QPoint(-10, 100) << true;
    QTest::newRow("height - 9") << true << QPoint(100, -9) << false;
    QTest::newRow("height - 10") << true << QPoint(100, -10) << true;
    QTest::newRow("no device, (10, 10)") << false << QPoint(10, 10) << true;
    QTest::newRow("no device, (9, 10)") << false << QPoint(9, 10) << false;
}

void TstVideoDeviceWidget::releaseMargins()
{
    QFETCH(bool, device);
    QFETCH(QPoint, at);
    QFETCH(bool, acts);
    Card c(3);
    if (!device)
        c.card->setPreviewInfo(false, QStringLiteral("null"));
    VideoPreviewItem *p = c.preview();
    const QPoint pos(at.x() < 0 ? p->width() + at.x() : at.x(), at.y() < 0 ? p->height() + at.y() : at.y());
    QSignalSpy live(c.card, &VideoDeviceWidget::sigShowPlayVideoPage);
    QSignalSpy refresh(c.card, &VideoDeviceWidget::sigChangeRefreshFlag);
    QTest::mousePress(p, Qt::LeftButton, Qt::NoModifier, pos);
    QVERIFY(live.isEmpty() && refresh.isEmpty()); // presses do nothing
    QTest::mouseRelease(p, Qt::LeftButton, Qt::NoModifier, pos);
    QCOMPARE(live.size(), device && acts ? 1 : 0);
    if (!live.isEmpty())
        QCOMPARE(live.first().at(0).toInt(), 3);
    QCOMPARE(refresh.size(), !device && acts ? 1 : 0);
    if (!refresh.isEmpty())
        QCOMPARE(refresh.first().at(0).toBool(), true);
}

void TstVideoDeviceWidget::noDeviceTapWithoutAdminPage()
{
    // The sub-device page is not built yet: the tap sets the flag, logs and opens nothing.
    Card c(0);
    c.card->setPreviewInfo(false, QStringLiteral("null"));
    QWidget *before = GlobalStackedWidget::topWidget();
    LogCapture log;
    QTest::mouseClick(c.preview(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    QCOMPARE(GlobalStackedWidget::topWidget(), before);
    QCOMPARE(log.count(QStringLiteral("no sub-device page")), 1);
}

void TstVideoDeviceWidget::signalIconSize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("quarter");
    QTest::newRow("quarter card") << QSize(636, 352) << true;
    QTest::newRow("full-width card") << QSize(1280, 640) << false;
}

void TstVideoDeviceWidget::signalIconSize()
{
    QFETCH(QSize, size);
    QFETCH(bool, quarter);
    Card c(1, size);
    VideoPreviewItem *p = c.preview();
    const int w = p->width();
    const int h = p->height();
    const QSize icon = quarter ? QSize(w / 12, h / 8) : QSize(w / 16, h / 13);
    QCOMPARE(p->signalRect(), QRect(int(w - 1.2 * icon.width()), 1, icon.width(), icon.height()));
    QCOMPARE(p->playIconRect().size(), QSize(h / 2, h / 2));
}

void TstVideoDeviceWidget::buttons()
{
    Card c(2);
    QSignalSpy msg(c.card, &VideoDeviceWidget::sigShowMsgPage);
    QSignalSpy playback(c.card, &VideoDeviceWidget::sigShowPlaybackPage);
    QSignalSpy set(c.card, &VideoDeviceWidget::sigShowSetPage);
    KeyClicks::take();
    emit c.card->msgButton()->released();
    emit c.card->playbackButton()->released();
    emit c.card->setButton()->released();
    QCOMPARE(msg.size(), 1);
    QCOMPARE(playback.size(), 1);
    QCOMPARE(set.size(), 1);
    QCOMPARE(set.first().at(0).toInt(), 2);
    QCOMPARE(KeyClicks::take().size(), 3);
    QCOMPARE(c.card->msgButton()->caption()->text(), QStringLiteral("message"));
    QCOMPARE(c.card->playbackButton()->caption()->text(), QStringLiteral("Playback"));
    QCOMPARE(c.card->setButton()->caption()->text(), QStringLiteral("settings"));
}

void TstVideoDeviceWidget::nameIsPlainText()
{
    Card c(1);
    c.card->refreshInfo(true);
    QCOMPARE(c.card->nameLabel()->text(), QStringLiteral("<b>Porch</b> & gate"));
    QCOMPARE(c.card->nameLabel()->textFormat(), Qt::PlainText);
    c.card->setDevNo(2);
    c.card->refreshInfo(true);
    QCOMPARE(c.card->nameLabel()->text(), QString()); // "UNKNOWN_NULL": no name stored
}

// A language switch gives the application and every widget of the window the language's font.
// The button captions of a card made before the switch then look as those of a card made after
// it, as after a start in that language: the language's family at the captions' own size.
void TstVideoDeviceWidget::captionsAfterLanguageSwitch()
{
    CommHander *hander = CommHander::getInstance();
    const QFont saved = hander->m_font;
    FullScreenWidget *window = FullScreenWidget::getInstance();
    std::unique_ptr<VideoDeviceWidget> before(new VideoDeviceWidget(1, window));
    const int captionSize = before->setButton()->caption()->font().pointSize();

    QFont language(QStringLiteral("DejaVu Serif"));
    language.setPointSize(captionSize + 5);
    hander->setFont(language);
    std::unique_ptr<VideoDeviceWidget> after(new VideoDeviceWidget(1, window));
    const QList<QPair<BottomMenuButton *, BottomMenuButton *>> pairs{
        {before->playbackButton(), after->playbackButton()},
        {before->msgButton(), after->msgButton()},
        {before->setButton(), after->setButton()}};
    for (const auto &pair : pairs) {
        const QFont switched = pair.first->caption()->font();
        const QFont started = pair.second->caption()->font();
        QCOMPARE(switched.family(), QStringLiteral("DejaVu Serif"));
        QCOMPARE(started.family(), switched.family());
        QCOMPARE(switched.pointSize(), captionSize);
        QCOMPARE(started.pointSize(), captionSize);
    }
    hander->setFont(saved);
}

QTEST_MAIN(TstVideoDeviceWidget)
#include "tst_videodevicewidget.moc"
