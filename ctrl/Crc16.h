#ifndef CRC16_H
#define CRC16_H

#include <QtGlobal>

#include <cstddef>

// CRC-16/ARC: polynomial 0x8005 reflected (0xA001), initial value 0, no final XOR.
// The check value of "123456789" is 0xBB3D; an empty input gives 0.
class Crc16
{
public:
    static quint16 arc(const void *data, size_t len);
};

#endif // CRC16_H
