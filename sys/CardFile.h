#ifndef CARDFILE_H
#define CARDFILE_H

#include <QString>

// Files on the SD card that the record database names (event snapshots). The database lies on
// a removable card and is outside input, so a named path is opened only when it
//   - is absolute,
//   - lies under the card root "/mnt/extsd" once both the path and the root are resolved
//     (symbolic links, "." and ".." followed; the root through the path root), and
//   - names a regular file (a FIFO or a device node would block the reader on open).
// Anything else is logged and treated as a missing file. The device grid's previews and the
// message tiles take their pictures through it.
class CardFile
{
public:
    // The card root as the device names it.
    static QString cardRoot();

    // The resolved file path of a usable picture named by the database, or an empty text
    // (with a log line saying why) for anything else. An empty path is no picture: no log.
    static QString pictureFile(const QString &devicePath);
};

#endif // CARDFILE_H
