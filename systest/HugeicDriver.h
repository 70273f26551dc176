#ifndef HUGEICDRIVER_H
#define HUGEICDRIVER_H

#include <QByteArray>
#include <QVector>

// What the Wi-Fi chip's driver tells about its link: the small text files it keeps under
// "/proc/hgic/" and the station list its private command prints. Everything read here is
// outside input: reads are bounded by the bytes actually read, numbers are scanned into full
// width before they are narrowed, and a malformed line is skipped, never trusted.
namespace HugeicDriver {

// One station connected to the chip, as the station-list command prints it.
struct Station
{
    quint8 aid = 0;
    quint8 mac[6] = {};
    qint32 rssi = 0;
    qint32 evm = 0;
};

constexpr int kMaxStations = 8;
// The signal value of a station that is not in the list.
constexpr int kNoStation = -888;

// The stations of the command's output: the count at its start (as atoi reads it), then the
// lines from the first "aid:" on, separated by "\r\n"; a line that does not carry all ten
// values is skipped without being counted. At most the count and at most eight are kept.
QVector<Station> parseStationList(const QByteArray &output);
// The rssi of station number index of a parsed list; kNoStation when there is none.
int stationRssi(const QVector<Station> &stations, int index);

// Reads at most size bytes of a driver file (a device path, under the path root) once.
// Returns 0 and the bytes read in *text, or -1 (with a log line) when the file cannot be
// opened or read.
int readProcText(const char *path, QByteArray *text, int size);
// The decimal number at the start of the file's first 50 bytes, as atoi reads it (0 when no
// digit follows, saturated at the int range); -1 when the file cannot be opened or read.
int readProcValue(const char *path);
// A driver text as a page shows it: up to the first zero byte, without line feeds.
QByteArray displayText(const QByteArray &raw);

} // namespace HugeicDriver

#endif // HUGEICDRIVER_H
