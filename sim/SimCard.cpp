/*
 * Stages files for a simulated SD card and writes or removes them when the card goes in or out.
 * command() looks up the lowercased first word in the kinds() table and calls that row's maker
 * with the remaining words. It appends the returned files to m_staged. insert() writes every
 * staged file under SysRoot's card root, records the written paths and any new top folders, and
 * empties the staging; remove() deletes what was recorded. A maker reports a problem through its
 * error text and then returns no files.
 */
#include "SimCard.h"

#include "ctrl/SysRoot.h"
#include "sim/stubs/SimIdentityCard.h"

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
    // Example: a first line "A_B_C_D_7" splits at its third "_" into ("A_B_C", "D_7"); a line with
    // only two "_" gives empty texts.
    return {line.left(cut), line.mid(cut + 1)};
}

// prefix_client_(number + 1).bin, or the fallback when the running version has no number.
QString newerName(const QString &versionFile, const QString &fallback)
{
    // Continuing the example, the client part "D_7" is split at its first "_" into client "D" and
    // number 7, giving "A_B_C_D_8.bin"; a number with trailing text such as "7.bin" fails
    // toULongLong and the fallback is used.
    const QPair<QString, QString> parts = versionParts(versionFile);
    const int cut = parts.second.indexOf(QLatin1Char('_'));
    bool ok = false;
    const qulonglong number = parts.second.mid(cut + 1).toULongLong(&ok);
    // cut < 0 needs its own test: a client part such as "7" with no "_" would otherwise parse as
    // number 7 with the whole part as client.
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
    // With no word, the name one step newer is used; "fixed" is matched exactly, so "FIXED" stays
    // a literal file name because card words keep their case.
    QString name = words.value(0, newer);
    if (name == QLatin1String("fixed"))
        name = fixedName;
    // The name becomes a path below the card root, so a "/" or the names "." and ".." are refused,
    // and each image is a plain file in the root.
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

// "card p2p|cloud [COUNT]": the identity lists of a factory card (dummy identities).
int listCount(const QStringList &words, QString *error)
{
    if (words.size() > 1) {
        *error = QStringLiteral("give at most one count");
        return 0;
    }
    bool ok = true;
    const int count = words.isEmpty() ? 5 : words.first().toInt(&ok);
    if (!ok || count < 1 || count > 1000) {
        *error = QStringLiteral("the count is a number from 1 to 1000");
        return 0;
    }
    return count;
}

QList<SimCard::File> cardFiles(const QList<SimIdentityCard::File> &files)
{
    QList<SimCard::File> out;
    for (const SimIdentityCard::File &f : files)
        out.append({f.name, f.content});
    return out;
}

QList<SimCard::File> p2pLists(const QStringList &words, QString *error)
{
    // A count of 0 means listCount() has already set the error text, so no identity lists are
    // built.
    const int count = listCount(words, error);
    return count ? cardFiles(SimIdentityCard::p2pLists(count)) : QList<SimCard::File>();
}

QList<SimCard::File> cloudLists(const QStringList &words, QString *error)
{
    const int count = listCount(words, error);
    return count ? cardFiles(SimIdentityCard::cloudLists(count)) : QList<SimCard::File>();
}

// "card systest": the factory test's configuration, naming a sound file that is on the card
// too. The network password and the chip's codes are left to the deployment's defaults.
QList<SimCard::File> sysTest(const QStringList &words, QString *error)
{
    if (!words.isEmpty()) {
        *error = QStringLiteral("takes no words");
        return {};
    }
    // The speaker test's path is the card root plus the second file's name, so the file it names
    // exists once insert() has written the card.
    const QByteArray ini = "[WIFI_TEST]\n"
                           "ssid=10086_5G\n"
                           "[SPEAKER_TEST]\n"
                           "test_file=/mnt/extsd/systest/notify.mp3\n"
                           "[HUGEIC_TEST]\n"
                           "hg_test_style=0\n";
    return {{QStringLiteral("sysTest.ini"), ini},
            {QStringLiteral("systest/notify.mp3"), QByteArrayLiteral("stand-in sound\n")}};
}
} // namespace

// Built once on first use; the row order is also the order of the usage lines.
const QList<SimCard::Kind> &SimCard::kinds()
{
    static const QList<Kind> table{
        {"ui", "card ui [fixed|NAME]   interface image (default: one version newer)", &uiImage},
        {"app", "card app [fixed|NAME]  application image (default: one version newer)", &appImage},
        {"p2p", "card p2p [COUNT]       P2P identity lists (dummy identities, 5 by default)", &p2pLists},
        {"cloud", "card cloud [COUNT]     cloud identity lists (dummy identities, 5 by default)", &cloudLists},
        {"systest", "card systest           factory test configuration sysTest.ini and its sound", &sysTest},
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
    // Only the kind word is lowercased; the maker gets the rest with case kept. "clear" followed
    // by more words falls through to the table and ends as unknown content.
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
        // Repeated commands add up: staging one name twice keeps both entries, and insert() writes
        // them in order, so the later content wins.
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
    const QString card = SysRoot::path(kCardRoot);
    for (const File &f : m_staged) {
        const QString path = SysRoot::path(QLatin1String(kCardRoot) + QLatin1Char('/') + f.name);
        // The top folder made for a file belongs to this card: it goes when the card comes out.
        QString top = QFileInfo(path).absolutePath();
        // Climbs until the parent is the card root. Example: for "a/b/c.txt", top starts at
        // card/a/b, moves to card/a and stops; for "sysTest.ini", top is the card root itself and
        // nothing is recorded.
        while (QFileInfo(top).absolutePath() != card && top.startsWith(card + QLatin1Char('/')))
            top = QFileInfo(top).absolutePath();
        // Existence is checked before mkpath(), so only folders this call creates are recorded;
        // contains() keeps several files in one folder from recording it twice.
        if (top != card && !QFileInfo::exists(top) && !m_folders.contains(top))
            m_folders << top;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile out(path);
        // A file that fails to open or to write in full is neither recorded nor named in the
        // result, though its folder may already be recorded.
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
    // Files go first, then each recorded folder with everything inside it; files other code put
    // directly in the card root stay.
    for (const QString &path : qAsConst(m_written))
        QFile::remove(path);
    m_written.clear();
    // With what the interface wrote into them (an identity index, say): they were on the card.
    for (const QString &dir : qAsConst(m_folders))
        QDir(dir).removeRecursively();
    m_folders.clear();
}
