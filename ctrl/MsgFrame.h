#ifndef MSGFRAME_H
#define MSGFRAME_H

#include "ctrl/MsgTypes.h"

#include <sys/types.h>

// Turns a queued record into the text of a System V message and back, with the checks a
// received frame has to pass. Neither direction ever reads or writes outside the message text.
class MsgFrame
{
public:
    // Fills `buf` (type 1, zeroed text, length word, head, payload) from `rec`. Returns the
    // assembled length (28 + payload length) or -1 when the payload does not fit.
    static int assemble(const STR_MSG_DATA &rec, STR_MSG_BUF &buf);

    // Checks the frame in the first `received` bytes of `buf.mtext` and, when it is sound,
    // fills `out` (zeroed first) with its command id and payload. Rejections are logged.
    static bool parse(const STR_MSG_BUF &buf, ssize_t received, STR_MSG_DATA &out);

    // The head as it stands in a message text (fields in host order).
    static STR_CMD_HEAD readHead(const quint8 *mtext);
    static void writeHead(quint8 *mtext, const STR_CMD_HEAD &head);
};

#endif // MSGFRAME_H
