// The notice panel and the busy spinner, driven tick by tick through their timer slots, and the
// window's own notice panel that stays above full-screen page switches. Screenshots per profile.
#include "comm/CommLoading.h"
#include "comm/CommWTransition.h"
#include "support/LogCapture.h"
#include "support/ProfileRunner.h"
#include "sys/CommHander.h"
#include "sys/FullScreenWidget.h"
#include "sys/GlobalStackedWidget.h"

#include <QFontMetrics>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// The notice text shared by the tests; the counting rows expect up to three dots appended to it.
const QString kWait = QStringLiteral("Setting,please wait");

QStringList repeated(const QString &text, int n)
{
    QStringList list;
    for (int i = 0; i < n; ++i)
        list << text;
    return list;
}

// The idle timer of the shared inner stack, found by object name, so the tests can stop it and see
// whether a tick restarts it.
QTimer *idleTimer()
{
    return GlobalStackedWidget::getInstance()->findChild<QTimer *>(QStringLiteral("GStackedTmr"));
}

// A page of the screen's size with something to dim.
QWidget *makePage(QWidget *window)
{
    const CommHander *hander = CommHander::getInstance();
    // The page takes the screen size of the active profile, so screenshots differ per profile.
    window->setFixedSize(hander->m_screenWidth, hander->m_screenHeight);
    window->setAttribute(Qt::WA_StyledBackground);
    // Scoped to the page: an unscoped background would also fill the panels' plates.
    window->setObjectName(QStringLiteral("demoPage"));
    window->setStyleSheet(QStringLiteral("QWidget#demoPage{background-color:#F0F2F5}"));
    auto *layout = new QVBoxLayout(window);
    for (const char *text : {"Device name", "Motion detection", "Push notification", "Volume"}) {
        auto *row = new QLabel(QString::fromLatin1(text));
        row->setStyleSheet(QStringLiteral("background:#FFFFFF;color:#333840;padding:12px;font:24px;"));
        layout->addWidget(row);
    }
    layout->addStretch();
    return window;
}
} // namespace

class TstCommPanels : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    // Depend on the screen profile; run again for profile 1 by otherProfile.
    void noticeSizes();
    void screenshots();
    void otherProfile();

    void count_data();
    void count();
    void hideCalls_data();
    void hideCalls();
    void staticMessageStays();
    void labelWidthRule();
    void newMessageRestartsCount();
    void countingKeepsPageAwake();
    void panelsShareDots();

    void loadingRunsOut_data();
    void loadingRunsOut();
    void loadingStopped_data();
    void loadingStopped();
    void loadingFramePlacement_data();
    void loadingFramePlacement();

    void windowNoticeStaysOnTop();

private:
    // A shared 1280x800 parent for the panels; its width is what labelWidthRule divides by three.
    QWidget *m_page = nullptr;
};

void TstCommPanels::noticeSizes()
{
    const CommHander *hander = CommHander::getInstance();
    QWidget page;
    page.resize(hander->m_screenWidth, hander->m_screenHeight);
    // The notice panel fills its parent.
    CommWTransition panel(&page);
    QCOMPARE(panel.size(), page.size());
    // Screen type 1 is the small profile with a 341x150 label and 22 px font; any other gets
    // 426x200 and 30 px.
    const bool small = hander->m_screenType == 1;
    QCOMPARE(panel.label()->minimumSize(), small ? QSize(341, 150) : QSize(426, 200));
    QVERIFY(panel.label()->styleSheet().contains(QStringLiteral("font:%1px;").arg(small ? 22 : 30)));
    QCOMPARE(panel.label()->plate(),
             QString::fromLocal8Bit(getPicPath(QStringLiteral("/device/bg-transition.png"))));
}

void TstCommPanels::screenshots()
{
    const int profile = CommHander::getInstance()->m_screenType;

    QWidget window;
    makePage(&window);
    CommLoading loading(&window);
    loading.hide();
    CommWTransition notice(&window);
    notice.hide();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Two ticks move the spinner frame before the grab so the picture does not show the first
    // frame.
    loading.startLoading(10000, 0);
    loading.countDown();
    loading.countDown();
    const QImage busy = window.grab().toImage();
    // The veil darkens the page; the frame stands in the middle.
    const QColor veiled = busy.pixelColor(5, window.height() - 5);
    QVERIFY2(veiled.red() < 120, qPrintable(veiled.name()));
    QCOMPARE(loading.frameRect().center(), QRect(QPoint(0, 0), window.size()).center());
    // A zero time stops and hides the spinner, as loadingStopped checks, so it does not cover the
    // notice screenshot.
    loading.startLoading(0, 0);

    notice.showMessage(kWait, 9000, 2, true);
    notice.countDown();
    notice.countDown();
    notice.countDown(); // "Setting,please wait.."
    const QImage waiting = window.grab().toImage();

    QVERIFY(ProfileRunner::saveScreenshot(busy, QStringLiteral("panels-loading-profile%1.png").arg(profile)));
    QVERIFY(ProfileRunner::saveScreenshot(waiting, QStringLiteral("panels-notice-profile%1.png").arg(profile)));
}

void TstCommPanels::initTestCase()
{
    // Sets up the shared handler with this process's profile before any panel asks for it.
    CommHander::getInstance(ProfileRunner::profile());
    m_page = new QWidget;
    m_page->resize(1280, 800);
}

void TstCommPanels::otherProfile()
{
    if (ProfileRunner::profile() == 1)
        QSKIP("this process runs profile 1 already");
    QString log;
    // Reruns only the profile-dependent functions in a child process with profile 1; its log is
    // shown if it fails.
    const int rc = ProfileRunner::runChild(1, {QStringLiteral("noticeSizes"), QStringLiteral("screenshots")}, &log);
    QVERIFY2(rc == 0, qPrintable(log));
}

void TstCommPanels::count_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("ms");
    QTest::addColumn<bool>("enTimeout");
    QTest::addColumn<QStringList>("labels"); // after each tick; the last tick ends the count

    const QString t = kWait;
    // The first tick shows no dots, each later tick adds one up to three, then it wraps to none;
    // nine ticks cover 9000 ms.
    const QStringList dots{t, t + ".", t + "..", t + "...", t, t + ".", t + "..", t + "...", t};
    QTest::newRow("down 9 s, time-out") << 2 << 9000 << true << dots;
    // Without a time-out the text never gains dots.
    QTest::newRow("down 9 s, no time-out") << 2 << 9000 << false << repeated(t, dots.size());
    // Counting up for 3 s ends on the third tick, after one and two dots.
    QTest::newRow("up 3 s, time-out") << 1 << 3000 << true << QStringList(dots.mid(0, 3));
    // Time is counted in whole one-second ticks rounded up, so 9001 ms needs 10 ticks.
    QTest::newRow("up 9001 ms is 10 s") << 1 << 9001 << false << repeated(t, 10);
    QTest::newRow("down 1 ms ends at first tick") << 2 << 1 << true << QStringList{t};
    QTest::newRow("up 1000 ms ends at first tick") << 1 << 1000 << true << QStringList{t};
    // Any time at or below one tick, even a negative one, ends on the first tick.
    QTest::newRow("negative ends at first tick") << 2 << -5 << true << QStringList{t};
}

void TstCommPanels::count()
{
    QFETCH(int, style);
    QFETCH(int, ms);
    QFETCH(bool, enTimeout);
    QFETCH(QStringList, labels);

    CommWTransition panel(m_page);
    panel.hide();
    QSignalSpy timeout(&panel, &CommWTransition::sigTimeout);
    bool shownAtSignal = false;
    // Records whether the panel is still visible when the signal fires.
    connect(&panel, &CommWTransition::sigTimeout, this, [&] { shownAtSignal = !panel.isHidden(); });

    panel.showMessage(kWait, ms, style, enTimeout);
    QVERIFY(!panel.isHidden());
    QCOMPARE(panel.label()->text(), kWait);
    // Ticks come once a second from the close timer; the loop below calls the tick slot by hand
    // instead.
    QVERIFY(panel.closeTimer()->isActive());
    QCOMPARE(panel.closeTimer()->interval(), 1000);

    for (int i = 0; i < labels.size(); ++i) {
        // The panel must stay visible before every tick; only the last expected tick may hide it.
        QVERIFY2(!panel.isHidden(), qPrintable(QStringLiteral("hidden before tick %1").arg(i + 1)));
        panel.countDown();
        QCOMPARE(panel.label()->text(), labels.at(i));
    }
    QVERIFY(panel.isHidden());
    QVERIFY(!panel.closeTimer()->isActive());
    QCOMPARE(timeout.count(), enTimeout ? 1 : 0);
    QCOMPARE(shownAtSignal, enTimeout); // the signal comes before the panel hides
}

void TstCommPanels::hideCalls_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("ms");
    QTest::newRow("empty text") << QString() << 9000;
    QTest::newRow("0 ms") << kWait << 0;
    // Pages hide the notice by passing empty text and 0 ms together.
    QTest::newRow("as pages hide it") << QString() << 0;
}

void TstCommPanels::hideCalls()
{
    QFETCH(QString, text);
    QFETCH(int, ms);
    CommWTransition panel(m_page);
    QSignalSpy timeout(&panel, &CommWTransition::sigTimeout);
    panel.showMessage(kWait, 9000, 2, true);
    panel.countDown();
    // Empty text or 0 ms hides a running count at once, stops its timer and clears the label,
    // without sending the time-out.
    panel.showMessage(text, ms, 2, true);
    QVERIFY(panel.isHidden());
    QVERIFY(!panel.closeTimer()->isActive());
    QVERIFY(panel.label()->text().isEmpty());
    QCOMPARE(timeout.count(), 0);
}

void TstCommPanels::staticMessageStays()
{
    // The default form and an unknown style both stay until hidden, with no timer.
    for (int style : {0, 5}) {
        CommWTransition panel(m_page);
        QSignalSpy timeout(&panel, &CommWTransition::sigTimeout);
        if (style == 0)
            panel.showMessage(kWait);
        else
            panel.showMessage(kWait, 1000, style, true);
        // Neither form starts the close timer, so the message stays until something hides it.
        QVERIFY(!panel.closeTimer()->isActive());
        for (int i = 0; i < 5; ++i)
            panel.countDown();
        QVERIFY(!panel.isHidden());
        QCOMPARE(panel.label()->text(), kWait);
        QCOMPARE(timeout.count(), 0);
    }
}

void TstCommPanels::labelWidthRule()
{
    CommWTransition panel(m_page);
    const int third = 1280 / 3;
    panel.showMessage(QStringLiteral("OK"), 1000, 0, false);
    // A short text gets a minimum width of a third of the 1280 px page, 426 px.
    QCOMPARE(panel.label()->minimumWidth(), third);

    const QString wide = QStringLiteral("The device is restarting, please wait until it is back online");
    const QFont font = CommHander::getInstance()->m_font;
    const int textWidth = QFontMetrics(font).horizontalAdvance(wide);
    // The sentence must be wide enough that text width plus 100 beats the third, so the second
    // rule is the one checked.
    QVERIFY(textWidth + 100 > third);
    panel.showMessage(wide, 1000, 0, false);
    // Two pixels of slack allow rounding between the handler's font metrics and the label's.
    QVERIFY2(qAbs(panel.label()->minimumWidth() - (textWidth + 100)) <= 2,
             qPrintable(QString::number(panel.label()->minimumWidth())));
}

void TstCommPanels::newMessageRestartsCount()
{
    CommWTransition panel(m_page);
    QSignalSpy timeout(&panel, &CommWTransition::sigTimeout);
    panel.showMessage(kWait, 3000, 2, true);
    panel.countDown();
    panel.countDown();
    // A new message during a count starts a fresh three-tick count with its own text.
    panel.showMessage(QStringLiteral("Restarting"), 3000, 2, true);
    QCOMPARE(panel.label()->text(), QStringLiteral("Restarting"));
    panel.countDown();
    panel.countDown();
    QVERIFY(!panel.isHidden());
    panel.countDown();
    QVERIFY(panel.isHidden());
    // Only the second message's count ends, so the first never sends its time-out.
    QCOMPARE(timeout.count(), 1);
}

void TstCommPanels::countingKeepsPageAwake()
{
    // Every fourth tick, and the end of a count, restart the idle return of the inner stack.
    CommWTransition panel(m_page);
    panel.showMessage(kWait, 9000, 2, false);
    panel.countDown(); // the first tick starts the dots from 0
    idleTimer()->stop();
    for (int tick = 2; tick <= 4; ++tick) {
        panel.countDown();
        QVERIFY2(!idleTimer()->isActive(), qPrintable(QString::number(tick)));
    }
    // The fifth tick, where the dots wrap back to none, restarts the idle timer with its 30 s
    // interval.
    panel.countDown();
    QVERIFY(idleTimer()->isActive());
    QCOMPARE(idleTimer()->interval(), 30000);

    panel.countDown();
    panel.countDown();
    panel.countDown();
    idleTimer()->stop();
    // The idle timer is stopped just before so that its restart can only come from the end of the
    // count.
    panel.countDown(); // the ninth tick ends the count
    QVERIFY(panel.isHidden());
    QVERIFY(idleTimer()->isActive());
}

void TstCommPanels::panelsShareDots()
{
    CommWTransition a(m_page);
    CommWTransition b(m_page);
    a.showMessage(QStringLiteral("A"), 9000, 2, true);
    b.showMessage(QStringLiteral("B"), 9000, 2, true);
    a.countDown();
    b.countDown(); // both first ticks: no dots
    // The dot count is shared by all notice panels, so their ticks interleave on one counter.
    QCOMPARE(CommWTransition::dotCounter(), 0);
    a.countDown();
    b.countDown();
    a.countDown();
    // The ticks after the first went a, b, a and pushed the shared count to 1, 2, 3, so a shows
    // three dots and b, which ticked at 2, shows two.
    QCOMPARE(a.label()->text(), QStringLiteral("A..."));
    QCOMPARE(b.label()->text(), QStringLiteral("B.."));
}

void TstCommPanels::loadingRunsOut_data()
{
    QTest::addColumn<int>("ms");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("ticks");
    // With 200 ms ticks the count ends on tick ms / 200 + 1, so 10 s takes 51 ticks, 5 s takes 26,
    // and 100 ms ends on the first; the mode does not change the count.
    QTest::newRow("10 s counting down") << 10000 << 0 << 51;
    QTest::newRow("10 s counting up") << 10000 << 1 << 51;
    QTest::newRow("5 s, other mode") << 5000 << 7 << 26;
    QTest::newRow("100 ms") << 100 << 0 << 1;
}

void TstCommPanels::loadingRunsOut()
{
    QFETCH(int, ms);
    QFETCH(int, mode);
    QFETCH(int, ticks);
    CommLoading spinner(m_page);
    spinner.hide();
    QCOMPARE(spinner.frameIndex(), 1); // advanced once at construction
    QSignalSpy timeout(&spinner, &CommLoading::sigLoadingTimeout);

    spinner.startLoading(ms, mode);
    QVERIFY(!spinner.isHidden());
    QVERIFY(spinner.closeTimer()->isActive());
    QCOMPARE(spinner.closeTimer()->interval(), 200);
    int frame = spinner.frameIndex();
    for (int i = 1; i < ticks; ++i) {
        idleTimer()->stop();
        spinner.countDown();
        // The spinner steps through six frames and wraps to frame 0 after frame 5.
        frame = (frame + 1) % 6;
        QCOMPARE(spinner.frameIndex(), frame);
        QVERIFY(idleTimer()->isActive()); // a running spinner keeps the page awake
    }
    QVERIFY(!spinner.isHidden());
    QCOMPARE(timeout.count(), 0);
    // The last tick hides the spinner, stops its timer and sends the time-out once.
    spinner.countDown();
    QVERIFY(spinner.isHidden());
    QVERIFY(!spinner.closeTimer()->isActive());
    QCOMPARE(timeout.count(), 1);
}

void TstCommPanels::loadingStopped_data()
{
    QTest::addColumn<int>("stopMs");
    QTest::newRow("0 ms") << 0;
    QTest::newRow("negative") << -1;
}

void TstCommPanels::loadingStopped()
{
    QFETCH(int, stopMs);
    CommLoading spinner(m_page);
    QSignalSpy timeout(&spinner, &CommLoading::sigLoadingTimeout);
    spinner.startLoading(10000, 0);
    for (int i = 0; i < 10; ++i)
        spinner.countDown();
    // A zero or negative time stops a running spinner and hides it without a time-out.
    spinner.startLoading(stopMs, 0);
    QVERIFY(spinner.isHidden());
    QVERIFY(!spinner.closeTimer()->isActive());
    QCOMPARE(timeout.count(), 0);
}

void TstCommPanels::loadingFramePlacement_data()
{
    QTest::addColumn<QSize>("page");
    QTest::addColumn<QRect>("frame");
    QTest::newRow("1280x800") << QSize(1280, 800) << QRect(595, 355, 90, 90);
    QTest::newRow("1024x600") << QSize(1024, 600) << QRect(467, 255, 90, 90);
    // The 90x90 frame is centred: (1280 - 90) / 2 = 595; for 101x91 the halves 5.5 and 0.5 round
    // up to 6 and 1.
    QTest::newRow("odd sizes round halves up") << QSize(101, 91) << QRect(6, 1, 90, 90);
    // For an 89x89 parent the centring gives -0.5, which rounds to -1.
    QTest::newRow("smaller than the frame rounds halves away from zero") << QSize(89, 89) << QRect(-1, -1, 90, 90);
}

void TstCommPanels::loadingFramePlacement()
{
    QFETCH(QSize, page);
    QFETCH(QRect, frame);
    QWidget parent;
    parent.resize(page);
    CommLoading spinner(&parent);
    // The spinner fills its parent, so the frame is centred in the parent's size.
    QCOMPARE(spinner.size(), page);
    QCOMPARE(spinner.frameRect(), frame);
}

void TstCommPanels::windowNoticeStaysOnTop()
{
    FullScreenWidget *window = FullScreenWidget::getInstance();
    CommWTransition *notice = window->fTit;
    QVERIFY(notice);
    QCOMPARE(notice->parentWidget(), window);
    // The window's own notice covers the whole 1280x800 window and starts hidden.
    QCOMPARE(notice->size(), QSize(1280, 800));
    QVERIFY(notice->isHidden());

    auto *root = new QWidget;
    auto *video = new QWidget;
    FullScreenWidget::addPageWidget(root);
    FullScreenWidget::addPageWidget(video);
    FullScreenWidget::pushWidget(root);
    // Qt keeps children in stacking order and raising moves a widget to the end, so the last
    // widget child is the one on top.
    auto topChild = [window] {
        QWidget *top = nullptr;
        for (QObject *o : window->children())
            if (o->isWidgetType())
                top = static_cast<QWidget *>(o);
        return top;
    };

    // Counts log lines from each page switch to see whether the switch raised the notice.
    LogCapture log;
    // Hidden: a switch leaves it alone.
    FullScreenWidget::pushWidget(video);
    QCOMPARE(log.count(QStringLiteral("fTit->raise()")), 0);
    QVERIFY(notice->isHidden());
    FullScreenWidget::popToRootWidget();

    notice->setFontSize(30);
    // A two-minute count leaves the notice visible throughout the page switches below.
    notice->showMessage(QStringLiteral("Restarting"), 120000, 2, true);
    QVERIFY(!notice->isHidden());
    FullScreenWidget::pushWidget(video);
    QCOMPARE(window->currentWidget(), video);
    QCOMPARE(topChild(), notice);
    // Each push or pop while the notice shows raises it once above the new page.
    QCOMPARE(log.count(QStringLiteral("fTit->raise()")), 1);
    FullScreenWidget::popToRootWidget();
    QCOMPARE(topChild(), notice);
    QCOMPARE(log.count(QStringLiteral("fTit->raise()")), 2);

    // Hiding the notice the way pages do stops the raises on later switches.
    notice->showMessage(QString(), 0, 0, false);
    FullScreenWidget::pushWidget(video);
    QCOMPARE(log.count(QStringLiteral("fTit->raise()")), 2);
    QVERIFY(notice->isHidden());
}

QTEST_MAIN(TstCommPanels)
#include "tst_commpanels.moc"
