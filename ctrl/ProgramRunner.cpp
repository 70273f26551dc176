/*
 * Runs one external program through QProcess, in a process group of its own, and reports its end
 * exactly once. resolve maps the name to a file under the path root, launch wires the process
 * signals and starts it, and the stdout and stderr slots copy output up to the limit. Every way
 * the program can end leads to finish, which is guarded by m_done and emits finished. run drives
 * the process with blocking waits, while start arms a single-shot timer whose expiry calls
 * timeLimitReached. m_inStart makes finish defer the signal to the event loop whenever it runs
 * inside start().
 */
#include "ctrl/ProgramRunner.h"

#include "ctrl/LogTag.h"
#include "ctrl/SysRoot.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

#include <algorithm>

#include <signal.h>
#include <unistd.h>

namespace {
// How long a killed program may take to be reaped before the runner gives up on it.
constexpr int kKillGraceMs = 3000;

// Searched in this order; the first executable file found wins.
const char *const kToolFolders[] = {"/usr/sbin", "/usr/bin", "/sbin", "/bin"};

// A child in a process group of its own, so that a time-out also kills what a script started
// (a "sleep" or a copy under a shell script would otherwise outlive it and keep its output
// pipe open).
class GroupLeaderProcess : public QProcess
{
public:
    using QProcess::QProcess;

protected:
    // Runs in the child between fork and exec: setpgid(0, 0) makes it the leader of a new group
    // whose id is its pid, which killGroup later targets with the negated pid.
    void setupChildProcess() override { ::setpgid(0, 0); }
};

bool isRunnableFile(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

// Registration at static initialisation lets ProgramResult be passed through queued connections;
// the constructor names it so the variable counts as used.
const int kRegistered = qRegisterMetaType<ProgramResult>("ProgramResult");

// Keeps at most `limit` bytes in *kept; what comes past it is dropped and noted.
void keepBounded(QByteArray *kept, const QByteArray &chunk, int limit, bool *cut)
{
    // With a limit of 10, 8 bytes kept and a 5-byte chunk, 2 bytes are appended and the cut is
    // noted; std::max guards against a negative room.
    const int room = limit - kept->size();
    if (chunk.size() > room) {
        kept->append(chunk.constData(), std::max(0, room));
        *cut = true;
    } else {
        kept->append(chunk);
    }
}
} // namespace

QString ProgramResult::describe() const
{
    switch (outcome) {
    case NotFound:
        return QStringLiteral("not found");
    case FailedToStart:
        return QStringLiteral("failed to start");
    case Exited:
        return QStringLiteral("exit %1").arg(exitCode);
    case Crashed:
        return QStringLiteral("crashed");
    case TimedOut:
        return QStringLiteral("timed out");
    }
    return QString();
}

// The result starts with the name as given, so a NotFound result still says what was asked for.
ProgramRunner::ProgramRunner(const QString &program, const QStringList &arguments, QObject *parent)
    : QObject(parent), m_program(program), m_arguments(arguments)
{
    Q_UNUSED(kRegistered)
    m_result.program = program;
}

ProgramRunner::~ProgramRunner()
{
    if (!isRunning())
        return;
    // Nobody is left to hear the end: no signal from a half-destroyed object.
    m_done = true;
    m_process->disconnect(this);
    UI_LOG("Prog") << "still running at destruction, killed:" << m_result.program;
    killGroup();
    m_process->waitForFinished(kKillGraceMs);
}

void ProgramRunner::setTimeout(int ms)
{
    // A bound of 0 or below becomes 1 ms, so the timer and the waits always have a positive limit.
    m_timeoutMs = std::max(1, ms);
}

void ProgramRunner::setOutputLimit(int bytes)
{
    m_outputLimit = std::max(0, bytes);
}

bool ProgramRunner::isRunning() const
{
    return m_process && m_process->state() != QProcess::NotRunning;
}

// Absolute paths are moved under the root and checked; a bare name is tried in each tool folder in
// turn; anything else yields empty.
QString ProgramRunner::resolve(const QString &program)
{
    if (program.isEmpty())
        return QString();
    if (program.startsWith(QLatin1Char('/'))) {
        const QString path = SysRoot::path(program);
        return isRunnableFile(path) ? path : QString();
    }
    // A relative path would depend on the working folder: only bare tool names are looked up.
    if (program.contains(QLatin1Char('/')))
        return QString();
    for (const char *folder : kToolFolders) {
        const QString path = SysRoot::path(QString::fromLatin1(folder) + QLatin1Char('/') + program);
        if (isRunnableFile(path))
            return path;
    }
    return QString();
}

bool ProgramRunner::launch()
{
    if (m_used) {
        UI_LOG("Prog") << "a runner starts once:" << m_program;
        return false;
    }
    // Set before resolving, so even a failed lookup uses up the runner.
    m_used = true;
    const QString path = resolve(m_program);
    if (path.isEmpty()) {
        UI_LOG("Prog") << "program not found:" << m_program;
        return false;
    }
    m_result.program = path;

    // Parented to the runner, so the process object is deleted with it.
    m_process = new GroupLeaderProcess(this);
    m_process->setProcessChannelMode(QProcess::SeparateChannels);
    m_process->setStandardInputFile(QProcess::nullDevice());
    connect(m_process, &QProcess::readyReadStandardOutput, this, &ProgramRunner::readOutput);
    connect(m_process, &QProcess::readyReadStandardError, this, &ProgramRunner::readErrorOutput);
    // Remaining output is drained before finishing; m_timedOut turns the SIGKILL ending, which
    // would otherwise read as a crash, into TimedOut.
    connect(m_process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            [this](int code, QProcess::ExitStatus status) {
                readOutput();
                readErrorOutput();
                if (m_timedOut)
                    finish(ProgramResult::TimedOut, -1);
                else
                    finish(status == QProcess::NormalExit ? ProgramResult::Exited : ProgramResult::Crashed,
                           code);
            });
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // Crashes and time-outs end in finished(); only a failed start ends here.
        if (error == QProcess::FailedToStart)
            finish(m_timedOut ? ProgramResult::TimedOut : ProgramResult::FailedToStart, -1);
    });

    UI_LOG("Prog") << "start" << path << m_arguments << "bound" << m_timeoutMs << "ms";
    m_process->start(path, m_arguments, QIODevice::ReadOnly);
    // Read right after start; a pid of 0 makes killGroup skip the group kill and only kill the
    // process itself.
    m_pid = m_process->processId();
    return true;
}

void ProgramRunner::readOutput()
{
    if (!m_process)
        return;
    keepBounded(&m_result.output, m_process->readAllStandardOutput(), m_outputLimit, &m_result.outputCut);
}

void ProgramRunner::readErrorOutput()
{
    if (!m_process)
        return;
    // The result has no cut flag for standard error, so the note is discarded.
    bool cut = false;
    keepBounded(&m_result.errorOutput, m_process->readAllStandardError(), m_outputLimit, &cut);
}

void ProgramRunner::timeLimitReached()
{
    // A timer firing after the end, or before anything runs, does nothing.
    if (m_done || !isRunning())
        return;
    // The flag is only recorded here; the outcome is set once the killed process reports finished.
    m_timedOut = true;
    UI_LOG("Prog") << "no end after" << m_timeoutMs << "ms, killed:" << m_result.program;
    killGroup();
}

void ProgramRunner::killGroup()
{
    // A negative pid sends the signal to the whole group; the direct kill below still reaches the
    // child if the group kill did not.
    if (m_pid > 0)
        ::kill(static_cast<pid_t>(-m_pid), SIGKILL);
    if (m_process)
        m_process->kill();
}

void ProgramRunner::finish(ProgramResult::Outcome outcome, int exitCode)
{
    // Every ending path calls here, sometimes more than once (a failed start followed by
    // finished); only the first call counts.
    if (m_done)
        return;
    m_done = true;
    if (m_timer)
        m_timer->stop();
    m_result.outcome = outcome;
    m_result.exitCode = outcome == ProgramResult::Exited ? exitCode : -1;
    UI_LOG("Prog") << "end" << m_result.program << m_result.describe();
    // Inside start() the signal is queued, so a connection made right after start() still receives
    // it.
    if (m_inStart)
        QTimer::singleShot(0, this, &ProgramRunner::emitFinished);
    else
        emitFinished();
}

void ProgramRunner::emitFinished()
{
    emit finished(m_result);
}

ProgramResult ProgramRunner::run()
{
    if (!launch()) {
        finish(ProgramResult::NotFound, -1);
        return m_result;
    }
    QElapsedTimer clock;
    clock.start();
    // The waits deliver signals that can run finish, so m_done is checked again after each wait
    // before declaring a time-out.
    if (!m_done && !m_process->waitForStarted(m_timeoutMs) && !m_done)
        timeLimitReached();
    // The wait for the end gets what remains of the bound: with 5000 ms and a 200 ms start it
    // waits 4800 ms, never less than 1.
    const int left = static_cast<int>(std::max<qint64>(1, m_timeoutMs - clock.elapsed()));
    if (!m_done && !m_process->waitForFinished(left) && !m_done)
        timeLimitReached();
    // After a kill, this gives the process the grace period to be reaped, which delivers finished
    // through the lambda.
    if (!m_done)
        m_process->waitForFinished(kKillGraceMs);
    if (!m_done) {
        UI_LOG("Prog") << "not reaped after the kill:" << m_result.program;
        // Outside start() finish emits at once, so finished arrives before run() returns.
        finish(ProgramResult::TimedOut, -1);
    }
    return m_result;
}

void ProgramRunner::start()
{
    m_inStart = true;
    if (launch()) {
        m_timer = new QTimer(this);
        m_timer->setSingleShot(true);
        connect(m_timer, &QTimer::timeout, this, &ProgramRunner::timeLimitReached);
        // A start that already failed inside launch has finished, so no timer is armed.
        if (!m_done)
            m_timer->start(m_timeoutMs);
    } else {
        finish(ProgramResult::NotFound, -1);
    }
    m_inStart = false;
}

ProgramResult ProgramRunner::run(const QString &program, const QStringList &arguments, int timeoutMs)
{
    ProgramRunner runner(program, arguments);
    runner.setTimeout(timeoutMs);
    return runner.run();
}

ProgramRunner *ProgramRunner::startInBackground(const QString &program, const QStringList &arguments,
                                                int timeoutMs)
{
    // No parent: ownership passes to deleteLater once finished has been delivered.
    auto *runner = new ProgramRunner(program, arguments);
    runner->setTimeout(timeoutMs);
    connect(runner, &ProgramRunner::finished, runner, &QObject::deleteLater);
    runner->start();
    return runner;
}
