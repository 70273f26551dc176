#ifndef SIMSTDINREADER_H
#define SIMSTDINREADER_H

#include <QByteArray>
#include <QObject>

class QSocketNotifier;

// Reads standard input line by line inside the event loop.
class SimStdinReader : public QObject
{
    Q_OBJECT
public:
    explicit SimStdinReader(QObject *parent = nullptr);

signals:
    void lineRead(const QString &line);
    void closed();

private slots:
    void slotReadable();

private:
    QSocketNotifier *m_notifier = nullptr;
    QByteArray m_pending;
};

#endif // SIMSTDINREADER_H
