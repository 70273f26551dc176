/*
 * Turns a set request into settings-file writes by looking up every row of kRows that carries the
 * request's id. apply decodes each matching value from the payload with valueText and gathers them
 * all. It then makes one locked read-modify-write of the file through SimSettingsFile::update, so
 * the values of one request land together. Each value written or skipped yields a note for the
 * log, and stores, begin and end let callers ask whether a request is handled and walk the same
 * table.
 */
#include "SimSettingsStore.h"

#include "SimSettingsFile.h"
#include "sys/CommCmdIds.h"
#include "sys/CommCmdNames.h"
#include "sys/PayloadView.h"

#include <iterator>

namespace {
using R = SimSettingsStore;

// clang-format off
const SimSettingsStore::Row kRows[] = {
    // request, group, key, offset, width, kind

    // Home screen and system settings pages.
    {SET_MUTE_EN_REQ, "ToneRing", "MuteEn", 0, 1, R::Unsigned},
    {SET_LANGUAGE_REQ, "Language", "language", 0, 1, R::Unsigned},
    {SET_BACKLIGHT_REQ, "Screen", "backlight", 0, 1, R::Unsigned},
    {SET_SCREEN_SAVER_REQ, "Screen", "ScreenSaver", 0, 4, R::Signed},
    {SET_TALK_VOLUME_REQ, "Talk", "Volume", 0, 1, R::Unsigned},
    {SET_SYS_TIME_REQ, "Time", "isAutoGetTime", 0, 1, R::Unsigned},
    {SET_SYS_TIME_REQ, "Time", "timeZone", 1, 1, R::Signed},
    {SET_SYS_TIME_REQ, "Time", "isDst", 16, 1, R::Unsigned},
    {SET_TONE_RING_REQ, "ToneRing", "Volume", 0, 1, R::Unsigned},
    {SET_TONE_RING_REQ, "ToneRing", "pirToneRing", 1, 128, R::Text},
    {SET_TONE_RING_REQ, "ToneRing", "callToneRing", 129, 128, R::Text},
    {SET_TONE_RING_REQ, "ToneRing", "callTime", 260, 4, R::Signed},

    // Per-device settings pages: the device number is byte 0 of the request.
    {SET_DEV_TALK_VOLUME_REQ, "dev%1", "talkVolume", 19, 1, R::Unsigned},
    {SET_DEV_RINGTONE_VOLUME_REQ, "dev%1", "ringtoneVolume", 19, 1, R::Unsigned},
    {SET_DEV_MONITOR_TIME_REQ, "dev%1", "monitorTime", 19, 1, R::Unsigned},
    {SET_DEV_PIR_SENSITIVITY_REQ, "dev%1", "alarmSensitvity", 19, 1, R::Unsigned},
    {SET_DEV_EN_PUSH_REQ, "dev%1", "pirPushSwitch", 19, 1, R::Unsigned},
    {SET_DEV_EN_PUSH_REQ, "dev%1", "callPushSwitch", 20, 1, R::Unsigned},
    {SET_DEV_TONE_EN_REQ, "dev%1", "pirToneSwitch", 19, 1, R::Unsigned},
    {SET_DEV_TONE_EN_REQ, "dev%1", "callToneSwitch", 20, 1, R::Unsigned},
    {SET_DEV_TONE_EN_REQ, "dev%1", "pirMuteEn", 21, 1, R::Unsigned},
    {SET_DEV_PUSH_NOTIFY_REQ, "dev%1", "pushSwitch", 19, 1, R::Unsigned},
    {SET_DEV_LOW_BATTERY_ALARM_THRESHOLD_REQ, "dev%1", "lowBatteryThr", 19, 1, R::Unsigned},
    {SET_DEV_LED_SWITCH_REQ, "dev%1", "LEDSwitch", 19, 1, R::Unsigned},
    {SET_DEV_SUPPER_PWR_REQ, "dev%1", "SupperPwr", 19, 1, R::Unsigned},
};
// clang-format on

QString valueText(const PayloadView &p, const SimSettingsStore::Row &r)
{
    // Texts are read at their offset over their width. Numbers are read by width: 1, 2 and 4 bytes
    // have their own readers, any other width reads 8 bytes, signed or not as the row says.
    if (r.kind == R::Text)
        return p.text(r.offset, r.width);
    const bool sign = r.kind == R::Signed;
    switch (r.width) {
    case 1:
        return sign ? QString::number(p.i8(r.offset)) : QString::number(p.u8(r.offset));
    case 2:
        return sign ? QString::number(p.i16(r.offset)) : QString::number(p.u16(r.offset));
    case 4:
        return sign ? QString::number(p.i32(r.offset)) : QString::number(p.u32(r.offset));
    default:
        return sign ? QString::number(p.i64(r.offset)) : QString::number(p.u64(r.offset));
    }
}
} // namespace

SimSettingsStore::SimSettingsStore(const QString &devicePath)
    : m_devicePath(devicePath)
{
}

const SimSettingsStore::Row *SimSettingsStore::begin()
{
    // The table is static, so begin and end need no object; they give the same rows that apply
    // walks.
    return std::begin(kRows);
}

const SimSettingsStore::Row *SimSettingsStore::end()
{
    return std::end(kRows);
}

bool SimSettingsStore::stores(quint32 requestId)
{
    // A linear scan; one row with the id is enough.
    for (const Row &r : kRows) {
        if (r.requestId == requestId)
            return true;
    }
    return false;
}

QStringList SimSettingsStore::apply(quint32 requestId, const QByteArray &payload) const
{
    const PayloadView p(payload);
    QStringList notes;
    // Values are gathered first so the file is opened and locked once per request, not once per
    // row.
    QList<QPair<QString, QPair<QString, QVariant>>> values; // group, key, value
    for (const Row &r : kRows) {
        if (r.requestId != requestId)
            continue;
        QString group = QLatin1String(r.group);
        // A "dev%1" group takes the device number from byte 0 of the payload. For example, byte 0
        // = 1 and byte 19 = 70 on SET_DEV_TALK_VOLUME_REQ gives dev1/talkVolume = 70.
        if (group.contains(QLatin1String("%1"))) {
            const int dev = p.devNo(0);
            // A device number out of range skips only this row, with a note; rows for other groups
            // still go through.
            if (dev == PayloadView::kNoDevice) {
                notes << QStringLiteral("%1: device %2 is not 0 to 3, %3 not stored")
                             .arg(CommCmdNames::name(requestId)).arg(p.u8(0)).arg(QLatin1String(r.key));
                continue;
            }
            group = group.arg(dev);
        }
        // A payload too short for this row skips it alone; earlier fields that fit are still
        // stored.
        if (!p.has(r.offset, r.width)) {
            notes << QStringLiteral("%1: %2 bytes, %3 not stored")
                         .arg(CommCmdNames::name(requestId)).arg(payload.size()).arg(QLatin1String(r.key));
            continue;
        }
        const QString text = valueText(p, r);
        // Texts go in as strings, which setValue quotes where needed; numbers go in as integers,
        // which it writes bare.
        values.append({group, {QLatin1String(r.key), r.kind == Text ? QVariant(text) : QVariant(text.toLongLong())}});
        notes << QStringLiteral("%1/%2 = %3").arg(group, QLatin1String(r.key), text);
    }
    // With nothing to write, neither the file nor its lock is touched.
    if (values.isEmpty())
        return notes;
    SimSettingsFile file(m_devicePath);
    // update holds the lock across reading the current file, these setValue calls and the write.
    const bool written = file.update([&values](SimSettingsFile &f) {
        for (const auto &v : values)
            f.setValue(v.first, v.second.first, v.second.second);
    });
    // The value notes stay in the list even when the write fails, and this line follows them.
    if (!written)
        notes << QStringLiteral("!! cannot write %1").arg(file.filePath());
    return notes;
}
