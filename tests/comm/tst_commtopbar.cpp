// The page title bar: its geometry in both screen profiles, the armed back action with the key
// click observed on the real outgoing queue, and the idle-timer restart of a touch.
#include "comm/CommTopBar.h"
#include "comm/CommWidget.h"
#include "support/ProfileRunner.h"
#include "support/SentFrames.h"
#include "support/TestRoot.h"
#include "sys/CommCmdIds.h"
#include "sys/CommHander.h"
#include "sys/CommMsgHander.h"
#include "sys/GlobalStackedWidget.h"
#include "sys/MainStatusBar.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTouchDevice>
#include <QVBoxLayout>

// Selects how release delivers the tap. Q_DECLARE_METATYPE is what lets this type serve as a QTest
// data column.
enum class Input { Mouse, Touch };
Q_DECLARE_METATYPE(Input)

namespace {
QTimer *armTimer(const CommTopBar *bar)
{
    // Returns the bar's arm timer, found by object name. The back arrow acts only after this timer
    // has fired.
    return bar->findChild<QTimer *>(QStringLiteral("CTBarTmr"));
}

QPixmap shownPixmap(const QLabel *label)
{
#if QT_VERSION >= QT_VERSION_CHECK(5, 15, 0)
    // From Qt 5.15 the pixmap is returned by value. On older versions pixmap() returns a pointer
    // that is null when no pixmap is set, and that case gives a null QPixmap here.
    return label->pixmap(Qt::ReturnByValue);
#else
    return label->pixmap() ? *label->pixmap() : QPixmap();
#endif
}

// A page with a title bar, as pages build themselves.
class TitledPage : public CommWidget
{
public:
    // Builds the page in the order pages use: the top bar first, with the chosen look, and then
    // the content and the title. Without a bar, setContentWidget and setTitle do nothing, as the
    // page base class tests show.
    explicit TitledPage(CommTopBar::Look look = CommTopBar::Look::Dark)
    {
        initTopBar(look);
        setContentWidget(new QWidget);
        setTitle(QStringLiteral("Titled page"));
    }
};
} // namespace

// Geometry per profile, and the back action with the real message link under a private root.
class TstCommTopBar : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    // Depend on the screen profile; run again for profile 1 by otherProfile.
    void geometry_data();
    void geometry();
    void whiteStyle();
    void paintedBand_data();
    void paintedBand();
    void builtInLook_data();
    void builtInLook();
    void otherProfile();

    void backAction_data();
    void backAction();
    void backSignalComesBeforeThePop();
    void touchBeginRestartsIdleEvenWhenDisarmed();
    void hidingDisarms();

private:
    // Taps the target at its centre, by mouse or by touch, and then runs the event loop once.
    void release(QWidget *target, Input input);
    // Key-click frames sent since the last call; a key click with a payload no widget sends
    // marks the end of what was queued.
    QVector<QByteArray> takeKeyClicks();
    // Clears the page stack's switch guard. init calls it before each stack change and after the
    // last one.
    void openGuard() { GlobalStackedWidget::getInstance()->resetSwitchEnable(); }

    // Owned here: created in initTestCase and deleted last in cleanupTestCase.
    TestRoot *m_root = nullptr;
    // Reads the outgoing queue, on which the widgets' key-click frames appear.
    SentFrames *m_fromUi = nullptr;
    QTouchDevice *m_touch = nullptr;
    // Top-level window that holds the status bar above the page stack; every touch event is sent
    // to it.
    QWidget *m_window = nullptr;
    // Root page of the stack, which a back action returns to.
    QWidget *m_home = nullptr;
    // Page under test, pushed onto m_home by init before every test.
    TitledPage *m_page = nullptr;
};

void TstCommTopBar::geometry_data()
{
    QTest::addColumn<QRect>("bar");
    QTest::addColumn<QRect>("back");
    QTest::addColumn<QRect>("title");
    // Each row follows the profile of this process. The bar is a tenth of the screen height, the
    // back square has the bar's height, and the title leaves a margin on each side: on profile 0,
    // 148 + 984 = 1132, which leaves 148 on the right.
    if (CommHander::getInstance()->m_screenType == 1)
        QTest::newRow("profile 1, 1024x600")
            << QRect(0, 0, 1024, 60) << QRect(0, 0, 60, 60) << QRect(118, 0, 787, 60);
    else
        QTest::newRow("profile 0, 1280x800")
            << QRect(0, 0, 1280, 80) << QRect(0, 0, 80, 80) << QRect(148, 0, 984, 80);
}

void TstCommTopBar::geometry()
{
    QFETCH(QRect, bar);
    QFETCH(QRect, back);
    QFETCH(QRect, title);
    TitledPage page;
    page.resize(CommHander::getInstance()->m_screenWidth, CommHander::getInstance()->m_screenHeight);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    CommTopBar *topBar = page.topBar();
    QCOMPARE(topBar->geometry(), bar);
    QCOMPARE(topBar->minimumSize(), bar.size()); // fixed: the page's layout cannot stretch it
    QCOMPARE(topBar->maximumSize(), bar.size());
    QCOMPARE(topBar->backLabel()->geometry(), back);
    QCOMPARE(topBar->titleLabel()->geometry(), title);
    // The back picture fits the square of the arrow.
    const QPixmap arrow = shownPixmap(topBar->backLabel());
    QVERIFY(!arrow.isNull());
    QCOMPARE(arrow.height(), back.height());
    QVERIFY(arrow.width() <= back.width());
}

void TstCommTopBar::whiteStyle()
{
    TitledPage page;
    CommTopBar *topBar = page.topBar();
    topBar->setWhiteStyle();
    // Seven tenths of the bar height: 80 * 7 / 10 = 56 on profile 0, and 60 * 7 / 10 = 42 on
    // profile 1.
    const int side = topBar->height() * 7 / 10;
    QCOMPARE(side, CommHander::getInstance()->m_screenType == 1 ? 42 : 56);
    const QPixmap arrow = shownPixmap(topBar->backLabel());
    QVERIFY(!arrow.isNull());
    // The arrow is scaled to fit the side-by-side square with its aspect ratio kept, so at least
    // one of its sides reaches the square.
    QVERIFY(arrow.width() <= side && arrow.height() <= side);
    QVERIFY(arrow.width() == side || arrow.height() == side);
    QCOMPARE(topBar->backLabel()->alignment(), Qt::AlignCenter);
    QCOMPARE(topBar->styleSheet(), QStringLiteral("background-color:#ffffff"));
    QCOMPARE(topBar->titleLabel()->styleSheet(), QStringLiteral("color:#000000"));
}

// Where and when the look is chosen: by a style call before the first show, by one after it, or
// through the bar's constructor.
enum class BarStyle { Default, White, WhiteAfterShow, Transparent, BuiltWhite, BuiltTransparent };
Q_DECLARE_METATYPE(BarStyle)

void TstCommTopBar::paintedBand_data()
{
    QTest::addColumn<BarStyle>("style");
    QTest::addColumn<QColor>("band");
    QTest::addColumn<QColor>("text");
    QTest::newRow("default: dark band, white title")
        << BarStyle::Default << QColor(0x46, 0x4A, 0x55) << QColor(Qt::white);
    QTest::newRow("white: white band, black title")
        << BarStyle::White << QColor(Qt::white) << QColor(Qt::black);
    QTest::newRow("white once shown: white band, black title")
        << BarStyle::WhiteAfterShow << QColor(Qt::white) << QColor(Qt::black);
    // Over video: whatever lies beneath shows through, never the dark band.
    QTest::newRow("transparent: no dark band, white title")
        << BarStyle::Transparent << QColor() << QColor(Qt::white);
    QTest::newRow("built white") << BarStyle::BuiltWhite << QColor(Qt::white) << QColor(Qt::black);
    QTest::newRow("built transparent") << BarStyle::BuiltTransparent << QColor() << QColor(Qt::white);
}

// What the screen shows, from the page as painted in its window: the band's colour around the
// title, and the title drawn in its colour. Styles are chosen before the first show, as pages do
// in their constructors, and once shown.
void TstCommTopBar::paintedBand()
{
    QFETCH(BarStyle, style);
    QFETCH(QColor, band);
    QFETCH(QColor, text);
    const CommHander *hander = CommHander::getInstance();
    TitledPage page(style == BarStyle::BuiltWhite         ? CommTopBar::Look::White
                    : style == BarStyle::BuiltTransparent ? CommTopBar::Look::Transparent
                                                          : CommTopBar::Look::Dark);
    page.setTitle(QStringLiteral("MMMM"));
    CommTopBar *topBar = page.topBar();
    // White and Transparent restyle the bar before the first show, as pages do in their
    // constructors; WhiteAfterShow waits until the window is exposed.
    if (style == BarStyle::White)
        topBar->setWhiteStyle();
    else if (style == BarStyle::Transparent)
        topBar->setTransparentStyle();
    page.resize(hander->m_screenWidth, hander->m_screenHeight);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    if (style == BarStyle::WhiteAfterShow)
        topBar->setWhiteStyle();

    // grab paints the page as it is shown, including the background from the bar's style sheet.
    const QImage shot = page.grab().toImage();
    const QRect bar = topBar->geometry();
    // Band: beside the arrow, at the right end, and under the title's text.
    const QPoint samples[] = {QPoint(bar.height() + 4, 2), QPoint(bar.right() - 2, bar.center().y()),
                              QPoint(bar.center().x(), bar.bottom() - 1)};
    const QColor dark(0x46, 0x4A, 0x55);
    for (const QPoint &p : samples) {
        // Transparent rows have no band colour to compare, so it is enough that no sample shows
        // the dark band.
        if (band.isValid())
            QCOMPARE(shot.pixelColor(p).name(), band.name());
        else
            QVERIFY(shot.pixelColor(p) != dark);
    }
    // Title: some pixel of the text in its own colour.
    const QRect title = topBar->titleLabel()->geometry();
    bool found = false;
    // Scans the title rectangle row by row and stops at the first pixel that exactly matches the
    // text colour.
    for (int y = title.top(); y <= title.bottom() && !found; ++y)
        for (int x = title.left(); x <= title.right() && !found; ++x)
            found = shot.pixelColor(x, y) == text;
    QVERIFY2(found, qPrintable(QStringLiteral("no %1 title pixel").arg(text.name())));
}

void TstCommTopBar::builtInLook_data()
{
    QTest::addColumn<int>("look");
    QTest::newRow("white") << int(CommTopBar::Look::White);
    QTest::newRow("transparent") << int(CommTopBar::Look::Transparent);
}

// A bar built in its look shows what a dark bar given that look afterwards shows, pixel for
// pixel, with the same sheets and arrow.
void TstCommTopBar::builtInLook()
{
    QFETCH(int, look);
    const CommHander *hander = CommHander::getInstance();
    // The built page gets its look through the constructor, while the restyled page starts dark
    // and gets the style call afterwards.
    TitledPage built{CommTopBar::Look(look)};
    TitledPage restyled;
    if (CommTopBar::Look(look) == CommTopBar::Look::White)
        restyled.topBar()->setWhiteStyle();
    else
        restyled.topBar()->setTransparentStyle();
    QList<QImage> shots;
    // Each page is hidden after its grab, so that the next page is shown and grabbed on its own.
    for (TitledPage *page : {&built, &restyled}) {
        page->setTitle(QStringLiteral("MMMM"));
        page->resize(hander->m_screenWidth, hander->m_screenHeight);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page));
        shots.append(page->grab().toImage());
        page->hide();
    }
    // QImage equality compares the pixel data, so the two pages must render identically.
    QCOMPARE(shots.at(0), shots.at(1));
    CommTopBar *a = built.topBar();
    CommTopBar *b = restyled.topBar();
    QCOMPARE(a->styleSheet(), b->styleSheet());
    QCOMPARE(a->titleLabel()->styleSheet(), b->titleLabel()->styleSheet());
    QCOMPARE(a->backLabel()->styleSheet(), b->backLabel()->styleSheet());
    QCOMPARE(a->backLabel()->alignment(), b->backLabel()->alignment());
    QCOMPARE(shownPixmap(a->backLabel()).toImage(), shownPixmap(b->backLabel()).toImage());
}

void TstCommTopBar::initTestCase()
{
    m_root = new TestRoot;
    QVERIFY(m_root->isValid());
    // Claims the two IPC keys under the given path for this run, and the test case stops here if
    // they cannot be claimed.
    QVERIFY(m_root->claimIpcKeys(QStringLiteral("/tmp/ui_cmd"), {14, 15}));
    CommHander::getInstance(ProfileRunner::profile());
    // Starts the message threads before the queue reader opens; cleanupTestCase stops them only
    // after the window is gone.
    CommMsgHander::getInstance()->startThreads();
    m_fromUi = new SentFrames;
    QVERIFY(m_fromUi->isOpen());
    m_touch = QTest::createTouchDevice();

    m_window = new QWidget;
    auto *layout = new QVBoxLayout(m_window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(MainStatusBar::getInstance());
    layout->addWidget(GlobalStackedWidget::getInstance());
    m_home = new QWidget;
    m_page = new TitledPage;
    // Both pages are registered before the push. The test expects pushWidget to return 0, which
    // leaves m_home as the root of the stack.
    GlobalStackedWidget::addPageWidget(m_page);
    GlobalStackedWidget::addPageWidget(m_home);
    QCOMPARE(GlobalStackedWidget::pushWidget(m_home), 0);
    m_window->resize(1280, 800);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // Drains the key clicks queued during setup, so the first test starts from an empty queue.
    takeKeyClicks();
}

void TstCommTopBar::cleanupTestCase()
{
    // The window goes first, together with the status bar and the page stack that its layout
    // parented to it. The threads are stopped next, and then the reader and the root are deleted.
    delete m_window;
    CommMsgHander::getInstance()->stopThreads();
    delete m_fromUi;
    delete m_root;
}

void TstCommTopBar::init()
{
    // Pops back to m_home and pushes m_page again, opening the guard before each change and once
    // more after the last.
    openGuard();
    GlobalStackedWidget::popToRootWidget();
    openGuard();
    QCOMPARE(GlobalStackedWidget::pushWidget(m_page), 0);
    openGuard();
    // Every show disarms the arrow and starts a new 520 ms wait.
    QVERIFY(!m_page->topBar()->isArmed());
    QVERIFY(armTimer(m_page->topBar())->isActive());
    QCOMPARE(armTimer(m_page->topBar())->interval(), CommTopBar::kArmMs);
}

void TstCommTopBar::otherProfile()
{
    if (ProfileRunner::profile() == 1)
        QSKIP("this process runs profile 1 already");
    // Runs the listed profile-dependent tests in a child process on profile 1, and prints its log
    // if the child fails.
    QString log;
    const int rc = ProfileRunner::runChild(1, {QStringLiteral("geometry"), QStringLiteral("whiteStyle"),
                                                  QStringLiteral("paintedBand")}, &log);
    QVERIFY2(rc == 0, qPrintable(log));
}

void TstCommTopBar::release(QWidget *target, Input input)
{
    const QPoint centre = target->rect().center();
    if (input == Input::Mouse) {
        // Press and release both land at the centre, so the release reaches the widget that
        // received the press.
        QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, centre);
        QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, centre);
    } else {
        // Touch points are sent to the window at the mapped position, and Qt routes them to the
        // widget under that point.
        QTest::touchEvent(m_window, m_touch).press(0, target->mapTo(m_window, centre), m_window);
        QTest::touchEvent(m_window, m_touch).release(0, target->mapTo(m_window, centre), m_window);
    }
    // Delivers the events the tap posted before the caller inspects the stack.
    QCoreApplication::processEvents();
}

QVector<QByteArray> TstCommTopBar::takeKeyClicks()
{
    // A marker click (7, 7) is queued after everything else. readUntil stops at the first frame
    // carrying it, so the read covers only what was sent before this call.
    const QByteArray marker("\x07\x07", 2);
    CommMsgHander::getInstance()->sendKeyClickReq(7, 7);
    const auto clickPayload = [](const STR_MSG_DATA &rec) {
        return QByteArray(reinterpret_cast<const char *>(rec.data), int(rec.len));
    };
    QList<STR_MSG_DATA> frames;
    const bool marked = m_fromUi->readUntil(
        [&](const STR_MSG_DATA &rec) { return rec.cmd == KEY_CLICK_REQ && clickPayload(rec) == marker; },
        frames);
    QVector<QByteArray> clicks;
    // Only KEY_CLICK_REQ frames are kept, each as its raw payload of rec.len bytes.
    for (const STR_MSG_DATA &rec : frames) {
        if (rec.cmd == KEY_CLICK_REQ)
            clicks << clickPayload(rec);
    }
    // Without the marker the read ran out early; whatever was read is still returned, with a
    // warning.
    if (!marked)
        qWarning("no marker on the outgoing queue");
    return clicks;
}

void TstCommTopBar::backAction_data()
{
    QTest::addColumn<bool>("armed");
    QTest::addColumn<bool>("onArrow");
    QTest::addColumn<Input>("input");
    QTest::addColumn<bool>("pops");
    // Only an armed bar tapped on the arrow pops the page. A disarmed arrow or a tap on the title
    // does nothing, by mouse or by touch alike.
    QTest::newRow("armed, mouse on arrow") << true << true << Input::Mouse << true;
    QTest::newRow("armed, touch on arrow") << true << true << Input::Touch << true;
    QTest::newRow("disarmed, mouse on arrow") << false << true << Input::Mouse << false;
    QTest::newRow("disarmed, touch on arrow") << false << true << Input::Touch << false;
    QTest::newRow("armed, mouse on title") << true << false << Input::Mouse << false;
    QTest::newRow("armed, touch on title") << true << false << Input::Touch << false;
}

void TstCommTopBar::backAction()
{
    QFETCH(bool, armed);
    QFETCH(bool, onArrow);
    QFETCH(Input, input);
    QFETCH(bool, pops);
    CommTopBar *bar = m_page->topBar();
    QSignalSpy back(bar, &CommTopBar::backSignal);
    if (armed)
        QMetaObject::invokeMethod(armTimer(bar), "timeout");
    QCOMPARE(bar->isArmed(), armed);

    release(onArrow ? bar->backLabel() : bar->titleLabel(), input);

    // A pop leaves m_home on top; otherwise m_page stays on top.
    QCOMPARE(GlobalStackedWidget::topWidget(), pops ? m_home : static_cast<QWidget *>(m_page));
    QCOMPARE(back.count(), pops ? 1 : 0);
    // A pop sends exactly one key-click frame, with the payload bytes 0 and 1; an ignored tap
    // sends none.
    const QVector<QByteArray> clicks = takeKeyClicks();
    if (pops) {
        QCOMPARE(clicks.size(), 1);
        QCOMPARE(clicks.first(), QByteArray("\x00\x01", 2));
    } else {
        QVERIFY(clicks.isEmpty());
    }
}

void TstCommTopBar::backSignalComesBeforeThePop()
{
    // A page that handles backSignal itself still sees itself on top.
    CommTopBar *bar = m_page->topBar();
    QWidget *topAtSignal = nullptr;
    // The slot records the top page while backSignal is being emitted, which happens before the
    // stack pops.
    connect(bar, &CommTopBar::backSignal, this,
            [&topAtSignal] { topAtSignal = GlobalStackedWidget::topWidget(); });
    QMetaObject::invokeMethod(armTimer(bar), "timeout");
    release(bar->backLabel(), Input::Mouse);
    // Disconnecting before the test returns keeps the lambda, which refers to the local
    // topAtSignal, from running during later tests.
    disconnect(bar, &CommTopBar::backSignal, this, nullptr);
    QCOMPARE(topAtSignal, m_page);
    QCOMPARE(GlobalStackedWidget::topWidget(), m_home);
    QCOMPARE(takeKeyClicks().size(), 1);
}

void TstCommTopBar::touchBeginRestartsIdleEvenWhenDisarmed()
{
    QTimer *idle = GlobalStackedWidget::getInstance()->findChild<QTimer *>(QStringLiteral("GStackedTmr"));
    QVERIFY(idle);
    // The idle timer is stopped first, so that isActive proves the press restarted it.
    idle->stop();
    CommTopBar *bar = m_page->topBar();
    QVERIFY(!bar->isArmed());
    const QPoint p = bar->backLabel()->mapTo(m_window, bar->backLabel()->rect().center());
    // A touch press on the disarmed arrow restarts the idle timer with CommTopBar::kIdleMs; the
    // release then neither pops the page nor sends a click.
    QTest::touchEvent(m_window, m_touch).press(0, p, m_window);
    QVERIFY(idle->isActive());
    QCOMPARE(idle->interval(), CommTopBar::kIdleMs);
    QTest::touchEvent(m_window, m_touch).release(0, p, m_window);
    QCOMPARE(GlobalStackedWidget::topWidget(), static_cast<QWidget *>(m_page));
    QVERIFY(takeKeyClicks().isEmpty());
}

void TstCommTopBar::hidingDisarms()
{
    CommTopBar *bar = m_page->topBar();
    QMetaObject::invokeMethod(armTimer(bar), "timeout");
    QVERIFY(bar->isArmed());
    // Hiding disarms the bar and stops the arm timer. Showing starts a new wait, and the bar stays
    // disarmed until that wait fires.
    m_page->hide();
    QVERIFY(!bar->isArmed());
    QVERIFY(!armTimer(bar)->isActive());
    m_page->show();
    QVERIFY(!bar->isArmed());
    QVERIFY(armTimer(bar)->isActive());
}

QTEST_MAIN(TstCommTopBar)
#include "tst_commtopbar.moc"
