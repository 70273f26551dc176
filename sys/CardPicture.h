#ifndef CARDPICTURE_H
#define CARDPICTURE_H

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

class QObject;

// Pictures on the SD card (event snapshots shown by the device grid and the message centre),
// decoded away from the GUI thread. A card picture is read through CardFile (a regular file
// reached without a link, within its size bound); its header is read first and a picture whose
// header names a size over kMaxSide on either side is not decoded at all, nor is a JPEG that
// does not end with its end marker (a truncated file). Anything refused or undecodable gives a
// null image and one log line; the caller shows its placeholder.
//
// A page that shows several pictures asks for each with request(): the decode runs in a small
// shared pool and the result is handed to the caller in the GUI thread, unless the object
// given as context is gone by then. Whether the result is still wanted (the same tile, the same
// visit) is the caller's to judge: it keeps a ticket and compares it in the callback.
class CardPicture
{
public:
    // Covers the device's own snapshots (up to 4K frames) with room to spare.
    static constexpr int kMaxSide = 4096;

    // How the decoded picture reaches the size asked for.
    enum Scaling {
        ScaleDecoded, // decoded at its own size, then scaled (smooth)
        DecodeScaled, // decoded straight at the size where the format allows, then scaled
    };

    // Reads and decodes in the calling thread; null for anything missing, refused or
    // undecodable. `size` must not be empty.
    static QImage decode(const QString &devicePath, const QSize &size, Scaling scaling);

    // Decodes in the shared pool and calls `done` with the result in the GUI thread, while
    // `context` lives.
    static void request(QObject *context, const QString &devicePath, const QSize &size,
                        Scaling scaling, std::function<void(const QImage &)> done);

    // Waits (at most `msecs`) until every decode asked for has ended, then hands the results on.
    // For tests and screenshots; true when nothing is left.
    static bool waitForIdle(int msecs = 30000);
};

#endif // CARDPICTURE_H
