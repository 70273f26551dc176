#ifndef DEVICELANGUAGE_H
#define DEVICELANGUAGE_H

#include <QFont>
#include <QString>
#include <QTranslator>

// Texts as the device shows them, while it lives: the interface font of the build, fitted to
// the facade's screen as the start-up fits it, and one language's catalogue of the build
// installed; afterwards the facade's font is put back and the catalogue removed. For pictures
// and checks of translated texts (lengths, wrapping) under the process-wide facade:
//
//     DeviceLanguage german(QStringLiteral("de_DE"));
//     QVERIFY2(german.isValid(), qPrintable(german.error()));
class DeviceLanguage
{
public:
    explicit DeviceLanguage(const QString &language);
    ~DeviceLanguage();
    DeviceLanguage(const DeviceLanguage &) = delete;
    DeviceLanguage &operator=(const DeviceLanguage &) = delete;

    bool isValid() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }

private:
    QFont m_previousFont;
    QTranslator m_catalogue;
    bool m_installed = false;
    QString m_error;
};

#endif // DEVICELANGUAGE_H
