// The display page through the request-page harness: the screen-saver table over the stored
// value as the page and the home page read it (0, negative and the unsigned form of -1 are
// never), the requests byte for byte (backlight 0, an unmoved release, never as FF FF FF FF,
// Ok on the stored entry, Cancel), the answers (toasts, another setting's answer ignored, the
// stored values back after a refusal), and pictures of the page and its chooser.
#include "comm/CommCenterMessageBox.h"
#include "comm/CommListItem.h"
#include "comm/CommSlider.h"
#include "settings/SwBacklightList.h"
#include "settings/SwImageSet.h"
#include "support/ProfileRunner.h"
#include "support/RequestPageHarness.h"
#include "sys/CommCmdIds.h"
#include "sys/CommHander.h"
#include "sys/CommSettingsHelper.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using Answer = RequestPageHarness::Answer;
using Case = RequestPageHarness::Case;

namespace {
// Unchecked downcast. It is only valid for pages the harness opened from a SwImageSet factory, as
// every caller here does.
SwImageSet *imagePage(CommRequestPage *page)
{
    return static_cast<SwImageSet *>(page);
}

// Builds a [Screen] section and hands it to deviceSettings. For example, screenSettings("30")
// writes "backlight=40" and "ScreenSaver=30".
QByteArray screenSettings(const QByteArray &screenSaver, int backlight = 40)
{
    QByteArray screen = "[Screen]\nbacklight=" + QByteArray::number(backlight) + "\n";
    // isNull rather than isEmpty: a null array such as QByteArray() leaves the key out entirely,
    // which gives the "missing" row. A non-null empty array would still write the key with no
    // value.
    if (!screenSaver.isNull())
        screen += "ScreenSaver=" + screenSaver + "\n";
    return RequestPageHarness::deviceSettings(screen);
}

// Opens the chooser, taps `row` (or leaves the current row when -1) and presses Ok or Cancel.
void choose(SwImageSet *page, int row, bool ok)
{
    page->screenSaverSlot();
    QVERIFY(page->chooser());
    // With -1 the current row stays where the chooser opened it, on the stored entry.
    if (row >= 0)
        page->chooserList()->setCurrentCell(row, 0);
    QPushButton *button = ok ? page->chooser()->okButton() : page->chooser()->cancelButton();
    QTest::mouseClick(button, Qt::LeftButton);
    // QTRY_VERIFY keeps processing events, so the chooser may close some time after the click
    // rather than at once.
    QTRY_VERIFY(!page->chooser());
}

// The expected request is one byte holding the value, so 100 is sent as 0x64. The release at the
// stored 40 is still expected to send.
Case backlightCase(int value)
{
    return Case{QStringLiteral("SwImageSet backlight %1").arg(value),
                [](QWidget *parent) { return new SwImageSet(parent); },
                -1,
                [value](CommRequestPage *page) {
                    CommSlider *slider = imagePage(page)->backlightSlider();
                    slider->setValue(value);
                    // The request follows endValueChanged, not setValue alone. noToastWhileHidden
                    // emits it without moving the slider and still gets its argument as the byte
                    // sent.
                    emit slider->endValueChanged(value);
                },
                SET_BACKLIGHT_REQ,
                QByteArray(1, char(value)),
                SET_BACKLIGHT_RESP,
                1,
                QStringLiteral("Set successfully!"),
                QStringLiteral("Set failed!"),
                QString()};
}

// `sent` is compared byte for byte, so byte order matters. The stored 30-second entry 1 is
// expected as 1e 00 00 00.
Case screenSaverCase(int row, const QByteArray &sent)
{
    return Case{QStringLiteral("SwImageSet screen saver entry %1").arg(row),
                [](QWidget *parent) { return new SwImageSet(parent); },
                -1,
                [row](CommRequestPage *page) { choose(imagePage(page), row, true); },
                SET_SCREEN_SAVER_REQ,
                sent,
                SET_SCREEN_SAVER_RESP,
                4,
                QStringLiteral("Set successfully!"),
                QStringLiteral("Set failed!"),
                QString()};
}
} // namespace

// One harness is shared by every test. Each test rewrites the stored settings before opening a
// page, because an earlier test may have left others.
class TstSwImageSet : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    // Depend on the screen profile; run again for profile 1 by otherProfile.
    void screenshots();
    void otherProfile();

    void screenSaverIndex_data();
    void screenSaverIndex();
    void storedScreenSaver_data();
    void storedScreenSaver();
    void requests_data();
    void requests();
    void cancelSendsNothing();
    void storedValuesShownAgainAfterRefusal();
    void noToastWhileHidden();

private:
    // Created in initTestCase and deleted in cleanupTestCase.
    RequestPageHarness *m_h = nullptr;
};

void TstSwImageSet::initTestCase()
{
    m_h = new RequestPageHarness(screenSettings("30"), ProfileRunner::profile());
    QVERIFY2(m_h->isValid(), qPrintable(m_h->error()));
}

void TstSwImageSet::cleanupTestCase()
{
    delete m_h;
}

void TstSwImageSet::otherProfile()
{
    // A profile-1 process already produces the profile-1 pictures, so a child would only repeat
    // them.
    if (ProfileRunner::profile() == 1)
        QSKIP("this process runs profile 1 already");
    QString log;
    // The child runs only the screenshots test. Its log becomes the failure message when it exits
    // non-zero.
    const int rc = ProfileRunner::runChild(1, {QStringLiteral("screenshots")}, &log);
    QVERIFY2(rc == 0, qPrintable(log));
}

void TstSwImageSet::screenshots()
{
    // The stored 60 seconds must show as "1 minute", and the stored backlight 70 must show on the
    // slider.
    QVERIFY(m_h->writeSettings(screenSettings("60", 70)));
    const int profile = CommHander::getInstance()->m_screenType;
    auto *page = imagePage(m_h->open(new SwImageSet(m_h->stack())));
    QCOMPARE(page->backlightSlider()->value(), 70);
    QCOMPARE(page->screenSaverLabel()->text(), QStringLiteral("1 minute"));
    QVERIFY(ProfileRunner::saveScreenshot(m_h->grab(), QStringLiteral("swimageset-profile%1.png").arg(profile)));

    page->screenSaverSlot();
    QVERIFY(page->chooser());
    // A tap on another entry than the stored one: highlight and check mark apart.
    page->chooserList()->setCurrentCell(3, 0);
    // The check mark stays on entry 2, the stored 60 seconds, while the highlight moved to row 3.
    QCOMPARE(page->chooserList()->checkedRow(), 2);
    QCoreApplication::processEvents();
    QImage shot = page->chooser()->grab().toImage();
    QVERIFY(ProfileRunner::saveScreenshot(shot, QStringLiteral("swimageset-chooser-profile%1.png").arg(profile)));
    QTest::mouseClick(page->chooser()->cancelButton(), Qt::LeftButton);
    QTRY_VERIFY(!page->chooser());
    // Drops the frames the page sent while open, so a later test's counts start empty.
    m_h->takeSent();
}

// Each tested limit is paired with the value one above it, for example 15→0 and 16→1, or 600→5 and
// 601→6. Zero and every negative value, INT_MIN included, map to never (6), as does anything above
// 600.
void TstSwImageSet::screenSaverIndex_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("index");
    const struct
    {
        int seconds;
        int index;
    } rows[] = {{0, 6},   {-1, 6},  {-600, 6}, {INT_MIN, 6}, {1, 0},   {15, 0},  {16, 1},
                {30, 1},  {31, 2},  {60, 2},   {61, 3},      {120, 3}, {300, 4}, {301, 5},
                {600, 5}, {601, 6}, {INT_MAX, 6}};
    for (const auto &r : rows)
        QTest::newRow(qPrintable(QString::number(r.seconds))) << r.seconds << r.index;
}

void TstSwImageSet::screenSaverIndex()
{
    QFETCH(int, seconds);
    QFETCH(int, index);
    QCOMPARE(SwImageSet::screenSaverIndex(seconds), index);
    // For every entry but never, the chosen entry is at least as long as asked. For example, 16
    // seconds picks entry 1, whose length must be 16 or more.
    if (index < SwImageSet::kNeverIndex)
        QVERIFY(seconds <= SwImageSet::screenSaverSeconds(index));
}

void TstSwImageSet::storedScreenSaver_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("seconds"); // as the settings reader gives it to both pages
    QTest::addColumn<int>("index");
    // The signed -1 and its unsigned form 4294967295 must both read as -1, and so both show as
    // never.
    QTest::newRow("-1 (never, as the controller stores it)") << QByteArray("-1") << -1 << 6;
    QTest::newRow("4294967295 (never, unsigned)") << QByteArray("4294967295") << -1 << 6;
    QTest::newRow("0") << QByteArray("0") << 0 << 6;
    // A missing key and a non-numeric value both read as 0, which also shows as never.
    QTest::newRow("missing") << QByteArray() << 0 << 6;
    QTest::newRow("not a number") << QByteArray("soon") << 0 << 6;
    QTest::newRow("15") << QByteArray("15") << 15 << 0;
    QTest::newRow("16") << QByteArray("16") << 16 << 1;
    QTest::newRow("600") << QByteArray("600") << 600 << 5;
    QTest::newRow("601") << QByteArray("601") << 601 << 6;
}

void TstSwImageSet::storedScreenSaver()
{
    QFETCH(QByteArray, stored);
    QFETCH(int, seconds);
    QFETCH(int, index);
    QVERIFY(m_h->writeSettings(screenSettings(stored)));
    // Sentinel value: the comparison below only passes if getScreenInfo actually wrote `read`.
    int read = 12345;
    int backlight = 0;
    CommSettingsHelper::getInstance()->getScreenInfo(read, backlight);
    QCOMPARE(read, seconds);

    auto *page = imagePage(m_h->open(new SwImageSet(m_h->stack())));
    // Compared with the page's own text for the index, so the check does not depend on each
    // entry's wording.
    QCOMPARE(page->screenSaverLabel()->text(), page->screenSaverText(index));
    page->screenSaverSlot();
    QVERIFY(page->chooser());
    QCOMPARE(page->chooserList()->rowCount(), SwImageSet::kEntryCount);
    // The chooser opens with both the check mark and the highlight on the stored entry.
    QCOMPARE(page->chooserList()->checkedRow(), index);
    QCOMPARE(page->chooserList()->currentRow(), index);
    QTest::mouseClick(page->chooser()->cancelButton(), Qt::LeftButton);
    QTRY_VERIFY(!page->chooser());
    // Cancel must send no request.
    QCOMPARE(m_h->takeRequests().size(), 0);
}

// Every case is crossed with every answer, giving six cases times five answers, 30 rows.
void TstSwImageSet::requests_data()
{
    QTest::addColumn<Case>("c");
    QTest::addColumn<Answer>("answer");
    const struct
    {
        const char *name;
        Answer answer;
    } answers[] = {{"success", RequestPageHarness::Success},
                   {"failure", RequestPageHarness::Failure},
                   {"another setting's answer gives no toast", RequestPageHarness::OtherCommand},
                   {"short reply dropped", RequestPageHarness::Short},
                   {"no reply: nothing shown, no count", RequestPageHarness::Timeout}};
    // Stored: backlight 40, 30 seconds (entry 1).
    const Case cases[] = {backlightCase(0), backlightCase(40) /* released unmoved */, backlightCase(100),
                          screenSaverCase(6, QByteArray::fromHex("ffffffff")),
                          screenSaverCase(1, QByteArray::fromHex("1e000000")) /* the stored entry */,
                          screenSaverCase(5, QByteArray::fromHex("58020000"))};
    for (const Case &c : cases) {
        for (const auto &a : answers)
            QTest::newRow(qPrintable(c.page + QStringLiteral(": ") + QLatin1String(a.name))) << c << a.answer;
    }
}

void TstSwImageSet::requests()
{
    QFETCH(Case, c);
    QFETCH(Answer, answer);
    // Rewritten for every row, so each starts from backlight 40 and 30 seconds whatever the
    // previous row's answer did.
    QVERIFY(m_h->writeSettings(screenSettings("30")));
    // check returns a null string when every expectation held, and a description otherwise.
    QCOMPARE(m_h->check(c, answer), QString());
}

void TstSwImageSet::cancelSendsNothing()
{
    QVERIFY(m_h->writeSettings(screenSettings("30")));
    auto *page = imagePage(m_h->open(new SwImageSet(m_h->stack())));
    m_h->takeSent();
    // Picks never and then cancels. The label must keep the stored 30 seconds.
    choose(page, 6, false);
    QCOMPARE(m_h->takeRequests().size(), 0);
    QCOMPARE(page->screenSaverLabel()->text(), QStringLiteral("30 seconds"));
}

void TstSwImageSet::storedValuesShownAgainAfterRefusal()
{
    QVERIFY(m_h->writeSettings(screenSettings("30")));
    // After a refused never, both the label and screenSaver() fall back to the stored 30.
    QCOMPARE(m_h->check(screenSaverCase(6, QByteArray::fromHex("ffffffff")), RequestPageHarness::Failure), QString());
    auto *page = imagePage(m_h->page());
    QCOMPARE(page->screenSaverLabel()->text(), QStringLiteral("30 seconds"));
    QCOMPARE(page->screenSaver(), 30);

    QCOMPARE(m_h->check(backlightCase(90), RequestPageHarness::Failure), QString());
    // A refused 90 puts the slider back at the stored 40.
    QCOMPARE(imagePage(m_h->page())->backlightSlider()->value(), 40);
}

void TstSwImageSet::noToastWhileHidden()
{
    QVERIFY(m_h->writeSettings(screenSettings("30")));
    auto *page = imagePage(m_h->open(new SwImageSet(m_h->stack())));
    m_h->takeSent();
    // Emitted without setValue; the byte sent comes from the signal's argument.
    emit page->backlightSlider()->endValueChanged(55);
    const QByteArray request = m_h->takeRequest(SET_BACKLIGHT_REQ);
    QCOMPARE(request, QByteArray(1, char(55)));
    // The page is left before its reply arrives, so the reply must not raise a toast.
    m_h->leave();
    m_h->deliver(SET_BACKLIGHT_RESP, RequestPageHarness::reply(SET_BACKLIGHT_REQ, request));
    QCOMPARE(RequestPageHarness::toast(page), QString());
}

QTEST_MAIN(TstSwImageSet)
#include "tst_swimageset.moc"
