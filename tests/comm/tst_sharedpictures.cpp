// Pictures read and scaled once and shared: the same pixels as reading and scaling the file
// each time, read from the file only once, and a missing file gives a null picture.
#include "comm/SharedPictures.h"

#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>

class TstSharedPictures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void scaledLikeTheFile_data();
    void scaledLikeTheFile();
    void readOnce();
    void missingFileIsNull();

private:
    QTemporaryDir m_dir;
    QString m_path;
};

void TstSharedPictures::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // A picture with detail that smooth scaling blends: a gradient with a sharp diagonal.
    QImage source(37, 23, QImage::Format_ARGB32);
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            source.setPixel(x, y, x > y ? qRgba(7 * x, 11 * y, 200, 255) : qRgba(0, 0, 0, 90));
    m_path = m_dir.filePath(QStringLiteral("picture.png"));
    QVERIFY(source.save(m_path));
}

void TstSharedPictures::scaledLikeTheFile_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("mode");
    QTest::newRow("larger, aspect ignored") << QSize(90, 90) << int(Qt::IgnoreAspectRatio);
    QTest::newRow("smaller, aspect kept") << QSize(20, 20) << int(Qt::KeepAspectRatio);
    QTest::newRow("by expanding") << QSize(50, 10) << int(Qt::KeepAspectRatioByExpanding);
}

void TstSharedPictures::scaledLikeTheFile()
{
    QFETCH(QSize, size);
    QFETCH(int, mode);
    const auto aspect = Qt::AspectRatioMode(mode);
    const QImage expected = QImage(m_path).scaled(size, aspect, Qt::SmoothTransformation);
    // Twice: the second one comes from what the first one kept.
    QCOMPARE(SharedPictures::scaledImage(m_path, size, aspect), expected);
    QCOMPARE(SharedPictures::scaledImage(m_path, size, aspect), expected);

    const QPixmap file(m_path);
    const QImage expectedPixmap =
        file.scaled(file.width(), size.height(), Qt::KeepAspectRatio, Qt::SmoothTransformation).toImage();
    QCOMPARE(SharedPictures::pixmapToHeight(m_path, size.height()).toImage(), expectedPixmap);
    QCOMPARE(SharedPictures::pixmapToHeight(m_path, size.height()).toImage(), expectedPixmap);
}

void TstSharedPictures::readOnce()
{
    const QString path = m_dir.filePath(QStringLiteral("once.png"));
    QImage red(4, 4, QImage::Format_RGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(path));
    const QImage first = SharedPictures::image(path);
    QCOMPARE(first.pixel(0, 0), QColor(Qt::red).rgb());

    // A second widget gets the picture read the first time, sharing its data.
    QVERIFY(QFile::remove(path));
    const QImage second = SharedPictures::image(path);
    QCOMPARE(second.cacheKey(), first.cacheKey());
}

void TstSharedPictures::missingFileIsNull()
{
    const QString path = m_dir.filePath(QStringLiteral("missing.png"));
    QVERIFY(SharedPictures::image(path).isNull());
    QVERIFY(SharedPictures::scaledImage(path, QSize(10, 10), Qt::IgnoreAspectRatio).isNull());
    QVERIFY(SharedPictures::pixmapToHeight(path, 10).isNull());
}

QTEST_MAIN(TstSharedPictures)
#include "tst_sharedpictures.moc"
