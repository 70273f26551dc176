/*
 * Converts between QString and zero-padded fixed-width byte fields.
 */
#include "sys/FieldText.h"

#include <QByteArray>

#include <cstring>

QString fieldText(const char *field, int width)
{
    if (!field || width <= 0)
        return QString();
    return QString::fromUtf8(field, int(qstrnlen(field, uint(width))));
}

void copyFieldText(char *field, int width, const QString &text)
{
    if (!field || width <= 0)
        return;
    std::memset(field, 0, size_t(width));
    const QByteArray utf8 = text.toUtf8();
    // qstrnlen bounds the copy by width, so a longer text keeps only its first width bytes.
    std::memcpy(field, utf8.constData(), qstrnlen(utf8.constData(), uint(width)));
}
