#ifndef RECORDINGPAGE_H
#define RECORDINGPAGE_H

#include "comm/CommWidget.h"

#include <QByteArray>
#include <QVector>

#include <functional>

// A page that records every controller message handed to it: the command id, the length and
// the whole 2048-byte buffer behind the pointer, copied during the call. `onMessage` runs inside
// recvMsgEvent after the record is taken (a nested event loop, a modal prompt).
class RecordingPage : public CommWidget
{
    Q_OBJECT
public:
    struct Received
    {
        uint cmd = 0;
        int len = 0;
        QByteArray data;
    };

    explicit RecordingPage(const QString &name, QWidget *parent = nullptr);

    void recvMsgEvent(unsigned int cmd, const char *data, int len) override;

    QVector<Received> received;
    std::function<void(unsigned int cmd, const char *data)> onMessage;
};

#endif // RECORDINGPAGE_H
