#ifndef LANGUAGEAPPDIR_H
#define LANGUAGEAPPDIR_H

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// The application folder of a language test: a temporary folder with an empty qm/ folder, filled
// with catalogues copied from the build and a UI version file, then made the facade's
// application folder. The test resets the facade's folder itself before this one goes.
class LanguageAppDir
{
public:
    // The build's output folder (UI_TEST_BIN_DIR), empty when the variable is unset.
    static QString binDir();
    // Loads the interface font of the build's fonts/ folder; its family, empty when it could
    // not be loaded.
    static QString loadInterfaceFont();

    LanguageAppDir();

    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

    // Copies the build's qm/<name> into the folder's qm/.
    bool copyCatalogue(const QString &name);
    // Writes ui_version.txt holding `versionLine` and makes the folder the facade's
    // application folder; false when the file cannot be written.
    bool install(const QByteArray &versionLine);

private:
    QTemporaryDir m_dir;
};

#endif // LANGUAGEAPPDIR_H
