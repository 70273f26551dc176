/*
 * Applies the device administration requests to the settings file. Each change runs inside
 * SimSettingsFile::update through a lambda. The "Subdevice" group keeps a flag for each slot dev0
 * to dev3 and a count that is worked out again from those flags after every change. updateReply
 * and finishUpdate build update replies from the request's first 19 bytes. pairMs and updateMs are
 * only stored here; the caller does the waiting.
 */
#include "SimDeviceAdmin.h"

#include "SimSettingsFile.h"
#include "sys/CommCmdIds.h"
#include "sys/PayloadView.h"

namespace {
// One slot per entry of kDemoNames.
constexpr int kSlots = 4;
// Reply of ADD_DEV_REQ: result at byte 4.
constexpr int kPairResultAt = 4;
// Reply of UPDATE_DEV_REQ: version text 20 to 48, state 49, result 50.
constexpr int kUpdateReplySize = 51;
constexpr int kVersionAt = 20;
constexpr int kVersionSize = 29;
constexpr int kStateAt = 49;
// Byte 19 of an update request: 1 asks for the update, and any other value is treated as a check.
constexpr int kModeAt = 19;
constexpr quint8 kNewVersion = 1;
constexpr quint8 kUpdating = 2;
constexpr quint8 kUpdated = 3;

const char *const kDemoNames[kSlots] = {"Front door", "Garden", "Garage", "Back door"};

// A missing or non-numeric flag reads as 0 through toUInt, so it counts as a free slot.
int pairedCount(const SimSettingsFile &f)
{
    int count = 0;
    for (int i = 0; i < kSlots; ++i)
        count += f.rawValue(QStringLiteral("Subdevice"), QStringLiteral("dev%1").arg(i)).toUInt() != 0 ? 1 : 0;
    return count;
}
} // namespace

SimDeviceAdmin::SimDeviceAdmin(const QString &settingsPath)
    : m_settingsPath(settingsPath)
{
}

QString SimDeviceAdmin::unpair(const QByteArray &request)
{
    // A device number outside the slots comes back as kNoDevice, and nothing is written.
    const int dev = PayloadView(request).devNo(0);
    if (dev == PayloadView::kNoDevice)
        return QStringLiteral("devices: delete of a device outside 0 to 3 ignored");
    SimSettingsFile file(m_settingsPath);
    // The count is worked out again after the flag is cleared, so unpairing a slot that is already
    // free leaves the count as it was.
    const bool written = file.update([dev](SimSettingsFile &f) {
        f.setValue(QStringLiteral("Subdevice"), QStringLiteral("dev%1").arg(dev), 0);
        f.setValue(QStringLiteral("Subdevice"), QStringLiteral("count"), pairedCount(f));
    });
    return written ? QStringLiteral("devices: device %1 unpaired").arg(dev)
                   : QStringLiteral("!! cannot write %1").arg(file.filePath());
}

QString SimDeviceAdmin::pair(QByteArray *reply)
{
    int slot = -1;
    SimSettingsFile file(m_settingsPath);
    const bool written = file.update([&slot](SimSettingsFile &f) {
        // Takes the lowest free slot. After seeding, with dev0 and dev1 paired, the first pairing
        // takes slot 2, "Garage", with a MAC ending in 03.
        for (int i = 0; i < kSlots && slot < 0; ++i) {
            if (f.rawValue(QStringLiteral("Subdevice"), QStringLiteral("dev%1").arg(i)).toUInt() == 0)
                slot = i;
        }
        // With every slot taken the lambda changes nothing, so `written` can still be true;
        // success also needs a slot.
        if (slot < 0)
            return;
        const QString group = QStringLiteral("dev%1").arg(slot);
        f.setValue(group, QStringLiteral("szCamName"), QLatin1String(kDemoNames[slot]));
        f.setValue(group, QStringLiteral("tqMac"), QStringLiteral("48:3F:DA:10:00:0%1").arg(slot + 1));
        f.setValue(group, QStringLiteral("staIdx"), slot);
        f.setValue(QStringLiteral("Subdevice"), group, 1);
        f.setValue(QStringLiteral("Subdevice"), QStringLiteral("count"), pairedCount(f));
    });
    const bool ok = written && slot >= 0;
    // The result byte is written only when the reply is long enough: 0 for success, 1 for failure.
    if (reply && reply->size() > kPairResultAt)
        (*reply)[kPairResultAt] = char(ok ? 0 : 1);
    if (!written)
        return QStringLiteral("!! cannot write %1").arg(file.filePath());
    return ok ? QStringLiteral("devices: \"%1\" paired in slot %2").arg(QLatin1String(kDemoNames[slot])).arg(slot)
              : QStringLiteral("devices: all four slots taken, pairing failed");
}

QByteArray SimDeviceAdmin::updateReply(const QByteArray &request) const
{
    const PayloadView p(request);
    // Keeps bytes 0 to 18, the device head, and pads or cuts to 51 bytes. Byte 19, the mode, and
    // byte 50, the result, are left 0 in the reply.
    QByteArray b = request.left(kModeAt).leftJustified(kUpdateReplySize, '\0', true);
    const bool update = p.u8(kModeAt) == 1;
    PayloadView::putText(b, kVersionAt, kVersionSize, QLatin1String(kNewFirmware));
    // A check reports a newer version (state 1); an update reports that it is running (state 2).
    PayloadView::putU8(b, kStateAt, update ? kUpdating : kNewVersion);
    return b;
}

SimMessageList SimDeviceAdmin::finishUpdate(const QByteArray &request, QString *note)
{
    const PayloadView p(request);
    const int dev = p.devNo(0);
    // A check request or an invalid device yields no message, and `note` is left untouched.
    if (p.u8(kModeAt) != 1 || dev == PayloadView::kNoDevice)
        return {};
    SimSettingsFile file(m_settingsPath);
    const bool written = file.update([dev](SimSettingsFile &f) {
        f.setValue(QStringLiteral("dev%1").arg(dev), QStringLiteral("firmware"), QLatin1String(kNewFirmware));
    });
    if (note) {
        *note = written ? QStringLiteral("devices: device %1 updated to %2").arg(dev).arg(QLatin1String(kNewFirmware))
                        : QStringLiteral("!! cannot write %1").arg(file.filePath());
    }
    // Reuses the update reply and overwrites its state with 3. The message is returned even when
    // the write failed; only `note` tells of that failure.
    QByteArray b = updateReply(request);
    PayloadView::putU8(b, kStateAt, kUpdated);
    return {{UPDATE_DEV_RESP, b}};
}
