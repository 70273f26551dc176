#ifndef QRDECODE_H
#define QRDECODE_H

#include <QString>

class QImage;

// Reads a QR code picture back with the system's decoder (zbarimg), as a phone app would.
class QrDecode
{
public:
    // Decodes a picture after framing it in a white border (the symbol has no quiet zone of its
    // own). False (with a reason) when the decoder cannot be run or finds nothing.
    static bool decode(const QImage &symbol, QString *text, QString *why);
};

#endif // QRDECODE_H
