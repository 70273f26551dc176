// The built program in the update start modes on a staged root (controller-sim --seed-update):
// the image ends up on its stand-in partition, the other partition is untouched, the update
// files go as the mode says, the restart reaches the staged "reboot" stub once (never after a
// failed check), and UI_SCREENSHOT pictures the page or the error dialog
// (build/screenshots/e2e-update-*.png).
#include "sim/stubs/SimScriptStubs.h"
#include "sim/update/SimUpdateSeeder.h"
#include "support/ProfileRunner.h"
#include "support/TestProgram.h"
#include "support/TestRoot.h"
#include "support/UiProcess.h"

#include <QCryptographicHash>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace {
// Runs controller-sim with one option to seed the staged root. It succeeds only on a normal exit
// with code 0 within 30 s.
bool runSim(const QString &option)
{
    QProcess sim;
    TestProgram::start(sim, TestProgram::path(QStringLiteral("controller-sim")), {option});
    return sim.waitForFinished(30000) && sim.exitStatus() == QProcess::NormalExit && sim.exitCode() == 0;
}

// Hex MD5, used to compare a partition's leading bytes with the image that should be written
// there.
QByteArray md5Of(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex();
}

// Exact colours searched for in the screenshot: the update page's bar and the error dialog's
// warning picture.
const QRgb kBarColour = qRgb(0x1A, 0xBC, 0x9C);
const QRgb kWarningColour = qRgb(0xF5, 0xA5, 0x24);

// Samples every second pixel in each direction, a quarter of the image, and compares only the RGB
// bits, so alpha is ignored.
bool hasColour(const QImage &image, QRgb colour)
{
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2) {
            if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF))
                return true;
        }
    }
    return false;
}

// Counts the recorded calls of the reboot stub. It is polled until it reaches 1, then checked
// again once the process has stopped.
int rebootCalls()
{
    int n = 0;
    for (const SimScriptStubs::Call &c : SimScriptStubs::calls())
        n += c.script == QLatin1String("/sbin/reboot") ? 1 : 0;
    return n;
}

// True when every byte still holds the seeder's fill pattern, meaning no image was written over
// that partition.
bool allPattern(const QByteArray &partition)
{
    for (int i = 0; i < partition.size(); ++i) {
        if (partition.at(i) != SimUpdateSeeder::patternAt(i))
            return false;
    }
    return true;
}
} // namespace

class TstE2eUpdate : public QObject
{
    Q_OBJECT
private slots:
    void startModes_data();
    void startModes();
};

void TstE2eUpdate::startModes_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("profile");
    QTest::addColumn<bool>("badChecksum");
    QTest::addColumn<QString>("shot");
    // The partition written ("app", "ui" or none: the error dialog shows).
    QTest::addColumn<QString>("written");

    QTest::newRow("application image") << "-ztupdate" << 0 << false << "e2e-update-app-profile0.png" << "app";
    QTest::newRow("interface image, small screen") << "-ztuiupdate" << 1 << false << "e2e-update-ui-profile1.png"
                                                   << "ui";
    // This row replaces app_md5 with 32 zero digits that the image does not match. The check
    // fails, so neither partition is written and reboot is never called.
    QTest::newRow("application image failing its check") << "-ztupdate" << 0 << true
                                                         << "e2e-update-app-bad-profile0.png" << "";
    // The error options show the dialog directly, and nothing is written.
    QTest::newRow("error dialog, interface option") << "-zt_updateerr_ui_md5" << 0 << false
                                                    << "e2e-update-error-profile0.png" << "";
    QTest::newRow("error dialog, application option, small screen")
        << "-zt_updateerr_app_md5" << 1 << false << "e2e-update-error-profile1.png" << "";
}

void TstE2eUpdate::startModes()
{
    QFETCH(QString, option);
    QFETCH(int, profile);
    QFETCH(bool, badChecksum);
    QFETCH(QString, shot);
    QFETCH(QString, written);

    TestRoot root;
    QVERIFY(root.claimIpcKeys(QStringLiteral("/tmp/ui_cmd"), {14, 15}));
    QVERIFY(root.claimIpcKeys(QStringLiteral("/tmp/ini_shmtx"), {15}));
    QVERIFY(runSim(QStringLiteral("--seed-demo")));
    QVERIFY(runSim(QStringLiteral("--seed-update")));
    // Profile 0 keeps the default resolution, which is expected as 1280x800 at the size check.
    if (profile == 1)
        QVERIFY(root.writeFile(QStringLiteral("/usr/ztinfo/screen_resolution"), "1024x600"));
    if (badChecksum)
        QVERIFY(root.writeFile(QStringLiteral("/tmp/img/app_md5"), QByteArray(32, '0') + "  /tmp/img/indoor.bin\n"));
    const QString appPart = root.path(SimUpdateSeeder::devicePath(SimUpdateSeeder::kAppDevice));
    const QString uiPart = root.path(SimUpdateSeeder::devicePath(SimUpdateSeeder::kUiDevice));
    const QByteArray appImage = root.readFile(QStringLiteral("/tmp/img/indoor.bin"));
    const QByteArray uiImage = root.readFile(QStringLiteral("/ztdisk/img/ui.bin"));
    QVERIFY(!appImage.isEmpty() && !uiImage.isEmpty());

    const QString path = QDir(ProfileRunner::screenshotDir()).absoluteFilePath(shot);
    QFile::remove(path);
    UiProcess ui;
    QVERIFY(ui.start(path, {option}));
    QVERIFY2(ui.waitFor(QStringLiteral("screenshot saved:")), qPrintable(ui.log().right(900)));
    if (!written.isEmpty()) {
        // The bar catches up at 50 ms per percent; the finish waits for it, at most 6 s.
        QVERIFY2(ui.waitFor(QRegularExpression(QStringLiteral("UpdateForm\\.cpp,\\d+: reboot\\n"))),
                 qPrintable(ui.log().right(900)));
        // The log line comes before the stub runs, so its call is awaited for up to 10 s.
        QTRY_COMPARE_WITH_TIMEOUT(rebootCalls(), 1, 10000);
    }
    ui.stop();
    // After stop there must be exactly one call when a partition was written, and none otherwise;
    // the bad-checksum row must show 0.
    QCOMPARE(rebootCalls(), written.isEmpty() ? 0 : 1);

    const QImage image(path);
    QCOMPARE(image.size(), profile == 1 ? QSize(1024, 600) : QSize(1280, 800));
    // The writer page shows its bar's colour, the error dialog its warning picture's.
    QCOMPARE(hasColour(image, written.isEmpty() ? kWarningColour : kBarColour), true);
    QCOMPARE(hasColour(image, written.isEmpty() ? kBarColour : kWarningColour), false);

    const QByteArray appAfter = root.readFile(SimUpdateSeeder::devicePath(SimUpdateSeeder::kAppDevice));
    const QByteArray uiAfter = root.readFile(SimUpdateSeeder::devicePath(SimUpdateSeeder::kUiDevice));
    // Both partitions keep their 8 MiB size: the image goes over their start without truncating
    // them.
    QCOMPARE(QFileInfo(appPart).size(), qint64(8 * 1024 * 1024));
    QCOMPARE(QFileInfo(uiPart).size(), qint64(8 * 1024 * 1024));
    // Only a prefix of the image's length is compared. The match must hold for the written
    // partition and fail for the other.
    QCOMPARE(md5Of(appAfter.left(appImage.size())) == md5Of(appImage), written == QLatin1String("app"));
    QCOMPARE(md5Of(uiAfter.left(uiImage.size())) == md5Of(uiImage), written == QLatin1String("ui"));
    // A partition that was not written must still hold the pattern from start to end.
    if (written != QLatin1String("app"))
        QVERIFY(allPattern(appAfter));
    if (written != QLatin1String("ui"))
        QVERIFY(allPattern(uiAfter));
    // Only a written interface image takes its checksum file along; nothing else goes here.
    QCOMPARE(QFileInfo::exists(root.path(QStringLiteral("/ztdisk/img/ui_md5"))), written != QLatin1String("ui"));
    // The interface image and the application checksum file stay in place in every row.
    QVERIFY(QFileInfo::exists(root.path(QStringLiteral("/ztdisk/img/ui.bin"))));
    QVERIFY(QFileInfo::exists(root.path(QStringLiteral("/tmp/img/app_md5"))));
}

QTEST_MAIN(TstE2eUpdate)
#include "tst_e2eupdate.moc"
