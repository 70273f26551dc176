#ifndef COMMHANDER_H
#define COMMHANDER_H

#include "sys/CommLanguageInfo.h"

#include <QFont>
#include <QObject>
#include <QStringList>
#include <QTranslator>
#include <QVector>

#include <memory>
#include <vector>

// The command facade: the one object through which pages reach the controller, holding the
// screen profile and the interface font. This first form carries what the shell needs of it
// (screen profile, font, start-up and font signals); the requests, caches and heartbeat are
// added with the controller link.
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

    qint64 m_runTime = 0;  // controller run time in seconds (GET_RUN_TIME_RESP)
    int m_language = kLanguageNone;
    std::vector<std::unique_ptr<STR_LANGUAGE_INFO>> m_languageList;
    QTranslator m_translator;

signals:
    void startupShowSignal();
    void fontChangeSignal();

private:
    explicit CommHander(int screenType, QObject *parent = nullptr);
    static CommHander *_instance;
};

#endif // COMMHANDER_H
