// The checkable picture button against the style-sheet button it stands in for: the same
// pixels, unchecked and checked, at several sizes, for a translucent PNG and a JPEG larger and
// smaller than the button.
#include "comm/PictureCheckButton.h"
#include "support/PictureFiles.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

class TstPictureCheckButton : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void drawnAsTheBorderImage_data();
    void drawnAsTheBorderImage();

private:
    QTemporaryDir m_dir;
    QString m_off;
    QString m_on;
};

void TstPictureCheckButton::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // A soft translucent ring and an opaque picture with a sharp diagonal: scaling shows in both.
    QImage off(53, 53, QImage::Format_ARGB32);
    off.fill(Qt::transparent);
    QPainter p(&off);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(120, 120, 120, 200), 4));
    p.drawEllipse(QRectF(4, 4, 45, 45));
    p.end();
    const QImage on = PictureFiles::diagonal(QSize(120, 120));
    m_off = m_dir.filePath(QStringLiteral("off.png"));
    m_on = m_dir.filePath(QStringLiteral("on.jpg"));
    QVERIFY(off.save(m_off));
    QVERIFY(on.save(m_on, "JPG", 90));
}

void TstPictureCheckButton::drawnAsTheBorderImage_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<bool>("checked");
    for (int side : {37, 53, 60, 80}) {
        QTest::newRow(qPrintable(QStringLiteral("%1 unchecked").arg(side))) << side << false;
        QTest::newRow(qPrintable(QStringLiteral("%1 checked").arg(side))) << side << true;
    }
}

void TstPictureCheckButton::drawnAsTheBorderImage()
{
    QFETCH(int, side);
    QFETCH(bool, checked);
    // Both on a white row, as on the page.
    QWidget page;
    page.setStyleSheet(QStringLiteral("background-color:#ffffff"));
    auto *layout = new QVBoxLayout(&page);
    auto *sheet = new QPushButton;
    sheet->setCheckable(true);
    sheet->setStyleSheet(QStringLiteral("QPushButton{border-image:url(%1);border:0px;} "
                                        "QPushButton:checked{border-image:url(%2);border:0px;}")
                             .arg(m_off, m_on));
    auto *drawn = new PictureCheckButton(m_off, m_on);
    for (QPushButton *b : {sheet, static_cast<QPushButton *>(drawn)}) {
        b->setFocusPolicy(Qt::NoFocus);
        b->setFixedSize(side, side);
        b->setChecked(checked);
        layout->addWidget(b);
    }
    QVERIFY(drawn->isCheckable());
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    const QImage expected = sheet->grab().toImage();
    const QImage actual = drawn->grab().toImage();
    // The picture is there (not just the white row).
    QImage blank(expected.size(), expected.format());
    blank.fill(Qt::white);
    QVERIFY(expected != blank);
    QCOMPARE(actual.size(), QSize(side, side));
    QCOMPARE(actual, expected);
}

QTEST_MAIN(TstPictureCheckButton)
#include "tst_picturecheckbutton.moc"
