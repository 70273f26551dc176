// End to end: the built interface against the stand-in controller, for both screen profiles.
// The window comes up on the controller's answer, the home screen asks for the time, and a
// picture of the window is saved to screenshots/e2e-home-profile<N>.png in the build folder.
#include "support/ProfileRunner.h"
#include "support/SimProcess.h"
#include "support/TestRoot.h"
#include "support/UiProcess.h"

#include <QDir>
#include <QImage>
#include <QSet>
#include <QTest>

class TstE2eHome : public QObject
{
    Q_OBJECT
private slots:
    void homeScreen_data();
    void homeScreen();
};

void TstE2eHome::homeScreen_data()
{
    QTest::addColumn<QByteArray>("resolution");
    QTest::addColumn<int>("profile");
    QTest::addColumn<QSize>("size");
    QTest::newRow("profile 0") << QByteArray("800x1280") << 0 << QSize(1280, 800);
    QTest::newRow("profile 1") << QByteArray("1024x600\n") << 1 << QSize(1024, 600);
}

void TstE2eHome::homeScreen()
{
    QFETCH(QByteArray, resolution);
    QFETCH(int, profile);
    QFETCH(QSize, size);

    TestRoot root;
    QVERIFY(root.claimIpcKeys(QStringLiteral("/tmp/ui_cmd"), {14, 15}));
    QVERIFY(root.claimIpcKeys(QStringLiteral("/tmp/ini_shmtx"), {15}));
    QVERIFY(root.writeFile(QStringLiteral("/usr/ztinfo/screen_resolution"), resolution));

    SimProcess sim;
    QVERIFY2(sim.start({QStringLiteral("--demo")}), qPrintable(sim.error()));
    QVERIFY(QFileInfo::exists(root.path(QStringLiteral("/ztdisk/sysconfig.ini"))));

    const QString dir = ProfileRunner::screenshotDir();
    const QString shot = QDir(dir).absoluteFilePath(QStringLiteral("e2e-home-profile%1.png").arg(profile));
    QFile::remove(shot);

    UiProcess ui;
    QVERIFY(ui.start(shot));
    QVERIFY2(ui.waitFor(QStringLiteral("screenshot saved:")), qPrintable(ui.log().right(900)));
    ui.stop();
    sim.stop();
    const QString &log = ui.log();
    const QString &simOut = sim.output();

    QVERIFY(log.contains(QLatin1String("----------- show ------------")));
    QVERIFY2(simOut.contains(QLatin1String("-> SET_UI_STATE_RESP")), qPrintable(simOut));
    QVERIFY(simOut.contains(QLatin1String("<- GET_SYS_TIME_REQ")));
    QVERIFY(simOut.contains(QLatin1String("-> GET_SYS_TIME_RESP")));

    const QImage image(shot);
    QCOMPARE(image.size(), size);
    // Not an empty window: the status bar and the home page draw many colours.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 7)
        for (int x = 0; x < image.width(); x += 7)
            colours.insert(image.pixel(x, y));
    QVERIFY2(colours.size() > 20, qPrintable(QString::number(colours.size())));
}

QTEST_MAIN(TstE2eHome)
#include "tst_e2ehome.moc"
