/*
 * Packs an in-process record into a System V message text, and checks a received text before
 * unpacking it. The text holds a little-endian int32 length word, then the 28-byte head at offset
 * 4, then the payload at offset 32. writeHead and readHead move each field through explicit
 * little-endian helpers, so neither host byte order nor struct padding matters. assemble() fills
 * the head with the fixed flag and version, the lengths and a CRC16 of the payload. parse()
 * rejects a text whose flag, version, lengths or CRC do not fit before copying anything out.
 */
#include "ctrl/MsgFrame.h"

#include "ctrl/Crc16.h"

#include <QDebug>
#include <QtEndian>

#include <cstring>

namespace {
template<typename T>
void putLe(quint8 *p, T v)
{
    qToLittleEndian<T>(v, p);
}

template<typename T>
T getLe(const quint8 *p)
{
    return qFromLittleEndian<T>(p);
}
} // namespace

void MsgFrame::writeHead(quint8 *mtext, const STR_CMD_HEAD &h)
{
    // The head starts right after the int32 length word; these offsets match the static_asserts on
    // STR_CMD_HEAD.
    quint8 *p = mtext + 4;
    putLe<quint32>(p + 0, h.nFrameHeadFlag);
    putLe<quint16>(p + 4, h.version);
    putLe<quint16>(p + 6, h.reserved0);
    putLe<quint32>(p + 8, h.nFrameLen);
    putLe<quint32>(p + 12, h.cmd);
    putLe<quint16>(p + 16, h.crc16sum);
    putLe<quint16>(p + 18, h.reserved1);
    putLe<quint32>(p + 20, h.reserved2);
    putLe<quint32>(p + 24, h.nCmdLen);
}

STR_CMD_HEAD MsgFrame::readHead(const quint8 *mtext)
{
    const quint8 *p = mtext + 4;
    STR_CMD_HEAD h;
    h.nFrameHeadFlag = getLe<quint32>(p + 0);
    h.version = getLe<quint16>(p + 4);
    h.reserved0 = getLe<quint16>(p + 6);
    h.nFrameLen = getLe<quint32>(p + 8);
    h.cmd = getLe<quint32>(p + 12);
    h.crc16sum = getLe<quint16>(p + 16);
    h.reserved1 = getLe<quint16>(p + 18);
    h.reserved2 = getLe<quint32>(p + 20);
    h.nCmdLen = getLe<quint32>(p + 24);
    return h;
}

int MsgFrame::assemble(const STR_MSG_DATA &rec, STR_MSG_BUF &buf)
{
    // Zeroing the whole buffer leaves every byte behind the payload 0, since each message is sent
    // with the full text size.
    std::memset(&buf, 0, sizeof(buf));
    buf.mtype = MSG_TYPE;
    const quint32 n = rec.len;
    // The record itself holds at most 2048 bytes; the frame at most 2020 of them.
    if (n > static_cast<quint32>(MSG_PAYLOAD_MAX)) {
        qDebug("Invalid len pos:%d, inoutLen:%d, need %lld", MSG_CMD_HEAD_SIZE, MSG_DATA_MAX,
               static_cast<long long>(MSG_CMD_HEAD_SIZE) + n);
        return -1;
    }
    STR_CMD_HEAD head;
    std::memset(&head, 0, sizeof(head));
    head.nFrameHeadFlag = MSG_FRAME_HEAD_FLAG;
    head.version = MSG_FRAME_VERSION;
    // A 100-byte payload gives a frame length of 116, while the length word below is 28 + 100 =
    // 128.
    head.nFrameLen = n + 16;
    head.cmd = rec.cmd;
    // The checksum covers only the payload, never the head.
    head.crc16sum = Crc16::arc(rec.data, n);
    head.nCmdLen = n;
    const int txLen = MSG_CMD_HEAD_SIZE + static_cast<int>(n);
    putLe<qint32>(buf.mtext, txLen);
    writeHead(buf.mtext, head);
    std::memcpy(buf.mtext + MSG_PAYLOAD_OFFSET, rec.data, n);
    return txLen;
}

bool MsgFrame::parse(const STR_MSG_BUF &buf, ssize_t received, STR_MSG_DATA &out)
{
    std::memset(&out, 0, sizeof(out));
    // Fewer than 32 bytes cannot hold the length word and head; a failed receive's -1 is rejected
    // here too.
    if (received < MSG_PAYLOAD_OFFSET) {
        qDebug("Short frame: %lld bytes", static_cast<long long>(received));
        return false;
    }
    const STR_CMD_HEAD head = readHead(buf.mtext);
    // The length word at offset 0 is never checked; only the head decides.
    if (head.version != MSG_FRAME_VERSION || head.nFrameHeadFlag != MSG_FRAME_HEAD_FLAG) {
        qDebug("Invalid nFrameHeadFlag:%x", head.nFrameHeadFlag);
        return false;
    }
    // Compared directly: adding to a length read off the wire could wrap around.
    if (head.nFrameLen > MSG_FRAME_LEN_MAX) {
        qDebug("Over recv size");
        return false;
    }
    // The payload must be shorter than the frame: nCmdLen 116 with nFrameLen 116 is rejected,
    // while a well-formed frame has nFrameLen = nCmdLen + 16.
    if (head.nCmdLen >= head.nFrameLen) {
        qDebug("\033[7mnFrameLen:%u, nCmdLen: %u, nCmdLen err !!!!\033[0m", head.nFrameLen,
               head.nCmdLen);
        return false;
    }
    // A frame length that is not payload + 16 can still claim more payload than the message
    // holds; nothing behind the received bytes is ever read.
    if (head.nCmdLen > static_cast<quint32>(MSG_PAYLOAD_MAX)
        || static_cast<long long>(MSG_PAYLOAD_OFFSET) + head.nCmdLen > received) {
        // Reached, for example, for nCmdLen 80 when only 100 bytes arrived, since 32 + 80 > 100.
        qDebug("nCmdLen:%u over the received payload (%lld bytes)", head.nCmdLen,
               static_cast<long long>(received - MSG_PAYLOAD_OFFSET));
        return false;
    }
    const quint8 *payload = buf.mtext + MSG_PAYLOAD_OFFSET;
    const quint16 calc = Crc16::arc(payload, head.nCmdLen);
    if (calc != head.crc16sum) {
        qDebug("Frame_CRC16 Failed,cmdHead->nCmdLen:%d,cmdHead->crc16sum:0x%x,calcCrc16:0x%x",
               static_cast<int>(head.nCmdLen), head.crc16sum, calc);
        return false;
    }
    out.cmd = head.cmd;
    out.len = head.nCmdLen;
    // nCmdLen is at most 2020 here, so the copy fits the 2048-byte out.data.
    std::memcpy(out.data, payload, head.nCmdLen);
    return true;
}
