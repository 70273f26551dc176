#ifndef SIMIDENTITYCARD_H
#define SIMIDENTITYCARD_H

#include <QByteArray>
#include <QList>
#include <QString>

// Fixture content for identity provisioning on a desktop: the lists of a factory SD card for
// both families, and a key set file with dummy keys of the forms the P2P library takes. Used
// by the stand-in card (`card p2p`, `card cloud`), the demo seeder and the tests. No real key
// or identity is in here.
class SimIdentityCard
{
public:
    struct File
    {
        QString name; // relative to the card's root
        QByteArray content;
    };

    // The P2P lists (api_id, ndt_id, ipn_id) with `count` entries numbered from `first`, CR LF
    // ended; ids begin with "RALN" when `special`, else with "ZTSN".
    static QList<File> p2pLists(int count, int first = 0, bool special = true);
    // The cloud lists (uuid, key, url) with `count` entries numbered from `first`.
    static QList<File> cloudLists(int count, int first = 0);

    // One entry of each list (without line end).
    static QByteArray apiIdLine(int n, bool special = true);
    static QByteArray ndtLine(int n);
    static QByteArray ipnLine(int n);
    static QByteArray uuidLine(int n);
    static QByteArray keyLine(int n);
    static QByteArray urlLine(int n);

    // The dummy key set file's content, and the texts in it (for checks that none leaks).
    static QByteArray keySetsIni();
    static QList<QByteArray> dummyKeyTexts();
    // The key texts of each set, in record order: aes128Key, crcKey, initString.
    static QList<QByteArray> specialKeySet();
    static QList<QByteArray> ordinaryKeySet();
    // Every cloud key line starts with this, so that a check can look for any of them.
    static constexpr const char kCloudKeyMark[] = "SIMCLOUDKEY";

    // Writes the key set file ("/usr/ztinfo/p2p_keysets.ini") under the current path root,
    // owner-only.
    static bool writeKeySets(QString *error = nullptr);
};

#endif // SIMIDENTITYCARD_H
