#ifndef INITEXT_H
#define INITEXT_H

#include <QByteArray>
#include <QHash>
#include <QString>

// The ini text reader that the settings file, the deployment file and the key-set file share:
// groups of key/value texts. A value wrapped in double quotes loses them (with \" \\ \n \r \t
// inside); any other value is taken as it stands, commas included. Lines starting with ';' or
// '#' are comments; a leading UTF-8 byte order mark is skipped.
class IniText
{
public:
    using Group = QHash<QString, QString>;
    using Groups = QHash<QString, Group>;

    // `formatOk` (when given) turns false on a line that is neither a group, a key=value pair,
    // a comment nor blank; such lines are skipped.
    static Groups parse(const QByteArray &data, bool *formatOk = nullptr);
};

#endif // INITEXT_H
