// The label that reads its picture when first needed: shown, painted while hidden (a grab of a
// page never opened) or asked for a size hint reads it; a hidden label nobody needs, or one of
// fixed size laid out, keeps it waiting; a label on screen reads it at once; only the last
// picture set is ever read.
#include "comm/PictureLabel.h"

#include <QImage>
#include <QTest>
#include <QVBoxLayout>

namespace {
QPixmap square(int side)
{
    QPixmap picture(side, side);
    picture.fill(Qt::red);
    return picture;
}

QSize shownSize(const QLabel &label)
{
    return label.pixmap() ? label.pixmap()->size() : QSize(0, 0);
}
} // namespace

class TstPictureLabel : public QObject
{
    Q_OBJECT
private slots:
    void readAtFirstNeed_data();
    void readAtFirstNeed();
    void fixedSizeLabelWaitsForItsShow();
    void onlyTheLastPictureIsRead();
    void visibleLabelReadsAtOnce();
};

void TstPictureLabel::readAtFirstNeed_data()
{
    QTest::addColumn<QString>("need");
    QTest::addColumn<bool>("read");
    QTest::newRow("nobody needs the hidden label") << "none" << false;
    QTest::newRow("its window is shown") << "show" << true;
    QTest::newRow("its page is grabbed before it was ever shown") << "grab" << true;
    QTest::newRow("a layout asks for its size hint") << "sizeHint" << true;
    QTest::newRow("a layout asks for its minimum size hint") << "minimumSizeHint" << true;
}

void TstPictureLabel::readAtFirstNeed()
{
    QFETCH(QString, need);
    QFETCH(bool, read);
    QWidget page;
    page.resize(100, 100);
    auto *label = new PictureLabel(&page);
    label->setGeometry(10, 10, 40, 40);
    int reads = 0;
    label->showWhenNeeded([label, &reads] {
        ++reads;
        label->setPixmap(square(30));
    });
    QCOMPARE(reads, 0);
    QVERIFY(label->picturePending());

    QSize hint;
    if (need == QLatin1String("show")) {
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
    } else if (need == QLatin1String("grab")) {
        const QImage shot = page.grab().toImage();
        // The picture is drawn in the first grab already, centred in the label's 40 by 40.
        QCOMPARE(shot.pixelColor(25, 25), QColor(Qt::red));
    } else if (need == QLatin1String("sizeHint")) {
        hint = label->sizeHint();
    } else if (need == QLatin1String("minimumSizeHint")) {
        hint = label->minimumSizeHint();
    }
    QCOMPARE(reads, read ? 1 : 0);
    QCOMPARE(label->picturePending(), !read);
    QCOMPARE(shownSize(*label), read ? QSize(30, 30) : QSize(0, 0));
    // A hint asked for reads first, so it is the hint of the label with its picture.
    if (hint.isValid())
        QCOMPARE(hint, QSize(30, 30));

    // Read once: later needs find it there.
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    label->sizeHint();
    QCOMPARE(reads, 1);
}

void TstPictureLabel::fixedSizeLabelWaitsForItsShow()
{
    // A hidden page laid out before its first show: the fixed label's place is its size.
    QWidget page;
    auto *layout = new QVBoxLayout(&page);
    auto *label = new PictureLabel;
    label->setFixedSize(40, 40);
    layout->addWidget(label);
    int reads = 0;
    label->showWhenNeeded([label, &reads] {
        ++reads;
        label->setPixmap(square(30));
    });
    page.resize(100, 100);
    layout->activate();
    QCOMPARE(reads, 0);
    const QRect place = label->geometry();
    QCOMPARE(place.size(), QSize(40, 40));

    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QCOMPARE(reads, 1);
    QCOMPARE(label->geometry(), place);
}

void TstPictureLabel::onlyTheLastPictureIsRead()
{
    QWidget page;
    auto *label = new PictureLabel(&page);
    QStringList reads;
    label->showWhenNeeded([&reads] { reads << QStringLiteral("first"); });
    label->showWhenNeeded([label, &reads] {
        reads << QStringLiteral("second");
        label->setPixmap(square(20));
    });
    label->loadPicture();
    QCOMPARE(reads, QStringList{QStringLiteral("second")});

    // A picture set at once drops one still waiting.
    label->showWhenNeeded([&reads] { reads << QStringLiteral("third"); });
    label->setPictureNow(square(10));
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QCOMPARE(reads, QStringList{QStringLiteral("second")});
    QCOMPARE(shownSize(*label), QSize(10, 10));
}

void TstPictureLabel::visibleLabelReadsAtOnce()
{
    QWidget page;
    auto *label = new PictureLabel(&page);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    int reads = 0;
    label->showWhenNeeded([&reads] { ++reads; });
    QCOMPARE(reads, 1);
    QVERIFY(!label->picturePending());
}

QTEST_MAIN(TstPictureLabel)
#include "tst_picturelabel.moc"
