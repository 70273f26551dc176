#ifndef P2PKEYSETS_H
#define P2PKEYSETS_H

#include <QByteArray>
#include <QString>

// The key sets written into a P2P identity record. They are configuration of the provisioning,
// kept by the deployment in a root-only file rather than in the program:
//
//   "/usr/ztinfo/p2p_keysets.ini"
//   [special]            ; ids whose first four bytes are "RALN"
//   aes128Key=...        ; at most 24 bytes
//   crcKey=...           ; at most 24 bytes
//   initString=...       ; at most 160 bytes
//   [ordinary]           ; every other id
//   ...
//
// The file is read when a P2P burn starts. A set that is missing, has an empty text or a text
// wider than its record field stops the burn before anything is written. No key text is ever
// logged or returned in an error: messages name the file, group and key only.
class P2pKeySets
{
public:
    static constexpr const char kPath[] = "/usr/ztinfo/p2p_keysets.ini";
    static constexpr int kAesWidth = 24;
    static constexpr int kCrcWidth = 24;
    static constexpr int kInitWidth = 160;

    enum Set {
        Ordinary,
        Special, // ids beginning with "RALN" (case-sensitive)
    };

    struct KeySet
    {
        QByteArray aes128Key;
        QByteArray crcKey;
        QByteArray initString;
    };

    // The set an id takes, from the first four bytes of its record field.
    static Set setFor(const char *p2pField);
    static QString groupName(Set set);

    // Loads one set from the file under the path root. False with the reason in *error when
    // the file cannot be read or the set is missing or malformed. A file that users other than
    // its owner can read is logged as a warning (the set is still used).
    static bool load(Set set, KeySet *out, QString *error);
};

#endif // P2PKEYSETS_H
