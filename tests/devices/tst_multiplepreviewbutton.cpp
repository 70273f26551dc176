// The multi-preview button: collapsed at first, two toggles back to 80 x 60 with the idle timer
// restarted each time, the picture and the caption each asking once per release (a press alone
// nothing), and the unfolded height following the caption after a language change.
#include "devices/MultiplePreviewButton.h"
#include "support/LanguageAppDir.h"
#include "support/TestRoot.h"
#include "sys/CommHander.h"
#include "sys/GlobalStackedWidget.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <memory>

// Each slot builds its own 800 x 600 page that owns the button, so nothing carries over between
// slots.
class TstMultiplePreviewButton : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void collapsedAtFirst();
    void togglesRestartIdle();
    void picturesAndCaptionAsk();
    void languageChangeWhileExpanded();

private:
    std::unique_ptr<TestRoot> m_root; // the facade below keeps using its paths until the end
};

void TstMultiplePreviewButton::initTestCase()
{
    m_root.reset(new TestRoot);
    QVERIFY(m_root->isValid());
    // The same IPC key claim and timer stop as the other device tests, done once before any button
    // is built.
    QVERIFY(m_root->claimIpcKeys(QStringLiteral("/tmp/ui_cmd"), {14, 15}));
    CommHander::getInstance(0)->stopTimer();
}

void TstMultiplePreviewButton::collapsedAtFirst()
{
    QWidget page;
    page.resize(800, 600);
    auto *b = new MultiplePreviewButton(&page);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // Collapsed means 80 x 60 with "<<" on the toggle, and neither the picture nor the caption
    // visible.
    QCOMPARE(b->size(), QSize(80, 60));
    QCOMPARE(b->expandButton()->text(), QStringLiteral("<<"));
    QVERIFY(!b->pictureLabel()->isVisible());
    QVERIFY(!b->textButton()->isVisible());
    QCOMPARE(b->pictureLabel()->objectName(), QStringLiteral("TLabel_Multiple"));
    // Each letter is followed by a newline, including the last one.
    QCOMPARE(b->getVerticalText(), QStringLiteral("M\nU\nL\nT\nI\nP\nL\nE\n"));
}

void TstMultiplePreviewButton::togglesRestartIdle()
{
    QWidget page;
    page.resize(800, 600);
    auto *b = new MultiplePreviewButton(&page);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // The idle timer is found by its object name under the GlobalStackedWidget singleton. It is
    // stopped first, so isActive() afterwards proves the click restarted it.
    QTimer *idle = GlobalStackedWidget::getInstance()->findChild<QTimer *>(QStringLiteral("GStackedTmr"));
    idle->stop();
    QTest::mouseClick(b->expandButton(), Qt::LeftButton);
    QVERIFY(idle->isActive());
    // A restart sets the idle interval to 30000 ms.
    QCOMPARE(idle->interval(), 30000);
    QVERIFY(b->isExpand());
    QCOMPARE(b->expandButton()->text(), QStringLiteral(">>"));
    // Expanded height is the caption's text height plus 120.
    QCOMPARE(b->height(), b->getTextHeight() + 120);
    QVERIFY(b->pictureLabel()->isVisible() && b->textButton()->isVisible());
    idle->stop();
    QTest::mouseClick(b->expandButton(), Qt::LeftButton);
    QVERIFY(idle->isActive());
    QCOMPARE(b->size(), QSize(80, 60));
    QCOMPARE(b->expandButton()->text(), QStringLiteral("<<"));
    // Left stopped, so the shared timer does not keep running past this slot.
    idle->stop();
}

void TstMultiplePreviewButton::picturesAndCaptionAsk()
{
    QWidget page;
    page.resize(800, 600);
    auto *b = new MultiplePreviewButton(&page);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // Expanded directly, so the picture and caption are visible and can take the presses.
    b->setExpand(true);
    QSignalSpy ask(b, &MultiplePreviewButton::sigShowMultiplePreviewPage);
    QTest::mousePress(b->pictureLabel(), Qt::LeftButton);
    QTest::mousePress(b->textButton(), Qt::LeftButton);
    // Presses alone emit nothing; each release then emits once, first on the picture, then on the
    // caption.
    QCOMPARE(ask.size(), 0);
    QTest::mouseRelease(b->pictureLabel(), Qt::LeftButton);
    QCOMPARE(ask.size(), 1);
    QTest::mouseRelease(b->textButton(), Qt::LeftButton);
    QCOMPARE(ask.size(), 2);
}

void TstMultiplePreviewButton::languageChangeWhileExpanded()
{
    QWidget page;
    page.resize(800, 600);
    auto *b = new MultiplePreviewButton(&page);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    b->setExpand(true);
    const int englishHeight = b->height();
    QTranslator chinese;
    // The Chinese catalogue is loaded from the binary directory; a failed load stops the slot.
    QVERIFY(chinese.load(LanguageAppDir::binDir() + QStringLiteral("/qm/ts_zh_CN.qm")));
    QCoreApplication::installTranslator(&chinese);
    // Processing events delivers the language change to the button before the checks.
    QCoreApplication::processEvents();
    // The translated caption becomes three characters, each followed by a newline.
    QCOMPARE(b->textButton()->text(), QStringLiteral("多\n画\n面\n"));
    QVERIFY(b->isExpand());
    QCOMPARE(b->height(), b->getTextHeight() + 120);
    QVERIFY(b->height() < englishHeight); // three lines instead of eight
    // Removing the translator and processing events again must bring back the English caption and
    // its height.
    QCoreApplication::removeTranslator(&chinese);
    QCoreApplication::processEvents();
    QCOMPARE(b->height(), englishHeight);
}

QTEST_MAIN(TstMultiplePreviewButton)
#include "tst_multiplepreviewbutton.moc"
