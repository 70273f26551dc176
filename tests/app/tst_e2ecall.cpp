// End to end: the built interface against the stand-in controller through a call, for both
// screen profiles: the home screen, the live view the call brings up, and the home screen once
// the device has hung up. The stand-in's clock is fixed, so the pictures are the same in every
// run: build/screenshots/e2e-call-{home,liveview,hangup}-profile<N>.png. The emulated board
// (scripts/test-device-emulated) compares its screen with them.
#include "support/ProfileRunner.h"
#include "support/SimProcess.h"
#include "support/TestProgram.h"
#include "support/TestRoot.h"
#include "support/UiProcess.h"

#include "ScreenDiff.h"

#include <QDir>
#include <QImage>
#include <QTest>

namespace {
// The wall-clock time the stand-in reports; the emulated board's run uses the same.
const char kClock[] = "2026-05-20T09:30:00";

// Waits until the interface has saved picture number `n` of the pattern; returns its path.
QString waitForPicture(UiProcess &ui, const QString &pattern, int n)
{
    const QString path = pattern.arg(n);
    return ui.waitFor(QStringLiteral("screenshot saved: %1").arg(path)) ? path : QString();
}
} // namespace

class TstE2eCall : public QObject
{
    Q_OBJECT
private slots:
    void callSequence_data();
    void callSequence();
};

void TstE2eCall::callSequence_data()
{
    QTest::addColumn<QByteArray>("resolution");
    QTest::addColumn<int>("profile");
    QTest::addColumn<QSize>("size");
    QTest::newRow("profile 0") << QByteArray("800x1280") << 0 << QSize(1280, 800);
    QTest::newRow("profile 1") << QByteArray("1024x600") << 1 << QSize(1024, 600);
}

void TstE2eCall::callSequence()
{
    QFETCH(QByteArray, resolution);
    QFETCH(int, profile);
    QFETCH(QSize, size);
    // The pictures are the native build's: the emulated board (scripts/test-device-emulated)
    // runs this sequence with the ARM build itself, on a real framebuffer.
    if (!TestProgram::emulator().isEmpty())
        QSKIP("the emulated board runs this sequence with the ARM build");

    TestRoot root;
    QVERIFY(root.claimIpcKeys(QStringLiteral("/tmp/ui_cmd"), {14, 15}));
    QVERIFY(root.claimIpcKeys(QStringLiteral("/tmp/ini_shmtx"), {15}));
    QVERIFY(root.writeFile(QStringLiteral("/usr/ztinfo/screen_resolution"), resolution));

    QString seedError;
    QVERIFY2(SimProcess::seedDemo(&seedError), qPrintable(seedError));

    SimProcess sim;
    QVERIFY2(sim.start({QStringLiteral("--clock"), QLatin1String(kClock),
                        // the call stays "loading", as on the emulated board, whatever the speed
                        QStringLiteral("--playing-ms"), QStringLiteral("60000")}),
             qPrintable(sim.error()));

    const QString dir = QDir(root.root()).absoluteFilePath(QStringLiteral("pictures"));
    QVERIFY(QDir().mkpath(dir));
    const QString pattern = dir + QStringLiteral("/shot-%1.png");
    UiProcess ui;
    QVERIFY(ui.start(pattern));

    const QString home = waitForPicture(ui, pattern, 1);
    QVERIFY2(!home.isEmpty(), qPrintable(ui.log().right(900)));
    // The card goes out and back in before the call, as on the emulated board.
    QVERIFY2(sim.type("sd out", QStringLiteral("GET_SD_INFO_RESP")), qPrintable(sim.output()));
    sim.write("sd in\ncall 0");
    const QString live = waitForPicture(ui, pattern, 2);
    QVERIFY2(!live.isEmpty(), qPrintable(ui.log().right(900)));
    sim.write("hangup 0");
    const QString after = waitForPicture(ui, pattern, 3);
    QVERIFY2(!after.isEmpty(), qPrintable(ui.log().right(900)));
    ui.stop();
    sim.stop();
    const QString &log = ui.log();
    QVERIFY(log.contains(QLatin1String("VideoViewForm::showEvent")));
    QVERIFY(log.contains(QLatin1String("VideoViewForm::hideEvent")));

    const QImage homeImage(home), liveImage(live), afterImage(after);
    QCOMPARE(homeImage.size(), size);
    QCOMPARE(liveImage.size(), size);
    QCOMPARE(afterImage.size(), size);
    // The live view covers the whole window: changes from edge to edge, over a large share of
    // it (its dark grey and the home screen's dark blue are close in places).
    const ScreenDiff::Result toLive = ScreenDiff::compare(liveImage, homeImage, 40);
    const QRect &changed = toLive.differingBounds;
    QVERIFY2(toLive.differingPercent() > 20 && changed.width() > size.width() * 9 / 10
                 && changed.height() > size.height() * 9 / 10,
             qPrintable(QStringLiteral("%1 % differ within %2x%3")
                            .arg(toLive.differingPercent()).arg(changed.width()).arg(changed.height())));
    // Back home, only the status bar may differ (the missed call); the page itself is as before.
    const ScreenDiff::Result back = ScreenDiff::compare(afterImage, homeImage, 40);
    const int statusBarHeight = size.height() / 14;
    QVERIFY2(back.differing == 0 || back.differingBounds.bottom() < statusBarHeight,
             qPrintable(QStringLiteral("differing within %1,%2 %3x%4")
                            .arg(back.differingBounds.x()).arg(back.differingBounds.y())
                            .arg(back.differingBounds.width()).arg(back.differingBounds.height())));

    const QString shots = ProfileRunner::screenshotDir();
    const QString suffix = QStringLiteral("-profile%1.png").arg(profile);
    const struct
    {
        QString from;
        const char *page;
    } names[] = {{home, "home"}, {live, "liveview"}, {after, "hangup"}};
    for (const auto &n : names) {
        const QString to = QDir(shots).absoluteFilePath(QStringLiteral("e2e-call-%1").arg(QLatin1String(n.page)) + suffix);
        QFile::remove(to);
        QVERIFY2(QFile::copy(n.from, to), qPrintable(to));
    }
}

QTEST_MAIN(TstE2eCall)
#include "tst_e2ecall.moc"
