/*
 * Exercises the slide switch widget under QtTest: its track and knob geometry for several sizes,
 * its size hint, tap handling with the knob animation, the signals and error it emits, the guard
 * against fast retaps, touch input and its painting. The helpers drive the widget synchronously.
 * tick fires the animation timer's timeout directly, release sends a lone mouse release at the
 * centre, and render paints the widget into an image. initTestCase sets up the test root and the
 * screen profile singleton once for the run, and init drains the recorded key clicks so that each
 * test sees only its own.
 */
#include "comm/CommSwitchButton.h"
#include "support/KeyClicks.h"
#include "support/ProfileRunner.h"
#include "support/TestRoot.h"
#include "sys/CommHander.h"
#include "sys/GlobalStackedWidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTouchDevice>
#include <QTouchEvent>

namespace {
// Finds a timer the widget owns by its object name and returns null if no child has that name.
// Callers that go on to use the timer check it with QVERIFY first.
QTimer *timerOf(QObject *o, const char *name)
{
    return o->findChild<QTimer *>(QLatin1String(name));
}

// One animation tick as the timer would run it.
void tick(CommSwitchButton &sw)
{
    // Emitting timeout directly runs one animation step at once, so tests step the slide exactly
    // without waiting for the 30 ms interval or running the event loop.
    QMetaObject::invokeMethod(timerOf(&sw, "CSButtonTmr"), "timeout", Qt::DirectConnection);
}

// Sizes the switch and shows it off screen so that it receives its resize event at once.
void place(CommSwitchButton &sw, const QSize &size)
{
    sw.resize(size);
    // WA_DontShowOnScreen lets show() deliver the resize and show events without opening a visible
    // window.
    sw.setAttribute(Qt::WA_DontShowOnScreen);
    sw.show();
}

// The switch alone on a transparent image.
QImage render(CommSwitchButton &sw)
{
    // The widget is painted over a transparent fill, and the result is converted to plain ARGB32
    // so that the pixel checks read values that are not premultiplied.
    QImage img(sw.size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    sw.render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    return img.convertToFormat(QImage::Format_ARGB32);
}

void release(CommSwitchButton &sw)
{
    // Only a release is sent, with no press before it; the tests below show that a release alone
    // toggles the switch.
    QMouseEvent ev(QEvent::MouseButtonRelease, QPointF(sw.width() / 2, sw.height() / 2),
                   Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&sw, &ev);
}
} // namespace

class TstCommSwitchButton : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void geometry_data();
    void geometry();
    void minimumSizeHint_data();
    void minimumSizeHint();
    void tapSlidesKnobToTheEnd();
    void setCheckedIsSilent();
    void guardRefusesSecondTap_data();
    void guardRefusesSecondTap();
    void disabledTapDoesNothing();
    void touchEndTapsAndRestartsIdle();
    void resizeDuringSlideRestsKnob();
    void screenshots();

private:
    // Owns the test root for the whole run and is released when the test object is destroyed.
    QScopedPointer<TestRoot> m_root;
};

void TstCommSwitchButton::initTestCase()
{
    // The root is created and checked first. The screen profile singleton is then created with the
    // profile of this process, before any test builds a switch.
    m_root.reset(new TestRoot);
    QVERIFY(m_root->isValid());
    CommHander::getInstance(ProfileRunner::profile());
}

void TstCommSwitchButton::init()
{
    // Discards key clicks left by earlier tests, so that each test's KeyClicks::take sees only the
    // clicks it caused.
    KeyClicks::take();
}

void TstCommSwitchButton::geometry_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("track");
    QTest::addColumn<double>("knob");
    QTest::addColumn<int>("step");
    // In every row the knob diameter is the track height minus 4, and the right end is track x +
    // track width - track height - 1; for example 1 + 83 - 38 - 1 = 45 and 1 + 66 - 30 - 1 = 36.
    QTest::addColumn<int>("rightEnd");
    // The row switches: at least a fifteenth of the screen width on either profile.
    QTest::newRow("profile 0 row, 85x38") << QSize(85, 38) << QRect(1, 0, 83, 38) << 34.0 << 8 << 45;
    QTest::newRow("profile 1 row, 68x30") << QSize(68, 30) << QRect(1, 0, 66, 30) << 26.0 << 6 << 36;
    // A widget wider than its track centres it: (200 - 83) / 2 = 58.5, which gives x 58.
    QTest::newRow("wide widget centres the track")
        << QSize(200, 38) << QRect(58, 0, 83, 38) << 34.0 << 8 << 102;
    // This row keeps the 30 pixel high track of the 68x30 row at y (50 - 30) / 2 = 10, but spans
    // the full 68 pixel width from x 0.
    QTest::newRow("tall widget centres vertically")
        << QSize(68, 50) << QRect(0, 10, 68, 30) << 26.0 << 6 << 37;
}

void TstCommSwitchButton::geometry()
{
    QFETCH(QSize, size);
    QFETCH(QRect, track);
    QFETCH(double, knob);
    QFETCH(int, step);
    QFETCH(int, rightEnd);

    CommSwitchButton sw;
    place(sw, size);
    QCOMPARE(sw.trackRect(), track);
    QCOMPARE(sw.knobDiameter(), knob);
    QCOMPARE(sw.step(), step);
    QCOMPARE(sw.knobPosition(), track.x()); // off: resting at the left end
    // setChecked moves the knob straight to the right end with no slide, so its position and its
    // target already agree.
    sw.setChecked(true);
    QCOMPARE(sw.knobPosition(), rightEnd);
    QCOMPARE(sw.knobTarget(), rightEnd);
}

void TstCommSwitchButton::minimumSizeHint_data()
{
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QSize>("hint");
    QTest::newRow("width 85") << QSize(85, 0) << QSize(85, 38);
    QTest::newRow("width 68") << QSize(68, 0) << QSize(68, 30);
    // A minimum height above the default raises the hint: a minimum of 40 high gives a hint 88
    // wide, even though the minimum width is only 20.
    QTest::newRow("height wins") << QSize(20, 40) << QSize(88, 40);
}

void TstCommSwitchButton::minimumSizeHint()
{
    QFETCH(QSize, minimum);
    QFETCH(QSize, hint);
    CommSwitchButton sw;
    sw.setMinimumSize(minimum);
    QCOMPARE(sw.minimumSizeHint(), hint);
}

void TstCommSwitchButton::tapSlidesKnobToTheEnd()
{
    CommSwitchButton sw;
    place(sw, QSize(85, 38));
    QSignalSpy checked(&sw, &CommSwitchButton::checkedSignal);
    QTimer *anim = timerOf(&sw, "CSButtonTmr");
    QVERIFY(anim);
    QCOMPARE(anim->interval(), 30);

    // The tap emits checkedSignal(true), records one key click (0, 1), checks the switch and
    // starts the slide from x 1.
    release(sw);
    QCOMPARE(checked.count(), 1);
    QCOMPARE(checked.at(0).at(0).toBool(), true);
    QCOMPARE(KeyClicks::take(), QVector<KeyClicks::Click>{qMakePair(0, 1)});
    QVERIFY(sw.isChecked());
    QVERIFY(anim->isActive());
    QCOMPARE(sw.knobPosition(), 1); // starts from the end it leaves

    QVector<int> positions;
    int ticks = 0;
    // The cap of 50 ticks ends the loop even if the animation never stops on its own.
    while (anim->isActive() && ticks < 50) {
        tick(sw);
        positions << sw.knobPosition();
        ++ticks;
    }
    // Each tick adds the step 8 to the start at 1. The tick that reaches 49 passes the right end
    // at 45, and the next tick settles at 45 and stops the timer, seven ticks in all.
    QCOMPARE(positions, (QVector<int>{9, 17, 25, 33, 41, 49, 45}));

    // And back: the knob leaves the right end towards the left one.
    QCoreApplication::processEvents(); // the guard of interval 0 opens on the next pass
    release(sw);
    QCOMPARE(checked.count(), 2);
    QCOMPARE(checked.at(1).at(0).toBool(), false);
    positions.clear();
    while (anim->isActive() && positions.size() < 50) {
        tick(sw);
        positions << sw.knobPosition();
    }
    QCOMPARE(positions.last(), 1);
    // The first tick moves one step, 45 - 8 = 37, and the slide ends at the left end, 1.
    QCOMPARE(positions.first(), 37);
}

void TstCommSwitchButton::setCheckedIsSilent()
{
    CommSwitchButton sw;
    place(sw, QSize(85, 38));
    QSignalSpy checked(&sw, &CommSwitchButton::checkedSignal);

    // The switch is already off, so setting the same state emits nothing.
    sw.setChecked(false);
    QCOMPARE(checked.count(), 0);

    // A real change emits checkedSignal once, but it puts the knob at 45 at once, starts no slide
    // and records no key click.
    sw.setChecked(true);
    QCOMPARE(checked.count(), 1);
    QCOMPARE(checked.at(0).at(0).toBool(), true);
    QCOMPARE(sw.knobPosition(), 45);
    QVERIFY(!sw.isSliding());
    QVERIFY(KeyClicks::take().isEmpty());

    // A slide under way finds its knob at rest on the next tick and stops.
    QCoreApplication::processEvents(); // opens the guard of the tap below
    release(sw); // on -> off: slides from the right end
    QVERIFY(sw.isSliding());
    tick(sw);
    QCOMPARE(sw.knobPosition(), 37);
    // setChecked during a slide moves the knob to rest but leaves the timer running. The next tick
    // finds the knob at its target and stops.
    sw.setChecked(true);
    QCOMPARE(sw.knobPosition(), 45);
    QVERIFY(sw.isSliding());
    tick(sw);
    QCOMPARE(sw.knobPosition(), 45);
    QVERIFY(!sw.isSliding());
}

void TstCommSwitchButton::guardRefusesSecondTap_data()
{
    QTest::addColumn<int>("interval");
    QTest::newRow("Wi-Fi page guard, 1800 ms") << 1800;
    // Even with interval 0 the second tap is refused, because the single-shot guard stays active
    // until the event loop runs it.
    QTest::newRow("no interval") << 0;
}

void TstCommSwitchButton::guardRefusesSecondTap()
{
    QFETCH(int, interval);
    CommSwitchButton sw;
    place(sw, QSize(85, 38));
    sw.setToggleInterval(interval);
    QSignalSpy checked(&sw, &CommSwitchButton::checkedSignal);
    QSignalSpy err(&sw, &CommSwitchButton::errSignal);
    QTimer *guard = timerOf(&sw, "CSButtonIntervalTmr");
    QVERIFY(guard);

    release(sw);
    QVERIFY(sw.isChecked());
    QVERIFY(guard->isActive());
    QVERIFY(guard->isSingleShot());
    QCOMPARE(guard->interval(), interval);

    // The refused tap emits errSignal with ERR_TOGGLE_TOO_FAST. It leaves the state, the
    // checkedSignal count and the key clicks unchanged.
    release(sw); // within the interval
    QCOMPARE(err.count(), 1);
    QCOMPARE(err.at(0).at(0).value<CommSwitchButton::ERR_E>(), CommSwitchButton::ERR_TOGGLE_TOO_FAST);
    QVERIFY(sw.isChecked());
    QCOMPARE(checked.count(), 1);
    QCOMPARE(KeyClicks::take().size(), 1);

    // A zero-interval timer fires only from the event loop, so QTRY_VERIFY spins the loop until it
    // has run. A longer guard is fired by hand instead.
    if (interval == 0)
        QTRY_VERIFY(!guard->isActive());
    else
        QMetaObject::invokeMethod(guard, "timeout", Qt::DirectConnection);
    release(sw);
    QVERIFY(!sw.isChecked());
    QCOMPARE(checked.count(), 2);
    QCOMPARE(err.count(), 1);
}

void TstCommSwitchButton::disabledTapDoesNothing()
{
    CommSwitchButton sw;
    place(sw, QSize(85, 38));
    sw.setToggleInterval(1800);
    sw.setEnabled(false);
    QSignalSpy checked(&sw, &CommSwitchButton::checkedSignal);
    QSignalSpy err(&sw, &CommSwitchButton::errSignal);

    // Neither a mouse release nor a TouchEnd acts on a disabled switch: there is no toggle, no
    // signal, no key click, and the guard timer is never started.
    release(sw);
    QTouchEvent touchEnd(QEvent::TouchEnd);
    QCoreApplication::sendEvent(&sw, &touchEnd);

    QVERIFY(!sw.isChecked());
    QVERIFY(!sw.isSliding());
    QCOMPARE(checked.count(), 0);
    QCOMPARE(err.count(), 0);
    QVERIFY(KeyClicks::take().isEmpty());
    QVERIFY(!timerOf(&sw, "CSButtonIntervalTmr")->isActive());
}

void TstCommSwitchButton::touchEndTapsAndRestartsIdle()
{
    // The switch sits in a shown top-level page, so that QTest touch events reach it through the
    // window.
    QWidget page;
    auto *sw = new CommSwitchButton(&page);
    // Without WA_AcceptTouchEvents the widget would receive no touch events at all.
    sw->setAttribute(Qt::WA_AcceptTouchEvents);
    sw->setGeometry(10, 10, 85, 38);
    page.resize(200, 100);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QSignalSpy checked(sw, &CommSwitchButton::checkedSignal);

    QTimer *idle = timerOf(GlobalStackedWidget::getInstance(), "GStackedTmr");
    QVERIFY(idle);
    // The global idle timer is stopped first, so that isActive afterwards proves the touch
    // restarted it.
    idle->stop();

    QTouchDevice *dev = QTest::createTouchDevice();
    // A touch press restarts the idle timer with GlobalStackedWidget::kIdleMs but does not toggle
    // the switch; toggling waits for the release.
    QTest::touchEvent(sw, dev).press(0, QPoint(40, 19), sw);
    QVERIFY(idle->isActive());
    QCOMPARE(idle->interval(), GlobalStackedWidget::kIdleMs);
    QCOMPARE(checked.count(), 0);
    idle->stop();

    QTest::touchEvent(sw, dev).release(0, QPoint(40, 19), sw);
    QCOMPARE(checked.count(), 1);
    QVERIFY(sw->isChecked());
    QVERIFY(idle->isActive());
    QCOMPARE(KeyClicks::take().size(), 1);
    idle->stop();
}

void TstCommSwitchButton::resizeDuringSlideRestsKnob()
{
    CommSwitchButton sw;
    place(sw, QSize(85, 38));
    // Two ticks from x 1 with step 8 reach x 17.
    release(sw);
    tick(sw);
    tick(sw);
    QCOMPARE(sw.knobPosition(), 17);
    // Resizing to 68x30 during the slide puts the knob at rest at the new right end, 36 (1 + 66 -
    // 30 - 1). The next tick then ends the slide without moving the knob.
    sw.resize(68, 30);
    QCOMPARE(sw.knobPosition(), 36);
    tick(sw);
    QCOMPARE(sw.knobPosition(), 36);
    QVERIFY(!sw.isSliding());
}

void TstCommSwitchButton::screenshots()
{
    // The strip holds both states side by side with 10 pixel margins: 10 + 85 + 10 + 85 + 10 = 200
    // wide and 10 + 38 + 10 = 58 high.
    QImage strip(2 * 85 + 30, 58, QImage::Format_ARGB32);
    strip.fill(QColor(0x30, 0x36, 0x40));
    for (bool on : {false, true}) {
        CommSwitchButton sw;
        place(sw, QSize(85, 38));
        sw.setChecked(on);
        const QImage img = render(sw);
        QCOMPARE(img.size(), QSize(85, 38));
        // Track colour beside the knob, and the white knob.
        const QColor trackPixel = img.pixelColor(on ? 12 : 70, 19);
        // The knob centre lies 19 pixels, half of the 38 pixel height, right of the knob's left
        // edge: x 64 when on at 45, and x 20 when off at 1.
        const QColor knobPixel = img.pixelColor(on ? 45 + 19 : 1 + 19, 19);
        if (on)
            QCOMPARE(trackPixel, QColor(21, 156, 119));
        else
            QCOMPARE(trackPixel.alpha(), 120);
        QCOMPARE(knobPixel, QColor(255, 255, 255));
        // Outside the stadium's rounded corner nothing is drawn.
        QCOMPARE(img.pixelColor(1, 0).alpha(), 0);

        QPainter p(&strip);
        p.drawImage(10 + (on ? 95 : 0), 10, img);
        // saveScreenshot reports failure through its return value, so each file that is not
        // written fails the test.
        QVERIFY(ProfileRunner::saveScreenshot(img, on ? QStringLiteral("switch-on.png")
                                                       : QStringLiteral("switch-off.png")));
    }
    QVERIFY(ProfileRunner::saveScreenshot(strip, QStringLiteral("switch-off-on-on-dark.png")));
}

QTEST_MAIN(TstCommSwitchButton)
#include "tst_commswitchbutton.moc"
