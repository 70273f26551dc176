#include "ProfileRunner.h"

#include "support/TestProgram.h"
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>

namespace {
constexpr int kChildTimeoutMs = 120000;
}

int ProfileRunner::profile()
{
    return qEnvironmentVariableIntValue("UI_TEST_PROFILE");
}

int ProfileRunner::runChild(int profile, const QStringList &functions, QString *log)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("UI_TEST_PROFILE"), QString::number(profile));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    TestProgram::start(child, QCoreApplication::applicationFilePath(), functions);
    const bool finished = child.waitForStarted(10000) && child.waitForFinished(kChildTimeoutMs);
    if (!finished)
        child.kill();
    child.waitForFinished(1000);
    if (log)
        *log = QString::fromLocal8Bit(child.readAll());
    if (!finished || child.exitStatus() != QProcess::NormalExit)
        return -1;
    return child.exitCode();
}

bool ProfileRunner::saveScreenshot(const QImage &image, const QString &name)
{
    const QString binDir = qEnvironmentVariable("UI_TEST_BIN_DIR");
    if (binDir.isEmpty())
        return false;
    const QString dir = binDir + QStringLiteral("/../screenshots");
    return QDir().mkpath(dir) && image.save(dir + QLatin1Char('/') + name);
}
