#ifndef WLANINFOSAVE_H
#define WLANINFOSAVE_H

#include <QByteArray>
#include <QString>
#include <QVector>

#include <cstddef>

// One saved network, the same 114 bytes in memory and in the list file. Texts are UTF-8,
// zero-padded; a text that fills its field has no terminating zero.
struct STR_WLAN_INFO
{
    char ssid[32];
    char pwd[64];   // all zero for an open network
    char bssid[18]; // the access point's MAC text as the scan reported it: the record's key
};
static_assert(sizeof(STR_WLAN_INFO) == 114, "STR_WLAN_INFO is 114 bytes");
static_assert(offsetof(STR_WLAN_INFO, ssid) == 0, "ssid at 0");
static_assert(offsetof(STR_WLAN_INFO, pwd) == 32, "pwd at 32");
static_assert(offsetof(STR_WLAN_INFO, bssid) == 96, "bssid at 96");

// The networks the user has joined, so that the scan page can fill in the password of a
// network joined before; the Wi-Fi page forgets one, the factory reset clears them all. The
// list lives in memory (oldest first, at most 50) and in the file "wlanList" of its folder,
// which is read once, when the store is made, and written whole after every change:
//
//   0  "wlan" and four zero bytes | 8  count, int32 little-endian, 0..50 | 12  50 slots of 114
//   bytes, the first `count` in list order, the rest zero   (5712 bytes in all)
//
// The file holds passwords: its folder is made 0700 and the file 0600, and it is replaced
// atomically (temporary file, flush, rename) so that a failed write leaves the old file whole;
// the change then stays in memory and the next good write stores it. A file that cannot be
// opened or read is left alone; one that was read and holds a bad head is removed. No password
// is logged.
//
// The GUI thread alone uses the store. The pages use the class-level operations, which work on
// the process's store of "/ztdisk/wifi"; tests and tools may make stores of their own.
class WlanInfoSave
{
public:
    static constexpr int kMaxRecords = 50;
    static constexpr int kHeadSize = 12;
    static constexpr int kFileSize = kHeadSize + kMaxRecords * int(sizeof(STR_WLAN_INFO));
    static_assert(kFileSize == 5712, "the list file is 5712 bytes");

    // The process's store; made for `folder` (a device path) on the first call, later calls
    // ignore the argument.
    static WlanInfoSave *getInstance(const char *folder = "/ztdisk/wifi");
    // Forgets the process's store, so that the next getInstance reads the file again (tests).
    static void dropInstance();

    // Class-level operations on the process's store of "/ztdisk/wifi".
    static void getWlanPassword(const QString &bssid, QString *password);
    static void addWlanInfo(const QString &ssid, const QString &password, const QString &bssid);
    static void removeWlanInfo(const QString &bssid);
    static void forgetNetwork(const QString &ssid, const QString &bssid);
    static void clearAll();

    // A store of the list file in `folder` (a device path, moved under the path root); makes
    // the folder and loads the file.
    explicit WlanInfoSave(const QString &folder);

    // Writes the whole list to the file; false (with a log line) when it could not be written.
    bool save();

    // The same operations on this store.
    bool lookUp(const QString &bssid, QString *password) const;
    void add(const QString &ssid, const QString &password, const QString &bssid);
    void remove(const QString &bssid);
    // Removes every record of a network: those of its access point (`bssid`) and those saved
    // under its name (`ssid`), such as a network joined by a typed name under an empty BSSID.
    // An empty text matches nothing.
    void forget(const QString &ssid, const QString &bssid);
    void clear();

    // The list as it stands, oldest first, and putting a copy of it back (written at once).
    QVector<STR_WLAN_INFO> records() const { return m_list; }
    void restore(const QVector<STR_WLAN_INFO> &records);

    QString filePath() const { return m_path; }
    // Texts of a record, read up to the first zero byte or the field's width.
    static QString ssidOf(const STR_WLAN_INFO &r);
    static QString passwordOf(const STR_WLAN_INFO &r);
    static QString bssidOf(const STR_WLAN_INFO &r);

private:
    void load();
    QByteArray image() const;
    int indexOf(const QString &bssid) const;

    static WlanInfoSave *_instance;
    QString m_path;
    QVector<STR_WLAN_INFO> m_list;
};

#endif // WLANINFOSAVE_H
