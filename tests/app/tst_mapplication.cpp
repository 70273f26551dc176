/*
 * Tests an application object that holds back pointer input while touch is closed and watches each
 * touch sequence with a single-shot 100 ms timer; if the sequence's end never arrives, the
 * watchdog sends a synthetic mouse click to the touched widget. Touchable widgets take touch
 * themselves and count the touches and mouse presses that reach them, so each test can see exactly
 * what got through. The log helpers build patterns for the debug lines that QTest::ignoreMessage
 * must consume, since any unexpected message fails nothing but any expected one that never appears
 * does. init requires an idle timer and open touch, and cleanup reopens touch, so each test starts
 * from the same state. The order of tests matters: the synthetic clicks are a budget shared by the
 * whole run.
 */
#include "MApplication.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTouchDevice>
#include <QTouchEvent>

namespace {

// A widget of kind W that takes touch sequences (so the toolkit makes no mouse events of them)
// and counts the mouse presses that reach it. No Q_OBJECT: as far as the meta-object system
// tells, its class is W.
template<class W>
class Touchable : public W
{
public:
    // The arguments are forwarded unchanged, so every constructor of W, such as (text, parent), is
    // available.
    template<class... Args>
    explicit Touchable(Args &&...args)
        : W(std::forward<Args>(args)...)
    {
        // this-> is needed because W is a dependent base, so its members are not found by plain
        // lookup.
        this->setAttribute(Qt::WA_AcceptTouchEvents);
    }
    int touches = 0;
    int presses = 0;

protected:
    // Touch events are counted, accepted and returned as handled without reaching W, so W never
    // sees them. A mouse press is counted and then passed on to W, so the widget still reacts to
    // it and a button still emits clicked.
    bool event(QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
            ++touches;
            e->accept();
            return true;
        case QEvent::MouseButtonPress:
            ++presses;
            break;
        default:
            break;
        }
        return W::event(e);
    }
};

MApplication *mApp()
{
    // The static_cast relies on initTestCase having checked with qobject_cast that the instance is
    // an MApplication.
    return static_cast<MApplication *>(QCoreApplication::instance());
}

QRegularExpression logLine(const QString &text)
{
    // Matches one whole debug line: the application's prefix, the source file, any line number,
    // then the text taken literally; the trailing $ makes any extra text fail the match.
    return QRegularExpression(QStringLiteral("^<Qt,mApp>:MApplication\\.cpp,\\d+: ")
                              + QRegularExpression::escape(text) + QLatin1Char('$'));
}

// Only the fixed start of the line; the object description that follows varies, so timeoutLine
// accepts anything up to the closing bracket.
const QString timeoutText = QStringLiteral("touch end timeout!!!!!!!!!!!!!!!!!! obj[");

QRegularExpression timeoutLine()
{
    return QRegularExpression(QStringLiteral("^<Qt,mApp>:MApplication\\.cpp,\\d+: ")
                              + QRegularExpression::escape(timeoutText) + QStringLiteral(".*\\]$"));
}

QRegularExpression clickLine(int count)
{
    // The count ends the line: for example, clickLine(3) matches a click line ending in " 3" but
    // not one ending in " 13".
    return QRegularExpression(QStringLiteral("^<Qt,mApp>:.*: QTest mouseClick to QWidget\\[.*\\] %1$")
                                  .arg(count));
}

// Collects the log while alive, so that a test can show that nothing was written.
class LogCapture
{
public:
    LogCapture() { s_lines = &m_lines; m_previous = qInstallMessageHandler(handler); }
    ~LogCapture() { qInstallMessageHandler(m_previous); s_lines = nullptr; }
    const QStringList &lines() const { return m_lines; }

private:
    // The message type and context are dropped; only the text is kept.
    static void handler(QtMsgType, const QMessageLogContext &, const QString &msg)
    {
        if (s_lines)
            s_lines->append(msg);
    }
    // Static because a QtMessageHandler is a plain function pointer with no object to reach
    // m_lines through.
    static QStringList *s_lines;
    QStringList m_lines;
    QtMessageHandler m_previous = nullptr;
};
QStringList *LogCapture::s_lines = nullptr;

} // namespace

class TstMApplication : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void gateSwallowsPointerWhileScreenOff();
    void otherEventsPassTheGate();
    void touchEndInTimeMakesNoClick();
    void lostTouchEndIsCompleted_data();
    void lostTouchEndIsCompleted();
    void touchCancelIsCompletedUnlessEnded();
    void deletedWidgetIsForgotten();
    // Runs last: it spends the run's remaining synthetic clicks.
    void watchdogStopsAfterFiveClicks();

private:
    // The timer is looked up by object name on every call.
    QTimer *timer() const { return mApp()->findChild<QTimer *>(QStringLiteral("MAppTouchTmr")); }
    // Runs the watchdog as the timer would when it expires.
    void fireWatchdog()
    {
        // Stopping first keeps the real expiry from running the watchdog a second time later.
        timer()->stop();
        // invokeMethod emits the timeout signal directly; it returns false if no such method
        // exists, which fails the check.
        QVERIFY(QMetaObject::invokeMethod(timer(), "timeout"));
    }
    QPoint centreOf(QWidget *w) const { return w->geometry().center(); }
    // A touch begin and update on w whose end is lost (for now).
    void loseTouchEnd(QWidget *w)
    {
        QTest::touchEvent(m_window, m_device).press(0, centreOf(w), m_window);
        QTest::touchEvent(m_window, m_device).move(0, centreOf(w) + QPoint(2, 1), m_window);
    }
    void endTouch(QWidget *w) { QTest::touchEvent(m_window, m_device).release(0, centreOf(w) + QPoint(2, 1), m_window); }
    // A touch event with one released point, meant to be sent straight to a widget without the
    // window's touch routing.
    QTouchEvent touchEvent(QEvent::Type type) const
    {
        QTouchEvent::TouchPoint point(0);
        point.setState(Qt::TouchPointReleased);
        return QTouchEvent(type, m_device, Qt::NoModifier, Qt::TouchPointReleased, {point});
    }

    QTouchDevice *m_device = nullptr;
    QWidget *m_window = nullptr;
    Touchable<QPushButton> *m_button = nullptr;
    Touchable<QRadioButton> *m_radio = nullptr;
    Touchable<QLabel> *m_tlabel = nullptr;
    Touchable<QLabel> *m_plain = nullptr;
};

void TstMApplication::initTestCase()
{
    QVERIFY(qobject_cast<MApplication *>(QCoreApplication::instance()));
    QVERIFY(timer());
    QCOMPARE(timer()->interval(), 100);
    QVERIFY(timer()->isSingleShot());
    QVERIFY(mApp()->isTouchEnabled());
    QCOMPARE(mApp()->syntheticClicks(), 0);

    m_device = QTest::createTouchDevice();
    m_window = new QWidget;
    m_window->resize(400, 300);
    m_button = new Touchable<QPushButton>(QStringLiteral("OK"), m_window);
    m_button->setGeometry(10, 10, 120, 50);
    m_radio = new Touchable<QRadioButton>(QStringLiteral("On"), m_window);
    // Sized to its hint so that the centre used by the touch helpers falls on the radio button
    // itself.
    m_radio->setGeometry(QRect(QPoint(150, 10), m_radio->sizeHint())); // its centre must hit it
    m_tlabel = new Touchable<QLabel>(QStringLiteral("Back"), m_window);
    m_tlabel->setObjectName(QStringLiteral("TLabel_CTopBar"));
    m_tlabel->setGeometry(10, 100, 120, 50);
    m_plain = new Touchable<QLabel>(QStringLiteral("Title"), m_window);
    m_plain->setObjectName(QStringLiteral("titleLabel"));
    m_plain->setGeometry(150, 100, 120, 50);
    m_window->show();
    // Touch events sent to the window need it to be exposed first.
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TstMApplication::cleanupTestCase()
{
    delete m_window;
}

void TstMApplication::init()
{
    // Each test must leave the watchdog idle, or its expiry would land in the next test.
    QVERIFY(!timer()->isActive());
    QVERIFY(mApp()->isTouchEnabled());
}

void TstMApplication::cleanup()
{
    // A test that fails between closeTouch and openTouch would otherwise leave the gate closed for
    // the rest of the run.
    if (!mApp()->isTouchEnabled())
        mApp()->openTouch();
}

void TstMApplication::gateSwallowsPointerWhileScreenOff()
{
    QSignalSpy woken(mApp(), &MApplication::aTouch);
    QSignalSpy clicked(m_button, &QPushButton::clicked);

    QTest::ignoreMessage(QtDebugMsg, logLine(QStringLiteral("--------------------- close Touch ---------------------")));
    mApp()->closeTouch();
    QVERIFY(!mApp()->isTouchEnabled());

    // Only the press is announced through aTouch; the double click and the move that follow are
    // not.
    QTest::mouseClick(m_button, Qt::LeftButton);
    QCOMPARE(woken.count(), 1); // the press is announced
    QTest::mouseDClick(m_button, Qt::LeftButton);
    QTest::mouseMove(m_button, QPoint(3, 3));
    QCOMPARE(woken.count(), 1);
    QCOMPARE(m_button->presses, 0);
    QCOMPARE(clicked.count(), 0);

    const int touchesBefore = m_button->touches;
    // Touch is gated as well: the press is announced once, and none of the three events reaches
    // the button.
    QTest::touchEvent(m_window, m_device).press(0, centreOf(m_button), m_window);
    QCOMPARE(woken.count(), 2);
    QTest::touchEvent(m_window, m_device).move(0, centreOf(m_button) + QPoint(3, 0), m_window);
    QTest::touchEvent(m_window, m_device).release(0, centreOf(m_button) + QPoint(3, 0), m_window);
    QCOMPARE(woken.count(), 2);
    QCOMPARE(m_button->touches, touchesBefore);
    QCOMPARE(m_button->presses, 0);
    QVERIFY(!timer()->isActive()); // the watchdog does not track a gated touch

    QTest::ignoreMessage(QtDebugMsg, logLine(QStringLiteral("--------------------- open Touch ---------------------")));
    mApp()->openTouch();
    QTest::mouseClick(m_button, Qt::LeftButton);
    QCOMPARE(woken.count(), 3);
    QCOMPARE(m_button->presses, 1);
    QCOMPARE(clicked.count(), 1);
}

void TstMApplication::otherEventsPassTheGate()
{
    QSignalSpy clicked(m_button, &QPushButton::clicked);
    QTest::ignoreMessage(QtDebugMsg, logLine(QStringLiteral("--------------------- close Touch ---------------------")));
    mApp()->closeTouch();

    QTest::keyClick(m_button, Qt::Key_Space);
    QCOMPARE(clicked.count(), 1);
    // A zero-delay timer firing shows that timer events still pass while pointer input is held
    // back.
    bool fired = false;
    QTimer::singleShot(0, this, [&fired] { fired = true; });
    QTRY_VERIFY(fired);

    QTest::ignoreMessage(QtDebugMsg, logLine(QStringLiteral("--------------------- open Touch ---------------------")));
    mApp()->openTouch();
}

void TstMApplication::touchEndInTimeMakesNoClick()
{
    QSignalSpy clicked(m_button, &QPushButton::clicked);
    const int touches = m_button->touches;
    const int presses = m_button->presses;
    QTest::touchEvent(m_window, m_device).press(0, centreOf(m_button), m_window);
    // The press starts the watchdog; only the release stops it.
    QVERIFY(timer()->isActive());
    QTest::touchEvent(m_window, m_device).move(0, centreOf(m_button) + QPoint(1, 1), m_window);
    QVERIFY(timer()->isActive());
    QTest::touchEvent(m_window, m_device).release(0, centreOf(m_button) + QPoint(1, 1), m_window);
    QVERIFY(!timer()->isActive());
    // Three events: begin, update and end.
    QCOMPARE(m_button->touches, touches + 3); // the whole sequence reached the button
    QCOMPARE(m_button->presses, presses);
    QCOMPARE(clicked.count(), 0);
}

void TstMApplication::lostTouchEndIsCompleted_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("clicks");
    QTest::newRow("push button") << "button" << true;
    QTest::newRow("radio button") << "radio" << true;
    QTest::newRow("TLabel name") << "tlabel" << true;
    QTest::newRow("plain label") << "plain" << false;
}

void TstMApplication::lostTouchEndIsCompleted()
{
    QFETCH(QString, target);
    QFETCH(bool, clicks);
    QWidget *w = nullptr;
    int *presses = nullptr;
    if (target == QLatin1String("button")) {
        w = m_button;
        presses = &m_button->presses;
    } else if (target == QLatin1String("radio")) {
        w = m_radio;
        presses = &m_radio->presses;
    } else if (target == QLatin1String("tlabel")) {
        w = m_tlabel;
        presses = &m_tlabel->presses;
    } else {
        w = m_plain;
        presses = &m_plain->presses;
    }
    QSignalSpy woken(mApp(), &MApplication::aTouch);
    const int pressesBefore = *presses;
    const int count = mApp()->syntheticClicks();
    // Once MaxSyntheticClicks is reached the watchdog no longer acts, so this row needs room for
    // one more click.
    QVERIFY(count < MApplication::MaxSyntheticClicks);

    loseTouchEnd(w);
    QVERIFY(timer()->isActive());
    // The press may be announced more than once, since the window and the widget each receive it.
    const int announced = woken.count(); // at the window and at the widget
    QVERIFY(announced >= 1);

    QTest::ignoreMessage(QtDebugMsg, timeoutLine());
    // For example, with count 0 the expected line ends in " 1".
    if (clicks)
        QTest::ignoreMessage(QtDebugMsg, clickLine(count + 1)); // the run's first is logged with 1
    fireWatchdog();

    // A plain label still gets the timeout line but no click.
    QCOMPARE(*presses - pressesBefore, clicks ? 1 : 0);
    QCOMPARE(mApp()->syntheticClicks(), count + (clicks ? 1 : 0));
    QCOMPARE(woken.count(), announced + (clicks ? 1 : 0)); // the synthetic press is announced too
    if (target == QLatin1String("radio"))
        QVERIFY(m_radio->isChecked());

    // The object is forgotten: a second expiry does nothing.
    fireWatchdog();
    QCOMPARE(*presses - pressesBefore, clicks ? 1 : 0);
    // Ending the sequence leaves no touch open for the next row or test.
    endTouch(w);
    QVERIFY(!timer()->isActive());
}

void TstMApplication::touchCancelIsCompletedUnlessEnded()
{
    QSignalSpy clicked(m_button, &QPushButton::clicked);

    // A cancel followed by an end in time: nothing.
    QTouchEvent cancel = touchEvent(QEvent::TouchCancel);
    // The cancel alone starts the watchdog, just as an end that never arrives does.
    QApplication::sendEvent(m_button, &cancel);
    QVERIFY(timer()->isActive());
    QTouchEvent end = touchEvent(QEvent::TouchEnd);
    // An end after the cancel counts as completing the sequence and stops the timer.
    QApplication::sendEvent(m_button, &end);
    QVERIFY(!timer()->isActive());
    QCOMPARE(clicked.count(), 0);

    // A cancel alone: the button is clicked at the expiry.
    const int count = mApp()->syntheticClicks();
    QVERIFY(count < MApplication::MaxSyntheticClicks);
    QTouchEvent lone = touchEvent(QEvent::TouchCancel);
    QApplication::sendEvent(m_button, &lone);
    QVERIFY(timer()->isActive());
    QTest::ignoreMessage(QtDebugMsg, timeoutLine());
    QTest::ignoreMessage(QtDebugMsg, clickLine(count + 1));
    fireWatchdog();
    QCOMPARE(clicked.count(), 1);
}

void TstMApplication::deletedWidgetIsForgotten()
{
    auto *dialogButton = new Touchable<QPushButton>(QStringLiteral("Close"), m_window);
    dialogButton->setGeometry(10, 200, 120, 50);
    dialogButton->show();
    const int count = mApp()->syntheticClicks();
    const QPoint at = centreOf(dialogButton);
    QTest::touchEvent(m_window, m_device).press(0, at, m_window);
    QVERIFY(timer()->isActive());
    // Deleted while it is being tracked; the expiry must then neither click nor log.
    delete dialogButton;

    QStringList lines;
    {
        LogCapture log;
        fireWatchdog();
        lines = log.lines();
    }
    // The list of lines must be empty: not even the timeout line is written.
    QVERIFY2(lines.isEmpty(), qPrintable(lines.join(QLatin1Char('\n'))));
    QCOMPARE(mApp()->syntheticClicks(), count);
    // Closes the touch sequence at the window.
    QTest::touchEvent(m_window, m_device).release(0, at, m_window);
}

void TstMApplication::watchdogStopsAfterFiveClicks()
{
    // The guard caps the loop at ten passes in case the count never reaches the limit.
    for (int guard = 0; mApp()->syntheticClicks() < MApplication::MaxSyntheticClicks && guard < 10; ++guard) {
        loseTouchEnd(m_button);
        QTest::ignoreMessage(QtDebugMsg, timeoutLine());
        QTest::ignoreMessage(QtDebugMsg, clickLine(mApp()->syntheticClicks() + 1));
        fireWatchdog();
        endTouch(m_button);
    }
    // The loop stops at MaxSyntheticClicks; this comparison pins that limit at 5.
    QCOMPARE(mApp()->syntheticClicks(), 5);

    // A sixth lost end: the tracker is off, so no timer, no log line and no click.
    QSignalSpy clicked(m_button, &QPushButton::clicked);
    QStringList lines;
    bool active = true;
    {
        LogCapture log;
        loseTouchEnd(m_button);
        // Read before fireWatchdog, which stops the timer either way.
        active = timer()->isActive();
        fireWatchdog();
        lines = log.lines();
    }
    // Ending the sequence outside the capture keeps the window's touch state clean after the run.
    endTouch(m_button);
    QVERIFY(!active);
    QVERIFY2(lines.isEmpty(), qPrintable(lines.join(QLatin1Char('\n'))));
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(mApp()->syntheticClicks(), 5);
}

int main(int argc, char **argv)
{
    // The application object must exist before the test object and the widgets it builds.
    MApplication app(argc, argv);
    TstMApplication test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mapplication.moc"
