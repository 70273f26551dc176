/*
 * Runs this same test executable as a child for another screen profile, with chosen test
 * functions, and reports the child's exit code; also gives the screenshot folder and saves
 * pictures into it.
 */
#include "support/ProfileRunner.h"

#include "support/TestProgram.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>

namespace {
const char kProfileVar[] = "UI_TEST_PROFILE";
constexpr int kStartTimeoutMs = 10000;
constexpr int kChildTimeoutMs = 120000;
constexpr int kKillTimeoutMs = 5000;
} // namespace

int ProfileRunner::profile()
{
    // An unset or non-numeric variable reads as 0, so an ordinary run is profile 0.
    return qEnvironmentVariableIntValue(kProfileVar);
}

int ProfileRunner::runChild(int profile, const QStringList &functions, QString *log)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QLatin1String(kProfileVar), QString::number(profile));
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    TestProgram::start(child, QCoreApplication::applicationFilePath(), functions);
    const bool finished =
        child.waitForStarted(kStartTimeoutMs) && child.waitForFinished(kChildTimeoutMs);
    if (!finished) {
        child.kill();
        child.waitForFinished(kKillTimeoutMs);
    }
    if (log) {
        *log = QString::fromLocal8Bit(child.readAll());
        if (!finished)
            log->append(QStringLiteral("\nchild for profile %1 did not finish in %2 ms")
                            .arg(profile)
                            .arg(kChildTimeoutMs));
    }
    // A child that timed out or crashed gives -1; otherwise its own exit code, which is 0 when
    // every test it ran passed.
    if (!finished || child.exitStatus() != QProcess::NormalExit)
        return -1;
    return child.exitCode();
}

QString ProfileRunner::screenshotDir()
{
    // cleanPath resolves the "..", so the folder lies beside the bin folder; mkpath does nothing
    // harmful when the folder already exists.
    const QString dir = QDir::cleanPath(TestProgram::binDir() + QStringLiteral("/../screenshots"));
    QDir().mkpath(dir);
    return dir;
}

bool ProfileRunner::saveScreenshot(const QImage &image, const QString &name)
{
    return image.save(screenshotDir() + QLatin1Char('/') + name);
}
