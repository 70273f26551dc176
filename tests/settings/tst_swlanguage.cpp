// The language page and its chooser: each language in its own font, the active one current and
// checked, a tap moving the current row while the check mark stays, touch scrolling through
// eleven languages, OK switching the interface before the reply's toast, the active language
// and an empty language table changing nothing, replies of other settings ignored, pictures.
#include "AppSetup.h"
#include "comm/CommCenterMessageBox.h"
#include "comm/CommListItem.h"
#include "comm/CommTopBar.h"
#include "settings/SwLanguage.h"
#include "settings/SwLanguageList.h"
#include "support/ProfileRunner.h"
#include "support/RequestPageHarness.h"
#include "support/SentFrames.h"
#include "sys/CommCmdIds.h"
#include "sys/CommHander.h"
#include "sys/FullScreenWidget.h"
#include "sys/GlobalStackedWidget.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <memory>

namespace {
// Row order of the chooser; initTestCase checks that CommHander lists the same names. Rows are not
// language ids: row 1 is id 6, row 8 is id 3 and row 10 is id 2.
const QStringList kNames = {QStringLiteral("English"),   QStringLiteral("Deutsch"),
                            QStringLiteral("Nederlands"), QStringLiteral("Français"),
                            QStringLiteral("Italiano"),  QStringLiteral("Español"),
                            QStringLiteral("Português"), QString::fromUtf8("Руссκий языκ"),
                            QString::fromUtf8("日本語"),  QString::fromUtf8("中文(简体)"),
                            QString::fromUtf8("中文(繁體)")};

// Delivered synchronously with sendEvent. Press and move report the left button as held, while
// release reports no button held. A move carries NoButton as its own button, as Qt mouse-move
// events do.
void sendMouse(QWidget *w, QEvent::Type type, const QPoint &p)
{
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, p, w->mapToGlobal(p), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// Press and release at one point with no move between, so touch scrolling sees no drag.
void tap(QWidget *w, const QPoint &p)
{
    sendMouse(w, QEvent::MouseButtonPress, p);
    sendMouse(w, QEvent::MouseButtonRelease, p);
}

// How the name label of a row looks once its style is applied.
bool looksCurrent(QLabel *label)
{
    // Applies the style before font and palette are read; without it they may still be the
    // defaults.
    label->ensurePolished();
    return label->font().bold() && label->palette().color(QPalette::WindowText) == QColor(0x37, 0xbd, 0xff);
}
bool looksNormal(QLabel *label)
{
    label->ensurePolished();
    return !label->font().bold() && label->palette().color(QPalette::WindowText) == QColor(Qt::black);
}
} // namespace

class TstSwLanguage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    // Depend on the screen profile; run again for profile 1 by otherProfile.
    void chooserOpensOnActiveLanguage_data();
    void chooserOpensOnActiveLanguage();
    void screenshots();
    void otherProfile();

    void tapMovesCurrentRowIconStays();
    void elevenLanguagesScrollByTouch();
    void okSwitchesBeforeTheReply_data();
    void okSwitchesBeforeTheReply();
    void activeLanguageChangesNothing();
    void noLanguagesChangesNothing();
    void otherSettingsRepliesIgnored();

private:
    SwLanguage *openPage();
    SwLanguageList *openChooser(SwLanguage *page);

    // Owned here and destroyed with the test object once all tests have run.
    std::unique_ptr<RequestPageHarness> m_harness;
};

void TstSwLanguage::initTestCase()
{
    // Starts with language 0 stored, which shows as English in row 0.
    m_harness.reset(new RequestPageHarness("[Language]\nlanguage=0\n", ProfileRunner::profile()));
    QVERIFY2(m_harness->isValid(), qPrintable(m_harness->error()));
    AppSetup::setupApplication(qApp, CommHander::getInstance());
    QCOMPARE(CommHander::getInstance()->getLanguageNameList(), kNames);

    // Pages go into the global stack inside a shown and exposed full-screen window. This makes
    // grabs and tap geometry come from a real window.
    FullScreenWidget *full = FullScreenWidget::getInstance();
    FullScreenWidget::addPageWidget(GlobalStackedWidget::getInstance());
    FullScreenWidget::pushWidget(GlobalStackedWidget::getInstance());
    full->show();
    QVERIFY(QTest::qWaitForWindowExposed(full));
}

void TstSwLanguage::init()
{
    // Drops frames left by the previous test, so per-test counts start empty.
    m_harness->takeSent();
}

void TstSwLanguage::cleanup()
{
    // Deletes any chooser or message box still open, so the next test does not find one.
    for (CommMessageBox *box : FullScreenWidget::getInstance()->findChildren<CommMessageBox *>())
        delete box;
    m_harness->leave();
    // Every test starts in English whatever the previous one switched to.
    CommHander::getInstance()->loadLanguage(0);
    QCoreApplication::processEvents();
}

SwLanguage *TstSwLanguage::openPage()
{
    auto *page = static_cast<SwLanguage *>(m_harness->open(new SwLanguage(m_harness->stack())));
    // Null when the page did not become the top of the stack; callers check it with QVERIFY.
    return GlobalStackedWidget::topWidget() == page ? page : nullptr;
}

// A tap on the row opens the chooser shortly after.
SwLanguageList *TstSwLanguage::openChooser(SwLanguage *page)
{
    tap(page->languageItem(), QPoint(10, 10));
    // Waits up to two seconds. It returns null instead of failing, so the caller's QVERIFY reports
    // it.
    if (!QTest::qWaitFor([page] { return page->chooser() != nullptr; }, 2000))
        return nullptr;
    if (!QTest::qWaitForWindowExposed(page->chooser()))
        return nullptr;
    return page->chooserList();
}

void TstSwLanguage::chooserOpensOnActiveLanguage_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("row");
    QTest::newRow("English") << 0 << 0;
    QTest::newRow("Deutsch") << 6 << 1;
    // Id 2 is the last row, so the chooser must open with row 10 current even though it starts
    // scrolled out of view.
    QTest::newRow("Chinese, traditional, last") << 2 << 10;
}

void TstSwLanguage::chooserOpensOnActiveLanguage()
{
    QFETCH(int, id);
    QFETCH(int, row);
    CommHander *hander = CommHander::getInstance();
    hander->loadLanguage(id);
    SwLanguage *page = openPage();
    QVERIFY(page);
    QCOMPARE(page->languageLabel()->text(), kNames.at(row));
    SwLanguageList *list = openChooser(page);
    QVERIFY(list);

    const bool p1 = hander->m_screenType == 1;
    QCOMPARE(list->size(), p1 ? QSize(370, 375) : QSize(480, 500));
    QCOMPARE(list->rowCount(), kNames.size());
    for (int r = 0; r < list->rowCount(); ++r) {
        QLabel *name = list->nameLabel(r);
        QCOMPARE(name->text(), kNames.at(r));
        QCOMPARE(name->font().family(), hander->getLanguageFontList().at(r));
        QVERIFY2(r == row ? looksCurrent(name) : looksNormal(name), qPrintable(name->text()));
        // The current row's name is larger: 21 against 18 pixels in profile 1, and 28 against 25
        // otherwise.
        QCOMPARE(name->font().pixelSize(), r == row ? (p1 ? 21 : 28) : (p1 ? 18 : 25));
    }
    QCOMPARE(list->currentRow(), row);
    QCOMPARE(list->selectIconRow(), row);
    // The mark is a label widget placed only in the active row, sized 30 or 35 pixels by profile.
    auto *icon = qobject_cast<QLabel *>(list->cellWidget(row, SwLanguageList::kIconColumn));
    QVERIFY(icon && !icon->pixmap()->isNull());
    QCOMPARE(icon->pixmap()->size(), p1 ? QSize(30, 30) : QSize(35, 35));
    // The columns share the width: three quarters for the name, a quarter less 10 for the mark.
    QCOMPARE(list->columnWidth(0), int(list->width() * 0.75));
    // For a 480-pixel list this gives 360 and 110. For 370 pixels it gives 277, since 277.5 is
    // truncated, and 82.
    QCOMPARE(list->columnWidth(1), list->width() / 4 - 10);
}

void TstSwLanguage::tapMovesCurrentRowIconStays()
{
    SwLanguage *page = openPage();
    QVERIFY(page);
    SwLanguageList *list = openChooser(page);
    QVERIFY(list);
    // A tap on the name of the third row, then on the mark column of the second.
    tap(list->viewport(), list->visualRect(list->model()->index(2, 0)).center());
    QCOMPARE(list->currentRow(), 2);
    QVERIFY(looksCurrent(list->nameLabel(2)));
    QVERIFY(looksNormal(list->nameLabel(0)));
    tap(list->viewport(), list->visualRect(list->model()->index(1, 1)).center());
    QCOMPARE(list->currentRow(), 1);
    QVERIFY(looksCurrent(list->nameLabel(1)));
    QVERIFY(looksNormal(list->nameLabel(2)));
    // Taps move only the highlight. The mark stays on English, the active language, and no widget
    // appears in the tapped row.
    QCOMPARE(list->selectIconRow(), 0);
    QVERIFY(list->cellWidget(0, SwLanguageList::kIconColumn));
    QVERIFY(!list->cellWidget(1, SwLanguageList::kIconColumn));
}

void TstSwLanguage::elevenLanguagesScrollByTouch()
{
    SwLanguage *page = openPage();
    QVERIFY(page);
    SwLanguageList *list = openChooser(page);
    QVERIFY(list);
    int rows = 0;
    for (int r = 0; r < list->rowCount(); ++r)
        rows += list->rowHeight(r);
    // The rows must be taller than the list in total, or there would be nothing to scroll.
    QVERIFY2(rows > list->height(), qPrintable(QString::number(rows)));

    QScrollBar *bar = list->verticalScrollBar();
    QCOMPARE(bar->value(), 0);
    QWidget *viewport = list->viewport();
    // The drag starts 20 pixels above the bottom and moves up in ten 20-pixel steps.
    const QPoint from(viewport->width() / 2, viewport->height() - 20);
    sendMouse(viewport, QEvent::MouseButtonPress, from);
    for (int dy = 20; dy <= 200; dy += 20)
        sendMouse(viewport, QEvent::MouseMove, from - QPoint(0, dy));
    QCOMPARE(bar->value(), 200); // the rows follow the finger
    sendMouse(viewport, QEvent::MouseButtonRelease, from - QPoint(0, 200));
    // The release may carry the scroll further, but it must not move it back.
    QVERIFY(bar->value() >= 200);
}

void TstSwLanguage::okSwitchesBeforeTheReply_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("rowName");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("toast");
    QTest::newRow("Deutsch, accepted") << 1 << 6 << "Spracheinstellungen" << "Sprache" << 0
                                       << "Erfolgreich eingestellt!";
    // A refusal does not undo the switch: the interface stays Japanese and the language id stays
    // 3.
    QTest::newRow("Japanese, refused: the interface stays Japanese")
        << 8 << 3 << QString::fromUtf8("言語設定") << QString::fromUtf8("言語") << 1
        << QString::fromUtf8("設定に失敗しました！");
}

void TstSwLanguage::okSwitchesBeforeTheReply()
{
    QFETCH(int, row);
    QFETCH(int, id);
    QFETCH(QString, title);
    QFETCH(QString, rowName);
    QFETCH(int, result);
    QFETCH(QString, toast);

    SwLanguage *page = openPage();
    QVERIFY(page);
    QCOMPARE(page->topBar()->titleLabel()->text(), QStringLiteral("Language"));
    SwLanguageList *list = openChooser(page);
    QVERIFY(list);
    tap(list->viewport(), list->visualRect(list->model()->index(row, 0)).center());
    QTest::mouseClick(page->chooser()->okButton(), Qt::LeftButton);
    QCoreApplication::processEvents();

    QTRY_VERIFY(!page->chooser()); // the box and its list are gone
    // The one-byte request carries the language id, not the row, so row 1 sends 6.
    const QByteArray request = m_harness->takeRequest(SET_LANGUAGE_REQ);
    QCOMPARE(request, QByteArray(1, char(id)));
    // Translated at once, before the controller answers.
    QCOMPARE(page->topBar()->titleLabel()->text(), title);
    QCOMPARE(page->languageItem()->nameLabel()->text(), rowName);
    QCOMPARE(page->languageLabel()->text(), kNames.at(row));
    // No toast may appear before the reply.
    QCOMPARE(RequestPageHarness::toast(page), QString());

    // A result byte of 0 accepts and 1 refuses. The toast appears in the already switched
    // language.
    m_harness->deliver(SET_LANGUAGE_RESP, RequestPageHarness::reply(SET_LANGUAGE_REQ, request, quint8(result)));
    QCOMPARE(RequestPageHarness::toast(page), toast);
    QCOMPARE(CommHander::getInstance()->getLanguage(), id);
}

void TstSwLanguage::activeLanguageChangesNothing()
{
    CommHander::getInstance()->loadLanguage(6);
    SwLanguage *page = openPage();
    QVERIFY(page);
    SwLanguageList *list = openChooser(page);
    QVERIFY(list);
    // OK on the already active language, without a tap, must send nothing.
    QTest::mouseClick(page->chooser()->okButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    QCOMPARE(countCmd(m_harness->takeSent(), SET_LANGUAGE_REQ), 0);
    // A reply that arrives anyway (another sender) is not this page's.
    m_harness->deliver(SET_LANGUAGE_RESP, QByteArray("\x06\x00", 2));
    // With no request pending, the page shows no toast and the language stays 6.
    QCOMPARE(RequestPageHarness::toast(page), QString());
    QCOMPARE(CommHander::getInstance()->getLanguage(), 6);
}

void TstSwLanguage::noLanguagesChangesNothing()
{
    CommHander *hander = CommHander::getInstance();
    // No interface font: no languages registered.
    auto saved = std::move(hander->m_languageList);
    hander->m_languageList.clear();
    SwLanguage *page = openPage();
    bool shownEmpty = false;
    if (page) {
        shownEmpty = page->languageLabel()->text().isEmpty();
        SwLanguageList *list = openChooser(page);
        if (list) {
            shownEmpty = shownEmpty && list->rowCount() == 0 && list->currentRow() == -1;
            QTest::mouseClick(page->chooser()->okButton(), Qt::LeftButton);
        }
    }
    const int requests = countCmd(m_harness->takeSent(), SET_LANGUAGE_REQ);
    // Restored before any check, because a failing QVERIFY returns at once and would otherwise
    // leave the shared instance without languages for later tests.
    hander->m_languageList = std::move(saved);
    QVERIFY(page);
    QVERIFY(shownEmpty);
    QCOMPARE(requests, 0);
}

void TstSwLanguage::otherSettingsRepliesIgnored()
{
    SwLanguage *page = openPage();
    QVERIFY(page);
    SwLanguageList *list = openChooser(page);
    QVERIFY(list);
    tap(list->viewport(), list->visualRect(list->model()->index(3, 0)).center());
    QTest::mouseClick(page->chooser()->okButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    const QByteArray request = m_harness->takeRequest(SET_LANGUAGE_REQ);
    QVERIFY(!request.isEmpty());
    // Answers to the Wi-Fi and talk-volume settings while the language reply is awaited.
    m_harness->deliver(SET_WIFI_INFO_RESP, QByteArray(100, '\0'));
    m_harness->deliver(SET_TALK_VOLUME_RESP, QByteArray(2, '\0'));
    QCOMPARE(RequestPageHarness::toast(page), QString());
    m_harness->deliver(SET_LANGUAGE_RESP, RequestPageHarness::reply(SET_LANGUAGE_REQ, request, 0));
    // The toast is in French because row 3 switched the interface to Français before the reply
    // arrived.
    QCOMPARE(RequestPageHarness::toast(page), QString::fromUtf8("Réglage effectué !"));
}

void TstSwLanguage::screenshots()
{
    const QString suffix = QStringLiteral("-profile%1.png").arg(CommHander::getInstance()->m_screenType);
    SwLanguage *page = openPage();
    QVERIFY(page);
    QCoreApplication::processEvents();
    FullScreenWidget *window = FullScreenWidget::getInstance();
    QVERIFY(ProfileRunner::saveScreenshot(window->grab().toImage(), QStringLiteral("language-page") + suffix));
    SwLanguageList *list = openChooser(page);
    QVERIFY(list);
    // Row 2 is highlighted so the picture shows the highlight apart from the check mark on
    // English.
    tap(list->viewport(), list->visualRect(list->model()->index(2, 0)).center());
    QVERIFY(ProfileRunner::saveScreenshot(window->grab().toImage(), QStringLiteral("language-chooser") + suffix));
}

void TstSwLanguage::otherProfile()
{
    if (ProfileRunner::profile() == 1)
        QSKIP("this process runs profile 1 already");
    QString log;
    // The child runs the two profile-dependent tests for profile 1 and reports its log on failure.
    const int rc = ProfileRunner::runChild(1, {QStringLiteral("chooserOpensOnActiveLanguage"), QStringLiteral("screenshots")}, &log);
    QVERIFY2(rc == 0, qPrintable(log));
}

QTEST_MAIN(TstSwLanguage)
#include "tst_swlanguage.moc"
