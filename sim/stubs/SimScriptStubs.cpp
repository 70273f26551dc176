#include "sim/stubs/SimScriptStubs.h"

#include "ctrl/SysRoot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
// One row per program the interface may start: its device path, and what the stub does after
// logging the call when it is to end with 0 (shell text; $root is the path root, "$1" the first
// argument as the interface passed it; setting `code` turns the call into a failure). Tools
// ("umount", "reboot") sit in the system folders, where the program runner looks them up.
struct StubRow
{
    const char *path;
    const char *action;
};
const StubRow kStubbedScripts[] = {
    {"/usr/ztsh/ui_update.sh", ""},
    {"/usr/ztsh/ui_update1.sh", ""},
    {"/usr/ztsh/app_update.sh", ""},
    {"/usr/ztsh/app_update1.sh", ""},
    // The identity installer leaves a copy of a record it is given in "/tmp/ztsn/", readable by
    // its owner only; any other file it is given (the cloud product file) must exist.
    {"/usr/ztsh/ztsn_add.sh",
     "case \"$1\" in\n"
     "/tmp/p2p.info|/tmp/tuya.info)\n"
     "  umask 077; mkdir -p \"$root/tmp/ztsn\" && cp \"$root$1\" \"$root/tmp/ztsn/\" || code=1 ;;\n"
     "*) [ -f \"$root$1\" ] || code=2 ;;\n"
     "esac\n"},
    // The remover deletes the installed record it is named by.
    {"/usr/ztsh/ztsn_remove.sh",
     "case \"$1\" in p2p.info|tuya.info) rm -f \"$root/tmp/ztsn/$1\" ;; *) code=2 ;; esac\n"},
    {"/bin/umount", ""},
    {"/sbin/reboot", ""},
};

const char *actionOf(const QString &devicePath)
{
    for (const StubRow &r : kStubbedScripts) {
        if (devicePath == QLatin1String(r.path))
            return r.action;
    }
    return "";
}

bool writeWhole(const QString &path, const QByteArray &data, QString *error)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size())
        return true;
    if (error)
        *error = QStringLiteral("cannot write %1").arg(path);
    return false;
}
} // namespace

QStringList SimScriptStubs::scripts()
{
    QStringList list;
    for (const StubRow &r : kStubbedScripts)
        list << QString::fromLatin1(r.path);
    return list;
}

bool SimScriptStubs::writeAll(QString *error)
{
    for (const QString &s : scripts()) {
        if (!write(s, error))
            return false;
    }
    return true;
}

QByteArray SimScriptStubs::shellQuoted(const QString &text)
{
    QByteArray q = QFile::encodeName(text);
    q.replace('\'', "'\\''");
    return '\'' + q + '\'';
}

QString SimScriptStubs::statusPath(const QString &devicePath)
{
    return SysRoot::path(QString::fromLatin1(kStatusFolder) + QLatin1Char('/')
                         + QFileInfo(devicePath).fileName());
}

bool SimScriptStubs::isWrittenUnder(const QString &devicePath, const QString &root)
{
    if (!root.isEmpty())
        return true;
    return devicePath.startsWith(QLatin1String("/usr/ztsh/"))
           || devicePath.startsWith(QLatin1String("/etc/init/hugeic/"));
}

bool SimScriptStubs::write(const QString &devicePath, QString *error)
{
    if (!isWrittenUnder(devicePath, SysRoot::root()))
        return true; // the system's own program stays; its calls are not logged
    const QByteArray text =
        "#!/bin/sh\n"
        "# Stand-in written by controller-sim: logs the call, then ends as its status file says\n"
        "# (\"STATUS [DELAY_SECONDS]\"; none: exit 0).\n"
        "root=" + shellQuoted(SysRoot::root()) + "\n"
        "log=" + shellQuoted(SysRoot::path(kCallLog)) + "\n"
        "status=" + shellQuoted(statusPath(devicePath)) + "\n"
        "output=" + shellQuoted(outputPath(devicePath)) + "\n"
        "{ printf '%s\\t%s\\n' " + shellQuoted(devicePath) + " \"$#\"\n"
        "  for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } >> \"$log\"\n"
        "code=0; delay=0\n"
        "[ -r \"$status\" ] && read -r code delay < \"$status\"\n"
        "case \"$code\" in ''|*[!0-9]*) code=0 ;; esac\n"
        "case \"$delay\" in ''|*[!0-9]*) delay=0 ;; esac\n"
        "[ -r \"$output\" ] && cat \"$output\"\n"
        "[ \"$delay\" -gt 0 ] && sleep \"$delay\"\n"
        "if [ \"$code\" -eq 0 ]; then\n"
        ":\n" + QByteArray(actionOf(devicePath)) + "fi\n"
        "exit \"$code\"\n";
    const QString path = SysRoot::path(devicePath);
    if (!writeWhole(path, text, error))
        return false;
    QDir().mkpath(QFileInfo(SysRoot::path(kCallLog)).absolutePath());
    return QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                           | QFile::ReadGroup | QFile::ExeGroup);
}

QString SimScriptStubs::outputPath(const QString &devicePath)
{
    return SysRoot::path(QString::fromLatin1(kOutputFolder) + QLatin1Char('/')
                         + QFileInfo(devicePath).fileName());
}

bool SimScriptStubs::setOutput(const QString &devicePath, const QByteArray &output)
{
    if (output.isEmpty()) {
        const QString path = outputPath(devicePath);
        return !QFileInfo::exists(path) || QFile::remove(path);
    }
    return writeWhole(outputPath(devicePath), output, nullptr);
}

bool SimScriptStubs::setOutcome(const QString &devicePath, int exitStatus, int delaySeconds)
{
    if (exitStatus < 0 || exitStatus > 255 || delaySeconds < 0 || delaySeconds > 3600)
        return false;
    return writeWhole(statusPath(devicePath), QByteArray::number(exitStatus) + ' '
                                                  + QByteArray::number(delaySeconds) + '\n',
                      nullptr);
}

QList<SimScriptStubs::Call> SimScriptStubs::calls()
{
    QList<Call> list;
    QFile f(SysRoot::path(kCallLog));
    if (!f.open(QIODevice::ReadOnly))
        return list;
    QList<QByteArray> lines = f.readAll().split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (int i = 0; i < lines.size();) {
        const QList<QByteArray> head = lines.at(i++).split('\t');
        Call c;
        c.script = QFile::decodeName(head.value(0));
        const int count = head.value(1).toInt();
        for (int a = 0; a < count && i < lines.size(); ++a)
            c.arguments << QFile::decodeName(lines.at(i++));
        list << c;
    }
    return list;
}

bool SimScriptStubs::clearCalls()
{
    const QString path = SysRoot::path(kCallLog);
    return !QFileInfo::exists(path) || QFile::remove(path);
}
