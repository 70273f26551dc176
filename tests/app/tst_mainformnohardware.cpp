#include "MApplication.h"
#include "MainForm.h"
#include "PlugInWidget.h"
#include "comm/CommWidget.h"
#include "comm/ElectricIcon.h"
#include "ctrl/GpioInterrupt.h"
#include "settings/SysSettings.h"
#include "support/HomeShell.h"
#include "support/LogCapture.h"
#include "sys/CommCmdIds.h"
#include "sys/GlobalStackedWidget.h"
#include "sys/MainStatusBar.h"

#include <QImage>
#include <QTest>
#include <QTimer>

#include <memory>

// The home screen on a monitor whose GPIO value files and battery event device are missing:
// the external-power line reads 0 (so the page assumes battery power at every show) and the
// battery reader never delivers a sample. A broken replacement background is present too.
class TstMainFormNoHardware : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void brokenBackgroundKeepsDefault();
    void noSampleNeverCountsAsLow();
    void realSamplesStillPowerOff();

private:
    MainForm *home() const { return m_shell->home(); }

    std::unique_ptr<HomeShell> m_shell;
};

void TstMainFormNoHardware::initTestCase()
{
    HomeShell::Options options;
    options.settings = HomeShell::settings("QR", 0, 30);
    options.hardware = false;
    options.files.insert(QStringLiteral("/tmp/ztsn/MainInterface.jpg"), "not a picture");
    m_shell.reset(new HomeShell(options));
    QVERIFY2(m_shell->isValid(), qPrintable(m_shell->error()));
}

void TstMainFormNoHardware::brokenBackgroundKeepsDefault()
{
    const QImage expected =
        QImage(QString::fromLocal8Bit(getPicPath(QStringLiteral("/main/MainInterface2.jpg"))))
            .scaled(1280, 743, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QVERIFY(!expected.isNull());
    QCOMPARE(home()->backgroundImage(), expected);
}

void TstMainFormNoHardware::noSampleNeverCountsAsLow()
{
    QCOMPARE(home()->externalPowerWatcher()->getValue(), 0);
    QVERIFY(!home()->hasBatterySample());
    LogCapture log;
    HomeShell::takeSent();

    // Every show on "battery" reduces from the reader's value, which is no measurement yet.
    for (int i = 0; i < 6; ++i) {
        GlobalStackedWidget::getInstance()->resetSwitchEnable();
        QCOMPARE(GlobalStackedWidget::pushWidget(home()->sysSettings()), 0);
        GlobalStackedWidget::getInstance()->resetSwitchEnable();
        QCOMPARE(GlobalStackedWidget::popToRootWidget(), 0);
    }
    QVERIFY(!home()->isUsbIn());
    QVERIFY(home()->findChild<PlugInWidget *>(QStringLiteral("widgetPlugIn"))->isVisible());
    QCOMPARE(HomeShell::count(HomeShell::takeSent(), POWER_OFF_REQ), 0);
    QCOMPARE(int(home()->lowCount()), 0);
    QCOMPARE(home()->electricMin(), MainForm::kElectricMinReset);
    QVERIFY(MainStatusBar::getInstance()->electricIcon()->isCharging()); // no level claimed
    QVERIFY(log.count(QStringLiteral("no battery sample yet")) >= 6);
}

void TstMainFormNoHardware::realSamplesStillPowerOff()
{
    // Once samples arrive a low battery is acted on as usual.
    QVector<int> low(16, 13500);
    low[0] = 13499;
    low[1] = 13501;
    for (int batch = 1; batch <= 4; ++batch) {
        for (int s : low)
            home()->addBatterySample(s);
        QCOMPARE(int(home()->lowCount()), batch);
    }
    QVERIFY(home()->hasBatterySample());
    QCOMPARE(HomeShell::count(HomeShell::takeSent(), POWER_OFF_REQ), 1);
    QCOMPARE(MainStatusBar::getInstance()->electricIcon()->value(), 0);
}

int main(int argc, char **argv)
{
    MApplication app(argc, argv);
    TstMainFormNoHardware test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainformnohardware.moc"
