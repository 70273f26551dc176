// The image writer page: which candidate image each procedure takes (and at which speed), the
// error dialog when none passes, the bar that only moves forward whatever the writer's signals
// say, the bounded finish wait, and a whole update on a staged root, failed or not.
#include "sim/stubs/SimScriptStubs.h"
#include "sim/update/SimUpdateSeeder.h"
#include "ctrl/RawFile.h"
#include "support/ProfileRunner.h"
#include "support/TestRoot.h"
#include "sys/CommHander.h"
#include "update/UpdateErr.h"
#include "update/UpdateFiles.h"
#include "update/UpdateForm.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <sys/stat.h>

namespace {
// Nineteen bytes repeated 3000 times, 57000 bytes in all. kMd5 is their MD5 as lower-case hex, and
// it is the digest every passing candidate must report in c.md5.
const QByteArray kImage = QByteArray("update image bytes ").repeated(3000);
const QByteArray kMd5 = QCryptographicHash::hash(kImage, QCryptographicHash::Md5).toHex();

// One staged file: "image:<path>" writes the image there; "md5:<path>:<named path>" a checksum
// file naming the image; "badmd5:..." one with another checksum; "emptymd5:<path>" an empty one;
// "uppermd5:..." the right checksum in upper case; "folder:<path>", "pipe:<path>" those.
bool stage(TestRoot &root, const QString &spec)
{
    // Fields are split on every ':', so a staged path cannot contain one. value() yields an empty
    // string for a missing field, which is how "emptymd5:<path>" and "md5:<path>:" end up naming
    // no image.
    const QStringList f = spec.split(QLatin1Char(':'));
    const QString kind = f.value(0);
    const QString path = f.value(1);
    const QByteArray named = f.value(2).toUtf8();
    if (kind == QLatin1String("image"))
        return root.writeFile(path, kImage);
    if (kind == QLatin1String("md5"))
        return root.writeFile(path, kMd5 + "  " + named + "\n");
    if (kind == QLatin1String("badmd5"))
        return root.writeFile(path, QByteArray(32, '0') + "  " + named + "\n");
    if (kind == QLatin1String("uppermd5"))
        return root.writeFile(path, kMd5.toUpper() + "  " + named + "\n");
    if (kind == QLatin1String("emptymd5"))
        return root.writeFile(path, QByteArray());
    if (kind == QLatin1String("folder"))
        return QDir().mkpath(root.path(path));
    if (kind == QLatin1String("pipe")) {
        // mkfifo creates no parent folders, so the folder is made first. mkfifo returns 0 on
        // success.
        QDir().mkpath(QFileInfo(root.path(path)).absolutePath());
        return ::mkfifo(QFile::encodeName(root.path(path)).constData(), 0600) == 0;
    }
    // An unknown kind stages nothing and returns false, which the callers' QVERIFY2 reports
    // together with the spec.
    return false;
}

QProgressBar *bar(UpdateForm &form)
{
    // The bar is looked up by object name. A missing child gives nullptr, which the tests
    // dereference without a check.
    return form.findChild<QProgressBar *>(QStringLiteral("progressBar"));
}

QLabel *stateLabel(UpdateForm &form)
{
    return form.findChild<QLabel *>(QStringLiteral("lbstate"));
}

// Every wait the form makes is shortened. A finish wait whose bar never reaches its target here
// lasts 60 polls of 5 ms.
UpdateForm::Timing fastTiming()
{
    UpdateForm::Timing t;
    t.catchUpMs = 1;
    t.handOverMs = 1;
    t.finishPolls = 60;
    t.finishPollMs = 5;
    return t;
}

// Calls of the staged "reboot" stub.
int rebootStubCalls()
{
    // Counts every recorded stub call whose script is /sbin/reboot, across all calls
    // SimScriptStubs has kept.
    int n = 0;
    for (const SimScriptStubs::Call &c : SimScriptStubs::calls())
        n += c.script == QLatin1String("/sbin/reboot") ? 1 : 0;
    return n;
}

bool exists(const TestRoot &root, const QString &devicePath)
{
    // Checks the staged copy of devicePath, as root.path() maps it.
    return QFileInfo::exists(root.path(devicePath));
}

// Rejects the first UpdateErr that runs modally (as a key would) and notes that it came.
class ErrDialogWatch : public QObject
{
public:
    // The checks right after an update call expect the dialog already seen, so this timer does its
    // work while that call is still inside the dialog's modal loop. Each 10 ms tick that finds an
    // UpdateErr as the active modal widget counts it and rejects it.
    ErrDialogWatch()
    {
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (auto *dialog = qobject_cast<UpdateErr *>(QApplication::activeModalWidget())) {
                ++m_seen;
                dialog->reject();
            }
        });
        m_timer.start();
    }
    int seen() const { return m_seen; }

private:
    QTimer m_timer;
    int m_seen = 0;
};

class FailingWrite : public RawFile
{
public:
    // The first write, at offset 0, goes through, so the partition is changed. Every later offset
    // fails with EIO.
    bool writeAt(qint64 offset, const char *data, qint64 length) override
    {
        if (offset > 0) {
            setError(QStringLiteral("write"), EIO);
            return false;
        }
        return RawFile::writeAt(offset, data, length);
    }
};
} // namespace

class TstUpdateForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void candidates_data();
    void candidates();
    void failedCheckShowsTheErrorDialog_data();
    void failedCheckShowsTheErrorDialog();
    void barNeverMovesBack_data();
    void barNeverMovesBack();
    void handlersInTheWriterThreadStartTheTimer();
    void finishRemovesTheImagesFilesAndWaitsBounded_data();
    void finishRemovesTheImagesFilesAndWaitsBounded();
    void wholeUpdate_data();
    void wholeUpdate();
    void failedWriteKeepsFilesAndDoesNotRestart();
    void failedRestartIsShown_data();
    void failedRestartIsShown();
    void geometry();
    void screenshot();
    void otherProfile();

private:
    // Created once in initTestCase and kept for the whole run. Tests that stage files also make
    // their own TestRoot.
    QScopedPointer<TestRoot> m_root;
};

void TstUpdateForm::initTestCase()
{
    m_root.reset(new TestRoot);
    // Stops the CommHander timer of the running profile before any form is made.
    CommHander::getInstance(ProfileRunner::profile())->stopTimer();
}

void TstUpdateForm::candidates_data()
{
    QTest::addColumn<bool>("ui");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("image"); // empty: no candidate passes
    QTest::addColumn<uint>("speed");

    // Both the /tmp/img pair and the data partition pair pass. The staged pair is taken, at 200.
    QTest::newRow("staged application checksum names its image")
        << false << QStringList{"image:/tmp/img/app.bin", "md5:/tmp/img/app_md5:/tmp/img/app.bin",
                                "image:/ztdisk/img/indoor.bin", "md5:/ztdisk/img/app_md5:/ztdisk/img/indoor.bin"}
        << "/tmp/img/app.bin" << 200u;
    // The staged checksum fails, and the data partition pair is skipped even though it passes. The
    // next candidate is the card, whose checksum names "/x" without effect, and the staged speed
    // of 200 is kept.
    QTest::newRow("staged fails: the card's copy, speed kept")
        << false << QStringList{"image:/tmp/img/app.bin", "badmd5:/tmp/img/app_md5:/tmp/img/app.bin",
                                "image:/ztdisk/img/indoor.bin", "md5:/ztdisk/img/app_md5:/ztdisk/img/indoor.bin",
                                "image:/mnt/extsd/ztTimg/indoor.bin", "md5:/mnt/extsd/ztTimg/app_md5:/x"}
        << "/mnt/extsd/ztTimg/indoor.bin" << 200u;
    // With no staged checksum file, the data partition's checksum is read. Its digest is used, but
    // the image is the partition's own indoor.bin at 90, whatever path follows the digest.
    QTest::newRow("data partition: the second field is never read")
        << false << QStringList{"image:/ztdisk/img/indoor.bin", "md5:/ztdisk/img/app_md5:/tmp/img/other.bin",
                                "image:/tmp/img/other.bin"}
        << "/ztdisk/img/indoor.bin" << 90u;
    // After the data partition fails, the card is tried and keeps the 90.
    QTest::newRow("data partition fails: the card's copy at 90")
        << false << QStringList{"image:/ztdisk/img/indoor.bin", "badmd5:/ztdisk/img/app_md5:/ztdisk/img/indoor.bin",
                                "image:/mnt/extsd/ztTimg/indoor.bin", "md5:/mnt/extsd/ztTimg/app_md5:"}
        << "/mnt/extsd/ztTimg/indoor.bin" << 90u;
    // The data partition image has no checksum file there and the card's digest is wrong, so
    // selection returns false.
    QTest::newRow("no application candidate")
        << false << QStringList{"image:/ztdisk/img/indoor.bin", "badmd5:/mnt/extsd/ztTimg/app_md5:"} << "" << 0u;
    QTest::newRow("staged interface checksum")
        << true << QStringList{"image:/tmp/img/ui.bin", "md5:/tmp/img/ui_md5:/tmp/img/ui.bin"} << "/tmp/img/ui.bin"
        << 160u;
    QTest::newRow("interface checksum on the data partition")
        << true << QStringList{"image:/ztdisk/img/ui.bin", "md5:/ztdisk/img/ui_md5:/ztdisk/img/ui.bin"}
        << "/ztdisk/img/ui.bin" << 90u;
    // A failed staged interface checksum ends the search. The valid data partition pair is not
    // tried, unlike the application's fallback.
    QTest::newRow("staged interface checksum fails: no second candidate")
        << true << QStringList{"image:/tmp/img/ui.bin", "badmd5:/tmp/img/ui_md5:/tmp/img/ui.bin",
                               "image:/ztdisk/img/ui.bin", "md5:/ztdisk/img/ui_md5:/ztdisk/img/ui.bin"}
        << "" << 0u;
    QTest::newRow("the card is never an interface candidate")
        << true << QStringList{"image:/mnt/extsd/ztTimg/indoor.bin", "md5:/mnt/extsd/ztTimg/app_md5:"} << "" << 0u;
}

void TstUpdateForm::candidates()
{
    QFETCH(bool, ui);
    QFETCH(QStringList, files);
    QFETCH(QString, image);
    QFETCH(uint, speed);

    TestRoot root;
    for (const QString &f : files)
        QVERIFY2(stage(root, f), qPrintable(f));
    // Filled by the selector. Its fields are compared only when selection passes.
    UpdateForm::Candidate c;
    // The static selectors look at the files staged in root just above. Their bool result says
    // whether any candidate passed.
    const bool passed = ui ? UpdateForm::selectUiImage(&c) : UpdateForm::selectAppImage(&c);
    QCOMPARE(passed, !image.isEmpty());
    if (passed) {
        QCOMPARE(c.image, image);
        QCOMPARE(c.speed, speed);
        QCOMPARE(c.md5, kMd5);
    }
}

void TstUpdateForm::failedCheckShowsTheErrorDialog_data()
{
    QTest::addColumn<bool>("ui");
    QTest::addColumn<QStringList>("files");

    const QString app = QStringLiteral("/tmp/img/app.bin");
    QTest::newRow("application: checksum differs")
        << false << QStringList{"image:" + app, "badmd5:/tmp/img/app_md5:" + app};
    // An empty checksum file has no digest to match.
    QTest::newRow("application: empty checksum file") << false << QStringList{"image:" + app, "emptymd5:/tmp/img/app_md5"};
    // The right digits in upper case still fail.
    QTest::newRow("application: upper-case digits") << false << QStringList{"image:" + app, "uppermd5:/tmp/img/app_md5:" + app};
    // Here the checksum names a folder, and in the next row a pipe, rather than a regular file.
    // Both fail.
    QTest::newRow("application: a path to a folder")
        << false << QStringList{"folder:/tmp/img/dir", "md5:/tmp/img/app_md5:/tmp/img/dir"};
    QTest::newRow("application: a path to a pipe")
        << false << QStringList{"pipe:/tmp/img/fifo", "md5:/tmp/img/app_md5:/tmp/img/fifo"};
    // The checksum sits on the data partition, but no image is staged there.
    QTest::newRow("application: missing image") << false << QStringList{"md5:/ztdisk/img/app_md5:"};
    QTest::newRow("interface: checksum differs")
        << true << QStringList{"image:/ztdisk/img/ui.bin", "badmd5:/ztdisk/img/ui_md5:/ztdisk/img/ui.bin"};
    QTest::newRow("interface: missing image") << true << QStringList{"md5:/ztdisk/img/ui_md5:/ztdisk/img/ui.bin"};
}

void TstUpdateForm::failedCheckShowsTheErrorDialog()
{
    QFETCH(bool, ui);
    QFETCH(QStringList, files);

    TestRoot root;
    for (const QString &f : files)
        QVERIFY2(stage(root, f), qPrintable(f));
    // A pending interface update and its image.
    if (!ui) {
        // Application rows also stage a valid interface pair, so the checks below can show that an
        // application failure leaves it in place.
        QVERIFY(stage(root, QStringLiteral("image:/ztdisk/img/ui.bin")));
        QVERIFY(stage(root, QStringLiteral("md5:/ztdisk/img/ui_md5:/ztdisk/img/ui.bin")));
    }

    UpdateForm form;
    // The form itself finishes once the error dialog is dismissed. Result 1 is QDialog::Accepted.
    QSignalSpy finished(&form, &QDialog::finished);
    // The watch is created before the update call because that call stays in the error dialog's
    // modal loop until the watch rejects it.
    ErrDialogWatch watch;
    if (ui)
        form.updateUiImage();
    else
        form.updateAppImage();

    // There is one dialog and one finished signal, and no writer is created because no candidate
    // passed.
    QCOMPARE(watch.seen(), 1);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), 1);
    QVERIFY(!form.writer());
    // An application failure leaves the interface update alone; an interface failure removes
    // its checksum file, never the image it names.
    QCOMPARE(exists(root, QStringLiteral("/ztdisk/img/ui_md5")), !ui);
    // mid(6) drops the "image:" prefix. A failed check deletes no staged image file.
    for (const QString &f : files) {
        if (f.startsWith(QLatin1String("image:")))
            QVERIFY2(exists(root, f.mid(6)), qPrintable(f));
    }
    if (!ui)
        QVERIFY(exists(root, QStringLiteral("/ztdisk/img/ui.bin")));
}

void TstUpdateForm::barNeverMovesBack_data()
{
    // Steps: "e<ms>,<target>" estimate, "r<rate>" step ended, "t<n>" n step-timer ticks.
    QTest::addColumn<QStringList>("steps");
    // After each run of ticks: "<bar value>@<step interval>".
    QTest::addColumn<QStringList>("seen");

    // Trace: e142,10 sets interval 142 and target 10, so 20 ticks stop at 10. r10 changes nothing.
    // e900,100 lets 5 ticks go from 10 to 15 at 900. r100 switches to the 50 ms interval, and 200
    // ticks reach 100 and stop there.
    QTest::newRow("estimate, end, estimate, end")
        << QStringList{"e142,10", "t20", "r10", "t3", "e900,100", "t5", "r100", "t200"}
        << QStringList{"10@142", "10@142", "15@900", "100@50"};
    // The step ends at 4 of 10. The bar then catches up to 10 at 50 and stays.
    QTest::newRow("step ends before the estimate is reached")
        << QStringList{"e142,10", "t4", "r10", "t20"} << QStringList{"4@142", "10@50"};
    // After 60@5, neither rate 10 nor target 30 lowers the bar, and the later estimate's 7 ms is
    // not taken either.
    QTest::newRow("a target below the bar changes only the target")
        << QStringList{"e5,60", "t60", "r10", "t5", "e7,30", "t5"} << QStringList{"60@5", "60@5", "60@5"};
    // r100 comes first, so 30 ticks give 30 at 50. An estimate to 10 and a rate of 10, both below
    // 30, change nothing. e9,100 then takes the bar to 100 at 9.
    QTest::newRow("signals in reverse order")
        << QStringList{"r100", "t30", "e142,10", "t5", "r10", "t5", "e9,100", "t100"}
        << QStringList{"30@50", "30@50", "30@50", "100@9"};
}

void TstUpdateForm::barNeverMovesBack()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, seen);

    UpdateForm form;
    QProgressBar *b = bar(form);
    QStringList observed;
    int last = 0;
    for (const QString &step : steps) {
        // mid(1) strips the one-letter step kind.
        const QString arg = step.mid(1);
        if (step.startsWith(QLatin1Char('e'))) {
            const QStringList p = arg.split(QLatin1Char(','));
            form.handleEstimateSpeed(p.at(0).toUInt(), p.at(1).toUInt());
        } else if (step.startsWith(QLatin1Char('r'))) {
            form.handleRateOfProgress(arg.toUInt());
        } else {
            // The timer's own firing, driven here: one tick per call.
            for (int i = 0; i < arg.toInt(); ++i) {
                // Nothing here spins the event loop, so the form's own timer cannot add ticks
                // between these calls.
                form.timeout();
                // Checked after every tick, not only at the end of a run. last is carried across
                // runs.
                QVERIFY2(b->value() >= last, qPrintable(step));
                last = b->value();
            }
            // One entry per run of ticks, matching the seen column.
            observed << QStringLiteral("%1@%2").arg(b->value()).arg(form.stepInterval());
        }
    }
    QCOMPARE(observed, seen);
}

void TstUpdateForm::handlersInTheWriterThreadStartTheTimer()
{
    UpdateForm form;
    form.setTiming(fastTiming());
    // The handlers run in the thread that emits, which has no event loop.
    QThread *writer = QThread::create([&form] { form.handleEstimateSpeed(2, 30); });
    writer->start();
    // Joined before the check, so the handler has returned. The thread is deleted here because
    // QThread::create leaves ownership to the caller.
    QVERIFY(writer->wait(10000));
    delete writer;
    // QTRY_COMPARE spins the GUI event loop. The bar can only reach 30 if the handler, though it
    // ran in a thread without a loop, started the form's timer where that loop drives it.
    QTRY_COMPARE(bar(form)->value(), 30);
    QCOMPARE(form.targetRate(), 30u);
}

void TstUpdateForm::finishRemovesTheImagesFilesAndWaitsBounded_data()
{
    QTest::addColumn<bool>("ui");
    QTest::addColumn<QStringList>("removed");
    QTest::addColumn<QStringList>("kept");
    // Files that neither procedure removes: the staged pair in /tmp/img, the staged interface
    // checksum and the interface image on the data partition.
    const QStringList staged{"/tmp/img/app_md5", "/tmp/img/app.bin", "/tmp/img/ui_md5", "/ztdisk/img/ui.bin"};
    // A finished application update removes the images and checksum files on the data partition
    // and the card, but keeps the interface checksum.
    QTest::newRow("application")
        << false
        << QStringList{"/ztdisk/img/indoor.bin", "/ztdisk/img/app_md5", "/mnt/extsd/ztTimg/indoor.bin",
                       "/mnt/extsd/ztTimg/app_md5"}
        << (QStringList(staged) << "/ztdisk/img/ui_md5");
    // A finished interface update removes only its own checksum file, and its image stays.
    QTest::newRow("interface")
        << true << QStringList{"/ztdisk/img/ui_md5"}
        << (QStringList(staged) << "/ztdisk/img/indoor.bin" << "/ztdisk/img/app_md5" << "/mnt/extsd/ztTimg/indoor.bin"
                                << "/mnt/extsd/ztTimg/app_md5");
}

void TstUpdateForm::finishRemovesTheImagesFilesAndWaitsBounded()
{
    QFETCH(bool, ui);
    QFETCH(QStringList, removed);
    QFETCH(QStringList, kept);

    TestRoot root;
    // Every listed file exists first as "x", so a removal shows up as a missing file.
    for (const QString &f : removed + kept)
        QVERIFY(root.writeFile(f, "x"));
    // Staged so that the procedure passes and its kind is set: the candidate's checksum file
    // is among the files above and is rewritten to match.
    const QString image = ui ? QStringLiteral("/ztdisk/img/ui.bin") : QStringLiteral("/tmp/img/app.bin");
    QVERIFY(stage(root, "image:" + image));
    QVERIFY(stage(root, QStringLiteral("md5:%1:%2").arg(ui ? "/tmp/img/ui_md5" : "/tmp/img/app_md5", image)));

    UpdateForm form;
    UpdateForm::Timing timing = fastTiming();
    // 4 polls of 40 ms mean handleUpdateFinish must take at least 160 ms, which is checked below.
    timing.finishPolls = 4;
    timing.finishPollMs = 40;
    form.setTiming(timing);
    // No partitions staged: the writer fails at once and sends nothing but its failure.
    QSignalSpy failed(&form, &UpdateForm::updateFailed);
    if (ui)
        form.updateUiImage();
    else
        form.updateAppImage();
    // The writer is made because the candidate passed. Waiting on it and on the failure signal
    // puts the form in its failed state before the finish is called.
    QVERIFY(form.writer());
    QVERIFY(form.writer()->wait(10000));
    QTRY_COMPARE(failed.count(), 1);

    // The bar (0) never reaches the target (100): the wait ends after its polls.
    form.handleRateOfProgress(100);
    QSignalSpy reboot(&form, &UpdateForm::rebootRequested);
    QElapsedTimer clock;
    clock.start();
    // Called directly and synchronously, so the clock measures the whole bounded wait.
    form.handleUpdateFinish();
    QVERIFY(clock.elapsed() >= 4 * 40);
    // A restart is still requested after the wait runs out, and the files are removed as for a
    // finished update.
    QTRY_COMPARE(reboot.count(), 1);
    for (const QString &f : removed)
        QVERIFY2(!exists(root, f), qPrintable(f));
    for (const QString &f : kept)
        QVERIFY2(exists(root, f), qPrintable(f));
}

void TstUpdateForm::wholeUpdate_data()
{
    QTest::addColumn<bool>("ui");
    QTest::newRow("application, staged in /tmp/img") << false;
    QTest::newRow("interface, on the data partition") << true;
}

void TstUpdateForm::wholeUpdate()
{
    QFETCH(bool, ui);
    TestRoot root;
    SimUpdateSeeder::Options options;
    // One MiB partitions, with image sizes that are not whole KiB: 307205 and 204807 bytes.
    options.appPartitionKiB = 1024;
    options.uiPartitionKiB = 1024;
    options.appImageBytes = 300 * 1024 + 5;
    options.uiImageBytes = 200 * 1024 + 7;
    QString error;
    QVERIFY2(SimUpdateSeeder::seed(options, &error), qPrintable(error));
    // Script stubs are written into the root, so the restart runs the /sbin/reboot stub and the
    // call is recorded.
    QVERIFY(root.writeScriptStubs());
    const QString part = root.path(SimUpdateSeeder::devicePath(ui ? SimUpdateSeeder::kUiDevice : SimUpdateSeeder::kAppDevice));
    // Where the seeder places each image: the staged folder for the application, the data
    // partition for the interface.
    const QString imagePath = ui ? QStringLiteral("/ztdisk/img/ui.bin") : QStringLiteral("/tmp/img/indoor.bin");
    const QByteArray image = root.readFile(imagePath);
    QVERIFY(!image.isEmpty());

    UpdateForm form;
    form.setTiming(fastTiming());
    // Zero writer pauses keep the run short.
    form.setWriterPauses(0, 0);
    QSignalSpy reboot(&form, &UpdateForm::rebootRequested);
    if (ui)
        form.updateUiImage();
    else
        form.updateAppImage();
    QVERIFY(form.writer());
    // The speed the selection chose: 200 for the staged application and 90 for the interface on
    // the data partition, as in the candidates rows.
    QCOMPARE(form.writer()->m_speed, ui ? 90u : 200u);
    form.show();
    // Allows up to 20 s for the write and the finish wait together.
    QTRY_COMPARE_WITH_TIMEOUT(reboot.count(), 1, 20000);
    QTRY_COMPARE(bar(form)->value(), 100);
    QVERIFY(form.writer()->wait(10000));

    QFile f(part);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The partition starts with the image bytes and keeps its 1 MiB size, so writing neither grows
    // nor truncates it.
    QCOMPARE(f.read(image.size()), image);
    QCOMPARE(f.size(), qint64(1024 * 1024));
    // The interface update removes its checksum file only, the application update leaves it.
    QCOMPARE(exists(root, QStringLiteral("/ztdisk/img/ui_md5")), !ui);
    // The image itself stays, whichever procedure ran.
    QVERIFY(exists(root, imagePath));
    QCOMPARE(reboot.count(), 1);
    // The restart reaches the program once.
    QTRY_COMPARE_WITH_TIMEOUT(rebootStubCalls(), 1, 10000);
}

void TstUpdateForm::failedRestartIsShown_data()
{
    QTest::addColumn<bool>("missing");
    QTest::addColumn<bool>("said");
    // The stub is present but set to outcome 1, a failure that must be reported.
    QTest::newRow("the restart program fails") << false << true;
    // The stub is removed from the root.
    QTest::newRow("no restart program") << true << true;
    // The stub is left as written, so the restart goes through and nothing is shown.
    QTest::newRow("the restart is taken: nothing said") << false << false;
}

void TstUpdateForm::failedRestartIsShown()
{
    QFETCH(bool, missing);
    QFETCH(bool, said);
    TestRoot root;
    SimUpdateSeeder::Options options;
    options.appPartitionKiB = 1024;
    options.appImageBytes = 100 * 1024;
    QVERIFY(SimUpdateSeeder::seed(options));
    QVERIFY(root.writeScriptStubs());
    if (missing)
        QVERIFY(QFile::remove(root.path(QStringLiteral("/sbin/reboot"))));
    else if (said)
        QVERIFY(SimScriptStubs::setOutcome(QStringLiteral("/sbin/reboot"), 1));

    UpdateForm form;
    form.setTiming(fastTiming());
    form.setWriterPauses(0, 0);
    QSignalSpy reboot(&form, &UpdateForm::rebootRequested);
    QSignalSpy rebootFailed(&form, &UpdateForm::rebootFailed);
    form.updateAppImage();
    form.show();
    // The restart is requested in all three rows; only its result differs.
    QTRY_COMPARE_WITH_TIMEOUT(reboot.count(), 1, 20000);
    QTRY_COMPARE(bar(form)->value(), 100);
    QVERIFY(form.writer()->wait(10000));
    if (said) {
        // The page does not stay at 100 % with no word.
        QTRY_COMPARE_WITH_TIMEOUT(rebootFailed.count(), 1, 10000);
        // The state label shows the failure, and its text is printed when the check fails.
        QVERIFY2(stateLabel(form)->text().contains(QLatin1String("could not restart")),
                 qPrintable(stateLabel(form)->text()));
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(rebootStubCalls(), 1, 10000);
        // A short wait after the stub ran, so a late rebootFailed would have arrived before the
        // count is checked.
        QTest::qWait(50);
        QCOMPARE(rebootFailed.count(), 0);
        QVERIFY(!stateLabel(form)->text().contains(QLatin1String("could not restart")));
    }
}

void TstUpdateForm::failedWriteKeepsFilesAndDoesNotRestart()
{
    TestRoot root;
    SimUpdateSeeder::Options options;
    options.appPartitionKiB = 1024;
    options.uiPartitionKiB = 1024;
    options.appImageBytes = 300 * 1024;
    // The application image is placed on the data partition, so that candidate is the one written.
    options.appFolder = QStringLiteral("/ztdisk/img");
    QVERIFY(SimUpdateSeeder::seed(options));
    QVERIFY(root.writeScriptStubs());
    // A card checksum file is staged too; a finished application update would remove it.
    QVERIFY(root.writeFile(QStringLiteral("/mnt/extsd/ztTimg/app_md5"), "x"));

    UpdateForm form;
    form.setTiming(fastTiming());
    form.setWriterPauses(0, 0);
    // Every RawFile the writer opens is a FailingWrite: the write at offset 0 changes the
    // partition and the next one fails.
    form.setFileFactory([] { return std::make_unique<FailingWrite>(); });
    QSignalSpy reboot(&form, &UpdateForm::rebootRequested);
    QSignalSpy failed(&form, &UpdateForm::updateFailed);
    // Read before the update, so the check below shows that the failure changed the text.
    const QString before = stateLabel(form)->text();
    form.updateAppImage();
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, 20000);
    QVERIFY(form.writer()->wait(10000));
    // A failed write requests no restart and runs no restart program.
    QCOMPARE(reboot.count(), 0);
    QCOMPARE(rebootStubCalls(), 0);
    QVERIFY(stateLabel(form)->text() != before);
    QVERIFY(stateLabel(form)->text().contains(QLatin1String("failed")));
    // Every image and checksum file stays, unlike after a finished update.
    for (const char *f : {"/ztdisk/img/indoor.bin", "/ztdisk/img/app_md5", "/ztdisk/img/ui_md5",
                          "/mnt/extsd/ztTimg/app_md5"})
        QVERIFY2(exists(root, QLatin1String(f)), f);
}

void TstUpdateForm::geometry()
{
    CommHander *h = CommHander::getInstance();
    UpdateForm form;
    // The form fills the screen CommHander reports. The bar width depends only on whether
    // m_screenType is 1.
    QCOMPARE(form.size(), QSize(h->m_screenWidth, h->m_screenHeight));
    QCOMPARE(bar(form)->width(), h->m_screenType == 1 ? 788 : 985);
    // The bar runs from 0 to 100, so its value reads as a percentage.
    QCOMPARE(bar(form)->minimum(), 0);
    QCOMPARE(bar(form)->maximum(), 100);
    QCOMPARE(stateLabel(form)->text(), QStringLiteral("Upgrading in progress, please do not disconnect power ..."));
}

void TstUpdateForm::screenshot()
{
    // Each picture is named after the profile, so runs of both profiles keep separate files.
    const int profile = CommHander::getInstance()->m_screenType;
    {
        UpdateForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // At 1 ms per step toward 100, 42 ticks put the bar at 42.
        form.handleEstimateSpeed(1, 100);
        for (int i = 0; i < 42; ++i)
            form.timeout();
        QVERIFY(ProfileRunner::saveScreenshot(form.grab().toImage(),
                                              QStringLiteral("update-writer-midway-profile%1.png").arg(profile)));
    }
    {
        UpdateForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.handleEstimateSpeed(1, 100);
        // 63 ticks put the bar at 63 before the failure.
        for (int i = 0; i < 63; ++i)
            form.timeout();
        QSignalSpy failed(&form, &UpdateForm::updateFailed);
        // changed is true, so this is a failure that comes after the partition was written to.
        form.handleWriteFailed(true, QStringLiteral("write at 655360: Input/output error"));
        QTRY_COMPARE(failed.count(), 1);
        // The two-line failure text grows its label through a posted layout request: the
        // picture is taken once the layout has taken it, not whenever the wait above ended.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QVERIFY(ProfileRunner::saveScreenshot(form.grab().toImage(),
                                              QStringLiteral("update-writer-failed-profile%1.png").arg(profile)));
    }
}

void TstUpdateForm::otherProfile()
{
    if (ProfileRunner::profile() == 1)
        QSKIP("this process runs profile 1 already");
    QString log;
    // Reruns geometry and screenshot in a child process under profile 1. Its log is printed when
    // it exits non-zero.
    const int rc = ProfileRunner::runChild(1, {QStringLiteral("geometry"), QStringLiteral("screenshot")}, &log);
    QVERIFY2(rc == 0, qPrintable(log));
}

QTEST_MAIN(TstUpdateForm)
#include "tst_updateform.moc"
