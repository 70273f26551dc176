#ifndef MSGTYPES_H
#define MSGTYPES_H

#include <QtGlobal>

#include <cstddef>
#include <cstdint>

// Records of the controller link. Every field that travels to the controller has a fixed width
// so that the layouts are the same on the desktop and on the 32-bit ARM device. The multi-byte
// fields of the frame are little-endian on the wire; MsgFrame writes and reads them explicitly.

// Room for one payload inside the process.
constexpr int MSG_DATA_MAX = 2048;
// The text of every System V message of the link, whatever the payload length.
constexpr int MSG_TEXT_SIZE = 2052;
// The frame head inside the text.
constexpr int MSG_CMD_HEAD_SIZE = 28;
// Offset of the payload inside the text: the length word and the head.
constexpr int MSG_PAYLOAD_OFFSET = 4 + MSG_CMD_HEAD_SIZE;
// The largest payload a frame can carry.
constexpr int MSG_PAYLOAD_MAX = MSG_TEXT_SIZE - MSG_PAYLOAD_OFFSET;
// The largest frame length a receiver accepts (frame length + 12 <= 2048).
constexpr quint32 MSG_FRAME_LEN_MAX = 2036;

constexpr quint32 MSG_FRAME_HEAD_FLAG = 0xAD8CAC90u;
constexpr quint16 MSG_FRAME_VERSION = 1;
// System V message type used in both directions.
constexpr long MSG_TYPE = 1;

// One message inside the process: the unit of the send and receive lists.
struct STR_MSG_DATA
{
    quint32 cmd;
    quint32 len;
    quint8 data[MSG_DATA_MAX];
};
static_assert(sizeof(STR_MSG_DATA) == 2056, "STR_MSG_DATA is 2056 bytes");
static_assert(offsetof(STR_MSG_DATA, len) == 4, "STR_MSG_DATA.len at 4");
static_assert(offsetof(STR_MSG_DATA, data) == 8, "STR_MSG_DATA.data at 8");

// The frame head, bytes 4 to 31 of the message text.
struct STR_CMD_HEAD
{
    quint32 nFrameHeadFlag;
    quint16 version;
    quint16 reserved0;
    quint32 nFrameLen;
    quint32 cmd;
    quint16 crc16sum;
    quint16 reserved1;
    quint32 reserved2;
    quint32 nCmdLen;
};
static_assert(sizeof(STR_CMD_HEAD) == MSG_CMD_HEAD_SIZE, "STR_CMD_HEAD is 28 bytes");
static_assert(offsetof(STR_CMD_HEAD, version) == 4, "version at 4");
static_assert(offsetof(STR_CMD_HEAD, nFrameLen) == 8, "nFrameLen at 8");
static_assert(offsetof(STR_CMD_HEAD, cmd) == 12, "cmd at 12");
static_assert(offsetof(STR_CMD_HEAD, crc16sum) == 16, "crc16sum at 16");
static_assert(offsetof(STR_CMD_HEAD, reserved2) == 20, "reserved word at 20");
static_assert(offsetof(STR_CMD_HEAD, nCmdLen) == 24, "nCmdLen at 24");

// The System V message. `mtype` is the kernel's message-type word (a long by the msgsnd
// interface) and never part of the bytes exchanged; `mtext` holds the int32 length word, the
// head and the payload, all at fixed offsets.
struct STR_MSG_BUF
{
    long mtype;
    quint8 mtext[MSG_TEXT_SIZE];
};
static_assert(offsetof(STR_MSG_BUF, mtext) == sizeof(long), "mtext follows the type word");

#endif // MSGTYPES_H
