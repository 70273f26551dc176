#include "sim/stubs/SimIdentityCard.h"

#include "ctrl/AtomicFileWriter.h"
#include "ctrl/SysRoot.h"
#include "update/P2pKeySets.h"

#include <QDir>
#include <QFileInfo>

namespace {
QByteArray numbered(const char *format, int n)
{
    // Every %N is replaced with n padded to six digits, so ndtLine(42) gives
    // NDT-000042-SIMDEMO:ABCDEFGHIJ. Numbers of more than six digits are kept whole.
    return QByteArray(format).replace("%N", QByteArray::number(n).rightJustified(6, '0'));
}

// Capital letters of the given length, made from a word repeated.
QByteArray capitals(const QByteArray &word, int length)
{
    // The word is repeated once more than fits and then cut back. A 12-letter word asked for 124
    // capitals is repeated 11 times, giving 132 letters, and cut to 124.
    return word.repeated(length / word.size() + 1).left(length);
}

QByteArray listFile(int count, int first, QByteArray (*line)(int))
{
    QByteArray content;
    // Produces lines first to first + count - 1, each ended with CR LF; a count of 0 or less gives
    // an empty file.
    for (int n = first; n < first + count; ++n)
        content += line(n) + "\r\n";
    return content;
}

// These wrap apiIdLine as plain one-int functions so that listFile can take them as a function
// pointer.
QByteArray specialApiId(int n)
{
    return SimIdentityCard::apiIdLine(n, true);
}

QByteArray ordinaryApiId(int n)
{
    return SimIdentityCard::apiIdLine(n, false);
}
} // namespace

QByteArray SimIdentityCard::apiIdLine(int n, bool special)
{
    return numbered(special ? "RALN-%N-SIMDEMO,P2PID" : "ZTSN-%N-SIMDEMO,P2PID", n);
}

QByteArray SimIdentityCard::ndtLine(int n)
{
    return numbered("NDT-%N-SIMDEMO:ABCDEFGHIJ", n);
}

QByteArray SimIdentityCard::ipnLine(int n)
{
    return numbered("WIPN-%N-SIMDEMO#ABCDEFGH", n);
}

QByteArray SimIdentityCard::uuidLine(int n)
{
    return numbered("simuuid%Nabcdef", n);
}

QByteArray SimIdentityCard::keyLine(int n)
{
    return QByteArray(kCloudKeyMark) + numbered("%Nx0123456789abcdef", n);
}

QByteArray SimIdentityCard::urlLine(int n)
{
    return numbered("sim-%N.cloud.invalid", n);
}

QList<SimIdentityCard::File> SimIdentityCard::p2pLists(int count, int first, bool special)
{
    // The paths are relative. The special flag changes only the api_id lines; the other two lists
    // are the same either way.
    return {
        {QStringLiteral("IPC_CONFIG/api_id.txt"),
         listFile(count, first, special ? &specialApiId : &ordinaryApiId)},
        {QStringLiteral("IPC_CONFIG/ndt_id.txt"), listFile(count, first, &SimIdentityCard::ndtLine)},
        {QStringLiteral("IPC_CONFIG/ipn_id.txt"), listFile(count, first, &SimIdentityCard::ipnLine)},
    };
}

QList<SimIdentityCard::File> SimIdentityCard::cloudLists(int count, int first)
{
    return {
        {QStringLiteral("TUYA_IPC_CONFIG/uuid.txt"), listFile(count, first, &SimIdentityCard::uuidLine)},
        {QStringLiteral("TUYA_IPC_CONFIG/key.txt"), listFile(count, first, &SimIdentityCard::keyLine)},
        {QStringLiteral("TUYA_IPC_CONFIG/url.txt"), listFile(count, first, &SimIdentityCard::urlLine)},
    };
}

QList<QByteArray> SimIdentityCard::specialKeySet()
{
    // 16 hexadecimal characters; five lower-case letters and three digits; 124 capitals, a
    // colon and a suffix of lower-case letters, one digit and one underscore.
    return {QByteArray("D0D1D2D3D4D5D6D7"), QByteArray("dummy123"),
            capitals("SIMDUMMYINIT", 124) + ":simdummy_1x"};
}

QList<QByteArray> SimIdentityCard::ordinaryKeySet()
{
    // The same AES text; one lower-case letter, two capitals and four digits; 110 capitals.
    return {QByteArray("D0D1D2D3D4D5D6D7"), QByteArray("dUM1234"), capitals("ORDDUMMYINIT", 110)};
}

QByteArray SimIdentityCard::keySetsIni()
{
    QByteArray ini = "; Dummy key sets of the stand-in: the P2P library takes none of them.\n";
    const QList<QPair<const char *, QList<QByteArray>>> sets{{"special", specialKeySet()},
                                                             {"ordinary", ordinaryKeySet()}};
    // The special set comes before the ordinary one, and each set's three texts are written by
    // position as aes128Key, crcKey and initString.
    for (const auto &set : sets) {
        ini += QByteArray("[") + set.first + "]\n";
        ini += "aes128Key=" + set.second.at(0) + "\n";
        ini += "crcKey=" + set.second.at(1) + "\n";
        ini += "initString=" + set.second.at(2) + "\n";
    }
    return ini;
}

QList<QByteArray> SimIdentityCard::dummyKeyTexts()
{
    // Returns six texts in the same order as keySetsIni(): the special set's three, then the
    // ordinary set's.
    return specialKeySet() + ordinaryKeySet();
}

bool SimIdentityCard::writeKeySets(QString *error)
{
    const QString path = SysRoot::path(P2pKeySets::kPath);
    // The folder is created before the write. The write's result and error are returned as they
    // come.
    QDir().mkpath(QFileInfo(path).absolutePath());
    return AtomicFileWriter::write(path, keySetsIni(), error);
}
