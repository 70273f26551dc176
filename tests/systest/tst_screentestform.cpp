// The screen tests: the colour sequence with its texts, the end of each pattern after its steps,
// the bars measured from the drawn pixels, and the button held disabled while its pattern runs.
#include "support/PictureRegion.h"
#include "support/ProfileRunner.h"
#include "support/TestRoot.h"
#include "sys/CommHander.h"
#include "systest/ScreenFullFillColorTestForm.h"
#include "systest/ScreenTestForm.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {
using Form = ScreenFullFillColorTestForm;

// Pixels of the top tenth, from column fromX on, that have exactly the given colour.
int pixelsInTopBand(const QImage &image, const QColor &colour, int fromX = 0)
{
    // Counts only exact colour matches, so anti-aliased edge pixels of the glyphs are not counted.
    // That is why callers ask for more than 20.
    int n = 0;
    for (int y = 0; y < image.height() / 10; ++y)
        for (int x = fromX; x < image.width(); ++x)
            n += image.pixelColor(x, y) == colour;
    return n;
}

QString profileSuffix()
{
    // Each profile's screenshots get their own names, so runs for different profiles do not
    // overwrite each other.
    return QStringLiteral("-profile%1.png").arg(ProfileRunner::profile());
}
} // namespace

class TstScreenTestForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void colourSequence_data();
    void colourSequence();
    void patternEndsAfterItsSteps_data();
    void patternEndsAfterItsSteps();
    void barGeometry_data();
    void barGeometry();
    void buttonRunsItsPatternModally_data();
    void buttonRunsItsPatternModally();
    void pageScreenshot();
    void otherProfile();

private:
    // One test root serves the whole test case.
    QScopedPointer<TestRoot> m_root;
};

void TstScreenTestForm::initTestCase()
{
    m_root.reset(new TestRoot);
    // Creates the communication singleton for the running profile and stops its timer before any
    // form uses it.
    CommHander::getInstance(ProfileRunner::profile())->stopTimer();
}

void TstScreenTestForm::colourSequence_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<QColor>("text");
    // The text pen follows the fill: white on red, blue, magenta and black; black on green,
    // yellow, cyan and white.
    const QColor black(Qt::black), white(Qt::white);
    QTest::newRow("red at once, white text") << 0 << QColor(255, 0, 0) << white;
    QTest::newRow("green, black text") << 1 << QColor(0, 255, 0) << black;
    QTest::newRow("blue, white text") << 2 << QColor(0, 0, 255) << white;
    QTest::newRow("yellow, black text") << 3 << QColor(255, 255, 0) << black;
    QTest::newRow("cyan, black text") << 4 << QColor(0, 255, 255) << black;
    QTest::newRow("magenta, white text") << 5 << QColor(255, 0, 255) << white;
    QTest::newRow("white, black text") << 6 << QColor(255, 255, 255) << black;
    QTest::newRow("black last, white text") << 7 << QColor(0, 0, 0) << white;
}

void TstScreenTestForm::colourSequence()
{
    QFETCH(int, step);
    QFETCH(QColor, fill);
    QFETCH(QColor, text);

    const CommHander *hander = CommHander::getInstance();
    Form dialog;
    // The pattern is grabbed at the screen size the singleton reports for this profile.
    dialog.resize(hander->m_screenWidth, hander->m_screenHeight);
    dialog.startTest(Form::FullColours);
    // startTest() paints step 0 at once, and each timeUpdate() advances one step, so step n takes
    // n ticks.
    for (int i = 0; i < step; ++i)
        dialog.timeUpdate();
    QCOMPARE(dialog.step(), step);

    const QImage image = dialog.grab().toImage();
    // The centre and a point near the bottom-left corner must both be filled.
    QCOMPARE(image.pixelColor(image.width() / 2, image.height() / 2), fill);
    QCOMPARE(image.pixelColor(5, image.height() - 5), fill);
    // The name and code stand in the top tenth, in the pen chosen for the background, and
    // nowhere below it.
    QVERIFY2(pixelsInTopBand(image, text) > 20, "no text in the top tenth");
    // The line is the name and the code, centred: the code reaches well right of the centre.
    QVERIFY2(pixelsInTopBand(image, text, image.width() / 2 + 30) > 20, "the colour code is missing");
    // Every 7th pixel in both directions below the top tenth must be the bare fill, so no text is
    // drawn there.
    for (int y = image.height() / 10; y < image.height(); y += 7)
        for (int x = 0; x < image.width(); x += 7)
            QCOMPARE(image.pixelColor(x, y), fill);

    // Screenshots are kept for the first two colours only.
    if (step == 1 || step == 0) {
        QVERIFY(ProfileRunner::saveScreenshot(
            image, QStringLiteral("screentest-colour-step%1").arg(step) + profileSuffix()));
    }
}

void TstScreenTestForm::patternEndsAfterItsSteps_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("steps");
    // Eight colours: seven ticks reach black, and the eighth closes the dialog. Each bar pattern
    // closes on its third tick.
    QTest::newRow("colours close one second after black") << int(Form::FullColours) << 8;
    QTest::newRow("columns close after three seconds") << int(Form::Columns) << 3;
    QTest::newRow("rows close after three seconds") << int(Form::Rows) << 3;
}

void TstScreenTestForm::patternEndsAfterItsSteps()
{
    QFETCH(int, mode);
    QFETCH(int, steps);

    Form dialog;
    dialog.resize(1024, 600);
    dialog.show();
    dialog.startTest(mode);
    QVERIFY(dialog.stepTimer()->isActive());
    QCOMPARE(dialog.stepTimer()->interval(), 1000);
    const QImage first = dialog.grab().toImage();
    for (int i = 1; i < steps; ++i) {
        dialog.timeUpdate();
        QVERIFY2(dialog.isVisible(), qPrintable(QStringLiteral("closed after %1 steps").arg(i)));
        QVERIFY(dialog.stepTimer()->isActive());
        // A repaint between the steps of a bar pattern paints the same bars.
        if (mode != Form::FullColours)
            QCOMPARE(dialog.grab().toImage(), first);
    }
    // The last tick closes the dialog, stops the timer and resets the step to 0.
    dialog.timeUpdate();
    QVERIFY(!dialog.isVisible());
    QVERIFY(!dialog.stepTimer()->isActive());
    QCOMPARE(dialog.step(), 0);
}

void TstScreenTestForm::barGeometry_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("bar");
    // The bar is the length divided by 8, rounded down: 1280/8 = 160, 800/8 = 100, 1024/8 = 128
    // and 600/8 = 75.
    QTest::newRow("columns, 1280 by 800") << int(Form::Columns) << QSize(1280, 800) << 160;
    QTest::newRow("rows, 1280 by 800") << int(Form::Rows) << QSize(1280, 800) << 100;
    QTest::newRow("columns, 1024 by 600") << int(Form::Columns) << QSize(1024, 600) << 128;
    QTest::newRow("rows, 1024 by 600") << int(Form::Rows) << QSize(1024, 600) << 75;
    // 1283/8 is still 160, leaving 3 pixels after the eighth bar; likewise 803/8 is 100 with 3
    // left at the bottom.
    QTest::newRow("columns, 1283 by 803: 3 px left at the right") << int(Form::Columns) << QSize(1283, 803) << 160;
    QTest::newRow("rows, 1283 by 803: 3 px left at the bottom") << int(Form::Rows) << QSize(1283, 803) << 100;
}

void TstScreenTestForm::barGeometry()
{
    QFETCH(int, mode);
    QFETCH(QSize, size);
    QFETCH(int, bar);

    Form dialog;
    dialog.resize(size);
    dialog.startTest(mode);
    const QImage image = dialog.grab().toImage();
    const bool columns = mode == Form::Columns;
    const int length = columns ? size.width() : size.height();
    // Walk along the bars' axis and measure each run of one colour.
    auto colourAt = [&](int pos) {
        return columns ? image.pixelColor(pos, size.height() / 2) : image.pixelColor(size.width() / 2, pos);
    };
    for (int i = 0; i < Form::kColourCount; ++i) {
        const QColor expected = Form::colourAt(i).colour;
        // The first and last pixel of each bar must both have that bar's colour, so bars neither
        // shrink nor shift.
        QCOMPARE(colourAt(i * bar), expected);
        QCOMPARE(colourAt(i * bar + bar - 1), expected);
    }
    // The leftover is the length modulo 8. Those pixels must not take the last bar's colour, which
    // shows the last bar is not stretched to the edge.
    const int remainder = length - 8 * bar;
    QCOMPARE(remainder, length % 8);
    for (int pos = 8 * bar; pos < length; ++pos)
        QVERIFY2(colourAt(pos) != Form::colourAt(7).colour,
                 qPrintable(QStringLiteral("pixel %1 beyond the last bar is painted").arg(pos)));
}

void TstScreenTestForm::buttonRunsItsPatternModally_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QString>("shot");
    QTest::newRow("full colours") << "ScreenTestForm_btn_1" << int(Form::FullColours) << 8 << QString();
    QTest::newRow("columns") << "ScreenTestForm_btn_2" << int(Form::Columns) << 3 << "screentest-columns";
    QTest::newRow("rows") << "ScreenTestForm_btn_3" << int(Form::Rows) << 3 << "screentest-rows";
}

void TstScreenTestForm::buttonRunsItsPatternModally()
{
    QFETCH(QString, button);
    QFETCH(int, mode);
    QFETCH(int, steps);
    QFETCH(QString, shot);

    const CommHander *hander = CommHander::getInstance();
    ScreenTestForm page;
    page.resize(hander->m_screenWidth, hander->m_screenHeight);
    page.show();
    auto *btn = page.findChild<QPushButton *>(button);
    QVERIFY(btn);

    QPointer<Form> seen;
    bool disabledWhileRunning = false;
    bool sized = false;
    int seenMode = -1;
    // click() does not return until the pattern dialog ends. The checks therefore run from a
    // zero-delay timer that fires inside the dialog's modal loop.
    QTimer::singleShot(0, [&] {
        seen = qobject_cast<Form *>(QApplication::activeModalWidget());
        if (!seen)
            return;
        // Read while the dialog is modal: the button must be disabled at this point.
        disabledWhileRunning = !btn->isEnabled();
        sized = seen->size() == QSize(hander->m_screenWidth, hander->m_screenHeight);
        seenMode = seen->mode();
        if (!shot.isEmpty())
            ProfileRunner::saveScreenshot(seen->grab().toImage(), shot + profileSuffix());
        // The steps that close the pattern end the modal run and let click() return.
        for (int i = 0; i < steps; ++i)
            seen->timeUpdate();
    });
    // A pattern left running would hold the test in its modal run: end it after a bound.
    QTimer guard;
    guard.setSingleShot(true);
    // Rejects whatever modal dialog is still open once 10 s have passed.
    connect(&guard, &QTimer::timeout, [] {
        if (auto *w = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            w->reject();
    });
    guard.start(10000);
    btn->click();
    // The guard still pending shows that the pattern closed by its own steps, not by the guard.
    QVERIFY(guard.isActive());

    QCOMPARE(seenMode, mode);
    QVERIFY(disabledWhileRunning);
    QVERIFY(sized);
    // The QPointer goes null once the dialog object has been deleted.
    QVERIFY(!seen); // deleted after its run
    QVERIFY(btn->isEnabled());
}

void TstScreenTestForm::pageScreenshot()
{
    const CommHander *hander = CommHander::getInstance();
    ScreenTestForm page;
    page.resize(hander->m_screenWidth, hander->m_screenHeight);
    page.show();
    const QImage shot = page.grab().toImage();
    QVERIFY(ProfileRunner::saveScreenshot(shot, QStringLiteral("screentest-page") + profileSuffix()));
    // The picture shows the instruction and the three pattern buttons with their names.
    QVERIFY(PictureRegion::isDrawn(shot, PictureRegion::of(page.instructionLabel(), &page)));
    const QList<QPushButton *> buttons = page.findChildren<QPushButton *>();
    // The page has exactly three buttons, one per pattern.
    QCOMPARE(buttons.size(), 3);
    for (QPushButton *b : buttons) {
        QVERIFY(!b->text().isEmpty());
        QVERIFY2(PictureRegion::isDrawn(shot, PictureRegion::of(b, &page)), qPrintable(b->text()));
    }
}

void TstScreenTestForm::otherProfile()
{
    if (ProfileRunner::profile() == 1)
        QSKIP("this process runs profile 1 already");
    QString log;
    // Runs these three tests again under profile 1 in a child process; its log is printed if the
    // child fails.
    const int rc = ProfileRunner::runChild(1, {"colourSequence", "buttonRunsItsPatternModally", "pageScreenshot"}, &log);
    QVERIFY2(rc == 0, qPrintable(log));
}

QTEST_MAIN(TstScreenTestForm)
#include "tst_screentestform.moc"
