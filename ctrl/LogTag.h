#ifndef LOGTAG_H
#define LOGTAG_H

#include <QDebug>
#include <QString>

// The file name of a __FILE__ path, without its folders.
constexpr const char *uiLogFileName(const char *path)
{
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
