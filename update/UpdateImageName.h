#ifndef UPDATEIMAGENAME_H
#define UPDATEIMAGENAME_H

#include <QString>

// Reads the client and the version number out of an update image's file name and out of a
// running version text, and decides whether an image is newer than what runs.
//
// An image name is prefix, any text, "_", client, "_", number, ".bin"; a running version is
// client, "_", number. A number is an unsigned 64-bit decimal; its low part is its last four
// digits, its high part the digits before them. An image is newer only when neither part is
// smaller than the running one's and the numbers differ, so a larger number with a smaller
// low part counts as old (high part H + 1 with low part 1 is older than H with 32).
class UpdateImageName
{
public:
    struct Version
    {
        bool valid = false;
        QString client;
        quint64 number = 0;
    };

    // The image's client and number; invalid for a name that does not follow the pattern.
    static Version fromFileName(const QString &fileName, const QString &prefix);
    // The running client and number from a version text such as "TQ01_10003".
    static Version fromVersionText(const QString &version);
    // Whether image number n passes the version rule against running number r.
    static bool isNewer(quint64 n, quint64 r);
};

#endif // UPDATEIMAGENAME_H
