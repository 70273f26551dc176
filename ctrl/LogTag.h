#ifndef LOGTAG_H
#define LOGTAG_H

#include <QDebug>
#include <QString>

// The name a log line gives a __FILE__ path: the path below the source tree
// ("sys/CommHander.cpp"). The product code is compiled with the source tree's folder mapped
// away (-fmacro-prefix-map, see CMakeLists.txt); a leading "./" or "../" left by a generator is
// skipped, and code built without the map (a test expanding a header) gets the file name
// alone rather than the build machine's folders.
constexpr const char *uiLogFileName(const char *path)
{
    while (path[0] == '.' && (path[1] == '/' || (path[1] == '.' && path[2] == '/')))
        path += path[1] == '/' ? 2 : 3;
    if (path[0] != '/')
        return path;
    const char *name = path;
    for (const char *p = path; *p; ++p) {
        if (*p == '/' || *p == '\\')
            name = p + 1;
    }
    return name;
}

// Begins a log line of the program's own code: "<Qt,TAG>:file,line: ", then the text through
// the debug stream, for example UI_LOG("GSW") << "showWidget -> " << w;
#define UI_LOG(tag)                                                                   \
    qDebug().noquote() << QStringLiteral("<Qt,%1>:%2,%3:")                           \
                              .arg(QString::fromLatin1(tag),                          \
                                   QString::fromLatin1(uiLogFileName(__FILE__)),      \
                                   QString::number(__LINE__))

#endif // LOGTAG_H
