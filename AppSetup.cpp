#include "AppSetup.h"

#include "ctrl/LogTag.h"
#include "sys/CommHander.h"
#include "sys/CommSettingsHelper.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QStringList>

QString AppSetup::loadApplicationFont(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        UI_LOG("Main") << "Open font file error";
        return QString();
    }
    file.close();
    // The system's fonts are listed first: a font added while that list is still empty is
    // dropped again and read a second time when the list is first made (for the CJK face that
    // second reading costs as much as the first).
    QFontDatabase().families();
    // Registered by its path: the font database then maps the file where it lies instead of
    // keeping a heap copy of it (the CJK face is some 16 MB; copying it costs start-up time
    // and memory for the whole run).
    const int id = QFontDatabase::addApplicationFont(path);
    if (id < 0) {
        UI_LOG("Main") << "loadedFontID error" << id;
        return QString();
    }
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QString() : families.first();
}

int AppSetup::savedLanguageId(int stored)
{
    return stored >= CommHander::kLanguageNone ? 1 : stored;
}

void AppSetup::setupApplication(QApplication *app, CommHander *hander, CommSettingsHelper *settings)
{
    const QString dir = CommHander::appDir();
    const QString version = CommHander::getUiVersion().left(4);
    const QString family = loadApplicationFont(dir + QLatin1String(kFontFile));
    if (!family.isEmpty()) {
        UI_LOG("Main") << "add fontName:" << family;
        UI_LOG("Main") << "Version:" << version;
        hander->registerLanguages(family);
    }

    if (!settings)
        settings = CommSettingsHelper::getInstance();
    hander->loadLanguage(savedLanguageId(settings->getLanguage()));

    // The style sheet is compiled into the library; its resource is registered explicitly.
    Q_INIT_RESOURCE(resources);
    QFile qss(QString::fromLatin1(kStyleSheet));
    if (qss.open(QIODevice::ReadOnly)) {
        app->setStyleSheet(QString::fromUtf8(qss.readAll()));
        qss.close();
        UI_LOG("Main") << "read qss success";
    } else {
        UI_LOG("Main") << "read qss fail";
    }
}
