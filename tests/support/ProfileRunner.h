#ifndef PROFILERUNNER_H
#define PROFILERUNNER_H

#include <QString>
#include <QStringList>

class QImage;

// The screen profile is fixed by the first CommHander::getInstance of a process. A widget test
// creates the facade itself in initTestCase, with profile() and after whatever private root it
// needs, runs its profile-dependent functions in its own process (profile 0), and runs the same
// functions for profile 1 in a child process of its own executable, started by runChild with
// UI_TEST_PROFILE set and the functions named on the command line:
//
//     void TstX::initTestCase() { ...; CommHander::getInstance(ProfileRunner::profile()); }
//     void TstX::otherProfile()
//     {
//         if (ProfileRunner::profile() == 1)
//             QSKIP("this process runs profile 1 already");
//         QString log;
//         const int rc = ProfileRunner::runChild(1, {"geometry", "screenshot"}, &log);
//         QVERIFY2(rc == 0, qPrintable(log));
//     }
//
// A misspelt function name makes the child fail, so the list cannot silently run nothing.
class ProfileRunner
{
public:
    // The profile of this test process: UI_TEST_PROFILE, 0 when unset.
    static int profile();
    // Runs the named test functions of this executable (every function when none is named) in
    // a child process with the given profile, started through TestProgram::start so that it runs
    // under the test emulator too; the wait is bounded. Returns the child's exit code, -1 when it
    // did not finish or crashed; its output, with a line saying why when it did not finish,
    // goes to *log.
    static int runChild(int profile, const QStringList &functions, QString *log);
    // The folder for screenshots: screenshots/ beside the folder of the built executables
    // (UI_TEST_BIN_DIR, else the running test's own folder); created on demand.
    static QString screenshotDir();
    // Saves a picture as <screenshotDir>/<name>; false when it could not be written.
    static bool saveScreenshot(const QImage &image, const QString &name);
};

#endif // PROFILERUNNER_H
