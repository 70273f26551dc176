// The icon read from its file when first drawn: not read before, non-null before (a button
// counts it in its size hint), drawn as QIcon(QPixmap(file)) at every size and mode once read,
// and a missing file gives a null icon as before.
#include "comm/FileIconEngine.h"

#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

class TstFileIconEngine : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void drawnAsThePictureIcon_data();
    void drawnAsThePictureIcon();
    void readWhenFirstDrawn();
    void missingFileIsNull();

private:
    QTemporaryDir m_dir;
    QString m_file;
};

void TstFileIconEngine::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Not square and with a soft edge, so scaling and the disabled look show.
    QImage image(48, 30, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(20, 160, 220));
    p.drawEllipse(QRectF(2.5, 2.5, 43, 25));
    p.end();
    m_file = m_dir.filePath(QStringLiteral("icon.png"));
    QVERIFY(image.save(m_file));
}

void TstFileIconEngine::drawnAsThePictureIcon_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("mode");
    QTest::newRow("natural size") << QSize(48, 30) << int(QIcon::Normal);
    QTest::newRow("scaled down") << QSize(40, 40) << int(QIcon::Normal);
    QTest::newRow("asked larger") << QSize(100, 60) << int(QIcon::Normal);
    QTest::newRow("disabled") << QSize(40, 40) << int(QIcon::Disabled);
}

void TstFileIconEngine::drawnAsThePictureIcon()
{
    QFETCH(QSize, size);
    QFETCH(int, mode);
    const QIcon expected{QPixmap(m_file)};
    const QIcon icon = FileIconEngine::icon(m_file);
    const auto m = QIcon::Mode(mode);
    QCOMPARE(icon.actualSize(size, m), expected.actualSize(size, m));
    QCOMPARE(icon.pixmap(size, m).toImage(), expected.pixmap(size, m).toImage());

    // On a button as the style draws it.
    QPushButton a;
    QPushButton b;
    a.setIcon(expected);
    b.setIcon(icon);
    for (QPushButton *button : {&a, &b}) {
        button->setIconSize(size);
        button->setEnabled(m != QIcon::Disabled);
        button->resize(120, 80);
    }
    QCOMPARE(b.sizeHint(), a.sizeHint());
    QCOMPARE(b.grab().toImage(), a.grab().toImage());
}

void TstFileIconEngine::readWhenFirstDrawn()
{
    auto *engine = new FileIconEngine(m_file);
    const QIcon icon(engine);
    QVERIFY(!icon.isNull());
    QPushButton button;
    button.setIcon(icon);
    button.setIconSize(QSize(40, 40));
    QCOMPARE(button.sizeHint(), [this] {
        QPushButton read;
        read.setIcon(QIcon(QPixmap(m_file)));
        read.setIconSize(QSize(40, 40));
        return read.sizeHint();
    }());
    QVERIFY(!engine->isRead());
    button.resize(100, 60);
    button.grab();
    QVERIFY(engine->isRead());
}

void TstFileIconEngine::missingFileIsNull()
{
    QVERIFY(FileIconEngine::icon(m_dir.filePath(QStringLiteral("none.png"))).isNull());
}

QTEST_MAIN(TstFileIconEngine)
#include "tst_fileiconengine.moc"
