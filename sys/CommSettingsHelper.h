#ifndef COMMSETTINGSHELPER_H
#define COMMSETTINGSHELPER_H

#include "ctrl/ShmMutex.h"
#include "sys/CommSysRecords.h"
#include "sys/IniText.h"

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QObject>
#include <QSettings>
#include <QString>
#include <QVector>

#include <cstdint>
#include <functional>

// Read-only reader of the controller's settings file "/ztdisk/sysconfig.ini".
//
// Every getter first takes up the file's current content under the shared lock (the
// controller writes the file under the same lock), then reads its keys from that content.
// The file is read and parsed by the reader itself on every getter: a rewrite that keeps the
// size and the time stamp is still seen, and a text holding commas comes back whole.
// One reader mutex, always taken before the shared lock, covers the whole of every getter,
// so getters called from several threads never mix their groups or values.
class CommSettingsHelper : public QObject
{
    Q_OBJECT
public:
    static constexpr int kGroupCount = 14;
    static constexpr int kEntriesPerGroup = 26;

    // The built-in default table, laid out as the controller lays out its own.
    struct DefaultEntry
    {
        char key[32];
        char value[64];
    };
    struct DefaultGroup
    {
        char name[32];
        int count;
        DefaultEntry entries[kEntriesPerGroup];
    };
    // Group indices of the table.
    enum DefaultGroupIndex {
        GroupVersion = 0,
        GroupWifi,
        GroupTime,
        GroupToneRing,
        GroupTalk,
        GroupScreen,
        GroupLanguage,
        GroupTessary,
        GroupSubdevice,
        GroupDevDefault,
        GroupDev0,
    };

    static CommSettingsHelper *getInstance();
    // Readers other than the process-wide one are built for tests and tools.
    explicit CommSettingsHelper(QObject *parent = nullptr);

    STR_SYS_INFO getSysInfo();
    STR_DEV_INFO getDevInfo(int devNo);
    STR_SUBDEVICE getSubdevice();
    void getSubdeviceList(QVector<int> &list);
    QString getQrInfo();
    int getWifiInfo(bool &wifiSwitch, bool &bSet, bool &bPSK, QString &ssid, QString &pwd);
    uint8_t getLanguage();
    bool getMuteEn();
    void getScreenInfo(int &screenSaver, int &backlight);
    void getToneRingInfo(int &callTime, int &volume, QString &pirToneRing,
                         QString &callToneRing);
    uint8_t getTalkVolume();
    void getTimeInfo(bool &isAutoGetTime, int8_t &timeZone, uint8_t &isDst);
    QString getSysDevType();

    void getDevVersionInfo(int devNo, QString &firmware, QString &clientID, QString &szDevType);
    uint8_t getDevLEDSwitch(int devNo);
    uint8_t getDevSupperPwr(int devNo);
    void getDevMac(int devNo, QString &mac);
    QString getDevCamName(int devNo);
    uint8_t getDevType(int devNo);
    void getDevVolume(int devNo, uint8_t &talkVolume, uint8_t &ringtoneVolume);
    void getDevToneSwitch(int devNo, bool &callToneSwitch, bool &pirToneSwitch, bool &pirMuteEn);
    void getDevPushSwitch(int devNo, bool &pirPushSwitch, bool &callPushSwitch);
    bool getDevPushNotify(int devNo);
    uint8_t getDevPirSensitivity(int devNo);
    uint8_t getDevMonitorTime(int devNo);
    uint8_t getDevLowBatteryThr(int devNo);
    uint8_t getDevPowerSupply(int devNo);

    const DefaultGroup &defaultGroup(int groupIndex) const { return m_defaults[groupIndex]; }
    QString filePath() const { return m_path; }
    QSettings::Status status() const { return m_status; }

    // The file's groups of key/value texts, read by IniText.
    using Group = IniText::Group;
    using Groups = IniText::Groups;

    // Runs in the reading thread right before each wait for the settings file's lock, so a test
    // can tell that a reader has reached the lock. None by default.
    void setFileLockHook(std::function<void()> hook) { m_fileLockHook = std::move(hook); }

private:
    void buildDefaultTable();
    void syncSettings();
    const Group &group(const QString &name) const;
    static QString devGroup(int devNo);

    bool has(const QString &grp, const QString &key) const;
    QString text(const QString &grp, const QString &key) const;
    QString textCutAtZero(const QString &grp, const QString &key) const;
    int signedNumber(const QString &grp, const QString &key) const;
    uint unsignedNumber(const QString &grp, const QString &key) const;
    int readDefaultInt(int groupIndex, int keyIndex) const;
    void readDefaultString(int groupIndex, int keyIndex, char *field, int width, bool utf8) const;
    void readString(const QString &grp, const QString &key, char *field, int width) const;
    void readStrncpy(const QString &grp, const QString &key, char *field, int width) const;
    bool logSwitch(const QString &grp, const QString &key) const;

    QString m_path;
    ShmMutex m_shmMutex;
    QMutex m_readerMutex;
    QByteArray m_raw;
    bool m_haveRaw = false;
    Groups m_groups;
    QSettings::Status m_status = QSettings::NoError;
    DefaultGroup m_defaults[kGroupCount];
    std::function<void()> m_fileLockHook;

    static CommSettingsHelper *_instance;
};

#endif // COMMSETTINGSHELPER_H
