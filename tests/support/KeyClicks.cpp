#include "KeyClicks.h"

#include "ctrl/SendMsgThread.h"
#include "sys/CommCmdIds.h"
#include "sys/CommMsgHander.h"

QVector<KeyClicks::Click> KeyClicks::take()
{
    QVector<Click> clicks;
    SendMsgThread *send = CommMsgHander::getInstance()->sendThread();
    STR_MSG_DATA rec;
    while (send->takeFirst(rec)) {
        if (rec.cmd == KEY_CLICK_REQ && rec.len == 2)
            clicks.append(Click(rec.data[0], rec.data[1]));
    }
    return clicks;
}
