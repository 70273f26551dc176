/*
 * Runs controller-sim as a child through TestProgram and talks to it over its standard input and
 * output: each chunk of standard output is appended to m_out by the readyRead handler, and waits
 * poll m_out with QTest::qWaitFor, which runs the event loop so that handler keeps firing. start
 * waits for the ready line; type clears m_out before writing, so an older confirmation cannot
 * satisfy the wait. Every wait goes through waitMs and is scaled by TimeScale.
 */
#include "support/SimProcess.h"

#include "support/TestProgram.h"
#include "support/TimeScale.h"

#include <QTest>

namespace {
QString simPath()
{
    return TestProgram::path(QStringLiteral("controller-sim"));
}

// A wait stretched for the sanitizers and emulation.
int waitMs(int ms)
{
    return int(TimeScale::ms(ms));
}
} // namespace

SimProcess::SimProcess(QObject *parent)
    : QObject(parent)
{
    // Separate channels keep the error output out of m_out; start and seedDemo read it on their
    // own for their error text.
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    connect(&m_process, &QProcess::readyReadStandardOutput, this,
            [this] { m_out += QString::fromLocal8Bit(m_process.readAllStandardOutput()); });
}

SimProcess::~SimProcess()
{
    stop();
}

bool SimProcess::seedDemo(QString *error, const QStringList &arguments)
{
    QProcess seed;
    TestProgram::start(seed, simPath(), QStringList{QStringLiteral("--seed-demo")} + arguments);
    // Writing the demo's database and pictures takes a while under emulation.
    if (seed.waitForFinished(waitMs(2 * kWaitMs)) && seed.exitStatus() == QProcess::NormalExit && seed.exitCode() == 0)
        return true;
    if (error) {
        *error = QStringLiteral("controller-sim --seed-demo failed: %1 %2")
                     .arg(QString::fromLocal8Bit(seed.readAllStandardOutput()),
                          QString::fromLocal8Bit(seed.readAllStandardError()));
    }
    // Still running means the wait timed out; it is killed and reaped so no child outlives the
    // call.
    if (seed.state() != QProcess::NotRunning) {
        seed.kill();
        seed.waitForFinished(waitMs(kWaitMs));
    }
    return false;
}

bool SimProcess::start(const QStringList &arguments)
{
    TestProgram::start(m_process, simPath(), arguments);
    if (!m_process.waitForStarted(waitMs(kWaitMs))) {
        m_error = QStringLiteral("controller-sim did not start: ") + m_process.errorString();
        return false;
    }
    if (!waitFor(QStringLiteral("controller-sim ready"))) {
        m_error = QStringLiteral("controller-sim not ready: ") + m_out
                  + QString::fromLocal8Bit(m_process.readAllStandardError());
        return false;
    }
    return true;
}

void SimProcess::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    // "quit" is written to standard input first; only when the process has not ended within the
    // scaled kWaitMs is it killed.
    m_process.write("quit\n");
    if (!m_process.waitForFinished(waitMs(kWaitMs))) {
        m_process.kill();
        m_process.waitForFinished(waitMs(kWaitMs));
    }
}

bool SimProcess::write(const QByteArray &line)
{
    const QByteArray data = line + '\n';
    // True only when QProcess accepted every byte, newline included.
    return m_process.write(data) == data.size();
}

bool SimProcess::type(const QByteArray &line, const QString &confirmation)
{
    m_out.clear();
    return write(line) && waitFor(confirmation);
}

bool SimProcess::waitFor(const QString &text, int timeoutMs)
{
    // The text is captured by reference, which holds because qWaitFor returns before waitFor does.
    return QTest::qWaitFor([this, &text] { return m_out.contains(text); }, waitMs(timeoutMs));
}
