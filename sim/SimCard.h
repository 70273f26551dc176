#ifndef SIMCARD_H
#define SIMCARD_H

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The content of the stand-in SD card. `card KIND ...` lines stage files; the next `sd in`
// writes them into "/mnt/extsd" under the path root (the staging is used up by it), and the
// following `sd out` removes what it wrote, and the folders it made for it with whatever the
// interface wrote into them (an identity index file, say). `card clear` drops what is staged.
//
// Kinds are rows of one table (kinds()): each has a word, a usage line and a maker that turns
// the words after the kind into files. A later kind of content is one more row.
class SimCard
{
public:
    struct File
    {
        QString name; // relative to the card's root; folders are made as needed
        QByteArray content;
    };
    using Maker = QList<File> (*)(const QStringList &words, QString *error);
    struct Kind
    {
        const char *word;
        const char *usage;
        Maker make;
    };

    static constexpr const char *kCardRoot = "/mnt/extsd";

    static const QList<Kind> &kinds();
    // One `card ...` line split into words (case kept: file names are words); the reply line
    // for the log, or an error starting with "!! ".
    QString command(const QStringList &words);
    // The card goes in: the staged files are written; returns the names written.
    QStringList insert();
    // The card comes out: what insert() wrote is removed.
    void remove();

    QList<File> staged() const { return m_staged; }
    static QString usage();

    // Names of update images one step newer than the running versions (from the interface's
    // "ui_version.txt" beside this program and the controller's "/tmp/ztapp/app_version.txt").
    static QString newerUiImageName();
    static QString newerAppImageName();

private:
    QList<File> m_staged;
    QStringList m_written;
    QStringList m_folders; // top folders made by insert(), removed whole by remove()
};

#endif // SIMCARD_H
