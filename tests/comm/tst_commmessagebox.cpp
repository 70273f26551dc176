/*
 * Qt Test cases for CommCenterMessageBox, run against the real full-screen widget and global page
 * stack rather than mocks. initTestCase builds the stack once with a home page and a working page;
 * init puts the working page back on top and checks that no pin is left and the idle timer runs.
 * The tests cover how Ok, Cancel and a hidden owner end the box under exec() and show(), how the
 * owner page is pinned and the idle timer paused, how touches lock the buttons, and the
 * per-profile layout. Key clicks are drained through KeyClicks::take so each test counts only its
 * own. otherProfile reruns two tests in a child process under profile 1.
 */
#include "comm/CommCenterMessageBox.h"
#include "support/KeyClicks.h"
#include "support/LogCapture.h"
#include "support/ProfileRunner.h"
#include "support/TestRoot.h"
#include "sys/CommHander.h"
#include "sys/FullScreenWidget.h"
#include "sys/GlobalStackedWidget.h"

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {
// Looks the idle-return timer up by object name on the stack singleton, so a renamed timer yields
// null here.
QTimer *idleTimer()
{
    return GlobalStackedWidget::getInstance()->findChild<QTimer *>(QStringLiteral("GStackedTmr"));
}

// The touch-lock timer is a child of the box, found by name the same way.
QTimer *touchLockTimer(CommMessageBox *box)
{
    return box->findChild<QTimer *>(QStringLiteral("CMBoxTouchTmr"));
}

// A widget with this attribute lets mouse events pass through it, which is how a locked button
// shows up here.
bool transparent(QWidget *w)
{
    return w->testAttribute(Qt::WA_TransparentForMouseEvents);
}

// Builds a left-button event at local point (5,5) and delivers it synchronously, with no window or
// real input involved; a release reports no buttons still held.
void press(QWidget *w, QEvent::Type type = QEvent::MouseButtonPress)
{
    QMouseEvent ev(type, QPointF(5, 5), Qt::LeftButton,
                   type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &ev);
}

// Creating the box is enough to pin its owner, as pinsAndUnpinsOwner checks before any show(). The
// caller must show, exec or delete it.
CommCenterMessageBox *question(QWidget *owner)
{
    auto *box = new CommCenterMessageBox(owner);
    box->setMessage(QStringLiteral("Restart"), QStringLiteral("Please confirm whether to restart this device ?"),
                    Qt::AlignHCenter);
    return box;
}
} // namespace

class TstCommMessageBox : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void okAndCancel_data();
    void okAndCancel();
    void shownBoxDeletesItselfAfterOk();
    void ownerHiddenCancels();
    void ownerHiddenDuringExec();
    void ownerLeavingOnOkIsNoCancel_data();
    void ownerLeavingOnOkIsNoCancel();
    void pinsAndUnpinsOwner();
    void ownerNotCurrentIsNotPinned();
    void pressesLockButtons();
    void layoutAndStyles();
    void warningMessage();
    void otherProfile();

private:
    QScopedPointer<TestRoot> m_root;
    QWidget *m_home = nullptr;
    QWidget *m_page = nullptr;
};

// The stack goes onto the full-screen widget first, then pages go onto the stack; the window is
// shown once for all tests.
void TstCommMessageBox::initTestCase()
{
    m_root.reset(new TestRoot);
    CommHander::getInstance(ProfileRunner::profile());
    FullScreenWidget *full = FullScreenWidget::getInstance();
    GlobalStackedWidget *stack = GlobalStackedWidget::getInstance();
    FullScreenWidget::addPageWidget(stack);
    FullScreenWidget::pushWidget(stack);
    m_home = new QWidget;
    m_page = new QWidget;
    // The page first: the first page added is current, and the home page must be pushed.
    GlobalStackedWidget::addPageWidget(m_page);
    GlobalStackedWidget::addPageWidget(m_home);
    // pushWidget returns 0 on success, so each push is checked against 0.
    QCOMPARE(GlobalStackedWidget::pushWidget(m_home), 0);
    full->show();
    // Waiting for exposure lets later geometry checks and grab() see laid-out widgets.
    QVERIFY(QTest::qWaitForWindowExposed(full));
}

// Every test starts on the page, with the idle return running and no click queued.
void TstCommMessageBox::init()
{
    GlobalStackedWidget *stack = GlobalStackedWidget::getInstance();
    // Switching is re-enabled before the push, and again afterwards even when no push was needed.
    if (stack->currentWidget() != m_page) {
        stack->resetSwitchEnable();
        QCOMPARE(GlobalStackedWidget::pushWidget(m_page), 0);
    }
    stack->resetSwitchEnable();
    QVERIFY(!stack->isKept());
    QVERIFY(idleTimer()->isActive());
    // Drops clicks queued by earlier tests so counts start from zero.
    KeyClicks::take();
}

void TstCommMessageBox::okAndCancel_data()
{
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("signal");
    QTest::newRow("Ok") << true << 1 << QStringLiteral("ok");
    QTest::newRow("Cancel") << false << 0 << QStringLiteral("cancel");
}

// The click is queued with a zero timeout so it runs inside exec()'s own event loop. With the Ok
// row, exec() returns 1 and the order is ok, then close.
void TstCommMessageBox::okAndCancel()
{
    QFETCH(bool, ok);
    QFETCH(int, result);
    QFETCH(QString, signal);

    QPointer<CommCenterMessageBox> box = question(m_page);
    QStringList order;
    // Stays -1 if no signal fires, so a missing signal fails the compare against 1.
    int clicksAtSignal = -1;
    auto note = [&](const QString &what) {
        order << what;
        // Draining at signal time counts only clicks emitted before the signal; the isEmpty check
        // further down then shows none came after it.
        clicksAtSignal = KeyClicks::take().size();
    };
    connect(box.data(), &CommMessageBox::okSignal, [&] { note(QStringLiteral("ok")); });
    connect(box.data(), &CommMessageBox::cancelSignal, [&] { note(QStringLiteral("cancel")); });
    connect(box.data(), &CommMessageBox::closeSignal, [&] { order << QStringLiteral("close"); });

    QPushButton *button = ok ? box->okButton() : box->cancelButton();
    // With the button as context, the queued click is dropped if the button is already gone.
    QTimer::singleShot(0, button, [button] { QTest::mouseClick(button, Qt::LeftButton); });
    const int ret = box->exec();

    QCOMPARE(ret, result);
    QCOMPARE(order, (QStringList{signal, QStringLiteral("close")}));
    QCOMPARE(clicksAtSignal, 1); // the key click goes out before the signal
    QVERIFY(KeyClicks::take().isEmpty());
    QVERIFY(box.isNull()); // gone once exec() returns
}

void TstCommMessageBox::shownBoxDeletesItselfAfterOk()
{
    QPointer<CommCenterMessageBox> box = question(m_page);
    QSignalSpy ok(box.data(), &CommMessageBox::okSignal);
    QSignalSpy finished(box.data(), &QDialog::finished);
    box->show();
    // The shown, non-modal path reports result 1 through finished(); deletion is deferred, so it
    // is polled for.
    QTest::mouseClick(box->okButton(), Qt::LeftButton);
    QCOMPARE(ok.count(), 1);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), 1);
    QTRY_VERIFY(box.isNull());
}

void TstCommMessageBox::ownerHiddenCancels()
{
    LogCapture log;
    QPointer<CommCenterMessageBox> box = question(m_page);
    QSignalSpy cancel(box.data(), &CommMessageBox::cancelSignal);
    QSignalSpy ok(box.data(), &CommMessageBox::okSignal);
    QSignalSpy closed(box.data(), &CommMessageBox::closeSignal);
    QSignalSpy finished(box.data(), &QDialog::finished);
    box->show();

    // The screen turns off: the inner stack returns to the home page and hides the owner.
    QCOMPARE(GlobalStackedWidget::popToRootWidget(), 0);
    QCOMPARE(cancel.count(), 1);
    QCOMPARE(ok.count(), 0);
    QCOMPARE(finished.at(0).at(0).toInt(), 0);
    // The pattern allows any source line number but requires the exact tag, file and text.
    QCOMPARE(log.count(QRegularExpression(QStringLiteral("^<Qt,CMBox>:comm/CommMessageBox\\.cpp,\\d+: parent hide, delete$"))), 1);
    QTRY_VERIFY(box.isNull());
    // closeSignal is counted only after deletion, since it may come as late as the box's teardown.
    QCOMPARE(closed.count(), 1);
    QVERIFY(KeyClicks::take().isEmpty()); // nobody pressed anything
}

void TstCommMessageBox::ownerHiddenDuringExec()
{
    QPointer<CommCenterMessageBox> box = question(m_page);
    int cancels = 0;
    connect(box.data(), &CommMessageBox::cancelSignal, [&] { ++cancels; });
    // The pop is queued into exec()'s loop, so the hide happens while the box is modal.
    QTimer::singleShot(0, [] { GlobalStackedWidget::popToRootWidget(); });
    QCOMPARE(box->exec(), 0);
    QCOMPARE(cancels, 1);
    QVERIFY(box.isNull());
}

void TstCommMessageBox::ownerLeavingOnOkIsNoCancel_data()
{
    QTest::addColumn<bool>("modal");
    QTest::newRow("exec") << true;
    QTest::newRow("show") << false;
}

// The usual page: on Ok it acts and leaves, which hides the owner while the box still lives.
void TstCommMessageBox::ownerLeavingOnOkIsNoCancel()
{
    QFETCH(bool, modal);
    QPointer<CommCenterMessageBox> box = question(m_page);
    int oks = 0;
    int cancels = 0;
    connect(box.data(), &CommMessageBox::okSignal, [&] {
        ++oks;
        // Leaving the page from the Ok handler hides the owner while the box still exists; the
        // test expects no extra cancel.
        QCOMPARE(GlobalStackedWidget::popWidget(), 0);
    });
    connect(box.data(), &CommMessageBox::cancelSignal, [&] { ++cancels; });
    QPushButton *ok = box->okButton();
    if (modal) {
        QTimer::singleShot(0, ok, [ok] { QTest::mouseClick(ok, Qt::LeftButton); });
        QCOMPARE(box->exec(), 1);
    } else {
        box->show();
        QTest::mouseClick(ok, Qt::LeftButton);
        // On the show path the box outlives the click, so showing and hiding the page gives it
        // another hide event while deletion is pending.
        QVERIFY(!box.isNull()); // deleted later
        m_page->show();
        m_page->hide();
    }
    QTRY_VERIFY(box.isNull());
    QCOMPARE(oks, 1);
    QCOMPARE(cancels, 0);
    // Exactly one click, the one from Ok.
    QCOMPARE(KeyClicks::take().size(), 1);
}

void TstCommMessageBox::pinsAndUnpinsOwner()
{
    GlobalStackedWidget *stack = GlobalStackedWidget::getInstance();
    QPointer<CommCenterMessageBox> box = question(m_page);
    // Construction alone sets the stack's keep flag and stops the idle timer.
    QVERIFY(stack->isKept());
    QVERIFY(!idleTimer()->isActive());
    // A restart request while pinned leaves the timer stopped.
    GlobalStackedWidget::startIdleTimer(GlobalStackedWidget::kIdleMs); // a touch on the box
    QVERIFY(!idleTimer()->isActive());

    box->show();
    QTest::mouseClick(box->cancelButton(), Qt::LeftButton);
    QTRY_VERIFY(box.isNull());
    // Closing the box releases the pin and restarts the idle timer at its full interval.
    QVERIFY(!stack->isKept());
    QVERIFY(idleTimer()->isActive());
    QCOMPARE(idleTimer()->interval(), GlobalStackedWidget::kIdleMs);
}

void TstCommMessageBox::ownerNotCurrentIsNotPinned()
{
    LogCapture log;
    // m_home is not the current page here, so pinning fails, logs the error and leaves the idle
    // timer running.
    QPointer<CommCenterMessageBox> box = question(m_home);
    QVERIFY(!GlobalStackedWidget::getInstance()->isKept());
    QVERIFY(idleTimer()->isActive());
    QCOMPARE(log.count(QStringLiteral("keepWidgetForever err")), 1);
    delete box;
    QVERIFY(idleTimer()->isActive());

    // A box without owner pins nothing and closes only by its buttons.
    QPointer<CommCenterMessageBox> free = question(nullptr);
    QVERIFY(!GlobalStackedWidget::getInstance()->isKept());
    // A box with no owner ignores the return to home and survives it.
    QCOMPARE(GlobalStackedWidget::popToRootWidget(), 0);
    QVERIFY(!free.isNull());
    delete free;
}

void TstCommMessageBox::pressesLockButtons()
{
    QPointer<CommCenterMessageBox> box = question(m_page);
    box->show();
    QTimer *lock = touchLockTimer(box);
    QVERIFY(lock);
    // The lock lasts 100 ms and is single-shot.
    QCOMPARE(lock->interval(), 100);
    QVERIFY(lock->isSingleShot());
    QWidget *buttons[] = {box->okButton(), box->cancelButton()};

    // Press and drag on the backdrop, then lift.
    press(box);
    press(box, QEvent::MouseMove);
    for (QWidget *b : buttons)
        QVERIFY(transparent(b));
    QVERIFY(lock->isActive());
    press(box, QEvent::MouseButtonRelease);
    for (QWidget *b : buttons)
        QVERIFY(!transparent(b));
    QVERIFY(!lock->isActive());

    // Held still on the content: usable again when the lock runs out, without a release.
    press(box->contentWidget());
    QVERIFY(box->buttonsLocked());
    // Emitting timeout directly stands in for the 100 ms passing, without waiting.
    QMetaObject::invokeMethod(lock, "timeout", Qt::DirectConnection);
    for (QWidget *b : buttons)
        QVERIFY(!transparent(b));
    QVERIFY(!box->buttonsLocked());

    // A double press on the owner counts as well.
    press(m_page, QEvent::MouseButtonDblClick);
    QVERIFY(box->buttonsLocked());
    delete box;
}

void TstCommMessageBox::layoutAndStyles()
{
    // Profile 1 uses smaller sizes: for example, margins and spacing of 12 instead of 15, and
    // title padding 8/20 instead of 11/26.
    const bool p1 = ProfileRunner::profile() == 1;
    QPointer<CommCenterMessageBox> box = question(m_page);
    // Window-type bits are masked off so only the hint flags are compared.
    QCOMPARE(box->windowFlags() & ~Qt::WindowType_Mask, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // The box is reparented to the full-screen widget whatever owner was passed, and it covers
    // that widget.
    QCOMPARE(box->parentWidget(), FullScreenWidget::getInstance());
    QCOMPARE(box->geometry(), QRect(QPoint(0, 0), FullScreenWidget::getInstance()->size()));
    QCOMPARE(box->objectName(), QStringLiteral("CommMessageBox"));
    QVERIFY(box->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(box->okButton()->text(), QStringLiteral("Ok"));
    QCOMPARE(box->cancelButton()->text(), QStringLiteral("Cancel"));
    QCOMPARE(box->okButton()->focusPolicy(), Qt::NoFocus);

    const QString pad = p1 ? QStringLiteral("padding:12px 4px;") : QStringLiteral("padding:15px 5px;");
    QCOMPARE(box->cancelButton()->styleSheet(),
             QStringLiteral("color:black;border:0px;border-top:1px solid #B0B0B0;border-right:1px solid #B0B0B0;") + pad);
    QCOMPARE(box->okButton()->styleSheet(), QStringLiteral("color:black;border:0px;border-top:1px solid #B0B0B0;") + pad);
    QVERIFY(box->optionWidget()->styleSheet().contains(QStringLiteral("border-radius:%1px;").arg(p1 ? 12 : 15)));
    QCOMPARE(box->titleLabel()->styleSheet(),
             QStringLiteral("QLabel{border:0px;border-bottom:1px solid #B0B0B0;padding:%1px 15px %2px;}")
                 .arg(p1 ? 8 : 11)
                 .arg(p1 ? 20 : 26));
    QCOMPARE(box->textLabel()->styleSheet(), p1 ? QStringLiteral("QLabel{border:0px;padding:24px 12px;}")
                                                : QStringLiteral("QLabel{border:0px;padding:30px 15px;}"));
    // 75 is the Qt 5 bold weight.
    QCOMPARE(box->titleLabel()->font().weight(), 75);
    QVERIFY(box->textLabel()->wordWrap());

    const int m = p1 ? 12 : 15;
    // Item 2 of the layout around the content widget is the layout whose margins and spacing
    // follow the profile.
    QLayout *contentBox = box->contentWidget()->parentWidget()->layout()->itemAt(2)->layout();
    QVERIFY(contentBox);
    QCOMPARE(contentBox->contentsMargins(), QMargins(m, m, m, m));
    QCOMPARE(contentBox->spacing(), m);

    // The white box sits centred on the backdrop.
    box->setOptionWidgetMinimumSize(480, 252);
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(FullScreenWidget::getInstance()));
    // Layout settles only after show(), so centring is polled.
    QTRY_COMPARE(box->optionWidget()->geometry().center(), box->rect().center());
    QVERIFY(box->optionWidget()->width() >= 480);
    // The screenshot name carries the profile so the two runs do not overwrite each other.
    QVERIFY(ProfileRunner::saveScreenshot(FullScreenWidget::getInstance()->grab().toImage(),
                                          QStringLiteral("messagebox-profile%1.png").arg(p1 ? 1 : 0)));
    delete box;
}

void TstCommMessageBox::warningMessage()
{
    QPointer<CommCenterMessageBox> box = new CommCenterMessageBox(m_page);
    // The warning variant adds a 90×90 icon and puts the content in a grid: title across row 0,
    // icon and text side by side in row 1.
    box->setWarningMessage(QStringLiteral("Remove"), QStringLiteral("This device can no longer be used after removal"),
                           Qt::AlignLeft);
    QVERIFY(box->iconLabel());
    QCOMPARE(box->iconLabel()->pixmap(Qt::ReturnByValue).size(), QSize(90, 90));
    auto *grid = qobject_cast<QGridLayout *>(box->contentWidget()->layout());
    QVERIFY(grid);
    int row, col, rowSpan, colSpan;
    grid->getItemPosition(grid->indexOf(box->titleLabel()), &row, &col, &rowSpan, &colSpan);
    QCOMPARE(QVector<int>({row, col, rowSpan, colSpan}), QVector<int>({0, 0, 1, 2}));
    grid->getItemPosition(grid->indexOf(box->iconLabel()), &row, &col, &rowSpan, &colSpan);
    QCOMPARE(QVector<int>({row, col}), QVector<int>({1, 0}));
    grid->getItemPosition(grid->indexOf(box->textLabel()), &row, &col, &rowSpan, &colSpan);
    QCOMPARE(QVector<int>({row, col}), QVector<int>({1, 1}));
    // The requested alignment gains vertical centring.
    QCOMPARE(box->textLabel()->alignment(), Qt::AlignLeft | Qt::AlignVCenter);

    // Setting the message again only changes the texts.
    QWidget *content = box->contentWidget();
    // A second call updates the existing labels instead of rebuilding the content.
    box->setMessage(QStringLiteral("Remove?"), QStringLiteral("Sure"), Qt::AlignLeft);
    QCOMPARE(box->contentWidget(), content);
    QCOMPARE(box->titleLabel()->text(), QStringLiteral("Remove?"));
    box->show();
    QVERIFY(ProfileRunner::saveScreenshot(FullScreenWidget::getInstance()->grab().toImage(),
                                          QStringLiteral("messagebox-warning-profile%1.png").arg(ProfileRunner::profile())));
    delete box;
}

void TstCommMessageBox::otherProfile()
{
    // The child process runs as profile 1, so this test skips itself there instead of spawning
    // again.
    if (ProfileRunner::profile() == 1)
        QSKIP("this process runs profile 1 already");
    QString log;
    // Runs only the two profile-dependent tests under profile 1; a non-zero exit fails this test,
    // with the child's log as the message.
    const int rc = ProfileRunner::runChild(1, {QStringLiteral("layoutAndStyles"), QStringLiteral("warningMessage")}, &log);
    QVERIFY2(rc == 0, qPrintable(log));
}

// The .moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TstCommMessageBox)
#include "tst_commmessagebox.moc"
