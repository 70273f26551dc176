/*
 * Splits a client and a non-zero decimal number out of an image file name or a running version
 * text, and compares two numbers by their last four digits and by the digits before them.
 */
#include "update/UpdateImageName.h"

namespace {
constexpr quint64 kLowPart = 10000;

// "client_number": the client before the first "_", a non-zero decimal number after it.
UpdateImageName::Version clientAndNumber(const QString &text)
{
    UpdateImageName::Version v;
    const int cut = text.indexOf(QLatin1Char('_'));
    if (cut < 0)
        return v;
    const QString digits = text.mid(cut + 1);
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return v; // no blanks, signs or letters; an empty part fails below
    }
    bool ok = false;
    const quint64 number = digits.toULongLong(&ok, 10);
    if (!ok || number == 0)
        return v;
    v.valid = true;
    v.client = text.left(cut);
    v.number = number;
    return v;
}
} // namespace

UpdateImageName::Version UpdateImageName::fromFileName(const QString &fileName, const QString &prefix)
{
    QString text = fileName;
    if (!prefix.isEmpty())
        text.remove(prefix);
    text.remove(QStringLiteral(".bin"));
    // With an empty prefix, "XA_TQ01_10003.bin" loses ".bin" and its text up to the first "_",
    // leaving "TQ01_10003": client "TQ01", number 10003.
    const int first = text.indexOf(QLatin1Char('_'));
    if (first < 0)
        return Version();
    return clientAndNumber(text.mid(first + 1));
}

UpdateImageName::Version UpdateImageName::fromVersionText(const QString &version)
{
    return clientAndNumber(version);
}

bool UpdateImageName::isNewer(quint64 n, quint64 r)
{
    // Against running 10032, image 20001 fails here (1 < 32), while 20032 passes both parts.
    if (n % kLowPart < r % kLowPart)
        return false;
    if (n / kLowPart < r / kLowPart)
        return false;
    return n != r;
}
