/*
 * Runs the SD-card update scan, `checkSdUpdate`, against a simulated root. Each test puts files
 * under /mnt/extsd and writes the running version files, then calls `scan`. While the scan runs, a
 * `PromptAnswerer` polls `FullScreenWidget`'s children for a visible `CommCenterMessageBox` and
 * clicks Ok or Cancel on it. `SimScriptStubs` records which update scripts ran and with what
 * arguments, `LogCapture` collects rejection lines, and `shownOverlay` finds a visible
 * `UpgradingOverlay`. `initTestCase` must run before everything else, because it fixes the app dir
 * and shows the full-screen widget that the answerer searches. `init` resets the card, /proc, the
 * stub outcomes and both versions before each test.
 */
#include "comm/CommCenterMessageBox.h"
#include "comm/CommWTransition.h"
#include "sim/stubs/SimScriptStubs.h"
#include "support/LogCapture.h"
#include "support/ProfileRunner.h"
#include "support/TestRoot.h"
#include "sys/CommHander.h"
#include "sys/FullScreenWidget.h"
#include "sys/GlobalStackedWidget.h"
#include "update/SdUpdateCheck.h"
#include "update/UpgradingOverlay.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>
#include <unistd.h>

namespace {
// These prefixes match the version lines that `init` writes ("INDOOR_UI_SIM_TQ01_10032"). Card
// names are built as prefix, "_", client id, "_", number, ".bin".
const QString kUiPrefix = QStringLiteral("INDOOR_UI_SIM");
const QString kAppPrefix = QStringLiteral("INDOOR_APP_SIM");
// The tests compare this against the prompt label character for character, line breaks included,
// so any change in the scan's wording must be copied here.
const QString kUiText = QStringLiteral("检测到sd卡里有UI程序，是否升级？\n\n注意：升级ui时不能断电！");
const QString kAppText = QStringLiteral("检测到sd卡里有应用程序，是否升级？");

// What happened to the prompts of one scan: the text of each, answered as told.
struct Prompts
{
    // Texts are appended in the order the prompts were answered, so the size tells how many
    // prompts the scan raised.
    QStringList texts;
    // This list is filled only when the answerer was built with `takePicture`; it holds one grab
    // per prompt, taken before the click.
    QList<QImage> pictures;
};

// Answers every update prompt that opens while it lives: Ok or Cancel, after noting its text.
class PromptAnswerer : public QObject
{
public:
    // The timer starts at once and fires while the scan runs its own event loop. The answerer
    // lives on `scan`'s stack, so answering stops when the scan returns.
    PromptAnswerer(bool ok, Prompts *seen, bool takePicture = false)
        : m_ok(ok), m_seen(seen), m_picture(takePicture)
    {
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, &PromptAnswerer::look);
        m_timer.start();
    }

private:
    // Takes the last visible box that differs from the one already answered. A box that stays
    // visible for a tick after its click is therefore neither counted nor clicked twice.
    void look()
    {
        CommCenterMessageBox *box = nullptr;
        for (CommCenterMessageBox *b : FullScreenWidget::getInstance()->findChildren<CommCenterMessageBox *>()) {
            if (b->isVisible() && b != m_last)
                box = b;
        }
        // No new prompt yet, so nothing is recorded and the next tick looks again.
        if (!box)
            return;
        m_last = box;
        m_seen->texts << box->textLabel()->text();
        if (m_picture)
            m_seen->pictures << box->grab().toImage();
        // Ok accepts the update and runs its script; Cancel leaves scripts unrun, which most name
        // tests rely on.
        QPushButton *button = m_ok ? box->okButton() : box->cancelButton();
        QTest::mouseClick(button, Qt::LeftButton);
    }

    bool m_ok;
    Prompts *m_seen;
    bool m_picture;
    QTimer m_timer;
    // A `QPointer` turns null when the box is deleted, so the comparison in `look` never touches a
    // freed object.
    QPointer<CommCenterMessageBox> m_last;
};

// Returns the first visible overlay among the full-screen widget's children, or nullptr. Tests use
// it to see whether an update is shown, and `cleanup` uses it to close leftovers.
UpgradingOverlay *shownOverlay()
{
    for (UpgradingOverlay *o : FullScreenWidget::getInstance()->findChildren<UpgradingOverlay *>()) {
        if (o->isVisible())
            return o;
    }
    return nullptr;
}
} // namespace

class TstSdUpdateCheck : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void namesAgainstRunningVersions_data();
    void namesAgainstRunningVersions();
    void fixedNamesComeFirstAndTakeNoArgument_data();
    void fixedNamesComeFirstAndTakeNoArgument();
    void onlyPlainFilesAtTheRootAreOffered();
    void emptyUiPrefixOffersNothing();
    void hostileNameReachesTheScriptAsOneArgument();
    void daemonSelectsTheScripts_data();
    void daemonSelectsTheScripts();
    void cancelRunsNothingAndEndsTheWalk();
    void overlayFollowsTheScript_data();
    void overlayFollowsTheScript();
    void overlayCoversTheProfileScreen();
    void otherProfile();

private:
    void putOnCard(const QString &name, const QByteArray &content = "image");
    void setVersions(const QByteArray &ui, const QByteArray &app);
    // Runs the scan, answering prompts; the scan's result.
    int scan(bool ok, Prompts *seen, bool pictures = false);

    // Created once in `initTestCase` and kept for the whole run; every card, /proc and /tmp path
    // goes through its `path()`.
    QScopedPointer<TestRoot> m_root;
    QScopedPointer<QTemporaryDir> m_appDir;
};

// Order matters here: the app dir must be set before `CommHander` is fetched, and the full-screen
// widget must be exposed before any prompt can become visible.
void TstSdUpdateCheck::initTestCase()
{
    m_root.reset(new TestRoot);
    QVERIFY(m_root->isValid());
    m_appDir.reset(new QTemporaryDir);
    CommHander::setAppDir(m_appDir->path());
    // Stops this `CommHander` instance's timer so that it does not fire between the scans these
    // tests drive.
    CommHander::getInstance(ProfileRunner::profile())->stopTimer();
    FullScreenWidget *full = FullScreenWidget::getInstance();
    // The global stacked widget becomes the page under the prompts and the overlay, so the
    // full-screen window has content when shown.
    FullScreenWidget::addPageWidget(GlobalStackedWidget::getInstance());
    FullScreenWidget::pushWidget(GlobalStackedWidget::getInstance());
    full->show();
    QVERIFY(QTest::qWaitForWindowExposed(full));
}

// Each test starts from an empty card and an empty /proc, so files and fake processes from the
// daemon test do not leak. All scripts exit 0, and both versions are TQ01 with number 10032.
void TstSdUpdateCheck::init()
{
    QDir(m_root->path(QStringLiteral("/mnt/extsd"))).removeRecursively();
    QDir(m_root->path(QStringLiteral("/proc"))).removeRecursively();
    QDir().mkpath(m_root->path(QStringLiteral("/mnt/extsd")));
    QVERIFY(m_root->writeScriptStubs());
    SimScriptStubs::clearCalls();
    for (const QString &s : SimScriptStubs::scripts())
        SimScriptStubs::setOutcome(s, 0);
    setVersions("INDOOR_UI_SIM_TQ01_10032\n", "INDOOR_APP_SIM_TQ01_10032\n");
}

void TstSdUpdateCheck::cleanup()
{
    // Resets the failure notice that an earlier failing overlay test left, so
    // `overlayFollowsTheScript` can check that it stays hidden.
    FullScreenWidget::getInstance()->fTit->showMessage(QString(), 0);
    // A test that left an overlay up (a script that succeeded) closes it here.
    while (UpgradingOverlay *o = shownOverlay())
        o->reject();
}

// The name is relative to the card root; a name with "sub/" places the image inside a folder
// instead.
void TstSdUpdateCheck::putOnCard(const QString &name, const QByteArray &content)
{
    QVERIFY(m_root->writeFile(QStringLiteral("/mnt/extsd/") + name, content));
}

// A null array leaves that version file absent. Both files are removed first, so an earlier test's
// versions never survive. The UI version lives in the app dir and the app version under
// /tmp/ztapp.
void TstSdUpdateCheck::setVersions(const QByteArray &ui, const QByteArray &app)
{
    QFile::remove(m_appDir->filePath(QStringLiteral("ui_version.txt")));
    QFile::remove(m_root->path(QStringLiteral("/tmp/ztapp/app_version.txt")));
    if (!ui.isNull()) {
        QFile f(m_appDir->filePath(QStringLiteral("ui_version.txt")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(ui);
    }
    if (!app.isNull())
        QVERIFY(m_root->writeFile(QStringLiteral("/tmp/ztapp/app_version.txt"), app));
}

// Returns `checkSdUpdate`'s count of offered images. The rows show that a prompt answered with
// Cancel still counts as 1.
int TstSdUpdateCheck::scan(bool ok, Prompts *seen, bool pictures)
{
    PromptAnswerer answerer(ok, seen, pictures);
    return checkSdUpdate();
}

// Each row puts one name on the card against UI version TQ01_10032. A name that passes gives one
// prompt; a name the scan parses and rejects gives exactly one log line. Names that fail to parse
// give neither.
void TstSdUpdateCheck::namesAgainstRunningVersions_data()
{
    QTest::addColumn<QByteArray>("appVersion"); // the running application's version line
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("prompt"); // the prompt's text, empty for none
    QTest::addColumn<QString>("log");    // the line the rejection logs, empty for none

    const QByteArray app = "INDOOR_APP_SIM_TQ01_10032\n"; // high part 1, low part 32
    const QString a = kAppPrefix + QStringLiteral("_TQ01_");
    const QString u = kUiPrefix + QStringLiteral("_TQ01_");
    QTest::newRow("app: same high part, larger low part") << app << a + "10033.bin" << kAppText << QString();
    // 20032 keeps the low part 32 and raises the high part, so it is newer.
    QTest::newRow("app: larger high part, same low part") << app << a + "20032.bin" << kAppText << QString();
    // 20001 is larger than 10032 as a whole, yet its low part falls below 32, so it is rejected as
    // old.
    QTest::newRow("app: larger number with a smaller low part is old")
        << app << a + "20001.bin" << QString() << QStringLiteral("Old version! -> 10032 -> 20001");
    QTest::newRow("app: the running number is old") << app << a + "10032.bin" << QString()
                                                     << QStringLiteral("Old version! -> 10032 -> 10032");
    QTest::newRow("app: smaller number is old") << app << a + "10031.bin" << QString()
                                                << QStringLiteral("Old version! -> 10032 -> 10031");
    // Only the app rule compares the client id (TQ01 against TQ02); the UI row with ZZ99 below is
    // still offered.
    QTest::newRow("app: another client") << app << kAppPrefix + "_TQ02_10033.bin" << QString()
                                         << QStringLiteral("Client id diff! -> TQ01 -> TQ02");
    QTest::newRow("app: letter in the number") << app << a + "100a3.bin" << QString() << QString();
    QTest::newRow("app: number 0") << app << a + "0.bin" << QString() << QString();
    QTest::newRow("app: no client part") << app << kAppPrefix + "_10033.bin" << QString() << QString();
    // This number cannot be parsed, so the name is dropped silently, without an old-version line.
    QTest::newRow("app: number beyond 64 bits") << app << a + "99999999999999999999.bin" << QString() << QString();
    QTest::newRow("app: other extension") << app << a + "10033.bak" << QString() << QString();
    // A suffix after ".bin" keeps the name from being offered, and it logs nothing either.
    QTest::newRow("app: extension beginning with .bin is looked at")
        << app << a + "10033.bin_old" << QString() << QString();
    // When the running version has no client and number to compare against, nothing is offered,
    // even a newer-looking name.
    QTest::newRow("app: running version without a number")
        << QByteArray("INDOOR_APP_SIM_1.0.0\n") << a + "10033.bin" << QString() << QString();
    QTest::newRow("app: no running version file") << QByteArray() << a + "10033.bin" << QString() << QString();
    QTest::newRow("ui: newer") << app << u + "10033.bin" << kUiText << QString();
    QTest::newRow("ui: another client with a newer number is offered")
        << app << kUiPrefix + "_ZZ99_10033.bin" << kUiText << QString();
    QTest::newRow("ui: larger number with a smaller low part is old")
        << app << u + "20001.bin" << QString() << QStringLiteral("Old version! -> 10032 -> 20001");
    QTest::newRow("ui: letter in the number") << app << u + "1003x.bin" << QString() << QString();
    QTest::newRow("neither prefix") << app << QStringLiteral("OTHER_X_TQ01_10033.bin") << QString() << QString();
}

// Every prompt is cancelled, so no script may run. Both rejection markers are added together, so a
// name that would log two lines also fails.
void TstSdUpdateCheck::namesAgainstRunningVersions()
{
    QFETCH(QByteArray, appVersion);
    QFETCH(QString, name);
    QFETCH(QString, prompt);
    QFETCH(QString, log);
    setVersions("INDOOR_UI_SIM_TQ01_10032\n", appVersion);
    putOnCard(name);

    LogCapture capture;
    Prompts seen;
    const int offered = scan(false, &seen);
    QCOMPARE(seen.texts, prompt.isEmpty() ? QStringList() : QStringList{prompt});
    QCOMPARE(offered, prompt.isEmpty() ? 0 : 1);
    const int rejections = capture.count(QStringLiteral("Old version! ->")) + capture.count(QStringLiteral("Client id diff! ->"));
    QCOMPARE(rejections, log.isEmpty() ? 0 : 1);
    if (!log.isEmpty())
        QCOMPARE(capture.count(log), 1);
    QVERIFY(SimScriptStubs::calls().isEmpty()); // Cancel
}

// Each fixed name leads to its script, which is called with no arguments.
void TstSdUpdateCheck::fixedNamesComeFirstAndTakeNoArgument_data()
{
    QTest::addColumn<QString>("fixed");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("script");
    QTest::newRow("ztui.bin") << QStringLiteral("ztui.bin") << kUiText << QStringLiteral("/usr/ztsh/ui_update.sh");
    QTest::newRow("indoor.bin") << QStringLiteral("indoor.bin") << kAppText
                                << QStringLiteral("/usr/ztsh/app_update.sh");
}

// The script is set to exit 1 so the overlay closes and the scan returns. A single prompt shows
// that the fixed name was asked first and the walk ended there, leaving the newer named image
// unasked.
void TstSdUpdateCheck::fixedNamesComeFirstAndTakeNoArgument()
{
    QFETCH(QString, fixed);
    QFETCH(QString, prompt);
    QFETCH(QString, script);
    // A newer named image beside it and no version at all: the fixed name is offered unchecked.
    putOnCard(kAppPrefix + QStringLiteral("_TQ01_10033.bin"));
    putOnCard(fixed);
    setVersions(QByteArray(), QByteArray());
    SimScriptStubs::setOutcome(script, 1);

    Prompts seen;
    QCOMPARE(scan(true, &seen), 1);
    QCOMPARE(seen.texts, QStringList{prompt});
    const QList<SimScriptStubs::Call> calls = SimScriptStubs::calls();
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.at(0).script, script);
    QCOMPARE(calls.at(0).arguments, QStringList());
}

// Every entry here has a name the rules would accept, but none is a plain file directly under the
// card root, so the scan must raise no prompt.
void TstSdUpdateCheck::onlyPlainFilesAtTheRootAreOffered()
{
    const QString newerUi = kUiPrefix + QStringLiteral("_TQ01_10033.bin");
    const QString newerApp = kAppPrefix + QStringLiteral("_TQ01_10033.bin");
    // Folders and links named like images (fixed names included), a pipe, an image in a folder.
    QVERIFY(QDir().mkpath(m_root->path(QStringLiteral("/mnt/extsd/") + newerUi)));
    QVERIFY(QDir().mkpath(m_root->path(QStringLiteral("/mnt/extsd/indoor.bin"))));
    QVERIFY(m_root->writeFile(QStringLiteral("/tmp/real.bin"), "image"));
    QVERIFY(QFile::link(m_root->path(QStringLiteral("/tmp/real.bin")), m_root->path(QStringLiteral("/mnt/extsd/ztui.bin"))));
    QVERIFY(QFile::link(m_root->path(QStringLiteral("/tmp/real.bin")), m_root->path(QStringLiteral("/mnt/extsd/") + newerApp)));
    // A named pipe carrying an acceptable newer UI name.
    QCOMPARE(::mkfifo(QFile::encodeName(m_root->path(QStringLiteral("/mnt/extsd/") + kUiPrefix + QStringLiteral("_TQ01_10034.bin"))).constData(), 0600), 0);
    putOnCard(QStringLiteral("sub/") + newerUi);

    Prompts seen;
    QCOMPARE(scan(false, &seen), 0);
    QVERIFY(seen.texts.isEmpty());

    // The same names as plain files are offered.
    QDir(m_root->path(QStringLiteral("/mnt/extsd"))).removeRecursively();
    putOnCard(newerApp);
    QCOMPARE(scan(false, &seen), 1);
    QCOMPARE(seen.texts, QStringList{kAppText});
}

void TstSdUpdateCheck::emptyUiPrefixOffersNothing()
{
    // Without a UI version every name starts with the (empty) UI prefix and fails the UI rule.
    setVersions(QByteArray(), "INDOOR_APP_SIM_TQ01_10032\n");
    putOnCard(kAppPrefix + QStringLiteral("_TQ01_10033.bin"));
    putOnCard(kUiPrefix + QStringLiteral("_TQ01_10033.bin"));
    LogCapture capture;
    Prompts seen;
    QCOMPARE(scan(false, &seen), 0);
    QVERIFY(seen.texts.isEmpty());
    // The app image is not offered either, and no client-id line appears, so the name never
    // reached the app check.
    QCOMPARE(capture.count(QStringLiteral("Client id diff")), 0);
}

void TstSdUpdateCheck::hostileNameReachesTheScriptAsOneArgument()
{
    // A prefix that a shell would take apart in every way it can.
    const QByteArray prefix = "-rf x;$(id)_`id` $HOME_SIM";
    // The UI version line is built from the same prefix, so the card name passes the prefix and
    // number rules (10033 against 10032).
    setVersions(prefix + "_TQ01_10032\n", "INDOOR_APP_SIM_TQ01_10032\n");
    const QString name = QString::fromUtf8(prefix) + QStringLiteral("_TQ01_10033.bin");
    putOnCard(name);
    SimScriptStubs::setOutcome(QStringLiteral("/usr/ztsh/ui_update.sh"), 1);

    LogCapture capture;
    Prompts seen;
    QCOMPARE(scan(true, &seen), 1);
    const QList<SimScriptStubs::Call> calls = SimScriptStubs::calls();
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.at(0).script, QStringLiteral("/usr/ztsh/ui_update.sh"));
    // The whole card path arrives as one argument, so no shell split it at spaces or expanded `$`,
    // backticks or `;`.
    QCOMPARE(calls.at(0).arguments, QStringList{QStringLiteral("/mnt/extsd/") + name});
    QCOMPARE(capture.count(QStringLiteral("ui_update! ->")), 1);
}

// Each row fakes the files of process 4242. The cmdline arguments are NUL-separated, so the length
// is passed explicitly, or the array would end at the first NUL.
void TstSdUpdateCheck::daemonSelectsTheScripts_data()
{
    QTest::addColumn<QByteArray>("comm");
    QTest::addColumn<QByteArray>("cmdline");
    QTest::addColumn<bool>("running");
    QTest::newRow("no process") << QByteArray() << QByteArray() << false;
    QTest::newRow("name") << QByteArray("update_deamon\n") << QByteArray("update_deamon") << true;
    // Here the process name is "sh", but one command-line word ends in update_deamon after its
    // directory, so the daemon counts as running.
    QTest::newRow("word of the command line") << QByteArray("sh\n")
                                              << QByteArray("/bin/sh\0/usr/bin/update_deamon\0-d\0", 33)
                                              << true;
    // Names that merely contain the daemon name, or have it with a prefix or suffix, are other
    // programs.
    QTest::newRow("longer names are other programs")
        << QByteArray("update_deamon2\n") << QByteArray("xupdate_deamon\0update_deamon_x\0", 31) << false;
}

void TstSdUpdateCheck::daemonSelectsTheScripts()
{
    QFETCH(QByteArray, comm);
    QFETCH(QByteArray, cmdline);
    QFETCH(bool, running);
    // Process 1 is present in every row, and /proc/self carries the daemon's name, so a match must
    // come from a numbered entry and not from self.
    QVERIFY(m_root->writeFile(QStringLiteral("/proc/1/comm"), "init\n"));
    QVERIFY(m_root->writeFile(QStringLiteral("/proc/self/comm"), "update_deamon\n")); // not a process
    if (!comm.isNull()) {
        QVERIFY(m_root->writeFile(QStringLiteral("/proc/4242/comm"), comm));
        QVERIFY(m_root->writeFile(QStringLiteral("/proc/4242/cmdline"), cmdline));
    }
    // The helper is checked directly first; the scan below then has to pick the script that
    // matches.
    QCOMPARE(isUpdateDaemonRunning(), running);

    putOnCard(kAppPrefix + QStringLiteral("_TQ01_10033.bin"));
    // Every script fails, so the overlay closes and the scan returns after the one Ok.
    for (const QString &s : SimScriptStubs::scripts())
        SimScriptStubs::setOutcome(s, 1);
    Prompts seen;
    QCOMPARE(scan(true, &seen), 1);
    const QList<SimScriptStubs::Call> calls = SimScriptStubs::calls();
    QCOMPARE(calls.size(), 1);
    // A running daemon switches the app update to app_update1.sh.
    QCOMPARE(calls.at(0).script, running ? QStringLiteral("/usr/ztsh/app_update1.sh") : QStringLiteral("/usr/ztsh/app_update.sh"));
}

void TstSdUpdateCheck::cancelRunsNothingAndEndsTheWalk()
{
    // Two acceptable images: Cancel on the first prompt leaves the second unasked.
    putOnCard(kAppPrefix + QStringLiteral("_TQ01_10033.bin"));
    putOnCard(kAppPrefix + QStringLiteral("_TQ01_10034.bin"));
    putOnCard(kUiPrefix + QStringLiteral("_TQ01_10035.bin"));
    Prompts seen;
    // Images are counted as offered, so Cancel on the first still returns 1, and the other two
    // names are never asked.
    QCOMPARE(scan(false, &seen), 1);
    QCOMPARE(seen.texts.size(), 1);
    // Gives any delayed script or overlay time to appear before checking that none did.
    QTest::qWait(100);
    QVERIFY(SimScriptStubs::calls().isEmpty());
    QVERIFY(!shownOverlay());
}

void TstSdUpdateCheck::overlayFollowsTheScript_data()
{
    QTest::addColumn<int>("status"); // -1: the script is missing
    QTest::addColumn<bool>("staysUp");
    QTest::newRow("exit 1 closes it with the failure notice") << 1 << false;
    QTest::newRow("missing script closes it with the failure notice") << -1 << false;
    QTest::newRow("exit 0 keeps it") << 0 << true;
}

void TstSdUpdateCheck::overlayFollowsTheScript()
{
    QFETCH(int, status);
    QFETCH(bool, staysUp);
    const QString script = QStringLiteral("/usr/ztsh/ui_update.sh");
    // Removing the stub file leaves the script path with nothing to run.
    if (status < 0)
        QFile::remove(m_root->path(script));
    else
        SimScriptStubs::setOutcome(script, status);
    putOnCard(kUiPrefix + QStringLiteral("_TQ01_10033.bin"));

    LogCapture capture;
    bool upWhileRunning = false;
    bool upAfterEnd = false;
    QString plate;
    // Looks at the overlay while the scan is inside it; closes one that stays up for good.
    QTimer watcher;
    watcher.setInterval(20);
    // The slot runs inside the scan's own loop. It sees the overlay while the script is running
    // and records the text of its label.
    connect(&watcher, &QTimer::timeout, [&] {
        UpgradingOverlay *o = shownOverlay();
        if (!o)
            return;
        upWhileRunning = true;
        plate = o->findChild<QLabel *>()->text();
        // Once the log reports the script's end, the slot waits 200 ms. If the same overlay is
        // still shown, it stays up for good; rejecting it then lets the scan return.
        if (capture.count(QStringLiteral("update script done")) == 1) {
            QTest::qWait(200);
            upAfterEnd = shownOverlay() == o;
            o->reject();
        }
    });
    watcher.start();
    Prompts seen;
    // One UI image is offered in every row, whatever the script's exit status.
    QCOMPARE(scan(true, &seen), 1);
    watcher.stop();

    CommWTransition *notice = FullScreenWidget::getInstance()->fTit;
    // Exit 0 keeps the overlay and shows no notice. Exit 1 or a missing script closes it and shows
    // "Update failed" in the full-screen notice.
    if (staysUp) {
        QVERIFY(upWhileRunning);
        QVERIFY(upAfterEnd);
        QVERIFY(notice->isHidden());
    } else {
        QVERIFY(!shownOverlay());
        QVERIFY(!notice->isHidden());
        QCOMPARE(notice->label()->text(), QStringLiteral("Update failed"));
    }
    // The label is checked only when the watcher saw the overlay, because a quick failure may
    // close it between two ticks.
    if (upWhileRunning)
        QCOMPARE(plate, QStringLiteral("升级中，请稍等..."));
}

// The overlay takes its size from the screen width and height of the current profile's
// `CommHander`, and it must be frameless and on top.
void TstSdUpdateCheck::overlayCoversTheProfileScreen()
{
    const CommHander *hander = CommHander::getInstance();
    UpgradingOverlay overlay(FullScreenWidget::getInstance());
    QCOMPARE(overlay.size(), QSize(hander->m_screenWidth, hander->m_screenHeight));
    QCOMPARE(overlay.objectName(), QStringLiteral("upgradingDialog"));
    QCOMPARE(overlay.windowFlags() & (Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
             Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);

    // Screenshots: the prompt and the overlay over the dimmed screen.
    const int profile = ProfileRunner::profile();
    overlay.show();
    QVERIFY(QTest::qWaitForWindowExposed(&overlay));
    // The grab is painted over an opaque grey backdrop, so the parts the overlay leaves
    // see-through come out dimmed in the saved picture.
    QImage screen(overlay.size(), QImage::Format_ARGB32_Premultiplied);
    screen.fill(QColor(238, 238, 238));
    {
        QPainter p(&screen);
        p.drawImage(0, 0, overlay.grab().toImage());
    }
    QVERIFY(ProfileRunner::saveScreenshot(screen, QStringLiteral("update-overlay-profile%1.png").arg(profile)));
    overlay.hide();

    putOnCard(kUiPrefix + QStringLiteral("_TQ01_10033.bin"));
    Prompts seen;
    // The answerer grabs the prompt before cancelling, so exactly one picture is expected.
    QCOMPARE(scan(false, &seen, true), 1);
    QCOMPARE(seen.pictures.size(), 1);
    QVERIFY(ProfileRunner::saveScreenshot(seen.pictures.first(), QStringLiteral("update-prompt-profile%1.png").arg(profile)));
}

void TstSdUpdateCheck::otherProfile()
{
    // A child process running profile 1 would start this test again, so running it there is
    // skipped.
    if (ProfileRunner::profile() == 1)
        QSKIP("this process runs profile 1 already");
    QString log;
    // Reruns the two screen-dependent tests in a child under profile 1; the child's log is printed
    // when it fails.
    const int rc = ProfileRunner::runChild(1, {QStringLiteral("overlayCoversTheProfileScreen"),
                                               QStringLiteral("overlayFollowsTheScript")},
                                           &log);
    QVERIFY2(rc == 0, qPrintable(log));
}

QTEST_MAIN(TstSdUpdateCheck)
#include "tst_sdupdatecheck.moc"
