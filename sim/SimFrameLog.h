#ifndef SIMFRAMELOG_H
#define SIMFRAMELOG_H

#include <QByteArray>
#include <QString>

// The stand-in controller's console: one line per frame (direction, name, id, length and the
// few fields worth seeing). Secrets such as the Wi-Fi password are never shown.
class SimFrameLog
{
public:
    static QString describe(bool incoming, quint32 cmd, const QByteArray &payload);
    static void print(const QString &line);

private:
    static QString details(quint32 cmd, const QByteArray &payload);
};

#endif // SIMFRAMELOG_H
