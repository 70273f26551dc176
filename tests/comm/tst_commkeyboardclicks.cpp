// Key clicks of the on-screen keyboard as the controller receives them: the stand-in controller
// runs as a separate process on real queues and prints every frame it decodes.
#include "comm/CommKeyBoard.h"
#include "support/TestRoot.h"
#include "sys/CommHander.h"
#include "sys/CommMsgHander.h"
#include "sys/FullScreenWidget.h"

#include "support/SimProcess.h"
#include <QPushButton>
#include <QTest>
#include <QTimer>

class TstCommKeyBoardClicks : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void clicksReachController();

private:
    int clicksSeen() const { return m_sim.count(QStringLiteral("<- KEY_CLICK_REQ")); }

    QScopedPointer<TestRoot> m_root;
    SimProcess m_sim;
};

void TstCommKeyBoardClicks::initTestCase()
{
    m_root.reset(new TestRoot);
    QVERIFY(m_root->claimIpcKeys(QStringLiteral("/tmp/ui_cmd"), {14, 15}));
    // Clicks sent before the stand-in reads its queue would fill it and be dropped: the start
    // waits until it says it is ready.
    QVERIFY2(m_sim.start(), qPrintable(m_sim.error()));

    CommHander::getInstance(0);
    CommMsgHander::getInstance()->startThreads();
    FullScreenWidget::getInstance()->show();
}

void TstCommKeyBoardClicks::cleanupTestCase()
{
    CommMsgHander::getInstance()->stopThreads();
    m_sim.stop();
}

void TstCommKeyBoardClicks::clicksReachController()
{
    QWidget page(FullScreenWidget::getInstance());
    page.show();
    {
        CommKeyBoard kb(&page);
        QTimer::singleShot(0, &kb, [&kb] {
            // One click each for a letter, a digit and Shift; two each for Backspace and Enter.
            for (const char *name : {"char_a_", "num_1_", "btn_backspace_", "btn_shift_"})
                QTest::mouseClick(kb.findChild<QPushButton *>(QLatin1String(name)), Qt::LeftButton);
            QTest::mouseClick(kb.findChild<QPushButton *>(QStringLiteral("btn_enter_")), Qt::LeftButton);
        });
        QCOMPARE(kb.exec(), CommKeyBoard::kResultEnter);
        QCOMPARE(kb.text(), QStringLiteral("a"));
    }
    QTRY_COMPARE_WITH_TIMEOUT(clicksSeen(), 7, 10000);

    // Hiding the page closes the keyboard with one more click.
    {
        CommKeyBoard kb(&page);
        QTimer::singleShot(0, &page, &QWidget::hide);
        QCOMPARE(kb.exec(), CommKeyBoard::kResultClose);
    }
    QTRY_COMPARE_WITH_TIMEOUT(clicksSeen(), 8, 10000);
    QTest::qWait(200); // nothing else follows
    QCOMPARE(clicksSeen(), 8);
    QVERIFY2(m_sim.count(QStringLiteral("KEY_CLICK_REQ (0x2022060d) len 2")) == 8, qPrintable(m_sim.output()));
}

QTEST_MAIN(TstCommKeyBoardClicks)
#include "tst_commkeyboardclicks.moc"
