#ifndef TESTPROGRAM_H
#define TESTPROGRAM_H

#include <QString>
#include <QStringList>

class QProcess;

// Starts programs built by this project from a test. In a cross build the tests run under an
// emulator and so must the programs they start: CTest then sets UI_TEST_EMULATOR (for example
// "/usr/bin/qemu-arm"), which is put in front of the program. Unset in a native build.
class TestProgram
{
public:
    // The folder of the built executables (UI_TEST_BIN_DIR, else the running test's folder).
    static QString binDir();
    // The path of a built executable, e.g. path("controller-sim").
    static QString path(const QString &name);
    // The emulator's command line; empty in a native build.
    static QStringList emulator();
    // The program and arguments with the emulator in front where there is one.
    static QStringList commandLine(const QString &program, const QStringList &arguments = {});
    // Starts program (a path, e.g. from path()) with the emulator in front where there is one.
    static void start(QProcess &process, const QString &program,
                      const QStringList &arguments = {});
};

#endif // TESTPROGRAM_H
