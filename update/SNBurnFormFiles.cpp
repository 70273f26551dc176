// The identity-burning page's work on files: the card's lists and index files, and the
// identity records handed to the installer and read back from its copies.

#include "update/SNBurnForm.h"

#include "ctrl/AtomicFileWriter.h"
#include "ctrl/LogTag.h"
#include "ctrl/SysRoot.h"
#include "sys/FieldText.h"
#include "update/IdentityCard.h"
#include "update/IdentityRecords.h"
#include "update/SNBurnFormUi.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>

#include <cstring>
#include <limits>

namespace {
// An index file is one short line per identity handed out; anything far larger is not one.
constexpr qint64 kMaxIndexBytes = 16 * 1024 * 1024;
// The head is one line of digits.
constexpr qint64 kMaxHeadBytes = 64;
// A cloud line must be longer than this (in characters).
constexpr int kTuyaMinLength = 18;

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
    volatile unsigned char *p = static_cast<volatile unsigned char *>(data);
    while (size--)
        *p++ = 0;
}

void wipe(QByteArray &bytes)
{
    if (!bytes.isEmpty())
        wipe(bytes.data(), size_t(bytes.size()));
}

bool entryExists(const QString &localPath)
{
    const QFileInfo info(localPath);
    return info.exists() || info.isSymLink();
}
} // namespace

void SNBurnForm::readIndex(int &count)
{
    const char *path = m_type == TypeP2p ? IdentityCard::kP2pIndex : IdentityCard::kTuyaIndex;
    const QString local = SysRoot::path(path);
    count = 0;
    if (!entryExists(local)) {
        logBox(QStringLiteral("文件[%1] 不存在").arg(QLatin1String(path)));
        return;
    }
    QFile file(local);
    if (!QFileInfo(local).isFile() || !file.open(QIODevice::ReadOnly)) {
        openFailed(QLatin1String(path));
        return;
    }
    const QString head = lineText(file.readLine(kMaxHeadBytes));
    bool ok = false;
    const int value = head.toInt(&ok, 10);
    if (!ok || value < 0) {
        UI_LOG("SNBurn") << "index head of" << path << "is not a count, taken as 0";
        return;
    }
    count = value;
}

namespace {
// Opens a list and skips `index` lines; false when it cannot be opened (reported by the
// caller) or ends first.
enum class Open { Failed, Ended, Ready };

Open openList(QFile &file, int index)
{
    if (!QFileInfo(file.fileName()).isFile() || !file.open(QIODevice::ReadOnly))
        return Open::Failed;
    for (int i = 0; i < index; ++i) {
        if (file.atEnd())
            return Open::Ended;
        file.readLine();
    }
    return Open::Ready;
}
} // namespace

int SNBurnForm::readP2pLine(int index, const char *path, QChar separator, QString &line, int *taken)
{
    QFile file(SysRoot::path(path));
    index = qMax(index, 0);
    const Open open = openList(file, index);
    if (open == Open::Failed) {
        openFailed(QLatin1String(path));
        return -1;
    }
    if (open == Open::Ended)
        return -1;
    for (int number = index; !file.atEnd(); ++number) {
        const QString text = lineText(file.readLine());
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

int SNBurnForm::readTuyaLine(int index, const char *path, QString &line, int *taken)
{
    QFile file(SysRoot::path(path));
    index = qMax(index, 0);
    const Open open = openList(file, index);
    if (open == Open::Failed) {
        openFailed(QLatin1String(path));
        return -1;
    }
    if (open == Open::Ended)
        return -1;
    for (int number = index; !file.atEnd(); ++number) {
        const QString text = lineText(file.readLine());
        if (text.size() > kTuyaMinLength) {
            line = text;
            if (taken)
                *taken = number;
            return 0;
        }
        logBox(QStringLiteral("号太短！只有%1个字节,找下一个").arg(text.size()));
        UI_LOG("SNBurn") << "line" << number << "of" << path << "is too short and is skipped";
    }
    return -1;
}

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
    const QString local = SysRoot::path(path);
    QByteArray old;
    if (entryExists(local)) {
        QFile file(local);
        const QFileInfo info(local);
        if (!info.isFile() || info.size() > kMaxIndexBytes || !file.open(QIODevice::ReadOnly)) {
            openFailed(path);
            return false;
        }
        old = file.readAll();
        if (file.error() != QFileDevice::NoError) {
            openFailed(path);
            return false;
        }
    }
    if (m_counter >= std::numeric_limits<int>::max() - 1) {
        UI_LOG("SNBurn") << "index of" << path << "cannot count further";
        openFailed(path);
        return false;
    }

    const int next = m_counter + 1;
    const QString head = QStringLiteral("%1").arg(next, 4, 10, QLatin1Char('0'));
    logBox(QStringLiteral("写入文件[readIdx]:%1").arg(head));
    const QString line = joinedLine(type);
    logBox(QStringLiteral("写入文件:%1").arg(line));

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
    return false;
}

bool SNBurnForm::writeRecordFile(const char *devicePath, const QByteArray &bytes)
{
    QString error;
    if (AtomicFileWriter::write(SysRoot::path(devicePath), bytes, &error))
        return true;
    openFailed(QLatin1String(devicePath));
    UI_LOG("SNBurn") << error;
    return false;
}

void SNBurnForm::writeP2pRecord()
{
    m_installOk = false;
    STR_P2P_INFO rec;
    std::memset(&rec, 0, sizeof rec);
    copyFieldText(rec.p2p, sizeof rec.p2p, m_apiId);
    copyFieldText(rec.ndt, sizeof rec.ndt, m_ndtId);
    copyFieldText(rec.wipn, sizeof rec.wipn, m_ipnId);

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

    QByteArray bytes(reinterpret_cast<const char *>(&rec), int(sizeof rec));
    wipe(&rec, sizeof rec);
    const bool written = writeRecordFile(kP2pRecordPath, bytes);
    wipe(bytes);
    if (!written)
        return;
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
        if (!ok)
            return;
        if (!QFileInfo(SysRoot::path(IdentityCard::kTuyaPid)).isFile()) {
            m_installOk = true;
            logBox(QStringLiteral("烧号完成"));
            return;
        }
        logBox(QStringLiteral("发现PID号，烧号"));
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
    std::memset(&rec, 0, sizeof rec);
    const qint64 got = file.read(reinterpret_cast<char *>(&rec), qint64(sizeof rec));
    file.close();
    const QString p2p = fieldText(rec.p2p, sizeof rec.p2p);
    const QString ndt = fieldText(rec.ndt, sizeof rec.ndt);
    const QString wipn = fieldText(rec.wipn, sizeof rec.wipn);
    wipe(&rec, sizeof rec);

    if (showLabel)
        ui->lbSN->setText(p2p.left(p2p.indexOf(QLatin1Char(','))));
    resultBox(QStringLiteral("[p2p]%1").arg(p2p));
    resultBox(QStringLiteral("[ndt]%1").arg(ndt));
    resultBox(QStringLiteral("[wipn]%1").arg(wipn));
    logBox(QStringLiteral("读号完成"));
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
