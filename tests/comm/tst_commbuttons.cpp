// The round action buttons (style table, press semantics, enabled and disabled looks) and the
// bottom-menu button; a row of each per screen profile as a screenshot.
#include "comm/BottomMenuButton.h"
#include "comm/CommCircleButton.h"
#include "comm/CommWidget.h"
#include "support/PictureRegion.h"
#include "support/ProfileRunner.h"
#include "sys/CommHander.h"
#include "sys/GlobalStackedWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTouchDevice>

// Selects whether a press row drives the button with mouse events on the button itself or with
// touch events sent to its host.
enum class Input { Mouse, Touch };
Q_DECLARE_METATYPE(Input)

namespace {
// Formats each sigClicked emission as style:checked and joins them with commas, for example
// "0:1,0:0" for a talk press then release; no emission gives an empty string.
QString emitted(const QSignalSpy &spy)
{
    QStringList parts;
    for (const QList<QVariant> &args : spy)
        parts << QStringLiteral("%1:%2").arg(args.at(0).toInt()).arg(args.at(1).toBool() ? 1 : 0);
    return parts.join(QLatin1Char(','));
}

// The idle timer of the stacked-widget singleton, found by object name; tests stop it and then
// check whether input started it again.
QTimer *idleTimer()
{
    return GlobalStackedWidget::getInstance()->findChild<QTimer *>(QStringLiteral("GStackedTmr"));
}
} // namespace

class TstCommButtons : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    // Depend on the screen profile; run again for profile 1 by otherProfile.
    void bottomMenuSize();
    void screenshot();
    void otherProfile();

    void styleTable_data();
    void styleTable();
    void press_data();
    void press();
    void disabledIgnoresPressesAndTurnsGrey();
    void setEnabledWithSameStateDoesNothing();
    void setStyleClearsCheckedState();
    void paintsCircleInBackground();

    void bottomMenuReleases();

private:
    QTouchDevice *m_touch = nullptr;
};

// Profile 1 expects a 100x30 icon and a 9-point caption, other profiles 100x40 and 12 points; the
// icon button's minimum size and icon size follow the button's icon size.
void TstCommButtons::bottomMenuSize()
{
    QWidget host;
    BottomMenuButton button(QStringLiteral("Record"), &host);
    const bool small = CommHander::getInstance()->m_screenType == 1;
    QCOMPARE(button.iconSize(), QSize(100, small ? 30 : 40));
    QCOMPARE(button.iconButton()->minimumSize(), button.iconSize());
    QCOMPARE(button.caption()->font().pointSize(), small ? 9 : 12);
    button.setIcon(getPicPath(QStringLiteral("/device/bt_rec.png")).constData());
    QVERIFY(!button.iconButton()->icon().isNull());
    QCOMPARE(button.iconButton()->iconSize(), button.iconSize());
}

void TstCommButtons::screenshot()
{
    const CommHander *hander = CommHander::getInstance();
    // Round buttons are one eighth of the current profile's screen height, so the picture scales
    // with the profile.
    const int side = hander->m_screenHeight / 8;
    QWidget host;
    host.setAttribute(Qt::WA_StyledBackground);
    host.setStyleSheet(QStringLiteral("background-color:#2B2F38"));
    auto *rows = new QVBoxLayout(&host);

    // Live-video buttons on the dark page: talk, talk held, call, locked, unlocked, hang up,
    // and a disabled talk button.
    auto *live = new QHBoxLayout;
    // Each button is created without a parent and fixed square; adding it to the row's layout
    // parents it into the host.
    auto addCircle = [side](QHBoxLayout *row, int style, bool checked, bool enabled) {
        auto *b = new CommCircleButton(style, side, nullptr);
        b->setFixedSize(side, side);
        b->setChecked(checked);
        b->setEnabled(enabled);
        row->addWidget(b);
        return b;
    };
    addCircle(live, 0, false, true);
    addCircle(live, 0, true, true);
    addCircle(live, 1, false, true);
    addCircle(live, 2, false, true);
    addCircle(live, 2, true, true);
    addCircle(live, 3, false, true);
    addCircle(live, 0, false, false);
    rows->addLayout(live);

    // Record viewer buttons on a light strip; "previous" disabled.
    auto *strip = new QWidget;
    strip->setAttribute(Qt::WA_StyledBackground);
    strip->setStyleSheet(QStringLiteral("background-color:#FFFFFF"));
    auto *record = new QHBoxLayout(strip);
    for (int style = 4; style <= 8; ++style)
        addCircle(record, style, false, style != 5);
    rows->addWidget(strip);

    // Bottom menu of a device card.
    auto *menu = new QHBoxLayout;
    // The three menu entries with their pictures, each loaded through getPicPath.
    const struct { const char *text; const char *picture; } items[] = {
        {"Message", "/device/bt_msg.png"}, {"Record", "/device/bt_rec.png"}, {"Settings", "/device/bt_set.png"}};
    for (const auto &item : items) {
        auto *b = new BottomMenuButton(QString::fromLatin1(item.text), &host);
        b->setIcon(getPicPath(QLatin1String(item.picture)).constData());
        menu->addWidget(b);
    }
    rows->addLayout(menu);

    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    const QImage shot = host.grab().toImage();
    // The file name carries the profile, so the child run for profile 1 writes its own picture
    // instead of overwriting this one.
    QVERIFY(ProfileRunner::saveScreenshot(shot, QStringLiteral("buttons-profile%1.png").arg(hander->m_screenType)));
    // The picture shows every button: twelve round ones and the three of the menu.
    QList<QWidget *> buttons;
    for (CommCircleButton *b : host.findChildren<CommCircleButton *>())
        buttons << b;
    for (BottomMenuButton *b : host.findChildren<BottomMenuButton *>())
        buttons << b;
    // The expected count is 7 live buttons + 5 record buttons + 3 menu buttons = 15.
    QCOMPARE(buttons.size(), 15);
    for (QWidget *b : buttons)
        QVERIFY2(PictureRegion::isDrawn(shot, PictureRegion::of(b, &host)), qPrintable(QString::number(buttons.indexOf(b))));
}

// The CommHander singleton is created first with this process's profile, so every button built
// afterwards reads that profile's sizes; the touch device serves all touch rows.
void TstCommButtons::initTestCase()
{
    CommHander::getInstance(ProfileRunner::profile());
    m_touch = QTest::createTouchDevice();
}

// Re-runs the two profile-dependent slots in a child process for profile 1 and shows its log on
// failure; a process already on profile 1 skips, which also keeps a child from starting another
// child.
void TstCommButtons::otherProfile()
{
    if (ProfileRunner::profile() == 1)
        QSKIP("this process runs profile 1 already");
    QString log;
    const int rc = ProfileRunner::runChild(1, {QStringLiteral("bottomMenuSize"), QStringLiteral("screenshot")}, &log);
    QVERIFY2(rc == 0, qPrintable(log));
}

void TstCommButtons::styleTable_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QString>("picture");

    // Expected background colours: active, dim, grey when disabled, red, and the light and
    // dimmed-light fills of the record buttons.
    const QColor active(9, 89, 166, 150), dim(0, 0, 0, 100), grey(128, 128, 128, 255);
    const QColor red(255, 0, 0, 150), light(245, 245, 245, 255), lightOff(209, 209, 209, 200);
    const QString talk = QStringLiteral("circle_btn_talk");
    const QString mike = QStringLiteral("/device/mike.png");

    // The rows expect a held talk button to keep the active colour even when disabled, hang up to
    // stay red when disabled, and style 8 to stay light when disabled.
    QTest::newRow("talk held") << 0 << true << true << talk << active << mike;
    QTest::newRow("talk") << 0 << false << true << talk << dim << mike;
    QTest::newRow("talk disabled") << 0 << false << false << talk << grey << mike;
    QTest::newRow("talk held disabled") << 0 << true << false << talk << active << mike;
    QTest::newRow("call active") << 1 << true << true << "circle_btn_call" << active << "/device/phone.png";
    QTest::newRow("call") << 1 << false << true << "circle_btn_call" << dim << "/device/phone.png";
    QTest::newRow("call disabled") << 1 << false << false << "circle_btn_call" << grey << "/device/phone.png";
    QTest::newRow("unlocked") << 2 << true << true << "circle_btn_lock" << dim << "/device/unlock.png";
    QTest::newRow("unlocked disabled") << 2 << true << false << "circle_btn_lock" << grey << "/device/unlock.png";
    QTest::newRow("locked") << 2 << false << true << "circle_btn_lock" << red << "/device/lock.png";
    QTest::newRow("locked disabled") << 2 << false << false << "circle_btn_lock" << grey << "/device/lock.png";
    QTest::newRow("hang up") << 3 << true << true << "circle_btn_hangup" << red << "/device/hangup.png";
    QTest::newRow("hang up disabled") << 3 << false << false << "circle_btn_hangup" << red << "/device/hangup.png";
    QTest::newRow("first") << 4 << false << true << "circle_btn_msg_first_index" << light << "/device/btn_first.png";
    QTest::newRow("first disabled") << 4 << false << false << "circle_btn_msg_first_index" << lightOff << "/device/btn_first.png";
    QTest::newRow("previous") << 5 << true << true << "circle_btn_msg_pre_index" << light << "/device/btn_pre.png";
    QTest::newRow("next disabled") << 6 << false << false << "circle_btn_msg_next_index" << lightOff << "/device/btn_next.png";
    QTest::newRow("last") << 7 << false << true << "circle_btn_msg_end_index" << light << "/device/btn_end.png";
    QTest::newRow("lock record disabled") << 8 << false << false << "circle_btn_msg_lock" << light << "/device/btn_lock.png";
    // Styles outside 0 to 8 take the talk name, colour and picture.
    QTest::newRow("style 9 looks like talk") << 9 << false << true << talk << dim << mike;
    QTest::newRow("style -1 looks like talk") << -1 << true << true << talk << active << mike;
}

void TstCommButtons::styleTable()
{
    QFETCH(int, style);
    QFETCH(bool, checked);
    QFETCH(bool, enabled);
    QFETCH(QString, name);
    QFETCH(QColor, background);
    QFETCH(QString, picture);

    // With a side of 100, the geometry expected below reads directly as percentages of the side.
    const int s = 100;
    CommCircleButton b(style, s, nullptr);
    b.setChecked(checked);
    b.setEnabled(enabled);
    QCOMPARE(b.objectName(), name);
    QCOMPARE(CommCircleButton::getStyleName(style), name);
    QCOMPARE(b.backgroundColor(), background);
    QCOMPARE(b.iconPath(), QString::fromLocal8Bit(getPicPath(picture)));
    QVERIFY(!b.iconImage().isNull());
    QCOMPARE(b.size(), QSize(s, s));

    // Record styles inset the circle by 10 and draw an icon filling the whole button; the others
    // fill the button with the circle and draw an 80-pixel icon at (10, 10).
    if (style >= 4 && style <= 8) {
        QCOMPARE(b.circleRect(), QRectF(10, 10, 80, 80));
        QCOMPARE(b.iconImage().size(), QSize(100, 100));
        QCOMPARE(b.iconPos(), QPointF(0, 0));
    } else {
        QCOMPARE(b.circleRect(), QRectF(0, 0, 100, 100));
        QCOMPARE(b.iconImage().size(), QSize(80, 80));
        QCOMPARE(b.iconPos(), QPointF(10, 10));
    }
}

void TstCommButtons::press_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<Input>("input");
    QTest::addColumn<QString>("steps"); // P press, M move while held, R release
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("checkedAfter");

    // Talk emits on press and on release and ends unchecked; unlock emits nothing on press and
    // toggles on each release; call and hang up emit once and stay checked.
    QTest::newRow("talk follows the finger, mouse") << 0 << Input::Mouse << "PMR" << "0:1,0:0" << false;
    QTest::newRow("talk follows the finger, touch") << 0 << Input::Touch << "PMR" << "0:1,0:0" << false;
    QTest::newRow("talk held") << 0 << Input::Touch << "PM" << "0:1" << true;
    QTest::newRow("unlock: press alone emits nothing") << 2 << Input::Mouse << "PM" << "" << false;
    QTest::newRow("unlock toggles on release") << 2 << Input::Mouse << "PRPR" << "2:1,2:0" << false;
    QTest::newRow("call, touch") << 1 << Input::Touch << "PMR" << "1:1" << true;
    QTest::newRow("hang up") << 3 << Input::Mouse << "PR" << "3:1" << true;
    QTest::newRow("next record") << 6 << Input::Touch << "PRPR" << "6:1,6:0" << false;
    QTest::newRow("style 9 toggles") << 9 << Input::Mouse << "PR" << "9:1" << true;
    QTest::newRow("style -1 toggles") << -1 << Input::Touch << "PRPR" << "-1:1,-1:0" << false;
}

void TstCommButtons::press()
{
    QFETCH(int, style);
    QFETCH(Input, input);
    QFETCH(QString, steps);
    QFETCH(QString, expected);
    QFETCH(bool, checkedAfter);

    QWidget host;
    host.resize(300, 300);
    // The button sits at (100, 100) inside a larger host, so touch points in host coordinates
    // differ from button coordinates.
    CommCircleButton b(style, 100, &host);
    b.move(100, 100);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QSignalSpy spy(&b, &CommCircleButton::sigClicked);
    // The timer is stopped so that its state at the end shows only what this input did.
    idleTimer()->stop();
    const QImage lookBefore = b.iconImage();
    const QString nameBefore = b.objectName();

    const QPoint centre(50, 50);
    for (const QChar step : steps) {
        if (input == Input::Mouse) {
            if (step == QLatin1Char('P'))
                QTest::mousePress(&b, Qt::LeftButton, Qt::NoModifier, centre);
            else if (step == QLatin1Char('M'))
                QTest::mouseMove(&b, centre + QPoint(5, 5));
            else
                QTest::mouseRelease(&b, Qt::LeftButton, Qt::NoModifier, centre);
        } else {
            // Touch events go to the host, so the button's centre is mapped into host coordinates.
            const QPoint at = b.mapTo(&host, centre);
            if (step == QLatin1Char('P'))
                QTest::touchEvent(&host, m_touch).press(0, at, &host);
            else if (step == QLatin1Char('M'))
                QTest::touchEvent(&host, m_touch).move(0, at + QPoint(5, 5), &host);
            else
                QTest::touchEvent(&host, m_touch).release(0, at, &host);
        }
    }
    QCOMPARE(emitted(spy), expected);
    QCOMPARE(b.isChecked(), checkedAfter);
    // A press changes no look: pages confirm the state themselves.
    QCOMPARE(b.objectName(), nameBefore);
    // Equal cache keys show the icon image is the same object, not merely equal pixels.
    QCOMPARE(b.iconImage().cacheKey(), lookBefore.cacheKey());
    // Touches keep the page from timing out.
    QCOMPARE(idleTimer()->isActive(), input == Input::Touch);
}

void TstCommButtons::disabledIgnoresPressesAndTurnsGrey()
{
    // A coloured talk picture shows the grey conversion: (r + g + b) / 3, alpha kept.
    QTemporaryDir root;
    // A picture root holding a red 40x40 mike.png with a transparent top row, which talk style 0
    // loads.
    QVERIFY(QDir().mkpath(root.path() + QStringLiteral("/pic/device")));
    QImage red(40, 40, QImage::Format_ARGB32);
    red.fill(QColor(255, 0, 0, 255));
    for (int x = 0; x < 40; ++x)
        red.setPixelColor(x, 0, QColor(0, 0, 0, 0));
    QVERIFY(red.save(root.path() + QStringLiteral("/pic/device/mike.png")));
    setPicRoot(root.path());

    QWidget host;
    host.resize(200, 200);
    CommCircleButton b(0, 100, &host);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // (40, 40) lies inside the icon, where the picture is plain red.
    QCOMPARE(b.iconImage().pixelColor(40, 40), QColor(255, 0, 0, 255));

    b.setEnabled(false);
    QVERIFY(!b.isEnabled());
    QCOMPARE(b.backgroundColor(), QColor(128, 128, 128, 255));
    // Red (255, 0, 0) turns into (255 + 0 + 0) / 3 = 85 on each channel, and the transparent top
    // row keeps alpha 0.
    QCOMPARE(b.iconImage().pixelColor(40, 40), QColor(85, 85, 85, 255));
    QCOMPARE(b.iconImage().pixelColor(40, 0).alpha(), 0);

    QSignalSpy spy(&b, &CommCircleButton::sigClicked);
    idleTimer()->stop();
    QTest::mousePress(&b, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    QTest::mouseRelease(&b, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    // The button sits at the host's origin, so (50, 50) is its centre in host coordinates too.
    QTest::touchEvent(&host, m_touch).press(0, QPoint(50, 50), &host);
    QTest::touchEvent(&host, m_touch).release(0, QPoint(50, 50), &host);
    QCOMPARE(spy.count(), 0);
    QVERIFY(!b.isChecked());
    // A disabled button does not start the idle timer, even for touches.
    QVERIFY(!idleTimer()->isActive());

    b.setEnabled(true);
    // Enabling again restores the coloured picture and the dim talk background.
    QCOMPARE(b.iconImage().pixelColor(40, 40), QColor(255, 0, 0, 255));
    QCOMPARE(b.backgroundColor(), QColor(0, 0, 0, 100));
    // The picture root is reset so later tests load the normal pictures.
    setPicRoot(QString());
}

// Setting the current state keeps the same image; a real change to disabled makes a new grey
// image, which a second disable keeps.
void TstCommButtons::setEnabledWithSameStateDoesNothing()
{
    CommCircleButton b(2, 80, nullptr);
    const qint64 key = b.iconImage().cacheKey();
    b.setEnabled(true);
    QCOMPARE(b.iconImage().cacheKey(), key);
    b.setEnabled(false);
    const qint64 greyKey = b.iconImage().cacheKey();
    QVERIFY(greyKey != key);
    b.setEnabled(false);
    QCOMPARE(b.iconImage().cacheKey(), greyKey);
}

void TstCommButtons::setStyleClearsCheckedState()
{
    CommCircleButton b(2, 80, nullptr);
    b.setChecked(true);
    QVERIFY(b.iconPath().endsWith(QStringLiteral("/device/unlock.png")));
    // Changing the style clears the checked state and reloads name, picture and colour; an
    // 80-pixel button gets an icon of 80 * 0.8 = 64 pixels.
    b.setStyle(3);
    QVERIFY(!b.isChecked());
    QCOMPARE(b.style(), 3);
    QCOMPARE(b.objectName(), QStringLiteral("circle_btn_hangup"));
    QVERIFY(b.iconPath().endsWith(QStringLiteral("/device/hangup.png")));
    QCOMPARE(b.backgroundColor(), QColor(255, 0, 0, 150));
    QCOMPARE(b.iconImage().size(), QSize(64, 64));
}

void TstCommButtons::paintsCircleInBackground()
{
    // Hang-up red under a white page: inside the circle but outside the icon's square the
    // background shows; the corners stay clear.
    QWidget host;
    host.setAttribute(Qt::WA_StyledBackground);
    host.setStyleSheet(QStringLiteral("background:#FFFFFF"));
    host.resize(100, 100);
    CommCircleButton b(3, 100, &host);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    const QImage img = host.grab().toImage();
    // (50, 4) lies on the circle but above the icon square, which starts at 10; (1, 1) is outside
    // the circle.
    const QColor edge = img.pixelColor(50, 4);
    QVERIFY2(edge.red() > 240 && edge.green() < 130 && edge.blue() < 130, qPrintable(edge.name()));
    QCOMPARE(img.pixelColor(1, 1), QColor(Qt::white));
}

void TstCommButtons::bottomMenuReleases()
{
    QWidget host;
    auto *layout = new QHBoxLayout(&host);
    auto *b = new BottomMenuButton(QStringLiteral("Message"), &host);
    layout->addWidget(b);
    QCOMPARE(b->iconSize(), QSize(100, 40)); // a new child is 100 pixels wide
    QCOMPARE(b->caption()->objectName(), QStringLiteral("TLabel_BMenuButton"));
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QSignalSpy spy(b, &BottomMenuButton::released);

    // A click on the icon button emits released once.
    QTest::mouseClick(b->iconButton(), Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    QTest::mousePress(b->caption(), Qt::LeftButton);
    QCOMPARE(spy.count(), 1); // a press on the caption alone does nothing
    // The release on the caption emits released.
    QTest::mouseRelease(b->caption(), Qt::LeftButton);
    QCOMPARE(spy.count(), 2);

    // setText changes the caption's text.
    b->setText(QStringLiteral("Messages"));
    QCOMPARE(b->caption()->text(), QStringLiteral("Messages"));
}

// QTEST_MAIN provides the QApplication that the widgets and touch events need.
QTEST_MAIN(TstCommButtons)
#include "tst_commbuttons.moc"
