/*
 * Computes CRC-16/ARC one byte at a time from a 256-entry table that is built at compile time.
 */
#include "ctrl/Crc16.h"

#include <array>

namespace {
constexpr std::array<quint16, 256> makeTable()
{
    std::array<quint16, 256> table{};
    for (int i = 0; i < 256; ++i) {
        quint16 crc = static_cast<quint16>(i);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1u) ? static_cast<quint16>((crc >> 1) ^ 0xA001u) : static_cast<quint16>(crc >> 1);
        table[static_cast<size_t>(i)] = crc;
    }
    return table;
}

constexpr std::array<quint16, 256> kTable = makeTable();
} // namespace

quint16 Crc16::arc(const void *data, size_t len)
{
    const quint8 *p = static_cast<const quint8 *>(data);
    quint16 crc = 0;
    for (size_t i = 0; i < len; ++i)
        crc = static_cast<quint16>(kTable[(crc ^ p[i]) & 0xFFu] ^ (crc >> 8));
    return crc;
}
