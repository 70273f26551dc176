#ifndef PROFILERUNNER_H
#define PROFILERUNNER_H

#include <QString>
#include <QStringList>

class QImage;

// The screen profile is fixed by the first CommHander::getInstance of a process. A widget test
// runs its profile-dependent functions for the other profile by starting itself again with
// UI_TEST_PROFILE set, naming those functions on the command line.
class ProfileRunner
{
public:
    // The profile of this test process: UI_TEST_PROFILE, 0 when unset.
    static int profile();
    // Runs the named test functions of this executable in a child process with the given
    // profile (bounded wait). Returns its exit code (-1 when it did not finish); its output
    // goes to *log.
    static int runChild(int profile, const QStringList &functions, QString *log);
    // Saves a picture as $UI_TEST_BIN_DIR/../screenshots/<name>; false when the variable is
    // unset or the file could not be written.
    static bool saveScreenshot(const QImage &image, const QString &name);
};

#endif // PROFILERUNNER_H
