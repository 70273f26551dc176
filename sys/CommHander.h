#ifndef COMMHANDER_H
#define COMMHANDER_H

#include "sys/CommHanderRecords.h"
#include "sys/CommLanguageInfo.h"
#include "sys/CommMsgRecords.h"
#include "sys/CommSysRecords.h"

#include <QFont>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <QVector>
#include <QWidget>

#include <memory>
#include <vector>

class QTimer;
class CommMsgHander;
class CommSettingsHelper;
class MainStatusBar;

// The command facade: the one object through which pages reach the controller. Each request
// is one operation that hands its arguments to the matching builder of the message link; the
// receive dispatcher calls the handler operations when replies and notifications come back.
//
// Between requests it keeps what the interface knows of the system: the screen profile, cached
// copies of the system record, the four device records and the sub-device flags (reloaded from
// the settings file by worker threads, so they are kept behind one mutex and handed out as
// copies), Wi-Fi, SD-card, time and run-time state, the missed-event flags behind three status
// bar icons, and the pages other parts must reach. Its 2000 ms timer "CHandlerTmr" sends the
// heartbeat and polls Wi-Fi status, time and run time.
class CommHander : public QObject
{
    Q_OBJECT
public:
    // Screen profile 0: 1280 by 800 (portrait 800x1280 panel); profile 1: 1024 by 600.
    static CommHander *getInstance(int screenType = 0);

    // The key-click sound request sent on every button release: type 0 and flag 1 for all
    // buttons except the keyboard's shift and caps-lock keys, which pass their new state.
    void keyClickReq(int type, int flag);

    int m_screenType = 0;
    int m_screenWidth = 1280;
    int m_screenHeight = 800;
    QFont m_font;

    // One scanned network.
    struct WifiListItem
    {
        QString ssid;
        QString mac;
        quint8 signal = 0;
        bool encrypted = false;
    };

    // An instance on the given link, settings reader and status bar (tests and tools); null
    // arguments take the process-wide ones. The process uses getInstance().
    CommHander(int screenType, CommMsgHander *link, CommSettingsHelper *settings,
               MainStatusBar *statusBar, QObject *parent = nullptr);

    void stopTimer();

    // --- system requests ---
    void getSysTimeReq();
    void getRunTimeReq();
    void getSdInfoReq();
    void wifiScanReq();
    void actionRebootSys();
    void actionResumeFactory();
    void actionFormatTFCard();
    void actionUpdateSys(int mode);
    void setTalkVolume(int volume);
    void setBacklight(int value);
    void setScreenSaver(int seconds);
    void setUiState(int state);
    void playAudio(const QString &path);
    void stopAudio();
    void setSysTime(int autoTime, int zone, qint64 utc, int dst);
    void setWifiInfo(int wifiOn, int set, int psk, const QString &ssid, const QString &password);

    // --- settings-file reads (the file is read again on every call) ---
    QString getQrInfo();
    int getTalkVolume();
    int getBacklight();

    // --- caches: loaders run in worker threads too; readers get copies ---
    void loadSysInfo();
    void loadAllDevInfo();
    void loadDevInfo(int dev_no);
    STR_SYS_INFO getSysInfo() const;
    // A zero-filled record for numbers outside 0..3.
    STR_DEV_INFO getDevInfo(int dev_no) const;
    STR_SUBDEVICE getSubdevice() const;
    // Copies of the records of the paired devices under dense keys 0, 1, ... in device order.
    QMap<int, STR_DEV_INFO> getPairedDevMap() const;
    // Pushed whole by the controller.
    void setPushedSysInfo(const STR_SYS_INFO &info);
    void setPushedDevInfo(const STR_DEV_INFO (&info)[4]);

    // --- handlers of replies and notifications ---
    void resetHeartbeat();
    void syncSysTime(int zone, qint64 utc, int dst);
    void setWifiIconShow(bool on);
    void setWifiStatus(int state, int rssi, int value, const QString &ip, const QString &mac,
                       const QString &bssid);
    void setWifiScanList(const WifiScanEntry *entries, int count);
    void setSdInfo(bool exist, double total, double free);
    void setRunTime(qint64 seconds);
    void setMissMessage(bool on);
    void setMissPir(bool on);
    void setDevMissCall(int dev_no, int flag);
    int devMissCall(int dev_no) const;
    void emitStartupShow();

    // --- other operations ---
    qint64 getUtcTime();
    bool getMuteEn() const;
    void setMuteEn(int on);
    void setScreenOnOff(bool on);
    void refreshDisplay();
    QString getWifiStatusText() const;
    static int rssiToLevel(int rssi);
    void clearMissFlags();
    void setMissCall(bool on);
    void checkMissCall();
    static bool isWifiExist();
    static bool isTuyaApp();
    static bool is868MBand();
    quint8 heartbeatLost() const { return m_heartbeatLost; }
    quint8 timeSyncCount() const { return m_timeSyncCount; }
    QString wifiPlaceholder() const { return m_wifiPlaceholder; }

    // --- per-device operations (device numbers 0 to 3; 255 where an operation says so) ---
    void fillDevHead(STR_DEV_HEAD *head, int dev_no);

    void setDevPushNotify(int dev_no, int val);
    void setDevEnPush(int dev_no, bool call, bool pir);
    void setDevPirSensitivity(int dev_no, int val);
    void setDevTalkVolume(int dev_no, int val);
    void setDevToneEn(int dev_no, bool pirToneSwitch, bool callToneSwitch, bool pirMuteEn);
    void setDevLowBatteryAlarmThreshold(int dev_no, int val);
    void setDevMonitorTime(int dev_no, int val);
    void setDevRingtoneVolume(int dev_no, int val);
    void setDevLEDSwitch(int dev_no, int on);
    void setDevSupperPwr(int dev_no, int on);
    void getDevSignalReq(int dev_no);
    void getDevApInfoReq(int dev_no);
    int actionAddDev(int dev_no);
    int actionDeleteDev(int dev_no);
    int actionRebootDev(int dev_no);
    int actionUpdateDev(int dev_no, int mode);
    int devDeleteRecordVideoReq(int dev_no, STR_RECORD_TIME start, STR_RECORD_TIME end);
    int devSetRecordPlaySpeedReq(int dev_no, int speed);
    int devRecordPlayReq(int dev_no, STR_RECORD_PLAY_REQ request);
    int devRecordVideoLocationReq(int dev_no, int fullScreen, const STR_VIDEO_RECT &rect);
    int devRealVideoLocationReq(int dev_no, int count, const STR_VIDEO_RECT rects[4]);
    int devChangeRealVideoCh(int dev_no, int channel);
    int devMonitorReq(int dev_no, int flagA, int flagB, const STR_VIDEO_RECT rects[4]);
    int devPickupReq(int dev_no);
    int devHangupReq(int dev_no);
    int devUnlockReq(int dev_no, int onOff);
    int devTalkReq(int dev_no, int onOff, int type);
    int devPixchReq(int dev_no, int flag);
    int devSoundReq(int dev_no, int type, int onOff);
    void changeHgPublicCode(int style, const char *code);

    // The device type (getDevType) of the monitor camera.
    static constexpr int kMonitorCamera = 17;
    int getDevType(int dev_no);
    QString getDevCamName(int dev_no);
    int getDevPirSensitivity(int dev_no);
    int getDevTalkVolume(int dev_no);
    int getDevPowerSupply(int dev_no);
    int getDevLowBatteryAlarmThreshold(int dev_no);
    int getDevMonitorTime(int dev_no);
    int getDevLEDSwitch(int dev_no);
    int getDevSupperPwr(int dev_no);
    int getDevSignal(int dev_no) const;
    int getDevRemainingBattery(int dev_no) const;
    void getDevApInfo(int dev_no, int *ap2sta_rssi, int *rssi) const;
    void setDevSignal(int dev_no, int level);
    void setDevApInfo(int dev_no, int ap2sta_rssi, int rssi);
    void setDevRemainingBattery(int dev_no, int battery);

    // --- state read by pages (GUI thread) ---
    QTimer *m_timer = nullptr;
    QPointer<QWidget> m_qrPage;
    QWidget *m_videoPage = nullptr;
    QWidget *m_devAdminPage = nullptr;
    int m_wifiState = 0;
    int m_wifiRssi = 0;
    QString m_wifiIp;
    QString m_wifiMac;
    QString m_wifiBssid;
    quint32 m_sdTotal = 0;
    quint32 m_sdFree = 0;
    qint64 m_runTime = 0;
    bool m_missMessage = false;
    bool m_missPir = false;
    bool m_missCall = false;
    bool m_showApInfo = false;

    // --- Languages, interface font and text resources ---------------------------------------

    static constexpr int kLanguageMaxId = 13;  // ids 0..13; 11 to 13 are never registered
    static constexpr int kLanguageNone = 14;   // m_language before any language is loaded

    // Language table. Ids above 13 (and negative ones) are ignored; a registered id gets its
    // texts replaced in place, a new one is appended.
    void addLanguage(int id, const QString &name, const QString &fontFamily, const QString &qmPath);
    STR_LANGUAGE_INFO *findLanguage(int id) const;
    // The current id; an unset or unregistered one becomes 0 (English).
    int getLanguage();
    // List position of the current language, 0 when it is not registered.
    int getLanguageIndex();
    QString getLanguageNameById(int id) const;
    QString getLanguageName();
    QStringList getLanguageNameList() const;
    QStringList getLanguageFontList() const;
    // "en_US", "zh_CN", ... for ids 0..13 (the keys of the ring-tone catalogues); else empty.
    static QString localeKey(int id);

    // The languages registered for a UI version: English and Chinese when it begins with
    // "TQ00", otherwise eleven, in the order of the language page. Catalogues are looked up
    // under appDir().
    static QVector<STR_LANGUAGE_INFO> languageSet(const QString &uiVersion, const QString &fontFamily);
    // Registers languageSet(getUiVersion(), fontFamily).
    void registerLanguages(const QString &fontFamily);

    // Switches translator and font without telling the controller; an unregistered id falls
    // back to English, with no languages at all nothing happens.
    void loadLanguage(int id);
    // Tells the controller (SET_LANGUAGE_REQ), then loadLanguage; the current id does nothing.
    void setLanguage(int id);
    void setLanguageByIndex(int index);

    // Largest point size up to maxPointSize whose "123" label stays below maxHeight pixels
    // (point size 1 when none does).
    static QFont fitFontSize(const QFont &font, int maxPointSize, int maxHeight);
    // The size limits of a screen profile: 20 pt / 34 px (profile 0), 17 pt / 29 px (1); false
    // for any other profile, whose font size is left as it is.
    static bool fontLimits(int screenType, int &maxPointSize, int &maxHeight);
    void setFontFamily(const QString &family);
    // m_font = font, set on the application, then fontChangeSignal().
    void setFont(const QFont &font);

    // The folder of the executable, where fonts, catalogues, ring tones and ui_version.txt lie.
    static QString appDir();
    // Puts another folder in place of the executable's (tools and tests); empty restores it.
    static void setAppDir(const QString &dir);

    static QString getAppVersionPrefix();
    static QString getAppVersion();
    static QString getUiVersionPrefix();
    static QString getUiVersion();
    // "No" / "0 Mute" followed by the catalogue of appDir() + "/ringtone/pir/" or "/call/".
    void getPirRingtoneList(QStringList &files, QStringList &names);
    void getCallRingtoneList(QStringList &files, QStringList &names);
    // Appends the catalogue dir + "info.ini" with the names of the current language.
    void readRingtoneInfo(const QString &dir, QStringList &files, QStringList &names);
    // The two lines of "/tmp/ztsn/email.txt", else of "/usr/ztinfo/e_mail"; false when
    // neither can be read.
    static bool getContactInfo(QString &line1, QString &line2);
    // The controller's run time as translated hours and minutes.
    QString getRunTimeText() const;

    int m_language = kLanguageNone;
    std::vector<std::unique_ptr<STR_LANGUAGE_INFO>> m_languageList;
    QTranslator m_translator;

signals:
    void startupShowSignal();
    void fontChangeSignal();
    void wifiScanSignal(QVector<CommHander::WifiListItem> list);
    void wifiInfoChange();
    void sdCardChange(bool isExist, double totalCapacity, double freeCapacity);
    void screenOnOffChange(bool OnOff);
    void screenOnOffSignal(bool OnOff);
    void setRespSignal(bool ret);
    // Emitted with setRespSignal for the same reply: its command id too, so that a page can
    // tell its own replies from those of other settings.
    void setRespArrived(uint replyId, bool ret);
    // Every message of the reply table that was not cut short, once the pages it is routed to
    // (the top page of a stack) have had it: a page that waits for its answer while another
    // page is on top hears it here (comm/CommRequestPage).
    void replyDispatched(uint replyId, const QByteArray &payload);
    void sysUpdateResp(uchar state, uchar ret, QString swVersion);
    void syncMuteSignal();

public slots:
    void slotTimeUpdate();

private:
    explicit CommHander(int screenType, QObject *parent = nullptr);
    static CommHander *_instance;

    void construct(int screenType, CommMsgHander *link, CommSettingsHelper *settings,
                   MainStatusBar *statusBar);
    static bool devOutOfRange(int dev_no) { return static_cast<unsigned>(dev_no) > 3; }
    void writeDevCache(int dev_no, quint8 STR_DEV_INFO::*field, int val);
    // A head of device 0..3, or of every device (255, no MAC) for any other number.
    void fillDevHeadOrAll(STR_DEV_HEAD *head, int dev_no);
    // Fills the head of dev_no and hands it to send.
    template <typename Send> void sendWithHead(int dev_no, Send send);
    // The same for device numbers 0..3 only: 0, or -1 (nothing sent) for any other number.
    template <typename Send> int sendToDev(int dev_no, Send send);
    // A one-byte setting of device 0..3: cached field first, then the request; other numbers
    // change and send nothing.
    using DevByteReq = void (CommMsgHander::*)(const STR_DEV_HEAD &, quint8);
    void setDevByte(int dev_no, quint8 STR_DEV_INFO::*field, int val, DevByteReq request);

    CommMsgHander *m_link = nullptr;
    CommSettingsHelper *m_settings = nullptr;
    MainStatusBar *m_statusBar = nullptr;

    // Guards every member below it: the caches are reloaded from worker threads.
    mutable QMutex m_cacheMutex;
    STR_SYS_INFO m_sysInfo;
    STR_DEV_INFO m_devInfo[4];
    STR_SUBDEVICE m_subdevice;
    quint8 m_devMissCall[4] = {0, 0, 0, 0};
    quint8 m_devSignal[4] = {0, 0, 0, 0};
    STR_DEV_STATE m_devState[4];

    // GUI thread only.
    quint8 m_heartbeatLost = 0;
    quint8 m_timeSyncCount = 0;
    uint m_tickCount = 0;
    QString m_wifiPlaceholder;
};

Q_DECLARE_METATYPE(CommHander::WifiListItem)

#endif // COMMHANDER_H
