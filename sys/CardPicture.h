#ifndef CARDPICTURE_H
#define CARDPICTURE_H

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

class QObject;

// Pictures on the SD card (event snapshots shown by the device grid and the message centre),
// decoded away from the GUI thread within a bound on memory. A card picture is read through
// CardFile (a regular file reached without a link, within its size bound); its header is read
// first and a picture whose header names a size over kMaxSide on either side is not decoded at
// all, nor is a JPEG that does not end with its end marker (a truncated file). A JPEG coded in
// one scan, as cameras store their snapshots, is decoded straight at the size it is shown, a few
// lines at a time. Any other picture (a progressive JPEG, a PNG, ...) is decoded whole at its own
// size before it is scaled, so it is decoded only up to kMaxWholePixels. Anything refused or
// undecodable gives a null image and one log line; the caller shows its placeholder.
//
// A widget asks for its picture with request(): the decodes run two at a time in a small shared
// pool, in the order asked, and the result is handed to the widget in the GUI thread. A widget
// shows one picture: a later request() or a cancel() for it drops the one asked for before, and
// so does its destruction. A dropped picture still waiting is never decoded; one being decoded
// is not handed over.
class CardPicture
{
public:
    // Covers the device's own snapshots (up to 4K frames) with room to spare.
    static constexpr int kMaxSide = 4096;
    // A 1080p frame: 8 MiB decoded, two decodes at a time.
    static constexpr int kMaxWholePixels = 1920 * 1080;

    // Reads and decodes in the calling thread, scaled to `size`; null for anything missing,
    // refused or undecodable. `size` must not be empty.
    static QImage decode(const QString &devicePath, const QSize &size);

    // Decodes in the shared pool and calls `done` with the result in the GUI thread, unless
    // dropped by then (see above). GUI thread only.
    static void request(QObject *context, const QString &devicePath, const QSize &size,
                        std::function<void(const QImage &)> done);
    // Drops the picture asked for `context`, if any. GUI thread only.
    static void cancel(const QObject *context);

    // Waits (at most `msecs`) until every decode asked for and not dropped has ended, handing
    // the results on. For tests and screenshots; true when nothing is left.
    static bool waitForIdle(int msecs = 30000);
};

#endif // CARDPICTURE_H
