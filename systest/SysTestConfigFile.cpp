#include "systest/SysTestConfigFile.h"

#include "ctrl/AtomicFileWriter.h"
#include "ctrl/LogTag.h"
#include "sys/CardFile.h"
#include "sys/DeploymentSettings.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryFile>
#include <QStringList>
#include <QVariant>

#include <cstring>
#include <memory>

namespace {
const char kBuiltInSsid[] = "10086_5G";
const char kBuiltInTestFile[] = "/ztui/ringtone/pir/notify.mp3";

// The card's file is read through the card's checks (a regular file reached without a link,
// bounded) into a private copy that QSettings works on; a save writes the copy's bytes back
// whole on the checked path. QSettings itself never opens a path on the card.
class ConfigCopy
{
public:
    // Reads the card's file; a missing or refused one gives an empty copy. A copy that cannot
    // be written whole (a full /tmp) is refused: a cut copy would read as a shorter file and be
    // saved back over the card's.
    ConfigCopy()
    {
        QByteArray bytes;
        m_status = CardFile::read(QLatin1String(kSysTestConfigPath), CardFile::kTestConfig, &bytes);
        m_temp.setAutoRemove(true);
        if (!m_temp.open() || m_temp.write(bytes) != bytes.size() || !m_temp.flush()) {
            UI_LOG("SysTest") << kSysTestConfigPath
                              << QStringLiteral("cannot be copied whole into %1, not used").arg(QDir::tempPath());
            m_status = CardFile::Refused;
            return;
        }
        m_temp.close();
        m_settings = std::make_unique<QSettings>(m_temp.fileName(), QSettings::IniFormat);
        m_settings->setIniCodec("UTF-8");
    }

    CardFile::Status status() const { return m_status; }
    // The copy's settings; null when there is no whole copy (nothing is read from it).
    QSettings *settings() { return m_settings.get(); }

    // Writes the changed copy back over the card's file; false when any step fails.
    bool writeBack()
    {
        m_settings->sync();
        if (m_settings->status() != QSettings::NoError)
            return false;
        QFile copy(m_temp.fileName());
        if (!copy.open(QIODevice::ReadOnly))
            return false;
        const QByteArray bytes = copy.readAll();
        const QString target = CardFile::writablePath(QLatin1String(kSysTestConfigPath), CardFile::kTestConfig);
        QString error;
        if (target.isEmpty() || !AtomicFileWriter::write(target, bytes, &error)) {
            if (!error.isEmpty())
                UI_LOG("SysTest") << error;
            return false;
        }
        return true;
    }

private:
    CardFile::Status m_status = CardFile::Missing;
    QTemporaryFile m_temp;
    std::unique_ptr<QSettings> m_settings;
};

// A stored value as text (the fallback without settings). QSettings reads an unquoted value
// holding commas as a list; the text on the card is put back together.
QString storedText(const QSettings *settings, const char *key, const QString &fallback)
{
    if (!settings)
        return fallback;
    const QVariant v = settings->value(QLatin1String(key), fallback);
    if (v.type() == QVariant::StringList)
        return v.toStringList().join(QLatin1Char(','));
    return v.toString();
}

template <std::size_t N>
void putText(char (&field)[N], const QString &text)
{
    const QByteArray bytes = sysTestFieldBytes(text, int(N));
    std::memset(field, 0, N);
    std::memcpy(field, bytes.constData(), std::size_t(bytes.size()));
}

class Loader
{
public:
    Loader(const QSettings *settings, SysTestConfig *config)
        : m_settings(settings)
        , m_config(config)
        , m_deployment(DeploymentSettings::group(QLatin1String(kSysTestDeploymentGroup)))
    {
    }

    void wifi()
    {
        putText(m_config->ssid, storedText(m_settings, "WIFI_TEST/ssid", QLatin1String(kBuiltInSsid)));
        putText(m_config->pwd, storedText(m_settings, "WIFI_TEST/pwd", deployed("pwd")));
    }
    void speaker()
    {
        putText(m_config->test_file,
                storedText(m_settings, "SPEAKER_TEST/test_file", QLatin1String(kBuiltInTestFile)));
    }
    void hugeic()
    {
        bool ok = false;
        const int style =
            storedText(m_settings, "HUGEIC_TEST/hg_test_style", QStringLiteral("0")).toInt(&ok, 10);
        m_config->hg_test_style = ok ? style : 0;
        putText(m_config->hg_k218_code,
                storedText(m_settings, "HUGEIC_TEST/hg_k218_code", deployed("hg_k218_code")));
        putText(m_config->hg_test_code,
                storedText(m_settings, "HUGEIC_TEST/hg_test_code", deployed("hg_test_code")));
        putText(m_config->hg_doorbell_code,
                storedText(m_settings, "HUGEIC_TEST/hg_doorbell_code", deployed("hg_doorbell_code")));
    }

private:
    QString deployed(const char *key) const { return m_deployment.value(QLatin1String(key)); }

    const QSettings *m_settings;
    SysTestConfig *m_config;
    const IniText::Group m_deployment;
};

// Runs `set` on the card's file and writes it back; only an existing file is changed.
template <typename Set>
bool saveToFile(const char *what, Set set)
{
    ConfigCopy copy;
    if (copy.status() == CardFile::Missing) {
        UI_LOG("SysTest") << kSysTestConfigPath << "is missing," << what << "not saved";
        return false;
    }
    if (copy.status() == CardFile::Refused) {
        UI_LOG("SysTest") << kSysTestConfigPath << "is not used," << what << "not saved";
        return false;
    }
    set(*copy.settings());
    if (!copy.writeBack()) {
        UI_LOG("SysTest") << "cannot write" << kSysTestConfigPath << "," << what << "not saved";
        return false;
    }
    return true;
}
} // namespace

QByteArray sysTestFieldBytes(const QString &text, int width)
{
    QByteArray bytes = text.toUtf8();
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    if (width <= 0)
        return QByteArray();
    if (bytes.size() <= width - 1)
        return bytes;
    int cut = width - 1;
    // Never end inside a character: step back over its continuation bytes.
    while (cut > 0 && (uchar(bytes.at(cut)) & 0xC0) == 0x80)
        --cut;
    return bytes.left(cut);
}

SysTestConfig *loadSysTestConfig(SysTestConfig *config, int item)
{
    std::memset(config, 0, sizeof(*config));
    // A missing file is not created: only the private copy is read here.
    ConfigCopy copy;
    Loader loader(copy.settings(), config);
    switch (item) {
    case SysTestSpeaker:
        loader.speaker();
        break;
    case SysTestWifi:
        loader.wifi();
        break;
    case SysTestHugeic:
        loader.hugeic();
        break;
    default:
        loader.wifi();
        loader.speaker();
        loader.hugeic();
        break;
    }
    return config;
}

bool saveHgTestStyle(int style)
{
    return saveToFile("hg_test_style", [style](QSettings &s) {
        s.setValue(QStringLiteral("HUGEIC_TEST/hg_test_style"), style);
    });
}

bool saveWifiTestConfig(const char *ssid, const char *pwd)
{
    return saveToFile("the test network", [ssid, pwd](QSettings &s) {
        if (ssid)
            s.setValue(QStringLiteral("WIFI_TEST/ssid"), QString::fromUtf8(ssid));
        if (pwd)
            s.setValue(QStringLiteral("WIFI_TEST/pwd"), QString::fromUtf8(pwd));
    });
}
