/*
 * Checks CommSlider alone in a parent widget. It covers how an x position maps to a value, how
 * touch and mouse drags follow the pointer, and when endValueChanged reports the final value. It
 * also covers the 100 ms guard that reports the value when a touch release seems lost, and the
 * percentage label. Touches go through one QTest touch device made in initTestCase. Timers are
 * found by object name and fired by hand, so the guard is tested without waiting for it.
 */
#include "comm/CommSlider.h"
#include "support/LogCapture.h"
#include "support/ProfileRunner.h"
#include "support/TestRoot.h"
#include "sys/CommHander.h"
#include "sys/GlobalStackedWidget.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTouchDevice>

namespace {
// A row with a horizontal slider 400 wide at (50, 80), shown.
struct SliderRow
{
    QWidget parent;
    // Owned by parent, which deletes it.
    CommSlider *slider;
    SliderRow()
        : slider(new CommSlider(&parent))
    {
        parent.resize(500, 200);
        slider->setOrientation(Qt::Horizontal);
        // 400 wide; with the 0 to 100 range the touch tests use, each 4 pixels is one step, so x
        // 80 gives 20.
        slider->setGeometry(50, 80, 400, 40);
        parent.show();
    }
    QTimer *touchTimer() const { return slider->findChild<QTimer *>(QStringLiteral("CSliderTouchTmr")); }
};

void fireTouchTimer(const SliderRow &row)
{
    // A direct call, so the guard's work is done when this returns and the test can check it at
    // once.
    QMetaObject::invokeMethod(row.touchTimer(), "timeout", Qt::DirectConnection);
}
} // namespace

class TstCommSlider : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void valueAt_data();
    void valueAt();
    void touchDragEndsOnce();
    void touchLeavingVerticallyStillFollows();
    void heldTouchGuard();
    void touchOnParentOutsideSlider();
    void mouseClickEndsThreeTimes();
    void valueLabel();
    void screenshot();

private:
    QScopedPointer<TestRoot> m_root;
    QTouchDevice *m_touch = nullptr;
};

void TstCommSlider::initTestCase()
{
    m_root.reset(new TestRoot);
    // The handler instance for this process's profile exists before any slider is made.
    CommHander::getInstance(ProfileRunner::profile());
    // One touch device for every test; QTest touch events need it.
    m_touch = QTest::createTouchDevice();
}

void TstCommSlider::valueAt_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("value");
    // value = minimum + x*(maximum-minimum)/400, truncated and clamped: 250*100/400 is 62.5, so
    // 62; 10 + 200*10/400 is 15.
    QTest::newRow("62.5 truncates") << 0 << 100 << 250 << 62;
    QTest::newRow("last pixel") << 0 << 100 << 399 << 99;
    QTest::newRow("right edge") << 0 << 100 << 400 << 100;
    // An x beyond either edge clamps to that end of the range.
    QTest::newRow("right of the slider") << 0 << 100 << 480 << 100;
    QTest::newRow("left of the slider") << 0 << 100 << -10 << 0;
    QTest::newRow("offset range") << 10 << 20 << 200 << 15;
    QTest::newRow("offset range, left") << 10 << 20 << -1 << 10;
}

void TstCommSlider::valueAt()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, x);
    QFETCH(int, value);
    SliderRow row;
    row.slider->setRange(minimum, maximum);
    QCOMPARE(row.slider->valueAt(x), value);
}

void TstCommSlider::touchDragEndsOnce()
{
    SliderRow row;
    QLabel *label = row.slider->getValueLabel();
    QSignalSpy changed(row.slider, &QAbstractSlider::valueChanged);
    QSignalSpy ended(row.slider, &CommSlider::endValueChanged);
    // The page-idle timer, stopped so the press can be seen to restart it.
    QTimer *idle = GlobalStackedWidget::getInstance()->findChild<QTimer *>(QStringLiteral("GStackedTmr"));
    idle->stop();
    // The lost-release guard must not run out while the drag is stepped through here (slow
    // machines and the emulator); its own expiry is covered by its own test.
    row.touchTimer()->setInterval(60000);

    QTest::touchEvent(row.slider, m_touch).press(0, QPoint(80, 20), row.slider);
    // x 80 of 400 is 20.
    QCOMPARE(row.slider->value(), 20);
    // A touch on the slider restarts the idle timer and arms the lost-release guard.
    QVERIFY(idle->isActive());
    QVERIFY(row.touchTimer()->isActive());
    QTest::touchEvent(row.slider, m_touch).move(0, QPoint(200, 20), row.slider);
    QTest::touchEvent(row.slider, m_touch).move(0, QPoint(280, 20), row.slider);
    QCOMPARE(row.slider->value(), 70);
    // One valueChanged each for the press (20), x 200 (50) and x 280 (70).
    QCOMPARE(changed.count(), 3);
    QCOMPARE(label->text(), QStringLiteral("70%"));
    QCOMPARE(ended.count(), 0);

    QTest::touchEvent(row.slider, m_touch).release(0, QPoint(280, 20), row.slider);
    // The release disarms the guard.
    QVERIFY(!row.touchTimer()->isActive());
    QCOMPARE(ended.count(), 0); // 10 ms after the release
    QTRY_COMPARE(ended.count(), 1);
    QCOMPARE(ended.at(0).at(0).toInt(), 70);
    // 30 ms later there is still only one report.
    QTest::qWait(30);
    QCOMPARE(ended.count(), 1);
    // Stopped again so the idle timer the press started does not run out in later tests.
    idle->stop();
}

void TstCommSlider::touchLeavingVerticallyStillFollows()
{
    SliderRow row;
    QSignalSpy ended(row.slider, &CommSlider::endValueChanged);
    QTest::touchEvent(row.slider, m_touch).press(0, QPoint(100, 20), row.slider);
    // The finger ends above the slider, yet the value follows its x: 360 of 400 is 90.
    QTest::touchEvent(row.slider, m_touch).move(0, QPoint(360, -60), row.slider);
    QCOMPARE(row.slider->value(), 90);
    QTest::touchEvent(row.slider, m_touch).release(0, QPoint(360, -60), row.slider);
    QTRY_COMPARE(ended.count(), 1);
    QCOMPARE(ended.at(0).at(0).toInt(), 90);
}

void TstCommSlider::heldTouchGuard()
{
    SliderRow row;
    LogCapture log;
    QSignalSpy ended(row.slider, &CommSlider::endValueChanged);
    QTest::touchEvent(row.slider, m_touch).press(0, QPoint(200, 20), row.slider);
    QCOMPARE(row.touchTimer()->interval(), 100);
    QVERIFY(row.touchTimer()->isSingleShot());

    fireTouchTimer(row); // no update for 100 ms: the release is taken as lost
    QCOMPARE(ended.count(), 1);
    // It reports the value held, 200 of 400, and logs the timeout once.
    QCOMPARE(ended.at(0).at(0).toInt(), 50);
    QCOMPARE(log.count(QRegularExpression(QStringLiteral(
                 "^<Qt,CSlider>:comm/CommSlider\\.cpp,\\d+: touch end timeout --- Resume release$"))),
             1);

    // The drag is still on: the real release reports once more.
    QTest::touchEvent(row.slider, m_touch).release(0, QPoint(200, 20), row.slider);
    QTRY_COMPARE(ended.count(), 2);
}

void TstCommSlider::touchOnParentOutsideSlider()
{
    SliderRow row;
    // The parent takes touches itself, at y 20 above the slider (which spans x 50 to 450, y 80 to
    // 120), so none lands on it.
    row.parent.setAttribute(Qt::WA_AcceptTouchEvents);
    row.slider->setValue(30);
    QSignalSpy ended(row.slider, &CommSlider::endValueChanged);

    // A short tap beside the slider reports nothing.
    QTest::touchEvent(&row.parent, m_touch).press(0, QPoint(250, 20), &row.parent);
    QTest::touchEvent(&row.parent, m_touch).release(0, QPoint(250, 20), &row.parent);
    // A short tap does not arm the guard.
    QVERIFY(!row.touchTimer()->isActive());

    // Held still there, the guard reports the unchanged value.
    QTest::touchEvent(&row.parent, m_touch).press(0, QPoint(400, 20), &row.parent);
    QTest::touchEvent(&row.parent, m_touch).move(0, QPoint(420, 25), &row.parent);
    // A held touch with a move arms it even off the slider.
    QVERIFY(row.touchTimer()->isActive());
    fireTouchTimer(row);
    QTest::touchEvent(&row.parent, m_touch).release(0, QPoint(420, 25), &row.parent);
    QTest::qWait(30);
    // The guard's report is the only one, since the release that follows adds none, and the value
    // stays 30.
    QCOMPARE(ended.count(), 1);
    QCOMPARE(ended.at(0).at(0).toInt(), 30);
    QCOMPARE(row.slider->value(), 30);
}

void TstCommSlider::mouseClickEndsThreeTimes()
{
    SliderRow row;
    QVERIFY(QTest::qWaitForWindowExposed(&row.parent));
    QSignalSpy ended(row.slider, &CommSlider::endValueChanged);
    QTest::mouseClick(row.slider, Qt::LeftButton, Qt::NoModifier, QPoint(100, 20));
    // x 100 of 400 is 25.
    QCOMPARE(row.slider->value(), 25);
    // From the release on the slider, from the release branch for the slider and from the same
    // branch for the parent the event travels on to.
    QTRY_COMPARE(ended.count(), 3);
    QTest::qWait(30);
    // 30 ms on, no fourth report.
    QCOMPARE(ended.count(), 3);
    for (const QList<QVariant> &args : ended)
        QCOMPARE(args.at(0).toInt(), 25);
}

void TstCommSlider::valueLabel()
{
    SliderRow row;
    row.slider->hide();
    QLabel *label = row.slider->getValueLabel();
    // The label belongs to the slider and is made once; later calls return the same object.
    QCOMPARE(label->parent(), row.slider);
    QCOMPARE(label->text(), QStringLiteral("100%")); // before any value is shown
    QCOMPARE(row.slider->getValueLabel(), label);
    row.slider->QAbstractSlider::setValue(40);
    // The base class setValue on a hidden slider leaves the label as it was.
    QCOMPARE(label->text(), QStringLiteral("100%"));
    row.slider->show(); // showing refreshes it
    QCOMPARE(label->text(), QStringLiteral("40%"));
    // CommSlider::setValue on a shown slider updates the label at once.
    row.slider->setValue(55);
    QCOMPARE(label->text(), QStringLiteral("55%"));
}

void TstCommSlider::screenshot()
{
    QWidget page;
    page.setStyleSheet(QStringLiteral("background-color:#ffffff;"));
    page.resize(520, 80);
    auto *slider = new CommSlider(&page);
    slider->setOrientation(Qt::Horizontal);
    slider->setGeometry(20, 20, 400, 40);
    QLabel *label = slider->getValueLabel();
    // The label is moved onto the page beside the slider, so the grab shows both.
    label->setParent(&page);
    label->setGeometry(440, 20, 70, 40);
    slider->setValue(62);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QCOMPARE(label->text(), QStringLiteral("62%"));
    // The grabbed page is saved under the profile's screenshots, and saving must succeed.
    QVERIFY(ProfileRunner::saveScreenshot(page.grab().toImage(), QStringLiteral("slider.png")));
}

QTEST_MAIN(TstCommSlider)
#include "tst_commslider.moc"
