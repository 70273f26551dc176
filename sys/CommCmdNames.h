#ifndef COMMCMDNAMES_H
#define COMMCMDNAMES_H

#include <QList>
#include <QString>

// The names of the command ids, for log lines and the stand-in controller.
class CommCmdNames
{
public:
    // The id's name ("SET_UI_STATE_REQ"), or its hexadecimal value when it has none.
    static QString name(quint32 cmd);
    static bool isKnown(quint32 cmd);
    static QList<quint32> allIds();
};

#endif // COMMCMDNAMES_H
