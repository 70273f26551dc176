/*
 * Reads one group of the key-set INI file and fills a KeySet: the file is checked, parsed by
 * IniText, the group chosen by setFor and groupName, then each row of kFields is validated and
 * copied through its pointer to member. Every check returns through fail, and *out is written only
 * after all three keys pass, so a failed load leaves the caller's set as it was.
 */
#include "update/P2pKeySets.h"

#include "ctrl/LogTag.h"
#include "ctrl/SysRoot.h"
#include "sys/IniText.h"

#include <QFile>
#include <QFileInfo>

#include <cstring>

namespace {
// One key of a set: its INI key, its largest width in bytes, and the KeySet member it fills.
struct Field
{
    const char *key;
    int width;
    QByteArray P2pKeySets::KeySet::*member;
};

// The order of the rows decides which missing or over-wide key is reported first.
const Field kFields[] = {
    {"aes128Key", P2pKeySets::kAesWidth, &P2pKeySets::KeySet::aes128Key},
    {"crcKey", P2pKeySets::kCrcWidth, &P2pKeySets::KeySet::crcKey},
    {"initString", P2pKeySets::kInitWidth, &P2pKeySets::KeySet::initString},
};

// Always returns false, so each check is one return; error may be null.
bool fail(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return false;
}
} // namespace

P2pKeySets::Set P2pKeySets::setFor(const char *p2pField)
{
    // A null field gives Ordinary; strncmp stops at a terminator, so a shorter text such as "RAL"
    // does not match.
    return p2pField && std::strncmp(p2pField, "RALN", 4) == 0 ? Special : Ordinary;
}

QString P2pKeySets::groupName(Set set)
{
    return set == Special ? QStringLiteral("special") : QStringLiteral("ordinary");
}

bool P2pKeySets::load(Set set, KeySet *out, QString *error)
{
    const QString path = SysRoot::path(kPath);
    const QString name = QString::fromLatin1(kPath);
    QFile file(path);
    // The isFile test turns away a directory or other non-regular path before it is opened.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return fail(error, QStringLiteral("key set file %1 cannot be read").arg(name));
    // Only a warning: a file that others can read is still loaded.
    if (file.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther))
        UI_LOG("SNBurn") << "warning: key set file" << name
                         << "is readable by users other than its owner";

    bool formatOk = true;
    const IniText::Groups groups = IniText::parse(file.readAll(), &formatOk);
    const QString group = groupName(set);
    if (!formatOk)
        return fail(error, QStringLiteral("key set file %1 is malformed").arg(name));
    if (!groups.contains(group))
        return fail(error, QStringLiteral("key set file %1 has no [%2] set").arg(name, group));

    const IniText::Group &values = groups.value(group);
    KeySet set_;
    for (const Field &f : kFields) {
        const QByteArray text = values.value(QLatin1String(f.key)).toUtf8();
        if (text.isEmpty())
            return fail(error, QStringLiteral("key set [%1] of %2: %3 is missing or empty")
                                   .arg(group, name, QLatin1String(f.key)));
        // Width is counted in UTF-8 bytes, not characters: 24 two-byte characters make 48 bytes
        // and fail the 24-byte aes128Key.
        if (text.size() > f.width)
            return fail(error, QStringLiteral("key set [%1] of %2: %3 is wider than its %4 bytes")
                                   .arg(group, name, QLatin1String(f.key))
                                   .arg(f.width));
        set_.*(f.member) = text;
    }
    // out may be null, which turns load into a pure check.
    if (out)
        *out = set_;
    return true;
}
