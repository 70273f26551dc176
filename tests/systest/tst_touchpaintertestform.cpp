// The touch target test driven by synthetic touch events: which event is judged, the judgement
// of count and position (edges included), the steps, the failure limit, the pause after a
// result, the corner exit and the process-wide event counter; and the touch test page opening
// both of its dialogs.
#include "support/ProfileRunner.h"
#include "support/TestRoot.h"
#include "sys/CommHander.h"
#include "systest/TdTouch.h"
#include "systest/TouchPainterTestForm.h"
#include "systest/TouchTestForm.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTouchDevice>
#include <QTouchEvent>

namespace {
using Form = TouchPainterTestForm;
// The tests rely on every seventh touch event since the last judgement being the judged one. After
// that event, the process-wide counter Form::touchEventCount() is back at 0.
constexpr int kJudgeEvery = 7;

// Created on first use and shared by every event this file sends, so a single touch device is
// registered for the whole process.
QTouchDevice *touchDevice()
{
    static QTouchDevice *device = QTest::createTouchDevice();
    return device;
}

// One touch event with the given points (dialog coordinates). Each is a new touch, as a
// tester's taps are.
void sendTouch(QWidget *w, const QList<QPointF> &points)
{
    QList<QTouchEvent::TouchPoint> list;
    int id = 0;
    for (const QPointF &p : points) {
        QTouchEvent::TouchPoint tp(id++);
        tp.setState(Qt::TouchPointPressed);
        tp.setPos(p);
        // The screen position is derived from the same point, so local and global coordinates of
        // each finger agree.
        tp.setScreenPos(w->mapToGlobal(p.toPoint()));
        list << tp;
    }
    // Sent synchronously with sendEvent, so the counter, result and timer already reflect this
    // event when sendTouch returns.
    QTouchEvent event(QEvent::TouchBegin, touchDevice(), Qt::NoModifier, Qt::TouchPointPressed, list);
    QCoreApplication::sendEvent(w, &event);
}

// Brings the shared counter to just before a judgement; the next event is judged.
void sendUntilJudgementIsNext(QWidget *w)
{
    // The filler point (1, 1) is never judged, because the loop stops one short of kJudgeEvery. If
    // the counter already stands at 6, nothing is sent. Events during a result pause leave the
    // counter at 0 (see eventsDuringThePauseAreIgnored), so after a success callers must end the
    // pause with timeUpdate() first, or this loop cannot reach 6.
    while (Form::touchEventCount() < kJudgeEvery - 1)
        sendTouch(w, {QPointF(1, 1)});
}

// Sends exactly one judged event and checks that the counter went back to 0, proving these points
// were the ones judged. Example: counter at 4, two fillers bring it to 6, then the points are sent
// and it reads 0.
void judge(QWidget *w, const QList<QPointF> &points)
{
    sendUntilJudgementIsNext(w);
    sendTouch(w, points);
    QCOMPARE(Form::touchEventCount(), 0);
}

// Assumes the 100 by 100 targets the form uses. For QRect(462, 250, 100, 100) it returns (512,
// 300).
QPointF centreOf(const QRect &r)
{
    return QPointF(r.x() + 50, r.y() + 50);
}

// Only a release is sent, with no press before it. The corner exit is decided by where the release
// lands, and the buttons are NoButton because the left button is no longer held.
void sendRelease(QWidget *w, const QPoint &pos)
{
    QMouseEvent release(QEvent::MouseButtonRelease, pos, w->mapToGlobal(pos), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &release);
}

// Counts exact colour matches over the full width in rows 0 to bottom - 1. The tests pass the top
// third of the screen, where the result text is expected.
int pixelsOf(const QImage &image, const QColor &colour, int bottom)
{
    int n = 0;
    for (int y = 0; y < bottom; ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == colour;
    return n;
}

// With profile 1 this gives "-profile1.png", so each profile's screenshots go to separate files.
QString profileSuffix()
{
    return QStringLiteral("-profile%1.png").arg(ProfileRunner::profile());
}
} // namespace

// Each slot builds its own dialog, but the event counter is shared by the whole process and
// carries from slot to slot. judge() and sendUntilJudgementIsNext() therefore work from whatever
// count they find.
class TstTouchPainterTestForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void seventhEventIsJudgedAndSuccessMovesOn();
    void judgement_data();
    void judgement();
    void sixthFailureClosesOneSecondLater();
    void successResetsTheFailures();
    void eventsDuringThePauseAreIgnored();
    void cornerExit_data();
    void cornerExit();
    void counterCarriesOverToTheNextRun();
    void resultTextsOnScreen();
    void pageOpensBothTests_data();
    void pageOpensBothTests();
    void otherProfile();

private:
    QScopedPointer<TestRoot> m_root;
};

void TstTouchPainterTestForm::initTestCase()
{
    // Kept for the whole run, so every slot's dialogs are built under the same root.
    m_root.reset(new TestRoot);
    // Done once, before any dialog is built, so the CommHander timer does not run during the
    // tests.
    CommHander::getInstance(ProfileRunner::profile())->stopTimer();
}

void TstTouchPainterTestForm::seventhEventIsJudgedAndSuccessMovesOn()
{
    const CommHander *h = CommHander::getInstance();
    // Centres the 100-pixel target. On a 1024 by 600 screen this gives (1024 - 100) / 2 = 462 and
    // (600 - 100) / 2 = 250.
    const int cx = (h->m_screenWidth - 100) / 2;
    const int cy = (h->m_screenHeight - 100) / 2;
    Form dialog;
    dialog.resize(h->m_screenWidth, h->m_screenHeight);
    dialog.show();
    dialog.startTest();
    QCOMPARE(dialog.target(0), QRect(cx, cy, 100, 100));

    // A finger held on the target: nothing happens until the seventh event since the last
    // judgement.
    const QPointF finger = centreOf(dialog.target(0));
    // The first six events, however many, leave the result at NoResult even with the finger on the
    // target.
    while (Form::touchEventCount() < kJudgeEvery - 1) {
        sendTouch(&dialog, {finger});
        QCOMPARE(dialog.touchResult(), int(Form::NoResult));
    }
    sendTouch(&dialog, {finger});
    QCOMPARE(dialog.touchResult(), int(Form::Success));
    // A success starts a one-second pause. The test then calls timeUpdate() itself instead of
    // waiting.
    QVERIFY(dialog.resultTimer()->isActive());
    QCOMPARE(dialog.resultTimer()->interval(), 1000);

    // Ends the pause at once: the step moves on and the result is cleared.
    dialog.timeUpdate();
    QCOMPARE(dialog.stepIndex(), 1);
    QCOMPARE(dialog.touchResult(), int(Form::NoResult));
    // Step 1 moves the two targets 60 pixels apart along a diagonal. From (462, 250) that gives
    // (402, 310) and (522, 190).
    QCOMPARE(dialog.target(0), QRect(cx - 60, cy + 60, 100, 100));
    QCOMPARE(dialog.target(1), QRect(cx + 60, cy - 60, 100, 100));
    QVERIFY(dialog.isVisible());

    // The second success ends the test after its two steps.
    judge(&dialog, {centreOf(dialog.target(0)), centreOf(dialog.target(1))});
    QCOMPARE(dialog.touchResult(), int(Form::Success));
    dialog.timeUpdate();
    // Success on the last step hides the dialog instead of starting another step.
    QVERIFY(!dialog.isVisible());
}

void TstTouchPainterTestForm::judgement_data()
{
    QTest::addColumn<int>("step");
    // Offsets from target 0's and target 1's top-left corners; one entry per finger, the
    // second of a pair taken from target 1 when "onSecond" is set.
    QTest::addColumn<QList<QPointF>>("fingers");
    QTest::addColumn<bool>("onSecond");
    QTest::addColumn<int>("result");

    // The rows below show that both edges are included. Offsets 0 and 100 hit, while 101 and -1
    // miss. A target therefore spans 101 pixels per axis, one more than QRect::contains allows.
    QTest::newRow("one finger on the target") << 0 << QList<QPointF>{{50, 50}} << false << int(Form::Success);
    QTest::newRow("top-left corner counts") << 0 << QList<QPointF>{{0, 0}} << false << int(Form::Success);
    QTest::newRow("right edge x + 100 counts") << 0 << QList<QPointF>{{100, 50}} << false << int(Form::Success);
    QTest::newRow("bottom edge y + 100 counts") << 0 << QList<QPointF>{{50, 100}} << false << int(Form::Success);
    QTest::newRow("one pixel past the right edge") << 0 << QList<QPointF>{{101, 50}} << false << int(Form::TargetMissed);
    QTest::newRow("one pixel above the top") << 0 << QList<QPointF>{{50, -1}} << false << int(Form::TargetMissed);
    QTest::newRow("finger beside the target") << 0 << QList<QPointF>{{-80, 50}} << false << int(Form::TargetMissed);
    // The count is checked before the positions: two fingers at step 0 give WrongCount even though
    // both are on the target.
    QTest::newRow("two fingers at step 0") << 0 << QList<QPointF>{{50, 50}, {60, 60}} << false << int(Form::WrongCount);
    QTest::newRow("one finger per target at step 1") << 1 << QList<QPointF>{{50, 50}, {50, 50}} << true << int(Form::Success);
    // The count is right, but target 1 has no finger, so the result is a miss rather than a wrong
    // count.
    QTest::newRow("two fingers on target 0 at step 1") << 1 << QList<QPointF>{{40, 40}, {60, 60}} << false << int(Form::TargetMissed);
    QTest::newRow("one finger for two targets") << 1 << QList<QPointF>{{50, 50}} << false << int(Form::WrongCount);
}

void TstTouchPainterTestForm::judgement()
{
    QFETCH(int, step);
    QFETCH(QList<QPointF>, fingers);
    QFETCH(bool, onSecond);
    QFETCH(int, result);

    const CommHander *h = CommHander::getInstance();
    Form dialog;
    dialog.resize(h->m_screenWidth, h->m_screenHeight);
    dialog.show();
    dialog.startTest();
    // Step 1 is reached by one successful judgement followed by the end of its pause.
    if (step == 1) {
        judge(&dialog, {centreOf(dialog.target(0))});
        dialog.timeUpdate();
        QCOMPARE(dialog.stepIndex(), 1);
    }
    QList<QPointF> points;
    for (int i = 0; i < fingers.size(); ++i) {
        // The second finger goes to target 1 only when onSecond is set. Every other finger is
        // placed relative to target 0.
        const QRect t = dialog.target(onSecond && i == 1 ? 1 : 0);
        points << QPointF(t.topLeft()) + fingers[i];
    }
    judge(&dialog, points);
    QCOMPARE(dialog.touchResult(), result);
    // A fresh dialog starts with no failures, so one failure makes touchErr 1 and a success leaves
    // it at 0.
    QCOMPARE(dialog.touchErr(), result == Form::Success ? 0 : 1);
    // Even after a success the step stays the same until the pause ends.
    QCOMPARE(dialog.stepIndex(), step);
    // A single failure pauses nothing: the next judgement may follow at once.
    QCOMPARE(dialog.resultTimer()->isActive(), result == Form::Success);
}

void TstTouchPainterTestForm::sixthFailureClosesOneSecondLater()
{
    Form dialog;
    dialog.resize(1024, 600);
    dialog.show();
    dialog.startTest();
    for (int i = 1; i <= 5; ++i) {
        // Two fingers at step 0 are a wrong count. Five of these give no pause.
        judge(&dialog, {QPointF(1, 1), QPointF(2, 2)});
        QCOMPARE(dialog.touchErr(), i);
        QVERIFY(!dialog.resultTimer()->isActive());
    }
    // The sixth failure is a miss, so the limit counts wrong counts and misses together. Only this
    // sixth failure starts the timer, and its end closes the dialog.
    judge(&dialog, {QPointF(1, 1)});
    QCOMPARE(dialog.touchErr(), 6);
    QCOMPARE(dialog.touchResult(), int(Form::TargetMissed));
    QVERIFY(dialog.resultTimer()->isActive());
    QVERIFY(dialog.isVisible());
    dialog.timeUpdate();
    QVERIFY(!dialog.isVisible());
}

void TstTouchPainterTestForm::successResetsTheFailures()
{
    Form dialog;
    dialog.resize(1024, 600);
    dialog.show();
    dialog.startTest();
    for (int i = 0; i < 5; ++i)
        judge(&dialog, {QPointF(1, 1)});
    QCOMPARE(dialog.touchErr(), 5);
    // A success puts the failure count back to 0.
    judge(&dialog, {centreOf(dialog.target(0))});
    QCOMPARE(dialog.touchErr(), 0);
    dialog.timeUpdate();
    // Five more failures at step 1 still do not end the test.
    for (int i = 0; i < 5; ++i)
        judge(&dialog, {QPointF(1, 1)});
    QVERIFY(!dialog.resultTimer()->isActive());
    QCOMPARE(dialog.stepIndex(), 1);
}

void TstTouchPainterTestForm::eventsDuringThePauseAreIgnored()
{
    Form dialog;
    dialog.resize(1024, 600);
    dialog.show();
    dialog.startTest();
    judge(&dialog, {centreOf(dialog.target(0))});
    QVERIFY(dialog.resultTimer()->isActive());
    // 21 events, three judgements' worth, are sent during the pause. The counter stays at 0 and
    // the result and failure count stay unchanged.
    for (int i = 0; i < 3 * kJudgeEvery; ++i)
        sendTouch(&dialog, {QPointF(1, 1), QPointF(2, 2)});
    QCOMPARE(Form::touchEventCount(), 0);
    QCOMPARE(dialog.touchResult(), int(Form::Success));
    QCOMPARE(dialog.touchErr(), 0);
}

void TstTouchPainterTestForm::cornerExit_data()
{
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("closes");
    // The release area spans 20 to 50 on both axes, edges included. 19 and 51 fall outside it.
    QTest::newRow("top-left of the cross") << QPoint(20, 20) << 0 << true;
    QTest::newRow("bottom-right of the cross") << QPoint(50, 50) << 0 << true;
    QTest::newRow("middle of the cross at step 1") << QPoint(35, 35) << 1 << true;
    QTest::newRow("left of the cross") << QPoint(19, 35) << 0 << false;
    QTest::newRow("below the cross") << QPoint(35, 51) << 0 << false;
}

void TstTouchPainterTestForm::cornerExit()
{
    QFETCH(QPoint, release);
    QFETCH(int, step);
    QFETCH(bool, closes);

    Form dialog;
    dialog.resize(1024, 600);
    dialog.show();
    dialog.startTest();
    if (step == 1) {
        judge(&dialog, {centreOf(dialog.target(0))});
        dialog.timeUpdate();
    }
    // A pending result timer is stopped with the exit.
    judge(&dialog, {centreOf(dialog.target(0)), centreOf(dialog.target(1))});
    sendRelease(&dialog, release);
    // The dialog is still visible exactly when the release fell outside the area.
    QCOMPARE(dialog.isVisible(), !closes);
    if (closes)
        QVERIFY(!dialog.resultTimer()->isActive());
}

void TstTouchPainterTestForm::counterCarriesOverToTheNextRun()
{
    {
        Form first;
        first.resize(1024, 600);
        // The dialog is never shown; sendEvent delivers the events all the same.
        first.startTest();
        // The off-target point makes this a miss. The four events after it raise the counter to 4
        // without another judgement.
        judge(&first, {QPointF(1, 1)}); // counter at 0
        for (int i = 0; i < 4; ++i)
            sendTouch(&first, {QPointF(1, 1)});
        QCOMPARE(first.touchResult(), int(Form::TargetMissed));
    }
    Form second;
    second.resize(1024, 600);
    second.startTest();
    // The count of 4 survives both the first form's destruction and startTest() on the second.
    QCOMPARE(Form::touchEventCount(), 4);
    sendTouch(&second, {centreOf(second.target(0))});
    sendTouch(&second, {centreOf(second.target(0))});
    QCOMPARE(second.touchResult(), int(Form::NoResult));
    // The third event of this run is the seventh since the last judgement.
    sendTouch(&second, {centreOf(second.target(0))});
    QCOMPARE(second.touchResult(), int(Form::Success));
}

void TstTouchPainterTestForm::resultTextsOnScreen()
{
    const CommHander *h = CommHander::getInstance();
    Form dialog;
    dialog.resize(h->m_screenWidth, h->m_screenHeight);
    dialog.show();
    dialog.startTest();
    // Before any judgement no green is found in the top third, so the green counted later comes
    // from the result text.
    const int band = h->m_screenHeight / 3;
    QCOMPARE(pixelsOf(dialog.grab().toImage(), Qt::green, band), 0);

    judge(&dialog, {centreOf(dialog.target(0))});
    QImage image = dialog.grab().toImage();
    QVERIFY2(pixelsOf(image, Qt::green, band) > 20, "no success text");
    QVERIFY(ProfileRunner::saveScreenshot(image, QStringLiteral("touchtarget-success") + profileSuffix()));

    dialog.timeUpdate();
    judge(&dialog, {centreOf(dialog.target(0))});
    image = dialog.grab().toImage();
    QVERIFY2(pixelsOf(image, Qt::red, band) > 20, "no failure text");
    // Both targets of the second step are drawn.
    const QColor targetColour(195, 221, 254);
    // The failed step-1 judgement (one finger for two targets) still leaves both targets drawn in
    // the target colour.
    QCOMPARE(image.pixelColor(centreOf(dialog.target(0)).toPoint()), targetColour);
    QCOMPARE(image.pixelColor(centreOf(dialog.target(1)).toPoint()), targetColour);
    QVERIFY(ProfileRunner::saveScreenshot(image, QStringLiteral("touchtarget-step1-failure") + profileSuffix()));
}

void TstTouchPainterTestForm::pageOpensBothTests_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("dialogClass");
    QTest::newRow("target test") << "touchTestBtn_1" << "TouchPainterTestForm";
    QTest::newRow("line-drawing check") << "touchTestBtn_2" << "TdTouch";
}

void TstTouchPainterTestForm::pageOpensBothTests()
{
    QFETCH(QString, button);
    QFETCH(QString, dialogClass);

    const CommHander *h = CommHander::getInstance();
    TouchTestForm page;
    page.resize(h->m_screenWidth, h->m_screenHeight);
    page.show();
    // The page screenshot is taken only on the first data row, once per profile.
    if (button == QLatin1String("touchTestBtn_1"))
        QVERIFY(ProfileRunner::saveScreenshot(page.grab().toImage(), QStringLiteral("touchtest-page") + profileSuffix()));
    auto *btn = page.findChild<QPushButton *>(button);
    QVERIFY(btn);

    // A QPointer is used so that the check at the end can tell whether the dialog was destroyed.
    QPointer<QDialog> seen;
    QString seenClass;
    bool disabled = false;
    QSize size;
    // click() does not return while the modal dialog is open. This zero-delay timer therefore runs
    // inside the dialog's event loop, records what is open and closes it with done(0).
    QTimer::singleShot(0, [&] {
        seen = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!seen)
            return;
        seenClass = QLatin1String(seen->metaObject()->className());
        // The page disables the button while its dialog is open; the check at the end shows it
        // enabled again.
        disabled = !btn->isEnabled();
        size = seen->size();
        seen->done(0);
    });
    // If the first callback finds no modal dialog, this rejects any modal dialog after ten seconds
    // so that click() can return. The check that it is still active shows it was not needed.
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, [] {
        if (auto *w = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            w->reject();
    });
    guard.start(10000);
    btn->click();
    QVERIFY(guard.isActive());
    QCOMPARE(seenClass, dialogClass);
    QVERIFY(disabled);
    QCOMPARE(size, QSize(h->m_screenWidth, h->m_screenHeight));
    // The pointer is null, so the dialog was destroyed by the time click() returned.
    QVERIFY(!seen);
    QVERIFY(btn->isEnabled());
}

void TstTouchPainterTestForm::otherProfile()
{
    // Skipping here keeps the child, which itself runs profile 1, from starting another child.
    if (ProfileRunner::profile() == 1)
        QSKIP("this process runs profile 1 already");
    QString log;
    // Reruns the listed slots in a child process under profile 1. On failure the child's log is
    // shown.
    const int rc = ProfileRunner::runChild(
        1, {"seventhEventIsJudgedAndSuccessMovesOn", "judgement", "resultTextsOnScreen", "pageOpensBothTests"}, &log);
    QVERIFY2(rc == 0, qPrintable(log));
}

QTEST_MAIN(TstTouchPainterTestForm)
#include "tst_touchpaintertestform.moc"
