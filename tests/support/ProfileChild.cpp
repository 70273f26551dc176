/*
 * Lets a test executable run itself again in a child process for another screen profile, passed
 * through an environment variable, and tells a process which profile it was started for.
 */
#include "support/ProfileChild.h"

#include <QCoreApplication>
#include <QDir>
#include "support/TestProgram.h"

#include <QProcess>
#include <QProcessEnvironment>

namespace {
const char kProfileVar[] = "UI_TEST_PROFILE";
constexpr int kChildTimeoutMs = 120000;
} // namespace

int ProfileChild::profile()
{
    bool ok = false;
    const int p = qEnvironmentVariableIntValue(kProfileVar, &ok);
    // An unset, non-numeric or negative value gives -1, the ordinary run.
    return ok && p >= 0 ? p : -1;
}

bool ProfileChild::run(int profile, QString *log)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QLatin1String(kProfileVar), QString::number(profile));
    QProcess child;
    child.setProcessEnvironment(env);
    // Merged channels put the child's standard error into the same log as its output.
    child.setProcessChannelMode(QProcess::MergedChannels);
    TestProgram::start(child, QCoreApplication::applicationFilePath());
    // The child gets up to 10 seconds to start and 120 to finish; one still running is killed and
    // briefly awaited, so its output can still be read.
    const bool finished = child.waitForStarted(10000) && child.waitForFinished(kChildTimeoutMs);
    if (!finished) {
        child.kill();
        child.waitForFinished(5000);
    }
    if (log) {
        *log = QString::fromLocal8Bit(child.readAll());
        if (!finished)
            log->append(QStringLiteral("\nchild for profile %1 did not finish in %2 ms")
                            .arg(profile)
                            .arg(kChildTimeoutMs));
    }
    return finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
}

QString ProfileChild::screenshotDir()
{
    const QString binDir = qEnvironmentVariable("UI_TEST_BIN_DIR");
    if (binDir.isEmpty())
        return QString();
    const QString dir = QDir::cleanPath(binDir + QStringLiteral("/../screenshots"));
    QDir().mkpath(dir);
    return dir;
}
