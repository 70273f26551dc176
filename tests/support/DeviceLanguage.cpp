/*
 * Swaps in the build's interface font and one language catalogue for the object's lifetime,
 * recording the first failing step in m_error. The destructor always restores the font but removes
 * only a catalogue that was installed.
 */
#include "support/DeviceLanguage.h"

#include "support/LanguageAppDir.h"
#include "sys/CommHander.h"

#include <QCoreApplication>

DeviceLanguage::DeviceLanguage(const QString &language)
{
    CommHander *hander = CommHander::getInstance();
    // Kept before any step that can fail, so the destructor restores it even after an early
    // return.
    m_previousFont = hander->m_font;
    const QString family = LanguageAppDir::loadInterfaceFont();
    if (family.isEmpty()) {
        m_error = QStringLiteral("the interface font of %1 does not load").arg(LanguageAppDir::binDir());
        return;
    }
    hander->setFontFamily(family);
    const QString path = LanguageAppDir::binDir() + QStringLiteral("/qm/ts_%1.qm").arg(language);
    if (!m_catalogue.load(path)) {
        m_error = QStringLiteral("%1 does not load").arg(path);
        return;
    }
    // The result decides whether the destructor calls removeTranslator.
    m_installed = QCoreApplication::installTranslator(&m_catalogue);
    if (!m_installed)
        m_error = QStringLiteral("%1 is not installed").arg(path);
}

DeviceLanguage::~DeviceLanguage()
{
    if (m_installed)
        QCoreApplication::removeTranslator(&m_catalogue);
    CommHander::getInstance()->setFont(m_previousFont);
}
