/*
 * Turns small text files into display strings: a version line split at its third underscore, a
 * ring-tone catalogue walked group by group through QSettings, and the first two lines of a
 * contact file. The version helpers work on the string readVersionLine returns, and
 * thirdUnderscore alone decides where prefix and text meet.
 */
#include "sys/TextResourceReader.h"

#include "ctrl/LogTag.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QVariant>

namespace {
// An ini value as text. A value with unquoted commas comes back from the ini parser as a list;
// it is joined again so that a name such as "Ding, dong" survives.
QString iniText(const QVariant &value)
{
    if (value.type() == QVariant::StringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}
} // namespace

QString TextResourceReader::readVersionLine(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        UI_LOG("TextRes") << "version file not readable:" << path;
        return QString();
    }
    // sizeof(buf) is 128, so readLine stores at most 127 bytes and a terminating zero. fromUtf8
    // then stops at the first zero byte.
    char buf[kVersionLineMax + 1] = {};
    if (file.readLine(buf, sizeof(buf)) < 0) {
        UI_LOG("TextRes") << "version file empty or unreadable:" << path;
        return QString();
    }
    return QString::fromUtf8(buf);
}

int TextResourceReader::thirdUnderscore(const QString &line)
{
    const QChar us = QLatin1Char('_');
    const int p1 = line.indexOf(us, 0);
    // Worked example: for "a_b_c_1.0" the searches give 1, 3 and 5, so versionPrefix is "a_b_c"
    // and versionText is "1.0".
    const int p2 = line.indexOf(us, p1 + 1);
    return line.indexOf(us, p2 + 1);
}

QString TextResourceReader::versionPrefix(const QString &line)
{
    const int p3 = thirdUnderscore(line);
    return p3 < 0 ? QString() : line.left(p3);
}

QString TextResourceReader::versionText(const QString &line)
{
    const int p3 = thirdUnderscore(line);
    QString version = p3 < 0 ? line : line.mid(p3 + 1);
    version.remove(QLatin1Char('\n'));
    return version;
}

void TextResourceReader::readRingtoneCatalogue(const QString &dir, const QString &localeKey,
                                               QStringList &files, QStringList &names)
{
    const QString path = dir + QStringLiteral("info.ini");
    const QFileInfo info(path);
    if (!info.isFile()) {
        UI_LOG("TextRes") << "ring-tone catalogue missing:" << path;
        return;
    }
    if (info.size() > kCatalogueMaxBytes) {
        UI_LOG("TextRes") << "ring-tone catalogue too large, ignored:" << path << info.size();
        return;
    }

    QSettings ini(path, QSettings::IniFormat);
    // The codec is set on the reader before any value is taken, so localised names are decoded as
    // UTF-8.
    ini.setIniCodec("UTF-8");
    // A damaged file is still read: the groups that parsed are used until the first one without a
    // file key.
    if (ini.status() != QSettings::NoError)
        UI_LOG("TextRes") << "ring-tone catalogue damaged, reading what parses:" << path;

    // The sentinel default marks a missing "file" key, so a catalogue entry whose file is
    // literally named "non_exist" also ends the list there.
    const QString noFile = QStringLiteral("non_exist");
    for (int n = 0;; ++n) {
        ini.beginGroup(QStringLiteral("rt%1").arg(n));
        const QString file = iniText(ini.value(QStringLiteral("file"), noFile));
        if (file == noFile) {
            ini.endGroup();
            break;
        }
        // Files and names are appended together for each group, so the two lists stay
        // index-aligned with each other.
        files.append(dir + file);
        const QString name = iniText(ini.value(localeKey));
        names.append(QString::number(n + 1) + QLatin1Char(' ') + name);
        ini.endGroup();
    }
}

bool TextResourceReader::readContactLines(const QString &path, QString &line1, QString &line2)
{
    line1.clear();
    line2.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        UI_LOG("TextRes") << "contact file not readable:" << path;
        return false;
    }
    const QByteArray data = file.read(kContactMaxBytes);
    // atEnd is false after 4096 bytes only when more remain, and only those first bytes are split
    // into lines.
    if (!file.atEnd())
        UI_LOG("TextRes") << "contact file longer than" << kContactMaxBytes << "bytes, rest ignored:" << path;
    file.close();

    const QList<QByteArray> lines = data.split('\n');
    // value returns an empty array for a missing index, so a one-line file leaves line2 empty and
    // an empty file leaves both empty.
    line1 = QString::fromUtf8(lines.value(0)).simplified();
    line2 = QString::fromUtf8(lines.value(1)).simplified();
    return true;
}
