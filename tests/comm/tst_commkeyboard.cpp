/*
 * Tests the on-screen keyboard as a page uses it: what each key inserts under Shift and Caps Lock,
 * insertion at the cursor and over a selection, Backspace at each cursor place, the key clicks
 * each key records, the modal run ended by Enter, Close or a hidden parent, the screen backdrop,
 * activation while modal, password echo, per-profile geometry, English labels and screenshots.
 * initTestCase sets up the test root, the CommHander singleton for this process's profile, the
 * interface font and the shown full-screen widget once; init empties the recorded clicks before
 * each test. Keys are found by object name through key() and pressed through type(). otherProfile
 * reruns the profile-dependent tests in a child process for profile 1.
 */
#include "comm/CommKeyBoard.h"
#include "comm/TranslucentWidget.h"
#include "comm/focusLineEdit.h"
#include "support/KeyClicks.h"
#include "support/LanguageAppDir.h"
#include "support/LogCapture.h"
#include "support/ProfileRunner.h"
#include "support/TestRoot.h"
#include "sys/CommHander.h"
#include "sys/FullScreenWidget.h"

#include <QApplication>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTranslator>

namespace {
// Looks the key up by object name and returns nullptr after a warning naming it, so a wrong name
// shows in the log before the caller uses the pointer.
QPushButton *key(CommKeyBoard &kb, const QString &name)
{
    auto *b = kb.findChild<QPushButton *>(name);
    if (!b)
        qWarning("no key %s", qPrintable(name));
    return b;
}

// Presses keys by name; "a" to "z" stand for the letter keys.
void type(CommKeyBoard &kb, const QStringList &keys)
{
    // A one-character entry becomes a letter key name, so "q" presses "char_q_"; anything longer,
    // such as "btn_space_", is used as the object name itself. A digit given alone would become
    // "char_1_", which is why passwordMode builds "num_" names for digits itself.
    for (const QString &k : keys)
        key(kb, k.size() == 1 ? QStringLiteral("char_%1_").arg(k) : k)->click();
}

// Counts the keyboard's activations while it runs modally and closes it after the first
// activation has settled. A keyboard that keeps passing its activation to and fro with a page
// starves every timer, so after `cap` activations it is closed from here instead.
class ActivationWatch : public QObject
{
public:
    // The settle timer fires once, 100 ms after it starts, and closes the keyboard by a real mouse
    // click on its Close key.
    ActivationWatch(CommKeyBoard *kb, int cap)
        : m_kb(kb)
        , m_cap(cap)
    {
        m_settle.setSingleShot(true);
        m_settle.setInterval(100);
        connect(&m_settle, &QTimer::timeout, this, [this] {
            QTest::mouseClick(key(*m_kb, QStringLiteral("btn_close_")), Qt::LeftButton);
        });
        // Installed before exec so that the first activation of the modal run is counted.
        kb->installEventFilter(this);
    }
    int count() const { return m_count; }

protected:
    // Returns false in every case, so the keyboard still handles each activation itself.
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (watched == m_kb && e->type() == QEvent::WindowActivate) {
            // Only the first activation starts the timer; later ones do not restart it, so the
            // close comes 100 ms after the first. At the cap, done() ends the run directly because
            // a timer would not get its turn.
            if (++m_count == 1)
                m_settle.start();
            else if (m_count == m_cap)
                m_kb->done(CommKeyBoard::kResultClose);
        }
        return false;
    }

private:
    CommKeyBoard *m_kb;
    int m_cap;
    int m_count = 0;
    QTimer m_settle;
};

// Splits a word into one-character entries for type(), so "ab" gives {"a", "b"}.
QStringList letters(const QString &word)
{
    QStringList out;
    for (QChar c : word)
        out << QString(c);
    return out;
}
} // namespace

class TstCommKeyBoard : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void insertion_data();
    void insertion();
    void capLockRelabelsLetters();
    void insertAtCursorAndOverSelection();
    void backspace_data();
    void backspace();
    void keyClicks_data();
    void keyClicks();
    void enterAndClose_data();
    void enterAndClose();
    void parentHiddenCloses();
    void backdropLivesWithKeyboard();
    void activationSettlesWhileModal();
    void passwordMode();
    void geometry();
    void wordKeysShowTheirWords();
    void screenshots();
    void otherProfile();

private:
    QScopedPointer<TestRoot> m_root;
};

void TstCommKeyBoard::initTestCase()
{
    m_root.reset(new TestRoot);
    // The singleton is first obtained here with the profile this process runs; the tests later
    // call getInstance without an argument.
    CommHander::getInstance(ProfileRunner::profile());
    // The interface font, as on the device, so that the pictures show the real label widths.
    const int id = QFontDatabase::addApplicationFont(QCoreApplication::applicationDirPath()
                                                     + QStringLiteral("/fonts/SourceHanSansCN_zt.ttf"));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    // If the font file fails to load, the family list is empty and the default application font
    // stays.
    if (!families.isEmpty())
        QApplication::setFont(QFont(families.first()));
    // Shown once for all tests: pages are made as its children and the keyboard's backdrop is
    // looked for under it.
    FullScreenWidget::getInstance()->show();
}

void TstCommKeyBoard::init()
{
    // Empties the recorded clicks so that each test's KeyClicks::take() returns only the clicks of
    // that test.
    KeyClicks::take();
}

void TstCommKeyBoard::insertion_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<bool>("capLock");
    QTest::addColumn<QString>("expected");

    // Twenty keys in keyboard order. Each expected string below pairs with them index by index, so
    // btn_dec_ gives '_' plain and '-' with Shift.
    const QStringList symbols{
        QStringLiteral("num_1_"), QStringLiteral("num_2_"), QStringLiteral("num_3_"), QStringLiteral("num_4_"),
        QStringLiteral("num_5_"), QStringLiteral("num_6_"), QStringLiteral("num_7_"), QStringLiteral("num_8_"),
        QStringLiteral("num_9_"), QStringLiteral("num_0_"), QStringLiteral("btn_dec_"), QStringLiteral("btn_add_"),
        QStringLiteral("btn_left_bracket_"), QStringLiteral("btn_right_bracket_"), QStringLiteral("btn_slash_"),
        QStringLiteral("btn_semicolon_"), QStringLiteral("btn_quota_"), QStringLiteral("btn_comma_"),
        QStringLiteral("btn_dot_"), QStringLiteral("btn_backslash_")};
    QTest::newRow("symbol keys, plain") << symbols << false << false << QStringLiteral("1234567890_=[]\\;',./");
    QTest::newRow("symbol keys, shift") << symbols << true << false << QStringLiteral("!@#$%^&*()-+{}|:\"<>?");
    QTest::newRow("letters, plain") << letters(QStringLiteral("qwertyuiopasdfghjklzxcvbnm")) << false << false
                                    << QStringLiteral("qwertyuiopasdfghjklzxcvbnm");
    // Shift changes only the symbol keys, and Caps Lock only the letters ("WIFI1"). With both on,
    // the letters are upper case and the digit gives its shifted symbol ("AB&").
    QTest::newRow("shift leaves letters alone") << letters(QStringLiteral("hello")) << true << false
                                                << QStringLiteral("hello");
    QTest::newRow("caplock") << letters(QStringLiteral("wifi")) + QStringList{QStringLiteral("num_1_")} << false
                             << true << QStringLiteral("WIFI1");
    QTest::newRow("caplock and shift") << letters(QStringLiteral("ab")) + QStringList{QStringLiteral("num_7_")}
                                       << true << true << QStringLiteral("AB&");
    QTest::newRow("space, one per press")
        << QStringList{QStringLiteral("a"), QStringLiteral("btn_space_"), QStringLiteral("btn_space_"), QStringLiteral("b")}
        << false << false << QStringLiteral("a  b");
}

void TstCommKeyBoard::insertion()
{
    QFETCH(QStringList, keys);
    QFETCH(bool, shift);
    QFETCH(bool, capLock);
    QFETCH(QString, expected);

    CommKeyBoard kb;
    // Both modes are set before any typing, and their state is checked before the keys are
    // pressed.
    if (shift)
        key(kb, QStringLiteral("btn_shift_"))->click();
    if (capLock)
        key(kb, QStringLiteral("btn_caplock_"))->click();
    QCOMPARE(kb.shiftOn(), shift);
    QCOMPARE(kb.capsLockOn(), capLock);
    type(kb, keys);
    QCOMPARE(kb.text(), expected);
    // The cursor ends right after the last inserted character.
    QCOMPARE(kb.lineEdit()->cursorPosition(), expected.size());
}

void TstCommKeyBoard::capLockRelabelsLetters()
{
    CommKeyBoard kb;
    QPushButton *shift = key(kb, QStringLiteral("btn_shift_"));
    QPushButton *capLock = key(kb, QStringLiteral("btn_caplock_"));
    QVERIFY(shift->isCheckable() && !shift->isChecked());
    QVERIFY(capLock->isCheckable() && !capLock->isChecked());

    shift->click();
    // With Shift on, a letter key keeps its lower-case label, while a digit key shows its shifted
    // symbol above the digit on two lines.
    QCOMPARE(key(kb, QStringLiteral("char_q_"))->text(), QStringLiteral("q"));
    QCOMPARE(key(kb, QStringLiteral("num_1_"))->text(), QStringLiteral("!\n1"));
    capLock->click();
    // tableKey(0) to tableKey(25) are the letter keys from a to z, since their labels are checked
    // against 'A' + i.
    for (int i = 0; i < 26; ++i)
        QCOMPARE(kb.tableKey(i)->text(), QString(QChar('A' + i)));
    capLock->click();
    for (int i = 0; i < 26; ++i)
        QCOMPARE(kb.tableKey(i)->text(), QString(QChar('a' + i)));
    // A second click on Caps Lock turns it off again and restores the lower-case labels.
    QVERIFY(!kb.capsLockOn());
}

void TstCommKeyBoard::insertAtCursorAndOverSelection()
{
    CommKeyBoard kb;
    kb.setText(QStringLiteral("abcd"));
    // The cursor sits between "ab" and "cd", so typing x gives "abxcd" with the cursor at 3, after
    // the x.
    kb.lineEdit()->setCursorPosition(2);
    type(kb, {QStringLiteral("x")});
    QCOMPARE(kb.text(), QStringLiteral("abxcd"));
    QCOMPARE(kb.lineEdit()->cursorPosition(), 3);

    kb.lineEdit()->setSelection(1, 3); // "bxc"
    // The digit replaces the whole selection: "a" + "9" + "d", with the cursor after the 9 and no
    // selection left.
    type(kb, {QStringLiteral("num_9_")});
    QCOMPARE(kb.text(), QStringLiteral("a9d"));
    QCOMPARE(kb.lineEdit()->cursorPosition(), 3);
    QVERIFY(!kb.lineEdit()->hasSelectedText());
}

void TstCommKeyBoard::backspace_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("expectedCursor");
    // Each row gives the text, the cursor before Backspace, the text after it and the cursor after
    // it. For "abcde" with the cursor at 3, the 'c' goes, giving "abde" with the cursor at 2.
    QTest::newRow("after the third of five") << "abcde" << 3 << "abde" << 2;
    QTest::newRow("at the end") << "abcde" << 5 << "abcd" << 4;
    // Deleting the first character leaves the cursor at the end of the text (4), not at 0. At
    // position 0 nothing is deleted and the cursor also moves to the end (5).
    QTest::newRow("after the first: cursor to the end") << "abcde" << 1 << "bcde" << 4;
    QTest::newRow("at the start: nothing removed, cursor to the end") << "abcde" << 0 << "abcde" << 5;
    QTest::newRow("empty field") << "" << 0 << "" << 0;
    QTest::newRow("single character") << "x" << 1 << "" << 0;
}

void TstCommKeyBoard::backspace()
{
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(QString, expected);
    QFETCH(int, expectedCursor);
    CommKeyBoard kb;
    kb.setText(text);
    kb.lineEdit()->setCursorPosition(cursor);
    key(kb, QStringLiteral("btn_backspace_"))->click();
    QCOMPARE(kb.text(), expected);
    QCOMPARE(kb.lineEdit()->cursorPosition(), expectedCursor);
}

void TstCommKeyBoard::keyClicks_data()
{
    using Clicks = QVector<KeyClicks::Click>;
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<Clicks>("clicks");
    // Each key gives the pairs shown. The first value is 1 after Shift or Caps Lock turns on and 0
    // otherwise; the second is 1 in every row. Backspace and Enter give two clicks each.
    QTest::newRow("letter") << QStringList{QStringLiteral("a")} << Clicks{{0, 1}};
    QTest::newRow("symbol") << QStringList{QStringLiteral("btn_dot_")} << Clicks{{0, 1}};
    QTest::newRow("space") << QStringList{QStringLiteral("btn_space_")} << Clicks{{0, 1}};
    QTest::newRow("backspace: its own and the shared one") << QStringList{QStringLiteral("btn_backspace_")}
                                                            << Clicks{{0, 1}, {0, 1}};
    QTest::newRow("shift on and off carries the state")
        << QStringList{QStringLiteral("btn_shift_"), QStringLiteral("btn_shift_")} << Clicks{{1, 1}, {0, 1}};
    QTest::newRow("caplock on and off carries the state")
        << QStringList{QStringLiteral("btn_caplock_"), QStringLiteral("btn_caplock_")} << Clicks{{1, 1}, {0, 1}};
    QTest::newRow("enter: its own and the shared one") << QStringList{QStringLiteral("btn_enter_")}
                                                        << Clicks{{0, 1}, {0, 1}};
    QTest::newRow("close") << QStringList{QStringLiteral("btn_close_")} << Clicks{{0, 1}};
}

void TstCommKeyBoard::keyClicks()
{
    QFETCH(QStringList, keys);
    QFETCH(QVector<KeyClicks::Click>, clicks);
    CommKeyBoard kb;
    type(kb, keys);
    // take() returns the clicks recorded since init() emptied them, and empties them again.
    QCOMPARE(KeyClicks::take(), clicks);
}

void TstCommKeyBoard::enterAndClose_data()
{
    QTest::addColumn<QString>("finalKey");
    QTest::addColumn<int>("result");
    QTest::newRow("Enter") << QStringLiteral("btn_enter_") << 1024;
    QTest::newRow("Close") << QStringLiteral("btn_close_") << 4194304;
}

void TstCommKeyBoard::enterAndClose()
{
    QFETCH(QString, finalKey);
    QFETCH(int, result);
    // The keyboard gets a shown page under the full-screen widget as its parent, as it does on the
    // device.
    QWidget page(FullScreenWidget::getInstance());
    page.show();
    CommKeyBoard kb(&page);
    kb.setText(QStringLiteral("Home"));
    // A zero-delay timer runs inside exec()'s event loop once the keyboard is up, so the keys are
    // pressed while it is modal.
    QTimer::singleShot(0, &kb, [&] {
        QVERIFY(kb.isVisible());
        type(kb, {QStringLiteral("n"), QStringLiteral("e"), QStringLiteral("t")});
        QTest::mouseClick(key(kb, finalKey), Qt::LeftButton);
    });
    // Each final key ends the modal run with the result given for it in the data.
    QCOMPARE(kb.exec(), result);
    QVERIFY(!kb.isVisible());
    // The typed text stays in the keyboard whether the run ends with Enter or with Close.
    QCOMPARE(kb.text(), QStringLiteral("Homenet")); // the page reads it only after Enter
}

void TstCommKeyBoard::parentHiddenCloses()
{
    LogCapture log;
    QWidget page(FullScreenWidget::getInstance());
    page.show();
    CommKeyBoard kb(&page);
    // Hiding the parent page during exec() ends the run with the same result as Close. It logs
    // "parent hide, delete" once and records exactly one key click.
    QTimer::singleShot(0, &page, &QWidget::hide);
    QCOMPARE(kb.exec(), 4194304);
    QCOMPARE(log.count(QRegularExpression(QStringLiteral("^parent hide, delete$"))), 1);
    QCOMPARE(KeyClicks::take().size(), 1);
}

void TstCommKeyBoard::backdropLivesWithKeyboard()
{
    const CommHander *hander = CommHander::getInstance();
    QPointer<TranslucentWidget> backdrop;
    {
        // Creating the keyboard puts a translucent backdrop under the full-screen widget, shown
        // and covering the whole screen as CommHander gives its size.
        CommKeyBoard kb;
        backdrop = FullScreenWidget::getInstance()->findChild<TranslucentWidget *>();
        QVERIFY(backdrop);
        QVERIFY(backdrop->isVisible());
        QCOMPARE(backdrop->geometry(), QRect(0, 0, hander->m_screenWidth, hander->m_screenHeight));
        QImage veil(backdrop->size(), QImage::Format_ARGB32);
        veil.fill(Qt::transparent);
        // Rendered onto a transparent image, so the pixel read back is the backdrop's own paint:
        // black at alpha 150.
        backdrop->render(&veil, QPoint(), QRegion(), QWidget::DrawChildren);
        QCOMPARE(veil.pixelColor(10, 10), QColor(0, 0, 0, 150));
    }
    // The QPointer becomes null when its object is deleted, so the backdrop went away with the
    // keyboard at the end of the scope.
    QVERIFY(backdrop.isNull());
}

void TstCommKeyBoard::activationSettlesWhileModal()
{
    // The page's field takes the focus while the keyboard is up (the tap that opened it lands
    // late): the keyboard's activation must settle, not pass back and forth for good between
    // the keyboard and the page's window, which the modal keyboard blocks.
    FullScreenWidget *screen = FullScreenWidget::getInstance();
    QWidget page(screen);
    auto *field = new QLineEdit(&page);
    page.show();
    CommKeyBoard kb(&page);
    // The page's window is made active and its field takes the focus by mouse, as a late tap
    // would, before the modal run starts.
    screen->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(screen));
    field->setFocus(Qt::MouseFocusReason);
    QCOMPARE(QApplication::focusWidget(), field);

    // The cap of 50 ends a run whose activation never settles, so the test fails on the count
    // instead of hanging.
    ActivationWatch watch(&kb, 50);
    QCOMPARE(kb.exec(), CommKeyBoard::kResultClose);
    // From one to three activations count as settled; on failure the count is printed.
    QVERIFY2(watch.count() >= 1 && watch.count() <= 3, qPrintable(QString::number(watch.count())));
}

void TstCommKeyBoard::passwordMode()
{
    const QString secret = QStringLiteral("s3cr3tpw");
    LogCapture log;
    QWidget page(FullScreenWidget::getInstance());
    page.show();
    CommKeyBoard kb(&page);
    QVERIFY(!kb.passwordMode());
    kb.setPasswordMode(true);
    QVERIFY(kb.passwordMode());
    QCOMPARE(kb.lineEdit()->echoMode(), QLineEdit::Password);

    QTimer::singleShot(0, &kb, [&] {
        QStringList keys;
        // Digits are sent as "num_<digit>_" names because type() would turn a lone digit into a
        // letter key name; letters go through type()'s letter mapping.
        for (QChar c : secret)
            keys << (c.isDigit() ? QStringLiteral("num_%1_").arg(c) : QString(c));
        type(kb, keys);
        // The field shows one mask character per typed character and none of the secret in plain
        // text.
        QVERIFY(!kb.lineEdit()->displayText().contains(QLatin1String("s3")));
        QCOMPARE(kb.lineEdit()->displayText().size(), secret.size());
        QTest::mouseClick(key(kb, QStringLiteral("btn_enter_")), Qt::LeftButton);
    });
    QCOMPARE(kb.exec(), 1024);
    QCOMPARE(kb.text(), secret);
    // No captured log line may hold either half of the secret.
    for (const QString &line : log.lines())
        QVERIFY2(!line.contains(QLatin1String("s3cr")) && !line.contains(QLatin1String("3tpw")), qPrintable(line));
}

void TstCommKeyBoard::geometry()
{
    // p1 picks the expected numbers for profile 1; any other profile expects the second set.
    const bool p1 = ProfileRunner::profile() == 1;
    CommKeyBoard kb;
    QCOMPARE(int(kb.windowFlags()), 0x4080B);
    QCOMPARE(kb.objectName(), QStringLiteral("CommKeyBoard"));
    QCOMPARE(kb.geometry(), p1 ? QRect(0, 147, 1024, 453) : QRect(0, 196, 1280, 600));
    QCOMPARE(kb.lineEdit()->size(), p1 ? QSize(900, 50) : QSize(1200, 60));
    QVERIFY(kb.styleSheet().endsWith(p1 ? QStringLiteral("font: normal bold 23px; background-color:#DAEFFF;}")
                                        : QStringLiteral("font: normal bold 30px; background-color:#DAEFFF;}")));

    const int side = p1 ? 64 : 85;
    // tableKey(0) to tableKey(45) are all square keys with the profile's side.
    for (int i = 0; i <= 45; ++i)
        QCOMPARE(kb.tableKey(i)->maximumSize(), QSize(side, side));
    const QVector<QPair<QString, int>> wide{
        {QStringLiteral("btn_backspace_"), p1 ? 130 : 173}, {QStringLiteral("btn_caplock_"), p1 ? 113 : 150},
        {QStringLiteral("btn_shift_"), p1 ? 115 : 150},     {QStringLiteral("btn_close_"), p1 ? 143 : 190},
        {QStringLiteral("btn_space_"), p1 ? 423 : 563},     {QStringLiteral("btn_enter_"), p1 ? 139 : 185}};
    // Each wide key has its own width but the same height as the square keys, and none of them
    // takes the focus.
    for (const auto &w : wide) {
        QCOMPARE(key(kb, w.first)->maximumSize(), QSize(w.second, side));
        QCOMPARE(key(kb, w.first)->focusPolicy(), Qt::NoFocus);
    }

    const int margin = p1 ? 4 : 5;
    // Five key rows, each with spacing 4 and a vertical margin that depends on the profile.
    for (const char *row : {"horizontalLayout", "horizontalLayout_2", "horizontalLayout_3", "horizontalLayout_4",
                            "horizontalLayout_5"}) {
        auto *l = kb.findChild<QHBoxLayout *>(QLatin1String(row));
        QVERIFY2(l, row);
        QCOMPARE(l->spacing(), 4);
        QCOMPARE(l->contentsMargins(), QMargins(0, margin, 0, margin));
    }

    // Every key is fully inside the dialog once laid out.
    kb.show();
    QVERIFY(QTest::qWaitForWindowExposed(&kb));
    // The check is made only after the window is exposed, once the layouts have given each button
    // its final geometry.
    for (QPushButton *b : kb.findChildren<QPushButton *>())
        QVERIFY2(kb.rect().contains(b->geometry()), qPrintable(b->objectName()));
    kb.hide();
}

// In English the words of the keys (Caps Lock, Backspace, ...) fit inside their keys.
void TstCommKeyBoard::wordKeysShowTheirWords()
{
    // The translator is installed before the keyboard is built so that its labels are made in
    // English. The keyboard is destroyed in the inner scope before the translator is removed.
    QTranslator english;
    QVERIFY(english.load(LanguageAppDir::binDir() + QStringLiteral("/qm/ts_en_US.qm")));
    QCoreApplication::installTranslator(&english);
    {
        CommKeyBoard kb;
        kb.show();
        QVERIFY(QTest::qWaitForWindowExposed(&kb));
        QCOMPARE(key(kb, QStringLiteral("btn_caplock_"))->text(), QStringLiteral("Caps Lock"));
        for (const char *name : {"btn_caplock_", "btn_shift_", "btn_backspace_", "btn_close_", "btn_enter_"}) {
            QPushButton *b = key(kb, QLatin1String(name));
            QVERIFY(b);
            // The style's border is 2 pixels on each side.
            const int needed = b->fontMetrics().horizontalAdvance(b->text()) + 2 * 2;
            QVERIFY2(needed <= b->width(), qPrintable(QStringLiteral("%1 needs %2 pixels, has %3")
                                                          .arg(b->text()).arg(needed).arg(b->width())));
        }
        QVERIFY(ProfileRunner::saveScreenshot(kb.grab().toImage(),
                                              QStringLiteral("keyboard-english-profile%1.png").arg(ProfileRunner::profile())));
    }
    QCoreApplication::removeTranslator(&english);
}

void TstCommKeyBoard::screenshots()
{
    // One picture without password mode and one with it, each taken with Caps Lock on and saved
    // under a name that carries the profile.
    for (bool password : {false, true}) {
        CommKeyBoard kb;
        kb.setPasswordMode(password);
        kb.setText(QStringLiteral("HomeNet-5G"));
        kb.show();
        QVERIFY(QTest::qWaitForWindowExposed(&kb));
        key(kb, QStringLiteral("btn_caplock_"))->click();
        const QImage img = kb.grab().toImage();
        QCOMPARE(img.size(), kb.size());
        QVERIFY(ProfileRunner::saveScreenshot(
            img, QStringLiteral("keyboard-profile%1%2.png")
                     .arg(ProfileRunner::profile())
                     .arg(password ? QStringLiteral("-password") : QString())));
    }
}

void TstCommKeyBoard::otherProfile()
{
    // A child process runs the profile-dependent tests for profile 1; its log is printed if it
    // exits with a nonzero code.
    if (ProfileRunner::profile() == 1)
        QSKIP("this process runs profile 1 already");
    QString log;
    const int rc = ProfileRunner::runChild(1,
                                           {QStringLiteral("geometry"), QStringLiteral("wordKeysShowTheirWords"),
                                            QStringLiteral("screenshots"), QStringLiteral("enterAndClose")},
                                           &log);
    QVERIFY2(rc == 0, qPrintable(log));
}

QTEST_MAIN(TstCommKeyBoard)
#include "tst_commkeyboard.moc"
