#ifndef TEXTRESOURCEREADER_H
#define TEXTRESOURCEREADER_H

#include <QString>
#include <QStringList>

// Readers of the small text files that lie beside the program or are written by the
// controller: version files, ring-tone catalogues and the contact file. Every read is bounded;
// a missing or unusable file gives an empty result and one log line.
class TextResourceReader
{
public:
    // A version line is read into a 128-byte buffer: at most 127 bytes.
    static constexpr int kVersionLineMax = 127;
    // Only this much of the contact file is looked at.
    static constexpr qint64 kContactMaxBytes = 4096;
    // A larger ring-tone catalogue is refused.
    static constexpr qint64 kCatalogueMaxBytes = 256 * 1024;

    // The first line of the file (the newline kept when it fits in the 127 bytes), decoded as
    // UTF-8 up to the first zero byte. Empty when the file cannot be opened.
    static QString readVersionLine(const QString &path);
    // The part before the third '_' of a version line (see thirdUnderscore); empty when there
    // is none.
    static QString versionPrefix(const QString &line);
    // The part after the third '_' (the whole line when there is none), without newlines.
    static QString versionText(const QString &line);

    // Appends the catalogue `dir` + "info.ini": groups "rt0", "rt1", ... up to the first one
    // without a "file" key. `files` gets `dir` + the file name, `names` "<n+1> " + the value of
    // the key `localeKey` (empty when missing).
    static void readRingtoneCatalogue(const QString &dir, const QString &localeKey,
                                      QStringList &files, QStringList &names);

    // The first two lines of the file, each simplified. False when the file cannot be opened.
    static bool readContactLines(const QString &path, QString &line1, QString &line2);

private:
    // Position of the third '_': each search starts after the previous hit, or at the start
    // again when the previous one found nothing (so a single '_' also counts as the third).
    static int thirdUnderscore(const QString &line);
};

#endif // TEXTRESOURCEREADER_H
