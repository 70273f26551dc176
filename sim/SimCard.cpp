#include "SimCard.h"

#include "ctrl/SysRoot.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
const QByteArray kImageContent = "stand-in update image\n";

// The version file's first line split at its third "_": (prefix, client_number), or empty
// texts when it has no such line.
QPair<QString, QString> versionParts(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QString line = QString::fromUtf8(f.readLine(128)).trimmed();
    int cut = -1;
    for (int i = 0; i < 3; ++i) {
        cut = line.indexOf(QLatin1Char('_'), cut + 1);
        if (cut < 0)
            return {};
    }
    return {line.left(cut), line.mid(cut + 1)};
}

// prefix_client_(number + 1).bin, or the fallback when the running version has no number.
QString newerName(const QString &versionFile, const QString &fallback)
{
    const QPair<QString, QString> parts = versionParts(versionFile);
    const int cut = parts.second.indexOf(QLatin1Char('_'));
    bool ok = false;
    const qulonglong number = parts.second.mid(cut + 1).toULongLong(&ok);
    if (parts.first.isEmpty() || cut < 0 || !ok)
        return fallback;
    return QStringLiteral("%1_%2_%3.bin").arg(parts.first, parts.second.left(cut)).arg(number + 1);
}

// "card ui|app [fixed | NAME]": an update image, named one step newer than what runs unless
// a name is given; "fixed" takes the name that is offered without a version check.
QList<SimCard::File> image(const QStringList &words, const QString &fixedName, const QString &newer,
                           QString *error)
{
    if (words.size() > 1) {
        *error = QStringLiteral("give at most one name");
        return {};
    }
    QString name = words.value(0, newer);
    if (name == QLatin1String("fixed"))
        name = fixedName;
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name == QLatin1String(".")
        || name == QLatin1String("..")) {
        *error = QStringLiteral("a file name without \"/\" is needed");
        return {};
    }
    return {{name, kImageContent}};
}

QList<SimCard::File> uiImage(const QStringList &words, QString *error)
{
    return image(words, QStringLiteral("ztui.bin"), SimCard::newerUiImageName(), error);
}

QList<SimCard::File> appImage(const QStringList &words, QString *error)
{
    return image(words, QStringLiteral("indoor.bin"), SimCard::newerAppImageName(), error);
}
} // namespace

const QList<SimCard::Kind> &SimCard::kinds()
{
    static const QList<Kind> table{
        {"ui", "card ui [fixed|NAME]   interface image (default: one version newer)", &uiImage},
        {"app", "card app [fixed|NAME]  application image (default: one version newer)", &appImage},
    };
    return table;
}

QString SimCard::usage()
{
    QStringList lines;
    for (const Kind &k : kinds())
        lines << QString::fromLatin1(k.usage);
    lines << QStringLiteral("card clear             nothing staged for the next sd in");
    return lines.join(QLatin1Char('\n'));
}

QString SimCard::newerUiImageName()
{
    return newerName(QCoreApplication::applicationDirPath() + QStringLiteral("/ui_version.txt"),
                     QStringLiteral("INDOOR_UI_SIM_TQ01_10004.bin"));
}

QString SimCard::newerAppImageName()
{
    return newerName(SysRoot::path("/tmp/ztapp/app_version.txt"),
                     QStringLiteral("INDOOR_APP_SIM_TQ01_20006.bin"));
}

QString SimCard::command(const QStringList &words)
{
    const QString kind = words.value(0).toLower();
    if (kind == QLatin1String("clear") && words.size() == 1) {
        m_staged.clear();
        return QStringLiteral("card: nothing staged");
    }
    for (const Kind &k : kinds()) {
        if (kind != QLatin1String(k.word))
            continue;
        QString error;
        const QList<File> files = k.make(words.mid(1), &error);
        if (!error.isEmpty())
            return QStringLiteral("!! card %1: %2").arg(kind, error);
        QStringList names;
        for (const File &f : files) {
            m_staged.append(f);
            names << f.name;
        }
        return QStringLiteral("card: staged for the next sd in: %1").arg(names.join(QStringLiteral(", ")));
    }
    return QStringLiteral("!! unknown card content (try help)\n") + usage();
}

QStringList SimCard::insert()
{
    QStringList names;
    for (const File &f : m_staged) {
        const QString path = SysRoot::path(QLatin1String(kCardRoot) + QLatin1Char('/') + f.name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile out(path);
        if (out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(f.content) == f.content.size()) {
            m_written << path;
            names << f.name;
        }
    }
    m_staged.clear();
    return names;
}

void SimCard::remove()
{
    for (const QString &path : qAsConst(m_written))
        QFile::remove(path);
    m_written.clear();
}
