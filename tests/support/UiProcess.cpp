/*
 * Runs the interface executable through TestProgram with UI_SCREENSHOT added to the inherited
 * environment, and appends its merged output to m_log on each readyRead. Tests poll that log with
 * bounded waits. stop terminates the process, kills it when it does not end, and then drains
 * whatever output is left.
 */
#include "support/UiProcess.h"

#include "support/TestProgram.h"
#include "support/TimeScale.h"

#include <QProcessEnvironment>
#include <QTest>

namespace {
// How long the interface may take to start, and to end once terminated.
constexpr int kStartMs = 10000;
constexpr int kEndMs = 5000;
} // namespace

UiProcess::UiProcess(QObject *parent)
    : QObject(parent)
{
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    // Reading output as it arrives keeps the log current for waitFor and stops the pipe from
    // filling.
    connect(&m_process, &QProcess::readyReadStandardOutput, this, &UiProcess::readLog);
}

UiProcess::~UiProcess()
{
    stop();
}

bool UiProcess::start(const QString &screenshot, const QStringList &arguments)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("UI_SCREENSHOT"), screenshot);
    m_process.setProcessEnvironment(env);
    TestProgram::start(m_process, TestProgram::path(QStringLiteral("indoorui")), arguments);
    return m_process.waitForStarted(int(TimeScale::ms(kStartMs)));
}

void UiProcess::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    if (!m_process.waitForFinished(int(TimeScale::ms(kEndMs)))) {
        m_process.kill();
        m_process.waitForFinished(int(TimeScale::ms(kEndMs)));
    }
    // Collects output written after the last readyRead, so the log is complete once the process
    // has stopped.
    readLog();
}

bool UiProcess::waitFor(const QString &text, int timeoutMs)
{
    // qWaitFor spins the event loop, which delivers readyRead and so grows the log that the
    // predicate checks.
    return QTest::qWaitFor([this, &text] { return m_log.contains(text); }, int(TimeScale::ms(timeoutMs)));
}

bool UiProcess::waitFor(const QRegularExpression &pattern, int timeoutMs)
{
    return QTest::qWaitFor([this, &pattern] { return m_log.contains(pattern); },
                           int(TimeScale::ms(timeoutMs)));
}

void UiProcess::readLog()
{
    m_log += QString::fromLocal8Bit(m_process.readAllStandardOutput());
}
