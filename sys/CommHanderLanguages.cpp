/*
 * Keeps the facade's table of interface languages and switches among them. registerLanguages
 * builds the set for the UI version and fills m_languageList through addLanguage. loadLanguage
 * swaps the installed Qt translator and applies the language's font, which setFontFamily fits to
 * the screen type before setFont makes it the application default. The current id lives in
 * m_language, which getLanguage, loadLanguage and setLanguage share, and callers that work by
 * index see the list order. Version texts, ringtone lists, contact lines and the run-time text are
 * reread from files under appDir or SysRoot paths on each call, the ringtones in the current
 * language's locale.
 */
#include "sys/CommHander.h"

#include "ctrl/LogTag.h"
#include "ctrl/SysRoot.h"
#include "sys/CommMsgHander.h"
#include "sys/TextResourceReader.h"

#include <QApplication>
#include <QFile>
#include <QLabel>

#include <algorithm>
#include <iterator>
#include <limits>

// The facade's languages, interface font and text resources: the language set and its
// catalogues, the font that fits the screen, versions, ringtone lists, contact and run-time texts.

namespace {
// Holds the directory given to setAppDir for the life of the process; it is empty until then, and
// appDir treats empty as no override.
QString &appDirOverride()
{
    static QString dir;
    return dir;
}

// The count by which the translator picks a plural form: the number itself, or for a number
// beyond int one with the same last six digits, which decide the form in every language.
int pluralCount(qulonglong n)
{
    // Example: n = 3000000001 is above 2147483647, so the result is 1000000 + 1 = 1000001; adding
    // kBig keeps the count at or above a million rather than letting it fall to 1.
    constexpr qulonglong kBig = 1000000;
    return n <= qulonglong(std::numeric_limits<int>::max()) ? int(n) : int(kBig + n % kBig);
}
} // namespace

// Registers or updates one language. An id already in the list keeps its place and gets the new
// name, font and catalogue path; a new id is appended, so the list order is the order of first
// registration. Ids outside 0..kLanguageMaxId are logged and dropped.
void CommHander::addLanguage(int id, const QString &name, const QString &fontFamily, const QString &qmPath)
{
    if (id < 0 || id > kLanguageMaxId) {
        UI_LOG("CHandler") << "addLanguage: id out of range, ignored:" << id;
        return;
    }
    STR_LANGUAGE_INFO *info = findLanguage(id);
    if (!info) {
        m_languageList.push_back(std::make_unique<STR_LANGUAGE_INFO>());
        info = m_languageList.back().get();
        info->id = id;
    }
    info->name = name;
    info->fontFamily = fontFamily;
    info->qmPath = qmPath;
}

// Searches linearly in registration order; out-of-range ids return null without searching. Entries
// are held by unique_ptr, so a returned pointer does not move when the vector grows.
STR_LANGUAGE_INFO *CommHander::findLanguage(int id) const
{
    if (id < 0 || id > kLanguageMaxId)
        return nullptr;
    for (const auto &info : m_languageList) {
        if (info->id == id)
            return info.get();
    }
    return nullptr;
}

// Repairs m_language before returning it: an id above the maximum, or one that is not registered,
// becomes 0. With nothing registered the result is still 0.
int CommHander::getLanguage()
{
    if (m_language > kLanguageMaxId)
        m_language = 0;
    if (!findLanguage(m_language))
        m_language = 0;
    return m_language;
}

// Turns the current id into its position in m_languageList for list widgets, or 0 when it is not
// found. With the full set registered by registerLanguages into an empty list, id 6 (Deutsch) is
// index 1.
int CommHander::getLanguageIndex()
{
    const int id = getLanguage();
    for (size_t i = 0; i < m_languageList.size(); ++i) {
        if (m_languageList[i]->id == id)
            return static_cast<int>(i);
    }
    return 0;
}

QString CommHander::getLanguageNameById(int id) const
{
    const STR_LANGUAGE_INFO *info = findLanguage(id);
    return info ? info->name : QString();
}

QString CommHander::getLanguageName()
{
    return getLanguageNameById(getLanguage());
}

// Names here and font families below come out in the same list order, so index i of each list
// belongs to the same language.
QStringList CommHander::getLanguageNameList() const
{
    QStringList names;
    for (const auto &info : m_languageList)
        names.append(info->name);
    return names;
}

QStringList CommHander::getLanguageFontList() const
{
    QStringList families;
    for (const auto &info : m_languageList)
        families.append(info->fontFamily);
    return families;
}

QString CommHander::localeKey(int id)
{
    // Indexed by language id, so the order must follow the ids. The key names both the catalogue
    // file and the locale of the ringtone catalogue.
    static const char *const keys[kLanguageMaxId + 1] = {
        "en_US", "zh_CN", "zh_HK", "ja_JP", "ru_RU", "fr_FR", "de_DE",
        "pt_PT", "es_ES", "nl_BE", "it_IT", "pl_PL", "cs_CZ", "sk_SK"};
    if (id < 0 || id > kLanguageMaxId)
        return QString();
    return QLatin1String(keys[id]);
}

// Builds the language entries for a UI version in display order without registering them. Every
// entry gets the same font family and a catalogue path under appDir.
QVector<STR_LANGUAGE_INFO> CommHander::languageSet(const QString &uiVersion, const QString &fontFamily)
{
    struct Entry
    {
        int id;
        const char *name;  // UTF-8
    };
    // Both κ of the Russian name are the Greek small letter kappa.
    static const Entry twoLanguages[] = {{0, "English"}, {1, "中文"}};
    static const Entry allLanguages[] = {
        {0, "English"},  {6, "Deutsch"},   {9, "Nederlands"},   {5, "Français"},
        {10, "Italiano"}, {8, "Español"},  {7, "Português"},    {4, "Руссκий языκ"},
        {3, "日本語"},    {1, "中文(简体)"}, {2, "中文(繁體)"}};

    // A UI version whose first four characters are TQ00 gets only English and Chinese; any other
    // version, an empty one included, gets all eleven entries.
    const bool two = uiVersion.left(4) == QLatin1String("TQ00");
    const Entry *begin = two ? twoLanguages : allLanguages;
    const Entry *end = two ? std::end(twoLanguages) : std::end(allLanguages);

    QVector<STR_LANGUAGE_INFO> set;
    const QString dir = appDir();
    for (const Entry *e = begin; e != end; ++e) {
        STR_LANGUAGE_INFO info;
        info.id = e->id;
        info.name = QString::fromUtf8(e->name);
        info.fontFamily = fontFamily;
        // Example: id 6 gives <appDir>/qm/ts_de_DE.qm.
        info.qmPath = dir + QStringLiteral("/qm/ts_%1.qm").arg(localeKey(e->id));
        set.append(info);
    }
    return set;
}

// Reads the UI version file through getUiVersion and registers the matching set. Calling it again
// updates the entries in place rather than duplicating them.
void CommHander::registerLanguages(const QString &fontFamily)
{
    for (const STR_LANGUAGE_INFO &info : languageSet(getUiVersion(), fontFamily))
        addLanguage(info.id, info.name, info.fontFamily, info.qmPath);
}

// An unregistered id falls back to English (id 0); if English is missing too, nothing changes.
void CommHander::loadLanguage(int id)
{
    STR_LANGUAGE_INFO *info = findLanguage(id);
    if (!info) {
        info = findLanguage(0);
        if (!info) {
            UI_LOG("CHandler") << "loadLanguage: no languages registered, id" << id << "ignored";
            return;
        }
        UI_LOG("CHandler") << "loadLanguage: id" << id << "not registered, using English";
    }
    // Switching to the current language does nothing, so the translator is not reloaded and the
    // font is not refitted.
    if (info->id == m_language)
        return;
    m_language = info->id;

    // The old catalogue is removed before load replaces its contents. m_language already holds the
    // new id at this point, so after a failed load getLanguage reports the new language while the
    // font stays as it was and no translator is installed.
    QCoreApplication::removeTranslator(&m_translator);
    if (!m_translator.load(info->qmPath)) {
        UI_LOG("CHandler") << "loadLanguage: catalogue not loaded, texts stay untranslated:" << info->qmPath;
        return;
    }
    // The font is set before the translator is installed; installing the translator is what sends
    // the language-change event that makes widgets retranslate.
    setFontFamily(info->fontFamily);
    QCoreApplication::installTranslator(&m_translator);
}

// The controller is told first, then the local catalogue is loaded. The early return compares with
// the raw m_language, not with getLanguage's repaired value.
void CommHander::setLanguage(int id)
{
    if (id == m_language)
        return;
    CommMsgHander::getInstance()->sendSetLanguageReq(static_cast<quint8>(id));
    loadLanguage(id);
}

// The index is a position in m_languageList, as getLanguageIndex returns it; out-of-range indexes
// are ignored.
void CommHander::setLanguageByIndex(int index)
{
    if (index < 0 || index >= static_cast<int>(m_languageList.size()))
        return;
    setLanguage(m_languageList[static_cast<size_t>(index)]->id);
}

// Steps the point size down from maxPointSize until a label showing 123 needs less than maxHeight
// pixels; if no size fits, the loop ends at size 1. Example: with limits 20 and 34, if sizes 20
// and 19 give heights 35 and 33, size 19 is returned. It creates a widget, so it needs a running
// QApplication.
QFont CommHander::fitFontSize(const QFont &font, int maxPointSize, int maxHeight)
{
    QFont fitted = font;
    QLabel sample(QStringLiteral("123"));
    for (int size = maxPointSize; size >= 1; --size) {
        fitted.setPointSize(size);
        sample.setFont(fitted);
        if (sample.minimumSizeHint().height() < maxHeight)
            break;
    }
    return fitted;
}

// Only screen types 0 and 1 have limits. Any other type returns false and leaves both outputs
// untouched.
bool CommHander::fontLimits(int screenType, int &maxPointSize, int &maxHeight)
{
    switch (screenType) {
    case 0:
        maxPointSize = 20;
        maxHeight = 34;
        return true;
    case 1:
        maxPointSize = 17;
        maxHeight = 29;
        return true;
    default:
        return false;
    }
}

// The family is stored in m_font first, so an unfitted screen type still gets the new family at
// m_font's current size.
void CommHander::setFontFamily(const QString &family)
{
    m_font.setFamily(family);
    QFont font = m_font;
    int maxPointSize = 0;
    int maxHeight = 0;
    if (fontLimits(m_screenType, maxPointSize, maxHeight))
        font = fitFontSize(m_font, maxPointSize, maxHeight);
    setFont(font);
}

// Every font change, fitted or not, ends here: the font is stored, made the application default,
// then announced.
void CommHander::setFont(const QFont &font)
{
    m_font = font;
    QApplication::setFont(m_font);
    emit fontChangeSignal();
}

// An override set by setAppDir wins; setting it back to empty returns to the executable's
// directory.
QString CommHander::appDir()
{
    const QString &dir = appDirOverride();
    return dir.isEmpty() ? QCoreApplication::applicationDirPath() : dir;
}

void CommHander::setAppDir(const QString &dir)
{
    appDirOverride() = dir;
}

// Each of the four version getters rereads its file on every call: the app version from the
// SysRoot path, the UI version from appDir.
QString CommHander::getAppVersionPrefix()
{
    const QString line = TextResourceReader::readVersionLine(SysRoot::path("/tmp/ztapp/app_version.txt"));
    return TextResourceReader::versionPrefix(line);
}

QString CommHander::getAppVersion()
{
    const QString line = TextResourceReader::readVersionLine(SysRoot::path("/tmp/ztapp/app_version.txt"));
    return TextResourceReader::versionText(line);
}

QString CommHander::getUiVersionPrefix()
{
    const QString line = TextResourceReader::readVersionLine(appDir() + QStringLiteral("/ui_version.txt"));
    return TextResourceReader::versionPrefix(line);
}

QString CommHander::getUiVersion()
{
    const QString line = TextResourceReader::readVersionLine(appDir() + QStringLiteral("/ui_version.txt"));
    return TextResourceReader::versionText(line);
}

void CommHander::getPirRingtoneList(QStringList &files, QStringList &names)
{
    files.clear();
    names.clear();
    // Entry 0 of both lists is the mute choice, file No and name "0 Mute" with Mute translated, so
    // catalogue entries start at index 1.
    files.append(QStringLiteral("No"));
    names.append(QStringLiteral("0 ") + tr("Mute"));
    readRingtoneInfo(appDir() + QStringLiteral("/ringtone/pir/"), files, names);
}

void CommHander::getCallRingtoneList(QStringList &files, QStringList &names)
{
    files.clear();
    names.clear();
    files.append(QStringLiteral("No"));
    names.append(QStringLiteral("0 ") + tr("Mute"));
    readRingtoneInfo(appDir() + QStringLiteral("/ringtone/call/"), files, names);
}

void CommHander::readRingtoneInfo(const QString &dir, QStringList &files, QStringList &names)
{
    // The catalogue is read in the locale of the current language, after getLanguage has repaired
    // the id.
    TextResourceReader::readRingtoneCatalogue(dir, localeKey(getLanguage()), files, names);
}

bool CommHander::getContactInfo(QString &line1, QString &line2)
{
    // Both lines are cleared first, so a false return because no file exists leaves them empty.
    line1.clear();
    line2.clear();
    const QString primary = SysRoot::path("/tmp/ztsn/email.txt");
    const QString fallback = SysRoot::path("/usr/ztinfo/e_mail");
    // A first file that is there but cannot be read gives way to the second, as a missing one.
    if (QFile::exists(primary) && TextResourceReader::readContactLines(primary, line1, line2))
        return true;
    if (QFile::exists(fallback))
        return TextResourceReader::readContactLines(fallback, line1, line2);
    UI_LOG("CHandler") << "no contact file";
    return false;
}

QString CommHander::getRunTimeText() const
{
    qDebug() << "m_runTime:" << m_runTime;
    qint64 seconds = m_runTime;
    // A negative run time is logged and shown as 0 hours and 0 minutes.
    if (seconds < 0) {
        UI_LOG("CHandler") << "negative run time shown as 0:" << seconds;
        seconds = 0;
    }
    // Leftover seconds are dropped. Example: 7385 s gives 7385 / 3600 = 2 hours and (7385 % 3600)
    // / 60 = 185 / 60 = 3 minutes, which a catalogue with plural forms renders as "2 hours 3
    // minutes".
    const qulonglong hours = static_cast<qulonglong>(seconds / 3600);
    const qulonglong minutes = static_cast<qulonglong>((seconds % 3600) / 60);
    // Each number with its unit in the form its count takes ("1 hour", "2 hours"), then the two
    // joined as the language writes them.
    const QString hourText = tr("%1 hour(s)", "run time", pluralCount(hours)).arg(hours);
    const QString minuteText = tr("%1 minute(s)", "run time", pluralCount(minutes)).arg(minutes);
    return tr("%1 %2", "run time: hours, then minutes").arg(hourText, minuteText);
}
