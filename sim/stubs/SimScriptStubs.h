#ifndef SIMSCRIPTSTUBS_H
#define SIMSCRIPTSTUBS_H

#include <QList>
#include <QString>
#include <QStringList>

// Stand-ins for the device's maintenance scripts and tools ("/usr/ztsh/ui_update.sh", the
// identity installer and remover, "umount", "reboot"), written under the path root by the
// stand-in controller's seeders and by tests (TestRoot::writeScriptStubs).
// A stub records each call in one call log under the root, a line with its device path and
// its argument count followed by one line per argument, then ends with the exit status (after
// the delay) that its status file names; without a status file it exits 0 at once. The status
// file is each stub's failure switch (setOutcome, or "echo 1 > <root>/tmp/sim/script-status/NAME").
// Ending with 0, the identity installer leaves a copy of its record in "/tmp/ztsn/" and the
// remover deletes the installed record it is named by, as the device's scripts do; a failing
// call does neither.
// A stub whose output file is set prints it first (before the delay), as a tool that answers
// does ("ping", the Wi-Fi chip's station list).
//
// The scripts stubbed are the rows of one table (scripts()); a script needed later becomes a
// row there. An argument holding a line feed takes more than one line of the log: the reader
// then splits it (the count keeps later calls in step).
class SimScriptStubs
{
public:
    struct Call
    {
        QString script; // device path, e.g. "/usr/ztsh/ui_update.sh"
        QStringList arguments;
    };

    static constexpr const char *kCallLog = "/tmp/sim/script-calls.log";
    static constexpr const char *kStatusFolder = "/tmp/sim/script-status";
    static constexpr const char *kOutputFolder = "/tmp/sim/script-output";

    // The device paths of every stubbed script.
    static QStringList scripts();
    // Writes every stub under the current path root; false (with `error`) on failure.
    static bool writeAll(QString *error = nullptr);
    // Writes the stub of one script (any device path; it need not be a row of the table).
    // Without a path root only the device's own scripts are written (see isWrittenUnder).
    static bool write(const QString &devicePath, QString *error = nullptr);
    // Whether the stub of `devicePath` is written under `root`: always under a path root; on a
    // system's own paths (an empty root, as on the emulated board) only the device's own
    // scripts and tools ("/usr/ztsh/", "/etc/init/hugeic/"), which such a system lacks, never
    // a program of the system itself ("/bin/umount", "/sbin/reboot", "/bin/ping").
    static bool isWrittenUnder(const QString &devicePath, const QString &root);
    // How the script's next calls end: exit status (0 to 255) after delaySeconds (0 to 3600).
    static bool setOutcome(const QString &devicePath, int exitStatus, int delaySeconds = 0);
    // What the script's next calls print on their standard output; empty: nothing.
    static bool setOutput(const QString &devicePath, const QByteArray &output);
    // The calls logged so far, oldest first.
    static QList<Call> calls();
    static bool clearCalls();

private:
    static QString statusPath(const QString &devicePath);
    static QString outputPath(const QString &devicePath);
    static QByteArray shellQuoted(const QString &text);
};

#endif // SIMSCRIPTSTUBS_H
