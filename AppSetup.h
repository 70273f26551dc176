#ifndef APPSETUP_H
#define APPSETUP_H

#include <QString>

class QApplication;
class CommHander;
class CommSettingsHelper;

// The set-up every start mode runs once the facade exists: the interface font, the language
// table of the UI version, the saved language and the compiled-in style sheet.
class AppSetup
{
public:
    static constexpr const char *kFontFile = "/fonts/SourceHanSansCN_zt.ttf";
    static constexpr const char *kStyleSheet = ":/qss/main.css";

    // Adds the font file to the application font database; its first family, or empty text
    // when the file cannot be opened or holds no usable font.
    static QString loadApplicationFont(const QString &path);

    // Font and languages (only when the font loaded), the saved language (applied without
    // telling the controller) and the style sheet. `settings` null takes the process-wide reader.
    static void setupApplication(QApplication *app, CommHander *hander,
                                 CommSettingsHelper *settings = nullptr);

    // The saved language id as it is applied: 14 and above become 1 (Chinese).
    static int savedLanguageId(int stored);
};

#endif // APPSETUP_H
