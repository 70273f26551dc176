// The identity-burning page's work on files: the card's lists and index files, and the
// identity records handed to the installer and read back from its copies.

#include "update/SNBurnForm.h"

#include "ctrl/AtomicFileWriter.h"
#include "ctrl/LogTag.h"
#include "ctrl/SysRoot.h"
#include "sys/CardFile.h"
#include "sys/FieldText.h"
#include "update/IdentityCard.h"
#include "update/IdentityRecords.h"
#include "update/SNBurnFormUi.h"

#include <QFile>
#include <QLabel>

#include <cstring>
#include <limits>

namespace {
// The head is one line of digits.
constexpr int kMaxHeadBytes = 64;
// A cloud line must be longer than this (in characters).
constexpr int kTuyaMinLength = 18;

// Decodes the bytes as UTF-8 and removes every CR and LF anywhere in the text, not only at the
// end, so "AB\r\n" becomes "AB" and a list's line endings never reach a compared or stored text.
QString lineText(const QByteArray &raw)
{
    QString text = QString::fromUtf8(raw);
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    return text;
}

// Wipes a buffer that held key material before it is released.
void wipe(void *data, size_t size)
{
    // Writing through a volatile pointer keeps the compiler from dropping these stores to a buffer
    // that is about to be released.
    volatile unsigned char *p = static_cast<volatile unsigned char *>(data);
    while (size--)
        *p++ = 0;
}

// An empty array has nothing to clear and is left as it is.
void wipe(QByteArray &bytes)
{
    if (!bytes.isEmpty())
        wipe(bytes.data(), size_t(bytes.size()));
}

// The lines of a card file read whole (each with its line end).
class Lines
{
public:
    // Holds only a reference, so the byte array must outlive this reader; every caller keeps it in
    // a local of the same function.
    explicit Lines(const QByteArray &bytes) : m_bytes(bytes) {}
    bool atEnd() const { return m_pos >= m_bytes.size(); }
    // Returns from the current position through the next '\n' inclusive, or the rest of the bytes
    // when none is left: "12\r\nab" gives "12\r\n", then "ab".
    QByteArray next()
    {
        const int end = m_bytes.indexOf('\n', m_pos);
        const int stop = end < 0 ? m_bytes.size() : end + 1;
        const QByteArray line = m_bytes.mid(m_pos, stop - m_pos);
        m_pos = stop;
        return line;
    }
    // Passes over `count` lines; false when the file ends first.
    bool skip(int count)
    {
        // Each pass moves past one line end; fewer lines than `count` returns false, and a caller
        // then reports nothing found.
        for (int i = 0; i < count; ++i) {
            if (atEnd())
                return false;
            const int end = m_bytes.indexOf('\n', m_pos);
            m_pos = end < 0 ? m_bytes.size() : end + 1;
        }
        return true;
    }

private:
    const QByteArray &m_bytes;
    int m_pos = 0;
};
} // namespace

// The count is 0 unless the head parses. A missing file is logged and a refused one reported, both
// leaving 0. A head of "0007\r\n" gives 7.
void SNBurnForm::readIndex(int &count)
{
    const char *path = m_type == TypeP2p ? IdentityCard::kP2pIndex : IdentityCard::kTuyaIndex;
    count = 0;
    QByteArray bytes;
    const CardFile::Status status = CardFile::read(QLatin1String(path), CardFile::kIdentityList, &bytes);
    if (status == CardFile::Missing) {
        logBox(QStringLiteral("文件[%1] 不存在").arg(QLatin1String(path)));
        return;
    }
    if (status == CardFile::Refused) {
        openFailed(QLatin1String(path));
        return;
    }
    const QByteArray first = Lines(bytes).next();
    // A first line of 64 bytes or more becomes an empty text, which fails to parse and leaves the
    // count at 0.
    const QString head = first.size() < kMaxHeadBytes ? lineText(first) : QString();
    bool ok = false;
    const int value = head.toInt(&ok, 10);
    if (!ok || value < 0) {
        UI_LOG("SNBurn") << "index head of" << path << "is not a count, taken as 0";
        return;
    }
    count = value;
}

bool SNBurnForm::readList(const char *path, QByteArray *bytes)
{
    if (CardFile::read(QLatin1String(path), CardFile::kIdentityList, bytes) == CardFile::Read)
        return true;
    openFailed(QLatin1String(path));
    return false;
}

int SNBurnForm::readP2pLine(int index, const char *path, QChar separator, QString &line, int *taken)
{
    QByteArray bytes;
    if (!readList(path, &bytes))
        return -1;
    index = qMax(index, 0);
    Lines lines(bytes);
    if (!lines.skip(index))
        return -1;
    for (int number = index; !lines.atEnd(); ++number) {
        const QString text = lineText(lines.next());
        if (text.contains(separator)) {
            line = text;
            if (taken)
                *taken = number;
            return 0;
        }
        UI_LOG("SNBurn") << "line" << number << "of" << path << "has no" << QString(separator)
                         << "and is skipped";
    }
    return -1;
}

// The length is in characters after CR and LF are removed. The list's bytes are wiped on both the
// found and the not-found exits.
int SNBurnForm::readTuyaLine(int index, const char *path, QString &line, int *taken)
{
    QByteArray bytes;
    if (!readList(path, &bytes))
        return -1;
    index = qMax(index, 0);
    Lines lines(bytes);
    if (!lines.skip(index))
        return -1;
    for (int number = index; !lines.atEnd(); ++number) {
        const QString text = lineText(lines.next());
        if (text.size() > kTuyaMinLength) {
            line = text;
            if (taken)
                *taken = number;
            wipe(bytes);
            return 0;
        }
        logBox(QStringLiteral("号太短！只有%1个字节,找下一个").arg(text.size()));
        UI_LOG("SNBurn") << "line" << number << "of" << path << "is too short and is skipped";
    }
    wipe(bytes);
    return -1;
}

// CR and LF are removed and empty texts dropped before joining with '|': uuid "u1" and an empty
// url give "u1".
QString SNBurnForm::joinedLine(int type) const
{
    // The cloud key is never part of it.
    const QStringList texts = type == TypeP2p ? QStringList{m_apiId, m_ndtId, m_ipnId}
                                              : QStringList{m_uuid, m_url};
    QStringList parts;
    for (QString text : texts) {
        text.remove(QLatin1Char('\r'));
        text.remove(QLatin1Char('\n'));
        if (!text.isEmpty())
            parts << text;
    }
    return parts.join(QLatin1Char('|'));
}

bool SNBurnForm::writeIndexFile(const QString &path, int type)
{
    // The file is read whole and written back whole: every line after the head is kept as
    // it is, whatever the head looked like, and a card pulled half way keeps the old file.
    // Written only on a path reached without a link, replacing a regular file or nothing.
    const QString local = CardFile::writablePath(path, CardFile::kIdentityList);
    // A missing file is accepted (old stays empty, so only the head and the new line are written);
    // an unusable path or a refused read stops the write.
    QByteArray old;
    if (local.isEmpty() || CardFile::read(path, CardFile::kIdentityList, &old) == CardFile::Refused) {
        openFailed(path);
        return false;
    }
    // Stopping one short of the maximum keeps `next` from overflowing.
    if (m_counter >= std::numeric_limits<int>::max() - 1) {
        UI_LOG("SNBurn") << "index of" << path << "cannot count further";
        openFailed(path);
        return false;
    }

    const int next = m_counter + 1;
    // Zero-padded to at least four digits: 7 gives "0007", while 12345 stays "12345".
    const QString head = QStringLiteral("%1").arg(next, 4, 10, QLatin1Char('0'));
    logBox(QStringLiteral("写入文件[readIdx]:%1").arg(head));
    const QString line = joinedLine(type);
    logBox(QStringLiteral("写入文件:%1").arg(line));

    // Everything after the first line end is kept. A last line without an ending gets "\r\n", so
    // "0003\r\nA|B" becomes "0004\r\nA|B\r\n" plus the new line.
    const int cut = old.indexOf('\n');
    QByteArray data = head.toLatin1() + "\r\n";
    if (cut >= 0 && cut + 1 < old.size()) {
        data += old.mid(cut + 1);
        if (!data.endsWith('\n'))
            data += "\r\n";
    }
    data += line.toUtf8() + "\r\n";

    QString error;
    if (!AtomicFileWriter::write(local, data, &error)) {
        logBox(QStringLiteral("文件[%1] 写入错误！").arg(path));
        UI_LOG("SNBurn") << error;
        return false;
    }
    // The counter moves only after the whole file was written, so a failed write leaves it at its
    // old value.
    m_counter = next;
    return true;
}

bool SNBurnForm::saveIndex()
{
    // One past the furthest line any list gave: a list that passed over an unusable line
    // took a later one, and the next unit must not get that line again.
    m_counter = qMax(m_counter, m_furthestLine);
    if (m_type == TypeP2p)
        return writeIndexFile(QLatin1String(IdentityCard::kP2pIndex), TypeP2p);
    if (m_type == TypeTuya)
        return writeIndexFile(QLatin1String(IdentityCard::kTuyaIndex), TypeTuya);
    // A type that is neither family writes nothing.
    return false;
}

bool SNBurnForm::writeRecordFile(const char *devicePath, const QByteArray &bytes)
{
    QString error;
    // SysRoot::path maps the device path to the file actually written.
    if (AtomicFileWriter::write(SysRoot::path(devicePath), bytes, &error))
        return true;
    openFailed(QLatin1String(devicePath));
    UI_LOG("SNBurn") << error;
    return false;
}

void SNBurnForm::writeP2pRecord()
{
    // Reset first, so a return at any later step leaves the install marked as failed.
    m_installOk = false;
    STR_P2P_INFO rec;
    // Zeroing the record leaves every byte past a field's text at 0 in the file handed to the
    // installer.
    std::memset(&rec, 0, sizeof rec);
    copyFieldText(rec.p2p, sizeof rec.p2p, m_apiId);
    copyFieldText(rec.ndt, sizeof rec.ndt, m_ndtId);
    copyFieldText(rec.wipn, sizeof rec.wipn, m_ipnId);

    // The key set follows the p2p id and is loaded again only when none is loaded or the id needs
    // another kind; it is forgotten right after being copied in.
    const P2pKeySets::Set set = P2pKeySets::setFor(rec.p2p);
    if (!m_keySetLoaded || m_keySetKind != set) {
        if (!loadKeySet(set))
            return;
    }
    std::memcpy(rec.aes128Key, m_keySet.aes128Key.constData(), size_t(m_keySet.aes128Key.size()));
    std::memcpy(rec.crcKey, m_keySet.crcKey.constData(), size_t(m_keySet.crcKey.size()));
    std::memcpy(rec.initString, m_keySet.initString.constData(), size_t(m_keySet.initString.size()));
    forgetKeySet();

    logBox(QStringLiteral("p2p:%1").arg(fieldText(rec.p2p, sizeof rec.p2p)));
    logBox(QStringLiteral("ndt:%1").arg(fieldText(rec.ndt, sizeof rec.ndt)));
    logBox(QStringLiteral("wipn:%1").arg(fieldText(rec.wipn, sizeof rec.wipn)));
    logBox(QStringLiteral("烧号"));

    // The record's bytes are copied out, and both the record and the copy are wiped after the
    // write, since they hold keys.
    QByteArray bytes(reinterpret_cast<const char *>(&rec), int(sizeof rec));
    wipe(&rec, sizeof rec);
    const bool written = writeRecordFile(kP2pRecordPath, bytes);
    wipe(bytes);
    if (!written)
        return;
    // Recorded before the installer starts, so its callback can remove the file whatever the
    // outcome.
    m_pendingRecord = QLatin1String(kP2pRecordPath);
    runInstaller(m_pendingRecord, [this](bool ok) {
        removePendingRecord();
        m_installOk = ok;
        if (ok)
            logBox(QStringLiteral("烧号完成"));
    });
}

void SNBurnForm::writeTuyaRecord()
{
    // The key goes into the record file but into no log line.
    m_installOk = false;
    STR_TUYA_INFO rec;
    std::memset(&rec, 0, sizeof rec);
    copyFieldText(rec.uuid, sizeof rec.uuid, m_uuid);
    copyFieldText(rec.key, sizeof rec.key, m_key);
    copyFieldText(rec.url, sizeof rec.url, m_url);

    logBox(QStringLiteral("烧号"));
    logBox(QStringLiteral("uuid:%1").arg(fieldText(rec.uuid, sizeof rec.uuid)));
    logBox(QStringLiteral("url:%1").arg(fieldText(rec.url, sizeof rec.url)));

    QByteArray bytes(reinterpret_cast<const char *>(&rec), int(sizeof rec));
    wipe(&rec, sizeof rec);
    const bool written = writeRecordFile(kTuyaRecordPath, bytes);
    wipe(bytes);
    if (!written)
        return;
    m_pendingRecord = QLatin1String(kTuyaRecordPath);
    runInstaller(m_pendingRecord, [this](bool ok) {
        removePendingRecord();
        // A failed install or a pulled card ends here, before the card is checked for a PID file.
        if (!ok || m_cardGone)
            return;
        // Handed to the installer only as a regular file of the card reached without a link.
        if (CardFile::check(QLatin1String(IdentityCard::kTuyaPid), CardFile::kIdentityList.maxBytes)
            != CardFile::Read) {
            // Without a readable PID file on the card, the first install is the whole burn.
            m_installOk = true;
            logBox(QStringLiteral("烧号完成"));
            return;
        }
        logBox(QStringLiteral("发现PID号，烧号"));
        // A second installer run on the card's PID file; its result alone decides m_installOk.
        runInstaller(QLatin1String(IdentityCard::kTuyaPid), [this](bool pidOk) {
            m_installOk = pidOk;
            if (pidOk)
                logBox(QStringLiteral("烧号完成"));
        });
    });
}

bool SNBurnForm::readBackP2pRecord(bool showLabel)
{
    logBox(QStringLiteral("读号"));
    QFile file(SysRoot::path(kInstalledP2pPath));
    if (!file.open(QIODevice::ReadOnly)) {
        openFailed(QLatin1String(kInstalledP2pPath));
        return false;
    }
    STR_P2P_INFO rec;
    // Zeroed so that a short read leaves the unread fields empty instead of holding stack bytes.
    std::memset(&rec, 0, sizeof rec);
    const qint64 got = file.read(reinterpret_cast<char *>(&rec), qint64(sizeof rec));
    file.close();
    const QString p2p = fieldText(rec.p2p, sizeof rec.p2p);
    const QString ndt = fieldText(rec.ndt, sizeof rec.ndt);
    const QString wipn = fieldText(rec.wipn, sizeof rec.wipn);
    wipe(&rec, sizeof rec);

    // Shows the part before the first comma; with no comma, indexOf gives -1 and left(-1) returns
    // the whole text.
    if (showLabel)
        ui->lbSN->setText(p2p.left(p2p.indexOf(QLatin1Char(','))));
    resultBox(QStringLiteral("[p2p]%1").arg(p2p));
    resultBox(QStringLiteral("[ndt]%1").arg(ndt));
    resultBox(QStringLiteral("[wipn]%1").arg(wipn));
    logBox(QStringLiteral("读号完成"));
    // The family's texts are reloaded and shown even from a short copy, but the false return then
    // marks the read-back as failed.
    m_apiId = p2p;
    m_ndtId = ndt;
    m_ipnId = wipn;
    if (got != qint64(sizeof rec)) {
        UI_LOG("SNBurn") << kInstalledP2pPath << "holds" << got << "bytes, not a whole record";
        return false;
    }
    return true;
}

bool SNBurnForm::readBackTuyaRecord(bool showLabel)
{
    logBox(QStringLiteral("读号"));
    QFile file(SysRoot::path(kInstalledTuyaPath));
    if (!file.open(QIODevice::ReadOnly)) {
        openFailed(QLatin1String(kInstalledTuyaPath));
        return false;
    }
    STR_TUYA_INFO rec;
    std::memset(&rec, 0, sizeof rec);
    const qint64 got = file.read(reinterpret_cast<char *>(&rec), qint64(sizeof rec));
    file.close();
    const QString uuid = fieldText(rec.uuid, sizeof rec.uuid);
    const QString key = fieldText(rec.key, sizeof rec.key);
    const QString url = fieldText(rec.url, sizeof rec.url);
    wipe(&rec, sizeof rec);

    if (showLabel)
        ui->lbSN->setText(url);
    resultBox(QStringLiteral("[uuid]%1").arg(uuid));
    resultBox(QStringLiteral("[url]%1").arg(url));
    logBox(QStringLiteral("读号完成"));
    m_uuid = uuid;
    m_key = key;
    m_url = url;
    if (got != qint64(sizeof rec)) {
        UI_LOG("SNBurn") << kInstalledTuyaPath << "holds" << got << "bytes, not a whole record";
        return false;
    }
    return true;
}
