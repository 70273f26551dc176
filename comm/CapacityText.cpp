/*
 * Picks the largest unit the K count strictly exceeds and divides by it, so exactly 1024 K stays
 * "1024K" while 1025 K becomes "1.00M".
 */
#include "comm/CapacityText.h"

#include <cmath>

namespace {
constexpr double kKib = 1024.0;
constexpr double kMib = 1048576.0;    // 2^20 K
constexpr double kGib = 1073741824.0; // 2^30 K

QString scaled(double kib, double unitKib, QChar unit)
{
    const double v = kib / unitKib;
    const double tenths = v * 10.0;
    // 1.5 gives 15 tenths, a whole number, so one decimal; 29.723 gives 297.23 tenths, so two.
    const int decimals = std::floor(tenths) == tenths ? 1 : 2;
    return QString::number(v, 'f', decimals) + unit;
}
} // namespace

QString getCapacityText(double kib)
{
    if (kib > kGib)
        return scaled(kib, kGib, QLatin1Char('T'));
    if (kib > kMib)
        return scaled(kib, kMib, QLatin1Char('G'));
    if (kib > kKib)
        return scaled(kib, kKib, QLatin1Char('M'));
    return QString::number(kib, 'g', 6) + QLatin1Char('K');
}
