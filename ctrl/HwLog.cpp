/*
 * Builds the prefix from the tag, the base file name and the line: FBIO, "src/fb.cpp", 12 gives
 * "<Qt,FBIO>:fb.cpp,12:".
 */
#include "ctrl/HwLog.h"

#include <cstring>

QString HwLog::prefix(const char *tag, const char *file, int line)
{
    const char *slash = std::strrchr(file, '/');
    const char *base = slash ? slash + 1 : file;
    return QStringLiteral("<Qt,%1>:%2,%3:")
        .arg(QLatin1String(tag), QLatin1String(base))
        .arg(line);
}
