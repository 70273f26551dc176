/*
 * Tests a two-level page navigation built from two singletons: an inner stacked widget with a
 * navigation stack, a switch guard timer, an idle-return timer and page pinning, and an outer
 * full-screen window whose root page holds the status bar above that inner stack. initTestCase
 * builds the window once and shows it through the handler's start-up signal; init then returns
 * every test to the home page with no show hooks, no pin and an open guard. HandlerPage lets a
 * test call the stacks from inside a page's show handling, to check that such nested calls are
 * refused rather than waited for.
 */
#include "sys/CommHander.h"
#include "sys/FullScreenWidget.h"
#include "sys/GlobalStackedWidget.h"
#include "sys/MainStatusBar.h"

#include <QDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QShowEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>

namespace {
// A page that can run code from its show handling, as real pages do.
class HandlerPage : public QWidget
{
public:
    explicit HandlerPage(const QString &name) { setObjectName(name); }
    // Run after the base show handling on every show event; init empties it so a hook set by one
    // test never fires in the next.
    std::function<void()> onShow;

protected:
    // The hook runs while the stack's own switch to this page is still under way, which is how the
    // no-deadlock tests call back into the stacks.
    void showEvent(QShowEvent *e) override
    {
        QWidget::showEvent(e);
        if (onShow)
            onShow();
    }
};

using Pages = QVector<QWidget *>;
} // namespace

// One window as at start-up: FullScreenWidget holding a root page with the inner stack, the home
// page and three sub-pages in the inner stack, and one full-screen page. Each test starts on the
// home page with the switch guard open.
class TstPageStacks : public QObject
{
    Q_OBJECT
private slots:
    // Runs once: both stacks are singletons, so the window built here lives through every test.
    void initTestCase();
    void init();

    void switchGuard();
    void switchGuardTimer();
    void sameAndUnknownPagesRefused();
    void popAndPopToRoot();
    void idleReturn();
    void pinning();
    void switchFromPinnedPageLeavesIdleStopped();
    // Each row below runs goHomeOnHide once with its own values.
    void goHomeOnHide_data();
    void goHomeOnHide();
    void noDeadlockWhenShowHandlerSwitchesInnerStack();
    void noDeadlockWhenShowHandlerPushesFullScreen();
    void noDeadlockWhenGuardTimerFiresInsideASwitch();

    void fullScreenWindow();
    void fullScreenPushAndPopToRoot();
    void fontChangeReachesDescendants();

private:
    // Both accessors return process-wide instances, so any state a test leaves behind reaches the
    // next test unless init resets it.
    GlobalStackedWidget *stack() const { return GlobalStackedWidget::getInstance(); }
    FullScreenWidget *window() const { return FullScreenWidget::getInstance(); }
    // Both timers are found among the stack's children by object name; a renamed timer makes
    // findChild return null.
    QTimer *idleTimer() const { return stack()->findChild<QTimer *>(QStringLiteral("GStackedTmr")); }
    QTimer *switchTimer() const
    {
        return stack()->findChild<QTimer *>(QStringLiteral("GStackedSwitchTmr"));
    }
    // Reopens the switch guard at once, so a test can make back-to-back switches without waiting
    // out the guard interval.
    void openGuard() { stack()->resetSwitchEnable(); }
    // QTest expects exactly one matching debug message per call and fails the test if it never
    // arrives.
    void ignoreLog(const char *pattern)
    {
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QLatin1String(pattern)));
    }

    // Root page of the full-screen window: status bar on top, inner stack below.
    QWidget *m_root = nullptr;
    HandlerPage *m_home = nullptr;
    HandlerPage *m_a = nullptr;
    HandlerPage *m_b = nullptr;
    HandlerPage *m_c = nullptr;
    HandlerPage *m_video = nullptr;
};

void TstPageStacks::initTestCase()
{
    // The handler is asked for first; its start-up signal is what shows the window further down.
    CommHander::getInstance(0);
    FullScreenWidget *win = window();

    m_root = new QWidget;
    m_root->setObjectName(QStringLiteral("Widget"));
    auto *layout = new QVBoxLayout(m_root);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(MainStatusBar::getInstance());
    layout->addWidget(stack());

    m_home = new HandlerPage(QStringLiteral("MainForm"));
    m_a = new HandlerPage(QStringLiteral("PageA"));
    m_b = new HandlerPage(QStringLiteral("PageB"));
    m_c = new HandlerPage(QStringLiteral("PageC"));
    m_video = new HandlerPage(QStringLiteral("VideoViewForm"));

    // The home page's own first push works only because its sub-pages were added first (the
    // first page added becomes current).
    GlobalStackedWidget::addPageWidget(m_a);
    GlobalStackedWidget::addPageWidget(m_b);
    GlobalStackedWidget::addPageWidget(m_c);
    GlobalStackedWidget::addPageWidget(m_home);
    QCOMPARE(stack()->currentWidget(), m_a);
    // The stacks' calls return 0 when the switch happens and -1 when it is refused.
    QCOMPARE(GlobalStackedWidget::pushWidget(m_home), 0);
    QCOMPARE(GlobalStackedWidget::topWidget(), m_home);

    FullScreenWidget::addPageWidget(m_root);
    FullScreenWidget::addPageWidget(m_video);
    // The root page is the bottom of the outer navigation stack; popToRootWidget on the window
    // returns to it.
    FullScreenWidget::pushWidget(m_root);

    // The window stays hidden until the start-up signal, and showing it logs the debug line
    // expected next.
    QVERIFY(!win->isVisible());
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("----------- show ------------")));
    emit CommHander::getInstance()->startupShowSignal();
    QVERIFY(win->isVisible());
    // Waiting for exposure makes visibility and show events reliable in the tests that follow.
    QVERIFY(QTest::qWaitForWindowExposed(win));
}

void TstPageStacks::init()
{
    m_home->onShow = m_a->onShow = m_b->onShow = m_c->onShow = m_video->onShow = nullptr;
    GlobalStackedWidget::setGoHomeOnHide(false);
    // The outer stack goes back to its root first, so the inner stack is visible again before it
    // is touched.
    FullScreenWidget::popToRootWidget();
    // Releases any pin a test left on the current page, which would otherwise block the idle
    // handling checked later.
    GlobalStackedWidget::keepWidgetForeverBroken(stack()->currentWidget());
    // Restores the guard interval that the timer tests shorten.
    switchTimer()->setInterval(GlobalStackedWidget::kSwitchGuardMs);
    // Opened before popping because the last test's switch may have armed the guard; opened again
    // after because this pop arms it.
    openGuard();
    GlobalStackedWidget::popToRootWidget();
    openGuard();
    QCOMPARE(stack()->navigationStack(), Pages({m_home}));
    QCOMPARE(stack()->currentWidget(), m_home);
    QCOMPARE(window()->currentWidget(), m_root);
}

void TstPageStacks::switchGuard()
{
    QCOMPARE(GlobalStackedWidget::pushWidget(m_a), 0);
    // A successful switch arms the guard for the default interval of 500 ms.
    QVERIFY(switchTimer()->isActive());
    QCOMPARE(switchTimer()->interval(), 500);

    ignoreLog("showWidget warning! Too fast! ");
    // While the guard runs, push, pop and pop-to-root are each refused with one log line and
    // change nothing.
    QCOMPARE(GlobalStackedWidget::pushWidget(m_b), -1);
    ignoreLog("showWidget warning! Too fast! ");
    QCOMPARE(GlobalStackedWidget::popWidget(), -1);
    ignoreLog("showWidget warning! Too fast! ");
    QCOMPARE(GlobalStackedWidget::popToRootWidget(), -1);
    QCOMPARE(stack()->currentWidget(), m_a);
    QCOMPARE(stack()->navigationStack(), Pages({m_home, m_a}));

    openGuard();
    QCOMPARE(GlobalStackedWidget::pushWidget(m_b), 0);
    QCOMPARE(stack()->navigationStack(), Pages({m_home, m_a, m_b}));
}

void TstPageStacks::switchGuardTimer()
{
    // A 20 ms guard lets the test wait for it to run out instead of opening it.
    switchTimer()->setInterval(20);
    QCOMPARE(GlobalStackedWidget::pushWidget(m_a), 0);
    ignoreLog("Too fast");
    QCOMPARE(GlobalStackedWidget::pushWidget(m_b), -1);
    // QTRY_VERIFY spins the event loop, which is what lets the guard timer fire.
    QTRY_VERIFY(!switchTimer()->isActive());
    QCOMPARE(GlobalStackedWidget::pushWidget(m_b), 0);
}

void TstPageStacks::sameAndUnknownPagesRefused()
{
    QCOMPARE(GlobalStackedWidget::pushWidget(m_a), 0);
    // Pinned here to show below that the refusals leave the pin in place.
    GlobalStackedWidget::keepWidgetForever(m_a);
    openGuard();

    ignoreLog("showWidget warning! Is same!");
    // Pushing the page that is already current is refused even with the guard open.
    QCOMPARE(GlobalStackedWidget::pushWidget(m_a), -1);
    QWidget stranger;
    ignoreLog("showWidget warning! Not a page of the stack! ");
    QCOMPARE(GlobalStackedWidget::pushWidget(&stranger), -1);
    ignoreLog("showWidget warning! Not a page of the stack! ");
    // A null page is refused the same way as a widget never added to the stack.
    QCOMPARE(GlobalStackedWidget::pushWidget(nullptr), -1);

    // Refusals leave page, navigation stack, pin and status bar alone.
    QCOMPARE(stack()->currentWidget(), m_a);
    QCOMPARE(stack()->navigationStack(), Pages({m_home, m_a}));
    QVERIFY(stack()->isKept());
    QVERIFY(!idleTimer()->isActive());
    // Away from the home page the status bar stays in time mode; only going home switches it off.
    QVERIFY(MainStatusBar::getInstance()->isTimeMode());
}

void TstPageStacks::popAndPopToRoot()
{
    // On the home page alone there is nothing to pop, so both calls refuse.
    QCOMPARE(GlobalStackedWidget::popWidget(), -1);
    QCOMPARE(GlobalStackedWidget::popToRootWidget(), -1);

    MainStatusBar *bar = MainStatusBar::getInstance();
    // Pushing A, B, A shows pushes are not checked for duplicates; only the current page is
    // refused.
    for (QWidget *page : {static_cast<QWidget *>(m_a), static_cast<QWidget *>(m_b),
                          static_cast<QWidget *>(m_a)}) {
        QCOMPARE(GlobalStackedWidget::pushWidget(page), 0);
        openGuard();
    }
    // A page pushed twice stands twice.
    QCOMPARE(stack()->navigationStack(), Pages({m_home, m_a, m_b, m_a}));
    QVERIFY(bar->isTimeMode());
    QVERIFY(idleTimer()->isActive());

    // A pop shows the page under the top one and removes only the top entry.
    QCOMPARE(GlobalStackedWidget::popWidget(), 0);
    QCOMPARE(stack()->currentWidget(), m_b);
    QCOMPARE(GlobalStackedWidget::topWidget(), m_b);
    QCOMPARE(stack()->navigationStack(), Pages({m_home, m_a, m_b}));
    openGuard();

    QCOMPARE(GlobalStackedWidget::popToRootWidget(), 0);
    QCOMPARE(stack()->currentWidget(), m_home);
    QCOMPARE(stack()->navigationStack(), Pages({m_home}));
    // Back on the home page the idle timer stops and the status bar leaves time mode.
    QVERIFY(!idleTimer()->isActive());
    QVERIFY(!bar->isTimeMode());
}

void TstPageStacks::idleReturn()
{
    QCOMPARE(GlobalStackedWidget::pushWidget(m_a), 0);
    // Each switch away from home arms a single-shot idle timer of 30000 ms.
    QVERIFY(idleTimer()->isActive());
    QVERIFY(idleTimer()->isSingleShot());
    QCOMPARE(idleTimer()->interval(), 30000);

    openGuard();
    // A 30 ms restart makes the idle timeout come at once; on timeout the stack goes back to the
    // home page.
    GlobalStackedWidget::startIdleTimer(30);
    QTRY_COMPARE(GlobalStackedWidget::topWidget(), static_cast<QWidget *>(m_home));
    QCOMPARE(stack()->currentWidget(), m_home);
    QVERIFY(!idleTimer()->isActive());

    // On the home page the idle timeout finds nothing to pop.
    openGuard();
    // With only the home page left, the timeout fires, pops nothing and leaves the timer stopped.
    GlobalStackedWidget::startIdleTimer(10);
    QTRY_VERIFY(!idleTimer()->isActive());
    QCOMPARE(stack()->navigationStack(), Pages({m_home}));
}

void TstPageStacks::pinning()
{
    QCOMPARE(GlobalStackedWidget::pushWidget(m_a), 0);
    GlobalStackedWidget::keepWidgetForever(m_a);
    // Pinning the current page stops the idle timer.
    QVERIFY(stack()->isKept());
    QVERIFY(!idleTimer()->isActive());

    // Touches and events do not restart the idle return while pinned.
    GlobalStackedWidget::startIdleTimer(30000);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(stack(), &press);
    QVERIFY(!idleTimer()->isActive());

    // A pin or release for a page that is not current changes nothing.
    ignoreLog("currentWidget diff, keepWidgetForever err! ");
    // Pin and release for a page that is not current only log an error.
    GlobalStackedWidget::keepWidgetForever(m_b);
    ignoreLog("currentWidget diff, keepWidgetForeverBroken err! ");
    GlobalStackedWidget::keepWidgetForeverBroken(m_b);
    QVERIFY(stack()->isKept());
    QVERIFY(!idleTimer()->isActive());

    // Releasing the pin on the current page starts the idle timer again at its 30000 ms default.
    GlobalStackedWidget::keepWidgetForeverBroken(m_a);
    QVERIFY(!stack()->isKept());
    QVERIFY(idleTimer()->isActive());
    QCOMPARE(idleTimer()->interval(), 30000);
}

void TstPageStacks::switchFromPinnedPageLeavesIdleStopped()
{
    QCOMPARE(GlobalStackedWidget::pushWidget(m_a), 0);
    GlobalStackedWidget::keepWidgetForever(m_a);
    openGuard();
    // Leaving a pinned page drops the pin but does not start the idle timer; only the explicit
    // call below does.
    QCOMPARE(GlobalStackedWidget::pushWidget(m_b), 0);
    QVERIFY(!stack()->isKept());
    QVERIFY(!idleTimer()->isActive());
    GlobalStackedWidget::startIdleTimer(30000);
    QVERIFY(idleTimer()->isActive());
}

void TstPageStacks::goHomeOnHide_data()
{
    QTest::addColumn<bool>("goHome");
    QTest::addColumn<bool>("fullScreen"); // else a modal dialog blocks the window
    // When false, the switch just made keeps the guard armed, so the attempt to go home is
    // refused.
    QTest::addColumn<bool>("guardOpen");
    QTest::addColumn<bool>("expectHome");
    QTest::newRow("device section, full-screen push") << true << true << true << true;
    QTest::newRow("device section, modal dialog") << true << false << true << true;
    // With goHome set but the guard still armed, the page stays on A.
    QTest::newRow("device section, within 500 ms") << true << true << false << false;
    QTest::newRow("settings section, full-screen push") << false << true << true << false;
    QTest::newRow("settings section, modal dialog") << false << false << true << false;
}

void TstPageStacks::goHomeOnHide()
{
    QFETCH(bool, goHome);
    QFETCH(bool, fullScreen);
    QFETCH(bool, guardOpen);
    QFETCH(bool, expectHome);

    // When set, hiding the stack or blocking its window sends it back to the home page.
    GlobalStackedWidget::setGoHomeOnHide(goHome);
    QCOMPARE(GlobalStackedWidget::pushWidget(m_a), 0);
    QVERIFY(idleTimer()->isActive());
    if (guardOpen)
        openGuard();
    else
        ignoreLog("Too fast");

    if (fullScreen) {
        FullScreenWidget::pushWidget(m_video);
        QCOMPARE(window()->currentWidget(), m_video);
        QVERIFY(!stack()->isVisible());
    } else {
        // Sent straight to the stack, as Qt does when a modal dialog blocks its window.
        QEvent blocked(QEvent::WindowBlocked);
        QCoreApplication::sendEvent(stack(), &blocked);
    }
    QCOMPARE(stack()->currentWidget(), expectHome ? m_home : m_a);
    // In every row the idle timer stops while the stack is hidden or blocked, whether or not it
    // went home.
    QVERIFY(!idleTimer()->isActive());

    // Coming back to the root page restarts the idle return.
    if (fullScreen) {
        FullScreenWidget::popToRootWidget();
    } else {
        QEvent unblocked(QEvent::WindowUnblocked);
        QCoreApplication::sendEvent(stack(), &unblocked);
    }
    QVERIFY(idleTimer()->isActive());
}

void TstPageStacks::noDeadlockWhenShowHandlerSwitchesInnerStack()
{
    QVector<int> results;
    // These calls run inside the push of A, so every one sees a switch in progress and returns -1;
    // the outer push still succeeds.
    m_a->onShow = [&] {
        results << GlobalStackedWidget::pushWidget(m_b) << GlobalStackedWidget::popWidget()
                << GlobalStackedWidget::popToRootWidget() << stack()->showWidget(m_c);
    };
    ignoreLog("pushWidget warning! Switch in progress! ");
    ignoreLog("popWidget warning! Switch in progress! ");
    ignoreLog("popToRootWidget warning! Switch in progress! ");
    ignoreLog("showWidget warning! Switch in progress! ");
    QCOMPARE(GlobalStackedWidget::pushWidget(m_a), 0);
    QCOMPARE(results, QVector<int>({-1, -1, -1, -1}));
    QCOMPARE(stack()->currentWidget(), m_a);
    QCOMPARE(stack()->navigationStack(), Pages({m_home, m_a}));

    // Both locks are free again afterwards.
    m_a->onShow = nullptr;
    openGuard();
    QCOMPARE(GlobalStackedWidget::pushWidget(m_b), 0);
    openGuard();
    QCOMPARE(GlobalStackedWidget::popWidget(), 0);
    QCOMPARE(stack()->currentWidget(), m_a);
}

void TstPageStacks::noDeadlockWhenShowHandlerPushesFullScreen()
{
    // The inner stack is hidden while its switch runs; going home is refused, not waited for.
    GlobalStackedWidget::setGoHomeOnHide(true);
    // Showing the full-screen page from A's show handling hides the root page, and the inner stack
    // with it, in the middle of the inner switch.
    m_a->onShow = [&] { FullScreenWidget::pushWidget(m_video); };
    // The hide triggers going home, which is refused while the switch to A runs.
    ignoreLog("popToRootWidget warning! Switch in progress! ");
    QCOMPARE(GlobalStackedWidget::pushWidget(m_a), 0);
    QCOMPARE(window()->currentWidget(), m_video);
    QCOMPARE(FullScreenWidget::topWidget(), m_video);
    QCOMPARE(stack()->navigationStack(), Pages({m_home, m_a}));
}

void TstPageStacks::noDeadlockWhenGuardTimerFiresInsideASwitch()
{
    // A page that opens a dialog from its show handling runs an event loop inside the switch;
    // the guard timer of the previous switch fires there.
    switchTimer()->setInterval(10);
    QCOMPARE(GlobalStackedWidget::pushWidget(m_b), 0);
    QVERIFY(switchTimer()->isActive());
    openGuard();
    bool timerFiredInside = false;
    m_a->onShow = [&] {
        QEventLoop loop;
        // The nested loop lasts 60 ms, so the previous guard timer fires during the switch; the
        // check reads that as the timer no longer being active.
        QTimer::singleShot(60, &loop, &QEventLoop::quit);
        loop.exec();
        timerFiredInside = !switchTimer()->isActive();
    };
    QCOMPARE(GlobalStackedWidget::pushWidget(m_a), 0);
    QVERIFY(timerFiredInside);
    QCOMPARE(stack()->currentWidget(), m_a);

    // The switch that was running armed the guard again afterwards.
    m_a->onShow = nullptr;
    // The finished switch armed the guard again, so a pop straight after it is refused until the
    // timer runs out.
    ignoreLog("Too fast");
    QCOMPARE(GlobalStackedWidget::popWidget(), -1);
    QTRY_VERIFY(!switchTimer()->isActive());
    QCOMPARE(GlobalStackedWidget::popWidget(), 0);
    QCOMPARE(stack()->currentWidget(), m_b);
}

void TstPageStacks::fullScreenWindow()
{
    FullScreenWidget *win = window();
    QVERIFY(win->testAttribute(Qt::WA_TranslucentBackground));
    // Masking out the window type leaves only the hint flags for the comparison.
    const Qt::WindowFlags hints = win->windowFlags() & ~Qt::WindowType_Mask;
    QCOMPARE(hints, Qt::WindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint));
    QCOMPARE(win->size(), QSize(1280, 800));
    QCOMPARE(win->minimumSize(), win->maximumSize());
    QVERIFY(stack()->testAttribute(Qt::WA_AcceptTouchEvents));
}

void TstPageStacks::fullScreenPushAndPopToRoot()
{
    QVector<const QWidget *> changes;
    // The lambda captures locals by reference, so it is disconnected before the function returns.
    QMetaObject::Connection c = connect(window(), &FullScreenWidget::currentWidgetChange, this,
                                        [&](const QWidget *w) { changes << w; });
    FullScreenWidget::popToRootWidget(); // only the root: nothing
    QCOMPARE(changes.count(), 0);

    FullScreenWidget::pushWidget(m_video);
    // The outer stack does not check for the current page: the same page is appended again and
    // announced again.
    FullScreenWidget::pushWidget(m_video); // no check: appended and announced again
    QCOMPARE(changes.count(), 2);
    QCOMPARE(window()->navigationStack(), Pages({m_root, m_video, m_video}));
    QCOMPARE(FullScreenWidget::topWidget(), m_video);

    // One pop to the root clears both entries above it and announces the root once.
    FullScreenWidget::popToRootWidget();
    QCOMPARE(changes.count(), 3);
    QCOMPARE(changes.last(), m_root);
    QCOMPARE(window()->navigationStack(), Pages({m_root}));
    QCOMPARE(window()->currentWidget(), m_root);
    disconnect(c);
}

void TstPageStacks::fontChangeReachesDescendants()
{
    // A dialog parented to the window shows whether the font reaches top-level children as well as
    // the pages.
    QDialog *dialog = new QDialog(window());
    QLabel *label = new QLabel(QStringLiteral("x"), dialog);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(33);
    // The shared font is set directly, and the signal below announces it.
    CommHander::getInstance()->m_font = font;
    const QFont windowFont = window()->font();

    emit CommHander::getInstance()->fontChangeSignal();
    for (QWidget *w : {static_cast<QWidget *>(label), static_cast<QWidget *>(dialog), m_root,
                       static_cast<QWidget *>(m_a), static_cast<QWidget *>(stack())})
        QCOMPARE(w->font().pixelSize(), 33);
    // The full-screen window keeps its own font; only its descendants take the new one.
    QCOMPARE(window()->font(), windowFont);
    delete dialog;
}

QTEST_MAIN(TstPageStacks)
#include "tst_pagestacks.moc"
