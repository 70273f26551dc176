/*
 * Drives RollingWidget with synthetic press, move, release, leave and wheel events and checks its
 * value, its offset, its currentValueChange signal and its pixels. Most tests build a Picker: 300
 * pixels high with six items shown, value set before range. grab() serves as the paint, and the
 * tests expect at most one step of a dragged value per paint. The spy expects one signal per
 * release, leave or wheel event, none while the pointer moves and none when only one value exists.
 * The last test saves a three-column panel as a screenshot for each profile.
 */
#include "support/ProfileRunner.h"
#include "comm/RollingWidget.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

namespace {

// A release carries no held buttons and a move no changing button, as real events do; x is always
// the horizontal centre.
void sendMouse(QWidget *w, QEvent::Type type, int y)
{
    const QPoint pos(w->width() / 2, y);
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, pos, w->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Only angleDelta is set; 120 is one notch, and a positive delta means the wheel turned up.
void sendWheel(QWidget *w, int delta)
{
    const QPointF pos(w->width() / 2, w->height() / 2);
    QWheelEvent e(pos, w->mapToGlobal(pos.toPoint()), QPoint(), QPoint(0, delta), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

// A picker 300 pixels high with 6 visible items: item length 50.
struct Picker
{
    RollingWidget w{Qt::Horizontal};
    QSignalSpy changed{&w, &RollingWidget::currentValueChange};

    // The value is set before the range, so a value outside it, as in rangeClampsValue, must be
    // clamped by setRange.
    Picker(int min, int max, int value)
    {
        w.m_showCount = 6;
        w.resize(120, 300);
        w.setCurrentValue(value);
        w.setRange(min, max);
    }
    // The paint after which a pending drag step is expected to be applied.
    void paint() { w.grab(); }
    // Press, move by dy in one event, paint, release, paint.
    void drag(int dy)
    {
        sendMouse(&w, QEvent::MouseButtonPress, 150);
        sendMouse(&w, QEvent::MouseMove, 150 + dy);
        paint();
        sendMouse(&w, QEvent::MouseButtonRelease, 150 + dy);
        paint();
    }
    // INT_MIN when nothing was emitted, so a missing signal fails any comparison with a real
    // value.
    int lastEmitted() const { return changed.isEmpty() ? INT_MIN : changed.last().at(0).toInt(); }
};

// Twelve two-digit entries, 01 to 12, for text mode.
QStringList months()
{
    QStringList l;
    for (int m = 1; m <= 12; ++m)
        l << QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
    return l;
}

} // namespace

class TstRollingWidget : public QObject
{
    Q_OBJECT
private slots:
    void snapsToNearestValue_data();
    void snapsToNearestValue();
    void longDragStepsOncePerPaint();
    void leavingActsAsRelease();
    void wheelSteps_data();
    void wheelSteps();
    void rangeClampsValue_data();
    void rangeClampsValue();
    void textList();
    void setterOrderDoesNotMatter_data();
    void setterOrderDoesNotMatter();
    void singleValuePaintsNothing();
    void paintsLinesAndMiddleValue();
    void valuesKeepClearOfTheLines_data();
    void valuesKeepClearOfTheLines();
    void screenshots_data();
    void screenshots();
};

void TstRollingWidget::snapsToNearestValue_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("dy");
    QTest::addColumn<int>("expected");
    // Items are 50 long: 24 pixels stays under half and snaps back, 25 reaches half and steps.
    // Dragging down brings the smaller value, dragging up the larger, and at either end the range
    // holds the value.
    QTest::newRow("24 down snaps back") << 30 << 24 << 30;
    QTest::newRow("25 down steps down") << 30 << 25 << 29;
    QTest::newRow("24 up snaps back") << 30 << -24 << 30;
    QTest::newRow("25 up steps up") << 30 << -25 << 31;
    QTest::newRow("49 down, one step") << 30 << 49 << 29;
    QTest::newRow("at minimum, down") << 0 << 40 << 0;
    QTest::newRow("at maximum, up") << 59 << -40 << 59;
    QTest::newRow("at minimum, up") << 0 << -40 << 1;
    QTest::newRow("at maximum, down") << 59 << 40 << 58;
}

void TstRollingWidget::snapsToNearestValue()
{
    QFETCH(int, value);
    QFETCH(int, dy);
    QFETCH(int, expected);

    Picker p(0, 59, value);
    QCOMPARE(p.w.itemLength(), 50);
    p.drag(dy);
    // One signal per release, even when the value snapped back to where it was.
    QCOMPARE(p.changed.count(), 1);
    QCOMPARE(p.lastEmitted(), expected);
    QCOMPARE(p.w.currentValue(), expected);
    QCOMPARE(p.w.offset(), 0);
    p.paint();
    QCOMPARE(p.changed.count(), 1); // one signal per release
}

void TstRollingWidget::longDragStepsOncePerPaint()
{
    Picker p(0, 59, 30);
    // Press at 20 rather than the centre, so the drag can cover 170 pixels, more than three items.
    sendMouse(&p.w, QEvent::MouseButtonPress, 20);
    sendMouse(&p.w, QEvent::MouseMove, 80); // offset 60
    // The paint takes one step: 30 becomes 29, and the 60 pixels less 50 leave offset 10.
    p.paint();
    QCOMPARE(p.w.currentValue(), 29);
    QCOMPARE(p.w.offset(), 10);
    sendMouse(&p.w, QEvent::MouseMove, 190); // offset 190 - 70 = 120
    // 120 pixels is over two items, yet this paint takes only one step, to 28 with 70 left; the
    // next paint takes the other, to 27 with 20 left.
    p.paint();
    QCOMPARE(p.w.currentValue(), 28); // one step per paint
    QCOMPARE(p.w.offset(), 70);
    p.paint();
    QCOMPARE(p.w.currentValue(), 27);
    QCOMPARE(p.w.offset(), 20);
    QVERIFY(p.changed.isEmpty()); // nothing while the finger moves

    sendMouse(&p.w, QEvent::MouseMove, 200); // offset 30: past half an item
    sendMouse(&p.w, QEvent::MouseButtonRelease, 200);
    // On release the 30 pixels, past half of 50, give one more step to 26, the offset returns to
    // 0, and the single signal carries 26.
    p.paint();
    QCOMPARE(p.w.currentValue(), 26); // at most one further step
    QCOMPARE(p.w.offset(), 0);
    QCOMPARE(p.changed.count(), 1);
    QCOMPARE(p.lastEmitted(), 26);
}

void TstRollingWidget::leavingActsAsRelease()
{
    Picker p(0, 23, 10);
    sendMouse(&p.w, QEvent::MouseButtonPress, 150);
    // Thirty pixels up, past half an item, towards the larger value 11.
    sendMouse(&p.w, QEvent::MouseMove, 120);
    // A leave with the button still pressed is expected to settle and emit as a release would.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&p.w, &leave);
    p.paint();
    QCOMPARE(p.lastEmitted(), 11);

    // Leaving without a press does nothing.
    QApplication::sendEvent(&p.w, &leave);
    p.paint();
    QCOMPARE(p.changed.count(), 1);
}

void TstRollingWidget::wheelSteps_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("expected");
    QTest::newRow("one notch down brings larger") << 10 << -120 << 11;
    QTest::newRow("one notch up brings smaller") << 10 << 120 << 9;
    QTest::newRow("less than a notch") << 10 << 100 << 10;
    // At either end a notch changes nothing, yet one signal is still expected, as with less than a
    // notch.
    QTest::newRow("at minimum") << 0 << 120 << 0;
    QTest::newRow("at maximum") << 23 << -120 << 23;
}

void TstRollingWidget::wheelSteps()
{
    QFETCH(int, value);
    QFETCH(int, delta);
    QFETCH(int, expected);
    Picker p(0, 23, value);
    sendWheel(&p.w, delta);
    p.paint();
    QCOMPARE(p.changed.count(), 1);
    QCOMPARE(p.lastEmitted(), expected);
}

void TstRollingWidget::rangeClampsValue_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("expected");
    // Picker sets the value first, so 75 clamps down to 59 and 0 clamps up to 1970.
    QTest::newRow("minutes") << 75 << 0 << 59 << 59;
    QTest::newRow("years") << 0 << 1970 << 2270 << 1970;
    QTest::newRow("inside") << 2024 << 1970 << 2270 << 2024;
}

void TstRollingWidget::rangeClampsValue()
{
    QFETCH(int, value);
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, expected);
    Picker p(min, max, value);
    QCOMPARE(p.w.currentValue(), expected);
    QCOMPARE(p.w.minimum(), min);
    QCOMPARE(p.w.maximum(), max);
    // A zero drag is just a press and release, so it emits the clamped value the widget holds.
    p.drag(0);
    QCOMPARE(p.lastEmitted(), expected);
}

void TstRollingWidget::textList()
{
    Picker p(0, 59, 7);
    // An empty list before any text mode leaves number mode and the range 0 to 59 untouched.
    p.w.setTextList({});
    QVERIFY(!p.w.isTextMode());
    QCOMPARE(p.w.maximum(), 59);

    // Twelve entries make the range 0 to 11; the value 7 fits and is kept.
    p.w.setTextList(months());
    QVERIFY(p.w.isTextMode());
    QCOMPARE(p.w.minimum(), 0);
    QCOMPARE(p.w.maximum(), 11);
    QCOMPARE(p.w.currentValue(), 7);

    // Once in text mode, an empty list neither leaves it nor changes the range.
    p.w.setTextList({});
    QVERIFY(p.w.isTextMode());
    QCOMPARE(p.w.maximum(), 11);

    // Two entries clamp 7 to 1, the last index; dragging up from there stays at 1, and dragging
    // down steps to 0.
    p.w.setTextList({QStringLiteral("a"), QStringLiteral("b")});
    QCOMPARE(p.w.currentValue(), 1);
    p.drag(-30);
    QCOMPARE(p.lastEmitted(), 1);
    p.drag(30);
    QCOMPARE(p.lastEmitted(), 0);
}

void TstRollingWidget::setterOrderDoesNotMatter_data()
{
    QTest::addColumn<QString>("order");
    QTest::newRow("value, list") << "VL";
    QTest::newRow("list, value") << "LV";
    QTest::newRow("range, list, value") << "RLV";
    QTest::newRow("list, range, value") << "LRV";
    QTest::newRow("value, list, range") << "VLR";
    QTest::newRow("list, value, range") << "LVR";
}

// Whatever the order, a value beyond a three-entry list shows and reports the last entry, and
// the picker never reaches past it.
void TstRollingWidget::setterOrderDoesNotMatter()
{
    QFETCH(QString, order);
    // Built by hand instead of with Picker so each setter order can be applied.
    RollingWidget w(Qt::Horizontal);
    w.m_showCount = 6;
    w.resize(120, 300);
    QSignalSpy changed(&w, &RollingWidget::currentValueChange);
    for (QChar step : order) {
        if (step == QLatin1Char('V'))
            w.setCurrentValue(10);
        else if (step == QLatin1Char('L'))
            w.setTextList({QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")});
        else
            w.setRange(0, 20);
    }
    QCOMPARE(w.currentValue(), 2);
    w.grab();

    sendMouse(&w, QEvent::MouseButtonPress, 150);
    sendMouse(&w, QEvent::MouseMove, 50); // two items up: towards larger values
    // Two paints for the two steps the 100 pixels ask for; the value must still stay at 2.
    w.grab();
    w.grab();
    sendMouse(&w, QEvent::MouseButtonRelease, 50);
    w.grab();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.last().at(0).toInt(), 2);

    sendWheel(&w, 120);
    w.grab();
    QCOMPARE(changed.last().at(0).toInt(), 1);
}

void TstRollingWidget::singleValuePaintsNothing()
{
    Picker p(5, 5, 5);
    // Without background fill, the pixel near the top is expected not to be white: a single value
    // paints no background there.
    p.w.setAutoFillBackground(false);
    const QImage before = p.w.grab().toImage();
    QVERIFY(before.pixelColor(60, 10) != QColor(Qt::white));

    p.w.setTextList({QStringLiteral("only")});
    // With one entry a drag emits nothing and leaves the picture as it was.
    p.drag(-40);
    QVERIFY(p.changed.isEmpty());
    QCOMPARE(p.w.grab().toImage(), before);
}

void TstRollingWidget::paintsLinesAndMiddleValue()
{
    Picker p(0, 23, 12);
    const QImage img = p.w.grab().toImage();
    QCOMPARE(img.pixelColor(3, 5), QColor(Qt::white));
    // Antialiased 1-pixel lines at 2 * (300 / 5) and 3 * (300 / 5) darken the rows around them.
    for (int y : {120, 180}) {
        QVERIFY(img.pixelColor(3, y - 1).lightness() < 160 || img.pixelColor(3, y).lightness() < 160);
        QCOMPARE(img.pixelColor(3, y - 5), QColor(Qt::white));
    }

    // The middle value is blue, its neighbours dimmed black; nothing beyond the range.
    int blue = 0;
    // Rows 125 to 175 lie between the lines at 120 and 180, where the middle value is expected in
    // exact blue.
    for (int y = 125; y < 176; ++y)
        for (int x = 0; x < img.width(); ++x)
            blue += img.pixelColor(x, y) == QColor(0, 0, 255);
    QVERIFY(blue > 0);
    int dark = 0;
    // The rows above the upper line hold the smaller neighbours, expected as darker ink.
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < img.width(); ++x)
            dark += img.pixelColor(x, y).lightness() < 200;
    QVERIFY(dark > 0);

    // At value 0 there is no smaller value, so the same rows must stay white throughout.
    Picker top(0, 23, 0);
    const QImage atMin = top.w.grab().toImage();
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < atMin.width(); ++x)
            QCOMPARE(atMin.pixelColor(x, y), QColor(Qt::white));
}

void TstRollingWidget::valuesKeepClearOfTheLines_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("value");
    QTest::addColumn<QStringList>("texts"); // empty: numbers 0 to 59
    // The heights of the choosers of both profiles; six values shown, as every chooser does.
    for (int height : {300, 400, 360, 260}) {
        QTest::addRow("%d px: 10 among 9 and 11", height) << height << 10 << QStringList();
        QTest::addRow("%d px: 38 among 37 and 39", height) << height << 38 << QStringList();
        QTest::addRow("%d px: zones", height) << height << 1
                                              << QStringList{"GMT+7", "GMT+8", "GMT+9"};
    }
}

// Between the two selection lines and a few pixels on either side of them there is no ink but
// the lines': neither the middle value nor its neighbours touch them.
void TstRollingWidget::valuesKeepClearOfTheLines()
{
    QFETCH(int, height);
    QFETCH(int, value);
    QFETCH(QStringList, texts);
    // The font is replaced only while the Picker is built and then restored for later tests; if
    // the font file does not load, families is empty and the default font stays.
    const QFont saved = QApplication::font();
    // The interface font, as on the device.
    const int id = QFontDatabase::addApplicationFont(QCoreApplication::applicationDirPath()
                                                     + QStringLiteral("/fonts/SourceHanSansCN_zt.ttf"));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (!families.isEmpty())
        QApplication::setFont(QFont(families.first()));
    Picker p(0, 59, value);
    QApplication::setFont(saved);
    if (!texts.isEmpty())
        p.w.setTextList(texts);
    // For height 260, fifth is 52 and the lines fall at 104 and 156.
    p.w.resize(180, height);
    const QImage img = p.w.grab().toImage();
    const int fifth = height / 5;
    for (int line : {2 * fifth, 3 * fifth}) {
        // Rows line - 1 and line are skipped, since the antialiased line itself may darken them.
        for (int y : {line - 5, line - 4, line - 3, line - 2, line + 1, line + 2, line + 3, line + 4}) {
            for (int x = 0; x < img.width(); ++x)
                QVERIFY2(img.pixelColor(x, y) == QColor(Qt::white),
                         qPrintable(QStringLiteral("ink at (%1, %2), the line at %3").arg(x).arg(y).arg(line)));
        }
    }
    // The middle value is still drawn between the lines.
    int blue = 0;
    // Bluish pixels count, not only exact (0, 0, 255), in the rows strictly between the lines.
    for (int y = 2 * fifth + 1; y < 3 * fifth - 1; ++y)
        for (int x = 0; x < img.width(); ++x)
            blue += img.pixelColor(x, y).blue() > 200 && img.pixelColor(x, y).red() < 100;
    QVERIFY(blue > 0);
}

void TstRollingWidget::screenshots_data()
{
    QTest::addColumn<int>("profile");
    QTest::addColumn<QSize>("screen");
    // The panel is half the screen: 640 by 400 for profile 0, 512 by 300 for profile 1.
    QTest::newRow("profile 0") << 0 << QSize(1280, 800);
    QTest::newRow("profile 1") << 1 << QSize(1024, 600);
}

// A time-zone style chooser: hours, minutes and a text column, half the screen in size.
void TstRollingWidget::screenshots()
{
    QFETCH(int, profile);
    QFETCH(QSize, screen);

    QWidget panel;
    panel.setFixedSize(screen.width() / 2, screen.height() / 2);
    auto *layout = new QHBoxLayout(&panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);

    // The columns use different setter orders: value then range, range then value, list then
    // value.
    auto *hours = new RollingWidget(Qt::Horizontal, &panel);
    hours->m_showCount = 6;
    hours->setCurrentValue(8);
    hours->setRange(0, 23);
    auto *minutes = new RollingWidget(Qt::Horizontal, &panel);
    minutes->m_showCount = 6;
    minutes->setRange(0, 59);
    minutes->setCurrentValue(30);
    auto *month = new RollingWidget(Qt::Horizontal, &panel);
    month->m_showCount = 6;
    month->setTextList(months());
    month->setCurrentValue(0);
    for (RollingWidget *w : {hours, minutes, month})
        layout->addWidget(w);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));

    // Leave the minutes column mid-drag so the picture shows a moving column too.
    sendMouse(minutes, QEvent::MouseButtonPress, minutes->height() / 2);
    // A third of an item stays under the half threshold, and with no release nothing is emitted.
    sendMouse(minutes, QEvent::MouseMove, minutes->height() / 2 - minutes->itemLength() / 3);

    const QString dir = ProfileRunner::screenshotDir();
    // For example rollingwidget_profile1.png in the directory ProfileRunner gives.
    const QString file = QStringLiteral("%1/rollingwidget_profile%2.png").arg(dir).arg(profile);
    QVERIFY(panel.grab().save(file));
    qInfo("saved %s", qPrintable(QDir::cleanPath(file)));
}

QTEST_MAIN(TstRollingWidget)
#include "tst_rollingwidget.moc"
