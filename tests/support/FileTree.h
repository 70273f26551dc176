#ifndef FILETREE_H
#define FILETREE_H

#include <QByteArray>
#include <QMap>
#include <QString>

// What a folder holds, for tests that show files were left unchanged.
class FileTree
{
public:
    // Every regular file under `folder` (links neither followed nor listed): path -> content.
    static QMap<QString, QByteArray> contents(const QString &folder);
};

#endif // FILETREE_H
