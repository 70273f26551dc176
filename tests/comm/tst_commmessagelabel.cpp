/*
 * Checks the rising toast label: where it starts and ends on a page, how its style sheet follows
 * its opacity, and each path through its life of rise, stand, fade and self-deletion. Most tests
 * seek the geometry and opacity animations the label exposes by hand with setCurrentTime and then
 * flush deferred deletes, so a QPointer shows the moment the label has deleted itself. The
 * constructor takes the text, parent, font size in pixels, the area it is placed in, then rise,
 * stand and fade durations in milliseconds.
 */
#include "comm/CommMessageLabel.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QPropertyAnimation>
#include <QTest>

// The toast is driven by moving its animations' clocks by hand, so no test sleeps for the real
// durations; one test runs shortened durations through the event loop end to end.
class TstCommMessageLabel : public QObject
{
    Q_OBJECT
private slots:
    void placement_data();
    void placement();
    void styleFollowsOpacity_data();
    void styleFollowsOpacity();
    void risesThenStandsThenFades();
    void withoutRiseStandsAtOnceUntilFadeOut();
    void fadeOutDuringRiseStopsWhereItIs();
    void fadeOutZeroDeletesAtOnce();
    void emptyTextStillShowsPlate();
    void controllerTextShownAsWritten();
    void shortToastRunsItsCourse();

private:
    // Delivers pending deleteLater requests without returning to the event loop, so a QPointer to
    // a label that has finished turns null right here.
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

void TstCommMessageLabel::placement_data()
{
    QTest::addColumn<QSizeF>("area");
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<QPointF>("finalTopLeft");
    QTest::addColumn<QPointF>("startTopLeft");
    // In every row the final top is 0.8 of the area height minus the toast height (720 * 0.8 - 50
    // = 526), the left centres the toast ((1280 - 300) / 2 = 490), and the start is one toast
    // height plus 10 lower (526 + 50 + 10 = 586).
    QTest::newRow("1280x720 page, 300x50 toast")
        << QSizeF(1280, 720) << QSizeF(300, 50) << QPointF(490, 526) << QPointF(490, 586);
    QTest::newRow("1024x600 page, 300x50 toast")
        << QSizeF(1024, 600) << QSizeF(300, 50) << QPointF(362, 430) << QPointF(362, 490);
    // Area 1001x7 and toast 100x3 give left 450.5, final top 5.6 - 3 = 2.6 and start top 2.6 + 3 +
    // 10 = 15.6, so no step may round.
    QTest::newRow("odd sizes keep fractions")
        << QSizeF(1001, 7) << QSizeF(100, 3) << QPointF(450.5, 2.6) << QPointF(450.5, 15.6);
}

void TstCommMessageLabel::placement()
{
    QFETCH(QSizeF, area);
    QFETCH(QSizeF, size);
    QFETCH(QPointF, finalTopLeft);
    QFETCH(QPointF, startTopLeft);

    const QRectF end = CommMessageLabel::finalRect(area, size);
    const QRectF start = CommMessageLabel::startRect(area, size);
    QCOMPARE(end.topLeft(), finalTopLeft);
    QCOMPARE(start.topLeft(), startTopLeft);
    // Only the position moves between start and end; both rectangles keep the size that was asked
    // for.
    QCOMPARE(end.size(), size);
    QCOMPARE(start.size(), size);
}

void TstCommMessageLabel::styleFollowsOpacity_data()
{
    QTest::addColumn<double>("opacity");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("plate");
    // The text alpha equals the opacity and the plate alpha is 0.6 times it, so half opacity gives
    // 0.5 and 0.3.
    QTest::newRow("full") << 1.0 << "rgba(0, 0, 0, 1)" << "rgba(80, 80, 80, 0.6)";
    QTest::newRow("half") << 0.5 << "rgba(0, 0, 0, 0.5)" << "rgba(80, 80, 80, 0.3)";
    QTest::newRow("gone") << 0.0 << "rgba(0, 0, 0, 0)" << "rgba(80, 80, 80, 0)";
}

void TstCommMessageLabel::styleFollowsOpacity()
{
    QFETCH(double, opacity);
    QFETCH(QString, text);
    QFETCH(QString, plate);

    QWidget page;
    // Rise and stand of 0 leave the label standing at full opacity, so the explicit setOpacity
    // below is the only change to the style.
    auto *toast = new CommMessageLabel(QStringLiteral("Saved"), &page, 23, QRectF(0, 0, 800, 600),
                                       0, 0, 1000);
    toast->setOpacity(opacity);
    QCOMPARE(toast->opacity(), opacity);
    const QString style = toast->styleSheet();
    QVERIFY2(style.contains(QStringLiteral("color:") + text), qPrintable(style));
    QVERIFY2(style.contains(QStringLiteral("background-color:") + plate), qPrintable(style));
    QVERIFY(style.contains(QLatin1String("font:23px;")));
    QVERIFY(style.contains(QLatin1String("border-radius:10px;padding:8px 20px;")));
}

void TstCommMessageLabel::risesThenStandsThenFades()
{
    QWidget page;
    page.resize(1280, 720);
    const QRectF area(0, 0, 1280, 720);
    QPointer<CommMessageLabel> toast =
        new CommMessageLabel(QStringLiteral("Wi-Fi connected"), &page, 20, area, 1000, 2000, 1000);
    // The label sizes itself to its minimum size hint, so the expected rectangles are built from
    // that size.
    const QSizeF size = toast->minimumSizeHint();
    const QRect start = CommMessageLabel::startRect(area.size(), size).toRect();
    const QRect end = CommMessageLabel::finalRect(area.size(), size).toRect();

    QPropertyAnimation *rise = toast->geometryAnimation();
    QPropertyAnimation *opacity = toast->opacityAnimation();
    QVERIFY(rise && opacity);
    // The geometry animation spans rise plus stand, 1000 + 2000 ms; the opacity animation covers
    // only the 1000 ms fade-in.
    QCOMPARE(rise->duration(), 3000);
    QCOMPARE(opacity->duration(), 1000);

    rise->setCurrentTime(0);
    opacity->setCurrentTime(0);
    QCOMPARE(toast->geometry(), start);
    QCOMPARE(toast->opacity(), 0.0);

    // Half-way through the rise: half-way up, half faded in.
    rise->setCurrentTime(500);
    opacity->setCurrentTime(500);
    QCOMPARE(toast->geometry().top(), (start.top() + end.top()) / 2);
    QCOMPARE(toast->geometry().left(), end.left());
    QCOMPARE(toast->opacity(), 0.5);

    // Risen at 1000 ms, then standing still until 3000 ms.
    rise->setCurrentTime(1000);
    opacity->setCurrentTime(1000);
    QCOMPARE(toast->geometry(), end);
    QCOMPARE(toast->opacity(), 1.0);
    rise->setCurrentTime(2999);
    QCOMPARE(toast->geometry(), end);
    // Until its end the geometry animation is still held, because the stand is part of it.
    QVERIFY(toast->geometryAnimation());

    // The end of the stand starts the fade-out from full opacity.
    rise->setCurrentTime(3000);
    // Reaching 3000 ms drops the geometry animation and restarts the same opacity animation as the
    // fade-out, with the fade duration.
    QVERIFY(!toast->geometryAnimation());
    QCOMPARE(opacity->state(), QAbstractAnimation::Running);
    QCOMPARE(opacity->duration(), 1000);
    opacity->setCurrentTime(0);
    QCOMPARE(toast->opacity(), 1.0);
    opacity->setCurrentTime(500);
    QCOMPARE(toast->opacity(), 0.5);
    QCOMPARE(toast->geometry(), end);

    // A second fadeOut while fading changes nothing.
    toast->fadeOut(100);
    // The 100 ms asked for is ignored while a fade runs; flushing deletes shows the label is not
    // deleted early either.
    QCOMPARE(opacity->duration(), 1000);
    flushDeletes();
    QVERIFY(toast);

    opacity->setCurrentTime(1000);
    flushDeletes();
    // The end of the fade schedules the label's own deletion.
    QVERIFY(toast.isNull());
}

void TstCommMessageLabel::withoutRiseStandsAtOnceUntilFadeOut()
{
    QWidget page;
    const QRectF area(0, 0, 1024, 600);
    QPointer<CommMessageLabel> toast =
        new CommMessageLabel(QStringLiteral("Done"), &page, 20, area, 0, 0, 1000);
    // With no rise there is no geometry animation at all; the label is placed at its final
    // rectangle at full opacity.
    QVERIFY(!toast->geometryAnimation());
    QCOMPARE(toast->geometry(),
             CommMessageLabel::finalRect(area.size(), toast->minimumSizeHint()).toRect());
    QCOMPARE(toast->opacity(), 1.0);
    // A stand of 0 means no timed fade-out: after 50 ms of event loop the label is still there and
    // opaque, and only fadeOut ends it.
    QTest::qWait(50);
    QVERIFY(toast);
    QCOMPARE(toast->opacity(), 1.0);

    toast->fadeOut(500);
    QPropertyAnimation *opacity = toast->opacityAnimation();
    QCOMPARE(opacity->state(), QAbstractAnimation::Running);
    QCOMPARE(opacity->duration(), 500);
    opacity->setCurrentTime(500);
    flushDeletes();
    QVERIFY(toast.isNull());
}

void TstCommMessageLabel::fadeOutDuringRiseStopsWhereItIs()
{
    QWidget page;
    const QRectF area(0, 0, 1280, 720);
    QPointer<CommMessageLabel> toast =
        new CommMessageLabel(QStringLiteral("Busy"), &page, 20, area, 1000, 2000, 1000);
    toast->geometryAnimation()->setCurrentTime(500);
    toast->opacityAnimation()->setCurrentTime(500);
    const QRect midRise = toast->geometry();
    // A greater top means the label is still below its final place, part-way through the rise.
    QVERIFY(midRise.top() > CommMessageLabel::finalRect(area.size(), toast->minimumSizeHint()).top());

    toast->fadeOut(500);
    // Fading out during the rise drops the geometry animation at once.
    QVERIFY(!toast->geometryAnimation());
    QPropertyAnimation *opacity = toast->opacityAnimation();
    QCOMPARE(opacity->duration(), 500);
    opacity->setCurrentTime(0);
    // The fade starts from full opacity even though the fade-in had reached only 0.5.
    QCOMPARE(toast->opacity(), 1.0);
    opacity->setCurrentTime(250);
    QCOMPARE(toast->opacity(), 0.5);
    flushDeletes(); // the dropped rise goes away, the toast does not move
    QCOMPARE(toast->geometry(), midRise);

    opacity->setCurrentTime(500);
    flushDeletes();
    QVERIFY(toast.isNull());
}

void TstCommMessageLabel::fadeOutZeroDeletesAtOnce()
{
    QWidget page;
    QPointer<CommMessageLabel> rising = new CommMessageLabel(
        QStringLiteral("a"), &page, 20, QRectF(0, 0, 800, 600), 1000, 2000, 1000);
    QPointer<CommMessageLabel> standing = new CommMessageLabel(
        QStringLiteral("b"), &page, 20, QRectF(0, 0, 800, 600), 0, 0, 1000);
    // A zero fade skips the animation; after the deferred deletes both labels are gone, whether
    // they were rising or standing.
    rising->fadeOut(0);
    standing->fadeOut(0);
    flushDeletes();
    QVERIFY(rising.isNull());
    QVERIFY(standing.isNull());
}

void TstCommMessageLabel::emptyTextStillShowsPlate()
{
    QWidget page;
    auto *toast = new CommMessageLabel(QString(), &page, 20, QRectF(0, 0, 800, 600), 0, 0, 0);
    // With empty text the size still holds the padding of 20 px on each side and 8 px above and
    // below, so at least 40x16.
    QVERIFY(toast->minimumSizeHint().width() >= 40);
    QVERIFY(toast->minimumSizeHint().height() >= 16);
    QCOMPARE(toast->size(), toast->minimumSizeHint());
}

void TstCommMessageLabel::controllerTextShownAsWritten()
{
    // A version text from the controller that looks like markup: its characters are the toast,
    // so the plate is as wide as they are.
    QWidget page;
    const QString text = QStringLiteral("<b>V2.0</b><img src=\"/dev/zero\">");
    auto *toast = new CommMessageLabel(text, &page, 20, QRectF(0, 0, 800, 600), 0, 0, 0);
    // Plain text format keeps the markup from being rendered, so tags and image sources show as
    // characters.
    QCOMPARE(toast->textFormat(), Qt::PlainText);
    // The plate must fit the raw characters, tags included.
    QVERIFY(toast->minimumSizeHint().width() >= toast->fontMetrics().horizontalAdvance(text));
}

void TstCommMessageLabel::shortToastRunsItsCourse()
{
    QWidget page;
    page.resize(640, 480);
    page.show();
    QPointer<CommMessageLabel> toast = new CommMessageLabel(
        QStringLiteral("Short"), &page, 20, QRectF(0, 0, 640, 480), 20, 20, 20);
    toast->show();
    QVERIFY(toast->geometryAnimation());
    // The geometry animation must end first, or the label may already be gone, which the QPointer
    // check allows.
    QTRY_VERIFY_WITH_TIMEOUT(!toast || !toast->geometryAnimation(), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(toast.isNull(), 5000);
}

QTEST_MAIN(TstCommMessageLabel)
#include "tst_commmessagelabel.moc"
