/*
 * Builds the temporary application folder of a language test. The constructor makes qm/ inside it,
 * copyCatalogue copies catalogues into it from UI_TEST_BIN_DIR, and install writes ui_version.txt
 * and then hands the folder to the facade.
 */
#include "support/LanguageAppDir.h"

#include "sys/CommHander.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>

QString LanguageAppDir::binDir()
{
    return qEnvironmentVariable("UI_TEST_BIN_DIR");
}

QString LanguageAppDir::loadInterfaceFont()
{
    const int fontId =
        QFontDatabase::addApplicationFont(binDir() + QStringLiteral("/fonts/SourceHanSansCN_zt.ttf"));
    if (fontId < 0)
        return QString();
    return QFontDatabase::applicationFontFamilies(fontId).value(0);
}

LanguageAppDir::LanguageAppDir()
{
    // When the temporary folder could not be made, qm/ is not created and later copies fail.
    if (m_dir.isValid())
        QDir(m_dir.path()).mkpath(QStringLiteral("qm"));
}

bool LanguageAppDir::copyCatalogue(const QString &name)
{
    // QFile::copy does not overwrite, so copying the same catalogue twice returns false.
    return QFile::copy(binDir() + QStringLiteral("/qm/") + name,
                       m_dir.filePath(QStringLiteral("qm/") + name));
}

bool LanguageAppDir::install(const QByteArray &versionLine)
{
    QFile version(m_dir.filePath(QStringLiteral("ui_version.txt")));
    if (!version.open(QIODevice::WriteOnly))
        return false;
    version.write(versionLine);
    version.close();
    // Called only after the version file was written, so a failed write leaves the facade's folder
    // unchanged.
    CommHander::setAppDir(m_dir.path());
    return true;
}
