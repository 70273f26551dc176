// The label on a stretched picture against the style-sheet label it stands in for: the same
// pixels for a translucent and an opaque picture, with and without text, at several sizes.
#include "comm/PlateLabel.h"
#include "support/PictureFiles.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

// Each row puts the same text on a QLabel drawn by border-image and on a PlateLabel given the same
// picture through setPlate, then compares the two grabs pixel for pixel.
class TstPlateLabel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void drawnAsTheBorderImage_data();
    void drawnAsTheBorderImage();

private:
    QTemporaryDir m_dir;
};

void TstPlateLabel::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // A translucent rounded plate and an opaque picture with a sharp diagonal.
    QImage plate(90, 60, QImage::Format_ARGB32);
    plate.fill(Qt::transparent);
    QPainter p(&plate);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0, 0, 0, 160));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(1.5, 1.5, 87, 57), 12, 12);
    p.end();
    QVERIFY(plate.save(m_dir.filePath(QStringLiteral("plate.png"))));
    // The opaque JPEG is 300 by 200, so a label smaller than it must shrink the picture rather
    // than stretch it.
    QVERIFY(PictureFiles::diagonal(QSize(300, 200)).save(m_dir.filePath(QStringLiteral("opaque.jpg")), "JPG", 90));
}

void TstPlateLabel::drawnAsTheBorderImage_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("text");
    // The 426 by 200 and 341 by 150 labels stretch the 90 by 60 plate unevenly in each direction,
    // so a wrong scale shows at the rounded corners.
    QTest::newRow("translucent plate, busy text") << "plate.png" << QSize(426, 200) << "Setting...";
    QTest::newRow("translucent plate, wrapped text") << "plate.png" << QSize(341, 150)
                                                      << "A long notice that does not fit on one line of the plate";
    QTest::newRow("translucent plate, empty") << "plate.png" << QSize(426, 200) << "";
    QTest::newRow("opaque picture, smaller than it") << "opaque.jpg" << QSize(120, 90) << "Done";
}

void TstPlateLabel::drawnAsTheBorderImage()
{
    QFETCH(QString, file);
    QFETCH(QSize, size);
    QFETCH(QString, text);
    const QString path = m_dir.filePath(file);
    QWidget page;
    page.setStyleSheet(QStringLiteral("background-color:#ffffff"));
    auto *layout = new QVBoxLayout(&page);
    auto *sheet = new QLabel;
    sheet->setStyleSheet(QStringLiteral("QLabel{font:30px;color:#ffffff;border-image:url(%1);}").arg(path));
    auto *drawn = new PlateLabel;
    // The drawn label's sheet keeps the font and colour but has no border-image: its picture comes
    // only from setPlate, so the comparison tests PlateLabel's own drawing.
    drawn->setStyleSheet(QStringLiteral("QLabel{font:30px;color:#ffffff;}"));
    drawn->setPlate(path);
    // Both labels get the same text settings and fixed size after their own sheets, so only the
    // way the picture is drawn can differ.
    for (QLabel *l : {sheet, static_cast<QLabel *>(drawn)}) {
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
        l->setFixedSize(size);
        l->setText(text);
        layout->addWidget(l);
    }
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    const QImage expected = sheet->grab().toImage();
    QImage blank(expected.size(), expected.format());
    blank.fill(Qt::white);
    // A plain white grab would mean border-image drew nothing, and a drawn label that also drew
    // nothing would then pass.
    QVERIFY(expected != blank);
    QCOMPARE(drawn->grab().toImage(), expected);
}

QTEST_MAIN(TstPlateLabel)
#include "tst_platelabel.moc"
