#ifndef SIMMESSAGE_H
#define SIMMESSAGE_H

#include <QByteArray>
#include <QList>

// One message the stand-in controller sends: command id and payload.
struct SimMessage
{
    quint32 cmd = 0;
    QByteArray payload;
};

using SimMessageList = QList<SimMessage>;

#endif // SIMMESSAGE_H
