// tonegen <ringtones.json> <output folder> [--stamp <file>]
//
// Writes the ring-tone catalogues that lie beside the program: for each catalogue of the
// manifest ("pir", "call") the folder <output>/<catalogue>/ with "info.ini" (groups rt0, rt1,
// ... holding "file" and the tone's name under each language key) and one short WAV file per
// tone (8 kHz, 16-bit mono), synthesised from the tone's notes. Nothing here is recorded sound.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QTextStream>
#include <QtEndian>

#include <cmath>
#include <cstdio>

namespace {
constexpr int kRate = 8000;
constexpr double kPi = 3.14159265358979323846;

// The language keys of the catalogues, by language id.
const char *const kLanguageKeys[] = {"en_US", "zh_CN", "zh_HK", "ja_JP", "ru_RU", "fr_FR", "de_DE",
                                     "pt_PT", "es_ES", "nl_BE", "it_IT", "pl_PL", "cs_CZ", "sk_SK"};

void putU16(QByteArray &b, quint16 v)
{
    char x[2];
    qToLittleEndian(v, x);
    b.append(x, 2);
}

void putU32(QByteArray &b, quint32 v)
{
    char x[4];
    qToLittleEndian(v, x);
    b.append(x, 4);
}

// Each note in Hz (0: a rest) for noteMs, with a short fade at both ends of every note.
QByteArray wave(const QJsonArray &notes, int noteMs)
{
    QByteArray samples;
    const int perNote = kRate * noteMs / 1000;
    const int fade = kRate / 100;
    for (const QJsonValue &n : notes) {
        const double hz = n.toDouble();
        for (int i = 0; i < perNote; ++i) {
            double amp = hz > 0 ? 0.5 : 0.0;
            amp *= qMin(1.0, qMin(double(i) / fade, double(perNote - i) / fade));
            const auto s = static_cast<qint16>(amp * 32767 * std::sin(2 * kPi * hz * i / kRate));
            putU16(samples, static_cast<quint16>(s));
        }
    }
    QByteArray b("RIFF");
    putU32(b, quint32(36 + samples.size()));
    b.append("WAVEfmt ");
    putU32(b, 16);
    putU16(b, 1); // PCM
    putU16(b, 1); // mono
    putU32(b, kRate);
    putU32(b, kRate * 2);
    putU16(b, 2);
    putU16(b, 16);
    b.append("data");
    putU32(b, quint32(samples.size()));
    return b + samples;
}

bool writeFile(const QString &path, const QByteArray &data)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size() || !f.commit()) {
        std::fprintf(stderr, "tonegen: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

QString quoted(QString text)
{
    text.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

bool writeCatalogue(const QString &dir, const QJsonArray &tones)
{
    if (!QDir().mkpath(dir)) {
        std::fprintf(stderr, "tonegen: cannot create %s\n", qPrintable(dir));
        return false;
    }
    QByteArray ini;
    QTextStream out(&ini);
    out.setCodec("UTF-8");
    int index = 0;
    for (const QJsonValue &v : tones) {
        const QJsonObject tone = v.toObject();
        const QString file = tone.value(QLatin1String("file")).toString();
        const QJsonObject names = tone.value(QLatin1String("names")).toObject();
        out << "[rt" << index++ << "]\n";
        out << "file=" << quoted(file) << "\n";
        for (const char *key : kLanguageKeys) {
            const QString name = names.value(QLatin1String(key)).toString();
            if (name.isEmpty()) {
                std::fprintf(stderr, "tonegen: %s has no %s name\n", qPrintable(file), key);
                return false;
            }
            out << key << '=' << quoted(name) << "\n";
        }
        out << "\n";
        const int noteMs = tone.value(QLatin1String("noteMs")).toInt(150);
        if (!writeFile(dir + QLatin1Char('/') + file, wave(tone.value(QLatin1String("notes")).toArray(), noteMs)))
            return false;
    }
    out.flush();
    return writeFile(dir + QLatin1String("/info.ini"), ini);
}
} // namespace

int main(int argc, char **argv)
{
    if (argc != 3 && !(argc == 5 && QByteArray(argv[3]) == "--stamp")) {
        std::fprintf(stderr, "usage: tonegen <ringtones.json> <output folder> [--stamp <file>]\n");
        return 2;
    }
    QFile manifest(QString::fromLocal8Bit(argv[1]));
    if (!manifest.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "tonegen: cannot read %s\n", argv[1]);
        return 1;
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(manifest.readAll(), &error);
    if (!doc.isObject()) {
        std::fprintf(stderr, "tonegen: %s: %s\n", argv[1], qPrintable(error.errorString()));
        return 1;
    }
    const QString out = QString::fromLocal8Bit(argv[2]);
    const QJsonObject catalogues = doc.object();
    for (auto it = catalogues.begin(); it != catalogues.end(); ++it) {
        if (!writeCatalogue(out + QLatin1Char('/') + it.key(), it.value().toArray()))
            return 1;
    }
    if (argc == 5 && !writeFile(QString::fromLocal8Bit(argv[4]), QByteArray("ok\n")))
        return 1;
    return 0;
}
