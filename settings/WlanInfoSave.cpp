/*
 * Keeps the joined networks as fixed 114-byte records in a vector and mirrors that vector in one
 * fixed-size file. The constructor makes the folder and loads the file once. Every change (add,
 * remove, forget, clear, restore) edits the vector and then writes the whole file image through
 * AtomicFileWriter. The static operations all go through one lazily made store, and records are
 * keyed by their BSSID text.
 */
#include "settings/WlanInfoSave.h"

#include "ctrl/AtomicFileWriter.h"
#include "ctrl/LogTag.h"
#include "ctrl/SysRoot.h"
#include "sys/FieldText.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace {
const char kMagic[] = "wlan";

// Copies the UTF-8 bytes of `text` into a zeroed field, cut to its width.
void putField(char *field, int width, const QString &text)
{
    // Example: a 40-byte UTF-8 name in the 32-byte ssid field keeps its first 32 bytes with no
    // zero after them; a 5-byte name is followed by 27 zeros.
    std::memset(field, 0, size_t(width));
    const QByteArray bytes = text.toUtf8();
    std::memcpy(field, bytes.constData(), size_t(qMin(bytes.size(), width)));
}

} // namespace

WlanInfoSave *WlanInfoSave::_instance = nullptr;

WlanInfoSave *WlanInfoSave::getInstance(const char *folder)
{
    if (!_instance)
        _instance = new WlanInfoSave(QString::fromLocal8Bit(folder));
    return _instance;
}

void WlanInfoSave::dropInstance()
{
    delete _instance;
    _instance = nullptr;
}

void WlanInfoSave::getWlanPassword(const QString &bssid, QString *password)
{
    getInstance()->lookUp(bssid, password);
}

void WlanInfoSave::addWlanInfo(const QString &ssid, const QString &password, const QString &bssid)
{
    getInstance()->add(ssid, password, bssid);
}

void WlanInfoSave::removeWlanInfo(const QString &bssid)
{
    getInstance()->remove(bssid);
}

void WlanInfoSave::forgetNetwork(const QString &ssid, const QString &bssid)
{
    getInstance()->forget(ssid, bssid);
}

void WlanInfoSave::clearAll()
{
    getInstance()->clear();
}

WlanInfoSave::WlanInfoSave(const QString &folder)
{
    const QString local = SysRoot::path(folder);
    // The folder holds passwords: only the owner may enter it.
    if (!QDir().mkpath(local))
        UI_LOG("SwWlan") << "cannot make the folder" << folder;
    QFile::setPermissions(local, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_path = QStringLiteral("%1/wlanList").arg(local);
    // A write cut off before its rename leaves a temporary copy, passwords and all.
    const int leftovers = AtomicFileWriter::removeLeftovers(m_path);
    if (leftovers > 0)
        UI_LOG("SwWlan") << "removed" << leftovers << "unfinished copies of wlanList";
    load();
}

QString WlanInfoSave::ssidOf(const STR_WLAN_INFO &r)
{
    return fieldText(r.ssid, int(sizeof(r.ssid)));
}

QString WlanInfoSave::passwordOf(const STR_WLAN_INFO &r)
{
    return fieldText(r.pwd, int(sizeof(r.pwd)));
}

QString WlanInfoSave::bssidOf(const STR_WLAN_INFO &r)
{
    return fieldText(r.bssid, int(sizeof(r.bssid)));
}

void WlanInfoSave::load()
{
    m_list.clear();
    QFile file(m_path);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        // Perhaps only for now (permissions, a busy medium): the saved networks stay on disk.
        UI_LOG("SwWlan") << "wlanList cannot be opened, starting empty:" << file.errorString();
        return;
    }
    // At most kFileSize bytes are read. leftJustified pads a shorter file with zeros, so the reads
    // at fixed offsets below stay inside the buffer.
    QByteArray buf = file.read(kFileSize);
    const bool readFailed = file.error() != QFileDevice::NoError;
    file.close();
    if (readFailed) {
        UI_LOG("SwWlan") << "wlanList cannot be read, starting empty:" << file.errorString();
        return;
    }
    buf = buf.leftJustified(kFileSize, '\0', true);
    // The count sits at byte 8, little-endian. The magic is the text up to the first zero within
    // bytes 0 to 7, so it is never longer than 8 bytes.
    const quint32 count = qFromLittleEndian<quint32>(buf.constData() + 8);
    const QByteArray magic(buf.constData(), int(qstrnlen(buf.constData(), 8)));
    // If either check fails, the file is removed. Example: a count of 51 would read past the 50
    // slots.
    if (magic != kMagic || count > quint32(kMaxRecords)) {
        UI_LOG("SwWlan") << "wlanList has a bad head (count" << count << "), removed";
        QFile::remove(m_path);
        return;
    }
    m_list.resize(int(count));
    // The copy ends by 12 + 50 * 114 = 5712 bytes, inside the padded buffer.
    std::memcpy(m_list.data(), buf.constData() + kHeadSize, count * sizeof(STR_WLAN_INFO));
}

QByteArray WlanInfoSave::image() const
{
    QByteArray b(kFileSize, '\0');
    std::memcpy(b.data(), kMagic, 4);
    // The count is capped so the image never overflows its 50 slots.
    const int count = qMin(m_list.size(), kMaxRecords);
    qToLittleEndian<quint32>(quint32(count), b.data() + 8);
    std::memcpy(b.data() + kHeadSize, m_list.constData(), size_t(count) * sizeof(STR_WLAN_INFO));
    return b;
}

bool WlanInfoSave::save()
{
    QString error;
    if (AtomicFileWriter::write(m_path, image(), &error))
        return true;
    UI_LOG("SwWlan") << "wlanList not written, the change stays in memory:" << error;
    return false;
}

int WlanInfoSave::indexOf(const QString &bssid) const
{
    for (int i = 0; i < m_list.size(); ++i) {
        if (bssidOf(m_list.at(i)) == bssid)
            return i;
    }
    return -1;
}

bool WlanInfoSave::lookUp(const QString &bssid, QString *password) const
{
    for (const STR_WLAN_INFO &r : m_list) {
        UI_LOG("SwWlan") << "33333" << bssidOf(r) << ssidOf(r);
        if (bssidOf(r) == bssid) {
            if (password)
                *password = passwordOf(r);
            return true;
        }
    }
    return false;
}

void WlanInfoSave::add(const QString &ssid, const QString &password, const QString &bssid)
{
    // A known BSSID keeps its slot and its place in the order and gets the new name and password.
    const int at = indexOf(bssid);
    if (at >= 0) {
        STR_WLAN_INFO &r = m_list[at];
        putField(r.ssid, int(sizeof(r.ssid)), ssid);
        putField(r.pwd, int(sizeof(r.pwd)), password);
        save();
        return;
    }
    // Drops the oldest records until one slot is free. Example: with 50 records the first is
    // removed and the new record becomes the 50th.
    while (m_list.size() > kMaxRecords - 1)
        m_list.removeFirst();
    // putField zeroes each of the three fields that make up the record, so no uninitialised byte
    // reaches the file.
    STR_WLAN_INFO r;
    putField(r.ssid, int(sizeof(r.ssid)), ssid);
    putField(r.pwd, int(sizeof(r.pwd)), password);
    putField(r.bssid, int(sizeof(r.bssid)), bssid);
    m_list.append(r);
    save();
}

void WlanInfoSave::remove(const QString &bssid)
{
    const int at = indexOf(bssid);
    // An unknown BSSID changes nothing and writes nothing.
    if (at < 0)
        return;
    m_list.remove(at);
    save();
}

void WlanInfoSave::forget(const QString &ssid, const QString &bssid)
{
    const int before = m_list.size();
    const auto ofNetwork = [&](const STR_WLAN_INFO &r) {
        return (!bssid.isEmpty() && bssidOf(r) == bssid) || (!ssid.isEmpty() && ssidOf(r) == ssid);
    };
    // Erase-remove keeps the order of the records that are left, and the file is written only when
    // something was removed.
    m_list.erase(std::remove_if(m_list.begin(), m_list.end(), ofNetwork), m_list.end());
    if (m_list.size() != before)
        save();
}

void WlanInfoSave::clear()
{
    m_list.clear();
    save();
}

void WlanInfoSave::restore(const QVector<STR_WLAN_INFO> &records)
{
    // Keeps the last 50 records given. Example: 60 records keep records 10 to 59.
    m_list = records.mid(qMax(0, records.size() - kMaxRecords));
    save();
}
