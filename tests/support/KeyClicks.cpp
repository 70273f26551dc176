/*
 * Drains the link's send list and keeps only two-byte KEY_CLICK_REQ records; every other drained
 * record is lost.
 */
#include "KeyClicks.h"

#include "support/SentFrames.h"
#include "sys/CommCmdIds.h"

QVector<KeyClicks::Click> KeyClicks::take()
{
    QVector<Click> clicks;
    for (const STR_MSG_DATA &rec : SentFrames::takeQueued()) {
        if (rec.cmd == KEY_CLICK_REQ && rec.len == 2)
            clicks.append(Click(rec.data[0], rec.data[1]));
    }
    return clicks;
}
