// The page base class: layout of top bar and content, title and font, toast, retranslation,
// the picture path and the kit's style sheets; a demo page per screen profile as a screenshot.
#include "comm/CommMessageLabel.h"
#include "comm/CommTopBar.h"
#include "comm/CommWidget.h"
#include "comm/PicIcon.h"
#include "support/ProfileRunner.h"
#include "sys/CommHander.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QPropertyAnimation>
#include <QScopeGuard>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTranslator>
#include <QVBoxLayout>

namespace {
// A page that counts the calls of its translation and font hooks and sets a title that shows
// how often it was translated.
class CountingPage : public CommWidget
{
public:
    // With withTopBar false the page has neither a bar nor a layout, which tests use to check the
    // calls that need a bar.
    explicit CountingPage(QWidget *parent = nullptr, bool withTopBar = true)
        : CommWidget(parent)
    {
        if (withTopBar) {
            initTopBar();
            setContentWidget(new QWidget);
        }
        // Called once here, so translated starts at 1 and the title reads Page 1.
        retranslateUi();
    }
    void retranslateUi() override
    {
        ++translated;
        // Each retranslation raises the count and shows it in the title, so a test can read the
        // count from the label as well.
        setTitle(QStringLiteral("Page %1").arg(translated));
    }
    void updateFont() override
    {
        ++fonted;
        // The base call applies the font to the bar when there is one.
        CommWidget::updateFont();
    }
    int translated = 0;
    int fonted = 0;
};

// A demo page as pages are built: title bar, a light content area with a few rows.
class DemoPage : public CommWidget
{
public:
    DemoPage()
    {
        initTopBar();
        auto *content = new QWidget;
        // A plain QWidget paints the background-color from its style sheet only when
        // WA_StyledBackground is set.
        content->setAttribute(Qt::WA_StyledBackground);
        content->setStyleSheet(QStringLiteral("background-color:#F0F2F5"));
        auto *rows = new QVBoxLayout(content);
        for (const char *text : {"Wi-Fi", "Date and time", "Language", "Display"}) {
            auto *row = new QLabel(QString::fromLatin1(text));
            row->setStyleSheet(QStringLiteral("background:#FFFFFF;color:#333840;padding:12px;"
                                              "font:24px;"));
            rows->addWidget(row);
        }
        // The stretch keeps the rows packed at the top of the content area.
        rows->addStretch();
        setContentWidget(content);
        setTitle(QStringLiteral("Settings"));
    }
};

// Exposes the slider's style option to measure the handle its style sheet gives.
class MeasuredSlider : public QSlider
{
public:
    using QSlider::QSlider;
    // initStyleOption is protected in QSlider, so this subclass exposes the handle rectangle that
    // the style computes from the sheet.
    QRect handleRect()
    {
        QStyleOptionSlider opt;
        initStyleOption(&opt);
        return style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, this);
    }
};

void finishAnimations(CommMessageLabel *toast, int atMs)
{
    // Either animation may be absent, so each one is checked. Setting the current time jumps it to
    // its state at atMs without running the event loop.
    if (toast->geometryAnimation())
        toast->geometryAnimation()->setCurrentTime(atMs);
    if (toast->opacityAnimation())
        toast->opacityAnimation()->setCurrentTime(atMs);
}
} // namespace

class TstCommWidget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    // Depend on the screen profile; run again for profile 1 by otherProfile.
    void toastFontAndDemoScreenshot();
    void otherProfile();

    void sizeFromParent();
    void layoutOfTopBarAndContent();
    void withoutTopBar();
    void titleAndFontChanges();
    void languageChangeReachesHiddenPages();

    void toastReplacedByNext();
    void hideMessageAndHiddenPage();

    void picPath();
    void sliderStyle_data();
    void sliderStyle();
    void sheets();
};

void TstCommWidget::initTestCase()
{
    CommHander::getInstance(ProfileRunner::profile());
}

void TstCommWidget::toastFontAndDemoScreenshot()
{
    CommHander *hander = CommHander::getInstance();
    // The tests after this one see the font they would have seen without it.
    const auto restoreFont = qScopeGuard([hander, saved = hander->m_font] { hander->m_font = saved; });
    // The interface font as the application sets it up.
    const int id = QFontDatabase::addApplicationFont(QCoreApplication::applicationDirPath()
                                                     + QStringLiteral("/fonts/SourceHanSansCN_zt.ttf"));
    QVERIFY(id >= 0);
    QFont font(QFontDatabase::applicationFontFamilies(id).value(0));
    // A twenty-fifth of the screen height: 800 / 25 = 32 px on profile 0, and 600 / 25 = 24 px on
    // profile 1.
    font.setPixelSize(hander->m_screenHeight / 25);
    hander->m_font = font;
    QWidget window;
    window.setFixedSize(hander->m_screenWidth, hander->m_screenHeight);
    DemoPage page;
    page.setParent(&window);
    page.setGeometry(window.rect());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The title bar over the whole width, the content below it down to the bottom.
    const int barHeight = hander->m_screenHeight / 10;
    QCOMPARE(page.topBar()->geometry(), QRect(0, 0, hander->m_screenWidth, barHeight));
    QCOMPARE(page.contentWidget()->geometry(),
             QRect(0, barHeight, hander->m_screenWidth, hander->m_screenHeight - barHeight));

    page.showMessage(QStringLiteral("Set successfully!"), 1000, 2000, 1000);
    CommMessageLabel *toast = page.message();
    QVERIFY(toast);
    // The toast's style sheet names its pixel size: 30 on profile 0, and 23 on profile 1.
    const int fontPx = hander->m_screenType == 1 ? 23 : 30;
    QVERIFY2(toast->styleSheet().contains(QStringLiteral("font:%1px").arg(fontPx)),
             qPrintable(toast->styleSheet()));
    finishAnimations(toast, 1000); // risen and fully opaque
    QVERIFY(page.rect().contains(toast->geometry()));

    const QImage shot = window.grab().toImage();
    // The file name carries the profile number, so the child run started by otherProfile writes a
    // separate file.
    QVERIFY(ProfileRunner::saveScreenshot(
        shot, QStringLiteral("commwidget-demo-profile%1.png").arg(hander->m_screenType)));
}

void TstCommWidget::otherProfile()
{
    if (ProfileRunner::profile() == 1)
        QSKIP("this process runs profile 1 already");
    QString log;
    // The child process runs only the one profile-dependent test.
    const int rc = ProfileRunner::runChild(1, {QStringLiteral("toastFontAndDemoScreenshot")}, &log);
    QVERIFY2(rc == 0, qPrintable(log));
}

void TstCommWidget::sizeFromParent()
{
    QWidget parent;
    parent.resize(640, 360);
    // A page with a parent takes the parent's size as both its minimum and its maximum, and it
    // accepts touch events.
    CommWidget child(&parent);
    QCOMPARE(child.minimumSize(), QSize(640, 360));
    QCOMPARE(child.maximumSize(), QSize(640, 360));
    QVERIFY(child.testAttribute(Qt::WA_AcceptTouchEvents));

    CommWidget orphan;
    // Without a parent, no size is fixed.
    QCOMPARE(orphan.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

void TstCommWidget::layoutOfTopBarAndContent()
{
    CommWidget page;
    page.initTopBar();
    CommTopBar *bar = page.topBar();
    QLayout *layout = page.layout();
    QVERIFY(bar && layout);
    page.initTopBar(); // a second call changes nothing
    QCOMPARE(page.topBar(), bar);
    QCOMPARE(page.layout(), layout);
    QCOMPARE(page.findChildren<CommTopBar *>().size(), 1);
    QCOMPARE(layout->contentsMargins(), QMargins(0, 0, 0, 0));
    QCOMPARE(layout->spacing(), 0);

    auto *first = new QWidget;
    page.setContentWidget(first);
    auto *second = new QWidget;
    page.setContentWidget(second);
    QCOMPARE(page.contentWidget(), second);
    // Replacing the content swaps the layout's second item, so the layout still holds exactly the
    // bar and the newest content.
    QCOMPARE(layout->count(), 2);
    QCOMPARE(layout->itemAt(0)->widget(), bar);
    QCOMPARE(layout->itemAt(1)->widget(), second);
    // The replaced content stays a child of the page, neither hidden nor deleted.
    QCOMPARE(first->parentWidget(), &page);
    QVERIFY(!first->isHidden());

    // The bar is 80 high even though a tenth of 720 is 72; this matches profile 0's 800 / 10, not
    // the page height. otherProfile does not rerun this test.
    page.resize(1280, 720);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QCOMPARE(bar->geometry(), QRect(0, 0, 1280, 80));
    QCOMPARE(second->geometry(), QRect(0, 80, 1280, 640));
}

void TstCommWidget::withoutTopBar()
{
    CountingPage page(nullptr, false);
    QWidget content;
    // Without a top bar, setContentWidget adopts nothing: there is no layout, no content, and the
    // widget keeps no parent.
    page.setContentWidget(&content);
    QVERIFY(!page.layout());
    QVERIFY(!page.contentWidget());
    QVERIFY(!content.parentWidget());
    page.setTitle(QStringLiteral("ignored")); // no top bar: nothing to set, no crash
    // Emitting the profile's font signal runs the updateFont hook of each page.
    emit CommHander::getInstance()->fontChangeSignal();
    QCOMPARE(page.fonted, 1); // the hook runs, the base finds no top bar
    QVERIFY(!page.topBar());
}

void TstCommWidget::titleAndFontChanges()
{
    CommHander *hander = CommHander::getInstance();
    const QFont saved = hander->m_font;
    CountingPage page;
    QCOMPARE(page.topBar()->titleLabel()->text(), QStringLiteral("Page 1"));
    // The title starts out in the profile font.
    QCOMPARE(page.topBar()->titleLabel()->font(), hander->m_font);

    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(31);
    hander->m_font = font;
    // The bar takes the new font when the signal arrives, which the 31 px size shows.
    emit hander->fontChangeSignal();
    QCOMPARE(page.fonted, 1);
    QCOMPARE(page.topBar()->titleLabel()->font().pixelSize(), 31);

    // A font set on the page itself also runs the hook.
    page.setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    QCOMPARE(page.fonted, 2);
    // Restores the profile font for the tests that follow.
    hander->m_font = saved;
}

void TstCommWidget::languageChangeReachesHiddenPages()
{
    CountingPage shown;
    CountingPage hidden;
    QWidget holder;
    // A page inside a holder that is never shown is the third case, beside a shown page and an
    // unparented hidden one.
    CountingPage *child = new CountingPage(&holder);
    shown.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown));

    QTranslator translator;
    // The translation file must lie in qm beside the test binary.
    QVERIFY(translator.load(QCoreApplication::applicationDirPath() + QStringLiteral("/qm/ts_zh_CN.qm")));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // Installing and then removing a translator each lead to a LanguageChange. processEvents
    // delivers it to every page, whether shown or not.
    QCoreApplication::processEvents();
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::processEvents();

    for (CountingPage *page : {&shown, &hidden, child}) {
        QCOMPARE(page->translated, 3); // construction, install, removal
        QCOMPARE(page->topBar()->titleLabel()->text(), QStringLiteral("Page 3"));
    }
}

void TstCommWidget::toastReplacedByNext()
{
    QWidget parent;
    parent.resize(1280, 720);
    CommWidget page(&parent);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));

    page.showMessage(QStringLiteral("first"), 1000, 2000, 1000);
    QPointer<CommMessageLabel> first = page.message();
    QVERIFY(first);
    QCOMPARE(first->parentWidget(), &page);
    QVERIFY(first->isVisible());

    page.showMessage(QStringLiteral("second"), 1000, 2000, 1000);
    QPointer<CommMessageLabel> second = page.message();
    // Each showMessage creates a new toast, and message() returns the newest one.
    QVERIFY(second && second != first);
    // The first one fades out within 500 ms beside the new one, then deletes itself.
    QVERIFY(first);
    QVERIFY(first->opacityAnimation());
    QCOMPARE(first->opacityAnimation()->state(), QAbstractAnimation::Running);
    QCOMPARE(first->opacityAnimation()->duration(), 500);
    QCOMPARE(first->opacityAnimation()->endValue().toDouble(), 0.0);
    // Jumping the fade to its end leads to the toast's deletion. Sending the posted DeferredDelete
    // events runs that deletion now, and the QPointer becomes null.
    first->opacityAnimation()->setCurrentTime(500);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first);
    QCOMPARE(page.message(), second.data());
    QVERIFY(second->isVisible());
    // The last child is the top of the stacking order, so the new toast is raised over its
    // siblings.
    QCOMPARE(second->parentWidget()->children().last(), second.data()); // raised over the page
}

void TstCommWidget::hideMessageAndHiddenPage()
{
    QWidget parent;
    parent.resize(800, 480);
    CommWidget page(&parent);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));

    page.hideMessage(1000); // no toast: nothing happens

    // Hiding the page drops its toast at once.
    page.showMessage(QStringLiteral("Set failed!"), 1000, 2000, 1000);
    QPointer<CommMessageLabel> toast = page.message();
    // Hiding the page detaches its toast at once: message() is null and the toast is hidden, and
    // it is deleted once the posted deletes run.
    page.hide();
    QVERIFY(!page.message());
    QVERIFY(toast && toast->isHidden());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!toast);
    page.show();
    // Showing the page again brings back no toast.
    QVERIFY(page.findChildren<CommMessageLabel *>().isEmpty());

    // An explicit hide with a fade keeps the toast alive until its fade ends.
    page.showMessage(QStringLiteral("Set timeout!"), 500, 1000, 1000);
    toast = page.message();
    // hideMessage(300) detaches and hides the toast at once, but the toast lives on through its
    // 300 ms fade and is deleted only after the fade ends.
    page.hideMessage(300);
    QVERIFY(!page.message());
    QVERIFY(toast && toast->isHidden());
    QCOMPARE(toast->opacityAnimation()->duration(), 300);
    toast->opacityAnimation()->setCurrentTime(300);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!toast);
}

void TstCommWidget::picPath()
{
    // A picture path is the root, then /pic, then the relative path, as local 8-bit bytes; the
    // default root is the application directory.
    QCOMPARE(getPicPath(QStringLiteral("/comm/qr.png")),
             (QCoreApplication::applicationDirPath() + QStringLiteral("/pic/comm/qr.png")).toLocal8Bit());
    // back.png must exist under the default root beside the test binary.
    QVERIFY(QFile::exists(QString::fromLocal8Bit(getPicPath(QStringLiteral("/comm/back.png")))));

    // One root for every picture lookup, the status icons' too.
    setPicRoot(QStringLiteral("/app"));
    // setPicRoot and PicIcon share one root, so setting either one changes what the other and
    // getPicPath see.
    QCOMPARE(getPicPath(QStringLiteral("/comm/qr.png")), QByteArray("/app/pic/comm/qr.png"));
    QCOMPARE(PicIcon::pictureRoot(), QStringLiteral("/app"));
    PicIcon::setPictureRoot(QStringLiteral("/other"));
    QCOMPARE(getPicPath(QStringLiteral("/device/push_set.jpg")), QByteArray("/other/pic/device/push_set.jpg"));
    // An empty root resets the root to the application directory.
    setPicRoot(QString());
    QCOMPARE(picRoot(), QCoreApplication::applicationDirPath());
}

void TstCommWidget::sliderStyle_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("handle");
    QTest::addColumn<int>("margin");
    QTest::addColumn<int>("radius");
    QTest::addColumn<int>("minHeight");
    // In both rows minHeight is twice size, and radius is half the handle rounded down: 28 / 2 =
    // 14 and 21 / 2 = 10.
    QTest::newRow("row slider, 800 high") << 17 << 28 << 7 << 14 << 34;
    QTest::newRow("row slider, 600 high") << 13 << 21 << 5 << 10 << 26;
}

void TstCommWidget::sliderStyle()
{
    QFETCH(int, size);
    QFETCH(int, handle);
    QFETCH(int, margin);
    QFETCH(int, radius);
    QFETCH(int, minHeight);
    MeasuredSlider horizontal(Qt::Horizontal);
    // getSliderStyle both sets the sheet on the slider and returns it.
    const QString sheet = getSliderStyle(&horizontal, size, QStringLiteral("#D3D7DD"),
                                         QStringLiteral("#1E90FF"), QStringLiteral("#1E90FF"),
                                         QStringLiteral("#FFFFFF"));
    QCOMPARE(horizontal.styleSheet(), sheet);
    QVERIFY(sheet.startsWith(QStringLiteral("QSlider::horizontal{min-height:%1px;}").arg(minHeight)));
    QVERIFY(sheet.contains(QStringLiteral("QSlider::handle:horizontal{width:%1px;margin-top:-%2px;"
                                          "margin-bottom:-%2px;border-radius:%3px;")
                               .arg(handle).arg(margin).arg(radius)));
    // The vertical handle is one pixel longer than the horizontal one: 28 + 1 = 29 on the first
    // row.
    QVERIFY(sheet.contains(QStringLiteral("QSlider::handle:vertical{height:%1px;margin-left:-%2px;"
                                          "margin-right:-%2px;border-radius:%3px;")
                               .arg(handle + 1).arg(margin).arg(radius)));
    QVERIFY(sheet.contains(QStringLiteral("QSlider::sub-page:horizontal{background:#1E90FF;")));
    QVERIFY(sheet.contains(QStringLiteral("QSlider::add-page:vertical{background:#1E90FF;")));
    QVERIFY(sheet.contains(QStringLiteral("stop:0.6 #FFFFFF,stop:0.8 #1E90FF);}")));

    // The style engine reads the sheet: the handle gets the width it names, in either direction.
    horizontal.resize(300, 2 * size + 2 * margin);
    QCOMPARE(horizontal.handleRect().width(), handle);
    MeasuredSlider vertical(Qt::Vertical);
    getSliderStyle(&vertical, size, QStringLiteral("#D3D7DD"), QStringLiteral("#1E90FF"),
                   QStringLiteral("#1E90FF"), QStringLiteral("#FFFFFF"));
    vertical.resize(2 * size + 2 * margin, 300);
    // The vertical slider's handle height confirms that the engine read the vertical rule.
    QCOMPARE(vertical.handleRect().height(), handle + 1);
}

void TstCommWidget::sheets()
{
    QWidget bar;
    // The sheet embeds the arguments in order: a maximum height of 20, a radius of 10 for both the
    // bar and its chunk, and a 16 px font.
    QCOMPARE(getProgressBarStyle(&bar, 20, 10, 16, QStringLiteral("#E8E8E8"), QStringLiteral("#1E90FF")),
             QStringLiteral("QProgressBar{font:16px;background:#E8E8E8;max-height:20px;border-radius:10px;"
                            "text-align:center;border:1px solid #E8E8E8;}"
                            "QProgressBar:chunk{border-radius:10px;background-color:#1E90FF;}"));
    // Passing null builds the same string without applying it, so it equals the sheet set on the
    // widget.
    QCOMPARE(bar.styleSheet(), getProgressBarStyle(nullptr, 20, 10, 16, QStringLiteral("#E8E8E8"),
                                                   QStringLiteral("#1E90FF")));

    QWidget edit;
    QCOMPARE(getLineEditStyle(&edit, 3, 2, QStringLiteral("#DCE4EC"), QStringLiteral("#34495E")),
             QStringLiteral("QLineEdit{border-style:none;padding:3px;border-radius:3px;"
                            "border:2px solid #DCE4EC;}QLineEdit:focus{border:2px solid #34495E;}"));
    QCOMPARE(edit.styleSheet(), getLineEditStyle(nullptr, 3, 2, QStringLiteral("#DCE4EC"),
                                                 QStringLiteral("#34495E")));

    QWidget radio;
    const QString r = getRadioButtonStyle(&radio, 12, QStringLiteral("#A0A4AB"), QStringLiteral("#1E90FF"));
    QCOMPARE(radio.styleSheet(), r);
    // The indicator is a circle: its width and height are each twice the radius, 2 * 12 = 24.
    QVERIFY(r.startsWith(QStringLiteral("QRadioButton::indicator{border-radius:12px;width:24px;height:24px;}")));
    QVERIFY(r.contains(QStringLiteral("stop:0.6 #FFFFFF,stop:0.7 #A0A4AB);}")));
    QVERIFY(r.contains(QStringLiteral("stop:0 #1E90FF,stop:0.3 #1E90FF,stop:0.4 #FFFFFF,stop:0.6 #FFFFFF,"
                                      "stop:0.7 #1E90FF);}")));
}

QTEST_MAIN(TstCommWidget)
#include "tst_commwidget.moc"
