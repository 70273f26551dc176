#ifndef ATOMICFILEWRITER_H
#define ATOMICFILEWRITER_H

#include <QByteArray>
#include <QString>

// Replaces a file whole, so that a reader (or a card pulled half way) sees either the old
// content or the new one, never a mix: the bytes go into a temporary file in the same folder,
// every write is checked, the file is flushed to the medium (fsync) and then renamed over the
// old one, and the folder is flushed too. The temporary file is removed on any failure.
//
// The new file is readable and writable by its owner only (0600, whatever the umask): the
// identity records handed to the installer hold keys. The mode is given at creation, so it
// holds on file systems that refuse a later chmod (the FAT of an SD card ignores it).
//
// Used for the files whose loss or corruption costs more than the write: the identity records
// and the index files of the SD card, whose head decides which identity the next unit takes.
class AtomicFileWriter
{
public:
    // Writes `data` to the local path (already moved under the path root). False on any
    // failure, with the reason in *error; the old file is then unchanged.
    static bool write(const QString &localPath, const QByteArray &data, QString *error = nullptr);

    // Removes the temporary files a write of `localPath` left when it was cut off between the
    // temporary file and the rename (power lost, process killed): they may hold what the file
    // holds. Called before the file is first used; returns how many were removed.
    static int removeLeftovers(const QString &localPath);
};

#endif // ATOMICFILEWRITER_H
