/*
 * Parses ini-style bytes line by line into a hash of groups, each a hash of key-to-value texts.
 * The two helpers trim names and values and resolve quoted values.
 */
#include "sys/IniText.h"

namespace {
QString unquote(const QString &value)
{
    QString out;
    out.reserve(value.size());
    for (int i = 0; i < value.size(); ++i) {
        QChar c = value.at(i);
        // A backslash escapes the next character: n, r and t become control characters, and
        // anything else (such as a quote or a backslash) is kept as itself. A backslash at the
        // very end stays.
        if (c == QLatin1Char('\\') && i + 1 < value.size()) {
            const QChar e = value.at(++i);
            switch (e.unicode()) {
            case 'n': c = QLatin1Char('\n'); break;
            case 'r': c = QLatin1Char('\r'); break;
            case 't': c = QLatin1Char('\t'); break;
            default: c = e; break;
            }
        }
        out.append(c);
    }
    return out;
}

QString trimBlanks(const QString &s)
{
    int from = 0;
    int to = s.size();
    // Only spaces and tabs are trimmed, not other whitespace.
    auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (from < to && blank(s.at(from)))
        ++from;
    while (to > from && blank(s.at(to - 1)))
        --to;
    return s.mid(from, to - from);
}
} // namespace

IniText::Groups IniText::parse(const QByteArray &data, bool *formatOk)
{
    Groups groups;
    bool ok = true;
    QByteArray bytes = data;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QString current;
    for (const QByteArray &rawLine : bytes.split('\n')) {
        // Carriage returns are removed anywhere in the line, not only before the newline.
        const QString line = trimBlanks(QString::fromUtf8(rawLine).remove(QLatin1Char('\r')));
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            const int close = line.indexOf(QLatin1Char(']'));
            if (close < 0) {
                ok = false;
                continue;
            }
            // The group name is the text up to the first ']'; anything after it is ignored. A
            // header without ']' keeps the previous group.
            current = trimBlanks(line.mid(1, close - 1));
            continue;
        }
        const int eq = line.indexOf(QLatin1Char('='));
        // A line with no '=', or one that starts with '=' and so has an empty key, marks the
        // format bad.
        if (eq <= 0) {
            ok = false;
            continue;
        }
        const QString key = trimBlanks(line.left(eq));
        QString value = trimBlanks(line.mid(eq + 1));
        if (value.size() >= 2 && value.startsWith(QLatin1Char('"'))
            && value.endsWith(QLatin1Char('"')))
            value = unquote(value.mid(1, value.size() - 2));
        // A repeated key overwrites the earlier value, and a repeated group header adds to the
        // same group.
        groups[current].insert(key, value);
    }
    if (formatOk)
        *formatOk = ok;
    return groups;
}
