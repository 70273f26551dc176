/*
 * Parses what the chip driver prints. parseStationList takes the leading count with leadingInt,
 * cuts the output at each "aid:" and hands each line to scanStation. scanStation matches one
 * regular expression and range-checks each number with toInt32 before narrowing it. readProcValue
 * reads through readProcText and applies the same leadingInt.
 */
#include "systest/HugeicDriver.h"

#include "ctrl/LogTag.h"
#include "ctrl/SysRoot.h"

#include <QFile>
#include <QRegularExpression>

#include <climits>

namespace HugeicDriver {
namespace {
constexpr int kValueBytes = 50;

// atoi's reading of the start of a text: blanks, a sign, digits; saturated instead of
// overflowing.
int leadingInt(const QByteArray &text)
{
    int i = 0;
    // Skips the C whitespace set: the space character and tab through carriage return.
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    qint64 value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // Capping at INT_MAX + 1 keeps the qint64 from overflowing on long digit runs and still
        // lets "-2147483648" reach INT_MIN exactly. A positive value is then capped at INT_MAX.
        if (value > qint64(INT_MAX) + 1)
            value = qint64(INT_MAX) + 1;
    }
    if (negative)
        return int(-value < INT_MIN ? INT_MIN : -value);
    return int(value > INT_MAX ? INT_MAX : value);
}

bool toInt32(const QString &digits, qint32 *out)
{
    bool ok = false;
    const qlonglong v = digits.toLongLong(&ok);
    // Text beyond 64 bits fails toLongLong, and the range check rejects anything outside qint32.
    // For example, an rssi of "3000000000" makes the whole line be skipped.
    if (!ok || v < INT_MIN || v > INT_MAX)
        return false;
    *out = qint32(v);
    return true;
}

bool scanStation(const QByteArray &line, Station *station)
{
    static const QRegularExpression form(QStringLiteral(
        "^aid:\\s*([+-]?\\d+),\\s*([0-9A-Fa-f]+):([0-9A-Fa-f]+):([0-9A-Fa-f]+):([0-9A-Fa-f]+):"
        "([0-9A-Fa-f]+):([0-9A-Fa-f]+),\\s*ps:\\s*([+-]?\\d+),\\s*rssi:\\s*([+-]?\\d+),"
        "\\s*evm:\\s*([+-]?\\d+)"));
    const QRegularExpressionMatch m = form.match(QString::fromLatin1(line));
    if (!m.hasMatch())
        return false;
    qint32 aid = 0, ps = 0;
    if (!toInt32(m.captured(1), &aid) || !toInt32(m.captured(8), &ps)
        || !toInt32(m.captured(9), &station->rssi) || !toInt32(m.captured(10), &station->evm))
        return false;
    // ps is only checked for range, not stored. aid passes the 32-bit check and then keeps its low
    // eight bits.
    station->aid = quint8(aid);
    for (int i = 0; i < 6; ++i) {
        bool ok = false;
        const uint byte = m.captured(2 + i).toUInt(&ok, 16);
        if (!ok)
            return false;
        station->mac[i] = quint8(byte);
    }
    return true;
}
} // namespace

QVector<Station> parseStationList(const QByteArray &output)
{
    QVector<Station> stations;
    const int count = leadingInt(output);
    int pos = output.indexOf("aid:");
    // The loop stops at the leading count, at kMaxStations, or when no further "aid:" follows. A
    // skipped line still advances pos: with a count of 2 and three valid lines, two are kept.
    while (pos >= 0 && stations.size() < count && stations.size() < kMaxStations) {
        const int end = output.indexOf("\r\n", pos);
        const QByteArray line = end < 0 ? output.mid(pos) : output.mid(pos, end - pos);
        // The next search starts at this line's "\r\n". A last line without one sets pos to -1,
        // ending the loop.
        pos = end < 0 ? -1 : output.indexOf("aid:", end);
        Station station;
        if (scanStation(line, &station))
            stations.append(station);
    }
    return stations;
}

int stationRssi(const QVector<Station> &stations, int index)
{
    if (index < 0 || index >= stations.size())
        return kNoStation;
    return stations.at(index).rssi;
}

int readProcText(const char *path, QByteArray *text, int size)
{
    QFile file(SysRoot::path(path));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        UI_LOG("SysTest") << QStringLiteral("Failed to open %1!").arg(QLatin1String(path));
        return -1;
    }
    // A negative size reads into an empty buffer and returns an empty text instead of failing.
    QByteArray buffer(qMax(size, 0), '\0');
    const qint64 n = file.read(buffer.data(), buffer.size());
    if (n < 0) {
        UI_LOG("SysTest") << "Failed to read value!";
        return -1;
    }
    buffer.truncate(int(n));
    *text = buffer;
    return 0;
}

int readProcValue(const char *path)
{
    QByteArray text;
    if (readProcText(path, &text, kValueBytes) != 0)
        return -1;
    return leadingInt(text);
}

QByteArray displayText(const QByteArray &raw)
{
    // For example, "Connect\n\0\0" becomes "Connect": the cut at the zero byte comes before the
    // line feeds are removed.
    QByteArray text = raw.left(raw.indexOf('\0') < 0 ? raw.size() : raw.indexOf('\0'));
    text.replace('\n', QByteArray());
    return text;
}

} // namespace HugeicDriver
