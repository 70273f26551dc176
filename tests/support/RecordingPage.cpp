/*
 * Records each controller message handed to the page, then calls the optional hook.
 */
#include "support/RecordingPage.h"

#include "ctrl/MsgTypes.h"

RecordingPage::RecordingPage(const QString &name, QWidget *parent)
    : CommWidget(parent)
{
    setObjectName(name);
}

void RecordingPage::recvMsgEvent(unsigned int cmd, const char *data, int len)
{
    Received r;
    r.cmd = cmd;
    r.len = len;
    // Copies MSG_DATA_MAX bytes whatever len says; null data stores an empty array.
    r.data = data ? QByteArray(data, MSG_DATA_MAX) : QByteArray();
    received.append(r);
    if (onMessage)
        onMessage(cmd, data);
}
