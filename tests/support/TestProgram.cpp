/*
 * Resolves built executables under binDir and puts the emulator's words, split from
 * UI_TEST_EMULATOR, in front of a command line; start hands the first word to QProcess as the
 * program and the rest as its arguments.
 */
#include "support/TestProgram.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

QString TestProgram::binDir()
{
    const QString dir = qEnvironmentVariable("UI_TEST_BIN_DIR");
    if (!dir.isEmpty())
        return dir;
    return QCoreApplication::applicationDirPath();
}

QString TestProgram::path(const QString &name)
{
    return QDir(binDir()).filePath(name);
}

QStringList TestProgram::emulator()
{
    QStringList words;
    // Splitting on single spaces leaves empty parts for doubled spaces and for an unset variable;
    // dropping them gives an empty list in a native build.
    const QStringList parts = qEnvironmentVariable("UI_TEST_EMULATOR").split(QLatin1Char(' '));
    for (const QString &part : parts) {
        if (!part.isEmpty())
            words << part;
    }
    return words;
}

QStringList TestProgram::commandLine(const QString &program, const QStringList &arguments)
{
    return emulator() << program << arguments;
}

void TestProgram::start(QProcess &process, const QString &program, const QStringList &arguments)
{
    QStringList words = commandLine(program, arguments);
    const QString first = words.takeFirst();
    process.start(first, words);
}
