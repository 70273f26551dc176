#ifndef SIMUPDATEMODEL_H
#define SIMUPDATEMODEL_H

#include "SimMessage.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The stand-in controller's firmware update: what a check finds and how an update ends.
// UPDATE_SYS_RESP carries the version text from byte 1, the state at 30 and the result at 31.
// A check (request byte 0) answers state 1 with the newer version when one is set, else state
// 0; an update (byte 1) answers state 2 and then 3 (downloaded) or 4 (download failed).
// Console: "update newer VERSION" | "update latest" | "update download ok|fail" |
// "update state N [RET] [VERSION]" (sent unasked at once).
class SimUpdateModel
{
public:
    static QByteArray reply(quint8 state, quint8 ret, const QByteArray &version = QByteArray());

    SimMessageList answer(const QByteArray &request) const;
    // A console command (the words after "update"); messages to send at once go to *push.
    QString command(const QStringList &words, SimMessageList *push);

    void setNewerVersion(const QByteArray &version) { m_newer = version; }
    void setDownloadFails(bool fails) { m_downloadFails = fails; }

private:
    QByteArray m_newer;
    bool m_downloadFails = false;
};

#endif // SIMUPDATEMODEL_H
