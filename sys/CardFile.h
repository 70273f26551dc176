#ifndef CARDFILE_H
#define CARDFILE_H

#include <QByteArray>
#include <QString>

class QFile;

// The one way in for files on the SD card. A card can be written on any computer, and a card
// formatted with a Linux file system can hold symbolic links, FIFOs and device nodes under any
// name, and files of any size. A card file is used only when
//   - its device path lies under the card root "/mnt/extsd" without "." or ".." parts,
//   - every folder from the card root down and the file itself are reached without a link
//     (each part opened with O_NOFOLLOW relative to the folder before it),
//   - it is a regular file (checked before the open, so that a FIFO or a device is never
//     opened, and again with fstat on the open descriptor), and
//   - it keeps within the bounds of its kind: its size, and the length of each line.
// Anything else is logged (one line saying why) and taken as a missing file: the caller
// follows its "not found" path. Nothing the card names is ever read past its bound.
class CardFile
{
public:
    // What a read gives.
    enum Status {
        Read,    // the bytes are there
        Missing, // nothing at the path (no log line: the caller reports its own "not found")
        Refused, // something is there, but it is not a usable card file (logged)
    };

    // Bounds of one kind of card file. A line is counted without its line end.
    struct Bounds
    {
        qint64 maxBytes;
        int maxLineBytes; // 0: not read as lines
    };

    // Identity lists, index files and delete logs: one short line per identity.
    static constexpr Bounds kIdentityList{16 * 1024 * 1024, 1024};
    // The factory test's configuration.
    static constexpr Bounds kTestConfig{64 * 1024, 4096};
    // Event snapshots.
    static constexpr Bounds kPicture{8 * 1024 * 1024, 0};

    // The card root as the device names it.
    static QString cardRoot();

    // Whether anything is at the path (not following a link: a dangling link is something).
    static bool entryExists(const QString &devicePath);

    // Reads a card file whole into *bytes within `bounds`. On Missing and Refused *bytes is
    // left empty.
    static Status read(const QString &devicePath, const Bounds &bounds, QByteArray *bytes);

    // Read when something other than a link is at the path, reached without a link.
    static Status checkEntry(const QString &devicePath);

    // The checks of a read without reading: Read when the path is a usable regular file of at
    // most `maxBytes` (any size when negative).
    static Status check(const QString &devicePath, qint64 maxBytes = -1);

    // Opens a usable card file (the checks of a read, any size) in `file`, which then owns the
    // descriptor, for files too large to be read whole (a copy of the record database).
    static Status open(const QString &devicePath, QFile *file);

    // Removes a usable card file by its name in its folder reached without a link, so that
    // nothing off the card is ever removed: Read when it was removed, Missing when nothing is
    // there, Refused (logged) when it is not a usable card file or cannot be removed.
    static Status remove(const QString &devicePath);

    // The local path for replacing a card file whole (AtomicFileWriter): its folders are
    // reached without a link and the path itself is missing or a usable regular file within
    // `bounds`. Empty (with a log line) otherwise.
    static QString writablePath(const QString &devicePath, const Bounds &bounds);

    // The local path of a usable picture named by the record database, or an empty text (with
    // a log line saying why) for anything else. An empty path is no picture: no log.
    static QString pictureFile(const QString &devicePath);
};

#endif // CARDFILE_H
