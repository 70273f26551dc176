#ifndef PROGRAMRUNNER_H
#define PROGRAMRUNNER_H

#include <QByteArray>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>

class QProcess;
class QTimer;

// How a program started by ProgramRunner ended.
struct ProgramResult
{
    enum Outcome {
        NotFound,      // no executable file of that name under the path root: nothing ran
        FailedToStart, // the file is there but could not be executed (bad interpreter, ...)
        Exited,        // it ended by itself; exitCode holds its status
        Crashed,       // it was ended by a signal that was not ours
        TimedOut       // it outlived its time bound and was killed (with its process group)
    };

    Outcome outcome = NotFound;
    int exitCode = -1;     // meaningful for Exited only
    QString program;       // the resolved path, or the name as given when it was not found
    QByteArray output;     // standard output, cut at the output limit: what a caller judges
    bool outputCut = false; // more output came than the limit kept
    QByteArray errorOutput; // standard error, cut at the output limit: for log lines only

    bool succeeded() const { return outcome == Exited && exitCode == 0; }
    // "exit 3", "timed out", ... for log lines.
    QString describe() const;
};
Q_DECLARE_METATYPE(ProgramResult)

// Starts one external program (a maintenance script, reboot, umount, ping, ...) the one way
// this interface starts programs: with an argument vector, never through a shell, so no byte
// of an argument (a file name from the SD card, say) is ever interpreted; with a time bound
// after which the program and everything it started are killed (with a log line); with its
// exit status and bounded copies of its standard output and, apart, its standard error (a
// program's complaints never read as its answer).
//
// The program is named by its device path ("/usr/ztsh/ui_update.sh"), which is moved under
// the path root (SysRoot), or by a bare tool name ("reboot", "umount"), which is looked up in
// "/usr/sbin", "/usr/bin", "/sbin" and "/bin" under the root, never through PATH. Under a
// path root a program missing from the root is NotFound: the host's program never runs.
// Standard input is empty; the environment is inherited.
//
// Three ways to use it:
//
//   Waited for (blocks the calling thread, at most about the time bound):
//       const ProgramResult r = ProgramRunner::run(QStringLiteral("umount"),
//                                                  {QStringLiteral("/mnt/extsd")}, 5000);
//       if (!r.succeeded()) ...
//
//   Asynchronous (the caller keeps the runner and gets one finished signal):
//       auto *runner = new ProgramRunner(QStringLiteral("ping"), args, this);
//       runner->setTimeout(8000);
//       connect(runner, &ProgramRunner::finished, this, &Page::pingDone);
//       runner->start();
//
//   In the background (nobody waits; the runner logs the end and deletes itself; finished is
//   still emitted for whoever wants to know):
//       ProgramRunner *r = ProgramRunner::startInBackground(script, {imagePath}, 600000);
//       connect(r, &ProgramRunner::finished, overlay, &Overlay::scriptEnded);
//
// finished is emitted exactly once per start, always from the event loop (never from inside
// start()), so a connection made right after start() or startInBackground() catches it; in
// the waited-for form it is emitted before run() returns. A runner is used for one start.
// Destroying a runner whose program still runs kills the program (bounded wait).
class ProgramRunner : public QObject
{
    Q_OBJECT
public:
    static constexpr int kDefaultTimeoutMs = 30000;
    static constexpr int kDefaultOutputLimit = 64 * 1024;

    ProgramRunner(const QString &program, const QStringList &arguments, QObject *parent = nullptr);
    ~ProgramRunner() override;

    // Time bound in milliseconds from the start; values below 1 are taken as 1.
    void setTimeout(int ms);
    int timeout() const { return m_timeoutMs; }
    // Bytes of output kept; the rest is read and dropped so the program never blocks on it.
    void setOutputLimit(int bytes);

    QString program() const { return m_program; }
    QStringList arguments() const { return m_arguments; }
    bool isRunning() const;

    // Waited for: starts the program and blocks until it ends or its bound has passed.
    ProgramResult run();
    // Asynchronous: starts the program; finished follows from the event loop.
    void start();

    // Waited for, in one call.
    static ProgramResult run(const QString &program, const QStringList &arguments,
                             int timeoutMs = kDefaultTimeoutMs);
    // In the background: a runner without parent that deletes itself after finished.
    static ProgramRunner *startInBackground(const QString &program, const QStringList &arguments,
                                            int timeoutMs = kDefaultTimeoutMs);

    // The executable that a program name stands for under the path root; empty when there
    // is none (missing, a folder, not executable, or a relative path such as "x/y").
    static QString resolve(const QString &program);

signals:
    void finished(const ProgramResult &result);

private:
    bool launch();
    void readOutput();
    void readErrorOutput();
    void timeLimitReached();
    void killGroup();
    void finish(ProgramResult::Outcome outcome, int exitCode);
    void emitFinished();

    QString m_program;
    QStringList m_arguments;
    int m_timeoutMs = kDefaultTimeoutMs;
    int m_outputLimit = kDefaultOutputLimit;
    bool m_used = false;
    bool m_done = false;
    bool m_timedOut = false;
    bool m_inStart = false;
    qint64 m_pid = 0;
    ProgramResult m_result;
    QProcess *m_process = nullptr;
    QTimer *m_timer = nullptr;
};

#endif // PROGRAMRUNNER_H
